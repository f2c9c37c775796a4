/*
 * Tells the operator about a missing right, either before an action or from its result code.
 */
#include "widgets/crightcheck.h"

#include "core/cgloballogic.h"
#include "widgets/fancymessagebox.h"

#include <QTimer>

bool CRightCheck::allows(CRightsTable::Action action)
{
    if (CGlobalLogic::Instance()->isAllowed(action))
        return true;
    FancyMessageBox::showMessage(text());
    return false;
}

bool CRightCheck::refused(int nResult)
{
    // Other failures also return false, so the caller still has to handle them.
    if (nResult != Tavu_Result_NoPower)
        return false;
    FancyMessageBox::showMessage(text());
    return true;
}

bool CRightCheck::refusedOnce(int nResult)
{
    static bool s_bTold = false;
    if (nResult != Tavu_Result_NoPower)
        return false;
    if (!s_bTold) {
        s_bTold = true;
        FancyMessageBox::showMessage(text());
        // Runs once control is back in the event loop: ten refusals in one loop give one message,
        // and the next click can tell again.
        QTimer::singleShot(0, [] { s_bTold = false; });
    }
    return true;
}

QString CRightCheck::text()
{
    return tr("No Power!");
}
