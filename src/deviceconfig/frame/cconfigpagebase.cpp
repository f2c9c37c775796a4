/*
 * Carries one configuration record between a page and the configuration frame. init allocates the
 * zeroed buffer, showEvent disables the page and requests the record, and onUpdateConfig enables
 * it again and notes which device and channel were read. A save passes through trySaveConfig,
 * which compares that note with _commonInfo and disables the page until a result or a refusal
 * comes back. Since _commonInfo is shared by all pages and can change while a request is pending,
 * answers and saves are checked against its current values. init must have run before the page is
 * first shown.
 */
#include "deviceconfig/frame/cconfigpagebase.h"

#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace {

// The record initRecord is about to allocate when its size is not the type table's: checkRecordSize
// notes it, and the init that follows on the same thread marks its page as refused.
struct RefusedConfigRecord {
    int nType = 0;
    // No init matches -1, because init returns early for lengths of 0 or less; the default
    // therefore means that nothing is noted.
    int nSize = -1;
    int nExpected = 0;
};
thread_local RefusedConfigRecord s_refusedConfigRecord;

// The page's refusal text, kept as a property of the page; empty while its record fits.
const char* const kRecordRefusalProperty = "kestoRecordRefusal";

QString recordRefusal(const QObject* pPage)
{
    return pPage->property(kRecordRefusalProperty).toString();
}

} // namespace

// Device 0 stands for unbound: onUpdateConfig counts a read as loaded only for an ID above 0.
sCommonInfo CConfigPageBase::_commonInfo = {0, {0}, 0, 0, 0, 0, 0, 0, nullptr};


CConfigPageBase::CConfigPageBase(QWidget* parent) : CLoadingWidget(parent) {}

CConfigPageBase::~CConfigPageBase()
{
    delete[] m_pConfigBuf;
    m_pConfigBuf = nullptr;
}

void CConfigPageBase::init(int nType, void** out, int nLen)
{
    if (!out || nLen <= 0)
        return;
    // The note is taken and cleared in one go, so it can mark only the init that directly follows
    // the check and not a later page of the same type.
    const RefusedConfigRecord refused = s_refusedConfigRecord;
    s_refusedConfigRecord = RefusedConfigRecord();
    if (refused.nType == nType && refused.nSize == nLen) {
        // A record the library would fill or read with another size: never asked for nor sent.
        setProperty(kRecordRefusalProperty,
                    tr("This page cannot be used: its record of configuration type %1 has %2 bytes, the device "
                       "library's has %3.")
                        .arg(nType)
                        .arg(nLen)
                        .arg(refused.nExpected));
    }
    // A repeated init frees the earlier buffer, so a record pointer handed out before it must no
    // longer be used.
    delete[] m_pConfigBuf;
    m_pConfigBuf = new char[size_t(nLen)];
    std::memset(m_pConfigBuf, 0, size_t(nLen));
    m_reads.reset(m_pConfigBuf);
    m_nConfigLen = nLen;
    m_nConfigType = nType;
    *out = m_pConfigBuf;
}

QString CConfigPageBase::readKindText(int nType, int nChannel)
{
    return CConfigTypes::readKindText(nType, nChannel);
}

QString CConfigPageBase::saveKindText(int nType)
{
    return CConfigTypes::saveKindText(nType);
}

QString CConfigPageBase::readFailedText(int nType, int nResult)
{
    return readKindText(nType, _commonInfo.nChannel) + QLatin1Char(' ') + tr("Get Config") + QLatin1Char(' ')
           + CGlobalLogic::parseError(nResult);
}

void CConfigPageBase::checkRecordSize(int nType, int nSize)
{
    const int expected = CConfigTypes::recordSize(nType);
    // A type for which the table gives 0 passes unchecked. Clearing the note here also drops one
    // left by an earlier check whose init never consumed it.
    if (expected == 0 || expected == nSize) {
        s_refusedConfigRecord = RefusedConfigRecord();
        return;
    }
    // Never an abort: the page is refused (see init), the operator told when it shows.
    qCCritical(lcConfig, "configuration type %d holds records of %d bytes, not %d; the page is not used", nType,
               expected, nSize);
    s_refusedConfigRecord = RefusedConfigRecord{nType, nSize, expected};
}

bool CConfigPageBase::acceptsAnswer(int nType, long lDeviceID, int nChannel) const
{
    // An answer that arrives after the operator moved on, say for channel 0 when channel 1 is now
    // bound, is dropped and the page keeps waiting for its own.
    return recordRefusal(this).isEmpty() && nType == m_nConfigType && lDeviceID == _commonInfo.lDeviceID &&
           nChannel == _commonInfo.nChannel;
}

