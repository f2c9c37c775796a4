#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class CAlarmPeriodWeekDayWidget;
class QToolButton;

// The "Week Plan" dialog of a device alarm: one bar of 48 half-hour cells per weekday, Sunday
// first. A page hands it the week of its linkage block (setTimePeriod), runs it modally and, on
// getAlarmPeriod(), copies _workSheet back into the block; the record reaches the device with the
// page's own save. A day the operator did not touch comes back exactly as it was handed in.
class CAlarmPeriod : public QDialog
{
    Q_OBJECT

public:
    explicit CAlarmPeriod(QWidget* parent = nullptr);

    // Loads a week (both the working copy and the copy Cancel returns to); null clears both.
    void setTimePeriod(const tagTavu_WorkSheet* pSheet, bool bFlag = true);
    CAlarmPeriodWeekDayWidget* dayBar(int nDay) const { return m_days.value(nDay); }
    QToolButton* okButton() const { return m_pOk; }
    QToolButton* cancelButton() const { return m_pCancel; }

    tagTavu_WorkSheet _workSheet;

signals:
    void getAlarmPeriod();

public slots:
    // Writes the bars into _workSheet, closes accepted and emits getAlarmPeriod(). A day whose bar
    // cannot be written (more than four periods) keeps the dialog open with a message.
    void onbtnOK();
    void onbtnCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    tagTavu_WorkSheet m_backup;
    tagTavu_WorkSheet m_shown; // the week as the bars were given it
    QList<CAlarmPeriodWeekDayWidget*> m_days;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    QPoint m_dragOffset;
};
