/*
 * Passes the dialog's paint, resize and mouse events through the shared look helper before QDialog
 * handles them, keeping here only what differs per dialog: the drag offset, the drag switch and
 * the band text.
 */
#include "widgets/cboxdialog.h"

#include "widgets/cboxdialoglook.h"

#include <QResizeEvent>

CBoxDialog::CBoxDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

void CBoxDialog::paintEvent(QPaintEvent* event)
{
    // The test is for null, not empty, so an empty but non-null band text paints a band without
    // text.
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd(),
                               m_strBandTitle.isNull() ? windowTitle() : m_strBandTitle);
    QDialog::paintEvent(event);
}

void CBoxDialog::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CBoxDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_bDraggable)
        CBoxDialogLook::pressed(this, event, &m_dragOffset);
    QDialog::mousePressEvent(event);
}

void CBoxDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDraggable)
        CBoxDialogLook::moved(this, event, m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CBoxDialog::centreOnScreen()
{
    CBoxDialogLook::centreOnScreen(this);
}
