// The two places of the decoder page that read a drag's item-model records, each beside the way it
// read them before it took the shared bounded reader, against the simulated site:
//
// - the decoder output box's drop on a window, which binds the drag's last row. Its reference is the
//   box's former drop: its own reader, which also went through the records one by one straight from
//   their bytes (pictures, fonts and colours decoded through QDataStream), a first pass noting where
//   each source begins, then the same binding;
// - the TV wall's drag-enter, which decides whether the drag carries a decoder (the last record
//   decides). Its reference is the wall's former drag-enter: the whole stream read through
//   QDataStream into a list of every record, every value decoded, then the list walked. (The box too
//   read its drops that way before it had a reader of its own.)
//
// Two drags of each: 1,000,000 rows (the box's are channel rows of the recorder, the wall's decoder
// rows of the decoder tree), and ten rows that each carry an 8000 x 8000 picture (as a tree row
// carries its icon) before one such row. Each round runs all four, the order reversed every other
// round, after a warm-up that checks what each bound or decided. Prints the median and spread of the
// time on the wall clock and of the processor time of the GUI thread (which does all of the work),
// the memory the process grew by at its peak while each ran, and each reference's figures over its
// own present counterpart's.
//
// Run in a release build: bench/bench_decoderdrop [rounds] [records]   (3 rounds and 1,000,000
// records when not given)
#include "benchmedian.h"
#include "benchsite.h"
#include "decoder/cdecoderdisplaybox.h"
#include "decoder/qtvwallscene.h"
#include "VideoWnd/cvideownd.h"

#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <time.h>

namespace {

const char* const kFormat = "application/x-qabstractitemmodeldatalist";

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
long statusKb(const char* szKey)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(szKey);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, szKey, n) == 0)
            kb = std::atol(line + n);
    std::fclose(file);
    return kb;
}

// The peak resident size starts again from the present one.
bool resetPeak()
{
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool ok = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

using Roles = QMap<int, QVariant>;

Roles channelRow(long recorder, int nChannel)
{
    return {{QTVWallScene::kRoleID, nChannel}, {QTVWallScene::kRoleKind, 2},
            {QTVWallScene::kRoleOwner, qlonglong(recorder)}};
}

// A decoder's row of the page's decoder tree.
Roles decoderRow(long decoder)
{
    return {{QTVWallScene::kRoleName, QStringLiteral("Video Wall Decoder")},
            {QTVWallScene::kRoleID, qlonglong(decoder)},
            {QTVWallScene::kRoleKind, 1},
            {QTVWallScene::kRoleDevType, int(Tavu_DevType_Decoder)},
            {QTVWallScene::kRoleModel, QTVWallScene::kDecoderModel}};
}

// nRecords rows, the one of each index made by rowOf.
QByteArray dragData(int nRecords, const std::function<Roles(int)>& rowOf)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < nRecords; ++i)
        stream << 0 << 0 << rowOf(i);
    return bytes;
}

// Ten rows that each carry an 8000 x 8000 picture, then the row given.
QByteArray pictureDragData(const Roles& last)
{
    QImage picture(8000, 8000, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < 10; ++i)
        stream << 0 << 0 << Roles{{Qt::DecorationRole, picture}, {QTVWallScene::kRoleKind, 1}};
    stream << 0 << 0 << last;
    return bytes;
}

// The decoder output box's former reader of a drop: records one by one straight from their bytes,
// the roles of a binding kept, plain numbers and texts stepped over here, and the values of the other
// kinds it took (pictures, fonts, colours and the like) built through QDataStream.
class FormerBoxReader
{
public:
    struct Record {
        bool bNamesSource = false;
        long lDeviceID = 0;
        int nChannel = 0;
    };

