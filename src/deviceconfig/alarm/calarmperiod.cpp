/*
 * Shows a week of alarm periods as seven bars and gives back the edited week. Three copies carry
 * the state: _workSheet is the week exchanged with the caller, m_backup is what Cancel restores,
 * and m_shown is what the bars were given. setTimePeriod fills all three, and OK compares each bar
 * with m_shown to find the days that changed. The window has no system frame, so the title,
 * outline and dragging go through CBoxDialogLook.
 */
#include "deviceconfig/alarm/calarmperiod.h"

#include "widgets/cboxdialoglook.h"
#include "core/cmainini.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/calarmperiodweekdaywidget.h"
#include "widgets/cfixedsize.h"
#include "widgets/ctimeperiodtextwidget.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <cstring>

namespace {

// The order matches the first index of stSection, with Sunday at 0. The macro only marks the names
// for translation in this class's context; tr() looks them up when they are used.
const char* const kDayNames[7] = {QT_TRANSLATE_NOOP("CAlarmPeriod", "Sunday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Monday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Tuesday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Wednesday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Thursday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Friday"),
                                  QT_TRANSLATE_NOOP("CAlarmPeriod", "Saturday")};

} // namespace

CAlarmPeriod::CAlarmPeriod(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("BoxDialog_PeriodSettingDlg"));
    setWindowTitle(tr("CAlarmPeriod"));
    setFixedSize(scaled(600, 400));
    // The week is public and can be read before setTimePeriod has run, so it starts as zeros
    // rather than undefined bytes.
    std::memset(&_workSheet, 0, sizeof _workSheet);
    std::memset(&m_backup, 0, sizeof m_backup);
    std::memset(&m_shown, 0, sizeof m_shown);

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setSpacing(6);
    // The 50 at the top leaves room for the title that paintEvent draws.
    CFixedSize::margins(outer, 20, 50, 20, 20);
    auto* timeWidget = new QWidget(this);
    timeWidget->setObjectName(QStringLiteral("timeWidget"));
    timeWidget->setFixedSize(scaled(550, 210));
    outer->addWidget(timeWidget, 0, 0, 1, 6);
    outer->addItem(new QSpacerItem(20, scaled(10), QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    m_pOk = new QToolButton(this);
    m_pOk->setText(tr("OK"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    outer->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 2, 0);
    outer->addWidget(m_pOk, 2, 1);
    outer->addItem(new QSpacerItem(scaled(40), 20, QSizePolicy::Fixed), 2, 2);
    outer->addWidget(m_pCancel, 2, 3);
    outer->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 2, 4);
    CFixedSize::size({m_pOk, m_pCancel}, 75, 25);

    auto* grid = new QGridLayout(timeWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    auto* title = new QLabel(tr("Week Plan"), timeWidget);
    title->setFixedSize(scaled(80, 20));
    grid->addWidget(title, 0, 0);
    auto* scale = new CTimePeriodTextWidget(timeWidget);
    scale->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scale->setFixedHeight(scaled(20));
    grid->addWidget(scale, 0, 1);
    // Grid row 0 holds the caption and the time scale, so day d sits in row d + 1: Sunday in row
    // 1, Saturday in row 7.
    for (int d = 0; d < 7; ++d) {
        auto* name = new QLabel(tr(kDayNames[d]), timeWidget);
        name->setFixedSize(scaled(80, 25));
        grid->addWidget(name, d + 1, 0);
        auto* bar = new CAlarmPeriodWeekDayWidget(d, timeWidget);
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar->SetVGop(0);
        bar->setFixedHeight(bar->rowHeight());
        grid->addWidget(bar, d + 1, 1);
        m_days << bar;
    }

    // The dialog is centred by subtracting its own centre from the screen's. At 600 by 400 on a
    // free area of 1920 by 1080 at the origin, (959, 539) less (299, 199) puts the corner at (660,
    // 340).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(m_pOk, &QToolButton::clicked, this, &CAlarmPeriod::onbtnOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CAlarmPeriod::onbtnCancel);
    m_pOk->setObjectName(QStringLiteral("CommonToolButton"));
    m_pCancel->setObjectName(QStringLiteral("CommonToolButton"));
}

void CAlarmPeriod::setTimePeriod(const tagTavu_WorkSheet* pSheet, bool)
{
    if (pSheet)
        std::memcpy(&_workSheet, pSheet, sizeof _workSheet);
    else
        std::memset(&_workSheet, 0, sizeof _workSheet);
    // The backup is taken before any clamping, so Cancel returns the week exactly as it was handed
    // in.
    std::memcpy(&m_backup, &_workSheet, sizeof m_backup);
    // The bars get every time brought into the day, so that no value from a device can overflow
    // their arithmetic; a day they give back unchanged is written as it came.
    for (int d = 0; d < 7; ++d)
        for (int i = 0; i < 6; ++i)
            m_shown.stSection[d][i] = CRecordFields::clampedSection(_workSheet.stSection[d][i]);
    for (int d = 0; d < m_days.size(); ++d)
        m_days[d]->SetPlanTime(m_shown.stSection[d]);
}

void CAlarmPeriod::onbtnOK()
{
    // Edits collect in a local copy, so a day that fails halfway through the week leaves
    // _workSheet untouched.
    tagTavu_WorkSheet edited;
    std::memcpy(&edited, &_workSheet, sizeof edited);
    for (int d = 0; d < m_days.size(); ++d) {
        tagTavu_TimeSection day[6];
        if (m_days[d]->GetPlanTime(day) < 0) {
            FancyMessageBox::showMessage(tr("%1: at most four periods a day").arg(tr(kDayNames[d])));
            return;
        }
        // The comparison is with m_shown, not _workSheet: a time that was clamped for display
        // would differ from the stored one and overwrite it without any edit. All six sections are
        // compared byte by byte, so GetPlanTime has to fill the whole array.
        if (std::memcmp(day, m_shown.stSection[d], sizeof day) != 0)
            std::memcpy(edited.stSection[d], day, sizeof day);
    }
    // The week is committed before the signal below, because receivers read it from _workSheet.
    std::memcpy(&_workSheet, &edited, sizeof _workSheet);
    accept();
    emit getAlarmPeriod();
}

void CAlarmPeriod::onbtnCancel()
{
    // OK does not renew m_backup, so Cancel goes back to the week of the last setTimePeriod call.
    // No signal is sent.
    std::memcpy(&_workSheet, &m_backup, sizeof _workSheet);
    close();
}

void CAlarmPeriod::mousePressEvent(QMouseEvent* event)
{
    // The press stores the drag offset that mouseMoveEvent needs to move the window.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CAlarmPeriod::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CAlarmPeriod::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CAlarmPeriod::resizeEvent(QResizeEvent* event)
{
    // A mask fits one size only, so it is made again on each resize.
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}
