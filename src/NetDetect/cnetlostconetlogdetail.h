#pragma once

#include "TavuClient.h"
#include "widgets/cdialogwidget.h"

#include <QByteArray>

class CNetworkToolsDlg;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The drops of one channel of a lost-connection record: their count and times, the channel's present
// state, the export of every channel's drops as "DropInfo" text files and the ping tool aimed at the
// channel's device. Works on its own copy of the record.
class CNetLostConetLogDetail : public CDialogWidget
{
    Q_OBJECT

public:
    explicit CNetLostConetLogDetail(QWidget* parent = nullptr);
    ~CNetLostConetLogDetail() override;

    bool initDlg(const tagTavu_LostConetLogInfoAll* pRecord, int nChannel, long lDeviceID);

    // The text of the DropInfo file of a channel entry: its address, its drop count and its drops
    // grouped by date, in the local 8-bit encoding with "\r\n" line ends.
    static QByteArray dropInfoText(const tagTavu_LostConetLogInfoAll& record, int nEntry);
    // Writes the DropInfo files of every channel with an address into folder/<device name>; the
    // paths that could not be written. False when the folder cannot be made.
    bool exportTo(const QString& strFolder, QStringList* pFailed);

    QComboBox* channelBox() const { return m_pComboBox; }
    QStandardItemModel* model() const { return m_pModel; }
    QTableView* tableView() const { return m_pTableView; }
    QLabel* detailLabel() const { return m_pLabelDetail; }
    QLabel* stateLabel() const { return m_pLabelState; }
    QPushButton* networkToolsButton() const { return m_pBtnNetworkTools; }
    QPushButton* exportButton() const { return m_pBtnExport; }
    CNetworkToolsDlg* networkTools() const { return m_pToolsDlg; }

public slots:
    void onCurrentIndexChanged(int nChannel);
    void onDetail();
    void onExport();
    void onDiagnosis();
    void onNetworkTools();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void showState(int nChannel);

    QStandardItemModel* m_pModel = nullptr;
    tagTavu_LostConetLogInfoAll* m_pRecord = nullptr;
    CNetworkToolsDlg* m_pToolsDlg = nullptr;
    long m_lDeviceID = -1;
    bool m_bExporting = false;

    QComboBox* m_pComboBox = nullptr;
    QLabel* m_pLabelDetail = nullptr;
    QTableView* m_pTableView = nullptr;
    QLabel* m_pLabelState = nullptr;
    QPushButton* m_pBtnDetail = nullptr;
    QPushButton* m_pBtnExport = nullptr;
    QPushButton* m_pBtnNetworkTools = nullptr;
    QPushButton* m_pBtnDiagnosis = nullptr;
};
