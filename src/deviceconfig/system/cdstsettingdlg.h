#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDSTSettingDlg;
}

// The daylight-saving dialog: edits a start and an end point, either as a rule by week (the last
// Sunday of March at 02:00) or as fixed dates. The mode of the pair follows the start point.
// Use: initWithDst, exec; when accepted, onSaveConfig and getDst.
class CDSTSettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDSTSettingDlg(QWidget* parent = nullptr);
    ~CDSTSettingDlg() override;

    // Loads two points into the form; null pointers load nothing.
    void initWithDst(const tagTavu_DSTPoint* start, const tagTavu_DSTPoint* end);
    // Copies the working points out; null pointers copy nothing.
    void getDst(tagTavu_DSTPoint* start, tagTavu_DSTPoint* end) const;

    Ui::CDSTSettingDlg* form() const { return ui; }

public slots:
    void onSelectWeek(bool bWeek);
    // Takes the form into the working points and accepts the dialog.
    void onSaveConfig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Taken over without the dialog's placement over its parent: the window opens where the
    // window system puts a new window.
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();
    void showMode(bool bWeek);
    void setWeekdays();
    void setDates();

    QPoint m_dragOffset;
    Ui::CDSTSettingDlg* ui;
    tagTavu_DSTPoint m_start{};
    tagTavu_DSTPoint m_end{};
};
