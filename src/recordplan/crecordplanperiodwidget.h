#pragma once

#include "TavuClient.h"
#include "ui_crecordplanperiodwidget.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QTimeEdit;

// The dialog "Record Plan Time": the six record periods of one weekday of a record-plan week to the
// second, each with its record types, and the weekdays the edited day is copied to. It works on its
// own copy of the week; the caller takes the week back with getInfo() once the dialog is accepted.
class CRecordPlanPeriodWidget : public QDialog
{
    Q_OBJECT

public:
    CRecordPlanPeriodWidget(tagTavu_RecordPlanTime* pPlanTime, int nWeekDay, QWidget* parent = nullptr);

    void iniDlg();
    bool onSaveInfo();
    int getInfo(tagTavu_RecordPlanTime* pPlanTime);

    Ui_CRecordPlanPeriodWidget& form() { return ui; }
    const QList<QTimeEdit*>& startTimes() const { return listStartTime; }
    const QList<QTimeEdit*>& endTimes() const { return listEndTime; }
    const QList<QCheckBox*>& normalBoxes() const { return listNormal; }
    const QList<QCheckBox*>& motionBoxes() const { return listMotion; }
    const QList<QCheckBox*>& alarmBoxes() const { return listAlarm; }
    const QList<QCheckBox*>& weekDayBoxes() const { return listWeekDay; }

public slots:
    void onBtnOK();
    void onBtnCancel();
    void onSelectAllWeek(int nState);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();

    Ui_CRecordPlanPeriodWidget ui;
    QList<QTimeEdit*> listStartTime;
    QList<QTimeEdit*> listEndTime;
    QList<QCheckBox*> listNormal;
    QList<QCheckBox*> listMotion;
    QList<QCheckBox*> listAlarm;
    QList<QCheckBox*> listWeekDay;
    int nWeekDay;
    tagTavu_RecordPlanTime stPlanTime;
};
