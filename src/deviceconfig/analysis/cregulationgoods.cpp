/*
 * Lets the operator pick one of three object rules and shape its polygon over a snapshot. A load
 * copies the caller's rules into m_rule and the region of the first enabled one into m_region,
 * which the polygon buttons change; m_loadedPoints keeps the loaded vertices so that they can be
 * brought back. Changes go to the canvas through redraw(), and the canvas then holds its own
 * vertices, which may differ after dragging. OK writes the flags and the polygon into m_rule,
 * closes the dialog and then emits getStrPuleOSC, so the receiver finds a complete rule.
 */
#include "deviceconfig/analysis/cregulationgoods.h"
#include "ui_cregulationgoods.h"

#include "deviceconfig/analysis/cregulationgoodsmylabel.h"
#include "deviceconfig/analysis/cregulationpolygon.h"
#include "core/cstylemanager.h"
#include "widgets/cfixedsize.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QIcon>
#include <QPixmap>

#include <cstring>

CRegulationGoods::CRegulationGoods(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CRegulationGoods)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_RegulationGoods"));
    setBandTitle(tr("Regulation Goods")); // the window title stays the form's
    // With the flags at zero firstEnabled() gives -1, so a snapshot that arrives before any load
    // or radio click puts no polygon on the canvas.
    std::memset(&m_rule, 0, sizeof m_rule);
    std::memset(&m_region, 0, sizeof m_region);
    std::memset(m_loadedPoints, 0, sizeof m_loadedPoints);

    CFixedSize::size({ui->LabelVideoGoods}, 800, 450);
    CFixedSize::height({ui->radioButtonGoodsStrabded, ui->radioButtonMoveStolen, ui->radioButtonIllegalPark}, 20);
    QToolButton* polygons[5] = {ui->toolButton4, ui->toolButton5, ui->toolButton6, ui->toolButton7, ui->toolButton8};
    for (int i = 0; i < 5; ++i) {
        polygons[i]->setIcon(QIcon(QStringLiteral("%1/icons/selectSide%2.bmp").arg(CStyleManager::styleDir()).arg(i + 4)));
        CFixedSize::size({polygons[i]}, 48, 48);
        // The icon takes the button's current size, so the sizing above has to come first.
        polygons[i]->setIconSize(polygons[i]->size());
        // Captured by value, so each button keeps its own count: i = 0 (toolButton4) gives 4
        // points, i = 4 (toolButton8) gives 8.
        const int n = i + 4;
        connect(polygons[i], &QToolButton::clicked, this, [this, n] { countCoordinate(n); });
    }
    for (QPushButton* b : {ui->pushButton_OK, ui->pushButton_Clear, ui->pushButton_Cancel})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    CFixedSize::size({ui->pushButton_OK, ui->pushButton_Clear, ui->pushButton_Cancel}, 75, 25);
    CFixedSize::margins(ui->gridLayout, 10, 40, 10, 20);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({this}, 820, 680);
    centreOnScreen();
    ui->radioButtonIllegalPark->hide();
    // Hidden, but its slot still runs: onRadio() calls onButtonClear() for a rule whose record has
    // no points.
    ui->pushButton_Clear->hide();

    // One rule at a time; a load may also leave none chosen.
    for (QRadioButton* r : {ui->radioButtonGoodsStrabded, ui->radioButtonMoveStolen, ui->radioButtonIllegalPark})
        r->setAutoExclusive(false);

    // Queued, so the picture is read and a message box shown from the event loop, after the emit
    // has returned.
    connect(this, &CRegulationGoods::updateCapturePic, this, &CRegulationGoods::onUpdateGoodsCapturePic,
            Qt::QueuedConnection);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &CRegulationGoods::onButtonOK);
    connect(ui->pushButton_Clear, &QPushButton::clicked, this, &CRegulationGoods::onButtonClear);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &CRegulationGoods::onButtonCancel);
    connect(ui->radioButtonGoodsStrabded, &QRadioButton::clicked, this, &CRegulationGoods::onChangedGoodsStrabdedStatus);
    connect(ui->radioButtonMoveStolen, &QRadioButton::clicked, this, &CRegulationGoods::onChangedMoveStolenStatus);
    connect(ui->radioButtonIllegalPark, &QRadioButton::clicked, this, &CRegulationGoods::onChangedIllegalParkStatus);
}

CRegulationGoods::~CRegulationGoods()
{
    delete ui;
}

// The index order is shared with ruleFlag(), firstEnabled() and the button arrays. Anything but 0
// and 1 falls to illegal parking, a -1 from firstEnabled() included, so callers test for that
// first.
tagTavu_URP_OSC_RULE_PARA_S* CRegulationGoods::ruleRecord(int nRule)
{
    switch (nRule) {
    case 0: return &m_rule.stGoodsStranded;
    case 1: return &m_rule.stMoveStolen;
    default: return &m_rule.stIllegalPark;
    }
}

int* CRegulationGoods::ruleFlag(int nRule)
{
    switch (nRule) {
    case 0: return &m_rule.bGoodsStrandedEnable;
    case 1: return &m_rule.bMoveStolenEnable;
    default: return &m_rule.bIllegalParkEnable;
    }
}

// The order decides when several flags are set: with goods stranded and illegal parking both on,
// the result is 0.
int CRegulationGoods::firstEnabled() const
{
    if (m_rule.bGoodsStrandedEnable != 0)
        return 0;
    if (m_rule.bMoveStolenEnable != 0)
        return 1;
    if (m_rule.bIllegalParkEnable != 0)
        return 2;
    return -1;
}

