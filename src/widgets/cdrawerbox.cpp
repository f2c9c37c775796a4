/*
 * Stacks titles and sections in one vertical layout and decides which section is open. Both ways
 * of adding an item end in appendItem(), which hides the section and connects the item's press to
 * setCurrentItem(). That method moves m_currentItem and m_currentSection together; in
 * multi-selection mode it leaves them alone and only flips the pressed item.
 */
#include "widgets/cdrawerbox.h"

#include "widgets/cdrawerboxitem.h"

#include <QVBoxLayout>

CDrawerBox::CDrawerBox(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setObjectName(QStringLiteral("CDrawerBox"));
}

CDrawerBoxItem* CDrawerBox::addItem(const QString& title, QWidget* section)
{
    auto* item = new CDrawerBoxItem(title, section);
    // Setting the same widget again leaves exactly one link between title and section.
    item->setWidget(section);
    appendItem(item, section);
    return item;
}

void CDrawerBox::addItem(CDrawerBoxItem* item)
{
    // A second entry would also connect the item twice, and in multi-selection mode one press
    // would then flip it twice, to no effect.
    if (!item || m_items.contains(item))
        return;
    appendItem(item, item->widget());
}

void CDrawerBox::appendItem(CDrawerBoxItem* item, QWidget* section)
{
    item->setAlignment(m_textAlignment);
    m_layout->addWidget(item);
    m_items.append(item);
    if (section) {
        m_sections.insert(item, section);
        m_layout->addWidget(section);
        section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        section->hide();
    }
    connect(item, &CDrawerBoxItem::pressed, this, qOverload<CDrawerBoxItem*>(&CDrawerBox::setCurrentItem));
}

void CDrawerBox::removeItem(CDrawerBoxItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    m_layout->removeWidget(item);
    m_items.removeOne(item);
    // The QPointer is null if the section was already deleted elsewhere, and then there is nothing
    // to take out of the layout.
    const QPointer<QWidget> section = m_sections.take(item);
    if (section)
        m_layout->removeWidget(section);
    delete item;
    // Both are cleared, so no pointer to the deleted item is kept and currentIndex() returns -1.
    if (m_currentItem == item) {
        m_currentItem = nullptr;
        m_currentSection = nullptr;
    }
}

int CDrawerBox::currentIndex() const
{
    return m_currentItem ? m_items.indexOf(m_currentItem) : -1;
}

CDrawerBoxItem* CDrawerBox::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QWidget* CDrawerBox::section(CDrawerBoxItem* item) const
{
    return m_sections.value(item);
}

void CDrawerBox::setMultiSelectionEnable(bool enable)
{
    m_multiSelection = enable;
}

void CDrawerBox::setItemAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

void CDrawerBox::setTextAlignment(Qt::Alignment alignment)
{
    // Items get this in appendItem(), so it applies to those added afterwards.
    m_textAlignment = alignment;
}

void CDrawerBox::setSizeConstraint(QLayout::SizeConstraint constraint)
{
    m_layout->setSizeConstraint(constraint);
}

QSize CDrawerBox::sizeHint() const
{
    return QSize(200, 200);
}

void CDrawerBox::setCurrentItem(CDrawerBoxItem* item)
{
    // Only items of this box can become current.
    if (!item || !m_items.contains(item))
        return;
    if (m_multiSelection) {
        item->setChecked(!item->isChecked());
        return;
    }
    // The first pair of signals carries the old item, the second pair the new one. With item 0
    // open, pressing item 1 reports 0 as changing and 1 as changed; with no item current before,
    // null and -1 are reported as changing.
    emit currentItemChanging(m_currentItem);
    emit currentItemChanging(currentIndex());
    if (m_currentItem)
        m_currentItem->setChecked(false);
    if (m_currentSection)
        m_currentSection->hide();
    m_currentItem = item;
    m_currentSection = m_sections.value(item);
    item->setChecked(true);
    if (m_currentSection)
        m_currentSection->show();
    emit currentItemChanged(item);
    emit currentItemChanged(currentIndex());
}

void CDrawerBox::setCurrentItem(int index)
{
    if (index < 0) {
        if (!m_multiSelection && m_currentItem)
            m_currentItem->setChecked(false);
        return;
    }
    if (index >= m_items.size())
        return;
    setCurrentItem(m_items.at(index));
}
