#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

// Asks a plate camera channel to search its white or black list, for one plate (at most 19 bytes
// of local text) or for a range of dates.
class CLPRBlackListOpertionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackListOpertionWidget(QWidget* parent = nullptr);
    ~CLPRBlackListOpertionWidget() override;

    void initData(long lDeviceID, int nChannel);

    QComboBox* listCombo() const { return m_pList; }
    QComboBox* modeCombo() const { return m_pMode; }
    QLineEdit* plateEdit() const { return m_pPlate; }
    QDateEdit* beginEdit() const { return m_pBegin; }
    QDateEdit* endEdit() const { return m_pEnd; }
    QStandardItemModel* model() const { return m_pModel; }
    quint64 seekRequest() const { return m_nSeek; }

public slots:
    void onStateChangedBlackWhiteList(int nIndex);
    void onStateChangedSeekMode(int nIndex);
    void onBtnSeek();
    void onBtnAdd();
    void onBtnDelete();
    void onBtnUpdate();

private:
    QComboBox* m_pList = nullptr;
    QComboBox* m_pMode = nullptr;
    QLabel* m_pPlateLabel = nullptr;
    QLineEdit* m_pPlate = nullptr;
    QDateEdit* m_pBegin = nullptr;
    QDateEdit* m_pEnd = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    quint64 m_nSeek = 0; // the outstanding seek; its buffer is the bridge's
};
