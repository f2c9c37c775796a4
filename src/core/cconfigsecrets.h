#pragma once

#include <QByteArray>
#include <QSet>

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
// Nor is it sent when it is stale. Each record a caller reads into and saves from (its buffer, or
// the holder it names for its saves) is compared with what that record itself last showed: its
// own last read, or its own last save that the device took; never with what another page or
// another read showed. An entry that asks for its secret back and still names the device and
// account the record showed at its place, where the device now holds another account (or none),
// would go back naming the old account with an empty secret: the save fails with
// kChangedSinceRead, a result of the client's own, and the device keeps what was set meanwhile.
// A record whose last read failed fails its save with that read's result, and a record that was
// never read (or whose read was forgotten) fails like a stale one. What a record showed is kept
// without its secrets, until its buffer goes (its owner holds a CConfigReads beside it, or calls
// forget), the next login or the removal of its device: a buffer made later at the same address
// never read, and is refused as such. A read answered after its buffer was forgotten records
// nothing.
class CConfigSecrets
{
public:
    // The result of a save that was not sent because the device changed since its record was
    // read. The client's own, far outside the results the library gives.
    static constexpr int kChangedSinceRead = -1000000;

    // Empties the secrets in the answer (nLength bytes written into pRecord) to a read of
    // configuration nCommand on channel nChannel of device lDeviceID, unless the logged-in user may
    // read them; for such a user, what the answer showed (the entries it named, or that the read
    // failed: nResult 0 or below) is what pRecord last showed, for its saves (of a named
    // configuration only one that names logins). Any thread.
    static void withhold(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult);
    // A read of configuration nCommand on channel nChannel of device lDeviceID into pRecord is
    // about to go to the library, whose answer comes later through readAnswered. Returns the
    // read's number for readNotSent. Any thread.
    static quint64 readSent(long lDeviceID, int nChannel, int nCommand, const void* pRecord);
    // The library turned that read away at once: no answer will come.
    static void readNotSent(quint64 nRead);
    // The answer to a read sent after readSent: withheld as withhold does, and what it showed is
    // what pRecord last showed only when its read still stands. The reads of one record are
    // answered in turn; one whose record was forgotten since it was sent (its buffer went, or its
    // holder now holds another record at that address) records nothing, so that nothing of it
    // reaches a record made there later. An answer to no read sent records nothing either. Any
    // thread.
    static void readAnswered(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult);
    // The answer to a save sent after expectAnswer (for a named configuration pRecord is the
    // caller's record, whose answer text is emptied like a read's): a save the device took (a
    // success, also one that takes effect after a restart) is what its record last showed. Any
    // thread.
    static void saveAnswered(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult);
    // What was read into pFrom stands from now on for the record at pTo (the caller copied it
    // there): pTo's saves are compared with it, and pFrom forgets it. GUI thread.
    static void keepReads(const void* pFrom, const void* pTo);
    // While pHolder is set, saves made with pRecord are saves of the record kept at pHolder:
    // compared with what pHolder showed, and what pHolder shows once the device took them. A null
    // pHolder ends that. GUI thread.
    static void saveFor(const void* pRecord, const void* pHolder);
    // Forgets what the record at pRecord showed and the reads and saves made for it (its buffer is
    // freed): an answer to such a read or save still on its way changes nothing. Any thread.
    static void forget(const void* pRecord);
    // Forgets what every record showed of device lDeviceID (removed), or of every device (a login).
    static void forgetDevice(long lDeviceID);
    static void forgetAll();
    // The library was shut down: no read or save still waiting will be answered.
    static void answersEnded();
    // The number of records whose reads or saves are remembered now.
    static int rememberedRecords();

    // Readies the save of pRecord (nSize bytes) on channel nChannel of device lDeviceID for the
    // library: record() is what to send. For a user who may not read the record's secrets it is a
    // copy with the withheld secrets put back (for a named JSON configuration, the caller's own
    // record pointing at such a copy of its text until this object goes); otherwise pRecord itself.
    // Null when the secrets to put back could not be read from the device, or the save is stale:
    // failure() says why. May wait for the device. GUI thread.
    CConfigSecrets(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nSize);
    // Wipes the copy and gives the caller's record back its own text.
    ~CConfigSecrets();
    CConfigSecrets(const CConfigSecrets&) = delete;
    CConfigSecrets& operator=(const CConfigSecrets&) = delete;

    char* record() const { return m_pSend; }
    // The result of the read that failed (0 or below), or kChangedSinceRead, when record() is null.
    int failure() const { return m_nFailure; }

    // record() is about to go to the library, whose answer comes later through saveAnswered.
    void expectAnswer();
    // The library refused it at once: no answer will come.
    void noAnswer();
    // The result of record() sent and answered at once (for a named configuration the caller's
    // record then holds the answer text, emptied here like a read's).
    void answered(int nResult);

    // A copy of the record a JSON save's answer hands back, as its caller made it (also while a
    // save above points it at the copy of its text). Any thread.
    static QByteArray answerRecord(const char* pRecord, int nLength);

private:
    void restoreNamed(long lDeviceID, int nChannel, char* pRecord);
    void refuse(int nResult);
    // Whether the save may go by what its record last showed under key (the entries, into
    // *pEntries); refuses it if not.
    bool shownAllows(const QByteArray& key, QSet<QByteArray>* pEntries);

    char* m_pSend = nullptr;
    int m_nFailure = 0;
    QByteArray m_copy;
    QByteArray m_text;
    char* m_pRecord = nullptr; // the caller's JSON record whose text pointer was replaced
    char* m_pNamed = nullptr;  // the caller's JSON record, for a user who may not read its passwords
    // The record whose saves this is, the record's key and the entries the save names, when a
    // save the device takes is what that record shows from then on.
    const void* m_pHolder = nullptr;
    QByteArray m_key;
    QSet<QByteArray> m_sent;
    bool m_bTracked = false;
    quint64 m_nPending = 0;
};
