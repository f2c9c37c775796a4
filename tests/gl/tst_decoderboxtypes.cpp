/*
 * Checks that a row dragged from a device tree onto the decoder output box is judged by the device
 * type the row carries. Setup starts a simulated site with one decoder and one camera and keeps
 * their ids, which the test then uses to find both rows in the page's trees. Each row is encoded
 * by its own model and dropped on window 0, and the decoder's configuration is read back to see
 * what changed. The decoder row goes first, because its check needs a configuration no binding has
 * touched.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "VideoWnd/cvideownd.h"
#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderdisplaybox.h"
#include "models/cmyfiltertreeview.h"

#include <QDir>
#include <QFile>
#include <QMimeData>

#include <memory>

using namespace KestoTest;

namespace {

// A decoder and a camera, typed with the numbers the library sends (3 a decoder, 2 a camera).
const char* const kTypesSite = R"({"devices": [
  {"name": "Wall Decoder", "ip": "192.168.7.30", "type": 3, "channels": 0, "extChannels": 4},
  {"name": "Gate Camera", "ip": "192.168.7.21", "type": 2, "channels": 1, "password": "cam"}
]})";

using All = tagTavu_NetDecorderConfigAll_V3;

} // namespace

// The decoder output box takes the rows the operator drags by the library's device type: a
// decoder's row from the "Decoder" tree (type 3) binds nothing, a camera's row (type 2) binds the
// camera.
class TstDecoderBoxTypes : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_decoder = 0;
    long m_camera = 0;

    // Reads the decoder's whole digital channel record. A failed read gives an empty array, so
    // check for that before casting the data to All.
    QByteArray config()
    {
        QByteArray data(int(sizeof(All)), '\0');
        if (m_site.logic->getDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, data.data(), data.size(),
                                                  -1) <= 0)
            return QByteArray();
        return data;
    }

    // Searches the two levels of the tree, groups and then their devices, for the row holding this
    // id. The index is invalid if there is none.
    static QModelIndex treeRow(CMyFilterTreeView* tree, long lDeviceID)
    {
        QAbstractItemModel* model = tree->model();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int d = 0; d < model->rowCount(group); ++d)
                if (model->index(d, 0, group).data(Qt::UserRole + 3).toLongLong() == lDeviceID)
                    return model->index(d, 0, group);
        }
        return QModelIndex();
    }

    // The parent of the video frame is used because the frame is hidden while a window shows its
    // text, and the area around it then takes the drop.
    static QWidget* windowArea(CDecoderDisplayBox* b, int window)
    {
        return static_cast<QWidget*>(b->videoView()->GetHWND(window))->parentWidget();
    }

private slots:
    void initTestCase()
    {
        // The process id in the name keeps test runs going on at the same time from overwriting
        // each other's site file.
        const QString site =
            QDir::temp().filePath(QStringLiteral("kesto-boxtypes-site-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kTypesSite);
        file.close();
        QVERIFY(m_site.start(true, site));
        // Both devices are added with the same 0 as type, so the 3 and 2 checked later cannot come
        // from these calls.
        m_decoder = m_site.addDevice("192.168.7.30", "Wall Decoder", 1, 0);
        m_camera = m_site.addDevice("192.168.7.21", "Gate Camera", 1, 0, 0, "cam");
        QFile::remove(site);
        QVERIFY(m_decoder > 0 && m_camera > 0);
        settle();
    }

    void cleanupTestCase() { m_site.stop(); }

    void decoderRowBindsNothingCameraRowBinds()
    {
        CDecCofingPanel page(nullptr);
        const QModelIndex decoder = treeRow(page.decoderTree(), m_decoder);
        QVERIFY(decoder.isValid());
        QCOMPARE(decoder.data(Qt::UserRole + 7).toInt(), 3);
        const QModelIndex camera = treeRow(page.cameraTree(), m_camera);
        QVERIFY(camera.isValid());
        QCOMPARE(camera.data(Qt::UserRole + 7).toInt(), 2);

        std::unique_ptr<CDecoderDisplayBox> box(new CDecoderDisplayBox(nullptr));
        // The unique_ptr owns the box; deletion on close as well would free it twice.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->resize(800, 600);
        box->show();
        QVERIFY(box->setDecoder(m_decoder));
        QVERIFY(QTest::qWaitForWindowExposed(box.get(), kWaitMs));
        settle();
        const QByteArray before = config();
        QVERIFY(!before.isEmpty());

        // The window takes every drag; the drop of a decoder's row is passed over.
        std::unique_ptr<QMimeData> drag(decoder.model()->mimeData({decoder}));
        QWidget* target = nullptr;
        dropOn(windowArea(box.get(), 0), drag.get(), &target);
        QVERIFY(target);
        settle();
        QCOMPARE(toast(), QString());
        // Comparing the whole record also catches a change to a channel other than the one under
        // window 0.
        QVERIFY(config() == before);

        drag.reset(camera.model()->mimeData({camera}));
        QVERIFY(dropOn(windowArea(box.get(), 0), drag.get()));
        settle();
        QCOMPARE(toast(), QString());
        QCOMPARE(box->windowText(0), QStringLiteral("192.168.7.21:1"));
        QByteArray after = config();
        // This decoder has no analog channels, so window 0 is digital channel 0; with 4 analog
        // ones that channel would be at window 4.
        QCOMPARE(QByteArray(reinterpret_cast<All*>(after.data())->stChannel[0].stConfig[0].szDevIP),
                 QByteArray("192.168.7.21"));
    }
};

KESTO_TEST(TstDecoderBoxTypes)
#include "tst_decoderboxtypes.moc"
