#pragma once

#include <QString>
#include <QTime>

class QDateTimeEdit;
class QTableView;
class QToolButton;
class QWidget;

// Controls that both tabs of the log page build alike.
class CLogForm
{
public:
    CLogForm() = delete;

    // A 220-pixel date-time edit of today at the given time, "yyyy-MM-dd hh:mm:ss", with a
    // calendar popup in the client's language and no context menu.
    static QDateTimeEdit* timeEdit(QWidget* parent, const QTime& time);
    // A tool button styled as the common buttons of the pages.
    static QToolButton* toolButton(const QString& strText, QWidget* parent);
    // "Previous Page" or "Next Page": 35 pixels high, at least 100 wide and as wide as its text
    // needs, disabled until a page answer offers it.
    static QToolButton* pageButton(const QString& strText, QWidget* parent);
    // A read-only table of whole-row single selection, rows 25 pixels high at the GUI scale, no
    // row header, the last column stretched, scroll bars named for the style sheet.
    static void setUpTable(QTableView* table);
};
