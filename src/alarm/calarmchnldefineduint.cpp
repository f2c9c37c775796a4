/*
 * Builds one row of the arming list around a single record, m_config. The constructor reads it
 * from the device and gives each switch a pointer to its entry, and saveConfig() sends the same
 * record back.
 */
#include "alarm/calarmchnldefineduint.h"

#include "alarm/calarmdefinedunit.h"
#include "core/cgloballogic.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include <cstring>

// If the read fails the constructor stops early: the row has no title or switches, unit() returns
// null and isLoaded() stays false.
CAlarmChnlDefinedUint::CAlarmChnlDefinedUint(long lDeviceID, int nKind, int nChannel)
    : CDrawerBoxItem(QString(), nullptr)
{
    m_lDeviceID = lDeviceID;
    m_nKind = nKind;
    m_nChannel = nChannel;
    std::memset(&m_config, 0, sizeof m_config);
    if (CGlobalLogic::Instance()->getAlarmArmConfig(lDeviceID, nChannel, nKind, &m_config) <= 0) {
        // Nothing to show or write back: the record holds zeros, not the device's arming.
        std::memset(&m_config, 0, sizeof m_config);
        return;
    }
    m_bLoaded = true;
    setFixedHeight(30);
    // Channels count from 0 but are shown from 1: kind 0 with channel 2 reads "Video Channel 3".
    m_strTitle = QString("%1 %2 %3")
                     .arg(nKind == 0 ? tr("Video") : tr("IO Alarm"), tr("Channel"))
                     .arg(nChannel + 1);
    setText(m_strTitle);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(240, 0, 9, 0);
    layout->setAlignment(Qt::AlignLeft);
    // An alarm input has one switch, built with number 3 but tied to entry 0 and stored under key
    // 0.
    if (nKind == 1) {
        auto* unit = new CAlarmDefinedUnit(3, nullptr);
        unit->setConfig(&m_config.stArmConfig[0]);
        layout->addWidget(unit);
        m_units.insert(0, unit);
    } else {
        for (int entry = 0; entry < 3; ++entry) {
            auto* unit = new CAlarmDefinedUnit(entry, nullptr);
            unit->setConfig(&m_config.stArmConfig[entry]);
            layout->addWidget(unit);
            m_units.insert(entry, unit);
        }
    }
    setStyleSheet("QComboBox{border-radius:0px;background:rgba(0,0,0,0)}"
                  "QComboBox:hover{border:1px solid rgb(0,183,238);background:white;}"
                  "QComboBox QAbstractItemView{border:1px solid rgb(176,176,176);}");
}

// Call this only when isLoaded() is true; otherwise the zeroed record would be sent.
bool CAlarmChnlDefinedUint::saveConfig()
{
    return CGlobalLogic::Instance()->setAlarmArmConfig(m_lDeviceID, m_nChannel, m_nKind, &m_config) > 0;
}

void CAlarmChnlDefinedUint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(180, 191, 193).lighter(130));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    // Eliding in the middle keeps the channel number at the end readable.
    const QString elided = painter.fontMetrics().elidedText(m_strTitle, Qt::ElideMiddle, 182);
    const QRect textRect(rect().left() + 60, rect().top(), 182, rect().height());
    style()->drawItemText(&painter, textRect, int(alignment()), palette(), true, elided);
}
