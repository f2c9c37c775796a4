#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cgloballogic_p.h"

#include "core/crecordtext.h"

#include <cstring>
#include <vector>

using namespace GlobalLogicPrivate;

// ---------------------------------------------------------------------------------------------
// Users, rights and LAN search
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::userLogin(const QString& strName, const QString& strPassword, int nLoginType, char* szServer)
{
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    char empty[1] = {0};
    // The library reports the login on its own thread, possibly before this call returns; the entry
    // it causes already names the new user.
    QString previous;
    {
        QMutexLocker lock(&m_userMutex);
        previous = m_strUser;
        m_strUser = strName;
    }
    const int result =
        Tavu_Client_UserLogin(name.constData(), password.constData(), nLoginType, szServer ? szServer : empty);
    if (result != Tavu_Result_Success) {
        QMutexLocker lock(&m_userMutex);
        m_strUser = previous;
    }
    return result;
}

QString CGlobalLogic::loggedInUser() const
{
    QMutexLocker lock(&m_userMutex);
    return m_strUser;
}

int CGlobalLogic::getCurrentUser(Tavu_UserInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetLoginedUser(pInfo) : -1;
}

bool CGlobalLogic::getUserPower(tagTavu_UserRight nRight)
{
    return Tavu_Client_GetUserPower(nRight) & 1;
}

int CGlobalLogic::getUserList()
{
    Tavu_UserInfo info;
    std::memset(&info, 0, sizeof info);
    if (Tavu_Client_GetFirstUser(&info) <= 0)
        return 0;
    emit userAdded(info);
    while (Tavu_Client_GetNextUser(&info) > 0)
        emit userAdded(info);
    return 1;
}

int CGlobalLogic::addUser(const QString& strName, const QString& strPassword, int nRights)
{
    if (!fitsNameField(strName) || !fitsNameField(strPassword))
        return Tavu_Result_InvalidParam;
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    const int result = Tavu_Client_AddUser(name.constData(), password.constData(), nRights);
    if (result > 0) {
        Tavu_UserInfo info;
        std::memset(&info, 0, sizeof info);
        info.lUserID = result;
        CRecordText::write(info.szUserName, strName);
        info.nUserType = 1;
        info.nUserRight = unsigned(nRights);
        // The password stays out of the record that travels to the views.
        emit userAdded(info);
    }
    return result;
}

int CGlobalLogic::modifyUser(const QString& strOldName, const QString& strName, const QString& strPassword,
                             int nRights)
{
    if (!fitsNameField(strName) || !fitsNameField(strPassword))
        return Tavu_Result_InvalidParam;
    const QByteArray oldName = strOldName.toLocal8Bit();
    const QByteArray name = strName.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    return Tavu_Client_EditUser(oldName.constData(), name.constData(), password.constData(), nRights);
}

bool CGlobalLogic::removeUser(const QString& strName)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_RemoveUser(name.constData()) > 0;
}

bool CGlobalLogic::CheckUserExist(char* szName)
{
    return szName && Tavu_Client_CheckUserExist(szName) > 0;
}

int CGlobalLogic::addDeviceToUser(const QString& strName, long lDeviceID)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_AddDeviceToUser(name.constData(), lDeviceID);
}

int CGlobalLogic::removeDeviceFromUser(const QString& strName, long lDeviceID)
{
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_RemoveDeviceFromUser(name.constData(), lDeviceID);
}

void CGlobalLogic::searchDevices(int nTimeout, bool bFlag, tagTavu_SearchDeviceType nType)
{
    std::vector<Tavu_LanDeviceInfo> devices(1024);
    std::memset(static_cast<void*>(devices.data()), 0, devices.size() * sizeof(Tavu_LanDeviceInfo));
    int count = int(devices.size());
    Tavu_Client_SearchDevice(devices.data(), &count, bFlag, nTimeout, nType);
    count = qBound(0, count, int(devices.size()));
    emit searchDeviceStarted();
    for (int i = 0; i < count; ++i)
        emit searchedOneDevice(devices[size_t(i)], int(nType));
    emit searchDeviceEnded();
}

int CGlobalLogic::getLanDeviceInfo(QString strKey, Tavu_LanDeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetLanDeviceInfo(strKey, pInfo) : -1;
}
