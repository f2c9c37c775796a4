/*
 * Shows the function buttons of a bound device or channel in four groups and decides which are
 * visible. A binding first applies bindingPass() to the ability record already held, then
 * publishes the binding in the shared _commonInfo and requests a fresh ability record. The answer
 * comes back through onUpdateConfig(), which drops it if the binding has changed and otherwise
 * applies answerPass(), whose rules also know whether the channel is empty or usable. Both passes
 * work on a Facts snapshot and address buttons by id. Enabling is separate from visibility: it
 * works on whole groups and follows the device id, the vendor and running upgrades.
 */
#include "deviceconfig/frame/cdeviceconfigpanel.h"

#include "widgets/cbuttonpanel.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "core/cpicturereader.h"
#include "core/cstylemanager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QVBoxLayout>

#include <cstring>

// What the button rules look at: the bound device and channel, the device's record and a copy of
// the ability record. empty and usable are known in the answer pass only.
struct CDeviceConfigPanel::Facts {
    long lDeviceID = 0;
    int nChannel = 0;
    int nDevType = 0;
    int nChannelNum = 0;
    int nExtChannelNum = 0;
    int nAlarmInNum = 0;
    int nAlarmOutNum = 0;
    unsigned char ability[CDeviceConfigPanel::kAbilityLength] = {};
    bool empty = false;
    bool usable = false;

    bool A(int n) const { return CDeviceConfigPanel::ability(ability, n); }
    // Only -1 stands for the whole device; below that, neither device() nor channel() holds.
    bool device() const { return nChannel == -1; }
    bool channel() const { return nChannel >= 0; }
    bool camera() const { return nDevType == Tavu_DevType_IPC; }
    bool VD() const { return A(34) || A(36) || A(38); }
    bool MD() const { return A(13) || A(14) || A(15) || A(23); }
    // With nChannelNum 4, channels 0 to 3 are not digital and 4 upwards are. For a whole device,
    // one extended channel is enough.
    bool digital() const { return channel() ? nChannel >= nChannelNum : nExtChannelNum >= 1; }
};

namespace {

// Returns the source text, which the constructor passes through tr(), so the marked context has to
// remain this class.
const char* groupTitle(int nType)
{
    switch (nType) {
    case CDeviceConfigPanel::PanelType_GeneralConfig: return QT_TRANSLATE_NOOP("CDeviceConfigPanel", "General Config");
    case CDeviceConfigPanel::PanelType_AlarmConfig: return QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Alarm Config");
    case CDeviceConfigPanel::PanelType_StorageConfig: return QT_TRANSLATE_NOOP("CDeviceConfigPanel", "Storage Config");
    default: return QT_TRANSLATE_NOOP("CDeviceConfigPanel", "System Tool");
    }
}

} // namespace

CDeviceConfigPanel::CDeviceConfigPanel(QWidget* parent) : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigPanel"));
    init(0, reinterpret_cast<void**>(&_commonInfo.pAbility), kAbilityLength);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    for (int i = 0; i < 4; ++i) {
        // The group index is the type minus PanelType_GeneralConfig, here and in group(), so the
        // four type values must stay consecutive.
        const int type = PanelType_GeneralConfig + i;
        m_pGroups[i] = new CButtonPanel(this);
        m_pGroups[i]->setTitle(tr(groupTitle(type)));
        m_pGroups[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pGroups[i]->setEnabled(false);
        layout->addWidget(m_pGroups[i]);
        connect(m_pGroups[i], &CButtonPanel::btnClicked, this, &CDeviceConfigPanel::functionSelected);
    }
}

// The shared pointer is cleared only while it still refers to this panel's buffer, so a record
// published by another panel survives.
CDeviceConfigPanel::~CDeviceConfigPanel()
{
    // The record goes with the panel; no page may read it afterwards.
    if (_commonInfo.pAbility == reinterpret_cast<unsigned char*>(m_pConfigBuf))
        _commonInfo.pAbility = nullptr;
}

