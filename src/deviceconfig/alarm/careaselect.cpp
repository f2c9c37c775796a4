/*
 * Lets the operator mark cells of a grid and stores them as one bit mask per row. The counts and
 * masks are handed in first, each show copies them into the grid widget, and OK packs the grid
 * back into the masks for the caller to fetch. Until OK, edits live only in the grid. The same
 * build step serves two arrangements, with the grid class and button layout chosen by the kind
 * passed to the constructor.
 */
#include "deviceconfig/alarm/careaselect.h"

#include "widgets/cboxdialoglook.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "deviceconfig/alarm/chymotiondetectarea.h"
#include "widgets/cfixedsize.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include <cstring>

// The public constructor gives the cell grid; the outline kind can be chosen only by a derived
// class through the protected constructor.
CAreaSelect::CAreaSelect(QWidget* parent) : CAreaSelect(parent, CellGrid)
{
}

CAreaSelect::CAreaSelect(QWidget* parent, GridKind kind) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("BoxDialog_CAreaSelect"));
    std::memset(m_masks, 0, sizeof m_masks);
    build(kind);
}

void CAreaSelect::build(GridKind kind)
{
    setWindowTitle(tr("Area Selection Setting"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(6);
    CFixedSize::margins(layout, 10, 40, 10, 20);
    // This label only reserves the grid's place in the layout. The grid itself is not in the
    // layout and is positioned by hand over the label.
    auto* region = new QLabel(this);
    region->setObjectName(QStringLiteral("labelSelectArea"));
    m_pSelectAll = new QToolButton(this);
    m_pSelectAll->setText(tr("Select All"));
    m_pOk = new QToolButton(this);
    m_pOk->setText(tr("OK"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("labelSelectColor"));
    const QColor back = CStyleManager::color(36);
    swatch->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);}").arg(back.red()).arg(back.green()).arg(back.blue()));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    if (kind == CellGrid) {
        // Region over six columns; under it Select All, OK, Cancel and the legend of clear cells.
        layout->addWidget(region, 0, 0, 1, 6);
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
        layout->addWidget(m_pSelectAll, 2, 0);
        layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 2, 1);
        layout->addWidget(m_pOk, 2, 2);
        layout->addWidget(m_pCancel, 2, 3);
        layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 2, 4);
        auto* caption = new QLabel(tr("UnSelect"), this);
        caption->setObjectName(QStringLiteral("labelSelect"));
        row->addWidget(swatch);
        row->addWidget(caption);
        layout->addLayout(row, 2, 5);
        swatch->setFixedSize(scaled(60, 25));
    } else {
        // Region over rows 0 and 1 and five columns, the swatch in its cell (1, 1) without a size
        // of its own; under them Select All, and OK and Cancel between two spacers.
        layout->addWidget(region, 0, 0, 2, 5);
        layout->addWidget(swatch, 1, 1);
        layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
        layout->addWidget(m_pSelectAll, 3, 1);
        row->addItem(new QSpacerItem(238, 20, QSizePolicy::Expanding));
        row->addWidget(m_pOk);
        row->addWidget(m_pCancel);
        row->addItem(new QSpacerItem(238, 20, QSizePolicy::Expanding));
        layout->addLayout(row, 3, 3);
        // This replaces the spacing of 6 set when the row was created, so OK and Cancel stand
        // further apart in this arrangement.
        row->setSpacing(scaled(40));
    }
    region->setFixedSize(scaled(700, 400));
    CFixedSize::size({m_pSelectAll, m_pOk, m_pCancel}, 75, 25);
    // The width is the region's 700 plus the left and right margins of 10 each. A change to one of
    // these needs the others adjusted.
    setFixedSize(scaled(720, 550));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // setFixedSize has already resized the label, so its size is right here although the layout
    // has not run yet.
    const QSize area = region->size();
    if (kind == CellGrid)
        m_pGrid = new CMotionDetectArea(this, area.width(), area.height());
    else
        m_pGrid = new CHYMotionDetectArea(this, area.width(), area.height());
    // The offsets repeat the layout's left margin of 10 and top margin of 40, which puts the grid
    // exactly over the label's place.
    m_pGrid->move(scaled(10), scaled(40));
    region->hide();
    // The hidden label keeps its place in the layout, so the buttons stay under the grid.
    QSizePolicy keep = region->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    region->setSizePolicy(keep);

    connect(m_pOk, &QToolButton::clicked, this, &CAreaSelect::onbtnOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CAreaSelect::onbtnCancel);
    connect(m_pSelectAll, &QToolButton::clicked, this, &CAreaSelect::onSelectAll);
    for (QToolButton* b : {m_pOk, m_pCancel, m_pSelectAll})
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

