#pragma once

#include <QDialog>

class CLPRAutoConrolGateWidget;
class CLPRBlackWhiteListImportOrExportWidget;
class CLprBlackWhiteListConfigWidget;
class CLPREntryExitSetWidget;
class CLPRLedShowConfigWidget;
class QTabWidget;

namespace Ui {
class CLprConfigDialog;
}

// The frameless dialog "Plate Config": five panels of a plate camera as tabs, each reading its
// record when it is shown and writing it with its own Apply.
class CLprConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CLprConfigDialog(QWidget* parent = nullptr);
    ~CLprConfigDialog() override;

    // Hands the device and channel to every tab; nothing is sent.
    void initData(long lDeviceID, int nChannel);

    QTabWidget* tabs() const { return m_pTabs; }
    CLPREntryExitSetWidget* entryExitTab() const { return m_pEntryExit; }
    CLPRAutoConrolGateWidget* gateTab() const { return m_pGate; }
    CLPRLedShowConfigWidget* ledTab() const { return m_pLed; }
    CLprBlackWhiteListConfigWidget* listModeTab() const { return m_pListMode; }
    CLPRBlackWhiteListImportOrExportWidget* importExportTab() const { return m_pImportExport; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::CLprConfigDialog* ui;
    QTabWidget* m_pTabs = nullptr;
    CLPREntryExitSetWidget* m_pEntryExit = nullptr;
    CLPRLedShowConfigWidget* m_pLed = nullptr;
    CLprBlackWhiteListConfigWidget* m_pListMode = nullptr;
    CLPRBlackWhiteListImportOrExportWidget* m_pImportExport = nullptr;
    CLPRAutoConrolGateWidget* m_pGate = nullptr;
};