CButtonPanel* CDeviceConfigPanel::group(int nType) const
{
    if (nType < PanelType_GeneralConfig || nType > PanelType_SystemTool)
        return nullptr;
    return m_pGroups[nType - PanelType_GeneralConfig];
}

int CDeviceConfigPanel::appendButton(int nType, const QString& strText, const QString& strWhatsThis, QIcon icon,
                                     int nId, const QString& strName)
{
    CButtonPanel* panel = group(nType);
    if (!panel)
        return -1;
    // The size the picture file states, measured without decoding it (the picture itself is decoded
    // once, when the button is first drawn).
    QSize size(100, 100);
    QFile picture(CStyleManager::styleDir() + QStringLiteral("/buttons/") + strName + QStringLiteral("_normal.png"));
    const QSize stated = picture.open(QIODevice::ReadOnly) ? CPictureReader::measure(&picture).size : QSize();
    // A picture that is missing, unreadable or of zero size leaves the 100 by 100 default.
    if (stated.isValid() && !stated.isEmpty())
        size = stated;
    const int id = panel->appendButton(strText, strWhatsThis, icon, nId, size, strName);
    // Remembering the group under the id the panel returned lets setButton() and isButtonHidden()
    // work from an id alone.
    m_buttonGroup.insert(id, nType);
    return id;
}

void CDeviceConfigPanel::setButtonHiden(int nType, int nId, bool bHide)
{
    if (CButtonPanel* panel = group(nType))
        panel->setButtonHiden(nId, bHide);
}

// An id without a button counts as hidden. isHidden() reports the button's own state, so a panel
// that is merely not on screen does not make its buttons hidden.
bool CDeviceConfigPanel::isButtonHidden(int nId) const
{
    CButtonPanel* panel = group(m_buttonGroup.value(nId, -1));
    QAbstractButton* button = panel ? panel->buttonGroup()->button(nId) : nullptr;
    return !button || button->isHidden();
}

bool CDeviceConfigPanel::configurableVendor(int nVendor)
{
    return nVendor == 0 || nVendor == 8 || nVendor == 9 || nVendor == 10;
}

// Tests bit 0 only: 0x03 is true, 0x02 is false. A null record or an index outside 0 to
// kAbilityLength - 1 is false.
bool CDeviceConfigPanel::ability(const unsigned char* pAbility, int n)
{
    return pAbility && n >= 0 && n < kAbilityLength && (pAbility[n] & 1) != 0;
}

void CDeviceConfigPanel::setButton(int nId, bool bShow)
{
    // An id without a button (29) does nothing.
    const auto it = m_buttonGroup.constFind(nId);
    if (it != m_buttonGroup.constEnd())
        setButtonHiden(it.value(), nId, !bShow);
}

void CDeviceConfigPanel::setGroupsEnabled(bool bEnabled)
{
    for (CButtonPanel* panel : m_pGroups)
        panel->setEnabled(bEnabled);
}

