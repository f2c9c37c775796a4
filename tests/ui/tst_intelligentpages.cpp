// The intelligent alarm pages: blur, face and plate detection (tabs of the intelligent alarms),
// face detection of recorders, parking spaces and human detection of recorders, with their linkage
// rows, checks and the records they write.
#include "testregistry.h"
#include "shownwindows.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include <QDialog>

#include "tst_alarmfixture.h"
#include "guiscale.h"
#include "operatorinput.h"
#include "pagerows.h"
#include "testlanguage.h"

#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/alarm/cvdmotiondetect.h"
#include "deviceconfig/intelligent/cblurcheckalarmconfig.h"
#include "deviceconfig/intelligent/ccarparkingconfig.h"
#include "deviceconfig/plate/clprconfig.h"
#include "deviceconfig/intelligent/cdistrictsetdisplay.h"
#include "deviceconfig/intelligent/ccoverarea.h"
#include "deviceconfig/intelligent/cdvrhumandetect.h"
#include "deviceconfig/intelligent/cpeainhumanped.h"
#include "deviceconfig/intelligent/cpeainhumanpedlabel.h"
#include "deviceconfig/intelligent/cfacedetectconfig.h"
#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"
#include "deviceconfig/intelligent/cfacemotiondetectconfig.h"
#include "deviceconfig/intelligent/cintelligentalarmconfig.h"
#include "deviceconfig/intelligent/clprdetectconfig.h"
#include "ui_calarmlinkagepanel.h"
#include "ui_cblurcheckalarmconfig.h"
#include "ui_ccarparkingconfig.h"
#include "ui_cdistrictsetdisplay.h"
#include "ui_cdvrhumandetect.h"
#include "ui_cfacedetectconfig.h"
#include "ui_clprdetectconfig.h"
#include "widgets/ccheckgroupwidget.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QRegion>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <functional>
#include <memory>

using namespace KestoTest;
using namespace AlarmTest;

namespace {

// The pages that carry the linkage panel, each with what builds and reads its record.
struct LinkPage {
    const char* name;
    std::function<CConfigPageBase*()> create;
    int nSize;
    int nHeader;  // offset of the offer header (-1: the page's own layout)
    int nLinkage; // offset of the block of the bound channel
    int nEnable;  // offset of the enable byte
};

const int kChannel = Channel;

const QVector<LinkPage>& linkPages()
{
    static const QVector<LinkPage> pages = {
        {"blur", [] { return new CBlurCheckAlarmConfig; }, int(sizeof(tagTavu_BlurCheckAlarmCfg)), 0,
         int(offsetof(tagTavu_BlurCheckAlarmCfg, stLinkage)), 20},
        {"face", [] { return new CFaceDetectConfig; }, int(sizeof(tagTavu_FaceDetectAlarmCfg)), 0,
         int(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage)), 20},
        {"plate", [] { return new CLPRDetectConfig; }, int(sizeof(tagTavu_PlateDetectAlarmCfg)), 0,
         int(offsetof(tagTavu_PlateDetectAlarmCfg, stLinkage)), 20},
        {"face motion", [] { return new CFaceMotionDetectConfig; }, int(sizeof(tagTavu_FaceMotionDetectCfg)), 0,
         int(offsetof(tagTavu_FaceMotionDetectCfg, stLinkage)), 20},
        {"human", [] { return new CDVRHumanDetect; }, int(sizeof(tagTavu_DVRHumanDetectAll)), 0,
         int(offsetof(tagTavu_DVRHumanDetectAll, stChannel) + kChannel * sizeof(tagTavu_DVRHumanDetect)
             + offsetof(tagTavu_DVRHumanDetect, stLinkage)),
         int(offsetof(tagTavu_DVRHumanDetectAll, stChannel) + kChannel * sizeof(tagTavu_DVRHumanDetect))},
    };
    return pages;
}

int pageIndex(const char* name)
{
    for (int i = 0; i < linkPages().size(); ++i)
        if (QByteArray(linkPages()[i].name) == name)
            return i;
    return -1;
}

tagTavu_AlarmLinkage* linkOf(QByteArray& data, const LinkPage& p)
{
    return reinterpret_cast<tagTavu_AlarmLinkage*>(data.data() + p.nLinkage);
}

// A record of the page with the offer header: flags as given, 8 channels, nOuts outputs, alarm on,
// delays the checks accept.
QByteArray offerRecord(const LinkPage& p, unsigned char flags, int nOuts)
{
    QByteArray data(p.nSize, '\0');
    unsigned char* h = reinterpret_cast<unsigned char*>(data.data() + p.nHeader);
    for (int b = 0; b < 6; ++b)
        h[b] = (flags >> b) & 1;
    const int counts[3] = {6, 2, nOuts};
    std::memcpy(h + 8, counts, sizeof counts);
    data[p.nEnable] = 1;
    tagTavu_AlarmLinkage* l = linkOf(data, p);
    l->nRecordDelay = 30;
    l->nAlarmOutDelay = 20;
    l->nInterval = 15;
    return data;
}

template <typename Page>
std::unique_ptr<Page> shown(Page* page)
{
    std::unique_ptr<Page> p(page);
    p->resize(1000, 750);
    p->show();
    return p;
}

CAlarmLinkagePanel* panelOf(QWidget* page)
{
    return page->findChild<CAlarmLinkagePanel*>(QStringLiteral("linkage"));
}

QString rows(QWidget* page)
{
    CAlarmLinkagePanel* panel = panelOf(page);
    Ui::CAlarmLinkagePanel* f = panel->form();
    // The blur, face and plate pages pick channels with combos, the others with rows of buttons.
    const auto picker = [panel](CAlarmLinkagePanel::PickerKind kind, QWidget* frame) -> QWidget* {
        return panel->channelCombo(kind) ? static_cast<QWidget*>(panel->channelCombo(kind)) : frame;
    };
    QStringList out;
    const struct {
        const char* name;
        QWidget* w;
    } shownRows[] = {{"out", picker(CAlarmLinkagePanel::PickAlarmOut, f->alarmOutFrame)},
                     {"rec", picker(CAlarmLinkagePanel::PickRecord, f->recordFrame)},
                     {"snap", picker(CAlarmLinkagePanel::PickSnapshot, f->snapFrame)},
                     {"tour", picker(CAlarmLinkagePanel::PickTour, f->tourFrame)},
                     {"ptz", f->comboBoxPTZActivitionChannel},
                     {"log", f->comboBoxWriteLog},    {"phone", f->comboBoxPhoneReport}, {"ftp", f->comboBoxFTP},
                     {"buzzer", f->comboBoxBuzzer},   {"msg", f->comboBoxShowMessage}, {"interval", f->lineEditInterval},
                     {"sound", f->comboBoxAlarmSound}};
    for (const auto& r : shownRows) {
        if (r.w->isVisibleTo(page))
            out << r.name;
    }
    return out.join(' ');
}

QString intelligentPicture(const QTemporaryDir& dir, int w = 640, int h = 360)
{
    const QString path = dir.path() + QStringLiteral("/snap%1x%2.png").arg(w).arg(h);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    image.save(path);
    return path;
}

