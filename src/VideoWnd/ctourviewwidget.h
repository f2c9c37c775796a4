#pragma once

#include "VideoWnd/cvideowidget.h"

class QToolButton;

// A window of the tour project editor. It shows no video: it stands for one window of a tour layout,
// accepts a channel dropped on it, shows the bound channel as its message and offers one close button
// (reachable on the active window only) that unbinds the channel.
class CTourViewWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CTourViewWidget(QWidget* parent, int index, int param, _WND_TYPE kind);

    void OnActive(bool bActive, bool bRaise) override;
    QToolButton* closeButton() const { return m_pCloseBtn; }

public slots:
    void slot_onStopClick();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QToolButton* m_pCloseBtn = nullptr;
};
