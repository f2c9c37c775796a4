#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon read from a picture file only when it is first drawn or asked about. QIcon(fileName)
// decodes the whole file at once; pages that make many buttons, each handed an icon that is seldom
// or never drawn, would pay for every decode while they open.
class CFileIconEngine : public QIconEngine
{
public:
    explicit CFileIconEngine(const QString& strFileName);

    // An icon of the file, read on first use.
    static QIcon icon(const QString& strFileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void virtual_hook(int id, void* data) override;

    // Whether the file has been read (for tests).
    bool isLoaded() const { return m_bLoaded; }

private:
    const QIcon& loaded() const;

    QString m_strFileName;
    mutable QIcon m_icon;
    mutable bool m_bLoaded = false;
};
