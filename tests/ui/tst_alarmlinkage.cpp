// The parts every device alarm page shares: the week plan dialog, the linkage panel (checked on the
// video loss page, which is the panel and little else) and the motion region grids.
#include "testregistry.h"
#include "shownwindows.h"
#include "testlanguage.h"

#include "tst_alarmfixture.h"

#include "deviceconfig/alarm/calarmperiod.h"
#include "deviceconfig/alarm/careaselect.h"
#include "deviceconfig/alarm/chyareaselect.h"
#include "deviceconfig/alarm/chymotiondetectarea.h"
#include "deviceconfig/alarm/calarminputconfig.h"
#include "deviceconfig/alarm/cvdblinddetect.h"
#include "deviceconfig/alarm/cvdmotiondetect.h"
#include "deviceconfig/alarm/cvdvideoloss.h"
#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "deviceconfig/intelligent/cblurcheckalarmconfig.h"
#include "deviceconfig/intelligent/cdvrhumandetect.h"
#include "deviceconfig/intelligent/cfacedetectconfig.h"
#include "deviceconfig/intelligent/cfacemotiondetectconfig.h"
#include "deviceconfig/intelligent/clprdetectconfig.h"
#include "ui_calarmlinkagepanel.h"
#include <QCheckBox>
#include "widgets/calarmperiodweekdaywidget.h"
#include "widgets/ccheckgroupwidget.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace KestoTest;
using namespace AlarmTest;

namespace {

using Section = QVector<int>; // enable, start h, m, s, end h, m, s

// The inverse of values(). QVector::value() gives 0 for a missing index, so a shorter list leaves
// the remaining fields at zero.
tagTavu_TimeSection section(const Section& v)
{
    tagTavu_TimeSection s;
    s.bEnable = v.value(0);
    s.nStartHour = v.value(1);
    s.nStartMinute = v.value(2);
    s.nStartSecond = v.value(3);
    s.nEndHour = v.value(4);
    s.nEndMinute = v.value(5);
    s.nEndSecond = v.value(6);
    return s;
}

// Turns a section into its seven numbers in the order section() takes them, so that two sections
// are compared field by field.
Section values(const tagTavu_TimeSection& s)
{
    return {s.bEnable, s.nStartHour, s.nStartMinute, s.nStartSecond, s.nEndHour, s.nEndMinute, s.nEndSecond};
}

// A record the page can show and save as it is: 8 channels, the alarm on, each linkage offered.
// The delays of 30 and 20 lie inside the accepted ranges, so a test that leaves them alone is not
// refused. No outputs hides the alarm output rows, and bRecord = false hides the record row.
QByteArray videoLoss(int nOutputs = 2, bool bRecord = true)
{
    QByteArray data = blank<tagTavu_VideoLossConfig>();
    auto* r = as<tagTavu_VideoLossConfig>(data);
    r->bRecordSupport = bRecord ? 1 : 0;
    r->bSnapshotSupport = 1;
    r->bPtzSupport = 1;
    r->bFtpSupport = 1;
    r->bWriteLogSupport = 1;
    r->bPhoneReportSupport = 1;
    r->nChannelNum = 8;
    r->nAlarmOutNum = nOutputs;
    r->bEnable = 1;
    r->stLinkage.nRecordDelay = 30;
    r->stLinkage.nAlarmOutDelay = 20;
    return data;
}

// isVisibleTo() tells whether a label would show along with the page, so the window need not be on
// screen. Names are not made unique, because the page and the panel inside it can use the same
// one; the list is sorted so that it compares without regard to the order of the children.
QStringList visibleLabels(QWidget* page)
{
    QStringList shown;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisibleTo(page) && label->objectName().startsWith(QLatin1String("label")))
            shown << label->objectName();
    }
    shown.sort();
    return shown;
}

// The pages that carry the linkage panel, each with a record that offers every switch the page can
// show (on a recorder with the alarm sound ability).
struct SwitchPage {
    // Makes a new page without a parent; the caller owns it.
    std::function<CConfigPageBase*()> create;
    // Sets the support fields in a zeroed record as long as the page's own, so what it does not
    // set stays off.
    std::function<void(char*)> offerAll;
};

// Support bytes 0 to 5, then the channel counts at 8 and 12 and the outputs at 16: the header of
// the video loss, blind, blur, face, plate, face motion and human detection records.
void offerHeader(char* record)
{
    for (int b = 0; b < 6; ++b)
        record[b] = 1;
    // 8 channels, no extra ones and 2 outputs, copied as one block of three 4-byte numbers to
    // bytes 8 to 19. memcpy() does this without needing an aligned pointer into the record.
    const int counts[3] = {8, 0, 2};
    std::memcpy(record + 8, counts, sizeof counts);
}

// Keyed by class name, which order_data() uses both as row tag and to look the page up. Seven
// pages share offerHeader(); the other three set their fields by name. A page added here also
// needs its expected rows in order_data(), which compares the number of entries.
const std::map<QString, SwitchPage>& switchPages()
{
    static const std::map<QString, SwitchPage> pages = {
        {"CVDVideoLoss", {[] { return new CVDVideoLoss; }, offerHeader}},
        {"CVDBlindDetect", {[] { return new CVDBlindDetect; }, offerHeader}},
        {"CVDMotionDetect", {[] { return new CVDMotionDetect; },
                             [](char* record) {
                                 auto* r = reinterpret_cast<tagTavu_MotionDetectConfig*>(record);
                                 r->bPhoneReportSupport = r->bRecordSupport = r->bSnapshotSupport = r->bFtpSupport =
                                     r->bPtzSupport = r->bWriteLogSupport = 1;
                                 r->nChannelNum = 8;
                                 r->nAlarmOutNum = 2;
                             }}},
        {"CAlarmInputConfig", {[] { return new CAlarmInputConfig; },
                               [](char* record) {
                                   auto* r = reinterpret_cast<tagTavu_AlarmInConfig*>(record);
                                   r->bPhoneReportSupport = r->bAlarmTypeSupport = r->bBuzzerSupport =
                                       r->bFtpSupport = r->bWriteLogSupport = r->bPtzSupport = r->bRecordSupport =
                                           r->bSnapshotSupport = 1;
                                   r->nLocalAlarmInNum = 4;
                                   r->nAnalogChannelNum = 8;
                                   r->nAlarmOutNum = 2;
                               }}},
        {"CVideoAnalyseConfig", {[] { return new CVideoAnalyseConfig; },
                                 [](char* record) {
                                     auto* r = reinterpret_cast<tagTavu_VideoAnalyseCfg*>(record);
                                     // No FTP or buzzer field is set here, although order_data()
                                     // expects both switches on this page.
                                     r->bShowPhoneReport = r->bShowSnapshot = r->bShowPtz = r->bShowWriteLog = 1;
                                     r->nChannelCount1 = 8;
                                     r->nAlarmOutCount = 2;
                                     // This support is kept for each channel, so it is set for the
                                     // one bindRecorder() binds.
                                     r->byPeaSupport[Channel] = 1;
                                 }}},
        {"CBlurCheckAlarmConfig", {[] { return new CBlurCheckAlarmConfig; }, offerHeader}},
        {"CFaceDetectConfig", {[] { return new CFaceDetectConfig; }, offerHeader}},
        {"CFaceMotionDetectConfig", {[] { return new CFaceMotionDetectConfig; }, offerHeader}},
        {"CLPRDetectConfig", {[] { return new CLPRDetectConfig; }, offerHeader}},
        {"CDVRHumanDetect", {[] { return new CDVRHumanDetect; }, offerHeader}},
    };
    return pages;
}

} // namespace

