// The device alarm pages beyond their linkage panel: motion detection with its region and human
// detection, camera masking, the video detection tabs, alarm inputs and outputs, exceptions.
#include "testregistry.h"
#include "shownwindows.h"

#include "tst_alarmfixture.h"
#include "operatorinput.h"

#include "deviceconfig/alarm/calarminputconfig.h"
#include "deviceconfig/alarm/calarmioconfig.h"
#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/alarm/calarmoutputconfig.h"
#include "deviceconfig/alarm/calarmperiod.h"
#include "deviceconfig/alarm/careaselect.h"
#include "deviceconfig/alarm/cexceptionhandling.h"
#include "deviceconfig/alarm/chyareaselect.h"
#include "deviceconfig/alarm/cmotiondetectarea.h"
#include "deviceconfig/alarm/cvdblinddetect.h"
#include "deviceconfig/alarm/cvdmotiondetect.h"
#include "deviceconfig/alarm/cvdvideoloss.h"
#include "deviceconfig/alarm/cvideodetectconfig.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QImage>
#include <QDialog>
#include <QPointer>

#include <memory>

using namespace KestoTest;
using namespace AlarmTest;

namespace {

template <typename T>
T* child(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

template <typename Record>
void alarmHeader(Record* r)
{
    r->bRecordSupport = 1;
    r->nChannelNum = 8;
    r->nAlarmOutNum = 2;
    r->bEnable = 1;
    r->stLinkage.nRecordDelay = 30;
    r->stLinkage.nAlarmOutDelay = 20;
}

QByteArray motion()
{
    QByteArray data = blank<tagTavu_MotionDetectConfig>();
    auto* r = as<tagTavu_MotionDetectConfig>(data);
    alarmHeader(r);
    r->nLevel = 3;
    r->nRegionRows = 4;
    r->nRegionCols = 6;
    r->bRegionSizeValid = 1;
    r->dwRegion[0] = 0x3;
    r->dwRegion[10] = 0xFFFF; // beyond the rows: not the region's
    return data;
}

// A page of the test, shown, with an empty frame behind it.
template <typename Page>
std::unique_ptr<Page> shownPage()
{
    std::unique_ptr<Page> page(new Page);
    page->resize(1000, 750);
    page->show();
    return page;
}

// A shown video detection page ("video loss", "masking" or "motion") and, in *data, a record of
// its type whose header counts nOwn + nExtra channels; *link is the record's linkage block.
std::unique_ptr<CConfigPageBase> detectPage(const QString& kind, int nOwn, int nExtra, QByteArray* data,
                                            tagTavu_AlarmLinkage** link)
{
    std::unique_ptr<CConfigPageBase> page;
    if (kind == QLatin1String("video loss")) {
        page = shownPage<CVDVideoLoss>();
        *data = blank<tagTavu_VideoLossConfig>();
        alarmHeader(as<tagTavu_VideoLossConfig>(*data));
        as<tagTavu_VideoLossConfig>(*data)->nChannelNum = nOwn;
        as<tagTavu_VideoLossConfig>(*data)->nExtraChannelNum = nExtra;
        *link = &as<tagTavu_VideoLossConfig>(*data)->stLinkage;
    } else if (kind == QLatin1String("masking")) {
        page = shownPage<CVDBlindDetect>();
        *data = blank<tagTavu_BlindDetectConfig>();
        alarmHeader(as<tagTavu_BlindDetectConfig>(*data));
        as<tagTavu_BlindDetectConfig>(*data)->nChannelNum = nOwn;
        as<tagTavu_BlindDetectConfig>(*data)->nExtraChannelNum = nExtra;
        *link = &as<tagTavu_BlindDetectConfig>(*data)->stLinkage;
    } else {
        page = shownPage<CVDMotionDetect>();
        *data = motion();
        as<tagTavu_MotionDetectConfig>(*data)->nChannelNum = nOwn;
        as<tagTavu_MotionDetectConfig>(*data)->nExtraChannelNum = nExtra;
        *link = &as<tagTavu_MotionDetectConfig>(*data)->stLinkage;
    }
    return page;
}

void addDetectPages()
{
    QTest::addColumn<QString>("page");
    for (const char* page : {"video loss", "masking", "motion"})
        QTest::newRow(page) << page;
}

} // namespace

class TestVideoDetectPages : public QObject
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
    }

    // A refused record delay ends the save there: the page's own fields and the linkage values
    // before the check are in the record, nothing after it, and nothing is sent.
    void refusedDelayKeepsWhatCameBefore_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::newRow("camera masking") << false;
        QTest::newRow("motion") << true;
    }
    void refusedDelayKeepsWhatCameBefore()
    {
        QFETCH(bool, motion);
        std::unique_ptr<CConfigPageBase> page;
        QByteArray data;
        if (motion) {
            page = shownPage<CVDMotionDetect>();
            data = ::motion();
        } else {
            page = shownPage<CVDBlindDetect>();
            data = blank<tagTavu_BlindDetectConfig>();
            alarmHeader(as<tagTavu_BlindDetectConfig>(data));
            as<tagTavu_BlindDetectConfig>(data)->nLevel = 3;
        }
        deliver(page.get(), data);
        child<QComboBox>(page.get(), "comboBoxSensitivity")->setCurrentIndex(5);
        child<QLineEdit>(page.get(), "lineEditAlarmOutDelay")->setText(QStringLiteral("25"));
        child<QLineEdit>(page.get(), "lineEditRecordDelay")->setText(QStringLiteral("5"));
        SentRecords sent(page.get());
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("The time of record delay must be more than the 10!"));
        QCOMPARE(sent.records.size(), 0);
        QByteArray kept = bufferOf(page.get());
        const tagTavu_AlarmLinkage* l = nullptr;
        if (motion) {
            QCOMPARE(as<tagTavu_MotionDetectConfig>(kept)->nLevel, 6);
            l = &as<tagTavu_MotionDetectConfig>(kept)->stLinkage;
        } else {
            QCOMPARE(as<tagTavu_BlindDetectConfig>(kept)->nLevel, 6);
            l = &as<tagTavu_BlindDetectConfig>(kept)->stLinkage;
        }
        QCOMPARE(l->nAlarmOutDelay, 25);
        QCOMPARE(l->nRecordDelay, 5);
        QCOMPARE(int(l->bPtzEnable), 0);
    }

    // A level outside 1..6 shows no selection and is saved as level 0 (no choice made).
    void sensitivity_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("saved");
        for (bool motion : {false, true}) {
            const char* page = motion ? "motion" : "masking";
            QTest::newRow(qPrintable(QString("%1: middle kept").arg(page))) << motion << 3 << -2 << 3;
            QTest::newRow(qPrintable(QString("%1: lowest kept").arg(page))) << motion << 1 << -2 << 1;
            QTest::newRow(qPrintable(QString("%1: highest chosen").arg(page))) << motion << 3 << 5 << 6;
            QTest::newRow(qPrintable(QString("%1: one past the top").arg(page))) << motion << 7 << -2 << 0;
            QTest::newRow(qPrintable(QString("%1: unknown level").arg(page))) << motion << 9 << -2 << 0;
            QTest::newRow(qPrintable(QString("%1: zero").arg(page))) << motion << 0 << -2 << 0;
            QTest::newRow(qPrintable(QString("%1: unknown level, then chosen").arg(page))) << motion << 9 << 0 << 1;
        }
    }
    void sensitivity()
    {
        QFETCH(bool, motion);
        QFETCH(int, stored);
        QFETCH(int, pick);
        QFETCH(int, saved);
        std::unique_ptr<CConfigPageBase> page;
        QByteArray data;
        if (motion) {
            page = shownPage<CVDMotionDetect>();
            data = ::motion();
            as<tagTavu_MotionDetectConfig>(data)->nLevel = stored;
        } else {
            page = shownPage<CVDBlindDetect>();
            data = blank<tagTavu_BlindDetectConfig>();
            alarmHeader(as<tagTavu_BlindDetectConfig>(data));
            as<tagTavu_BlindDetectConfig>(data)->nLevel = stored;
        }
        deliver(page.get(), data);
        QComboBox* box = child<QComboBox>(page.get(), "comboBoxSensitivity");
        QCOMPARE(box->currentIndex(), stored >= 1 && stored <= 6 ? stored - 1 : -1);
        if (pick != -2)
            box->setCurrentIndex(pick);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QByteArray out = sent.records[0].second;
        QCOMPARE(motion ? as<tagTavu_MotionDetectConfig>(out)->nLevel : as<tagTavu_BlindDetectConfig>(out)->nLevel,
                 saved);
    }

    // The region goes into the record only from dialogs loaded with this record's region; with
    // human detection ticked it comes from the rectangle grid, which then feeds the cell grid.
    void regionWrittenOnlyWhenLoaded_data()
    {
        QTest::addColumn<bool>("sizeValid");
        QTest::addColumn<bool>("human");
        QTest::addColumn<uint>("row0");
        QTest::newRow("size not valid: kept") << false << false << 0x3u;
        QTest::newRow("cell grid") << true << false << 0x23u;
        QTest::newRow("rectangle grid") << true << true << 0x3u;
    }
    void regionWrittenOnlyWhenLoaded()
    {
        QFETCH(bool, sizeValid);
        QFETCH(bool, human);
        QFETCH(uint, row0);
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bRegionSizeValid = sizeValid ? 1 : 0;
        r->bHumanDetectSupport = 1;
        r->stHumanDetect[Channel].bEnable = human ? 1 : 0;
        deliver(page.get(), data);
        QCOMPARE(child<QCheckBox>(page.get(), "checkBoxHumanoidDetect")->isChecked(), human);
        // The operator selects cell (0, 5) in the cell grid.
        CAreaSelect* cells = page->areaDialog();
        cells->show();
        cells->grid()->SetGridValue(0, 5, 1);
        cells->onbtnOK();
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_MotionDetectConfig>(sent.records[0].second);
        QCOMPARE(out->dwRegion[0], row0);
        QCOMPARE(out->dwRegion[10], sizeValid ? 0u : 0xFFFFu);
        QCOMPARE(out->stHumanDetect[Channel].bEnable, static_cast<unsigned char>(human));
        if (sizeValid) {
            unsigned int other[32];
            (human ? cells : static_cast<CAreaSelect*>(page->humanAreaDialog()))->getAreaSelectInfo(other);
            QCOMPARE(other[0], row0);
        }
    }

    // The region button asks for a snapshot; the picture opens the grid that fits the human box.
    // Without a region of this record the button is off.
    void regionDialog_data()
    {
        QTest::addColumn<bool>("sizeValid");
        QTest::addColumn<bool>("human");
        QTest::newRow("cell grid") << true << false;
        QTest::newRow("rectangle grid") << true << true;
        QTest::newRow("no region") << false << false;
    }
    void regionDialog()
    {
        QFETCH(bool, sizeValid);
        QFETCH(bool, human);
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bRegionSizeValid = sizeValid ? 1 : 0;
        r->bHumanDetectSupportEx = 1;
        r->stHumanDetect[Channel].bEnable = human ? 1 : 0;
        deliver(page.get(), data);
        auto* button = page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"), Qt::FindDirectChildrenOnly);
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), sizeValid);
        if (!sizeValid)
            return;
        QSignalSpy asked(page.get(), SIGNAL(catchPicture()));
        button->click();
        QCOMPARE(asked.count(), 1);
        const QString picture = m_dir.path() + "/snap.png";
        QImage(64, 48, QImage::Format_RGB32).save(picture);
        QWidget* opened = nullptr;
        QTimer::singleShot(0, [&opened] {
            KestoTest::waitShownWindowsExposed();
            opened = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(opened))
                dialog->reject();
        });
        page->onUpdateCapturePic(picture);
        QCOMPARE(opened, human ? static_cast<QWidget*>(page->humanAreaDialog()) : page->areaDialog());
        QVERIFY((human ? static_cast<CAreaSelect*>(page->humanAreaDialog()) : page->areaDialog())->grid()->hasPicture());
    }

    // The motion page's own switches by device kind, ability bytes and support bytes.
    void motionVisibility_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("lights");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("humanByte"); // record byte that offers human detection, -1: none
        QTest::addColumn<QString>("message"); // text of the message switch, empty: hidden
        QTest::newRow("recorder") << int(Tavu_DevType_DVR) << true << false << -1 << "Show Message";
        QTest::newRow("camera with lights")
            << int(Tavu_DevType_IPC) << true << true << 6 << "Alarm Lights";
        QTest::newRow("camera without lights") << int(Tavu_DevType_IPC) << false << false << 7 << QString();
    }
    void motionVisibility()
    {
        QFETCH(int, devType);
        QFETCH(bool, lights);
        QFETCH(bool, sound);
        QFETCH(int, humanByte);
        QFETCH(QString, message);
        bindRecorder(devType);
        ability()[Tavu_Ability_AlarmLights] = lights ? 1 : 0;
        ability()[Tavu_Ability_AlarmSound] = sound ? 1 : 0;
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        if (humanByte >= 0)
            data[humanByte] = 1;
        deliver(page.get(), data);
        QLabel* label = child<QLabel>(page.get(), "labelShowMessage");
        QCOMPARE(label->isVisibleTo(page.get()), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(label->text(), message);
        QCOMPARE(child<QLabel>(page.get(), "labelAlarmSound")->isVisibleTo(page.get()), sound);
        QCOMPARE(child<QCheckBox>(page.get(), "checkBoxHumanoidDetect")->isVisibleTo(page.get()), humanByte >= 0);
        QVERIFY(!child<QLabel>(page.get(), "labelSoundPlayType")->isVisibleTo(page.get()));
    }

    void soundPlayTypes()
    {
        bindRecorder(Tavu_DevType_IPC);
        ability()[Tavu_Ability_AlarmSound] = 1;
        ability()[Tavu_Ability_AlarmLights] = 1;
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bSoundPlayTypeSupport = 1;
        r->nSoundPlayTypeNum = 500; // beyond the table: cut to its 100 entries
        for (int k = 0; k < 100; ++k)
            r->stSoundPlayType[k].nId = 5 + k;
        std::memset(r->stSoundPlayType[0].szName, 'x', sizeof r->stSoundPlayType[0].szName); // no terminator
        std::strcpy(r->stSoundPlayType[1].szName, "Twice");
        r->stLinkage.nSoundPlayType = 6;
        r->stLinkage.bAlarmSound = 1;
        deliver(page.get(), data);
        QComboBox* play = child<QComboBox>(page.get(), "comboBoxSoundPlayType");
        QCOMPARE(play->count(), 100);
        QCOMPARE(play->currentText(), QStringLiteral("Twice"));
        QCOMPARE(play->itemText(0), QString(152, 'x'));
        QVERIFY(play->isEnabled());
        QCOMPARE(child<QLabel>(page.get(), "labelShowMessage")->text(), QStringLiteral("Alarm Lights"));
        QVERIFY(child<QLabel>(page.get(), "labelShowMessage")->isVisibleTo(page.get()));
        QVERIFY(child<QLabel>(page.get(), "labelAlarmSound")->isVisibleTo(page.get()));
        // The sound button is there, never shown, and follows the play type box.
        QToolButton* setSound = nullptr;
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->text() == QStringLiteral("Setting") && !b->isVisibleTo(page.get()))
                setSound = b;
        QVERIFY(setSound);
        QCOMPARE(setSound->objectName(), QStringLiteral("CommonToolButton"));
        QVERIFY(setSound->isEnabled());
        play->setCurrentIndex(0);
        child<QComboBox>(page.get(), "comboBoxAlarmSound")->setCurrentIndex(0);
        QVERIFY(!play->isEnabled());
        QVERIFY(!setSound->isEnabled());
        QVERIFY(!setSound->isVisibleTo(page.get()));
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_MotionDetectConfig>(sent.records[0].second);
        QCOMPARE(out->stLinkage.nSoundPlayType, 5);
        QCOMPARE(out->stLinkage.bAlarmSound, static_cast<unsigned char>(0));
    }

    // What the alarm switch leaves usable: the play type follows the record's alarm sound, and a
    // ticked human rule keeps its button, even with the alarm off; "Enable" ticked and unticked
    // again takes the rule button away.
    void motionEnableRules_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("human");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<bool>("playEnabled");
        QTest::addColumn<QString>("regionText");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("alarm off, sound on") << false << true << false << false << true << "Region" << false;
        QTest::newRow("alarm off, human rule") << false << false << true << true << false << "Rule" << true;
        QTest::newRow("alarm off, human grid") << false << false << true << false << false << "Region" << false;
        QTest::newRow("alarm on, sound off") << true << false << false << false << false << "Region" << true;
        QTest::newRow("alarm on, human rule") << true << true << true << true << true << "Rule" << true;
    }
    void motionEnableRules()
    {
        QFETCH(bool, enable);
        QFETCH(bool, sound);
        QFETCH(bool, human);
        QFETCH(bool, rule);
        QFETCH(bool, playEnabled);
        QFETCH(QString, regionText);
        QFETCH(bool, buttonEnabled);
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bEnable = enable ? 1 : 0;
        r->bSoundPlayTypeSupport = 1;
        r->nSoundPlayTypeNum = 2;
        r->stSoundPlayType[0].nId = 1;
        r->stSoundPlayType[1].nId = 2;
        r->stLinkage.bAlarmSound = sound ? 1 : 0;
        r->bHumanDetectSupport = 1;
        r->bHumanRuleSupport = rule ? 1 : 0;
        r->stHumanDetect[Channel].bEnable = human ? 1 : 0;
        deliver(page.get(), data);
        QComboBox* play = child<QComboBox>(page.get(), "comboBoxSoundPlayType");
        QCOMPARE(play->isEnabled(), playEnabled);
        QCOMPARE(child<QLabel>(page.get(), "labelSoundPlayType")->isEnabled(), playEnabled);
        QCOMPARE(child<QLabel>(page.get(), "labelRegion")->text(), regionText);
        QToolButton* button = child<QToolButton>(page.get(), "toolButtonRegionSetting");
        if (!button)
            button = page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"), Qt::FindDirectChildrenOnly);
        QCOMPARE(button->isEnabled(), buttonEnabled);
        QCOMPARE(child<QCheckBox>(page.get(), "checkBoxHumanoidDetect")->isEnabled(), enable);
        // The operator's alarm sound choice alone decides the play type.
        QComboBox* alarmSound = child<QComboBox>(page.get(), "comboBoxAlarmSound");
        alarmSound->setCurrentIndex(sound ? 0 : 1);
        QCOMPARE(play->isEnabled(), !sound);
        QCheckBox* enableBox = child<QCheckBox>(page.get(), "checkBoxEnable");
        enableBox->setChecked(!enable);
        enableBox->setChecked(enable);
        if (!enable)
            QVERIFY(!button->isEnabled());
    }

    // A record that unticks the human box runs the box's own handler after the alarm switch: the
    // region button follows the region's size, whatever the alarm switch says; a record that leaves
    // the box as it was does not.
    void motionHumanBoxOnLoad_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("ticked, then unticked") << true << true;
        QTest::newRow("unticked both times") << false << false;
    }
    void motionHumanBoxOnLoad()
    {
        QFETCH(bool, before);
        QFETCH(bool, buttonEnabled);
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bHumanDetectSupport = 1;
        r->stHumanDetect[Channel].bEnable = before ? 1 : 0;
        deliver(page.get(), data);
        QCheckBox* human = child<QCheckBox>(page.get(), "checkBoxHumanoidDetect");
        QCOMPARE(human->isChecked(), before);
        r->bEnable = 0;
        r->stHumanDetect[Channel].bEnable = 0;
        deliver(page.get(), data);
        QVERIFY(!human->isChecked());
        QCOMPARE(child<QLabel>(page.get(), "labelRegion")->text(), QStringLiteral("Region"));
        QToolButton* button =
            page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"), Qt::FindDirectChildrenOnly);
        QVERIFY(button && button->text() == QStringLiteral("Setting"));
        QCOMPARE(button->isEnabled(), buttonEnabled);
        QVERIFY(!child<QComboBox>(page.get(), "comboBoxSensitivity")->isEnabled());
    }

    // Controls a device does not offer still write what they show: an unoffered human detection
    // box saves 0 for the channel, an empty play type list saves 0.
    void motionSavesUnoffered()
    {
        auto page = shownPage<CVDMotionDetect>();
        QByteArray data = motion();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->stHumanDetect[Channel].bEnable = 1;
        r->bSoundPlayTypeSupport = 1;
        r->nSoundPlayTypeNum = 0;
        r->stLinkage.nSoundPlayType = 9;
        deliver(page.get(), data);
        QVERIFY(!child<QCheckBox>(page.get(), "checkBoxHumanoidDetect")->isVisibleTo(page.get()));
        QCOMPARE(child<QComboBox>(page.get(), "comboBoxSoundPlayType")->count(), 0);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_MotionDetectConfig>(sent.records[0].second);
        QCOMPARE(out->stHumanDetect[Channel].bEnable, static_cast<unsigned char>(0));
        QCOMPARE(out->stLinkage.nSoundPlayType, 0);
    }

    // A record equal to the one shown is not drawn again; after a hide it is, even all zeros.
    void repeatedRecord()
    {
        auto page = shownPage<CVDMotionDetect>();
        deliver(page.get(), motion());
        QLineEdit* interval = child<QLineEdit>(page.get(), "lineEditInterval");
        interval->setText(QStringLiteral("77"));
        deliver(page.get(), motion());
        QCOMPARE(interval->text(), QStringLiteral("77"));
        // The copy is the record as drawn, not as saved: the drawn record again is still not drawn.
        {
            SentRecords sent(page.get());
            QVERIFY(page->applyConfig());
        }
        deliver(page.get(), motion());
        QCOMPARE(interval->text(), QStringLiteral("77"));
        page->hide();
        page->show();
        deliver(page.get(), blank<tagTavu_MotionDetectConfig>());
        QCOMPARE(interval->text(), QStringLiteral("0"));
        QVERIFY(page->isEnabled());
    }

    // A failed read draws the buffer as it stands (here a record never delivered, or the previous
    // one): "Enable" ends disabled, the other controls follow the buffer's flag, the channel box
    // stays usable, and no save is sent.
    void failedReadDrawsBuffer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("on");
        for (const char* page : {"video loss", "masking", "motion"}) {
            QTest::newRow(qPrintable(QString("%1, alarm on").arg(page))) << page << true;
            QTest::newRow(qPrintable(QString("%1, alarm off").arg(page))) << page << false;
        }
    }
    void failedReadDrawsBuffer()
    {
        QFETCH(QString, page);
        QFETCH(bool, on);
        std::unique_ptr<CConfigPageBase> w;
        QByteArray data;
        tagTavu_AlarmLinkage* link = nullptr;
        if (page == "video loss") {
            w = shownPage<CVDVideoLoss>();
            data = blank<tagTavu_VideoLossConfig>();
            alarmHeader(as<tagTavu_VideoLossConfig>(data));
            as<tagTavu_VideoLossConfig>(data)->bEnable = on;
            link = &as<tagTavu_VideoLossConfig>(data)->stLinkage;
        } else if (page == "masking") {
            w = shownPage<CVDBlindDetect>();
            data = blank<tagTavu_BlindDetectConfig>();
            alarmHeader(as<tagTavu_BlindDetectConfig>(data));
            as<tagTavu_BlindDetectConfig>(data)->bEnable = on;
            as<tagTavu_BlindDetectConfig>(data)->nLevel = 4;
            link = &as<tagTavu_BlindDetectConfig>(data)->stLinkage;
        } else {
            w = shownPage<CVDMotionDetect>();
            data = ::motion();
            as<tagTavu_MotionDetectConfig>(data)->bEnable = on;
            as<tagTavu_MotionDetectConfig>(data)->nLevel = 4;
            link = &as<tagTavu_MotionDetectConfig>(data)->stLinkage;
        }
        link->nRecordDelay = 45;
        std::memcpy(w->configBuffer(), data.constData(), size_t(data.size()));
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        w->onUpdateConfig(w->configType(), info.lDeviceID, info.nChannel, nullptr, 0);
        QVERIFY(w->isEnabled());
        QCOMPARE(child<QLineEdit>(w.get(), "lineEditRecordDelay")->text(), QString("45"));
        if (page != "video loss")
            QCOMPARE(child<QComboBox>(w.get(), "comboBoxSensitivity")->currentIndex(), 3);
        QCheckBox* enable = child<QCheckBox>(w.get(), "checkBoxEnable");
        QCOMPARE(enable->isChecked(), on);
        QVERIFY(!enable->isEnabled());
        QVERIFY(child<QComboBox>(w.get(), "comboBoxCho")->isEnabled());
        QCOMPARE(w->findChild<CAlarmLinkagePanel*>()->isEnabled(), on);
        if (auto* motionPage = qobject_cast<CVDMotionDetect*>(w.get())) {
            QVERIFY(!motionPage->areaDialog()->isEnabled());
            QVERIFY(!motionPage->humanAreaDialog()->isEnabled());
        }
        SentRecords sent(w.get());
        QVERIFY(!w->applyConfig());
        QCOMPARE(sent.records.size(), 0);
        // A good read opens the enable box and the dialogs again.
        deliver(w.get(), data);
        QVERIFY(enable->isEnabled());
        if (auto* motionPage = qobject_cast<CVDMotionDetect*>(w.get()))
            QVERIFY(motionPage->areaDialog()->isEnabled());
        QVERIFY(w->applyConfig());
    }

    // The channel box lists the channels the record counts (its own and its extra ones), not the
    // bound device's 8, with "ALL" only when there is more than one; the bound channel 2 is
    // selected, or the first item when the record has no such channel.
    void channelBoxFromTheRecord_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        for (const char* page : {"video loss", "masking", "motion"}) {
            QTest::addRow("%s, 4 + 2", page) << page << 4 << 2 << QStringList{"1", "2", "3", "4", "5", "6", "ALL"}
                                             << "3";
            QTest::addRow("%s, extra only", page) << page << 0 << 3 << QStringList{"1", "2", "3", "ALL"} << "3";
            QTest::addRow("%s, one channel", page) << page << 1 << 0 << QStringList{"1"} << "1";
        }
    }
    void channelBoxFromTheRecord()
    {
        QFETCH(QString, page);
        QFETCH(int, own);
        QFETCH(int, extra);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        QByteArray data;
        tagTavu_AlarmLinkage* link = nullptr;
        std::unique_ptr<CConfigPageBase> w = detectPage(page, own, extra, &data, &link);
        deliver(w.get(), data);
        QComboBox* box = child<QComboBox>(w.get(), "comboBoxCho");
        QCOMPARE(box->count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(box->itemText(i), items.at(i));
        QCOMPARE(box->currentText(), selected);
        QCOMPARE(box->itemData(box->count() - 1).toInt(), items.size() > 1 ? -1 : 0);
    }

    // A failed first read draws the zeroed buffer: no channel to list. The next good read of the
    // same device lists the record's channels; another channel of that device keeps the items.
    void channelBoxAfterAFailedRead_data() { addDetectPages(); }
    void channelBoxAfterAFailedRead()
    {
        QFETCH(QString, page);
        QByteArray data;
        tagTavu_AlarmLinkage* link = nullptr;
        std::unique_ptr<CConfigPageBase> w = detectPage(page, 4, 0, &data, &link);
        QComboBox* box = child<QComboBox>(w.get(), "comboBoxCho");
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        w->onUpdateConfig(w->configType(), info.lDeviceID, info.nChannel, nullptr, 0);
        QCOMPARE(box->count(), 0);
        deliver(w.get(), data);
        QCOMPARE(box->count(), 5);
        QCOMPARE(box->itemText(4), QString("ALL"));
        QCOMPARE(box->currentText(), QString("3"));

        QSignalSpy removed(box->model(), &QAbstractItemModel::rowsRemoved);
        bindRecorder(Tavu_DevType_DVR, -1);
        link->nRecordDelay = 60; // the device entry's own record
        deliver(w.get(), data);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(box->currentText(), QString("ALL"));
    }

    // The container relays the motion page's snapshot exchange with the frame: the page's region
    // button asks through the container, and the picture the frame then hands the container opens
    // the page's region grid over it.
    void snapshotRelayReachesTheMotionPage()
    {
        CVideoDetectConfig container;
        container.resize(1000, 750);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container, kWaitMs));
        auto* page = qobject_cast<CVDMotionDetect*>(container.tabWidget()->currentWidget());
        QVERIFY(page);
        deliver(page, motion());
        auto* button = page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"), Qt::FindDirectChildrenOnly);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QSignalSpy asked(&container, &CVideoDetectConfig::catchPicture);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);

        const QString picture = m_dir.path() + "/relayed.png";
        QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(picture));
        QWidget* opened = nullptr;
        QTimer::singleShot(0, &container, [&opened] {
            KestoTest::waitShownWindowsExposed();
            opened = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(opened))
                dialog->reject();
        });
        emit container.updateCapturePic(picture);
        QCOMPARE(opened, static_cast<QWidget*>(page->areaDialog()));
        QVERIFY(page->areaDialog()->grid()->hasPicture());
    }

    // Tabs by the ability bytes; Apply saves the current tab's page only.
    void tabs()
    {
        CVideoDetectConfig container;
        ability()[Tavu_Ability_MotionDetect] = 0;
        ability()[Tavu_Ability_BlindDetect] = 0;
        container.show();
        QCOMPARE(container.tabWidget()->count(), 1);
        QCOMPARE(container.tabWidget()->tabText(0), QStringLiteral("Video Loss"));

        container.hide();
        bindRecorder();
        CConfigPageBase::_commonInfo.lDeviceID = Device + 1; // another device rebuilds the tabs
        container.show();
        QCOMPARE(container.tabWidget()->count(), 3);
        QCOMPARE(container.tabWidget()->tabText(1), QStringLiteral("Camera Masking"));
        auto* blind = qobject_cast<CVDBlindDetect*>(container.tabWidget()->widget(1));
        QVERIFY(blind);
        // A page's channel change goes on to the frame through the container.
        QSignalSpy channel(&container, SIGNAL(updateConfigByChannelChanged(long, int)));
        emit blind->updateConfigByChannelChanged(Device, -1);
        QCOMPARE(channel.count(), 1);
        QCOMPARE(channel.at(0).at(1).toInt(), -1);
        container.tabWidget()->setCurrentIndex(1);
        QByteArray data = blank<tagTavu_BlindDetectConfig>();
        alarmHeader(as<tagTavu_BlindDetectConfig>(data));
        deliver(blind, data);
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 3; ++i)
            spies << std::make_shared<QSignalSpy>(container.tabWidget()->widget(i), SIGNAL(saveConfig(int, char*, int)));
        container.applyButton()->click();
        QCOMPARE(spies[0]->count(), 0);
        QCOMPARE(spies[1]->count(), 1);
        QCOMPARE(spies[1]->at(0).at(0).toInt(), int(Tavu_Cfg_BlindDetect));
        QCOMPARE(spies[2]->count(), 0);

        // The same device again: the tabs and the current one stay, whatever its bytes say now.
        container.hide();
        ability()[Tavu_Ability_MotionDetect] = 0;
        container.show();
        QCOMPARE(container.tabWidget()->count(), 3);
        QCOMPARE(container.tabWidget()->currentIndex(), 1);
        // A device without any of the three gets no tab, and keeps none when shown again.
        container.hide();
        ability()[Tavu_Ability_BlindDetect] = 0;
        ability()[Tavu_Ability_VideoLoss] = 0;
        CConfigPageBase::_commonInfo.lDeviceID = Device + 2;
        container.show();
        QCOMPARE(container.tabWidget()->count(), 0);
        container.hide();
        ability()[Tavu_Ability_VideoLoss] = 1;
        container.show();
        QCOMPARE(container.tabWidget()->count(), 0);
        container.applyButton()->click(); // no tab: nothing to save
        CConfigPageBase::_commonInfo.lDeviceID = Device;
    }
};

class TestAlarmInputPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray record(int nLocal, int nAnalog, int nDigital)
    {
        QByteArray data = blank<tagTavu_AlarmInConfig>();
        auto* r = as<tagTavu_AlarmInConfig>(data);
        r->bAlarmTypeSupport = 1;
        r->bRecordSupport = 1;
        r->nLocalAlarmInNum = nLocal;
        r->nAnalogChannelNum = nAnalog;
        r->nDigitalChannelNum = nDigital;
        r->nAlarmOutNum = 1;
        auto valid = [](tagTavu_AlarmInEntry& e, int contact) {
            e.bEnable = 1;
            e.nContactType = contact;
            e.stLinkage.nRecordDelay = 30;
            e.stLinkage.nAlarmOutDelay = 20;
        };
        valid(r->stLocalAlarmIn, 0);
        for (int i = 0; i < 64; ++i)
            valid(r->stIpcAlarmIn[i], 1);
        return data;
    }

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
    }

    // Which kinds a channel offers, and the entry a save writes (-1: the local input, -2: none).
    void kinds_data()
    {
        QTest::addColumn<int>("local");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("entry");
        QTest::newRow("local input") << 4 << 8 << 8 << 2 << QStringList{"Local Alarm"} << -1;
        QTest::newRow("camera input") << 4 << 8 << 8 << 9 << QStringList{"IPC Alarm"} << 1;
        QTest::newRow("both") << 16 << 8 << 8 << 10 << QStringList{"Local Alarm", "IPC Alarm"} << -1;
        QTest::newRow("the device") << 4 << 8 << 8 << -1 << QStringList{"Local Alarm"} << -1;
        QTest::newRow("neither") << 0 << 8 << 8 << 3 << QStringList{} << -2;
        QTest::newRow("camera beyond the 64 entries") << 0 << 8 << 80 << 75 << QStringList{} << -2;
    }
    void kinds()
    {
        QFETCH(int, local);
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(int, channel);
        QFETCH(QStringList, items);
        QFETCH(int, entry);
        bindRecorder(Tavu_DevType_DVR, channel);
        auto page = shownPage<CAlarmInputConfig>();
        const QByteArray data = record(local, analog, digital);
        deliver(page.get(), data);
        QComboBox* kind = child<QComboBox>(page.get(), "comboBoxAlarmType");
        QStringList shown;
        for (int i = 0; i < kind->count(); ++i)
            shown << kind->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(page->applyButton()->isEnabled(), entry != -2);
        QCOMPARE(page->okButton()->isEnabled(), entry != -2);
        QCOMPARE(child<QToolButton>(child<CAlarmLinkagePanel>(page.get(), "linkage"), "CommonToolButton")->isEnabled(),
                 entry != -2);
        SentRecords sent(page.get());
        child<QCheckBox>(page.get(), "checkBoxEnable")->setChecked(false);
        const bool saved = page->applyConfig();
        QCOMPARE(saved, entry != -2);
        if (entry == -2) {
            QCOMPARE(sent.records.size(), 0);
            QCOMPARE(bufferOf(page.get()), data);
            return;
        }
        QByteArray expected = data;
        auto* r = as<tagTavu_AlarmInConfig>(expected);
        tagTavu_AlarmInEntry& e = entry == -1 ? r->stLocalAlarmIn : r->stIpcAlarmIn[entry];
        e.bEnable = 0;
        e.stLinkage.bPtzEnable = 1;
        QCOMPARE(diffOutside(sent.records[0].second, expected, {}), QString());
    }

    // A refused delay ends the save there: what comes before the check is in the record, nothing
    // after it, and nothing is sent. The contact type goes in after the alarm outputs' delay is
    // accepted; the interval after the record channels for the local input and after the record
    // delay for a camera's.
    void refusedDelayKeepsWhatCameBefore_data()
    {
        QTest::addColumn<int>("channel"); // 2: the local input; 9: the camera of entry 1
        QTest::addColumn<QString>("alarmOutDelay");
        QTest::addColumn<QString>("recordDelay");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("contactWritten");
        QTest::addColumn<bool>("intervalWritten");
        const QString outHigh = QStringLiteral("The time of alarmout delay must be less than the 3000!");
        const QString outLow = QStringLiteral("The time of alarmout delay must be more than the 10!");
        const QString recordLow = QStringLiteral("The time of record delay must be more than the 10!");
        const QString recordHigh = QStringLiteral("The time of record delay must be less than the 300!");
        QTest::newRow("local, output delay one past the top") << 2 << "3001" << "40" << outHigh << false << false;
        QTest::newRow("local, output delay one below") << 2 << "9" << "40" << outLow << false << false;
        QTest::newRow("local, record delay one below") << 2 << "3000" << "9" << recordLow << true << true;
        QTest::newRow("local, record delay one past the top") << 2 << "10" << "301" << recordHigh << true << true;
        QTest::newRow("camera, output delay one past the top") << 9 << "3001" << "40" << outHigh << false << false;
        QTest::newRow("camera, record delay one below") << 9 << "3000" << "9" << recordLow << true << false;
        QTest::newRow("camera, record delay one past the top") << 9 << "10" << "301" << recordHigh << true << false;
    }
    void refusedDelayKeepsWhatCameBefore()
    {
        QFETCH(int, channel);
        QFETCH(QString, alarmOutDelay);
        QFETCH(QString, recordDelay);
        QFETCH(QString, refusal);
        QFETCH(bool, contactWritten);
        QFETCH(bool, intervalWritten);
        bindRecorder(Tavu_DevType_DVR, channel);
        auto page = shownPage<CAlarmInputConfig>();
        QByteArray data = record(4, 8, 8);
        as<tagTavu_AlarmInConfig>(data)->stLocalAlarmIn.stLinkage.nInterval = 12;
        as<tagTavu_AlarmInConfig>(data)->stIpcAlarmIn[1].stLinkage.nInterval = 12;
        deliver(page.get(), data);
        const bool local = channel < 4;
        QComboBox* contact = child<QComboBox>(page.get(), "comboBoxType");
        QCOMPARE(contact->currentIndex(), local ? 0 : 1);
        contact->setCurrentIndex(local ? 1 : 0);
        child<QCheckBox>(page.get(), "checkBoxEnable")->setChecked(false);
        child<QLineEdit>(page.get(), "lineEditInterval")->setText(QStringLiteral("45"));
        child<QLineEdit>(page.get(), "lineEditAlarmOutDelay")->setText(alarmOutDelay);
        child<QLineEdit>(page.get(), "lineEditRecordDelay")->setText(recordDelay);
        SentRecords sent(page.get());
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), refusal);
        QCOMPARE(sent.records.size(), 0);
        QByteArray kept = bufferOf(page.get());
        auto* r = as<tagTavu_AlarmInConfig>(kept);
        const tagTavu_AlarmInEntry& e = local ? r->stLocalAlarmIn : r->stIpcAlarmIn[1];
        QCOMPARE(int(e.bEnable), 0);
        QCOMPARE(e.stLinkage.nAlarmOutDelay, alarmOutDelay.toInt());
        QCOMPARE(e.nContactType, contactWritten ? (local ? 1 : 0) : (local ? 0 : 1));
        QCOMPARE(e.stLinkage.nInterval, intervalWritten ? 45 : 12);
        QCOMPARE(e.stLinkage.nRecordDelay, contactWritten ? recordDelay.toInt() : 30);
        QCOMPARE(int(e.stLinkage.bPtzEnable), 0);
        // The other entry stays as received.
        const tagTavu_AlarmInEntry& other = local ? r->stIpcAlarmIn[1] : r->stLocalAlarmIn;
        const tagTavu_AlarmInEntry& otherBefore =
            local ? as<tagTavu_AlarmInConfig>(data)->stIpcAlarmIn[1] : as<tagTavu_AlarmInConfig>(data)->stLocalAlarmIn;
        QVERIFY(std::memcmp(&other, &otherBefore, sizeof other) == 0);
    }

    // Switching kinds reloads from the record; the camera entry's switch follows the recorder's
    // permission; an unknown contact type shows no selection and is saved as -1.
    void switchingKinds()
    {
        bindRecorder(Tavu_DevType_DVR, 10);
        auto page = shownPage<CAlarmInputConfig>();
        QByteArray data = record(16, 8, 8);
        as<tagTavu_AlarmInConfig>(data)->stIpcAlarmIn[2].nContactType = 2;
        as<tagTavu_AlarmInConfig>(data)->stIpcAlarmIn[2].stLinkage.bMobileMsg = 1;
        as<tagTavu_AlarmInConfig>(data)->stIpcAlarmIn[2].stLinkage.bMultiMedia = 2; // bit 0 clear
        deliver(page.get(), data);
        QComboBox* contact = child<QComboBox>(page.get(), "comboBoxType");
        QCheckBox* enable = child<QCheckBox>(page.get(), "checkBoxEnable");
        QCOMPARE(contact->currentIndex(), 0);
        QVERIFY(enable->isEnabled());
        contact->setCurrentIndex(1); // dropped by the switch
        child<QComboBox>(page.get(), "comboBoxAlarmType")->setCurrentIndex(1);
        QCOMPARE(page->entry(), &reinterpret_cast<tagTavu_AlarmInConfig*>(page->configBuffer())->stIpcAlarmIn[2]);
        QCOMPARE(contact->currentIndex(), -1);
        QVERIFY(!enable->isEnabled()); // bIpcEnableSupport clear
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_AlarmInConfig>(sent.records[0].second);
        QCOMPARE(out->stIpcAlarmIn[2].nContactType, -1);
        QCOMPARE(out->stLocalAlarmIn.nContactType, 0);
        // The mobile message and multimedia switches show the entry's bit 0, stay hidden and go
        // back as received.
        for (const char* name : {"comboBoxMobileMsg", "comboBoxMultiMedia"}) {
            QComboBox* box = child<QComboBox>(page.get(), name);
            QVERIFY2(box && !box->isVisibleTo(page.get()), name);
            QCOMPARE(box->count(), 2);
        }
        QCOMPARE(child<QComboBox>(page.get(), "comboBoxMobileMsg")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(page.get(), "comboBoxMultiMedia")->currentIndex(), 0);
        QVERIFY(!child<QLabel>(page.get(), "labelMobileMsg")->isVisibleTo(page.get()));
        QCOMPARE(int(out->stIpcAlarmIn[2].stLinkage.bMobileMsg), 1);
        QCOMPARE(int(out->stIpcAlarmIn[2].stLinkage.bMultiMedia), 2);
        child<QComboBox>(page.get(), "comboBoxAlarmType")->setCurrentIndex(0);
        QCOMPARE(child<QComboBox>(page.get(), "comboBoxMobileMsg")->currentIndex(), 0);
    }

    // The week plan opens without blocking the page: the operator goes on using the page while it
    // is open, and its OK writes into the entry it was opened for at once. A week confirmed for the
    // local input reaches the device with a save made while the camera entry is shown. With the
    // input switched off while the plan is open, the plan stays usable (only its day names grey
    // with the page's labels) and its week goes out with the switched-off input.
    void weekPlanWhileThePageIsUsed_data()
    {
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("confirmed, then the camera entry shown and saved") << false;
        QTest::newRow("input switched off while open") << true;
    }
    void weekPlanWhileThePageIsUsed()
    {
        QFETCH(bool, switchOff);
        bindRecorder(Tavu_DevType_DVR, 10);
        auto page = shownPage<CAlarmInputConfig>();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        const QByteArray data = record(16, 8, 8);
        deliver(page.get(), data);
        auto* panel = child<CAlarmLinkagePanel>(page.get(), "linkage");
        QToolButton* setting = child<QToolButton>(panel, "CommonToolButton");
        QComboBox* kind = child<QComboBox>(page.get(), "comboBoxAlarmType");
        CAlarmPeriod* week = panel->scheduleDialog();
        QCOMPARE(kind->currentIndex(), 0); // the local input
        QCOMPARE(clickAt(setting, setting->rect().center()), static_cast<QWidget*>(setting));
        // The click returned with the plan open and no modal run in the way.
        QVERIFY(week->isVisible());
        QVERIFY(!week->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowExposed(week, kWaitMs));
        if (switchOff) {
            QCheckBox* enable = child<QCheckBox>(page.get(), "checkBoxEnable");
            QCOMPARE(clickAt(enable, QPoint(8, enable->height() / 2)), static_cast<QWidget*>(enable));
            QVERIFY(!enable->isChecked());
            QVERIFY(!setting->isEnabled());
            QVERIFY(week->isVisible());
            for (QWidget* w : std::initializer_list<QWidget*>{week, week->okButton(), week->cancelButton(),
                                                              week->dayBar(3)})
                QVERIFY(w->isEnabled());
            const QList<QLabel*> labels = week->findChildren<QLabel*>();
            QCOMPARE(labels.size(), 8); // "Week Plan" and the seven day names
            for (QLabel* label : labels)
                QVERIFY2(!label->isEnabled(), qPrintable(label->text()));
        }
        clickCell(week->dayBar(3), 10); // Wednesday 05:00-05:30
        QCOMPARE(clickAt(week->okButton(), week->okButton()->rect().center()),
                 static_cast<QWidget*>(week->okButton()));
        QVERIFY(!week->isVisible());
        if (!switchOff) {
            QTest::keyClick(kind, Qt::Key_Down);
            QCOMPARE(kind->currentIndex(), 1);
            QCOMPARE(page->entry(), &reinterpret_cast<tagTavu_AlarmInConfig*>(page->configBuffer())->stIpcAlarmIn[2]);
        }
        SentRecords sent(page.get());
        QAbstractButton* apply = page->applyButton();
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        QCOMPARE(toast(), QString());
        QCOMPARE(sent.records.size(), 1);
        auto* out = as<tagTavu_AlarmInConfig>(sent.records[0].second);
        const auto* in = reinterpret_cast<const tagTavu_AlarmInConfig*>(data.constData());
        const tagTavu_TimeSection& s = out->stLocalAlarmIn.stLinkage.stWorkSheet.stSection[3][0];
        QCOMPARE(int(s.bEnable), 1);
        QCOMPARE(QVector<int>({s.nStartHour, s.nStartMinute, s.nEndHour, s.nEndMinute}), QVector<int>({5, 0, 5, 30}));
        QCOMPARE(int(out->stLocalAlarmIn.bEnable), switchOff ? 0 : 1);
        QVERIFY(std::memcmp(&out->stIpcAlarmIn[2].stLinkage.stWorkSheet, &in->stIpcAlarmIn[2].stLinkage.stWorkSheet,
                            sizeof in->stIpcAlarmIn[2].stLinkage.stWorkSheet)
                == 0);
    }

    // The plan belongs to the entry shown when it was opened. Showing the other entry, a new read,
    // a read that offers no input, or the page hidden closes it without a write, and an OK that comes
    // after that (or after Cancel) writes into no entry. The plan opened again edits the entry shown then, from its
    // week as read.
    void weekPlanGoesWithItsEntry_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("other entry shown") << "other entry";
        QTest::newRow("record read again") << "read again";
        QTest::newRow("read offers no input") << "no input";
        QTest::newRow("page hidden and shown again") << "hidden";
        QTest::newRow("plan cancelled") << "cancelled";
    }
    void weekPlanGoesWithItsEntry()
    {
        QFETCH(QString, change);
        bindRecorder(Tavu_DevType_DVR, 10);
        auto page = shownPage<CAlarmInputConfig>();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        const QByteArray data = record(16, 8, 8);
        deliver(page.get(), data);
        auto* panel = child<CAlarmLinkagePanel>(page.get(), "linkage");
        QToolButton* setting = child<QToolButton>(panel, "CommonToolButton");
        QComboBox* kind = child<QComboBox>(page.get(), "comboBoxAlarmType");
        CAlarmPeriod* week = panel->scheduleDialog();
        QCOMPARE(clickAt(setting, setting->rect().center()), static_cast<QWidget*>(setting));
        QVERIFY(QTest::qWaitForWindowExposed(week, kWaitMs));
        clickCell(week->dayBar(1), 10); // Monday 05:00-05:30, not confirmed
        if (change == QLatin1String("other entry")) {
            QTest::keyClick(kind, Qt::Key_Down);
            QCOMPARE(kind->currentIndex(), 1);
        } else if (change == QLatin1String("read again")) {
            deliver(page.get(), data);
        } else if (change == QLatin1String("no input")) {
            deliver(page.get(), record(0, 8, 0));
            QVERIFY(!page->entry());
        } else if (change == QLatin1String("cancelled")) {
            QCOMPARE(clickAt(week->cancelButton(), week->cancelButton()->rect().center()),
                     static_cast<QWidget*>(week->cancelButton()));
        } else {
            page->hide();
        }
        QVERIFY(!week->isVisible());
        const QByteArray before = bufferOf(page.get());
        week->onbtnOK();
        QCOMPARE(bufferOf(page.get()), before);
        if (!page->entry())
            return; // nothing to open the plan on
        if (change == QLatin1String("hidden")) {
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
            deliver(page.get(), data); // a shown page reads its record again
        }

        auto* r = reinterpret_cast<tagTavu_AlarmInConfig*>(page->configBuffer());
        const bool camera = change == QLatin1String("other entry");
        QCOMPARE(page->entry(), camera ? &r->stIpcAlarmIn[2] : &r->stLocalAlarmIn);
        QCOMPARE(clickAt(setting, setting->rect().center()), static_cast<QWidget*>(setting));
        QVERIFY(week->isVisible());
        clickCell(week->dayBar(1), 12); // Monday 06:00-06:30
        QCOMPARE(clickAt(week->okButton(), week->okButton()->rect().center()),
                 static_cast<QWidget*>(week->okButton()));
        QVERIFY(!week->isVisible());
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_AlarmInConfig>(sent.records[0].second);
        const auto* in = reinterpret_cast<const tagTavu_AlarmInConfig*>(data.constData());
        const tagTavu_WorkSheet& edited = (camera ? out->stIpcAlarmIn[2] : out->stLocalAlarmIn).stLinkage.stWorkSheet;
        const tagTavu_WorkSheet& other = (camera ? out->stLocalAlarmIn : out->stIpcAlarmIn[2]).stLinkage.stWorkSheet;
        const tagTavu_WorkSheet& otherBefore = (camera ? in->stLocalAlarmIn : in->stIpcAlarmIn[2]).stLinkage.stWorkSheet;
        const tagTavu_TimeSection& s = edited.stSection[1][0];
        QCOMPARE(QVector<int>({s.bEnable, s.nStartHour, s.nStartMinute, s.nEndHour, s.nEndMinute}),
                 QVector<int>({1, 6, 0, 6, 30}));
        QCOMPARE(int(edited.stSection[1][1].bEnable), 0); // the first, unconfirmed cell is not there
        QVERIFY(std::memcmp(&other, &otherBefore, sizeof other) == 0);
    }

    // A failed read after a good one shows the previous entry again, its controls following its
    // enable flag, with Apply and OK disabled and Cancel usable; a failed first read offers nothing.
    void failedRead_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::addColumn<bool>("on");
        QTest::newRow("after a good read, input on") << true << true;
        QTest::newRow("after a good read, input off") << true << false;
        QTest::newRow("first read") << false << true;
    }
    void failedRead()
    {
        QFETCH(bool, readBefore);
        QFETCH(bool, on);
        auto page = shownPage<CAlarmInputConfig>();
        QByteArray data = record(4, 8, 8);
        as<tagTavu_AlarmInConfig>(data)->stLocalAlarmIn.bEnable = on;
        as<tagTavu_AlarmInConfig>(data)->stLocalAlarmIn.nContactType = 1;
        if (readBefore)
            deliver(page.get(), data);
        page->onUpdateConfig(Tavu_Cfg_AlarmInput, Device, Channel, nullptr, 0);
        QComboBox* kind = child<QComboBox>(page.get(), "comboBoxAlarmType");
        QCOMPARE(kind->count(), readBefore ? 1 : 0);
        QCOMPARE(page->entry() != nullptr, readBefore);
        if (readBefore) {
            QCOMPARE(child<QComboBox>(page.get(), "comboBoxType")->currentIndex(), 1);
            QCOMPARE(child<QCheckBox>(page.get(), "checkBoxEnable")->isChecked(), on);
        }
        QCOMPARE(child<CAlarmLinkagePanel>(page.get(), "linkage")->isEnabled(), readBefore && on);
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(!page->okButton()->isEnabled());
        QVERIFY(page->cancelButton()->isEnabled());
        SentRecords sent(page.get());
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
        deliver(page.get(), data);
        QVERIFY(page->applyButton()->isEnabled());
        QVERIFY(page->okButton()->isEnabled());
    }
};

