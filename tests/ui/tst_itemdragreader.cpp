#include "testregistry.h"
#include "clientsite.h"
#include "heldmemory.h"
#include "itemdragbytes.h"
#include "picturebytes.h"

#include "decoder/citemdragreader.h"
#include "models/cmodelmanager.h"

#include <QBitmap>
#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLine>
#include <QLocale>
#include <QMimeData>
#include <QPixmap>
#include <QRect>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTransform>
#include <QUrl>
#include <QUuid>

#include <memory>

using namespace KestoTest;

namespace {

// The roles the decoder page's readers look at, and the shown text.
const std::initializer_list<int> kKept{Qt::DisplayRole,   Qt::UserRole + 2, Qt::UserRole + 3, Qt::UserRole + 4,
                                       Qt::UserRole + 6, Qt::UserRole + 7, Qt::UserRole + 8};
const int kId = Qt::UserRole + 3;
const int kName = Qt::UserRole + 2;
const int kKind = Qt::UserRole + 4;
const int kNotKept = Qt::UserRole + 40;

// The records as QDataStream reads them, for drags the client itself made.
QList<QMap<int, QVariant>> qtRecords(const QByteArray& bytes)
{
    QList<QMap<int, QVariant>> records;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        int row = 0, column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        records << roles;
    }
    return records;
}

// Every item of a model: column 0 of a tree's rows with their children, every cell of a table.
void collect(const QAbstractItemModel* model, const QModelIndex& parent, QModelIndexList* pItems)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            *pItems << model->index(row, column, parent);
        collect(model, model->index(row, 0, parent), pItems);
    }
}

QByteArray dragOf(const QAbstractItemModel* model)
{
    QModelIndexList items;
    collect(model, QModelIndex(), &items);
    std::unique_ptr<QMimeData> data(model->mimeData(items));
    return data ? data->data(CItemDragReader::format()) : QByteArray();
}

// A record the readers use, with the id.
QByteArray usable(int id)
{
    return dragRecord({{kName, QStringLiteral("Hall")}, {kId, id}, {kKind, 2}});
}

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

// What a value is kept as when it stands in a role that is kept: the plain numbers and texts.
QVariant keptAs(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::ULong:
        return value.toULongLong();
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toInt();
    default:
        return QVariant();
    }
}

} // namespace

