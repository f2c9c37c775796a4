#include "alarm/cmycombobox.h"

#include <QWheelEvent>

CMyComboBox::CMyComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CMyComboBox::wheelEvent(QWheelEvent* event)
{
    // Neither changes the choice nor scrolls the list the box sits in.
    event->accept();
}
