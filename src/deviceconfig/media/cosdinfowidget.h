#pragma once

#include "deviceconfig/media/coverlaydraglabel.h"

#include "TavuClient.h"

// The OSD text lines of one channel drawn without a background, one below the other, over the
// channel snapshot of the overlay page; the operator drags the block inside the picture.
class COsdInfoWidget : public COverlayDragLabel
{
    Q_OBJECT

public:
    enum { MaxLines = 12 };

    explicit COsdInfoWidget(QWidget* parent = nullptr);

    // The picture area (parent coordinates), the number of lines to draw and the channel's entry,
    // which is copied. The inner label takes the longest line (the first of equal ones).
    void setPicRect(int nX, int nY, int nW, int nH, int nLines, const tagTavu_OSDInfoConfig* pEntry);
    int lineCount() const { return m_nLines; }
    QString line(int nIndex) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tagTavu_OSDInfoConfig m_entry;
    int m_nLines = 0;
};
