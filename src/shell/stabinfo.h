#pragma once

#include <QIcon>
#include <QMetaType>
#include <QString>

class QWidget;

// One function of a main window and its tab: the function id, the tab text, the tab icon, whether the
// tab can be closed and the function's page (null until the function is first opened). It is also
// what a tab hands over when it is dropped on another window.
struct sTabInfo
{
    int id = 0;
    QString name;
    QIcon icon;
    bool closable = false;
    QWidget* widget = nullptr;
};

Q_DECLARE_METATYPE(sTabInfo)
