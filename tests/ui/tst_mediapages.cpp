// The stream encoding and camera image pages: their rules and field mappings on records built in
// the test, on pages fed straight through their update slot.
#include "testregistry.h"
#include "shownwindows.h"

#include "core/cmainini.h"

#include "configtestpage.h"

#include "core/cseams.h"
#include "deviceconfig/media/ccameraparamconfig.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/media/cencodeconfig.h"
#include "deviceconfig/media/cencodemediaconfig.h"
#include "deviceconfig/media/cmediatables.h"
#include "deviceconfig/media/cmultichannelconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QApplication>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

const long kMediaDevice = 4242;

template <typename T>
T* w(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QStringList mediaItemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QByteArray intBytes(std::initializer_list<int> values)
{
    QByteArray out(6 * int(sizeof(int)), '\0');
    int i = 0;
    for (int v : values)
        std::memcpy(out.data() + 4 * i++, &v, sizeof v);
    return out;
}

// An 8-channel recorder whose channel 2 streams 1080P + D1 at 25 fps, with the power for that and
// nothing else.
void recorderRecord(tagTavu_EncodeConfigAll* r)
{
    std::memset(r, 0, sizeof *r);
    r->nLocalChannels = 8;
    r->nMaxMainFPS = 25;
    r->nMaxExtraFPS = 25;
    for (int k = 0; k < 32; ++k)
        r->nMainResAvail[k] = r->nExtraResAvail[k] = 1;
    for (int i = 0; i < 9; ++i)
        r->nMainCodecAvail[i] = r->nExtraCodecAvail[i] = 1;
    for (auto& row : r->dwExtraResMask)
        for (unsigned int& m : row)
            m = 0xffffffffu;
    tagTavu_CHANNEL_ENCODE& e = r->stLocalEncode[2];
    e.stMain[0].stVideo = {8, 14, 0, 4, 25, 4096, 2};
    e.stMain[0].bVideoEnable = 1;
    e.stExtra[0].stVideo = {8, 0, 0, 3, 25, 512, 2};
    e.stExtra[0].bVideoEnable = 1;
    r->nTotalEncodePower = 2073600u * 25 + 405504u * 25;
}

} // namespace

