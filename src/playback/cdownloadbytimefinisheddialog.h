#pragma once

#include <QDialog>

class QToolButton;

// Offered when a finished download by time is pressed again: open the download folder, download
// another span, or cancel.
class CDownloadByTimeFinishedDialog : public QDialog
{
    Q_OBJECT

public:
    enum ClickType { None = 0, OpenFilePath = 1, ContinueDownload = 2, Cancel = 3 };

    explicit CDownloadByTimeFinishedDialog(QWidget* parent = nullptr);

    int GetClickType() const { return m_nClickType; }
    QToolButton* openButton() const { return m_pOpenButton; }
    QToolButton* continueButton() const { return m_pContinueButton; }
    QToolButton* cancelButton() const { return m_pCancelButton; }

public slots:
    void onOpenFileBtnClick();
    void onContinueDownloadBtnClick();
    void onCancel();

private:
    QToolButton* m_pOpenButton = nullptr;
    QToolButton* m_pContinueButton = nullptr;
    QToolButton* m_pCancelButton = nullptr;
    int m_nClickType = None;
};