// The one reader of item-model drags: what it keeps from the client's own tree drags and from every
// kind a drag may carry, where it stops on data cut short or claiming more than it holds, and that
// pictures are walked, not decoded.
class TstItemDragReader : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_decoder = 0;

    // Every value kind a record may carry that the reader steps over or keeps, by name.
    static QList<QPair<QByteArray, QVariant>> kinds()
    {
        QPixmap small(6, 4);
        small.fill(Qt::red);
        QIcon twoStates;
        twoStates.addPixmap(small);
        twoStates.addPixmap(small.scaled(12, 8), QIcon::Disabled, QIcon::On);
        QFont families(QStringLiteral("Sans"), 11, QFont::Bold, true);
        families.setFamilies({QStringLiteral("Serif"), QStringLiteral("Mono")});
        QBrush texture(small);
        QBrush turned(QColor(1, 2, 3), Qt::Dense4Pattern);
        turned.setTransform(QTransform().rotate(30));
        const QDate day(2024, 2, 29);
        const QTime time(13, 14, 15, 16);
        return {
            {"invalid", QVariant()},
            {"bool", true},
            {"char", QVariant::fromValue(char(65))},
            {"signed char", QVariant::fromValue((signed char)(-3))},
            {"unsigned char", QVariant::fromValue((unsigned char)(200))},
            {"short", QVariant::fromValue(short(-300))},
            {"unsigned short", QVariant::fromValue((unsigned short)(60000))},
            {"int", -5},
            {"unsigned int", 4000000000u},
            {"long", QVariant::fromValue(long(-7000000000L))},
            {"unsigned long", QVariant::fromValue((unsigned long)(9000000000UL))},
            {"long long", qlonglong(-(1LL << 40))},
            {"unsigned long long", qulonglong(1ULL << 63)},
            {"float", QVariant::fromValue(2.5f)},
            {"double", -0.125},
            {"char of text", QChar(0x263a)},
            {"text", QStringLiteral("Camera 03 \u00e9\u4e2d")},
            {"null text", QString()},
            {"empty text", QString(QLatin1String(""))},
            {"bytes", QByteArray("Yard\0x", 6)},
            {"null bytes", QByteArray()},
            {"size", QSize(3, 4)},
            {"real size", QSizeF(3.5, 4.5)},
            {"point", QPoint(-1, 2)},
            {"real point", QPointF(1.5, -2.5)},
            {"rectangle", QRect(1, 2, 3, 4)},
            {"real rectangle", QRectF(1.5, 2.5, 3.5, 4.5)},
            {"line", QLine(1, 2, 3, 4)},
            {"real line", QLineF(1.5, 2.5, 3.5, 4.5)},
            {"date", day},
            {"null date", QDate()},
            {"time", time},
            {"local date and time", QDateTime(day, time)},
            {"date and time in UTC", QDateTime(day, time, Qt::UTC)},
            {"date and time at an offset", QDateTime(day, time, Qt::OffsetFromUTC, -3600)},
            {"date and time in a zone", QDateTime(day, time, QTimeZone("Europe/Berlin"))},
            {"date and time in a zone of a fixed offset", QDateTime(day, time, QTimeZone(5400))},
            {"null date and time", QDateTime()},
            {"colour", QColor(10, 20, 30, 40)},
            {"invalid colour", QColor()},
            {"font", QFont(QStringLiteral("Sans"), 9)},
            {"font of several families", families},
            {"url", QUrl(QStringLiteral("http://192.168.1.10/cgi?x=1"))},
            {"empty url", QUrl()},
            {"locale", QLocale(QLocale::German, QLocale::Austria)},
            {"uuid", QUuid::createUuid()},
            {"transform", QTransform().rotate(45).scale(2, 3)},
            {"solid brush", QBrush(QColor(1, 2, 3))},
            {"patterned brush turned", turned},
            {"no brush", QBrush()},
            {"texture brush", texture},
            {"picture", small.toImage()},
            {"null picture", QImage()},
            {"pixmap", small},
            {"null pixmap", QPixmap()},
            {"bitmap", QVariant::fromValue(QBitmap(small))},
            {"icon of two states", twoStates},
            {"icon of the device tree",
             QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/Channel_Disconnected.png"))},
            {"icon of the theme", themeIcon()},
            {"null icon", QIcon()},
        };
    }

    // An icon of a desktop theme of the test's own, streamed by its name.
    static QIcon themeIcon()
    {
        static QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/kesto/16x16/apps");
        QDir().mkpath(folder);
        QFile index(dir.path() + QStringLiteral("/kesto/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=kesto\nDirectories=16x16/apps\n[16x16/apps]\nSize=16\nType=Fixed\n");
        index.close();
        QImage(16, 16, QImage::Format_ARGB32).save(folder + QStringLiteral("/wall.png"));
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("kesto"));
        return QIcon::fromTheme(QStringLiteral("wall"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_decoder = m_site.addDevice("192.168.1.30", "Video Wall Decoder", 0, Tavu_DevType_Decoder);
        QVERIFY(m_decoder > 0);
        settle();
        QVERIFY(!themeIcon().isNull());
    }

    void cleanupTestCase() { m_site.stop(); }

    // The client's own drags, every row of a model at once (with icons, tool tips, check states,
    // brushes): the reader keeps what QDataStream reads, record for record, and reads to the end.
    void readsTheClientsOwnDrags_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("carries"); // a kind some record must carry beside the kept roles
        QTest::newRow("device tree") << int(ModelType_DeviceTree) << int(QMetaType::QIcon);
        QTest::newRow("device tree with check boxes") << int(ModelType_CheckDeviceTree) << int(QMetaType::QIcon);
        QTest::newRow("decoder tree") << int(ModelType_DecoderPanelTree) << int(QMetaType::QIcon);
        QTest::newRow("decoder page camera tree") << int(ModelType_DecoderPanelTree2) << int(QMetaType::QIcon);
        QTest::newRow("device list") << int(ModelType_DeviceList) << int(QMetaType::QBrush);
    }

    void readsTheClientsOwnDrags()
    {
        QFETCH(int, model);
        QFETCH(int, carries);
        const QByteArray bytes = dragOf(CModelManager::Instance()->getModel(model));
        const QList<QMap<int, QVariant>> expected = qtRecords(bytes);
        QVERIFY(expected.size() >= 2);
        bool carried = false;
        for (const auto& roles : expected)
            for (const QVariant& value : roles)
                carried = carried || value.userType() == carries;
        QVERIFY(carried);
        CItemDragReader reader(bytes, kKept);
        for (const auto& roles : expected) {
            QVERIFY(reader.next());
            for (int role : kKept)
                QCOMPARE(reader.value(role), roles.value(role));
        }
        QVERIFY(reader.atEnd());
        QVERIFY(!reader.next());
    }

    // A value of every kind a drag may carry, in a role that is not kept and in one that is, before
    // the kept roles of its record and a record after it: the plain numbers and texts are kept,
    // every other value is stepped over to the byte.
    void stepsOverEveryKind_data()
    {
        QTest::addColumn<QVariant>("value");
        for (const auto& kind : kinds())
            QTest::newRow(kind.first.constData()) << kind.second;
    }

    void stepsOverEveryKind()
    {
        QFETCH(QVariant, value);
        const QByteArray bytes =
            dragRecord({{kNotKept, value}, {kKind, value}, {kId, 42}, {kName, QStringLiteral("after")}}) +
            dragRecord({{kNotKept, value}, {kId, 7}});
        CItemDragReader reader(bytes, kKept);
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kKind), keptAs(value));
        QCOMPARE(reader.value(kId), QVariant(42));
        QCOMPARE(reader.value(kName), QVariant(QStringLiteral("after")));
        QCOMPARE(reader.value(kNotKept), QVariant());
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kId), QVariant(7));
        QCOMPARE(reader.value(kKind), QVariant()); // nothing is left over from the record before
        QVERIFY(reader.atEnd());
        // A record read again from where it began reads as it did.
        reader.seek(0);
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kId), QVariant(42));
    }

    // The client's drag and a record of every kind, cut after every byte: the records whole before
    // the cut are read as they are, the one cut short ends the reading.
    void tornAtEveryByte()
    {
        QByteArray bytes = dragOf(CModelManager::Instance()->getModel(ModelType_DecoderPanelTree));
        DragRoles every;
        for (const auto& kind : kinds())
            every << qMakePair(kNotKept, kind.second);
        every << qMakePair(kId, QVariant(9));
        bytes += dragRecord(every) + usable(10);
        QList<int> ends;
        QList<QVariant> ids;
        {
            CItemDragReader whole(bytes, kKept);
            while (whole.next()) {
                ends << whole.position();
                ids << whole.value(kId);
            }
            QVERIFY(whole.atEnd());
        }
        QCOMPARE(ends.last(), bytes.size());
        QCOMPARE(ids.mid(ids.size() - 2), (QList<QVariant>{9, 10}));
        for (int cut = 0; cut < bytes.size(); ++cut) {
            CItemDragReader reader(bytes.left(cut), kKept);
            int n = 0;
            while (reader.next()) {
                if (reader.value(kId) != ids.value(n))
                    QFAIL(qPrintable(QStringLiteral("record %1 read wrong when cut at %2").arg(n).arg(cut)));
                ++n;
            }
            const int whole = int(std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin());
            if (n != whole || !reader.atEnd())
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2 records read of %3").arg(cut).arg(n).arg(whole)));
        }
    }

    // A record that claims more than the drag holds, or holds a value whose size cannot be told
    // without building it, ends the reading between two usable records, whether its role is kept or
    // not: nothing is reserved for the claim (QDataStream would ask for gigabytes or crash).
    void endsAtClaims_data()
    {
        QTest::addColumn<QByteArray>("claim");
        auto header = [](quint32 nRoles) {
            QByteArray bytes;
            QDataStream(&bytes, QIODevice::WriteOnly) << qint32(0) << qint32(0) << nRoles;
            return bytes;
        };
        auto text = [](const char* szLatin1) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << QString::fromLatin1(szLatin1);
            return bytes;
        };
        QByteArray png = statedPng(16, 16);
        QByteArray pngPastEnd = png;
        pngPastEnd.replace(33, 4, dragBigEndian(0x7ffffff0u)); // the IDAT chunk's length
        QByteArray pngOfTwoGig = png;
        pngOfTwoGig.replace(33, 4, dragBigEndian(0x80000000u));
        const QByteArray pngWithoutEnd = png.left(png.size() - 12);
        const QByteArray one = dragBigEndian(1);
        QByteArray font;
        {
            QDataStream stream(&font, QIODevice::WriteOnly);
            stream << QFont(QStringLiteral("Sans"));
        }
        font.chop(4);
        font += dragBigEndian(0x7fffffffu);
        QByteArray gradient;
        {
            QLinearGradient linear(0, 0, 1, 1);
            linear.setColorAt(0, Qt::red);
            QDataStream stream(&gradient, QIODevice::WriteOnly);
            stream << QBrush(linear);
        }
        QByteArray zone;
        {
            QDataStream stream(&zone, QIODevice::WriteOnly);
            stream << QDate(2024, 1, 1) << QTime(1, 2) << qint8(3) << quint32(0x7ffffff0u);
        }
        for (const int role : {kId, kNotKept}) {
            const QByteArray where = role == kId ? " (kept role)" : " (role not kept)";
            const auto row = [&where](const QByteArray& name) -> QTestData& {
                return QTest::newRow((name + where).constData());
            };
            for (const auto& claim : dragClaims(role))
                row(claim.first) << claim.second;
            row("roles claiming 2^31") << header(0x80000000u) + dragRecord({{role, 1}}).mid(12);
            row("roles claiming 2^32-1") << header(0xffffffffu) + dragRecord({{role, 1}}).mid(12);
            row("a hash claiming 2^31-1 entries")
                << dragValueRecord(role, QMetaType::QVariantHash, dragBigEndian(0x7fffffffu));
            row("a region") << dragValueRecord(role, QMetaType::QRegion, dragBigEndian(0x7fffffffu));
            row("a type named by text")
                << dragValueRecord(role, QMetaType::User,
                                   dragBigEndian(10) + QByteArray("QList<int>") + dragBigEndian(1));
            row("a type number of no kind") << dragValueRecord(role, 999, one);
            row("a text past the end")
                << dragValueRecord(role, QMetaType::QString, dragBigEndian(0x7ffffffeu) + QByteArray("\0a\0b", 4));
            row("a text of an odd length")
                << dragValueRecord(role, QMetaType::QString, dragBigEndian(3) + QByteArray("\0ab", 3));
            row("bytes past the end")
                << dragValueRecord(role, QMetaType::QByteArray, dragBigEndian(0xfffffffeu) + QByteArray("ab"));
            row("a url past the end")
                << dragValueRecord(role, QMetaType::QUrl, dragBigEndian(0x7fffffffu) + QByteArray("http"));
            row("a PNG chunk past the end")
                << dragValueRecord(role, QMetaType::QImage, one + pngPastEnd);
            row("a PNG chunk of 2^31 bytes")
                << dragValueRecord(role, QMetaType::QPixmap, one + pngOfTwoGig);
            row("a PNG without its end") << dragValueRecord(role, QMetaType::QImage, one + pngWithoutEnd);
            row("a picture that is no PNG")
                << dragValueRecord(role, QMetaType::QImage, one + QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10));
            row("an icon of another engine")
                << dragValueRecord(role, QMetaType::QIcon, text("svg") + dragBigEndian(0));
            row("an icon claiming 2^31-1 pixmaps")
                << dragValueRecord(role, QMetaType::QIcon, text("QPixmapIconEngine") + dragBigEndian(0x7fffffffu));
            row("a font claiming 2^31-1 families") << dragValueRecord(role, QMetaType::QFont, font);
            row("a gradient brush") << dragValueRecord(role, QMetaType::QBrush, gradient);
            row("a time zone named past the end")
                << dragValueRecord(role, QMetaType::QDateTime, zone);
        }
    }

    void endsAtClaims()
    {
        QFETCH(QByteArray, claim);
        const QByteArray bytes = usable(1) + claim + usable(2);
        CItemDragReader reader(bytes, kKept);
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kId), QVariant(1));
        const int claimAt = reader.position();
        QVERIFY(!reader.next());
        QVERIFY(reader.atEnd());
        QVERIFY(!reader.next());
        // The records before it can be read again.
        reader.seek(0);
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kName), QVariant(QStringLiteral("Hall")));
        QCOMPARE(reader.position(), claimAt);
    }

    // Pictures in every form a drag carries them, of 4000 x 4000 pixels (64 MB decoded), are walked
    // chunk by chunk: the process's peak grows by far less than one decoded picture, and the record
    // after them is read. A PNG whose header states 60000 x 60000 pixels is walked alike.
    void picturesAreNotDecoded_data()
    {
        QTest::addColumn<QByteArray>("record");
        const QImage big = picture(4000, 4000);
        QCOMPARE(big.sizeInBytes(), qsizetype(64000000));
        auto carrying = [](const QVariant& value) { return dragRecord({{Qt::DecorationRole, value}, {kId, 5}}); };
        QTest::newRow("picture") << carrying(big);
        QTest::newRow("pixmap") << carrying(QPixmap::fromImage(big));
        QTest::newRow("icon") << carrying(QIcon(QPixmap::fromImage(big)));
        QTest::newRow("texture brush") << carrying(QBrush(big));
        QTest::newRow("stated 60000 x 60000")
            << dragValueRecord(Qt::DecorationRole, QMetaType::QImage, dragBigEndian(1) + statedPng(60000, 60000));
    }

    void picturesAreNotDecoded()
    {
        QFETCH(QByteArray, record);
        const QByteArray bytes = record + usable(6);
        QVERIFY(bytes.size() < 4 * 1024 * 1024);
        // What the rows before freed goes back to the system first, so that a growth shows.
        CSeams::get().trimAllocator();
        QVERIFY(resetPeakResident());
        const qint64 before = statusBytes("VmRSS:");
        QVERIFY(before > 0);
        CItemDragReader reader(bytes, kKept);
        QVERIFY(reader.next());
        QVERIFY(reader.next());
        QCOMPARE(reader.value(kId), QVariant(6));
        QVERIFY(reader.atEnd());
        const qint64 growth = statusBytes("VmHWM:") - before;
        QVERIFY2(growth < 16 * 1024 * 1024, qPrintable(QStringLiteral("the peak grew by %1 bytes").arg(growth)));
    }
};

KESTO_TEST(TstItemDragReader)
#include "tst_itemdragreader.moc"
