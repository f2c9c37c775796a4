#pragma once

#include <QMenu>

// The small volume pop-up of the decoder tool bar's volume button: an empty 30 x 70 menu.
class CVoiceControl : public QMenu
{
    Q_OBJECT

public:
    explicit CVoiceControl(QWidget* parent = nullptr);
};
