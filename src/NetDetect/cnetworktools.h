#pragma once

#include "NetDetect/cnetdetectbasewidget.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The remote ping page: the device pings an address and the page logs each reply as a console line
// with running statistics. The address is first saved on the device (configuration 352); once the
// device confirms, the page starts the device's "ping" stream (353), whose replies arrive on a
// library thread.
class CNetworkTools : public CNetDetectBaseWidget
{
    Q_OBJECT

public:
    // Address put into the address field when the page resets.
    static const char* const kDefaultHost;
    // The most bytes of an answered address shown in a log line: the width of the address record
    // less its terminator. A longer text from the device is cut.
    static const int kMaxAddressBytes = 127;

    explicit CNetworkTools(QWidget* parent = nullptr);
    ~CNetworkTools() override;

    void setPingInfo(const QString& strAddress, const QString& strGateway);

    void onCurrentIndex() override;
    void initData() override;
    void clearData() override;

    static void UploadDataCallBack(long lValue1, long lValue2, char* pData, unsigned long nLength, unsigned long nUser);

    bool isUploading() const { return m_bUploading; }
    const tagTavu_UploadDataRecord* uploadRecord() const { return m_pUploadRecord; }
    QTextEdit* logEdit() const { return m_pTextEdit; }
    QLineEdit* addressEdit() const { return m_pLineEdit; }
    QPushButton* startButton() const { return m_pBtnStart; }
    QPushButton* gatewayButton() const { return m_pBtnPingGateway; }
    QLabel* valueLabel(const char* szObjectName) const;

signals:
    void updateTextLogSignal(QString strMsg);

public slots:
    void on_btnStart_clicked();
    void on_btnPingGateway_clicked();
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nConfigType, int nResult);
    void updateTextLog(QString strMsg);

protected:
    void dealWithUploadData(long lValue1, long lValue2, char* pData, unsigned long nLength) override;
    // The ping page writes what it received to the debug log before dropping it.
    void droppedWhileClosed(const char* pData, unsigned long nLength) override;

private:
    void buildForm();
    void setPingIpCfg(const QByteArray& address);
    void startUpload();
    void stopUpload();
    // Not running: button "Start", Ping Gateway enabled.
    void setIdle();
    void updateData();
    // Appends one line to the log as plain text.
    void appendLine(const QString& strLine);

    char* m_pAddressRecord = nullptr; // configuration 352: the address as zero-ended text, 128 bytes
    tagTavu_UploadDataRecord* m_pUploadRecord = nullptr;
    bool m_bUploading = false;
    bool m_bSavingAddress = false; // an address save was sent and its answer has not come
    // Figures written by the library thread and read by the GUI thread, under m_mutex. A reply that
    // timed out counts as a loss and its time counts like any other. The times are the device's, in
    // 64 bits; their sum stops at the end of the range. A time of 0 is a smallest time like any
    // other (m_bMinTimeSet tells that none came yet).
    qint64 m_nReplyCount = 0;
    qint64 m_nLossCount = 0;
    qint64 m_nMaxTime = 0;
    qint64 m_nMinTime = 0;
    bool m_bMinTimeSet = false;
    qint64 m_nTotalTime = 0;
    QString m_strPingIP;
    QString m_strGateway;

    QTextEdit* m_pTextEdit = nullptr;
    QLineEdit* m_pLineEdit = nullptr;
    QPushButton* m_pBtnStart = nullptr;
    QPushButton* m_pBtnPingGateway = nullptr;
    QLabel* m_pLabelPacketRecv = nullptr;
    QLabel* m_pLabelPacketLoss = nullptr;
    QLabel* m_pLabelPacketLossRate = nullptr;
    QLabel* m_pLabelMinResponse = nullptr;
    QLabel* m_pLabelAverageResponse = nullptr;
    QLabel* m_pLabelMaxResponse = nullptr;
};
