/*
 * Writes the client operation log to a CSV file on a worker thread. The thread creates the file,
 * encodes the repeating fields once and lets the log manager hand over the stored rows; their
 * lines collect in m_out, which goes to the file in chunks. A row is put together from its stored
 * bytes where possible and otherwise passes through a log record, so both ways must yield the same
 * bytes and count the row exactly once. The query is a constant copy and has to be complete when
 * the object is constructed.
 */
#include "log/cclientlogexport.h"

#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "log/clogcsvfile.h"
#include "log/cloginfoclient.h"

#include <QElapsedTimer>

#include <climits>
#include <cstring>

namespace {

// Written to the file in pieces of about this size.
constexpr std::size_t kExportChunk = 512 * 1024;

// Whether stored bytes go into a field unchanged: printable ASCII without a quote, not starting like
// a formula, and within the width of the record field they would otherwise be cut to.
bool isPlainExportText(const char* p, int n, int nMaxBytes)
{
    if (n > nMaxBytes)
        return false;
    if (n > 0 && CLogCsvFile::isFormulaStart(p[0]))
        return false;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c > 0x7e || c == '"')
            return false;
    }
    return true;
}

// Printable ASCII, quotes allowed (for texts that a remark replaces).
bool isAsciiExportText(const char* p, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// Case-sensitive substring search in a text that need not end with a null byte. The bound i +
// nWord <= n keeps memcmp inside the text, and a text shorter than the word gives false.
bool containsExportWord(const char* p, int n, const char* word, int nWord)
{
    for (int i = 0; i + nWord <= n; ++i) {
        if (p[i] == word[0] && std::memcmp(p + i, word, std::size_t(nWord)) == 0)
            return true;
    }
    return false;
}

// One field as a line of its own would hold it: quoted, encoded, without the line feed.
QByteArray encodedExportField(const QString& strField)
{
    QByteArray line = CLogCsvFile::encodeLine({strField});
    line.chop(1);
    return line;
}

// Collects the digits from the lowest up and then writes them backwards: 305 is stored as 5, 0, 3
// and appended as "305". The do loop runs at least once, so 0 yields a digit.
void appendExportNumber(std::string& out, qint64 value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Adding 1 before negating keeps the smallest qint64 from overflowing; the 1 is put back in
    // unsigned arithmetic. For -5 this is -(-4) = 4, then 5.
    quint64 v = negative ? quint64(-(value + 1)) + 1 : quint64(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        out += '-';
    while (n)
        out += digits[--n];
}

// Value of n decimal digits, or -1 as soon as another character turns up, including a sign or a
// blank. Callers pass at most four characters, so the int cannot overflow.
int exportDigits(const char* p, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        value = value * 10 + (p[i] - '0');
    }
    return value;
}

} // namespace

CClientLogExport::CClientLogExport(const Query& query, QObject* parent)
    : QThread(parent), m_query(query)
{
}

CClientLogExport::~CClientLogExport()
{
    // The flag must be set before waiting, or the wait could last until the whole span is
    // exported. The wait is needed because a QThread must not be destroyed while it runs.
    cancel();
    wait();
}

QHash<qint64, QString> CClientLogExport::knownDeviceNames()
{
    QHash<qint64, QString> names;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups()) {
        Tavu_DeviceInfo device;
        for (int r = logic->GetFirstDeviceInfo(&device, group.lGroupID); r != 0;
             r = logic->GetNextDeviceInfo(&device, group.lGroupID)) {
            // A device found in more than one group keeps the name that was read first.
            if (!names.contains(device.lDeviceID))
                names.insert(device.lDeviceID, CRecordText::read(device.szDevName));
        }
    }
    return names;
}

void CClientLogExport::prepareFields()
{
    m_emptyField = QByteArrayLiteral("\"\"");
    for (int k = 0; k < int(sizeof m_typeFields / sizeof m_typeFields[0]); ++k)
        m_typeFields[k] = encodedExportField(CLogInfoClient::typeText(k));
    m_currentUserField = encodedExportField(m_query.strCurrentUser);
    m_mainRemark = encodedExportField(CLogInfoClient::remarkText(QStringLiteral("Main")));
    m_subRemark = encodedExportField(CLogInfoClient::remarkText(QStringLiteral("Sub")));
    m_localPlaybackRemark = encodedExportField(CLogInfoClient::remarkText(QStringLiteral("Local Playback")));
    m_devicePlaybackRemark = encodedExportField(CLogInfoClient::remarkText(QStringLiteral("Device Playback")));
    m_deviceFields.clear();
    for (auto it = m_query.deviceNames.cbegin(); it != m_query.deviceNames.cend(); ++it)
        m_deviceFields.insert(it.key(), encodedExportField(it.value()));
    m_bLastHourPlain = false;
    // A time in the stored form cannot begin with zero bytes, so the cleared key forces the first
    // such row to work out its hour.
    std::memset(m_lastHour, 0, sizeof m_lastHour);
}

