#include "widgets/crightcheck.h"

#include "core/cgloballogic.h"
#include "widgets/fancymessagebox.h"

bool CRightCheck::allows(CRightsTable::Action action)
{
    if (CGlobalLogic::Instance()->isAllowed(action))
        return true;
    FancyMessageBox::showMessage(text());
    return false;
}

bool CRightCheck::refused(int nResult)
{
    if (nResult != Tavu_Result_NoPower)
        return false;
    FancyMessageBox::showMessage(text());
    return true;
}

QString CRightCheck::text()
{
    return tr("No Power!");
}
