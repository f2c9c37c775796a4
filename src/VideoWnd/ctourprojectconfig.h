#pragma once

#include "TavuClient.h"
#include "VideoWnd/videowndtypes.h"

#include <QDialog>
#include <QPoint>

class CDeviceTreeWidget;
class CVToolBtnPanel;
class CVideoWnd;
class QLineEdit;
class QToolButton;

// Edits one tour project of one tour group: its name, stay time, window split and the channel bound
// to each window. Channels are bound by double-clicking them in the device tree beside the tour
// windows, or copied from a saved view at once. The editor checks the project, stores it in the
// library and reports the stored record with projectEdited. It is a panel inside the project grid
// (not a window of its own) that paints its own title strip and can be dragged.
class CTourProjectConfig : public QDialog
{
    Q_OBJECT

public:
    static const int MaxWindows = 16;

    CTourProjectConfig(QWidget* parent, int nGroupID);
    ~CTourProjectConfig() override;

    // Loads a project (projectId >= 0) or starts a new one (below 0) in the group. False when an
    // existing project cannot be read; the editor then holds no project to save.
    bool initProject(int nProjectID, int nGroupID);
    // The number of bound windows among the windows of the current split.
    int isHasSetChannel(tagTavu_ProjectInfo* pInfo);
    bool bindWindowChannel(int nWindow, long lDeviceID, int nChannel, int nStream);

    int projectId() const { return m_nProjectID; }
    int groupId() const { return m_nGroupID; }
    const tagTavu_ProjectInfo& project() const { return *m_pProject; }
    QLineEdit* nameEdit() const { return m_pNameEdit; }
    QLineEdit* stayTimeEdit() const { return m_pStayTimeEdit; }
    CVideoWnd* videoWnd() const { return m_pVideoWnd; }
    CDeviceTreeWidget* deviceTree() const { return m_pDeviceTree; }
    CVToolBtnPanel* toolPanel() const { return m_pToolPanel; }
    QToolButton* continueButton() const { return m_pContinueButton; }
    QToolButton* saveButton() const { return m_pSaveButton; }
    QToolButton* cancelButton() const { return m_pCancelButton; }

    // The label a bound window shows for a device record, channel and stream.
    static QString channelLabel(const Tavu_DeviceInfo& device, int nChannel, int nStream);
    // The least stay time for a number of bound windows.
    static int minimumStayTime(int nBoundWindows);

signals:
    void projectEdited(tagTavu_ProjectInfo info);

public slots:
    void onSave();
    void onContinue();
    void onBindChannel(long lDeviceID, int nChannel, int nStream, int nSource);
    void onUnBindWindow(int nWindow);
    void onBindView(int nViewID);
    void onVideoOpration(void* hWnd, Btn_Type_EX type);
    void onSetShowWndNum(int nWindows);
    void onWindowModeChanged(int nWindows);
    void onBtnClose();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // The checks and the storing shared by Save and Save And Continue; the storage result, or 0
    // when a check failed (its message is shown).
    int checkAndStore();
    void setWindowLabel(int nWindow, const QString& strText);
    // Shows in every window made so far the channel the record binds to it, or "Unbinding Channel".
    void labelWindows();
    void unbindWindow(int nWindow);

    int m_nProjectID = -1;
    int m_nGroupID = 0;
    tagTavu_ProjectInfo* m_pProject = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pStayTimeEdit = nullptr;
    CVideoWnd* m_pVideoWnd = nullptr;
    CDeviceTreeWidget* m_pDeviceTree = nullptr;
    CVToolBtnPanel* m_pToolPanel = nullptr;
    QToolButton* m_pContinueButton = nullptr;
    QToolButton* m_pSaveButton = nullptr;
    QToolButton* m_pCancelButton = nullptr;
    QPoint m_dragOffset;
};