// Checks the week plan dialog alone, without a page. A plan is a sheet of seven days with six
// sections each; the tests hand one to setTimePeriod(), click cells in a day bar, close the dialog
// with OK or Cancel and look at the dialog's own sheet and at its signal.
class TestAlarmSchedule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }
    void cleanupTestCase() { restoreFrame(); }
    void init() { clearToast(); }

    // Monday loaded with the given sections; "edited" adds the half hour 20:00-20:30 by a click
    // before OK. Untouched days and untouched spans come back as they were.
    void normalisation_data()
    {
        QTest::addColumn<QVector<Section>>("loaded");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QVector<Section>>("written");
        // What an edited day writes into a slot without a period: disabled, from 00:00 to 24:00.
        const Section unused{0, 0, 0, 0, 24, 0, 0};
        // The half hour that a click on cell 40 adds: 40 / 2 gives 20:00, and the cell ends at
        // 20:30.
        const Section evening{1, 20, 0, 0, 20, 30, 0};
        // Holds odd seconds, a period inside one half hour, a minute of 99, a period that ends
        // before it starts and sections of zeros. Without an edit none of them may be tidied up.
        QTest::newRow("unedited day kept byte for byte")
            << QVector<Section>{{1, 8, 15, 7, 9, 45, 3}, {1, 8, 10, 0, 8, 20, 0}, {0, 3, 99, 0, 1, 0, 0},
                                {1, 22, 0, 0, 6, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}
            << false
            << QVector<Section>{{1, 8, 15, 7, 9, 45, 3}, {1, 8, 10, 0, 8, 20, 0}, {0, 3, 99, 0, 1, 0, 0},
                                {1, 22, 0, 0, 6, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
        QTest::newRow("unedited five periods kept")
            << QVector<Section>{{1, 1, 0, 0, 2, 0, 0}, {1, 3, 0, 0, 4, 0, 0}, {1, 5, 0, 0, 6, 0, 0},
                                {1, 7, 0, 0, 8, 0, 0}, {1, 9, 0, 0, 10, 0, 0}, unused}
            << false
            << QVector<Section>{{1, 1, 0, 0, 2, 0, 0}, {1, 3, 0, 0, 4, 0, 0}, {1, 5, 0, 0, 6, 0, 0},
                                {1, 7, 0, 0, 8, 0, 0}, {1, 9, 0, 0, 10, 0, 0}, unused};
        // 08:10-08:20 lies inside a single half-hour cell and 22:00-06:00 ends before it starts;
        // neither outlives an edit of the day, even though the click was elsewhere.
        QTest::newRow("edited: 08:10-08:20 and 22:00-06:00 vanish, disabled ones are unused")
            << QVector<Section>{{1, 8, 10, 0, 8, 20, 0}, {1, 22, 0, 0, 6, 0, 0}, {0, 3, 0, 0, 4, 0, 0},
                                unused, unused, unused}
            << true << QVector<Section>{evening, unused, unused, unused, unused, unused};
        // 08:00-10:00 and 09:00-11:00 become one section, 08:00-11:00. The result is packed from
        // slot 0 in order of time, with the clicked half hour after it.
        QTest::newRow("edited: overlapping sections merge")
            << QVector<Section>{{1, 8, 0, 0, 10, 0, 0}, {1, 9, 0, 0, 11, 0, 0}, unused, unused, unused, unused}
            << true << QVector<Section>{{1, 8, 0, 0, 11, 0, 0}, evening, unused, unused, unused, unused};
        // 08:15 and 09:45 lie off the half-hour grid. Rewriting the day must not round them,
        // because the click touched a different span.
        QTest::newRow("edited: a span left alone keeps its exact times")
            << QVector<Section>{{1, 8, 15, 0, 9, 45, 0}, unused, unused, unused, unused, unused} << true
            << QVector<Section>{{1, 8, 15, 0, 9, 45, 0}, evening, unused, unused, unused, unused};
        // The hours -5 and 99 become 0 and 24, which fills the whole day. The click on cell 40
        // therefore clears a half hour instead of adding one and splits the day into 00:00-20:00
        // and 20:30-24:00.
        QTest::newRow("edited: out-of-day times brought into the day")
            << QVector<Section>{{1, -5, 0, 0, 99, 0, 0}, unused, unused, unused, unused, unused} << true
            << QVector<Section>{{1, 0, 0, 0, 20, 0, 0}, {1, 20, 30, 0, 24, 0, 0}, unused, unused, unused, unused};
    }
    void normalisation()
    {
        QFETCH(QVector<Section>, loaded);
        QFETCH(bool, edited);
        QFETCH(QVector<Section>, written);
        tagTavu_WorkSheet sheet;
        // A fill other than zero lets the last check notice if a day that was not edited gets
        // cleared or tidied.
        std::memset(&sheet, 0x5a, sizeof sheet);
        for (int i = 0; i < 6; ++i)
            sheet.stSection[1][i] = section(loaded[i]);
        // Copied before the dialog receives a pointer to the sheet, so the comparison does not
        // depend on what the dialog does with it.
        const tagTavu_WorkSheet original = sheet;

        CAlarmPeriod dialog;
        QSignalSpy emitted(&dialog, &CAlarmPeriod::getAlarmPeriod);
        dialog.setTimePeriod(&sheet, true);
        dialog.show();
        // clickCell() works out its point from the bar's width and row height, which need the laid
        // out window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        if (edited)
            clickCell(dialog.dayBar(1), 40);
        dialog.okButton()->click();
        // OK emits exactly once, also when nothing was edited.
        QCOMPARE(emitted.count(), 1);
        QVector<Section> got;
        for (int i = 0; i < 6; ++i)
            got << values(dialog._workSheet.stSection[1][i]);
        QCOMPARE(got, written);
        // The days beside the edited one are compared as raw bytes, since their fill pattern is no
        // meaningful time.
        for (int d : {0, 2, 3, 4, 5, 6})
            QVERIFY(std::memcmp(dialog._workSheet.stSection[d], original.stSection[d], sizeof original.stSection[d]) == 0);
    }

    void cancelRestoresAndEmitsNothing()
    {
        tagTavu_WorkSheet sheet;
        std::memset(&sheet, 0, sizeof sheet);
        CAlarmPeriod dialog;
        QVERIFY(dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout_3")));
        QSignalSpy emitted(&dialog, &CAlarmPeriod::getAlarmPeriod);
        dialog.setTimePeriod(&sheet, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // Cell 3 is 01:30 to 02:00 on an empty day, so there is a real edit for Cancel to drop.
        clickCell(dialog.dayBar(0), 3);
        dialog.cancelButton()->click();
        QCOMPARE(emitted.count(), 0);
        QVERIFY(std::memcmp(&dialog._workSheet, &sheet, sizeof sheet) == 0);
        QVERIFY(!dialog.isVisible());
    }
};

// Each test gets a new video loss page on a freshly bound recorder, hands it a record with
// deliver(), works the widgets and then looks either at the page's buffer or at what applyConfig()
// sent, as collected by SentRecords.
class TestLinkagePanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made by init() and deleted by cleanup(), thus new for each data row as well.
    CVDVideoLoss* m_page = nullptr;

    // Searched from the panel down, because the object name is a common one; the region dialogs
    // give it to all three of their buttons.
    QToolButton* periodButton() const
    {
        return m_page->findChild<CAlarmLinkagePanel*>()->findChild<QToolButton*>(QStringLiteral("CommonToolButton"));
    }

    // Reaches the page's own widgets and those of the panel inside it. findChild() returns null
    // for an unknown name or another type, so the name must match the form's object name.
    template <typename T>
    T* w(const char* name) const
    {
        return m_page->findChild<T*>(QLatin1String(name));
    }
    // A view of the page's live buffer, not a copy: it shows what has been written so far, whether
    // or not it was sent.
    tagTavu_VideoLossConfig* record() { return reinterpret_cast<tagTavu_VideoLossConfig*>(m_page->configBuffer()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }
    void cleanupTestCase() { restoreFrame(); }
    void init()
    {
        clearToast();
        // Bound before the page is made, so that a page never meets the device data of the
        // previous test.
        bindRecorder();
        m_page = new CVDVideoLoss;
        m_page->resize(1000, 700);
        m_page->show();
    }
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
    }

    // The delays as typed: refused with their toast (nothing sent), or saved. Each value goes into
    // the record before it is checked: a refusal leaves what came before it (and the refused delay)
    // in the record, and nothing after it. A row that is not shown is not checked and its field is
    // not written.
    void delays_data()
    {
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("recordRow");
        QTest::addColumn<QString>("alarmOutDelay");
        QTest::addColumn<QString>("recordDelay");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("savedAlarmOut"); // in the record after the save, sent or not
        QTest::addColumn<int>("savedRecord");
        // The bounds themselves are accepted: 10, 3000 and 300 pass, while 9, 3001 and 301 are
        // refused.
        const QString aoLow = "The time of alarmout delay must be more than the 10!";
        const QString aoHigh = "The time of alarmout delay must be less than the 3000!";
        const QString recLow = "The time of record delay must be more than the 10!";
        const QString recHigh = "The time of record delay must be less than the 300!";
        QTest::newRow("lower bounds") << 2 << true << "10" << "10" << QString() << 10 << 10;
        QTest::newRow("upper bounds") << 2 << true << "3000" << "300" << QString() << 3000 << 300;
        // The alarm output delay is checked first. Its 9 is already in the record when the save is
        // refused, while the record delay still has the 30 it was loaded with, not the typed 40.
        QTest::newRow("alarm out 9") << 2 << true << "9" << "40" << aoLow << 9 << 30;
        QTest::newRow("alarm out 3001") << 2 << true << "3001" << "40" << aoHigh << 3001 << 30;
        QTest::newRow("record 9") << 2 << true << "25" << "9" << recLow << 25 << 9;
        QTest::newRow("record 301") << 2 << true << "25" << "301" << recHigh << 25 << 301;
        // An empty field counts as 0, which falls below the lower bound and stays in the record.
        QTest::newRow("empty record delay") << 2 << true << "25" << "" << recLow << 25 << 0;
        QTest::newRow("both wrong: alarm out first") << 2 << true << "9" << "301" << aoLow << 9 << 30;
        // Without outputs the row is hidden, so its 5 is neither refused nor stored and the loaded
        // 20 stays.
        QTest::newRow("no outputs: hidden delay kept") << 0 << true << "5" << "40" << QString() << 20 << 40;
        // The typed 400 would be refused in a shown row; here the loaded 30 stays and the save
        // goes through.
        QTest::newRow("no record row: hidden delay kept") << 2 << false << "15" << "400" << QString() << 15 << 30;
    }
    void delays()
    {
        QFETCH(int, outputs);
        QFETCH(bool, recordRow);
        QFETCH(QString, alarmOutDelay);
        QFETCH(QString, recordDelay);
        QFETCH(QString, refusal);
        QFETCH(int, savedAlarmOut);
        QFETCH(int, savedRecord);
        deliver(m_page, videoLoss(outputs, recordRow));
        w<QCheckBox>("checkBoxEnable")->setChecked(false); // the page's own field, written first
        w<QLineEdit>("lineEditAlarmOutDelay")->setText(alarmOutDelay);
        w<QLineEdit>("lineEditRecordDelay")->setText(recordDelay);
        SentRecords sent(m_page);
        const bool saved = m_page->applyConfig();
        // An accepted save shows no toast, so one comparison covers both outcomes; init() has
        // cleared any older text.
        QCOMPARE(toast(), refusal);
        QCOMPARE(saved, refusal.isEmpty());
        if (!saved) {
            QCOMPARE(sent.records.size(), 0);
            QByteArray kept = bufferOf(m_page);
            const auto* b = as<tagTavu_VideoLossConfig>(kept);
            QCOMPARE(int(b->bEnable), 0);
            QCOMPARE(b->stLinkage.nAlarmOutDelay, savedAlarmOut);
            QCOMPARE(b->stLinkage.nRecordDelay, savedRecord);
            QCOMPARE(int(b->stLinkage.bPtzEnable), 0); // written only after both checks
            return;
        }
        QCOMPARE(sent.records.size(), 1);
        auto* r = as<tagTavu_VideoLossConfig>(sent.records[0].second);
        QCOMPARE(int(r->bEnable), 0);
        QCOMPARE(r->stLinkage.nAlarmOutDelay, savedAlarmOut);
        QCOMPARE(r->stLinkage.nRecordDelay, savedRecord);
        // The loaded record has 0 here, so the 1 can only have been written by this save.
        QCOMPARE(int(r->stLinkage.bPtzEnable), 1);
    }

    // PTZ links keep type and value apart: values above 65535 and unknown types survive a save.
    void ptzLinks()
    {
        QByteArray data = videoLoss();
        auto* r = as<tagTavu_VideoLossConfig>(data);
        // Four cases side by side: no action but a leftover number, an unknown type, a cruise, and
        // a preset whose number does not fit into 16 bits.
        r->stLinkage.stPtzLink[0] = {0, 9};
        r->stLinkage.stPtzLink[1] = {7, 3};
        r->stLinkage.stPtzLink[2] = {2, 5};
        r->stLinkage.stPtzLink[3] = {1, 70000};
        r->stLinkage.stPtzLink[10] = {3, 44}; // beyond the 8 channels: not shown, kept
        deliver(m_page, data);
        QComboBox* ptz = w<QComboBox>("comboBoxPTZActivitionChannel");
        QCOMPARE(ptz->count(), 8);
        // Type 0 drops its number from the text, so the 9 is not seen, whereas the unknown type
        // also reads None but keeps showing its 3.
        QCOMPARE(ptz->itemText(0), QStringLiteral("Channel1-None"));
        QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-None-3"));
        QCOMPARE(ptz->itemText(2), QStringLiteral("Channel3-Cruise-5"));
        QCOMPARE(ptz->itemText(3), QStringLiteral("Channel4-Preset-70000"));

        ptz->setCurrentIndex(1); // type 7: no valid action
        QCOMPARE(w<QComboBox>("comboBoxPTZActionOpr")->currentIndex(), -1);
        // Choosing a channel sets its action; the parameter edit follows only a change of action
        // to a valid one, so after the cruise of channel 3 it stays shown for the unknown type.
        QLineEdit* param = w<QLineEdit>("lineEditPTZActivitionParam");
        QVERIFY(!param->isVisibleTo(m_page));
        ptz->setCurrentIndex(2);
        QVERIFY(param->isVisibleTo(m_page));
        QCOMPARE(param->text(), QStringLiteral("5"));
        ptz->setCurrentIndex(1);
        QCOMPARE(w<QComboBox>("comboBoxPTZActionOpr")->currentIndex(), -1);
        QCOMPARE(param->text(), QStringLiteral("3"));
        QVERIFY(param->isVisibleTo(m_page));
        QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-None-3"));
        SentRecords sent(m_page);
        QVERIFY(m_page->applyConfig());
        auto* out = as<tagTavu_VideoLossConfig>(sent.records[0].second);
        // Browsing through the channels fills the action and parameter widgets, and that must not
        // count as an edit: the whole table goes out byte for byte, with type 7 and the entry
        // beyond the channels.
        QVERIFY(std::memcmp(out->stLinkage.stPtzLink, r->stLinkage.stPtzLink, sizeof r->stLinkage.stPtzLink) == 0);

        // Loads the same record again, so that the editing half starts from known links.
        deliver(m_page, data);
        ptz->setCurrentIndex(1);
        w<QComboBox>("comboBoxPTZActionOpr")->setCurrentIndex(1); // Preset
        QVERIFY(w<QLineEdit>("lineEditPTZActivitionParam")->isVisibleTo(m_page));
        w<QLineEdit>("lineEditPTZActivitionParam")->clear();
        // Typed key by key, because setText() neither passes through a validator nor emits
        // textEdited() as a user's typing does.
        QTest::keyClicks(w<QLineEdit>("lineEditPTZActivitionParam"), "200");
        QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-Preset-200"));
        // Changes only the type of channel 4. The number vanishes from the text, yet 70000 must
        // still be sent.
        ptz->setCurrentIndex(3);
        w<QComboBox>("comboBoxPTZActionOpr")->setCurrentIndex(0); // None keeps the number
        QCOMPARE(ptz->itemText(3), QStringLiteral("Channel4-None"));
        QVERIFY(m_page->applyConfig());
        // The same collector runs through both saves, so the second one is at index 1.
        out = as<tagTavu_VideoLossConfig>(sent.records[1].second);
        QCOMPARE(out->stLinkage.stPtzLink[1].nType, 1);
        QCOMPARE(out->stLinkage.stPtzLink[1].nValue, 200);
        QCOMPARE(out->stLinkage.stPtzLink[3].nType, 0);
        QCOMPARE(out->stLinkage.stPtzLink[3].nValue, 70000);
        QCOMPARE(out->stLinkage.stPtzLink[10].nValue, 44);
    }

    // Rows and switches shown for the record's support bytes, the device kind and its abilities.
    void visibility_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("noBuzzer");
        QTest::addColumn<bool>("supports");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QStringList>("shown");
        const QStringList page{"label_2", "label_2"}; // the page's "Channel" and the panel's "Period"
        QTest::newRow("recorder, everything")
            << int(Tavu_DevType_DVR) << false << true << 8 << 2
            << (page + QStringList{"labelAlarmOut", "labelBuzzer", "labelDelayAlarmOut", "labelDelayRecord", "labelFTP",
                                   "labelPMS", "labelPTZLink", "labelRecord", "labelSecondAlarmOut",
                                   "labelSecondRecord", "labelSendEmail", "labelShowMessage", "labelSnapshot",
                                   "labelTour", "labelWriteLog"});
        // The buzzer, mail and message rows do not depend on the record's support bytes: on a
        // recorder they show even with those bytes at zero.
        QTest::newRow("recorder, one channel, nothing supported")
            << int(Tavu_DevType_DVR) << false << false << 1 << 0
            << (page + QStringList{"labelBuzzer", "labelSendEmail", "labelShowMessage"});
        // Differs from the row above in two ways, the device kind and the missing buzzer; both the
        // buzzer row and the message row are gone.
        QTest::newRow("camera without buzzer")
            << int(Tavu_DevType_IPC) << true << false << 1 << 0 << (page + QStringList{"labelSendEmail"});
    }
    void visibility()
    {
        QFETCH(int, devType);
        QFETCH(bool, noBuzzer);
        QFETCH(bool, supports);
        QFETCH(int, channels);
        QFETCH(int, outputs);
        QFETCH(QStringList, shown);
        bindRecorder(devType);
        // Must follow bindRecorder(), which clears the whole ability record.
        ability()[Tavu_Ability_NoBuzzer] = noBuzzer ? 1 : 0;
        QByteArray data = videoLoss(outputs, supports);
        auto* r = as<tagTavu_VideoLossConfig>(data);
        // videoLoss() takes only the record support from its argument and sets these five to 1, so
        // they are brought in line here.
        for (unsigned char* b : {&r->bSnapshotSupport, &r->bPtzSupport, &r->bFtpSupport, &r->bWriteLogSupport,
                                 &r->bPhoneReportSupport})
            *b = supports ? 1 : 0;
        r->nChannelNum = channels;
        deliver(m_page, data);
        QStringList expected = shown;
        expected.sort();
        QCOMPARE(visibleLabels(m_page), expected);
        // The record's channels, and "ALL" when it counts more than one.
        QCOMPARE(w<QComboBox>("comboBoxCho")->count(), channels > 1 ? channels + 1 : 1);
        QVERIFY(!w<QLineEdit>("lineEditPTZActivitionParam")->isVisibleTo(m_page));
    }

    // Counts beyond the masks are cut to 128 buttons and 64 PTZ links.
    void countsClamped()
    {
        QByteArray data = videoLoss();
        auto* r = as<tagTavu_VideoLossConfig>(data);
        // 100 + 100 makes 200 channels against 128 buttons and 64 PTZ links, and the 1000 outputs
        // meet the same limit of 128 buttons.
        r->nChannelNum = 100;
        r->nExtraChannelNum = 100;
        r->nAlarmOutNum = 1000;
        std::memset(r->stLinkage.byRecordChannel, 1, 128);
        deliver(m_page, data);
        QCOMPARE(w<CCheckGroupWidget>("recordFrame")->channelCount(), 128);
        QCOMPARE(w<CCheckGroupWidget>("alarmOutFrame")->channelCount(), 128);
        QCOMPARE(w<QComboBox>("comboBoxPTZActivitionChannel")->count(), 64);
        SentRecords sent(m_page);
        QVERIFY(m_page->applyConfig());
        // The loaded selection covers the full mask, so a save that stopped short of the last
        // button would leave a byte that is not 1.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(as<tagTavu_VideoLossConfig>(sent.records[0].second)
                                                              ->stLinkage.byRecordChannel),
                            128),
                 QByteArray(128, '\1'));
    }

    void enableGatesTheControls()
    {
        deliver(m_page, videoLoss());
        QVERIFY(m_page->findChild<CAlarmLinkagePanel*>()->isEnabled());
        w<QCheckBox>("checkBoxEnable")->click();
        QVERIFY(!m_page->findChild<CAlarmLinkagePanel*>()->isEnabled());
        QVERIFY(!periodButton()->isEnabled());
        // The channel choice and the switch itself stay usable; otherwise the alarm could not be
        // switched on again.
        QVERIFY(w<QComboBox>("comboBoxCho")->isEnabled());
        QVERIFY(w<QCheckBox>("checkBoxEnable")->isEnabled());
        SentRecords sent(m_page);
        QVERIFY(m_page->applyConfig()); // the alarm switched off is saved too
        QCOMPARE(as<tagTavu_VideoLossConfig>(sent.records[0].second)->bEnable, '\0');
    }

    // The week confirmed with OK is in the record at once; Cancel leaves it.
    void scheduleGoesIntoTheBlock_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void scheduleGoesIntoTheBlock()
    {
        QFETCH(bool, confirm);
        deliver(m_page, videoLoss());
        const QByteArray before = bufferOf(m_page);
        CAlarmPeriod* dialog = m_page->findChild<CAlarmLinkagePanel*>()->scheduleDialog();
        // Queued before the period button is clicked. The checks come directly after that click,
        // so the dialog has to be worked from an event that runs while the click is still being
        // handled.
        QTimer::singleShot(0, dialog, [dialog, confirm] {
            KestoTest::waitShownWindowsExposed();
            clickCell(dialog->dayBar(3), 10);
            (confirm ? dialog->okButton() : dialog->cancelButton())->click();
        });
        periodButton()->click();
        const tagTavu_TimeSection& s = record()->stLinkage.stWorkSheet.stSection[3][0];
        if (confirm) {
            // Cell 10 begins at 10 / 2 = 5 o'clock and lasts half an hour. Day 3 held no period
            // before, so the new one takes the first slot.
            QCOMPARE(values(s), (Section{1, 5, 0, 0, 5, 30, 0}));
        } else {
            // Compares the whole buffer, so a cancelled dialog may not change anything else in the
            // record either.
            QCOMPARE(bufferOf(m_page), before);
        }
    }

    // In Chinese the tour row names the alarm's channel tour with the live view's word for the
    // channel tour, not with the word the PTZ row below it gives the PTZ action "Cruise".
    void tourRowWordInChinese()
    {
        // Set up before a page of this test's own is made, so that its texts are created in this
        // language; the page from init() is older and is not used.
        TestLanguage use(QStringLiteral("SimpChinese"));
        QVERIFY(use.installed);
        std::unique_ptr<CVDVideoLoss> page(new CVDVideoLoss);
        page->resize(1000, 700);
        page->show();
        QByteArray data = videoLoss();
        // Type 2 is the cruise, which makes it the current action of channel 1 for the comparisons
        // below.
        as<tagTavu_VideoLossConfig>(data)->stLinkage.stPtzLink[0] = {2, 4}; // channel 1 cruises
        deliver(page.get(), data);
        Ui::CAlarmLinkagePanel* l = page->findChild<CAlarmLinkagePanel*>()->form();
        QVERIFY(l->labelTour->isVisible() && l->labelPTZLink->isVisible());
        const QString tour = l->labelTour->text();
        QCOMPARE(tour, QStringLiteral("轮巡"));
        // Compared with the literal above and with the live view's translation, so a change to
        // only one of the two is noticed.
        QCOMPARE(tour, QCoreApplication::translate("CVToolBtnPanel", "Tour"));
        const QString cruise = l->comboBoxPTZActionOpr->itemText(2);
        // Makes sure that the action is translated at all; an untranslated word would differ from
        // the tour's as well and prove nothing.
        QVERIFY(hasHan(cruise));
        QVERIFY2(cruise != tour, qPrintable(cruise));
        QCOMPARE(l->comboBoxPTZActionOpr->currentText(), cruise);
        QVERIFY(!l->comboBoxPTZActivitionChannel->currentText().contains(tour));
    }
};

