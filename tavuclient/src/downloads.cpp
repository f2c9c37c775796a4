// Downloads of the simulated library: record files and time spans copied from a device into the
// download folder with per-mille progress, the library's folders, and the AVI conversion. A picture
// the device took comes as a JPEG file of its own, the channel's picture of its moment.
#include "devicerights.h"
#include "framesource.h"
#include "pictures.h"
#include "simcore.h"
#include "videosession.h"

#include "TavuTestControl.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <map>

namespace tavusim {
namespace {

// Runs simulated downloads from a request to a finished file. A start call checks the device's
// rights, creates the target file and puts an entry in one shared, mutex-guarded list; a timer job
// posted to the core then raises each entry's per-mille progress, writes the bytes due and sends
// progress and end states as messages. Finished or stopped entries leave the list, so their ids
// mean nothing afterwards. The folders live beside the list and are stored in the settings table,
// which the start function creates before reading it. The AVI conversion is a separate posted job
// that uses the folders only to decide which source it reports.
constexpr int kDownloadTickMs = 250;
constexpr int kStep = 100; // per mille per tick: a download takes about 2.5 s
// Upper bound for a recording's file, whatever size the device stated; pictures keep their real
// size.
constexpr qint64 kMaxBytes = 256 * 1024;

// One running download. The open file makes it move-only, so it is handed into the list and lives
// there until it completes, is stopped or the library stops.
struct Download {
    bool byTime = false;
    long dev = 0;
    int channel = 0;
    QByteArray recordName; // local 8-bit for downloads by file, UTF-8 for downloads by time
    QString path;
    QString localName;     // relative to the download folder
    int perMille = 0;
    bool reported = false; // the current progress went out
    bool manual = false;   // a test moves the progress: the timer leaves it alone
    qint64 total = 0;
    // Bytes already in the file. It never goes down, even when a test sets the progress back.
    qint64 written = 0;
    QByteArray picture;    // a picture's file, written as it comes; a recording's bytes follow from the offset
    std::unique_ptr<QFile> file;
};

// The mutex guards everything here except running, which is atomic so that the timer can check it
// without the lock.
struct Downloads {
    std::mutex m;
    std::map<int, Download> list;
    int nextId = 1;
    QString downloadDir;
    QString alarmDir;
    std::atomic<bool> running{false};
};

Downloads& dl()
{
    static Downloads d;
    return d;
}

// A stored empty value counts as not set and gives the fallback. The table must exist already,
// which downloadsStart sees to.
QString loadSetting(const char* name, const QString& fallback)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT value FROM video_settings WHERE name = ?");
    q.bind(1, QByteArray(name));
    if (q.step() && !q.text(0).isEmpty())
        return QString::fromUtf8(q.text(0));
    return fallback;
}

// Writes the file up to its current progress; the bytes are a fixed function of the offset.
void fillDownload(Download& d)
{
    if (!d.file)
        return;
    const qint64 wanted = d.total * std::min(d.perMille, 1000) / 1000;
    if (wanted <= d.written)
        return;
    // For a recording the picture is empty, so this slice is empty too and is filled below from
    // the offset. The content therefore doesn't depend on how the progress was split into steps.
    QByteArray chunk = d.picture.mid(int(d.written), int(wanted - d.written));
    if (d.picture.isEmpty()) {
        chunk.resize(static_cast<int>(wanted - d.written));
        for (int i = 0; i < chunk.size(); ++i)
            chunk[i] = static_cast<char>((d.written + i) * 131 % 253);
    }
    d.file->write(chunk);
    d.written = wanted;
    // Flushed so that the file on disk holds the bytes before the progress that counts them is
    // sent.
    d.file->flush();
}

struct Note {
    int id;
    Download d; // file closed and moved out
    bool finished;
};

// The two kinds use different messages and different texts: by time the name within the download
// folder in UTF-8, by file the full path in the local 8-bit encoding.
void sendProgress(int id, const Download& d)
{
    if (d.byTime)
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadTimePos, d.dev, d.channel, id, d.recordName,
                    d.localName.toUtf8(), static_cast<unsigned long>(d.perMille));
    else
        video::send(Tavu_Msg_PlayWnd, Tavu_WndMsg_DownloadPos, d.dev, d.channel, id, d.recordName,
                    d.path.toLocal8Bit(), static_cast<unsigned long>(d.perMille));
}

