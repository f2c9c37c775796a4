#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QList>

#include <functional>

namespace Ui {
class CNetIPFiliter;
}
class QStandardItemModel;

// The IP black and white lists of a device (the "IPFiliter" tab): the operator picks the list the
// table shows, adds a typed address and deletes the ticked rows. Each list keeps its addresses
// packed from slot 0; both lists are always sent.
class CNetIPFiliter : public CConfigPageBase
{
    Q_OBJECT

public:
    // The addresses of this computer (host order); the black list refuses them. Replaceable so
    // that the lookup never blocks and can be fixed in tests; the default reads the host's
    // interface addresses.
    using LocalAddresses = std::function<QList<quint32>()>;
    static void setLocalAddressProvider(LocalAddresses provider);

    explicit CNetIPFiliter(QWidget* parent = nullptr);
    ~CNetIPFiliter() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCurrentChangedIndexRestrictType(int nIndex);
    void onAddIPAddress();
    void onDeleteIPAddress();
    void onstateChanged(int nState);

private:
    void limitUi();
    unsigned int* shownList() const; // the slots of the list the table shows
    void showList();
    void appendRow(quint32 address); // host order
    void storeShownList(); // the table's addresses, packed from slot 0
    QList<quint32> shownAddresses() const;

    Ui::CNetIPFiliter* ui;
    tagTavu_NetIPFiliterConfig* m_pRecord = nullptr;
    QStandardItemModel* m_pModel = nullptr;
};
