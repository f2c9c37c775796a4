#pragma once

#include "VideoWnd/videowndtypes.h"

#include <QFrame>

class CMonitorToolBarPrivate;
class QAction;
class QToolButton;

// A one-row tool bar for a grid of video windows: on the left the operations on the active window
// ("Stop", "Capture", "Record", "Audio" and a volume pop-up), on the right the split buttons for 1, 4,
// 6, 8, 9 and 16 windows and a "More" menu with 25 and 36. It reports the operator's choices by
// signals and can be told which split and which button states to show.
class CMonitorToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit CMonitorToolBar(QWidget* parent = nullptr);
    ~CMonitorToolBar() override;

    // The parts, for the owner's look and for tests.
    QToolButton* button(Btn_Type_EX type) const;
    QToolButton* volumeButton() const;
    QToolButton* moreButton() const;
    QList<QToolButton*> splitButtons() const;
    QList<QAction*> splitActions() const;

signals:
    void changePageNum(int nWndNum);
    void wndBtnClicked(Btn_Type_EX type);

public slots:
    void SetShowWndNo(int n);
    void setWndBtnState(Btn_Type_EX type, int nOn);
    void setWndToolBtnEnable(bool bEnable);
    void onFrameButtonClick(QAction* pAction);
    void OnWndBtnClicked();

private:
    CMonitorToolBarPrivate* d;
    QToolButton* m_pCheckedButton = nullptr;
};
