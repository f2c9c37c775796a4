#pragma once

#include <QList>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTableView;

// The list tables of the digital channel pages and dialogs: one look (no row header, last column
// stretched, whole single rows selected, no cell editing, scroll bars named for the style sheet)
// and centred, read-only cells.
class CChannelTables
{
public:
    // Puts the model into the view with the given headers and scaled column widths.
    static void setup(QTableView* view, QStandardItemModel* model, const QStringList& headers,
                      const QList<int>& widths);
    static QStandardItem* item(const QString& text);
};