bool CClientLogExport::appendTime(const char* p, int n)
{
    // The stored form "yyyy-MM-ddTHH:mm:ss.zzz"; anything else goes the record's way.
    if (!p || n != 23 || p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':' || p[16] != ':' || p[19] != '.')
        return false;
    // The first 13 characters, such as "2024-05-01T13", are the cache key, and consecutive entries
    // of one hour share the prefix. The key is stored before the hour is checked, so a refused
    // hour is remembered too and its next entries go to the record path without another
    // calculation.
    if (std::memcmp(p, m_lastHour, sizeof m_lastHour) != 0) {
        std::memcpy(m_lastHour, p, sizeof m_lastHour);
        m_bLastHourPlain = false;
        tagTavu_LogInfo hour;
        std::memset(&hour, 0, sizeof hour);
        hour.nYear = exportDigits(p, 4);
        hour.nMonth = exportDigits(p + 5, 2);
        hour.nDay = exportDigits(p + 8, 2);
        hour.nHour = exportDigits(p + 11, 2);
        // exportDigits gives -1 for characters that are not digits; these range checks reject that
        // along with impossible dates such as 30 February.
        if (hour.nYear >= 1 && QDate::isValid(hour.nYear, hour.nMonth, hour.nDay) && hour.nHour >= 0 &&
            hour.nHour < 24) {
            const QString prefix = m_times.hourPrefix(hour);
            if (!prefix.isNull()) {
                m_lastHourPrefix = prefix.toLatin1();
                m_bLastHourPlain = true;
            }
        }
    }
    if (!m_bLastHourPlain)
        return false;
    const int minute = exportDigits(p + 14, 2);
    const int second = exportDigits(p + 17, 2);
    if (minute < 0 || minute > 59 || second < 0 || second > 59 || exportDigits(p + 20, 3) < 0)
        return false;
    m_out += '"';
    m_out.append(m_lastHourPrefix.constData(), std::size_t(m_lastHourPrefix.size()));
    // Copies minutes and seconds as stored: "45:07" from "2024-05-01T13:45:07.250". The cached
    // prefix therefore has to include the separator before the minutes. The milliseconds are
    // checked above but not written.
    m_out.append(p + 14, 5);
    m_out += '"';
    return true;
}

void CClientLogExport::appendRow(const CSqlLogManager::StoredRow& row)
{
    // Falling back cuts m_out to this length, so a half-built line leaves no trace and earlier
    // rows in the buffer stay intact.
    const std::size_t start = m_out.size();
    // Every way out to the record's line comes before the number is counted.
    const auto byRecord = [&] {
        m_out.resize(start);
        appendRecordLine(row);
    };

    // The remark: the texts that stand for a stream or a playback, else the stored text itself.
    const QByteArray* pRemark = nullptr;
    const char* info = row.pInfo ? row.pInfo : "";
    const int nInfo = row.pInfo ? row.nInfoLength : 0;
    // A longer text is cut as the record carries it.
    if (nInfo > CSqlLogManager::InfoReadBack || !isAsciiExportText(info, nInfo))
        return byRecord();
    // The first match wins, so a text holding both "Main" and "Sub" gets the main remark. Since
    // the whole text is replaced, it may contain quotes or exceed 255 bytes; only a text written
    // as stored has to pass the strict check at the end of this chain.
    if (containsExportWord(info, nInfo, "Main", 4))
        pRemark = &m_mainRemark;
    else if (containsExportWord(info, nInfo, "Sub", 3))
        pRemark = &m_subRemark;
    else if (containsExportWord(info, nInfo, "Local Playback", 14))
        pRemark = &m_localPlaybackRemark;
    else if (containsExportWord(info, nInfo, "Device Playback", 15))
        pRemark = &m_devicePlaybackRemark;
    else if (!isPlainExportText(info, nInfo, 255))
        return byRecord();
    // A missing or empty user name leaves 0 here and is replaced by the current user below, as in
    // appendRecordLine.
    const int nUser = row.pUser ? row.nUserLength : 0;
    if (nUser > 0 && !isPlainExportText(row.pUser, nUser, 63))
        return byRecord();

    m_out += '"';
    // Only the number is written here; m_nRows itself goes up at the end of the row. A time
    // refused below still sends the row to appendRecordLine, which does its own counting.
    appendExportNumber(m_out, m_nRows + 1);
    m_out += "\",";
    if (!appendTime(row.pTime, row.pTime ? row.nTimeLength : 0))
        return byRecord();
    m_out += ',';
    if (nUser > 0) {
        m_out += '"';
        m_out.append(row.pUser, std::size_t(nUser));
        m_out += '"';
    } else {
        m_out.append(m_currentUserField.constData(), std::size_t(m_currentUserField.size()));
    }
    m_out += ',';
    const QByteArray& type = row.nSubLogType >= 0 && row.nSubLogType < int(sizeof m_typeFields / sizeof m_typeFields[0])
                                 ? m_typeFields[row.nSubLogType]
                                 : m_emptyField;
    m_out.append(type.constData(), std::size_t(type.size()));
    m_out += ',';
    // Narrowed to long just as the record's lDeviceID is, so both ways look up the same device.
    // Ids of 0 and below get the empty field.
    const long device = long(row.nDeviceID);
    const QByteArray& deviceField = device > 0 ? m_deviceFields.value(device, m_emptyField) : m_emptyField;
    m_out.append(deviceField.constData(), std::size_t(deviceField.size()));
    m_out += ",\"";
    // Stored channels count from 0 and are shown from 1: 3 becomes 4, while any negative value
    // becomes 0. Widening to qint64 keeps the largest int from overflowing when 1 is added.
    appendExportNumber(m_out, qint64(row.nChannel < 0 ? -1 : row.nChannel) + 1);
    m_out += "\",";
    if (pRemark) {
        m_out.append(pRemark->constData(), std::size_t(pRemark->size()));
    } else {
        m_out += '"';
        m_out.append(info, std::size_t(nInfo));
        m_out += '"';
    }
    m_out += '\n';
    ++m_nRows;
}

