/*
 * Keeps a list of records beside its paging counters, an item model with its own data roles and
 * two button groups. Search results, download progress and button presses come in through slots,
 * and play requests leave as signals, so whoever drives the panel only has to connect to it. The
 * transport slots override those of the base class, as the time-line panel's do, so both panels
 * offer the same set of playback operations.
 */
#pragma once

#include "playback/cplaybackrecordbase.h"
#include "core/tavumetatypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

// Only pointers and references to these types appear below, so declarations are enough here. A
// source file that calls into a returned widget must include that widget's own header.
class CLoadingTableView;
class CPlaybackListButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QToolButton;

// The record list result panel of the playback page: every record of a search, shown page by page
// in a table with a paging bar. It plays the chosen record through the page, forwards the
// transport operations to the library bridge, and downloads device records by file (one at a
// time, further ones queued) or a chosen span by time, with their progress in the rows.
class CPlaybackRecordList : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    // Item data roles of a row's first cell.
    enum Role {
        // The values begin at 256, which is Qt::UserRole, the first one Qt leaves to applications,
        // so none of them collides with a built-in role such as Qt::DisplayRole. They are written
        // out with gaps, so a new role needs a number that is not yet taken here.
        RoleProgress = 256,
        RoleRow = 267,
        RoleReserved12 = 280,
        RoleDeviceID = 281,
        RoleChannel = 282,
        RoleRecordType = 284,
        RoleBeginTime = 285,
        RoleEndTime = 286,
        RoleFileSize = 287,
        RoleSource = 288,
        RoleFileName = 294,
        RoleLocalPath = 295,
        RoleHandle = 296,
        RoleFileState = 297,
        RoleTimeState = 299,
        RoleReserved36 = 302,
    };
    // ColumnCount stays last so that it equals the number of columns: ColDevice is 0, ColOperation
    // 6 and ColumnCount 7. A column added after it would not be counted.
    enum Column { ColDevice, ColChannel, ColType, ColBegin, ColEnd, ColLength, ColOperation, ColumnCount };


    CPlaybackRecordList(int baseIndex, QWidget* parent);
    ~CPlaybackRecordList() override;

    // The length text of a record of the given seconds, and the size text of a size in KB.
    static QString lengthText(qint64 nSeconds);
    static QString sizeText(int nSizeKb);
    // Number (1 to 16) of the time-download picture for a progress, with the chosen and record spans.
    static int timeDownloadIconNumber(qint64 nChosenSpan, qint64 nRecordSpan, long nProgress);
    QString GetTimeDownloadBtnIcon(long nProgress) const;

    QStandardItemModel* model() const { return m_pModel; }
    CLoadingTableView* table() const { return m_pTable; }
    QFrame* pagingBar() const { return m_pPagingBar; }
    QLabel* totalLabel() const { return m_pTotalLabel; }
    QLabel* pageLabel() const { return m_pPageLabel; }
    QComboBox* perPageBox() const { return m_pPerPageBox; }
    QToolButton* previousButton() const { return m_pPreviousButton; }
    QToolButton* nextButton() const { return m_pNextButton; }
    QToolButton* goButton() const { return m_pGoButton; }
    QLineEdit* pageEdit() const { return m_pPageEdit; }
    int recordCount() const { return m_nRecordCount; }
    int recordsPerPage() const { return m_nRecordsPerPage; }
    int pageCount() const { return m_nPageCount; }
    int currentPage() const { return m_nCurrentPage; }
    int sourceFlag() const { return m_nSource; }
    bool isBusy() const { return m_bBusy; }
    // Returned by value, so a caller that changes the list does not change the panel's queue.
    QList<int> downloadQueue() const { return m_queue; }
    CPlaybackListButton* fileButton(int nRow) const;
    CPlaybackListButton* timeButton(int nRow) const;
    tagTavu_RecordInfo GetRecordInfoFromRecordModel(int nRow) const;
    int FindRecordStandardItem(long lDeviceID, int nChannel, QString strFileName, QStandardItem** ppItem) const;

