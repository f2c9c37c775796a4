#include "deviceconfig/channels/cremotechanneldlg.h"
#include "ui_cremotechanneldlg.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "deviceconfig/channels/cchanneltables.h"
#include "deviceconfig/channels/cremotenetsetdlg.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/cloadingtableview.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QHeaderView>
#include <QMap>
#include <QPointer>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <vector>

// Buffers handed to the library that it may still write into. They are freed on their answer; when
// the dialog goes first, they stay until the library is shut down.
struct CRemoteChannelDlg::Pending {
    std::vector<std::unique_ptr<char[]>> buffers;
};

namespace {

enum Protocol { ProtocolPrivate = 0, ProtocolOnvif = 1, ProtocolMac = 2, ProtocolNat = 3 };

bool remoteFlag(unsigned char byte)
{
    return CRecordFields::flag(byte);
}

QString text(const char* field, int width)
{
    return CRecordText::read(field, width);
}

} // namespace

CRemoteChannelDlg::CRemoteChannelDlg(QWidget* parent, int nReserved)
    : CBoxDialog(parent), ui(new Ui::CRemoteChannelDlg), m_nReserved(nReserved),
      m_pPending(std::make_shared<Pending>())
{
    setObjectName(QStringLiteral("BoxDialog_CRemoteChannelDlg"));
    ui->setupUi(this);
    setWindowTitle(tr("Remote Channel Config"));
    std::memset(&m_entry, 0, sizeof m_entry);
    std::memset(&m_ability, 0, sizeof m_ability);
    std::memset(&m_request, 0, sizeof m_request);
    std::memset(&m_kept, 0, sizeof m_kept);
    std::memset(&m_selected.net, 0, sizeof m_selected.net);

    m_pTable = new CLoadingTableView(this, nullptr, false);
    m_pTable->setObjectName(QStringLiteral("tableViewDevice"));
    ui->gridLayoutOuter->addWidget(m_pTable, 3, 0);
    m_pModel = new QStandardItemModel(this);
    CChannelTables::setup(m_pTable, m_pModel,
                          {tr("No."), tr("Device Name"), tr("MAC"), tr("IP Address"), tr("PortNum"), tr("SN")},
                          {50, 100, 130, 100, 100, 130});
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->horizontalHeader()->setSortIndicatorShown(true);
    m_pNetSet = new CRemoteNetSetDlg(this);
    limitUi();
    centreOnScreen();

    ui->lineEditPassword->setEchoMode(QLineEdit::Password);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnCancel);
    connect(ui->toolButtonOk, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnOK);
    connect(ui->comboBoxProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteChannelDlg::onProtocolChanged);
    connect(m_pTable, &QTableView::clicked, this, &CRemoteChannelDlg::onClickedRow);
    connect(ui->toolButtonNetCommonConfig, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSetNetConfig);
    connect(ui->toolButtonSearch, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSearch);
    connect(this, &CRemoteChannelDlg::searchStateChanged, m_pTable, &QWidget::setDisabled);
    for (QToolButton* b : {ui->toolButtonOk, ui->toolButtonCancel, ui->toolButtonNetCommonConfig, ui->toolButtonSearch})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    ui->labelStream->hide();
    ui->comboBoxStream->hide();
    ui->lineEditOtherAddress->hide();
    ui->horizontalLayoutAddress->addStretch(1);
    m_pBridge = CGlobalLogic::Instance();
}

CRemoteChannelDlg::~CRemoteChannelDlg()
{
    if (!m_pPending->buffers.empty()) {
        if (m_pBridge) {
            std::shared_ptr<Pending> pending = m_pPending;
            QObject::connect(m_pBridge.data(), &QObject::destroyed, [pending] { pending->buffers.clear(); });
        }
    }
    delete ui;
}

void CRemoteChannelDlg::limitUi()
{
    // The found-camera table scrolls sideways through its six columns.
    setFixedSize(scaled(600, 700));
    CFixedSize::margins(ui->gridLayoutOuter, 40, 60, 40, 40);
    CFixedSize::spacing(ui->gridLayoutFields, 15, 15);
    CFixedSize::size({ui->labelCfgName, ui->lineEditCfgName, ui->comboBoxDevType, ui->labelProtocol,
                      ui->comboBoxProtocol, ui->lineEditRemoteChannel, ui->comboBoxStream, ui->lineEditOtherAddress,
                      ui->toolButtonNetCommonConfig, ui->lineEditPortNum, ui->lineEditUserName, ui->lineEditPassword,
                      ui->comboBoxProtocol1, ui->toolButtonSearch},
                     120, 22);
    CFixedSize::size({ui->lineEditIPAddress}, 150, 22);
    CFixedSize::size({m_pTable}, 500, 280);
    CFixedSize::size({ui->toolButtonOk, ui->toolButtonCancel}, 75, 25);
}

