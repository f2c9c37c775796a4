// The client's reactions per alarm type: the AlarmSettings record's layout and defaults, the tabs
// and their rows, picking channels, and what "Apply" and "Default" put into the stored record.
#include "testregistry.h"

#include "clientsite.h"

#include "alarm/calarmlinkwidget.h"
#include "alarm/calarmsetwidget.h"
#include "models/cdevicetreewidget.h"
#include "ui_calarmlinkwidget.h"
#include "widgets/ctabwidget.h"

#include <QFrame>
#include <QTimeEdit>
#include <QValidator>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// Reads a value at a raw byte offset instead of through a field name, so the tests notice when a
// member moves or changes size. memcpy keeps this valid for offsets that are not aligned for T.
// The caller must keep offset plus sizeof(T) inside the record.
template <typename T> T at(const AlarmSettings& s, int offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&s) + offset, sizeof value);
    return value;
}

// Fetches the channel's record from the library, independent of any editor, so a test sees what
// was really saved. A result of 0 or less gives a null pointer.
std::unique_ptr<AlarmSettings> stored(long lDeviceID, int nChannel)
{
    auto record = std::make_unique<AlarmSettings>();
    // The constructor has just filled in the defaults. Overwriting them with 0x5a makes a field
    // the library leaves untouched show up as garbage, not as a plausible default.
    std::memset(static_cast<void*>(record.get()), 0x5a, sizeof(AlarmSettings));
    if (Tavu_Client_GetDeviceAlarmSettingConfig(lDeviceID, nChannel, record.get()) <= 0)
        return nullptr;
    return record;
}

} // namespace

