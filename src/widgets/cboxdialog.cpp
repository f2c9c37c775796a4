#include "widgets/cboxdialog.h"

#include "core/cseams.h"
#include "widgets/cboxdialoglook.h"

#include <QResizeEvent>

CBoxDialog::CBoxDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

void CBoxDialog::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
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

void CBoxDialog::showEvent(QShowEvent* event)
{
    if (CSeams::get().availableGeometry) {
        const QRect area = CSeams::get().availableGeometry(this);
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}