    explicit FormerBoxReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }
    int position() const { return m_at; }
    void seek(int nPosition) { m_at = nPosition; }

    bool next(Record* pRecord)
    {
        qint32 row = 0;
        qint32 column = 0;
        quint32 nRoles = 0;
        if (!read(&row) || !read(&column) || !read(&nRoles))
            return false;
        QVariant id, kind, owner, devType;
        for (quint32 i = 0; i < nRoles; ++i) {
            qint32 role = 0;
            if (!read(&role))
                return false;
            QVariant* pKept = role == QTVWallScene::kRoleID        ? &id
                              : role == QTVWallScene::kRoleKind    ? &kind
                              : role == QTVWallScene::kRoleOwner   ? &owner
                              : role == QTVWallScene::kRoleDevType ? &devType
                                                                   : nullptr;
            if (!readValue(pKept))
                return false;
        }
        *pRecord = Record();
        if (devType.isValid() && devType.toInt() == Tavu_DevType_IPC) {
            pRecord->bNamesSource = true;
            pRecord->lDeviceID = static_cast<long>(id.toLongLong());
        } else if (kind.toInt() == 2) {
            pRecord->bNamesSource = true;
            pRecord->lDeviceID = static_cast<long>(owner.toLongLong());
            pRecord->nChannel = id.toInt();
        }
        return true;
    }

private:
    bool take(void* pOut, int nBytes)
    {
        if (nBytes < 0 || m_bytes.size() - m_at < nBytes)
            return false;
        if (pOut)
            std::memcpy(pOut, m_bytes.constData() + m_at, size_t(nBytes));
        m_at += nBytes;
        return true;
    }

    template <typename T>
    bool read(T* pValue)
    {
        T raw;
        if (!take(&raw, int(sizeof raw)))
            return false;
        *pValue = qFromBigEndian(raw);
        return true;
    }

    bool readValue(QVariant* pValue)
    {
        const int start = m_at;
        quint32 type = 0;
        qint8 isNull = 0;
        if (!read(&type) || !read(&isNull))
            return false;
        switch (type) {
        case QMetaType::UnknownType:
            if (pValue)
                *pValue = QVariant();
            return true;
        case QMetaType::Int:
            return readPlain<qint32>(pValue);
        case QMetaType::UInt:
            return readPlain<quint32>(pValue);
        case QMetaType::LongLong:
            return readPlain<qint64>(pValue);
        case QMetaType::ULongLong:
            return readPlain<quint64>(pValue);
        case QMetaType::QString:
        case QMetaType::QByteArray:
            if (!pValue) {
                quint32 nLength = 0;
                return read(&nLength)
                       && (nLength == 0xffffffffu || take(nullptr, int(qMin<quint32>(nLength, INT_MAX))));
            }
            break;
        default:
            if (!readableKind(type))
                return false;
            break;
        }
        QDataStream stream(m_bytes);
        stream.device()->seek(start);
        QVariant value;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return false;
        m_at = int(stream.device()->pos());
        if (pValue)
            *pValue = value;
        return true;
    }

    static bool readableKind(quint32 type)
    {
        switch (type) {
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::QChar:
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QColor:
        case QMetaType::QFont:
        case QMetaType::QIcon:
        case QMetaType::QPixmap:
        case QMetaType::QImage:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QRect:
        case QMetaType::QRectF:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
        case QMetaType::QUrl:
        case QMetaType::QUuid:
            return true;
        default:
            return false;
        }
    }

    template <typename T>
    bool readPlain(QVariant* pValue)
    {
        T value = 0;
        if (!read(&value))
            return false;
        if (pValue)
            *pValue = QVariant::fromValue(value);
        return true;
    }

    const QByteArray& m_bytes;
    int m_at = 0;
};

// The box's former drop: a first pass noting where each record that names a source begins, then the
// records from the last back until one binds, through the binding the box still makes (the last
// source of these drags is usable, so the first one looked at binds).
void formerBoxDrop(CDecoderDisplayBox& box, void* hWnd, QDropEvent* event)
{
    const QString format = QString::fromLatin1(kFormat);
    const QMimeData* pData = event->mimeData();
    if (!pData || !pData->hasFormat(format))
        return;
    const QByteArray bytes = pData->data(format);
    QVector<int> sources;
    FormerBoxReader reader(bytes);
    FormerBoxReader::Record record;
    while (!reader.atEnd()) {
        const int at = reader.position();
        if (!reader.next(&record))
            break;
        if (record.bNamesSource)
            sources.append(at);
    }
    if (sources.isEmpty())
        return;
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    reader.seek(sources.last());
    reader.next(&record);
    box.onSetDigiChlCfg(hWnd, record.lDeviceID, record.nChannel);
}

