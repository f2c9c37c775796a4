#pragma once

#include "widgets/cframelesswidget.h"

#include <QColor>

// A region-mask rectangle over a picture: a movable, resizable rectangle kept inside its bounds.
// With a close button it is white and opaque (closing hides it); without one it is a translucent
// green area.
class CRegionalCoverageWidget : public CFramelessWidget
{
    Q_OBJECT

public:
    CRegionalCoverageWidget(QRect bounds, QWidget* parent = nullptr, bool withClose = true);

    // Places the rectangle (parent coordinates).
    void setArea(QRect rect);
    // The colour the rectangle is filled with.
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
