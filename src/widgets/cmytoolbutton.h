#pragma once

#include <QBrush>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QToolButton>
#include <QVariant>

// A tool button that can paint itself from four state pictures (normal, hover, pressed, disabled),
// keeps user data by role, and can own a widget that it shows while checked and hides otherwise,
// so that it serves as the title of a collapsible section.
class CMyToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CMyToolButton(const QString& text = QString(), QWidget* parent = nullptr);

    // The widget that follows the checked state; not owned and not reparented.
    void setWidget(QWidget* widget);
    QWidget* widget() const;

    void setData(int role, const QVariant& value);
    // A role never set gives an invalid value (and is kept in the map with it).
    QVariant data(int role);

    // Loads the state pictures, each cut to part (an empty part keeps the whole picture), and
    // switches to picture mode. An empty or unreadable normal picture changes nothing else.
    void setImage(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled,
                  const QRect& part = QRect());

    bool isPictureMode() const { return m_pictureMode; }
    QBrush currentBrush() const { return m_brush; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;

private:
    static QBrush textureOf(const QPixmap& pixmap);
    static QPixmap loadPart(const QString& path, const QRect& part);

    QPointer<QWidget> m_openedWidget;
    QMetaObject::Connection m_openedConnection;
    QMap<int, QVariant> m_data;
    bool m_pictureMode = false;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_disabled;
    QBrush m_brush;
};