// State -2 reports the end of a download, finished or stopped; -1 reports that it was refused
// because the channel is busy.
void sendState(const Download& d, int state)
{
    video::send(Tavu_Msg_PlayWnd, d.byTime ? Tavu_WndMsg_DownloadTimeState : Tavu_WndMsg_DownloadState, d.dev,
                d.channel, state, d.recordName);
}

// Reports progress and finishes complete downloads; advance moves every running download on.
void processDownloads(bool advance)
{
    Downloads& s = dl();
    if (!s.running.load())
        return;
    std::lock_guard<std::mutex> lock(s.m);
    for (auto it = s.list.begin(); it != s.list.end();) {
        Download& d = it->second;
        if (advance && !d.manual && d.perMille < 1000) {
            d.perMille = std::min(1000, d.perMille + kStep);
            d.reported = false;
        }
        fillDownload(d);
        // Completion doesn't look at the reported flag: the final progress goes out, then the end
        // state, and the entry is erased, which frees its channel for another download.
        if (d.perMille >= 1000) {
            d.file->close(); // complete before anyone hears of it
            sendProgress(it->first, d);
            sendState(d, -2);
            it = s.list.erase(it);
            continue;
        }
        if (!d.reported) {
            sendProgress(it->first, d);
            d.reported = true;
        }
        ++it;
    }
}

// Posts itself again after each pass; once running is false it returns without doing so, which
// ends the chain.
void downloadTick()
{
    if (!dl().running.load())
        return;
    processDownloads(true);
    Core::instance().post(downloadTick, kDownloadTickMs);
}

void downloadsStart()
{
    Downloads& s = dl();
    Core& core = Core::instance();
    {
        // This block ends before the list's mutex is taken below, so the settings are read without
        // holding that mutex.
        std::lock_guard<std::recursive_mutex> store(core.storeMutex());
        Statement(core.db(), "CREATE TABLE IF NOT EXISTS video_settings (name TEXT PRIMARY KEY, value TEXT)").exec();
    }
    const QString data = core.dataDir();
    QString downloads = loadSetting("download_dir", QDir::cleanPath(data + QStringLiteral("/downloads")));
    QString alarms = loadSetting("alarm_record_dir", QDir::cleanPath(data + QStringLiteral("/alarmrecords")));
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.list.clear();
        s.nextId = 1;
        s.downloadDir = downloads;
        s.alarmDir = alarms;
    }
    // Set before the first tick is posted, as a tick that finds it false doesn't renew itself.
    s.running.store(true);
    core.post(downloadTick, kDownloadTickMs);
}

void downloadsStop()
{
    Downloads& s = dl();
    // Cleared first so that later ticks do nothing; taking the lock then waits for a pass that is
    // already under way. No end state is sent for the downloads dropped here.
    s.running.store(false);
    std::lock_guard<std::mutex> lock(s.m);
    for (auto& entry : s.list) {
        if (entry.second.file) {
            entry.second.file->close();
            entry.second.file->remove(); // an unfinished download leaves no partial file
        }
    }
    s.list.clear();
}

// A download of a channel asks its playback right and, where the device offers it, the right to copy
// recordings off the device.
int checkDownloadDevice(long dev, int channel)
{
    DeviceState device;
    const int r = channelRequestResult(dev, channel, playbackRightResult, &device);
    return r > 0 ? offeredRightResult(device, kBackupRight) : r;
}

// The JPEG file of a picture a device took of a channel: the channel's picture at the stream's
// size, showing the picture's time. Empty when the device is gone.
QByteArray pictureJpeg(long dev, int channel, time_t at)
{
    DeviceState device;
    if (!lookupDevice(dev, &device))
        return QByteArray();
    int width;
    int height;
    video::streamSize(device, channel, 0, &width, &height);
    const QByteArray i420 = video::channelPicture(dev, channel, width, height, at);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    FrameSource::toImage(reinterpret_cast<const std::uint8_t*>(i420.constData()), width, height).save(&buffer, "JPG", 90);
    return out;
}

