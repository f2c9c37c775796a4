#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

class QMovie;

namespace Ui {
class CDesktopInfoTipWidget;
}

// The small alarm indicator of the main window: while alarms wait to be processed an animated alarm
// picture plays on a grey rounded badge beside their number; otherwise the still picture stands
// alone. A left double-click asks for the alarm information page (function 12).
class CDesktopInfoTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDesktopInfoTipWidget(QWidget* parent = nullptr);
    ~CDesktopInfoTipWidget() override;

    QMovie* movie() const { return m_pMovie; }
    QSize pictureSize() const { return m_pictureSize; }

public slots:
    void onUpdateUnprocessedInfoNum(int total, int unprocessed);

signals:
    void showFunction(int id);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setQuietLook();

    std::unique_ptr<Ui::CDesktopInfoTipWidget> ui;
    QSize m_pictureSize;
    QMovie* m_pMovie = nullptr;
};
