#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>

#include <memory>

class CLoadingTableView;
class CRemoteNetSetDlg;
class QStandardItemModel;

namespace Ui {
class CRemoteChannelDlg;
}

// "Remote Channel Config": edits one remote source configuration of a digital channel against the
// recorder's capabilities (read at every opening), searches the recorder's network for cameras and
// gives a found camera a new address through the recorder ("NetConfig").
//
// Each read goes to the library in a buffer of the dialog's own; an answer is taken only when it
// comes in the buffer of the latest request of its kind, and found cameras are copied out of it.
class CRemoteChannelDlg : public CBoxDialog
{
    Q_OBJECT

public:
    // A camera of the latest search, copied out of the answer.
    struct FoundCamera {
        tagTavu_NetworkCommon net; // a typed entry converted
        QByteArray serial;         // typed search only
    };
    // What tells a found camera from the others across searches (see the definition).
    static QByteArray cameraKey(const FoundCamera& camera);

    CRemoteChannelDlg(QWidget* parent, int nReserved);
    ~CRemoteChannelDlg() override;

    // Prepares one opening: pConfig the entry to edit (copied; the caller's entry is not touched),
    // or null for a new one with nIndex the entries the channel holds; the third argument is not
    // used. Sends the capability read.
    int setDigitalInfo(const tagTavu_NetDecorderConfigV3* pConfig, int nIndex, int, long lDeviceID, int nChannel);
    tagTavu_NetDecorderConfigV3 getNetDecorderConfig() const { return m_entry; }

    Ui::CRemoteChannelDlg* form() const { return ui; }
    CLoadingTableView* table() const { return m_pTable; }
    QStandardItemModel* resultModel() const { return m_pModel; }
    CRemoteNetSetDlg* netSetDialog() const { return m_pNetSet; }
    const QVector<FoundCamera>& found() const { return m_found; }
    // The network record of the last address change, kept whatever its result.
    const tagTavu_NetworkCommon& keptRecord() const { return m_kept; }
    bool typedSearch() const { return m_bTypedSearch; }
    // The table row of the camera clicked last; -1 while a search runs or when the list lacks it.
    int selectedRow() const { return m_nSelectedRow; }
    // Found cameras of a plain answer, de-duplicated by address and ordered as the recorder's list
    // keys them (the address read as a little-endian number); records without an address are skipped.
    static QVector<FoundCamera> plainCameras(const tagTavu_RemoteSearchPlain& answer);
    // The cameras of a typed answer, its count brought into 0..256.
    static QVector<FoundCamera> typedCameras(const tagTavu_RemoteSearchTyped& answer);

signals:
    void searchStateChanged(bool bSearching);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onbtnSearch();
    void onbtnSetNetConfig();
    void onProtocolChanged(int nIndex);
    void onUpdateDeviceCofnig(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void onClickedRow(const QModelIndex& index);
    void onUpdateSearchDevice(long lDeviceID, int nChannel, int nType, char* pData, int nResult, int nLength);
    void onUpdateModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);

private:
    struct Pending;

    void limitUi();
    void resetForm();
    void fillFromAbility();
    void clearResults();
    void showCameras(const QVector<FoundCamera>& cameras, bool bTyped);
    // Finds the camera clicked last in the list just shown: its row is selected again, or
    // "NetConfig" is disabled when the list lacks it.
    void findSelected();
    int rowOf(const QByteArray& key) const;
    // A buffer for a read of nSize bytes, kept until its answer came (or the library is down).
    char* newRequest(int nSize);
    // Takes the buffer of an answer: true when it is latest, the one the dialog waits for.
    bool takeAnswer(const char* pData, char** pLatest);
    void setAddressRow(int nProtocol);
    int protocolValue() const;

    Ui::CRemoteChannelDlg* ui;
    CLoadingTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CRemoteNetSetDlg* m_pNetSet = nullptr;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    int m_nReserved = 0;
    int m_nNewEntry = -1;
    tagTavu_NetDecorderConfigV3 m_entry;
    tagTavu_RemoteChannelAbility m_ability;
    bool m_bAbility = false; // the capability answer of this opening arrived
    bool m_bTypedSearch = false;
    QString m_strShownAddress; // the address editor's text after the form was filled
    QString m_strShownOther;   // the same for the serial-number or MAC editor
    QVector<FoundCamera> m_found;
    // The camera clicked last, as the latest list that held it showed it, and what identifies it and
    // the camera clicked before it (empty: none clicked in this opening). Clicks are kept by camera,
    // not by row number: another search may list the cameras in another order.
    FoundCamera m_selected;
    QByteArray m_selectedKey;
    QByteArray m_previousKey;
    int m_nSelectedRow = -1;
    bool m_bSelectedMissing = false; // the latest list lacks the camera clicked last
    bool m_bModifyPending = false;
    QByteArray m_modifyKey; // the camera the waiting address change is for; empty: the entry's address
    tagTavu_ModifyIPRequest m_request;
    tagTavu_NetworkCommon m_kept; // the network record of the last address change
    QByteArray m_keptKey;         // the camera that change was for; empty: the entry's address or none
    char* m_pAbilityRequest = nullptr;
    char* m_pSearchRequest = nullptr;
    bool m_bSearchTyped = false;
    std::shared_ptr<Pending> m_pPending;
    QPointer<QObject> m_pBridge;
};
