#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QToolButton>

class QLabel;

// A function tile: its look comes from a style sheet of border-image pictures, one per state; a
// caption label floats over its lower edge; a left click that ends inside it reports its id.
class CFunToolButton : public QToolButton
{
    Q_OBJECT

public:
    // size gives the caption label's width.
    CFunToolButton(QWidget* parent, const QSize& size);
    ~CFunToolButton() override;

    // Stores the picture paths (missing hover, pressed and disabled files fall back to the others)
    // and sets the tile's style sheet.
    void setConfigName(const QString& normal, const QString& hover, const QString& pressed,
                       const QString& disabled, int flag);
    void setIndex(int id, const QString& text);

    int index() const { return m_id; }
    int flag() const { return m_flag; }
    QLabel* captionLabel() const { return m_caption; }
    // The caption follows the tile also when the tile is hidden before it was ever shown (no hide
    // event comes then, and the caption, a sibling, would show with the parent).
    void setVisible(bool bVisible) override;
    QString normalPath() const { return m_normalPath; }
    QString hoverPath() const { return m_hoverPath; }
    QString pressedPath() const { return m_pressedPath; }
    QString disabledPath() const { return m_disabledPath; }

signals:
    void btnClicked(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPointer<QLabel> m_caption;
    QString m_normalPath;
    QString m_hoverPath;
    QString m_pressedPath;
    QString m_disabledPath;
    int m_flag = 0;
    int m_id = -1;
};
