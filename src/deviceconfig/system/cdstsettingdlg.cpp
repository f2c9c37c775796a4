/*
 * Lets the user set the start and end of daylight saving time, either as a weekday rule such as
 * the last Sunday in March or as fixed dates. initWithDst() copies the two points into m_start and
 * m_end and fills the controls from them, onSaveConfig() writes the controls back, and getDst()
 * hands out the copies. A point whose nWeek is 0 is a fixed date, and any other value makes it a
 * weekday rule. That choice also changes the meaning of nDay, which is a weekday in one mode and a
 * day of the month in the other.
 */
#include "deviceconfig/system/cdstsettingdlg.h"
#include "ui_cdstsettingdlg.h"

#include "widgets/cboxdialoglook.h"
#include "widgets/cfixedsize.h"

#include <QDate>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// The date edit's date of a point: a day of 0 counts as 1; an impossible date falls back to a
// fixed day of the current year (1 May for the start, 1 October for the end).
QDate pointDate(const tagTavu_DSTPoint& p, int nFallbackMonth)
{
    // In a weekday rule nDay is 0 for Sunday, which no calendar date accepts, hence the 1. A year
    // of 0 is invalid as well and leads to the fallback in the current year.
    const QDate date(p.nYear, p.nMonth, p.nDay == 0 ? 1 : p.nDay);
    return date.isValid() ? date : QDate(QDate::currentDate().year(), nFallbackMonth, 1);
}

// The weekday list position of a point: 0 Sunday .. 6 Saturday; 7 and above read as Saturday.
int weekdayIndex(int nDay)
{
    return nDay >= 7 ? 6 : nDay;
}

void setTime(QTimeEdit* edit, const tagTavu_DSTPoint& p)
{
    // An impossible time such as hour 24 leaves the edit with the time it already shows.
    const QTime time(p.nHour, p.nMinute, 0);
    if (time.isValid())
        edit->setTime(time);
}

// A list position, or 0 written for a list without a selection.
int position(const QComboBox* box, int nOffset)
{
    // With an offset of 1, January at position 0 becomes month 1; weekdays use an offset of 0, as
    // Sunday is 0 in the record.
    return box->currentIndex() < 0 ? 0 : box->currentIndex() + nOffset;
}

} // namespace

CDSTSettingDlg::CDSTSettingDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CDSTSettingDlg)
{
    setObjectName(QStringLiteral("BoxDialog_CDSTSettingDlg"));
    ui->setupUi(this);
    limitUi();
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &QDialog::accept);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &QDialog::reject);
    // One connection covers both directions, because toggled also fires when the week button is
    // switched off.
    connect(ui->radioButtonWeek, &QRadioButton::toggled, this, &CDSTSettingDlg::onSelectWeek);

    const char* const months[] = {QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"),
                                  QT_TR_NOOP("April"),   QT_TR_NOOP("May"),      QT_TR_NOOP("June"),
                                  QT_TR_NOOP("July"),    QT_TR_NOOP("August"),   QT_TR_NOOP("September"),
                                  QT_TR_NOOP("October"), QT_TR_NOOP("November"), QT_TR_NOOP("December")};
    const char* const ordinals[] = {QT_TR_NOOP("First"), QT_TR_NOOP("Second"), QT_TR_NOOP("Third"),
                                    QT_TR_NOOP("Fourth"), QT_TR_NOOP("Last")};
    const char* const weekdays[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),
                                    QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                    QT_TR_NOOP("Saturday")};
    for (QComboBox* box : {ui->comboBoxMonthBegin, ui->comboBoxMonthEnd}) {
        for (int i = 0; i < 12; ++i)
            box->addItem(tr(months[i]), i + 1);
    }
    for (QComboBox* box : {ui->comboBoxIndexBegin, ui->comboBoxIndexEnd}) {
        for (int i = 0; i < 5; ++i)
            box->addItem(tr(ordinals[i]), i + 1);
    }
    // Weekdays count from 0 while months and ordinals count from 1, so the order of this list must
    // match nDay, Sunday first.
    for (QComboBox* box : {ui->comboBoxWeekBegin, ui->comboBoxWeekEnd}) {
        for (int i = 0; i < 7; ++i)
            box->addItem(tr(weekdays[i]), i);
    }
    ui->timeEditBegin->setDisplayFormat(QStringLiteral("hh:mm"));
    ui->timeEditEnd->setDisplayFormat(QStringLiteral("hh:mm"));
    // Renamed after setupUi(), which assigns the form's own names to these buttons.
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
}

CDSTSettingDlg::~CDSTSettingDlg()
{
    delete ui;
}

void CDSTSettingDlg::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 10, 40, 10, 20);
    CFixedSize::width({ui->labelBegin, ui->labelEnd}, 70);
    CFixedSize::height({ui->radioButtonWeek, ui->radioButtonDate}, 25);
    CFixedSize::size({ui->comboBoxMonthBegin, ui->comboBoxIndexBegin, ui->comboBoxWeekBegin, ui->comboBoxMonthEnd,
                      ui->comboBoxIndexEnd, ui->comboBoxWeekEnd},
                     90, 25);
    CFixedSize::size({ui->dateEditBegin, ui->dateEditEnd, ui->timeEditBegin, ui->timeEditEnd}, 120, 25);
    CFixedSize::size({ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

// The time edits are not touched, since both modes use them.
void CDSTSettingDlg::showMode(bool bWeek)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxMonthBegin), static_cast<QWidget*>(ui->comboBoxIndexBegin),
                       static_cast<QWidget*>(ui->comboBoxWeekBegin), static_cast<QWidget*>(ui->comboBoxMonthEnd),
                       static_cast<QWidget*>(ui->comboBoxIndexEnd), static_cast<QWidget*>(ui->comboBoxWeekEnd)})
        w->setVisible(bWeek);
    ui->dateEditBegin->setVisible(!bWeek);
    ui->dateEditEnd->setVisible(!bWeek);
}

