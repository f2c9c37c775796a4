#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// A selector button: an icon centred above a text on a frame whose colours follow the hover and
// checked states. It reports its id through clicked and leaves checking it to its owner. With
// select on hover, merely entering the button selects it and the hover colours come from the sheet.
class CVCenterButton : public QWidget
{
    Q_OBJECT

public:
    CVCenterButton(QWidget* parent, int id, const QString& text, const QSize& iconSize, const QString& icon,
                   const QString& activeIcon, bool selectOnHover = false);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setText(const QString& text);
    QString getText() const;
    int getCurrentIndex() const;

signals:
    void clicked(int id);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook(const QString& frameSheet, const QString& iconPath, const QString& textSheet);

    const int m_id;
    bool m_checked = false;
    const bool m_selectOnHover;
    const QString m_icon;
    const QString m_activeIcon;
    QFrame* m_frame;
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
};