class TestMediaPages : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    unsigned char m_ability[Tavu_Ability_Length];
    std::unique_ptr<CEncodeMediaConfig> m_encode;
    std::unique_ptr<CCameraParamConfig> m_camera;
    QStringList m_questions;
    int m_nAnswer = 0;

    void bindRecorder(int nDevType, int nChannel)
    {
        bind(kMediaDevice, nChannel);
        CConfigPageBase::_commonInfo.nDevType = nDevType;
        CConfigPageBase::_commonInfo.nChannelNum = 8;
        CConfigPageBase::_commonInfo.nExtChannelNum = 0;
        CConfigPageBase::_commonInfo.pAbility = m_ability;
    }

    // Loads the encode page from its record as a successful read would.
    void loadEncode(int nChannel = 2)
    {
        m_encode->onUpdateConfig(Tavu_Cfg_Encode, kMediaDevice, nChannel, m_encode->configBuffer(), 1);
    }
    void loadCamera(int nChannel = 2)
    {
        m_camera->onUpdateConfig(Tavu_Cfg_CameraParam, kMediaDevice, nChannel, m_camera->configBuffer(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false)); // the administrator is logged in
        qRegisterMetaType<int*>("int*"); // the bit-rate requests' buffers, for the signal spies
        CFuncWidgetManager::Uninstance();
        CFuncWidgetManager::setPageFactory(FunctionWidget_DeviceConfig, [](int) -> QWidget* { return new QWidget; });
        CSeams::get().ask = [this](const CQuestion& q) {
            m_questions << q.strText;
            return m_nAnswer;
        };
    }

    void cleanupTestCase()
    {
        m_encode.reset();
        m_camera.reset();
        CSeams::get().reset();
        restoreFrame();
        m_site.stop();
    }

    void init()
    {
        std::memset(m_ability, 0, sizeof m_ability);
        bindRecorder(Tavu_DevType_DVR, 2);
        m_encode.reset(new CEncodeMediaConfig);
        m_camera.reset(new CCameraParamConfig);
        recorderRecord(m_encode->record());
        m_questions.clear();
        m_nAnswer = 0;
        clearToast();
    }

    // ---- the shared tables -------------------------------------------------------------------

    void tablesHoldEveryEntry()
    {
        QCOMPARE(CMediaTables::resolutionName(14), QString("1080P"));
        QCOMPARE(CMediaTables::pixels(0, 0), 405504u);
        QCOMPARE(CMediaTables::pixels(0, 1), 337920u);
        QCOMPARE(CMediaTables::pixels(14, 1), 2073600u);
        QCOMPARE(CMediaTables::pixels(32, 0), 0u);
        QCOMPARE(CMediaTables::resolutionName(31), QString("4K_N"));
        QCOMPARE(CMediaTables::codecName(7, false), QString("H.264"));
        QCOMPARE(CMediaTables::codecName(7, true), QString("H.265X"));
        QCOMPARE(CMediaTables::codecName(8, true), QString("H.265"));
        QCOMPARE(CMediaTables::audioCodecName(17), QString("AAC_44100Hz"));
        QVERIFY(CMediaTables::audioCodecName(18).isEmpty());
    }

    // ---- encoding power ------------------------------------------------------------------------

    void budgetStep_data()
    {
        QTest::addColumn<int>("standard");       // the channel's: its pixel counts
        QTest::addColumn<int>("deviceStandard"); // the record's: the frame-rate cap
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("fps");
        QTest::addColumn<qlonglong>("power");
        QTest::addColumn<int>("outResolution");
        QTest::addColumn<int>("outFps");
        QTest::newRow("1080P, 51.84 M, 25 frames") << 0 << 0 << 14 << 30 << 51840000LL << 23 << 25;
        QTest::newRow("1080P, 51.84 M, 30 frames") << 1 << 1 << 14 << 30 << 51840000LL << 23 << 25;
        QTest::newRow("1080P, 70 M, 30 frames capped") << 1 << 1 << 14 << 30 << 70000000LL << 23 << 30;
        QTest::newRow("D1 above power") << 0 << 0 << 0 << 25 << 100000LL << -1 << -1;
        QTest::newRow("D1 at 1 M") << 0 << 0 << 0 << 25 << 1000000LL << 11 << 2;
        QTest::newRow("no power: unchanged") << 0 << 0 << 0 << 25 << 0LL << 0 << 25;
        QTest::newRow("largest already") << 0 << 0 << 23 << 25 << 400000000LL << 23 << 25;
        // A 30-frame channel on a 25-frame device is capped at 25, and the other way round at 30.
        QTest::newRow("30-frame channel, 25-frame device") << 1 << 0 << 0 << 30 << 100000000LL << 23 << 25;
        QTest::newRow("25-frame channel, 30-frame device") << 0 << 1 << 0 << 25 << 100000000LL << 23 << 30;
    }

    void budgetStep()
    {
        QFETCH(int, standard);
        QFETCH(int, deviceStandard);
        QFETCH(int, resolution);
        QFETCH(int, fps);
        QFETCH(qlonglong, power);
        m_encode->record()->nVideoStandard = deviceStandard;
        m_encode->InitResolutoinData(standard);
        m_encode->GetMaxResolAndRate(resolution, fps, long(power));
        QTEST(resolution, "outResolution");
        QTEST(fps, "outFps");
    }

    // The extra list after a resolution change: the device mask, the main resolution's own mask
    // (not for "5M") and the extra budget decide; an extra stream larger than anything the device
    // mask allows first comes down to the largest it allows. The reselection's request is marked.
    void extraListFollowsBudget_data()
    {
        QTest::addColumn<int>("mainRes");
        QTest::addColumn<uint>("deviceMask");
        QTest::addColumn<qlonglong>("extraBudget");
        QTest::addColumn<QStringList>("extraList");
        QTest::addColumn<int>("extraFps");
        QTest::addColumn<int>("extraRes");
        QTest::newRow("1080P, E = 1 M")
            << 14 << 0xffffffffu << 1000000LL << QStringList{"D1", "HD1", "CIF", "QCIF", "VGA", "QVGA", "720P"} << 2 << 0;
        QTest::newRow("5M: own mask not applied")
            << 18 << ((1u << 0) | (1u << 2) | (1u << 11)) << 30000000LL << QStringList{"D1", "BCIF", "720P"} << 25 << 0;
        QTest::newRow("720P: own mask applied")
            << 11 << ((1u << 0) | (1u << 2) | (1u << 11)) << 30000000LL << QStringList{"D1", "720P"} << 25 << 0;
        QTest::newRow("device allows no more than CIF")
            << 14 << ((1u << 3) | (1u << 4)) << 30000000LL << QStringList{"CIF", "QCIF"} << 25 << 3;
        QTest::newRow("device allows D1 at most")
            << 14 << ((1u << 0) | (1u << 4)) << 30000000LL << QStringList{"D1", "QCIF"} << 25 << 0;
    }

    void extraListFollowsBudget()
    {
        QFETCH(int, mainRes);
        QFETCH(uint, deviceMask);
        QFETCH(qlonglong, extraBudget);
        tagTavu_EncodeConfigAll* r = m_encode->record();
        tagTavu_CHANNEL_ENCODE& e = r->stLocalEncode[2];
        e.stMain[0].stVideo.nResolution = mainRes;
        for (unsigned int& m : r->dwExtraResMask[2])
            m = deviceMask;
        r->nTotalEncodePower = unsigned(CMediaTables::pixels(mainRes, 0) * 25 + extraBudget);
        QFETCH(int, extraRes);
        loadEncode();
        QVERIFY(m_encode->isFormLoaded());
        QVector<int> marks; // integer 7 of each extra-stream request's buffer, as it is sent
        connect(m_encode.get(), &CEncodeMediaConfig::getCodeStearmValue, this,
                [&marks](char*, int, int nStream, int* pBuffer) {
                    if (nStream == 1)
                        marks << pBuffer[7];
                });
        m_encode->GetSelectResolutionInfo();
        QTEST(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")), "extraList");
        QTEST(w<QComboBox>(m_encode.get(), "comboBoxFPSExtra")->count(), "extraFps");
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")->currentText(),
                 CMediaTables::resolutionName(extraRes));
        QCOMPARE(e.stExtra[0].stVideo.nResolution, extraRes);
        QCOMPARE(r->nExtraResAvail[extraRes], 1);
        QCOMPARE(r->nExtraResAvail[14], 0);
        // The reselection asks for the extra stream's rates, marked; later requests are not.
        QVERIFY(!marks.isEmpty());
        QCOMPARE(marks.first(), 1);
        QCOMPARE(marks.count(1), 1);
        // The operator's own choice is not marked.
        w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")->setCurrentIndex(1);
        QCOMPARE(marks.last(), 0);
    }

    // The budget of the channel: the device's power less what the other local channels' enabled
    // streams use, at most the channel's own limit; the extra stream gets what the main one leaves,
    // at most an even share of the device (counting every channel's extra stream when the record
    // says so). A main frame-rate list of another length is rebuilt, which writes its rate.
    void budgetLimits_data()
    {
        QTest::addColumn<uint>("channelLimit");
        QTest::addColumn<bool>("evenShare");
        QTest::addColumn<bool>("countsExtra");
        QTest::addColumn<int>("otherStream"); // channel 0's stream switched on: 0 none, 1 main, 2 extra
        QTest::addColumn<int>("mainFps");
        QTest::addColumn<int>("extraFps");
        QTest::addColumn<QString>("extraTop"); // the largest extra resolution offered
        // The device has 1080P x 25 + D1 x 25 = 61,977,600; 1080P's own mask ends the extra list
        // at 1080P.
        QTest::newRow("whole power") << 0u << false << false << 0 << 25 << 25 << "1080P";
        QTest::newRow("channel limit") << 55895040u << false << false << 0 << 25 << 10 << "1080P";
        QTest::newRow("limit above the power") << 70000000u << false << false << 0 << 25 << 25 << "1080P";
        QTest::newRow("even share") << 0u << true << false << 0 << 25 << 19 << "1080P";
        QTest::newRow("even share less the extra streams") << 0u << true << true << 0 << 25 << 15 << "1080P";
        // 720P x 25 used elsewhere leaves 38,937,600: main 18 fps, 1,612,800 for the extra stream
        // (3M_N, so 720P at most).
        QTest::newRow("another channel's main stream") << 0u << false << false << 1 << 18 << 3 << "720P";
        QTest::newRow("another channel's extra stream") << 0u << false << false << 2 << 18 << 3 << "720P";
        // The share less every extra stream: (61,977,600 - 23,040,000 - 10,137,600) / 8 = 3,600,000.
        QTest::newRow("even share less another channel's extra stream") << 0u << true << true << 2 << 18 << 3 << "720P";
    }
    void budgetLimits()
    {
        QFETCH(uint, channelLimit);
        QFETCH(bool, evenShare);
        QFETCH(bool, countsExtra);
        QFETCH(int, otherStream);
        QFETCH(int, mainFps);
        QFETCH(int, extraFps);
        QFETCH(QString, extraTop);
        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->nChannelMaxPower[2] = channelLimit;
        r->bEvenShare = evenShare ? 1 : 0;
        r->bShareCountsExtra = countsExtra ? 1 : 0;
        // Channel 0 uses 720P x 25 when a stream of it is on; channel 1's large streams are off.
        r->stLocalEncode[0].stMain[0].stVideo = {8, 11, 0, 4, 25, 2048, 2};
        r->stLocalEncode[0].stExtra[0].stVideo = {8, 11, 0, 4, 25, 2048, 2};
        r->stLocalEncode[0].stMain[0].bVideoEnable = otherStream == 1 ? 1 : 0;
        r->stLocalEncode[0].stExtra[0].bVideoEnable = otherStream == 2 ? 1 : 0;
        r->stLocalEncode[1].stMain[0].stVideo = {8, 23, 0, 4, 25, 8192, 2};
        r->stLocalEncode[1].stExtra[0].stVideo = {8, 23, 0, 4, 25, 8192, 2};
        loadEncode();
        m_encode->GetSelectResolutionInfo();
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->count(), mainFps);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nFrameRate, mainFps);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSExtra")->count(), extraFps);
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nFrameRate, extraFps);
        const QStringList offered = mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra"));
        QVERIFY(!offered.isEmpty());
        QCOMPARE(offered.last(), extraTop);
    }

    // A frame-rate change hands the library the stream's format before the change: for a local
    // channel as it was loaded or last saved, for a digital channel as it stood just before.
    void frameChangeCarriesPrevious_data()
    {
        QTest::addColumn<bool>("digital");
        QTest::addColumn<int>("previousQuality");
        QTest::newRow("local") << false << 4;
        QTest::newRow("digital") << true << 6;
    }
    void frameChangeCarriesPrevious()
    {
        QFETCH(bool, digital);
        tagTavu_EncodeConfigAll* r = m_encode->record();
        tagTavu_CHANNEL_ENCODE* entry = &r->stLocalEncode[2];
        int channel = 2;
        if (digital) {
            bindRecorder(Tavu_DevType_NVR, 5);
            CConfigPageBase::_commonInfo.nChannelNum = 0;
            CConfigPageBase::_commonInfo.nExtChannelNum = 8;
            r->nLocalChannels = 2;
            r->bDigitalEncode = 1;
            for (int j = 0; j < 8; ++j) {
                std::strcpy(r->stChannelStatus[j].szStatus, "Connected");
                r->byChannelEnable[j] = 1;
            }
            entry = &r->stRemoteEncode[3][0];
            *entry = r->stLocalEncode[2];
            channel = 5;
        }
        loadEncode(channel);
        QCOMPARE(m_encode->workingEntry(), entry);
        tagTavu_VIDEO_FORMAT previous[2];
        int streams[2] = {-1, -1};
        int calls = 0;
        connect(m_encode.get(), &CEncodeMediaConfig::getCodeStreamValueByFrameChanged, this,
                [&](char* pRecord, int nChannel, char* pPrevious, int nStream, int*) {
                    QCOMPARE(pRecord, m_encode->configBuffer());
                    QCOMPARE(nChannel, channel);
                    if (calls < 2) {
                        std::memcpy(&previous[calls], pPrevious, sizeof previous[calls]);
                        streams[calls] = nStream;
                    }
                    ++calls;
                });
        w<QComboBox>(m_encode.get(), "comboBoxQualityMain")->setCurrentIndex(5);
        w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->setCurrentIndex(9);
        w<QComboBox>(m_encode.get(), "comboBoxQualityExtra")->setCurrentIndex(5);
        w<QComboBox>(m_encode.get(), "comboBoxFPSExtra")->setCurrentIndex(4);
        QCOMPARE(calls, 2);
        QCOMPARE(streams[0], 0);
        QCOMPARE(streams[1], 1);
        QCOMPARE(entry->stMain[0].stVideo.nFrameRate, 10);
        QCOMPARE(entry->stExtra[0].stVideo.nFrameRate, 5);
        QTEST(previous[0].nQuality, "previousQuality");
        QCOMPARE(previous[0].nFrameRate, 25);
        QCOMPARE(previous[1].nQuality, digital ? 6 : 3);
        QCOMPARE(previous[1].nFrameRate, 25);
    }

    // Other channels using more than the device has leave a budget of 0, not a wrapped one; no
    // local channel means no even share; a stream that fits nowhere keeps its lists and values.
    void budgetFaultsAreContained()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        for (int v = 0; v < 8; ++v) {
            if (v == 2)
                continue;
            r->stLocalEncode[v].stMain[0].stVideo = {8, 23, 0, 4, 25, 4096, 2};
            r->stLocalEncode[v].stMain[0].bVideoEnable = 1;
        }
        r->bEvenShare = 1;
        loadEncode();
        const int fpsBefore = w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->count();
        m_encode->GetSelectResolutionInfo();
        // Nothing larger than what the channel has is offered (a wrapped budget would offer 12M).
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")),
                 (QStringList{"D1", "HD1", "CIF", "QCIF", "VGA", "QVGA"}));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->count(), fpsBefore);
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nFrameRate, 25);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nFrameRate, 25);

        // An even share with no local channel (all digital) divides by nothing.
        r->nLocalChannels = 0;
        r->bDigitalEncode = 0;
        loadEncode();
        m_encode->GetSelectResolutionInfo();
        QVERIFY(m_encode->isFormLoaded());
    }

    // A resolution change asks for the stream's rates; the first answer runs the budget rule
    // once, later answers only fill their lists.
    void resolutionChangeRunsRuleOnce()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        std::fill(std::begin(r->nMainResAvail), std::end(r->nMainResAvail), 0);
        r->nMainResAvail[1] = r->nMainResAvail[3] = r->nMainResAvail[4] = r->nMainResAvail[14] = 1;
        loadEncode();
        QSignalSpy asked(m_encode.get(), &CEncodeMediaConfig::getCodeStearmValue);
        w<QComboBox>(m_encode.get(), "comboBoxResolutionMain")->setCurrentIndex(2); // the third offered: QCIF
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nResolution, 4);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(2).toInt(), 0);

        // CIF main at 25 fps leaves room for a CIF extra stream at 3 fps.
        r->stLocalEncode[2].stExtra[0].stVideo.nResolution = 3;
        r->nTotalEncodePower = 101376u * 25 + 101376u * 3;
        w<QComboBox>(m_encode.get(), "comboBoxResolutionMain")->setCurrentIndex(1);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nResolution, 3);
        QByteArray rates = intBytes({512, 1024, 2048});
        m_encode->onUpdateEncodeBitRateValue(0, rates.data(), 1000);
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxBitRateMain")), (QStringList{"512", "1024", "2048"}));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSExtra")->count(), 3);
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")), (QStringList{"CIF", "QCIF"}));

        r->nTotalEncodePower = 400000000u;
        m_encode->onUpdateEncodeBitRateValue(1, rates.data(), 100);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSExtra")->count(), 3); // the rule did not run again
    }

    // The extra list may show resolutions from 19 on, but only the first 19 can be chosen: such an
    // item writes nothing and asks nothing.
    void extraResolutionChoice_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("written"); // -1: the stored resolution stays
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("entry 18") << 1 << 18;
        QTest::newRow("entry 19") << 2 << -1;
        QTest::newRow("entry 25") << 3 << -1;
    }
    void extraResolutionChoice()
    {
        QFETCH(int, position);
        QFETCH(int, written);
        tagTavu_EncodeConfigAll* r = m_encode->record();
        std::fill(std::begin(r->nExtraResAvail), std::end(r->nExtraResAvail), 0);
        r->nExtraResAvail[0] = r->nExtraResAvail[18] = r->nExtraResAvail[19] = r->nExtraResAvail[25] = 1;
        r->stLocalEncode[2].stExtra[0].stVideo.nResolution = 7;
        loadEncode();
        auto* list = w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra");
        QCOMPARE(list->count(), 4);
        const int stored = r->stLocalEncode[2].stExtra[0].stVideo.nResolution;
        {
            QSignalBlocker block(list);
            list->setCurrentIndex(position == 0 ? 1 : 0);
        }
        QSignalSpy asked(m_encode.get(), &CEncodeMediaConfig::getCodeStearmValue);
        list->setCurrentIndex(position);
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nResolution, written < 0 ? stored : written);
        QCOMPARE(asked.count(), written < 0 ? 0 : 1);
        if (written >= 0)
            QCOMPARE(asked.at(0).at(2).toInt(), 1);
    }

    // The encode container offers the stream encoding page as its only tab.
    void encodeContainerTabs()
    {
        QStringList texts;
        for (const CConfigTabContainer::Tab& tab : CConfigTabContainer::registeredTabs("CEncodeConfig"))
            texts << QString::fromLatin1(tab.text);
        QCOMPARE(texts, QStringList{"Media"});

        // Cancel goes back once, saving nothing.
        CEncodeConfig container(nullptr);
        QCOMPARE(container.objectName(), QString("DeviceConfigWidget_CEncodeConfig"));
        QSignalSpy back(&container, &CEncodeConfig::returnToMainPanel);
        container.cancelButton()->click();
        QCOMPARE(back.count(), 1);

        // The page's channel change goes on to the frame through the container.
        container.resize(1000, 750);
        container.show();
        auto* page = qobject_cast<CEncodeMediaConfig*>(container.page(0));
        QVERIFY(page);
        QSignalSpy channel(&container, &CEncodeConfig::updateConfigByChannelChanged);
        emit page->updateConfigByChannelChanged(kMediaDevice, 3);
        QCOMPARE(channel.count(), 1);
        QCOMPARE(channel.at(0).at(1).toInt(), 3);
    }

    // ---- bit-rate lists ------------------------------------------------------------------------

    void bitRateList_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::newRow("stops below 1") << intBytes({512, 1024, 2048, 0, 4096}) << 1500
                                       << QStringList{"512", "1024", "2048"} << "2048";
        QTest::newRow("none reaches: last") << intBytes({512, 1024, 2048, 3072, 4096, 6144}) << 8192
                                            << QStringList{"512", "1024", "2048", "3072", "4096", "6144"} << "6144";
        QTest::newRow("two values") << intBytes({512, 1024}) << 8192 << QStringList{"512", "1024"} << "1024";
        QTest::newRow("first at current") << intBytes({512, 1024}) << 512 << QStringList{"512", "1024"} << "512";
        QTest::newRow("first zero: empty") << intBytes({0, 1024}) << 512 << QStringList{} << "";
        QTest::newRow("negative ends") << intBytes({256, -5, 1024}) << 100 << QStringList{"256"} << "256";
    }

    void bitRateList()
    {
        QFETCH(QByteArray, values);
        QFETCH(int, current);
        QComboBox box;
        box.addItem("stale");
        CEncodeMediaConfig::addBitRateComb(&box, reinterpret_cast<int*>(values.data()), current);
        QTEST(mediaItemTexts(&box), "items");
        QTEST(box.currentText(), "selected");
        CEncodeMediaConfig::addBitRateComb(&box, nullptr, current); // no values: the list stays
        QTEST(mediaItemTexts(&box), "items");
    }

    // The bit-rate lists hold what the device library answered for this load only: a load fills
    // none and drops what an earlier channel was offered, so an unedited save keeps the channel's
    // own rates.
    void qualifiedRateUsesStreamRate()
    {
        auto* mainList = w<QComboBox>(m_encode.get(), "comboBoxBitRateMain");
        auto* extraList = w<QComboBox>(m_encode.get(), "comboBoxBitRateExtra");
        loadEncode();
        QCOMPARE(mainList->count(), 0);
        QCOMPARE(extraList->count(), 0);
        QByteArray rates = intBytes({256, 512, 768});
        m_encode->onUpdateQualifiedRate(1, rates.data());
        QCOMPARE(extraList->currentText(), QString("512")); // the extra rate
        m_encode->onUpdateQualifiedRate(0, rates.data());
        QCOMPARE(mainList->currentText(), QString("768")); // none reaches 4096: the last
        m_encode->onUpdateQualifiedRate(0, nullptr); // no values: the list stays
        QCOMPARE(mediaItemTexts(mainList), (QStringList{"256", "512", "768"}));

        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->stLocalEncode[3] = r->stLocalEncode[2];
        r->stLocalEncode[3].stMain[0].stVideo.nBitRate = 3000;
        r->stLocalEncode[3].stExtra[0].stVideo.nBitRate = 300;
        bindRecorder(Tavu_DevType_DVR, 3);
        loadEncode(3);
        QCOMPARE(mainList->count(), 0);
        QCOMPARE(extraList->count(), 0);
        SentRecords sent(m_encode.get());
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(r->stLocalEncode[3].stMain[0].stVideo.nBitRate, 3000);
        QCOMPARE(r->stLocalEncode[3].stExtra[0].stVideo.nBitRate, 300);
    }

    // Lists with nothing chosen save their position and the value of no item, as the form shows
    // them: no codec offered saves codec 0, a stream control or I-frame interval outside the lists
    // -1 and 0, an empty audio list codec 0.
    void unchosenListsSave()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        std::fill(std::begin(r->nMainCodecAvail), std::end(r->nMainCodecAvail), 0);
        tagTavu_VIDEO_FORMAT& main = r->stLocalEncode[2].stMain[0].stVideo;
        main.nStreamControl = 2;
        main.nIFrameInterval = 13;
        r->bAudioCodecSelect = 1;
        r->dwAudioMask = 0;
        r->nAudioFormat = 14;
        loadEncode();
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxCompressionMain")->count(), 0);
        SentRecords sent(m_encode.get());
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(main.nCompression, 0);
        QCOMPARE(main.nStreamControl, -1);
        QCOMPARE(main.nIFrameInterval, 0);
        QCOMPARE(r->nAudioFormat, 0);
        // The extra stream's lists held its values: they go back as they came.
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nCompression, 8);
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nIFrameInterval, 2);
    }

    // The main codec list also picks, by position, the extra codec the bit-rate request carries. A
    // position the shorter extra list does not have writes no extra codec (it would be codec 0) and
    // leaves the H.265 mark of the main choice.
    void extraCodecFollowsMainPosition()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        std::fill(std::begin(r->nExtraCodecAvail), std::end(r->nExtraCodecAvail), 0);
        r->nExtraCodecAvail[7] = r->nExtraCodecAvail[8] = 1;
        r->stLocalEncode[2].stMain[0].stVideo.nCompression = 0;
        loadEncode();
        tagTavu_VIDEO_FORMAT& extra = r->stLocalEncode[2].stExtra[0].stVideo;
        auto* codecs = w<QComboBox>(m_encode.get(), "comboBoxCompressionMain");
        QSignalSpy asked(m_encode.get(), &CEncodeMediaConfig::getCodeStearmValue);
        codecs->setCurrentIndex(1); // main "MS MPEG4", extra list position 1: H.265
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nCompression, 1);
        QCOMPARE(extra.nCompression, 8);
        QCOMPARE(int(r->bH265Chosen), 1);
        codecs->setCurrentIndex(0); // extra position 0: H.264
        QCOMPARE(extra.nCompression, 7);
        QCOMPARE(int(r->bH265Chosen), 0);
        QCOMPARE(int(r->bH265Chosen2), 0);
        codecs->setCurrentIndex(8); // main H.265, past the extra list
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nCompression, 8);
        QCOMPARE(extra.nCompression, 7);
        QCOMPARE(int(r->bH265Chosen), 1);
        QCOMPARE(int(r->bH265Chosen2), 1);
        // Each change asks for the main stream, then the extra one.
        QCOMPARE(asked.count(), 6);
        for (int i = 0; i < asked.count(); ++i)
            QCOMPARE(asked.at(i).at(2).toInt(), i % 2);
    }

    // ---- smart encoding, profiles, codec names, frame rates --------------------------------------

    void smartValues_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::newRow("off, mode 0") << false << 0 << 0;
        QTest::newRow("on, mode 0") << true << 0 << 1;
        QTest::newRow("off, mode 1") << false << 1 << 2;
        QTest::newRow("on, mode 1") << true << 1 << 0;
        QTest::newRow("off, mode 7") << false << 7 << 0;
    }

    void smartValues()
    {
        QFETCH(bool, smart);
        QFETCH(int, mode);
        QTEST(CEncodeMediaConfig::smartValue(smart, mode), "value");
        for (int value : {0, 1, 2}) {
            unsigned char byte = 9;
            int back = 9;
            CEncodeMediaConfig::smartFields(value, &byte, &back);
            QCOMPARE(CEncodeMediaConfig::smartValue(byte != 0, back), value);
        }
    }

    void smartListsByCodec_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<bool>("h265x");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("H.265, H.265X device") << 8 << true << QStringList{"Close", "H265+", "H265AI"};
        QTest::newRow("H.265") << 8 << false << QStringList{"Close", "H265+", "H265++"};
        QTest::newRow("H.264") << 7 << false << QStringList{"Close", "H264+", "H265x"};
        QTest::newRow("H.265X") << 7 << true << QStringList{"Close", "H264+"};
    }

    void smartListsByCodec()
    {
        QFETCH(int, codec);
        QFETCH(bool, h265x);
        m_ability[Tavu_Ability_H265X] = h265x ? 1 : 0;
        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->bSmartCodec = r->bSmartPerStream = 1;
        r->stLocalEncode[2].stMain[0].stVideo.nCompression = codec;
        r->stSmartCodec[2] = {1, 0, {0, 0}, 1, 1}; // main: byte 1 and mode 1 reads as "Close"
        loadEncode();
        QTEST(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxSmartH264V2Main")), "items");
        QTEST(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxSmartH264V2Extra")), "items");
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxSmartH264V2Main")->currentIndex(), 0);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxSmartH264V2Extra")->currentIndex(), codec == 8 ? 2 : 0);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxCompressionMain")->itemText(7), h265x ? QString("H.265X") : QString("H.264"));
    }

    // A smart mode holds its stream at VBR and an I-frame interval of 2; saving stores the smart
    // fields of the channel.
    void smartModeSaves()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->bSmartCodec = r->bSmartPerStream = 1;
        loadEncode();
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxStreamCtrlMain")->currentIndex(), 0);
        w<QComboBox>(m_encode.get(), "comboBoxSmartH264V2Main")->setCurrentIndex(2); // "H265++" (2)
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxStreamCtrlMain")->currentIndex(), 1);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxIFrameInterMain")->currentText(), QString("2"));
        QVERIFY(!w<QComboBox>(m_encode.get(), "comboBoxStreamCtrlMain")->isEnabled());
        SentRecords sent(m_encode.get());
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(int(r->stSmartCodec[2].bMainSmart), 0);
        QCOMPARE(r->stSmartCodec[2].nMainSmartMode, 1);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nStreamControl, 1);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nIFrameInterval, 2);
    }

    void profileLists_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("savedIndex");
        QTest::addColumn<int>("savedValue");
        QTest::addColumn<int>("savedProfile");
        QTest::newRow("recorder, mask 5") << 0 << 5u << 1 << 77 << QStringList{"baseline", "high profile"} << 2 << 0 << 1;
        QTest::newRow("recorder, mask 2") << 0 << 2u << 1 << 77 << QStringList{"main profile"} << 1 << 0 << 0;
        QTest::newRow("recorder, mask 7, none chosen")
            << 0 << 7u << 3 << 77 << QStringList{"baseline", "main profile", "high profile"} << 0 << 0 << -1;
        QTest::newRow("recorder, mask 8") << 0 << 8u << 1 << 77 << QStringList{} << 77 << 78 << 1;
        QTest::newRow("camera") << 2 << 0u << 0 << 2 << QStringList{"baseline", "main profile", "high profile"} << 2
                                << 41 << 1;
        QTest::newRow("camera, last") << 2 << 0u << 0 << 3
                                      << QStringList{"baseline", "main profile", "high profile"} << 3 << 40 << 2;
        QTest::newRow("camera, none chosen")
            << 2 << 0u << 0 << 0 << QStringList{"baseline", "main profile", "high profile"} << 0 << 0 << -1;
    }

    void profileLists()
    {
        QFETCH(int, devType);
        QFETCH(uint, mask);
        QFETCH(int, profile);
        CConfigPageBase::_commonInfo.nDevType = devType;
        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->bProfileSupport = 1;
        r->dwProfileMask = mask;
        r->nProfile = profile;
        QFETCH(int, storedIndex);
        r->stProfile[2].nProfileIndex = storedIndex;
        r->stProfile[2].nProfileValue = 78;
        loadEncode();
        QTEST(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxStaticEncodeMain")), "items");
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxStaticEncodeMain")->isVisibleTo(m_encode.get()),
                 w<QComboBox>(m_encode.get(), "comboBoxStaticEncodeMain")->count() > 0);
        SentRecords sent(m_encode.get());
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QTEST(r->stProfile[2].nProfileIndex, "savedIndex");
        QTEST(r->stProfile[2].nProfileValue, "savedValue");
        QTEST(r->nProfile, "savedProfile");
    }

    void frameRateClampedToList()
    {
        m_encode->record()->stLocalEncode[2].stMain[0].stVideo.nFrameRate = 30;
        loadEncode();
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->currentText(), QString("25"));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->count(), 25);
    }

    // A recorder without analogue channels under the 30-frame standard, with the encode record the
    // library answers for it: its first channel and the last with a camera offer 30 frames and price
    // their pictures by the 30-frame table (a D1 picture of 704 x 480).
    void digitalRecorderUnderThirtyFrames()
    {
        const long nvr = m_site.addDevice("192.168.1.12", "Lobby NVR", 8, Tavu_DevType_NVR, 0, "Lobby#2024");
        QVERIFY(nvr > 0);
        tagTavu_SystemConfig general;
        char* generalBytes = reinterpret_cast<char*>(&general);
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(nvr, -1, Tavu_Cfg_SystemGeneral, generalBytes, int(sizeof general), -1) > 0);
        general.nVideoStandard = 1; // "NTSC"
        QVERIFY(Tavu_Client_SetDeviceConfig_V2(nvr, -1, Tavu_Cfg_SystemGeneral, generalBytes, int(sizeof general)) > 0);
        CConfigPageBase::_commonInfo.nDevType = Tavu_DevType_NVR;
        CConfigPageBase::_commonInfo.nChannelNum = 0;
        CConfigPageBase::_commonInfo.nExtChannelNum = 8;
        for (const int channel : {0, 6}) {
            bind(nvr, channel);
            m_encode.reset(new CEncodeMediaConfig);
            QVERIFY(Tavu_Client_GetDeviceConfig_V2(nvr, -1, Tavu_Cfg_Encode, m_encode->configBuffer(),
                                                   m_encode->configLength(), -1)
                    > 0);
            m_encode->onUpdateConfig(Tavu_Cfg_Encode, nvr, channel, m_encode->configBuffer(), 1);
            QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->count(), 30);
            QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxFPSMain")->currentText(), QString("30"));
            // The power of a 30-frame D1 stream holds 30 frames of it, 25 of a 25-frame one.
            int resolution = 0;
            int fps = 30;
            m_encode->GetMaxResolAndRate(resolution, fps, long(704 * 480 * 30));
            QCOMPARE(fps, 30);
        }
    }

    // ---- channels and the record's bounds ------------------------------------------------------

    void channelList()
    {
        loadEncode();
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxCho")),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "ALL"}));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxCho")->currentText(), QString("3"));

        // A recorder with digital channels lists only those that are connected, free and enabled,
        // and none past the record's 64 entries.
        CConfigPageBase::_commonInfo.nChannelNum = 2;
        CConfigPageBase::_commonInfo.nExtChannelNum = 100;
        m_encode.reset(new CEncodeMediaConfig); // the list is built for a device once
        tagTavu_EncodeConfigAll* r = m_encode->record();
        recorderRecord(r);
        for (int j = 0; j < 64; ++j) {
            std::strcpy(r->stChannelStatus[j].szStatus, "Connected");
            r->byChannelEnable[2 + j] = 1;
        }
        std::strcpy(r->stChannelStatus[1].szStatus, "Offline"); // channel 4
        r->stDigitalChannel[2].nState = 1;                     // channel 5
        r->byChannelEnable[2 + 3] = 0;                         // channel 6
        loadEncode();
        const QStringList items = mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxCho"));
        QCOMPARE(items.size(), 64 - 3);
        QCOMPARE(items.mid(0, 4), (QStringList{"1", "2", "3", "7"}));
        QCOMPARE(items.last(), QString("64"));
    }

    // The same device whose channels change (a channel mode taken up, 8 + 0 to 8 + 2 and back): the
    // list follows the channels it has at each load. A load of its ninth channel once it has one
    // shows that channel as "9" and asks for no other; back at eight channels the ninth and tenth
    // are gone and "ALL" is back, and a load of the ninth is not shown: the first channel is asked
    // for.
    void channelListFollowsTheChannels()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        for (int j = 0; j < 2; ++j) {
            std::strcpy(r->stChannelStatus[j].szStatus, "Connected");
            r->byChannelEnable[8 + j] = 1;
        }
        r->stLocalEncode[8].stMain[0].stVideo = {8, 14, 0, 5, 20, 2048, 2};
        auto* channels = w<QComboBox>(m_encode.get(), "comboBoxCho");
        const QStringList eight{"1", "2", "3", "4", "5", "6", "7", "8", "ALL"};
        QSignalSpy asked(m_encode.get(), &CConfigPageBase::updateConfigByChannelChanged);
        bindRecorder(Tavu_DevType_DVR, 7);
        loadEncode(7);
        QCOMPARE(mediaItemTexts(channels), eight);
        QCOMPARE(channels->currentText(), QString("8"));

        bindRecorder(Tavu_DevType_DVR, 8);
        CConfigPageBase::_commonInfo.nExtChannelNum = 2;
        loadEncode(8);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(mediaItemTexts(channels), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(channels->currentText(), QString("9"));
        QCOMPARE(m_encode->currentChannel(), 8);
        QCOMPARE(m_encode->workingEntry(), &r->stLocalEncode[8]);
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxQualityMain")->currentIndex(), 4);

        bindRecorder(Tavu_DevType_DVR, 8);
        loadEncode(8);
        QCOMPARE(mediaItemTexts(channels), eight);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(1).toInt(), 0);
        bindRecorder(Tavu_DevType_DVR, 0);
        loadEncode(0);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(channels->currentText(), QString("1"));
    }

    // A failed read fills the form from the buffer as it stands with everything but the channel
    // selector disabled; only what the rules enable becomes usable: the bit-rate or quality list by
    // stream control, the extra stream's lists by its video switch. Nothing can be saved.
    void failedReadEnablesByRules()
    {
        m_encode->onUpdateConfig(Tavu_Cfg_Encode, kMediaDevice, 2, m_encode->configBuffer(), 0);
        QVERIFY(w<QComboBox>(m_encode.get(), "comboBoxCho")->isEnabled());
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxResolutionMain")->currentText(), QString("1080P"));
        for (const char* name : {"comboBoxCompressionMain", "comboBoxResolutionMain", "comboBoxFPSMain",
                                 "comboBoxQualityMain", "comboBoxStreamCtrlMain", "comboBoxIFrameInterMain",
                                 "comboBoxQualityExtra", "comboBoxAudioEncodeMode"})
            QVERIFY2(!w<QWidget>(m_encode.get(), name)->isEnabled(), name);
        QVERIFY(!w<QCheckBox>(m_encode.get(), "checkBoxVideoMain")->isEnabled());
        QVERIFY(!w<QCheckBox>(m_encode.get(), "checkBoxVideoExtra")->isEnabled());
        for (const char* name : {"comboBoxBitRateMain", "comboBoxBitRateExtra", "comboBoxResolutionExtra",
                                 "comboBoxFPSExtra", "comboBoxStreamCtrlExtra", "comboBoxIFrameInterExtra"})
            QVERIFY2(w<QWidget>(m_encode.get(), name)->isEnabled(), name);
        QVERIFY(w<QCheckBox>(m_encode.get(), "checkBoxAudioExtra")->isEnabled());
        SentRecords none(m_encode.get());
        m_encode->onSaveConfig();
        QVERIFY(none.records.isEmpty());
    }

    // "ALL" asks for the whole device (-1); its reply is shown as the first channel.
    void allChannelsShowTheFirst()
    {
        m_encode->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_encode.get(), kWaitMs));
        loadEncode();
        auto* channels = w<QComboBox>(m_encode.get(), "comboBoxCho");
        QSignalSpy asked(m_encode.get(), &CConfigPageBase::updateConfigByChannelChanged);
        channels->setCurrentIndex(channels->count() - 1);
        QCOMPARE(channels->currentText(), QString("ALL"));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(1).toInt(), -1);
        bindRecorder(Tavu_DevType_DVR, -1);
        m_encode->onUpdateConfig(Tavu_Cfg_Encode, kMediaDevice, -1, m_encode->configBuffer(), 1);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(channels->currentText(), QString("1"));
        QCOMPARE(m_encode->currentChannel(), 0);
        QCOMPARE(m_encode->workingEntry(), &m_encode->record()->stLocalEncode[0]);
        m_encode->hide();
    }

    // A channel outside the record's entries shows nothing and saves nothing; the mirror entry of
    // a digital channel gets the edited format.
    void channelBounds()
    {
        bind(kMediaDevice, 70);
        CConfigPageBase::_commonInfo.nChannelNum = 100;
        QSignalSpy reselect(m_encode.get(), &CConfigPageBase::updateConfigByChannelChanged);
        loadEncode(70);
        QCOMPARE(reselect.count(), 1); // channel 70 is not listed: the first channel is asked for
        QCOMPARE(reselect.at(0).at(1).toInt(), 0);
        QVERIFY(!m_encode->workingEntry());
        SentRecords none(m_encode.get());
        m_encode->onSaveConfig();
        QVERIFY(none.records.isEmpty());

        bindRecorder(Tavu_DevType_NVR, 5);
        CConfigPageBase::_commonInfo.nChannelNum = 0;
        CConfigPageBase::_commonInfo.nExtChannelNum = 8;
        m_encode.reset(new CEncodeMediaConfig);
        tagTavu_EncodeConfigAll* r = m_encode->record();
        recorderRecord(r);
        r->nLocalChannels = 2;
        r->bDigitalEncode = 1;
        for (int j = 0; j < 8; ++j) {
            std::strcpy(r->stChannelStatus[j].szStatus, "Connected");
            r->byChannelEnable[j] = 1;
        }
        r->stRemoteEncode[3][0].stMain[0].stVideo = {8, 14, 0, 4, 20, 2048, 2};
        loadEncode(5);
        QCOMPARE(m_encode->workingEntry(), &r->stRemoteEncode[3][0]);
        w<QComboBox>(m_encode.get(), "comboBoxQualityMain")->setCurrentIndex(5);
        QCOMPARE(r->stRemoteEncode[3][0].stMain[0].stVideo.nQuality, 6);
        QCOMPARE(r->stRemoteEncode[5][5].stMain[0].stVideo.nQuality, 6); // the mirror
    }

    // The record received and saved unedited comes back as it came but for the fields the page
    // writes; before the library's answer a stream keeps its received rate.
    void encodeRoundTrip()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        r->bAudioCodecSelect = 1;
        r->dwAudioMask = (1u << 11) | (1u << 14);
        r->nAudioFormat = 14;
        loadEncode();
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_encode.get(), "comboBoxAudioEncodeMode")), (QStringList{"G711A_8K16b", "G711U_8K16b"}));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxAudioEncodeMode")->currentText(), QString("G711U_8K16b"));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxResolutionMain")->currentText(), QString("1080P"));
        QCOMPARE(w<QComboBox>(m_encode.get(), "comboBoxCompressionMain")->currentText(), QString("H.265"));
        const QByteArray before(m_encode->configBuffer(), m_encode->configLength());
        SentRecords sent(m_encode.get());
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].second, before);
        m_encode->onNotifySavedResult(Tavu_Cfg_Encode, 1);

        w<QCheckBox>(m_encode.get(), "checkBoxVideoExtra")->setChecked(false);
        QVERIFY(!w<QCheckBox>(m_encode.get(), "checkBoxAudioExtra")->isEnabled());
        QVERIFY(!w<QComboBox>(m_encode.get(), "comboBoxResolutionExtra")->isEnabled());
        w<QComboBox>(m_encode.get(), "comboBoxAudioEncodeMode")->setCurrentIndex(0);
        QByteArray rates = intBytes({1024, 2048, 3072});
        m_encode->onUpdateEncodeBitRateValue(0, rates.data(), 3000);
        m_encode->onSaveConfig();
        QCOMPARE(sent.records.size(), 2);
        QCOMPARE(int(r->stLocalEncode[2].stExtra[0].bVideoEnable), 0);
        QCOMPARE(r->stLocalEncode[2].stMain[0].stVideo.nBitRate, 3072);
        QCOMPARE(r->stLocalEncode[2].stExtra[0].stVideo.nBitRate, 512);
        QCOMPARE(r->nAudioFormat, 11);
    }

    // The remote preview row shows only for devices with that stream; its dialog edits a copy that
    // comes back into the record on OK only.
    void remotePreviewRow()
    {
        tagTavu_EncodeConfigAll* r = m_encode->record();
        m_encode->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_encode.get(), kWaitMs));
        loadEncode();
        QVERIFY(w<QToolButton>(m_encode.get(), "btnSet")->isHidden());

        r->bRemotePreview = 1;
        r->stPreview.stVideo = {7, 0, 0, 3, 25, 512, 2};
        r->stPreview.bEnable = 1;
        r->stPreviewAbility.dwCodecMask = 1u << 7;
        r->stPreviewAbility.dwResolutionMask = 0x1f;
        loadEncode();
        QVERIFY(!w<QToolButton>(m_encode.get(), "btnSet")->isHidden());
        QVERIFY(!w<QLabel>(m_encode.get(), "labelRemote")->isHidden());

        auto answer = [](bool ok) {
            QTimer::singleShot(0, [ok] {
                auto* d = qobject_cast<CMultiChannelConfig*>(QApplication::activeModalWidget());
                QVERIFY(d);
                // Closed before it is mapped, it would be given the focus unmapped.
                QVERIFY(KestoTest::waitShownWindowsExposed());
                w<QComboBox>(d, "comboBoxQuality")->setCurrentIndex(5);
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == (ok ? QLatin1String("OK") : QLatin1String("Cancel")))
                        QTest::mouseClick(b, Qt::LeftButton);
            });
        };
        const tagTavu_PREVIEW_FORMAT before = r->stPreview;
        answer(false);
        QTest::mouseClick(w<QToolButton>(m_encode.get(), "btnSet"), Qt::LeftButton);
        QVERIFY(std::memcmp(&r->stPreview, &before, sizeof before) == 0);

        answer(true);
        QTest::mouseClick(w<QToolButton>(m_encode.get(), "btnSet"), Qt::LeftButton);
        QCOMPARE(r->stPreview.stVideo.nQuality, 6);
        QCOMPARE(r->stPreview.stVideo.nBitRate, 2560);
        QCOMPARE(r->stPreviewAbility.dwResolutionMask, 0x1fu);
        QCOMPARE(m_encode->findChildren<CMultiChannelConfig*>().size(), 1); // one dialog, used again
        m_encode->hide();
    }

    // ---- camera image parameters ---------------------------------------------------------------

    void shutterSortAndLabels()
    {
        unsigned int times[] = {40000, 1000, 20000};
        CCameraParamConfig::sortShutters(times, 3);
        QCOMPARE(times[0], 40000u);
        QCOMPARE(times[1], 20000u);
        QCOMPARE(times[2], 1000u);
        QCOMPARE(CCameraParamConfig::shutterText(40000), QString("1/25"));
        QCOMPARE(CCameraParamConfig::shutterText(30000), QString("1/33"));

        tagTavu_CameraParamAll* r = m_camera->record();
        r->nShutterCount = 3;
        r->dwShutterTimes[0] = 40000;
        r->dwShutterTimes[1] = 1000;
        r->dwShutterTimes[2] = 20000;
        r->stCameraParamEx[2].nExposureMode = 2;
        loadCamera();
        QCOMPARE(mediaItemTexts(w<QComboBox>(m_camera.get(), "comboBoxExposureMode")),
                 (QStringList{"Auto", "HandOper1/25", "HandOper1/50", "HandOper1/1000"}));
        QCOMPARE(w<QComboBox>(m_camera.get(), "comboBoxExposureMode")->currentIndex(), 2);
        QCOMPARE(r->dwShutterTimes[1], 20000u);
        QVERIFY(w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeLower")->isHidden());

        // A count past the room of the list is cut to it.
        r->nShutterCount = 100000;
        r->bNoRedFaceSupport = 0x5a;
        loadCamera();
        QCOMPARE(w<QComboBox>(m_camera.get(), "comboBoxExposureMode")->count(), 1 + Tavu_CameraShutterCapacity);
        QCOMPARE(int(r->bNoRedFaceSupport), 0x5a);
    }

    void exposureWindow_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("0.1 to 80") << "0.1" << "80" << true << 100 << 80000;
        QTest::newRow("40.000") << "1.5" << "40.000" << true << 1500 << 40000;
        QTest::newRow("0.09 refused") << "0.09" << "80" << false << 0 << 0;
        QTest::newRow("above 80 refused") << "1" << "80.5" << false << 0 << 0;
        QTest::newRow("empty refused") << "" << "" << false << 0 << 0;
        QTest::newRow("0 and 80.0 as shown") << "0" << "80.0" << false << 0 << 0;
    }

    void exposureWindow()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(bool, saved);
        loadCamera();
        // Both limits 0 on the device: "0" and "80.0", refused as they stand.
        QCOMPARE(w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeLower")->text(), QString("0"));
        QCOMPARE(w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeUpper")->text(), QString("80.0"));
        w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeUpper")->setText(upper);
        w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeLower")->setText(lower);
        w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeUpper")->setText(upper);
        w<QComboBox>(m_camera.get(), "comboBoxSceneMode")->setCurrentIndex(2);
        w<QComboBox>(m_camera.get(), "comboBoxAGC")->setCurrentIndex(1);
        SentRecords sent(m_camera.get());
        QCOMPARE(m_camera->onSaveCameraConfig(), saved);
        // The scene is written before the window is checked; a refusal stops the rest.
        QCOMPARE(m_camera->record()->stCameraParamEx[2].nSceneMode, 2);
        QCOMPARE(m_camera->record()->stCameraParamEx[2].nAGC, saved ? 1 : 0);
        QCOMPARE(sent.records.size(), saved ? 1 : 0);
        if (saved) {
            QTEST(m_camera->record()->stCameraParamEx[2].nExposureTimeMin, "min");
            QTEST(m_camera->record()->stCameraParamEx[2].nExposureTimeMax, "max");
        } else {
            QCOMPARE(toast(), QString("The exposure time must be more than 0.1 ms and less than 80 ms"));
            QCOMPARE(m_camera->record()->stCameraParamEx[2].nExposureTimeMin, 0);
        }
    }

    // The lens distortion slider takes the device's bounds; a value outside them is shown and saved
    // at the nearest bound, one inside them as it is.
    void ldcSlider_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("lowest") << -10 << -10;
        QTest::newRow("highest") << 20 << 20;
        QTest::newRow("one past the top") << 21 << 20;
        QTest::newRow("one below the bottom") << -11 << -10;
    }
    void ldcSlider()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        tagTavu_CameraParamAll* r = m_camera->record();
        r->bLDCSupport = 1;
        r->sLDCMin = -10;
        r->sLDCMax = 20;
        r->stCameraParam[2].nLDCValue = stored;
        r->stCameraParamEx[2].nExposureMode = 1; // no time window to refuse
        r->nShutterCount = 1;
        r->dwShutterTimes[0] = 10000;
        loadCamera();
        auto* slider = w<QSlider>(m_camera.get(), "sliderLDC");
        QVERIFY(!slider->isHidden());
        QCOMPARE(slider->minimum(), -10);
        QCOMPARE(slider->maximum(), 20);
        QCOMPARE(slider->value(), shown);
        QCOMPARE(w<QLabel>(m_camera.get(), "labelLDCValue")->text(), QString::number(shown));
        QVERIFY(m_camera->onSaveCameraConfig());
        QCOMPARE(r->stCameraParam[2].nLDCValue, shown);

        // Each slider's value label follows the operator's moves, and only its own.
        const char* const pairs[][2] = {{"horizontalSliderDNCThreshold", "labelDNCThresholdValue"},
                                        {"horizontalSliderAESensitivity", "labelAESensitivityValue"},
                                        {"SoftPhotoAdjustSlider", "SoftPhotoAdjustSliderValue"},
                                        {"sliderLDC", "labelLDCValue"}};
        for (const auto& pair : pairs) {
            auto* moved = w<QSlider>(m_camera.get(), pair[0]);
            moved->setValue(moved->minimum());
            moved->setValue(moved->minimum() + 1);
            for (const auto& other : pairs) {
                const QString text = w<QLabel>(m_camera.get(), other[1])->text();
                const int value = w<QSlider>(m_camera.get(), other[0])->value();
                QVERIFY2(text == QString::number(value), other[1]);
            }
        }
    }

    void manualShutterSkipsWindow()
    {
        tagTavu_CameraParamAll* r = m_camera->record();
        r->nShutterCount = 1;
        r->dwShutterTimes[0] = 10000;
        r->stCameraParamEx[2].nExposureMode = 1;
        r->stCameraParamEx[2].nExposureTimeMin = 5;
        r->stCameraParamEx[2].nExposureTimeMax = 6;
        loadCamera();
        QVERIFY(m_camera->onSaveCameraConfig());
        QCOMPARE(r->stCameraParamEx[2].nExposureTimeMin, 5);
        QCOMPARE(r->stCameraParamEx[2].nExposureTimeMax, 6);
    }

    void upperFollowsLower()
    {
        loadCamera();
        w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeLower")->setText("50");
        w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeUpper")->setText("20");
        QCOMPARE(w<QLineEdit>(m_camera.get(), "lineEditExposureModeTimeUpper")->text(), QString("50"));
    }

    void slowShutter_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("5: middle") << 5 << "Middle" << 4;
        QTest::newRow("3: low") << 3 << "Low" << 2;
        QTest::newRow("6: strong") << 6 << "Strong" << 6;
        QTest::newRow("9: none selected, -2 written") << 9 << "" << -2;
        QTest::newRow("-1: none selected") << -1 << "" << -2;
    }

    void slowShutter()
    {
        QFETCH(int, stored);
        tagTavu_CameraParamAll* r = m_camera->record();
        r->stCameraParamEx[2].nSlowShutter = stored;
        r->stCameraParamEx[2].nExposureTimeMin = 100;
        r->stCameraParamEx[2].nExposureTimeMax = 30000;
        loadCamera();
        QTEST(w<QComboBox>(m_camera.get(), "comboBoxSlowShutter")->currentText(), "shown");
        QVERIFY(m_camera->onSaveCameraConfig());
        QTEST(r->stCameraParamEx[2].nSlowShutter, "saved");
    }

    // A stored value outside a fixed list leaves that list without a selection; saving writes -1.
    void outOfListWritesMinusOne()
    {
        tagTavu_CameraParamAll* r = m_camera->record();
        r->stCameraParamEx[2].nAGC = 2;
        r->stCameraParamEx[2].nIRCut = 5;
        r->stCameraParamEx[2].nSceneMode = -4;
        r->stCameraParam[2].nVideoProfile = 3;
        r->stCameraParamEx[2].nFlip = 1;
        r->stCameraParamEx[2].nExposureTimeMin = 100;
        r->stCameraParamEx[2].nExposureTimeMax = 30000;
        loadCamera();
        QCOMPARE(w<QComboBox>(m_camera.get(), "comboBoxAGC")->currentIndex(), -1);
        QVERIFY(m_camera->onSaveCameraConfig());
        QCOMPARE(r->stCameraParamEx[2].nAGC, -1);
        QCOMPARE(r->stCameraParamEx[2].nIRCut, -1);
        QCOMPARE(r->stCameraParamEx[2].nSceneMode, -1);
        QCOMPARE(r->stCameraParam[2].nVideoProfile, -1);
        QCOMPARE(r->stCameraParamEx[2].nFlip, 1); // a value the list shows comes back as it was
    }

    // Each "Upper"/"Level" edit follows its own OFF/ON switch, on load and on every change.
    void upperEditsFollowTheirSwitch_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("edit");
        QTest::newRow("gain") << "comboBoxAGC" << "lineEditAGCUpper";
        QTest::newRow("wide dynamic") << "comboBoxWideDynamic" << "lineEditWideDynamicUpper";
        QTest::newRow("clear fog") << "comboBoxClearFog" << "lineEditClearFogLevel";
    }
    void upperEditsFollowTheirSwitch()
    {
        QFETCH(QString, box);
        QFETCH(QString, edit);
        tagTavu_CameraParamAll* r = m_camera->record();
        r->bWideDynamicSupport = 1;
        r->bClearFogSupport = 1;
        r->stCameraParamEx[2].nAGC = 1;
        r->stCameraParam[2].nWideDynamic = 1;
        r->stClearFog[2].bEnable = 1;
        loadCamera();
        const QStringList edits{"lineEditAGCUpper", "lineEditWideDynamicUpper", "lineEditClearFogLevel"};
        for (const QString& name : edits)
            QVERIFY2(w<QLineEdit>(m_camera.get(), qPrintable(name))->isEnabled(), qPrintable(name));
        w<QComboBox>(m_camera.get(), qPrintable(box))->setCurrentIndex(0);
        for (const QString& name : edits)
            QCOMPARE(w<QLineEdit>(m_camera.get(), qPrintable(name))->isEnabled(), name != edit);
        w<QComboBox>(m_camera.get(), qPrintable(box))->setCurrentIndex(1);
        QVERIFY(w<QLineEdit>(m_camera.get(), qPrintable(edit))->isEnabled());
    }

    // Which controls show for which record flags and ability bytes.
    void visibility_data()
    {
        QTest::addColumn<QByteArray>("flags");  // header bytes 0..6, then no-red-face, LDC
        QTest::addColumn<QByteArray>("ability"); // set ability bytes: 174, 178, 216 as 'a', 'b', 'c'
        QTest::addColumn<int>("devType");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("dayNight");
        const QStringList base{"comboBoxExposureMode", "comboBoxDayNightMode", "comboBoxSceneMode"};
        QTest::newRow("nothing") << QByteArray(9, '\0') << QByteArray() << 0 << base
                                 << QStringList{"Star IR", "Full Color", "BlackAndWhiteMode"};
        QTest::newRow("everything") << QByteArray("\x01\x00\x01\x01\x01\x01\x01\x05\x07", 9) << QByteArray("ab")
                                    << 2
                                    << (base + QStringList{"comboBoxWideDynamic", "comboBoxClearFog",
                                                           "comboBoxParamMode", "comboBoxFisheyeSecene",
                                                           "comboBoxNoRedFaceExposure", "sliderLDC",
                                                           "lineEditDebugInfo"})
                                    << QStringList{"Star IR",   "Full Color",          "BlackAndWhiteMode",
                                                   "IntellMotionDetect", "WarmLight", "IntelligentInfrared",
                                                   "LicensePlateMode"};
        QTest::newRow("216 without others") << QByteArray(9, '\0') << QByteArray("c") << 2
                                            << (base + QStringList{"lineEditDebugInfo"}) << QStringList{};
        QTest::newRow("flags on bit 0 only") << QByteArray("\x02\x00\x02\x02\x02\x02\x02\x00\x00", 9)
                                             << QByteArray() << 0 << base
                                             << QStringList{"Star IR", "Full Color", "BlackAndWhiteMode"};
    }

    void visibility()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, ability);
        QFETCH(int, devType);
        CConfigPageBase::_commonInfo.nDevType = devType;
        m_ability[Tavu_Ability_CameraImageA] = ability.contains('a');
        m_ability[Tavu_Ability_CameraImageB] = ability.contains('b');
        m_ability[Tavu_Ability_CameraImageC] = ability.contains('c');
        tagTavu_CameraParamAll* r = m_camera->record();
        std::memcpy(r, flags.constData(), 7);
        r->bNoRedFaceSupport = quint8(flags.at(7));
        r->bLDCSupport = quint8(flags.at(8));
        loadCamera();
        const QStringList optional{"comboBoxExposureMode", "comboBoxDayNightMode", "comboBoxSceneMode",
                                   "comboBoxWideDynamic", "comboBoxClearFog", "comboBoxParamMode",
                                   "comboBoxFisheyeSecene", "comboBoxNoRedFaceExposure", "sliderLDC",
                                   "lineEditDebugInfo"};
        QStringList shown;
        for (const QString& name : optional) {
            QWidget* w = m_camera->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            if (w->isVisibleTo(m_camera.get()))
                shown << name;
        }
        QTEST(shown, "shown");
        QTEST(mediaItemTexts(w<QComboBox>(m_camera.get(), "comboBoxDayNightMode")), "dayNight");
        // The OFF/ON lists of the last two rows keep their fixed 50 x 22.
        QCOMPARE(w<QComboBox>(m_camera.get(), "comboBoxMirror")->size(),
                 QSize(int(50 * CMainIni::GetGuiScale()), int(22 * CMainIni::GetGuiScale())));

        // With KESTO_SCREENSHOT_DIR set, the form of each row is saved as camera-<row>.png.
        const QString folder = qEnvironmentVariable("KESTO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            m_camera->resize(1100, 760);
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
            QVERIFY(m_camera->grab().save(folder + "/camera-" + name + ".png"));
        }
    }

    // A save of channel 5 changes only channel 5's blocks (and the sorted shutter list); day/night
    // mode 3 marks the channel's motion block. Out-of-range values come back as the form holds them.
    void saveTouchesOnlyItsChannel()
    {
        bind(kMediaDevice, 5);
        QByteArray stored = pattern(int(sizeof(tagTavu_CameraParamAll)));
        auto* in = as<tagTavu_CameraParamAll>(stored);
        in->bIntellMotionSupport = 1;
        in->nShutterCount = 3;
        in->stCameraParamEx[5].nExposureMode = 0;
        in->stCameraParamEx[5].nExposureTimeMin = 1000;
        in->stCameraParamEx[5].nExposureTimeMax = 2000;
        in->stCameraParamEx[5].nDNCThreshold = 5;
        in->stIntellMotion[5].bEnable = 0;
        std::memcpy(m_camera->record(), stored.constData(), size_t(stored.size()));
        loadCamera(5);
        QCOMPARE(w<QSlider>(m_camera.get(), "horizontalSliderDNCThreshold")->value(), 10);
        const int mode3 = w<QComboBox>(m_camera.get(), "comboBoxDayNightMode")->findData(3);
        QVERIFY(mode3 >= 0);
        w<QComboBox>(m_camera.get(), "comboBoxDayNightMode")->setCurrentIndex(mode3);
        SentRecords sent(m_camera.get());
        QVERIFY(m_camera->onSaveCameraConfig());
        QCOMPARE(sent.records.size(), 1);
        const int param = int(offsetof(tagTavu_CameraParamAll, stCameraParam) + 5 * sizeof(tagTavu_CameraParam));
        const int ex = int(offsetof(tagTavu_CameraParamAll, stCameraParamEx) + 5 * sizeof(tagTavu_CameraParamEx));
        const int fog = int(offsetof(tagTavu_CameraParamAll, stClearFog) + 5 * sizeof(tagTavu_CameraClearFog));
        const int motion = 23288 + 1056 * 5;
        QCOMPARE(param, 1328);
        const QByteArray back = sent.records[0].second;
        QCOMPARE(diffOutside(back, stored,
                             {{param, param + 264},
                              {ex, ex + 84},
                              {fog, fog + 12},
                              {motion, motion + 1},
                              {22284, 22284 + 12},
                              {23228, 23232}}),
                 QString());
        QCOMPARE(int(quint8(back.at(motion))), 1);
        auto* out = reinterpret_cast<const tagTavu_CameraParamAll*>(back.constData());
        QCOMPARE(out->stCameraParamEx[5].nDayNightMode, 3);
        QCOMPARE(out->stCameraParamEx[5].nDNCThreshold, 10);
        QCOMPARE(out->stCameraParamEx[5].nExposureTimeMin, 1000);
        QVERIFY(out->dwShutterTimes[0] >= out->dwShutterTimes[1] && out->dwShutterTimes[1] >= out->dwShutterTimes[2]);
    }

    // The image mode combo is written only when it is shown and the device takes it.
    void imageModeWrite_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("ability174");
        QTest::addColumn<int>("saved");
        QTest::newRow("shown, ability") << true << true << 2;
        QTest::newRow("shown, no ability") << true << false << 1;
        QTest::newRow("hidden, ability") << false << true << 1;
    }

    void imageModeWrite()
    {
        QFETCH(bool, supported);
        QFETCH(bool, ability174);
        m_ability[Tavu_Ability_CameraImageA] = ability174;
        tagTavu_CameraParamAll* r = m_camera->record();
        r->bParamModeSupport = supported;
        r->stCameraParam[2].nParamMode = 1;
        r->stCameraParamEx[2].nExposureTimeMin = 100;
        r->stCameraParamEx[2].nExposureTimeMax = 200;
        loadCamera();
        w<QComboBox>(m_camera.get(), "comboBoxParamMode")->setCurrentIndex(2);
        QVERIFY(m_camera->onSaveCameraConfig());
        QTEST(r->stCameraParam[2].nParamMode, "saved");
    }

    void fisheyeScenes_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<QStringList>("scenes");
        QTest::addColumn<int>("saved");
        QTest::newRow("ceiling") << 0 << QStringList{"ORIG", "R", "P360_SEPE", "RRRR_R"} << 6;
        QTest::newRow("wall") << 2 << QStringList{"ORIG"} << 3;
        QTest::newRow("table") << 1 << QStringList{} << 0;
    }

    void fisheyeScenes()
    {
        QFETCH(int, mount);
        tagTavu_CameraParamAll* r = m_camera->record();
        r->bFisheyeSupport = 1;
        r->nFisheyeMount = mount;
        r->nFisheyeScene = 6;
        r->stCameraParamEx[2].nExposureTimeMin = 100;
        r->stCameraParamEx[2].nExposureTimeMax = 200;
        loadCamera();
        QTEST(mediaItemTexts(w<QComboBox>(m_camera.get(), "comboBoxFisheyeSecene")), "scenes");
        QVERIFY(!w<QComboBox>(m_camera.get(), "comboBoxFisheyeApp")->isEnabled());
        QVERIFY(m_camera->onSaveCameraConfig());
        QTEST(r->nFisheyeScene, "saved");
        QCOMPARE(r->nFisheyeMount, mount);
    }

    // The debug commands go to the whole device after the operator confirmed; nothing without a
    // text or a confirmation.
    void debugCommands()
    {
        CConfigPageBase::_commonInfo.nDevType = Tavu_DevType_IPC;
        loadCamera();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        w<QLineEdit>(m_camera.get(), "lineEditDebugInfo")->clear();
        m_camera->on_btnSend_clicked();
        QVERIFY(m_questions.isEmpty());
        w<QLineEdit>(m_camera.get(), "lineEditDebugInfo")->setText("ircut 1");
        m_nAnswer = 1; // "No"
        m_camera->on_btnSend_clicked();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.at(0).contains("ircut 1"));
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig").isEmpty());
        m_nAnswer = 0;
        m_camera->on_btnSend_clicked();
        m_camera->on_btnSave_clicked();
        QCOMPARE(m_questions.size(), 3);
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig");
        TavuTest_RecordCalls(false);
        QCOMPARE(calls.size(), 2);
        QVERIFY2(calls.at(0).startsWith(QString("%1, -1, 348, ").arg(kMediaDevice)) && calls.at(0).endsWith(", 7"),
                 qPrintable(calls.at(0)));
        QVERIFY2(calls.at(1).startsWith(QString("%1, -1, 349, ").arg(kMediaDevice)) && calls.at(1).endsWith(", 10"),
                 qPrintable(calls.at(1)));
        settle();
        // A long text goes out whole.
        w<QLineEdit>(m_camera.get(), "lineEditDebugInfo")->setText(QString(1500, 'x'));
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_camera->on_btnSend_clicked();
        const QStringList longCall = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig");
        TavuTest_RecordCalls(false);
        QCOMPARE(longCall.size(), 1);
        QVERIFY2(longCall.at(0).endsWith(", 1500"), qPrintable(longCall.at(0).right(20)));
        settle();
        // The device's refusal shows nothing (its success is told by the frame), and the page's own
        // record is not involved: the page stays as it was.
        clearToast();
        m_camera->onNotifySavedResult(Tavu_Cfg_CameraDebugText, -1);
        m_camera->onNotifySavedResult(Tavu_Cfg_CameraDebugSave, 0);
        QCOMPARE(toast(), QString());
        QVERIFY(m_camera->isEnabled());
    }
};

KESTO_TEST(TestMediaPages)
#include "tst_mediapages.moc"