// ---- requests --------------------------------------------------------------------------------

char* CRemoteChannelDlg::newRequest(int nSize)
{
    std::unique_ptr<char[]> buffer(new char[size_t(nSize)]);
    std::memset(buffer.get(), 0, size_t(nSize));
    char* p = buffer.get();
    m_pPending->buffers.push_back(std::move(buffer));
    return p;
}

bool CRemoteChannelDlg::takeAnswer(const char* pData, char** pLatest)
{
    if (!pData)
        return false;
    auto& list = m_pPending->buffers;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == pData) {
            const bool latest = *pLatest == pData;
            // The caller copies the answer out before the buffer goes: keep it until then.
            if (!latest)
                list.erase(it);
            return latest;
        }
    }
    return false;
}

// ---- opening -----------------------------------------------------------------------------------

void CRemoteChannelDlg::resetForm()
{
    m_bAbility = false;
    for (QComboBox* box : {ui->comboBoxDevType, ui->comboBoxProtocol, ui->comboBoxStream, ui->comboBoxProtocol1}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    for (QLineEdit* edit : {ui->lineEditCfgName, ui->lineEditRemoteChannel, ui->lineEditPortNum, ui->lineEditUserName,
                            ui->lineEditPassword, ui->lineEditOtherAddress})
        edit->clear();
    ui->lineEditIPAddress->setText(QString());
    ui->labelIPAddress->setText(tr("IPAddress"));
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxDevType), static_cast<QWidget*>(ui->comboBoxProtocol),
                       static_cast<QWidget*>(ui->lineEditRemoteChannel), static_cast<QWidget*>(ui->toolButtonSearch)}) {
        w->setEnabled(true);
        w->show();
    }
    ui->lineEditIPAddress->setEnabled(true);
    ui->lineEditIPAddress->show();
    ui->lineEditOtherAddress->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->labelPortNum), static_cast<QWidget*>(ui->lineEditPortNum),
                       static_cast<QWidget*>(ui->labelProtocol1), static_cast<QWidget*>(ui->comboBoxProtocol1),
                       static_cast<QWidget*>(m_pTable)})
        w->show();
    ui->labelStream->hide();
    ui->comboBoxStream->hide();
    ui->toolButtonNetCommonConfig->setEnabled(false);
    // Nothing can be stored before the capabilities say what the form offers.
    ui->toolButtonOk->setEnabled(false);
}

int CRemoteChannelDlg::setDigitalInfo(const tagTavu_NetDecorderConfigV3* pConfig, int nIndex, int, long lDeviceID,
                                      int nChannel)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    if (pConfig) {
        m_entry = *pConfig;
        // A NAT entry is reached through the default port; only the dialog's copy changes.
        if (m_entry.nProtocol == ProtocolNat)
            m_entry.nPort = CMainIni::DeviceDefaultPort().toInt();
        m_nNewEntry = -1;
    } else {
        std::memset(&m_entry, 0, sizeof m_entry);
        m_nNewEntry = nIndex;
    }
    m_bTypedSearch = false;
    m_selectedRef = CameraRef();
    m_previousRef = CameraRef();
    m_nSelectedRow = -1;
    m_bSelectedMissing = false;
    m_bClickNetConfig = false;
    // Changes of earlier openings still get their answers: each goes to its own change.
    ++m_nOpening;
    // An answer to a search of an earlier opening is not this opening's.
    m_pSearchRequest = nullptr;
    emit searchStateChanged(false);
    resetForm();
    m_pAbilityRequest = newRequest(int(sizeof(tagTavu_RemoteChannelAbility)));
    return CGlobalLogic::Instance()->getDeviceConfig(lDeviceID, -1, Tavu_Cfg_RemoteChannelAbility, m_pAbilityRequest,
                                                     int(sizeof(tagTavu_RemoteChannelAbility)), -1);
}

void CRemoteChannelDlg::onUpdateDeviceCofnig(long lDeviceID, int nChannel, int nType, char* pData, int nResult)
{
    Q_UNUSED(nChannel)
    if (nType != Tavu_Cfg_RemoteChannelAbility || lDeviceID != m_lDeviceID || nResult <= 0)
        return;
    if (!takeAnswer(pData, &m_pAbilityRequest))
        return;
    std::memcpy(&m_ability, pData, sizeof m_ability);
    m_pPending->buffers.erase(std::find_if(m_pPending->buffers.begin(), m_pPending->buffers.end(),
                                           [pData](const std::unique_ptr<char[]>& b) { return b.get() == pData; }));
    m_pAbilityRequest = nullptr;
    fillFromAbility();
}

