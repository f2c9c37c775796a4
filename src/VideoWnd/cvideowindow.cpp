/*
 * Keeps an ordered list of windows and a split count in one record, and turns them into a grid.
 * Adding, removing or changing the split touches only that record; the screen follows when
 * updateLayout rebuilds the grid from it. Enlarging works differently: changeShowMode leaves the
 * grid alone and only switches the visibility of the windows, so the split can come back without a
 * rebuild. A caller therefore edits the list, sets the split, and then asks for a layout.
 */
#include "VideoWnd/cvideowindow.h"

#include "VideoWnd/cvideowidget.h"

#include <QGridLayout>
#include <cmath>

CVideoWindow::CVideoWindow(QWidget* parent)
    : CVideoWindow(new CVideoWindowPrivate, parent)
{
}

// The page takes ownership of the record.
CVideoWindow::CVideoWindow(CVideoWindowPrivate* pPrivate, QWidget* parent)
    : QFrame(parent)
    , d(pPrivate ? pPrivate : new CVideoWindowPrivate)
{
}

CVideoWindow::~CVideoWindow()
{
    // Frees the record but none of the windows in its list. Those are QObject children and go with
    // their parent widget.
    delete d;
}

int CVideoWindow::appendWidget(CVideoWidget* pWidget)
{
    if (d->widgets.contains(pWidget))
        return -1;
    d->widgets.append(pWidget);
    return d->widgets.size() - 1;
}

void CVideoWindow::removeWidget(CVideoWidget* pWidget)
{
    // The window is neither hidden nor deleted, and the grid keeps its old cells until the next
    // updateLayout.
    d->widgets.removeOne(pWidget);
    // The split never counts more windows than the page holds.
    if (d->nShowCount > d->widgets.size())
        d->nShowCount = d->widgets.size();
}

void CVideoWindow::insetWidgets(int index, CVideoWidget* pWidget)
{
    // The index must name an existing position, so this cannot append, and an empty page refuses
    // every index. The split count stays as it is: inserting at 1 in a page showing 4 moves the
    // old window 3 to position 4, out of the split at the next layout.
    if (!pWidget || index < 0 || index >= d->widgets.size())
        return;
    d->widgets.insert(index, pWidget);
}

int CVideoWindow::removeWidgets(int n, CVideoWidget*& pFirst)
{
    if (n < 1 || d->widgets.isEmpty())
        return 0;
    // Left unset when nothing is removed, so the caller has to initialise pFirst. The removed
    // windows are not hidden here, unlike in removeLast; CVideoWnd::onCloseTab hides them itself.
    pFirst = d->widgets.first();
    int nRemoved = 0;
    while (nRemoved < n && !d->widgets.isEmpty()) {
        d->widgets.removeFirst();
        ++nRemoved;
    }
    if (d->nShowCount > d->widgets.size())
        d->nShowCount = d->widgets.size();
    return nRemoved;
}

int CVideoWindow::removeLast(int n, CVideoWidget*& pLast)
{
    if (n < 1 || d->widgets.isEmpty())
        return 0;
    int nRemoved = 0;
    while (nRemoved < n && !d->widgets.isEmpty()) {
        CVideoWidget* pWidget = d->widgets.takeLast();
        if (pWidget)
            pWidget->hide();
        // Overwritten on each round, so it ends as the removed window nearest the front: from A B
        // C D with n = 2, D and then C are taken and pLast is C.
        pLast = pWidget;
        ++nRemoved;
    }
    if (d->nShowCount > d->widgets.size())
        d->nShowCount = d->widgets.size();
    return nRemoved;
}

void CVideoWindow::SetShowWndNum(int n)
{
    if (n > d->widgets.size())
        n = d->widgets.size();
    if (n < 0)
        n = 0;
    if (n == d->nShowCount)
        return;
    d->nShowCount = n;
    // A split of 1 counts as single, for which changeShowMode has nothing to enlarge. A split of 0
    // is still ShowSplit.
    d->nShowMode = (n == 1) ? ShowSingle : ShowSplit;
}

int CVideoWindow::showWndNum() const
{
    return d->nShowCount;
}

int CVideoWindow::wndCount() const
{
    return d->widgets.size();
}

int CVideoWindow::showMode() const
{
    return d->nShowMode;
}

void* CVideoWindow::GetHWND(int i) const
{
    if (i < 0 || i >= d->nShowCount || i >= d->widgets.size())
        return nullptr;
    CVideoWidget* pWidget = d->widgets.at(i);
    return pWidget ? pWidget->GetFrameHWND() : nullptr;
}

CVideoWidget* CVideoWindow::getVideoWidget(int i) const
{
    if (i < 0)
        i += d->nShowCount;
    // Checked after the shift, so a negative index reaching too far back gives null: with 4 shown,
    // -1 becomes 3, but -5 becomes -1.
    if (i < 0 || i >= d->nShowCount || i >= d->widgets.size())
        return nullptr;
    return d->widgets.at(i);
}

