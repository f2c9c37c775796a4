/*
 * Fills a scroll area with the arming rows of one device and saves them together. setDevice()
 * empties the list, asks CGlobalLogic for the device's counts and adds a row for each channel and
 * input; each row goes both to the drawer, which displays it, and to a map, which clear() and
 * SaveConfig() walk. One link panel is shared by all rows and points into the record of the open
 * one, so it must be detached before rows are removed and flushed before rows are saved.
 */
#include "alarm/calarmdefinedpanel.h"

#include "alarm/calarmchnldefineduint.h"
#include "alarm/calarmdefinedrawer.h"
#include "alarm/calarmlinkpanel.h"

#include "core/cgloballogic.h"

#include "TavuClient.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

CAlarmDefinedPanel::CAlarmDefinedPanel(QWidget* parent)
    : QScrollArea(parent)
{
    // Created without a parent because the drawer's constructor adopts and hides it.
    m_pLinkPanel = new CAlarmLinkPanel(nullptr);
    m_pDrawer = new CAlarmDefineDrawer(m_pLinkPanel, this);

    auto* inner = new QFrame(this);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setAlignment(Qt::AlignTop);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);

    auto* header = new QWidget(inner);
    header->setFixedHeight(30);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(65, 0, 9, 0);
    auto* channel = new QLabel(tr("Channel"), header);
    channel->setFixedWidth(175);
    headerLayout->addWidget(channel);
    headerLayout->addWidget(new QLabel(tr("Arm Settings"), header));

    innerLayout->addWidget(header);
    innerLayout->addWidget(m_pDrawer);
    setWidget(inner);
    setWidgetResizable(true);

    header->setObjectName("AlarmHeader");
    header->setStyleSheet("#AlarmHeader{background:rgb(38,108,211);}"
                          "QLabel{color:white;font-size:14px;font-weight:bold}");
    inner->setObjectName("AlarmDefine");
    inner->setStyleSheet("#AlarmDefine{background:rgba(0,0,0,0);}");
}

QString CAlarmDefinedPanel::rowKey(int nKind, int nChannel)
{
    // Keys sort as text in the map: "0-10" comes before "0-2".
    return QString("%1-%2").arg(nKind).arg(nChannel);
}

void CAlarmDefinedPanel::setDevice(long lDeviceID)
{
    if (lDeviceID == m_lDeviceID)
        return;
    // The id has to be stored before the loops below, since addChannelDefined() builds each row
    // from it. If the device information can't be had, the list stays empty.
    m_lDeviceID = lDeviceID;
    clear();
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 1)
        return;
    // Counts from the device are bounded to what a device can have.
    const int channels = qBound(0, info.nChannelNum + info.nExtChannelNum, 256);
    const int inputs = qBound(0, info.nAlarmInNum, 256);
    for (int channel = 0; channel < channels; ++channel)
        addChannelDefined(0, channel);
    for (int input = 0; input < inputs; ++input)
        addChannelDefined(1, input);
}

// The key must be new: an insert under an existing key replaces the map's pointer while the older
// row stays in the drawer, where clear() no longer finds it.
void CAlarmDefinedPanel::addChannelDefined(int nKind, int nChannel)
{
    auto* row = new CAlarmChnlDefinedUint(m_lDeviceID, nKind, nChannel);
    m_pDrawer->addItem(row);
    m_rows.insert(rowKey(nKind, nChannel), row);
}

void CAlarmDefinedPanel::clear()
{
    // The link panel lets go of the record of a row that is about to go.
    m_pLinkPanel->setChannel(0, 0, 0, nullptr);
    for (CAlarmChnlDefinedUint* row : qAsConst(m_rows))
        m_pDrawer->removeItem(row);
    m_rows.clear();
    m_pLinkPanel->hide();
}

bool CAlarmDefinedPanel::SaveConfig()
{
    // Links edited in the panel reach their row's record only here, so this has to come before the
    // rows are written.
    m_pLinkPanel->saveData();
    bool allSaved = true;
    for (CAlarmChnlDefinedUint* row : qAsConst(m_rows)) {
        // A row that was not loaded is skipped without counting as a failure.
        if (!row->isLoaded())
            continue;
        // A failed row doesn't stop the loop; the remaining rows are still written.
        if (!row->saveConfig())
            allSaved = false;
    }
    return allSaved;
}

void CAlarmDefinedPanel::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The list takes the whole width the scroll area can give it and keeps its own height.
    if (QWidget* inner = widget())
        inner->resize(maximumViewportSize().width(), inner->height());
}
