#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QPair>
#include <QString>
#include <QWidget>

class CClientLogExport;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QProgressBar;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The "Client" tab of the log page: the client's own operation log, searched by time span and
// operation kind and paged 128 entries at a time from the client log database, and exported whole
// (every entry of the span, not only the page on show) into a GBK CSV file. The CSV export runs on a
// thread of its own (CClientLogExport): the tab shows its progress and stays usable meanwhile.
class CLogInfoClient : public QWidget
{
    Q_OBJECT
public:
    enum { PageSize = 128, ColumnCount = 7 };

    explicit CLogInfoClient(QWidget* parent = nullptr);
    ~CLogInfoClient() override;

    // Texts of an entry as the table shows them and the export writes them.
    static QString typeText(int nSubLogType);
    static QString remarkText(const QString& strInfo);
    static QString timeText(const tagTavu_LogInfo& info);
    // The entry's user, or the client user logged in now when the entry names none.
    static QString userText(const tagTavu_LogInfo& info);
    // The CSV fields of one entry; nNumber is its running number in the export.
    static QStringList csvFields(const tagTavu_LogInfo& info, int nNumber);
    // The same with the time's text, the device's name and the user's name given (see timeText and
    // csvFields above for how they are found): an export finds them once for many entries.
    static QStringList csvFields(const tagTavu_LogInfo& info, int nNumber, const QString& strTime,
                                 const QString& strDevice, const QString& strUser);
    static QStringList csvHeader();
    // Whether "Previous Page" and "Next Page" are offered after a page answer of the database.
    static QPair<bool, bool> pagingState(int nPageIndex, int nCount);

    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    QDateTimeEdit* beginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* endEdit() const { return m_pEndEdit; }
    QComboBox* typeCombo() const { return m_pTypeCombo; }
    QComboBox* subTypeCombo() const { return m_pSubTypeCombo; }
    QToolButton* searchButton() const { return m_pSearchBtn; }
    QToolButton* exportButton() const { return m_pExportBtn; }
    QToolButton* previousButton() const { return m_pPreviousBtn; }
    QToolButton* nextButton() const { return m_pNextBtn; }
    // The file of the last CSV export that was written.
    QString lastExportPath() const { return m_strExportPath; }
    // Whether a CSV export is running, and its progress (shown only meanwhile).
    bool isExporting() const { return m_pExportJob != nullptr; }
    QProgressBar* exportProgress() const { return m_pExportProgress; }
    QLabel* exportState() const { return m_pExportState; }

public slots:
    void onChangeTypeItem(int index);
    void onQueryLogInfoResult(Tavu_LogInfo info);
    void onSearchLogInfo();
    void onClearLogInfo();
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void ongetQueryLogInfoNumResult(int nPageIndex, int nCount, qint64 nFirstID, qint64 nLastID);
    void onBtnBackup();
    void onBackupProgress(int nRows);
    void onBackupFinish(bool bOk, const QString& strError, const QString& strPath, int nRows);
    void onExportClientLogInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void queryPage(int nMode);

    QTableView* m_pTable = nullptr;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QComboBox* m_pSubTypeCombo = nullptr;
    QToolButton* m_pSearchBtn = nullptr;
    QToolButton* m_pExportBtn = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QToolButton* m_pPreviousBtn = nullptr;
    QToolButton* m_pNextBtn = nullptr;
    QProgressBar* m_pExportProgress = nullptr;
    QLabel* m_pExportState = nullptr;
    QString m_strExportName;
    QString m_strExportPath;
    // The text export's last file: the path its name asked for and the file it created there (or
    // under the next free name). A second export within the same second adds to that file.
    QString m_strTextExportWanted;
    QString m_strTextExportFile;
    // The log database answers every page query and export through signals that other pages may
    // also receive: this tab takes them only while its own call runs.
    bool m_bQuerying = false;
    CClientLogExport* m_pExportJob = nullptr;
};