// Runs before the new ability record is requested, so A() reflects the record held from an earlier
// read. Buttons 18 and 44 are not touched here and keep their state until the answer, while 17,
// 22, 33 and 34 are decided here alone.
void CDeviceConfigPanel::bindingPass(const Facts& f)
{
    const bool devOrCam = f.device() || f.camera();
    setButton(33, devOrCam);
    setButton(17, devOrCam);
    setButton(34, devOrCam);
    setButton(22, devOrCam);
    setButton(20, f.camera() || (f.A(158) && f.nExtChannelNum != 0));
    setButton(19, f.A(102) && f.channel() && f.nChannelNum != 0);
    setButton(21, f.A(103) && devOrCam);
    setButton(23, !f.VD());
    setButton(52, f.VD());
    setButton(55, f.A(35));
    setButton(24, (f.A(23) || f.A(29)) && f.channel() && f.nAlarmOutNum >= 1);
    setButton(25, f.A(206) && f.A(40) && f.channel() && !f.camera());
    setButton(26, f.A(195) && f.channel() && f.nChannel < f.nChannelNum);
    // With 4 alarm inputs and 8 own channels, channel 2 passes the first test, channel 6 fails
    // both and channel 9 passes the second.
    setButton(27, (f.A(16) || f.A(17)) && (f.channel() || f.camera())
                      && (f.nChannel < f.nAlarmInNum || (f.nChannel > f.nAlarmInNum && f.nChannel >= f.nChannelNum)));
    setButton(28, f.A(16) && devOrCam && f.nAlarmOutNum >= 1);
    setButton(30, !f.A(133) && devOrCam);
    setButton(31, !f.A(133));
    setButton(32, !f.A(133) && (f.channel() || f.camera() || !f.A(176)));
    setButton(53, !f.A(133) && (f.channel() || f.camera() || f.A(176)));
    setButton(40, !f.camera());
    setButton(41, !f.camera());
    setButton(42, !f.camera());
    setButton(36, devOrCam);
    setButton(37, devOrCam);
    setButton(38, devOrCam);
    setButton(43, f.A(227) && devOrCam);
    setButton(29, (f.A(31) || f.A(178) || f.A(181)) && (f.channel() || f.camera()));
}

// Replaces the provisional choice once the record has arrived. An empty channel loses the buttons
// that require full, and 32 and 53 now exclude each other through A(176).
void CDeviceConfigPanel::answerPass(const Facts& f)
{
    const bool devOrCam = f.device() || f.camera();
    const bool full = !f.empty;
    setButton(18, (f.device() && f.nExtChannelNum <= 0) || (f.usable && f.channel() && full));
    setButton(20, f.channel() && full
                      && (f.camera() || (f.A(158) && f.nExtChannelNum != 0 && f.nChannel >= f.nChannelNum)));
    setButton(44, full);
    setButton(19, f.usable && f.A(102) && f.channel() && f.nChannelNum != 0 && full);
    setButton(21, f.A(103) && devOrCam);
    // A whole device that is no camera always passes through the second half. A camera or usable
    // channel needs one of the MD() abilities, and an unusable channel gets neither 23 nor 52.
    const bool detect = (f.usable && f.MD() && full) || (!f.usable && f.device());
    setButton(23, !f.VD() && detect);
    setButton(52, f.VD() && detect);
    setButton(55, f.A(35) && full);
    setButton(24, (f.A(23) || f.A(29)) && f.channel() && f.nAlarmOutNum >= 0);
    setButton(25, f.A(206) && f.A(40) && f.channel() && !f.camera() && full);
    setButton(26, f.A(195) && f.channel() && f.nChannel < f.nChannelNum && full);
    setButton(27, f.usable && (f.A(16) || f.A(17)) && (f.channel() || f.camera())
                      && (f.nChannel < f.nAlarmInNum || f.nChannel >= f.nChannelNum) && full);
    setButton(28, f.A(16) && devOrCam && f.nAlarmOutNum >= 1 && full);
    setButton(30, !f.A(133) && devOrCam);
    setButton(31, !f.A(133));
    setButton(32, !f.A(133) && !f.A(176) && f.A(2) && f.nChannelNum != 0 && f.channel() && full);
    setButton(53, !f.A(133) && f.A(176) && f.channel() && full);
    setButton(40, f.digital() && !f.camera());
    setButton(41, f.device() && !f.camera());
    setButton(42, f.digital());
    setButton(36, devOrCam && full);
    setButton(37, devOrCam && full);
    setButton(38, devOrCam && full);
    setButton(43, f.A(227) && devOrCam && full);
    setButton(29, (f.A(31) || f.A(178) || f.A(181)) && (f.channel() || f.camera()));
}