// The alarm input page's week plan in the configuration frame on the simulated site. The plan lives
// with its page: whatever takes the page away while the plan is open (the operator's Cancel, another
// channel or device bound, the frame closed or made anew) closes the plan, and an OK that comes after
// that writes into no page. The page opened again shows the device's week, and a week confirmed in
// the plan opened again reaches the device.
class TestAlarmInputWeekPlan : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_camera = 0;

    bool showFrame()
    {
        m_frame->resize(1400, 900);
        m_frame->show();
        return QTest::qWaitForWindowExposed(m_frame, kWaitMs);
    }

    // The recorder's channel 2 (its local alarm input 2) bound, and the page opened on it with its
    // record read.
    CAlarmInputConfig* openPage()
    {
        m_frame->onBindDeviceChannel(m_site.dvr, 2);
        settle();
        auto* page = ClientSite::openConfigPage<CAlarmInputConfig>(m_frame, ConfigFunction_AlarmInput);
        return page && page->isVisible() && page->isConfigLoaded() && page->entry() ? page : nullptr;
    }

    static CAlarmPeriod* planOf(CAlarmInputConfig* page)
    {
        return child<CAlarmLinkagePanel>(page, "linkage")->scheduleDialog();
    }

    static bool openPlan(CAlarmInputConfig* page)
    {
        QToolButton* setting = child<QToolButton>(child<CAlarmLinkagePanel>(page, "linkage"), "CommonToolButton");
        return clickAt(setting, setting->rect().center()) == setting && QTest::qWaitForWindowExposed(planOf(page), kWaitMs);
    }

    // Monday of the local input's week in the page's record.
    static QByteArray monday(CAlarmInputConfig* page)
    {
        const auto* r = reinterpret_cast<const tagTavu_AlarmInConfig*>(page->configBuffer());
        const tagTavu_TimeSection* day = r->stLocalAlarmIn.stLinkage.stWorkSheet.stSection[1];
        return QByteArray(reinterpret_cast<const char*>(day), int(6 * sizeof *day));
    }

    // Monday as the plan's bar holds it.
    static QByteArray planMonday(CAlarmPeriod* plan)
    {
        tagTavu_TimeSection day[6];
        std::memset(day, 0, sizeof day);
        plan->dayBar(1)->GetPlanTime(day);
        return QByteArray(reinterpret_cast<const char*>(day), int(sizeof day));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_camera = m_site.addDevice("192.168.1.21", "Gate", 1, Tavu_DevType_IPC);
        QVERIFY(m_camera > 0);
        m_frame = ClientSite::openConfigFrame();
        QVERIFY(m_frame);
        QVERIFY(showFrame());
    }
    void cleanupTestCase() { m_site.stop(); }
    void init()
    {
        clearToast();
        if (!m_frame->isVisible())
            QVERIFY(showFrame());
    }

    void planLivesWithItsPage_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("Cancel pressed") << "cancel";
        QTest::newRow("another channel bound") << "channel";
        QTest::newRow("another device bound") << "device";
        QTest::newRow("frame closed") << "frame closed";
        QTest::newRow("frame made anew") << "frame made anew";
    }
    void planLivesWithItsPage()
    {
        QFETCH(QString, change);
        QPointer<CAlarmInputConfig> page = openPage();
        QVERIFY(page);
        const QByteArray deviceMonday = monday(page);
        QPointer<CAlarmPeriod> plan = planOf(page);
        QVERIFY(openPlan(page));
        const QByteArray shownMonday = planMonday(plan);
        clickCell(plan->dayBar(1), 10); // Monday 05:00-05:30, not confirmed yet
        QVERIFY(planMonday(plan) != shownMonday);

        if (change == QLatin1String("cancel")) {
            QAbstractButton* cancel = page->cancelButton();
            QCOMPARE(clickAt(cancel, cancel->rect().center()), static_cast<QWidget*>(cancel));
            QVERIFY(!page->isVisible());
        } else if (change == QLatin1String("channel")) {
            m_frame->onBindDeviceChannel(m_site.dvr, 3);
            QVERIFY(!page->isVisible());
        } else if (change == QLatin1String("device")) {
            // A camera's pages stay on screen: the page reads the camera's record.
            m_frame->onBindDeviceChannel(m_camera, 0);
            settle();
            QVERIFY(page->isVisible());
            QCOMPARE(CConfigPageBase::_commonInfo.lDeviceID, m_camera);
            QVERIFY(page->isConfigLoaded());
        } else if (change == QLatin1String("frame closed")) {
            QVERIFY(m_frame->close());
            QVERIFY(!page->isVisible());
        } else {
            m_frame = ClientSite::openConfigFrame();
            QVERIFY(m_frame);
            QVERIFY(!page);
            QVERIFY(!plan);
            QVERIFY(showFrame());
        }
        QVERIFY(!plan || !plan->isVisible());
        if (plan) {
            // An OK that comes now writes into no page.
            const QByteArray before = bufferOf(page);
            plan->onbtnOK();
            QCOMPARE(bufferOf(page), before);
        }
        settle();

        if (!m_frame->isVisible())
            QVERIFY(showFrame());
        page = openPage();
        QVERIFY(page);
        plan = planOf(page);
        QCOMPARE(monday(page), deviceMonday);
        QVERIFY(openPlan(page));
        QCOMPARE(planMonday(plan), shownMonday);
        clickCell(plan->dayBar(1), 10);
        QCOMPARE(clickAt(plan->okButton(), plan->okButton()->rect().center()),
                 static_cast<QWidget*>(plan->okButton()));
        QVERIFY(!plan->isVisible());
        const QByteArray confirmed = monday(page);
        QVERIFY(confirmed != deviceMonday);
        QAbstractButton* apply = page->applyButton();
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();
        QVERIFY(page->isEnabled()); // the save's result came
        m_frame->onReturnMainPanel();
        page = openPage();
        QVERIFY(page);
        QCOMPARE(monday(page), confirmed);
    }
};

class TestAlarmOutputPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray record(const QVector<int>& modes)
    {
        QByteArray data = blank<tagTavu_AlarmOutConfig>();
        auto* r = as<tagTavu_AlarmOutConfig>(data);
        r->nOutputNum = modes.size();
        for (int i = 0; i < modes.size(); ++i) {
            r->stOutput[i].nMode = modes[i];
            r->stOutput[i].nStatus = i % 2;
        }
        r->stOutput[8].nMode = 77;
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }
    void cleanupTestCase() { restoreFrame(); }
    void init() { bindRecorder(); }

    void allToggle()
    {
        auto page = shownPage<CAlarmOutputConfig>();
        deliver(page.get(), record({0, 0, 0, 0}));
        QVERIFY(page->allButton(0)->isChecked());
        // Every shown output set to one mode by hand ticks that mode's toggle and unticks the others.
        for (int i = 0; i < 4; ++i)
            page->modeButton(i, 1)->setChecked(true);
        QVERIFY(page->allButton(1)->isChecked());
        QVERIFY(!page->allButton(0)->isChecked());
        page->modeButton(3, 2)->setChecked(true);
        QVERIFY(!page->allButton(1)->isChecked());
        QVERIFY(!page->allButton(2)->isChecked());
        deliver(page.get(), record({0, 0, 0, 0}));
        QVERIFY(page->allButton(0)->isChecked());
        page->modeButton(2, 2)->setChecked(true);
        QVERIFY(!page->allButton(0)->isChecked());
        page->allButton(1)->click();
        for (int i = 0; i < 4; ++i)
            QVERIFY(page->modeButton(i, 1)->isChecked());
        QVERIFY(page->allButton(1)->isChecked());
        QVERIFY(!page->allButton(0)->isChecked());
        QVERIFY(!page->allButton(2)->isChecked());
        QVERIFY(!page->modeButton(4, 0)->isVisibleTo(page.get()));
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_AlarmOutConfig>(sent.records[0].second);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(out->stOutput[i].nMode, 1);
            QCOMPARE(out->stOutput[i].nStatus, 0);
        }
        QCOMPARE(out->stOutput[8].nMode, 77);
    }

    // Both alarm pages as tabs: two tabs after every show, the input first; Apply on the output
    // tab sends the output record only.
    void inputOutputTabs()
    {
        CAlarmIOConfig container;
        container.show();
        container.hide();
        container.show();
        QCOMPARE(container.tabWidget()->count(), 2);
        QCOMPARE(container.tabWidget()->currentIndex(), 0);
        QCOMPARE(container.tabWidget()->tabText(0), QStringLiteral("Alarm Input"));
        QCOMPARE(container.tabWidget()->tabText(1), QStringLiteral("Alarm Output"));
        // The container connects none of its pages' signals: a channel change of a page goes
        // nowhere through it.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(!QObject::disconnect(container.tabWidget()->widget(i), nullptr, &container, nullptr),
                     qPrintable(container.tabWidget()->tabText(i)));
        QCOMPARE(container.metaObject()->indexOfSignal("updateConfigByChannelChanged(long,int)"), -1);
        container.tabWidget()->setCurrentIndex(1);
        auto* output = qobject_cast<CAlarmOutputConfig*>(container.tabWidget()->widget(1));
        QVERIFY(output);
        deliver(output, record({0, 1}));
        QSignalSpy input(container.tabWidget()->widget(0), SIGNAL(saveConfig(int, char*, int)));
        SentRecords sent(output);
        container.applyButton()->click();
        QCOMPARE(input.count(), 0);
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, int(Tavu_Cfg_AlarmOutput));
        // The container's own switch reaches every child widget, the pages' inputs included.
        container.onEnableAllControl(false);
        QVERIFY(!container.applyButton()->isEnabled() && !container.cancelButton()->isEnabled());
        QVERIFY(!container.tabWidget()->isEnabled());
        QVERIFY(!container.tabWidget()->widget(1)->findChild<QCheckBox*>()->isEnabled());
        container.onEnableAllControl(true);
        QVERIFY(container.okButton()->isEnabled() && container.tabWidget()->isEnabled());
    }

    // An unknown mode selects nothing (not the previous record's choice) and is saved as Auto;
    // counts the page cannot show leave it shut; a failed read draws the buffer with every input off.
    void unknownModeAndCounts()
    {
        auto page = shownPage<CAlarmOutputConfig>();
        deliver(page.get(), record({1, 1}));
        deliver(page.get(), record({0, 3}));
        QVERIFY(!page->modeButton(1, 0)->isChecked());
        QVERIFY(!page->modeButton(1, 1)->isChecked());
        QVERIFY(!page->modeButton(1, 2)->isChecked());
        QVERIFY(page->statusBox(1)->isChecked());
        QVERIFY(!page->statusBox(1)->isEnabled());
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(as<tagTavu_AlarmOutConfig>(sent.records[0].second)->stOutput[1].nMode, 0);

        // A failed read after a good one: the buffer as it stands is drawn, nothing can be changed.
        const QByteArray good = record({2, 1, 0});
        std::memcpy(page->configBuffer(), good.constData(), size_t(good.size()));
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        page->onUpdateConfig(page->configType(), info.lDeviceID, info.nChannel, nullptr, 0);
        QVERIFY(page->modeButton(0, 2)->isChecked());
        QVERIFY(page->modeButton(1, 1)->isChecked());
        QVERIFY(page->modeButton(2, 0)->isVisibleTo(page.get()));
        QVERIFY(!page->modeButton(3, 0)->isVisibleTo(page.get()));
        QVERIFY(!page->modeButton(0, 0)->isEnabled());
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(page->cancelButton()->isEnabled());
        QVERIFY(!page->applyConfig());
        deliver(page.get(), record({0, 3}));

        for (const QVector<int>& modes : {QVector<int>{}, QVector<int>(9, 0)}) {
            deliver(page.get(), record(modes));
            QVERIFY(!page->applyButton()->isEnabled());
            QVERIFY(page->cancelButton()->isEnabled());
            QVERIFY(!page->applyConfig());
        }
        QCOMPARE(sent.records.size(), 1);
    }
};

class TestExceptionPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QStringList events(QWidget* page)
    {
        QComboBox* list = child<QComboBox>(page, "comboBoxExceptionHandlingEvent");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }
    void cleanupTestCase() { restoreFrame(); }
    void init() { bindRecorder(); }

    void eventList_data()
    {
        QTest::addColumn<QVector<int>>("bytes"); // record bytes 5 to 9
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all, in their order")
            << QVector<int>{1, 1, 1, 1, 1}
            << QStringList{"Storage Device Not Exist", "Storage Space Lack Alarm", "Storage Failure", "IP Conflict",
                           "Network Abort"};
        QTest::newRow("network abort alone") << QVector<int>{0, 1, 0, 0, 0} << QStringList{"Network Abort"};
        QTest::newRow("bit 0 only counts") << QVector<int>{2, 0, 3, 0, 0} << QStringList{"Storage Failure"};
        QTest::newRow("none") << QVector<int>{0, 0, 0, 0, 0} << QStringList{};
    }
    void eventList()
    {
        QFETCH(QVector<int>, bytes);
        QFETCH(QStringList, listed);
        auto page = shownPage<CExceptionHandling>();
        QByteArray data = blank<tagTavu_ExceptionConfig>();
        for (int i = 0; i < 5; ++i)
            data[5 + i] = char(bytes[i]);
        deliver(page.get(), data);
        QCOMPARE(events(page.get()), listed);
        QCOMPARE(page->applyButton()->isEnabled(), !listed.isEmpty());
        SentRecords sent(page.get());
        QCOMPARE(page->applyConfig(), !listed.isEmpty());
        if (listed.isEmpty())
            QCOMPARE(sent.records.size(), 0);
    }

    // Network abort's channels: filled from the block, edited in the list and written back; not
    // written when the list was not filled for this record.
    void recordChannels_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::newRow("offered") << true;
        QTest::newRow("not offered") << false;
    }
    void recordChannels()
    {
        QFETCH(bool, offered);
        CConfigPageBase::_commonInfo.nChannelNum = 4;
        auto page = shownPage<CExceptionHandling>();
        QByteArray data = blank<tagTavu_ExceptionConfig>();
        auto* r = as<tagTavu_ExceptionConfig>(data);
        r->bNetAbort = 1;
        r->bRecordChannelSupport = offered ? 1 : 0;
        r->bHideScreenTip = 1;
        r->stNetAbort.bEnable = 1;
        const unsigned char stored[6] = {1, 0, 1, 0, 9, 9};
        std::memcpy(r->stNetAbort.stLinkage.byRecordChannel, stored, 6);
        deliver(page.get(), data);
        QComboBox* list = child<QComboBox>(page.get(), "comboBoxRecordChannel");
        QCOMPARE(list->isVisibleTo(page.get()), offered);
        QVERIFY(!child<QCheckBox>(page.get(), "checkBoxScreenTip")->isVisibleTo(page.get()));
        if (offered) {
            QCOMPARE(list->count(), 4);
            QCOMPARE(list->itemText(0), QStringLiteral("Channel1 Enable"));
            QCOMPARE(list->itemText(1), QStringLiteral("Channel2"));
            list->setCurrentIndex(1);
            QCheckBox* box = child<QCheckBox>(page.get(), "checkBoxEnableRecord");
            QVERIFY(!box->isChecked());
            box->setChecked(true);
            QCOMPARE(list->itemText(1), QStringLiteral("Channel2 Enable"));
        }
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        auto* out = as<tagTavu_ExceptionConfig>(sent.records[0].second);
        const QByteArray written(reinterpret_cast<const char*>(out->stNetAbort.stLinkage.byRecordChannel), 6);
        QCOMPARE(written, offered ? QByteArray("\1\1\1\0\0\0", 6)
                                  : QByteArray(reinterpret_cast<const char*>(stored), 6));
    }

    // A failed read rebuilds the list and the controls from the buffer as it stands, with only
    // Cancel and the enable rule's controls enabled; nothing is saved until a read succeeds.
    void failedReadShowsBuffer()
    {
        auto page = shownPage<CExceptionHandling>();
        QByteArray data = blank<tagTavu_ExceptionConfig>();
        auto* r = as<tagTavu_ExceptionConfig>(data);
        r->bStorageLowSpace = 1;
        r->bStorageFailure = 1;
        r->bLowSpaceEnable = 1;
        r->nLowerLimit = 20;
        std::memcpy(page->configBuffer(), data.constData(), size_t(data.size()));
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        page->onUpdateConfig(page->configType(), info.lDeviceID, info.nChannel, page->configBuffer(), 0);
        QCOMPARE(events(page.get()), (QStringList{"Storage Space Lack Alarm", "Storage Failure"}));
        QCOMPARE(child<QLineEdit>(page.get(), "lineEditLowerLimit")->text(), QStringLiteral("20"));
        QVERIFY(child<QCheckBox>(page.get(), "checkBoxEnable")->isChecked());
        QVERIFY(child<QLineEdit>(page.get(), "lineEditLowerLimit")->isEnabled());
        for (const char* name : {"checkBoxEnable", "comboBoxExceptionHandlingEvent"})
            QVERIFY2(!child<QWidget>(page.get(), name)->isEnabled(), name);
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(!page->okButton()->isEnabled());
        QVERIFY(page->cancelButton()->isEnabled());
        SentRecords sent(page.get());
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
    }

    // The three buttons stand in row 10 of the page's grid, columns 6 to 8. An event loaded with
    // "Enable" off has its controls disabled even when the box was already off (the enable rule
    // runs at every load, not only when the box changes).
    void buttonsAndEnableRuleAtLoad()
    {
        auto page = shownPage<CExceptionHandling>();
        auto* grid = qobject_cast<QGridLayout*>(page->layout());
        QVERIFY(grid);
        int column = 6;
        for (QWidget* button : {static_cast<QWidget*>(page->applyButton()), static_cast<QWidget*>(page->okButton()),
                                static_cast<QWidget*>(page->cancelButton())}) {
            int row = -1, col = -1, rows = 0, cols = 0;
            grid->getItemPosition(grid->indexOf(button), &row, &col, &rows, &cols);
            QCOMPARE(row, 10);
            QCOMPARE(col, column++);
            QCOMPARE(cols, 1);
        }
        QByteArray data = blank<tagTavu_ExceptionConfig>();
        auto* r = as<tagTavu_ExceptionConfig>(data);
        r->bNoStorage = 1;
        r->bStorageLowSpace = 1;
        r->bBuzzerSupport = 1;
        deliver(page.get(), data);
        QCheckBox* enable = child<QCheckBox>(page.get(), "checkBoxEnable");
        QCheckBox* buzzer = child<QCheckBox>(page.get(), "checkBoxBusser");
        QVERIFY(!enable->isChecked());
        QVERIFY(!buzzer->isEnabled());
        QVERIFY(enable->isEnabled() && page->applyButton()->isEnabled());
        child<QComboBox>(page.get(), "comboBoxExceptionHandlingEvent")->setCurrentIndex(1);
        QVERIFY(!child<QLineEdit>(page.get(), "lineEditLowerLimit")->isEnabled());
        enable->setChecked(true);
        QVERIFY(buzzer->isEnabled());
    }

    // Applying while "Storage Failure" is shown changes only its own bytes.
    void onlyTheShownEventIsWritten_data()
    {
        QTest::addColumn<bool>("rebootShown");
        QTest::newRow("auto reboot offered") << true;
        QTest::newRow("auto reboot not offered: its loaded state goes back") << false;
    }
    void onlyTheShownEventIsWritten()
    {
        QFETCH(bool, rebootShown);
        ability()[Tavu_Ability_StorageAutoReboot] = rebootShown ? 1 : 0;
        auto page = shownPage<CExceptionHandling>();
        QByteArray data = pattern(int(sizeof(tagTavu_ExceptionConfig)));
        auto* r = as<tagTavu_ExceptionConfig>(data);
        std::memset(&r->bIPConflict, 0, 5);
        r->bStorageFailure = 1;
        r->bBuzzerSupport = 1;
        r->bPhoneReportSupport = 0;
        r->bAutoReboot = 3;
        r->stStorageFailure.stLinkage.bWriteLog = 2;  // bit 0 clear: off
        r->stStorageFailure.stLinkage.bPhoneReport = 5; // hidden box, loaded on
        deliver(page.get(), data);
        QCOMPARE(child<QCheckBox>(page.get(), "checkBoxAutoReboot")->isVisibleTo(page.get()), rebootShown);
        child<QCheckBox>(page.get(), "checkBoxEnable")->setChecked(true);
        child<QCheckBox>(page.get(), "checkBoxBusser")->setChecked(true);
        if (rebootShown)
            child<QCheckBox>(page.get(), "checkBoxAutoReboot")->setChecked(false);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        const int block = int(offsetof(tagTavu_ExceptionConfig, stStorageFailure.stLinkage));
        QCOMPARE(diffOutside(sent.records[0].second, data,
                             {{2580, 2581}, {block + 2345, block + 2349}, {block + 2352, block + 2353}, {5144, 5145}}),
                 QString());
        auto* out = as<tagTavu_ExceptionConfig>(sent.records[0].second);
        QCOMPARE(out->stStorageFailure.bEnable, static_cast<unsigned char>(1));
        QCOMPARE(out->stStorageFailure.stLinkage.bBuzzer, static_cast<unsigned char>(1));
        QCOMPARE(out->stStorageFailure.stLinkage.bWriteLog, static_cast<unsigned char>(0));
        QCOMPARE(out->stStorageFailure.stLinkage.bPhoneReport, static_cast<unsigned char>(1));
        QCOMPARE(out->bAutoReboot, static_cast<unsigned char>(rebootShown ? 0 : 1));
    }
};

KESTO_TEST(TestVideoDetectPages)
KESTO_TEST(TestAlarmInputPage)
KESTO_TEST(TestAlarmInputWeekPlan)
KESTO_TEST(TestAlarmOutputPage)
KESTO_TEST(TestExceptionPage)
#include "tst_alarmpages.moc"
