#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// A layout for a varying number of widgets: keeps its items in the order added and places them in
// rows from the leading edge, starting a new row when the next item would pass the right edge. It
// reports through height-for-width how high its widget must be for a given width.
class FlowLayout : public QLayout
{
public:
    // A negative spacing stands for the style's layout spacing in that direction.
    FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    // Places the items in rect (or only measures, when measureOnly) and returns the height used.
    int placeItems(const QRect& rect, bool measureOnly) const;
    int styleSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
