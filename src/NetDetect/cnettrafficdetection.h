#pragma once

#include "NetDetect/cnetdetectbasewidget.h"

class CNetTrafficDataWidget;
class QLabel;
class QStandardItemModel;
class QTableView;

// The traffic page: the transmit and receive rates of the device's network port as a one-row table,
// two labels and a two-curve chart, fed by the device's "netflow" stream (354) while the page is the
// dialog's selected page.
class CNetTrafficDetection : public CNetDetectBaseWidget
{
    Q_OBJECT

public:
    explicit CNetTrafficDetection(QWidget* parent = nullptr);
    ~CNetTrafficDetection() override;

    void onCurrentIndex() override;
    void initData() override;
    void clearData() override;

    // A rate in bit/s as shown: "%1 Mb/s" above 1048576, "%1 Kbits/s" above 1024, else "%1 bit/s".
    static QString convertRateToString(long nRate);
    static void UploadDataCallBack(long lValue1, long lValue2, char* pData, unsigned long nLength, unsigned long nUser);

    bool isUploading() const { return m_bUploading; }
    const tagTavu_UploadDataRecord* uploadRecord() const { return m_pUploadRecord; }
    CNetTrafficDataWidget* chart() const { return m_pChart; }
    QStandardItemModel* model() const { return m_pModel; }
    QTableView* tableView() const { return m_pTableView; }
    QLabel* sendRateLabel() const { return m_pLabelSendRate; }
    QLabel* recvRateLabel() const { return m_pLabelRecvRate; }

signals:
    void updateTableData(int nIndex);

public slots:
    void onUpdateTableData(int nIndex);
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nConfigType, int nResult);

protected:
    void dealWithUploadData(long lValue1, long lValue2, char* pData, unsigned long nLength) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void updateData();
    void startUpload();
    void stopUpload();

    tagTavu_UploadDataRecord* m_pUploadRecord = nullptr;
    CNetTrafficDataWidget* m_pChart = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    bool m_bUploading = false;
    // Written by the library thread, read and reset by the GUI thread, under m_mutex.
    qint64 m_lTransRate = 0;
    qint64 m_lRecvRate = 0;

    QTableView* m_pTableView = nullptr;
    QLabel* m_pLabelSendRate = nullptr;
    QLabel* m_pLabelRecvRate = nullptr;
};
