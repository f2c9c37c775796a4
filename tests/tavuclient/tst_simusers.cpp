// Client users of the simulated library: the first administrator from the runtime settings,
// hashed passwords, login errors and the lock, rights, and the rules of adding, editing and
// removing accounts.
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

// Drives the library's account calls through its C interface, against a fresh store for each test.
// The administrator's password goes into config.ini before the library starts, because the first
// account is made from it. The account that logged in last is the current user, so managing calls
// and rights queries are judged by it, and the tests log the administrator in again before they
// touch other accounts. Two tests close the library, read or change its database file directly,
// and open it again with the same callback.
class TestSimUsers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    const QByteArray adminPassword = "Wh1sper-Gate-42";

    // Joins the main file and SQLite's write-ahead log, since a recent commit may so far stand in
    // the log alone. A file that cannot be opened adds nothing, so the caller has to check that
    // the result is not empty.
    QByteArray databaseBytes()
    {
        QByteArray all;
        for (const char* name : {"tavuclient.db", "tavuclient.db-wal"}) {
            QFile f(QDir(rec->dataDir()).filePath(QLatin1String(name)));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->dir.isValid());
        // The runtime folder's settings name the first administrator's password.
        QSettings settings(QDir(rec->dir.path()).filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Simulator/AdminPassword"), QString::fromLatin1(adminPassword));
        // Writes the value to disk now: the QSettings object is still alive when the library
        // starts and would otherwise be free to write later.
        settings.sync();
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    void adminLoginAndHashedPassword()
    {
        Tavu_UserInfo user;
        // Without a login there is no user, and the answer is -8, the same code an unknown name
        // gets below. A known name with a wrong password gets -7.
        QCOMPARE(Tavu_Client_GetLoginedUser(&user), -8);
        QCOMPARE(Tavu_Client_UserLogin("admin", "admin", 0, nullptr), -7);
        QCOMPARE(Tavu_Client_UserLogin("nobody", "x", 0, nullptr), -8);
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), 1);
        // The login is also reported through the callback, which may come after the call has
        // returned, so the message is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Login), 1, 5000);

        // Fills the structure with a pattern first, so that the zeros checked below must have been
        // written by the library and are not left over from the stack.
        std::memset(&user, 0x5A, sizeof user);
        QVERIFY(Tavu_Client_GetLoginedUser(&user) > 0);
        QCOMPARE(QByteArray(user.szUserName), QByteArray("admin"));
        QCOMPARE(user.szPassword[0], '\0');
        QCOMPARE(user.nUserType, 0);
        QCOMPARE(user.nLoginType, 0);
        QCOMPARE(user.nUserRight, 0xffffu);
        QVERIFY(user.lUserID > 0);

        // A new password, set through the library, is not kept in clear either.
        QVERIFY(Tavu_Client_EditUser("admin", "admin", "Cobalt-Lantern-77", 0xffff) > 0);
        Tavu_Client_UnInit();
        QByteArray bytes = databaseBytes();
        // Empty bytes would let the two negative checks below pass without proof. Finding the
        // account name shows that the right file was read and that its text is searchable.
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.contains("admin"));
        QVERIFY(!bytes.contains(adminPassword));
        QVERIFY(!bytes.contains("Cobalt-Lantern-77"));
        QVERIFY(Tavu_Client_Init(nullptr, &SimSite::callback, rec.get(), 0) > 0);
        QCOMPARE(Tavu_Client_UserLogin("admin", "Cobalt-Lantern-77", 0, nullptr), 1);
    }

    // Both rows use the same password and salt and differ in the rounds, so a check that ignored
    // the stored count and used a fixed one would fail at least one of them.
    void hashKeptByAnEarlierRun_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QByteArray>("hash"); // PBKDF2 with HMAC-SHA256 of the password, 32 bytes
        QTest::newRow("10000 rounds") << 10000
                                      << QByteArray::fromHex("2e3b50d5f83a322646dded974a727f1e"
                                                             "e847c682266b05cc579ec45d62a083ca");
        QTest::newRow("3 rounds") << 3
                                  << QByteArray::fromHex("f31011eba164b26f2cd867042d2e0da4"
                                                         "a4f802e0cc75473f6bbf5cd2974c94b3");
    }

    // An account's hash as a store keeps it, with its salt and rounds, is checked the way it was
    // made: the password logs in, another does not.
    void hashKeptByAnEarlierRun()
    {
        QFETCH(int, rounds);
        QFETCH(QByteArray, hash);
        // Both hashes above belong to this salt; another salt would need both computed anew.
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // The library lets go of the database before a second connection changes it, and reads the
        // changed row when it is initialised again.
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "UPDATE users SET salt = ?, hash = ?, iterations = ? WHERE name = 'admin'", -1,
                                    &st, nullptr),
                 SQLITE_OK);
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
        sqlite3_bind_blob(st, 1, salt.constData(), salt.size(), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, hash.constData(), hash.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, rounds);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
        // An UPDATE that matches no row also ends with SQLITE_DONE, so the number of changed rows
        // is what shows that the account was there.
        QCOMPARE(sqlite3_changes(db), 1);
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        QVERIFY(Tavu_Client_Init(nullptr, &SimSite::callback, rec.get(), 0) > 0);
        QCOMPARE(Tavu_Client_UserLogin("admin", "Wh1sper-Gate-43", 0, nullptr), int(Tavu_Result_InvalidPassword));
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), 1);
    }

    void lockAfterFiveWrongPasswords()
    {
        // Each of the five failures still answers -7. Only the next attempt meets the lock, and
        // gets -27 although its password is right.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Tavu_Client_UserLogin("admin", "wrong", 0, nullptr), -7);
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), -27);
        QVERIFY(rec->restart()); // the lock lasts until the library restarts
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), 1);
        // A success in between starts the count again.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Tavu_Client_UserLogin("admin", "wrong", 0, nullptr), -7);
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), 1);
        // This is the fifth failure since the restart (4 + 1). Had the success not cleared the
        // count, the right password below would get -27.
        QCOMPARE(Tavu_Client_UserLogin("admin", "wrong", 0, nullptr), -7);
        QCOMPARE(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr), 1);
    }

    void cloudLogin()
    {
        char empty[] = "";
        char server[] = "cloud.example.net";
        // Login type 1 needs a server: an empty name and a null one are both refused with -5. With
        // a server, a name that has no local account is accepted as long as the password is not
        // empty.
        QCOMPARE(Tavu_Client_UserLogin("someone", "pw", 1, empty), -5);
        QCOMPARE(Tavu_Client_UserLogin("someone", "pw", 1, nullptr), -5);
        QCOMPARE(Tavu_Client_UserLogin("someone", "", 1, server), -7);
        QCOMPARE(Tavu_Client_UserLogin("someone", "pw", 1, server), 1);
        Tavu_UserInfo user;
        QVERIFY(Tavu_Client_GetLoginedUser(&user) > 0);
        QCOMPARE(user.nLoginType, 1);
        QCOMPARE(QByteArray(user.szUserName), QByteArray("someone"));
        // A login type the library does not know is refused with -25, even with a server given.
        QCOMPARE(Tavu_Client_UserLogin("admin", "x", 3, server), -25);
        QCOMPARE(Tavu_Client_GetPlatformCap() & 0x3, 0x3);
    }

    void operatorRights()
    {
        QVERIFY(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr) > 0);
        // The mask has one bit per right, at the position of the enum value. GetUserPower takes
        // that position, not the mask.
        const int rights = (1 << Tavu_Right_Monitor) | (1 << Tavu_Right_PTZ);
        int op = Tavu_Client_AddUser("operator", "op-pass", rights);
        QVERIFY(op > 0);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_ClientConfig), 1); // administrator: every right

        QCOMPARE(Tavu_Client_UserLogin("operator", "op-pass", 0, nullptr), 1);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_Monitor), 1);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_PTZ), 1);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_Playback), 0);
        // Position 40 lies outside the 32-bit mask. It must answer 0 and not wrap round to bit 8
        // (40 - 32).
        QCOMPARE(Tavu_Client_GetUserPower(static_cast<tagTavu_UserRight>(40)), 0);
        Tavu_UserInfo user;
        QVERIFY(Tavu_Client_GetLoginedUser(&user) > 0);
        // AddUser returns the new account's id, the same one the login reports.
        QCOMPARE(user.lUserID, static_cast<long>(op));
        QCOMPARE(user.nUserType, 1);
        QCOMPARE(user.nUserRight, static_cast<unsigned>(rights));

        // An operator manages no other account, but may change his own password.
        QCOMPARE(Tavu_Client_AddUser("another", "", 0xffff), -15);
        QCOMPARE(Tavu_Client_RemoveUser("admin"), -15);
        QCOMPARE(Tavu_Client_EditUser("admin", "admin", "x", 0xffff), -15);
        // The full mask is passed on purpose: the call succeeds for the password, but the operator
        // cannot raise his own rights with it.
        QVERIFY(Tavu_Client_EditUser("operator", "operator", "op-new", 0xffff) > 0);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_Playback), 0); // rights unchanged
        QCOMPARE(Tavu_Client_UserLogin("operator", "op-new", 0, nullptr), 1);
    }

    // A new account without a password cannot log in until the administrator sets one.
    void emptyPasswordRefused()
    {
        QVERIFY(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr) > 0);
        QVERIFY(Tavu_Client_AddUser("newcomer", "", 0) > 0);
        QCOMPARE(Tavu_Client_UserLogin("newcomer", "", 0, nullptr), -7);
        // Logs in again so that the edit does not depend on what the refused login did to the
        // current user.
        QVERIFY(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr) > 0);
        QVERIFY(Tavu_Client_EditUser("newcomer", "newcomer", "Pa55word", 0) > 0);
        QCOMPARE(Tavu_Client_UserLogin("newcomer", "Pa55word", 0, nullptr), 1);
    }

    void addEditRemoveRules()
    {
        QVERIFY(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr) > 0);
        int op = Tavu_Client_AddUser("operator", "", 0xffff);
        QVERIFY(op > 0);
        QCOMPARE(Tavu_Client_AddUser("operator", "", 0xffff), -38);
        QVERIFY(Tavu_Client_AddUser("operator2", "pw2", 0x1) > 0);
        QCOMPARE(Tavu_Client_AddUser("", "", 0xffff), -1);
        // A name of 64 bytes is refused like an empty one. The temporary array lives until the
        // whole statement ends, so the pointer holds during the call.
        QCOMPARE(Tavu_Client_AddUser(QByteArray(64, 'n').constData(), "", 0xffff), -1);

        // Listing: every account, passwords empty, the administrator first.
        Tavu_UserInfo u;
        QStringList names;
        // The listing is a cursor: the first call starts it, each further one moves it on, and a
        // result of 0 or less ends it.
        for (int r = Tavu_Client_GetFirstUser(&u); r > 0; r = Tavu_Client_GetNextUser(&u)) {
            names << QString::fromLocal8Bit(u.szUserName);
            QCOMPARE(u.szPassword[0], '\0');
        }
        QCOMPARE(names, QStringList({"admin", "operator", "operator2"}));

        // Rename onto a taken name, rename, keep the password with an empty one.
        QCOMPARE(Tavu_Client_EditUser("operator", "operator2", "", 0xffff), -38);
        QCOMPARE(Tavu_Client_EditUser("ghost", "ghost2", "", 0xffff), -8);
        // Changes name and rights at once. The empty password leaves "pw2" valid under the new
        // name, and the mask 0x3 replaces 0x1.
        QVERIFY(Tavu_Client_EditUser("operator2", "guard", "", 0x3) > 0);
        QCOMPARE(Tavu_Client_UserLogin("guard", "pw2", 0, nullptr), 1);
        QCOMPARE(Tavu_Client_GetUserPower(Tavu_Right_Playback), 1);
        QVERIFY(Tavu_Client_UserLogin("admin", adminPassword.constData(), 0, nullptr) > 0);

        // The logged-in user and the last administrator stay.
        QCOMPARE(Tavu_Client_RemoveUser("admin"), -15);
        QCOMPARE(Tavu_Client_RemoveUser("ghost"), -8);
        char guard[] = "guard";
        QCOMPARE(Tavu_Client_CheckUserExist(guard), 1);
        QVERIFY(Tavu_Client_RemoveUser("guard") > 0);
        QCOMPARE(Tavu_Client_CheckUserExist(guard), 0);
        QCOMPARE(Tavu_Client_UserLogin("guard", "pw2", 0, nullptr), -8);

        // Devices given to a user.
        int device = Tavu_Client_AddDeviceByIP("192.168.1.10", 34567, "admin", "", 0, "dvr", 0, 1, 0, 2);
        QVERIFY(device > 0);
        QVERIFY(Tavu_Client_AddDeviceToUser("operator", device) > 0);
        // An unknown device answers -2 and an unknown user -8. Taking the device away a second
        // time also gives -2, as the link is gone by then.
        QCOMPARE(Tavu_Client_AddDeviceToUser("operator", 999999), -2);
        QCOMPARE(Tavu_Client_AddDeviceToUser("ghost", device), -8);
        QVERIFY(Tavu_Client_RemoveDeviceFromUser("operator", device) > 0);
        QCOMPARE(Tavu_Client_RemoveDeviceFromUser("operator", device), -2);
    }

    void localLogTable()
    {
        tagTavu_LogInfo entry;
        // Fields the test does not set reach the library as 0 and not as stack contents.
        std::memset(&entry, 0, sizeof entry);
        entry.nSubLogType = 26;
        entry.nYear = 2024;
        entry.lDeviceID = -1;
        entry.nChannel = -1;
        std::memset(entry.szInfo, 'x', sizeof entry.szInfo); // no terminator: read with a bound
        QVERIFY(Tavu_Client_WriteLocalLogInfo(entry) > 0);
    }
};

KESTO_TEST(TestSimUsers)
#include "tst_simusers.moc"
