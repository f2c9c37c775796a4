#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNetARSPConfig;
}
class CNetEntryList;

// Registration servers a device reports itself to (the "ARSP" tab): one entry per server type the
// device offers, each with its server, port, update interval and account. The operator edits one
// entry at a time; a save sends every entry edited since the last read.
class CNetARSPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetARSPConfig(QWidget* parent = nullptr);
    ~CNetARSPConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    // The server type list's selection moved: the shown entry keeps the form's values, the chosen
    // one is shown.
    void onchangedDDNSType(int index);
    void onstateChanged(int state);

private:
    void limitUi();
    void storeEntry(int nEntry);
    void showEntry(int nEntry);

    Ui::CNetARSPConfig* ui;
    tagTavu_NetARSPConfig* m_pRecord = nullptr;
    CNetEntryList* m_pEntries = nullptr;
    // The address as the shown entry held it: the editor shows only what it can show, so an
    // address the operator left alone is not rewritten from it.
    QString m_strShownServer;
};
