#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// The strip of controls under the playback windows: the File/Time selector of the result view, the
// Sync Play and SelectAll boxes, the Download button, the seven transport buttons and the split
// selector. It turns clicks into signals that the playback page routes, and shows back what the page
// and the library report: whether a playback runs (Play or Pause look), whether Stop is usable and
// the current speed on the Slow and Fast buttons. It has no playback logic of its own.
class CPlaybackToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    // Ids of the transport buttons in the button group.
    enum Button {
        Btn_OpenFile = 0,
        Btn_Slow = 1,
        Btn_PreFrame = 2,
        Btn_PlayPause = 3,
        Btn_NextFrame = 4,
        Btn_Fast = 5,
        Btn_Stop = 6,
    };

    explicit CPlaybackToolBtnPanel(QWidget* parent);

    // Selects an entry of the File/Time selector.
    void setModeIndex(int index);

    QAbstractButton* transportButton(int id) const;
    QCheckBox* synPlayBox() const { return m_pSynPlay; }
    QCheckBox* selectAllBox() const { return m_pSelectAll; }
    QToolButton* downloadButton() const { return m_pDownload; }
    QComboBox* splitSelector() const { return m_pSplit; }
    int splitIndex() const { return m_nSplitIndex; }
    int playSource() const { return m_nPlaySource; }
    int synState() const { return m_nSynState; }

signals:
    void playOrPause();
    void stop();
    void nextFrame();
    void preFrame();
    void fast();
    void slow();
    void download();
    void emitPlayLocalFile(QString strPath);
    void emitChangeRecordPanelType(int nType);
    void changeWindowMode(int nCount);
    void changeSynPlayState(int nState);
    void changeSelectAllState(int nState);
    void emitMaximizeWindow(bool bMax);
    void setCurWndMode(int nIndex);
    void setCurModexIndex(int nIndex);
    void emitChangedPausedStyleFrame(bool bPlaying);
    void emitChangedPausedStyle(bool bPlaying);
    void emitChangedStopedStyle(bool bEnabled);
    void setCurrentIndex(int nIndex);

public slots:
    void onOpenFile();
    void onLocalStyle();
    void onRemoteStyle();
    void onWndModeChanged(int index);
    void onPlayModeChanged(int mode);
    void onFullScreenChanged(bool bOn, int nCount);
    void onSlowedSpeed(int nCode);
    void onFastedSpeed(int nCode);
    void onSetWndModeNum();
    void onPlayOrPauseState(bool bPlaying);
    void onPlaySourceChanged(int nSource);
    void onSynPlayStateChanged(int nState);

private:
    QToolButton* makeTransportButton(int id, const QString& normal, const QString& disabled,
                                     const QString& tooltip);
    // Applies the speed look with the picture prefix to the button. The look's pictures replace
    // the button's icon, which would be drawn over them.
    void setSpeedLook(QAbstractButton* button, const QString& prefix);

    QButtonGroup* m_pButtonGroup = nullptr;
    QCheckBox* m_pSynPlay = nullptr;
    QCheckBox* m_pSelectAll = nullptr;
    QToolButton* m_pDownload = nullptr;
    QLabel* m_pSpacer = nullptr;
    int m_nSplitIndex = 1;
    int m_nPlaySource = 1;
    int m_nSynState = 0;
    QComboBox* m_pSplit = nullptr;
};
