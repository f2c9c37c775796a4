/*
 * Edits a rule that is either a line with a direction or an area polygon with a side, drawn over a
 * snapshot. m_rule is the working copy: a load fills it, the buttons change it, and redraw()
 * passes all of it to the canvas. The operator's dragging lives in the canvas until it is read
 * back, which the direction changes and OK do, and only when the canvas's mode matches the shape
 * wanted. OK completes m_rule before it closes the dialog and emits getStrRulePea.
 */
#include "deviceconfig/analysis/cregulationpainting.h"
#include "ui_cregulationpainting.h"

#include "deviceconfig/analysis/cregulationpaintmylabel.h"
#include "deviceconfig/analysis/cregulationpolygon.h"
#include "core/cstylemanager.h"
#include "widgets/cfixedsize.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QIcon>
#include <QPixmap>

#include <cstring>
#include <utility>

CRegulationPainting::CRegulationPainting(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CRegulationPainting)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_RregulationPainting"));
    setBandTitle(tr("Regulation Painting")); // the window title stays the form's
    // A zeroed line entry counts as no line yet in lineDirection(), which then puts in a default
    // one.
    std::memset(&m_rule, 0, sizeof m_rule);
    std::memset(m_loadedPoints, 0, sizeof m_loadedPoints);

    CFixedSize::size({ui->labelVideo}, 800, 450);
    ui->labelVideo->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    // Icons and buttons pair up by index: 0 to 2 are the line directions, 3 to 8 the polygons, 9
    // to 11 the sides of an area. The polygon connections below rely on this order.
    const char* const icons[12] = {"banLeft", "banRight", "banDouble", "selectSide3", "selectSide4", "selectSide5",
                                   "selectSide6", "selectSide7", "selectSide8", "rect1", "rect2", "rect3"};
    QToolButton* buttons[12] = {ui->toolButton_1, ui->toolButton_2, ui->toolButton_3,  ui->toolButton_4,
                                ui->toolButton_5, ui->toolButton_6, ui->toolButton_7,  ui->toolButton_8,
                                ui->toolButton_9, ui->toolButton_10, ui->toolButton_11, ui->toolButton_12};
    for (int i = 0; i < 12; ++i) {
        buttons[i]->setIcon(QIcon(QStringLiteral("%1/icons/%2.bmp").arg(CStyleManager::styleDir(), icons[i])));
        CFixedSize::size({buttons[i]}, 48, 48);
        buttons[i]->setIconSize(buttons[i]->size());
    }
    ui->pushButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    CFixedSize::size({ui->pushButtonOK, ui->pushButtonCancel}, 75, 25);
    CFixedSize::margins(ui->gridLayout, 10, 40, 10, 20);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({this}, 820, 680);
    centreOnScreen();
    ui->pushButtonClear->hide();

    // Not queued, unlike a slow hand-over through the event loop: emitted from the dialog's own
    // thread, the slot has run by the time the emit returns.
    connect(this, &CRegulationPainting::updateCapturePic, this, &CRegulationPainting::onUpdateCapturePic);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CRegulationPainting::onButtonOK);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CRegulationPainting::onButtonCancel);
    connect(ui->pushButtonClear, &QPushButton::clicked, this, &CRegulationPainting::onButtonClear);
    connect(ui->radioButtonCordon, &QRadioButton::clicked, this, &CRegulationPainting::onChangedCordonStatus);
    connect(ui->radioButtonalertArea, &QRadioButton::clicked, this, &CRegulationPainting::onChangedAlertAreaStatus);
    connect(ui->toolButton_1, &QToolButton::clicked, this, &CRegulationPainting::onUpdateLineForbidDirectionL);
    connect(ui->toolButton_2, &QToolButton::clicked, this, &CRegulationPainting::onUpdateLineForbidDirectionR);
    connect(ui->toolButton_3, &QToolButton::clicked, this, &CRegulationPainting::onUpdateLineForbidDirectionD);
    // The index is also the point count: buttons[3] is toolButton_4 and makes 3 points, buttons[8]
    // is toolButton_9 and makes 8.
    for (int n = 3; n <= 8; ++n)
        connect(buttons[n], &QToolButton::clicked, this, [this, n] { countCoordinate(n); });
    connect(ui->toolButton_10, &QToolButton::clicked, this, &CRegulationPainting::onUpdateRectForbidDirectionR);
    connect(ui->toolButton_11, &QToolButton::clicked, this, &CRegulationPainting::onUpdateRectForbidDirectionL);
    connect(ui->toolButton_12, &QToolButton::clicked, this, &CRegulationPainting::onUpdateRectForbidDirectionD);
}

CRegulationPainting::~CRegulationPainting()
{
    delete ui;
}

