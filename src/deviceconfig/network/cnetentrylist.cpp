/*
 * Keeps a combo box and the form beside it in step: a move of the selection first hands the entry
 * being left to the store callback, then the new one to the show callback. By the time select()
 * runs the combo already points at the new item, so m_nShownEntry is what remembers whose values
 * the form holds.
 */
#include "deviceconfig/network/cnetentrylist.h"

#include <QComboBox>

CNetEntryList::CNetEntryList(QComboBox* combo, EntryFn store, EntryFn show, QObject* parent, bool bConnect)
    : QObject(parent), m_pCombo(combo), m_store(std::move(store)), m_show(std::move(show))
{
    if (bConnect)
        connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CNetEntryList::select);
}

void CNetEntryList::rebuild(const QVector<QPair<int, QString>>& items)
{
    // Clearing and refilling the combo moves its current index; without this flag select() would
    // store the form's old values into an entry.
    m_bRebuilding = true;
    m_pCombo->clear();
    for (const auto& item : items)
        m_pCombo->addItem(item.second, item.first);
    if (m_pCombo->count() > 0)
        m_pCombo->setCurrentIndex(0);
    m_bRebuilding = false;
    m_nShownEntry = entryOf(m_pCombo->currentIndex());
    m_show(m_nShownEntry);
}

int CNetEntryList::currentEntry() const
{
    return entryOf(m_pCombo->currentIndex());
}

int CNetEntryList::entryOf(int index) const
{
    if (index < 0 || index >= m_pCombo->count())
        return 0;
    bool ok = false;
    const int entry = m_pCombo->itemData(index).toInt(&ok);
    return ok ? entry : 0;
}

void CNetEntryList::select(int index)
{
    if (m_bRebuilding || index < 0)
        return;
    const int entry = entryOf(index);
    if (entry != m_nShownEntry)
        m_store(m_nShownEntry);
    m_show(entry);
    m_nShownEntry = entry;
}
