#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cgloballogic_p.h"

#include "core/cconfigsecrets.h"
#include "core/crecordtext.h"

#include <QElapsedTimer>
#include <QHash>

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
    } else {
        // What the previous user's pages read of configuration records is not the new user's.
        CConfigSecrets::forgetAll();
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

namespace {

// What tells one found device from another across the slices of a search: the library's search id,
// else its serial number, else its addresses.
QByteArray foundDeviceKey(const Tavu_LanDeviceInfo& d)
{
    const auto text = [](const char* p, int width) { return QByteArray(p, int(qstrnlen(p, uint(width)))); };
    const QByteArray id = text(d.szSearchID, int(sizeof d.szSearchID));
    if (!id.isEmpty())
        return "id " + id;
    const QByteArray serial = text(d.szSerialNo, int(sizeof d.szSerialNo));
    if (!serial.isEmpty())
        return "serial " + serial;
    return "address " + text(d.szHostIP, int(sizeof d.szHostIP)) + ' ' + text(d.szIP, int(sizeof d.szIP)) + ' ' +
           QByteArray::number(d.nPort);
}

} // namespace

void CGlobalLogic::searchDevices(int nTimeout, bool bFlag, tagTavu_SearchDeviceType nType,
                                 const std::atomic<bool>* pCancel)
{
    // The library's search cannot be interrupted: the search time is searched in slices, so that a
    // cancel (quit, log-out) is seen within one of them. What the slices find is merged, in the
    // order first found; a device found again keeps its place and takes the later answer.
    constexpr int kCapacity = 1024;
    const auto cancelled = [pCancel] { return pCancel && pCancel->load(); };
    std::vector<Tavu_LanDeviceInfo> found;
    std::vector<Tavu_LanDeviceInfo> slice(kCapacity);
    QHash<QByteArray, size_t> places;
    const qint64 total = qMax(0, nTimeout);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (cancelled())
            return;
        const int length = int(qBound<qint64>(0, total - clock.elapsed(), s_nSearchSliceMs));
        std::memset(static_cast<void*>(slice.data()), 0, slice.size() * sizeof(Tavu_LanDeviceInfo));
        int count = kCapacity;
        QElapsedTimer sliceClock;
        sliceClock.start();
        Tavu_Client_SearchDevice(slice.data(), &count, bFlag, length, nType);
        const bool early = sliceClock.elapsed() < length / 2;
        count = qBound(0, count, kCapacity);
        for (int i = 0; i < count; ++i) {
            const Tavu_LanDeviceInfo& d = slice[size_t(i)];
            const QByteArray key = foundDeviceKey(d);
            const auto it = places.constFind(key);
            if (it != places.constEnd()) {
                found[*it] = d;
            } else if (found.size() < size_t(kCapacity)) {
                places.insert(key, found.size());
                found.push_back(d);
            }
        }
        if (cancelled())
            return;
        // A library that answers well before the slice's time has ended the search itself (it
        // answers at once, or cannot search): the search is over.
        if (early || clock.elapsed() >= total)
            break;
    }
    emit searchDeviceStarted();
    for (const Tavu_LanDeviceInfo& d : found)
        emit searchedOneDevice(d, int(nType));
    emit searchDeviceEnded();
}

int CGlobalLogic::getLanDeviceInfo(QString strKey, Tavu_LanDeviceInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetLanDeviceInfo(strKey, pInfo) : -1;
}
