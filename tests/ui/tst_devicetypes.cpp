#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderitem.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/qtvwallscene.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "models/cmyfiltertreeview.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QTableView>

#include <map>
#include <memory>

using namespace KestoTest;

namespace {

// One device of every type the library numbers, each type written as the number the library sends
// in Tavu_DeviceInfo.nDevType (not through the header's names, so that a constant that drifts from
// the library's number shows here). Each has digital channels, so only the type decides which of
// them is a decoder.
const char* const kSite = R"({"devices": [
  {"name": "Type 0", "ip": "192.168.7.10", "type": 0, "channels": 4, "extChannels": 2},
  {"name": "Type 1", "ip": "192.168.7.11", "type": 1, "channels": 0, "extChannels": 4},
  {"name": "Type 2", "ip": "192.168.7.12", "type": 2, "channels": 1},
  {"name": "Type 3", "ip": "192.168.7.13", "type": 3, "channels": 0, "extChannels": 4},
  {"name": "Type 4", "ip": "192.168.7.14", "type": 4, "channels": 2, "extChannels": 2},
  {"name": "Type 5", "ip": "192.168.7.15", "type": 5, "channels": 0, "extChannels": 8}
]})";

} // namespace

// The device types as the library sends them: the type names of the batch upgrade list ("Device
// Type" column), the decoder tree, which takes type 3 only, and the drag of a decoder row, which the
// TV wall takes as a decoder.
class TstDeviceTypes : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    std::map<int, long> m_byType; // library device type -> device id

    // The row of a device in one of the decoder page's trees, or an invalid index.
    static QModelIndex treeRow(CMyFilterTreeView* tree, long lDeviceID)
    {
        QAbstractItemModel* model = tree->model();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int d = 0; d < model->rowCount(group); ++d) {
                const QModelIndex row = model->index(d, 0, group);
                if (row.data(Qt::UserRole + 3).toLongLong() == lDeviceID)
                    return row;
            }
        }
        return QModelIndex();
    }

    // The decoder page on its "Modify" state, with a fresh scheme file holding one empty scheme.
    std::unique_ptr<CDecCofingPanel> editingPage()
    {
        const QString file = m_site.dir.path() + QStringLiteral("/data/users/admin/DecoderXml.xml");
        QFile::remove(file);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return nullptr;
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PPRPROGRAM>\n"
                  "<PROGRAM id=\"1\" name=\"Day\" used=\"1\" /><GLOBAL index=\"2\" />\n</PPRPROGRAM>\n");
        out.close();
        std::unique_ptr<CDecCofingPanel> p(new CDecCofingPanel(nullptr));
        p->resize(1000, 700);
        p->show();
        if (!QTest::qWaitForWindowExposed(p.get(), kWaitMs))
            return nullptr;
        clickAt(p->m_btnModify, p->m_btnModify->rect().center());
        return p;
    }

    // Drags the row's data from its tree to the middle of the wall as the operator does.
    static bool dragToWall(CDecCofingPanel* p, const QModelIndex& row)
    {
        std::unique_ptr<QMimeData> data(row.model()->mimeData({row}));
        return dropAt(p->view->viewport(), p->view->viewport()->rect().center(), data.get());
    }

private slots:
    void initTestCase()
    {
        const QString site =
            QDir::temp().filePath(QStringLiteral("kesto-devicetypes-site-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSite);
        file.close();
        QVERIFY(m_site.start(true, site));
        // Added as a LAN search adds them (type 0): the library's record brings the device's own type.
        for (int type = 0; type <= 5; ++type) {
            const QString ip = QStringLiteral("192.168.7.%1").arg(10 + type);
            const long id = m_site.addDevice(ip, QStringLiteral("Type %1").arg(type), 1, 0);
            QVERIFY2(id > 0, qPrintable(ip));
            m_byType[type] = id;
        }
        settle();
        QFile::remove(site);
        for (const auto& e : m_byType) {
            Tavu_DeviceInfo info;
            QVERIFY(m_site.logic->getDeviceInfo(e.second, &info) > 0);
            QCOMPARE(info.nDevType, e.first);
        }
    }

    void cleanupTestCase() { m_site.stop(); }

    void cleanup() { clearToast(); }

    void typeColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "DVR";
        QTest::newRow("1") << 1 << "NVR";
        QTest::newRow("2") << 2 << "IPC";
        QTest::newRow("3, a decoder") << 3 << "NVR";
        QTest::newRow("4") << 4 << "DVR";
        QTest::newRow("5") << 5 << "DVR";
    }

    // The "Device Type" column of the batch upgrade list names each type by the library's number.
    void typeColumn()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        CBatchUpgradeWidget page(nullptr);
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        auto* view = page.findChild<QTableView*>();
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Device Type"));
        int row = -1;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(CModelManager::Role_ID).toLongLong() == m_byType.at(type))
                row = r;
        QVERIFY(row >= 0);
        QCOMPARE(model->index(row, 1).data().toString(), QStringLiteral("Type %1").arg(type));
        QCOMPARE(model->index(row, 3).data().toString(), name);
    }

    // Of the six, only the device of type 3 is a decoder: it alone stands in the "Decoder" tree,
    // carrying its type; the "Cameras" tree holds the ones with analog channels or a single camera.
    void decoderTreeTakesTypeThree()
    {
        std::unique_ptr<CDecCofingPanel> p(new CDecCofingPanel(nullptr));
        for (const auto& e : m_byType) {
            const QModelIndex decoder = treeRow(p->decoderTree(), e.second);
            QCOMPARE(decoder.isValid(), e.first == 3);
            if (decoder.isValid()) {
                QCOMPARE(decoder.data(Qt::UserRole + 7).toInt(), 3);
                QCOMPARE(decoder.data(Qt::UserRole + 8).toInt(), 2);
                QCOMPARE(decoder.data().toString(), QStringLiteral("Type 3"));
            }
            QCOMPARE(treeRow(p->cameraTree(), e.second).isValid(), e.first == 0 || e.first == 2 || e.first == 4);
        }
    }

    // The decoder's row dragged from the "Decoder" tree is a decoder drag on the wall: the wall takes
    // the drag over empty wall and the drop makes the decoder's window.
    void decoderRowDragsOntoTheWall()
    {
        auto p = editingPage();
        QVERIFY(p);
        QVERIFY(p->wallScene()->isEditable());
        const QModelIndex row = treeRow(p->decoderTree(), m_byType.at(3));
        QVERIFY(row.isValid());
        dragToWall(p.get(), row);
        const QList<CDecoderItem*> windows = p->wallScene()->windows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(p->currentScheme()->lstWnd.size(), 1);
        QCOMPARE(qlonglong(p->currentScheme()->lstWnd.first()->lDeviceID), qlonglong(m_byType.at(3)));
        QCOMPARE(toast(), QString());
    }

    // A recorder of type 4 dragged from the "Cameras" tree is no decoder: the empty wall does not
    // take the drag, and no window is made.
    void recorderRowIsNoDecoderDrag()
    {
        auto p = editingPage();
        QVERIFY(p);
        const QModelIndex row = treeRow(p->cameraTree(), m_byType.at(4));
        QVERIFY(row.isValid());
        QCOMPARE(row.data(Qt::UserRole + 7).toInt(), 4);
        QVERIFY(!dragToWall(p.get(), row));
        QVERIFY(p->wallScene()->windows().isEmpty());
        QVERIFY(p->currentScheme()->lstWnd.isEmpty());
    }
};

KESTO_TEST(TstDeviceTypes)
#include "tst_devicetypes.moc"
