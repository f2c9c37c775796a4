#include "testregistry.h"

#include "E-Map/cmapfile.h"
#include "core/cregularfile.h"
#include "fifowatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace tinyxml2;

namespace {

QByteArray readMapFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeMapFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray kEmptyFile = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                              "<MapInfo>\n"
                              "    <Maps />\n"
                              "    <NextMap id=\"1\" />\n"
                              "</MapInfo>\n";

} // namespace

// The user's map file: its layout, ids, positions, channel keys and the picture folder's rules.
class TstMapFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A new user's file is written at once with an empty Maps and NextMap 1.
    void missingFileIsCreated()
    {
        const QString path = m_dir.filePath("new/map.xml");
        QVERIFY(QDir().mkpath(m_dir.filePath("new")));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Created);
        QCOMPARE(readMapFile(path), kEmptyFile);
        QVERIFY(file.maps());
        QVERIFY(!file.maps()->FirstChildElement());
        QCOMPARE(QByteArray(file.nextMap()->Attribute("id")), QByteArray("1"));
    }

    // What is read is written back as it was: ids, NextMap, attribute order, nesting at any depth
    // and positions, negative ones included.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << kEmptyFile;
        QTest::newRow("maps and points")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                          "<MapInfo>\n"
                          "    <Maps>\n"
                          "        <Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"/u/maps/Lobby.png\">\n"
                          "            <Camera id=\"12_0\" type=\"1\" direction=\"0\" pos=\"310:-20\" />\n"
                          "            <Map id=\"2\" pos=\"-40:80\" name=\"Stairs\" image=\"/u/maps/Stairs.jpg\">\n"
                          "                <Map id=\"5\" pos=\"3:4\" name=\"Roof\" image=\"/u/maps/Roof.bmp\" />\n"
                          "            </Map>\n"
                          "            <AlarmDev id=\"7\" pos=\"1:1\" />\n"
                          "        </Map>\n"
                          "        <Map id=\"3\" pos=\"0:0\" name=\"Yard\" image=\"/u/maps/Yard.png\" />\n"
                          "    </Maps>\n"
                          "    <NextMap id=\"6\" />\n"
                          "</MapInfo>\n");
    }

    void roundTrip()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath("roundtrip.xml");
        QVERIFY(writeMapFile(path, content));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Loaded);
        QVERIFY(file.save());
        QCOMPARE(readMapFile(path), content);
    }

    // Maps are found at any depth; positions read signed.
    void nestedMapsAndPositions()
    {
        const QString path = m_dir.filePath("nested.xml");
        QVERIFY(writeMapFile(path, "<MapInfo><Maps><Map id=\"1\"><Map id=\"2\" pos=\"-40:80\"><Map id=\"5\" /></Map>"
                               "</Map></Maps><NextMap id=\"6\" /></MapInfo>"));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Loaded);
        XMLElement* deep = file.findMap("5");
        QVERIFY(deep);
        QCOMPARE(CMapFile::readPos(file.findMap("2")), QPoint(-40, 80));
        QCOMPARE(CMapFile::mapIdsBelow(file.findMap("1")), (QStringList{"1", "2", "5"}));
        QVERIFY(!file.findMap("6"));
        QVERIFY(!file.findMap(QString()));
    }

    void readPos_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("plain") << QByteArray("10:20") << true << QPoint(10, 20);
        QTest::newRow("negative") << QByteArray("-5:-7") << true << QPoint(-5, -7);
        QTest::newRow("no colon") << QByteArray("25") << true << QPoint(25, 25);
        QTest::newRow("missing") << QByteArray() << false << QPoint(0, 0);
        QTest::newRow("not a number") << QByteArray("a:3") << true << QPoint(0, 3);
        QTest::newRow("empty y") << QByteArray("3:") << true << QPoint(3, 0);
        QTest::newRow("trailing text") << QByteArray("12px:4") << true << QPoint(0, 4);
    }

    void readPos()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, present);
        QFETCH(QPoint, pos);
        QCOMPARE(CMapFile::readPos(present ? text.constData() : nullptr), pos);
    }

    // Ids come from NextMap, which grows by one and never hands out an id in use.
    void nextIds()
    {
        CMapFile file; // an empty document, not bound to a file
        QCOMPARE(file.takeNextId(), QStringLiteral("1"));
        QCOMPARE(file.takeNextId(), QStringLiteral("2"));
        QCOMPARE(QByteArray(file.nextMap()->Attribute("id")), QByteArray("3"));

        // A document without NextMap gets one; a counter behind the ids in use skips them.
        const QString path = m_dir.filePath("ids.xml");
        QVERIFY(writeMapFile(path, "<MapInfo><Maps><Map id=\"1\" /><Map id=\"2\" /></Maps></MapInfo>"));
        QCOMPARE(file.load(path), CMapFile::Loaded);
        QCOMPARE(file.takeNextId(), QStringLiteral("3"));
        QVERIFY(file.nextMap());
        QCOMPARE(QByteArray(file.nextMap()->Attribute("id")), QByteArray("4"));

        QVERIFY(writeMapFile(path, "<MapInfo><Maps /><NextMap id=\"many\" /></MapInfo>"));
        QCOMPARE(file.load(path), CMapFile::Loaded);
        QCOMPARE(file.takeNextId(), QStringLiteral("1"));
    }

    // The counter is read in 64 bits: at the end of int it goes on, at the end of its range or when it
    // reads as no positive number it starts again at 1; it never gives out an id in use. A counter
    // that is a number is taken as it is written.
    void nextIdEdges_data()
    {
        QTest::addColumn<QByteArray>("counter");
        QTest::addColumn<QByteArray>("maps");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("next");
        QTest::newRow("end of int") << QByteArray("2147483647") << QByteArray() << "2147483647"
                                    << QByteArray("2147483648");
        QTest::newRow("end of int in use") << QByteArray("2147483647") << QByteArray("<Map id=\"2147483647\" />")
                                           << "2147483648" << QByteArray("2147483649");
        QTest::newRow("last of 64 bits") << QByteArray("9223372036854775806") << QByteArray()
                                         << "9223372036854775806" << QByteArray("9223372036854775807");
        QTest::newRow("end of 64 bits") << QByteArray("9223372036854775807") << QByteArray("<Map id=\"1\" />") << "2"
                                        << QByteArray("3");
        QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << QByteArray() << "1"
                                        << QByteArray("2");
        QTest::newRow("negative") << QByteArray("-5") << QByteArray() << "1" << QByteArray("2");
        QTest::newRow("sub-map holds the counter") << QByteArray("5") << QByteArray("<Map id=\"1\"><Map id=\"5\" /></Map>")
                                                   << "6" << QByteArray("7");
        QTest::newRow("two levels down") << QByteArray("5")
                                         << QByteArray("<Map id=\"1\"><Map id=\"2\"><Map id=\"5\" /></Map></Map>")
                                         << "6" << QByteArray("7");
        QTest::newRow("written with a zero") << QByteArray("07") << QByteArray("<Map id=\"7\" />") << "07"
                                             << QByteArray("8");
    }

    void nextIdEdges()
    {
        QFETCH(QByteArray, counter);
        QFETCH(QByteArray, maps);
        QFETCH(QString, id);
        QFETCH(QByteArray, next);
        const QString path = m_dir.filePath("edges.xml");
        QVERIFY(writeMapFile(path, "<MapInfo><Maps>" + maps + "</Maps><NextMap id=\"" + counter + "\" /></MapInfo>"));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Loaded);
        QCOMPARE(file.takeNextId(), id);
        QCOMPARE(QByteArray(file.nextMap()->Attribute("id")), next);
    }

    // Skipping the ids in use costs one pass over the file, however far the counter lags behind.
    void laggingCounterIsQuick()
    {
        const int count = 20000;
        QByteArray maps;
        maps.reserve(count * 40);
        for (int i = 1; i <= count; ++i) {
            // Every tenth map below another, so that ids at any depth are seen.
            maps += "<Map id=\"" + QByteArray::number(i) + "\" name=\"m\">";
            if (i % 10 == 0)
                maps += "<Map id=\"" + QByteArray::number(count + i) + "\" />";
            maps += "</Map>";
        }
        const QString path = m_dir.filePath("lagging.xml");
        QVERIFY(writeMapFile(path, "<MapInfo><Maps>" + maps + "</Maps><NextMap id=\"1\" /></MapInfo>"));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Loaded);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(file.takeNextId(), QString::number(count + 1));
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(file.takeNextId(), QString::number(count + 2));
        // One pass takes milliseconds; a search of the file per skipped id took tens of seconds.
        QVERIFY2(elapsed < 3000, QByteArray::number(elapsed).constData());
    }

    // A new map's attributes come in the order id, pos, name, image; names are compared byte-exact
    // among the top-level maps only.
    void newMapAndNames()
    {
        CMapFile file;
        XMLElement* map = file.newMap("1", QPoint(-3, 4), QString::fromUtf8("Hallé"), "/u/maps/Hallé.png");
        QStringList order;
        for (const XMLAttribute* a = map->FirstAttribute(); a; a = a->Next())
            order << a->Name();
        QCOMPARE(order, (QStringList{"id", "pos", "name", "image"}));
        QCOMPARE(QByteArray(map->Attribute("pos")), QByteArray("-3:4"));
        file.maps()->InsertEndChild(map);
        XMLElement* sub = file.newMap("2", QPoint(1, 1), "Cellar", "/u/maps/Cellar.png");
        map->InsertEndChild(sub);
        QVERIFY(file.topLevelNameExists(QString::fromUtf8("Hallé")));
        QVERIFY(!file.topLevelNameExists("halle"));
        QVERIFY(!file.topLevelNameExists("Cellar"));
        QCOMPARE(CMapFile::imagesBelow(map), (QStringList{QString::fromUtf8("/u/maps/Hallé.png"), "/u/maps/Cellar.png"}));
    }

    // A file that cannot be read is moved aside before anything can overwrite it; the document
    // starts empty, and the next load starts a new file.
    void unreadableFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not xml") << QByteArray("<MapInfo><Maps>");
        QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>");
        QTest::newRow("too deep") << QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40);
    }

    void unreadableFileIsKept()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("map.xml");
        QVERIFY(writeMapFile(path, content));
        CMapFile file;
        QCOMPARE(file.load(path), CMapFile::Unreadable);
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(file.keptCopy(), path + ".unreadable");
        QCOMPARE(readMapFile(file.keptCopy()), content);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(file.maps());
        QVERIFY(!file.maps()->FirstChildElement());

        CMapFile next;
        QCOMPARE(next.load(path), CMapFile::Created);
        QCOMPARE(readMapFile(path), kEmptyFile);

        // A later failure is moved beside the first, which it never replaces.
        QVERIFY(writeMapFile(path, content + "again"));
        CMapFile again;
        QCOMPARE(again.load(path), CMapFile::Unreadable);
        QVERIFY(again.keptCopy().startsWith(path + ".unreadable-"));
        QCOMPARE(readMapFile(again.keptCopy()), content + "again");
        QCOMPARE(readMapFile(file.keptCopy()), content);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
    }

    // A file over the size limit (a sparse file of 2 GB, made at once) is moved aside at the first
    // load, not copied: every load returns at once, and three loads leave one file aside.
    void oversizedFileIsSetAsideOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("map.xml");
        {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(2) << 30));
        }
        const QList<CMapFile::LoadResult> expected{CMapFile::Unreadable, CMapFile::Created, CMapFile::Loaded};
        for (const CMapFile::LoadResult result : expected) {
            CMapFile file;
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(file.load(path), result);
            QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(file.maps());
            QVERIFY(!file.maps()->FirstChildElement());
        }
        QCOMPARE(QFileInfo(path + ".unreadable").size(), qint64(2) << 30);
        QCOMPARE(readMapFile(path), kEmptyFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
                 (QStringList{"map.xml", "map.xml.unreadable"}));
    }

    // What lies in the file's place and is no file that can be read moves aside as it is: a link
    // itself (what it names stays where it is, untouched), a FIFO unopened. No name aside is
    // replaced, not even a dangling link.
    void whatCannotBeReadMovesAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("planted"); // what lies at "map.xml.unreadable" beforehand
        QTest::newRow("link to a file over the limit") << "oversized link" << "";
        QTest::newRow("link to a malformed file") << "malformed link" << "";
        QTest::newRow("dangling link") << "dangling" << "";
        QTest::newRow("fifo") << "fifo" << "";
        QTest::newRow("fifo, a file aside already") << "fifo" << "file";
        QTest::newRow("malformed file, a dangling link aside already") << "malformed" << "dangling";
    }

    void whatCannotBeReadMovesAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, planted);
        QTemporaryDir dir;
        const QString path = dir.filePath("map.xml");
        const QString target = dir.filePath("elsewhere.xml");
        std::unique_ptr<KestoTest::FifoWatch> fifo;
        if (kind == "oversized link") {
            QFile big(target);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(64) << 20));
        } else if (kind.startsWith("malformed")) {
            QVERIFY(writeMapFile(kind == "malformed" ? path : target, "<MapInfo><Maps>"));
        } else if (kind == "fifo") {
            fifo = std::make_unique<KestoTest::FifoWatch>(path);
            QVERIFY(fifo->isMade());
        }
        if (kind.endsWith("link") || kind == "dangling")
            QVERIFY(QFile::link(target, path));
        const QString first = path + ".unreadable";
        if (planted == "file")
            QVERIFY(writeMapFile(first, "earlier"));
        else if (planted == "dangling")
            QVERIFY(QFile::link(dir.filePath("earlier.xml"), first));
        const QFileInfo before(target);

        CMapFile file;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(file.load(path), CMapFile::Unreadable);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        const QString kept = file.keptCopy();
        QCOMPARE(kept.startsWith(first + "-"), !planted.isEmpty());
        if (planted.isEmpty())
            QCOMPARE(kept, first);
        const QFileInfo aside(kept);
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        if (kind.endsWith("link") || kind == "dangling") {
            QVERIFY(aside.isSymLink());
            QCOMPARE(aside.symLinkTarget(), target);
        }
        if (kind == "fifo") {
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(kept).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            QVERIFY(!fifo->blocked());
        }
        // What a link named is untouched; nothing was made where a dangling one points.
        QCOMPARE(QFileInfo(target).exists(), before.exists());
        QCOMPARE(QFileInfo(target).size(), before.size());
        QVERIFY(!QFileInfo::exists(dir.filePath("earlier.xml")));
        if (planted == "file")
            QCOMPARE(readMapFile(first), QByteArray("earlier"));
        if (planted == "dangling")
            QVERIFY(QFileInfo(first).isSymLink());

        CMapFile next;
        QCOMPARE(next.load(path), CMapFile::Created);
        QVERIFY(CRegularFile::isRegular(path));
        QCOMPARE(readMapFile(path), kEmptyFile);
        QCOMPARE(QFileInfo(target).size(), before.size());
    }

    void channelKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        QTest::newRow("camera") << "12_0" << true << 12L << 0;
        QTest::newRow("not a number") << "x_3" << true << 0L << 3;
        QTest::newRow("map id") << "12" << false << 0L << 0;
        QTest::newRow("three parts") << "1_2_3" << false << 0L << 0;
        QTest::newRow("empty part") << "5_" << true << 5L << 0;
    }

    void channelKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, ok);
        QFETCH(long, device);
        QFETCH(int, channel);
        long d = 0;
        int c = 0;
        QCOMPARE(CMapFile::splitChannelKey(key, &d, &c), ok);
        QCOMPARE(d, device);
        QCOMPARE(c, channel);
        if (ok && key == "12_0")
            QCOMPARE(CMapFile::channelKey(device, channel), key);
    }

    // The picture copy is the map name with the source's suffix, from a list of picture suffixes,
    // and one plain file name inside the picture folder.
    void pictureTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("png") << "Lobby" << "/pics/site.plan.png" << "/u/maps/Lobby.png";
        QTest::newRow("upper-case suffix") << "Lobby" << "/pics/site.JPG" << "/u/maps/Lobby.JPG";
        QTest::newRow("no suffix") << "Lobby" << "/pics/site" << "";
        QTest::newRow("not a picture") << "Lobby" << "/pics/site.sh" << "";
        QTest::newRow("separator in name") << "a/b" << "/pics/site.png" << "";
        QTest::newRow("blank name") << "   " << "/pics/site.png" << "";
        QTest::newRow("folder as suffix") << "Lobby" << "/pics.png/site" << "";
    }

    void pictureTarget()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QCOMPARE(CMapFile::pictureTarget("/u/maps", name, source), target);
    }

    // Only pictures directly inside the picture folder are ever deleted.
    void removePictureStaysInside()
    {
        const QString folder = m_dir.filePath("maps");
        QVERIFY(QDir().mkpath(folder + "/deeper"));
        const QString inside = folder + "/A.png";
        const QString deeper = folder + "/deeper/B.png";
        const QString outside = m_dir.filePath("keep.png");
        const QString link = folder + "/link.png";
        for (const QString& f : {inside, deeper, outside})
            QVERIFY(writeMapFile(f, "x"));
        QVERIFY(QFile::link(outside, link));

        QVERIFY(!CMapFile::removePicture(outside, folder));
        QVERIFY(!CMapFile::removePicture(folder + "/../keep.png", folder));
        QVERIFY(!CMapFile::removePicture(deeper, folder));
        QVERIFY(!CMapFile::removePicture(link, folder));
        QVERIFY(!CMapFile::removePicture(inside, QString()));
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(deeper));
        QVERIFY(CMapFile::removePicture(inside, folder));
        QVERIFY(!QFile::exists(inside));
        QVERIFY(!CMapFile::removePicture(inside, folder));
    }
};

KESTO_TEST(TstMapFile)
#include "tst_mapfile.moc"