void CConfigPageBase::enableInputs(bool bEnable, std::initializer_list<QWidget*> keep)
{
    // Only direct children are visited; widgets nested in them follow their parent's state. A
    // widget to keep must therefore be a direct child itself, as one inside a disabled group box
    // would be disabled with it.
    for (QObject* child : children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (!w || w == overlay() || std::find(keep.begin(), keep.end(), w) != keep.end())
            continue;
        w->setEnabled(bEnable);
    }
}

void CConfigPageBase::wireButtons(QAbstractButton* apply, QAbstractButton* ok, QAbstractButton* cancel)
{
    m_pApply = apply;
    m_pOk = ok;
    m_pCancel = cancel;
    for (QAbstractButton* b : {apply, ok, cancel}) {
        if (b)
            b->setObjectName(QStringLiteral("CommonToolButton"));
    }
    if (apply)
        connect(apply, &QAbstractButton::clicked, this, [this] { onApply(); });
    if (ok)
        connect(ok, &QAbstractButton::clicked, this, [this] { onOK(); });
    if (cancel)
        connect(cancel, &QAbstractButton::clicked, this, &CConfigPageBase::returnToMainPanel);
}

bool CConfigPageBase::applyConfig()
{
    // Cleared first, so an onSaveConfig override that returns early on a failed validation reports
    // false instead of the previous save's outcome.
    m_bSaveSent = false;
    onSaveConfig();
    return m_bSaveSent;
}

void CConfigPageBase::onApply()
{
    applyConfig();
}

void CConfigPageBase::onOK()
{
    okConfig();
}

bool CConfigPageBase::okConfig()
{
    if (!applyConfig())
        return false;
    emit returnToMainPanel();
    return true;
}

void CConfigPageBase::showEvent(QShowEvent* event)
{
    CLoadingWidget::showEvent(event);
    // Disabled before the request goes out: an answer delivered during the emission below enables
    // the page, and disabling it afterwards would lock it.
    setDisabled(true);
    m_bLoaded = false;
    const QString refusal = recordRefusal(this);
    if (!refusal.isEmpty()) {
        // Never read or sent: the page stays disabled, without the waiting overlay.
        emit hideLoading();
        FancyMessageBox::showMessage(refusal);
        return;
    }
    // These two types drop the loading overlay at once, yet the page stays disabled until its
    // answer arrives.
    if (m_nConfigType == Tavu_Cfg_Ability || m_nConfigType == Tavu_Cfg_UserGroup)
        emit hideLoading();

    QWidget* frame = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig);
    // A page shown outside the configuration frame (a bare stand-in in its place) has nothing to
    // connect to.
    if (frame && frame->metaObject()->indexOfSlot("onGetDeviceConfig(int,char*,int)") >= 0) {
        // Renewed on every show, so that each connection exists exactly once.
        disconnect(this, SIGNAL(getConfig(int,char*,int)), frame, SLOT(onGetDeviceConfig(int,char*,int)));
        disconnect(this, SIGNAL(saveConfig(int,char*,int)), frame, SLOT(onSaveDeviceConfig(int,char*,int)));
        disconnect(frame, SIGNAL(updateConfig(int,long,int,char*,int)), this,
                   SLOT(onUpdateConfig(int,long,int,char*,int)));
        disconnect(frame, SIGNAL(notifySaveConfigResult(int,int)), this, SLOT(onNotifySavedResult(int,int)));
        disconnect(frame, SIGNAL(notifyUpdateConfigResult(int,int)), this, SLOT(onNotifyUpdateResult(int,int)));

        connect(this, SIGNAL(getConfig(int,char*,int)), frame, SLOT(onGetDeviceConfig(int,char*,int)));
        connect(this, SIGNAL(saveConfig(int,char*,int)), frame, SLOT(onSaveDeviceConfig(int,char*,int)));
        connect(frame, SIGNAL(updateConfig(int,long,int,char*,int)), this,
                SLOT(onUpdateConfig(int,long,int,char*,int)));
        connect(frame, SIGNAL(notifySaveConfigResult(int,int)), this, SLOT(onNotifySavedResult(int,int)));
        connect(frame, SIGNAL(notifyUpdateConfigResult(int,int)), this, SLOT(onNotifyUpdateResult(int,int)));
    }
    // The unique connection keeps repeated shows from stacking up handlers, which is why this one
    // needs no disconnect.
    if (auto* configFrame = qobject_cast<CDeviceConfigWidget*>(frame))
        connect(configFrame, &CDeviceConfigWidget::saveRefused, this, &CConfigPageBase::onSaveRefused,
                Qt::UniqueConnection);
    // Emitted last, since an answer given during the emission would be lost if the connections
    // above did not exist yet.
    emit getConfig(m_nConfigType, m_pConfigBuf, m_nConfigLen);
}

void CConfigPageBase::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    Q_UNUSED(pConfig)
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    // A failed read still enables the page below, but with this flag false trySaveConfig refuses
    // to send the buffer, so zeros or stale bytes cannot overwrite the device's settings.
    m_bLoaded = nResult == Tavu_Result_Success && lDeviceID > 0;
    m_lLoadedDevice = lDeviceID;
    m_nLoadedChannel = nChannel;
    setEnabled(true);
}

