// The device system pages on their own: field mapping, validation and visibility, driven through
// the page's answer slot with records made here.
#include "testregistry.h"

#include "configtestpage.h"
#include "core/cseams.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "deviceconfig/frame/ctimezones.h"
#include "deviceconfig/system/cdstsettingdlg.h"
#include "deviceconfig/system/cresumedefaultconfig.h"
#include "deviceconfig/system/csystemconfig.h"
#include "deviceconfig/system/csystemversion.h"
#include "deviceconfig/system/cptzconfig.h"
#include "deviceconfig/system/cuartconfig.h"
#include "deviceconfig/system/ctoolmanagerconfig.h"
#include <QTabWidget>
#include "widgets/cmessagebox.h"

#include "TavuTestControl.h"
#include "serverkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QSignalSpy>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

using namespace KestoTest;

namespace {

const long kSysDevice = 77;

// The bound device's ability record. Showing a page builds the frame, whose panel points the
// shared record elsewhere, so every answer points it here again.
unsigned char g_ability[Tavu_Ability_Length];

// Hands a record to a page as the frame would: into its own buffer, then the answer.
template <typename Record>
void answer(CConfigPageBase* page, const Record& record, int nChannel = -1)
{
    bind(kSysDevice, nChannel);
    CConfigPageBase::_commonInfo.pAbility = g_ability;
    std::memcpy(page->configBuffer(), &record, sizeof record);
    page->onUpdateConfig(page->configType(), kSysDevice, nChannel, page->configBuffer(), 1);
}

// The record a page sends on save, or an empty array when it sent nothing.
QByteArray saved(CConfigPageBase* page, const std::function<void()>& act)
{
    QSignalSpy spy(page, &CConfigPageBase::saveConfig);
    act();
    if (spy.isEmpty())
        return QByteArray();
    page->setEnabled(true); // as the save result would
    return QByteArray(page->configBuffer(), page->configLength());
}

tagTavu_DSTPoint point(int year, int month, int week, int day, int hour, int minute)
{
    return tagTavu_DSTPoint{year, month, week, day, hour, minute};
}

tagTavu_SystemConfig systemRecord()
{
    tagTavu_SystemConfig r;
    std::memset(&r, 0, sizeof r);
    r.bTimeZoneEnable = 1;
    r.nTimeZone = -480;
    r.nLanguageNum = 3;
    std::strcpy(r.szLanguage[0], "English");
    std::strcpy(r.szLanguage[1], "german"); // differs from the table's name in case
    std::strcpy(r.szLanguage[2], "Russian");
    r.nVideoStandardNum = 2;
    std::strcpy(r.szVideoStandard[0], "PAL");
    std::strcpy(r.szVideoStandard[1], "NTSC");
    r.nYear = 2024;
    r.nMonth = 2;
    r.nDay = 29;
    r.nHour = 23;
    r.nMinute = 59;
    r.nSecond = 59;
    r.nOverWrite = 1;
    r.nStandbyTime = 10;
    r.nVideoStandard = 1;
    r.nLanguage = 6;
    r.nDateFormat = 2;
    r.nDateSeparator = 1;
    r.nTimeFormat = 1;
    r.bDST = 1;
    r.stDstStart = point(2024, 3, 5, 0, 2, 0);
    r.stDstEnd = point(2024, 10, 5, 0, 3, 0);
    return r;
}

const tagTavu_SystemConfig* asSystem(const QByteArray& data)
{
    return reinterpret_cast<const tagTavu_SystemConfig*>(data.constData());
}

template <typename T>
T* sysChild(QObject* page, const char* name)
{
    T* w = page->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// A button by its text (the buttons carry the style sheet's object name), or a check box by name.
QAbstractButton* sysButton(QObject* page, const QString& text)
{
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (b->text() == text || b->objectName() == text)
            return b;
    }
    qFatal("no sysButton %s", qPrintable(text));
    return nullptr;
}

} // namespace

