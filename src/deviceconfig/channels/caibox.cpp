/*
 * Lets the operator search for cameras through the current device and assign, edit or clear them
 * in the device's numbered slots. Showing the page reads SystemInfo, whose channel count sizes the
 * target table; one read per slot and then one of the states fill it, and a timer repeats the
 * state read. Answers come back through two CGlobalLogic signals, where a request is found again
 * by its buffer's address or by a copy of its record. The operator actions leave the target table
 * alone: they send a slot, and a successful save starts the chain again from SystemInfo.
 */
#include "deviceconfig/channels/caibox.h"
#include "ui_caibox.h"

#include "deviceconfig/channels/caiboxconfigdlg.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "core/cconfigsecrets.h"
#include "core/cgloballogic.h"
#include "core/cjsonanswer.h"
#include "core/cseams.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <QTimerEvent>

#include <cstring>
#include <memory>

namespace {

// The constant exists for its initialiser: the add call runs while the program's statics are set
// up, so nothing else here has to name the page's factory.
const bool cAIBoxRegistered =
    CConfigPageRegistry::add({ConfigFunction_AIBox}, [](QWidget* parent) { return new CAIBox(parent); });

// A slot's full name is this prefix, the slot number and a closing bracket, such as
// NetWork.AIBoxDeviceConnInfo.[3]. The same name addresses the get and the set, is the key inside
// the answer, and is parsed by fillSlot to find the row.
const QString kSlotPrefix = QStringLiteral("NetWork.AIBoxDeviceConnInfo.[");
const QString kStatusName = QStringLiteral("NetWork.AIBoxDeviceStatus");
const QString kPrivate = QStringLiteral("PRIVATE");
const QString kOnvif = QStringLiteral("ONVIF");

// Parses an answer text; an answer that cannot be read gives a null value, whose reads give 0, "" and
// false, so that its result code reads as a failure.
KestoJson::Value aiBoxJson(const QByteArray& text)
{
    KestoJson::Value root;
    CJsonAnswer::read(text, &root);
    return root;
}

// Gives a shared null value for a missing key or a non-object, so calls can be nested along a path
// without checks between them. The result refers into v: callers that pass a temporary answer must
// copy the result within the same statement, as the fill methods do, or it would dangle.
const KestoJson::Value& member(const KestoJson::Value& v, const char* key)
{
    static const KestoJson::Value null;
    return v.isObject() && v.isMember(key) ? v[key] : null;
}

// An unsigned value above INT_MAX gives 0 instead of wrapping to a negative number, and so does
// text or a missing value.
int intOf(const KestoJson::Value& v)
{
    return v.isInt() ? v.asInt() : (v.isUInt() && v.asUInt() <= unsigned(INT_MAX) ? int(v.asUInt()) : 0);
}

QString textOf(const KestoJson::Value& v)
{
    return v.isString() ? QString::fromStdString(v.asString()) : QString();
}

// Only a real JSON boolean counts; the number 1 or the text "true" gives false.
bool boolOf(const KestoJson::Value& v)
{
    return v.isBool() ? v.asBool() : false;
}

// The result code of an answer: "Ret", 0 when it is missing.
int retOf(const KestoJson::Value& root)
{
    return intOf(member(root, "Ret"));
}

} // namespace

// The ONVIF search buffers that are still waiting for an answer. It is held by shared pointer so
// that the destructor can let it outlive the page.
struct CAIBox::Searches {
    struct Entry {
        long lDeviceID = 0;
        std::unique_ptr<char[]> buffer;
    };
    // The vector may move its entries when it grows, but each buffer is a heap block of its own,
    // so the address handed to the library stays valid.
    std::vector<Entry> list;

    // Finds a search by the address of its buffer and hands the ownership to the caller. A null or
    // foreign pointer matches nothing and leaves *pDevice untouched.
    std::unique_ptr<char[]> take(const char* p, long* pDevice)
    {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (p && it->buffer.get() == p) {
                *pDevice = it->lDeviceID;
                // The buffer is moved out before the erase, which would otherwise free it; the
                // loop must end here because the erase invalidates the iterator.
                std::unique_ptr<char[]> out = std::move(it->buffer);
                list.erase(it);
                return out;
            }
        }
        return nullptr;
    }
};

