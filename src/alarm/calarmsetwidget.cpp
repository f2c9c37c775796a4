/*
 * Holds one AlarmSettings record for the picked channel and moves it between the library and the
 * tabs. A channel click goes through onClickedDeviceChannel(), which checks the device, reads the
 * record and hands it to each tab. An Apply comes back as saveAlarmUnit(), and onSaveAlarmUnit()
 * merges that tab's entry and stores the record. m_bLoaded links the two paths: saving is refused
 * until a read has succeeded for the current channel, and the tab frame is disabled meanwhile.
 */
#include "alarm/calarmsetwidget.h"

#include "alarm/calarmlinkwidget.h"
#include "core/cgloballogic.h"
#include "models/cdevicetreewidget.h"
#include "widgets/ctabwidget.h"
#include "widgets/fancymessagebox.h"

#include <QFrame>
#include <QHBoxLayout>

#include <cstring>

namespace {

// Titles are only marked for extraction here; tr() in the constructor looks them up, so the
// context in the macro has to equal the class name.
struct TypeTab {
    tagTavu_AlarmType type;
    const char* title;
};

// One tab per alarm type the client reacts to; blur check (7) and type 10 have none.
const TypeTab kTabs[] = {
    {Tavu_Alarm_VideoLoss, QT_TRANSLATE_NOOP("CALarmSetWidget", "Video Loss")},
    {Tavu_Alarm_Input, QT_TRANSLATE_NOOP("CALarmSetWidget", "Exteranl")},
    {Tavu_Alarm_Motion, QT_TRANSLATE_NOOP("CALarmSetWidget", "Motion Detect")},
    {Tavu_Alarm_VideoAnalyse, QT_TRANSLATE_NOOP("CALarmSetWidget", "Video Analyse")},
    {Tavu_Alarm_Blind, QT_TRANSLATE_NOOP("CALarmSetWidget", "Video Blind")},
    {Tavu_Alarm_DiskFull, QT_TRANSLATE_NOOP("CALarmSetWidget", "Disk Full")},
    {Tavu_Alarm_DiskError, QT_TRANSLATE_NOOP("CALarmSetWidget", "Disk Error")},
    {Tavu_Alarm_Human, QT_TRANSLATE_NOOP("CALarmSetWidget", "Human Detect")},
    {Tavu_Alarm_Face, QT_TRANSLATE_NOOP("CALarmSetWidget", "Face Detect")},
};

} // namespace

CALarmSetWidget::CALarmSetWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);

    m_pTree = new CDeviceTreeWidget(this, DeviceTree_AlarmSet);
    m_pTree->setMinimumSize(200, 200);
    m_pTree->setMaximumSize(200, 65535);
    m_pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName("MainFrame");
    auto* frameLayout = new QHBoxLayout(m_pFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new CTabWidget(m_pFrame);
    frameLayout->addWidget(m_pTabs);

    for (const TypeTab& tab : kTabs) {
        auto* unit = new CAlarmLinkWidget(this);
        unit->setType(tab.type);
        m_pTabs->addTab(unit, tr(tab.title));
        connect(unit, &CAlarmLinkWidget::saveAlarmUnit, this, &CALarmSetWidget::onSaveAlarmUnit);
    }

    layout->addWidget(m_pTree);
    layout->addWidget(m_pFrame);
    m_pFrame->setEnabled(false);
    connect(m_pTree, &CDeviceTreeWidget::channelClicked, this, &CALarmSetWidget::onClickedDeviceChannel);
}

CALarmSetWidget::~CALarmSetWidget() = default;

// Searches by type because a tab's position follows kTabs, not the alarm type's value. Returns
// null for a type without a tab.
CAlarmLinkWidget* CALarmSetWidget::tabOfType(int nType) const
{
    for (int i = 0; i < m_pTabs->count(); ++i) {
        auto* unit = qobject_cast<CAlarmLinkWidget*>(m_pTabs->widget(i));
        if (unit && unit->getType() == nType)
            return unit;
    }
    return nullptr;
}

void CALarmSetWidget::onClickedDeviceChannel(long lDeviceID, int nChannel)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    // Cleared before the checks, so each early return below leaves saving blocked even though
    // m_pSettings may still hold the previous channel's record.
    m_bLoaded = false;
    if (lDeviceID <= 0 || nChannel < 0) {
        FancyMessageBox::showMessage(tr("Please select an available channel!"));
        m_pFrame->setEnabled(false);
        return;
    }
    Tavu_DeviceInfo info;
    const int found = CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    // The lookup result is tested first; info is filled only by that call, so its vendor must not
    // be read after a failure.
    if (found <= 0 || (info.nVendor != 0 && info.nVendor != 8 && info.nVendor != 9)) {
        FancyMessageBox::showMessage(tr("Device does not support!"));
        m_pFrame->setEnabled(false);
        return;
    }
    if (!m_pSettings)
        m_pSettings.reset(new AlarmSettings);
    // The record is reused between channels, so the previous one's values are wiped before the
    // read.
    std::memset(static_cast<void*>(m_pSettings.get()), 0, sizeof(AlarmSettings));
    if (CGlobalLogic::Instance()->getDeviceAlarmSettingConfig(lDeviceID, nChannel, m_pSettings.get()) <= 0) {
        m_pFrame->setEnabled(false);
        FancyMessageBox::showMessage(tr("Get channel alarm configuration failed!"));
        return;
    }
    m_bLoaded = true;
    m_pFrame->setEnabled(true);
    for (int i = 0; i < m_pTabs->count(); ++i) {
        if (auto* unit = qobject_cast<CAlarmLinkWidget*>(m_pTabs->widget(i)))
            unit->setData(m_pSettings.get());
    }
}

void CALarmSetWidget::onSaveAlarmUnit(int type)
{
    CAlarmLinkWidget* unit = tabOfType(type);
    if (!unit)
        return;
    // Only a record read for the picked channel is written back: anything else would overwrite the
    // channel's other entries with zeros or with another channel's settings.
    if (!m_pSettings || !m_bLoaded) {
        FancyMessageBox::showMessage(tr("Please select an available channel!"));
        return;
    }
    // Takes the tab's applied entry only; edits pending on other tabs stay out of the stored
    // record. The entry remains in m_pSettings even if the store fails, so a later Apply on
    // another tab sends it too.
    unit->getData(m_pSettings.get());
    const int result =
        CGlobalLogic::Instance()->setDeviceAlarmSettingConfig(m_lDeviceID, m_nChannel, m_pSettings.get());
    FancyMessageBox::showMessage(result > 0 ? tr("Save Success!") : tr("Save Failed!"));
}
