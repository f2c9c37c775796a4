#pragma once

#include "widgets/cframelesswidget.h"

#include <QColor>

// One region rectangle laid over a picture: a movable, resizable rectangle filled with its
// colour. White ones carry a close button (shelter areas of a dome camera); the others are a
// translucent green (masks over a video picture).
class CRegionalCoverageWidget : public CFramelessWidget
{
    Q_OBJECT

public:
    CRegionalCoverageWidget(QRect bound, QWidget* parent, bool bWhite);

    // Places the rectangle exactly there (parent coordinates), without limiting it to the bound
    // and without showing it.
    void setArea(const QRect& rect);
    QColor colour() const;
};
