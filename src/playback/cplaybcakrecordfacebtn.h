#pragma once

#include <QAbstractButton>
#include <QDateTime>
#include <QImage>

// One picture tile of the picture tile panel: the picture stretched over the tile with its time
// underneath; a double-click asks to play from that time. The tile only shows its picture; the
// panel decides when the picture file may be deleted.
class CPlaybcakRecordFaceBtn : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CPlaybcakRecordFaceBtn(QWidget* parent);
    CPlaybcakRecordFaceBtn(QWidget* parent, QString path);

    void setDate(QDateTime time) { m_time = time; }
    QDateTime getDate() const { return m_time; }
    QString path() const { return m_strPath; }

signals:
    void btnDBClickSignal(QDateTime time);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_strPath;
    QDateTime m_time;
    QImage m_picture; // read at the first paint that finds it
};
