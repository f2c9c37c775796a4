#pragma once

#include <QWidget>

class QHBoxLayout;

// A row of small operation buttons that a page puts into one table cell.
class CItemOperationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CItemOperationWidget(QWidget* parent = nullptr);

    // Appends widget (ignored when null), centred in its cell of the row; the row becomes its parent.
    void appendSubWidget(QWidget* widget, int tag = -1);
    int tag() const { return m_tag; }

private:
    QHBoxLayout* m_layout;
    int m_tag = -1;
};
