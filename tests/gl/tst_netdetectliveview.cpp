#include "testregistry.h"
#include "clientsite.h"

#include "NetDetect/cnetdetectdialog.h"
#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cstreamstatistics.h"
#include "VideoWnd/crealplaywidget.h"
#include "models/cdevicetree.h"

#include <QStandardItemModel>

using namespace KestoTest;

// The live view's device entries that open the network diagnostics.
class TstNetDetectLiveView : public QObject
{
    Q_OBJECT

    ClientSite m_site;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
    }

    void cleanupTestCase() { m_site.stop(); }

    // The live view offers both entries; after the modal run of Net Detect every page is cleared,
    // so the traffic stream the operator looked at is stopped.
    void openedFromLiveView()
    {
        QVERIFY(CDeviceTree::s_bNetDiagnostics);
        CRealPlayWidget live(nullptr, 0);
        CNetDetectDialog* seen = nullptr;
        bool streaming = false;
        CSeams::get().runDialog = [&](QDialog* dialog) {
            seen = qobject_cast<CNetDetectDialog*>(dialog);
            if (seen) {
                seen->onButtonClicked(2);
                streaming = static_cast<CNetTrafficDetection*>(seen->page(2))->isUploading();
            }
            return 0;
        };
        live.onNetDetect(m_site.dvr);
        QVERIFY(seen);
        QVERIFY(streaming);
        QVERIFY(!static_cast<CNetTrafficDetection*>(seen->page(2))->isUploading());
        QCOMPARE(static_cast<CNetLostConetLogInfo*>(seen->page(0))->model()->rowCount(), 0);

        CStreamStatistics* statistics = nullptr;
        CSeams::get().runDialog = [&](QDialog* dialog) {
            statistics = qobject_cast<CStreamStatistics*>(dialog);
            return 0;
        };
        live.onStreamStatistics(m_site.dvr);
        QVERIFY(statistics);
        QCOMPARE(statistics->deviceID(), m_site.dvr);
        statistics->clearData();
        settle();
    }
};

KESTO_TEST(TstNetDetectLiveView)
#include "tst_netdetectliveview.moc"