CAIBox::CAIBox(QWidget* parent)
    : QWidget(parent), ui(new Ui::CAIBox), m_requests(CGlobalLogic::Instance()),
      m_pSearches(std::make_shared<Searches>())
{
    ui->setupUi(this);
    limitUi();
    // The cells are written and read through the models the table widgets own, so hidden values
    // can sit beside the shown text under extra roles.
    m_pSourceModel = ui->tableWidget_Source->model();
    m_pDestModel = ui->tableWidget_Dest->model();
    for (QTableWidget* table : {ui->tableWidget_Source, ui->tableWidget_Dest}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ui->comboBox_Protocol->addItem(tr("All Networks"));
    ui->comboBox_Protocol->addItem(kPrivate);
    // Added untranslated, because Filter decides on the search by comparing the shown text with
    // kOnvif.
    ui->comboBox_Protocol->addItem(kOnvif);

    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &CAIBox::returnToMainPanel);
    connect(ui->pushButton_Filter, &QPushButton::clicked, this, &CAIBox::Filter);
    connect(ui->pushButton_Add, &QPushButton::clicked, this, &CAIBox::Add);
    connect(ui->pushButton_EditDevice, &QPushButton::clicked, this, &CAIBox::EditDevice);
    connect(ui->pushButton_Delete, &QPushButton::clicked, this, &CAIBox::Delete);
    connect(ui->tableWidget_Source, &QTableWidget::cellDoubleClicked, this, &CAIBox::SourceCellDoubleClick);
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    // These signals also deliver answers to requests of other pages, so both slots first check
    // whether the record belongs to this one.
    connect(bridge, &CGlobalLogic::deviceConfigUpdated, this, &CAIBox::slotGetResult);
    connect(bridge, &CGlobalLogic::deviceJsonConfigSaved, this, &CAIBox::slotSetResult);
}

CAIBox::~CAIBox()
{
    // Must come before ui is deleted, since it enables a button. It also gives back the wait
    // cursor, which belongs to the application and would otherwise outlast the page.
    endWait();
    // Search buffers the library still writes into stay with it until it is shut down.
    if (!m_pSearches->list.empty()) {
        // The copy captured by the lambda is a second owner of the list. Without it the buffers
        // would be freed together with m_pSearches while they can still be written to.
        std::shared_ptr<Searches> searches = m_pSearches;
        QObject::connect(CGlobalLogic::Instance(), &QObject::destroyed, [searches] { searches->list.clear(); });
    }
    delete ui;
}

void CAIBox::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBox_Protocol, ui->pushButton_Filter, ui->pushButton_Add, ui->pushButton_EditDevice,
                      ui->pushButton_Delete, ui->pushButton_Cancel},
                     75, 25);
    // After this the five buttons share one object name, so a lookup by name can't tell them
    // apart; reach them through ui.
    for (QPushButton* b : {ui->pushButton_Filter, ui->pushButton_Add, ui->pushButton_EditDevice, ui->pushButton_Delete,
                           ui->pushButton_Cancel})
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

// Read anew on each call from the information the configuration pages share. A request therefore
// keeps the device it was made for, and its answer is compared with that one.
long CAIBox::device() const
{
    return CConfigPageBase::_commonInfo.lDeviceID;
}

int CAIBox::outstandingRequests() const
{
    return m_requests.outstanding();
}

int CAIBox::pendingSearches() const
{
    return int(m_pSearches->list.size());
}

// ---- requests ------------------------------------------------------------------------------

int CAIBox::GetDevConfig(int nOutSize, int nInLen, char* pIn, int nMsgCode, const QString& strName)
{
    // The request is stored first and the address of its record goes to the library as the buffer;
    // slotGetResult later finds the request by that address. The record must therefore stay in
    // m_requests until the answer arrives.
    Q_UNUSED(nInLen)
    Q_UNUSED(pIn)
    CJsonRequestSet::Request* request = m_requests.addGet(device(), nMsgCode, strName, nOutSize);
    const int result = CGlobalLogic::Instance()->getDeviceConfig(request->lDeviceID, -1, Tavu_Cfg_Json,
                                                                 reinterpret_cast<char*>(&request->record),
                                                                 int(sizeof request->record), -1);
    // Refused before it was queued: no answer will come.
    if (result == Tavu_Result_InvalidParam)
        m_requests.take(&request->record);
    return result;
}

// Sends text as the new value of strName. The outcome arrives in slotSetResult; the value returned
// here only tells whether the call was accepted.
int CAIBox::SetDevConfig(const QByteArray& text, int nMsgCode, const QString& strName)
{
    // The set gets an answer buffer too, so that the device's "Ret" is seen.
    CJsonRequestSet::Request* request = m_requests.addSet(device(), nMsgCode, strName, text, AnswerSize);
    // The set is this page's save of what its reads showed (each read came in a record of its own).
    CConfigSecrets::saveFor(&request->record, this);
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(request->lDeviceID, -1, Tavu_Cfg_Json,
                                                                  reinterpret_cast<char*>(&request->record),
                                                                  int(sizeof request->record));
    // Cleared while the record still exists, since both refusal branches below take the request
    // out and drop it.
    CConfigSecrets::saveFor(&request->record, nullptr);
    // Refused before it was queued: no answer will come.
    if (CRightCheck::refused(result)) {
        // No message is shown here for a missing right, unlike for an invalid parameter below.
        m_requests.take(&request->record);
    } else if (result == Tavu_Result_InvalidParam) {
        m_requests.take(&request->record);
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
    }
    return result;
}

