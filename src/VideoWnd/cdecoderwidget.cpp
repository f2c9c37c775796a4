/*
 * Passes parent and index on and fixes the window kind as WND_TYPE_MONITOR.
 */
#include "VideoWnd/cdecoderwidget.h"

CDecoderWidget::CDecoderWidget(QWidget* parent, int index)
    : CVideoWidget(parent, index, 5, WND_TYPE_MONITOR)
{
}
