#pragma once

#include <QByteArray>

// Secrets inside configuration records, withheld from users who may not read them:
// - device secrets: the passwords of the devices a recorder's or a decoder's digital channels
//   connect to (63, and their copy in the channel titles, 42), of the device's own accounts (54 and
//   62) with the security answers and reserved contact that reset them (75), and of a device that a
//   named JSON configuration (361) connects to, in its "DevInfo" object (an AI box's slots). Like
//   every device password they reach only a user who may manage devices
//   (CDevicePasswords::mayRead);
// - the passwords of the device's own services (e-mail, FTP, PPPoE, DDNS, Wi-Fi, mobile data,
//   registration and platform servers, VPN): they reach only a user who may configure the device,
//   as the configuration pages that show them do.
// CSecretFields says which fields they are. A read by anybody else gets these fields emptied.
//
// Such a user saving the record back does not wipe what was withheld from them: a secret left
// empty goes back as the device holds it at the save (read afresh then, so that a password the
// administrator changed after the user's read is not put back as it was) to the entry that still
// names the same device and account (address, port and protocol and the login name; for an AI box
// slot also its serial number and stream addresses; an account its name; a service its server and
// account; an answer its question), wherever that entry now stands in the record, so that deleting,
// inserting or moving entries keeps every secret. A secret the user typed goes as typed, and an
// entry pointed elsewhere or at another account gets nothing back. When the device cannot be read
// the save is not sent.
//
// Nor is it sent when the device changed under the user: an entry that asks for its secret back
// and still names the device and account the user's last read showed at its place, where the
// device now holds another account (or none), would go back naming the old account with an empty
// secret. Such a save fails as one whose read failed, with Tavu_Result_UserNotExist; the device
// keeps what the administrator set. What each read showed is kept without its secrets.
class CConfigSecrets
{
public:
    // Empties the secrets in the answer (nLength bytes written into pRecord) to a read of
    // configuration nCommand on channel nChannel of device lDeviceID, unless the logged-in user may
    // read them; of such an answer to a read that succeeded (nResult above 0) the entries it named
    // are kept, for the saves that follow. Any thread.
    static void withhold(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult);

    // Readies the save of pRecord (nSize bytes) on channel nChannel of device lDeviceID for the
    // library: record() is what to send. For a user who may not read the record's secrets it is a
    // copy with the withheld secrets put back (for a named JSON configuration, the caller's own
    // record pointing at such a copy of its text until this object goes); otherwise pRecord itself.
    // Null when the secrets to put back could not be read from the device, or the device no longer
    // holds an account the record still names as the user read it: failure() says why.
    // May wait for the device. GUI thread.
    CConfigSecrets(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nSize);
    // Wipes the copy and gives the caller's record back its own text.
    ~CConfigSecrets();
    CConfigSecrets(const CConfigSecrets&) = delete;
    CConfigSecrets& operator=(const CConfigSecrets&) = delete;

    char* record() const { return m_pSend; }
    // The result of the device's read that failed (0 or below), or Tavu_Result_UserNotExist, when
    // record() is null.
    int failure() const { return m_nFailure; }

    // A copy of the record a JSON save's answer hands back, as its caller made it (also while a
    // save above points it at the copy of its text). Any thread.
    static QByteArray answerRecord(const char* pRecord, int nLength);

private:
    void restoreNamed(long lDeviceID, int nChannel, char* pRecord);
    void refuse(int nResult);

    char* m_pSend = nullptr;
    int m_nFailure = 0;
    QByteArray m_copy;
    QByteArray m_text;
    char* m_pRecord = nullptr; // the caller's JSON record whose text pointer was replaced
};