// Each page's switches stand in the rows of its own form, left to right as given, each box beside
// its label, and the keyboard walks them in that order.
class TestLinkageSwitchOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }
    void cleanupTestCase() { restoreFrame(); }
    void init()
    {
        clearToast();
        bindRecorder();
        // Set after bindRecorder(), which clears the abilities. The motion and human detection
        // pages need it for their additional Alarm Sound switch.
        ability()[Tavu_Ability_AlarmSound] = 1;
    }

    void order_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("rows"); // the shown switches, row by row, top down
        const QString logFirst = "Write Log, Show Message, Send Email";
        const QString logLast = "Show Message, Send Email, Write Log";
        const QString phoneLast = "Buzzer, FTP, Phone Report";
        // Entry i belongs to entry i of pages below, so the two arrays must be kept in the same
        // order.
        const QStringList rows[] = {
            {logFirst, phoneLast},                                      // video loss
            {logLast, phoneLast},                                       // blind detection
            {logLast, phoneLast + ", Alarm Sound"},                     // motion detection
            {logFirst, "Buzzer, FTP", "Phone Report"},                  // alarm input
            {logLast, phoneLast},                                       // video analysis
            {logFirst, phoneLast},                                      // blur detection
            {phoneLast, logLast},                                       // face detection
            {"Buzzer, Phone Report", logLast},                          // face motion: no FTP
            {logLast, phoneLast},                                       // plate detection
            {logLast, phoneLast + ", Alarm Sound"},                     // human detection
        };
        const char* pages[] = {"CVDVideoLoss",          "CVDBlindDetect",    "CVDMotionDetect",
                               "CAlarmInputConfig",     "CVideoAnalyseConfig", "CBlurCheckAlarmConfig",
                               "CFaceDetectConfig",     "CFaceMotionDetectConfig", "CLPRDetectConfig",
                               "CDVRHumanDetect"};
        // Fails when a page is added to switchPages() without its expected rows here, or the other
        // way round.
        QCOMPARE(int(switchPages().size()), int(std::size(pages)));
        for (size_t i = 0; i < std::size(pages); ++i)
            QTest::newRow(pages[i]) << pages[i] << rows[i];
    }
    // Rebuilds the rows from the positions of the shown widgets rather than from the layouts, then
    // compares them with the expected texts and with the keyboard order.
    void order()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, rows);
        const SwitchPage& p = switchPages().at(page);
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        // Starts from zeros, so that only what offerAll() sets is offered.
        QByteArray record(w->configLength(), '\0');
        p.offerAll(record.data());
        deliver(w.get(), record);
        // deliver() shows and hides rows; the layout has to place them before positions are read.
        QCoreApplication::processEvents();
        auto* panel = w->findChild<CAlarmLinkagePanel*>();
        QVERIFY(panel);
        Ui::CAlarmLinkagePanel* f = panel->form();
        const QList<QPair<QLabel*, QComboBox*>> switches{
            {f->labelShowMessage, f->comboBoxShowMessage}, {f->labelSendEmail, f->comboBoxSendEmail},
            {f->labelWriteLog, f->comboBoxWriteLog},       {f->labelBuzzer, f->comboBoxBuzzer},
            {f->labelFTP, f->comboBoxFTP},                 {f->labelPMS, f->comboBoxPhoneReport},
            {f->labelAlarmSound, f->comboBoxAlarmSound}};
        // The shown switches by the height of their middle, then left to right.
        std::map<int, std::map<int, QPair<QLabel*, QComboBox*>>> byRow;
        for (const auto& s : switches) {
            // A label and its box must be shown or hidden together, so this is checked before
            // hidden switches are skipped.
            QCOMPARE(s.second->isVisible(), s.first->isVisible());
            if (!s.first->isVisible())
                continue;
            // Label and box are mapped to the page, so that widgets with different parents can be
            // compared.
            const QRect label(s.first->mapTo(w.get(), QPoint()), s.first->size());
            const QRect box(s.second->mapTo(w.get(), QPoint()), s.second->size());
            // One pixel of difference is allowed, as the middle of an even and an odd height
            // cannot always coincide.
            QVERIFY2(qAbs(box.center().y() - label.center().y()) <= 1, qPrintable(s.first->text()));
            // Keyed by the exact middle of the label, so the labels of one row must agree to the
            // pixel or they count as two rows. The inner map puts a row in order from left to
            // right.
            byRow[label.center().y()][label.x()] = s;
        }
        QStringList shown;
        QList<QWidget*> boxes; // as they stand, left to right, top down
        QStringList boxNames;
        for (const auto& row : byRow) {
            QStringList texts;
            // Starts at -1 so that a first label at x = 0 passes.
            int right = -1;
            for (const auto& at : row.second) {
                QLabel* label = at.second.first;
                QComboBox* box = at.second.second;
                // Each box right of its own label, before the next label.
                const int labelX = label->mapTo(w.get(), QPoint()).x();
                const int boxX = box->mapTo(w.get(), QPoint()).x();
                // Ends are inclusive: a label at 10 with a width of 50 ends at 59, so its box must
                // begin at 60 or later.
                QVERIFY2(labelX > right && boxX > labelX + label->width() - 1, qPrintable(label->text()));
                right = boxX + box->width() - 1;
                texts << label->text();
                boxes << box;
                boxNames << box->objectName();
            }
            shown << texts.join(", ");
        }
        QCOMPARE(shown, rows);
        // Tab goes from box to box in the same order.
        QStringList chain{boxNames.first()};
        // Qt's focus chain is a ring through the widgets of the window. The walk starts at the
        // first box, passes over what is not one of the switches and ends when it comes round.
        for (QWidget* next = boxes.first()->nextInFocusChain(); next != boxes.first(); next = next->nextInFocusChain())
            if (boxes.contains(next))
                chain << next->objectName();
        QCOMPARE(chain, boxNames);
    }
};

