/*
 * Wraps a normal QIcon that loaded() creates at the first request for a picture, a size or a null
 * test; such requests are then passed on to it.
 */
#include "widgets/cfileiconengine.h"

#include <QPainter>

CFileIconEngine::CFileIconEngine(const QString& strFileName) : m_strFileName(strFileName) {}

QIcon CFileIconEngine::icon(const QString& strFileName)
{
    if (strFileName.isEmpty())
        return QIcon();
    return QIcon(new CFileIconEngine(strFileName));
}

const QIcon& CFileIconEngine::loaded() const
{
    // A flag of its own rather than a test of m_icon, so a file that gives no picture is tried
    // once, not at every paint.
    if (!m_bLoaded) {
        m_icon = QIcon(m_strFileName);
        m_bLoaded = true;
    }
    return m_icon;
}

void CFileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize CFileIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap CFileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

QIconEngine* CFileIconEngine::clone() const
{
    auto* copy = new CFileIconEngine(m_strFileName);
    // A copy made before the first use stays unread; one made later shares what was read and does
    // not go back to the file.
    copy->m_icon = m_icon;
    copy->m_bLoaded = m_bLoaded;
    return copy;
}

QString CFileIconEngine::key() const
{
    return QStringLiteral("CFileIconEngine");
}

QList<QSize> CFileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return loaded().availableSizes(mode, state);
}

QString CFileIconEngine::iconName() const
{
    return QString();
}

void CFileIconEngine::virtual_hook(int id, void* data)
{
    switch (id) {
    // Whether there is a picture is known only from the file, so asking isNull() causes the read.
    case QIconEngine::IsNullHook:
        *static_cast<bool*>(data) = loaded().isNull();
        return;
    default:
        QIconEngine::virtual_hook(id, data);
    }
}
