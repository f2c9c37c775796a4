#pragma once

#include "NetDetect/cnetdetectbasewidget.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The lost-connection log of a device (configuration 350): one row per channel with its drops, its
// last drop and its present state; switching the device's logging on and off, resetting the
// history of ticked channels (351) and the drop details of one channel.
class CNetLostConetLogInfo : public CNetDetectBaseWidget
{
    Q_OBJECT

public:
    explicit CNetLostConetLogInfo(QWidget* parent = nullptr);
    ~CNetLostConetLogInfo() override;

    void onCurrentIndex() override;
    void initData() override;
    void clearData() override;

    // The channel entries and the drop index of a record, clamped to the record's arrays.
    static int channelCount(const tagTavu_LostConetLogInfoAll& record);
    // The time text of the channel's last drop, or "--------".
    static QString lastDropText(const tagTavu_LostConetLogInfoAll& record, int nEntry);

    tagTavu_LostConetLogInfoAll* record() const { return m_pRecord; }
    QStandardItemModel* model() const { return m_pModel; }
    QTableView* tableView() const { return m_pTableView; }
    QCheckBox* enableBox() const { return m_pCheckBox; }
    QCheckBox* selectAllBox() const { return m_pSelectAll; }
    QPushButton* resetButton() const { return m_pBtnReset; }
    QButtonGroup* detailButtons() const { return m_pDetailGroup; }

public slots:
    void onGetDevConfig(long lDeviceID, int nChannel, int nCommand, const char* pData, int nLength, int nResult);
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nCommand, int nResult);
    void onEnableClicked();
    void on_btnReset_clicked();
    void onSelectAllChannel(int nState);
    void onDetailfo(int nRow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void fillTable();
    void setLoaded(bool bLoaded);

    tagTavu_LostConetLogInfoAll* m_pRecord = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QButtonGroup* m_pDetailGroup = nullptr;
    bool m_bReading = false; // a read of the record was sent for m_lDeviceID and not answered
    bool m_bLoaded = false;  // the record holds a successful read: Enable and Reset may act
    bool m_bSaving = false;  // a save of the record was sent and not answered
    int m_nResetCount = 0;   // reset saves still waiting for their result

    QTableView* m_pTableView = nullptr;
    QCheckBox* m_pCheckBox = nullptr;
    QCheckBox* m_pSelectAll = nullptr;
    QPushButton* m_pBtnReset = nullptr;
};