// Covers the two region dialogs and their grids: in CAreaSelect clicks and drags invert cells, in
// CHYAreaSelect a drag selects one rectangle. A region travels as 32 row masks, where bit j of
// mask i is column j of row i. The tests load masks with setAreaSelectInfo(), work the grid,
// confirm with onbtnOK() and read the result with getAreaSelectInfo().
class TestRegionGrid : public QObject
{
    Q_OBJECT

    static QPoint centre(CMotionDetectArea* grid, int nRow, int nCol) { return grid->cellRect(nRow, nCol).center(); }

    // Lists the selected cells row by row as "row,column", separated by blanks, so that a whole
    // selection is compared as one string. It is empty when nothing is selected.
    static QString selected(CMotionDetectArea* grid)
    {
        QStringList cells;
        for (int i = 0; i < grid->rows(); ++i)
            for (int j = 0; j < grid->cols(); ++j)
                if (grid->GetGridValue(i, j))
                    cells << QStringLiteral("%1,%2").arg(i).arg(j);
        return cells.join(' ');
    }

    // Where an item stands in a grid layout: "row,column rows×columns", empty when it is not in it.
    static QString cellOf(QGridLayout* grid, QObject* item)
    {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* it = grid->itemAt(i);
            // Looks at both the widget and the nested layout of an entry, so the function serves
            // the row of buttons as well as a label or a single button.
            if (it->widget() != item && it->layout() != item)
                continue;
            int row = 0, col = 0, rowSpan = 0, colSpan = 0;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
            return QStringLiteral("%1,%2 %3x%4").arg(row).arg(col).arg(rowSpan).arg(colSpan);
        }
        return QString();
    }