void CRemoteChannelDlg::fillFromAbility()
{
    const tagTavu_RemoteChannelAbility& a = m_ability;
    const QString ident = text(a.szIdentification, int(sizeof a.szIdentification));
    {
        const QSignalBlocker blocker(ui->comboBoxDevType);
        ui->comboBoxDevType->clear();
        ui->comboBoxDevType->addItems({tr("IPC"), tr("DVR"), tr("HVR")});
    }
    {
        const QSignalBlocker blocker(ui->comboBoxProtocol);
        ui->comboBoxProtocol->clear();
        if (ident.contains(QLatin1String("Q71")) || ident.contains(QLatin1String("Q72"))
            || ident.contains(QLatin1String("Q73")) || ident.contains(QLatin1String("Q74"))) {
            ui->comboBoxProtocol->addItem(QStringLiteral("TCP"), QStringLiteral("TCP"));
            ui->comboBoxProtocol->setEnabled(false);
        } else {
            ui->comboBoxProtocol->addItem(QStringLiteral("PRIVATE"), int(ProtocolPrivate));
            ui->comboBoxProtocol->addItem(QStringLiteral("ONVIF"), int(ProtocolOnvif));
            ui->comboBoxProtocol->setEnabled(remoteFlag(a.bProtocolChoice));
            if (remoteFlag(a.bMacProtocol)) {
                ui->comboBoxProtocol->addItem(QStringLiteral("MAC"), int(ProtocolMac));
                ui->comboBoxProtocol->setEnabled(true);
            }
            if (remoteFlag(a.bNatProtocol)) {
                ui->comboBoxProtocol->addItem(QStringLiteral("NAT"), int(ProtocolNat));
                ui->comboBoxProtocol->setEnabled(true);
            }
        }
        ui->comboBoxProtocol->setCurrentIndex(0);
    }
    onProtocolChanged(0);
    ui->comboBoxStream->clear();
    ui->comboBoxStream->addItems({tr("MainStream"), tr("ExtStream")});
    ui->lineEditRemoteChannel->setText(QStringLiteral("1"));
    if (m_nNewEntry >= 0)
        ui->lineEditCfgName->setText(QStringLiteral("chConfig") + QString::number(m_nNewEntry + 1));
    ui->lineEditUserName->setText(QStringLiteral("admin"));
    ui->lineEditPortNum->setText(CMainIni::DeviceDefaultPort());
    m_bTypedSearch = remoteFlag(a.bTypedSearch);

    ui->comboBoxProtocol1->clear();
    ui->comboBoxProtocol1->addItem(QStringLiteral("PRIVATE"), 0);
    ui->comboBoxProtocol1->addItem(QStringLiteral("ONVIF"), int(Tavu_RemoteSearch_Onvif));
    ui->comboBoxProtocol1->setEnabled(remoteFlag(a.bProtocolChoice));
    if (remoteFlag(a.bMacProtocol)) {
        ui->comboBoxProtocol1->addItem(QStringLiteral("MAC"), int(Tavu_RemoteSearch_Mac));
        ui->comboBoxProtocol1->setEnabled(true);
    }
    ui->comboBoxProtocol1->addItem(tr("All"), int(Tavu_RemoteSearch_All));
    ui->comboBoxProtocol1->setCurrentIndex(0);

    // "NetConfig" waits for a found camera.
    ui->toolButtonNetCommonConfig->setEnabled(false);
    ui->toolButtonNetCommonConfig->setVisible(remoteFlag(a.bModifyIP));
    ui->lineEditIPAddress->setText(QString());
    ui->lineEditPassword->setText(CMainIni::DeviceDefaultPwd());

    if (m_entry.szDevIP[0] != '\0') {
        const tagTavu_NetDecorderConfigV3& e = m_entry;
        ui->lineEditCfgName->setText(text(e.szConfigName, int(sizeof e.szConfigName)));
        ui->lineEditUserName->setText(text(e.szUserName, int(sizeof e.szUserName)));
        ui->lineEditPassword->setText(text(e.szPassword, int(sizeof e.szPassword)));
        ui->lineEditPortNum->setText(QString::number(e.nPort));
        ui->lineEditRemoteChannel->setText(QString::number(qint64(e.nRemoteChannel) + 1));
        ui->comboBoxDevType->setCurrentIndex(e.nDevType >= 0 && e.nDevType < 3 ? e.nDevType : -1);
        ui->comboBoxStream->setCurrentIndex(e.nStream >= 0 && e.nStream < 2 ? e.nStream : -1);
        const QString address = text(e.szDevIP, int(sizeof e.szDevIP));
        if (e.nProtocol == ProtocolNat) {
            CConfigPageBase::setComboBoxIndex(ProtocolNat, ui->comboBoxProtocol);
            onProtocolChanged(ui->comboBoxProtocol->currentIndex());
            ui->lineEditOtherAddress->setText(address);
            ui->comboBoxProtocol->hide();
            ui->labelPortNum->hide();
            ui->lineEditPortNum->hide();
        } else {
            for (int i = 0; i < ui->comboBoxProtocol->count(); ++i) {
                if (ui->comboBoxProtocol->itemData(i).toInt() == e.nProtocol)
                    ui->comboBoxProtocol->setCurrentIndex(i);
            }
            onProtocolChanged(ui->comboBoxProtocol->currentIndex());
            if (protocolValue() == ProtocolMac)
                ui->lineEditOtherAddress->setText(address);
            else
                ui->lineEditIPAddress->setText(address);
        }
        ui->toolButtonNetCommonConfig->setEnabled(false);
        if (e.nDevType == 3) {
            for (QWidget* w : {static_cast<QWidget*>(ui->toolButtonSearch), static_cast<QWidget*>(ui->comboBoxDevType),
                               static_cast<QWidget*>(ui->lineEditRemoteChannel),
                               static_cast<QWidget*>(ui->toolButtonNetCommonConfig),
                               static_cast<QWidget*>(ui->comboBoxProtocol)})
                w->setEnabled(false);
            ui->lineEditIPAddress->setEnabled(false);
        }
        ui->labelStream->setVisible(!remoteFlag(a.bHideStream));
        ui->comboBoxStream->setVisible(!remoteFlag(a.bHideStream));
    }
    m_strShownAddress = ui->lineEditIPAddress->text();
    m_strShownOther = ui->lineEditOtherAddress->text();
    m_bAbility = true;
    ui->toolButtonOk->setEnabled(true);
}

