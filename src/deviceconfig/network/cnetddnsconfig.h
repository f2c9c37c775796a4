#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CNETDDNSConfig;
}
class CNetEntryList;

// Dynamic DNS settings (the "DDNS" tab): the services the device names, one entry each (enable,
// domain, account). A device that names none offers the free service instead: the page registers a
// domain with it (the record sent as a registration), tells the service's answer and shows the
// registration status the device reads back.
class CNetDDNSConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetDDNSConfig(QWidget* parent = nullptr);
    ~CNetDDNSConfig() override;

    void onEnableAllControl(bool bEnable);

    // The free service's rule for a domain name: 3 to 16 bytes of digits and lower-case letters.
    static bool isValidFreeDomain(const QByteArray& domain);
    // The operator's text for a registration answer of the free service.
    static QString registrationText(int nResult);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    // The type list's selection moved: the chosen type's stored entry is shown (edits of the
    // type shown before are dropped).
    void onSelectDDNS(int nIndex);
    void onCheckEnabledChanged(int nState);
    void onBtnApply();
    // Registration answers (type 10) and status reads (type 9), relayed by the network container.
    void onUpdateConfigByType(long lDeviceID, int nChannel, int nType, char* pData, int nResult);

private:
    void limitUi();
    void storeEntry(int nEntry);
    void showEntry(int nEntry);
    // The entry a free registration writes.
    int registrationEntry() const;
    void showRegistration(bool bShow);
    void registrationAnswered(int nResult);
    void showStatus();

    Ui::CNETDDNSConfig* ui;
    tagTavu_NetDDNSConfig* m_pRecord = nullptr;
    CNetEntryList* m_pEntries = nullptr;
    // Where the last accepted read came from: registrations and status reads go there.
    long m_lDeviceID = 0;
    int m_nChannel = -1;
    // The domain as it stood after the previous registration answer; a taken name puts it back.
    QString m_strRegisteredDomain;
};
