#include "testregistry.h"

#include "clientsite.h"
#include "operatorinput.h"
#include "deviceconfig/plate/clprautoconrolgatewidget.h"
#include "deviceconfig/plate/clprblacklistopertionwidget.h"
#include "deviceconfig/plate/clprblackwhitelistconfigwidget.h"
#include "deviceconfig/plate/clprblackwhitelistimportorexportwidget.h"
#include "deviceconfig/plate/clprconfigdialog.h"
#include "deviceconfig/plate/clprentryexitsetwidget.h"
#include "deviceconfig/plate/clprledscreenlabel.h"
#include "deviceconfig/plate/clprledshowconfigwidget.h"
#include "deviceconfig/plate/clprledshowwidget.h"
#include "deviceconfig/plate/clprplateareasetdialog.h"
#include "deviceconfig/plate/clprrealplayconfigwidget.h"
#include "deviceconfig/plate/cplatefunctionclient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// Stores a record on the camera as it is, valid or not, and reads back what it holds.
void store(long device, int channel, int function, QByteArray record)
{
    TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
    Tavu_Client_SetDeviceConfigByFunction(device, channel, function, record.data(), 0, 0, nullptr);
    settle();
}

QByteArray held(long device, int channel, int function, int size)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const quint64 id = logic->requestPlateFunction(false, device, channel, function, QByteArray(size, '\0'));
    settle();
    CGlobalLogic::PlateAnswer answer;
    return id && logic->takePlateAnswer(id, &answer) ? answer.record : QByteArray();
}

QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    char* bytes = out.data();
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) & 0xFF);
    return out;
}

template <typename Record>
QByteArray bytesOf(const Record& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

} // namespace

