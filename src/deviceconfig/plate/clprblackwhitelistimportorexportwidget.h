#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The "Import and Export" tab of the plate configuration dialog: imports a CSV file into the
// camera's white or black list, exports a list into a chosen folder, and copies the blank list
// templates of the application folder there. The camera and the library read and write the lists'
// contents; the panel names the files.
class CLPRBlackWhiteListImportOrExportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackWhiteListImportOrExportWidget(QWidget* parent = nullptr);
    ~CLPRBlackWhiteListImportOrExportWidget() override;

    void initData(long lDeviceID, int nChannel);

    // The answer text of a list operation: action word, list word and the outcome; empty for a
    // sub-operation outside the lists.
    static QString answerText(int nSubOperation, int nResult);

    QLineEdit* importPath(bool bBlack) const { return bBlack ? m_pImportBlack : m_pImportWhite; }
    QLineEdit* exportPath(bool bBlack) const { return bBlack ? m_pExportBlack : m_pExportWhite; }

public slots:
    void onBtnImportBrowseWhite();
    void onBtnExportBrowseWhite();
    void onBtnImportBrowseBlack();
    void onBtnExportBrowseBlack();
    void onBtnImportWhite();
    void onBtnExportWhite();
    void onBtnImportBlack();
    void onBtnExportBlack();
    void onBtnExportModelWhite();
    void onBtnExportModelBlack();
    void onBtnApply();
    void onUpdateBlackWhiteImportExportConfig(long lDeviceID, int nSubOperation, int nFunction, int nResult);

private:
    QWidget* buildList(bool bBlack);
    void browseImport(QLineEdit* pEdit);
    void browseExport(QLineEdit* pEdit);
    void send(int nSubOperation, const QString& strPath);
    void runImport(bool bBlack);
    void runExport(bool bBlack);
    void copyTemplate(bool bBlack);

    QLineEdit* m_pImportWhite = nullptr;
    QLineEdit* m_pExportWhite = nullptr;
    QLineEdit* m_pImportBlack = nullptr;
    QLineEdit* m_pExportBlack = nullptr;
    QToolButton* m_pApply = nullptr;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    QList<quint64> m_requests; // outstanding imports and exports of this panel
};
