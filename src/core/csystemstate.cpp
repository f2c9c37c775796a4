/*
 * Shows the program's own CPU share and memory in a small grid of labels that a one-second timer
 * keeps current. Each tick reaches refresh, which takes a fresh measurement through CSeams and
 * rewrites the value labels, turning the memory figure red at the warning limit. The static
 * getMemoryStatus makes its own measurement, so it works without a widget and never reads the
 * labels.
 */
#include "core/csystemstate.h"
#include "core/cseams.h"

#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/processstat.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimerEvent>

#include <new>


namespace {

QLabel* makeLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setFixedHeight(int(18 * CMainIni::GetGuiScale()));
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label->setPalette(pal);
    return label;
}

} // namespace

CSystemState::CSystemState(QWidget* parent)
    : QWidget(parent)
{
    // Sizes are multiplied by the GUI scale and cut to whole pixels: at a scale of 1.5 the strip
    // is 345 by 105 and a label 27 high.
    const float scale = CMainIni::GetGuiScale();
    setFixedSize(int(230 * scale), int(70 * scale));

    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    const QString appName = CAppVersionInfo::Instance()->versionInfo()->strAppName;
    QLabel* cpuCaption = makeLabel(appName + QLatin1Char(' ') + tr("CPU State: "), QStringLiteral("cpuCaption"), this);
    m_pCpuValue = makeLabel(QString(), QStringLiteral("cpuValue"), this);
    QLabel* allCpuCaption = makeLabel(tr("ALL CPU State: "), QStringLiteral("allCpuCaption"), this);
    m_pAllCpuValue = makeLabel(QString(), QStringLiteral("allCpuValue"), this);
    QLabel* memCaption = makeLabel(tr("Memory State: "), QStringLiteral("memCaption"), this);
    m_pMemValue = makeLabel(QString(), QStringLiteral("memValue"), this);
    grid->addWidget(cpuCaption, 0, 0);
    grid->addWidget(m_pCpuValue, 0, 1);
    grid->addWidget(allCpuCaption, 1, 0);
    grid->addWidget(m_pAllCpuValue, 1, 1);
    grid->addWidget(memCaption, 2, 0);
    grid->addWidget(m_pMemValue, 2, 1);
    // The row for all CPUs is built but hidden, and refresh never writes to it.
    allCpuCaption->hide();
    m_pAllCpuValue->hide();

    m_nTimerId = startTimer(1000, Qt::CoarseTimer);
}

CSystemState::~CSystemState()
{
    // startTimer returns 0 when no timer could be started, so 0 means there is nothing to stop.
    if (m_nTimerId)
        killTimer(m_nTimerId);
}

unsigned long CSystemState::getMemoryStatus()
{
    float cpu = 0;
    unsigned long mb = 0;
    if (!CSeams::get().measureProcess(cpu, mb, int(QCoreApplication::applicationPid())))
        return 0;
    return mb;
}

void CSystemState::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimerId)
        refresh();
}

void CSystemState::refresh()
{
    // The figures matter most while memory runs short: a measurement or texts that cannot be made
    // then leave the last figures shown, as a failed measurement does.
    try {
        float cpu = 0;
        unsigned long mb = 0;
        CSeams::get().measureProcess(cpu, mb, int(QCoreApplication::applicationPid()));
        // A zero in either figure counts as no measurement, which is why the return value is not
        // needed here. A CPU share of exactly 0 therefore also holds back a new memory figure
        // until a later tick.
        if (cpu == 0.0f || mb == 0)
            return; // keep the last figures
        // Both texts exist before either label's text changes, so running out of memory here
        // leaves the old pair together.
        const QString cpuText = QStringLiteral("%1 %").arg(double(cpu), 0, 'f', 2);
        const QString memText = QStringLiteral("%1 Mb").arg(mb);
        // The limit itself is already red: 899 is black, 900 is red.
        const QColor colour = mb >= MemoryWarningMb ? QColor(255, 0, 0) : QColor(0, 0, 0);
        // The palette is set only when the colour changes, which spares the label a needless
        // update every second.
        if (m_pMemValue->palette().color(QPalette::WindowText) != colour) {
            QPalette pal = m_pMemValue->palette();
            pal.setColor(QPalette::WindowText, colour);
            m_pMemValue->setPalette(pal);
        }
        m_pCpuValue->setText(cpuText);
        m_pMemValue->setText(memText);
    } catch (const std::bad_alloc&) {
    }
}