// The outcome is reported by sigIsAIBoxEnable, emitted in jsonAnswer.
void CAIBox::requestAIBoxSupport()
{
    GetDevConfig(AnswerSize, 0, nullptr, MsgAbility, QStringLiteral("SystemFunction"));
}

// ---- answers -------------------------------------------------------------------------------

void CAIBox::endWait()
{
    ui->pushButton_Filter->setEnabled(true);
    // Qt stacks override cursors, so each one set must be restored exactly once. The flag pairs
    // this with Filter and makes repeated calls harmless.
    if (m_bWaiting) {
        m_bWaiting = false;
        QApplication::restoreOverrideCursor();
    }
}

// Handles the two kinds of read: ONVIF searches, matched in m_pSearches, and JSON requests,
// matched in m_requests. In both the entry is taken out before the device and visibility are
// checked, so an answer nobody wants any more still leaves the list of outstanding work.
void CAIBox::slotGetResult(long lDeviceID, int nChannel, int nCommand, const char* pData, int nTag, int nResult)
{
    Q_UNUSED(nChannel)
    if (nCommand == Tavu_Cfg_RemoteSearch) {
        if (nTag != OnvifSearchTag)
            return; // another page's search
        long requested = 0;
        std::unique_ptr<char[]> buffer = m_pSearches->take(pData, &requested);
        if (!buffer)
            return;
        if (requested == lDeviceID && isVisible()) {
            endWait();
            searchAnswer(buffer.get(), nResult);
        }
        // Other receivers of this answer may still look at the buffer.
        std::shared_ptr<char> keep(buffer.release(), std::default_delete<char[]>());
        // The empty timer callback owns the buffer, which is freed once the event loop has come
        // round and the callback is destroyed. The deleter is the array form because the buffer
        // was made with new[].
        QTimer::singleShot(0, [keep] {});
        return;
    }
    if (nCommand != Tavu_Cfg_Json)
        return;
    std::unique_ptr<CJsonRequestSet::Request> request = m_requests.take(pData);
    if (!request)
        return; // not ours
    // What the read showed is this page's: its sets are judged by it.
    CConfigSecrets::keepReads(pData, this);
    // Ours: released once this delivery is over, whether wanted or not.
    const CJsonRequestSet::Request& taken = *request;
    // A guard, because several returns follow: its destructor hands the request on for later
    // release on each of them. The reference taken above stays usable until then.
    struct Release {
        std::unique_ptr<CJsonRequestSet::Request>& r;
        ~Release() { CJsonRequestSet::releaseLater(std::move(r)); }
    } release{request};
    if (taken.lDeviceID != lDeviceID || !isVisible())
        return;
    endWait();
    // A negative result means the call itself failed and there is no answer to read. A call that
    // succeeded can still carry a refusal by the device in "Ret", which the handlers check against
    // 100.
    if (nResult < 0) {
        FancyMessageBox::showMessage(taken.name() + QLatin1Char(' ') + CGlobalLogic::parseError(nResult));
        return;
    }
    jsonAnswer(taken, nResult);
}

void CAIBox::slotSetResult(long lDeviceID, int nChannel, int nCommand, QByteArray record, int nLength, int nResult)
{
    Q_UNUSED(nChannel)
    Q_UNUSED(nLength)
    if (nCommand != Tavu_Cfg_Json)
        return;
    // This signal carries a copy of the record instead of its address, so the request is looked up
    // by content.
    std::unique_ptr<CJsonRequestSet::Request> request = m_requests.takeByCopy(record);
    if (!request)
        return;
    const CJsonRequestSet::Request& taken = *request;
    struct Release {
        std::unique_ptr<CJsonRequestSet::Request>& r;
        ~Release() { CJsonRequestSet::releaseLater(std::move(r)); }
    } release{request};
    if (taken.lDeviceID != lDeviceID || !isVisible())
        return;
    if (nResult < 0) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(nResult));
        return;
    }
    const int ret = retOf(aiBoxJson(taken.answerText()));
    if (ret != 100) {
        FancyMessageBox::showMessage(tr("Save AIBox DeviceConnInfo Failed,Fail number:") + QString::number(ret));
        return;
    }
    // After a slot is saved the whole list is read again, starting from the slot count, so the
    // table shows what the device now holds and not what was typed.
    if (taken.name().startsWith(kSlotPrefix))
        GetDevConfig(AnswerSize, 0, nullptr, MsgSystemInfo, QStringLiteral("SystemInfo"));
}