void CClientLogExport::appendRecordLine(const CSqlLogManager::StoredRow& row)
{
    // The record a page query would deliver for the row.
    tagTavu_LogInfo info;
    std::memset(&info, 0, sizeof info);
    // Row ids beyond the int range are marked with -1 instead of being truncated to some other
    // row's id.
    info.nReserved = row.nId <= INT_MAX ? int(row.nId) : -1;
    CSqlLogManager::readStoredTime(row.pTime ? QString::fromUtf8(row.pTime, row.nTimeLength) : QString(), &info);
    info.lDeviceID = long(row.nDeviceID);
    info.nChannel = row.nChannel;
    info.nLogType = row.nLogType;
    info.nSubLogType = row.nSubLogType;
    CRecordText::write(info.szUserName, row.pUser ? QString::fromUtf8(row.pUser, row.nUserLength) : QString());
    CSqlLogManager::readStoredInfo(row.pInfo ? QString::fromUtf8(row.pInfo, row.nInfoLength) : QString(), &info);
    info.nAlarmState = row.nStatus;

    const QString device = info.lDeviceID > 0 ? m_query.deviceNames.value(info.lDeviceID) : QString();
    QString user = CRecordText::read(info.szUserName);
    if (user.isEmpty())
        user = m_query.strCurrentUser;
    // The increment inside the call both numbers the line and counts the row, so callers must not
    // count it again.
    const QByteArray line =
        CLogCsvFile::encodeLine(CLogInfoClient::csvFields(info, ++m_nRows, m_times.text(info), device, user));
    m_out.append(line.constData(), std::size_t(line.size()));
}

void CClientLogExport::run()
{
    m_nRows = 0;
    CLogCsvFile file;
    if (!file.create(m_query.strFolder, m_query.strNamePattern, m_query.when, CLogInfoClient::csvHeader())) {
        emit done(false, file.errorString(), QString(), 0);
        return;
    }
    // The rows draw on these prepared fields, so they must exist before reading starts.
    prepareFields();
    m_out.clear();
    // The buffer is checked only after a row has been appended, so the extra room lets the line
    // that crosses the chunk size fit without a reallocation in the usual case.
    m_out.reserve(kExportChunk + 4096);

    QElapsedTimer sinceReport;
    sinceReport.start();
    bool bWritten = true;
    QString error;
    CSqlLogManager::ReadResult result = CSqlLogManager::ReadResult::NotOpen;
    // Without a log manager the result stays NotOpen, and the export ends in the failure branch
    // below.
    if (m_query.pLogs) {
        result = m_query.pLogs->readRows(
            m_query.begin, m_query.end, 0, m_query.nSubType, &m_bCancel, m_query.nOpenWaitMs,
            [&](const CSqlLogManager::StoredRow& row) {
                appendRow(row);
                if (m_out.size() >= kExportChunk) {
                    // Calling writeBytes before testing bWritten keeps the flag false once any
                    // chunk has failed, even if later chunks succeed.
                    bWritten = file.writeBytes(m_out.data(), qint64(m_out.size())) && bWritten;
                    m_out.clear();
                }
                // The clock is read every 256 entries, well under a tenth of a second of work.
                if (m_nRows % 256 == 0 && sinceReport.elapsed() >= 100) {
                    sinceReport.restart();
                    emit progress(m_nRows);
                }
            },
            &error);
    }
    // Writes the remainder that never reached the chunk size; for a short log this is the entire
    // content after the header.
    if (!m_out.empty())
        bWritten = file.writeBytes(m_out.data(), qint64(m_out.size())) && bWritten;
    m_out.clear();
    m_out.shrink_to_fit();

    if (result == CSqlLogManager::ReadResult::Cancelled) {
        emit done(false, QString(), QString(), m_nRows);
        return; // the file object drops what was written
    }
    if (result != CSqlLogManager::ReadResult::Done) {
        // An export that could not read the log is no export: the file is dropped.
        emit done(false, error.isEmpty() ? tr("The client log could not be read") : error, QString(), m_nRows);
        return;
    }
    // The timed reports may have missed the last rows, so the final count is sent before done.
    emit progress(m_nRows);
    // finish is skipped after a failed write, so an incomplete file is not committed and done
    // carries the file's error text with an empty path.
    const bool ok = bWritten && file.finish();
    emit done(ok, ok ? QString() : file.errorString(), ok ? file.path() : QString(), m_nRows);
}