void CRegulationPainting::showLineButtons(bool bLine)
{
    for (QWidget* w : {ui->toolButton_1, ui->toolButton_2, ui->toolButton_3})
        w->setVisible(bLine);
    for (QWidget* w : {ui->toolButton_4, ui->toolButton_5, ui->toolButton_6, ui->toolButton_7, ui->toolButton_8,
                       ui->toolButton_9, ui->toolButton_10, ui->toolButton_11, ui->toolButton_12})
        w->setVisible(!bLine);
    ui->pushButtonClear->hide();
}

void CRegulationPainting::redraw()
{
    ui->labelVideo->initData(m_strPicturePath, ui->labelVideo->geometry(), &m_rule);
}

void CRegulationPainting::setGainDataValue(tagTavu_PEA_RULE_S* pRule)
{
    // onButtonCancel() takes the white background off, so a load puts it back, even when there is
    // no rule to show.
    ui->labelVideo->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    if (!pRule)
        return;
    // The canvas may still show the line of an earlier load. Without this reset lineDirection()
    // would read that line back over the one just loaded.
    m_bLineLoaded = false;
    m_rule = *pRule;
    // Any other value, including both flags at zero, opens the dialog on the line, so one of the
    // two shapes is chosen after a load.
    if (m_rule.bAreaEnable == 1) {
        ui->radioButtonalertArea->setChecked(true);
        showLineButtons(false);
        // A count above 8 keeps the 8 vertices the record holds. Vertices past the count stay as an
        // earlier load left them.
        m_nLoadedCount = CRegulationPolygon::clampCount(m_rule.stArea.nPointCount);
        std::memcpy(m_loadedPoints, m_rule.stArea.stPoint, sizeof(tagTavu_PicPoint) * size_t(m_nLoadedCount));
        // Equal to m_nLoadedCount by definition, so this restores the loaded vertices and stores
        // the clamped count: a record with nPointCount 10 continues with 8.
        countCoordinate(m_nLoadedCount);
    } else {
        ui->radioButtonCordon->setChecked(true);
        showLineButtons(true);
        const tagTavu_PEA_LINE_ENTRY_S& e = m_rule.stLine.stLineEntry[0];
        if (e.nLineDirection == 1)
            lineDirection(OrderD);
        else if (e.sX1 < e.sX2)
            lineDirection(OrderL);
        else
            lineDirection(OrderR);
    }
}

void CRegulationPainting::onChangedCordonStatus()
{
    showLineButtons(true);
    // The flags follow the radio buttons before lineDirection() redraws, because redraw() hands
    // the whole rule to the canvas.
    m_rule.bAreaEnable = ui->radioButtonalertArea->isChecked() ? 1 : 0;
    m_rule.bLineEnable = ui->radioButtonCordon->isChecked() ? 1 : 0;
    lineDirection(OrderL);
}

void CRegulationPainting::onChangedAlertAreaStatus()
{
    showLineButtons(false);
    m_rule.bAreaEnable = ui->radioButtonalertArea->isChecked() ? 1 : 0;
    m_rule.bLineEnable = ui->radioButtonCordon->isChecked() ? 1 : 0;
    // An area chosen by hand starts with four points: a regular polygon, or the loaded one when
    // m_nLoadedCount is 4.
    countCoordinate(4);
}

// Brings the line in m_rule into the wanted direction in three steps: take back what the canvas
// shows, set the direction code and, where needed, the end points, then redraw. Direction D alone
// uses code 1; L and R both use 0 and differ in the order of the two end points.
void CRegulationPainting::lineDirection(LineOrder order)
{
    // The operator's dragging on the canvas survives a change of direction.
    if (m_bLineLoaded && ui->labelVideo->mode() == CRegulationPaintMyLabel::Line)
        m_rule.stLine = *ui->labelVideo->ReturnLineDataValue();
    tagTavu_PEA_LINE_ENTRY_S& e = m_rule.stLine.stLineEntry[0];
    // Taken after the read-back, so it judges the line as it now stands. An empty line gets a
    // vertical default at x 4000: L and D run from y 0 to 8000, R from 8000 to 0.
    const bool empty = e.sX1 == 0 && e.sX2 == 0;
    auto set = [&e](int x1, int y1, int x2, int y2) {
        e.sX1 = short(x1);
        e.sY1 = short(y1);
        e.sX2 = short(x2);
        e.sY2 = short(y2);
    };
    auto swap = [&e] {
        std::swap(e.sX1, e.sX2);
        std::swap(e.sY1, e.sY2);
    };
    switch (order) {
    case OrderL:
        e.nLineDirection = 0;
        if (empty)
            set(4000, 0, 4000, 8000);
        else if (e.sX1 > e.sX2 && e.sY1 != e.sY2)
            swap();
        break;
    case OrderR:
        e.nLineDirection = 0;
        if (empty)
            set(4000, 8000, 4000, 0);
        else if (e.sY1 <= e.sY2)
            swap();
        break;
    case OrderD:
        e.nLineDirection = 1;
        if (empty)
            set(4000, 0, 4000, 8000);
        break;
    }
    redraw();
    // From here on the canvas has been given this rule's line, so the next direction change may
    // read it back.
    m_bLineLoaded = true;
}