bool CAreaSelect::setAreaSelectInfo(short nRows, short nCols, const unsigned int* pMasks)
{
    if (!pMasks) {
        // No region: the counts are taken as given and every mask is cleared. Only the 32 masks
        // (and their 32 bits) are ever read or packed, whatever the counts say.
        std::memset(m_masks, 0, sizeof m_masks);
        m_nRows = nRows;
        m_nCols = nCols;
        return false;
    }
    return SetRowCol(pMasks, nRows, nCols);
}

bool CAreaSelect::SetRowCol(const unsigned int* pMasks, short nRows, short nCols)
{
    // Everything is checked before anything is written, so a refused call keeps the previous
    // region. The upper limit of 32 also keeps the copy below inside m_masks.
    if (!pMasks || nRows < 1 || nRows > MaskCount || nCols < 1 || nCols > MaskCount)
        return false;
    // Only nRows masks are copied, so the rest must be cleared first: with 18 rows, masks 18 to 31
    // become 0 instead of keeping bits of an earlier region.
    std::memset(m_masks, 0, sizeof m_masks);
    std::memcpy(m_masks, pMasks, sizeof(unsigned int) * size_t(nRows));
    m_nRows = nRows;
    m_nCols = nCols;
    return true;
}

void CAreaSelect::getAreaSelectInfo(unsigned int* pMasks) const
{
    // All 32 masks are copied whatever the row count is, so the target needs room for the full
    // array.
    if (pMasks)
        std::memcpy(pMasks, m_masks, sizeof m_masks);
}

void CAreaSelect::setBackImg(const QString& strPath)
{
    m_pGrid->SetBackImgFile(strPath);
}

void CAreaSelect::iniDlg()
{
    ShowInformation();
}

void CAreaSelect::ShowInformation()
{
    // If the grid refuses the counts, no cell is set from the masks.
    if (!m_pGrid->SetGridRowCol(short(m_nRows), short(m_nCols)))
        return;
    // Bit j of mask i becomes cell (i, j): a mask of 5 in row 2 sets columns 0 and 2 and clears
    // the others.
    for (int i = 0; i < maskRows(); ++i)
        for (int j = 0; j < maskCols(); ++j)
            m_pGrid->SetGridValue(i, j, (m_masks[i] >> j) & 1u);
    m_pGrid->update();
}

void CAreaSelect::onbtnOK()
{
    // Each mask is rebuilt from 0, so cells cleared in the grid lose their bit. With columns 0 and
    // 3 set, the mask is 1 + 8 = 9. maskCols() keeps j below 32, the limit for shifting a 32-bit
    // value.
    for (int i = 0; i < maskRows(); ++i) {
        unsigned int mask = 0;
        for (int j = 0; j < maskCols(); ++j) {
            if (m_pGrid->GetGridValue(i, j))
                mask |= 1u << j;
        }
        m_masks[i] = mask;
    }
    accept();
}

void CAreaSelect::onbtnCancel()
{
    // The masks were not touched while editing, so nothing has to be undone; the next show fills
    // the grid from them again.
    close();
}

void CAreaSelect::onSelectAll()
{
    // The loop runs over the grid's own size and changes the grid only; the masks follow when OK
    // is pressed.
    for (int i = 0; i < m_pGrid->rows(); ++i)
        for (int j = 0; j < m_pGrid->cols(); ++j)
            m_pGrid->SetGridValue(i, j, 1);
    m_pGrid->update();
}

void CAreaSelect::mousePressEvent(QMouseEvent* event)
{
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CAreaSelect::mouseMoveEvent(QMouseEvent* event)
{
    // Only the strip above the grid drags the window, so that drawing over cells does not move it:
    // a move at y = 40 counts, one at y = 41 does not.
    if (event->pos().y() <= 40)
        CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CAreaSelect::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CAreaSelect::resizeEvent(QResizeEvent* event)
{
    // The mask is tied to the window's size and has to be made again whenever that changes.
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}

void CAreaSelect::showEvent(QShowEvent* event)
{
    // Loading here rather than in the constructor lets the page set the region at any time before
    // the dialog is shown.
    iniDlg();
    QDialog::showEvent(event);
}