bool CConfigPageBase::isConfigLoaded() const
{
    return m_bLoaded && m_pConfigBuf && m_lLoadedDevice == _commonInfo.lDeviceID
           && m_nLoadedChannel == _commonInfo.nChannel;
}

bool CConfigPageBase::trySaveConfig()
{
    // Refused without a message. A page waiting for a save result is disabled, so a second call
    // during that time sends nothing.
    if (!m_pConfigBuf || !isEnabled() || !recordRefusal(this).isEmpty())
        return false;
    if (!isConfigLoaded()) {
        FancyMessageBox::showMessage(saveKindText(m_nConfigType) + QLatin1Char(' ') + tr("Save Config")
                                     + QLatin1Char(' ') + tr("The config has not been read from the device"));
        return false;
    }
    // Waiting for the result from here on; a refusal during the emission gives the page back.
    m_bSaveSent = true;
    setDisabled(true);
    emit saveConfig(m_nConfigType, m_pConfigBuf, m_nConfigLen);
    // Read again after the emission, because onSaveRefused may have cleared it meanwhile.
    return m_bSaveSent;
}

void CConfigPageBase::onSaveRefused(const char* pConfig)
{
    // The buffer address identifies the page: the signal reaches each page connected to the frame,
    // and only the owner of this buffer may be enabled. The pointer is compared, never read
    // through.
    if (!pConfig || pConfig != m_pConfigBuf)
        return;
    m_bSaveSent = false;
    setEnabled(true);
}

bool CConfigPageBase::beginSave()
{
    if (isEnabled() && isConfigLoaded())
        return true;
    trySaveConfig(); // tells the operator why nothing is sent
    return false;
}

void CConfigPageBase::onSaveConfig()
{
    trySaveConfig();
}

void CConfigPageBase::onNotifyUpdateResult(int nType, int nResult)
{
    if (nType != m_nConfigType)
        return;
    const QString text = readFailedText(nType, nResult);
    // The page becomes usable again, but saving stays blocked until a later read succeeds.
    m_bLoaded = false;
    setEnabled(true);
    FancyMessageBox::showMessage(text);
}

void CConfigPageBase::onNotifySavedResult(int nType, int nResult)
{
    if (nType != m_nConfigType)
        return;
    // The loaded state is left alone, so after a failed save the operator can try again without a
    // new read.
    setEnabled(true);
    // Every result is told as it came: a save that timed out reads as a timeout for every type.
    QString text;
    if (nType == Tavu_Cfg_Record && nResult == -40)
        text = tr("this time  must be greater than 0 seconds");
    else
        text = saveKindText(nType) + QLatin1Char(' ') + tr("Save Config") + QLatin1Char(' ')
               + CGlobalLogic::parseError(nResult);
    FancyMessageBox::showMessage(text);
}

bool CConfigPageBase::getPower(char* out, QComboBox* box)
{
    // One byte per channel, 128 channels.
    const int nSize = 128;
    if (!out)
        return false;
    std::memset(out, 0, size_t(nSize));
    if (!box)
        return false;
    bool any = false;
    // Items past the 128th are ignored, which keeps the writes inside the caller's buffer of at
    // least 128 bytes.
    const int count = qMin(box->count(), nSize);
    for (int i = 0; i < count; ++i) {
        // The item's position picks the byte, not its value. A value of 300 is cut to 44 and
        // counts as set; 128 is stored too, but reads as -128 and does not make the result true.
        out[i] = char(out[i] | char(box->itemData(i).toInt()));
        if (static_cast<signed char>(out[i]) > 0)
            any = true;
    }
    return any;
}

int CConfigPageBase::setComboBoxIndex(int value, QComboBox* box)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        // Data that is missing or not numeric converts to 0, so looking for 0 can match such an
        // item.
        if (box->itemData(i).toInt() == value) {
            // This emits currentIndexChanged when the selection moves; callers that must not react
            // to it block the combo's signals first, as CChannelSelector::update does.
            box->setCurrentIndex(i);
            return i;
        }
    }
    // The fallback changes the selection as well, so -1 means not found rather than left alone. An
    // empty combo stays without a current item.
    box->setCurrentIndex(0);
    return -1;
}

int CConfigPageBase::setComboBoxIndex(const QString& value, QComboBox* box)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        // Values are compared as text, so integer data 5 matches "5" but not "05".
        if (box->itemData(i).toString() == value) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    box->setCurrentIndex(0);
    return -1;
}

int CConfigPageBase::getComboBoxValue(QComboBox* box)
{
    // A result of 0 can be a real value, an empty selection or a null box.
    return box ? box->currentData().toInt() : 0;
}
