/*
 * Each call asks the library for the user again and derives name, folder and settings path from
 * that record; nothing is cached.
 */
#include "localconfig/clocaluser.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/cuserfolder.h"

#include <cstring>

Tavu_UserInfo CLocalUser::record()
{
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getCurrentUser(&user);
    return user;
}

QString CLocalUser::name()
{
    const Tavu_UserInfo user = record();
    return CRecordText::read(user.szUserName);
}

QString CLocalUser::folder(bool bCreate)
{
    const QString strName = name();
    return bCreate ? CUserFolder::ensure(strName) : CUserFolder::path(strName);
}

QString CLocalUser::settingsFile()
{
    // Passing true means that merely asking for this path can create the user's folder.
    return CUserFolder::settingsFile(folder(true));
}
