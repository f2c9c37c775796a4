/*
 * Edits one channel's detection rule: a load fills the working copy m_config, the radio and tool
 * buttons change it, and redraw() hands it to the canvas, which keeps its own copy for the mouse
 * to drag. Dragged shapes come back into m_config on OK and, for a line, when a direction button
 * is clicked. m_opened holds the state that Cancel restores. The rule type has to be set before
 * redraw(), since the canvas picks line or polygon from it. Without a snapshot path the canvas
 * takes no rule, so the shape appears once a picture has arrived.
 */
#include "deviceconfig/intelligent/cpeainhumanped.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "deviceconfig/intelligent/cpeainhumanpedlabel.h"
#include "widgets/cboxdialoglook.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <cmath>
#include <cstring>

namespace {

const int kPedPicture = 8192;

// Icons of the twelve tool buttons: three line directions, polygons of 3 to 8 points, three area
// directions.
const char* const kIcons[CPeaInHumanPed::Buttons] = {
    "/icons/banLeft.bmp",     "/icons/banRight.bmp",    "/icons/banDouble.bmp",   "/icons/selectSide3.bmp",
    "/icons/selectSide4.bmp", "/icons/selectSide5.bmp", "/icons/selectSide6.bmp", "/icons/selectSide7.bmp",
    "/icons/selectSide8.bmp", "/icons/rect1.bmp",       "/icons/rect2.bmp",       "/icons/rect3.bmp"};

// Tests bit n of a mask; the callers pass 0 to 7, well inside the 64 bits.
bool bit(unsigned long long mask, int n)
{
    return (mask >> n) & 1u;
}

} // namespace