int CRemoteChannelDlg::protocolValue() const
{
    return ui->comboBoxProtocol->currentIndex() < 0 ? 0 : ui->comboBoxProtocol->currentData().toInt();
}

// The address row for a protocol: NAT and MAC take a text (serial number, MAC), the others a
// dotted address.
void CRemoteChannelDlg::setAddressRow(int nProtocol)
{
    const bool other = nProtocol == ProtocolNat || nProtocol == ProtocolMac;
    ui->lineEditOtherAddress->setVisible(other);
    ui->lineEditIPAddress->setVisible(!other);
    ui->labelIPAddress->setText(nProtocol == ProtocolNat ? tr("SeriesID")
                                                         : nProtocol == ProtocolMac ? tr("MACAddress") : tr("IPAddress"));
}

void CRemoteChannelDlg::onProtocolChanged(int nIndex)
{
    const int v = nIndex < 0 ? 0 : ui->comboBoxProtocol->itemData(nIndex).toInt();
    setAddressRow(v);
    const bool nat = v == ProtocolNat;
    for (QWidget* w : {static_cast<QWidget*>(ui->labelPortNum), static_cast<QWidget*>(ui->lineEditPortNum),
                       static_cast<QWidget*>(ui->labelProtocol1), static_cast<QWidget*>(ui->comboBoxProtocol1),
                       static_cast<QWidget*>(ui->toolButtonSearch), static_cast<QWidget*>(m_pTable)})
        w->setVisible(!nat);
    // A camera of a plain search that answers by MAC: its stored address bytes for "PRIVATE", its
    // MAC text for "MAC".
    if (nat || m_bSearchTyped || m_nSelectedRow < 0)
        return;
    const tagTavu_NetworkCommon& cam = m_selected.net;
    if (cam.nConnKind != 2)
        return;
    if (v == ProtocolPrivate) {
        const unsigned char* b = cam.ipAddress.c;
        ui->lineEditIPAddress->setText(QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]));
    } else if (v == ProtocolMac) {
        ui->lineEditOtherAddress->setText(text(cam.szMacAddress, int(sizeof cam.szMacAddress)));
    }
}

// ---- OK and Cancel -------------------------------------------------------------------------------

