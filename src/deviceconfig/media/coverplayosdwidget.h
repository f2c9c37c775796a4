#pragma once

#include "deviceconfig/media/coverlaydraglabel.h"

// A white box with one line of black text over the channel snapshot of the overlay page: the
// channel title (kind 0) or the date and time (kind 1). The operator drags it inside the picture.
class COverplayOSDWidget : public COverlayDragLabel
{
    Q_OBJECT

public:
    enum Kind { ChannelTitle = 0, Time = 1 };

    COverplayOSDWidget(QWidget* parent, int nKind);

    int kind() const { return m_nKind; }
    // Sets the text; neither resizes nor repaints (the owner sizes the box and calls setPicRect).
    void setLabelText(const QString& strText);
    // The picture area (parent coordinates) and the text: the drag bounds follow from the box's
    // current size, the recorded corner is its current one, and the box is repainted.
    void setPicRect(int nX, int nY, int nW, int nH, const QString& strText);
    QString getName() const { return m_strText; }
    QFont getFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strText;
    int m_nKind;
};
