#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "fifowatch.h"
#include "picturebytes.h"

#include "E-Map/ceditmapsources.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "E-Map/cemapwidget.h"
#include "E-Map/mymimedata.h"
#include "models/cdevicetreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <QDrag>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <QStandardItemModel>

using namespace KestoTest;
using namespace tinyxml2;

// The map page on the simulated site: the user's map file and picture folder, adding and removing
// maps, channels dropped on a map, alarms, device changes and the preview setting.
class TstEMapWidget : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QTemporaryDir m_pictures;
    CEMapWidget* m_page = nullptr;
    QString m_pendingName;

    QString userFolder() const { return m_site.dir.path() + QStringLiteral("/data/users/admin"); }
    QString mapsFolder() const { return userFolder() + QStringLiteral("/maps"); }
    QString mapFile() const { return userFolder() + QStringLiteral("/map.xml"); }
    QString source(const QString& name) const { return m_pictures.filePath(name); }
    QString key(int channel) const { return CMapFile::channelKey(m_site.dvr, channel); }

    // The operator chooses a picture and types a name; the dialog's result (1 when it closed).
    int addMap(const QString& picture, const QString& name)
    {
        CSeams::get().chooseFile = [picture](QWidget*, const QString&, const QString&, const QString&, bool) {
            return picture;
        };
        int result = -1;
        CSeams::get().runDialog = [&](QDialog* dialog) {
            auto* d = qobject_cast<CEditMapSources*>(dialog);
            d->findChild<QLineEdit*>("mapName")->setText(name);
            d->on_btnOK_clicked();
            result = d->result();
            return result;
        };
        m_page->onAddMap();
        return result;
    }

    // What a refusal must leave alone.
    struct Snapshot {
        QByteArray file;
        QStringList pictures;
        QStringList scenes;
        int rows;
    };
    Snapshot snapshot() const
    {
        return {fileBytes(mapFile()), QDir(mapsFolder()).entryList(QDir::Files), m_page->view()->sceneIds(),
                m_page->mapModel()->rowCount()};
    }

    QStandardItem* row(const QString& id) const { return m_page->findRow(id); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        QVERIFY(makePicture(source("plan.png")));
        QVERIFY(makePicture(source("yard.jpg"), 640, 480, QColor(220, 240, 220)));
        QVERIFY(writeBytes(source("anim.gif"), "GIF89a"));
        QVERIFY(QFile::copy(source("plan.png"), source("noextension")));
        QVERIFY(writeBytes(source("huge.png"), statedPng(23000, 23000)));
    }

    void cleanupTestCase() { m_site.stop(); }

    void cleanup()
    {
        clearToast();
        CSeams::restore(&CSeams::chooseFile);
        CSeams::restore(&CSeams::runDialog);
        CSeams::restore(&CSeams::runDrag);
        CSeams::restore(&CSeams::runMenu);
    }

    // The registry makes the page for function 50; a new user's map file and picture folder are
    // made at once and the tree is empty.
    void firstStart()
    {
        m_page = qobject_cast<CEMapWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_EMap));
        QVERIFY(m_page);
        QCOMPARE(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_EMap), m_page);
        QCOMPARE(m_page->objectName(), QStringLiteral("MainWidget_CEMapWidget"));
        QVERIFY(QFileInfo(mapsFolder()).isDir());
        QCOMPARE(fileBytes(mapFile()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo>\n"
                                                  "    <Maps />\n    <NextMap id=\"1\" />\n</MapInfo>\n"));
        QCOMPARE(m_page->mapModel()->rowCount(), 0);
        QVERIFY(m_page->previewCheckBox()->isChecked());
        QVERIFY(!m_page->view()->currentScene());
    }

    // Two top-level maps get the ids 1 and 2 at 0:0 and copies named after them; NextMap is 3.
    void addTopLevelMaps()
    {
        QCOMPARE(addMap(source("plan.png"), "Lobby"), int(QDialog::Accepted));
        QCOMPARE(addMap(source("yard.jpg"), "Yard"), int(QDialog::Accepted));
        QVERIFY(QFile::exists(mapsFolder() + "/Lobby.png"));
        QVERIFY(QFile::exists(mapsFolder() + "/Yard.jpg"));
        QVERIFY(QFile::exists(source("plan.png")));
        CMapFile file;
        QCOMPARE(file.load(mapFile()), CMapFile::Loaded);
        XMLElement* lobby = file.findMap("1");
        QVERIFY(lobby);
        QStringList attributes;
        for (const XMLAttribute* a = lobby->FirstAttribute(); a; a = a->Next())
            attributes << QStringLiteral("%1=%2").arg(a->Name(), a->Value());
        QCOMPARE(attributes, (QStringList{"id=1", "pos=0:0", "name=Lobby", "image=" + mapsFolder() + "/Lobby.png"}));
        QVERIFY(file.findMap("2"));
        QCOMPARE(QByteArray(file.nextMap()->Attribute("id")), QByteArray("3"));
        QCOMPARE(m_page->mapModel()->rowCount(), 2);
        QCOMPARE(row("2")->text(), QStringLiteral("Yard"));
        QCOMPARE(m_page->view()->currentMapId(), QStringLiteral("2"));
        QCOMPARE(m_page->view()->sceneIds(), (QStringList{"1", "2"}));
    }

    // A refused map leaves the file, the picture folder, the scenes and the tree as they were, and
    // the dialog open.
    void refusals_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("name in use") << "plan.png" << "Lobby" << "Map name is exist!";
        QTest::newRow("copy exists") << "plan.png" << "Stray" << "File is Exist!";
        QTest::newRow("not a picture") << "anim.gif" << "Gif" << "The picture must be a PNG, XPM, JPG or BMP file!";
        QTest::newRow("no suffix") << "noextension" << "Plain" << "The picture must be a PNG, XPM, JPG or BMP file!";
        QTest::newRow("source gone") << "missing.png" << "Gone" << "FileName error, can not contain .[ ]%/\\*?<>|";
        // A FIFO is neither measured nor copied: either would wait for a writer for ever.
        QTest::newRow("source a fifo") << "fifo.png" << "Fifo" << "FileName error, can not contain .[ ]%/\\*?<>|";
        // Empty: the text naming the picture's size and the limits.
        QTest::newRow("picture too large") << "huge.png" << "Huge" << "";
    }

    void refusals()
    {
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(writeBytes(mapsFolder() + "/Stray.png", "not mine"));
        std::unique_ptr<FifoWatch> fifo;
        if (picture == QLatin1String("fifo.png"))
            fifo = std::make_unique<FifoWatch>(source(picture));
        const Snapshot before = snapshot();
        QCOMPARE(addMap(source(picture), name), int(QDialog::Rejected));
        QCOMPARE(toast(), message.isEmpty() ? CPictureReader::refusal(source(picture)) : message);
        QVERIFY(!toast().isEmpty());
        const Snapshot after = snapshot();
        QCOMPARE(after.file, before.file);
        QCOMPARE(after.pictures, before.pictures);
        QCOMPARE(after.scenes, before.scenes);
        QCOMPARE(after.rows, before.rows);
        QCOMPARE(fileBytes(mapsFolder() + "/Stray.png"), QByteArray("not mine"));
        QVERIFY(QFile::remove(mapsFolder() + "/Stray.png"));
        QVERIFY(!fifo || !fifo->blocked());
    }

    // Sub-maps are stored under their parent at any depth, at the place chosen on the parent.
    void subMaps()
    {
        m_page->onMapAdded("1", source("plan.png"), "Stairs", QPoint(-20, 35));
        QStandardItem* stairs = row("3");
        QVERIFY(stairs);
        QCOMPARE(stairs->parent(), row("1"));
        m_page->onMapAdded("3", source("yard.jpg"), "Roof", QPoint(5, 6));
        QVERIFY(row("4"));
        QCOMPARE(row("4")->parent(), stairs);
        CMapFile file;
        QCOMPARE(file.load(mapFile()), CMapFile::Loaded);
        XMLElement* roof = file.findMap("4");
        QVERIFY(roof);
        QCOMPARE(QByteArray(roof->Parent()->ToElement()->Attribute("id")), QByteArray("3"));
        QCOMPARE(CMapFile::readPos(file.findMap("3")), QPoint(-20, 35));
        QVERIFY(!stairs->data(CEMapWidget::Role_X).isValid());
        QCOMPARE(m_page->view()->currentMapId(), QStringLiteral("4"));
        QVERIFY(m_page->view()->getMapScene("3")->item("4"));
        // A double-click on a sub-map's icon shows it and finds its row at any depth.
        m_page->onViewItemDoubleClicked("3");
        QCOMPARE(m_page->view()->currentMapId(), QStringLiteral("3"));
        QCOMPARE(m_page->mapTree()->currentIndex(), stairs->index());
        // A sub-map's name is not compared with other sub-maps.
        m_page->onMapAdded("2", source("plan.png"), "Stairs2", QPoint(1, 1));
        QVERIFY(row("5"));
    }

    // A channel dragged from the channel tree onto the map in edit mode becomes a camera point and
    // a row; an alarm that arrives during the drag is lost.
    void dropChannel()
    {
        QStandardItem* channel = ClientSite::channel(m_site.dvr, 2);
        QVERIFY(channel);
        m_page->onViewItemLClicked(row("1")->index());
        QCOMPARE(m_page->view()->currentMapId(), QStringLiteral("1"));
        m_page->view()->setEditble(true);
        m_page->onChannelItemLClicked(channel->index());
        bool draggingSeen = false;
        CSeams::get().runDrag = [&](QDrag* drag) {
            draggingSeen = m_page->isDragging();
            Tavu_LogInfo alarm;
            alarm.lDeviceID = m_site.dvr;
            alarm.nChannel = 2;
            alarm.nSubLogType = 1;
            alarm.nAlarmState = 0;
            m_page->onEmapAlarm(alarm);
            QDropEvent drop(m_page->view()->mapFromScene(QPointF(120, 80)), Qt::MoveAction, drag->mimeData(),
                            Qt::LeftButton, Qt::NoModifier);
            m_page->view()->dropEvent(&drop);
        };
        QSignalSpy treeClicks(m_page->mapTree(), &CDeviceTreeView::leftClicked);
        m_page->onChannelDraged(m_site.dvr, 2, DeviceTree_RealPlay);
        QVERIFY(draggingSeen);
        // The shown map's row is made current as a click on it would.
        QCOMPARE(treeClicks.count(), 1);
        QCOMPARE(treeClicks.first().first().toModelIndex(), row("1")->index());
        QVERIFY(!m_page->isDragging());
        QStandardItem* camera = row(key(2));
        QVERIFY(camera);
        QCOMPARE(camera->parent(), row("1"));
        QCOMPARE(camera->text(), QStringLiteral("Front DVR:3"));
        auto* point = static_cast<CMapLabelItem*>(m_page->view()->getMapScene("1")->item(key(2)));
        QVERIFY(point);
        QVERIFY(!point->isBlinking());
        m_page->view()->setEditble(false);
        QVERIFY(fileBytes(mapFile()).contains("<Camera id=\"" + key(2).toLatin1() + "\" type=\"1\" direction=\"0\" pos="));

        // The same alarm now, through the library, makes the point blink.
        CMainIni::EnableMotionDetect(true);
        TavuTest_InjectAlarm(m_site.dvr, 2, Tavu_Alarm_Motion, 0);
        settle();
        QTRY_VERIFY(point->isBlinking());
        TavuTest_InjectAlarm(m_site.dvr, 2, Tavu_Alarm_Motion, 1);
        settle();
        QTRY_VERIFY(point->isEnding());
        // A device the library does not know is not looked for.
        m_page->view()->setEditble(true);
        MyMimeData stray;
        stray.setData("id", "999999_0");
        QDropEvent strayDrop(QPoint(60, 60), Qt::MoveAction, &stray, Qt::LeftButton, Qt::NoModifier);
        m_page->view()->dropEvent(&strayDrop);
        m_page->view()->setEditble(false);
        auto* strayPoint = static_cast<CMapLabelItem*>(m_page->view()->getMapScene("1")->item("999999_0"));
        QVERIFY(strayPoint);
        Tavu_LogInfo unknown;
        unknown.lDeviceID = 999999;
        unknown.nChannel = 0;
        unknown.nAlarmState = 0;
        m_page->onEmapAlarm(unknown);
        QVERIFY(!strayPoint->isBlinking());
        m_page->view()->removeItem("999999_0");

        // The page's own alarm relays.
        QSignalSpy relayed(m_page, &CEMapWidget::sig_emapAlarm);
        m_page->DealEmapAlarm(m_site.dvr, 2, 5, 1);
        m_page->AllAlarmMiss(m_site.dvr, 3);
        QCOMPARE(relayed.count(), 2);
        auto relay = [&](int i) {
            const QVariantList& a = relayed.at(i);
            return QStringLiteral("%1 %2 %3 %4").arg(a.at(0).toLongLong()).arg(a.at(1).toInt()).arg(a.at(2).toInt()).arg(a.at(3).toInt());
        };
        QCOMPARE(relay(0), QStringLiteral("%1 2 5 1").arg(m_site.dvr));
        QCOMPARE(relay(1), QStringLiteral("%1 3 -1 0").arg(m_site.dvr));

        // A reload forgets the pressed channel row: a drag then carries nothing.
        m_page->initMap(mapFile());
        bool dragged = false;
        CSeams::get().runDrag = [&](QDrag*) { dragged = true; };
        m_page->onChannelDraged(m_site.dvr, 2, DeviceTree_RealPlay);
        QVERIFY(!dragged);
    }

    // A renamed device's rows directly on the top-level maps and its points on every map follow; rows
    // below sub-maps keep their text until the next reload. A removed device's points leave every map
    // and the file.
    void deviceChanges()
    {
        m_page->onMapAdded("3", source("plan.png"), "Cellar", QPoint(0, 0)); // id 6, shown
        m_page->view()->setEditble(true);
        MyMimeDataDrop(6);
        m_page->view()->setEditble(false);
        QVERIFY(row(key(6)));
        QCOMPARE(row(key(6))->parent(), row("6"));

        Tavu_DeviceInfo info;
        QVERIFY(m_site.logic->getDeviceInfo(m_site.dvr, &info) > 0);
        std::strcpy(info.szDevName, "Main DVR");
        m_page->onUpdateDeviceInfo(info);
        QCOMPARE(row(key(2))->text(), QStringLiteral("Main DVR:3"));
        QCOMPARE(row(key(6))->text(), QStringLiteral("Front DVR:7"));
        // Channel counts bound the renamed channels.
        Tavu_DeviceInfo fewer = info;
        std::strcpy(fewer.szDevName, "Small DVR");
        fewer.nChannelNum = 2;
        fewer.nExtChannelNum = 0;
        m_page->onUpdateDeviceInfo(fewer);
        QCOMPARE(row(key(2))->text(), QStringLiteral("Main DVR:3"));
        fewer.nExtChannelNum = 1;
        m_page->onUpdateDeviceInfo(fewer);
        QCOMPARE(row(key(2))->text(), QStringLiteral("Small DVR:3"));

        info.nChannelNum = 0;
        info.nExtChannelNum = 0;
        info.lOnline = 0;
        m_page->onDeviceRemoved(info);
        QVERIFY(!row(key(2)));
        QVERIFY(!row(key(6)));
        QVERIFY(!fileBytes(mapFile()).contains("Camera"));
        QVERIFY(row("6"));
    }

    // "Remove" on a top-level map deletes it with its sub-maps and their pictures; ids are not given
    // out again.
    void removeMap()
    {
        m_page->onViewItemLClicked(row("1")->index());
        m_page->onRemove();
        QVERIFY(!row("1"));
        QVERIFY(!row("3"));
        QVERIFY(row("2"));
        for (const char* picture : {"Lobby.png", "Stairs.png", "Roof.jpg", "Cellar.png"})
            QVERIFY2(!QFile::exists(mapsFolder() + "/" + picture), picture);
        QVERIFY(QFile::exists(mapsFolder() + "/Yard.jpg"));
        QCOMPARE(m_page->view()->sceneIds(), (QStringList{"2", "5"}));
        QCOMPARE(addMap(source("plan.png"), "Lobby"), int(QDialog::Accepted));
        QVERIFY(row("7"));
    }

    // The right-click menu of a row offers "Remove" and "Add Map"; empty space only "Add Map".
    void treeMenus()
    {
        QStringList entries;
        CSeams::get().runMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            entries.clear();
            for (QAction* a : menu->actions())
                entries << a->text();
            return nullptr;
        };
        m_page->onViewItemRClicked(row("2")->index());
        QCOMPARE(entries, (QStringList{"Remove", "Add Map"}));
        m_page->onTriggerTreeBackContex();
        QCOMPARE(entries, QStringList{"Add Map"});
    }

    // The preview setting is written at once to the user's settings.
    void previewSetting()
    {
        m_page->previewCheckBox()->setChecked(false);
        QSettings settings(userFolder() + "/config.ini", QSettings::IniFormat);
        QCOMPARE(settings.value("Monitor/ShowPriviewWhenAlarm").toBool(), false);
        m_page->previewCheckBox()->setChecked(true);
        QCOMPARE(QSettings(userFolder() + "/config.ini", QSettings::IniFormat).value("Monitor/ShowPriviewWhenAlarm").toBool(),
                 true);
    }

    // An unreadable file is kept aside, the view is emptied, and maps can be added to a new file.
    void unreadableFile()
    {
        QVERIFY(writeBytes(mapFile(), "<MapInfo><Maps>"));
        m_page->initMap(mapFile());
        QVERIFY(toast().contains("map.xml.unreadable"));
        QCOMPARE(fileBytes(mapFile() + ".unreadable"), QByteArray("<MapInfo><Maps>"));
        QVERIFY(m_page->view()->sceneIds().isEmpty());
        QVERIFY(!m_page->view()->currentScene());
        QCOMPARE(m_page->mapModel()->rowCount(), 0);
        QCOMPARE(addMap(source("yard.jpg"), "Garden"), int(QDialog::Accepted));
        CMapFile file;
        QCOMPARE(file.load(mapFile()), CMapFile::Loaded);
        QVERIFY(file.findMap("1"));
        QCOMPARE(fileBytes(mapFile() + ".unreadable"), QByteArray("<MapInfo><Maps>"));
    }

    // A map file over the size limit (2 GB, sparse) is moved aside by the first opening of the page,
    // which opens at once each time, empty; one file is set aside in all.
    void oversizedFileOpensAtOnce()
    {
        const QStringList asideBefore = QDir(userFolder()).entryList({"map.xml.unreadable*"}, QDir::Files);
        {
            QFile big(mapFile());
            QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(big.resize(qint64(2) << 30));
        }
        for (int i = 0; i < 3; ++i) {
            clearToast();
            QElapsedTimer clock;
            clock.start();
            m_page->initMap(mapFile());
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(m_page->mapModel()->rowCount(), 0);
            QVERIFY(!m_page->view()->currentScene());
            QCOMPARE(toast().contains("map.xml.unreadable"), i == 0);
        }
        const QStringList asideAfter = QDir(userFolder()).entryList({"map.xml.unreadable*"}, QDir::Files);
        QCOMPARE(asideAfter.size(), asideBefore.size() + 1);
        for (const QString& name : asideAfter)
            if (!asideBefore.contains(name))
                QCOMPARE(QFileInfo(userFolder() + "/" + name).size(), qint64(2) << 30);
        QVERIFY(QFileInfo(mapFile()).size() < 1000);
        QCOMPARE(addMap(source("yard.jpg"), "Orchard"), int(QDialog::Accepted));
        CMapFile file;
        QCOMPARE(file.load(mapFile()), CMapFile::Loaded);
        QVERIFY(file.topLevelNameExists("Orchard"));
        for (const QString& name : asideAfter)
            if (!asideBefore.contains(name))
                QVERIFY(QFile::remove(userFolder() + "/" + name));
    }

    // A hand-written file: elements after the first map of Maps are top-level maps whatever their
    // name, a camera id is read as "%d_%d", and a removed id leaves every top-level map's rows.
    void handWrittenFile()
    {
        const QByteArray dvr = QByteArray::number(qlonglong(m_site.dvr));
        QVERIFY(writeBytes(mapFile(), "<MapInfo><Maps>"
                                      "<Map id=\"1\" name=\"Hall\"><AlarmDev id=\"9\" pos=\"1:2\" />"
                                      "<Camera id=\"" + dvr + "x\" pos=\"3:4\" />"
                                      "<Camera id=\"" + dvr + "_4_7\" pos=\"5:6\" /></Map>"
                                      "<Floor id=\"7\" name=\"Annex\"><AlarmDev id=\"9\" pos=\"7:8\" /></Floor>"
                                      "</Maps><NextMap id=\"8\" /></MapInfo>"));
        m_page->initMap(mapFile());
        QCOMPARE(m_page->mapModel()->rowCount(), 2);
        QStandardItem* annex = m_page->mapModel()->item(1);
        QCOMPARE(annex->text(), QStringLiteral("Annex"));
        QCOMPARE(annex->data(CEMapWidget::Role_Kind).toString(), QStringLiteral("Map"));
        QCOMPARE(m_page->view()->sceneIds(), (QStringList{"1", "7"}));
        QCOMPARE(row(QString::fromLatin1(dvr + "x"))->text(), QStringLiteral("Front DVR:1"));
        QCOMPARE(row(QString::fromLatin1(dvr + "_4_7"))->text(), QStringLiteral("Front DVR:5"));
        m_page->onItemRemove("9");
        QCOMPARE(m_page->mapModel()->item(0)->rowCount(), 2);
        QCOMPARE(annex->rowCount(), 0);
    }

private:
    // Drops channel n of the recorder on the shown map.
    void MyMimeDataDrop(int n)
    {
        MyMimeData data;
        data.setData("id", key(n).toLocal8Bit());
        QDropEvent drop(QPoint(50, 50), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_page->view()->dropEvent(&drop);
    }
};

KESTO_TEST(TstEMapWidget)
#include "tst_emapwidget.moc"
