#include "widgets/cwaitingwidget.h"

#include "core/cmainini.h"
#include "ui_cwaitingwidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>

CWaitingWidget::CWaitingWidget(int seconds, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , ui(new Ui::CWaitingWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CWaitingWidget"));

    const float scale = CMainIni::GetGuiScale();
    ui->labelContent->setMinimumHeight(int(25 * scale));
    ui->toolButtonCancel->setFixedSize(int(75 * scale), int(25 * scale));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));

    m_nTotal = seconds;
    m_nRemaining = seconds;
    showRemaining();
    // The count's text takes room beside the message: the message is measured with it in place.
    setContent(text);

    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect geometry = screen->geometry();
        move((geometry.width() - width()) / 2, (geometry.height() - height()) / 2);
    }

    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CWaitingWidget::onCancel);
}

CWaitingWidget::~CWaitingWidget() = default;

void CWaitingWidget::setContent(const QString& text)
{
    ui->labelContent->setText(text);
    // 500 x 80, taller when the skin's font needs a second line for the message.
    const float scale = CMainIni::GetGuiScale();
    ensurePolished();
    const int width = int(500 * scale);
    setFixedSize(width, qMax(int(80 * scale), layout()->heightForWidth(width)));
}

bool CWaitingWidget::start()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nRemaining = m_nTotal;
    m_nTimerId = startTimer(1000);
    return true;
}

bool CWaitingWidget::stop()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    m_nRemaining = 0;
    return true;
}

void CWaitingWidget::onCancel()
{
    stop();
    hide();
}

void CWaitingWidget::reject()
{
    // Escape and closing end the count too: a dialog that is gone must not act on its own later.
    stop();
    QDialog::reject();
}

void CWaitingWidget::timerEvent(QTimerEvent*)
{
    // The dialog runs no timer but its one-second count.
    --m_nRemaining;
    showRemaining();
    if (m_nRemaining <= 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
        hide();
        emit sig_timeout();
    }
}

void CWaitingWidget::showRemaining()
{
    ui->labelTimer->setText(QStringLiteral("%1(%2)").arg(m_nRemaining).arg(tr("Seconds")));
}
