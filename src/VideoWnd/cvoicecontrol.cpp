/*
 * Gives the pop-up one fixed size, whatever its content would ask for.
 */
#include "VideoWnd/cvoicecontrol.h"

CVoiceControl::CVoiceControl(QWidget* parent)
    : QMenu(parent)
{
    setFixedSize(30, 70);
}