// Chooses the handler by the name the request was made with, not by anything in the answer. A new
// kind of read needs a branch here, or its answer is dropped silently.
void CAIBox::jsonAnswer(const CJsonRequestSet::Request& request, int nResult)
{
    Q_UNUSED(nResult)
    const QString name = request.name();
    const QByteArray text = request.answerText();
    if (name == QLatin1String("NetLocalSearch")) {
        fillLocalSearch(retOf(aiBoxJson(text)), text);
    } else if (name == QLatin1String("SystemInfo")) {
        rebuildSlots(retOf(aiBoxJson(text)), text);
    } else if (name == kStatusName) {
        showStates(text);
    } else if (name.startsWith(kSlotPrefix)) {
        fillSlot(name, retOf(aiBoxJson(text)), text);
    } else if (name == QLatin1String("SystemFunction")) {
        const KestoJson::Value root = aiBoxJson(text);
        const int ret = retOf(root);
        if (ret == 100) {
            emit sigIsAIBoxEnable(
                boolOf(member(member(member(root, "SystemFunction"), "OtherFunction"), "SupportAIBox")));
        } else {
            FancyMessageBox::showMessage(tr("Get AIBox Enable Failed,Fail number:") + QString::number(ret));
            // A failed query counts as no support, so whoever waits for the signal gets a value in
            // either case.
            emit sigIsAIBoxEnable(false);
        }
    }
}

// The table widget's model creates the item on the first write to a cell, so no QTableWidgetItem
// has to be made by hand.
void CAIBox::setCell(QAbstractItemModel* model, int row, int column, const QVariant& value, int role)
{
    model->setData(model->index(row, column), value, role);
}

QString CAIBox::cell(QAbstractItemModel* model, int row, int column, int role) const
{
    return model->data(model->index(row, column), role).toString();
}

// The address in column 1 is the only mark of an occupied slot. fillSlot leaves it empty for a
// slot that is not enabled.
bool CAIBox::slotFree(int row) const
{
    return cell(m_pDestModel, row, 1).isEmpty();
}

// Turns the device's hexadecimal address into dotted form, reading the byte pairs from the end
// because the first octet is the lowest byte. For 0x0100A8C0 the pairs at 8, 6, 4 and 2 are C0,
// A8, 00 and 01, giving the octets 192, 168, 0 and 1. Anything but 0x and eight hex digits gives
// an empty text.
QString CAIBox::hostIPText(const QString& strHex)
{
    static const QRegularExpression form(QStringLiteral("^0[xX][0-9A-Fa-f]{8}$"));
    if (!form.match(strHex).hasMatch())
        return QString();
    QStringList octets;
    for (int pos : {8, 6, 4, 2})
        octets << QString::number(strHex.midRef(pos, 2).toInt(nullptr, 16));
    return octets.join(QLatin1Char('.'));
}

// Maps the device's state words to texts for the operator; an unknown or missing word gives an
// empty text.
QString CAIBox::statusText(const QString& strStatus)
{
    if (strStatus == QLatin1String("NoLogin"))
        return tr("Not log in");
    if (strStatus == QLatin1String("NoConnect"))
        return tr("Ununited");
    if (strStatus == QLatin1String("Connected"))
        return tr("connected");
    if (strStatus == QLatin1String("LoginFailed"))
        return tr("Incorrect user name or password");
    if (strStatus == QLatin1String("Offline"))
        return tr("Offline");
    return QString();
}