void CRemoteChannelDlg::onbtnOK()
{
    if (!m_bAbility)
        return;
    bool ok = false;
    const int remote = ui->lineEditRemoteChannel->text().trimmed().toInt(&ok);
    if (!ok || remote < 1) {
        FancyMessageBox::showMessage(tr("The remote channel must be a number from 1"));
        return;
    }
    const int protocol = protocolValue();
    const bool nat = protocol == ProtocolNat;
    int port = m_entry.nPort;
    if (ui->lineEditPortNum->isVisibleTo(this)) {
        port = ui->lineEditPortNum->text().trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            FancyMessageBox::showMessage(tr("The port must be a number from 1 to 65535"));
            return;
        }
    }
    const bool otherAddress = nat || protocol == ProtocolMac;
    const QString shown = otherAddress ? ui->lineEditOtherAddress->text().trimmed() : ui->lineEditIPAddress->text();
    // An address the operator left as it was shown goes back as the bytes that came.
    const bool addressEdited = shown != (otherAddress ? m_strShownOther : m_strShownAddress)
                               || m_entry.nProtocol != protocol;
    if (addressEdited || m_entry.szDevIP[0] == '\0') {
        if (!otherAddress && !CRemoteNetSetDlg::parseAddress(shown, nullptr)) {
            FancyMessageBox::showMessage(tr("Invalid IP address"));
            return;
        }
        if (otherAddress && shown.isEmpty()) {
            FancyMessageBox::showMessage(nat ? tr("Please enter the serial number") : tr("Please enter the MAC address"));
            return;
        }
    }
    CRecordFields::setText(m_entry.szConfigName, ui->lineEditCfgName->text());
    m_entry.nRemoteChannel = remote - 1;
    m_entry.nStream = ui->comboBoxStream->currentIndex();
    m_entry.nProtocol = protocol;
    if (addressEdited || m_entry.szDevIP[0] == '\0')
        CRecordFields::setText(m_entry.szDevIP, shown);
    m_entry.nPort = port;
    CRecordFields::setText(m_entry.szUserName, ui->lineEditUserName->text());
    CRecordFields::setText(m_entry.szPassword, ui->lineEditPassword->text());
    // A type the list does not offer (3) stays unless the operator chose one.
    if (ui->comboBoxDevType->isEnabled() && ui->comboBoxDevType->currentIndex() >= 0)
        m_entry.nDevType = ui->comboBoxDevType->currentIndex();
    clearResults();
    accept();
}

void CRemoteChannelDlg::onbtnCancel()
{
    clearResults();
    reject();
}

void CRemoteChannelDlg::clearResults()
{
    m_found.clear();
    m_nSelectedRow = -1;
    m_pModel->removeRows(0, m_pModel->rowCount());
}

// ---- search --------------------------------------------------------------------------------------

void CRemoteChannelDlg::onbtnSearch()
{
    emit searchStateChanged(true);
    // The clicked rows and "NetConfig" stay as they are: only an opening resets them.
    clearResults();
    m_bSearchTyped = m_bTypedSearch;
    if (!m_bSearchTyped) {
        m_pSearchRequest = newRequest(int(sizeof(tagTavu_RemoteSearchPlain)));
        CGlobalLogic::Instance()->getDeviceConfig(m_lDeviceID, m_nChannel, Tavu_Cfg_RemoteSearch, m_pSearchRequest,
                                                  int(sizeof(tagTavu_RemoteSearchPlain)), -1);
    } else {
        const int kind = ui->comboBoxProtocol1->currentData().toInt();
        m_pSearchRequest = newRequest(int(sizeof(tagTavu_RemoteSearchTyped)));
        CGlobalLogic::Instance()->getDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_RemoteSearch, m_pSearchRequest,
                                                  int(sizeof(tagTavu_RemoteSearchTyped)),
                                                  kind == 0 ? int(Tavu_RemoteSearch_Private) : kind);
    }
}

// A found camera is its MAC address (its network interface, which it keeps when it is given another
// address; written in either case) and, in the typed form, its serial number; the connection kind and
// the port tell apart the entries of one camera found by two protocols. A camera that reports
// neither a MAC nor a serial number is known by its address (see rowOf).
QByteArray CRemoteChannelDlg::cameraKey(const FoundCamera& camera)
{
    const tagTavu_NetworkCommon& net = camera.net;
    const QByteArray mac =
        QByteArray(net.szMacAddress, int(qstrnlen(net.szMacAddress, sizeof net.szMacAddress))).trimmed().toLower();
    return mac + '|' + camera.serial.trimmed() + '|' + QByteArray::number(net.nConnKind) + '|'
           + QByteArray::number(net.nTcpPort);
}

bool CRemoteChannelDlg::namesItself(const FoundCamera& camera)
{
    const tagTavu_NetworkCommon& net = camera.net;
    return !QByteArray(net.szMacAddress, int(qstrnlen(net.szMacAddress, sizeof net.szMacAddress))).trimmed().isEmpty()
           || !camera.serial.trimmed().isEmpty();
}