// Builds and wires the form. The index of a polygon button equals its number of points (m_pTool[3]
// draws a triangle), which the loops here and in updateAreaSelect() rely on, so a new button must
// not shift these indices.
CPeaInHumanPed::CPeaInHumanPed(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BoxDialog_RregulationPainting"));
    setWindowTitle(QStringLiteral("CPeaInHumanPed")); // the title band shows its own text
    resize(850, 747);
    setMinimumSize(850, 0);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(scaled(10), scaled(40), scaled(10), scaled(10));
    grid->setHorizontalSpacing(scaled(15));
    grid->setVerticalSpacing(scaled(15));

    m_pCanvas = new CPeaInHumanPedLabel(this);
    m_pCanvas->setObjectName(QStringLiteral("labelVideo"));
    m_pCanvas->setFixedSize(scaled(800), scaled(450));
    m_pCanvas->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    m_pCanvas->setFrameShape(QFrame::Box);
    m_pCanvas->setFrameShadow(QFrame::Raised);
    grid->addWidget(m_pCanvas, 0, 0, 1, 2);

    m_pCordon = new QRadioButton(tr("Cordon"), this);
    m_pCordon->setObjectName(QStringLiteral("radioButtonCordon"));
    m_pArea = new QRadioButton(tr("alertArea"), this);
    m_pArea->setObjectName(QStringLiteral("radioButtonalertArea"));
    for (QRadioButton* r : {m_pCordon, m_pArea})
        r->setFixedHeight(scaled(30));
    grid->addWidget(m_pCordon, 1, 0);
    grid->addWidget(m_pArea, 1, 1);

    auto* tools1 = new QHBoxLayout;
    auto* tools2 = new QHBoxLayout;
    for (int i = 0; i < Buttons; ++i) {
        QToolButton* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("toolButton_%1").arg(i + 1));
        b->setText(QStringLiteral("..."));
        b->setFixedSize(scaled(48), scaled(48));
        b->setIconSize(QSize(scaled(48), scaled(48)));
        b->setIcon(QIcon(CStyleManager::styleDir() + QLatin1String(kIcons[i])));
        m_pTool[i] = b;
        (i < 9 ? tools1 : tools2)->addWidget(b);
    }
    tools1->addStretch();
    tools2->addStretch();
    grid->addLayout(tools1, 2, 0, 1, 2);
    grid->addLayout(tools2, 3, 0, 1, 2);

    m_pTraces = new QCheckBox(tr("Show traces"), this);
    m_pTraces->setObjectName(QStringLiteral("checkBoxTraces"));
    m_pTraces->setFixedHeight(scaled(25));
    m_pRule = new QCheckBox(tr("DisplayRegulation"), this);
    m_pRule->setObjectName(QStringLiteral("checkBoxRegulation"));
    grid->addWidget(m_pTraces, 4, 0);
    grid->addWidget(m_pRule, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pOk = new QPushButton(tr("OK"), this);
    m_pClear = new QPushButton(tr("Clear"), this);
    m_pClear->setObjectName(QStringLiteral("pushButtonClear"));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pOk->setObjectName(QStringLiteral("CommonToolButton"));
    m_pCancel->setObjectName(QStringLiteral("CommonToolButton"));
    for (QPushButton* b : {m_pOk, m_pClear, m_pCancel}) {
        b->setFixedSize(scaled(75), scaled(25));
        buttons->addWidget(b);
    }
    buttons->addSpacing(80);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // The screen's own left and top count because a primary screen need not start at (0, 0). On
    // 1920 by 1080 from (0, 0), a dialog of 850 by 747 goes to (535, 166).
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }

    connect(m_pTool[0], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateLineForbidDirectionL);
    connect(m_pTool[1], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateLineForbidDirectionR);
    connect(m_pTool[2], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateLineForbidDirectionD);
    for (int n = 3; n <= 8; ++n)
        connect(m_pTool[n], &QToolButton::clicked, this, [this, n] { countCoordinate(n); });
    // Area directions are numbered the other way round from the line's: the R slot stores 0 and
    // the L slot 1, while for a line L stores 0 and R stores 1.
    connect(m_pTool[9], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateRectForbidDirectionR);
    connect(m_pTool[10], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateRectForbidDirectionL);
    connect(m_pTool[11], &QToolButton::clicked, this, &CPeaInHumanPed::onUpdateRectForbidDirectionD);
    // clicked() comes from the user, not from setChecked(), so setGainDataValue() has to call the
    // update methods itself.
    connect(m_pCordon, &QRadioButton::clicked, this, &CPeaInHumanPed::onChangedCordonStatus);
    connect(m_pArea, &QRadioButton::clicked, this, &CPeaInHumanPed::onChangedAlertAreaStatus);
    connect(m_pOk, &QPushButton::clicked, this, &CPeaInHumanPed::onButtonOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CPeaInHumanPed::onButtonCancel);
    connect(m_pClear, &QPushButton::clicked, this, &CPeaInHumanPed::onButtonClear);

    // Until the first load only what every rule has is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTool[0], m_pTool[1], m_pTool[9], m_pTool[10], m_pTraces,
                                                      m_pRule})
        w->hide();
}

// Takes over settings and ability, then shows the matching controls and draws the rule. A null
// ability counts as all zeros, which hides both radio buttons and both check boxes. With a null
// configuration the working copy, the ability and the buttons keep what they had.
void CPeaInHumanPed::setGainDataValue(const tagTavu_HumanDectionCfg* pConfig,
                                      const tagTavu_HumanDectionAbility* pAbility)
{
    // onButtonCancel() removes the style sheet, so each load sets it again, before the null check.
    m_pCanvas->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    if (!pConfig)
        return;
    // Makes the first lineDirection() of this load use the loaded line; the canvas may still hold
    // the previous one.
    m_bLineLoaded = false;
    m_config = *pConfig;
    m_ability = pAbility ? *pAbility : tagTavu_HumanDectionAbility{};
    m_opened = m_config;
    m_pCordon->setVisible(m_ability.bSupportLine & 1);
    m_pArea->setVisible(m_ability.bSupportArea & 1);
    Tavu_Pellam_IA_PD_RULES_S& rule = m_config.stRule;
    if (rule.nRuleType == 1) {
        // m_loaded has eight entries, so a count of 12 is taken as 8 and a negative one as 0.
        m_nLoadedCount = std::max(0, std::min(rule.stArea.nPointCount, 8));
        m_pArea->setChecked(true);
        m_pCordon->setChecked(false);
        // Goes before the show() below, since it sets the same button from the ability mask.
        updateAreaSelect();
        // A loaded area rule offers the both-ways direction whatever the ability says.
        m_pTool[11]->show();
        m_pClear->hide();
        // Points past the count keep what an earlier load left there.
        std::memcpy(m_loaded, rule.stArea.stPoint, sizeof m_loaded[0] * size_t(m_nLoadedCount));
        // The count equals m_nLoadedCount here, so this copies m_loaded back and writes the
        // limited count into the working copy.
        countCoordinate(m_nLoadedCount);
    } else {
        // Any rule type but 1 is shown as a line.
        m_pCordon->setChecked(true);
        m_pArea->setChecked(false);
        updateLineSelect();
        lineByDirection();
    }
    m_pTraces->setVisible(m_ability.bSupportShowTrace & 1);
    m_pRule->setVisible(m_ability.bSupportShowRule & 1);
    m_pTraces->setChecked(m_config.nShowTrace != 0);
    m_pRule->setChecked(m_config.nShowRule != 0);
}

