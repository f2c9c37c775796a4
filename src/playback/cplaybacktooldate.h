#pragma once

#include <QWidget>

class QDateTimeEdit;

// A strip holding one date editor in a horizontal layout, for a date choice beside the playback
// toolbar.
class CPlaybacktoolDate : public QWidget
{
    Q_OBJECT

public:
    explicit CPlaybacktoolDate(QWidget* parent = nullptr);

    QDateTimeEdit* dateEdit() const { return m_pDateEdit; }

private:
    QDateTimeEdit* m_pDateEdit = nullptr;
};