void CAIBox::fillLocalSearch(int nRet, const QByteArray& text)
{
    // Emptied before the code is checked, so a failed search does not leave the hits of the
    // previous one on show.
    ui->tableWidget_Source->clearContents();
    ui->tableWidget_Source->setRowCount(0);
    if (nRet != 100) {
        FancyMessageBox::showMessage(tr("Search Device Failed,Fail number:") + QString::number(nRet));
        return;
    }
    const KestoJson::Value list = member(aiBoxJson(text), "NetLocalSearch");
    if (!list.isArray())
        return;
    const int count = int(list.size());
    ui->tableWidget_Source->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const KestoJson::Value& camera = list[KestoJson::ArrayIndex(i)];
        const QString mode = textOf(member(camera, "MonMode"));
        // The device names the transport and the table the protocol: TCP becomes PRIVATE, UDP
        // becomes ONVIF, and any other word is kept as sent.
        const QString protocol = mode == QLatin1String("TCP") ? kPrivate : (mode == QLatin1String("UDP") ? kOnvif : mode);
        setCell(m_pSourceModel, i, 0, i + 1);
        setCell(m_pSourceModel, i, 1, textOf(member(camera, "HostName")));
        // Serial number and protocol have no column; they hang on the name cell under two user
        // roles, where AddSourceToDest picks them up. searchAnswer must fill the same columns and
        // roles.
        setCell(m_pSourceModel, i, 1, textOf(member(camera, "SN")), Qt::UserRole);
        setCell(m_pSourceModel, i, 1, protocol, Qt::UserRole + 1);
        setCell(m_pSourceModel, i, 2, hostIPText(textOf(member(camera, "HostIP"))));
        setCell(m_pSourceModel, i, 3, intOf(member(camera, "TCPPort")));
        setCell(m_pSourceModel, i, 4, textOf(member(camera, "MAC")));
    }
}

void CAIBox::searchAnswer(const char* pData, int nResult)
{
    Q_UNUSED(nResult) // a failed search leaves the buffer empty
    ui->tableWidget_Source->clearContents();
    ui->tableWidget_Source->setRowCount(0);
    tagTavu_RemoteSearchTyped answer;
    // The buffer was allocated in Filter with exactly the size of this structure, so the copy
    // stays within it; the two sizes must change together.
    std::memcpy(&answer, pData, sizeof answer);
    // The count comes from outside and is limited before it sizes the table and indexes the array:
    // -1 becomes 0 and 300 becomes 256.
    const int count = qBound(0, answer.nCount, 256);
    ui->tableWidget_Source->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const tagTavu_NetworkCommon_V2& d = answer.stDevice[i];
        // The first octet sits in the lowest byte.
        const QString address = QStringLiteral("%1.%2.%3.%4")
                                    .arg(d.ipAddress.c[0])
                                    .arg(d.ipAddress.c[1])
                                    .arg(d.ipAddress.c[2])
                                    .arg(d.ipAddress.c[3]);
        setCell(m_pSourceModel, i, 0, i + 1);
        // The length is bounded by the array, because a name that fills it completely has no
        // terminating zero. The serial number and MAC address are read the same way.
        setCell(m_pSourceModel, i, 1, QString::fromUtf8(d.szDevName, int(qstrnlen(d.szDevName, sizeof d.szDevName))));
        setCell(m_pSourceModel, i, 1,
                QString::fromUtf8(d.szSerialNo, int(qstrnlen(d.szSerialNo, sizeof d.szSerialNo))), Qt::UserRole);
        setCell(m_pSourceModel, i, 1, kOnvif, Qt::UserRole + 1);
        setCell(m_pSourceModel, i, 2, address);
        setCell(m_pSourceModel, i, 3, d.nTcpPort);
        setCell(m_pSourceModel, i, 4,
                QString::fromLatin1(d.szMacAddress, int(qstrnlen(d.szMacAddress, sizeof d.szMacAddress))));
    }
}

// Sizes the target table and asks for each slot separately; the rows stay blank until fillSlot
// gets their answers. A failed read keeps the old table, while a missing count reads as 0 and
// empties it.
void CAIBox::rebuildSlots(int nRet, const QByteArray& text)
{
    if (nRet != 100) {
        FancyMessageBox::showMessage(tr("Get DigChannel Number Failed,Fail number:") + QString::number(nRet));
        return;
    }
    // The slot count from the device, cut to what a box can hold.
    const int count = qBound(0, intOf(member(member(aiBoxJson(text), "SystemInfo"), "DigChannel")), int(MaxSlots));
    // This also drops the values stored under the extra roles, so nothing of an earlier device
    // entry can mix with a new answer.
    ui->tableWidget_Dest->clearContents();
    ui->tableWidget_Dest->setRowCount(count);
    for (int n = 0; n < count; ++n)
        GetDevConfig(AnswerSize, 0, nullptr, MsgConfigGet, kSlotPrefix + QString::number(n) + QLatin1Char(']'));
    // The states are asked for once behind the slots, so that a rebuilt list shows them without
    // waiting for the next poll.
    if (count > 0)
        GetDevConfig(AnswerSize, 0, nullptr, MsgConfigGet, kStatusName);
}