// Runs the direction slot for the stored value, which also draws the line. Values other than 0 and
// 2 end as 1: a stored 5 is rewritten to 1 in the working copy.
void CPeaInHumanPed::lineByDirection()
{
    const int direction = m_config.stRule.stLine.nLineDirection;
    if (direction == 2)
        onUpdateLineForbidDirectionD();
    else if (direction == 0)
        onUpdateLineForbidDirectionL();
    else
        onUpdateLineForbidDirectionR();
}

// Mask bits 0 to 2 belong to tools 0 to 2 and to the same numbers in nLineDirection: a mask of 5
// offers tools 0 and 2.
void CPeaInHumanPed::updateLineSelect()
{
    const bool line = m_ability.bSupportLine & 1;
    for (int i = 0; i < 3; ++i)
        m_pTool[i]->setVisible(line && bit(m_ability.nLineDirectionMask, i));
    for (int i = 3; i < Buttons; ++i)
        m_pTool[i]->hide();
}

// A polygon of n points has bit n - 1 of the shape mask: 12 (bits 2 and 3) offers three and four
// points. Direction bits 0 to 2 belong to tools 9 to 11 and to the same numbers in nAreaDirection.
void CPeaInHumanPed::updateAreaSelect()
{
    const bool area = m_ability.bSupportArea & 1;
    for (int i = 0; i < 3; ++i)
        m_pTool[i]->hide();
    for (int n = 3; n <= 8; ++n)
        m_pTool[n]->setVisible(area && bit(m_ability.nAreaShapeMask, n - 1));
    for (int i = 0; i < 3; ++i)
        m_pTool[9 + i]->setVisible(area && bit(m_ability.nAreaDirectionMask, i));
}

// The canvas copies the shape from the rule and drops its own, so a dragged line must be fetched
// first, as lineDirection() does. The canvas may also write to the rule: a negative line direction
// becomes 2.
void CPeaInHumanPed::redraw()
{
    m_pCanvas->initData(m_strPicture, m_pCanvas->geometry(), &m_config.stRule);
}

// Fetches the line the user dragged, since the redraw would put it back in its old place, then
// sets the direction. The fetch is skipped on the first call after a load and while the canvas is
// not in Line mode, when its line would be an old one.
void CPeaInHumanPed::lineDirection(int nDirection)
{
    tagTavu_HumanRuleLine& line = m_config.stRule.stLine;
    if (m_bLineLoaded && m_pCanvas->mode() == CPeaInHumanPedLabel::Line)
        line = *m_pCanvas->ReturnLineDataValue();
    // Goes after the fetch, which overwrites the whole line, direction included.
    line.nLineDirection = nDirection;
    // An empty line becomes a vertical one down the middle; its direction alone decides the side of
    // its arrow.
    if (line.sX1 == 0 && line.sX2 == 0) {
        // On a canvas of 800 by 450 pixels this runs from (390.6, 0) to (390.6, 439.5), as 8192
        // stands for the full width or height.
        line.sX1 = 4000;
        line.sY1 = 0;
        line.sX2 = 4000;
        line.sY2 = 8000;
    }
    redraw();
    m_bLineLoaded = true;
}

