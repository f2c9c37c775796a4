#pragma once

#include "VideoWnd/cvideowidget.h"

// A plain video window of the live kind. Part of the window family; no window manager creates it.
class CDecoderWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CDecoderWidget(QWidget* parent, int index);
};
