#pragma once

#include <QWidget>

class CPlateFunctionClient;
class QComboBox;
class QLineEdit;
class QToolButton;

// The "Entry Exit Set" tab of the plate configuration dialog: whether the camera watches an entry
// or an exit, and the name it bears (at most 23 bytes of local text).
class CLPREntryExitSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPREntryExitSetWidget(QWidget* parent = nullptr);
    ~CLPREntryExitSetWidget() override;

    void initData(long lDeviceID, int nChannel);

    QComboBox* modeCombo() const { return m_pMode; }
    QLineEdit* nameEdit() const { return m_pName; }
    QToolButton* applyButton() const { return m_pApply; }

public slots:
    void onBtnApply();
    void onUpdateGetEntryExitSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetEntryExitSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_pMode = nullptr;
    QLineEdit* m_pName = nullptr;
    QToolButton* m_pApply = nullptr;
    CPlateFunctionClient* m_pExchange = nullptr;
};