// Returns the download's id, or an error when the folder or file can't be made. The lock is held
// from choosing the name until the file exists, so two starts can't pick the same name.
int startDownload(Download d, time_t begin, time_t end, int sizeKb)
{
    Downloads& s = dl();
    std::lock_guard<std::mutex> lock(s.m);
    const int id = s.nextId++;
    // One download per device channel, of either kind. A busy channel still uses up an id and
    // returns it; the caller learns of the refusal from state -1, and stopping that id gives
    // InvalidParam.
    for (const auto& entry : s.list) {
        if (entry.second.dev == d.dev && entry.second.channel == d.channel) {
            sendState(d, -1); // the device is busy with this channel
            return id;
        }
    }
    const QString dir = s.downloadDir;
    if (!QDir().mkpath(dir))
        return Tavu_Result_Unknown;
    // A recording is named by its span, a picture by its moment.
    const bool picture = !d.picture.isEmpty();
    QString base = QStringLiteral("%1_%2_%3")
                       .arg(d.dev)
                       .arg(d.channel)
                       .arg(QDateTime::fromSecsSinceEpoch(begin).toString(QStringLiteral("yyyyMMddhhmmss")));
    if (!picture)
        base += QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("yyyyMMddhhmmss"));
    d.path = paths::uniqueFile(dir, base, picture ? QStringLiteral(".jpg") : QStringLiteral(".h264"));
    d.localName = QFileInfo(d.path).fileName();
    d.file.reset(new QFile(d.path));
    if (!d.file->open(QIODevice::WriteOnly))
        return Tavu_Result_Unknown;
    // A recording gets between 4 KiB and 256 KiB: a stated size of 0 KB gives 4096 bytes, 100 KB
    // gives 102400, and 1000 KB gives 262144.
    d.total = picture ? d.picture.size()
                      : std::max<qint64>(4096, std::min<qint64>(kMaxBytes, static_cast<qint64>(sizeKb) * 1024));
    // Must come before the move below, which empties d. The AVI conversion later asks records
    // whether its source is a library file.
    records::noteFile(d.path);
    s.list.emplace(id, std::move(d));
    return id;
}

// Stops a running download: the partial file goes, the end state is reported.
int stopDownload(int id, bool byTime)
{
    Downloads& s = dl();
    std::lock_guard<std::mutex> lock(s.m);
    auto it = s.list.find(id);
    if (it == s.list.end() || it->second.byTime != byTime)
        return Tavu_Result_InvalidParam;
    Download& d = it->second;
    if (d.file) {
        d.file->close();
        d.file->remove();
    }
    sendState(d, -2);
    s.list.erase(it);
    return Tavu_Result_Success;
}

// Lowest byte first, as RIFF needs: 40000 (0x9C40) becomes 40 9C 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return b;
}

// The size field counts the body without its padding. A body of 5 bytes is stored with size 5 and
// takes 14 bytes: 8 of header, 5 of body and one zero to reach an even length.
QByteArray chunk(const char* fourcc, const QByteArray& body)
{
    QByteArray out(fourcc, 4);
    out += le32(static_cast<quint32>(body.size()));
    out += body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

// A RIFF AVI holding the source bytes as one video chunk.
QByteArray aviOf(const QByteArray& source)
{
    // Fourteen fields of four bytes give the 56 bytes of an AVI main header.
    QByteArray avih;
    for (quint32 v : {40000u, 0u, 0u, 0x10u, 1u, 0u, 1u, 0u, 704u, 576u, 0u, 0u, 0u, 0u})
        avih += le32(v);
    // A LIST chunk's type stands in the first four bytes of its body, so it is put in front here
    // and counted in the list's size.
    QByteArray hdrl = QByteArray("hdrl") + chunk("avih", avih);
    QByteArray movi = QByteArray("movi") + chunk("00dc", source);
    QByteArray riff = QByteArray("AVI ") + chunk("LIST", hdrl) + chunk("LIST", movi);
    return chunk("RIFF", riff);
}

} // namespace

// Replaces the value of that name. Needs the table made by downloadsStart.
void saveVideoSetting(const char* name, const QString& value)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "INSERT OR REPLACE INTO video_settings (name, value) VALUES (?, ?)")
        .bind(1, QByteArray(name))
        .bind(2, value.toUtf8())
        .exec();
}

TAVU_FAMILY("downloads", downloadsStart, downloadsStop)

namespace paths {

QString downloadDir()
{
    std::lock_guard<std::mutex> lock(dl().m);
    return dl().downloadDir;
}

// Only an absolute path is taken. The folder isn't created here but when a download starts, and
// downloads already running keep their files where they are.
bool setDownloadDir(const QString& dir)
{
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        return false;
    const QString clean = QDir::cleanPath(dir);
    {
        // The lock ends with this block, before the setting is written to the store.
        std::lock_guard<std::mutex> lock(dl().m);
        dl().downloadDir = clean;
    }
    saveVideoSetting("download_dir", clean);
    return true;
}

QString alarmRecordDir()
{
    std::lock_guard<std::mutex> lock(dl().m);
    return dl().alarmDir;
}

bool setAlarmRecordDir(const QString& dir)
{
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        return false;
    const QString clean = QDir::cleanPath(dir);
    {
        std::lock_guard<std::mutex> lock(dl().m);
        dl().alarmDir = clean;
    }
    saveVideoSetting("alarm_record_dir", clean);
    return true;
}

// Makes a text usable as a single path component: "a:b/c" becomes "a_b_c", while an empty name,
// "." and ".." become "_".
QString safeName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("_");
    return out;
}

