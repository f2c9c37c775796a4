// The snapshot encoding page: which resolutions and intervals it offers, which entry it shows and
// which it writes, on records built in the test and fed through its update slot.
#include "testregistry.h"

#include "configtestpage.h"

#include "deviceconfig/media/cencodesnapshotconfig.h"

#include <QComboBox>
#include <QTest>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// Drives the snapshot encoding page without a device. Before each test a fresh page is bound to a
// device and channel and its record filled by hand; the test then feeds that record through the
// page's update slot, reads the combo boxes, and saves. What a save did is judged from the record
// itself and from the messages captured on their way out. Two static helpers of the page, for
// resolutions and intervals, are checked directly with plain values. The binding and the device
// type are shared state outside the page, so they must be set before the load that depends on
// them.
const long kSnapDevice = 4343;

// A missing combo box aborts the run through qFatal, so callers use the result without a null
// check.
QComboBox* box(QWidget* page, const char* name)
{
    QComboBox* found = page->findChild<QComboBox*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QStringList snapItemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TestSnapshotPage : public QObject
{
    Q_OBJECT

private:
    // Owns the page under test; references from snap() point into its record and die with it.
    std::unique_ptr<CEncodeSnapShotConfig> m_page;

    // Hands the page its own buffer, so whatever a test wrote through record() beforehand is what
    // gets loaded. An nResult of 0 plays a failed read.
    void load(int nChannel = 2, int nResult = 1)
    {
        m_page->onUpdateConfig(Tavu_Cfg_EncodeSnap, kSnapDevice, nChannel, m_page->configBuffer(), nResult);
    }
    tagTavu_VIDEO_FORMAT& snap(int c) { return m_page->record()->stLocalEncode[c].stSnap[0].stVideo; }

private slots:
    // The page goes first, then the shared binding is cleared.
    void cleanupTestCase()
    {
        m_page.reset();
        bind(0, 0);
    }

    void init()
    {
        // Binding and device type are in place before the page is constructed.
        bind(kSnapDevice, 2);
        CConfigPageBase::_commonInfo.nDevType = Tavu_DevType_DVR;
        m_page.reset(new CEncodeSnapShotConfig);
        tagTavu_EncodeConfigAll* r = m_page->record();
        // Zeroing leaves the channel masks empty, so the device mask set next decides what is
        // offered.
        std::memset(r, 0, sizeof *r);
        r->dwSnapDeviceResMask = 0xffffffffu;
        for (int c : {0, 2}) {
            r->stLocalEncode[c].stMain[0].stVideo.nResolution = 14; // 1080P
            // Makes the channel use its own snapshot entry; with 0 here the page shows entry 0
            // instead.
            r->stRemoteEncode[c][c].stSnap[0].bVideoEnable = 1;
        }
        // Channel 2 holds resolution 3 (CIF), quality 5 (Better) and rate -3 (3 seconds). Entry 0
        // differs in all three, so a mix-up between the entries shows.
        snap(2) = {5, 3, 0, 5, -3, 0, 0};
        snap(0) = {5, 0, 0, 2, 1, 0, 0};
    }

    void offeredResolutions_data()
    {
        QTest::addColumn<unsigned int>("mask");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QVector<int>>("rows");
        // Row numbers do not follow picture size: 19 and 25 to 29 also fit under 1080P, while 15
        // to 18 do not. The limit therefore cannot be a comparison of row numbers.
        const QVector<int> upTo1080P = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 25, 26, 27, 28, 29};
        QTest::newRow("everything, 8M main: capped at 1080P") << 0xffffffffu << 22 << 0 << upTo1080P;
        QTest::newRow("main stream 720P bounds") << 0xffffffffu << 11 << 0
                                                 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25, 26, 27};
        // Bit 18 is set and equals the main stream's row, yet it is dropped, because the 1080P cap
        // applies on top of the main stream's limit.
        QTest::newRow("mask picks rows") << ((1u << 3) | (1u << 14) | (1u << 18) | (1u << 29)) << 18 << 0
                                         << QVector<int>{3, 14, 29};
        QTest::newRow("empty mask") << 0u << 14 << 0 << QVector<int>{};
        // 480-line D1 (337920) fits under a 480-line 960H (445440) main stream, VGA (307200) too.
        QTest::newRow("480-line counts") << 0x1fu << 10 << 1 << QVector<int>{0, 1, 2, 3, 4};
        QTest::newRow("main row outside the table") << 0xffffffffu << 40 << 0 << QVector<int>{};
    }
    void offeredResolutions()
    {
        QFETCH(unsigned int, mask);
        QFETCH(int, main);
        QFETCH(int, standard);
        QFETCH(QVector<int>, rows);
        QCOMPARE(CEncodeSnapShotConfig::offeredResolutions(mask, main, standard), rows);
    }

    void intervalLists()
    {
        const auto camera = CEncodeSnapShotConfig::intervals(Tavu_DevType_IPC);
        // The checked points fit 5 to 120 in steps of one (116 entries, indexes 0 to 115) followed
        // by 300 to 3600 in steps of 300 (12 more).
        QCOMPARE(camera.size(), 128);
        QCOMPARE(camera.first(), qMakePair(QString("5"), -5));
        QCOMPARE(camera.at(115), qMakePair(QString("120"), -120));
        QCOMPARE(camera.at(116), qMakePair(QString("300"), -300));
        QCOMPARE(camera.last(), qMakePair(QString("3600"), -3600));
        const auto recorder = CEncodeSnapShotConfig::intervals(Tavu_DevType_DVR);
        QVector<int> codes;
        QStringList texts;
        for (const auto& item : recorder) {
            texts << item.first;
            codes << item.second;
        }
        QCOMPARE(texts, (QStringList{"0.5", "1", "2", "3", "4", "5"}));
        // Intervals of two seconds and up are stored as negated seconds; 2 stands for half a
        // second and 1 for one second.
        QCOMPARE(codes, (QVector<int>{2, 1, -2, -3, -4, -5}));
    }

    // Loading selects the stored values; an unedited save sends the record unchanged.
    void loadAndUneditedSave()
    {
        load();
        QCOMPARE(box(m_page.get(), "comboBoxResolution")->currentText(), QString("CIF"));
        QCOMPARE(box(m_page.get(), "comboBoxQuality")->currentText(), QString("Better"));
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->currentText(), QString("3"));
        QVERIFY(!snapItemTexts(box(m_page.get(), "comboBoxResolution")).contains("4M"));
        // A deep copy, taken after loading and before saving, so it cannot change along with the
        // page's buffer.
        const QByteArray before(m_page->configBuffer(), m_page->configLength());
        SentRecords sent(m_page.get());
        m_page->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, int(Tavu_Cfg_EncodeSnap));
        QVERIFY(sent.records[0].second == before);
    }

    void editsWriteTheChannelEntry()
    {
        load();
        box(m_page.get(), "comboBoxResolution")->setCurrentIndex(box(m_page.get(), "comboBoxResolution")->findText("720P"));
        box(m_page.get(), "comboBoxQuality")->setCurrentIndex(0);
        box(m_page.get(), "comboBoxInterval")->setCurrentIndex(0);
        SentRecords sent(m_page.get());
        m_page->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(snap(2).nResolution, 11);
        // Quality is stored as list index plus one, so index 0 becomes 1.
        QCOMPARE(snap(2).nQuality, 1);
        QCOMPARE(snap(2).nFrameRate, 2);
        QCOMPARE(snap(0).nQuality, 2); // entry 0 untouched
    }

    // The entry-choice bit clear: entry 0 is shown, and the save goes into the channel's own entry
    // all the same; entry 0 keeps what it held.
    void clearChoiceShowsEntryZeroSavesOwn()
    {
        // Channel 2 keeps its own values of 3, 5 and -3, which must not be shown.
        m_page->record()->stRemoteEncode[2][2].stSnap[0].bVideoEnable = 0;
        const tagTavu_VIDEO_FORMAT first = snap(0);
        load();
        QCOMPARE(box(m_page.get(), "comboBoxResolution")->currentText(), QString("D1"));
        QCOMPARE(box(m_page.get(), "comboBoxQuality")->currentText(), QString("Worse"));
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->currentText(), QString("1"));
        box(m_page.get(), "comboBoxQuality")->setCurrentIndex(5);
        m_page->onSaveConfig();
        QCOMPARE(snap(2).nQuality, 6);
        // Resolution 0 and rate 1 were never edited: they come from the shown entry 0 and replace
        // channel 2's 3 and -3.
        QCOMPARE(snap(2).nResolution, 0);
        QCOMPARE(snap(2).nFrameRate, 1);
        QCOMPARE(std::memcmp(&snap(0), &first, sizeof first), 0);
    }

    // Masks: the channel's when set, else the device's; both empty leave an empty list that saves
    // "D1". Values outside their lists show and save the first item.
    void masksAndUnknownValues()
    {
        tagTavu_EncodeConfigAll* r = m_page->record();
        r->dwSnapResMask[2] = (1u << 3) | (1u << 11);
        // Qualities run from 1 to 6 and 77 is no interval code, so neither value has a list item.
        snap(2).nQuality = 9;
        snap(2).nFrameRate = 77;
        load();
        QCOMPARE(snapItemTexts(box(m_page.get(), "comboBoxResolution")), (QStringList{"CIF", "720P"}));
        QCOMPARE(box(m_page.get(), "comboBoxQuality")->currentText(), QString("Worst"));
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->currentText(), QString("0.5"));
        m_page->onSaveConfig();
        QCOMPARE(snap(2).nQuality, 1);
        QCOMPARE(snap(2).nFrameRate, 2);
        m_page->onNotifySavedResult(Tavu_Cfg_EncodeSnap, 1);

        r->dwSnapResMask[2] = 0;
        r->dwSnapDeviceResMask = 0;
        // A non-zero start value proves that the save really writes 0 when the list is empty.
        snap(2).nResolution = 3;
        load();
        QCOMPARE(box(m_page.get(), "comboBoxResolution")->count(), 0);
        m_page->onSaveConfig();
        QCOMPARE(snap(2).nResolution, 0);
    }

    void cameraIntervals()
    {
        // Changed after the page was built, so the interval list has to follow the type at load
        // time.
        CConfigPageBase::_commonInfo.nDevType = Tavu_DevType_IPC;
        snap(2).nFrameRate = -600;
        load();
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->count(), 128);
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->itemText(0), QString("5"));
        QCOMPARE(box(m_page.get(), "comboBoxInterval")->currentText(), QString("600"));
    }

    // Answers for another type, device or channel change nothing; a failed read disables the
    // inputs and sends nothing; a channel beyond the record's entries shows nothing.
    void answersAndFailures()
    {
        // Each answer is wrong in just one respect: type, device, then channel. The quality list
        // stays empty because only a matching answer fills it.
        m_page->onUpdateConfig(Tavu_Cfg_Encode, kSnapDevice, 2, m_page->configBuffer(), 1);
        m_page->onUpdateConfig(Tavu_Cfg_EncodeSnap, kSnapDevice + 1, 2, m_page->configBuffer(), 1);
        m_page->onUpdateConfig(Tavu_Cfg_EncodeSnap, kSnapDevice, 3, m_page->configBuffer(), 1);
        QCOMPARE(box(m_page.get(), "comboBoxQuality")->count(), 0);

        SentRecords sent(m_page.get());
        load(2, 0);
        QVERIFY(!box(m_page.get(), "comboBoxResolution")->isEnabled());
        m_page->onSaveConfig();
        QCOMPARE(sent.records.size(), 0);

        // The binding moves to 64 as well, so the answer matches it and only the entry range can
        // turn it down.
        bind(kSnapDevice, 64);
        load(64, 1);
        QVERIFY(!box(m_page.get(), "comboBoxResolution")->isEnabled());
        m_page->onSaveConfig();
        QCOMPARE(sent.records.size(), 0);
    }

    // Bound to the device itself, the page edits the first channel.
    void deviceBindingEditsChannelZero()
    {
        bind(kSnapDevice, -1);
        // The answer must carry the bound channel, -1, to be accepted; the page then maps it to
        // entry 0.
        load(-1, 1);
        QCOMPARE(box(m_page.get(), "comboBoxQuality")->currentText(), QString("Worse"));
        box(m_page.get(), "comboBoxQuality")->setCurrentIndex(5);
        SentRecords sent(m_page.get());
        m_page->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(snap(0).nQuality, 6);
    }
};

KESTO_TEST(TestSnapshotPage)
#include "tst_snapshotpage.moc"