public slots:
    // Takes the same arguments as the slot of this name in CPlaybackRecordTime, so one search
    // signal can feed either panel.
    void onRecordSearched(long lDeviceID, long nChannel, Tavu_RecordInfo record, int nResult);
    void onClearRecordList();
    void onSearchStateChanged(bool bDisabled);
    void onRecordTypeSearch(int nTypeIndex);
    void onGetRecordSource(int nTab);
    void onDoubleClickedRow(const QModelIndex& index);
    void onSelectAllChanged(int nState);
    void onBtnNextClicked();
    void onBtnPreviousClicked();
    void onBtnGotoClicked();
    void onRecordListPageChanged(int nIndex);

    void onOpenFile(int nRow);
    void onTimeDownloadBtnClicked(int nRow);
    void onDownloadBySelect();
    // The answer goes back through the reference. CPlaybackSearchDevice reads it straight after
    // emitting a signal of this signature, so the connection must be direct; a queued one could
    // not carry the reference.
    void onIsDownloading(bool& bDownloading);
    // The file download slots take names as bytes and the by-time slots below take QString, so a
    // name must be converted before the two kinds can be compared.
    void onUpdateDownloadFilesPos(long lDeviceID, int nChannel, int nHandle, QByteArray fileName, QByteArray localPath,
                                  long nProgress);
    void onUpdateDownloadFileState(long lDeviceID, int nChannel, QByteArray fileName, int nState);
    void onDownloadByTimePosChanged(long lDeviceID, int nChannel, int nHandle, QString localName, QString fileName,
                                    long nProgress);
    void onDownloadByTimeState(long lDeviceID, int nChannel, QString fileName, int nState);

    void onPlayOrPause(int nIndex) override;
    void StopPlayback(int nWndNo) override;
    void onPreFrame(int nWndNo) override;
    void onNextFrame(int nWndNo) override;
    void onPlayRecord(int nIndex) override;
    void onPlaybackFasted(int nIndex) override;
    void onPlaybackSlowed(int nIndex) override;

signals:
    void playAlarmRecord(Tavu_RecordInfo record);
    // Carries only the list, while the time-line panel's signal of the same name adds a row and a
    // start time. A slot that needs all three arguments cannot be connected to this one.
    void playRecords(QList<Tavu_RecordInfo> records);
    void playbackStoped(bool bStopped);
    void playbackPaused(bool bPaused);
    void searchStateChanged(bool bSearching);
    void emitSetPos(int, int);
    // Only the pointer travels, so the buffer must stay alive until the last receiver has run.
    void playPicture(char* szPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString GetChannelName(long lDeviceID, int nChannel) const;
    void fillRecordList(int nPage);
    void updatePageInfo();
    void clearRows();
    bool refuseWhileBusy();
    QStandardItem* firstCell(int nRow) const;
    int rowOfButton(QButtonGroup* pGroup, int nId, QStandardItem** ppItem) const;
    bool startFileDownload(int nRow);
    bool serveQueue();
    void setFileButtonLook(int nRow, int nLook);
    void setFileProgress(int nRow, int nProgress);
    void openFolderOf(const QString& strPath);
    void openFolder(const QString& strFolder);
    bool renameFinishedDownload(const QString& strLocalName);
    void startTimeDownload(int nRow);

    // setFileButtonLook takes its look as a plain int, so the compiler does not catch a value
    // outside these three.
    enum FileLook { LookDownload, LookCancel, LookGoToFile };

    QList<tagTavu_RecordInfo> m_records;
    int m_nRecordCount = 0;
    int m_nRecordsPerPage = 20;
    int m_nPageCount = 0;
    int m_nCurrentPage = 0;
    int m_nSearchTypeIndex = 0;
    int m_nSource = 1;
    // One entry for each record type code, 0 to 14, as many as
    // CPlaybackSearchDevice::recordTypeNames returns. A plain array checks no index, so a further
    // code needs a larger size here too.
    QString m_typeNames[15];

    bool m_bBusy = false;
    QList<int> m_queue;
    // Both spans start equal and non-zero, so their ratio is defined, and is 1, before a download
    // sets them.
    qint64 m_nRecordSpan = 1000;
    qint64 m_nChosenSpan = 1000;

    // These start as null, and the getters above return them as they are.
    CLoadingTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QButtonGroup* m_pFileGroup = nullptr;
    QButtonGroup* m_pTimeGroup = nullptr;
    QFrame* m_pPagingBar = nullptr;
    QLabel* m_pTotalLabel = nullptr;
    QComboBox* m_pPerPageBox = nullptr;
    QLabel* m_pPageLabel = nullptr;
    QToolButton* m_pPreviousButton = nullptr;
    QToolButton* m_pNextButton = nullptr;
    QToolButton* m_pGoButton = nullptr;
    QLineEdit* m_pPageEdit = nullptr;
};
