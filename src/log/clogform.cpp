/*
 * Builds the date-time edits, buttons and table settings of the log page in one place, so that its
 * tabs look and behave alike.
 */
#include "log/clogform.h"

#include "core/cmainini.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

QDateTimeEdit* CLogForm::timeEdit(QWidget* parent, const QTime& time)
{
    auto* edit = new QDateTimeEdit(QDateTime(QDate::currentDate(), time), parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    edit->setCalendarPopup(true);
    // calendarWidget() gives null unless the popup is switched on and the display format shows a
    // date, so this line has to follow the two settings above.
    edit->calendarWidget()->setLocale(CMainIni::currentLocal());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedWidth(220);
    return edit;
}

QToolButton* CLogForm::toolButton(const QString& strText, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(strText);
    button->setObjectName("CommonToolButton");
    return button;
}

QToolButton* CLogForm::pageButton(const QString& strText, QWidget* parent)
{
    QToolButton* button = toolButton(strText, parent);
    button->setFixedSize(100, 35);
    // No page has been queried yet; CLogInfoClient enables the button later with the result of
    // pagingState().
    button->setEnabled(false);
    return button;
}

void CLogForm::setUpTable(QTableView* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // A default height also reaches the rows added later, so it is set just once.
    table->verticalHeader()->setDefaultSectionSize(scaled(25));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalScrollBar()->setObjectName("VerticalScrollBar");
    table->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
}
