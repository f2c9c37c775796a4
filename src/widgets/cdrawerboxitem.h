#pragma once

#include "widgets/cmytoolbutton.h"

// The title bar of one drawer section: a shaded bar with its title that reports a left mouse press.
// Its checked state (and so its section's visibility) is set by the drawer, never by the mouse.
class CDrawerBoxItem : public CMyToolButton
{
    Q_OBJECT

public:
    // A title bar for section (which may be null); it has no parent until a layout takes it.
    CDrawerBoxItem(const QString& title, QWidget* section);
    explicit CDrawerBoxItem(QWidget* parent = nullptr);

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

signals:
    void pressed(CDrawerBoxItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