// The tests share one site, and records saved for a channel outlive the test that saved them,
// while each editor is local to its test. The channel numbers therefore matter:
// applyWritesEachField() expects channel 2 to hold the defaults still, and
// enableBoxFollowsItsState() expects motion detection on channel 0 to be off. A new test that
// saves should take a channel whose starting values no other test relies on, or store its own
// record first.
class TestAlarmSettings : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // Device ID of the second, unsupported recorder, which picks() uses to get the refusal.
    long m_foreign = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_foreign = m_site.logic->addDevice(0, 0, "192.168.1.11", 34567, "", "admin", "admin", "Other Vendor HVR",
                                            5, 8, Tavu_DevType_HVR, 0);
        QVERIFY(m_foreign > 0);
        settle();
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    void recordDefaults()
    {
        AlarmSettings record;
        QCOMPARE(at<int>(record, 0), 0);
        QCOMPARE(at<int>(record, 4), 0);
        for (int i = 0; i < 11; ++i) {
            // Two ints fill the first 8 bytes, then come 11 entries of 304 bytes. Entry 2, for
            // example, starts at 8 + 304 * 2 = 616. Inside an entry the type is at 0, seven
            // one-byte flags at 4 to 10, a padding byte at 11, nine ints at 12 to 47 and the sound
            // path at 48 to 303.
            const int base = 8 + 304 * i;
            QCOMPARE(at<int>(record, base + 0), i);
            // Only the sound flag, the second one, is on by default.
            const unsigned char flags[] = {0, 1, 0, 0, 0, 0, 0};
            for (int f = 0; f < 7; ++f)
                QCOMPARE(at<unsigned char>(record, base + 4 + f), flags[f]);
            // In order: show time, record time, picture count, ignored time, begin and end of the
            // alarm time, one more int, PTZ type and PTZ number. Times of day are seconds since
            // midnight, so 86399 is 23:59:59.
            const int ints[] = {20, 20, 0, 5, 0, 86399, 0, 0, 0};
            for (int k = 0; k < 9; ++k)
                QCOMPARE(at<int>(record, base + 12 + 4 * k), ints[k]);
            QCOMPARE(at<char>(record, base + 48), '\0');
            QCOMPARE(at<char>(record, base + 303), '\0');
        }
    }

    void nineTabsInTypeOrder()
    {
        CALarmSetWidget editor;
        const QStringList titles = {"Video Loss", "Exteranl", "Motion Detect", "Video Analyse", "Video Blind",
                                    "Disk Full", "Disk Error", "Human Detect", "Face Detect"};
        // Tab position and alarm type part ways after 6: the tab at position 7 has type 8 and the
        // one at 8 has type 9. Code that needs a certain type should therefore go through
        // tabOfType() and not use the type as a tab index.
        const int types[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
        QCOMPARE(editor.tabs()->count(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(editor.tabs()->tabText(i), titles.at(i));
            QCOMPARE(qobject_cast<CAlarmLinkWidget*>(editor.tabs()->widget(i))->getType(), types[i]);
        }
        // Types 7 and 10 have entries in the record but no tab, so the lookup returns null for
        // them.
        QVERIFY(!editor.tabOfType(7));
        QVERIFY(!editor.tabOfType(10));
        // The frame stays disabled until a channel has been picked and its record read.
        QVERIFY(!editor.frame()->isEnabled());
    }

    // Rows each type shows: Enable, Sound, Sound Path, Max Window, Tip, Show Video, Catch Pic,
    // Record, PTZ, Alarm Time, Ignored Time.
    void rowsPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("rows");
        // Each digit stands for the label at the same position in rowsPerType(). Here positions 0,
        // 1, 2 and 9 are set: Enable, Sound, Sound Path and Alarm Time.
        QTest::newRow("video loss") << 0 << "11100000010";
        QTest::newRow("external") << 1 << "11101111111";
        QTest::newRow("motion") << 2 << "11101111111";
        QTest::newRow("blind") << 4 << "11100010010";
        QTest::newRow("disk full") << 5 << "11100010010";
        QTest::newRow("face") << 9 << "11101111111";
    }

    void rowsPerType()
    {
        QFETCH(int, type);
        QFETCH(QString, rows);
        CALarmSetWidget editor;
        CAlarmLinkWidget* tab = editor.tabOfType(type);
        // isVisible() is also false for widgets on a page that is not current or in a window that
        // is not shown, so the tab must be selected and the window exposed before the rows are
        // compared.
        editor.tabs()->setCurrentWidget(tab);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kWaitMs));
        Ui::CAlarmLinkWidget* u = tab->form();
        QWidget* labels[] = {u->labelEnable, u->labelAlamSound, u->labelSoundPath, u->labelMaxWindow,
                             u->labelWindowAlarmTip, u->labelShowVideo, u->labelCatchPic, u->labelRecord,
                             u->labelPTZ, u->labelAlarmTime, u->labelIgnoredTime};
        for (int r = 0; r < 11; ++r)
            QCOMPARE(labels[r]->isVisible(), rows.at(r) == QLatin1Char('1'));
        QCOMPARE(u->checkBoxCatchPic->isVisible(), rows.at(6) == QLatin1Char('1'));
    }

    void picks_data()
    {
        QTest::addColumn<int>("which"); // 0 recorder, 1 no device, 2 other vendor
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("readResult"); // 0: the library answers
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a channel") << 0 << 3 << 0 << "" << true;
        // Channel -1 stands for a click on the device itself, which is refused although the device
        // is valid.
        QTest::newRow("device row") << 0 << -1 << 0 << "Please select an available channel!" << false;
        QTest::newRow("no device") << 1 << 0 << 0 << "Please select an available channel!" << false;
        QTest::newRow("other vendor") << 2 << 0 << 0 << "Device does not support!" << false;
        QTest::newRow("read fails") << 0 << 1 << -3 << "Get channel alarm configuration failed!" << false;
    }

    void picks()
    {
        QFETCH(int, which);
        QFETCH(int, channel);
        QFETCH(int, readResult);
        const long id = which == 0 ? m_site.dvr : (which == 1 ? 0 : m_foreign);
        CALarmSetWidget editor;
        if (readResult)
            TavuTest_FixNextResult("Tavu_Client_GetDeviceAlarmSettingConfig", readResult);
        emit editor.picker()->channelClicked(id, channel);
        QTEST(toast(), "toast");
        QTEST(editor.frame()->isEnabled(), "enabled");
        // The editor takes over the picked device and channel even when the pick is refused. A
        // disabled frame, not an old ID, tells that nothing can be edited.
        QCOMPARE(editor.deviceID(), id);
        QCOMPARE(editor.channel(), channel);
    }

    void loadsTimesOfDay()
    {
        AlarmSettings record;
        // 3661 seconds are 1 hour, 1 minute and 1 second, so a mix-up of the three parts or a lost
        // remainder would show.
        record.stItem[2].nAlarmTimeBegin = 3661;
        record.stItem[2].nAlarmTimeEnd = 86399;
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(m_site.dvr, 5, &record), 1);
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 5);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(2)->form();
        QCOMPARE(u->timeEditAlarmTimeBegin->time(), QTime(1, 1, 1));
        QCOMPARE(u->timeEditAlarmTimeEnd->time(), QTime(23, 59, 59));
    }

    // Every control of a tab lands at its offset of its entry; the other entries stay as read.
    void applyWritesEachField()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 2);
        QVERIFY(editor.frame()->isEnabled());
        CAlarmLinkWidget* tab = editor.tabOfType(Tavu_Alarm_Motion);
        Ui::CAlarmLinkWidget* u = tab->form();
        // Every value set from here on differs from the default of its field: sound goes off
        // because it starts on, and the other flags go on. A control that never reached the record
        // would leave the default behind and fail the comparison.
        u->checkBoxEnable->setChecked(true);
        u->checkBoxAlamSound->setChecked(false);
        u->checkBoxMaxWindow->setChecked(true);
        u->checkBoxWindowAlarmTip->setChecked(true);
        u->checkBoxCatchPic->setChecked(true);
        u->checkBoxRecord->setChecked(true);
        u->checkBoxShow->setChecked(true);
        u->lineEditShowTime->setText("31");
        u->lineEditRecordTime->setText("42");
        u->lineEditCatchPicNum->setText("3");
        u->lineEditIgnoredSecond->setText("7");
        u->timeEditAlarmTimeBegin->setTime(QTime(8, 30, 5));
        u->timeEditAlarmTimeEnd->setTime(QTime(18, 0, 0));
        u->comboBoxPTZ->setCurrentIndex(2);
        u->lineEditPTZ->setText("12");
        u->lineEditSoundPath->setText(QString("/sounds/motion-alarm.mp3"));
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        QCOMPARE(toast(), QString("Save Success!"));

        auto record = stored(m_site.dvr, 2);
        QVERIFY(record);
        const int base = 8 + 304 * 2;
        QCOMPARE(at<int>(*record, base), 2);
        // Max Window is no row of motion detection; its box reaches the record all the same.
        const unsigned char flags[] = {1, 0, 1, 1, 1, 1, 1};
        for (int f = 0; f < 7; ++f)
            QCOMPARE(at<unsigned char>(*record, base + 4 + f), flags[f]);
        // 8:30:05 becomes 28800 + 1800 + 5 = 30605 and 18:00 becomes 64800. The seventh int is not
        // set by this test and keeps its default 0.
        const int ints[] = {31, 42, 3, 7, 8 * 3600 + 30 * 60 + 5, 18 * 3600, 0, 2, 12};
        for (int k = 0; k < 9; ++k)
            QCOMPARE(at<int>(*record, base + 12 + 4 * k), ints[k]);
        // The path is stored in the local 8-bit encoding, here from byte 616 + 48 = 664 on.
        QCOMPARE(QString::fromLocal8Bit(reinterpret_cast<const char*>(record.get()) + base + 48),
                 QString("/sounds/motion-alarm.mp3"));
        // The neighbouring entries are as they were read: the defaults.
        QCOMPARE(record->stItem[1].bEnable, (unsigned char)0);
        QCOMPARE(record->stItem[3].nIgnoredTime, 5);
        QCOMPARE(record->stItem[7].nAlarmType, 7);
        QCOMPARE(record->stItem[10].nAlarmTimeEnd, 86399);
    }

    // "Apply" takes every control, also those of rows the tab's type hides: "Default" on the video
    // loss tab (no alarm tip, ignored time, show video or PTZ rows) reaches those fields too, and a
    // PTZ choice loaded into such a tab shows its number field.
    void hiddenRowsAreWrittenToo()
    {
        AlarmSettings record;
        record.stItem[0].nPTZType = 2;
        record.stItem[0].nPTZNo = 9;
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(m_site.dvr, 5, &record), 1);
        CALarmSetWidget editor;
        CAlarmLinkWidget* tab = editor.tabOfType(Tavu_Alarm_VideoLoss);
        editor.tabs()->setCurrentWidget(tab);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kWaitMs));
        Ui::CAlarmLinkWidget* u = tab->form();
        QVERIFY(!u->comboBoxPTZ->isVisible());
        editor.onClickedDeviceChannel(m_site.dvr, 5);
        // Loading PTZ type 2 shows the number field even though the combo box beside it is hidden
        // on this tab. "Default" sets the type to 0, which hides the field again.
        QVERIFY(u->lineEditPTZ->isVisible());
        QTest::mouseClick(u->toolButtonDefault, Qt::LeftButton);
        QVERIFY(!u->lineEditPTZ->isVisible());
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        auto saved = stored(m_site.dvr, 5);
        QVERIFY(saved);
        // The values of the "Default" button are not those of a fresh AlarmSettings: enable and
        // tip are on instead of off, and the ignored time is 0 instead of 5.
        QCOMPARE(saved->stItem[0].bEnable, (unsigned char)1);
        QCOMPARE(saved->stItem[0].bWindowAlarmTip, (unsigned char)1);
        QCOMPARE(saved->stItem[0].nIgnoredTime, 0);
        QCOMPARE(saved->stItem[0].nShowVideoTime, 20);
        QCOMPARE(saved->stItem[0].nPTZType, 0);
        QCOMPARE(saved->stItem[0].nPTZNo, 0);
    }

    // The PTZ choice takes the stored type as its index: a type outside the three items selects none
    // and goes back as -1; the number field is shown for every type but 0.
    void ptzTypeAsLoaded_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("preset") << 1 << 1;
        QTest::newRow("cruise") << 2 << 2;
        QTest::newRow("3") << 3 << -1;
        QTest::newRow("-1") << -1 << -1;
    }
    void ptzTypeAsLoaded()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        AlarmSettings record;
        record.stItem[2].nPTZType = type;
        record.stItem[2].nPTZNo = 7;
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(m_site.dvr, 3, &record), 1);
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 3);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Motion)->form();
        QCOMPARE(u->comboBoxPTZ->currentIndex(), index);
        // This editor is never shown, so isVisible() would be false for every type. isHidden()
        // tells whether the field itself was hidden.
        QCOMPARE(u->lineEditPTZ->isHidden(), type == 0);
        QCOMPARE(u->lineEditPTZ->text(), QString("7"));
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        // The saved type is the combo index: a loaded 3 selects nothing and is saved as -1, while
        // the number 7 survives in every row.
        QCOMPARE(stored(m_site.dvr, 3)->stItem[2].nPTZType, index);
        QCOMPARE(stored(m_site.dvr, 3)->stItem[2].nPTZNo, 7);
    }

    void lettersReadAsZero()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 6);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Input)->form();
        u->lineEditRecordTime->setText("abc");
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        // Text that is no number does not block the save, and it replaces the stored 20 with 0
        // instead of keeping it.
        QCOMPARE(stored(m_site.dvr, 6)->stItem[1].nRecordTime, 0);
    }

    void ptzNumberAndNone()
    {
        CALarmSetWidget editor;
        editor.show();
        editor.onClickedDeviceChannel(m_site.dvr, 7);
        CAlarmLinkWidget* tab = editor.tabOfType(Tavu_Alarm_Motion);
        editor.tabs()->setCurrentWidget(tab);
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kWaitMs));
        Ui::CAlarmLinkWidget* u = tab->form();
        u->comboBoxPTZ->setCurrentIndex(1);
        QVERIFY(u->lineEditPTZ->isVisible());
        // validate() takes the text and the cursor position by non-const reference, hence the
        // named variables instead of literals. 255 is accepted, 300 is not.
        QString typed("300");
        int position = 3;
        QVERIFY(u->lineEditPTZ->validator()->validate(typed, position) != QValidator::Acceptable);
        QString allowed("255");
        QCOMPARE(u->lineEditPTZ->validator()->validate(allowed, position), QValidator::Acceptable);
        u->comboBoxPTZ->setCurrentIndex(0);
        // Going back to no PTZ by hand leaves 1 in the hidden number field, and Apply saves it.
        // "Default" ends with 0 instead, as hiddenRowsAreWrittenToo() checks.
        QCOMPARE(u->lineEditPTZ->text(), QString("1"));
        QVERIFY(!u->lineEditPTZ->isVisible());
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        auto record = stored(m_site.dvr, 7);
        QCOMPARE(record->stItem[2].nPTZType, 0);
        QCOMPARE(record->stItem[2].nPTZNo, 1);
    }

    void defaultFillsWithoutSaving()
    {
        AlarmSettings record;
        qstrncpy(record.stItem[2].szSoundPath, "/sounds/door.mp3", 256);
        record.stItem[2].nIgnoredTime = 9;
        QCOMPARE(Tavu_Client_SetDeviceAlarmSettingConfig(m_site.dvr, 4, &record), 1);
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 4);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Motion)->form();
        // An edit that is not saved, so that the path "Default" brings back can be told apart from
        // the one in the field.
        u->lineEditSoundPath->setText("/elsewhere.mp3");
        TavuTest_RecordCalls(true);
        // Takes out whatever was recorded before, so the list checked below holds only calls
        // caused by the click.
        TavuTest_TakeCalls();
        QTest::mouseClick(u->toolButtonDefault, Qt::LeftButton);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceAlarmSettingConfig").isEmpty());
        TavuTest_RecordCalls(false);
        // "Default" does not clear the sound path; it returns to the one in the loaded record and
        // drops the typed text.
        QCOMPARE(u->lineEditSoundPath->text(), QString("/sounds/door.mp3"));
        QVERIFY(u->checkBoxEnable->isChecked());
        QVERIFY(u->checkBoxWindowAlarmTip->isChecked());
        QCOMPARE(u->lineEditIgnoredSecond->text(), QString("0"));
        QCOMPARE(u->timeEditAlarmTimeEnd->time(), QTime(23, 59, 59));
        // The library still has 9 while the field already shows 0. The new value is stored only by
        // the Apply that follows.
        QCOMPARE(stored(m_site.dvr, 4)->stItem[2].nIgnoredTime, 9);
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        QCOMPARE(stored(m_site.dvr, 4)->stItem[2].nIgnoredTime, 0);
    }

    void enableBoxFollowsItsState()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 0);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Motion)->form();
        QVERIFY(!u->checkBoxEnable->isChecked());
        QVERIFY(u->lineEditShowTime->isEnabled()); // controls start enabled
        // The unchecked box alone has not disabled the controls; they react when its state
        // changes. That is why it is switched on and off before the check.
        u->checkBoxEnable->setChecked(true);
        u->checkBoxEnable->setChecked(false);
        QVERIFY(!u->lineEditShowTime->isEnabled());
        QVERIFY(!u->comboBoxPTZ->isEnabled());
        // Apply must stay usable with the alarm off, otherwise switching an alarm off could not be
        // saved.
        QVERIFY(u->toolButtonApply->isEnabled());
        QVERIFY(u->toolButtonDefault->isEnabled());
        u->checkBoxEnable->setChecked(true);
        QVERIFY(u->lineEditShowTime->isEnabled());
    }

    void saveFailureSaysSo()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 1);
        // The record was read successfully, so the forced result hits the write and the click ends
        // in the failure message.
        TavuTest_FixNextResult("Tavu_Client_SetDeviceAlarmSettingConfig", -3);
        QTest::mouseClick(editor.tabOfType(Tavu_Alarm_Face)->form()->toolButtonApply, Qt::LeftButton);
        QCOMPARE(toast(), QString("Save Failed!"));
    }

    void nothingIsWrittenWithoutARecord()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 1);
        // Channel 1 has loaded, then reading channel 2 fails. The editor must not keep using the
        // record of channel 1, or a save would put its settings on channel 2.
        TavuTest_FixNextResult("Tavu_Client_GetDeviceAlarmSettingConfig", -2);
        editor.onClickedDeviceChannel(m_site.dvr, 2);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // Calls the slot directly because a failed read disables the frame, so a click would not
        // prove that the slot itself refuses.
        editor.onSaveAlarmUnit(Tavu_Alarm_Motion);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceAlarmSettingConfig").isEmpty());
        TavuTest_RecordCalls(false);
    }

    void longSoundPathIsRefused()
    {
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 3);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Motion)->form();
        // The path has 1 + 300 + 4 = 305 characters, but the record's field is 256 bytes including
        // the terminator. The save is refused as a whole, with no shortened path and no call to
        // the library.
        u->lineEditSoundPath->setText("/" + QString(300, QLatin1Char('a')) + ".mp3");
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QTest::mouseClick(u->toolButtonApply, Qt::LeftButton);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceAlarmSettingConfig").isEmpty());
        TavuTest_RecordCalls(false);
        QCOMPARE(toast(), QString("The sound file path is too long!"));
    }

    void browseTakesTheChosenFile()
    {
        QString filter;
        CSeams::get().chooseFile = [&filter](QWidget*, const QString&, const QString&, const QString& f, bool) {
            filter = f;
            return QString("/sounds/gate.MP3");
        };
        CALarmSetWidget editor;
        editor.onClickedDeviceChannel(m_site.dvr, 0);
        Ui::CAlarmLinkWidget* u = editor.tabOfType(Tavu_Alarm_Motion)->form();
        QTest::mouseClick(u->toolButtonBrowse, Qt::LeftButton);
        QCOMPARE(u->lineEditSoundPath->text(), QString("/sounds/gate.MP3"));
        QCOMPARE(filter, QString("Sound File(*.MP3)"));
        // A cancelled dialog gives an empty string, which must not wipe the path chosen before.
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QString();
        };
        QTest::mouseClick(u->toolButtonBrowse, Qt::LeftButton);
        QCOMPARE(u->lineEditSoundPath->text(), QString("/sounds/gate.MP3"));
        // Puts the regular chooser back, since CSeams is shared and would otherwise keep the
        // replacement for later tests.
        CSeams::restore(&CSeams::chooseFile);
    }
};

KESTO_TEST(TestAlarmSettings)
#include "tst_alarmsettings.moc"