bool CRemoteChannelDlg::CameraRef::operator==(const CameraRef& other) const
{
    return lDeviceID == other.lDeviceID && key == other.key && std::memcmp(address.c, other.address.c, 4) == 0;
}

CRemoteChannelDlg::CameraRef CRemoteChannelDlg::refOf(const FoundCamera& camera) const
{
    CameraRef ref;
    ref.lDeviceID = m_lFoundDevice;
    ref.key = cameraKey(camera);
    ref.bNamed = namesItself(camera);
    ref.address = camera.net.ipAddress;
    return ref;
}

int CRemoteChannelDlg::rowOf(const CameraRef& camera) const
{
    if (camera.isNull() || camera.lDeviceID != m_lFoundDevice)
        return -1;
    int only = -1;
    int count = 0;
    for (int row = 0; row < m_found.size(); ++row) {
        const FoundCamera& found = m_found.at(row);
        if (cameraKey(found) != camera.key)
            continue;
        if (std::memcmp(found.net.ipAddress.c, camera.address.c, 4) == 0)
            return row;
        only = row;
        ++count;
    }
    // Listed at another address: the same camera when it names itself and no twin stands beside it.
    return camera.bNamed && count == 1 ? only : -1;
}

void CRemoteChannelDlg::followList()
{
    auto follow = [this](CameraRef& ref) {
        const int row = rowOf(ref);
        if (row >= 0)
            ref.address = m_found.at(row).net.ipAddress;
    };
    follow(m_selectedRef);
    follow(m_previousRef);
    follow(m_keptRef);
    for (AddressChange& change : m_changes)
        follow(change.camera);
}

void CRemoteChannelDlg::followMove(const CameraRef& camera, const Tavu_IPAddress& to)
{
    const CameraRef from = camera; // the argument may be one of the references changed below
    auto follow = [&from, &to](CameraRef& ref) {
        if (!ref.isNull() && ref == from)
            ref.address = to;
    };
    follow(m_selectedRef);
    follow(m_previousRef);
    follow(m_keptRef);
    for (AddressChange& change : m_changes)
        follow(change.camera);
}

QVector<CRemoteChannelDlg::FoundCamera> CRemoteChannelDlg::plainCameras(const tagTavu_RemoteSearchPlain& answer)
{
    QMap<quint32, const tagTavu_NetworkCommon*> byAddress;
    for (const tagTavu_NetworkCommon& d : answer.stDevice) {
        quint32 key = 0;
        std::memcpy(&key, d.ipAddress.c, 4);
        if (key != 0)
            byAddress.insert(key, &d); // a later record of the same address replaces the earlier
    }
    QVector<FoundCamera> out;
    for (const tagTavu_NetworkCommon* d : byAddress)
        out.append({*d, QByteArray()});
    return out;
}

QVector<CRemoteChannelDlg::FoundCamera> CRemoteChannelDlg::typedCameras(const tagTavu_RemoteSearchTyped& answer)
{
    QVector<FoundCamera> out;
    const int count = CRecordFields::clampCount(answer.nCount, 256);
    for (int i = 0; i < count; ++i) {
        FoundCamera cam;
        std::memset(&cam.net, 0, sizeof cam.net);
        ConvNetComm(cam.net, answer.stDevice[i]);
        const tagTavu_NetworkCommon_V2& d = answer.stDevice[i];
        cam.serial = QByteArray(d.szSerialNo, int(qstrnlen(d.szSerialNo, sizeof d.szSerialNo)));
        out.append(cam);
    }
    return out;
}

void CRemoteChannelDlg::showCameras(const QVector<FoundCamera>& cameras, bool bTyped)
{
    for (const FoundCamera& cam : cameras) {
        const int row = m_pModel->rowCount();
        m_pModel->appendRow({CChannelTables::item(QString::number(row + 1)),
                             CChannelTables::item(text(cam.net.szDevName, int(sizeof cam.net.szDevName))),
                             CChannelTables::item(text(cam.net.szMacAddress, int(sizeof cam.net.szMacAddress))),
                             CChannelTables::item(CRemoteNetSetDlg::addressText(cam.net.ipAddress)),
                             CChannelTables::item(QString::number(cam.net.nTcpPort)),
                             CChannelTables::item(bTyped ? QString::fromLocal8Bit(cam.serial) : QString())});
        m_found.append(cam);
    }
}