void CDSTSettingDlg::setWeekdays()
{
    ui->comboBoxWeekBegin->setCurrentIndex(weekdayIndex(m_start.nDay));
    ui->comboBoxWeekEnd->setCurrentIndex(weekdayIndex(m_end.nDay));
}

// The numbers 5 and 10 are the months used when a point holds no valid date.
void CDSTSettingDlg::setDates()
{
    ui->dateEditBegin->setDate(pointDate(m_start, 5));
    ui->dateEditEnd->setDate(pointDate(m_end, 10));
}

// Both points are needed: if either is null, the stored points and the controls stay as they were.
// The start point alone decides the mode for both.
void CDSTSettingDlg::initWithDst(const tagTavu_DSTPoint* start, const tagTavu_DSTPoint* end)
{
    if (start && end) {
        m_start = *start;
        m_end = *end;
        const bool week = m_start.nWeek != 0;
        {
            // Only the week button is connected to onSelectWeek(), so silencing it is enough
            // whichever button gets checked. The mode and the values are set by the steps that
            // follow.
            const QSignalBlocker block(ui->radioButtonWeek);
            (week ? ui->radioButtonWeek : ui->radioButtonDate)->setChecked(true);
        }
        showMode(week);
        // Positions outside a list (a month of 0, a week above 5) leave the list without a selection.
        ui->comboBoxMonthBegin->setCurrentIndex(m_start.nMonth - 1 < 12 ? m_start.nMonth - 1 : -1);
        // Month 12 gives position 11; month 13 gives 12, which is outside the list and becomes -1.
        ui->comboBoxMonthEnd->setCurrentIndex(m_end.nMonth - 1 < 12 ? m_end.nMonth - 1 : -1);
        // A fixed date has no ordinal, so in that mode the ordinal and weekday lists keep their
        // selection.
        if (week) {
            ui->comboBoxIndexBegin->setCurrentIndex(m_start.nWeek - 1 < 5 ? m_start.nWeek - 1 : -1);
            ui->comboBoxIndexEnd->setCurrentIndex(m_end.nWeek - 1 < 5 ? m_end.nWeek - 1 : -1);
            setWeekdays();
        }
        // Needed in week mode too, because onSaveConfig() takes the year from the date edits even
        // while they are hidden.
        setDates();
        setTime(ui->timeEditBegin, m_start);
        setTime(ui->timeEditEnd, m_end);
    }
    // The two modes show different controls, so the dialog is fitted to those now visible.
    adjustSize();
}

// Copies the stored points, not the controls: an edit appears here only once onSaveConfig() has
// stored it. If either pointer is null, neither point is written.
void CDSTSettingDlg::getDst(tagTavu_DSTPoint* start, tagTavu_DSTPoint* end) const
{
    if (!start || !end)
        return;
    *start = m_start;
    *end = m_end;
}

// The weekdays and dates are loaded again from the stored points, so they replace what these
// controls held. Month, ordinal and time stay as chosen.
void CDSTSettingDlg::onSelectWeek(bool bWeek)
{
    showMode(bWeek);
    if (bWeek)
        setWeekdays();
    setDates();
}

// The last Sunday in March is stored as month 3, week 5, day 0, and a fixed 15 March as month 3,
// week 0, day 15. The dialog then closes as accepted.
void CDSTSettingDlg::onSaveConfig()
{
    const bool week = ui->radioButtonWeek->isChecked();
    struct Row {
        tagTavu_DSTPoint* point;
        QComboBox* month;
        QComboBox* index;
        QComboBox* weekday;
        QDateEdit* date;
        QTimeEdit* time;
    };
    // Start and end share one loop, so each row must pair a point with the controls of its own
    // side.
    const Row rows[] = {
        {&m_start, ui->comboBoxMonthBegin, ui->comboBoxIndexBegin, ui->comboBoxWeekBegin, ui->dateEditBegin,
         ui->timeEditBegin},
        {&m_end, ui->comboBoxMonthEnd, ui->comboBoxIndexEnd, ui->comboBoxWeekEnd, ui->dateEditEnd, ui->timeEditEnd}};
    for (const Row& r : rows) {
        const QDate date = r.date->date();
        r.point->nMonth = week ? position(r.month, 1) : date.month();
        // The 0 is what marks a fixed date when initWithDst() reads the point again.
        r.point->nWeek = week ? position(r.index, 1) : 0;
        r.point->nDay = week ? position(r.weekday, 0) : date.day();
        r.point->nYear = date.year();
        r.point->nHour = r.time->time().hour();
        r.point->nMinute = r.time->time().minute();
    }
    accept();
}

// The window has no frame to drag it by, so the press records an offset that mouseMoveEvent()
// hands on while the mouse moves.
void CDSTSettingDlg::mousePressEvent(QMouseEvent* event)
{
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CDSTSettingDlg::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CDSTSettingDlg::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CDSTSettingDlg::resizeEvent(QResizeEvent* event)
{
    // The mask depends on the window size and is renewed at each resize, with the new size taken
    // from the event.
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CDSTSettingDlg::showEvent(QShowEvent* event)
{
    // Calls the handler of QWidget, not of QDialog, so QDialog's own positioning on show does not
    // run.
    QWidget::showEvent(event);
}
