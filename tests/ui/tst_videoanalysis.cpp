// The video analysis page and its rule dialogs: the kinds a channel offers, the rule dialogs'
// loading and results, snapshots routed to the dialog that asked, the dome's cruise lines and
// shelter areas, the linkage checks and which rows a device shows.
#include "testregistry.h"
#include "shownwindows.h"

#include "tst_alarmfixture.h"
#include "picturebytes.h"
#include "guiscale.h"
#include "pagerows.h"
#include "testlanguage.h"

#include "core/ccapturefile.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/analysis/cdomecamerapresetpoint.h"
#include "deviceconfig/analysis/cregulationdiagnosis.h"
#include "deviceconfig/analysis/cregulationdomecamera.h"
#include "deviceconfig/analysis/cregulationgoods.h"
#include "deviceconfig/analysis/cregulationgoodsmylabel.h"
#include "deviceconfig/analysis/cregulationpainting.h"
#include "deviceconfig/analysis/cregulationpaintmylabel.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "ui_calarmlinkagepanel.h"
#include "ui_cvideoanalyseconfig.h"
#include "widgets/cregionalcoveragewidget.h"


#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <memory>

using namespace KestoTest;
using namespace AlarmTest;

namespace {

using AnalyseRecord = tagTavu_VideoAnalyseCfg;

// A control of a page or dialog by its object name.
template <typename T>
T* analysisChild(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

template <typename T>
T* analysisChild(const QObject& parent, const char* name)
{
    return analysisChild<T>(&parent, name);
}

template <typename T, typename P>
T* analysisChild(const std::unique_ptr<P>& parent, const char* name)
{
    return analysisChild<T>(parent.get(), name);
}

// A button by its text, the parent's own before those of its children (the style sheet names many
// buttons alike).
QAbstractButton* byText(const QObject* parent, const QString& text)
{
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->text() == text)
            return b;
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    qFatal("no button %s", qPrintable(text));
    return nullptr;
}

QAbstractButton* byText(const QObject& parent, const QString& text)
{
    return byText(&parent, text);
}

template <typename P>
QAbstractButton* byText(const std::unique_ptr<P>& parent, const QString& text)
{
    return byText(parent.get(), text);
}

// The page's "Setting" of the analysis kind's rule (the week plan's "Setting" reads the same).
QToolButton* ruleSetting(const CVideoAnalyseConfig& page)
{
    return page.form()->toolButtonRegulationSetting;
}

QToolButton* ruleSetting(const std::unique_ptr<CVideoAnalyseConfig>& page)
{
    return ruleSetting(*page);
}

// Runs a modal dialog: what to do inside it is done once it is open and on screen.
void whileOpen(QDialog* dialog, std::function<void()> inside)
{
    QTimer::singleShot(0, dialog, [dialog, inside] {
        KestoTest::waitShownWindowsExposed();
        inside();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// An 8-channel recorder offering every analysis on channel 2, with delays the checks accept.
QByteArray analysis(int nKind = CVideoAnalyseConfig::KindPerimeter)
{
    QByteArray data(int(sizeof(AnalyseRecord)), '\0');
    auto* r = reinterpret_cast<AnalyseRecord*>(data.data());
    r->bShowSnapshot = 1;
    r->bShowPtz = 1;
    r->bShowWriteLog = 1;
    r->nChannelCount1 = 8;
    r->nAlarmOutCount = 2;
    r->byPeaSupport[Channel] = 1;
    r->byOscSupport[Channel] = 1;
    r->byAvdSupport[Channel] = 1;
    r->nOscAbility = 4;
    r->bEnable = 1;
    r->nRuleType = nKind;
    r->stLinkage.nRecordDelay = 30;
    r->stLinkage.nAlarmOutDelay = 20;
    r->stLinkage.nInterval = 5;
    return data;
}

AnalyseRecord* rec(QByteArray& data)
{
    return reinterpret_cast<AnalyseRecord*>(data.data());
}

void bindAnalysis(bool bDome = true, int nDevType = Tavu_DevType_DVR)
{
    bindRecorder(nDevType);
    ability()[Tavu_Ability_VideoAnalyse] = 1;
    ability()[Tavu_Ability_DomeTracking] = bDome ? 1 : 0;
}

QStringList analysisItemTexts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QString snapshot(const QTemporaryDir& dir, const QString& name)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

void setRegion(tagTavu_URP_OSC_RULE_PARA_S* p, int nCount, int nBase)
{
    p->stRegion.nPointCount = nCount;
    for (int i = 0; i < nCount; ++i) {
        p->stRegion.stPoint[i].sX = short(nBase + 100 * i);
        p->stRegion.stPoint[i].sY = short(nBase + 50 * i);
    }
}

} // namespace

class TestAnalysisDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
        CCaptureFile::setFolder(m_dir.path());
        // The dome is turned to its preset only for a user who may turn it.
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }
    void cleanupTestCase()
    {
        CCaptureFile::setFolder(QString());
        restoreFrame();
    }
    void init() { clearToast(); }

    // The line's direction on loading follows its ends; the buttons reorder them.
    void perimeterLineDirection_data()
    {
        QTest::addColumn<QVector<int>>("line"); // x1, y1, x2, y2, direction
        QTest::addColumn<QString>("button");    // "", "L", "R", "D", "Cordon"
        QTest::addColumn<QVector<int>>("result");
        QTest::newRow("empty line loads as R") << QVector<int>{0, 0, 0, 0, 0} << ""
                                               << QVector<int>{4000, 8000, 4000, 0, 0};
        QTest::newRow("vertical top-down loads as R, exchanged") << QVector<int>{4000, 0, 4000, 8000, 0} << ""
                                                                 << QVector<int>{4000, 8000, 4000, 0, 0};
        QTest::newRow("rising line loads as L") << QVector<int>{1000, 2000, 7000, 6000, 0} << ""
                                                << QVector<int>{1000, 2000, 7000, 6000, 0};
        QTest::newRow("falling line loads as R") << QVector<int>{7000, 6000, 1000, 2000, 0} << ""
                                                 << QVector<int>{7000, 6000, 1000, 2000, 0};
        QTest::newRow("both ways kept") << QVector<int>{7000, 6000, 1000, 2000, 1} << ""
                                        << QVector<int>{7000, 6000, 1000, 2000, 1};
        QTest::newRow("R on a horizontal line exchanges") << QVector<int>{1000, 4000, 7000, 4000, 0} << "R"
                                                          << QVector<int>{1000, 4000, 7000, 4000, 0};
        QTest::newRow("L on a horizontal line keeps") << QVector<int>{7000, 4000, 1000, 4000, 0} << "L"
                                                      << QVector<int>{1000, 4000, 7000, 4000, 0};
        QTest::newRow("D keeps the ends") << QVector<int>{1000, 2000, 7000, 6000, 0} << "D"
                                          << QVector<int>{1000, 2000, 7000, 6000, 1};
        QTest::newRow("Cordon makes a one-way L line") << QVector<int>{7000, 6000, 1000, 2000, 1} << "Cordon"
                                                       << QVector<int>{1000, 2000, 7000, 6000, 0};
    }
    void perimeterLineDirection()
    {
        QFETCH(QVector<int>, line);
        QFETCH(QString, button);
        QFETCH(QVector<int>, result);
        CRegulationPainting dialog;
        tagTavu_PEA_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.bLineEnable = 1;
        tagTavu_PEA_LINE_ENTRY_S& e = rule.stLine.stLineEntry[0];
        e.sX1 = short(line[0]);
        e.sY1 = short(line[1]);
        e.sX2 = short(line[2]);
        e.sY2 = short(line[3]);
        e.nLineDirection = line[4];
        dialog.onUpdateCapturePic(snapshot(m_dir, "pea.png"));
        dialog.setGainDataValue(&rule);
        QVERIFY(analysisChild<QRadioButton>(dialog, "radioButtonCordon")->isChecked());
        QVERIFY(!analysisChild<QToolButton>(dialog, "toolButton_1")->isHidden() && analysisChild<QToolButton>(dialog, "toolButton_4")->isHidden());
        if (button == "R")
            analysisChild<QToolButton>(dialog, "toolButton_2")->click(); // loaded as L: R exchanges ...
        if (button == "R")
            analysisChild<QToolButton>(dialog, "toolButton_2")->click(); // ... and exchanges back
        if (button == "L")
            analysisChild<QToolButton>(dialog, "toolButton_1")->click();
        if (button == "D")
            analysisChild<QToolButton>(dialog, "toolButton_3")->click();
        if (button == "Cordon")
            analysisChild<QRadioButton>(dialog, "radioButtonCordon")->click();
        QSignalSpy done(&dialog, &CRegulationPainting::getStrRulePea);
        byText(dialog, "OK")->click();
        QCOMPARE(done.count(), 1);
        const tagTavu_PEA_LINE_ENTRY_S& got = dialog.workingRule().stLine.stLineEntry[0];
        QCOMPARE((QVector<int>{got.sX1, got.sY1, got.sX2, got.sY2, got.nLineDirection}), result);
        QCOMPARE(dialog.workingRule().bLineEnable, 1);
    }

    // The point-count button of the loaded count gives the loaded polygon back, also after a line
    // rule was loaded in between; vertices past a later, smaller count are the earlier ones.
    void perimeterLoadedPolygon()
    {
        CRegulationPainting dialog;
        dialog.onUpdateCapturePic(snapshot(m_dir, "pea.png"));
        tagTavu_PEA_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.bAreaEnable = 1;
        rule.stArea.nPointCount = 5;
        for (int i = 0; i < 5; ++i)
            rule.stArea.stPoint[i] = tagTavu_PicPoint{short(1000 + 100 * i), short(2000 + 100 * i)};
        dialog.setGainDataValue(&rule);
        QVERIFY(analysisChild<QRadioButton>(dialog, "radioButtonalertArea")->isChecked());
        analysisChild<QToolButton>(dialog, "toolButton_5")->click(); // 4 points: a new polygon
        QCOMPARE(dialog.workingRule().stArea.nPointCount, 4);
        QVERIFY(dialog.workingRule().stArea.stPoint[0].sX != 1000);
        QCOMPARE(int(dialog.workingRule().stArea.stPoint[4].sX), 0);
        analysisChild<QToolButton>(dialog, "toolButton_6")->click(); // 5 points: the loaded one
        QCOMPARE(dialog.workingRule().stArea.nPointCount, 5);
        QCOMPARE(int(dialog.workingRule().stArea.stPoint[4].sX), 1400);

        // A line rule, then "alertArea": the 4 points of an earlier area rule of 4.
        rule.stArea.nPointCount = 4;
        rule.stArea.stPoint[4] = tagTavu_PicPoint{0, 0};
        rule.stArea.stPoint[0] = tagTavu_PicPoint{500, 600};
        dialog.setGainDataValue(&rule);
        QCOMPARE(int(dialog.workingRule().stArea.stPoint[4].sX), 1400); // kept from the 5-point load
        tagTavu_PEA_RULE_S line;
        std::memset(&line, 0, sizeof line);
        line.bLineEnable = 1;
        dialog.setGainDataValue(&line);
        QVERIFY(analysisChild<QRadioButton>(dialog, "radioButtonCordon")->isChecked());
        analysisChild<QRadioButton>(dialog, "radioButtonalertArea")->click();
        QCOMPARE(dialog.workingRule().stArea.nPointCount, 4);
        QCOMPARE(int(dialog.workingRule().stArea.stPoint[0].sX), 500);
        QCOMPARE(int(dialog.workingRule().stArea.stPoint[3].sY), 2300);
    }

    // OK in area mode stores the polygon and leaves the line as it was; the page copies back the
    // flags and the active block only.
    void perimeterAreaCopyBack()
    {
        bindAnalysis();
        CVideoAnalyseConfig page;
        page.resize(1000, 750);
        page.show();
        QByteArray data = analysis(CVideoAnalyseConfig::KindPerimeter);
        tagTavu_PEA_RULE_S& pea = rec(data)->stPeaRule;
        pea.bLineEnable = 1;
        pea.stLine.stLineEntry[0] = tagTavu_PEA_LINE_ENTRY_S{0, 0, 77, 1000, 2000, 7000, 6000};
        pea.nPeaReserved = 0x1234;
        deliver(&page, data);
        CRegulationPainting* dialog = page.perimeterDialog();
        whileOpen(dialog, [dialog] {
            analysisChild<QRadioButton>(dialog, "radioButtonalertArea")->click();
            analysisChild<QToolButton>(dialog, "toolButton_12")->click(); // both ways
            byText(dialog, "OK")->click();
        });
        ruleSetting(page)->click();
        const tagTavu_PEA_RULE_S& r = page.record()->stPeaRule;
        QCOMPARE(r.bAreaEnable, 1);
        QCOMPARE(r.bLineEnable, 0);
        QCOMPARE(r.stArea.nPointCount, 4);
        QCOMPARE(r.stArea.nAreaDirection, 0);
        QCOMPARE(int(r.stArea.stPoint[0].sX), 3000);
        QCOMPARE(int(r.stLine.stLineEntry[0].sX1), 1000);
        QCOMPARE(r.stLine.stLineEntry[0].nLineEntryReserved, 77);
        QCOMPARE(r.nPeaReserved, 0x1234);
    }

    // Which rule a load chooses: the first in force among those offered; none when none is.
    void objectRadiosOnLoad_data()
    {
        QTest::addColumn<QVector<int>>("flags"); // stranded, stolen, parking
        QTest::addColumn<int>("capability");
        QTest::addColumn<int>("checked"); // -1: none
        QTest::addColumn<bool>("parkingShown");
        QTest::newRow("stranded") << QVector<int>{1, 0, 0} << 0 << 0 << false;
        QTest::newRow("stolen") << QVector<int>{0, 1, 0} << 0 << 1 << false;
        QTest::newRow("stranded and parking") << QVector<int>{1, 0, 1} << 4 << 0 << true;
        QTest::newRow("parking offered") << QVector<int>{0, 0, 1} << 4 << 2 << true;
        QTest::newRow("parking not offered") << QVector<int>{0, 0, 1} << 3 << -1 << false;
        QTest::newRow("no rule") << QVector<int>{0, 0, 0} << 4 << -1 << true;
    }
    void objectRadiosOnLoad()
    {
        QFETCH(QVector<int>, flags);
        QFETCH(int, capability);
        QFETCH(int, checked);
        QFETCH(bool, parkingShown);
        CRegulationGoods dialog;
        // A choice from an earlier run does not carry over.
        tagTavu_OSC_RULE_S first;
        std::memset(&first, 0, sizeof first);
        first.bMoveStolenEnable = 1;
        dialog.setGainGoodsDataValue(&first, 0);
        tagTavu_OSC_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.bGoodsStrandedEnable = flags[0];
        rule.bMoveStolenEnable = flags[1];
        rule.bIllegalParkEnable = flags[2];
        setRegion(&rule.stGoodsStranded, 5, 1000);
        setRegion(&rule.stIllegalPark, 4, 3000);
        dialog.setGainGoodsDataValue(&rule, capability);
        QRadioButton* buttons[3] = {analysisChild<QRadioButton>(dialog, "radioButtonGoodsStrabded"), analysisChild<QRadioButton>(dialog, "radioButtonMoveStolen"),
                                    analysisChild<QRadioButton>(dialog, "radioButtonIllegalPark")};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(buttons[k]->isChecked(), k == checked);
        QCOMPARE(!analysisChild<QRadioButton>(dialog, "radioButtonIllegalPark")->isHidden(), parkingShown);
        byText(dialog, "OK")->click();
        const tagTavu_OSC_RULE_S& analysisChild = dialog.workingRule();
        QCOMPARE((QVector<int>{analysisChild.bGoodsStrandedEnable, analysisChild.bMoveStolenEnable, analysisChild.bIllegalParkEnable}),
                 (QVector<int>{checked == 0, checked == 1, checked == 2}));
        // Once offered, "Illegal parking" stays offered when the page loads the dialog alone.
        tagTavu_OSC_RULE_S again = rule;
        dialog.setGainGoodsDataValue(&again, 0);
        QCOMPARE(!buttons[2]->isHidden(), parkingShown);
    }

    // The page takes back the flags and the chosen rule's record only; the polygon buttons give a
    // new polygon or the loaded one back.
    void objectCopyBack()
    {
        bindAnalysis();
        CVideoAnalyseConfig page;
        page.resize(1000, 750);
        page.show();
        QByteArray data = analysis(CVideoAnalyseConfig::KindObjects);
        tagTavu_OSC_RULE_S& osc = rec(data)->stOscRule;
        osc.bGoodsStrandedEnable = 1;
        setRegion(&osc.stGoodsStranded, 5, 1000);
        setRegion(&osc.stMoveStolen, 4, 2000);
        osc.stGoodsStranded.byParaTail[0] = 9;
        deliver(&page, data);
        const QByteArray before(reinterpret_cast<const char*>(&page.record()->stOscRule), sizeof osc);
        const QString path = snapshot(m_dir, "osc.png");
        CRegulationGoods* dialog = page.objectDialog();
        QSignalSpy asked(&page, &CVideoAnalyseConfig::catchRulePicture);
        whileOpen(dialog, [&page, dialog, path] {
            emit page.updateRuleCapturePic(path, 2);
            QCoreApplication::processEvents(); // the object dialog takes snapshots queued
            QCOMPARE(analysisChild<CRuleGoodsMyLabel>(dialog, "LabelVideoGoods")->picturePath(), path);
            QCOMPARE(analysisChild<CRuleGoodsMyLabel>(dialog, "LabelVideoGoods")->pointCount(), 5);
            analysisChild<QToolButton>(dialog, "toolButton6")->click();
            QCOMPARE(analysisChild<CRuleGoodsMyLabel>(dialog, "LabelVideoGoods")->pointCount(), 6);
            analysisChild<QToolButton>(dialog, "toolButton5")->click(); // the loaded pentagon again
            analysisChild<QRadioButton>(dialog, "radioButtonMoveStolen")->click();
            byText(dialog, "OK")->click();
        });
        ruleSetting(page)->click();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 2);
        const tagTavu_OSC_RULE_S& r = page.record()->stOscRule;
        QCOMPARE((QVector<int>{r.bGoodsStrandedEnable, r.bMoveStolenEnable, r.bIllegalParkEnable}),
                 (QVector<int>{0, 1, 0}));
        QCOMPARE(r.stMoveStolen.stRegion.nPointCount, 5);
        // The loaded vertex goes through the canvas: on a whole pixel (136, 65) and back, cut
        // toward zero both ways.
        QCOMPARE(int(r.stMoveStolen.stRegion.stPoint[4].sX), 1392);
        QCOMPARE(int(r.stMoveStolen.stRegion.stPoint[4].sY), 1183);
        // The stranded rule's record is as it came.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&r.stGoodsStranded), sizeof r.stGoodsStranded),
                 before.mid(16, int(sizeof r.stGoodsStranded)));
        QCOMPARE(r.nShowTrace, osc.nShowTrace);
    }

    // The diagnosis, dome and shelter-area dialogs stay where they were placed; the perimeter dialog is dragged
    // from a free point of its title band.
    void windowDrag_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("moves");
        QTest::newRow("diagnosis") << "diagnosis" << false;
        QTest::newRow("dome") << "dome" << false;
        QTest::newRow("shelter areas") << "shelter" << false;
        QTest::newRow("perimeter") << "perimeter" << true;
    }
    void windowDrag()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, moves);
        std::unique_ptr<QDialog> w;
        if (dialog == "diagnosis")
            w.reset(new CRegulationdiagnosis(nullptr));
        else if (dialog == "dome")
            w.reset(new CRegulationDomeCamera(nullptr));
        else if (dialog == "shelter")
            w.reset(new CDomeCameraPresetPoint(nullptr));
        else
            w.reset(new CRegulationPainting(nullptr));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        const QPoint at = w->pos();
        QTest::mousePress(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(w->width() / 2 + 40, 38),
                         w->mapToGlobal(QPoint(w->width() / 2 + 40, 38)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &move);
        QTest::mouseRelease(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2 + 40, 38));
        QCOMPARE(w->pos() != at, moves);
        w->hide();
    }

    // The rule dialogs are placed once, when built, at the middle of their screen's size counted
    // from the origin; showing one again leaves it where it was. The title band has a text of its
    // own; the window title stays the form's.
    void placedOnceWhenBuilt_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::newRow("diagnosis") << "diagnosis" << "CRegulationdiagnosis";
        QTest::newRow("dome") << "dome" << "CRegulationDomeCamera";
        QTest::newRow("perimeter") << "perimeter" << "CRegulationPainting";
        QTest::newRow("objects") << "objects" << "CRegulationGoods";
    }
    void placedOnceWhenBuilt()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        std::unique_ptr<QDialog> w;
        if (dialog == "diagnosis")
            w.reset(new CRegulationdiagnosis(nullptr));
        else if (dialog == "dome")
            w.reset(new CRegulationDomeCamera(nullptr));
        else if (dialog == "perimeter")
            w.reset(new CRegulationPainting(nullptr));
        else
            w.reset(new CRegulationGoods(nullptr));
        QCOMPARE(w->windowTitle(), title);
        const QRect screen = w->screen()->geometry();
        QCOMPARE(w->pos(), QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
        w->move(7, 9);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWaitMs));
        QCOMPARE(w->pos(), QPoint(7, 9));
        w->hide();
        w->show();
        QCOMPARE(w->pos(), QPoint(7, 9));
        w->hide();
    }

    // A snapshot while no rule is in force leaves the canvas as it was; the next polygon button
    // draws over the remembered picture.
    void objectSnapshotWithoutRule()
    {
        CRegulationGoods dialog(nullptr);
        tagTavu_OSC_RULE_S rule{};
        setRegion(&rule.stGoodsStranded, 5, 1000);
        dialog.setGainGoodsDataValue(&rule, 0);
        auto* canvas = analysisChild<CRuleGoodsMyLabel>(&dialog, "LabelVideoGoods");
        const QString path = snapshot(m_dir, "norule.png");
        dialog.onUpdateGoodsCapturePic(path);
        QCOMPARE(canvas->picturePath(), QString());
        analysisChild<QToolButton>(&dialog, "toolButton4")->click();
        QCOMPARE(canvas->picturePath(), path);
        QCOMPARE(canvas->pointCount(), 4);
    }

    // Cancel changes nothing in the page's record.
    void cancelKeepsTheRecord()
    {
        bindAnalysis();
        CVideoAnalyseConfig page;
        page.resize(1000, 750);
        page.show();
        QByteArray data = analysis(CVideoAnalyseConfig::KindObjects);
        rec(data)->stOscRule.bGoodsStrandedEnable = 1;
        setRegion(&rec(data)->stOscRule.stGoodsStranded, 4, 500);
        deliver(&page, data);
        const QByteArray before = bufferOf(&page);
        CRegulationGoods* dialog = page.objectDialog();
        QSignalSpy back(dialog, &CRegulationGoods::returnToMainPanel);
        whileOpen(dialog, [dialog] {
            analysisChild<QRadioButton>(dialog, "radioButtonMoveStolen")->click();
            byText(dialog, "Cancel")->click();
        });
        ruleSetting(page)->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(bufferOf(&page), before);
    }

    void diagnosisSensitivity_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");  // shown
        QTest::addColumn<int>("choose"); // -1: no choice
        QTest::addColumn<int>("saved");
        QTest::newRow("hight") << 5 << 0 << -1 << 5;
        QTest::newRow("mid") << 4 << 1 << -1 << 4;
        QTest::newRow("lower chosen") << 5 << 0 << 2 << 3;
        QTest::newRow("unknown level: no choice stores 6") << 0 << -1 << -1 << 6;
        QTest::newRow("level 7: no choice stores 6") << 7 << -1 << -1 << 6;
    }
    void diagnosisSensitivity()
    {
        QFETCH(int, stored);
        QFETCH(int, index);
        QFETCH(int, choose);
        QFETCH(int, saved);
        CRegulationdiagnosis dialog;
        tagTavu_AVD_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.nSensitivity = stored;
        dialog.setGainDataValue(&rule, true);
        QCOMPARE(analysisChild<QComboBox>(dialog, "comboBoxSensitivity")->currentIndex(), index);
        if (choose >= 0)
            analysisChild<QComboBox>(dialog, "comboBoxSensitivity")->setCurrentIndex(choose);
        byText(dialog, "OK")->click();
        QCOMPARE(dialog.workingRule().nSensitivity, saved);
    }

    // The reduced form shows the scene change only; the page keeps the sensitivity and the scene
    // change and nothing else of the dialog.
    void diagnosisReducedForm()
    {
        bindAnalysis();
        CVideoAnalyseConfig page;
        page.resize(1000, 750);
        page.show();
        QByteArray data = analysis(CVideoAnalyseConfig::KindDiagnosis);
        rec(data)->stAvdRule.nSensitivity = 5;
        rec(data)->stAvdRule.bSharpness = 7;
        deliver(&page, data);
        CRegulationdiagnosis* dialog = page.diagnosisDialog();
        whileOpen(dialog, [dialog] {
            QDialog* f = dialog;
            QVERIFY(analysisChild<QCheckBox>(f, "checkBoxSharpness")->isHidden() && analysisChild<QCheckBox>(f, "checkBoxPTZ")->isHidden());
            QVERIFY(!analysisChild<QCheckBox>(f, "checkBoxScene")->isHidden());
            QVERIFY(analysisChild<QCheckBox>(f, "checkBoxSharpness")->isChecked());
            analysisChild<QCheckBox>(f, "checkBoxScene")->setChecked(true);
            analysisChild<QComboBox>(f, "comboBoxSensitivity")->setCurrentIndex(1);
            byText(f, "OK")->click();
        });
        ruleSetting(page)->click();
        QCOMPARE(page.record()->stAvdRule.nSensitivity, 4);
        QCOMPARE(page.record()->stAvdRule.bSceneChange, 1);
        QCOMPARE(page.record()->stAvdRule.bSharpness, 7);
    }

    // New points go to the first free slot of the current line with a checked interval.
    void domeAddPoint_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("stored");
        QTest::newRow("4 refused") << "4" << false;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("120") << "120" << true;
        QTest::newRow("121 refused") << "121" << false;
        QTest::newRow("empty refused") << "" << false;
        QTest::newRow("no number refused") << "ab" << false;
    }
    void domeAddPoint()
    {
        QFETCH(QString, interval);
        QFETCH(bool, stored);
        CRegulationDomeCamera dialog;
        tagTavu_BCT_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.nTrackType = 1;
        rule.nCruiseLine = 1;
        rule.stCruiseLine[1][0] = tagTavu_BCT_CRUISE_POINT_S{3, 10};
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        dialog.setGainDomeCameraDataValue(&rule, 2, &cover);
        QCOMPARE(dialog.model()->rowCount(), 1);
        analysisChild<QComboBox>(dialog, "comboBoxPreset")->setCurrentIndex(6);
        analysisChild<QLineEdit>(dialog, "lineEditTime")->setText(interval);
        analysisChild<QPushButton>(dialog, "pushButtonAdd")->click();
        const tagTavu_BCT_CRUISE_POINT_S& p = dialog.bctRule().stCruiseLine[1][1];
        if (stored) {
            QCOMPARE(int(p.cPreset), 7);
            QCOMPARE(int(p.cInterval), interval.toInt());
            QCOMPARE(dialog.model()->rowCount(), 2);
            QCOMPARE(dialog.model()->item(1, 1)->text(), QString("7"));
            QCOMPARE(toast(), QString());
        } else {
            QCOMPARE(int(p.cPreset), 0);
            QCOMPARE(dialog.model()->rowCount(), 1);
            QCOMPARE(toast(), QString("The time interval must be more than 5 and less than 120 minutes"));
        }
        // Choosing a preset changes no stored point.
        QCOMPARE(int(dialog.bctRule().stCruiseLine[1][0].cPreset), 3);
    }

    // Deleting shifts the later points up; a full line takes no more; lines switch their table.
    void domeCruiseLines()
    {
        CRegulationDomeCamera dialog;
        tagTavu_BCT_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.nTrackType = 1;
        rule.nCruiseLine = 0;
        for (int k = 0; k < 3; ++k)
            rule.stCruiseLine[0][k] = tagTavu_BCT_CRUISE_POINT_S{static_cast<signed char>(k + 1), 10};
        for (int k = 0; k < 20; ++k)
            rule.stCruiseLine[2][k] = tagTavu_BCT_CRUISE_POINT_S{5, 6};
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
        QVERIFY(!analysisChild<QTableView>(dialog, "tableView")->isHidden() && analysisChild<QPushButton>(dialog, "pushButton")->isHidden());

        // Nothing selected: nothing deleted.
        analysisChild<QPushButton>(dialog, "pushButtonDelete")->click();
        QCOMPARE(dialog.model()->rowCount(), 3);
        analysisChild<QTableView>(dialog, "tableView")->selectRow(0);
        analysisChild<QPushButton>(dialog, "pushButtonDelete")->click();
        const auto* line = dialog.bctRule().stCruiseLine[0];
        QCOMPARE((QVector<int>{line[0].cPreset, line[1].cPreset, line[2].cPreset, line[2].cInterval}),
                 (QVector<int>{2, 3, 0, 0}));
        QCOMPARE(dialog.model()->rowCount(), 2);
        QCOMPARE(dialog.model()->item(1, 0)->text(), QString("2"));

        analysisChild<QLineEdit>(dialog, "lineEditTime")->setText("30");
        analysisChild<QComboBox>(dialog, "comboBoxCruise")->setCurrentIndex(2);
        QCOMPARE(dialog.model()->rowCount(), 20);
        QCOMPARE(analysisChild<QLineEdit>(dialog, "lineEditTime")->text(), QString("30"));
        analysisChild<QPushButton>(dialog, "pushButtonAdd")->click();
        QCOMPARE(dialog.model()->rowCount(), 20);
        QCOMPARE(toast(), QString());

        // OK writes the boxes; the bytes the dialog does not know come back.
        rule.reserved32[3] = 0x5a;
        dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
        analysisChild<QComboBox>(dialog, "comboBoxType")->setCurrentIndex(0);
        analysisChild<QComboBox>(dialog, "comboBoxOverTime")->setCurrentIndex(5);
        analysisChild<QComboBox>(dialog, "comboBoxChangedLimet")->setCurrentIndex(17);
        analysisChild<QComboBox>(dialog, "comboBoxKeepWatch")->setCurrentIndex(31);
        byText(dialog, "OK")->click();
        const tagTavu_BCT_RULE_S& analysisChild = dialog.bctRule();
        QCOMPARE((QVector<int>{analysisChild.nTrackType, analysisChild.nPresetOverTime, analysisChild.nCruiseOverTime, analysisChild.nChangedLimit, analysisChild.nKeepWatchPreset,
                               analysisChild.reserved32[3]}),
                 (QVector<int>{0, 15, rule.nCruiseOverTime, 18, 32, 0x5a}));

        // A box left without a choice stores its index (−1) plus the field's offset.
        rule.nKeepWatchPreset = 40;
        rule.nTrackSpeed = 7;
        dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
        byText(dialog, "OK")->click();
        QCOMPARE(dialog.bctRule().nKeepWatchPreset, 0);
        QCOMPARE(dialog.bctRule().nTrackSpeed, -1);

        // Points the device left with a gap: a row removes the point it shows.
        std::memset(rule.stCruiseLine, 0, sizeof rule.stCruiseLine);
        rule.nCruiseLine = 3;
        rule.stCruiseLine[3][0] = tagTavu_BCT_CRUISE_POINT_S{4, 10};
        rule.stCruiseLine[3][2] = tagTavu_BCT_CRUISE_POINT_S{6, 20};
        dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
        QCOMPARE(dialog.model()->rowCount(), 2);
        dialog.findChild<QTableView*>("tableView")->selectRow(1);
        dialog.findChild<QPushButton*>("pushButtonDelete")->click();
        const auto* gap = dialog.bctRule().stCruiseLine[3];
        QCOMPARE((QVector<int>{gap[0].cPreset, gap[1].cPreset, gap[2].cPreset}), (QVector<int>{4, 0, 0}));

        // A line index past the offered lines shows the first line (the record holds eight).
        for (int line : {6, 9, -1}) {
            rule.nCruiseLine = line;
            dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
            QCOMPARE(dialog.cruiseIndex(), 0);
            QCOMPARE(dialog.findChild<QComboBox*>("comboBoxCruise")->currentIndex(), 0);
        }
    }

    // "Regional Block" turns the dome to its preset, asking for the snapshot of kind 4; the
    // snapshot lays out the shelter areas of the record.
    void shelterAreas()
    {
        CRegulationDomeCamera dialog;
        tagTavu_BCT_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.nKeepWatchPreset = 3;
        rule.nTrackSpeed = 1;
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        cover.nEnable = 1;
        for (int i = 0; i < 6; ++i)
            cover.nAreaEnable[i] = 2;
        cover.nAreaEnable[0] = 1;
        cover.stArea[0] = tagTavu_CoverRect{100, 0, 983, 1872};
        cover.nAreaEnable[3] = 1;
        cover.stArea[3] = tagTavu_CoverRect{4096, 4096, 2048, 2048};
        dialog.setGainDomeCameraDataValue(&rule, 5, &cover);
        QSignalSpy order(&dialog, &CRegulationDomeCamera::ptzControllOrder);
        CDomeCameraPresetPoint* masks = dialog.presetPointDialog();
        const QString path = snapshot(m_dir, "dome.png");
        whileOpen(masks, [&dialog, masks, path] {
            emit dialog.updateCapturePic(path);
            const QRect area = masks->getVideoArea();
            QCOMPARE(area.size(), QSize(500, 350));
            QVERIFY(masks->area(0)->isVisible() && masks->area(3)->isVisible());
            QVERIFY(!masks->area(1)->isVisible());
            // Laid out cut toward zero: 100 of 500 pixels is 6.1, 983 is 59.99.
            QCOMPARE(masks->area(0)->geometry(), QRect(area.x() + 6, area.y(), 59, 79));
            byText(masks, "AddShelterArea")->click();
            QCOMPARE(masks->area(1)->geometry(), QRect(area.topLeft(), QSize(60, 80)));
            masks->area(3)->onClose();
            byText(masks, "OK")->click();
        });
        analysisChild<QPushButton>(dialog, "pushButton")->click();
        QCOMPARE(order.count(), 1);
        QCOMPARE(order.at(0), (QList<QVariant>{19, 3, 5, 2, 4}));
        const Tavu_BALLCAMERA_COVER_S& c = dialog.coverInfo();
        QCOMPARE(c.nEnable, 1);
        QCOMPARE((QVector<int>{c.nAreaEnable[0], c.nAreaEnable[1], c.nAreaEnable[3]}), (QVector<int>{1, 1, 2}));
        // The unmoved area keeps its rectangle as it came (read back from its pixels it would be 98).
        QCOMPARE((QVector<int>{c.stArea[0].nX, c.stArea[0].nWidth, c.stArea[0].nHeight}), (QVector<int>{100, 983, 1872}));
        QCOMPARE((QVector<int>{c.stArea[1].nX, c.stArea[1].nY, c.stArea[1].nWidth, c.stArea[1].nHeight}),
                 (QVector<int>{0, 0, 983, 1872}));
        QCOMPARE((QVector<int>{c.stArea[3].nX, c.stArea[3].nWidth}), (QVector<int>{0, 0}));
        QVERIFY(QFile::exists(path)); // the dome's snapshot stays where the library put it
    }

    // The snapshot slot opens the shelter areas with the dialog's copy; a cancel there keeps it.
    void shelterAreasFromSnapshotSlot()
    {
        CRegulationDomeCamera dialog;
        tagTavu_BCT_RULE_S rule;
        std::memset(&rule, 0, sizeof rule);
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        cover.nEnable = 1;
        cover.nAreaEnable[2] = 1;
        cover.stArea[2] = tagTavu_CoverRect{10, 20, 300, 400};
        dialog.setGainDomeCameraDataValue(&rule, 0, &cover);
        CDomeCameraPresetPoint* masks = dialog.presetPointDialog();
        bool shown = false;
        whileOpen(masks, [masks, &shown] {
            shown = masks->isVisible();
            QCOMPARE(masks->coverInfo().stArea[2].nWidth, 300);
        });
        QSignalSpy order(&dialog, &CRegulationDomeCamera::ptzControllOrder);
        dialog.onUpdateCapturePic(QStringLiteral("/nowhere.png"));
        QVERIFY(shown);
        QCOMPARE(order.count(), 0);
        QCOMPARE(dialog.coverInfo().stArea[2].nHeight, 400);
    }

    // Saved again and again without an edit, an area keeps its rectangle; a moved edge is read
    // back from its pixels, cut toward zero.
    void shelterAreaRoundTrip()
    {
        CDomeCameraPresetPoint dialog;
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        cover.nEnable = 1;
        cover.nAreaEnable[0] = 1;
        cover.stArea[0] = tagTavu_CoverRect{100, 4097, 983, 1872};
        const QString path = snapshot(m_dir, "trip.png");
        for (int opening = 0; opening < 3; ++opening) {
            dialog.updataPresetPointInfo(&cover);
            whileOpen(&dialog, [&dialog, path] {
                dialog.getCapturePictureInfo(path);
                byText(&dialog, "OK")->click();
            });
            dialog.exec();
            cover = dialog.coverInfo();
            QCOMPARE((QVector<int>{cover.stArea[0].nX, cover.stArea[0].nY, cover.stArea[0].nWidth, cover.stArea[0].nHeight}),
                     (QVector<int>{100, 4097, 983, 1872}));
        }
        dialog.updataPresetPointInfo(&cover);
        whileOpen(&dialog, [&dialog, path] {
            dialog.getCapturePictureInfo(path);
            const QRect area = dialog.getVideoArea();
            const QRect shown = dialog.area(0)->geometry();
            dialog.area(0)->setArea(shown.translated(10, 0));
            QCOMPARE(dialog.area(0)->geometry().x() - area.x(), 16);
            byText(&dialog, "OK")->click();
        });
        dialog.exec();
        const tagTavu_CoverRect& moved = dialog.coverInfo().stArea[0];
        QCOMPARE((QVector<int>{moved.nX, moved.nY, moved.nWidth}), (QVector<int>{262, 4097, 983}));
    }

    // Shelter areas off: nothing shown, nothing to add, the areas kept.
    void shelterAreasOff()
    {
        CDomeCameraPresetPoint dialog;
        Tavu_BALLCAMERA_COVER_S cover;
        std::memset(&cover, 0, sizeof cover);
        cover.nEnable = 2;
        cover.nAreaEnable[0] = 1;
        cover.stArea[0] = tagTavu_CoverRect{10, 20, 30, 40};
        dialog.updataPresetPointInfo(&cover);
        whileOpen(&dialog, [&dialog, this] {
            dialog.getCapturePictureInfo(snapshot(m_dir, "off.png"));
            QVERIFY(!byText(dialog, "AddShelterArea")->isEnabled());
            // Only OK and Cancel take the style sheet's button name; the add button keeps its own.
            QCOMPARE(byText(dialog, "AddShelterArea")->objectName(), QStringLiteral("toolButtonAddReginMask"));
            for (int i = 0; i < 6; ++i)
                QVERIFY(!dialog.area(i) || !dialog.area(i)->isVisible());
            byText(dialog, "OK")->click();
        });
        dialog.exec();
        QCOMPARE(dialog.coverInfo().nEnable, 2);
        QCOMPARE(dialog.coverInfo().stArea[0].nHeight, 40);
        QCOMPARE(dialog.coverInfo().nAreaEnable[0], 1);
    }

    // The dome's snapshot is measured before it is decoded: one beyond the limits is refused with a
    // word and leaves the picture as it was; the next snapshot within them is shown.
    void shelterSnapshotMeasured()
    {
        CDomeCameraPresetPoint dialog;
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("labelPic"));
        QVERIFY(picture);
        const QString huge = m_dir.filePath("huge.png");
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(statedPng(CPictureReader::MaxSide, 2442));
        file.close();
        clearToast();
        dialog.getCapturePictureInfo(huge);
        QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!toast().isEmpty());
        QCOMPARE(toast(), CPictureReader::refusal(huge));
        dialog.getCapturePictureInfo(snapshot(m_dir, "fine.png"));
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(500, 350));
    }
};

class TestVideoAnalysePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static std::unique_ptr<CVideoAnalyseConfig> shown()
    {
        std::unique_ptr<CVideoAnalyseConfig> page(new CVideoAnalyseConfig);
        page->resize(1000, 750);
        page->show();
        return page;
    }
    static QWidget* linkageChild(CVideoAnalyseConfig* page, const char* name)
    {
        return analysisChild<CAlarmLinkagePanel>(page, "linkage")->findChild<QWidget*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
        CCaptureFile::setFolder(m_dir.path());
        // The dome is turned to its preset only for a user who may turn it.
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }
    void cleanupTestCase()
    {
        CCaptureFile::setFolder(QString());
        restoreFrame();
    }
    void init()
    {
        clearToast();
        bindAnalysis();
    }

    // The kinds the channel offers, in their order, and the stored one chosen.
    void kindCombo_data()
    {
        QTest::addColumn<QVector<int>>("offer"); // perimeter, objects, diagnosis support; dome ability
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("current");
        const QStringList all{"Surrounding the alert", "Items care", "Video diagnostic", "Dome Camera"};
        QTest::newRow("all four") << QVector<int>{1, 1, 1, 1} << 4 << all << "Dome Camera";
        QTest::newRow("no perimeter") << QVector<int>{0, 1, 1, 0} << 1 << QStringList{"Items care", "Video diagnostic"}
                                      << "Items care";
        QTest::newRow("dome without diagnosis") << QVector<int>{1, 1, 0, 1} << 4
                                                << QStringList{"Surrounding the alert", "Items care", "Dome Camera"}
                                                << "Dome Camera";
        QTest::newRow("stored kind not offered") << QVector<int>{1, 0, 0, 0} << 2
                                                 << QStringList{"Surrounding the alert"} << "";
        QTest::newRow("stored 3") << QVector<int>{1, 1, 1, 1} << 3 << all << "";
        QTest::newRow("nothing offered") << QVector<int>{0, 0, 0, 0} << 0 << QStringList() << "";
    }
    void kindCombo()
    {
        QFETCH(QVector<int>, offer);
        QFETCH(int, stored);
        QFETCH(QStringList, items);
        QFETCH(QString, current);
        bindAnalysis(offer[3] != 0);
        auto page = shown();
        QByteArray data = analysis(stored);
        rec(data)->byPeaSupport[Channel] = quint8(offer[0]);
        rec(data)->byOscSupport[Channel] = quint8(offer[1]);
        rec(data)->byAvdSupport[Channel] = quint8(offer[2]);
        deliver(page.get(), data);
        QCOMPARE(analysisItemTexts(analysisChild<QComboBox>(page, "comboBoxArithmetic")), items);
        QCOMPARE(analysisChild<QComboBox>(page, "comboBoxArithmetic")->currentText(), current);
        // The label is 22 high and as wide as the label column; the combo is 22 high and at least 130
        // wide, wider only as far as its longest name needs.
        auto* kinds = analysisChild<QComboBox>(page, "comboBoxArithmetic");
        QCOMPARE(kinds->minimumWidth(), scaled(130));
        QCOMPARE(kinds->maximumHeight(), scaled(130, 22).height());
        QCOMPARE(kinds->sizeAdjustPolicy(), QComboBox::AdjustToContents);
        const int labelColumn = linkageChild(page.get(), "labelPTZLink")->width();
        QVERIFY(labelColumn >= scaled(90));
        QCOMPARE(analysisChild<QLabel>(page, "label")->maximumSize(), QSize(labelColumn, scaled(22)));
        QCOMPARE(analysisChild<QLabel>(page, "label")->minimumSize(), QSize(labelColumn, scaled(22)));
        // The linkage rows' unit labels carry this form's names.
        QVERIFY(linkageChild(page.get(), "labelSecondsAlarmOut") && linkageChild(page.get(), "labelSecondsRecord"));
        // A save keeps a stored kind that no item names.
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(as<AnalyseRecord>(sent.records[0].second)->nRuleType, stored);
    }

    // A failed read fills the form from the buffer and applies the enable rule to it: the controls
    // it governs follow the buffer's flag; "Enable", Apply and OK stay disabled, Cancel usable.
    void failedReadAppliesEnableRule_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("analysis on") << true << false;
        QTest::newRow("analysis off") << false << false;
        // The enable box already shows the flag: only the rule itself opens the controls again.
        QTest::newRow("analysis on, after a good read") << true << true;
    }
    void failedReadAppliesEnableRule()
    {
        QFETCH(bool, on);
        QFETCH(bool, readBefore);
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindPerimeter);
        rec(data)->bEnable = on ? 1 : 0;
        rec(data)->stLinkage.nRecordDelay = 45;
        if (readBefore)
            deliver(page.get(), data);
        std::memcpy(page->configBuffer(), data.constData(), size_t(data.size()));
        page->onUpdateConfig(page->configType(), CConfigPageBase::_commonInfo.lDeviceID,
                             CConfigPageBase::_commonInfo.nChannel, nullptr, 0);
        QCOMPARE(qobject_cast<QLineEdit*>(linkageChild(page.get(), "lineEditRecordDelay"))->text(), QString("45"));
        QCOMPARE(ruleSetting(page)->isEnabled(), on);
        QCOMPARE(analysisChild<CAlarmLinkagePanel>(page.get(), "linkage")->isEnabled(), on);
        QCOMPARE(analysisChild<QComboBox>(page.get(), "comboBoxArithmetic")->isEnabled(), on);
        QVERIFY(!analysisChild<QCheckBox>(page.get(), "checkBoxEnable")->isEnabled());
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(!page->okButton()->isEnabled());
        QVERIFY(page->cancelButton()->isEnabled());
        // The rule dialogs follow the enable rule with the other children.
        QCOMPARE(page->perimeterDialog()->isEnabled(), on);
        QCOMPARE(page->domeDialog()->isEnabled(), on);
        SentRecords sent(page.get());
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
    }

    // The dome dialog loaded with the record aims its PTZ order at the device; opened through
    // Setting it aims at the channel.
    void domePtzTarget()
    {
        auto page = shown();
        deliver(page.get(), analysis(CVideoAnalyseConfig::KindDome));
        CRegulationDomeCamera* dome = page->domeDialog();
        QSignalSpy order(page.get(), &CVideoAnalyseConfig::ptzControllOrder);
        whileOpen(dome->presetPointDialog(), [] {});
        dome->onOpenPresetPointSetting();
        QCOMPARE(order.count(), 1);
        QCOMPARE(order.at(0).at(2).toInt(), int(Device));
        whileOpen(dome, [] {});
        ruleSetting(page)->click();
        whileOpen(dome->presetPointDialog(), [] {});
        dome->onOpenPresetPointSetting();
        QCOMPARE(order.count(), 2);
        QCOMPARE(order.at(1).at(2).toInt(), int(Channel));
    }

    // Choosing a kind saves it; Setting opens that kind's dialog.
    void kindChoiceIsSaved()
    {
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindPerimeter);
        rec(data)->byPeaSupport[Channel] = 0;
        deliver(page.get(), data);
        QCOMPARE(page->selectedKind(), -1);
        analysisChild<QComboBox>(page, "comboBoxArithmetic")->setCurrentIndex(0);
        QCOMPARE(page->selectedKind(), int(CVideoAnalyseConfig::KindObjects));
        CRegulationGoods* dialog = page->objectDialog();
        bool opened = false;
        whileOpen(dialog, [&opened] { opened = true; });
        ruleSetting(page)->click();
        QVERIFY(opened);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(as<AnalyseRecord>(sent.records[0].second)->nRuleType, 1);
    }

    // A rule snapshot goes to the dialog of its kind, and nowhere for another kind.
    void snapshotRouting_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("to"); // "pea", "osc", "bct" or ""
        QTest::newRow("perimeter") << 1 << "pea";
        QTest::newRow("objects") << 2 << "osc";
        QTest::newRow("dome") << 4 << "bct";
        QTest::newRow("kind 3") << 3 << "";
        QTest::newRow("kind 0") << 0 << "";
    }
    void snapshotRouting()
    {
        QFETCH(int, kind);
        QFETCH(QString, to);
        auto page = shown();
        QSignalSpy pea(page->perimeterDialog(), &CRegulationPainting::updateCapturePic);
        QSignalSpy osc(page->objectDialog(), &CRegulationGoods::updateCapturePic);
        QSignalSpy bct(page->domeDialog(), &CRegulationDomeCamera::updateCapturePic);
        emit page->updateRuleCapturePic("/nowhere/x.jpg", kind);
        QCOMPARE(pea.count(), to == "pea" ? 1 : 0);
        QCOMPARE(osc.count(), to == "osc" ? 1 : 0);
        QCOMPARE(bct.count(), to == "bct" ? 1 : 0);
        if (!to.isEmpty()) {
            QSignalSpy& spy = to == "pea" ? pea : (to == "osc" ? osc : bct);
            QCOMPARE(spy.at(0).at(0).toString(), QString("/nowhere/x.jpg"));
        }
    }

    // The dome dialog's PTZ order reaches the frame unchanged, addressed to the channel.
    void domeOrderIsRelayed()
    {
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindDome);
        rec(data)->stBctRule.nKeepWatchPreset = 2;
        deliver(page.get(), data);
        QSignalSpy order(page.get(), &CVideoAnalyseConfig::ptzControllOrder);
        CRegulationDomeCamera* dome = page->domeDialog();
        whileOpen(dome, [dome] {
            whileOpen(dome->presetPointDialog(), [] {});
            analysisChild<QPushButton>(dome, "pushButton")->click();
            byText(dome, "OK")->click();
        });
        ruleSetting(page)->click();
        QCOMPARE(order.count(), 1);
        QCOMPARE(order.at(0).at(0).toInt(), 19);
        QCOMPARE(order.at(0).at(1).toInt(), 2);
        QCOMPARE(order.at(0).at(2).toInt(), int(Channel));
        QCOMPARE(order.at(0).at(4).toInt(), 4);
    }

    // The dome's rule comes back from byte 4 on; the page's trace switch and the cover of the
    // channel follow the dialog.
    void domeCopyBack()
    {
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindDome);
        rec(data)->stBctRule.nShowTrace = 9;
        rec(data)->stBctRule.stCruiseLine[7][0].cPreset = 4;
        rec(data)->stCover[Channel].nEnable = 2;
        rec(data)->stCover[Channel + 1].nEnable = 7;
        deliver(page.get(), data);
        CRegulationDomeCamera* dome = page->domeDialog();
        whileOpen(dome, [dome] {
            analysisChild<QCheckBox>(dome, "checkBoxEnable")->setChecked(true);
            analysisChild<QComboBox>(dome, "comboBoxTargetSize")->setCurrentIndex(2);
            byText(dome, "OK")->click();
        });
        ruleSetting(page)->click();
        const AnalyseRecord* r = page->record();
        QCOMPARE(r->stBctRule.nEnable, 1);
        QCOMPARE(r->stBctRule.nTargetSize, 2);
        QCOMPARE(r->stBctRule.nShowTrace, 9);
        QCOMPARE(int(r->stBctRule.stCruiseLine[7][0].cPreset), 4);
        QCOMPARE(r->stCover[Channel + 1].nEnable, 7);
    }

    // Delays: a refusal names the delay and sends nothing; accepted values are written.
    void validation_data()
    {
        QTest::addColumn<QString>("alarmOut");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("bounds low") << "10" << "10" << "";
        QTest::newRow("bounds high") << "3000" << "300" << "";
        QTest::newRow("alarm out 9") << "9" << "30" << "The time of intelligentAnalyse delay must be more than the 10!";
        QTest::newRow("alarm out 3001") << "3001" << "30"
                                        << "The time of intelligentAnalyse delay must be less than the 3000!";
        QTest::newRow("record 9") << "20" << "9" << "The time of record delay must be more than the 10!";
        QTest::newRow("record 301") << "20" << "301" << "The time of record delay must be less than the 300!";
        QTest::newRow("record empty") << "20" << "" << "The time of record delay must be more than the 10!";
    }
    void validation()
    {
        QFETCH(QString, alarmOut);
        QFETCH(QString, record);
        QFETCH(QString, refusal);
        auto page = shown();
        deliver(page.get(), analysis());
        const QByteArray before = bufferOf(page.get());
        qobject_cast<QLineEdit*>(linkageChild(page.get(), "lineEditAlarmOutDelay"))->setText(alarmOut);
        qobject_cast<QLineEdit*>(linkageChild(page.get(), "lineEditRecordDelay"))->setText(record);
        SentRecords sent(page.get());
        page->onSaveConfig();
        if (refusal.isEmpty()) {
            QCOMPARE(sent.records.size(), 1);
            const AnalyseRecord* r = as<AnalyseRecord>(sent.records[0].second);
            QCOMPARE(r->stLinkage.nAlarmOutDelay, alarmOut.toInt());
            QCOMPARE(r->stLinkage.nRecordDelay, record.toInt());
            QCOMPARE(r->stLinkage.bPtzEnable, quint8(1));
        } else {
            // Each delay is written before its check: the refused one, and the alarm-out delay
            // before a refused record delay, stay in the buffer; nothing is sent.
            QCOMPARE(sent.records.size(), 0);
            QCOMPARE(toast(), refusal);
            QByteArray after = bufferOf(page.get());
            QCOMPARE(as<AnalyseRecord>(after)->stLinkage.nAlarmOutDelay, alarmOut.toInt());
            QCOMPARE(as<AnalyseRecord>(after)->stLinkage.nRecordDelay,
                     refusal.contains("record") ? record.toInt() : 30);
            QCOMPARE(after.left(704), before.left(704));
        }
    }

    // Without alarm outputs the hidden alarm-out delay is not checked.
    void hiddenDelayIsNotChecked()
    {
        auto page = shown();
        QByteArray data = analysis();
        rec(data)->nAlarmOutCount = 0;
        rec(data)->stLinkage.nAlarmOutDelay = 3;
        deliver(page.get(), data);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        QCOMPARE(as<AnalyseRecord>(sent.records[0].second)->stLinkage.nAlarmOutDelay, 3);
        QCOMPARE(as<AnalyseRecord>(sent.records[0].second)->stLinkage.bAlarmOutEnable, quint8(0));
    }

    // Which rows show, by the record's offer, the ability record and the device kind.
    void rowsShown_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("shown");
        QTest::newRow("alarm outputs") << "" << "alarmOutFrame" << true;
        QTest::newRow("no alarm outputs") << "outputs=0" << "alarmOutFrame" << false;
        QTest::newRow("record always") << "outputs=0" << "recordFrame" << true;
        QTest::newRow("interval") << "" << "lineEditInterval" << true;
        QTest::newRow("snapshot offered") << "" << "snapFrame" << true;
        QTest::newRow("snapshot not offered") << "snapshot=0" << "snapFrame" << false;
        QTest::newRow("tour with channels") << "" << "tourFrame" << true;
        QTest::newRow("tour of one channel") << "channels=1" << "tourFrame" << false;
        QTest::newRow("ptz offered") << "" << "comboBoxPTZActivitionChannel" << true;
        QTest::newRow("ptz not offered") << "ptz=0" << "comboBoxPTZActivitionChannel" << false;
        QTest::newRow("write log") << "" << "comboBoxWriteLog" << true;
        QTest::newRow("no write log") << "log=0" << "comboBoxWriteLog" << false;
        QTest::newRow("no phone report") << "" << "comboBoxPhoneReport" << false;
        QTest::newRow("phone report") << "phone=1" << "comboBoxPhoneReport" << true;
        QTest::newRow("buzzer") << "" << "comboBoxBuzzer" << true;
        QTest::newRow("no buzzer ability") << "nobuzzer" << "comboBoxBuzzer" << false;
        QTest::newRow("message on a recorder") << "" << "comboBoxShowMessage" << true;
        QTest::newRow("no message on a camera") << "camera" << "comboBoxShowMessage" << false;
        QTest::newRow("email always") << "camera" << "comboBoxSendEmail" << true;
        QTest::newRow("ftp always") << "camera" << "comboBoxFTP" << true;
    }
    void rowsShown()
    {
        QFETCH(QString, setting);
        QFETCH(QString, widget);
        QFETCH(bool, shown);
        bindAnalysis(true, setting == "camera" ? Tavu_DevType_IPC : Tavu_DevType_DVR);
        if (setting == "nobuzzer")
            ability()[Tavu_Ability_NoBuzzer] = 1;
        auto page = this->shown();
        QByteArray data = analysis();
        AnalyseRecord* r = rec(data);
        if (setting == "outputs=0")
            r->nAlarmOutCount = 0;
        if (setting == "snapshot=0")
            r->bShowSnapshot = 0;
        if (setting == "channels=1")
            r->nChannelCount1 = 1;
        if (setting == "ptz=0")
            r->bShowPtz = 0;
        if (setting == "log=0")
            r->bShowWriteLog = 0;
        if (setting == "phone=1")
            r->bShowPhoneReport = 1;
        deliver(page.get(), data);
        QWidget* analysisChild = linkageChild(page.get(), qPrintable(widget));
        QVERIFY(analysisChild);
        QCOMPARE(analysisChild->isVisibleTo(page.get()), shown);
    }

    // The linkage rows take this page's sizes at the GUI scale: the alarm-out delay and the PTZ
    // action and value 80 x 22, the switches 90 x 22, the interval, record delay and PTZ channel
    // 130 x 22, "Period" 90 x 22. The PTZ and switch labels are 22 high; they and the other labels
    // of the column take one width, 90 or what the widest of their texts needs.
    void linkageSizes_data() { addGuiScaleRows(); }
    void linkageSizes()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        auto page = shown();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        QByteArray data = analysis();
        rec(data)->stLinkage.stPtzLink[0] = {1, 7}; // channel 1 on a preset: the value edit shows
        rec(data)->bShowPhoneReport = 1;
        deliver(page.get(), data);
        const struct {
            const char* name;
            QSize size;
        } sized[] = {{"lineEditAlarmOutDelay", {80, 22}},    {"comboBoxPTZActionOpr", {80, 22}},
                     {"lineEditPTZActivitionParam", {80, 22}}, {"comboBoxShowMessage", {90, 22}},
                     {"comboBoxSendEmail", {90, 22}},       {"comboBoxWriteLog", {90, 22}},
                     {"comboBoxBuzzer", {90, 22}},          {"comboBoxFTP", {90, 22}},
                     {"comboBoxPhoneReport", {90, 22}},     {"lineEditInterval", {130, 22}},
                     {"lineEditRecordDelay", {130, 22}},    {"comboBoxPTZActivitionChannel", {130, 22}},
                     {"label_2", {90, 22}}};
        for (const auto& c : sized) {
            QWidget* w = linkageChild(page.get(), c.name);
            QVERIFY2(w && w->isVisible(), c.name);
            QCOMPARE(w->size(), scaled(c.size.width(), c.size.height()));
            QCOMPARE(w->minimumSize(), w->maximumSize());
        }
        int column = scaled(90);
        QList<QLabel*> labels;
        for (const char* name : {"labelPTZLink", "labelShowMessage", "labelSendEmail", "labelWriteLog", "labelBuzzer",
                                 "labelFTP", "labelPMS", "labelAlarmOut", "labelRecord", "labelSnapshot", "labelTour",
                                 "labelInterval"}) {
            auto* label = qobject_cast<QLabel*>(linkageChild(page.get(), name));
            QVERIFY2(label && label->isVisible(), name);
            labels << label;
            column = qMax(column, QFontMetrics(label->font()).horizontalAdvance(label->text()));
        }
        for (int i = 0; i < labels.size(); ++i) {
            QLabel* label = labels[i];
            QVERIFY2(label->minimumWidth() == label->maximumWidth() && label->width() >= column,
                     qPrintable(label->objectName()));
            QCOMPARE(label->width(), labels.first()->width());
            if (i < 7) // the PTZ and switch labels
                QCOMPARE(label->height(), scaled(22));
        }
    }

    // The page's rows stand top down as the form lays them out, each left to right: "Period" with
    // its "Setting", then "Regulation" with its "Setting", "Show traces" and "DisplayRegulation" in
    // one row. One label column runs over the page's rows and the linkage rows, the controls beside
    // it at one x; Tab walks the rows in the same order. In English and Chinese, whose texts set the
    // columns' widths.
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
        auto page = shown();
        QVERIFY(QTest::qWaitForWindowExposed(page.get(), kWaitMs));
        QByteArray data = analysis();
        rec(data)->stLinkage.stPtzLink[0] = {1, 7}; // the value edit shows
        rec(data)->bShowPhoneReport = 1;
        deliver(page.get(), data);
        QCoreApplication::processEvents();
        Ui::CVideoAnalyseConfig* f = page->form();
        Ui::CAlarmLinkagePanel* l = analysisChild<CAlarmLinkagePanel>(page, "linkage")->form();
        QCOMPARE(hasHan(f->label_3->text()), !language.isEmpty());
        const PageRows rows = {
            {f->checkBoxEnable},
            {f->label, f->comboBoxArithmetic},
            {l->label_2, l->toolButtonPeriodSetting, f->label_3, f->toolButtonRegulationSetting,
             f->checkBoxEnableShowTraces, f->checkBoxEnableRegulation},
            {l->labelInterval, l->lineEditInterval, l->labelSecondsInterval},
            {l->labelAlarmOut, l->alarmOutFrame, l->labelDelayAlarmOut, l->lineEditAlarmOutDelay, l->labelSecondAlarmOut},
            {l->labelRecord, l->recordFrame},
            {l->labelDelayRecord, l->lineEditRecordDelay, l->labelSecondRecord},
            {l->labelSnapshot, l->snapFrame},
            {l->labelTour, l->tourFrame},
            {l->labelPTZLink, l->comboBoxPTZActivitionChannel, l->comboBoxPTZActionOpr, l->lineEditPTZActivitionParam},
            {l->labelShowMessage, l->comboBoxShowMessage, l->labelSendEmail, l->comboBoxSendEmail, l->labelWriteLog,
             l->comboBoxWriteLog},
            {l->labelBuzzer, l->comboBoxBuzzer, l->labelFTP, l->comboBoxFTP, l->labelPMS, l->comboBoxPhoneReport},
            {f->toolButtonApply, f->toolButtonOK, f->toolButtonCancel},
        };
        const QStringList faults = rowsOutOfOrder(page.get(), rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const auto at = [&page](QWidget* w) { return QRect(w->mapTo(page.get(), QPoint()), w->size()); };
        // The label column: one x and one width; the controls beside it and each switch row's first
        // box at one x ("Period" keeps its 90 in the column).
        const QList<QWidget*> column{f->label,          l->labelInterval, l->labelAlarmOut, l->labelRecord,
                                     l->labelDelayRecord, l->labelSnapshot, l->labelTour,     l->labelPTZLink,
                                     l->labelShowMessage, l->labelBuzzer};
        for (QWidget* w : column) {
            QVERIFY2(at(w).x() == at(f->label).x(), qPrintable(w->objectName()));
            QVERIFY2(w->width() == f->label->width(), qPrintable(w->objectName()));
        }
        QVERIFY(f->label->width() >= scaled(90));
        QCOMPARE(l->label_2->size(), scaled(90, 22));
        const QList<QWidget*> controls{f->comboBoxArithmetic, l->toolButtonPeriodSetting, l->lineEditInterval,
                                       l->alarmOutFrame,      l->recordFrame,             l->lineEditRecordDelay,
                                       l->snapFrame,          l->tourFrame,               l->comboBoxPTZActivitionChannel,
                                       l->comboBoxShowMessage, l->comboBoxBuzzer};
        for (QWidget* w : controls)
            QVERIFY2(at(w).x() == at(f->comboBoxArithmetic).x(), qPrintable(w->objectName()));

        // Tab, from the page's "Enable" round to it. Both "Setting" buttons, "Apply", "OK" and
        // "Cancel" are "CommonToolButton" for the style sheet.
        l->toolButtonPeriodSetting->setObjectName(QStringLiteral("toolButtonPeriodSetting"));
        f->toolButtonRegulationSetting->setObjectName(QStringLiteral("toolButtonRegulationSetting"));
        f->toolButtonApply->setObjectName(QStringLiteral("toolButtonApply"));
        f->toolButtonOK->setObjectName(QStringLiteral("toolButtonOK"));
        f->toolButtonCancel->setObjectName(QStringLiteral("toolButtonCancel"));
        QCOMPARE(tabChain(page.get(), f->checkBoxEnable, rows), rowTabStops(rows));
    }

    // Stored kinds 3 and 4 keep the linkage disabled while Enable is ticked; the diagnosis hides
    // the display boxes.
    void kindGatesTheLinkage()
    {
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindDome);
        deliver(page.get(), data);
        QWidget* record = linkageChild(page.get(), "recordFrame");
        QVERIFY(analysisChild<QCheckBox>(page, "checkBoxEnable")->isChecked());
        QVERIFY(!record->isEnabled());
        QVERIFY(analysisChild<QCheckBox>(page, "checkBoxEnableShowTraces")->isHidden());
        QVERIFY(!analysisChild<QCheckBox>(page, "checkBoxEnableRegulation")->isHidden());
        QVERIFY(ruleSetting(page)->isEnabled());

        analysisChild<QComboBox>(page, "comboBoxArithmetic")->setCurrentIndex(0); // perimeter
        QVERIFY(record->isEnabled());
        analysisChild<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        QVERIFY(!record->isEnabled() && !ruleSetting(page)->isEnabled());
        analysisChild<QCheckBox>(page, "checkBoxEnable")->setChecked(true);
        QVERIFY(!record->isEnabled()); // the stored kind decides until a save

        deliver(page.get(), analysis(CVideoAnalyseConfig::KindDiagnosis));
        QVERIFY(analysisChild<QCheckBox>(page, "checkBoxEnableShowTraces")->isHidden());
        QVERIFY(analysisChild<QCheckBox>(page, "checkBoxEnableRegulation")->isHidden());
        QVERIFY(record->isEnabled());
    }

    // The display boxes go into the rule of the chosen kind; the switches and enable as 0 or 1.
    void saveWritesTheForm()
    {
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindPerimeter);
        rec(data)->stPeaRule.nShowTrace = 5;
        rec(data)->stOscRule.nShowTrace = 5;
        rec(data)->bEnable = 3;
        // Bytes the client neither reads nor writes travel back as received.
        const QVector<QPair<int, int>> untouched{{2, 3}, {5, 8}, {148, 152}, {412, 696}, {697, 700}, {5816, 5856}};
        for (const auto& range : untouched)
            for (int i = range.first; i < range.second; ++i)
                data[i] = char(0x5a ^ i);
        deliver(page.get(), data);
        QVERIFY(analysisChild<QCheckBox>(page, "checkBoxEnableShowTraces")->isChecked());
        analysisChild<QCheckBox>(page, "checkBoxEnableShowTraces")->setChecked(false);
        analysisChild<QCheckBox>(page, "checkBoxEnableRegulation")->setChecked(true);
        SentRecords sent(page.get());
        QVERIFY(page->applyConfig());
        const AnalyseRecord* r = as<AnalyseRecord>(sent.records[0].second);
        QCOMPARE(r->bEnable, quint8(1));
        QCOMPARE(r->stPeaRule.nShowTrace, 0);
        QCOMPARE(r->stPeaRule.nShowRule, 1);
        QCOMPARE(r->stOscRule.nShowTrace, 5);
        QCOMPARE(r->stLinkage.nInterval, 5);
        for (const auto& range : untouched)
            QCOMPARE(sent.records[0].second.mid(range.first, range.second - range.first),
                     data.mid(range.first, range.second - range.first));
    }

    // A channel beyond the cover table offers no dome tracking; nothing indexes past the arrays.
    void highChannel()
    {
        bindRecorder(Tavu_DevType_DVR, 100);
        ability()[Tavu_Ability_DomeTracking] = 1;
        auto page = shown();
        QByteArray data = analysis(CVideoAnalyseConfig::KindDome);
        rec(data)->byPeaSupport[100] = 1;
        deliver(page.get(), data);
        QCOMPARE(analysisItemTexts(analysisChild<QComboBox>(page, "comboBoxArithmetic")), QStringList{"Surrounding the alert"});
    }
};

KESTO_TEST(TestAnalysisDialogs)
KESTO_TEST(TestVideoAnalysePage)

#include "tst_videoanalysis.moc"
