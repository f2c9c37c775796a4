#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class CPlatePrefixTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The modal dialog "Plate Area and Config": on a snapshot of the channel the operator drags the
// check rectangle of plate detection and chooses the plate prefix and the plate width limits. It
// edits its own copy of a plate detection record, handed in with initPlateInfo and read back with
// getPlateInfo; it never talks to the device. OK and Apply store a dragged rectangle, and the
// inputs when the widths hold; Cancel drops both.
class CLPRConfig : public QDialog
{
    Q_OBJECT

public:
    explicit CLPRConfig(QWidget* parent = nullptr);
    ~CLPRConfig() override;

    // Takes a copy of the record (a null record keeps the current copy) and the snapshot path;
    // the snapshot shows when the dialog is shown. Always 1.
    int initPlateInfo(tagTavu_PlateDetectCfg* pCfg, QString strPicture);
    // Copies the dialog's record into pCfg. Always 1.
    int getPlateInfo(tagTavu_PlateDetectCfg* pCfg);

    // The combo helpers of the prefix choice.
    int setCurrentIndexByItemData(QComboBox* pBox, int nValue);
    int getCurrentIndexByItemData(QComboBox* pBox);
    bool SaveCheckRect(QPoint a, QPoint b);
    bool IsInLabelPicture(QPoint p);

    // The form's widgets, for the page that owns the dialog and for tests.
    QLabel* pictureLabel() const { return m_pLabelPicture; }
    QComboBox* provinceCombo() const { return m_pProvince; }
    QComboBox* cityCombo() const { return m_pCity; }
    QLabel* prefixLabel() const { return m_pPrefix; }
    QLineEdit* maxWidthEdit() const { return m_pMaxWidth; }
    QLineEdit* minWidthEdit() const { return m_pMinWidth; }
    QToolButton* okButton() const { return m_pOK; }
    QToolButton* cancelButton() const { return m_pCancel; }
    // The rectangle dragged since the dialog was opened, as record values; empty when none.
    QRect pendingArea() const { return m_pendingArea; }

public slots:
    void onCurrentProvinecNameChanged(int nIndex);
    void onCurrentCityNameChanged(int nIndex);
    void onDarwRect(QPoint topLeft, QPoint bottomRight, bool bStored = false);
    void onUpdateCapturePic(QString strPath);
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pData, int nValid);
    // Stores a dragged rectangle, then the inputs when the widths hold; false (the inputs not
    // stored) when they do not.
    bool onSaveConfig();
    void onOK();
    void onApply();
    void onCancel();
    void onStateChanged(int nState);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadInputs();
    void showStoredRect();
    void startTimerOnce();

    QLabel* m_pLabelPicture = nullptr;
    QCheckBox* m_pEnable = nullptr;
    QComboBox* m_pProvince = nullptr;
    QComboBox* m_pCity = nullptr;
    QLabel* m_pPrefix = nullptr;
    QLabel* m_pPlateTypeLabel = nullptr;
    QComboBox* m_pPlateType = nullptr;
    QLineEdit* m_pMaxWidth = nullptr;
    QLineEdit* m_pMinWidth = nullptr;
    QToolButton* m_pApply = nullptr;
    QToolButton* m_pOK = nullptr;
    QToolButton* m_pCancel = nullptr;

    tagTavu_PlateDetectCfg* pPlateCfg = nullptr;
    CPlatePrefixTable* pProvinceTable = nullptr;
    QString strPicture;
    bool bPressed = false;
    QPoint ptLast;
    QPoint ptCurrent;
    QPoint ptRectTopLeft;
    QPoint ptRectBottomRight;
    QRect m_pendingArea; // record values of the rectangle dragged since the last commit
    int nHalfWidth = 0;
    int nHalfHeight = 0;
    int nTimerId = 0;
    bool bPictureShown = false;
};