// The wall's former drag-enter: every record of the stream built through QDataStream into a list,
// then the list walked, the last record deciding.
class FormerWallScene : public QGraphicsScene
{
public:
    bool decoderDrag = false;
    int nRecordsRead = 0;

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override
    {
        QGraphicsScene::dragEnterEvent(event);
        const QMimeData* pData = event->mimeData();
        const QString format = QString::fromLatin1(kFormat);
        if (!pData || !pData->hasFormat(format))
            return;
        QByteArray bytes = pData->data(format);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QList<Roles> records;
        while (!stream.atEnd()) {
            int row = 0;
            int column = 0;
            Roles roles;
            stream >> row >> column >> roles;
            if (stream.status() != QDataStream::Ok)
                break;
            records.append(roles);
        }
        nRecordsRead = records.size();
        for (const Roles& record : records)
            decoderDrag = QTVWallScene::isDecoderType(record.value(QTVWallScene::kRoleDevType));
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
};

void enterWall(QGraphicsScene* scene, const QMimeData* data)
{
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(data);
    enter.setScenePos(QPointF(100, 100));
    enter.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    enter.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &enter);
}

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMb = 0; // what the process grew by at its peak
};

Run measure(const std::function<void()>& work)
{
    Run run;
    // What the run before freed goes back to the system first, so that this run's growth shows.
    CSeams::get().trimAllocator();
    const bool peakKnown = resetPeak();
    const long before = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    work();
    run.cpuMs = threadCpuMs() - cpu;
    run.wallMs = clock.nsecsElapsed() / 1e6;
    run.peakMb = peakKnown && before >= 0 ? double(statusKb("VmHWM:") - before) / 1024.0 : -1;
    return run;
}

struct Figure {
    double median = 0, low = 0, high = 0;
};

