#pragma once

#include <QWidget>

class CPlateFunctionClient;
class QCheckBox;
class QToolButton;

// The "Auto Control Gate" tab of the plate configuration dialog: automatic control of the barrier
// gate, for the entry and for the exit.
class CLPRAutoConrolGateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRAutoConrolGateWidget(QWidget* parent = nullptr);
    ~CLPRAutoConrolGateWidget() override;

    void initData(long lDeviceID, int nChannel);

    QCheckBox* entryBox() const { return m_pEntry; }
    QCheckBox* exitBox() const { return m_pExit; }
    QToolButton* applyButton() const { return m_pApply; }

public slots:
    void onBtnApply();
    void onUpdateGetAutoControlGateConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetAutoControlGateConfig(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_pEntry = nullptr;
    QCheckBox* m_pExit = nullptr;
    QToolButton* m_pApply = nullptr;
    CPlateFunctionClient* m_pExchange = nullptr;
};