// Fills one row. The slot number is cut out of the request's name: a name ending in [12] gives row
// 12.
void CAIBox::fillSlot(const QString& strName, int nRet, const QByteArray& text)
{
    if (nRet != 100) {
        FancyMessageBox::showMessage(tr("Get AIBox DeviceConnInfo,Fail number:") + QString::number(nRet));
        return;
    }
    const int open = strName.indexOf(QLatin1Char('['));
    const int close = strName.indexOf(QLatin1Char(']'));
    bool ok = false;
    const int slot = open >= 0 && close > open ? strName.mid(open + 1, close - open - 1).toInt(&ok) : -1;
    // The table may have been rebuilt with fewer rows since this slot was asked for, so the number
    // is checked against the present row count.
    if (!ok || slot < 0 || slot >= m_pDestModel->rowCount())
        return;
    const KestoJson::Value info = member(member(aiBoxJson(text), strName.toUtf8().constData()), "DevInfo");
    setCell(m_pDestModel, slot, 0, slot + 1);
    // A slot that is off shows only its number. Its other cells need no clearing, because
    // rebuildSlots emptied the table before asking.
    if (!boolOf(member(info, "Enable")))
        return;
    setCell(m_pDestModel, slot, 1, textOf(member(info, "IPAddress")));
    // Details without a column are stored on the address cell, so that EditDevice can fill its
    // dialog and send the complete slot again.
    setCell(m_pDestModel, slot, 1, textOf(member(info, "SerialNo")), RoleSerial);
    setCell(m_pDestModel, slot, 1, textOf(member(info, "MacAddr")), RoleMac);
    setCell(m_pDestModel, slot, 1, intOf(member(info, "Channel")), RoleChannel);
    setCell(m_pDestModel, slot, 1, textOf(member(info, "UserName")), RoleUser);
    setCell(m_pDestModel, slot, 1, textOf(member(info, "PassWord")), RolePassword);
    setCell(m_pDestModel, slot, 2, intOf(member(info, "Port")));
    setCell(m_pDestModel, slot, 3, textOf(member(info, "ConfName")));
    setCell(m_pDestModel, slot, 5, textOf(member(info, "Protocol")));
}

// Entry j of the list belongs to slot j. With 4 entries and 8 rows only rows 0 to 3 are written.
// An answer without the list changes nothing and gives no message.
void CAIBox::showStates(const QByteArray& text)
{
    const KestoJson::Value list = member(aiBoxJson(text), kStatusName.toUtf8().constData());
    if (!list.isArray())
        return;
    const int rows = qMin(int(list.size()), m_pDestModel->rowCount());
    for (int j = 0; j < rows; ++j) {
        // A free slot shows no state, whatever the device reports. Since fillSlot does not write
        // this column, a slot whose answer comes after the states stays blank until the next poll.
        const QString shown =
            slotFree(j) ? QString() : statusText(textOf(member(list[KestoJson::ArrayIndex(j)], "Status")));
        setCell(m_pDestModel, j, 4, shown);
    }
}

// ---- operator actions ----------------------------------------------------------------------