void CPeaInHumanPed::onUpdateLineForbidDirectionL()
{
    lineDirection(0);
}

void CPeaInHumanPed::onUpdateLineForbidDirectionR()
{
    lineDirection(1);
}

void CPeaInHumanPed::onUpdateLineForbidDirectionD()
{
    lineDirection(2);
}

// Asking for the loaded number of points undoes the edits of those points, because m_loaded is
// written on load only. An n outside 3 to 8 that is not the loaded count leaves the area as it is
// and just redraws. The direction is kept in each case.
void CPeaInHumanPed::countCoordinate(int n)
{
    tagTavu_HumanRuleArea& area = m_config.stRule.stArea;
    // With a loaded count of 0, n = 0 ends here too: the area then waits for a polygon button.
    if (n == m_nLoadedCount) {
        area.nPointCount = n;
        std::memcpy(area.stPoint, m_loaded, sizeof area.stPoint);
    } else if (n >= 3 && n <= 8) {
        const int w = m_pCanvas->width();
        const int h = m_pCanvas->height();
        // Half the interior angle is taken off 270 degrees. For n = 4 the step is 90 and the start
        // 270 - 45 = 225, so the corners run clockwise on the screen from the upper left, as y
        // grows downwards. Integer division gives n = 7 a step of 51, which leaves its closing
        // side slightly longer.
        const int step = 360 / n;
        const int start = 270 - ((n - 2) * 180 / n) / 2;
        const int cx = w / 2;
        const int cy = h / 2;
        const float radius = 150 * CMainIni::GetGuiScale();
        // Points past n must not keep corners of the previous polygon.
        for (int i = 0; i < 8; ++i)
            area.stPoint[i] = {0, 0};
        for (int i = 0; i < n; ++i) {
            // For n = 4 and i = 0 on an 800 by 450 canvas at scale 1, x = 400 - 106.3 is cut to
            // 293 and y = 225 - 105.9 to 119, stored as 3000 and 2166.
            const double a = (start + step * i) * 3.14 / 180;
            const int x = int(cx + radius * std::cos(a));
            const int y = int(cy + radius * std::sin(a));
            // The same mapping as every point drawn over the picture.
            area.stPoint[i].sX = CPeaInHumanPedLabel::toPicture(x, w);
            area.stPoint[i].sY = CPeaInHumanPedLabel::toPicture(y, h);
        }
        area.nPointCount = n;
        m_nLastPolygon = n;
    }
    redraw();
}

void CPeaInHumanPed::onUpdateRectForbidDirectionR()
{
    m_config.stRule.stArea.nAreaDirection = 0;
    redraw();
}

void CPeaInHumanPed::onUpdateRectForbidDirectionL()
{
    m_config.stRule.stArea.nAreaDirection = 1;
    redraw();
}

void CPeaInHumanPed::onUpdateRectForbidDirectionD()
{
    m_config.stRule.stArea.nAreaDirection = 2;
    redraw();
}

// The status slots call this before they redraw, so that the canvas gets the new kind. With
// neither button checked the type stays.
void CPeaInHumanPed::setRuleType()
{
    if (m_pCordon->isChecked())
        m_config.stRule.nRuleType = 0;
    else if (m_pArea->isChecked())
        m_config.stRule.nRuleType = 1;
}

// Draws the line of the working copy and leaves its area data alone. Coming from a polygon,
// lineDirection() does not read the canvas, whose mode is still Area.
void CPeaInHumanPed::onChangedCordonStatus()
{
    m_pCordon->setEnabled(true);
    updateLineSelect();
    m_pClear->hide();
    setRuleType();
    lineByDirection();
}

// Starts again from the loaded points, whatever was drawn before the switch.
void CPeaInHumanPed::onChangedAlertAreaStatus()
{
    m_pArea->setEnabled(true);
    updateAreaSelect();
    m_pClear->hide();
    setRuleType();
    countCoordinate(m_nLoadedCount);
}

