#pragma once

#include "deviceconfig/alarm/careaselect.h"

// The region dialog used with human detection: the same region, edited as one dragged rectangle
// and shown as its red outline (CHYMotionDetectArea).
class CHYAreaSelect : public CAreaSelect
{
    Q_OBJECT

public:
    explicit CHYAreaSelect(QWidget* parent = nullptr);
};
