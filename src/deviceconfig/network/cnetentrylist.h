#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class QComboBox;

// The list of a record's offered entries (alarm centre, ARSP, DDNS): one item per offered entry,
// carrying the entry's index as item data, so that entries are reached by their index whatever
// gaps the device leaves. The form shows one entry at a time; when the selection moves, the shown
// entry's edits are handed to store before the next one is shown (a page that keeps them stores
// them, so A -> B -> A keeps both; a page that drops them passes a store that does nothing).
class CNetEntryList : public QObject
{
    Q_OBJECT

public:
    using EntryFn = std::function<void(int nEntry)>;

    // store writes the form into an entry, show fills the form from one. With bConnect false the
    // page connects the list's currentIndexChanged to a slot of its own that calls select().
    CNetEntryList(QComboBox* combo, EntryFn store, EntryFn show, QObject* parent = nullptr, bool bConnect = true);

    // Rebuilds the list from (entry index, text) pairs without storing anything, and shows the
    // entry of the first item (entry 0 when the list is empty).
    void rebuild(const QVector<QPair<int, QString>>& items);

    // The entry the form shows: the item data of the current item, 0 when the list is empty.
    int currentEntry() const;

    // The selection moved to item index (-1: nothing happens): the shown entry's edits are
    // stored, then the entry of that item is shown.
    void select(int index);

private:
    int entryOf(int index) const;

    QComboBox* m_pCombo;
    EntryFn m_store;
    EntryFn m_show;
    int m_nShownEntry = 0;
    bool m_bRebuilding = false;
};