void CVideoWindow::updateLayout()
{
    updatePages(true);
}

QVector<CVideoWindowCell> CVideoWindow::cellsForSplit(int n)
{
    // Cell j belongs to window j, so the order of the add calls decides which window gets the
    // large place. The cells must fill the grid without overlap: for 6, a 2x2 window and five
    // small ones cover 4 + 5 = 9 cells of a 3x3 grid.
    QVector<CVideoWindowCell> cells;
    if (n <= 0)
        return cells;
    cells.reserve(n);
    auto add = [&cells](int row, int column, int rowSpan = 1, int columnSpan = 1) {
        cells.append(CVideoWindowCell{row, column, rowSpan, columnSpan});
    };
    switch (n) {
    case 5:
        // One wide window at the bottom, four small ones above it.
        add(1, 0, 1, 4);
        for (int c = 0; c < 4; ++c)
            add(0, c);
        break;
    case 6:
        add(0, 0, 2, 2);
        add(0, 2);
        add(1, 2);
        for (int c = 0; c < 3; ++c)
            add(2, c);
        break;
    case 8:
        add(0, 0, 3, 3);
        for (int r = 0; r < 3; ++r)
            add(r, 3);
        for (int c = 0; c < 4; ++c)
            add(3, c);
        break;
    case 13:
        // A large window in the centre, surrounded by twelve.
        add(1, 1, 2, 2);
        for (int c = 0; c < 4; ++c)
            add(0, c);
        add(1, 0);
        add(1, 3);
        add(2, 0);
        add(2, 3);
        for (int c = 0; c < 4; ++c)
            add(3, c);
        break;
    case 20:
        add(0, 0, 3, 3);
        add(0, 3, 3, 3);
        for (int r = 3; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                add(r, c);
        break;
    default: {
        // The root is rounded down, so counts that are not squares grow downwards: 7 gives 2
        // columns and 4 rows, 16 gives 4 by 4. As n is at least 1 here, so is nColumns, and the
        // divisions below never divide by zero.
        const int nColumns = static_cast<int>(std::sqrt(static_cast<double>(n)));
        for (int j = 0; j < n; ++j)
            add(j / nColumns, j % nColumns);
        break;
    }
    }
    return cells;
}

void CVideoWindow::updatePages(bool bParentIsPage)
{
    // Hidden during the rebuild so that the windows are not repainted for each step.
    const bool bWasVisible = isVisible();
    if (bWasVisible)
        hide();

    // A widget accepts a layout only while it has none, so the old grid must go first. Deleting a
    // layout leaves the widgets it arranged alive.
    delete m_pGridLayout;
    m_pGridLayout = bParentIsPage ? new QGridLayout(this) : new QGridLayout();
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout->setSpacing(0);

    const int nShow = qMin(d->nShowCount, d->widgets.size());
    const QVector<CVideoWindowCell> cells = cellsForSplit(nShow);
    for (int j = 0; j < nShow; ++j) {
        CVideoWidget* pWidget = d->widgets.at(j);
        if (!pWidget)
            continue;
        const CVideoWindowCell& cell = cells.at(j);
        m_pGridLayout->addWidget(pWidget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    // Windows beyond the split stay in the list, merely hidden, and are ready when the split grows
    // again.
    for (int j = 0; j < d->widgets.size(); ++j) {
        if (CVideoWidget* pWidget = d->widgets.at(j))
            pWidget->setVisible(j < nShow);
    }

    if (bWasVisible)
        show();
}

void CVideoWindow::changeShowMode(void* hWnd)
{
    if (d->nShowMode == ShowSingle)
        return;
    if (d->nShowMode == ShowSplit) {
        // Enlarge only a window this page holds; an unknown handle would leave the page blank.
        bool bFound = false;
        for (CVideoWidget* pWidget : qAsConst(d->widgets)) {
            if (pWidget && pWidget->GetFrameHWND() == hWnd) {
                bFound = true;
                break;
            }
        }
        if (!bFound)
            return;
    }

    const bool bWasVisible = isVisible();
    if (bWasVisible)
        hide();

    if (d->nShowMode == ShowSplit) {
        // The other rows and columns collapse (spacing 0), so the one visible window fills the page.
        for (CVideoWidget* pWidget : qAsConst(d->widgets)) {
            if (pWidget)
                pWidget->setVisible(pWidget->GetFrameHWND() == hWnd);
        }
        d->nShowMode = ShowEnlarged;
    } else {
        // Back to the split: the first N windows in their places (at least the first window). An empty
        // page has nothing to show.
        const int nShow = qMin(qMax(d->nShowCount, 1), d->widgets.size());
        for (int j = 0; j < nShow; ++j) {
            if (CVideoWidget* pWidget = d->widgets.at(j))
                pWidget->setVisible(true);
        }
        d->nShowMode = ShowSplit;
    }

    if (bWasVisible)
        show();
}
