#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QString>

class CCheckCombox;
class CLabelPlateArea;
class CPlateFunctionClient;
class CPlatePrefixTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The dialog "Plate Area and Config" of a plate camera channel, on its plate area function: the
// detection area and gate line drawn on a snapshot, the plate prefix, the plate type and vehicle
// filters and the plate width limits. Each showing asks the camera for the record; OK and Apply
// stay disabled until it came, and OK closes once the camera took the record.
class CLPRPlateAreaSetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CLPRPlateAreaSetDialog(QWidget* parent = nullptr);
    ~CLPRPlateAreaSetDialog() override;

    void initData(long lDeviceID, int nChannel);
    int initPlateInfo(tagTavu_PlateDetectCfg* pCfg, QString strPicture);
    int getPlateInfo(tagTavu_PlateDetectCfg* pCfg);
    int setCurrentIndexByItemData(QComboBox* pBox, int nValue);
    int getCurrentIndexByItemData(QComboBox* pBox);
    void setCheckComboBoxSelectInfo(CCheckCombox* pBox, int nMask);
    int getCheckComboBoxSelectInfo(CCheckCombox* pBox, int nUnused = 0);
    // Validates the form and stores it into the working record: 1, or 0 when refused.
    int onSaveConfig();

    CLabelPlateArea* canvas() const { return m_pCanvas; }
    QComboBox* provinceCombo() const { return m_pProvince; }
    QComboBox* cityCombo() const { return m_pCity; }
    CCheckCombox* plateTypeCombo() const { return m_pPlateType; }
    CCheckCombox* brandCombo() const { return m_pBrand; }
    CCheckCombox* sizeCombo() const { return m_pSize; }
    CCheckCombox* colorCombo() const { return m_pColor; }
    QLineEdit* maxWidthEdit() const { return m_pMaxWidth; }
    QLineEdit* minWidthEdit() const { return m_pMinWidth; }
    QToolButton* okButton() const { return m_pOK; }
    QToolButton* cancelButton() const { return m_pCancel; }
    // The snapshot the area is drawn on.
    QString picturePath() const { return strPicture; }

signals:
    void setMaxOrMinPlateSize(int nMaxWidth, int nMinWidth);

public slots:
    void onCurrentProvinecNameChanged(int nIndex);
    void onCurrentCityNameChanged(int nIndex);
    void onUpdateCapturePic(QString strPath);
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pData, int nValid);
    void onOK();
    void onApply();
    void onCancel();
    void onStateChanged(int nState);
    void onMaxPlateCodeWidthChanged(const QString& strText);
    void onMinPlateCodeWidthChanged(const QString& strText);
    void onUpdateGetLPRAreaSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLPRAreaSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void send();
    void updateButtons();

    CLabelPlateArea* m_pCanvas = nullptr;
    QCheckBox* m_pEnable = nullptr;
    QComboBox* m_pProvince = nullptr;
    QComboBox* m_pCity = nullptr;
    QLabel* m_pPrefix = nullptr;
    CCheckCombox* m_pPlateType = nullptr;
    QLabel* m_pPlateColorLabel = nullptr;
    QComboBox* m_pPlateColor = nullptr;
    CCheckCombox* m_pBrand = nullptr;
    CCheckCombox* m_pSize = nullptr;
    CCheckCombox* m_pColor = nullptr;
    QLineEdit* m_pMaxWidth = nullptr;
    QLineEdit* m_pMinWidth = nullptr;
    QToolButton* m_pApply = nullptr;
    QToolButton* m_pOK = nullptr;
    QToolButton* m_pCancel = nullptr;

    CPlateFunctionClient* m_pExchange = nullptr; // function 12; its record is the exchange buffer
    tagTavu_PlateDetectCfg* pPlateCfg = nullptr;
    CPlatePrefixTable* m_pPrefixTable = nullptr;
    QString strPicture;
};