void CRegulationPainting::onUpdateLineForbidDirectionL()
{
    lineDirection(OrderL);
}

void CRegulationPainting::onUpdateLineForbidDirectionR()
{
    lineDirection(OrderR);
}

void CRegulationPainting::onUpdateLineForbidDirectionD()
{
    lineDirection(OrderD);
}

// Only the points and their count change, so the side chosen for the area outlasts a new polygon.
// With 5 loaded points, asking for 6 makes a regular polygon and asking for 5 again returns the
// loaded one.
void CRegulationPainting::countCoordinate(int n)
{
    tagTavu_PEA_AREA_S& area = m_rule.stArea;
    if (n == m_nLoadedCount) {
        area.nPointCount = n;
        std::memcpy(area.stPoint, m_loadedPoints, sizeof area.stPoint);
    } else {
        CRegulationPolygon::regular(n, CRegulationPolygon::PerimeterStart, ui->labelVideo->width(), ui->labelVideo->height(),
                                    area.stPoint, &area.nPointCount);
    }
    redraw();
}

// Just the points come back from the canvas; the count in m_rule is kept and the side is set
// afterwards. In another mode the canvas has no area to give, and the points in m_rule stand.
void CRegulationPainting::areaDirection(int nDirection)
{
    // The polygon as the operator dragged it keeps its place when the side changes.
    if (ui->labelVideo->mode() == CRegulationPaintMyLabel::Area)
        std::memcpy(m_rule.stArea.stPoint, ui->labelVideo->ReturnRectDataValue()->stPoint, sizeof m_rule.stArea.stPoint);
    m_rule.stArea.nAreaDirection = nDirection;
    redraw();
}

void CRegulationPainting::onUpdateRectForbidDirectionR()
{
    areaDirection(1);
}

void CRegulationPainting::onUpdateRectForbidDirectionL()
{
    areaDirection(2);
}

// The codes differ between the shapes: D is 0 for an area but 1 for a line.
void CRegulationPainting::onUpdateRectForbidDirectionD()
{
    areaDirection(0);
}

void CRegulationPainting::onUpdateCapturePic(QString strPath)
{
    // Stored before the read, so later redraws use this path even if the read fails. A failure
    // that brings no refusal text passes without a message.
    m_strPicturePath = strPath;
    QString refusal;
    if (!CPictureReader::read(strPath, &refusal).isNull())
        redraw();
    else if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
}

void CRegulationPainting::onButtonOK()
{
    m_rule.bAreaEnable = ui->radioButtonalertArea->isChecked() ? 1 : 0;
    m_rule.bLineEnable = ui->radioButtonCordon->isChecked() ? 1 : 0;
    // The canvas's shape when it shows the chosen one; without a snapshot it shows none, and the
    // shape the buttons made is stored.
    const int mode = ui->labelVideo->mode();
    // At most one shape is read back and the other stays as m_rule has it. The whole structure is
    // taken, so direction and count come from the canvas too. This precedes accept(), so whoever
    // reacts to the closing already sees the final rule.
    if (m_rule.bLineEnable && mode == CRegulationPaintMyLabel::Line)
        m_rule.stLine = *ui->labelVideo->ReturnLineDataValue();
    else if (!m_rule.bLineEnable && m_rule.bAreaEnable && mode == CRegulationPaintMyLabel::Area)
        m_rule.stArea = *ui->labelVideo->ReturnRectDataValue();
    accept();
    emit getStrRulePea();
}

void CRegulationPainting::onButtonClear()
{
    if (m_rule.bLineEnable) {
        tagTavu_PEA_LINE_ENTRY_S& e = m_rule.stLine.stLineEntry[0];
        // Zero x values are what lineDirection() takes for an empty line. The direction code
        // stays, as do the count and side of an area in the other branch.
        e.sX1 = e.sY1 = e.sX2 = e.sY2 = 0;
    } else if (m_rule.bAreaEnable) {
        std::memset(m_rule.stArea.stPoint, 0, sizeof m_rule.stArea.stPoint);
    }
    redraw();
}

void CRegulationPainting::onButtonCancel()
{
    // The shapes go from the canvas; the working rule stays as it was.
    m_strPicturePath.clear();
    // The path is emptied first, so redraws made after the dialog is loaded again carry no old
    // picture until a new snapshot arrives.
    ui->labelVideo->initData(m_strPicturePath, ui->labelVideo->geometry(), nullptr);
    ui->labelVideo->setStyleSheet(QString());
    ui->labelVideo->clear();
    reject();
}
