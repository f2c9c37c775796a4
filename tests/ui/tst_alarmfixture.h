// Helpers of the alarm page tests: a bound recorder with an ability record, and records delivered
// straight to a page as the frame would after a successful read.
#pragma once

#include "configtestpage.h"

#include "deviceconfig/frame/cconfigpagebase.h"
#include "widgets/calarmperiodweekdaywidget.h"

#include <QApplication>
#include <QByteArray>
#include <QMouseEvent>
#include <QWidget>

#include <cstring>

namespace AlarmTest {

enum { Device = 7, Channel = 2 };

inline unsigned char* ability()
{
    static unsigned char bytes[Tavu_Ability_Length];
    return bytes;
}

// An 8-channel recorder with 2 alarm outputs, bound on channel 2, with every video detection.
inline void bindRecorder(int nDevType = Tavu_DevType_DVR, int nChannel = Channel)
{
    std::memset(ability(), 0, Tavu_Ability_Length);
    for (int b : {Tavu_Ability_MotionDetect, Tavu_Ability_BlindDetect, Tavu_Ability_VideoLoss})
        ability()[b] = 1;
    sCommonInfo& info = CConfigPageBase::_commonInfo;
    info.lDeviceID = Device;
    info.nDevType = nDevType;
    info.nChannel = nChannel;
    info.nChannelNum = 8;
    info.nExtChannelNum = 0;
    info.nAlarmInNum = 4;
    info.nAlarmOutNum = 2;
    info.pAbility = ability();
}

// Hands a record to the page as the answer to its read of the bound device and channel.
inline void deliver(CConfigPageBase* page, const QByteArray& record)
{
    std::memcpy(page->configBuffer(), record.constData(), size_t(page->configLength()));
    const sCommonInfo& info = CConfigPageBase::_commonInfo;
    page->onUpdateConfig(page->configType(), info.lDeviceID, info.nChannel, page->configBuffer(), 1);
}

inline QByteArray bufferOf(const CConfigPageBase* page)
{
    return QByteArray(page->configBuffer(), page->configLength());
}

template <typename Record>
QByteArray blank()
{
    return QByteArray(int(sizeof(Record)), '\0');
}

// A mouse event with the left button held, as a drag delivers it.
inline void mouse(QWidget* w, QEvent::Type type, const QPoint& pt)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pt, w->mapToGlobal(pt), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Toggles half-hour cell nCell of a week plan's day bar with a click.
inline void clickCell(CAlarmPeriodWeekDayWidget* bar, int nCell)
{
    const int margin = 6;
    const int width = bar->width() - 2 * margin;
    const QPoint pt(margin + width * (2 * nCell + 1) / 96, bar->rowHeight() / 2);
    mouse(bar, QEvent::MouseButtonPress, pt);
    mouse(bar, QEvent::MouseButtonRelease, pt);
}

} // namespace AlarmTest
