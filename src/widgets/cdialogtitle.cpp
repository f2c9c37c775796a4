/*
 * Drives a window from its title bar buttons. The bar keeps m_bMaximized itself rather than asking
 * the window, and onMaxNormal() uses that flag to choose between enlarging and restoring.
 */
#include "widgets/cdialogtitle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QToolButton>

CDialogTitle::CDialogTitle(QWidget* window)
    : CTitleBar(window)
{
    m_pMinButton->hide();
}

void CDialogTitle::initUI(QString skinFolder)
{
    m_strSkinFolder = skinFolder;
    CTitleBar::initUI(skinFolder);
    setTextAlignment(Qt::AlignCenter);
}

void CDialogTitle::onMinimal()
{
    if (m_pWindow)
        m_pWindow->showMinimized();
}

void CDialogTitle::onMaxNormal(bool)
{
    if (m_bMaximized) {
        if (m_pWindow)
            m_pWindow->setGeometry(m_rcRestore);
        m_pMaxButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/sys_max.png")));
        m_pMaxButton->setToolTip(tr("Max"));
    } else {
        if (m_pWindow) {
            // Saved before the resize below, since this is the geometry the next press restores.
            m_rcRestore = m_pWindow->geometry();
            QScreen* screen = m_pWindow->screen() ? m_pWindow->screen() : QGuiApplication::primaryScreen();
            if (screen)
                m_pWindow->setGeometry(screen->availableGeometry());
        }
        m_pMaxButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/sys_normal.png")));
        m_pMaxButton->setToolTip(tr("Normal"));
    }
    m_bMaximized = !m_bMaximized;
    // The checked state is set from m_bMaximized, so it agrees with the flag however the slot was
    // reached; the slot's own bool argument is ignored.
    m_pMaxButton->setChecked(m_bMaximized);
    emit maximumSignal(m_bMaximized);
}

void CDialogTitle::onClose()
{
    if (m_pWindow)
        m_pWindow->hide();
    emit closed();
}