// Runs fn when the next modal dialog is up and on screen, and closes it with reject unless fn
// closed it.
void whenModal(std::function<void(QDialog*)> fn)
{
    QTimer::singleShot(0, [fn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        KestoTest::waitShownWindowsExposed();
        fn(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class TestIntelligentLinkage : public QObject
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

    // Which rows each page shows for the offer bytes, the device kind and its ability bytes.
    void rowsShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("flags"); // bits 0..5: phone, record, snapshot, FTP, PTZ, log
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("noBuzzer");
        QTest::addColumn<QString>("rows");
        const int all = 0x3f;
        QTest::newRow("blur, all offered") << "blur" << all << 2 << int(Tavu_DevType_DVR) << false
                                           << "out rec snap tour ptz log phone ftp buzzer msg";
        QTest::newRow("blur, camera without buzzer, nothing offered")
            << "blur" << 0 << 0 << int(Tavu_DevType_IPC) << true << "tour";
        QTest::newRow("face, all offered") << "face" << all << 2 << int(Tavu_DevType_DVR) << true
                                           << "out rec snap tour ptz log phone ftp buzzer msg interval";
        QTest::newRow("face, camera, nothing offered")
            << "face" << 0 << 0 << int(Tavu_DevType_IPC) << false << "tour buzzer interval";
        QTest::newRow("plate, all offered") << "plate" << all << 2 << int(Tavu_DevType_DVR) << false
                                            << "out rec snap tour ptz log phone ftp buzzer msg interval";
        QTest::newRow("face motion, all offered")
            << "face motion" << all << 2 << int(Tavu_DevType_DVR) << true << "tour ptz log phone buzzer msg";
        QTest::newRow("face motion, nothing offered")
            << "face motion" << 0 << 2 << int(Tavu_DevType_DVR) << false << "tour buzzer msg";
        QTest::newRow("human, all offered") << "human" << all << 2 << int(Tavu_DevType_DVR) << false
                                            << "out rec snap tour ptz log phone ftp buzzer msg interval";
        QTest::newRow("human, no buzzer, no outputs")
            << "human" << 0 << 0 << int(Tavu_DevType_DVR) << true << "tour msg interval";
    }
    void rowsShown()
    {
        QFETCH(QString, page);
        QFETCH(int, flags);
        QFETCH(int, outputs);
        QFETCH(int, devType);
        QFETCH(bool, noBuzzer);
        QFETCH(QString, rows);
        bindRecorder(devType);
        ability()[Tavu_Ability_NoBuzzer] = noBuzzer ? 1 : 0;
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        deliver(w.get(), offerRecord(p, uchar(flags), outputs));
        QCOMPARE(::rows(w.get()), rows);
    }

    // Delay checks: only shown rows are checked; refusals name the delay and send nothing.
    void delays_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("recordRow");
        QTest::addColumn<QString>("outDelay");
        QTest::addColumn<QString>("recordDelay");
        QTest::addColumn<QString>("refusal"); // empty: saved
        const QString outLow = "The time of alarmout delay must be more than the 10!";
        const QString outHigh = "The time of alarmout delay must be less than the 3000!";
        const QString recLow = "The time of record delay must be more than the 10!";
        const QString recHigh = "The time of record delay must be less than the 300!";
        for (const char* page : {"blur", "face", "plate", "human"}) {
            QTest::newRow(qPrintable(QString("%1: bounds pass").arg(page))) << page << 2 << true << "10" << "300" << "";
            QTest::newRow(qPrintable(QString("%1: upper bounds pass").arg(page))) << page << 2 << true << "3000" << "10" << "";
            QTest::newRow(qPrintable(QString("%1: output 9").arg(page))) << page << 2 << true << "9" << "30" << outLow;
            QTest::newRow(qPrintable(QString("%1: output 3001").arg(page))) << page << 2 << true << "3001" << "30" << outHigh;
            QTest::newRow(qPrintable(QString("%1: output emptied").arg(page))) << page << 2 << true << "" << "30" << outLow;
            QTest::newRow(qPrintable(QString("%1: record 301").arg(page))) << page << 2 << true << "20" << "301" << recHigh;
            QTest::newRow(qPrintable(QString("%1: record 9").arg(page))) << page << 2 << true << "11" << "9" << recLow;
            QTest::newRow(qPrintable(QString("%1: both wrong, output first").arg(page))) << page << 2 << true << "1" << "1" << outLow;
            // A stored delay below 10 behind a hidden row does not block the save.
            QTest::newRow(qPrintable(QString("%1: hidden output row").arg(page))) << page << 0 << true << "2" << "30" << "";
            QTest::newRow(qPrintable(QString("%1: hidden record row").arg(page))) << page << 2 << false << "20" << "2" << "";
        }
    }
    void delays()
    {
        QFETCH(QString, page);
        QFETCH(int, outputs);
        QFETCH(bool, recordRow);
        QFETCH(QString, outDelay);
        QFETCH(QString, recordDelay);
        QFETCH(QString, refusal);
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        QByteArray data = offerRecord(p, recordRow ? 0x3f : 0x3d, outputs);
        // A refused save is typed over accepted stored delays, so that what reached the buffer shows.
        linkOf(data, p)->nAlarmOutDelay = refusal.isEmpty() ? outDelay.toInt() : 20;
        linkOf(data, p)->nRecordDelay = refusal.isEmpty() ? recordDelay.toInt() : 30;
        deliver(w.get(), data);
        Ui::CAlarmLinkagePanel* f = panelOf(w.get())->form();
        f->lineEditAlarmOutDelay->setText(outDelay);
        f->lineEditRecordDelay->setText(recordDelay);
        SentRecords sent(w.get());
        clearToast();
        const bool saved = w->applyConfig();
        QCOMPARE(saved, refusal.isEmpty());
        QCOMPARE(toast(), refusal);
        // Every page writes each row before its check: a refused delay and the rows before it are
        // in the buffer (nothing is sent).
        if (!saved) {
            QByteArray buffer(w->configBuffer(), w->configLength());
            const bool recordRefused = refusal.contains("record");
            QCOMPARE(linkOf(buffer, p)->nAlarmOutDelay, outDelay.toInt());
            QCOMPARE(linkOf(buffer, p)->nRecordDelay, recordRefused ? recordDelay.toInt() : 30);
            QCOMPARE(linkOf(buffer, p)->bPtzEnable, uchar(0)); // the rows after a refusal are not written
        }
        if (saved) {
            QByteArray out = sent.records[0].second;
            const tagTavu_AlarmLinkage* l = linkOf(out, p);
            QCOMPARE(l->nAlarmOutDelay, outDelay.toInt());
            QCOMPARE(l->nRecordDelay, recordDelay.toInt());
        }
    }

    // Bytes the pages leave alone: face motion has no output, record and snapshot rows; the face
    // and plate pages keep the outputs of a device without outputs, the blur and recorder human
    // pages clear them. The hidden alarm-out delay is not checked, so a save is not refused for
    // an edit the operator cannot see.
    void untouchedParts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("outputsKept");
        QTest::newRow("face motion") << "face motion" << 2 << true;
        QTest::newRow("face, no outputs") << "face" << 0 << true;
        QTest::newRow("plate, no outputs") << "plate" << 0 << true;
        QTest::newRow("human, no outputs") << "human" << 0 << false;
        QTest::newRow("blur, no outputs") << "blur" << 0 << false;
    }
    void untouchedParts()
    {
        QFETCH(QString, page);
        QFETCH(int, outputs);
        QFETCH(bool, outputsKept);
        const bool motion = page == "face motion";
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        QByteArray data = offerRecord(p, 0x3f, outputs);
        tagTavu_AlarmLinkage* l = linkOf(data, p);
        l->byAlarmOutChannel[5] = 7; // beyond the outputs the device reports
        l->bAlarmOutEnable = 1;
        l->nAlarmOutDelay = 3;       // refused if its row were shown
        l->byRecordChannel[100] = 9; // beyond the channels
        l->bySnapChannel[3] = 4;
        l->nRecordDelay = motion ? 2 : 30;
        deliver(w.get(), data);
        SentRecords sent(w.get());
        QVERIFY2(w->applyConfig(), qPrintable(toast()));
        QByteArray out = sent.records[0].second;
        const tagTavu_AlarmLinkage* o = linkOf(out, p);
        QCOMPARE(o->byAlarmOutChannel[5], uchar(outputsKept ? 7 : 0));
        QCOMPARE(o->bAlarmOutEnable, uchar(outputsKept ? 1 : 0));
        QCOMPARE(o->nAlarmOutDelay, 3);
        QCOMPARE(o->byRecordChannel[100], uchar(motion ? 9 : 0));
        QCOMPARE(o->bySnapChannel[3], uchar(motion ? 4 : 1));
        QCOMPARE(o->nRecordDelay, motion ? 2 : 30);
        QCOMPARE(o->bPtzEnable, uchar(1));
        QCOMPARE(o->nInterval, 15);
    }

    // A failed read draws the buffer as it stands: "Enable" (and Apply and OK where the page has
    // them) end disabled, the rest follows the buffer's enable byte, Cancel stays usable, and
    // nothing can be sent. A later good read makes everything usable again.
    void failedReadDrawsBuffer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("on");
        for (const char* page : {"blur", "face", "plate", "face motion", "human"}) {
            QTest::newRow(qPrintable(QString("%1, alarm on").arg(page))) << page << true;
            QTest::newRow(qPrintable(QString("%1, alarm off").arg(page))) << page << false;
        }
    }
    void failedReadDrawsBuffer()
    {
        QFETCH(QString, page);
        QFETCH(bool, on);
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        QByteArray data = offerRecord(p, 0x3f, 2);
        data[p.nEnable] = on ? 1 : 0;
        linkOf(data, p)->nRecordDelay = 45;
        linkOf(data, p)->bSendEmail = 1;
        std::memcpy(w->configBuffer(), data.constData(), size_t(data.size()));
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        w->onUpdateConfig(w->configType(), info.lDeviceID, info.nChannel, nullptr, 0);
        Ui::CAlarmLinkagePanel* f = panelOf(w.get())->form();
        QCOMPARE(f->lineEditRecordDelay->text(), QString("45"));
        QCOMPARE(f->comboBoxSendEmail->currentIndex(), 1);
        QCheckBox* enable = w->findChild<QCheckBox*>("checkBoxEnable");
        QCOMPARE(enable->isChecked(), on);
        QVERIFY(!enable->isEnabled());
        QCOMPARE(panelOf(w.get())->isEnabled(), on);
        for (QAbstractButton* b : {w->applyButton(), w->okButton()})
            QVERIFY(!b || !b->isEnabled());
        if (w->cancelButton())
            QVERIFY(w->cancelButton()->isEnabled());
        SentRecords sent(w.get());
        QVERIFY(!w->applyConfig());
        QCOMPARE(sent.records.size(), 0);

        deliver(w.get(), data);
        QVERIFY(enable->isEnabled());
        QCOMPARE(panelOf(w.get())->isEnabled(), on);
        for (QAbstractButton* b : {w->applyButton(), w->okButton()})
            QVERIFY(!b || b->isEnabled());
    }
};

KESTO_TEST(TestIntelligentLinkage)