private slots:
    void masksAndCells_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<uint>("packed");
        // 5 is binary 101, hence columns 0 and 2.
        QTest::newRow("bits 0 and 2 of three columns") << 3 << 5u << "0,0 0,2" << 5u;
        // 22 columns leave bits 0 to 21, which is 0x3FFFFF. The empty cell list tells
        // masksAndCells() to expect a full row.
        QTest::newRow("bits beyond the columns cleared") << 22 << 0xFFFFFFFFu << QString() << 0x3FFFFFu;
        // The last column uses the top bit of the mask, where a signed shift or a limit one too
        // low would show.
        QTest::newRow("column 31") << 32 << 0x80000000u << "0,31" << 0x80000000u;
    }
    void masksAndCells()
    {
        QFETCH(int, cols);
        QFETCH(uint, mask);
        QFETCH(QString, cells);
        QFETCH(uint, packed);
        unsigned int masks[32];
        // The rows after the first get bits too, so that the zero checked in out[1] shows they
        // were dropped.
        std::fill(masks, masks + 32, 0xABCDu);
        masks[0] = mask;
        CAreaSelect dialog;
        QVERIFY(dialog.setAreaSelectInfo(1, short(cols), masks));
        dialog.show();
        // Without a list each column must be selected: 22 cells are joined by 21 blanks, hence the
        // + 1.
        if (!cells.isEmpty())
            QCOMPARE(selected(dialog.grid()), cells);
        else
            QCOMPARE(selected(dialog.grid()).count(' ') + 1, cols);
        dialog.onbtnOK();
        unsigned int out[32];
        dialog.getAreaSelectInfo(out);
        QCOMPARE(out[0], packed);
        QCOMPARE(out[1], 0u); // masks beyond the row count are not the region's
    }

    // The two region dialogs' forms: the cells of the grid layout, the fixed sizes, the legend of
    // the cell grid and the outline grid's swatch without a size of its own, the row of OK and
    // Cancel between two spacers, and the grid laid exactly over the hidden region label.
    void forms_data()
    {
        // The text columns hold positions in the form cellOf() returns; an empty one means that
        // the item is not directly in the grid layout.
        QTest::addColumn<bool>("outline");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("selectAll");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("row");
        // The swatch has no cell of its own here: it stands with its caption in the nested row at
        // 2,5.
        QTest::newRow("cells") << false << "0,0 1x6" << QString() << "2,0 1x1" << "2,2 1x1" << "2,5 1x1";
        // The other way round: OK and Cancel stand in the nested row at 3,3, and the swatch at 1,1
        // falls inside the area the region covers.
        QTest::newRow("outline") << true << "0,0 2x5" << "1,1 1x1" << "3,1 1x1" << QString() << "3,3 1x1";
    }
    void forms()
    {
        QFETCH(bool, outline);
        QFETCH(QString, region);
        QFETCH(QString, swatch);
        QFETCH(QString, selectAll);
        QFETCH(QString, ok);
        QFETCH(QString, row);
        std::unique_ptr<CAreaSelect> dialog(outline ? new CHYAreaSelect : new CAreaSelect);
        QCOMPARE(dialog->objectName(), outline ? QStringLiteral("BoxDialog_CHYAreaSelect")
                                               : QStringLiteral("BoxDialog_CAreaSelect"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Area Selection Setting"));
        auto* grid = dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        auto* buttons = dialog->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelSelectArea"));
        auto* colour = dialog->findChild<QLabel*>(QStringLiteral("labelSelectColor"));
        QVERIFY(grid && buttons && label && colour);
        // The spacing is compared as plain 6, unlike the margins, which go through scaled().
        QCOMPARE(grid->spacing(), 6);
        QCOMPARE(grid->contentsMargins(), QMargins(scaled(10), scaled(40), scaled(10), scaled(20)));
        QCOMPARE(cellOf(grid, label), region);
        QCOMPARE(cellOf(grid, colour), swatch);
        QCOMPARE(cellOf(grid, dialog->selectAllButton()), selectAll);
        QCOMPARE(cellOf(grid, dialog->okButton()), ok);
        QCOMPARE(cellOf(grid, buttons), row);
        QCOMPARE(label->text(), QString());
        QCOMPARE(colour->text(), QString());
        // The expected colour comes from the same style entry, so the test holds for whatever
        // colours are loaded.
        QCOMPARE(colour->styleSheet(), QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);}")
                                           .arg(CStyleManager::color(36).red())
                                           .arg(CStyleManager::color(36).green())
                                           .arg(CStyleManager::color(36).blue()));
        for (QToolButton* b : {dialog->selectAllButton(), dialog->okButton(), dialog->cancelButton()}) {
            QCOMPARE(b->objectName(), QStringLiteral("CommonToolButton"));
            // Equal minimum and maximum sizes keep the layout from stretching the button.
            QCOMPARE(b->minimumSize(), scaled(75, 25));
            QCOMPARE(b->maximumSize(), scaled(75, 25));
        }
        QCOMPARE(dialog->selectAllButton()->text(), QStringLiteral("Select All"));
        QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(label->maximumSize(), scaled(700, 400));
        QCOMPARE(dialog->minimumSize(), scaled(720, 550));
        QCOMPARE(dialog->maximumSize(), scaled(720, 550));
        auto* caption = dialog->findChild<QLabel*>(QStringLiteral("labelSelect"));
        if (outline) {
            QVERIFY(!caption);
            // Qt's default maximum, which means that no limit was set on the swatch.
            QCOMPARE(colour->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            // Spacer, OK, Cancel, spacer; OK and Cancel 40 apart.
            QCOMPARE(buttons->count(), 4);
            QCOMPARE(buttons->spacing(), scaled(40));
            for (int i : {0, 3}) {
                QVERIFY(buttons->itemAt(i)->spacerItem());
                QCOMPARE(buttons->itemAt(i)->sizeHint(), QSize(238, 20));
            }
            QCOMPARE(buttons->itemAt(1)->widget(), dialog->okButton());
            QCOMPARE(buttons->itemAt(2)->widget(), dialog->cancelButton());
        } else {
            QVERIFY(caption);
            QCOMPARE(caption->text(), QStringLiteral("UnSelect"));
            QCOMPARE(colour->maximumSize(), scaled(60, 25));
            QCOMPARE(cellOf(grid, dialog->cancelButton()), QStringLiteral("2,3 1x1"));
            QCOMPARE(buttons->itemAt(0)->widget(), colour);
            QCOMPARE(buttons->itemAt(1)->widget(), caption);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), kWaitMs));
        QVERIFY(!label->isVisible());
        QVERIFY(colour->isVisible());
        // The label stays hidden and only marks the region: the grid must match its geometry,
        // which starts at the left and top margins.
        QCOMPARE(dialog->grid()->geometry(), label->geometry());
        QCOMPARE(dialog->grid()->pos(), QPoint(scaled(10), scaled(40)));
        // The buttons stand under the region, on one line.
        QVERIFY(dialog->selectAllButton()->y() > label->geometry().bottom());
        QCOMPARE(dialog->okButton()->y(), dialog->selectAllButton()->y());
        QCOMPARE(dialog->cancelButton()->y(), dialog->selectAllButton()->y());
        if (outline) {
            // QRect::right() is the last pixel inside, so a further 1 is taken off to get the free
            // gap.
            QCOMPARE(dialog->cancelButton()->x() - dialog->okButton()->geometry().right() - 1, scaled(40));
            // The swatch lies inside the region, under the grid.
            QVERIFY(label->geometry().contains(colour->geometry()));
            // Among siblings Qt paints later children over earlier ones, so the lower index puts
            // the swatch beneath the grid.
            QVERIFY(dialog->children().indexOf(colour) < dialog->children().indexOf(dialog->grid()));
        }
    }

    // There are 32 masks of 32 bits, so 33 rows or 33 columns do not fit, and 0 rows are refused
    // as well. A refused call must leave the accepted 18 by 22 in place.
    void sizesOutsideTheMasksRefused()
    {
        unsigned int masks[32] = {};
        CAreaSelect dialog;
        QVERIFY(dialog.setAreaSelectInfo(18, 22, masks));
        QVERIFY(!dialog.setAreaSelectInfo(33, 22, masks));
        QVERIFY(!dialog.setAreaSelectInfo(18, 33, masks));
        QVERIFY(!dialog.setAreaSelectInfo(0, 22, masks));
        QCOMPARE(dialog.rowCount(), 18);
        QCOMPARE(dialog.colCount(), 22);
        QCOMPARE(dialog.grid()->SetGridRowCol(32, 33), 0);
    }

    // Without masks the counts are taken as given and every mask is cleared; counts beyond the 32
    // masks read and pack only those.
    void nullMasks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("inside the masks") << 5 << 7;
        QTest::newRow("all 32 masks") << 32 << 32;
        QTest::newRow("beyond the masks") << 36 << 36;
        QTest::newRow("no rows") << 0 << 0;
    }
    void nullMasks()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        unsigned int masks[32];
        std::fill(masks, masks + 32, 0xFFFFFFFFu);
        CAreaSelect dialog;
        // Loads a region full of set bits first, so that the cleared masks below are an effect of
        // the next call.
        QVERIFY(dialog.setAreaSelectInfo(18, 22, masks));
        // Returns false and yet takes effect: unlike a refused size, a call without masks replaces
        // the counts.
        QVERIFY(!dialog.setAreaSelectInfo(short(rows), short(cols), nullptr));
        QCOMPARE(dialog.rowCount(), rows);
        QCOMPARE(dialog.colCount(), cols);
        unsigned int out[32];
        // Filled with another value so that the zeros can only come from getAreaSelectInfo().
        std::fill(out, out + 32, 0xABu);
        dialog.getAreaSelectInfo(out);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), sizeof out), QByteArray(int(sizeof out), '\0'));
        dialog.show();
        dialog.onSelectAll();
        dialog.onbtnOK();
        // For 5 rows of 7 columns the last mask, out[4], must be (1 << 7) - 1 = 127. The full
        // width is spelled out below, because shifting a 32-bit value by 32 is undefined in C++.
        dialog.getAreaSelectInfo(out);
        // Counts the grid takes show all their cells; OK packs them (beyond the 32 masks nothing
        // is read or written, which the sanitizer build checks).
        if (rows > 0 && rows <= 32)
            QCOMPARE(out[rows - 1], cols >= 32 ? 0xFFFFFFFFu : (1u << cols) - 1);
    }

    // The three buttons are 75 wide; the grid's snapshot file goes when another picture is set,
    // also when it comes to the same path again (the picture stays loaded).
    void buttonsAndSnapshotFiles()
    {
        CAreaSelect dialog;
        for (QToolButton* b : dialog.findChildren<QToolButton*>())
            QCOMPARE(b->width(), int(75 * CMainIni::GetGuiScale()));
        // The dialog deletes picture files it was given, so the test hands it only pictures made
        // for this purpose in a temporary folder.
        QTemporaryDir dir;
        const QString first = dir.path() + "/a.png";
        const QString second = dir.path() + "/b.png";
        QImage(32, 24, QImage::Format_RGB32).save(first);
        QImage(32, 24, QImage::Format_RGB32).save(second);
        dialog.setBackImg(first);
        QVERIFY(dialog.grid()->hasPicture());
        QVERIFY(QFile::exists(first));
        dialog.setBackImg(second);
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        dialog.setBackImg(second);
        QVERIFY(!QFile::exists(second));
        QVERIFY(dialog.grid()->hasPicture());
    }

    void clickAndDrag()
    {
        unsigned int masks[32] = {};
        CAreaSelect dialog;
        QVERIFY(dialog.setAreaSelectInfo(6, 6, masks));
        dialog.show();
        CMotionDetectArea* grid = dialog.grid();
        // A click toggles the cell; a press with a move inside the cell toggles nothing.
        mouse(grid, QEvent::MouseButtonPress, centre(grid, 0, 0));
        mouse(grid, QEvent::MouseButtonRelease, centre(grid, 0, 0));
        QCOMPARE(selected(grid), QStringLiteral("0,0"));
        mouse(grid, QEvent::MouseButtonPress, centre(grid, 0, 0));
        mouse(grid, QEvent::MouseMove, centre(grid, 0, 0) + QPoint(3, 3));
        mouse(grid, QEvent::MouseButtonRelease, centre(grid, 0, 0) + QPoint(3, 3));
        QCOMPARE(selected(grid), QStringLiteral("0,0"));
        // A drag from (2, 3) to (4, 1) inverts the nine cells once; going back inverts nothing more.
        grid->SetGridValue(3, 2, 1);
        // The drag covers rows 2 to 4 and columns 1 to 3. Cell 3,2 was set just before, so it is
        // the one cell of the nine that ends up clear, which tells inverting from plain selecting.
        mouse(grid, QEvent::MouseButtonPress, centre(grid, 2, 3));
        mouse(grid, QEvent::MouseMove, centre(grid, 4, 1));
        mouse(grid, QEvent::MouseMove, centre(grid, 2, 3));
        mouse(grid, QEvent::MouseButtonRelease, centre(grid, 2, 3));
        QCOMPARE(selected(grid), QStringLiteral("0,0 2,1 2,2 2,3 3,1 3,3 4,1 4,2 4,3"));
        dialog.onbtnOK();
        dialog.getAreaSelectInfo(masks);
        QCOMPARE(masks[0], 1u);
        // Row 2 has columns 1 to 3, so 2 + 4 + 8 = 0xE; row 3 lacks column 2, so 2 + 8 = 0xA.
        QCOMPARE(masks[2], 0xEu);
        QCOMPARE(masks[3], 0xAu);
    }

    void cancelDropsTheEdits()
    {
        // 3 selects columns 0 and 1 of the first row; the masks not named are zero.
        unsigned int masks[32] = {3u};
        CAreaSelect dialog;
        QVERIFY(dialog.setAreaSelectInfo(2, 4, masks));
        dialog.show();
        dialog.onSelectAll();
        dialog.onbtnCancel();
        unsigned int out[32];
        dialog.getAreaSelectInfo(out);
        QCOMPARE(out[0], 3u);
        QCOMPARE(out[1], 0u);
        // Shown again, the grid must come from the kept masks and not from the cells that were
        // selected before Cancel.
        dialog.show();
        QCOMPARE(selected(dialog.grid()), QStringLiteral("0,0 0,1"));
    }

    // The second grid: a drag replaces the selection by one rectangle, outlined.
    void rectangleGrid()
    {
        // Selects column 5 of the first row, so that with cell 0,0 set below the selection has two
        // separate ends.
        unsigned int masks[32] = {1u << 5};
        CHYAreaSelect dialog;
        QVERIFY(dialog.setAreaSelectInfo(6, 6, masks));
        dialog.show();
        auto* grid = static_cast<CHYMotionDetectArea*>(dialog.grid());
        grid->SetGridValue(0, 0, 1);
        // The expected width is that of the two selected cells added up; the empty columns between
        // them do not count.
        QCOMPARE(grid->outline(), QRect(grid->cellRect(0, 0).topLeft(),
                                        QSize(grid->cellRect(0, 0).width() + grid->cellRect(0, 5).width(),
                                              grid->cellRect(0, 0).height())));
        mouse(grid, QEvent::MouseButtonPress, centre(grid, 1, 1));
        mouse(grid, QEvent::MouseMove, centre(grid, 3, 4));
        mouse(grid, QEvent::MouseButtonRelease, centre(grid, 3, 4));
        QCOMPARE(selected(grid), QStringLiteral("1,1 1,2 1,3 1,4 2,1 2,2 2,3 2,4 3,1 3,2 3,3 3,4"));
        // After a drag the outline runs from the first to the last cell of the rectangle, and the
        // cells selected before in row 0 are gone.
        QCOMPARE(grid->outline(), grid->cellRect(1, 1).united(grid->cellRect(3, 4)));
        // A click on a selected cell clears it at once.
        mouse(grid, QEvent::MouseButtonPress, centre(grid, 1, 1));
        // Checked between press and release: the press already clears the cell, and the release
        // must not turn it on again.
        QCOMPARE(grid->GetGridValue(1, 1), 0);
        mouse(grid, QEvent::MouseButtonRelease, centre(grid, 1, 1));
        QCOMPARE(grid->GetGridValue(1, 1), 0);
        // Clears the cells one by one through the grid itself; the outline must then be empty
        // rather than keep its last rectangle.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                grid->SetGridValue(i, j, 0);
        QCOMPARE(grid->outline(), QRect(0, 0, 0, 0));
    }
};

KESTO_TEST(TestAlarmSchedule)
KESTO_TEST(TestLinkagePanel)
KESTO_TEST(TestLinkageSwitchOrder)
KESTO_TEST(TestRegionGrid)
#include "tst_alarmlinkage.moc"
