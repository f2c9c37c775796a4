#pragma once

#include "TavuClient.h"
#include "widgets/cdialogwidget.h"

#include <QMutex>
#include <QSet>
#include <QVector>

class CStreamDataWidget;
class QComboBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;

// The bit rate of every channel of one device, asked every second with the device's "WorkState"
// (configuration 361): a table of all channels, the first half of them on the left and the rest on
// the right, and a curve of one chosen channel.
class CStreamStatistics : public CDialogWidget
{
    Q_OBJECT

public:
    // The channels that keep an estimate of their hourly volume; later channels show none.
    static const int kHourlyVolumes = 64;

    explicit CStreamStatistics(QWidget* parent = nullptr);
    ~CStreamStatistics() override;

    void initDlg(long lDeviceID);
    void clearData();
    void GetStreamStatistics();

    long deviceID() const { return m_lDeviceID; }
    int chartChannel() const { return m_nChartChannel; }
    int channelCount() const { return m_nChannelCount; }
    bool isPolling() const { return m_nTimerId > 0; }
    int pendingRequests() const { return m_pending.size(); }
    QComboBox* deviceBox() const { return m_pComboBoxDevice; }
    QComboBox* channelBox() const { return m_pComboBoxChannel; }
    QStandardItemModel* model() const { return m_pModel; }
    QTabWidget* tabWidget() const { return m_pTabWidget; }
    CStreamDataWidget* chart() const { return m_pChart; }

public slots:
    void on_closed_slots();
    void onDeviceChanged(int nIndex);
    void onDeviceChannelChanged(int nIndex);
    void onGetConfig(long lDeviceID, int nChannel, int nConfigType, const char* config, int size, int result);
    int DealWithJsonValue(QString strJson);

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void limitUi();
    void stopTimer();
    void release(tagTavu_JsonConfigRequest* pRequest);

    int m_nChartChannel = -1;
    long m_lDeviceID = -1;
    int m_nTimerId = -1;
    int m_nChannelCount = 0;
    // MB per hour, one running estimate each of the first kHourlyVolumes channels.
    QVector<qint64> m_hourlyVolumes = QVector<qint64>(kHourlyVolumes, 0);
    QMutex m_tableMutex;
    QStandardItemModel* m_pModel = nullptr;
    // The requests this dialog sent and whose answer has not come; only these are released here.
    QSet<tagTavu_JsonConfigRequest*> m_pending;

    QComboBox* m_pComboBoxDevice = nullptr;
    QComboBox* m_pComboBoxChannel = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QTableView* m_pTableView = nullptr;
    CStreamDataWidget* m_pChart = nullptr;
    QWidget* m_pFrame = nullptr;
};
