#pragma once

#include <QString>
#include <QWidget>

class CLPRPlateAreaSetDialog;
class CLprConfigDialog;
class CPlateFunctionClient;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

// A narrow side panel that goes with one play window showing a plate camera: the fill light, the
// recognition trigger, recognition now, the LED show mode and opening the gate, the plate area and
// plate configuration dialogs, and a table of the plates recognised (newest first, at most 1000).
// It follows which device channel its window shows.
class CLPRRealPlayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxPlates = 1000;

    explicit CLPRRealPlayConfigWidget(QWidget* parent = nullptr);
    ~CLPRRealPlayConfigWidget() override;

    // Binds the panel to a play window and asks the camera it shows for its settings.
    void SetActiveWnd(int nWndNo);
    // Adds a recognised plate to the table: the picture's file name carries the time (third part)
    // and the plate (fourth part); a name with fewer parts is ignored.
    void addPlateInfo(long lDeviceID, int nChannel, int nWndNo, QString strPicturePath, char* pPictureData,
                      QString strText, int nValue);

    long deviceID() const { return m_lDeviceID; }
    int channel() const { return m_nChannel; }
    QGroupBox* deviceBox() const { return m_pDeviceBox; }
    QComboBox* lightModeCombo() const { return m_pLightMode; }
    QComboBox* lightLevelCombo() const { return m_pLightLevel; }
    QComboBox* recognizeModeCombo() const { return m_pRecognizeMode; }
    QComboBox* showTypeCombo() const { return m_pShowType; }
    QComboBox* lineCombo() const { return m_pLineNo; }
    QLineEdit* intervalEdit() const { return m_pInterval; }
    QLineEdit* dataEdit() const { return m_pData; }
    QToolButton* openGateButton() const { return m_pOpenGate; }
    QToolButton* saveButton() const { return m_pSave; }
    QStandardItemModel* plateModel() const { return m_pModel; }
    CLprConfigDialog* configDialog() const { return m_pConfigDialog; }
    CLPRPlateAreaSetDialog* areaDialog() const { return m_pAreaDialog; }

public slots:
    void onBtnLedConfig();
    void onBtnRecognize();
    void onLightModeChanged(int nIndex);
    void onLightLevelChanged(int nIndex);
    void onRecognizeModeChanged(int nIndex);
    void onUpdateGetLPRLightControl(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLPRLightControl(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateGetLPRRecognizeMode(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLPRRecognizeMode(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onBtnSaveLedShow();
    void onShowTypeChanged(int nIndex);
    void onLineNoChanged(int nIndex);
    void onUpdateGetLedShowConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLedShowConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onBtnOpenGate();
    void onUpdateSetOpenGateConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onBtnSetArea();
    void onCapturePictureByPlateFunction(long lDeviceID, int nChannel, int nResult, const QString& strPath);
    void onOpenVideoResult(int nWndNo, long lKey);
    void onCloseVideoResult(int nWndNo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readWindow();
    void showTitle();
    void sendLight();
    // The boxes from the records as the camera holds them, without sending anything.
    void showLight();
    void showRecognizeMode();
    void updateControls();

    QGroupBox* m_pDeviceBox = nullptr;
    QComboBox* m_pLightMode = nullptr;
    QComboBox* m_pLightLevel = nullptr;
    QComboBox* m_pRecognizeMode = nullptr;
    QToolButton* m_pRecognize = nullptr;
    QToolButton* m_pOpenGate = nullptr;
    QToolButton* m_pSetArea = nullptr;
    QToolButton* m_pLedConfig = nullptr;
    QComboBox* m_pShowType = nullptr;
    QComboBox* m_pLineNo = nullptr;
    QLineEdit* m_pInterval = nullptr;
    QLineEdit* m_pData = nullptr;
    QLabel* m_pDataLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QToolButton* m_pSave = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;

    CLprConfigDialog* m_pConfigDialog = nullptr;
    CLPRPlateAreaSetDialog* m_pAreaDialog = nullptr;
    CPlateFunctionClient* m_pLight = nullptr;
    CPlateFunctionClient* m_pRecognizeModeFn = nullptr;
    CPlateFunctionClient* m_pLedShow = nullptr;
    int m_nWndNo = 0;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    quint64 m_nOpenGate = 0;
    bool m_bSnapshotAsked = false; // a snapshot for the plate area is on its way
};