// Tries the plain name, then base_1, base_2 and so on until one is free. Nothing is created, so
// the name stays free only if the caller prevents others from taking it.
QString uniqueFile(const QString& dir, const QString& base, const QString& suffix)
{
    QString path = dir + QLatin1Char('/') + safeName(base + suffix);
    for (int i = 1; QFileInfo::exists(path); ++i)
        path = dir + QLatin1Char('/') + safeName(QStringLiteral("%1_%2%3").arg(base).arg(i).arg(suffix));
    return path;
}

// The slash added to the folder keeps /a/bc from counting as inside /a/b. The folder itself isn't
// inside itself.
bool inside(const QString& path, const QString& dir)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString d = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    return !d.isEmpty() && p.startsWith(d + QLatin1Char('/'));
}

int copyOut(const QString& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return Tavu_Result_InvalidParam;
    QByteArray bytes = text.toLocal8Bit();
    // One byte is kept for the terminator. With UTF-8, "aé" (3 bytes) in a buffer of 3 first gives
    // n = 2; byte 2 continues the é, so n drops to 1 and "a" is returned. A cut text still counts
    // as success.
    int n = std::min(bytes.size(), size - 1);
    // Cut on a character boundary of a multi-byte local encoding.
    while (n > 0 && n < bytes.size() && (static_cast<unsigned char>(bytes[n]) & 0xc0) == 0x80)
        --n;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return Tavu_Result_Success;
}

} // namespace paths
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_StartDownloadRecordFile(tagTavu_RecordInfo* pInfo, fTavuPlayEndCallBack fn, void* pUser)
{
    TAVU_BEGIN(pInfo, fn ? "fn" : "null", pUser);
    // A recording ends after it begins; a picture is of one moment.
    if (!pInfo || pInfo->nRemote == 0 || pInfo->nEndTime < pInfo->nBeginTime
        || (pInfo->nEndTime == pInfo->nBeginTime && !isPictureRecord(pInfo->nRecordType)))
        return Tavu_Result_InvalidParam;
    int r = checkDownloadDevice(pInfo->lDeviceID, pInfo->nChannel);
    if (r <= 0)
        return r;
    Download d;
    d.dev = pInfo->lDeviceID;
    d.channel = pInfo->nChannel;
    // Equal times got past the check above only for a picture record. The JPEG is made now, and an
    // empty one ends the call, since startDownload would treat it as a recording.
    if (pInfo->nEndTime == pInfo->nBeginTime) {
        d.picture = pictureJpeg(pInfo->lDeviceID, pInfo->nChannel, pInfo->nBeginTime);
        if (d.picture.isEmpty())
            return Tavu_Result_Unknown;
    }
    // The length is bounded by the field, so a name that fills it needs no terminator.
    d.recordName = QByteArray(pInfo->szFileName,
                              static_cast<int>(qstrnlen(pInfo->szFileName, sizeof pInfo->szFileName)));
    return startDownload(std::move(d), pInfo->nBeginTime, pInfo->nEndTime, std::max(0, pInfo->nFileSize));
}

int Tavu_Client_DownloadByTime(tagTavu_TimeRecordInfo* pInfo, fTavuPlayEndCallBack fn, void* pUser)
{
    TAVU_BEGIN(pInfo, fn ? "fn" : "null", pUser);
    if (!pInfo || pInfo->nEndTime <= pInfo->nBeginTime)
        return Tavu_Result_InvalidParam;
    int r = checkDownloadDevice(pInfo->lDeviceID, pInfo->nChannel);
    if (r <= 0)
        return r;
    Download d;
    d.byTime = true;
    d.dev = pInfo->lDeviceID;
    d.channel = pInfo->nChannel;
    d.recordName = fieldText(pInfo->szFileName, sizeof pInfo->szFileName).toUtf8();
    // Counts 256 KB per second, held to 1048576 before it becomes an int. As the span is at least
    // one second, startDownload's upper bound applies each time and the file has 262144 bytes.
    const qint64 seconds = static_cast<qint64>(pInfo->nEndTime - pInfo->nBeginTime);
    return startDownload(std::move(d), pInfo->nBeginTime, pInfo->nEndTime,
                         static_cast<int>(std::min<qint64>(seconds * 256, 1 << 20)));
}