// Stores the path first, since redraw() takes it from m_strPicture. The read here only tests the
// file; the canvas reads it again in initData(). A failure without a refusal text passes silently.
void CPeaInHumanPed::onUpdateCapturePic(const QString& strPath)
{
    m_strPicture = strPath;
    QString refusal;
    if (!CPictureReader::read(strPath, &refusal).isNull())
        redraw();
    else if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
}

// The rule type comes first because the choice of shape below depends on it. accept() and the
// signal come last, so whoever they reach finds workingCopy() complete. With neither radio button
// checked, type and enable flag stay as they were.
void CPeaInHumanPed::onButtonOK()
{
    Tavu_Pellam_IA_PD_RULES_S& rule = m_config.stRule;
    if (m_pCordon->isChecked()) {
        rule.bEnable = 1;
        rule.nRuleType = 0;
    } else if (m_pArea->isChecked()) {
        rule.bEnable = 1;
        rule.nRuleType = 1;
    }
    // The shape is taken from the canvas only when it holds this rule's kind.
    if (rule.nRuleType == 0 && m_pCanvas->mode() == CPeaInHumanPedLabel::Line)
        rule.stLine = *m_pCanvas->ReturnLineDataValue();
    else if (rule.nRuleType == 1 && m_pCanvas->mode() == CPeaInHumanPedLabel::Area)
        rule.stArea = *m_pCanvas->ReturnRectDataValue();
    m_config.nShowTrace = m_pTraces->isChecked() ? 1 : 0;
    m_config.nShowRule = m_pRule->isChecked() ? 1 : 0;
    // A later Cancel returns to these edits, not to the state before them.
    m_opened = m_config;
    accept();
    emit getStrRulePea();
}

// Zeroes coordinates only: direction, point count and m_loaded stay. An emptied line gets the
// default position at the next direction click, and the loaded polygon can be recalled with its
// own button.
void CPeaInHumanPed::onButtonClear()
{
    Tavu_Pellam_IA_PD_RULES_S& rule = m_config.stRule;
    if (rule.nRuleType == 0) {
        rule.stLine.sX1 = rule.stLine.sY1 = rule.stLine.sX2 = rule.stLine.sY2 = 0;
    } else if (rule.nRuleType == 1) {
        for (tagTavu_HumanRulePoint& p : rule.stArea.stPoint)
            p = {0, 0};
    }
    redraw();
}

void CPeaInHumanPed::onButtonCancel()
{
    // Every change since the dialog was opened is dropped.
    m_config = m_opened;
    // The next direction call must not fetch the line the canvas still holds.
    m_bLineLoaded = false;
    m_strPicture.clear();
    // With an empty path the canvas drops its points and paints neither picture nor rule until the
    // next snapshot.
    m_pCanvas->initData(m_strPicture, m_pCanvas->geometry(), nullptr);
    m_pCanvas->setStyleSheet(QString());
    m_pCanvas->clear();
    reject();
}

// Taken again here because a load can still alter m_config after setting m_opened, for instance by
// filling in the default line.
void CPeaInHumanPed::showEvent(QShowEvent* event)
{
    m_opened = m_config;
    QDialog::showEvent(event);
}

void CPeaInHumanPed::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd(), tr("Regulation Painting"));
    QDialog::paintEvent(event);
}

// The mask depends on the size, so each resize needs a new one.
void CPeaInHumanPed::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}

// A frameless window has no title bar of the system to drag, so a press off the canvas starts
// moving the dialog. Presses on the canvas arrive here too, since QLabel leaves them to its
// parent, and have to be kept out.
void CPeaInHumanPed::mousePressEvent(QMouseEvent* event)
{
    if (!m_pCanvas->geometry().contains(event->pos())) {
        m_bDragging = true;
        CBoxDialogLook::pressed(this, event, &m_dragOffset);
    }
    QDialog::mousePressEvent(event);
}

void CPeaInHumanPed::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && !m_pCanvas->geometry().contains(event->pos()))
        CBoxDialogLook::moved(this, event, m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CPeaInHumanPed::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}