// The panels of the plate configuration dialog, the LED show mode, the list search and the live
// panel on the simulated plate camera.
class TestPlatePanels : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_ipc = 0;
    long m_dvr = 0;

    // The record panel of a function code, with its Apply button.
    static std::pair<QWidget*, QToolButton*> makePanel(int function)
    {
        switch (function) {
        case 10: { auto* p = new CLPREntryExitSetWidget; return {p, p->applyButton()}; }
        case 6: { auto* p = new CLPRAutoConrolGateWidget; return {p, p->applyButton()}; }
        case 5: { auto* p = new CLprBlackWhiteListConfigWidget; return {p, p->applyButton()}; }
        case 8: { auto* p = new CLPRLedShowWidget; return {p, p->applyButton()}; }
        default: { auto* p = new CLPRLedShowConfigWidget; return {p, p->applyButton()}; }
        }
    }

    static void bind(QWidget* w, long device)
    {
        if (auto* p = qobject_cast<CLPREntryExitSetWidget*>(w)) p->initData(device, 0);
        if (auto* p = qobject_cast<CLPRAutoConrolGateWidget*>(w)) p->initData(device, 0);
        if (auto* p = qobject_cast<CLprBlackWhiteListConfigWidget*>(w)) p->initData(device, 0);
        if (auto* p = qobject_cast<CLPRLedShowWidget*>(w)) p->initData(device, 0);
        if (auto* p = qobject_cast<CLPRLedShowConfigWidget*>(w)) p->initData(device, 0);
    }

    // A panel reads when shown, Apply waits for the record, and what it sends back.
    template <typename Panel>
    Panel* shown(Panel* panel, int channel = 0)
    {
        panel->initData(m_ipc, channel);
        panel->show();
        settle();
        return panel;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_ipc = m_site.addDevice("192.168.1.21", "parking camera", 1, 2);
        QVERIFY(m_ipc > 0);
        m_dvr = m_site.addDevice("192.168.1.10", "Front DVR", 8, 0);
        CSeams::get().runDialog = [](QDialog* dialog) {
            dialog->show();
            return 0;
        };
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    // Contract of every record panel: a record of any bytes saved unedited goes back byte for byte
    // (the LED texts panel rewrites the slots of the side shown); random bytes load and save without
    // a sanitizer report; a failed read leaves Apply disabled and sends nothing.
    void contract_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sendsUnread"); // every byte comes from the panel's own controls
        QTest::addRow("entry exit") << 10 << 25 << false;
        QTest::addRow("gate") << 6 << 2 << true;
        QTest::addRow("list mode") << 5 << 8 << false;
        QTest::addRow("led show") << 8 << 8 << false;
        QTest::addRow("led texts") << 3 << 3972 << false;
    }

    void contract()
    {
        QFETCH(int, function);
        QFETCH(int, size);
        QFETCH(bool, sendsUnread);
        auto make = [&] { return makePanel(function); };

        // A valid record that the panel can show whole.
        QByteArray valid = held(m_ipc, 0, function, size);
        QCOMPARE(valid.size(), size);
        if (function == 3)
            valid[1] = char(0x5A); // reserved bytes after the audio switch
        store(m_ipc, 0, function, valid);
        {
            auto [panel, apply] = make();
            bind(panel, m_ipc);
            panel->show();
            settle();
            QVERIFY(apply->isEnabled());
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
            QTest::mouseClick(apply, Qt::LeftButton);
            settle();
            QCOMPARE(held(m_ipc, 0, function, size), valid);
            delete panel;
        }

        // Random bytes: loaded and saved, nothing read beyond a field.
        store(m_ipc, 0, function, pattern(size, 91));
        {
            auto [panel, apply] = make();
            bind(panel, m_ipc);
            panel->show();
            settle();
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
            QTest::mouseClick(apply, Qt::LeftButton);
            settle();
            delete panel;
        }
        store(m_ipc, 0, function, valid);

        // A failed read: the recorder has no plate functions.
        const long dvr = m_dvr;
        QVERIFY(dvr > 0);
        {
            auto [panel, apply] = make();
            bind(panel, dvr);
            panel->show();
            settle();
            QCOMPARE(apply->isEnabled(), sendsUnread);
            TavuTest_RecordCalls(true);
            TavuTest_TakeCalls();
            QTest::mouseClick(apply, Qt::LeftButton);
            if (!sendsUnread)
                QMetaObject::invokeMethod(panel, "onBtnApply");
            QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").size(),
                     sendsUnread ? 1 : 0);
            TavuTest_RecordCalls(false);
            delete panel;
        }
    }

    // A request the library accepts whose answer carries result 0 is a failure: the panel shows its
    // failure text; a failed get leaves Apply waiting for a record.
    void zeroAnswerIsFailure_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("getFailed");
        QTest::addColumn<QString>("setFailed");
        QTest::addRow("entry exit") << 10 << "Get Entry Exit Set Config Failed" << "Set Entry Exit Set Config Failed";
        QTest::addRow("gate") << 6 << "Get Auto Control Gate Config Failed" << "Set Auto Control Gate Config Failed";
        QTest::addRow("list mode") << 5 << "Get Black White List Mode Config Failed"
                                   << "Set Black White List Mode Config Failed";
        QTest::addRow("led show") << 8 << "Get Led Show Config Failed" << "Set Led Show Config Failed";
        QTest::addRow("led texts") << 3 << "Get Led Set Config Failed" << "Set Led Set Config Failed";
    }

    void zeroAnswerIsFailure()
    {
        QFETCH(int, function);
        QFETCH(QString, getFailed);
        QFETCH(QString, setFailed);
        auto [panel, apply] = makePanel(function);
        std::unique_ptr<QWidget> owner(panel);
        bind(panel, m_ipc);
        TavuTest_FixNextAnswer("Tavu_Client_GetDeviceConfigByFunction", 0);
        panel->show();
        settle();
        QCOMPARE(toast(), getFailed);
        QCOMPARE(apply->isEnabled(), function == 6); // the gate's two switches need no read

        // Read again, then a set that the camera answers with 0.
        panel->hide();
        panel->show();
        settle();
        QVERIFY(apply->isEnabled());
        clearToast();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfigByFunction", 0);
        QTest::mouseClick(apply, Qt::LeftButton);
        settle();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").size(), 1);
        TavuTest_RecordCalls(false);
        QCOMPARE(toast(), setFailed);
    }

    // Entry and exit: the mode and the name, the name cut at 23 bytes on a character boundary.
    void entryExit()
    {
        CLPREntryExitSetWidget panel;
        QVERIFY(!panel.applyButton()->isEnabled());
        shown(&panel);
        QCOMPARE(toast(), QStringLiteral("Get Entry Exit Set Config Success"));
        QVERIFY(panel.applyButton()->isEnabled());
        panel.modeCombo()->setCurrentIndex(1);
        panel.nameEdit()->setText(QString(10, QChar(0x5317)) + QStringLiteral("AB")); // 30 + 2 bytes
        panel.nameEdit()->setModified(true);
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Entry Exit Set Config Success"));
        const QByteArray rec = held(m_ipc, 0, 10, 25);
        QCOMPARE(int(rec.at(0)), 1);
        // Seven whole characters of 3 bytes fit the 23 bytes.
        QCOMPARE(QString::fromLocal8Bit(rec.constData() + 1), QString(7, QChar(0x5317)));
        QCOMPARE(rec.at(22), '\0');

        // A mode the combo cannot show (2) leaves it without a choice, and Apply sends the byte 255.
        QByteArray two(25, '\0');
        two[0] = 2;
        two.replace(1, 4, "Gate");
        store(m_ipc, 0, 10, two);
        panel.hide();
        panel.show();
        settle();
        QCOMPARE(panel.modeCombo()->currentIndex(), -1);
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1); // a camera that keeps it
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(uchar(held(m_ipc, 0, 10, 25).at(0)), uchar(255));

        // A name that fills its 24 bytes without a zero is shown as those 24 bytes and no more.
        QByteArray full(25, 'N');
        full[0] = 0;
        store(m_ipc, 0, 10, full);
        panel.hide();
        panel.show();
        settle();
        QCOMPARE(panel.modeCombo()->currentIndex(), 0);
        QCOMPARE(panel.nameEdit()->text(), QString(24, QLatin1Char('N')));
    }

    // The gate panel loads the camera's switches, and its Apply writes 0 or 1.
    void gate()
    {
        store(m_ipc, 0, 6, QByteArray("\x02\x00", 2));
        CLPRAutoConrolGateWidget panel;
        shown(&panel);
        QVERIFY(panel.entryBox()->isChecked());
        QVERIFY(!panel.exitBox()->isChecked());
        panel.exitBox()->setChecked(true);
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(held(m_ipc, 0, 6, 2), QByteArray("\x01\x01", 2));
        // A failed answer tells so and leaves the boxes.
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfigByFunction", 0);
        panel.hide();
        panel.show();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Auto Control Gate Config Failed"));
        QVERIFY(panel.exitBox()->isChecked());
        // The form as designed: outer grid of spacing 15 and margins 20, the Apply button alone in
        // its inner grid, at least 75 x 25.
        auto* outer = panel.findChild<QGridLayout*>("gridLayout_2");
        QVERIFY(outer && outer == panel.layout());
        QCOMPARE(outer->spacing(), 15);
        QCOMPARE(outer->contentsMargins(), QMargins(20, 20, 20, 20));
        auto* inner = panel.findChild<QGridLayout*>("gridLayout");
        QVERIFY(inner && inner->indexOf(panel.applyButton()) >= 0);
        QCOMPARE(inner->spacing(), 6);
        QCOMPARE(panel.applyButton()->minimumSize(), QSize(75, 25));
        QCOMPARE(panel.windowTitle(), QStringLiteral("CLPRAutoConrolGateWidget"));
        QVERIFY(panel.findChild<QFrame*>("line"));
    }

    void ledShowValidation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QByteArray>("sent");
        QTest::addRow("amount") << 1 << 1 << "5" << "30" << "" << QByteArray("\x01\x02\x05\x00\x1e\x00\x00\x00", 8);
        QTest::addRow("no type") << -1 << 0 << "5" << "30" << "Please choose the show type." << QByteArray();
        QTest::addRow("no line") << 0 << -1 << "5" << "30" << "Please choose the line." << QByteArray();
        QTest::addRow("interval 300") << 0 << 0 << "300" << "30" << "The interval must be 1 to 127 seconds." << QByteArray();
        QTest::addRow("interval text") << 0 << 0 << "x" << "30" << "The interval must be 1 to 127 seconds." << QByteArray();
        QTest::addRow("data text") << 0 << 0 << "5" << "3a" << "The data must be a whole number." << QByteArray();
        QTest::addRow("negative data") << 0 << 1 << "127" << "-2" << "" << QByteArray("\x00\x02\x7f\x00\xfe\xff\xff\xff", 8);
    }

    // The LED show mode: inputs refused with their texts, or the bytes written (the reserved byte
    // as the camera sent it).
    void ledShowValidation()
    {
        QFETCH(int, type);
        QFETCH(int, line);
        QFETCH(QString, interval);
        QFETCH(QString, data);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, sent);
        store(m_ipc, 0, 8, QByteArray("\x00\x01\x0a\x00\x10\x00\x00\x00", 8));
        CLPRLedShowWidget panel;
        shown(&panel);
        QCOMPARE(panel.showTypeCombo()->currentText(), QStringLiteral("Free parking"));
        QCOMPARE(panel.lineCombo()->currentText(), QStringLiteral("1"));
        panel.showTypeCombo()->setCurrentIndex(type);
        panel.lineCombo()->setCurrentIndex(line);
        if (type == 1) {
            QCOMPARE(panel.dataLabel()->text(), QStringLiteral("Amount"));
            QCOMPARE(panel.unitLabel()->text(), QStringLiteral("yuan"));
        }
        panel.intervalEdit()->setText(interval);
        panel.dataEdit()->setText(data);
        clearToast();
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        if (refusal.isEmpty()) {
            QCOMPARE(toast(), QStringLiteral("Set Led Show Config Success"));
            QCOMPARE(held(m_ipc, 0, 8, 8), sent);
        } else {
            QCOMPARE(toast(), refusal);
            QCOMPARE(held(m_ipc, 0, 8, 8), QByteArray("\x00\x01\x0a\x00\x10\x00\x00\x00", 8));
        }
    }

    // The LED show form before any answer: nothing chosen, the labels "Data" and "ge", empty
    // edits; the layout as designed.
    void ledShowForm()
    {
        CLPRLedShowWidget panel;
        QCOMPARE(panel.showTypeCombo()->currentIndex(), -1);
        QCOMPARE(panel.lineCombo()->currentIndex(), -1);
        QCOMPARE(panel.dataLabel()->text(), QStringLiteral("Data"));
        QCOMPARE(panel.unitLabel()->text(), QStringLiteral("ge"));
        QVERIFY(panel.intervalEdit()->text().isEmpty() && panel.dataEdit()->text().isEmpty());
        auto* outer = panel.findChild<QGridLayout*>("gridLayout_2");
        QVERIFY(outer && outer == panel.layout());
        QCOMPARE(outer->spacing(), 15);
        QCOMPARE(outer->contentsMargins(), QMargins(10, 10, 10, 10));
        auto* inner = panel.findChild<QGridLayout*>("gridLayout");
        QVERIFY(inner && inner->indexOf(panel.applyButton()) >= 0);
        QCOMPARE(panel.applyButton()->minimumSize(), QSize(75, 25));
        for (QWidget* w : {static_cast<QWidget*>(panel.showTypeCombo()), static_cast<QWidget*>(panel.lineCombo()),
                           static_cast<QWidget*>(panel.intervalEdit()), static_cast<QWidget*>(panel.dataEdit())})
            QCOMPARE(w->minimumSize(), QSize(120, 20));
        QCOMPARE(panel.findChild<QLabel*>("labelShowType")->minimumWidth(), 100);
        for (const char* name : {"labelLineNo", "labelInterval", "labelSecond"})
            QVERIFY2(panel.findChild<QLabel*>(name), name);
        QCOMPARE(panel.windowTitle(), QStringLiteral("CLPRLedShowWidget"));
    }

    // Which boxes each screen offers per side, and the click rule.
    void ledBoxesAndClicks()
    {
        CLPRLedShowConfigWidget panel;
        auto shownKinds = [&](int row) {
            QStringList out;
            for (int k = 0; k < 8; ++k)
                if (!panel.box(row, k)->isHidden())
                    out << panel.box(row, k)->text();
            return out.join(',');
        };
        QVERIFY(panel.inButton()->isChecked());
        QCOMPARE(shownKinds(0), QStringLiteral("Time,Veh Left,Custom"));
        QCOMPARE(shownKinds(2), QStringLiteral("Plate Code,Welcome"));
        QVERIFY(!panel.customEdit(0)->isHidden());
        QVERIFY(panel.customEdit(2)->isHidden());
        shown(&panel);
        QTest::mouseClick(panel.outButton(), Qt::LeftButton);
        QCOMPARE(shownKinds(1), QStringLiteral("Time,Custom"));
        QCOMPARE(shownKinds(3), QStringLiteral("Plate Code,Veh Pay,Veh Time,Veh Period"));

        // Ticking a kind on one line unticks it on the other line of that screen, but for Custom.
        panel.box(0, 0)->setChecked(true);
        panel.box(1, 0)->setChecked(false);
        panel.box(1, 0)->click();
        QVERIFY(!panel.box(0, 0)->isChecked());
        panel.box(0, 7)->setChecked(true);
        panel.box(1, 7)->setChecked(false);
        panel.box(1, 7)->click();
        QVERIFY(panel.box(0, 7)->isChecked());
        QVERIFY(panel.box(1, 7)->isChecked());
    }

    // LED slots: the shown side's items load into rows and samples and are saved in kind order
    // from slot 0, slots after the last zero-filled; items of kinds the screen does not offer are
    // kept; the other side is left as it came.
    void ledSlots()
    {
        tagTavu_LPRLedSetConfig cfg;
        std::memset(&cfg, 0, sizeof cfg);
        auto item = [](int line, int kind, const char* text = "") {
            tagTavu_LprLedShowSet i;
            std::memset(&i, 0, sizeof i);
            i.byInUse = 1;
            i.nLine = static_cast<signed char>(line);
            i.nKind = static_cast<signed char>(kind);
            std::strncpy(i.szText, text, sizeof i.szText - 1);
            return i;
        };
        cfg.stItem[0][0][0] = item(2, 7, "ABC");
        cfg.stItem[0][0][1] = item(0, 0);      // line 0: first-line row, sample on the second line
        cfg.stItem[0][0][2] = item(1, 4);      // not offered on the In idle screen
        cfg.stItem[0][0][3] = item(1, 9);      // no such kind: skipped
        cfg.stItem[0][1][0] = item(1, 2);
        cfg.stItem[0][1][1] = item(2, 3);
        cfg.stItem[0][1][2] = item(2, 2);
        std::memset(cfg.stItem[0][0][4].szText, 'x', sizeof cfg.stItem[0][0][4].szText); // no terminator
        cfg.stItem[0][0][4].byInUse = 1;
        cfg.stItem[0][0][4].nLine = 1;
        cfg.stItem[0][0][4].nKind = 7;
        cfg.stItem[1][1][5] = item(1, 6);
        store(m_ipc, 0, 3, bytesOf(cfg));

        CLPRLedShowConfigWidget panel;
        shown(&panel);
        QVERIFY(panel.applyButton()->isEnabled());
        QVERIFY(panel.box(0, 0)->isChecked());
        QVERIFY(panel.box(1, 7)->isChecked());
        QVERIFY(panel.box(0, 4)->isChecked() && panel.box(0, 4)->isHidden());
        QCOMPARE(panel.customEdit(1)->text(), QStringLiteral("ABC"));
        QCOMPARE(panel.customEdit(0)->text(), QString(120, QLatin1Char('x'))); // read no further than the field
        QVERIFY(panel.sample(1).startsWith(QStringLiteral("ABC ")));
        QCOMPARE(panel.sample(2), QStringLiteral("Show Plate Code"));
        QCOMPARE(panel.sample(3), QStringLiteral("Welcome to Pellam Show Plate Code"));
        QVERIFY(panel.idleLabel()->isScrolling());

        // Edit: Veh Left on the second idle line, Custom on the first line left as it came.
        panel.box(1, 1)->click();
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Led Set Config Success"));
        tagTavu_LPRLedSetConfig out;
        const QByteArray rec = held(m_ipc, 0, 3, int(sizeof out));
        std::memcpy(&out, rec.constData(), sizeof out);
        auto describe = [](const tagTavu_LprLedShowSet& i) {
            return i.byInUse ? QStringLiteral("%1/%2").arg(int(i.nKind)).arg(int(i.nLine)) : QStringLiteral("-");
        };
        QStringList idle, busy;
        for (int j = 0; j < 8; ++j) {
            idle << describe(out.stItem[0][0][j]);
            busy << describe(out.stItem[0][1][j]);
        }
        QCOMPARE(idle.join(' '), QStringLiteral("0/1 1/2 7/1 7/2 4/1 - - -"));
        QCOMPARE(busy.join(' '), QStringLiteral("2/1 2/2 3/2 - - - - -"));
        QCOMPARE(QByteArray(out.stItem[0][0][2].szText, 120), QByteArray(cfg.stItem[0][0][4].szText, 120));
        QCOMPARE(QByteArray(out.stItem[0][0][3].szText), QByteArray("ABC"));
        QCOMPARE(bytesOf(out.stItem[1]), bytesOf(cfg.stItem[1]));
        QCOMPARE(int(out.byAudioEnable), 0);
    }

    // The preview label scrolls a long line 2 pixels a tick and starts again; a short one stays.
    void ledPreviewLabel()
    {
        CLprLedScreenLabel label;
        label.setFixedSize(150, 80);
        label.setData(QString(40, QLatin1Char('W')), QStringLiteral("ok"));
        QVERIFY(label.firstWidth() > 150);
        QRect r = label.firstRect();
        r = label.getNextRect(r, label.firstWidth());
        QCOMPARE(r.x(), -2);
        QCOMPARE(label.getNextRect(label.secondRect(), label.secondWidth()), label.secondRect());
        r.moveLeft(140 - label.firstWidth() - 1);
        QCOMPARE(label.getNextRect(r, label.firstWidth()).x(), 0);
        label.startTimerEvent();
        label.startTimerEvent();
        QVERIFY(label.isScrolling());
        label.stopTimerEvent();
        label.stopTimerEvent();
        QVERIFY(!label.isScrolling());
    }

    // List modes: the click rules, the load and the bytes sent.
    void listModes()
    {
        store(m_ipc, 0, 5, QByteArray("\x00\x03\x0f\x04\x01\x02\x01\x02", 8));
        CLprBlackWhiteListConfigWidget panel;
        shown(&panel);
        const auto& black = panel.blackList();
        const auto& white = panel.whiteList();
        for (int i = 0; i < 4; ++i)
            QVERIFY(black.match[i]->isChecked());
        // Length 4 cannot be shown: "1" is ticked.
        QVERIFY(black.length[0]->isEnabled());
        QVERIFY(black.length[0]->isChecked() && !black.length[1]->isChecked() && !black.length[2]->isChecked());
        QVERIFY(white.work[1]->isChecked());
        QVERIFY(white.match[0]->isChecked());
        QVERIFY(!white.length[0]->isEnabled());

        black.match[0]->click(); // untick by click: Exact stays, the others go
        QVERIFY(black.match[0]->isChecked());
        QVERIFY(!black.match[3]->isChecked());
        QVERIFY(!black.length[0]->isEnabled());
        white.match[2]->click();
        QVERIFY(!white.match[0]->isChecked());
        white.match[2]->click(); // the last option stays
        QVERIFY(white.match[2]->isChecked());
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Black White List Mode Config Success"));
        // The black work mode 3 could not be shown and goes back as it came; length 4 was shown as
        // "1", which is written even with its buttons disabled.
        QCOMPARE(held(m_ipc, 0, 5, 8), QByteArray("\x00\x03\x01\x01\x01\x02\x04\x02", 8));
    }

    // Bits 4 to 7 of a list's match byte are the device's own: Apply sends them back as they came,
    // beside the bits 0 to 3 of the boxes, for the list left alone and for the one edited.
    void listModeKeepsTheDeviceMatchBits()
    {
        store(m_ipc, 0, 5, QByteArray("\x00\x01\xa3\x02\x01\x02\x54\x03", 8));
        CLprBlackWhiteListConfigWidget panel;
        shown(&panel);
        QVERIFY(panel.whiteList().match[2]->isChecked());
        panel.whiteList().match[0]->click(); // "Exact" alone
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        settle();
        QCOMPARE(held(m_ipc, 0, 5, 8), QByteArray("\x00\x01\xa3\x02\x01\x02\x51\x03", 8));
    }

    // Import and export: paths through the choosers, the sub-operations sent, the answers' texts,
    // a CSV round trip in the device's encoding and templates never overwriting a file.
    void importExport()
    {
        QTemporaryDir dir;
        const QByteArray csv = QTextCodec::codecForName("GBK")->fromUnicode(
            QStringLiteral("Plate,Begin Time,End Time\r\n京A12345,2024-01-01,2025-01-01\r\n"));
        QFile in(dir.path() + "/in.csv");
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(csv);
        in.close();
        QString chosenFile = in.fileName();
        QString chosenFolder = dir.path();
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString&, const QString& filter, bool) {
            return filter == QStringLiteral("Black List(*.csv)") ? chosenFile : QString();
        };
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString&) { return chosenFolder; };

        CLPRBlackWhiteListImportOrExportWidget panel;
        panel.initData(m_ipc, 0);
        panel.show();
        // The form: paths only through the choosers, Apply hidden, buttons at their designed minimum.
        for (const char* name : {"labelImportWhite", "labelExportWhite", "labelImportBlack", "labelExportBlack"})
            QVERIFY2(panel.findChild<QLabel*>(name), name);
        QVERIFY(!panel.importPath(false)->isEnabled() && !panel.exportPath(true)->isEnabled());
        QVERIFY(panel.findChild<QToolButton*>("toolButtonApply")->isHidden());
        QCOMPARE(panel.findChild<QToolButton*>("toolButtonExportWhite")->minimumSize(), QSize(75, 25));
        QCOMPARE(panel.findChild<QToolButton*>("toolButtonExportModelWhite")->minimumSize(), QSize(100, 25));
        QCOMPARE(panel.findChild<QToolButton*>("toolButtonExportModelBlack")->minimumSize(), QSize(120, 25));
        QCOMPARE(panel.findChild<QGroupBox*>("groupBoxBlackList")->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
        QCOMPARE(panel.findChild<QGroupBox*>("groupBoxWhiteList")->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonImportBlack"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Please select a file."));
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportModelBlack"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Please select a path."));

        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonImportBrowseBlack"), Qt::LeftButton);
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportBrowseBlack"), Qt::LeftButton);
        QCOMPARE(panel.importPath(true)->text(), chosenFile);
        chosenFolder.clear(); // a cancelled chooser keeps the path
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportBrowseBlack"), Qt::LeftButton);
        QCOMPARE(panel.exportPath(true)->text(), dir.path());

        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonImportBlack"), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Import Black ListSuccess"));
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportBlack"), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Export Black ListSuccess"));
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction");
        TavuTest_RecordCalls(false);
        QCOMPARE(calls.size(), 2);
        QVERIFY2(calls.at(0).endsWith(", 7, null, 10, 0, buf"), qPrintable(calls.at(0)));
        QVERIFY2(calls.at(1).endsWith(", 7, null, 11, 0, buf"), qPrintable(calls.at(1)));
        QFile out(dir.path() + "/BlackList.csv");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), csv);
        QCOMPARE(panel.exportPath(true)->text(), dir.path());

        // The template is not copied over the exported list; into an empty folder it is, once.
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportModelBlack"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Export model failed."));
        QVERIFY(QFile::remove(dir.path() + "/BlackList.csv"));
        QVERIFY(QDir(CAppFolder::path()).mkpath("PlateModel"));
        QFile model(CAppFolder::path() + "/PlateModel/BlackList.csv");
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("Plate,Begin Time,End Time\r\n");
        model.close();
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportModelBlack"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Export model success."));
        QTest::mouseClick(panel.findChild<QToolButton*>("toolButtonExportModelBlack"), Qt::LeftButton);
        QCOMPARE(toast(), QStringLiteral("Export model failed."));

        QCOMPARE(CLPRBlackWhiteListImportOrExportWidget::answerText(3, 1), QStringLiteral("SeekWhite ListSuccess"));
        QCOMPARE(CLPRBlackWhiteListImportOrExportWidget::answerText(5, 0), QStringLiteral("Export White ListFailed"));
        QCOMPARE(CLPRBlackWhiteListImportOrExportWidget::answerText(12, 1), QString());
        QCOMPARE(CLPRBlackWhiteListImportOrExportWidget::answerText(-1, 1), QString());
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QString();
        };
        CSeams::get().chooseFolder = [](QWidget*, const QString&, const QString&) { return QString(); };
    }

    // The list search sends the plate cut to its field, or the dates, with the list's seek code.
    void listSearch()
    {
        CLPRBlackListOpertionWidget panel;
        panel.initData(m_ipc, 0);
        QVERIFY(!panel.plateEdit()->isHidden());
        QVERIFY(panel.beginEdit()->isHidden());
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QMetaObject::invokeMethod(&panel, "onBtnSeek");
        QCOMPARE(toast(), QStringLiteral("Empty Plate Code"));
        // "Add", "Delete" and "Update" send nothing either.
        for (const char* name : {"toolButtonAdd", "toolButtonDelete", "toolButtonUpdate"}) {
            auto* button = panel.findChild<QToolButton*>(QLatin1String(name));
            QVERIFY2(button, name);
            button->click();
        }
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction").isEmpty());

        auto sentBuffer = [&]() {
            settle();
            CGlobalLogic::PlateAnswer answer;
            return m_site.logic->takePlateAnswer(panel.seekRequest(), &answer) ? answer.record : QByteArray();
        };
        panel.listCombo()->setCurrentIndex(1);
        panel.plateEdit()->setText(QString(25, QLatin1Char('K')));
        QMetaObject::invokeMethod(&panel, "onBtnSeek");
        QByteArray buffer = sentBuffer();
        QCOMPARE(buffer.size(), 34824);
        QCOMPARE(buffer.left(20), QByteArray(19, 'K') + QByteArray(1, '\0'));
        QCOMPARE(buffer.mid(20), QByteArray(34824 - 20, '\0'));
        QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction");
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().endsWith(", 7, ptr, 9, 512, buf"), qPrintable(calls.first()));

        panel.listCombo()->setCurrentIndex(0);
        panel.modeCombo()->setCurrentIndex(1);
        QVERIFY(panel.plateEdit()->isHidden());
        panel.beginEdit()->setDate(QDate(2024, 5, 3));
        panel.endEdit()->setDate(QDate(2024, 5, 3));
        QMetaObject::invokeMethod(&panel, "onBtnSeek");
        buffer = sentBuffer();
        QCOMPARE(buffer.left(20), QByteArray(20, '\0'));
        QCOMPARE(buffer.mid(20, 11), QByteArray("2024-05-03\0", 11));
        QCOMPARE(buffer.mid(44, 11), QByteArray("2024-05-03\0", 11));
        calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction");
        TavuTest_RecordCalls(false);
        QVERIFY2(calls.first().endsWith(", 7, ptr, 3, 512, buf"), qPrintable(calls.first()));
    }

    // The configuration dialog: five tabs, each asking its device when first shown.
    void configDialog()
    {
        CLprConfigDialog dialog;
        QStringList titles;
        for (int i = 0; i < dialog.tabs()->count(); ++i)
            titles << dialog.tabs()->tabText(i);
        QCOMPARE(titles, QStringList({"Entry Exit Set", "Auto Control Gate", "Led Config", "Black and White List Mode",
                                      "Import and Export"}));
        dialog.resize(750, 540);
        QCOMPARE(dialog.size(), QSize(750, 520));
        // The panels' forms by their object names.
        for (const char* name : {"labelAudioEnable", "label", "line", "groupBox_3", "groupBoxIdle", "groupBoxBusy",
                                 "checkBoxAudio", "radioButtonIn", "radioButtonOut"})
            QVERIFY2(dialog.ledTab()->findChild<QWidget*>(name), name);
        QCOMPARE(dialog.listModeTab()->findChild<QGroupBox*>("groupBox")->title(), QStringLiteral("White List"));
        QCOMPARE(dialog.listModeTab()->findChild<QGroupBox*>("groupBox_2")->title(), QStringLiteral("Black List"));
        for (const char* name : {"labelWorkModeWhite", "labelWorkModeBlack", "labelMisunderstandingLengthWhite",
                                 "labelMisunderstandingLengthBlack"})
            QVERIFY2(dialog.listModeTab()->findChild<QLabel*>(name), name);
        dialog.initData(m_ipc, 0);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        dialog.show();
        settle();
        dialog.tabs()->setCurrentIndex(1);
        settle();
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction");
        TavuTest_RecordCalls(false);
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls.at(0).startsWith(QStringLiteral("%1, 0, 10, ").arg(m_ipc)));
        QVERIFY(calls.at(1).startsWith(QStringLiteral("%1, 0, 6, ").arg(m_ipc)));
        QVERIFY(dialog.gateTab()->applyButton()->isEnabled());

        // "SysClose" hides the dialog; shown again it keeps the current tab, which asks again, and
        // a tab selected again asks again too.
        auto* close = dialog.findChild<QToolButton*>(QStringLiteral("SysClose"));
        QVERIFY(close);
        QCOMPARE(close->geometry(), QRect(725, 0, 25, 25));
        close->click();
        QVERIFY(!dialog.isVisible());
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        dialog.show();
        settle();
        QCOMPARE(dialog.tabs()->currentIndex(), 1);
        dialog.tabs()->setCurrentIndex(0);
        settle();
        dialog.tabs()->setCurrentIndex(1);
        settle();
        const QStringList again = callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfigByFunction");
        TavuTest_RecordCalls(false);
        QCOMPARE(again.size(), 3);
        QVERIFY(again.at(0).startsWith(QStringLiteral("%1, 0, 6, ").arg(m_ipc)));
        QVERIFY(again.at(1).startsWith(QStringLiteral("%1, 0, 10, ").arg(m_ipc)));
        QVERIFY(again.at(2).startsWith(QStringLiteral("%1, 0, 6, ").arg(m_ipc)));
    }

    // The live panel: loads the camera's light and trigger without sending them back, sends a
    // change, opens the gate, lists plates and ignores snapshots it did not ask for.
    void livePanel()
    {
        CLPRRealPlayConfigWidget panel;
        QCOMPARE(panel.deviceBox()->title(), QStringLiteral("Device Name"));
        QVERIFY(!panel.lightModeCombo()->isEnabled());
        QVERIFY(!panel.openGateButton()->isEnabled());
        QCOMPARE(panel.lightModeCombo()->currentText(), QStringLiteral("Close"));
        QCOMPARE(panel.intervalEdit()->text(), QStringLiteral("10"));

        const int wnd = 5;
        QCOMPARE(m_site.logic->startRealPlay(m_ipc, 0, wnd, 0), 1);
        settle();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        panel.SetActiveWnd(wnd);
        settle();
        QCOMPARE(panel.deviceID(), m_ipc);
        QCOMPARE(panel.deviceBox()->title(), QStringLiteral("parking camera"));
        QCOMPARE(panel.lightModeCombo()->currentText(), QStringLiteral("Auto Adjust"));
        QCOMPARE(panel.lightLevelCombo()->currentText(), QStringLiteral("6"));
        QVERIFY(!panel.lightLevelCombo()->isEnabled());
        QCOMPARE(panel.recognizeModeCombo()->currentText(), QStringLiteral("Auto"));
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").isEmpty());

        panel.lightModeCombo()->setCurrentIndex(1);
        QVERIFY(panel.lightLevelCombo()->isEnabled());
        settle();
        QCOMPARE(held(m_ipc, 0, 0, 4), QByteArray("\x01\x06\x00\x00", 4));
        TavuTest_RecordCalls(false);

        QTest::mouseClick(panel.openGateButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Open Gate Config Success"));

        // A snapshot this panel did not ask for opens nothing.
        emit m_site.logic->capturePictureByPlateFunction(m_ipc, 0, -1, QStringLiteral("/tmp/x.jpg"));
        QVERIFY(!panel.areaDialog());

        panel.addPlateInfo(m_ipc, 0, wnd, QStringLiteral("/p/a_b_20240503140712123_京A12345.jpg"), nullptr, QString(), 0);
        panel.addPlateInfo(m_ipc, 0, wnd, QStringLiteral("/p/a_b_bad_沪B1.jpg"), nullptr, QString(), 0);
        panel.addPlateInfo(m_ipc, 0, wnd, QStringLiteral("/p/short_name.jpg"), nullptr, QString(), 0);
        QStandardItemModel* model = panel.plateModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("2024-05-03 14:07:12"));
        QCOMPARE(model->item(1, 2)->text(), QStringLiteral("京A12345"));
        QCOMPARE(model->item(0, 1)->text(), QString());
        QCOMPARE(model->item(0, 0)->text(), QStringLiteral("parking camera"));
        for (int i = 0; i < 1000; ++i)
            panel.addPlateInfo(m_ipc, 0, wnd, QStringLiteral("a_b_20240503140712123_P%1.jpg").arg(i), nullptr,
                               QString(), 0);
        QCOMPARE(model->rowCount(), 1000);
        QCOMPARE(model->item(0, 2)->text(), QStringLiteral("P999"));

        emit m_site.logic->closeVideoRsp(wnd + 1);
        QCOMPARE(panel.deviceID(), m_ipc);
        emit m_site.logic->closeVideoRsp(wnd);
        QCOMPARE(panel.deviceID(), 0L);
        QCOMPARE(panel.deviceBox()->title(), QStringLiteral("Unkown"));
        m_site.logic->stopRealPlayByWnd(wnd, 0);
        settle();
    }

    // "Set Area" opens the area dialog on the snapshot the panel asked for, of the channel its window
    // shows. Used again, the one dialog opens once more, bound to what the window shows then; it asks
    // for its record again and draws on the newer snapshot.
    void livePanelSetArea_data()
    {
        QTest::addColumn<QString>("closedBy");  // the button that ends the first use; empty: used once
        QTest::addColumn<bool>("otherChannel"); // the window shows the recorder's channel 3 for the second
        QTest::newRow("once") << "" << false;
        QTest::newRow("again after Cancel") << "Cancel" << false;
        QTest::newRow("again after OK") << "OK" << false;
        QTest::newRow("again on another channel") << "Cancel" << true;
    }
    void livePanelSetArea()
    {
        QFETCH(QString, closedBy);
        QFETCH(bool, otherChannel);
        const int wnd = 6;
        QCOMPARE(m_site.logic->startRealPlay(m_ipc, 0, wnd, 0), 1);
        settle();
        CLPRRealPlayConfigWidget panel;
        const auto stop = qScopeGuard([&] {
            TavuTest_RecordCalls(false);
            m_site.logic->stopRealPlayByWnd(wnd, 0);
            settle();
        });
        panel.SetActiveWnd(wnd);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        settle();
        auto* setArea = panel.findChild<QToolButton*>(QStringLiteral("toolButtonSetArea"));
        QVERIFY(setArea);
        QSignalSpy snapshots(m_site.logic, &CGlobalLogic::capturePictureByPlateFunction);
        const int uses = closedBy.isEmpty() ? 1 : 2;
        for (int use = 0; use < uses; ++use) {
            long device = m_ipc;
            int channel = 0;
            if (use == 1 && otherChannel) {
                m_site.logic->stopRealPlayByWnd(wnd, 0);
                settle();
                QCOMPARE(m_site.logic->startRealPlay(m_dvr, 3, wnd, 0), 1);
                settle();
                device = m_dvr;
                channel = 3;
                QCOMPARE(panel.deviceID(), m_dvr);
                QCOMPARE(panel.channel(), 3);
            }
            TavuTest_RecordCalls(true);
            TavuTest_TakeCalls();
            QCOMPARE(clickAt(setArea, setArea->rect().center()), static_cast<QWidget*>(setArea));
            settle();
            const QStringList calls = TavuTest_TakeCalls();
            TavuTest_RecordCalls(false);
            QCOMPARE(callsOf(calls, QStringLiteral("Tavu_Client_CaptureByChannel")),
                     QStringList{QStringLiteral("%1, %2, 0, null, 1").arg(device).arg(channel)});
            QCOMPARE(snapshots.size(), use + 1);
            const QString path = snapshots.last().at(3).toString();
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

            CLPRPlateAreaSetDialog* dialog = panel.areaDialog();
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(panel.findChildren<CLPRPlateAreaSetDialog*>().size(), 1);
            QCOMPARE(dialog->picturePath(), path);
            // Each opening asks for the area record of the channel the snapshot is of.
            const QStringList gets = callsOf(calls, QStringLiteral("Tavu_Client_GetDeviceConfigByFunction"));
            QCOMPARE(gets.size(), 1);
            QVERIFY2(gets.first().startsWith(QStringLiteral("%1, %2, 12, ").arg(device).arg(channel)),
                     qPrintable(gets.first()));
            if (use + 1 == uses)
                break;

            // The operator ends this use.
            QToolButton* close = closedBy == QLatin1String("OK") ? dialog->okButton() : dialog->cancelButton();
            QVERIFY(close->isEnabled());
            clearToast();
            QCOMPARE(clickAt(close, close->rect().center()), static_cast<QWidget*>(close));
            settle();
            QVERIFY(!dialog->isVisible());
            QCOMPARE(toast(), closedBy == QLatin1String("OK") ? QStringLiteral("Set Area Set Config Success") : QString());
        }
        panel.areaDialog()->hide();
    }
};

KESTO_TEST(TestPlatePanels)
#include "tst_platepanels.moc"