void CDeviceConfigPanel::onBindDeviceChannel(long lDeviceID, int nChannel)
{
    setGroupsEnabled(lDeviceID > 0);
    // Stored even for an id of 0 or less, where the method then stops and _commonInfo keeps the
    // previous binding.
    m_lLastDeviceID = lDeviceID;
    if (lDeviceID <= 0)
        return;

    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    if (!configurableVendor(info.nVendor))
        setGroupsEnabled(false);

    Facts f;
    f.lDeviceID = lDeviceID;
    f.nChannel = nChannel;
    f.nDevType = info.nDevType;
    f.nChannelNum = info.nChannelNum;
    f.nExtChannelNum = info.nExtChannelNum;
    f.nAlarmInNum = info.nAlarmInNum;
    f.nAlarmOutNum = info.nAlarmOutNum;
    // With no record the copy stays zeroed and every A() test is false.
    if (_commonInfo.pAbility)
        std::memcpy(f.ability, _commonInfo.pAbility, sizeof f.ability);
    bindingPass(f);

    _commonInfo.lDeviceID = lDeviceID;
    _commonInfo.nChannel = nChannel;
    _commonInfo.nAlarmOutNum = info.nAlarmOutNum;
    _commonInfo.nChannelNum = info.nChannelNum;
    _commonInfo.nExtChannelNum = info.nExtChannelNum;
    _commonInfo.nAlarmInNum = info.nAlarmInNum;
    _commonInfo.nDevType = info.nDevType;
    // The copy below takes its length from the destination; equal widths keep it from reading past
    // the source.
    static_assert(sizeof _commonInfo.szSerialNo == sizeof info.szSerialNo, "serial widths");
    std::memcpy(_commonInfo.szSerialNo, info.szSerialNo, sizeof _commonInfo.szSerialNo);

    updateButtonPanel();
    // Requested last, because onUpdateConfig() accepts only an answer that matches the binding now
    // stored in _commonInfo.
    emit getConfig(0, m_pConfigBuf, m_nConfigLen);
}

void CDeviceConfigPanel::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Drops late answers: after a switch from channel 1 to 2, the answer for 1 must not set the
    // buttons of 2.
    if (nType != 0 || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
        return;
    Facts f;
    f.lDeviceID = lDeviceID;
    f.nChannel = nChannel;
    f.nDevType = _commonInfo.nDevType;
    f.nChannelNum = _commonInfo.nChannelNum;
    f.nExtChannelNum = _commonInfo.nExtChannelNum;
    f.nAlarmInNum = _commonInfo.nAlarmInNum;
    f.nAlarmOutNum = _commonInfo.nAlarmOutNum;
    if (_commonInfo.pAbility)
        std::memcpy(f.ability, _commonInfo.pAbility, sizeof f.ability);
    if (f.channel()) {
        const int status = CModelManager::Instance()->getDecoderStatusByIDAndChannelNo(lDeviceID, nChannel);
        f.empty = status == 0;
        // With nChannelNum 4, channel 2 is usable whatever its status, while channel 5 needs
        // ability 147 and a non-zero status. A camera is usable in any case.
        f.usable = f.nChannel < f.nChannelNum || (f.A(147) && !f.empty) || f.camera();
    } else {
        f.usable = f.camera();
    }
    answerPass(f);
    updateButtonPanel();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Call this after each rule pass, so the groups are checked against the new button visibility.
void CDeviceConfigPanel::updateButtonPanel()
{
    for (CButtonPanel* panel : m_pGroups)
        panel->checkButton();
}

void CDeviceConfigPanel::onUpdateDeviceUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress,
                                                       int nState, int nResult)
{
    // Every single-device upgrade is shown over the panel, whichever device it names; an upgrade
    // of the bound device also locks its functions until the next binding.
    UpdateDeviceUpgradeProgress(lDeviceID, lUpgradeID, nKind, nProgress, nState, nResult);
    // m_lLastDeviceID also follows an unbinding, unlike _commonInfo.lDeviceID, so an upgrade of a
    // device that is no longer bound does not match here.
    if (lDeviceID == m_lLastDeviceID)
        setGroupsEnabled(false);
}