Figure figureOf(const std::vector<Run>& runs, double Run::*value)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*value);
    const auto range = std::minmax_element(values.begin(), values.end());
    return {benchMedian(values), *range.first, *range.second};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    const int nRecords = argc > 2 ? qMax(1, std::atoi(argv[2])) : 1000000;
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const long recorder = benchStartWithRecorder(dir.path());
    if (recorder <= 0)
        return 1;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    long decoder = logic->addDevice(0, 0, "192.168.1.30", 34567, "", "admin", "", "Video Wall Decoder", 0, 4,
                                    Tavu_DevType_Decoder, 0);
    Tavu_DeviceInfo info;
    for (int i = 0; i < 200 && (logic->getDeviceInfo(recorder, &info) != 1 || info.lOnline < 1); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    if (decoder <= 0 || info.lOnline < 1)
        return 1;
    auto owned = std::make_unique<CDecoderDisplayBox>(nullptr);
    CDecoderDisplayBox& box = *owned;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    if (!box.setDecoder(decoder))
        return 1;
    void* window = box.videoView()->GetHWND(0);
    QTVWallScene wall(nullptr);
    wall.setSceneRect(0, 0, 2000, 1000);
    FormerWallScene formerWall;
    formerWall.setSceneRect(0, 0, 2000, 1000);

    // The box's drag and the wall's, each against its reference: what each bound or decided is
    // checked after a warm-up, then the rounds run and a block of lines is printed.
    const auto compare = [&](const QByteArray& boxBytes, int nChannel, const QByteArray& wallBytes,
                             int nWallRecords, const char* szWhat) {
        QMimeData boxData;
        boxData.setData(QString::fromLatin1(kFormat), boxBytes);
        QMimeData wallData;
        wallData.setData(QString::fromLatin1(kFormat), wallBytes);
        const auto dropEvent = [&](const std::function<void(QDropEvent*)>& drop) {
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &boxData, Qt::LeftButton, Qt::NoModifier);
            drop(&event);
        };
        const auto boxNow = [&] { dropEvent([&](QDropEvent* e) { box.onDropEvent(window, e); }); };
        const auto boxBefore = [&] { dropEvent([&](QDropEvent* e) { formerBoxDrop(box, window, e); }); };
        const auto wallNow = [&] { enterWall(&wall, &wallData); };
        const auto wallBefore = [&] { enterWall(&formerWall, &wallData); };
        // Warm-up with checks: each drop binds the last row over another binding, each enter finds
        // the decoder last.
        const QString expected = CDecoderDisplayBox::bindingText(QStringLiteral("192.168.1.10"), nChannel);
        for (const auto& drop : {std::function<void()>(boxNow), std::function<void()>(boxBefore)}) {
            box.onSetDigiChlCfg(window, recorder, (nChannel + 1) % 8);
            drop();
            if (box.windowText(0) != expected) {
                std::fprintf(stderr, "a drop bound \"%s\" instead of \"%s\"\n", qPrintable(box.windowText(0)),
                             qPrintable(expected));
                return false;
            }
        }
        wallNow();
        wallBefore();
        if (!wall.isDecoderDrag() || !formerWall.decoderDrag || formerWall.nRecordsRead != nWallRecords) {
            std::fprintf(stderr, "the wall found no decoder, or its former reading %d records of %d\n",
                         formerWall.nRecordsRead, nWallRecords);
            return false;
        }
        struct Kind {
            const char* szName;
            std::function<void()> work;
            std::vector<Run> runs;
        };
        Kind kinds[] = {{"box: the drop", boxNow, {}},
                        {"box before: own reader, binding", boxBefore, {}},
                        {"wall: the drag-enter", wallNow, {}},
                        {"wall before: QDataStream, all", wallBefore, {}}};
        const int nKinds = int(sizeof kinds / sizeof kinds[0]);
        for (int round = 0; round < rounds; ++round)
            for (int k = 0; k < nKinds; ++k) {
                Kind& kind = kinds[round % 2 ? nKinds - 1 - k : k];
                kind.runs.push_back(measure(kind.work));
            }
        std::printf("%s: box drag %.1f MB, wall drag %.1f MB; %d rounds; median (spread)\n", szWhat,
                    boxBytes.size() / 1048576.0, wallBytes.size() / 1048576.0, rounds);
        std::printf("%-34s %-30s%-30s%s\n", "", "wall clock ms", "GUI thread ms", "peak growth MB");
        std::vector<std::vector<double>> medians;
        for (const Kind& kind : kinds) {
            const Figure wallClock = figureOf(kind.runs, &Run::wallMs);
            const Figure cpu = figureOf(kind.runs, &Run::cpuMs);
            const Figure peak = figureOf(kind.runs, &Run::peakMb);
            std::printf("%-34s %8.1f (%8.1f-%8.1f)  %8.1f (%8.1f-%8.1f)  %6.0f (%4.0f-%4.0f)\n", kind.szName,
                        wallClock.median, wallClock.low, wallClock.high, cpu.median, cpu.low, cpu.high, peak.median,
                        peak.low, peak.high);
            medians.push_back({wallClock.median, cpu.median, peak.median});
        }
        // A growth below a megabyte is taken as one, so that the ratio stays a number.
        const auto ratio = [&](const char* szName, int nBefore, int nNow) {
            const std::vector<double>& b = medians[size_t(nBefore)];
            const std::vector<double>& n = medians[size_t(nNow)];
            std::printf("%-34s %8.2fx %28.2fx %26.1fx\n", szName, b[0] / qMax(n[0], 0.001), b[1] / qMax(n[1], 0.001),
                        qMax(b[2], 1.0) / qMax(n[2], 1.0));
        };
        ratio("box before over box now", 1, 0);
        ratio("wall before over wall now", 3, 2);
        std::printf("\n");
        std::fflush(stdout);
        return true;
    };
    const int nLast = (nRecords - 1) % 8;
    if (!compare(dragData(nRecords, [&](int i) { return channelRow(recorder, i % 8); }), nLast,
                 dragData(nRecords, [&](int) { return decoderRow(decoder); }), nRecords,
                 qPrintable(QStringLiteral("%1 rows").arg(nRecords))))
        return 1;
    if (!compare(pictureDragData(channelRow(recorder, 3)), 3, pictureDragData(decoderRow(decoder)), 11,
                 "10 rows with an 8000 x 8000 picture each, then a channel or decoder row"))
        return 1;

    owned.reset();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return 0;
}
