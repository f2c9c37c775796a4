#pragma once

#include <QWidget>

class CPlateFunctionClient;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The show mode of a plate camera's LED screen: free parking places or an amount, on which line,
// at which interval, and the figure. Apply is refused with a message when a value is out of what
// the record can carry.
class CLPRLedShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRLedShowWidget(QWidget* parent = nullptr);
    ~CLPRLedShowWidget() override;

    void initData(long lDeviceID, int nChannel);
    void onShowConfig();

    QComboBox* showTypeCombo() const { return m_pShowType; }
    QComboBox* lineCombo() const { return m_pLineNo; }
    QLineEdit* intervalEdit() const { return m_pInterval; }
    QLineEdit* dataEdit() const { return m_pData; }
    QLabel* dataLabel() const { return m_pDataLabel; }
    QLabel* unitLabel() const { return m_pUnitLabel; }
    QToolButton* applyButton() const { return m_pApply; }

    // Reads the four values of LED show controls into a record; false with the refusal text when a
    // value cannot be carried (show type 0 or 1, line 1 or 2, interval 1 to 127 seconds, the figure
    // a whole number). Shared with the live panel's LED group.
    static bool readLedShow(const QComboBox* pType, const QComboBox* pLine, const QLineEdit* pInterval,
                            const QLineEdit* pData, void* pRecord, QString* pRefusal);

public slots:
    void onBtnApply();
    void onShowTypeChanged(int nIndex);
    void onLineNoChanged(int nIndex);
    void onUpdateGetLedShowConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLedShowConfig(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_pShowType = nullptr;
    QComboBox* m_pLineNo = nullptr;
    QLineEdit* m_pInterval = nullptr;
    QLineEdit* m_pData = nullptr;
    QLabel* m_pDataLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QToolButton* m_pApply = nullptr;
    CPlateFunctionClient* m_pExchange = nullptr;
};