void CAIBox::Filter()
{
    // The button stays off and the wait cursor on until endWait runs, which an answer, a refusal
    // or hiding the page brings about.
    ui->pushButton_Filter->setEnabled(false);
    if (!m_bWaiting) {
        m_bWaiting = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (ui->comboBox_Protocol->currentText() == kOnvif) {
        Searches::Entry entry;
        entry.lDeviceID = device();
        entry.buffer.reset(new char[sizeof(tagTavu_RemoteSearchTyped)]);
        std::memset(entry.buffer.get(), 0, sizeof(tagTavu_RemoteSearchTyped));
        // The plain pointer is taken before the entry is moved into the list; afterwards
        // entry.buffer is empty.
        char* buffer = entry.buffer.get();
        // Entered before the call, so that the answer finds its buffer in the list whenever it
        // comes.
        m_pSearches->list.push_back(std::move(entry));
        const int result = CGlobalLogic::Instance()->getDeviceConfig(
            device(), -1, Tavu_Cfg_RemoteSearch, buffer, int(sizeof(tagTavu_RemoteSearchTyped)), OnvifSearchTag);
        if (result == Tavu_Result_InvalidParam) {
            long unused = 0;
            m_pSearches->take(buffer, &unused);
            endWait();
        }
    } else {
        const int before = m_requests.outstanding();
        GetDevConfig(SearchAnswerSize, 0, nullptr, MsgConfigGet, QStringLiteral("NetLocalSearch"));
        // GetDevConfig takes a refused request out again, so an unchanged count means refusal: 2
        // before and 2 after is refused, 2 and then 3 is queued.
        if (m_requests.outstanding() == before)
            endWait(); // refused at once: no answer will end the wait
    }
}

void CAIBox::Add()
{
    const int row = ui->tableWidget_Source->currentRow();
    if (row < 0) {
        FancyMessageBox::showMessage(tr("Please Choose data First"));
        return;
    }
    AddSourceToDest(row);
}

void CAIBox::SourceCellDoubleClick(int row, int column)
{
    Q_UNUSED(column)
    AddSourceToDest(row);
}

// Returns true when address and port are not in the table yet, and false when a row already has
// both. The same address with another port is accepted. skipRow leaves out the row being edited.
bool CAIBox::CheckDevHaved(const QString& address, int port, int skipRow) const
{
    for (int r = 0; r < m_pDestModel->rowCount(); ++r) {
        if (r == skipRow)
            continue;
        if (cell(m_pDestModel, r, 1) == address && cell(m_pDestModel, r, 2).toInt() == port)
            return false;
    }
    return true;
}

// Builds the complete record of a slot. When bEnable is off, texts become empty and numbers 0,
// which is how a slot is cleared. The slot number is not in the text; it travels in the request's
// name.
QByteArray CAIBox::slotText(const SlotSource& s)
{
    KestoJson::Value info(KestoJson::objectValue);
    const bool on = s.bEnable;
    info["Enable"] = on;
    info["IPAddress"] = on ? s.strIP.toStdString() : std::string();
    info["Port"] = on ? s.nPort : 0;
    info["Channel"] = on ? s.nChannel : 0;
    info["Protocol"] = on ? s.strProtocol.toStdString() : std::string();
    info["UserName"] = on ? s.strUser.toStdString() : std::string();
    info["PassWord"] = on ? s.strPassword.toStdString() : std::string();
    info["ConfName"] = on ? s.strName.toStdString() : std::string();
    info["SerialNo"] = on ? s.strSerial.toStdString() : std::string();
    info["MacAddr"] = on ? s.strMac.toStdString() : std::string();
    info["DevType"] = on ? "IPC" : "";
    info["StreamType"] = on ? "MAIN" : "";
    info["MainRtspUrl"] = "";
    info["SubRtspUrl"] = "";
    info["Interval"] = on ? 10 : 0;
    KestoJson::Value root(KestoJson::objectValue);
    root["DevInfo"] = info;
    KestoJson::StreamWriterBuilder writer;
    writer["indentation"] = "   ";
    return QByteArray::fromStdString(KestoJson::writeString(writer, root));
}

// Uses the name form that slotSetResult recognises by its prefix, which is what triggers the new
// read of the list after a save.
void CAIBox::writeSlot(int nSlot, const SlotSource& source)
{
    SetDevConfig(slotText(source), MsgConfigSet, kSlotPrefix + QString::number(nSlot) + QLatin1Char(']'));
}

// Shared by the Add button and a double click on a found camera. The camera goes into the selected
// target row, which must be free; an occupied slot has to be deleted or edited instead.
void CAIBox::AddSourceToDest(int row)
{
    const int slot = ui->tableWidget_Dest->currentRow();
    if (slot < 0) {
        FancyMessageBox::showMessage(tr("Please Choose the Place of adding"));
        return;
    }
    if (!slotFree(slot)) {
        FancyMessageBox::showMessage(tr("Please Choose Empty Item"));
        return;
    }
    if (row < 0 || row >= m_pSourceModel->rowCount())
        return;
    SlotSource source;
    // Name, serial number and MAC address come from the search hit and are copied before the
    // dialog runs, so a refill of the table in the meantime can't change them. The remaining
    // fields are taken from the dialog.
    source.strName = cell(m_pSourceModel, row, 1);
    source.strSerial = cell(m_pSourceModel, row, 1, Qt::UserRole);
    const QString protocol = cell(m_pSourceModel, row, 1, Qt::UserRole + 1);
    const QString address = cell(m_pSourceModel, row, 2);
    const int port = cell(m_pSourceModel, row, 3).toInt();
    source.strMac = cell(m_pSourceModel, row, 4);

    CAIBoxConfigDlg dialog(nullptr);
    dialog.setWindowTitle(tr("Add Device"));
    dialog.InitAddDevInfo(address, protocol, port);
    if (CSeams::get().runDialog(&dialog) != QDialog::Accepted)
        return;
    // Checked after the dialog, because the operator may have changed the address or port offered
    // there.
    if (!CheckDevHaved(dialog.GetIP(), dialog.GetPort())) {
        FancyMessageBox::showMessage(tr("Device had been existed"));
        return;
    }
    source.bEnable = true;
    source.strIP = dialog.GetIP();
    source.nPort = dialog.GetPort();
    source.nChannel = dialog.GetChannelNo();
    source.strProtocol = dialog.GetProtocol();
    source.strUser = dialog.GetUserName();
    source.strPassword = dialog.GetPassWord();
    writeSlot(slot, source);
}

void CAIBox::EditDevice()
{
    const int slot = ui->tableWidget_Dest->currentRow();
    if (slot < 0) {
        FancyMessageBox::showMessage(tr("Please Choose Edit Item First"));
        return;
    }
    if (slotFree(slot)) {
        FancyMessageBox::showMessage(tr("Please Choose Not Empty Item"));
        return;
    }
    SlotSource source;
    const QString address = cell(m_pDestModel, slot, 1);
    // Serial number, MAC address and name are not taken from the dialog. They are carried over
    // because slotText writes the whole record, and a field left out here would be blanked on the
    // device.
    source.strSerial = cell(m_pDestModel, slot, 1, RoleSerial);
    source.strMac = cell(m_pDestModel, slot, 1, RoleMac);
    const int channel = m_pDestModel->data(m_pDestModel->index(slot, 1), RoleChannel).toInt();
    const QString user = cell(m_pDestModel, slot, 1, RoleUser);
    const QString password = cell(m_pDestModel, slot, 1, RolePassword);
    const int port = cell(m_pDestModel, slot, 2).toInt();
    source.strName = cell(m_pDestModel, slot, 3);
    const QString protocol = cell(m_pDestModel, slot, 5);

    CAIBoxConfigDlg dialog(nullptr);
    dialog.setWindowTitle(tr("Edit Device"));
    dialog.InitEditDevInfo(address, protocol, port, channel, user, password);
    if (CSeams::get().runDialog(&dialog) != QDialog::Accepted)
        return;
    // The edited slot may keep its own address and port.
    if (!CheckDevHaved(dialog.GetIP(), dialog.GetPort(), slot)) {
        FancyMessageBox::showMessage(tr("Device had been existed"));
        return;
    }
    source.bEnable = true;
    source.strIP = dialog.GetIP();
    source.nPort = dialog.GetPort();
    source.nChannel = dialog.GetChannelNo();
    source.strProtocol = dialog.GetProtocol();
    source.strUser = dialog.GetUserName();
    source.strPassword = dialog.GetPassWord();
    writeSlot(slot, source);
}

void CAIBox::Delete()
{
    const int slot = ui->tableWidget_Dest->currentRow();
    if (slot < 0) {
        FancyMessageBox::showMessage(tr("Please Choose Delete Item First"));
        return;
    }
    if (slotFree(slot)) {
        FancyMessageBox::showMessage(tr("This Item Is Empty,don't need to delete"));
        return;
    }
    // There is no separate delete request: this relies on a default SlotSource having bEnable off,
    // for which slotText writes a blank record.
    writeSlot(slot, SlotSource());
}

// ---- events --------------------------------------------------------------------------------

void CAIBox::showEvent(QShowEvent* event)
{
    // Starts the chain that fills the target table: slot count, slots, then states.
    GetDevConfig(AnswerSize, 0, nullptr, MsgSystemInfo, QStringLiteral("SystemInfo"));
    // A show event can come while a timer is already running; without this the old timer would go
    // on beside the new one. -1 stands for no timer.
    if (m_nTimerId != -1)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(StatusIntervalMs, Qt::CoarseTimer);
    QWidget::showEvent(event);
}

void CAIBox::hideEvent(QHideEvent* event)
{
    if (m_nTimerId != -1) {
        killTimer(m_nTimerId);
        m_nTimerId = -1;
    }
    // Answers that reach a hidden page are dropped before they end the wait, so it has to be ended
    // here, or the wait cursor would stay on the whole application.
    endWait();
    QWidget::hideEvent(event);
}

// Polls only the states. The slots themselves are read again when the page is shown or a slot has
// been saved.
void CAIBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimerId)
        GetDevConfig(AnswerSize, 0, nullptr, MsgConfigGet, kStatusName);
}

// Keeps 30 pixels for the number column and shares the rest equally. A source table 432 wide gives
// (432 - 32) / 4 = 100 for each of its four columns, and a target table 545 wide gives (545 - 45)
// / 5 = 100 for each of its five.
void CAIBox::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    QTableWidget* source = ui->tableWidget_Source;
    source->setColumnWidth(0, 30);
    for (int c = 1; c <= 4; ++c)
        source->setColumnWidth(c, (source->width() - 32) / 4);
    QTableWidget* dest = ui->tableWidget_Dest;
    dest->setColumnWidth(0, 30);
    for (int c = 1; c <= 5; ++c)
        dest->setColumnWidth(c, (dest->width() - 45) / 5);
}
