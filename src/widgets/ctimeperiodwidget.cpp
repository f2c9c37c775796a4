/*
 * Builds the week editor and passes whole weeks between the caller's arrays and the seven day
 * bars, with index 0 as Sunday in both. The bars convert between sections and cells; this class
 * loops over them and reports the days they refuse. initTimeConfig() belongs before initData(),
 * because a bar's row bits decide at load which cells a type mask marks.
 */
#include "widgets/ctimeperiodwidget.h"
#include "ui_ctimeperiodwidget.h"

#include "core/cstylemanager.h"
#include "widgets/ctimeperiodtextwidget.h"
#include "widgets/ctimeperiodweekdaywidget.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// Gives the indicator the same picture checked and unchecked, so the box serves as a legend
// symbol. One arg() call is enough, as it replaces all occurrences of %1.
QString checkBoxSheet(const QString& picture)
{
    const QString path = QStringLiteral("%1/icons/%2").arg(CStyleManager::styleDir(), picture);
    return QStringLiteral("QCheckBox{spacing: 5px;}"
                          "QCheckBox::indicator:unchecked{image: url(%1);}"
                          "QCheckBox::indicator:checked{image: url(%1);}"
                          "QCheckBox::indicator:checked:disabled{image: url(%1);}")
        .arg(path);
}

} // namespace

CTimePeriodWidget::CTimePeriodWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CTimePeriodWidget)
{
    ui->setupUi(this);
    m_nRecordTypeMask = 0;

    auto* grid = new QGridLayout(ui->timeWidget);
    grid->setVerticalSpacing(0);

    auto* title = new QLabel(tr("Week Plan"), ui->timeWidget);
    title->setFixedSize(80, 20);
    grid->addWidget(title, 0, 0);
    // The scale shares column 1 with the bars, so the layout gives both the same left edge and
    // width.
    auto* scale = new CTimePeriodTextWidget(ui->timeWidget);
    scale->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scale->setFixedHeight(20);
    grid->addWidget(scale, 0, 1);

    const QString days[7] = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                             tr("Thursday"), tr("Friday"), tr("Saturday")};
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(days[i], ui->timeWidget);
        label->setFixedSize(80, 25);
        grid->addWidget(label, i + 1, 0);

        auto* day = new CTimePeriodWeekDayWidget(i, ui->timeWidget);
        // Sunday follows the scale directly and is 42 high, three rows of 14; the other days carry
        // a gap of 14 above the grid and are 56 high.
        const int gap = i == 0 ? 0 : 14;
        day->SetVGop(gap);
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        day->setFixedHeight(gap + 42);
        grid->addWidget(day, i + 1, 1);
        m_listWeekDay.append(day);
    }

    ui->checkBoxNormal->setStyleSheet(checkBoxSheet(QStringLiteral("normal.png")));
    ui->checkBoxDetect->setStyleSheet(checkBoxSheet(QStringLiteral("motion.png")));
    ui->checkBoxAlarm->setStyleSheet(checkBoxSheet(QStringLiteral("alarm.png")));
}

CTimePeriodWidget::~CTimePeriodWidget()
{
    // The child widgets go with their Qt parent, but ui is a plain object that has to be deleted
    // here.
    delete ui;
}

CTimePeriodWeekDayWidget* CTimePeriodWidget::dayWidget(int nDay) const
{
    return nDay >= 0 && nDay < m_listWeekDay.size() ? m_listWeekDay.at(nDay) : nullptr;
}

// Both arrays must cover seven days. A null typeMask is allowed, but the bars then show no marks,
// since their sections have no type.
void CTimePeriodWidget::initData(TimeSectionDay* timeSection, TypeMaskDay* typeMask)
{
    m_nRecordTypeMask = 4;
    if (!timeSection)
        return;
    for (int i = 0; i < m_listWeekDay.size(); ++i) {
        m_listWeekDay[i]->SetPlanTime(timeSection[i], typeMask ? typeMask[i] : nullptr);
        m_listWeekDay[i]->SetRecordModeAndTypeMask(0, 4);
    }
}

bool CTimePeriodWidget::getData(TimeSectionDay* timeSection, TypeMaskDay* typeMask)
{
    if (!timeSection)
        return false;
    QStringList refused;
    const QString days[7] = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                             tr("Thursday"), tr("Friday"), tr("Saturday")};
    // The loop goes on after a refusal so that the message can name all refused days. When the
    // result is false, the other days have already been written to the caller's arrays.
    for (int i = 0; i < m_listWeekDay.size(); ++i) {
        if (m_listWeekDay[i]->GetPlanTime(timeSection[i], typeMask ? typeMask[i] : nullptr) < 0)
            refused << days[i];
    }
    if (refused.isEmpty())
        return true;
    FancyMessageBox::showMessage(tr("Section Limit") + QStringLiteral(": ") + refused.join(QStringLiteral(", ")));
    return false;
}

// The limit is four sections a day, although a day has room for six. A null nBit keeps the bars'
// present row bits.
void CTimePeriodWidget::initTimeConfig(int nShowCount, int* nBit)
{
    for (CTimePeriodWeekDayWidget* day : qAsConst(m_listWeekDay))
        day->SetTimeConfig(nShowCount, 4, nBit);
}

// Passes on the mask as it stands: 0 after construction, 4 once initData() has run.
void CTimePeriodWidget::setRecTypeMask()
{
    for (CTimePeriodWeekDayWidget* day : qAsConst(m_listWeekDay))
        day->SetRecordModeAndTypeMask(0, m_nRecordTypeMask);
}
