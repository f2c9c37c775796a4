#include "playback/cplaybacktooldate.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>

CPlaybacktoolDate::CPlaybacktoolDate(QWidget* parent) : QWidget(parent)
{
    QHBoxLayout* layout = new QHBoxLayout(this);
    m_pDateEdit = new QDateTimeEdit(this);
    layout->addWidget(m_pDateEdit);
}
