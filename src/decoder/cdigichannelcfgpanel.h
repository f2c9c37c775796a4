#pragma once

#include "ui_cdigichannelcfgpanel.h"

#include <QDialog>

class QDropEvent;
class QTreeWidgetItem;

// A floating panel laid out for the network channel configurations of one decoder: channel, enable
// and time-sync switches, link mode, stay time and the list of configurations. It shows its form
// only: it reads and writes nothing, drops on its list are taken and ignored, and "Close" hides it.
class CDigiChannelCfgPanel : public QDialog, public Ui_CDigiChannelCfgPanel
{
    Q_OBJECT

public:
    explicit CDigiChannelCfgPanel(QWidget* parent = nullptr);
    ~CDigiChannelCfgPanel() override;

    void setDecoder(long& lDeviceID);
    void translations();
    long decoder() const { return m_lDeviceID; }

public slots:
    void onCurrentChannelChanged(int nIndex);
    void onLinkModeChanged(int nIndex);
    void onTreeItemClicked(QTreeWidgetItem* item, int nColumn);
    void onTreeItemDoubleClicked(QTreeWidgetItem* item, int nColumn);
    void onEnableChanged(bool bChecked);
    void onTimeCheckChanged(bool bChecked);
    void onStayTimeChanged(const QString& strText = QString());
    void onBtnUpdate();
    void onBtnDelete();
    void onBtnInsert();
    void onBtnSave();
    void onBtnCancel();
    void onDropEvent(QDropEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long m_lDeviceID = 0;
};
