#pragma once

#include <QByteArray>

// Passwords inside configuration records, withheld from users who may not read them:
// - device passwords: of the devices a recorder's or a decoder's digital channels connect to (63),
//   of the device's own accounts (54 and 62), and of a device that a named JSON configuration (361)
//   connects to, in its "DevInfo" object (an AI box's slots). Like every device password they reach
//   only a user who may manage devices (CDevicePasswords::mayRead);
// - the passwords of the device's own services (e-mail, FTP, PPPoE, DDNS, Wi-Fi, mobile data,
//   registration and platform servers, VPN): they reach only a user who may configure the device,
//   as the configuration pages that show them do.
// CSecretFields says which fields they are. A read by anybody else gets these fields emptied.
//
// Such a user saving the record back does not wipe what was withheld from them: a password left
// empty goes back as it was read to the entry that still names the same device (address, port and
// protocol; for an AI box slot also its serial number and stream addresses; an account its name; a
// service its server and account), wherever that entry now stands in the record, so that deleting,
// inserting or moving entries keeps every password. A password the user typed goes as typed, and an
// entry pointed elsewhere gets nothing back. The withheld passwords are kept here, in memory, for
// that, until the next read of the record.
class CConfigSecrets
{
public:
    // Empties the passwords in the answer (nLength bytes written into pRecord) to a read of
    // configuration nCommand of device lDeviceID, unless the logged-in user may read them; what is
    // emptied is kept for a later save. Any thread.
    static void withhold(long lDeviceID, int nCommand, char* pRecord, int nLength);

    // Readies the save of pRecord (nSize bytes) for the library: record() is what to send. For a
    // user who may not read the record's passwords it is a copy with the withheld passwords put back (for
    // a named JSON configuration, the caller's own record pointing at such a copy of its text until
    // this object goes); otherwise pRecord itself. GUI thread.
    CConfigSecrets(long lDeviceID, int nCommand, char* pRecord, int nSize);
    // Wipes the copy and gives the caller's record back its own text.
    ~CConfigSecrets();
    CConfigSecrets(const CConfigSecrets&) = delete;
    CConfigSecrets& operator=(const CConfigSecrets&) = delete;

    char* record() const { return m_pSend; }

    // A copy of the record a JSON save's answer hands back, as its caller made it (also while a
    // save above points it at the copy of its text). Any thread.
    static QByteArray answerRecord(const char* pRecord, int nLength);

private:
    void restoreNamed(long lDeviceID, char* pRecord);

    char* m_pSend = nullptr;
    QByteArray m_copy;
    QByteArray m_text;
    char* m_pRecord = nullptr; // the caller's JSON record whose text pointer was replaced
};