void CRemoteChannelDlg::onUpdateSearchDevice(long lDeviceID, int nChannel, int nType, char* pData, int nResult,
                                             int nLength)
{
    Q_UNUSED(nChannel)
    Q_UNUSED(nLength)
    if (nType != Tavu_Cfg_RemoteSearch || lDeviceID != m_lDeviceID || nResult <= 0)
        return;
    // The form of the answer is the form of the buffer it came in.
    if (!takeAnswer(pData, &m_pSearchRequest))
        return;
    const bool typed = m_bSearchTyped;
    const QVector<FoundCamera> cameras =
        typed ? typedCameras(*reinterpret_cast<const tagTavu_RemoteSearchTyped*>(pData))
              : plainCameras(*reinterpret_cast<const tagTavu_RemoteSearchPlain*>(pData));
    m_pPending->buffers.erase(std::find_if(m_pPending->buffers.begin(), m_pPending->buffers.end(),
                                           [pData](const std::unique_ptr<char[]>& b) { return b.get() == pData; }));
    m_pSearchRequest = nullptr;
    if (!isVisible())
        return;
    emit searchStateChanged(false);
    m_lFoundDevice = m_lDeviceID;
    showCameras(cameras, typed);
    followList();
    findSelected();
}

void CRemoteChannelDlg::findSelected()
{
    if (m_selectedRef.isNull())
        return;
    m_nSelectedRow = rowOf(m_selectedRef);
    m_bSelectedMissing = m_nSelectedRow < 0;
    if (m_bSelectedMissing) {
        // The camera clicked is not there to re-address, and no other camera takes its place.
        m_pTable->clearSelection();
        ui->toolButtonNetCommonConfig->setEnabled(false);
        return;
    }
    // Its record as this search found it (an address changed since, for one), and "NetConfig" as
    // its click left it (also when a search in between lacked it).
    m_selected = m_found.at(m_nSelectedRow);
    m_pTable->selectRow(m_nSelectedRow);
    ui->toolButtonNetCommonConfig->setEnabled(m_bClickNetConfig);
}

void CRemoteChannelDlg::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_found.size())
        return;
    m_selected = m_found.at(index.row());
    m_previousRef = m_selectedRef;
    m_selectedRef = refOf(m_selected);
    m_nSelectedRow = index.row();
    m_bSelectedMissing = false;
    const tagTavu_NetworkCommon& cam = m_selected.net;
    ui->lineEditIPAddress->setText(CRemoteNetSetDlg::addressText(cam.ipAddress));
    ui->lineEditPortNum->setText(QString::number(cam.nTcpPort));
    if (!m_bSearchTyped) {
        // A plain search only says whether the camera can be re-addressed.
        if (cam.nConnKind == 1)
            ui->toolButtonNetCommonConfig->setEnabled(false);
        else if (cam.nConnKind == 0 || cam.nConnKind == 2)
            ui->toolButtonNetCommonConfig->setEnabled(true);
        m_bClickNetConfig = ui->toolButtonNetCommonConfig->isEnabled();
        return;
    }
    const bool nat = remoteFlag(m_ability.bNatProtocol);
    int protocol = -1;
    bool netConfig = true;
    switch (cam.nConnKind) {
    case 0:
        protocol = ProtocolPrivate;
        break;
    case 1:
    case 128:
        protocol = ProtocolOnvif;
        netConfig = false;
        break;
    case 2:
        protocol = ProtocolMac;
        break;
    default:
        netConfig = ui->toolButtonNetCommonConfig->isEnabled();
        break;
    }
    if (protocol >= 0) {
        if (nat)
            protocol = ProtocolNat;
        for (int i = 0; i < ui->comboBoxProtocol->count(); ++i) {
            if (ui->comboBoxProtocol->itemData(i).toInt() == protocol && ui->comboBoxProtocol->currentIndex() != i) {
                ui->comboBoxProtocol->setCurrentIndex(i);
                break;
            }
        }
    }
    const int shown = protocolValue();
    if (shown == ProtocolMac)
        ui->lineEditOtherAddress->setText(text(cam.szMacAddress, int(sizeof cam.szMacAddress)));
    else if (shown == ProtocolNat)
        ui->lineEditOtherAddress->setText(QString::fromLocal8Bit(m_selected.serial));
    ui->toolButtonNetCommonConfig->setEnabled(netConfig);
    m_bClickNetConfig = netConfig;
}

// ---- address change ------------------------------------------------------------------------------

