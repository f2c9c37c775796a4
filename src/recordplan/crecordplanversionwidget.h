#pragma once

#include "ui_crecordplanversionwidget.h"

#include <QWidget>

// The record-plan page's "Version" tab: the recorder's name and version from version.txt and the
// number of channels it records at most.
class CRecordPlanVersionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordPlanVersionWidget(QWidget* parent = nullptr);

    // The most channels the recorder records, the limit the channel list keeps to.
    static constexpr int kMaxChannels = 36;

    const Ui_CRecordPlanVersionWidget& form() const { return ui; }

private:
    Ui_CRecordPlanVersionWidget ui;
};
