/*
 * Fills the strip with one plain date editor, kept through its QDateTimeEdit base class.
 */
#include "playback/cplaybacktooldate.h"

#include <QDateEdit>
#include <QHBoxLayout>

CPlaybacktoolDate::CPlaybacktoolDate(QWidget* parent) : QWidget(parent)
{
    QHBoxLayout* layout = new QHBoxLayout(this);
    m_pDateEdit = new QDateEdit(this);
    layout->addWidget(m_pDateEdit);
}