class TestSystemPages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_questions;
    int m_nAnswer = 0;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<char*>("char*");
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
    }

    void cleanupTestCase()
    {
        CSeams::reset();
        CConfigPageBase::_commonInfo.pAbility = nullptr;
        CGlobalLogic::Uninstance();
        CAppFolder::setPath(QString());
    }

    void init()
    {
        std::memset(g_ability, 0, sizeof g_ability);
        m_questions.clear();
        m_nAnswer = 0;
    }

    // Every zone goes to the device's minutes and back to itself.
    void timeZoneRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("minutes");
        const int minutes[] = {720,  660,  600,  540,  480,  420,  360,  300,  240,  210,  180,
                               120,  60,   0,    -60,  -120, -180, -210, -240, -270, -300, -330,
                               -345, -360, -390, -420, -480, -540, -570, -600, -660, -720, -780};
        QCOMPARE(CTimeZones::count(), 33);
        for (int i = 0; i < CTimeZones::count(); ++i)
            QTest::newRow(qPrintable(CTimeZones::text(i))) << i << minutes[i];
    }
    void timeZoneRoundTrip()
    {
        QFETCH(int, index);
        QFETCH(int, minutes);
        QCOMPARE(CTimeZones::toRecord(CTimeZones::itemValue(index)), minutes);
        QCOMPARE(CTimeZones::indexOfRecord(minutes), index);

        CSystemConfig page;
        tagTavu_SystemConfig r = systemRecord();
        r.nTimeZone = minutes;
        answer(&page, r);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxTimeZone")->currentIndex(), index);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        QCOMPARE(asSystem(sent)->nTimeZone, minutes);
    }

    // What the form shows and what a save writes, from one record.
    void systemFieldMapping()
    {
        CSystemConfig page;
        answer(&page, systemRecord());
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxTimeZone")->currentText(), QStringLiteral("[UTC+08:00]"));
        QCOMPARE(sysChild<QDateEdit>(&page, "dateEditDate")->date(), QDate(2024, 2, 29));
        QCOMPARE(sysChild<QTimeEdit>(&page, "timeEditTime")->time(), QTime(23, 59, 59));
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxDST")->isChecked());
        QVERIFY(sysButton(&page, "Setting")->isEnabled());
        // "german" is not a table name: only the exact names are offered, in the device's order.
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxLanguage")->count(), 2);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxLanguage")->currentText(), QStringLiteral("Russian"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxVideoStandard")->currentText(), QStringLiteral("NTSC"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxDateSeparator")->currentText(), QStringLiteral("-"));
        QCOMPARE(sysChild<QLineEdit>(&page, "lineEditStandbyTime")->text(), QStringLiteral("10"));

        sysChild<QCheckBox>(&page, "checkBoxDST")->setChecked(false);
        QVERIFY(!sysButton(&page, "Setting")->isEnabled());
        sysChild<QComboBox>(&page, "comboBoxLanguage")->setCurrentIndex(0);
        sysChild<QComboBox>(&page, "comboBoxDateFormat")->setCurrentIndex(1);
        sysChild<QComboBox>(&page, "comboBoxOprWhenDiskFull")->setCurrentIndex(0);
        sysChild<QLineEdit>(&page, "lineEditStandbyTime")->clear();
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        QVERIFY(!sent.isEmpty());
        const tagTavu_SystemConfig* s = asSystem(sent);
        QCOMPARE(s->bDST, 0);
        QCOMPARE(s->nLanguage, 0);
        QCOMPARE(s->nDateFormat, 1);
        QCOMPARE(s->nOverWrite, 0);
        QCOMPARE(s->nStandbyTime, 0); // an empty edit saves 0
        QCOMPARE(s->nVideoStandard, 1);
        // The points go as they stand.
        QCOMPARE(s->stDstStart.nMonth, 3);
        QCOMPARE(s->stDstEnd.nWeek, 5);
    }

    // Values no list can show are kept as the device sent them; counts are clamped to their tables.
    void systemKeepsUnshownValues_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("standby");
        QTest::newRow("unknown zone and language") << 17 << 2 << 1 << 2 << 10;
        QTest::newRow("positions past their lists") << -480 << 0 << 3 << 3 << 10;
        QTest::newRow("negative positions") << -480 << -1 << -1 << -1 << 10;
        QTest::newRow("standby above the edit's range") << -480 << 0 << 0 << 0 << 500;
    }
    void systemKeepsUnshownValues()
    {
        QFETCH(int, zone);
        QFETCH(int, language);
        QFETCH(int, standard);
        QFETCH(int, separator);
        QFETCH(int, standby);
        CSystemConfig page;
        tagTavu_SystemConfig r = systemRecord();
        r.nTimeZone = zone;
        r.nLanguage = language;
        r.nVideoStandard = standard;
        r.nDateSeparator = separator;
        r.nStandbyTime = standby;
        r.nLanguageNum = 100000;     // clamped to 128 names
        r.nVideoStandardNum = 40000; // clamped to 3 names
        answer(&page, r);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxVideoStandard")->count(), 3);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        const tagTavu_SystemConfig* s = asSystem(sent);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(s->nTimeZone, zone);
        QCOMPARE(s->nLanguage, language);
        QCOMPARE(s->nVideoStandard, standard);
        QCOMPARE(s->nDateSeparator, separator);
        QCOMPARE(s->nStandbyTime, standby);
    }

    // The time-zone row follows bit 0 of byte 0; the list is still written when hidden.
    void systemTimeZoneRow_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("bit set") << 1 << true;
        QTest::newRow("other bits only") << 0xFE << false;
        QTest::newRow("clear") << 0 << false;
    }
    void systemTimeZoneRow()
    {
        QFETCH(int, flag);
        QFETCH(bool, shown);
        CSystemConfig page;
        page.show();
        tagTavu_SystemConfig r = systemRecord();
        r.bTimeZoneEnable = static_cast<unsigned char>(flag);
        answer(&page, r);
        QCOMPARE(sysChild<QLabel>(&page, "labelTimeZone")->isVisible(), shown);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxTimeZone")->isVisible(), shown);
    }

    // The clock runs a second a tick, stands while the time is being typed, and takes the date
    // past midnight with it.
    void systemClock()
    {
        CSystemConfig page;
        answer(&page, systemRecord()); // 2024-02-29 23:59:59
        page.onUpdateDateTime();
        QCOMPARE(sysChild<QTimeEdit>(&page, "timeEditTime")->time(), QTime(0, 0, 0));
        QCOMPARE(sysChild<QDateEdit>(&page, "dateEditDate")->date(), QDate(2024, 3, 1));
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        const tagTavu_SystemConfig* s = asSystem(sent);
        QCOMPARE(s->nYear * 10000 + s->nMonth * 100 + s->nDay, 20240301);

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        // The time edit holds the keyboard focus only while the page is the active window: made so
        // under a hold of the server, no window of another test process can undo it meanwhile.
        const KestoTest::ServerHold hold;
        const QString inactive = KestoTest::ServerKeyboard().activate(&page);
        QVERIFY2(inactive.isEmpty(), qPrintable(inactive));
        auto* timeEdit = sysChild<QTimeEdit>(&page, "timeEditTime");
        timeEdit->setFocus();
        QVERIFY(timeEdit->hasFocus());
        // The page's own clock may have ticked while the window came up; from here on the time
        // the operator is typing in stays as it is.
        const QTime typed = timeEdit->time();
        page.onUpdateDateTime();
        QCOMPARE(timeEdit->time(), typed);
    }

    // A read that failed leaves only Cancel, and nothing can be sent.
    void systemFailedRead()
    {
        CSystemConfig page;
        bind(kSysDevice, -1);
        page.onUpdateConfig(Tavu_Cfg_SystemGeneral, kSysDevice, -1, page.configBuffer(), 0);
        QVERIFY(sysButton(&page, "Cancel")->isEnabled());
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxLanguage")->isEnabled());
        QVERIFY(saved(&page, [&] { page.onSaveConfig(); }).isEmpty());
    }

    // The dialog opened from the page: the years follow the system date; a cancel keeps the rest.
    void systemDstDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void systemDstDialog()
    {
        QFETCH(bool, accept);
        CSystemConfig page;
        answer(&page, systemRecord());
        CSeams::get().runDialog = [accept](QDialog* shown) {
            auto& dialog = *static_cast<CDSTSettingDlg*>(shown);
            sysChild<QComboBox>(&dialog, "comboBoxMonthBegin")->setCurrentIndex(3); // April
            return accept ? QDialog::Accepted : QDialog::Rejected;
        };
        sysChild<QDateEdit>(&page, "dateEditDate")->setDate(QDate(2030, 1, 1)); // not the record's year yet
        page.onBtnDstSetting();
        CSeams::restore(&CSeams::runDialog);
        const tagTavu_SystemConfig* r = page.record();
        QCOMPARE(r->stDstStart.nMonth, accept ? 4 : 3);
        QCOMPARE(r->stDstStart.nYear, 2024);
        QCOMPARE(r->stDstEnd.nYear, 2024);
        QCOMPARE(r->stDstEnd.nMonth, 10);
    }

    // Loading and taking back the daylight-saving points, by week and by date.
    void dstLoadSave_data()
    {
        QTest::addColumn<QVector<int>>("start"); // year, month, week, day, hour, minute
        QTest::addColumn<QVector<int>>("end");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QVector<int>>("savedStart");
        QTest::addColumn<QVector<int>>("savedEnd");
        QTest::newRow("by week") << QVector<int>{2024, 3, 2, 0, 2, 30} << QVector<int>{2024, 10, 5, 0, 3, 0} << true
                                 << QVector<int>{2024, 3, 2, 0, 2, 30} << QVector<int>{2024, 10, 5, 0, 3, 0};
        QTest::newRow("by date") << QVector<int>{2025, 6, 0, 15, 1, 0} << QVector<int>{2025, 9, 0, 30, 23, 59}
                                 << false << QVector<int>{2025, 6, 0, 15, 1, 0} << QVector<int>{2025, 9, 0, 30, 23, 59};
        QTest::newRow("weekday 9 reads Saturday")
            << QVector<int>{2024, 4, 1, 9, 0, 0} << QVector<int>{2024, 11, 1, 1, 0, 0} << true
            << QVector<int>{2024, 4, 1, 6, 0, 0} << QVector<int>{2024, 11, 1, 1, 0, 0};
        QTest::newRow("week 0 at the start puts both in date mode")
            << QVector<int>{2024, 5, 0, 4, 0, 0} << QVector<int>{2024, 10, 3, 12, 4, 0} << false
            << QVector<int>{2024, 5, 0, 4, 0, 0} << QVector<int>{2024, 10, 0, 12, 4, 0};
        QTest::newRow("entries no list has write 0")
            << QVector<int>{2024, 13, 7, 0, 0, 0} << QVector<int>{2024, 0, 0, 0, 0, 0} << true
            << QVector<int>{QDate::currentDate().year(), 0, 0, 0, 0, 0}
            << QVector<int>{QDate::currentDate().year(), 0, 0, 0, 0, 0};
    }
    void dstLoadSave()
    {
        QFETCH(QVector<int>, start);
        QFETCH(QVector<int>, end);
        QFETCH(bool, week);
        QFETCH(QVector<int>, savedStart);
        QFETCH(QVector<int>, savedEnd);
        const tagTavu_DSTPoint in[2] = {point(start[0], start[1], start[2], start[3], start[4], start[5]),
                                        point(end[0], end[1], end[2], end[3], end[4], end[5])};
        CDSTSettingDlg dialog;
        dialog.initWithDst(&in[0], &in[1]);
        QCOMPARE(sysChild<QRadioButton>(&dialog, "radioButtonWeek")->isChecked(), week);
        QCOMPARE(sysChild<QDateEdit>(&dialog, "dateEditBegin")->isVisibleTo(&dialog), !week);
        QCOMPARE(sysChild<QComboBox>(&dialog, "comboBoxMonthBegin")->isVisibleTo(&dialog), week);
        dialog.onSaveConfig();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        tagTavu_DSTPoint out[2];
        dialog.getDst(&out[0], &out[1]);
        const auto fields = [](const tagTavu_DSTPoint& p) {
            return QVector<int>{p.nYear, p.nMonth, p.nWeek, p.nDay, p.nHour, p.nMinute};
        };
        QCOMPARE(fields(out[0]), savedStart);
        QCOMPARE(fields(out[1]), savedEnd);
    }

    // Switching modes redraws from the working points: a date's day becomes the weekday (capped),
    // a weekday becomes the day of the month (0 as 1).
    void dstSwitchMode()
    {
        const tagTavu_DSTPoint start = point(2024, 6, 0, 15, 1, 0);
        const tagTavu_DSTPoint end = point(2024, 9, 0, 3, 1, 0);
        CDSTSettingDlg dialog;
        dialog.initWithDst(&start, &end);
        sysChild<QRadioButton>(&dialog, "radioButtonWeek")->setChecked(true);
        QCOMPARE(sysChild<QComboBox>(&dialog, "comboBoxWeekBegin")->currentIndex(), 6);
        QCOMPARE(sysChild<QComboBox>(&dialog, "comboBoxWeekEnd")->currentIndex(), 3);
        QCOMPARE(sysChild<QComboBox>(&dialog, "comboBoxIndexBegin")->currentIndex(), 0);

        const tagTavu_DSTPoint weekStart = point(2024, 3, 5, 0, 2, 0);
        const tagTavu_DSTPoint weekEnd = point(2024, 4, 31, 0, 2, 0); // 31 April: no date
        CDSTSettingDlg other;
        other.initWithDst(&weekStart, &weekEnd);
        sysChild<QRadioButton>(&other, "radioButtonDate")->setChecked(true);
        QCOMPARE(sysChild<QDateEdit>(&other, "dateEditBegin")->date(), QDate(2024, 3, 1));
        QCOMPARE(sysChild<QDateEdit>(&other, "dateEditEnd")->date(), QDate(2024, 4, 1));
    }

    // The packed version: eight hex digits read as four decimal pairs, short values padded.
    void versionPacked_data()
    {
        QTest::addColumn<uint>("packed");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 02 03 04") << 0x01020304u << "V1.2.3.4";
        QTest::newRow("10 23 11 05") << 0x10231105u << "V10.23.11.5";
        QTest::newRow("pair with a letter") << 0x010a0304u << "V1.0.3.4";
        QTest::newRow("six digits") << 0x020304u << "V0.2.3.4";
        QTest::newRow("zero") << 0u << "V0.0.0.0";
        QTest::newRow("all letters") << 0xffffffffu << "V0.0.0.0";
    }
    void versionPacked()
    {
        QFETCH(uint, packed);
        QFETCH(QString, text);
        QCOMPARE(CSystemVersion::packedVersionText(packed), text);
    }

    // The QR picture is sized for its symbol: 5 pixels a module and a quiet zone of 5 and 6.
    void versionQrGeometry_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("modules");
        QTest::newRow("short serial, version 1") << QByteArray("5f2c0001") << 21;
        QTest::newRow("long serial, past version 5") << QByteArray(300, 'A') << 0;
    }
    void versionQrGeometry()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, modules);
        CSystemVersion page;
        QVERIFY(page.GetSn(text.constData()));
        const QImage& image = page.serialPicture();
        const int n = modules ? modules : (image.width() - 11) / 5;
        if (!modules)
            QVERIFY(n > 37); // larger than a fixed 120,000-byte picture holds
        QCOMPARE(image.width(), 5 * n + 11);
        QCOMPARE(image.height(), 5 * n + 11);
        // The finder pattern's corner module is dark and starts at pixel 5; the quiet zone is white.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5 * n + 5, 5 * n + 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5 * n + 4, 5), QColor(Qt::black)); // top right finder, last column
        QVERIFY(!page.GetSn(""));
    }

    // Rows by device kind.
    void versionRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("caption");
        QTest::newRow("UUID device")
            << 4 << QStringList{"labelFirmwareVersion", "labelDeviceName", "labelModel", "labelUUID", "labelVersion2"}
            << QStringList{"labelCloudID", "labelBuildTime", "labelRunStatus", "labelRecordChannels",
                           "labelAlarmInChannels", "labelAlarmOutChannels", "labelExpansionChannels"}
            << "Hardware Version";
        QTest::newRow("other device")
            << -1
            << QStringList{"labelCloudID", "labelBuildTime", "labelRunStatus", "labelRecordChannels",
                           "labelAlarmInChannels", "labelAlarmOutChannels", "labelExtraChannels", "labelNatStatus"}
            << QStringList{"labelFirmwareVersion", "labelDeviceName", "labelModel", "labelUUID", "labelVersion2",
                           "labelSerialQR", "labelExpansionChannels"}
            << "Version";
    }
    void versionRows()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, caption);
        CSystemVersion page;
        page.setAllControl(kind);
        for (const QString& name : shown)
            QVERIFY2(page.findChild<QWidget*>(name)->isVisibleTo(&page), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!page.findChild<QWidget*>(name)->isVisibleTo(&page), qPrintable(name));
        QCOMPARE(sysChild<QLabel>(&page, "labelVersion")->text(), caption);
    }

    // An other device's values, with the odd values a device may send.
    void versionOtherDevice_data()
    {
        QTest::addColumn<int>("runCounter");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("nat");
        QTest::addColumn<bool>("cloudFlag");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("natText");
        QTest::addColumn<QString>("cloud");
        QTest::newRow("plain") << 119 << 5 << 3 << true << "1" << "2023-05-20 13:17:00" << "Connected" << "CLOUD42";
        QTest::newRow("odd values") << -60 << 13 << 4 << false << "-1" << "" << "" << "SERIAL9";
        QTest::newRow("negative state") << -59 << 1 << -1 << true << "0" << "2023-01-20 13:17:00" << "" << "CLOUD42";
    }
    void versionOtherDevice()
    {
        QFETCH(int, runCounter);
        QFETCH(int, month);
        QFETCH(int, nat);
        QFETCH(bool, cloudFlag);
        QFETCH(QString, run);
        QFETCH(QString, build);
        QFETCH(QString, natText);
        QFETCH(QString, cloud);
        Tavu_SystemInfo r;
        std::memset(&r, 0, sizeof r);
        std::strcpy(r.szVersion, "V4.02");
        r.nRunCounter = runCounter;
        r.nBuildYear = 2023;
        r.nBuildMonth = month;
        r.nBuildDay = 20;
        r.nBuildHour = 13;
        r.nBuildMinute = 17;
        r.nNatState = nat;
        r.nRecordChannels = 8;
        r.nRecordChannels2 = 4;
        r.bCloudIDValid = cloudFlag ? 1 : 0;
        std::strcpy(r.szCloudID, "CLOUD42");
        std::strcpy(r.szCloudStatus, "Connected");
        std::memset(CConfigPageBase::_commonInfo.szSerialNo, 'x', sizeof CConfigPageBase::_commonInfo.szSerialNo);
        std::strcpy(CConfigPageBase::_commonInfo.szSerialNo, "SERIAL9");
        CSystemVersion page;
        answer(&page, r);
        QCOMPARE(sysChild<QLabel>(&page, "labelVersionValue")->text(), QStringLiteral("V4.02"));
        QCOMPARE(sysChild<QLabel>(&page, "labelRunStatusValue")->text(), run);
        QCOMPARE(sysChild<QLabel>(&page, "labelBuildTimeValue")->text(), build);
        QCOMPARE(sysChild<QLabel>(&page, "labelNatStatusValue")->text(), natText);
        QCOMPARE(sysChild<QLabel>(&page, "labelCloudIDValue")->text(), cloud);
        QCOMPARE(sysChild<QLabel>(&page, "labelRecordChannelsValue")->text(), QStringLiteral("12"));
        // Two counts whose sum passes the 32-bit range are added in full.
        r.nRecordChannels = 2147483647;
        r.nRecordChannels2 = 1;
        answer(&page, r);
        QCOMPARE(sysChild<QLabel>(&page, "labelRecordChannelsValue")->text(), QStringLiteral("2147483648"));
    }

    // A device added by UUID: firmware, model and serial rows with the serial's QR picture.
    void versionUuidDevice_data()
    {
        QTest::addColumn<int>("modelValid");
        QTest::addColumn<int>("serialValid");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("name");
        // The name carries the channel count of the device record (the simulated camera has one).
        QTest::newRow("all shown") << 1 << 1 << QByteArray("5f2c00000000abcd") << "NBD80_20230520" << true
                                   << "NBD80B-1";
        QTest::newRow("no model") << 0 << 1 << QByteArray("5f2c00000000abcd") << "" << true << "";
        QTest::newRow("no serial") << 1 << 0 << QByteArray("5f2c00000000abcd") << "NBD80_20230520" << false
                                   << "NBD80B-1";
        QTest::newRow("empty serial") << 1 << 1 << QByteArray() << "NBD80_20230520" << false << "NBD80B-1";
        QTest::newRow("long serial") << 1 << 1 << QByteArray(300, 'S') << "NBD80_20230520" << true
                                     << "NBD80B-1";
    }
    void versionUuidDevice()
    {
        QFETCH(int, modelValid);
        QFETCH(int, serialValid);
        QFETCH(QByteArray, serial);
        QFETCH(QString, firmware);
        QFETCH(bool, picture);
        QFETCH(QString, name);
        CGlobalLogic* logic = CGlobalLogic::Instance();
        static long uuidDevice = 0;
        if (!uuidDevice) {
            QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
            uuidDevice = logic->addDevice(0, 4, "", 34567, "5f2c00000000abcd", "admin", "", "Cam", 0, 4, 2, 0);
            QVERIFY(uuidDevice > 0);
        }
        Tavu_SystemInfo r;
        std::memset(&r, 0, sizeof r);
        std::strcpy(r.szVersion, "HW1");
        std::strcpy(r.szModel, "NBD80");
        r.nModelValid = modelValid;
        r.nBuildYear = 2023;
        r.nBuildMonth = 5;
        r.nBuildDay = 20;
        r.nPackedVersion = 0x04021100;
        r.nSerialValid = serialValid;
        std::memcpy(r.szSerialNo, serial.constData(), size_t(serial.size()));
        CSystemVersion page;
        page.show();
        bind(uuidDevice, -1);
        std::memcpy(page.configBuffer(), &r, sizeof r);
        page.onUpdateConfig(Tavu_Cfg_SystemInfo, uuidDevice, -1, page.configBuffer(), 1);
        QCOMPARE(sysChild<QLabel>(&page, "labelVersion")->text(), QStringLiteral("Hardware Version"));
        QCOMPARE(sysChild<QLabel>(&page, "labelFirmwareVersionValue")->text(), firmware);
        QCOMPARE(sysChild<QLabel>(&page, "labelDeviceNameValue")->text(), name);
        QCOMPARE(sysChild<QLabel>(&page, "labelModelValue")->text(), name);
        QCOMPARE(sysChild<QLabel>(&page, "labelVersion2Value")->text(), modelValid ? QStringLiteral("V4.2.11.0") : QString());
        QCOMPARE(sysChild<QLabel>(&page, "labelUUIDValue")->text(),
                 serialValid ? QString::fromLatin1(serial) : QString());
        QLabel* qr = sysChild<QLabel>(&page, "labelSerialQR");
        QCOMPARE(qr->isVisible(), picture);
        if (picture)
            QCOMPARE(qr->pixmap(Qt::ReturnByValue).size(), QSize(115, 115));
    }

    // The record bytes each restore writes.
    void restoreByteMap_data()
    {
        QTest::addColumn<bool>("twoButtons");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("flags"); // bytes 3 .. 13
        QTest::newRow("network config only")
            << false << "checkBoxNetCommonConfig" << QByteArray::fromHex("0000000001000000000000");
        QTest::newRow("user manager only") << false << "checkBoxUserManager" << QByteArray::fromHex("0000000000000001000000");
        QTest::newRow("nothing checked") << false << "" << QByteArray(11, '\0');
        QTest::newRow("all default, hidden camera box included")
            << false << "checkBoxAllDefault" << QByteArray::fromHex("0101010101010101010100");
        QTest::newRow("default settings") << true << "Restore default settings" << QByteArray::fromHex("0101010100010100010100");
        QTest::newRow("factory settings") << true << "Restore factory settings" << QByteArray::fromHex("0101010101010101010101");
    }
    void restoreByteMap()
    {
        QFETCH(bool, twoButtons);
        QFETCH(QString, action);
        QFETCH(QByteArray, flags);
        g_ability[Tavu_Ability_ResetTwoButtons] = twoButtons ? 1 : 0;
        CResumeDefaultConfig page;
        page.show();
        tagTavu_ResumeDefault r;
        std::memset(&r, 0xAA, sizeof r); // bit 0 clear: no common, camera or encode box
        r.bCanEncode = 0x03;
        answer(&page, r);
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxCameraPara")->isHidden());
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxEncodeConfig")->isHidden());
        QByteArray sent = saved(&page, [&] {
            if (!action.isEmpty())
                sysButton(&page, action)->click();
            if (!twoButtons)
                sysButton(&page, "Apply")->click();
        });
        QCOMPARE(sent.size(), 14);
        QCOMPARE(sent.left(3), QByteArray::fromHex("aaaa03")); // the device's bytes go back as they came
        QCOMPARE(sent.mid(3), flags);
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('|'))); // sent at once
    }

    // The form by ability byte 228 and the boxes by the record's first three bytes; "All Default"
    // follows the ten boxes, hidden ones included.
    void restoreForms()
    {
        CResumeDefaultConfig page;
        page.show();
        tagTavu_ResumeDefault r{};
        r.bCanCommon = 1;
        answer(&page, r);
        QVERIFY(sysChild<QFrame>(&page, "resetFrameV1")->isVisible() && !sysChild<QFrame>(&page, "resetFrameV2")->isVisible());
        QVERIFY(sysButton(&page, "Apply")->isVisible() && sysButton(&page, "OK")->isVisible());
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxCommConfig")->isVisible());
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxEncodeConfig")->isVisible() && !sysChild<QCheckBox>(&page, "checkBoxCameraPara")->isVisible());

        for (QCheckBox* box : sysChild<QFrame>(&page, "resetFrameV1")->findChildren<QCheckBox*>()) {
            if (box != sysChild<QCheckBox>(&page, "checkBoxAllDefault") && box->isVisible())
                box->setChecked(true);
        }
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked()); // two hidden boxes are still unchecked
        sysChild<QCheckBox>(&page, "checkBoxAllDefault")->click();
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxCameraPara")->isChecked());
        sysChild<QCheckBox>(&page, "checkBoxRecordConfig")->setChecked(false);
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked());
        sysChild<QCheckBox>(&page, "checkBoxRecordConfig")->setChecked(true);
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked());

        g_ability[Tavu_Ability_ResetTwoButtons] = 1;
        answer(&page, r); // a new answer clears the boxes and picks the form anew
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked() && !sysChild<QCheckBox>(&page, "checkBoxGeneralConfig")->isChecked());
        QVERIFY(!sysChild<QFrame>(&page, "resetFrameV1")->isVisible() && sysChild<QFrame>(&page, "resetFrameV2")->isVisible());
        QVERIFY(!sysButton(&page, "Apply")->isVisible() && !sysButton(&page, "OK")->isVisible());
        QVERIFY(sysButton(&page, "Cancel")->isVisible());
    }
    // A click on "All Default" sets the ten boxes in its own order, hidden ones included; every box
    // then has its own slot.
    void restoreAllDefaultOrder()
    {
        CResumeDefaultConfig page;
        page.show();
        answer(&page, tagTavu_ResumeDefault{});
        QStringList order;
        const QStringList boxes = {"checkBoxAlarmConfig",  "checkBoxCameraPara",      "checkBoxCommConfig",
                                   "checkBoxEncodeConfig", "checkBoxDisplayConfig",   "checkBoxGeneralConfig",
                                   "checkBoxNetCommonConfig", "checkBoxNetService",   "checkBoxRecordConfig",
                                   "checkBoxUserManager"};
        for (const QString& name : boxes) {
            QCheckBox* box = sysChild<QCheckBox>(&page, qPrintable(name));
            connect(box, &QCheckBox::stateChanged, &page, [&order, name] { order << name; });
        }
        sysChild<QCheckBox>(&page, "checkBoxAllDefault")->click();
        QCOMPARE(order, boxes);
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked());
        const QMetaObject* meta = page.metaObject();
        for (const char* slot : {"onStateChangedGeneralConfig(int)", "onStateChangedEncodeConfig(int)",
                                 "onStateChangedRecordConfig(int)", "onStateChangedAlarmConfig(int)",
                                 "onStateChangedNetCommonConfig(int)", "onStateChangedNetService(int)",
                                 "onStateChangedDisplayConfig(int)", "onStateChangedUserManager(int)",
                                 "onStateChangedCommConfig(int)", "onStateChangedCameraPara(int)"})
            QVERIFY2(meta->indexOfSlot(slot) >= 0, slot);
        // Each box's own slot keeps "All Default" in step.
        sysChild<QCheckBox>(&page, "checkBoxNetService")->setChecked(false);
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxAllDefault")->isChecked());
    }

    // The DST dialog takes its show event over: it is not placed over a parent or the screen, it
    // opens where it stands.
    void dstOpensWhereItStands()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 800, 600);
        owner.show();
        CDSTSettingDlg dialog(&owner);
        const tagTavu_DSTPoint start = point(2024, 3, 5, 0, 2, 0);
        const tagTavu_DSTPoint end = point(2024, 10, 5, 0, 3, 0);
        dialog.initWithDst(&start, &end);
        const QPoint before = dialog.pos();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QCOMPARE(dialog.pos(), before);
        dialog.hide();
    }

    // The power-on action: what the page shows for the record's flags, and what a save writes.
    // Flags and numbers are (power-off, preset, tour); "state" is the list position after loading.
    void ptzPowerOn_data()
    {
        QTest::addColumn<QVector<int>>("flags");
        QTest::addColumn<QVector<int>>("numbers");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QVector<int>>("savedFlags");   // with byte 8 last
        QTest::addColumn<QVector<int>>("savedNumbers");
        QTest::newRow("none set") << QVector<int>{0, 0, 0} << QVector<int>{21, 1, 1} << false << 0 << "21"
                                  << QVector<int>{0, 0, 0, 0} << QVector<int>{21, 1, 1};
        QTest::newRow("tour over preset") << QVector<int>{0, 1, 1} << QVector<int>{21, 5, 3} << true << 2 << "3"
                                          << QVector<int>{0, 0, 1, 1} << QVector<int>{21, 1, 3};
        QTest::newRow("preset over power-off") << QVector<int>{1, 1, 0} << QVector<int>{50, 7, 1} << true << 1 << "7"
                                               << QVector<int>{0, 1, 0, 1} << QVector<int>{21, 7, 1};
        QTest::newRow("power-off state") << QVector<int>{1, 0, 0} << QVector<int>{120, 1, 1} << true << 0 << "120"
                                         << QVector<int>{1, 0, 0, 1} << QVector<int>{120, 1, 1};
        QTest::newRow("preset 0 selects 1") << QVector<int>{0, 1, 0} << QVector<int>{21, 0, 1} << true << 1 << "1"
                                            << QVector<int>{0, 1, 0, 1} << QVector<int>{21, 1, 1};
        QTest::newRow("preset 70 shows none, saved 0") << QVector<int>{0, 1, 0} << QVector<int>{21, 70, 1} << true
                                                       << 1 << "" << QVector<int>{0, 1, 0, 1} << QVector<int>{21, 0, 1};
        QTest::newRow("preset 64 is the last") << QVector<int>{0, 1, 0} << QVector<int>{21, 64, 1} << true << 1 << "64"
                                               << QVector<int>{0, 1, 0, 1} << QVector<int>{21, 64, 1};
        QTest::newRow("tour 5 shows none, saved 0") << QVector<int>{0, 0, 1} << QVector<int>{21, 1, 5} << true << 2
                                                    << "" << QVector<int>{0, 0, 1, 1} << QVector<int>{21, 1, 0};
        QTest::newRow("power-off 121 shows none, saved 20")
            << QVector<int>{1, 0, 0} << QVector<int>{121, 1, 1} << true << 0 << "" << QVector<int>{1, 0, 0, 1}
            << QVector<int>{20, 1, 1};
    }
    void ptzPowerOn()
    {
        QFETCH(QVector<int>, flags);
        QFETCH(QVector<int>, numbers);
        QFETCH(bool, ticked);
        QFETCH(int, state);
        QFETCH(QString, number);
        QFETCH(QVector<int>, savedFlags);
        QFETCH(QVector<int>, savedNumbers);
        auto* r = new tagTavu_PTZConfigAll();
        r->bPowerOnSupport = 1;
        r->bPowerOff = uchar(flags[0]);
        r->bPreset = uchar(flags[1]);
        r->bTour = uchar(flags[2]);
        r->nPowerOffValue = numbers[0];
        r->nPresetNo = numbers[1];
        r->nTourNo = numbers[2];
        CPTZConfig page;
        answer(&page, *r, 2);
        delete r;
        QCOMPARE(sysChild<QCheckBox>(&page, "checkBoxPowerboot")->isChecked(), ticked);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxState")->currentIndex(), state);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->currentText(), number);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        const auto* s = reinterpret_cast<const tagTavu_PTZConfigAll*>(sent.constData());
        QCOMPARE((QVector<int>{s->bPowerOff, s->bPreset, s->bTour, s->bPowerOnEnable}), savedFlags);
        QCOMPARE((QVector<int>{s->nPowerOffValue, s->nPresetNo, s->nTourNo}), savedNumbers);
    }

    // Choosing another state and number by hand, and unticking.
    void ptzPowerOnEdits()
    {
        auto* r = new tagTavu_PTZConfigAll();
        r->bPowerOnSupport = 1;
        r->bPowerOff = 1;
        r->nPowerOffValue = 40;
        r->nPresetNo = 1;
        r->nTourNo = 1;
        CPTZConfig page;
        answer(&page, *r, 0);
        sysChild<QComboBox>(&page, "comboBoxState")->setCurrentIndex(2);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->count(), 4);
        sysChild<QComboBox>(&page, "comboBoxStateId")->setCurrentIndex(3);
        QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        auto* s = reinterpret_cast<const tagTavu_PTZConfigAll*>(sent.constData());
        QCOMPARE((QVector<int>{s->bPowerOff, s->nPowerOffValue, s->bTour, s->nTourNo}), (QVector<int>{0, 21, 1, 4}));

        sysChild<QCheckBox>(&page, "checkBoxPowerboot")->setChecked(false);
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxState")->isEnabled());
        sent = saved(&page, [&] { page.onSaveConfig(); });
        s = reinterpret_cast<const tagTavu_PTZConfigAll*>(sent.constData());
        QCOMPARE((QVector<int>{s->bPowerOnEnable, s->bTour, s->nTourNo}), (QVector<int>{0, 0, 1}));

        // The page read again: a record with the tour set ticks the box and shows the tour; then one
        // with no flag unticks it, shows the power-off state's first number and disables both lists.
        r->bPowerOff = 0;
        r->bTour = 1;
        r->nTourNo = 4;
        answer(&page, *r, 0);
        QVERIFY(sysChild<QCheckBox>(&page, "checkBoxPowerboot")->isChecked());
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->currentText(), QStringLiteral("4"));
        r->bTour = 0;
        answer(&page, *r, 0);
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxPowerboot")->isChecked());
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxState")->currentIndex(), 0);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->currentText(), QStringLiteral("21"));
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxState")->isEnabled());
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxStateId")->isEnabled());

        // Choosing a state shows its stored number when its flag is set, else its first number.
        r->bPreset = 1;
        r->nPresetNo = 7;
        answer(&page, *r, 0);
        sysChild<QComboBox>(&page, "comboBoxState")->setCurrentIndex(2);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->currentText(), QStringLiteral("1"));
        sysChild<QComboBox>(&page, "comboBoxState")->setCurrentIndex(1);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStateId")->currentText(), QStringLiteral("7"));

        // Without the power-on support bit the controls are hidden and bytes 8 to 59 stay.
        delete r;
        r = new tagTavu_PTZConfigAll();
        std::memset(r, 0x33, sizeof *r);
        r->bPowerOnSupport = 0;
        CPTZConfig other;
        other.show();
        answer(&other, *r, 1);
        QVERIFY(!sysChild<QCheckBox>(&other, "checkBoxPowerboot")->isVisible());
        sent = saved(&other, [&] { other.onSaveConfig(); });
        QCOMPARE(sent.mid(8, 52), QByteArray(reinterpret_cast<const char*>(r) + 8, 52));
        delete r;
    }

    // The address fields: typed values are clamped, and the channel's entry alone is written.
    void ptzAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("above 255") << "300" << "255" << 255;
        QTest::newRow("negative") << "-7" << "1" << 1;
        QTest::newRow("zero") << "0" << "0" << 0;
        QTest::newRow("no number") << "ab" << "ab" << 0;
    }
    void ptzAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        auto* r = new tagTavu_PTZConfigAll();
        std::memset(r, 0x11, sizeof *r);
        r->nPTZProtocolNum = 2;
        std::strcpy(r->szPTZProtocol[0], "NONE");
        std::strcpy(r->szPTZProtocol[1], "PELCOD");
        r->n485ProtocolNum = 500; // clamped to the table
        std::strcpy(r->stPTZ[3].szProtocol, "PELCOD");
        r->bPowerOnSupport = 0;
        CPTZConfig page;
        answer(&page, *r, 3);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxProtocol")->currentText(), QStringLiteral("PELCOD"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxProtocol485")->count(), 100);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxBaud")->currentIndex(), -1); // 0x11111111 baud
        QLineEdit* address = sysChild<QLineEdit>(&page, "lineEditAddress");
        address->setText(typed);
        QCOMPARE(address->text(), shown);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        auto* s = reinterpret_cast<const tagTavu_PTZConfigAll*>(sent.constData());
        QCOMPARE(s->stPTZ[3].nAddress, stored);
        // The protocol goes back as the shown name, zero-padded: not the bytes behind the table's NUL.
        QCOMPARE(QByteArray(s->stPTZ[3].szProtocol, 32), QByteArray("PELCOD") + QByteArray(26, '\0'));
        // Lists without a selection write what their empty position stands for; other channels are
        // untouched.
        QCOMPARE(s->stPTZ[3].nBaudRate, 0);
        QCOMPARE(s->stPTZ[3].nDataBits, 4);
        QCOMPARE(s->stPTZ[3].nStopBits, 0);
        QCOMPARE(s->stPTZ[3].nParity, -1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s->stPTZ[2]), 60),
                 QByteArray(reinterpret_cast<const char*>(&r->stPTZ[2]), 60));
        delete r;
    }

    // A channel protocol that is not among the names selects the first name, which a save writes;
    // an empty name table gives an empty list and an empty name.
    void ptzProtocolUnmatched_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not among the names") << 2 << "NONE";
        QTest::newRow("no names") << 0 << "";
    }
    void ptzProtocolUnmatched()
    {
        QFETCH(int, count);
        QFETCH(QString, shown);
        auto* r = new tagTavu_PTZConfigAll();
        r->nPTZProtocolNum = count;
        std::strcpy(r->szPTZProtocol[0], "NONE");
        std::strcpy(r->szPTZProtocol[1], "PELCOD");
        std::strcpy(r->stPTZ[1].szProtocol, "VISCA");
        CPTZConfig page;
        answer(&page, *r, 1);
        delete r;
        QComboBox* protocol = sysChild<QComboBox>(&page, "comboBoxProtocol");
        QCOMPARE(protocol->count(), count);
        QCOMPARE(protocol->currentText(), shown);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        auto* s = reinterpret_cast<const tagTavu_PTZConfigAll*>(sent.constData());
        QCOMPARE(QByteArray(s->stPTZ[1].szProtocol, 32), shown.toLatin1() + QByteArray(32 - shown.size(), '\0'));
    }

    // A failed read draws the record as it stands with every control but Cancel disabled, the
    // power-on lists included although the record holds a power-on state; nothing is sent. The
    // next good read opens them again.
    void ptzFailedRead_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("after a good read") << true;
        QTest::newRow("first read") << false;
    }
    void ptzFailedRead()
    {
        QFETCH(bool, readBefore);
        auto* r = new tagTavu_PTZConfigAll();
        r->bPowerOnSupport = 1;
        r->bTour = 1;
        r->nTourNo = 2;
        CPTZConfig page;
        QComboBox* state = sysChild<QComboBox>(&page, "comboBoxState");
        QComboBox* number = sysChild<QComboBox>(&page, "comboBoxStateId");
        if (readBefore) {
            answer(&page, *r, 0);
            QVERIFY(state->isEnabled() && number->isEnabled());
        } else {
            bind(kSysDevice, 0);
            CConfigPageBase::_commonInfo.pAbility = g_ability;
            std::memcpy(page.configBuffer(), r, sizeof *r); // what the buffer holds, read or not
        }
        page.onUpdateConfig(page.configType(), kSysDevice, 0, page.configBuffer(), 0);
        delete r;
        QCOMPARE(state->currentIndex(), 2);
        QCOMPARE(number->currentText(), QStringLiteral("2"));
        QVERIFY(!state->isEnabled());
        QVERIFY(!number->isEnabled());
        QVERIFY(!sysChild<QCheckBox>(&page, "checkBoxPowerboot")->isEnabled());
        QVERIFY(sysButton(&page, "Cancel")->isEnabled());
        QVERIFY(saved(&page, [&] { page.onSaveConfig(); }).isEmpty());

        page.onUpdateConfig(page.configType(), kSysDevice, 0, page.configBuffer(), 1);
        QVERIFY(state->isEnabled() && number->isEnabled());
    }

    // A bound channel the line tables do not hold: nothing is shown or sent.
    void ptzChannelOutsideTables()
    {
        auto* r = new tagTavu_PTZConfigAll();
        CPTZConfig page;
        answer(&page, *r, 64);
        delete r;
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxProtocol")->isEnabled());
        QVERIFY(saved(&page, [&] { page.onSaveConfig(); }).isEmpty());
    }

    // The serial port: the device's names, its own bytes written back (the first name when none is
    // chosen), values no list shows written as their empty positions.
    void uartFields_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<int>("pick"); // -1: save unedited
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("savedName");
        QTest::newRow("GPS current, Transparent picked") << 3 << QByteArray("GPS") << 2 << "GPS" << QByteArray("Transparent");
        QTest::newRow("unknown current: the first name") << 3 << QByteArray("Keyboard") << -1 << "" << QByteArray("None");
        QTest::newRow("no names: the table's first entry") << 0 << QByteArray("GPS") << -1 << "" << QByteArray("None");
        QTest::newRow("last name picked") << 3 << QByteArray("None") << 2 << "None" << QByteArray("Transparent");
        QTest::newRow("count past the table") << 1000 << QByteArray("None") << -1 << "None" << QByteArray("None");
    }
    void uartFields()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, current);
        QFETCH(int, pick);
        QFETCH(QString, shown);
        QFETCH(QByteArray, savedName);
        auto* r = new tagTavu_UartConfig();
        std::strcpy(r->szFunctionName[0], "None");
        std::strcpy(r->szFunctionName[1], "GPS");
        std::memcpy(r->szFunctionName[2], "Transparent\0tail", 16); // bytes past the NUL go back too
        r->nFunctionNum = count;
        std::strcpy(r->szFunction, current.constData());
        r->nBaudRate = 600;
        r->nDataBits = 9;
        r->nStopBits = 0;
        r->nParity = 7;
        cuartconfig page;
        answer(&page, *r);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxFunction")->count(), qBound(0, count, 100));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxFunction")->currentText(), shown);
        if (pick >= 0)
            sysChild<QComboBox>(&page, "comboBoxFunction")->setCurrentIndex(pick);
        const QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        auto* s = reinterpret_cast<const tagTavu_UartConfig*>(sent.constData());
        QCOMPARE(QByteArray(s->szFunction), savedName);
        if (pick == 2)
            QCOMPARE(QByteArray(s->szFunction + 12, 4), QByteArray("tail"));
        QCOMPARE((QVector<int>{s->nBaudRate, s->nDataBits, s->nStopBits, s->nParity}), (QVector<int>{0, 4, 0, -1}));
        delete r;
    }

    // Line settings at the ends of their lists, a name the table holds twice (the later one is
    // current), the bytes the page does not own going back as they came, and a failed read.
    void uartLineAndKeptBytes()
    {
        auto* r = new tagTavu_UartConfig();
        std::strcpy(r->szFunctionName[0], "GPS");
        std::strcpy(r->szFunctionName[1], "None");
        std::strcpy(r->szFunctionName[2], "GPS");
        r->nFunctionNum = 3;
        std::strcpy(r->szFunction, "GPS");
        std::memset(r->reserved32, 0x5a, sizeof r->reserved32);
        std::memset(r->reserved52, 0xa5, sizeof r->reserved52);
        r->nBaudRate = 115200;
        r->nDataBits = 8;
        r->nStopBits = 2;
        r->nParity = 4;
        cuartconfig page;
        answer(&page, *r);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxFunction")->currentIndex(), 2);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxBaud")->currentText(), QStringLiteral("115200"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxDataBits")->currentText(), QStringLiteral("8"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxStopBits")->currentText(), QStringLiteral("2"));
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxParity")->currentText(), QStringLiteral("Space"));
        QByteArray sent = saved(&page, [&] { page.onSaveConfig(); });
        QCOMPARE(sent, QByteArray(reinterpret_cast<const char*>(r), sizeof *r));

        // The first entries of each list.
        r->nBaudRate = 1200;
        r->nDataBits = 5;
        r->nStopBits = 1;
        r->nParity = 0;
        answer(&page, *r);
        QCOMPARE(sysChild<QComboBox>(&page, "comboBoxParity")->currentText(), QStringLiteral("None"));
        sent = saved(&page, [&] { page.onSaveConfig(); });
        QCOMPARE(sent, QByteArray(reinterpret_cast<const char*>(r), sizeof *r));

        // A failed read: all but Cancel disabled, nothing sent.
        page.onUpdateConfig(Tavu_Cfg_UART, kSysDevice, -1, page.configBuffer(), 0);
        QVERIFY(sysButton(&page, "Cancel")->isEnabled());
        QVERIFY(!sysButton(&page, "Apply")->isEnabled());
        QVERIFY(!sysChild<QComboBox>(&page, "comboBoxBaud")->isEnabled());
        QVERIFY(saved(&page, [&] { page.onSaveConfig(); }).isEmpty());
        delete r;
    }

    // The tool container: both pages made with it, the restore tab first on every show; its Apply is
    // the current page's, its OK leaves once after the save was sent, and from the accounts tab
    // (which saves nothing) at once; Cancel leaves once.
    void toolContainer()
    {
        CToolManagerConfig container;
        QCOMPARE(container.tabWidget()->count(), 2);
        QVERIFY(container.page(0) && container.page(1));
        container.show();
        QCOMPARE(container.tabWidget()->count(), 2);
        QCOMPARE(container.tabWidget()->tabText(0), QStringLiteral("Resume Default"));
        QCOMPARE(container.tabWidget()->tabText(1), QStringLiteral("User Manager"));
        auto* page = qobject_cast<CResumeDefaultConfig*>(container.currentPage());
        QVERIFY(page);
        answer(page, tagTavu_ResumeDefault{});
        sysChild<QCheckBox>(page, "checkBoxAlarmConfig")->setChecked(true);
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        QSignalSpy left(&container, &CConfigTabContainer::returnToMainPanel);
        container.okButton()->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(page->record()->bAlarm, 1);
        QCOMPARE(left.count(), 1);

        container.tabWidget()->setCurrentIndex(1);
        clearToast();
        container.applyButton()->click();
        QCOMPARE(left.count(), 1);
        QCOMPARE(toast(), QString());
        container.okButton()->click();
        QCOMPARE(left.count(), 2);
        container.cancelButton()->click();
        QCOMPARE(left.count(), 3);
        QCOMPARE(sent.count(), 1);

        container.hide();
        container.show();
        QCOMPARE(container.tabWidget()->currentIndex(), 0);
    }

    // The container relays only the two account signals. Its pages' reads and saves leave through
    // their own connections alone: none of the other signals a tool container might carry is
    // connected to a page or raised (the shared container wires every signal it declares).
    void toolContainerRelaysNothingElse()
    {
        CToolManagerConfig container;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* signature :
             {"getConfig(int,char*,int)", "saveConfig(int,char*,int)", "updateDeviceExportConfig(long,int,int,char*,int)",
              "updateDeviceImportConfigResult(long,int,int,int)", "startUpgrade(char*,int,int)"}) {
            const int index = container.metaObject()->indexOfSignal(signature);
            if (index >= 0)
                spies.emplace_back(new QSignalSpy(&container, container.metaObject()->method(index)));
        }
        container.show();
        auto* page = qobject_cast<CResumeDefaultConfig*>(container.currentPage());
        QVERIFY(page);
        answer(page, tagTavu_ResumeDefault{});
        sysChild<QCheckBox>(page, "checkBoxAlarmConfig")->setChecked(true);
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        container.applyButton()->click();
        QCOMPARE(sent.count(), 1);
        container.tabWidget()->setCurrentIndex(1);
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
    }

    // With KESTO_SCREENSHOT_DIR set, the daylight-saving dialog in both modes and the two-button
    // restore form are saved for a look.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("KESTO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("KESTO_SCREENSHOT_DIR not set");
        QVERIFY(QDir().mkpath(folder));
        const tagTavu_DSTPoint start = point(2024, 3, 5, 0, 2, 0);
        const tagTavu_DSTPoint end = point(2024, 10, 5, 0, 3, 0);
        CDSTSettingDlg dialog;
        dialog.initWithDst(&start, &end);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QVERIFY(dialog.grab().save(folder + "/dialog-dst-week.png"));
        sysChild<QRadioButton>(&dialog, "radioButtonDate")->setChecked(true);
        QVERIFY(dialog.grab().save(folder + "/dialog-dst-date.png"));

        g_ability[Tavu_Ability_ResetTwoButtons] = 1;
        CResumeDefaultConfig page;
        page.resize(1200, 850);
        page.show();
        answer(&page, tagTavu_ResumeDefault{});
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        QVERIFY(page.grab().save(folder + "/config-restore-two-buttons.png"));
    }
};

KESTO_TEST(TestSystemPages)
#include "tst_systempages.moc"
