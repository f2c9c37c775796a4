#pragma once

#include "core/crightstable.h"

#include <QCoreApplication>
#include <QString>

// Where an operator's action needs a right of the logged-in client user. The page checks the action's
// row before it changes anything or sends anything, and looks at every bridge result for the refusal
// the bridge gives when the right is missing (it then sends no answer, so a page that waited for one
// would wait for ever). Either way the operator is told once, with the text the home tiles use, and
// the caller leaves its page as it was before the click.
class CRightCheck
{
    Q_DECLARE_TR_FUNCTIONS(CRightCheck)

public:
    // True when the logged-in user may do the action; otherwise tells the operator and returns false.
    static bool allows(CRightsTable::Action action);
    // True when a bridge result is a refusal for a missing right; tells the operator then.
    static bool refused(int nResult);
    // The same for the requests of one operator action sent one after the other (channels, rows):
    // the operator is told once, at the first refusal before control goes back to the event loop.
    static bool refusedOnce(int nResult);
    // The text shown for a refusal.
    static QString text();
};