class TestIntelligentPages : public QObject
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
        bindRecorder(Tavu_DevType_IPC);
    }

    // The blur level and check frequency are stored as typed: a level kept as it came unless
    // edited, an emptied one 0; neither is refused.
    void blurLevel_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed"); // "-": not edited
        QTest::addColumn<int>("saved");
        QTest::newRow("kept") << 3 << "-" << 3;
        QTest::newRow("unknown level kept") << 9 << "-" << 9;
        QTest::newRow("edited") << 3 << "6" << 6;
        QTest::newRow("emptied") << 3 << "" << 0;
        QTest::newRow("out of range") << 3 << "0" << 0;
        QTest::newRow("last") << 1 << "6" << 6;
    }
    void blurLevel()
    {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, saved);
        auto page = shown(new CBlurCheckAlarmConfig);
        const LinkPage& p = linkPages()[pageIndex("blur")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        as<tagTavu_BlurCheckAlarmCfg>(data)->nLevel = stored;
        as<tagTavu_BlurCheckAlarmCfg>(data)->nCheckFrequency = 45;
        deliver(page.get(), data);
        QCOMPARE(page->form()->lineEditLevel->text(), QString::number(stored));
        if (typed != "-")
            page->form()->lineEditLevel->setText(typed);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(toast(), QString());
        QCOMPARE(as<tagTavu_BlurCheckAlarmCfg>(sent.records[0].second)->nLevel, saved);
        QCOMPARE(as<tagTavu_BlurCheckAlarmCfg>(sent.records[0].second)->nCheckFrequency, 45);
    }

    // The tabs' own channel row and Apply, OK and Cancel are hidden (the container's act for them),
    // keep their names and still work; the check frequency is a free number, the level is bounded.
    void tabPageForms_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("blur") << "blur";
        QTest::newRow("plate") << "plate";
    }
    void tabPageForms()
    {
        QFETCH(QString, page);
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        const QStringList hidden = page == "blur"
                                       ? QStringList{"labelChannel", "comboBoxChannel", "toolButtonApply",
                                                     "toolButtonOK", "toolButtonCancel"}
                                       : QStringList{"toolButtonApply", "toolButtonOK", "toolButtonCancel"};
        for (const QString& name : hidden) {
            QWidget* child = w->findChild<QWidget*>(name);
            QVERIFY2(child && !child->isVisibleTo(w.get()), qPrintable(name));
        }
        if (page == "blur") {
            auto* blur = static_cast<CBlurCheckAlarmConfig*>(w.get());
            QVERIFY(!blur->form()->lineEditCheckFrequency->validator());
            QCOMPARE(blur->form()->lineEditCheckFrequency->contextMenuPolicy(), Qt::DefaultContextMenu);
            QCOMPARE(blur->form()->lineEditLevel->contextMenuPolicy(), Qt::DefaultContextMenu);
            QVERIFY(blur->form()->lineEditLevel->validator());
        }
        deliver(w.get(), offerRecord(p, 0x3f, 2));
        if (page == "blur")
            static_cast<CBlurCheckAlarmConfig*>(w.get())->form()->lineEditCheckFrequency->setText("-7");
        SentRecords sent(w.get());
        QSignalSpy left(w.get(), SIGNAL(returnToMainPanel()));
        w->findChild<QToolButton*>("toolButtonCancel")->click();
        QCOMPARE(left.count(), 1);
        QCOMPARE(sent.records.size(), 0);
        w->findChild<QToolButton*>("toolButtonOK")->click();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(left.count(), 2);
        if (page == "blur")
            QCOMPARE(as<tagTavu_BlurCheckAlarmCfg>(sent.records[0].second)->nCheckFrequency, -7);
    }

    // Sizes the pages give the shared linkage controls and their own (0 x 0: not fixed; a width of
    // -1: the label column's, that of the panel's "Interval" label, at least 90).
    void linkageSizes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("size");
        QTest::newRow("face motion period label") << "face motion" << "label_2" << QSize(90, 22);
        QTest::newRow("human PTZ label") << "human" << "labelPTZLink" << QSize(-1, 22);
        QTest::newRow("human alarm-out delay") << "human" << "lineEditAlarmOutDelay" << QSize(80, 22);
        QTest::newRow("human record delay") << "human" << "lineEditRecordDelay" << QSize(130, 22);
        QTest::newRow("human sensitivity label") << "human" << "labelSensitive" << QSize(-1, 22);
        QTest::newRow("human wandering time") << "human" << "spinBoxWanderingTime" << QSize(0, 0);
    }
    void linkageSizes()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QSize, size);
        std::unique_ptr<CConfigPageBase> w(linkPages()[pageIndex(qPrintable(page))].create());
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        if (size.width() == 0) {
            QVERIFY(c->minimumSize() != c->maximumSize());
            return;
        }
        QSize expected = scaled(qMax(size.width(), 0), size.height());
        if (size.width() < 0) {
            expected.setWidth(panelOf(w.get())->form()->labelInterval->maximumWidth());
            QVERIFY(expected.width() >= scaled(90));
        }
        QCOMPARE(c->minimumSize(), expected);
        QCOMPARE(c->maximumSize(), expected);
    }

    // The blur, face and plate pages pick linkage channels with one combo per kind, "Channel3" or
    // "Channel3 Enable", and an "Enable" box beside it that shows and sets the chosen channel's
    // flag; the save writes the flags.
    void channelCombos_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* page : {"blur", "face", "plate"})
            QTest::newRow(page) << page;
    }
    void channelCombos()
    {
        QFETCH(QString, page);
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        QByteArray data = offerRecord(p, 0x3f, 3);
        tagTavu_AlarmLinkage* l = linkOf(data, p);
        l->byRecordChannel[1] = 1;
        l->byAlarmOutChannel[2] = 1;
        l->byTourChannel[0] = 1;
        deliver(w.get(), data);
        CAlarmLinkagePanel* panel = panelOf(w.get());
        Ui::CAlarmLinkagePanel* f = panel->form();
        for (QWidget* frame : {f->alarmOutFrame, f->recordFrame, f->snapFrame, f->tourFrame})
            QVERIFY(!frame->isVisibleTo(w.get()));
        const auto combo = [&w](const char* kind) {
            return w->findChild<QComboBox*>(QStringLiteral("comboBox%1Channel").arg(QLatin1String(kind)));
        };
        const auto box = [&w](const char* kind) {
            return w->findChild<QCheckBox*>(QStringLiteral("checkBoxEnable%1").arg(QLatin1String(kind)));
        };
        for (const char* kind : {"AlarmOut", "Record", "Snapshot", "Tour"}) {
            QVERIFY2(combo(kind) && combo(kind)->isVisible(), kind);
            QVERIFY2(box(kind) && box(kind)->isVisible(), kind);
            QCOMPARE(box(kind)->text(), QStringLiteral("Enable"));
            QCOMPARE(box(kind)->layoutDirection(), Qt::RightToLeft);
        }
        const auto texts = [](QComboBox* c) {
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
            return out;
        };
        QCOMPARE(texts(combo("AlarmOut")), (QStringList{"Channel1", "Channel2", "Channel3 Enable"}));
        QCOMPARE(texts(combo("Record")), (QStringList{"Channel1", "Channel2 Enable", "Channel3", "Channel4", "Channel5",
                                                      "Channel6", "Channel7", "Channel8"}));
        QCOMPARE(texts(combo("Tour")).first(), QStringLiteral("Channel1 Enable"));
        QCOMPARE(texts(combo("Snapshot")).first(), QStringLiteral("Channel1"));
        // After the load each box shows channel 1's flag.
        QVERIFY(!box("Record")->isChecked());
        QVERIFY(box("Tour")->isChecked());
        QVERIFY(!box("AlarmOut")->isChecked());
        // Clicks on the box where it is shown.
        const auto click = [&w](QCheckBox* b) {
            const QPoint at = b->rect().center();
            QCOMPARE(w->childAt(b->mapTo(w.get(), at)), static_cast<QWidget*>(b));
            QTest::mouseClick(b, Qt::LeftButton, {}, at);
        };

        QTest::keyClick(combo("Record"), Qt::Key_Down);
        QCOMPARE(combo("Record")->currentIndex(), 1);
        QVERIFY(box("Record")->isChecked());
        QTest::keyClick(combo("Record"), Qt::Key_Down);
        QVERIFY(!box("Record")->isChecked());
        click(box("Record"));
        QCOMPARE(combo("Record")->itemText(2), QStringLiteral("Channel3 Enable"));
        QTest::keyClick(combo("Record"), Qt::Key_Up);
        QVERIFY(box("Record")->isChecked());
        click(box("Tour"));
        QCOMPARE(combo("Tour")->itemText(0), QStringLiteral("Channel1"));
        QTest::keyClick(combo("AlarmOut"), Qt::Key_End);
        QVERIFY(box("AlarmOut")->isChecked());
        click(box("AlarmOut"));
        QCOMPARE(combo("AlarmOut")->itemText(2), QStringLiteral("Channel3"));
        QTest::keyClick(combo("Snapshot"), Qt::Key_End);
        click(box("Snapshot"));
        QCOMPARE(combo("Snapshot")->itemText(7), QStringLiteral("Channel8 Enable"));

        SentRecords sent(w.get());
        QVERIFY2(w->applyConfig(), qPrintable(toast()));
        const tagTavu_AlarmLinkage* o = linkOf(sent.records[0].second, p);
        QCOMPARE(o->byRecordChannel[1], uchar(1));
        QCOMPARE(o->byRecordChannel[2], uchar(1));
        QCOMPARE(o->bRecordEnable, uchar(1));
        QCOMPARE(o->byTourChannel[0], uchar(0));
        QCOMPARE(o->bTourEnable, uchar(0));
        QCOMPARE(o->byAlarmOutChannel[2], uchar(0));
        QCOMPARE(o->bAlarmOutEnable, uchar(0));
        QCOMPARE(o->bySnapChannel[7], uchar(1));
        QCOMPARE(o->bSnapEnable, uchar(1));

        // The combos and boxes feed the panel's named slots.
        const auto selected = QOverload<int>::of(&QComboBox::currentIndexChanged);
        using P = CAlarmLinkagePanel;
        QVERIFY(QObject::disconnect(combo("AlarmOut"), selected, panel, &P::onAlarmOutChannelSelected));
        QVERIFY(QObject::disconnect(combo("Record"), selected, panel, &P::onRecordChannelSelected));
        QVERIFY(QObject::disconnect(combo("Snapshot"), selected, panel, &P::onSnapshotChannelSelected));
        QVERIFY(QObject::disconnect(combo("Tour"), selected, panel, &P::onTourChannelSelected));
        QVERIFY(QObject::disconnect(box("AlarmOut"), &QCheckBox::stateChanged, panel,
                                    &CAlarmLinkagePanel::onAlarmOutEnableStatusChanged));
        QVERIFY(QObject::disconnect(box("Record"), &QCheckBox::stateChanged, panel,
                                    &CAlarmLinkagePanel::onRecordEnableStatusChanged));
        QVERIFY(QObject::disconnect(box("Snapshot"), &QCheckBox::stateChanged, panel,
                                    &CAlarmLinkagePanel::onSnapshotEnableStatusChanged));
        QVERIFY(QObject::disconnect(box("Tour"), &QCheckBox::stateChanged, panel,
                                    &CAlarmLinkagePanel::onTourEnableStatusChanged));
    }

    // The blur, face and plate detection pages' rows stand top down as their forms lay them out,
    // each left to right. The record row reads as the alarm-out row above it: the channel, "Enable",
    // "Delay", the delay and "Seconds", each at the x of its counterpart there. On the blur and face
    // pages one label column runs over the page's rows and the linkage rows, the controls beside it
    // at one x; Tab walks the rows in the same order. In English and Chinese, whose texts set the
    // columns' widths.
    void rowsInOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        for (const char* page : {"blur", "face", "plate"}) {
            QTest::addRow("%s, English", page) << page << QString();
            QTest::addRow("%s, SimpChinese", page) << page << "SimpChinese";
        }
    }
    void rowsInOrder()
    {
        QFETCH(QString, page);
        QFETCH(QString, language);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        bindRecorder(); // a recorder shows "Show Message"
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(p.create());
        w->resize(1000, 750);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        QByteArray data = offerRecord(p, 0x3f, 2);
        linkOf(data, p)->stPtzLink[0] = {1, 5}; // the value edit shows
        deliver(w.get(), data);
        QCoreApplication::processEvents();
        CAlarmLinkagePanel* panel = panelOf(w.get());
        Ui::CAlarmLinkagePanel* l = panel->form();
        QCOMPARE(hasHan(l->labelDelayRecord->text()), !language.isEmpty());
        using P = CAlarmLinkagePanel;
        const auto pickerRow = [panel](QLabel* label, P::PickerKind kind) -> QVector<QWidget*> {
            return {label, panel->channelCombo(kind), panel->channelEnable(kind)};
        };
        const QVector<QWidget*> alarmOut = pickerRow(l->labelAlarmOut, P::PickAlarmOut)
                                           + QVector<QWidget*>{l->labelDelayAlarmOut, l->lineEditAlarmOutDelay,
                                                               l->labelSecondAlarmOut};
        const QVector<QWidget*> record = pickerRow(l->labelRecord, P::PickRecord)
                                         + QVector<QWidget*>{l->labelDelayRecord, l->lineEditRecordDelay,
                                                             l->labelSecondRecord};
        const QVector<QWidget*> ptz{l->labelPTZLink, l->comboBoxPTZActivitionChannel, l->comboBoxPTZActionOpr,
                                    l->lineEditPTZActivitionParam};
        const QVector<QWidget*> logFirst{l->labelWriteLog,  l->comboBoxWriteLog,  l->labelShowMessage,
                                         l->comboBoxShowMessage, l->labelSendEmail, l->comboBoxSendEmail};
        const QVector<QWidget*> buzzerFirst{l->labelBuzzer, l->comboBoxBuzzer, l->labelFTP,
                                            l->comboBoxFTP,  l->labelPMS,      l->comboBoxPhoneReport};
        const QVector<QWidget*> messageFirst{l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail,
                                             l->comboBoxSendEmail, l->labelWriteLog,   l->comboBoxWriteLog};
        PageRows rows;
        QWidget* first = nullptr;
        QList<QWidget*> column;   // the labels of the first column
        QList<QWidget*> controls; // the controls beside it
        if (page == "blur") {
            Ui::CBlurCheckAlarmConfig* f = static_cast<CBlurCheckAlarmConfig*>(w.get())->form();
            rows = {{f->checkBoxEnable},
                    {f->labelCheckFrequency, f->lineEditCheckFrequency},
                    {f->labelLevel, f->lineEditLevel},
                    {l->label_2, l->toolButtonPeriodSetting},
                    alarmOut,
                    record,
                    pickerRow(l->labelSnapshot, P::PickSnapshot),
                    pickerRow(l->labelTour, P::PickTour),
                    ptz,
                    logFirst,
                    buzzerFirst};
            first = f->checkBoxEnable;
            column = {f->labelCheckFrequency, f->labelLevel};
            controls = {f->lineEditCheckFrequency, f->lineEditLevel};
        } else if (page == "plate") {
            Ui::CLPRDetectConfig* f = static_cast<CLPRDetectConfig*>(w.get())->form();
            f->toolButtonLprSetting->setObjectName(QStringLiteral("toolButtonLprSetting"));
            rows = {{f->checkBoxEnable},
                    {f->labelSensitivity, f->comboBoxSensitivity, f->labelLprInfo, f->toolButtonLprSetting},
                    {l->label_2, l->toolButtonPeriodSetting},
                    {l->labelInterval, l->lineEditInterval, l->labelSecondsInterval},
                    alarmOut,
                    record,
                    pickerRow(l->labelSnapshot, P::PickSnapshot),
                    pickerRow(l->labelTour, P::PickTour),
                    ptz,
                    messageFirst,
                    buzzerFirst};
            first = f->checkBoxEnable;
        } else {
            Ui::CFaceDetectConfig* f = static_cast<CFaceDetectConfig*>(w.get())->form();
            f->toolButtonDetectAreaSetting->setObjectName(QStringLiteral("toolButtonDetectAreaSetting"));
            rows = {{f->checkBoxEnable},
                    {f->label, f->comboBoxSensitivity, f->labelDetectArea, f->toolButtonDetectAreaSetting},
                    {l->label_2, l->toolButtonPeriodSetting},
                    {l->labelInterval, l->lineEditInterval, l->labelSecondsInterval},
                    alarmOut,
                    record,
                    pickerRow(l->labelSnapshot, P::PickSnapshot),
                    pickerRow(l->labelTour, P::PickTour),
                    ptz,
                    buzzerFirst,
                    messageFirst};
            first = f->checkBoxEnable;
            column = {f->label, l->labelInterval};
            controls = {f->comboBoxSensitivity, l->lineEditInterval};
        }
        const QStringList faults = rowsOutOfOrder(w.get(), rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const auto at = [&w](QWidget* x) { return QRect(x->mapTo(w.get(), QPoint()), x->size()); };
        // The record row's parts under the alarm-out row's, each sized as its counterpart there and
        // on top where it is shown (the channel box's row ends before them).
        for (int i = 1; i < record.size(); ++i) {
            const QString name = record[i]->objectName();
            QVERIFY2(at(record[i]).x() == at(alarmOut[i]).x(), qPrintable(name));
            QVERIFY2(record[i]->minimumSize() == alarmOut[i]->minimumSize(), qPrintable(name));
            QVERIFY2(record[i]->maximumSize() == alarmOut[i]->maximumSize(), qPrintable(name));
            QVERIFY2(record[i]->size() == alarmOut[i]->size(), qPrintable(name));
            QVERIFY2(w->childAt(at(record[i]).center()) == record[i], qPrintable(name));
        }
        // The label column: one x and one width; the controls beside it and each switch row's first
        // box at one x ("Period" keeps its 90 in the column).
        if (!column.isEmpty()) {
            column << l->labelAlarmOut << l->labelRecord << l->labelSnapshot << l->labelTour << l->labelPTZLink
                   << rows[rows.size() - 2].first() << rows.last().first();
            for (QWidget* x : column) {
                QVERIFY2(at(x).x() == at(column.first()).x(), qPrintable(x->objectName()));
                QVERIFY2(x->width() == column.first()->width(), qPrintable(x->objectName()));
            }
            QCOMPARE(l->label_2->size(), scaled(90, 22));
            controls << l->toolButtonPeriodSetting << panel->channelCombo(P::PickAlarmOut)
                     << panel->channelCombo(P::PickRecord) << panel->channelCombo(P::PickSnapshot)
                     << panel->channelCombo(P::PickTour) << l->comboBoxPTZActivitionChannel
                     << rows[rows.size() - 2][1] << rows.last()[1];
            for (QWidget* x : controls)
                QVERIFY2(at(x).x() == at(controls.first()).x(), qPrintable(x->objectName()));
        }

        // Tab, from the page's "Enable" round to it. "Setting" is "CommonToolButton" for the style
        // sheet.
        l->toolButtonPeriodSetting->setObjectName(QStringLiteral("toolButtonPeriodSetting"));
        QCOMPARE(tabChain(w.get(), first, rows), rowTabStops(rows));
    }

    // The plate page's linkage rows keep the form's minimum sizes, not scaled with the GUI and free
    // to grow: switch labels and combos 80 wide, 6 apart, "Setting" 80 x 25, the PTZ action 80 and
    // the PTZ channel 130 wide; the panel's fixed sizes are gone.
    void plateLinkageSizes_data() { addGuiScaleRows(); }
    void plateLinkageSizes()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        bindRecorder(); // a recorder shows "Show Message"
        auto page = shown(new CLPRDetectConfig);
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        deliver(page.get(), offerRecord(linkPages()[pageIndex("plate")], 0x3f, 2));
        Ui::CAlarmLinkagePanel* l = panelOf(page.get())->form();
        const int free = QWIDGETSIZE_MAX;
        const QList<QWidget*> switches{l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail,
                                       l->comboBoxSendEmail,  l->labelWriteLog,       l->comboBoxWriteLog,
                                       l->labelBuzzer,        l->comboBoxBuzzer,      l->labelFTP,
                                       l->comboBoxFTP,        l->labelPMS,            l->comboBoxPhoneReport};
        for (QWidget* w : switches) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QCOMPARE(w->minimumWidth(), 80);
            QCOMPARE(w->maximumSize(), QSize(free, free));
            QVERIFY(w->width() >= 80);
        }
        // Row spacing 6, as shown.
        QCOMPARE(l->comboBoxShowMessage->x() - l->labelShowMessage->geometry().right() - 1, 6);
        QCOMPARE(l->comboBoxFTP->x() - l->labelFTP->geometry().right() - 1, 6);
        QToolButton* period = l->toolButtonPeriodSetting;
        QVERIFY(period->isVisible());
        QCOMPARE(period->objectName(), QStringLiteral("CommonToolButton"));
        QCOMPARE(period->minimumSize(), QSize(80, 25));
        QCOMPARE(period->maximumSize(), QSize(free, free));
        QVERIFY(period->width() >= 80 && period->height() >= 25);
        QCOMPARE(l->comboBoxPTZActionOpr->minimumWidth(), 80);
        QCOMPARE(l->comboBoxPTZActionOpr->maximumWidth(), free);
        QCOMPARE(l->comboBoxPTZActivitionChannel->minimumWidth(), 130);
        QCOMPARE(l->comboBoxPTZActivitionChannel->maximumWidth(), free);
        QCOMPARE(panelOf(page.get())->channelCombo(CAlarmLinkagePanel::PickRecord)->minimumWidth(), 130);
        const QList<QWidget*> unsized{l->lineEditAlarmOutDelay, l->lineEditInterval, l->labelPTZLink, l->labelRecord};
        for (QWidget* w : unsized)
            QCOMPARE(w->maximumSize(), QSize(free, free));
    }

    // The enable box switches every control but itself; a failed read draws the buffer (alarm off)
    // and leaves only Cancel usable.
    void enableGating()
    {
        auto page = shown(new CFaceMotionDetectConfig);
        const LinkPage& p = linkPages()[pageIndex("face motion")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        data[p.nEnable] = 0;
        deliver(page.get(), data);
        QCheckBox* enable = page->findChild<QCheckBox*>("checkBoxEnable");
        QVERIFY(enable->isEnabled() && !enable->isChecked());
        QVERIFY(!panelOf(page.get())->isEnabled());
        QVERIFY(page->applyButton()->isEnabled() && page->cancelButton()->isEnabled());
        enable->setChecked(true);
        QVERIFY(panelOf(page.get())->isEnabled());
        page->onUpdateConfig(Tavu_Cfg_FaceDetect, Device, kChannel, nullptr, 0);
        QVERIFY(!enable->isEnabled() && !enable->isChecked());
        QVERIFY(!panelOf(page.get())->isEnabled());
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(page->cancelButton()->isEnabled());
    }

    // The face page: the rectangle comes from the dialog into the record; the dialog opens only on
    // the visible page, from the record's rectangle.
    void faceRectangle()
    {
        auto page = shown(new CFaceDetectConfig);
        const LinkPage& p = linkPages()[pageIndex("face")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        as<tagTavu_FaceDetectAlarmCfg>(data)->stFaceRect = {100, 200, 3000, 4000};
        deliver(page.get(), data);
        QSignalSpy asked(page.get(), SIGNAL(catchPicture()));
        page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"))->click();
        QCOMPARE(asked.count(), 1);

        const QString path = intelligentPicture(m_dir);
        tagTavu_FaceRect drawn{};
        whenModal([&](QDialog* d) {
            auto* dialog = static_cast<CFaceDetectSelectAreaConfig*>(d);
            tagTavu_FaceRect r{};
            dialog->getFaceInfo(&r);
            QCOMPARE(r.nX, 100);
            // A drag up and to the left gives a rectangle of positive size.
            const QRect g = dialog->pictureLabel()->geometry();
            const QPoint from = g.topLeft() + QPoint(g.width() / 2, g.height() / 2);
            const QPoint to = g.topLeft() + QPoint(g.width() / 4, g.height() / 4);
            mouse(dialog, QEvent::MouseButtonPress, from);
            mouse(dialog, QEvent::MouseMove, to);
            mouse(dialog, QEvent::MouseButtonRelease, to);
            dialog->getFaceInfo(&drawn);
            dialog->okButton()->click();
        });
        page->onUpdateCapturePic(path);
        QVERIFY(drawn.nWidth > 0 && drawn.nHeight > 0);
        QVERIFY(qAbs(drawn.nX - 2048) < 40 && qAbs(drawn.nY - 2048) < 40);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        const tagTavu_FaceRect& out = as<tagTavu_FaceDetectAlarmCfg>(sent.records[0].second)->stFaceRect;
        QCOMPARE(out.nX, drawn.nX);
        QCOMPARE(out.nHeight, drawn.nHeight);

        // Cancel puts back the rectangle the dialog was opened with.
        page->areaDialog()->initFaceInfo(&out, QString());
        page->areaDialog()->show();
        const QRect g = page->areaDialog()->pictureLabel()->geometry();
        mouse(page->areaDialog(), QEvent::MouseButtonPress, g.topLeft() + QPoint(10, 10));
        mouse(page->areaDialog(), QEvent::MouseButtonRelease, g.topLeft() + QPoint(60, 60));
        page->areaDialog()->cancelButton()->click();
        tagTavu_FaceRect after{};
        page->areaDialog()->getFaceInfo(&after);
        QCOMPARE(after.nX, out.nX);
        QCOMPARE(after.nWidth, out.nWidth);

        // A snapshot for a hidden page opens nothing.
        page->hide();
        bool opened = false;
        whenModal([&](QDialog*) { opened = true; });
        page->onUpdateCapturePic(path);
        QCoreApplication::processEvents();
        QVERIFY(!opened);

        // After a failed read the dialog still opens, from the rectangle the buffer holds.
        page->show();
        as<tagTavu_FaceDetectAlarmCfg>(data)->stFaceRect = {300, 400, 1000, 1000};
        std::memcpy(page->configBuffer(), data.constData(), size_t(data.size()));
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        page->onUpdateConfig(page->configType(), info.lDeviceID, info.nChannel, nullptr, 0);
        tagTavu_FaceRect seen{};
        whenModal([&](QDialog* d) {
            opened = true;
            auto* dialog = static_cast<CFaceDetectSelectAreaConfig*>(d);
            dialog->getFaceInfo(&seen);
            dialog->cancelButton()->click();
        });
        page->areaDialog()->hide();
        page->onUpdateCapturePic(path);
        QVERIFY(opened);
        QCOMPARE(seen.nX, 300);
    }

    // The face and plate pages show the detection sensitivity at the head of the area row: six
    // levels, greyed out with the other controls, and stored nowhere (their records have no field
    // for it), so a level chosen changes nothing that is sent.
    void sensitivityRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("beside"); // the row's next label
        QTest::newRow("face") << "face" << "label" << "labelDetectArea";
        QTest::newRow("plate") << "plate" << "labelSensitivity" << "labelLprInfo";
    }
    void sensitivityRow()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, beside);
        const LinkPage& p = linkPages()[pageIndex(qPrintable(page))];
        std::unique_ptr<CConfigPageBase> w(shown(p.create()));
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        auto* caption = w->findChild<QLabel*>(label);
        auto* box = w->findChild<QComboBox*>(QStringLiteral("comboBoxSensitivity"));
        QVERIFY(caption && box);
        QCOMPARE(caption->text(), QStringLiteral("Sensitivity"));
        QCOMPARE(box->minimumWidth(), 130);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
            QVERIFY(!box->itemData(i).isValid());
        }
        QCOMPARE(items, (QStringList{"Lowest", "Lower", "Middle", "Higher", "Very High", "Highest"}));
        QCOMPARE(box->currentIndex(), 0);
        auto* grid = qobject_cast<QGridLayout*>(w->layout());
        QVERIFY(grid);
        const auto cell = [grid](QWidget* widget) {
            int row = -1, column = -1, rows = 0, columns = 0;
            const int at = grid->indexOf(widget);
            if (at >= 0)
                grid->getItemPosition(at, &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        QCOMPARE(cell(caption), QPoint(0, 1));
        QCOMPARE(cell(box), QPoint(1, 1));
        QCOMPARE(cell(w->findChild<QLabel*>(beside)), QPoint(2, 1));

        QByteArray data = offerRecord(p, 0x3f, 2);
        data[p.nEnable] = 0;
        deliver(w.get(), data);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isEnabled());
        auto* enable = w->findChild<QCheckBox*>(QStringLiteral("checkBoxEnable"));
        QCOMPARE(clickAt(enable, QPoint(4, enable->height() / 2)), static_cast<QWidget*>(enable));
        QVERIFY(enable->isChecked());
        QVERIFY(box->isEnabled());
        SentRecords sent(w.get());
        QVERIFY(w->applyConfig());
        // The same record again; this time the operator picks the highest level before saving.
        deliver(w.get(), data);
        QCOMPARE(clickAt(enable, QPoint(4, enable->height() / 2)), static_cast<QWidget*>(enable));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->currentIndex(), 5);
        QVERIFY(w->applyConfig());
        QCOMPARE(sent.records.size(), 2);
        QCOMPARE(sent.records[1].second, sent.records[0].second);
        // A new record leaves the level where the operator put it.
        deliver(w.get(), data);
        QCOMPARE(box->currentIndex(), 5);
    }

    // The plate page writes its linkage and leaves the plate settings as the device sent them; the
    // settings row is not offered while its dialog is not part of the client.
    void plateCopyBack()
    {
        auto page = shown(new CLPRDetectConfig);
        const LinkPage& p = linkPages()[pageIndex("plate")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        for (int i = 0; i < 156; ++i)
            as<tagTavu_PlateDetectAlarmCfg>(data)->byPlateDetect[i] = uchar(i + 1);
        as<tagTavu_PlateDetectAlarmCfg>(data)->stLinkage.byRecordChannel[5] = 1;
        deliver(page.get(), data);
        QVERIFY(page->form()->toolButtonLprSetting->isVisibleTo(page.get()));
        QVERIFY(page->form()->labelLprInfo->isVisibleTo(page.get()));
        // A snapshot opens the plate settings dialog; a cancelled one leaves the record alone.
        QString opened;
        CSeams::get().runDialog = [&](QDialog* d) {
            opened = QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        };
        page->onUpdateCapturePic(QString());
        CSeams::restore(&CSeams::runDialog);
        QCOMPARE(opened, QStringLiteral("CLPRConfig"));
        // The sensitivity levels are shown; the record has no field for them.
        QComboBox* sensitivity = page->form()->comboBoxSensitivity;
        QCOMPARE(sensitivity->count(), 6);
        QCOMPARE(sensitivity->itemText(0), QStringLiteral("Lowest"));
        QCOMPARE(sensitivity->itemText(5), QStringLiteral("Highest"));
        sensitivity->setCurrentIndex(5);
        Ui::CAlarmLinkagePanel* f = panelOf(page.get())->form();
        QComboBox* records = page->findChild<QComboBox*>(QStringLiteral("comboBoxRecordChannel"));
        QCheckBox* recordOn = page->findChild<QCheckBox*>(QStringLiteral("checkBoxEnableRecord"));
        QVERIFY(records && recordOn);
        QVERIFY(!f->recordFrame->isVisibleTo(page.get()));
        QCOMPARE(records->count(), 8);
        QCOMPARE(records->itemText(7), QStringLiteral("Channel8"));
        records->setCurrentIndex(2);
        QVERIFY(!recordOn->isChecked());
        recordOn->click();
        QCOMPARE(records->itemText(2), QStringLiteral("Channel3 Enable"));
        records->setCurrentIndex(0);
        QVERIFY(!recordOn->isChecked());
        records->setCurrentIndex(2);
        QVERIFY(recordOn->isChecked());
        // A channel the device had set is unset by unticking it.
        QCOMPARE(records->itemText(5), QStringLiteral("Channel6 Enable"));
        records->setCurrentIndex(5);
        QVERIFY(recordOn->isChecked());
        recordOn->click();
        QCOMPARE(records->itemText(5), QStringLiteral("Channel6"));
        f->lineEditInterval->setText("120");
        // Switched off: the controls are greyed out, and a save still writes them.
        page->form()->checkBoxEnable->setChecked(false);
        QVERIFY(!records->isEnabled() || !panelOf(page.get())->isEnabled());
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QByteArray out = sent.records[0].second;
        auto* r = as<tagTavu_PlateDetectAlarmCfg>(out);
        QCOMPARE(r->bEnable, uchar(0));
        QCOMPARE(r->stLinkage.byRecordChannel[2], uchar(1));
        QCOMPARE(r->stLinkage.byRecordChannel[3], uchar(0));
        QCOMPARE(r->stLinkage.byRecordChannel[5], uchar(0));
        QCOMPARE(r->stLinkage.bRecordEnable, uchar(1));
        QCOMPARE(r->stLinkage.nInterval, 120);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r->byPlateDetect), 156),
                 QByteArray(reinterpret_cast<const char*>(as<tagTavu_PlateDetectAlarmCfg>(data)->byPlateDetect), 156));
        QCOMPARE(QByteArray(out.constData(), 20), QByteArray(data.constData(), 20));
    }

    // The page keeps one plate settings dialog: a choice the record cannot show is still there at
    // the next opening.
    void plateDialogKeepsChoices()
    {
        auto page = shown(new CLPRDetectConfig);
        const LinkPage& p = linkPages()[pageIndex("plate")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        auto* plate = reinterpret_cast<tagTavu_PlateDetectCfg*>(as<tagTavu_PlateDetectAlarmCfg>(data)->byPlateDetect);
        plate->nProvince = 99; // no province of the list
        plate->nMaxPlateWidth = 200;
        plate->nMinPlateWidth = 80;
        deliver(page.get(), data);
        QList<QDialog*> opened;
        QStringList provinces;
        CSeams::get().runDialog = [&](QDialog* d) {
            opened << d;
            provinces << page->plateDialog()->provinceCombo()->currentText();
            if (opened.size() == 1)
                page->plateDialog()->provinceCombo()->setCurrentIndex(2);
            return int(QDialog::Rejected);
        };
        page->onUpdateCapturePic(QString());
        page->onUpdateCapturePic(QString());
        CSeams::restore(&CSeams::runDialog);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0), static_cast<QDialog*>(page->plateDialog()));
        QCOMPARE(opened.at(1), opened.at(0));
        QCOMPARE(provinces.at(1), page->plateDialog()->provinceCombo()->itemText(2));
        QVERIFY(provinces.at(0) != provinces.at(1));

        // What the dialog's OK stored goes into the record of the next save, whatever the dialog
        // returned; a province the list cannot show stays as the device sent it.
        CSeams::get().runDialog = [&](QDialog*) {
            page->plateDialog()->maxWidthEdit()->setText(QStringLiteral("210"));
            page->plateDialog()->okButton()->click();
            return int(QDialog::Rejected);
        };
        page->onUpdateCapturePic(QString());
        CSeams::restore(&CSeams::runDialog);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QByteArray out = sent.records[0].second;
        const auto* saved =
            reinterpret_cast<const tagTavu_PlateDetectCfg*>(as<tagTavu_PlateDetectAlarmCfg>(out)->byPlateDetect);
        QCOMPARE(saved->nMaxPlateWidth, 210);
        QCOMPARE(saved->nMinPlateWidth, 80);
        QCOMPARE(saved->nProvince, 99);
    }

    // The tabs follow the device's abilities, in the order blur, plate, face, the first selected;
    // pages and their relays are made once.
    void containerTabs_data()
    {
        QTest::addColumn<QList<int>>("abilities");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("none") << QList<int>{} << QStringList{};
        QTest::newRow("face only") << QList<int>{Tavu_Ability_FaceAlarm} << QStringList{"Face Detect"};
        QTest::newRow("all") << QList<int>{Tavu_Ability_FaceAlarm, Tavu_Ability_BlurAlarm, Tavu_Ability_PlateAlarmTab}
                             << QStringList{"Blur Detect", "Plate Detect", "Face Detect"};
    }
    void containerTabs()
    {
        QFETCH(QList<int>, abilities);
        QFETCH(QStringList, tabs);
        for (int b : abilities)
            ability()[b] = 1;
        auto container = shown(new CIntelligentAlarmConfig);
        QStringList texts;
        for (int i = 0; i < container->tabWidget()->count(); ++i)
            texts << container->tabWidget()->tabText(i);
        QCOMPARE(texts, tabs);
        QCOMPARE(container->tabWidget()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        // Apply and OK with no tab do not fail; OK leaves.
        QSignalSpy left(container.get(), SIGNAL(returnToMainPanel()));
        if (tabs.isEmpty()) {
            QVERIFY(!container->onApply());
            container->onOk();
            QCOMPARE(left.count(), 1);
            return;
        }
        container->hide();
        container->show();
        // One snapshot answer reaches the face page once.
        if (auto* face = qobject_cast<CFaceDetectConfig*>(container->page(3))) {
            container->tabWidget()->setCurrentWidget(face);
            deliver(face, offerRecord(linkPages()[pageIndex("face")], 0x3f, 2));
            int opened = 0;
            whenModal([&](QDialog*) { ++opened; });
            emit container->updateCapturePic(intelligentPicture(m_dir));
            QCoreApplication::processEvents();
            QCOMPARE(opened, 1);
            // A save refused by the page keeps OK on the page.
            panelOf(face)->form()->lineEditRecordDelay->setText("5");
            container->onOk();
            QCOMPARE(left.count(), 0);
            QCOMPARE(toast(), QString("The time of record delay must be more than the 10!"));
        }
    }
};