void CRemoteChannelDlg::onbtnSetNetConfig()
{
    // The camera clicked last, which the latest list lacks, is not re-addressed, nor any other.
    if (m_bSelectedMissing)
        return;
    const bool selected = !m_selectedRef.isNull();
    const QString configured = text(m_entry.szDevIP, int(sizeof m_entry.szDevIP));
    CRemoteNetSetDlg& dlg = *m_pNetSet;
    CameraRef target; // the camera re-addressed; null for the entry's configured address
    if (configured.isEmpty()) {
        // A new entry: only a camera found in this opening can be re-addressed.
        if (!selected)
            return;
        dlg.netCommon = m_selected.net;
        dlg.bSearched = true;
        dlg.nDevType = qMax(0, ui->comboBoxDevType->currentIndex());
        target = m_selectedRef;
    } else {
        // An existing entry: its configured address, with the capability record's mask and
        // gateway; a found camera clicked since (the address editor no longer shows the entry's
        // address) is re-addressed instead, from the record the last change built when the same
        // camera was clicked twice. That record stands for the camera it was built for: another
        // camera, or one clicked twice before any change of it, gets its own record as found.
        dlg.strIPAddress = configured;
        dlg.cfgNetMask = m_ability.refNetMask;
        dlg.cfgGateWay = m_ability.refGateWay;
        dlg.bSearched = false;
        dlg.nDevType = 3;
        const bool twice = m_selectedRef == m_previousRef;
        if (ui->lineEditIPAddress->text() != configured && (selected || twice)) {
            const bool kept = twice && (!selected || m_keptRef == m_selectedRef);
            dlg.netCommon = kept ? m_kept : m_selected.net;
            dlg.nDevType = qMax(0, ui->comboBoxDevType->currentIndex());
            dlg.bSearched = true;
            target = kept ? m_keptRef : m_selectedRef;
        }
    }
    dlg.refIPAddress = m_ability.refIPAddress;
    dlg.refNetMask = m_ability.refNetMask;
    dlg.refGateWay = m_ability.refGateWay;
    dlg.nChannel = m_nChannel;
    if (CSeams::get().runDialog(&dlg) != QDialog::Accepted)
        return;
    m_request = dlg.modifyIPRequest;
    // The change waits with what was sent: a later use of the network dialog does not alter it.
    const AddressChange change{m_lDeviceID, m_nChannel, m_nOpening, target, m_request, dlg.netCommon};
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, m_nChannel, Tavu_Cfg_RemoteModifyIP,
                                                                  reinterpret_cast<char*>(&m_request),
                                                                  int(sizeof m_request));
    // A change refused for a missing right, or turned away as invalid, gets no answer to wait for.
    if (CRightCheck::refused(result))
        return;
    if (result == Tavu_Result_InvalidParam) {
        FancyMessageBox::showMessage(tr("Modify Device IP failed!"));
        return;
    }
    m_changes.append(change);
}

void CRemoteChannelDlg::onUpdateModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult)
{
    if (nType != Tavu_Cfg_RemoteModifyIP)
        return;
    // The recorder answers the changes of one channel in the order they were sent.
    const auto it = std::find_if(m_changes.begin(), m_changes.end(), [lDeviceID, nChannel](const AddressChange& c) {
        return c.lDeviceID == lDeviceID && c.nChannel == nChannel;
    });
    if (it == m_changes.end())
        return;
    const AddressChange change = *it;
    m_changes.erase(it);
    m_kept = change.record;
    m_keptRef = change.camera;
    if (nResult < 1) {
        FancyMessageBox::showMessage(tr("Modify Device IP failed!"));
        return;
    }
    FancyMessageBox::showMessage(tr("Modify Device IP Success!"));
    const Tavu_IPAddress ip = change.request.stNetCommon.ipAddress;
    const QString address = CRemoteNetSetDlg::addressText(ip);
    if (change.camera.isNull()) {
        // The entry's configured device: no found camera changed. The form shows its new address
        // while it still shows that entry.
        if (change.nOpening == m_nOpening)
            ui->lineEditIPAddress->setText(address);
        return;
    }
    // The camera re-addressed, wherever the list shows it now (clicks and searches may have come
    // in between; a search may already list it at its new address); the form follows only while
    // that camera is the one clicked last.
    int row = rowOf(change.camera);
    if (row < 0) {
        CameraRef moved = change.camera;
        moved.address = ip;
        row = rowOf(moved);
    }
    if (row >= 0) {
        m_found[row].net.ipAddress = ip;
        if (QStandardItem* cell = m_pModel->item(row, 3))
            cell->setText(address);
    }
    const bool clickedLast = m_selectedRef == change.camera;
    // Every reference to that camera, the kept record's among them, knows it by its new address.
    followMove(change.camera, ip);
    if (clickedLast) {
        m_selected.net.ipAddress = ip;
        ui->lineEditIPAddress->setText(address);
    }
}
