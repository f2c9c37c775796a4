#pragma once

#include <QFrame>
#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>

class CDrawerBoxItem;
class QVBoxLayout;

// An accordion: a vertical stack of title bars, each followed by its section. Pressing a title
// opens its section and closes the one open before; in multi-selection mode every title opens and
// closes its own section. The box reports the change before and after it, as item and as position.
class CDrawerBox : public QFrame
{
    Q_OBJECT

public:
    explicit CDrawerBox(QWidget* parent = nullptr);

    CDrawerBoxItem* addItem(const QString& title, QWidget* section);
    void addItem(CDrawerBoxItem* item);
    // Takes the item and its section out and deletes the item; the section stays a child of the
    // box and remains the caller's to dispose of.
    void removeItem(CDrawerBoxItem* item);

    int currentIndex() const;
    CDrawerBoxItem* currentItem() const { return m_currentItem; }
    int count() const { return m_items.size(); }
    CDrawerBoxItem* item(int index) const;
    QWidget* section(CDrawerBoxItem* item) const;

    void setMultiSelectionEnable(bool enable);
    void setItemAlignment(Qt::Alignment alignment);
    void setTextAlignment(Qt::Alignment alignment);
    void setSizeConstraint(QLayout::SizeConstraint constraint);

    QSize sizeHint() const override;

public slots:
    virtual void setCurrentItem(CDrawerBoxItem* item);
    // A negative index closes the current section; an index past the items is ignored.
    virtual void setCurrentItem(int index);

signals:
    void currentItemChanging(CDrawerBoxItem* item);
    void currentItemChanging(int index);
    void currentItemChanged(CDrawerBoxItem* item);
    void currentItemChanged(int index);

protected:
    // The box's vertical layout, for subclasses that place widgets of their own between the items.
    QVBoxLayout* drawerLayout() const { return m_layout; }

private:
    void appendItem(CDrawerBoxItem* item, QWidget* section);

    QVBoxLayout* m_layout;
    QList<CDrawerBoxItem*> m_items;
    // Each item's section, keyed by the item so that removing others never re-pairs them.
    QHash<CDrawerBoxItem*, QPointer<QWidget>> m_sections;
    CDrawerBoxItem* m_currentItem = nullptr;
    QPointer<QWidget> m_currentSection;
    bool m_multiSelection = false;
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
};
