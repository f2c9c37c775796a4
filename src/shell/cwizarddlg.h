#pragma once

#include <QDialog>
#include <memory>

class CWaitingWidget;

namespace Ui {
class CWizardDlg;
}

// The first-run wizard: offers to add every device the LAN search found, after a countdown, or to
// add devices by hand; either way it ends by asking for the device manager page (sig_action(6)).
class CWizardDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWizardDlg(QWidget* parent = nullptr);
    ~CWizardDlg() override;

    void SetSwitchVisible(bool bVisible);

    CWaitingWidget* countdown() const { return m_pWaiting.get(); }

    // The group of a LAN search row: the group column's id (column 4, or the last column where a
    // vendor column moved it), 0 for the default group.
    static int searchRowGroupId(const class QStandardItemModel* model, int row);

public slots:
    void onNext();
    void onAddAllNearbyDevice();
    void onNextDontShowStateChanged(int state);
    // Closing the wizard, by Escape too, also ends a running countdown.
    void reject() override;

signals:
    void sig_action(int functionId);

private:
    // The logged-in user's settings file (its folder made when asked), or an empty text.
    static QString userSettingsFile(bool bCreate);

    std::unique_ptr<Ui::CWizardDlg> ui;
    std::unique_ptr<CWaitingWidget> m_pWaiting;
    bool m_bInNext = false;
    bool m_bAdding = false;
};