int Tavu_Client_StopDownloadRecordFile(int nDownloadID)
{
    TAVU_BEGIN(nDownloadID);
    return stopDownload(nDownloadID, false);
}

int Tavu_Client_StopDownloadRecordByTime(int nDownloadID)
{
    TAVU_BEGIN(nDownloadID);
    return stopDownload(nDownloadID, true);
}

int Tavu_Client_SetDownloadPath(const char* szPath)
{
    TAVU_BEGIN(szPath);
    if (!szPath)
        return Tavu_Result_InvalidParam;
    return paths::setDownloadDir(QString::fromLocal8Bit(szPath, static_cast<int>(qstrnlen(szPath, 512))))
        ? Tavu_Result_Success
        : Tavu_Result_InvalidParam;
}

int Tavu_Client_GetDownloadPath(char* szBuffer, int nSize)
{
    TAVU_BEGIN(szBuffer, nSize);
    return paths::copyOut(paths::downloadDir(), szBuffer, nSize);
}

// One buffer serves both directions: read as the new path when bSet is set, otherwise filled with
// the current one. For reading the path back it must have room for 512 bytes.
int Tavu_Client_AlarmRecordPath(char* szPath, int bSet)
{
    TAVU_BEGIN(szPath, bSet);
    if (!szPath)
        return Tavu_Result_InvalidParam;
    if (bSet)
        return paths::setAlarmRecordDir(QString::fromLocal8Bit(szPath, static_cast<int>(qstrnlen(szPath, 512))))
            ? Tavu_Result_Success
            : Tavu_Result_InvalidParam;
    return paths::copyOut(paths::alarmRecordDir(), szPath, 512);
}

} // extern "C"

// Only the paths are checked before returning, so Success means the job was accepted. The outcome
// follows in the AviDone message, 1 or 0, and isn't sent if video has stopped by then.
int Tavu_Client_ChangedRecordFormatFromH264ToAVI(const QString& strSource, const QString& strTarget, int nValue)
{
    TAVU_BEGIN(strSource, strTarget, nValue);
    const QFileInfo source(strSource);
    const QFileInfo target(strTarget);
    if (!source.isFile() || strTarget.isEmpty() || !target.isAbsolute() || target.isDir()
        || !target.absoluteDir().exists()
        || source.absoluteFilePath() == target.absoluteFilePath())
        return Tavu_Result_InvalidParam;
    const QString src = source.absoluteFilePath();
    const QString dst = target.absoluteFilePath();
    core.post([src, dst] {
        if (!video::running())
            return;
        QFile in(src);
        // QSaveFile puts the target in place only on commit, so a failed conversion leaves an
        // existing target as it was.
        QSaveFile out(dst);
        bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
        if (ok) {
            out.write(aviOf(in.read(64 << 20)));
            ok = out.commit();
        }
        // The client deletes the reported source: only a file this library wrote into its own folders.
        const bool own = ok && records::isLibraryFile(src)
            && (paths::inside(src, paths::downloadDir()) || paths::inside(src, paths::alarmRecordDir()));
        QByteArray text = own ? src.toLocal8Bit() : QByteArray("");
        Core::instance().deliver(Tavu_Msg_PlayWnd, Tavu_WndMsg_AviDone, 0, 0, ok ? 1 : 0, text.data(), nullptr, 0);
    });
    return Tavu_Result_Success;
}

// Clamps the value to 0 to 1000 and takes the download off the timer's stepping for good. At 1000
// it completes like any other; an unknown id is ignored.
void TavuTest_SetDownloadProgress(int nDownloadID, int nPerMille)
{
    Downloads& s = dl();
    {
        std::lock_guard<std::mutex> lock(s.m);
        auto it = s.list.find(nDownloadID);
        if (it == s.list.end())
            return;
        it->second.perMille = std::max(0, std::min(1000, nPerMille));
        it->second.reported = false;
        it->second.manual = true;
    }
    // Posted after the lock is released, since processDownloads takes the same non-recursive
    // mutex.
    Core::instance().post([] { processDownloads(false); });
}
