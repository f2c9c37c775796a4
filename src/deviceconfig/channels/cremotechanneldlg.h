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
    // Whether the camera reports something of its own (a MAC or a serial number) that names it
    // wherever it answers; one that does not is known by its address alone.
    static bool namesItself(const FoundCamera& camera);
    // A found camera as the dialog follows it from one list to the next: the recorder whose search
    // listed it, its key and the address it was listed at last. The address tells apart two entries
    // with one key (a camera listed at two addresses).
    struct CameraRef {
        long lDeviceID = 0;
        QByteArray key;
        bool bNamed = false;
        Tavu_IPAddress address = {};
        bool isNull() const { return key.isEmpty(); }
        bool operator==(const CameraRef& other) const;
        bool operator!=(const CameraRef& other) const { return !(*this == other); }
    };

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
    // The network record of the last address change answered, as it was sent, kept whatever its
    // result.
    const tagTavu_NetworkCommon& keptRecord() const { return m_kept; }
    // Address changes sent and not answered yet.
    int waitingChanges() const { return int(m_changes.size()); }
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
    // An address change sent, waiting for its answer: the recorder and channel it went to, the
    // opening it was sent in, the camera it re-addresses (null: the entry's configured device), and
    // the request and network record as they were sent.
    struct AddressChange {
        long lDeviceID;
        int nChannel;
        quint64 nOpening;
        CameraRef camera;
        tagTavu_ModifyIPRequest request;
        tagTavu_NetworkCommon record;
    };

    void limitUi();
    void resetForm();
    void fillFromAbility();
    void clearResults();
    void showCameras(const QVector<FoundCamera>& cameras, bool bTyped);
    // Finds the camera clicked last in the list just shown: its row is selected again and
    // "NetConfig" takes the state the click gave it, or is disabled when the list lacks it.
    void findSelected();
    // Every camera the dialog follows takes the address the list just shown gives it.
    void followList();
    // Every camera the dialog follows that is the one given takes its new address.
    void followMove(const CameraRef& camera, const Tavu_IPAddress& to);
    CameraRef refOf(const FoundCamera& camera) const;
    // The row of a camera in the list shown: the entry with its key at its address, else the only
    // entry with its key when the camera names itself; -1 when none is (or the list is another
    // recorder's).
    int rowOf(const CameraRef& camera) const;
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
    long m_lFoundDevice = 0; // the recorder whose search the list shows
    // The camera clicked last, as the latest list that held it showed it, and the camera clicked
    // before it (null: none clicked in this opening). Clicks are kept by camera, not by row number:
    // another search may list the cameras in another order.
    FoundCamera m_selected;
    CameraRef m_selectedRef;
    CameraRef m_previousRef;
    int m_nSelectedRow = -1;
    bool m_bSelectedMissing = false; // the latest list lacks the camera clicked last
    bool m_bClickNetConfig = false;  // the state of "NetConfig" the last click left
    quint64 m_nOpening = 0;
    // Address changes waiting for their answers, in the order sent: the recorder answers them in
    // that order, and each answer goes to the change it answers.
    QVector<AddressChange> m_changes;
    tagTavu_ModifyIPRequest m_request; // the last request sent
    tagTavu_NetworkCommon m_kept;      // the network record of the last address change answered
    CameraRef m_keptRef;               // the camera that change was for; null: the entry's address or none
    char* m_pAbilityRequest = nullptr;
    char* m_pSearchRequest = nullptr;
    bool m_bSearchTyped = false;
    std::shared_ptr<Pending> m_pPending;
    QPointer<QObject> m_pBridge;
};