void CRegulationGoods::redraw()
{
    ui->LabelVideoGoods->initGoodsData(m_strPicturePath, ui->LabelVideoGoods->geometry(), &m_region);
}

void CRegulationGoods::setGainGoodsDataValue(tagTavu_OSC_RULE_S* pRule, int nCapability)
{
    if (!pRule)
        return;
    m_rule = *pRule;
    // The radio buttons show the rule in force: the first whose flag is set, among those offered.
    // Illegal parking is offered from capability 4 on and stays offered from then on; a load below
    // that does not choose it.
    const bool parking = nCapability >= 4;
    if (parking)
        ui->radioButtonIllegalPark->show();
    int chosen = firstEnabled();
    if (chosen == 2 && !parking)
        chosen = -1;
    ui->radioButtonGoodsStrabded->setChecked(chosen == 0);
    ui->radioButtonMoveStolen->setChecked(chosen == 1);
    ui->radioButtonIllegalPark->setChecked(chosen == 2);

    // Asked afresh, not taken from chosen: with capability 3 and just the parking flag set, chosen
    // is -1 and no button is checked, yet rule is 2 and its region is loaded.
    const int rule = firstEnabled();
    if (rule < 0)
        return;
    m_region = *ruleRecord(rule);
    // The clamped count bounds the copy below to what m_loadedPoints can hold. countCoordinate()
    // compares against it, so the call that follows takes the restoring branch and writes the
    // clamped count into m_region.
    m_nLoadedCount = CRegulationPolygon::clampCount(m_region.stRegion.nPointCount);
    std::memcpy(m_loadedPoints, m_region.stRegion.stPoint, sizeof(tagTavu_PicPoint) * size_t(m_nLoadedCount));
    countCoordinate(m_nLoadedCount);
}

// With a loaded polygon of 5 points, the 6 button replaces it by a regular one and the 5 button
// brings the loaded one back.
void CRegulationGoods::countCoordinate(int n)
{
    tagTavu_OSC_REGION_S& region = m_region.stRegion;
    if (n == m_nLoadedCount) {
        region.nPointCount = n;
        std::memcpy(region.stPoint, m_loadedPoints, sizeof region.stPoint);
    } else {
        CRegulationPolygon::regular(n, CRegulationPolygon::ObjectStart, ui->LabelVideoGoods->width(),
                                    ui->LabelVideoGoods->height(), region.stPoint, &region.nPointCount);
    }
    redraw();
}

void CRegulationGoods::onRadio(int nRule)
{
    // The buttons act as one choice: the clicked one is the rule, the others are off.
    QRadioButton* buttons[3] = {ui->radioButtonGoodsStrabded, ui->radioButtonMoveStolen, ui->radioButtonIllegalPark};
    // Auto-exclusion is off, so a click on the checked button has just unchecked it; this loop
    // checks it again. setChecked() does not emit clicked, so the slots are not entered a second
    // time.
    for (int k = 0; k < 3; ++k)
        buttons[k]->setChecked(k == nRule);
    for (int k = 0; k < 3; ++k)
        *ruleFlag(k) = buttons[k]->isChecked() ? 1 : 0;
    if (ruleRecord(nRule)->stRegion.nPointCount != 0)
        countCoordinate(m_nLoadedCount);
    else
        onButtonClear();
}

void CRegulationGoods::onChangedGoodsStrabdedStatus()
{
    onRadio(0);
}

void CRegulationGoods::onChangedMoveStolenStatus()
{
    onRadio(1);
}

void CRegulationGoods::onChangedIllegalParkStatus()
{
    onRadio(2);
}

void CRegulationGoods::onButtonClear()
{
    // The vertices go but nPointCount stays. All vertices then share one place, and the canvas
    // stops painting at the first edge because its two ends coincide.
    std::memset(m_region.stRegion.stPoint, 0, sizeof m_region.stRegion.stPoint);
    redraw();
}

void CRegulationGoods::onUpdateGoodsCapturePic(QString strPath)
{
    // Kept even when the read below fails, so later redraws use this path as well.
    m_strPicturePath = strPath;
    QString refusal;
    if (CPictureReader::read(strPath, &refusal).isNull()) {
        if (!refusal.isEmpty())
            FancyMessageBox::showMessage(refusal);
        return;
    }
    // Without a rule in force the canvas stays as it was until a button redraws it; with one, the
    // polygon being edited (the snapshot must not undo edits made before it came) over the picture.
    if (firstEnabled() < 0)
        return;
    ui->LabelVideoGoods->initGoodsData(strPath, ui->LabelVideoGoods->geometry(), &m_region);
}

void CRegulationGoods::onButtonOK()
{
    QRadioButton* buttons[3] = {ui->radioButtonGoodsStrabded, ui->radioButtonMoveStolen, ui->radioButtonIllegalPark};
    for (int k = 0; k < 3; ++k)
        *ruleFlag(k) = buttons[k]->isChecked() ? 1 : 0;
    // The canvas's polygon when it shows one; without a snapshot it never did, and the polygon
    // chosen with the buttons is stored.
    const int rule = firstEnabled();
    // Only stRegion is replaced; anything else in the record, and the records of the rules not
    // chosen, stay as they were.
    if (rule >= 0)
        ruleRecord(rule)->stRegion = ui->LabelVideoGoods->hasShape() ? *ui->LabelVideoGoods->ReturnRentDataValue()
                                                                       : m_region.stRegion;
    accept();
    emit getStrPuleOSC();
}

void CRegulationGoods::onButtonCancel()
{
    emit returnToMainPanel();
    reject();
}