KESTO_TEST(TestIntelligentPages)

class TestParkingPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray parking()
    {
        QByteArray data = blank<tagTavu_ParkingLotDetectCfg>();
        auto* r = as<tagTavu_ParkingLotDetectCfg>(data);
        for (int c = 0; c < 64; ++c) {
            r->stChannel[c].bEnable = 1;
            r->stChannel[c].stPgsDetect.nAreaNum = 2;
            r->stChannel[c].stPgsDetect.nCityIndex = 3;
            r->stChannel[c].stPgsDetect.nProvinceIndex = 5;
            r->stChannel[c].stPgsDetect.nMaxPlate = 300;
            r->stChannel[c].stPgsDetect.nMinPlate = 50;
            r->stChannel[c].stPgsDetect.stArea[0] = {0, 0, 8192, 8192};
            r->stChannel[c].stPgsDetect.stArea[1] = {1000, 2000, 3000, 4000};
        }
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
        bindRecorder(Tavu_DevType_IPC);
    }

    // Picture coordinates to the video area and back.
    void mapping_data()
    {
        QTest::addColumn<QRect>("video");
        QTest::addColumn<QRect>("picture"); // nX, nY, nWidth, nHeight
        QTest::addColumn<QRect>("screen");
        QTest::newRow("whole picture") << QRect(10, 40, 630, 360) << QRect(0, 0, 8192, 8192) << QRect(10, 40, 630, 360);
        QTest::newRow("truncated") << QRect(10, 40, 630, 360) << QRect(4096, 2048, 100, 100) << QRect(325, 130, 7, 4);
    }
    void mapping()
    {
        QFETCH(QRect, video);
        QFETCH(QRect, picture);
        QFETCH(QRect, screen);
        const tagTavu_FaceRect a{picture.x(), picture.y(), picture.width(), picture.height()};
        QCOMPARE(CDistrictSetDisplay::toScreen(a, video), screen);
        if (picture.width() == 8192) {
            const tagTavu_FaceRect back = CDistrictSetDisplay::toPicture(screen, video);
            QCOMPARE(QRect(back.nX, back.nY, back.nWidth, back.nHeight), picture);
        }
    }

    // The page edits the bound channel's entry only. Spaces confirmed in the editor reach the record
    // at Apply; an untouched space comes back as it was stored.
    void pageAndEditor()
    {
        auto page = shown(new CCarParkingConfig);
        QByteArray data = parking();
        deliver(page.get(), data);
        QCOMPARE(page->form()->comboBoxProvince->count(), 36);
        QCOMPARE(page->form()->comboBoxCity->currentIndex(), 3);
        QVERIFY(!page->form()->comboBoxCity->isEnabled());
        CDistrictSetDisplay* editor = page->editor();
        QCOMPARE(editor->form()->comboBox->count(), 7);
        QCOMPARE(editor->form()->comboBox->currentIndex(), 1);

        const QString path = intelligentPicture(m_dir, 1280, 720);
        whenModal([&](QDialog*) {
            editor->form()->comboBox->setCurrentIndex(2);
            editor->area(2)->setArea(CDistrictSetDisplay::toScreen({4096, 4096, 2048, 2048}, editor->getVideoArea()));
            editor->form()->btnOK->click();
        });
        page->onUpdateCapturePic(path);
        QCOMPARE(editor->form()->labelPicture->size(), QSize(630, 360));
        // The whole-picture space lies exactly on the picture.
        QCOMPARE(editor->area(0)->geometry(), editor->form()->labelPicture->geometry());

        page->form()->lineEditMax->setText("280");
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QByteArray out = sent.records[0].second;
        const tagTavu_ParkingLotChannel& e = as<tagTavu_ParkingLotDetectCfg>(out)->stChannel[kChannel];
        QCOMPARE(e.stPgsDetect.nAreaNum, 3);
        QCOMPARE(e.stPgsDetect.nMaxPlate, 280);
        QCOMPARE(e.stPgsDetect.nProvinceIndex, 5);
        QCOMPARE(QRect(e.stPgsDetect.stArea[0].nX, e.stPgsDetect.stArea[0].nY, e.stPgsDetect.stArea[0].nWidth,
                       e.stPgsDetect.stArea[0].nHeight),
                 QRect(0, 0, 8192, 8192));
        QCOMPARE(e.stPgsDetect.stArea[2].nX, 4096);
        // An untouched space keeps values whose pixels read back smaller (1000 shows at 76, which
        // reads back as 988).
        QCOMPARE(QRect(e.stPgsDetect.stArea[1].nX, e.stPgsDetect.stArea[1].nY, e.stPgsDetect.stArea[1].nWidth,
                       e.stPgsDetect.stArea[1].nHeight),
                 QRect(1000, 2000, 3000, 4000));
        // Other channels travel as they came.
        QCOMPARE(out.left(int(sizeof(tagTavu_ParkingLotChannel)) * kChannel),
                 data.left(int(sizeof(tagTavu_ParkingLotChannel)) * kChannel));
    }

    // Opening the editor again before Apply shows the stored spaces, not those confirmed; Apply
    // then writes the stored ones.
    void reopenedEditorShowsStoredSpaces()
    {
        auto page = shown(new CCarParkingConfig);
        deliver(page.get(), parking());
        CDistrictSetDisplay* editor = page->editor();
        const QString path = intelligentPicture(m_dir, 1280, 720);
        whenModal([&](QDialog*) {
            editor->form()->comboBox->setCurrentIndex(4);
            editor->form()->btnOK->click();
        });
        page->onUpdateCapturePic(path);
        int shownAgain = -1;
        whenModal([&](QDialog*) { shownAgain = editor->form()->comboBox->currentIndex(); });
        page->onUpdateCapturePic(path);
        QCOMPARE(shownAgain, 1);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(as<tagTavu_ParkingLotDetectCfg>(sent.records[0].second)->stChannel[kChannel].stPgsDetect.nAreaNum, 2);
    }

    // Save checks nothing and says nothing: plate text that is no whole number saves 0; a stored
    // index outside its list goes back as it came.
    void plateEditsAndIndexes_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<int>("savedMax");
        QTest::addColumn<int>("savedMin");
        QTest::addColumn<int>("province"); // chosen after the load; -1: left without a choice
        QTest::addColumn<int>("savedProvince");
        QTest::newRow("as typed") << "280" << "40" << 280 << 40 << -1 << 99;
        QTest::newRow("empty") << "" << "" << 0 << 0 << -1 << 99;
        QTest::newRow("not numbers") << "wide" << "1.5" << 0 << 0 << -1 << 99;
        QTest::newRow("min above max") << "50" << "300" << 50 << 300 << -1 << 99;
        QTest::newRow("nationwide chosen") << "280" << "40" << 280 << 40 << 0 << 0;
        QTest::newRow("last prefix chosen") << "280" << "40" << 280 << 40 << 35 << 35;
    }
    void plateEditsAndIndexes()
    {
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(int, savedMax);
        QFETCH(int, savedMin);
        QFETCH(int, province);
        QFETCH(int, savedProvince);
        auto page = shown(new CCarParkingConfig);
        QByteArray data = parking();
        as<tagTavu_ParkingLotDetectCfg>(data)->stChannel[kChannel].stPgsDetect.nProvinceIndex = 99;
        deliver(page.get(), data);
        QCOMPARE(page->form()->comboBoxProvince->currentIndex(), -1);
        if (province >= 0)
            page->form()->comboBoxProvince->setCurrentIndex(province);
        page->form()->lineEditMax->setText(max);
        page->form()->lineEditMin->setText(min);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(toast(), QString());
        const tagTavu_PgsDetectParam& p = as<tagTavu_ParkingLotDetectCfg>(sent.records[0].second)->stChannel[kChannel].stPgsDetect;
        QCOMPARE(p.nMaxPlate, savedMax);
        QCOMPARE(p.nMinPlate, savedMin);
        QCOMPARE(p.nProvinceIndex, savedProvince);
    }

    // A failed read shows what the buffer holds: only Cancel works while detection is off; with it
    // on the enable rule opens the fields again, not "Enable", OK or Apply; saving stays refused.
    void failedReadFillsForm_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("detection off") << false;
        QTest::newRow("detection on") << true;
    }
    void failedReadFillsForm()
    {
        QFETCH(bool, on);
        auto page = shown(new CCarParkingConfig);
        QByteArray data = parking();
        tagTavu_ParkingLotChannel& e = as<tagTavu_ParkingLotDetectCfg>(data)->stChannel[kChannel];
        e.bEnable = on ? 1 : 0;
        e.stPgsDetect.nMaxPlate = 222;
        std::memcpy(page->configBuffer(), data.constData(), size_t(data.size()));
        page->onUpdateConfig(Tavu_Cfg_CarParking, CConfigPageBase::_commonInfo.lDeviceID,
                             CConfigPageBase::_commonInfo.nChannel, page->configBuffer(), 0);
        Ui::CCarParkingConfig* f = page->form();
        QCOMPARE(f->lineEditMax->text(), QString("222"));
        QCOMPARE(f->checkBoxEnable->isChecked(), on);
        QCOMPARE(page->editor()->form()->comboBox->currentIndex(), 1);
        QCOMPARE(f->lineEditMax->isEnabled(), on);
        QCOMPARE(f->btnSet->isEnabled(), on);
        QVERIFY(!f->checkBoxEnable->isEnabled());
        QVERIFY(!f->btnApply->isEnabled());
        QVERIFY(!f->btnOK->isEnabled());
        QVERIFY(!f->comboBoxCity->isEnabled());
        QVERIFY(f->btnCancel->isEnabled());
        SentRecords sent(page.get());
        page->onSaveConfig();
        QCOMPARE(sent.records.size(), 0);
    }

    // The province list: nationwide, the provinces of the plate prefix table in its order, then the
    // police, Hong Kong, Macao and learner prefixes.
    void provinceList()
    {
        CCarParkingConfig page;
        QStringList items;
        for (int i = 0; i < page.form()->comboBoxProvince->count(); ++i)
            items << page.form()->comboBoxProvince->itemText(i);
        QCOMPARE(items.join(QLatin1Char(' ')),
                 QString::fromUtf8("全国 京 津 沪 渝 琼 皖 粤 冀 豫 云 辽 黑 湘 鲁 新 苏 浙 赣 鄂 桂 甘 晋 蒙 陕 吉 闽 贵 青 藏 "
                                   "川 宁 警 港 澳 学"));
    }

    // A picture that does not load keeps the editor's video area.
    void badPicture()
    {
        CDistrictSetDisplay editor;
        editor.show();
        const QRect before = editor.form()->labelPicture->geometry();
        editor.onUpdateCapturePic(m_dir.path() + "/missing.png");
        QCOMPARE(editor.form()->labelPicture->geometry(), before);
        QCOMPARE(editor.getVideoArea().size(), QSize(630, 360));
    }

    // The editor is a fixed window: pressing and moving on its title band does not move it, and
    // it has no window mask.
    void editorStaysPut()
    {
        CDistrictSetDisplay editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kWaitMs));
        const QPoint at = editor.pos();
        QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(260, 70), editor.mapToGlobal(QPoint(260, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &move);
        QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(260, 70));
        QCOMPARE(editor.pos(), at);
        QVERIFY(editor.mask().isEmpty());
    }

    // The hit parts of an area rectangle at scale 1 (100 x 100).
    void coverAreaParts_data()
    {
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("cursor");
        QTest::newRow("inside") << QPoint(50, 50) << int(CCoverArea::Inside) << int(Qt::SizeAllCursor);
        QTest::newRow("top-left corner moves") << QPoint(1, 1) << int(CCoverArea::Inside) << int(Qt::SizeAllCursor);
        QTest::newRow("left") << QPoint(3, 50) << int(CCoverArea::Left) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(97, 50) << int(CCoverArea::Right) << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(50, 2) << int(CCoverArea::Top) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(50, 98) << int(CCoverArea::Bottom) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-left") << QPoint(1, 99) << int(CCoverArea::BottomLeft) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(99, 99) << int(CCoverArea::BottomRight) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(99, 1) << int(CCoverArea::TopRight) << int(Qt::SizeBDiagCursor);
        QTest::newRow("just inside the band") << QPoint(4, 50) << int(CCoverArea::Inside) << int(Qt::SizeAllCursor);
    }
    void coverAreaParts()
    {
        QFETCH(QPoint, pt);
        QFETCH(int, edge);
        QFETCH(int, cursor);
        QWidget parent;
        CCoverArea area(QRect(0, 0, 600, 400), &parent, QString());
        QCOMPARE(area.size(), QSize(100, 100));
        int got = -1;
        QCOMPARE(area.getCursorShape(pt, &got), cursor);
        QCOMPARE(got, edge);
    }

    // Resizing along each part from a 100 x 100 rectangle at (100, 100) inside the bound (10, 10,
    // 600, 400), whose right column is 609 and bottom row 409: edges stop at the bound (one pixel
    // short of the old opposite edge on the left and top), and nothing gets below 25 pixels.
    void coverAreaResizes_data()
    {
        QTest::addColumn<QPoint>("hover");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("left past the bound") << QPoint(2, 50) << QPoint(-200, 0) << QRect(10, 100, 189, 100);
        QTest::newRow("top past the bound") << QPoint(50, 2) << QPoint(0, -200) << QRect(100, 10, 100, 189);
        QTest::newRow("top below the bottom") << QPoint(50, 2) << QPoint(0, 300) << QRect(100, 174, 100, 25);
        QTest::newRow("right past the bound") << QPoint(98, 50) << QPoint(1000, 0) << QRect(100, 100, 509, 100);
        QTest::newRow("right shrunk below 25") << QPoint(98, 50) << QPoint(-90, 0) << QRect(100, 100, 25, 100);
        QTest::newRow("bottom past the bound") << QPoint(50, 98) << QPoint(0, 1000) << QRect(100, 100, 100, 309);
        QTest::newRow("bottom-right") << QPoint(99, 99) << QPoint(10, 20) << QRect(100, 100, 110, 120);
        QTest::newRow("bottom-left") << QPoint(1, 99) << QPoint(10, 10) << QRect(110, 100, 90, 110);
        QTest::newRow("top-right") << QPoint(99, 1) << QPoint(10, -10) << QRect(100, 90, 110, 110);
    }
    void coverAreaResizes()
    {
        QFETCH(QPoint, hover);
        QFETCH(QPoint, delta);
        QFETCH(QRect, geometry);
        QWidget parent;
        parent.resize(700, 500);
        CCoverArea area(QRect(10, 10, 600, 400), &parent, QString());
        parent.show();
        area.setArea(QRect(100, 100, 100, 100));
        mouse(&area, QEvent::MouseMove, hover);
        mouse(&area, QEvent::MouseButtonPress, hover);
        mouse(&area, QEvent::MouseMove, hover + delta);
        mouse(&area, QEvent::MouseButtonRelease, hover + delta);
        QCOMPARE(area.geometry(), geometry);
    }

    // Drags: the left edge stops 25 pixels before the right; the inside stops at the bound; a drag
    // acts on the part of the last hover, so after a release a second drag without a hover in
    // between moves nothing.
    void coverAreaDrags()
    {
        QWidget parent;
        parent.resize(700, 500);
        CCoverArea area(QRect(10, 10, 600, 400), &parent, QStringLiteral("L"));
        parent.show();
        area.setArea(QRect(100, 100, 100, 100));
        // Left edge dragged far right.
        mouse(&area, QEvent::MouseMove, QPoint(2, 50));
        mouse(&area, QEvent::MouseButtonPress, QPoint(2, 50));
        mouse(&area, QEvent::MouseMove, QPoint(300, 50));
        mouse(&area, QEvent::MouseButtonRelease, QPoint(300, 50));
        QCOMPARE(area.geometry(), QRect(174, 100, 25, 100));
        // The inside, hovered first: a move, stopped at the bound.
        area.setArea(QRect(100, 100, 100, 100));
        mouse(&area, QEvent::MouseMove, QPoint(50, 50));
        mouse(&area, QEvent::MouseButtonPress, QPoint(50, 50));
        mouse(&area, QEvent::MouseMove, QPoint(2000, 50));
        mouse(&area, QEvent::MouseButtonRelease, QPoint(2000, 50));
        QCOMPARE(area.geometry(), QRect(509, 100, 100, 100));
        // Pressed again without a hover: the cursor shape went back to 0 with the release, the
        // part of the last hover is the inside, and the drag does nothing.
        mouse(&area, QEvent::MouseButtonPress, QPoint(50, 50));
        mouse(&area, QEvent::MouseMove, QPoint(-300, 50));
        mouse(&area, QEvent::MouseButtonRelease, QPoint(-300, 50));
        QCOMPARE(area.geometry(), QRect(509, 100, 100, 100));
        // The right button alone does nothing.
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(50, 50), area.mapToGlobal(QPoint(50, 50)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &right);
        mouse(&area, QEvent::MouseMove, QPoint(10, 10));
        QCOMPARE(area.geometry(), QRect(509, 100, 100, 100));
    }
};

class TestHumanDetectPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray dvrHuman()
    {
        const LinkPage& p = linkPages()[pageIndex("human")];
        QByteArray data = offerRecord(p, 0x3f, 2);
        auto* r = as<tagTavu_DVRHumanDetectAll>(data);
        for (int c = 0; c < 64; ++c) {
            r->stChannel[c].nSensitivity = 2;
            r->stChannel[c].nWanderingTime = 20;
            r->stChannel[c].stLinkage.nRecordDelay = 30;
            r->stChannel[c].stLinkage.nAlarmOutDelay = 20;
        }
        return data;
    }

    static tagTavu_HumanDectionAbility fullAbility()
    {
        tagTavu_HumanDectionAbility a{};
        a.bSupportShowRule = a.bSupportShowTrace = a.bSupportArea = a.bSupportLine = 1;
        a.nAreaShapeMask = 0xFC;
        a.nLineDirectionMask = 0x7;
        a.nAreaDirectionMask = 0x7;
        return a;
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

    // The recorder page edits the bound channel's entry; "ALL" shows and edits channel 1's and leaves
    // the other entries as they came; the sensitivity is offered by ability byte 41.
    void recorderEntries_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("sensitivity");
        QTest::newRow("channel 3") << 2 << true;
        QTest::newRow("ALL") << -1 << false;
    }
    void recorderEntries()
    {
        QFETCH(int, channel);
        QFETCH(bool, sensitivity);
        bindRecorder(Tavu_DevType_DVR, channel);
        ability()[Tavu_Ability_HumanSensitivity] = sensitivity ? 1 : 0;
        auto page = shown(new CDVRHumanDetect);
        QByteArray data = dvrHuman();
        as<tagTavu_DVRHumanDetectAll>(data)->stChannel[0].nSensitivity = 5;
        deliver(page.get(), data);
        QCOMPARE(page->currentEntry(), qMax(channel, 0));
        QCOMPARE(page->form()->comboBoxSensitivity->isVisibleTo(page.get()), sensitivity);
        if (channel < 0)
            QCOMPARE(page->form()->comboBoxCho->currentData().toInt(), -1);
        page->form()->spinBoxWanderingTime->setValue(33);
        page->form()->checkBoxAlarmLights->setChecked(true);
        if (sensitivity)
            page->form()->comboBoxSensitivity->setCurrentIndex(5);
        SentRecords sent(page.get());
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        auto* out = as<tagTavu_DVRHumanDetectAll>(sent.records[0].second);
        const int entry = qMax(channel, 0);
        QCOMPARE(out->stChannel[entry].nWanderingTime, 33);
        QCOMPARE(reinterpret_cast<const unsigned char*>(&out->stChannel[entry].stLinkage)[2354], uchar(1));
        QCOMPARE(out->stChannel[entry].nSensitivity, sensitivity ? 6 : (channel < 0 ? 5 : 2));
        // Another channel: untouched, "ALL" included.
        QCOMPARE(out->stChannel[5].nWanderingTime, 20);
        QCOMPARE(out->stChannel[1].nWanderingTime, 20);
        QCOMPARE(out->stChannel[40].nWanderingTime, 20); // beyond the device's 8 channels
    }

    // The page's rows stand top down as the form lays them out, each left to right: the week plan's
    // "Setting" with "AlarmLights" beside it, then the wandering time, between the week plan and the
    // interval. One label column runs over the page's rows and the linkage rows, with the controls
    // beside it at one x and the switch rows' first boxes under them; Tab walks the rows in the
    // same order. In English and Chinese, whose texts set the column's width.
    void rowsInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("SimpChinese") << "SimpChinese";
    }
    void rowsInOrder()
    {
        QFETCH(QString, language);
        TestLanguage use(language);
        QCOMPARE(use.installed, !language.isEmpty());
        bindRecorder(Tavu_DevType_DVR, 0);
        ability()[Tavu_Ability_HumanSensitivity] = 1;
        ability()[Tavu_Ability_AlarmSound] = 1;
        std::unique_ptr<CDVRHumanDetect> page(new CDVRHumanDetect);
        page->resize(1400, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        QByteArray data = dvrHuman();
        as<tagTavu_DVRHumanDetectAll>(data)->stChannel[0].stLinkage.stPtzLink[0] = {1, 5}; // the value edit shows
        as<tagTavu_DVRHumanDetectAll>(data)->stChannel[0].bEnable = 1;
        deliver(page.get(), data);
        QCoreApplication::processEvents();
        Ui::CDVRHumanDetect* f = page->form();
        Ui::CAlarmLinkagePanel* l = panelOf(page.get())->form();
        QCOMPARE(hasHan(f->label_3->text()), !language.isEmpty());
        const PageRows rows = {
            {f->label, f->comboBoxCho},
            {f->checkBoxEnable},
            {f->labelSensitive, f->comboBoxSensitivity},
            {l->label_2, l->toolButtonPeriodSetting, f->checkBoxAlarmLights},
            {f->label_3, f->spinBoxWanderingTime, f->label_7},
            {l->labelInterval, l->lineEditInterval, l->labelSecondsInterval},
            {l->labelAlarmOut, l->alarmOutFrame, l->labelDelayAlarmOut, l->lineEditAlarmOutDelay, l->labelSecondAlarmOut},
            {l->labelRecord, l->recordFrame},
            {l->labelDelayRecord, l->lineEditRecordDelay, l->labelSecondRecord},
            {l->labelSnapshot, l->snapFrame},
            {l->labelTour, l->tourFrame},
            {l->labelPTZLink, l->comboBoxPTZActivitionChannel, l->comboBoxPTZActionOpr, l->lineEditPTZActivitionParam},
            {l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail, l->comboBoxSendEmail, l->labelWriteLog,
             l->comboBoxWriteLog},
            {l->labelBuzzer, l->comboBoxBuzzer, l->labelFTP, l->comboBoxFTP, l->labelPMS, l->comboBoxPhoneReport,
             l->labelAlarmSound, l->comboBoxAlarmSound},
            {f->btnApply, f->btnOK, f->btnCancel},
        };
        const QStringList faults = rowsOutOfOrder(page.get(), rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const auto at = [&page](QWidget* w) { return QRect(w->mapTo(page.get(), QPoint()), w->size()); };
        // The label column: its labels start at one x and are as wide; the controls beside it, and
        // each switch row's first box, start at one x ("Period" keeps its 90 in the column).
        const QList<QWidget*> column{f->label, f->labelSensitive, f->label_3, l->labelInterval, l->labelAlarmOut,
                                     l->labelRecord, l->labelDelayRecord, l->labelSnapshot, l->labelTour,
                                     l->labelPTZLink, l->labelShowMessage, l->labelBuzzer};
        for (QWidget* w : column) {
            QCOMPARE(at(w).x(), at(f->label).x());
            QCOMPARE(w->width(), f->label->width());
        }
        for (QWidget* w : {f->labelSensitive, l->labelPTZLink, l->labelShowMessage, l->labelBuzzer})
            QCOMPARE(w->height(), scaled(22));
        QVERIFY(f->label->width() >= scaled(90));
        QCOMPARE(l->label_2->size(), scaled(90, 22));
        const QList<QWidget*> controls{f->comboBoxCho, f->comboBoxSensitivity, l->toolButtonPeriodSetting,
                                       f->spinBoxWanderingTime, l->lineEditInterval, l->alarmOutFrame,
                                       l->recordFrame, l->lineEditRecordDelay, l->snapFrame, l->tourFrame,
                                       l->comboBoxPTZActivitionChannel, l->comboBoxShowMessage, l->comboBoxBuzzer};
        for (QWidget* w : controls)
            QVERIFY2(at(w).x() == at(f->comboBoxCho).x(), qPrintable(w->objectName()));

        // Tab: the focus chain from the channel box, over what Tab stops at, each stop named by the
        // row widget it belongs to. "Setting", "Apply", "OK" and "Cancel" are all "CommonToolButton"
        // for the style sheet.
        l->toolButtonPeriodSetting->setObjectName(QStringLiteral("toolButtonPeriodSetting"));
        f->btnApply->setObjectName(QStringLiteral("btnApply"));
        f->btnOK->setObjectName(QStringLiteral("btnOK"));
        f->btnCancel->setObjectName(QStringLiteral("btnCancel"));
        QCOMPARE(tabChain(page.get(), f->comboBoxCho, rows), rowTabStops(rows));
    }

    // The channel list comes from the record's header (not the device's channel count): "1" to "n",
    // "ALL" only for more than one channel; an answer for the same device keeps it. A pick asks the
    // frame once for that channel; a pick on the hidden page asks nothing.
    void recorderChannelList_data()
    {
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("one channel") << 1 << 0 << QStringList{"1"};
        QTest::newRow("three channels") << 2 << 1 << QStringList{"1", "2", "3", "ALL"};
        QTest::newRow("none") << 0 << 0 << QStringList{};
        QTest::newRow("more than the device has") << 10 << 2
                                                  << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                                 "10", "11", "12", "ALL"};
    }
    void recorderChannelList()
    {
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(QStringList, items);
        bindRecorder(Tavu_DevType_DVR, 0);
        auto page = shown(new CDVRHumanDetect);
        QByteArray data = dvrHuman();
        as<tagTavu_DVRHumanDetectAll>(data)->nChannelCount1 = count1;
        as<tagTavu_DVRHumanDetectAll>(data)->nChannelCount2 = count2;
        deliver(page.get(), data);
        QComboBox* box = page->form()->comboBoxCho;
        const auto listed = [box] {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };
        QCOMPARE(listed(), items);
        // Another answer of the same device with another count keeps the list.
        as<tagTavu_DVRHumanDetectAll>(data)->nChannelCount1 = 5;
        deliver(page.get(), data);
        QCOMPARE(listed(), items);
        if (items.size() < 2)
            return;
        QSignalSpy asked(page.get(), &CConfigPageBase::updateConfigByChannelChanged);
        box->setCurrentIndex(1);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<long>(), long(Device));
        QCOMPARE(asked.at(0).at(1).toInt(), 1);
        page->hide();
        box->setCurrentIndex(0);
        QCOMPARE(asked.count(), 1);
    }

    // Buttons the ability offers: line directions, polygon shapes and area directions.
    void ruleButtons_data()
    {
        QTest::addColumn<int>("ruleType");
        QTest::addColumn<quint64>("lineMask");
        QTest::addColumn<quint64>("shapeMask");
        QTest::addColumn<quint64>("areaMask");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("line, two directions") << 0 << quint64(0x3) << quint64(0xFC) << quint64(0x7) << "1 2";
        QTest::newRow("line, all") << 0 << quint64(0x7) << quint64(0) << quint64(0) << "1 2 3";
        QTest::newRow("area, 4 and 6 points, one way") << 1 << quint64(0x7) << quint64(0x28) << quint64(0x1) << "5 7 10 12";
        // A loaded area rule shows the both-ways button without bit 2; the radio button then
        // follows the mask.
        QTest::newRow("area, both ways without bit 2") << 1 << quint64(0) << quint64(0x4) << quint64(0x3) << "4 10 11 12";
        QTest::newRow("area, both ways with bit 2") << 1 << quint64(0) << quint64(0x4) << quint64(0x4) << "4 12";
    }
    void ruleButtons()
    {
        QFETCH(int, ruleType);
        QFETCH(quint64, lineMask);
        QFETCH(quint64, shapeMask);
        QFETCH(quint64, areaMask);
        QFETCH(QString, buttons);
        CPeaInHumanPed dialog;
        tagTavu_HumanDectionCfg cfg{};
        cfg.stRule.nRuleType = ruleType;
        cfg.stRule.stArea.nPointCount = 4;
        tagTavu_HumanDectionAbility a = fullAbility();
        a.nLineDirectionMask = lineMask;
        a.nAreaShapeMask = shapeMask;
        a.nAreaDirectionMask = areaMask;
        dialog.setGainDataValue(&cfg, &a);
        QStringList shownButtons;
        for (int n = 1; n <= CPeaInHumanPed::Buttons; ++n) {
            if (dialog.toolButton(n)->isVisibleTo(&dialog))
                shownButtons << QString::number(n);
        }
        QCOMPARE(shownButtons.join(' '), buttons);
        if (ruleType == 1) {
            dialog.areaButton()->click();
            QCOMPARE(dialog.toolButton(12)->isVisibleTo(&dialog), bool(areaMask & 0x4));
        }
    }

    // Direction codes: an empty line becomes a vertical one from the top whatever its direction, so
    // that the direction alone decides the arrow's side.
    void lineDirections_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("direction");
        QTest::newRow("empty, one way") << 0 << 1 << 0;
        QTest::newRow("empty, the other way") << 1 << 2 << 1;
        QTest::newRow("empty, both ways") << 2 << 3 << 2;
        QTest::newRow("unknown loads as the other way") << 5 << 0 << 1;
    }
    void lineDirections()
    {
        QFETCH(int, stored);
        QFETCH(int, button);
        QFETCH(int, direction);
        CPeaInHumanPed dialog;
        dialog.resize(850, 747);
        dialog.show();
        tagTavu_HumanDectionCfg cfg{};
        cfg.stRule.stLine.nLineDirection = stored;
        const tagTavu_HumanDectionAbility a = fullAbility();
        dialog.setGainDataValue(&cfg, &a);
        dialog.onUpdateCapturePic(intelligentPicture(m_dir, 800, 450));
        if (button > 0)
            dialog.toolButton(button)->click();
        const tagTavu_HumanRuleLine& line = dialog.workingCopy().stRule.stLine;
        QCOMPARE(line.nLineDirection, direction);
        QCOMPARE(QList<int>({line.sX1, line.sY1, line.sX2, line.sY2}), QList<int>({4000, 0, 4000, 8000}));
        // The arrow of the one-way directions stands on opposite sides of the line.
        if (direction != 2) {
            const QPointF tip = dialog.canvas()->arrowTip(0);
            const double middle = dialog.canvas()->point(0).x();
            QVERIFY(direction == 0 ? tip.x() < middle : tip.x() > middle);
        }
    }

    // A polygon built by the shape buttons maps back onto the picture through the shared mapping;
    // OK writes the area rule; Cancel puts the working copy back.
    void polygonOkCancel()
    {
        CPeaInHumanPed dialog;
        dialog.resize(850, 747);
        dialog.show();
        tagTavu_HumanDectionCfg cfg{};
        cfg.nShowTrace = 1;
        const tagTavu_HumanDectionAbility a = fullAbility();
        dialog.setGainDataValue(&cfg, &a);
        dialog.onUpdateCapturePic(intelligentPicture(m_dir, 800, 450));
        dialog.areaButton()->click();
        dialog.toolButton(5)->click(); // 4 points
        const tagTavu_HumanRuleArea& area = dialog.workingCopy().stRule.stArea;
        QCOMPARE(area.nPointCount, 4);
        // The square's points lie around the picture's centre (4096, 4096).
        for (int i = 0; i < 4; ++i) {
            QVERIFY(qAbs(area.stPoint[i].sX - 4096) < 1700);
            QVERIFY(qAbs(area.stPoint[i].sY - 4096) < 3000);
            QVERIFY(qAbs(area.stPoint[i].sX - 4096) > 500);
        }
        QCOMPARE(area.stPoint[4].sX, short(0));
        dialog.okButton()->click();
        QCOMPARE(dialog.workingCopy().stRule.nRuleType, 1);
        QCOMPARE(dialog.workingCopy().stRule.bEnable, uchar(1));
        QCOMPARE(dialog.workingCopy().nShowTrace, 1);

        // Cancel drops the direction chosen since the dialog was opened.
        dialog.show();
        dialog.toolButton(12)->click();
        QCOMPARE(dialog.workingCopy().stRule.stArea.nAreaDirection, 2);
        dialog.cancelButton()->click();
        QCOMPARE(dialog.workingCopy().stRule.stArea.nAreaDirection, 0);
        QCOMPARE(dialog.workingCopy().stRule.stArea.nPointCount, 4);
    }

    // The loaded polygon comes back with its own count, also after a line rule was loaded in
    // between; points past a later, smaller count are the earlier ones. The title band carries its
    // own text beside the form's window title.
    void loadedPolygonComesBack()
    {
        CPeaInHumanPed dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("CPeaInHumanPed"));
        const tagTavu_HumanDectionAbility a = fullAbility();
        tagTavu_HumanDectionCfg cfg{};
        cfg.stRule.nRuleType = 1;
        cfg.stRule.stArea.nPointCount = 5;
        for (int i = 0; i < 5; ++i)
            cfg.stRule.stArea.stPoint[i] = {short(1000 + 100 * i), short(2000 + 100 * i)};
        dialog.setGainDataValue(&cfg, &a);
        dialog.toolButton(5)->click(); // 4 points: a new polygon
        QCOMPARE(dialog.workingCopy().stRule.stArea.nPointCount, 4);
        QCOMPARE(dialog.workingCopy().stRule.stArea.stPoint[4].sX, short(0));
        dialog.toolButton(6)->click(); // 5 points: the loaded one
        QCOMPARE(dialog.workingCopy().stRule.stArea.stPoint[4].sX, short(1400));

        cfg.stRule.stArea.nPointCount = 4;
        cfg.stRule.stArea.stPoint[4] = {0, 0};
        cfg.stRule.stArea.stPoint[0] = {500, 600};
        dialog.setGainDataValue(&cfg, &a);
        QCOMPARE(dialog.workingCopy().stRule.stArea.stPoint[4].sX, short(1400)); // from the 5-point load
        tagTavu_HumanDectionCfg line{};
        dialog.setGainDataValue(&line, &a);
        dialog.areaButton()->click();
        QCOMPARE(dialog.workingCopy().stRule.nRuleType, 1);
        QCOMPARE(dialog.workingCopy().stRule.stArea.nPointCount, 4);
        QCOMPARE(dialog.workingCopy().stRule.stArea.stPoint[0].sX, short(500));
        QCOMPARE(dialog.workingCopy().stRule.stArea.stPoint[3].sY, short(2300));
    }

    // The motion page of a camera that draws its human detection as a rule: its button opens the
    // rule dialog over the snapshot, and its save writes the dialog's rule with the page's switch.
    void motionPageRule()
    {
        bindRecorder(Tavu_DevType_IPC);
        auto page = shown(new CVDMotionDetect);
        QByteArray data = blank<tagTavu_MotionDetectConfig>();
        auto* r = as<tagTavu_MotionDetectConfig>(data);
        r->bRecordSupport = 1;
        r->nChannelNum = 8;
        r->bEnable = 1;
        r->stLinkage.nRecordDelay = 30;
        r->stLinkage.nAlarmOutDelay = 20;
        r->bHumanDetectSupport = 1;
        r->bHumanRuleSupport = 1;
        r->stHumanDetect[Channel].bEnable = 1;
        r->stHumanDetect[Channel].stRule.stLine.nLineDirection = 0;
        r->stHumanAbility[Channel] = fullAbility();
        deliver(page.get(), data);
        auto* label = page->findChild<QLabel*>(QStringLiteral("labelRegion"));
        QCOMPARE(label->text(), QString("Rule"));
        auto* button = page->findChild<QToolButton*>(QStringLiteral("CommonToolButton"), Qt::FindDirectChildrenOnly);
        QVERIFY(button && button->isVisibleTo(page.get()) && button->isEnabled());
        QWidget* opened = nullptr;
        whenModal([&](QDialog* d) {
            opened = d;
            auto* dialog = static_cast<CPeaInHumanPed*>(d);
            dialog->toolButton(3)->click();
            dialog->okButton()->click();
        });
        page->onUpdateCapturePic(intelligentPicture(m_dir, 800, 450));
        QCOMPARE(opened, static_cast<QWidget*>(page->humanRuleDialog()));
        SentRecords sent(page.get());
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        auto* out = as<tagTavu_MotionDetectConfig>(sent.records[0].second);
        QCOMPARE(out->stHumanDetect[Channel].stRule.stLine.nLineDirection, 2);
        QCOMPARE(out->stHumanDetect[Channel].stRule.bEnable, uchar(1));
        QCOMPARE(out->stHumanDetect[Channel].bEnable, uchar(1));
        // Other channels' rules travel as they came.
        QCOMPARE(out->stHumanDetect[Channel + 1].stRule.stLine.nLineDirection, 0);
        page->onNotifySavedResult(page->configType(), 1);

        // The page does not look at how the dialog was closed: what the dialog keeps after a close
        // without OK (here: reject, as Escape does) is what the next save writes.
        int kept = -1;
        whenModal([&](QDialog* d) {
            auto* dialog = static_cast<CPeaInHumanPed*>(d);
            dialog->toolButton(1)->click();
            kept = dialog->workingCopy().stRule.stLine.nLineDirection;
            dialog->reject();
        });
        page->onUpdateCapturePic(intelligentPicture(m_dir, 800, 450));
        QVERIFY(kept != -1 && kept != 2);
        QCOMPARE(page->humanRuleDialog()->workingCopy().stRule.stLine.nLineDirection, kept);
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        out = as<tagTavu_MotionDetectConfig>(sent.records.last().second);
        QCOMPARE(out->stHumanDetect[Channel].stRule.stLine.nLineDirection, kept);
        QCOMPARE(out->stHumanDetect[Channel].bEnable, uchar(1));
    }
};

KESTO_TEST(TestParkingPages)
KESTO_TEST(TestHumanDetectPages)
#include "tst_intelligentpages.moc"
