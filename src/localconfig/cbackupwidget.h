#pragma once

#include "localconfig/cdatabackup.h"
#include "widgets/cdropwidget.h"

#include <QStringList>

#include <memory>

class QLineEdit;
class QProgressBar;
class QThread;
class QToolButton;

// The backup function page. "Database Backup" copies the user's data files into a chosen folder (on
// a thread of its own, the log database can be large: the page shows that it runs and stays usable;
// closing the page, quitting and logging out cancel the copy, which stops at once and leaves no part
// of a file) and restores such a copy through the data restorer, after which the client ends; "Record Backup"
// converts a raw H.264/H.265 record file into an AVI file through the client library.
class CBackupWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget* parent = nullptr);
    ~CBackupWidget() override;

    QLineEdit* backupPathEdit() const { return m_pBackupPath; }
    QLineEdit* recoveryPathEdit() const { return m_pRecoveryPath; }
    QLineEdit* recordFileEdit() const { return m_pRecordFile; }
    QLineEdit* aviPathEdit() const { return m_pAviPath; }
    QToolButton* backupButton() const { return m_pBackupBtn; }
    // Shown while a backup runs.
    QProgressBar* backupProgress() const { return m_pBackupProgress; }
    bool isBackingUp() const { return m_pBackupThread != nullptr; }
    QThread* backupThread() const { return m_pBackupThread; }

    // The path of the data restorer in the application folder.
    static QString restorerPath();
    // The AVI file a record file converts to in a folder; empty for a name without a record suffix.
    static QString aviPathOf(const QString& strRecordFile, const QString& strFolder);

public slots:
    void onDevicesExportPathBtnClicked();
    void onDevicesExportClicked();
    void onDevicesImportPathBtnClicked();
    void onDevicesImportClicked();
    void onbtnH264BackClicked();
    void onbtnAviBrowseClicked();
    void onbtnConvertClicked();
    // The end of a conversion, with the library's end code.
    void onShowConverFinish(bool bSucceeded);

private:
    QToolButton* makeButton(const QString& strText, int nWidth);
    // Puts a chosen path into a field, refusing paths with a single quote.
    void takePath(QLineEdit* edit, const QString& strPath);
    void backupFinished(const CDataBackup::Outcome& outcome);

    QLineEdit* m_pBackupPath = nullptr;
    QLineEdit* m_pRecoveryPath = nullptr;
    QLineEdit* m_pRecordFile = nullptr;
    QLineEdit* m_pAviPath = nullptr;
    QToolButton* m_pBackupBtn = nullptr;
    QProgressBar* m_pBackupProgress = nullptr;
    QThread* m_pBackupThread = nullptr;
    // The running copy, shared with its thread and with the way shutdown cancels it.
    std::shared_ptr<CDataBackup> m_pBackup;
};
