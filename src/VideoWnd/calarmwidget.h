#pragma once

#include "VideoWnd/cvideowidget.h"

class QToolButton;

// A video window with one stop button on its title bar. Part of the window family; no window manager
// creates it.
class CAlarmWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CAlarmWidget(QWidget* parent, int index);

    using CVideoWidget::OnActive;
    virtual void OnActive(bool bActive);
    QToolButton* stopButton() const { return m_pStopBtn; }

public slots:
    void slot_onStopClick();
    void slot_setBtnCheck(Btn_Type_EX type, bool bCheck) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int nValue, QString strText) override;

private:
    QToolButton* m_pStopBtn = nullptr;
};
