// The rows of a page as an operator reads them, top down and each left to right, and the Tab chain
// that should walk them in the same order.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <climits>

namespace KestoTest {

// The widgets of each row, left to right; the rows top down.
using PageRows = QVector<QVector<QWidget*>>;

// Where the rows break their order, one line each (empty: they keep it). Each widget is shown; the
// widgets of a row share their middle (within 2 pixels) and stand left to right, none over the
// next; each row starts below the lowest edge of the row above.
inline QStringList rowsOutOfOrder(QWidget* page, const PageRows& rows)
{
    QStringList faults;
    const auto at = [page](QWidget* w) { return QRect(w->mapTo(page, QPoint()), w->size()); };
    int above = -1; // the lowest edge of the row above
    for (int r = 0; r < rows.size(); ++r) {
        int top = INT_MAX, bottom = -1, right = -1;
        const int middle = at(rows[r].first()).center().y();
        for (QWidget* w : rows[r]) {
            const QString name = QStringLiteral("row %1: %2").arg(r).arg(w->objectName());
            if (!w->isVisible()) {
                faults << name + QStringLiteral(" not shown");
                continue;
            }
            const QRect g = at(w);
            if (qAbs(g.center().y() - middle) > 2)
                faults << name + QStringLiteral(" off the row's middle");
            if (g.left() <= right)
                faults << name + QStringLiteral(" not right of the widget before it");
            right = g.right();
            top = qMin(top, g.top());
            bottom = qMax(bottom, g.bottom());
        }
        if (top <= above)
            faults << QStringLiteral("row %1 over the row above").arg(r);
        above = bottom;
    }
    return faults;
}

// The rows' widgets Tab should stop at, in row order: all but the labels, by object name.
inline QStringList rowTabStops(const PageRows& rows)
{
    QStringList stops;
    for (const QVector<QWidget*>& row : rows)
        for (QWidget* w : row)
            if (!qobject_cast<QLabel*>(w))
                stops << w->objectName();
    return stops;
}

// Where Tab stops, from `first` round the focus chain back to it: the widgets of the page that are
// shown, enabled and take focus by Tab, each named by the row widget it is or lies in (a row of
// channel buttons by its frame, a spin box's edit by its box); a stop in no row widget reads
// "? " and its class. Stops in a row widget one after the other count once.
inline QStringList tabChain(QWidget* page, QWidget* first, const PageRows& rows)
{
    QHash<QWidget*, QString> names;
    for (const QVector<QWidget*>& row : rows)
        for (QWidget* w : row)
            names.insert(w, w->objectName());
    QStringList chain;
    QWidget* w = first;
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && page->isAncestorOf(w)) {
            QWidget* named = w;
            while (named && !names.contains(named))
                named = named->parentWidget();
            const QString name = named ? names.value(named) : QStringLiteral("? %1").arg(w->metaObject()->className());
            if (chain.isEmpty() || chain.last() != name)
                chain << name;
        }
        w = w->nextInFocusChain();
    } while (w != first);
    return chain;
}

} // namespace KestoTest
