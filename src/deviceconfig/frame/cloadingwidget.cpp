/*
 * Ties the enabled state of a page to an overlay that covers it: disabling the page shows the
 * overlay and runs the animation, enabling it reverses both. The state changes travel as the
 * widget's own signals, which the constructor connects to the overlay, the movie and the animation
 * label. Upgrade reports use the same overlay but swap the animation for a text and a bar until a
 * final state arrives.
 */
#include "deviceconfig/frame/cloadingwidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/crecordtext.h"

CLoadingWidget::CLoadingWidget(QWidget* parent) : QWidget(parent)
{
    // Not part of any layout of the page, so its size and stacking are kept by resizeEvent and
    // showEvent. It is not hidden in this constructor and so appears with the page until something
    // hides it.
    m_pOverlay = new QWidget(this, Qt::WindowStaysOnTopHint);
    m_pOverlay->raise();
    auto* layout = new QVBoxLayout(m_pOverlay);
    layout->setAlignment(Qt::AlignCenter);

    m_pAnimationLabel = new QLabel(m_pOverlay);
    m_pAnimationLabel->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    m_pAnimationLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The scaled side is truncated to whole pixels: a scale of 1.25 gives 155.
    const int side = int(124 * CMainIni::GetStyleScale());
    m_pAnimationLabel->setFixedSize(side, side);
    m_pAnimationLabel->setBaseSize(side, side);
    layout->addWidget(m_pAnimationLabel);

    m_pMovie = new QMovie(CStyleManager::styleDir() + QStringLiteral("/image/loading_124_124.gif"), QByteArray(),
                          this);
    // If the picture cannot be loaded the label stays blank, but the movie object still exists, so
    // the connections below hold.
    if (m_pMovie->isValid()) {
        m_pAnimationLabel->setMovie(m_pMovie);
        m_pMovie->start();
    }

    m_pUpgradeLabel = new QLabel(tr("Upgrade"), m_pOverlay);
    m_pUpgradeLabel->hide();
    layout->addWidget(m_pUpgradeLabel);

    m_pUpgradeBar = new QProgressBar(m_pOverlay);
    m_pUpgradeBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pUpgradeBar->setFixedSize(int(300 * CMainIni::GetGuiScale()), int(30 * CMainIni::GetGuiScale()));
    m_pUpgradeBar->setValue(100);
    m_pUpgradeBar->hide();
    layout->addWidget(m_pUpgradeBar);

    connect(this, &CLoadingWidget::showLoading, m_pOverlay, &QWidget::show);
    connect(this, &CLoadingWidget::hideLoading, m_pOverlay, &QWidget::hide);
    connect(this, &CLoadingWidget::showLoading, m_pMovie, &QMovie::start);
    connect(this, &CLoadingWidget::hideLoading, m_pMovie, &QMovie::stop);
    connect(this, &CLoadingWidget::showUpgrading, m_pAnimationLabel, &QWidget::hide);
    connect(this, &CLoadingWidget::hideUpgrading, m_pAnimationLabel, &QWidget::show);
}

void CLoadingWidget::changeEvent(QEvent* event)
{
    // Also arrives when a parent is enabled or disabled, because isEnabled() reflects the parents
    // too. Enabling the page hides the overlay even while the upgrade panel is on it; the next
    // progress report brings it back.
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    QWidget::changeEvent(event);
}

void CLoadingWidget::showEvent(QShowEvent* event)
{
    // Children that a derived page creates later are stacked above the overlay, so it is raised
    // again at each show.
    m_pOverlay->raise();
    QWidget::showEvent(event);
}

void CLoadingWidget::resizeEvent(QResizeEvent* event)
{
    m_pOverlay->resize(event->size());
    QWidget::resizeEvent(event);
}

void CLoadingWidget::onShowUpgrading()
{
    m_pOverlay->show();
    m_pUpgradeLabel->show();
    m_pUpgradeBar->show();
    // Hides the animation label through the connection made in the constructor, leaving only the
    // text and the bar.
    emit showUpgrading();
}

void CLoadingWidget::onHideUpgrading()
{
    // The label keeps its own hidden state under the overlay. Without this the next loading phase
    // would show an empty overlay.
    emit hideUpgrading();
    m_pOverlay->hide();
    m_pUpgradeLabel->hide();
    m_pUpgradeBar->hide();
}

void CLoadingWidget::UpdateDeviceUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress,
                                                 int nState, int nResult)
{
    Q_UNUSED(lUpgradeID)
    Q_UNUSED(nKind)
    Q_UNUSED(nResult)
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    const QString address = CRecordText::read(info.szIP);

    auto showStep = [this, nProgress](const QString& text, int nMin, int nMax) {
        m_pUpgradeLabel->setText(text);
        // The range goes first because QProgressBar ignores a value outside it, and the progress
        // is clamped for the same reason.
        m_pUpgradeBar->setRange(nMin, nMax);
        m_pUpgradeBar->setValue(qBound(nMin, nProgress, nMax));
        onShowUpgrading();
    };

    switch (nState) {
    case 0:
        FancyMessageBox::showMessage(tr("Device:") + address + QLatin1Char(' ') + tr("Upgrade Failed"));
        emit hideUpgrading();
        onHideUpgrading();
        break;
    case 1:
        FancyMessageBox::showMessage(tr("Device:") + address + QLatin1Char(' ') + tr("Upgrade Success"));
        emit hideUpgrading();
        onHideUpgrading();
        break;
    case 3:
        showStep(tr("Downloading"), 0, 100);
        break;
    case 4:
        showStep(tr("SendData"), 0, 100);
        break;
    case 5:
        // With this range a progress of 0 becomes 1 and 100 becomes 99, which the bar draws as
        // empty and full.
        showStep(tr("Upgrading"), 1, 99);
        break;
    // Other states, 2 among them, leave the panel as it is.
    default:
        break;
    }
}
