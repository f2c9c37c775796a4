/*
 * Keeps column 0 visible by laying a second table view over the main one. Both views share one
 * model and one selection model, and their vertical scroll bars drive each other, so rows stay
 * level and selected together. Width and height changes in the main headers are copied to the
 * overlay, and updateFrozenTableGeometry fits it again after resizing, showing or inserting rows.
 * The overlay exists only after init was called with freeze set; until then the handlers do just
 * the plain table work.
 */
#include "widgets/freezetablewidget.h"

#include <QHeaderView>
#include <QScrollBar>

FreezeTableWidget::FreezeTableWidget(QWidget* parent, QAbstractItemModel*, bool)
    : QTableView(parent)
{
}

void FreezeTableWidget::init(QAbstractItemModel* model, bool freeze)
{
    setModel(model);
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    // Both views must scroll by pixels, since their scroll bar values are passed to each other
    // unchanged.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    if (!freeze)
        return;

    // init may run again for another model; the overlay and its connections are made once, or each
    // signal would be handled twice.
    const bool firstTime = !m_frozen;
    if (firstTime)
        m_frozen = new QTableView(this);
    m_frozen->setModel(model);
    // Keyboard input stays with the main table.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Viewport and overlay are siblings, so the overlay has to be above the viewport to be seen.
    viewport()->stackUnder(m_frozen);
    m_frozen->setObjectName(QStringLiteral("TableFrozen"));
    // This must follow setModel, which gives the view a selection model of its own.
    m_frozen->setSelectionModel(selectionModel());

    const int columns = model ? model->columnCount() : 0;
    for (int column = 1; column < columns; ++column)
        m_frozen->setColumnHidden(column, true);
    m_frozen->setColumnWidth(0, columnWidth(0));

    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->show();
    updateFrozenTableGeometry();
    m_frozen->setVerticalScrollMode(ScrollPerPixel);

    if (firstTime) {
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionWidth);
        connect(verticalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionHeight);
        connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        // The two connections do not loop, because setting a scroll bar to the value it already
        // has emits nothing.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionClicked, m_frozen, [this](int column) {
            m_frozen->sortByColumn(column, m_frozen->horizontalHeader()->sortIndicatorOrder());
        });
    }
    // Follow the rows of the model now shown, not of one set by an earlier call.
    disconnect(m_rowsInserted);
    // Slots run in the order they were connected. The views connected to the model in setModel, so
    // they know the new rows before updateRowHeight asks for their heights.
    if (model)
        m_rowsInserted = connect(model, &QAbstractItemModel::rowsInserted, this, &FreezeTableWidget::updateRowHeight);
}

void FreezeTableWidget::updateFrozenTableGeometry()
{
    if (!m_frozen)
        return;
    if (QAbstractItemModel* itemModel = model()) {
        const int rows = itemModel->rowCount();
        for (int row = 0; row < rows; ++row)
            m_frozen->setRowHeight(row, rowHeight(row));
    }
    // The overlay starts beside the row header and covers the header of column 0 too: with a row
    // header 30 wide, frame 1, column 80, viewport height 200 and column header 24, it is 80 x 224
    // at (31, 1).
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

void FreezeTableWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex != 0 || !m_frozen)
        return;
    m_frozen->setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::updateSectionHeight(int logicalIndex, int, int newSize)
{
    if (m_frozen)
        m_frozen->setRowHeight(logicalIndex, newSize);
}

void FreezeTableWidget::updateRowHeight(const QModelIndex& parent, int first, int last)
{
    // A valid parent means child rows of a tree model, which a table does not show.
    if (!m_frozen || parent.isValid())
        return;
    for (int row = first; row <= last; ++row)
        m_frozen->setRowHeight(row, rowHeight(row));
    updateFrozenTableGeometry();
}

void FreezeTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    updateFrozenTableGeometry();
}

QModelIndex FreezeTableWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (m_frozen && cursorAction == MoveLeft && current.column() > 0) {
        const int left = visualRect(current).topLeft().x();
        // With the scroll bar at 200, the cell at 30 and an overlay 80 wide, the new value is 150,
        // which moves the cell to 80.
        const int frozenWidth = m_frozen->columnWidth(0);
        // Scroll back so that the cell starts right of the overlay.
        if (left < frozenWidth)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth);
    }
    return current;
}

void FreezeTableWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Column 0 never needs scrolling to: it is held in place.
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}
