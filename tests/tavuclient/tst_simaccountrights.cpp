// A device user's rights decide what it may do, action by action of the rights table.
#include "simaccountssite.h"
#include "testregistry.h"

// Checks on simulated devices that the rights a user holds decide what it may change, request and
// read. Three of the four tests follow one path: a data function lists rights and the expected
// outcome, the test logs in as a user holding them, acts, and compares the answer with the
// device's state or messages. The secrets tests also switch between the administrator and the
// limited user, because only a login that may see a password can prove that the device still has
// it. The order of logins therefore matters: a read or save counts for whoever logged in last.
class TestSimAccountRights : public SimAccountsSite
{
    Q_OBJECT

private slots:
    // Rows come mostly in pairs: one with rights that do not cover the action, one with the right
    // that does. The refused rows still hold other rights, so a refusal shows that neighbouring
    // rights do not count, not merely that a user without any is turned away.
    void rights_data()
    {
        // The column names and types must match the QFETCH lines of rights(), and the values must
        // be streamed in this order; Qt Test stops the run on a type mismatch.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("allowed");
        const QByteArray staff("staff");
        const auto row = [&](const char* name, const char* action, const QByteArrayList& held, bool allowed) {
            QTest::newRow(name) << QString(action) << staff << held << allowed;
        };
        // Traced through: the user holds SysInfo and Monitor_01, the action is "system config" and
        // allowed is false, so rights() expects -15 and an unchanged state. The next row swaps in
        // GeneralConfig and expects success and a changed state.
        row("System Config with SysInfo and Monitor_01", "system config", {"SysInfo", "Monitor_01"}, false);
        row("System Config with GeneralConfig", "system config", {"GeneralConfig"}, true);
        row("encode with GeneralConfig", "encode", {"GeneralConfig", "RecordConfig"}, false);
        row("encode with EncodeConfig", "encode", {"EncodeConfig"}, true);
        row("video loss with EncodeConfig", "video loss", {"EncodeConfig", "GeneralConfig"}, false);
        row("video loss with AlarmConfig", "video loss", {"AlarmConfig"}, true);
        // Replay_01 lets the user see the recordings a format leaves.
        row("format with RecordConfig", "format", {"RecordConfig", "GeneralConfig", "Replay_01"}, false);
        row("format with StorageManager", "format", {"StorageManager", "Replay_01"}, true);
        // ShutDown, DefaultConfig and SysUpgrade are kept apart in these six rows. ShutDown alone
        // is enough to reboot, yet it opens neither the factory restore here nor the upgrade
        // below.
        row("factory restore with GeneralConfig", "factory restore", {"GeneralConfig", "ShutDown"}, false);
        row("factory restore with DefaultConfig", "factory restore", {"DefaultConfig"}, true);
        row("reboot with GeneralConfig", "reboot", {"GeneralConfig", "SysUpgrade"}, false);
        row("reboot with ShutDown", "reboot", {"ShutDown"}, true);
        row("upgrade with ShutDown", "upgrade", {"ShutDown", "DefaultConfig"}, false);
        row("upgrade with SysUpgrade", "upgrade", {"SysUpgrade"}, true);
        row("lost-connection history with NetConfig", "lost-connection history", {"NetConfig", "SysInfo"}, false);
        row("lost-connection history with DelLog", "lost-connection history", {"DelLog"}, true);
        row("add a user with GeneralConfig", "add a user", {"GeneralConfig", "SysInfo"}, false);
        row("add a user with Account", "add a user", {"Account"}, true);
        // Changing one's own password is no exception to the table: without Account it is refused
        // like adding a user.
        row("own password without Account", "own password", {"SysInfo", "Monitor_01"}, false);
        row("own password with Account", "own password", {"Account"}, true);
        // Account covers single changes such as adding a user, but not writing the accounts record
        // as a whole. That depends on the group: the administrator group row at the end succeeds
        // with SysInfo alone.
        row("whole accounts record with Account", "whole accounts record", {"Account", "GeneralConfig"}, false);
        // The same GeneralConfig gives opposite results for colours depending on the device:
        // refused on the camera, which has ColorConfig for this, and accepted on the recorder two
        // rows down.
        row("camera colour with GeneralConfig", "camera colour", {"GeneralConfig", "Monitor_01"}, false);
        row("camera colour with ColorConfig", "camera colour", {"ColorConfig"}, true);
        // A recorder offers no colour right of its own: its colours are general settings.
        row("recorder colour with GeneralConfig", "recorder colour", {"GeneralConfig"}, true);
        row("recorder colour with AlarmConfig", "recorder colour", {"AlarmConfig", "Monitor_01"}, false);
        row("camera address with DigitalManager", "camera address", {"DigitalManager"}, false);
        row("camera address with IPCCamera", "camera address", {"IPCCamera"}, true);
        row("video analysis with AlarmConfig", "video analysis", {"AlarmConfig"}, false);
        row("video analysis with SmartAnalysis", "video analysis", {"SmartAnalysis"}, true);
        QTest::newRow("whole accounts record by the administrator group")
            << QString("whole accounts record") << QByteArray("admin") << QByteArrayList{"SysInfo"} << true;
        // Counterpart of the row above: membership of the administrator group opens the accounts
        // record but does not replace a missing GeneralConfig. Together the two rows keep the
        // group check and the rights check apart.
        QTest::newRow("System Config in the administrator group without GeneralConfig")
            << QString("system config") << QByteArray("admin") << QByteArrayList{"SysInfo"} << false;
    }

    // A device user's rights decide what it may do: without the right the device answers -15 (to
    // either save call, in the save's answer) and what the action would change stays as it was;
    // with the right the same action is done.
    void rights()
    {
        // QFETCH looks a column up by the variable's name, so renaming one here means renaming the
        // column in rights_data() too.
        QFETCH(QString, action);
        QFETCH(QByteArray, group);
        QFETCH(QByteArrayList, held);
        QFETCH(bool, allowed);
        // The same second goes into m_now and into the library's clock, so times taken from either
        // agree during the row.
        m_now = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_now);
        // The colours of the gate camera, the cameras the lobby recorder finds, the rest on the
        // warehouse recorder.
        const bool lobby = action == "camera address";
        // The action picks the device: "camera address" goes to the lobby recorder, which has an
        // administrator password of its own, "camera colour" to the gate camera, and the others,
        // "recorder colour" among them, to the warehouse recorder. A new action lands on the
        // warehouse recorder unless it is added here.
        const long device = deviceAs(group, held,
                                     lobby ? "192.168.1.12" : action == "camera colour" ? "192.168.1.20" : "192.168.1.11",
                                     lobby ? "Lobby#2024" : "admin");
        QVERIFY(device > 0);
        const QByteArray before = stateOf(action, device);
        // An empty state would make the refused rows pass for nothing, since two failed reads
        // compare equal. The row stops here instead.
        QVERIFY(!before.isEmpty());
        const int answer = act(action, device);
        const QByteArray after = stateOf(action, device);
        if (allowed) {
            // Some actions take effect only after a restart and answer so; that counts as done,
            // just like 1. The state must differ as well, so an action that reports success
            // without changing anything fails the row.
            QVERIFY2(answer == 1 || answer == Tavu_Result_NeedReboot, qPrintable(QString::number(answer)));
            QVERIFY(after != before);
        } else {
            // Both halves are needed: the answer shows that the device refused, the equal state
            // shows that it did not carry out the action anyway. The cast gives QCOMPARE the same
            // type on both sides.
            QCOMPARE(answer, int(Tavu_Result_NoPower));
            QVERIFY(after == before);
        }
    }

    // The device address is a column here because the rights that exist differ between a recorder
    // and a camera, so the same request can need different rights on each.
    void requests_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("allowed");
        const QByteArray hvr("192.168.1.11");
        const QByteArray camera("192.168.1.20");
        const auto row = [](const char* name, const char* request, const QByteArray& address,
                            const QByteArrayList& held, bool allowed) {
            QTest::newRow(name) << QString(request) << address << held << allowed;
        };
        // The numbered Replay rights are not interchangeable: Replay_01 does not open the record
        // search, and Replay_04 does not open the picture search below. Both need Replay_03.
        row("record search without Replay_03", "record search", hvr, {"SysInfo", "Monitor_01", "Replay_01"}, false);
        row("record search with Replay_03", "record search", hvr, {"Replay_03"}, true);
        row("picture search without Replay_03", "picture search", hvr, {"Monitor_03", "Replay_04"}, false);
        row("picture search with Replay_03", "picture search", hvr, {"Replay_03"}, true);
        // A recorder download needs two rights at once, so three rows are used: Backup without
        // Replay_03 is refused, Replay_03 without Backup is refused, and only the pair is
        // accepted. The file download rows repeat the pattern.
        row("download by time without Replay_03", "download by time", hvr, {"Monitor_03", "Backup"}, false);
        row("download by time without Backup", "download by time", hvr, {"Replay_03"}, false);
        row("download by time with Replay_03 and Backup", "download by time", hvr, {"Replay_03", "Backup"}, true);
        row("file download without Replay_03", "file download", hvr, {"Replay_02", "Backup"}, false);
        row("file download without Backup", "file download", hvr, {"Replay_03"}, false);
        row("file download with Replay_03 and Backup", "file download", hvr, {"Replay_03", "Backup"}, true);
        // A camera offers no backup right: the playback right is enough there.
        row("camera download with Replay_01", "download by time", camera, {"Replay_01"}, true);
        row("camera download without Replay_01", "download by time", camera, {"Monitor_01", "Talk_01"}, false);
        row("snapshot without Monitor_03", "snapshot", hvr, {"Monitor_01", "Replay_03"}, false);
        row("snapshot with Monitor_03", "snapshot", hvr, {"Monitor_03"}, true);
        row("PTZ without PTZControl", "PTZ", hvr, {"Monitor_03", "GeneralConfig"}, false);
        row("PTZ with PTZControl", "PTZ", hvr, {"PTZControl"}, true);
        row("camera talk without Talk_01", "talk", camera, {"Monitor_01", "ColorConfig"}, false);
        row("camera talk with Talk_01", "talk", camera, {"Talk_01"}, true);
        // A recorder offers no talk right: any of its users may talk.
        row("recorder talk", "talk", hvr, {"Monitor_01"}, true);
        row("version without SysInfo", "version", hvr, {"Monitor_01", "QueryLog"}, false);
        row("version with SysInfo", "version", hvr, {"SysInfo"}, true);
    }

    // What a device user may ask beyond saves: a request without the right the device asks for it
    // is refused with -15 at once and answered with nothing (no file found or written, no picture,
    // no PTZ or talk answer); with the right it runs and is answered.
    void requests()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, address);
        QFETCH(QByteArrayList, held);
        QFETCH(bool, allowed);
        m_now = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_now);
        const long device = deviceAs("staff", held, address.constData());
        QVERIFY(device > 0);
        // Taken before the request, so that files already in the folder do not count. A refused
        // row must leave this list equal, an allowed download must make it one entry longer.
        const QStringList filesBefore = downloaded();
        QList<SimMessage> answers;
        const int result = ask(request, device, address == "192.168.1.20" ? 0 : 2, &answers);
        // The two special values are tested before the expected result is looked at, so that a
        // step that failed in the test itself is reported by its own message and not as a wrong
        // answer of the device.
        QVERIFY2(result != -991, "the library did not settle after the request");
        QVERIFY2(result != -992, rec->missingStep());
        if (!allowed) {
            // A refusal has to come back as the result of the call itself. The empty message list
            // and the unchanged file list then show that nothing was started in the background
            // before the refusal.
            QCOMPARE(result, int(Tavu_Result_NoPower));
            QCOMPARE(answers.size(), 0);
            QCOMPARE(downloaded(), filesBefore);
            return;
        }
        QVERIFY2(result > 0, qPrintable(QString::number(result)));
        // The version request is judged by its positive result alone and must leave before the
        // check for messages, which would otherwise demand one of it.
        if (request == "version")
            return;
        QVERIFY2(!answers.isEmpty(), "the allowed request was not answered");
        if (request == "record search") {
            // Files found, then the end of the search.
            QVERIFY(answers.size() >= 2);
            // The b field carries the progress: 1 for files found, -2 for the end. With at least
            // two messages, first and last are different ones, so a search that only ends without
            // finding anything fails.
            QCOMPARE(answers.first().b, 1);
            QCOMPARE(answers.last().b, -2);
        } else if (request == "picture search") {
            // Unlike the record search, this branch asks only for an end and does not require that
            // a picture was found.
            QVERIFY(answers.last().b == -1 || answers.last().b == -2); // the search ran to its end
        } else if (request == "download by time" || request == "file download") {
            QCOMPARE(answers.last().b, -2);
            // Exactly one new file is expected: with 2 files before the request, there must be 3
            // afterwards. An end message without a file fails here.
            QCOMPARE(downloaded().size(), filesBefore.size() + 1);
        } else if (request == "snapshot") {
            QVERIFY(!answers.first().textNull); // the picture's path
        } else if (request == "PTZ") {
            QCOMPARE(int(answers.first().textValue), 1);
        } else {
            // Only the talk rows reach this branch. A request added to the table without a branch
            // of its own would be held to this check as well.
            QCOMPARE(answers.first().b, 1); // the talk opened
        }
    }

    // Each row names a record, the user that reads it and a password the simulated device holds in
    // it; shown tells whether the bytes read may contain that password.
    void secrets_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<bool>("shown");
        const QByteArray nvr("192.168.1.12");
        const QByteArray hvr("192.168.1.11");
        // The sizes are those of the structures the library fills, cast to int because the column
        // is declared as int. A size that does not belong to its command would make the read wrong
        // for reasons unrelated to rights.
        const int channels = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        const int email = int(sizeof(tagTavu_NetEmailConfig));
        const int arsp = int(sizeof(tagTavu_NetARSPConfig));
        const int file = int(sizeof(tagTavu_ConfigFileBlock));
        const QByteArray ann("ann");
        // The guest holds no rights from this table: secrets() logs it in directly and does not
        // use the empty list.
        QTest::newRow("camera logins as guest") << int(Tavu_Cfg_DigitalChannels) << channels << nvr << QByteArray("guest")
                                                << QByteArrayList() << QByteArray("Parking#8000") << false;
        // NetConfig opens the e-mail and registration passwords in the rows below but not the
        // camera logins, which need DigitalManager.
        QTest::newRow("camera logins without DigitalManager")
            << int(Tavu_Cfg_DigitalChannels) << channels << nvr << ann << QByteArrayList{"NetConfig", "Monitor_01"}
            << QByteArray("Parking#8000") << false;
        QTest::newRow("camera logins with DigitalManager") << int(Tavu_Cfg_DigitalChannels) << channels << nvr << ann
                                                           << QByteArrayList{"DigitalManager"}
                                                           << QByteArray("Parking#8000") << true;
        QTest::newRow("e-mail without NetConfig") << int(Tavu_Cfg_NetEmail) << email << hvr << ann
                                                  << QByteArrayList{"GeneralConfig", "SysInfo"}
                                                  << QByteArray("mail-pass") << false;
        QTest::newRow("e-mail with NetConfig") << int(Tavu_Cfg_NetEmail) << email << hvr << ann
                                               << QByteArrayList{"NetConfig"} << QByteArray("mail-pass") << true;
        QTest::newRow("registration entries without NetConfig") << int(Tavu_Cfg_NetARSP) << arsp << hvr << ann
                                                                << QByteArrayList{"AlarmConfig"}
                                                                << QByteArray("arsp-pass") << false;
        QTest::newRow("registration entries with NetConfig") << int(Tavu_Cfg_NetARSP) << arsp << hvr << ann
                                                             << QByteArrayList{"NetConfig"} << QByteArray("arsp-pass")
                                                             << true;
        // The exported file is searched for the e-mail password, so the right that counts is the
        // one of the e-mail page. DefaultConfig and GeneralConfig do not reveal it.
        QTest::newRow("export without NetConfig") << int(Tavu_Cfg_ExportConfig) << file << hvr << ann
                                                  << QByteArrayList{"DefaultConfig", "GeneralConfig"}
                                                  << QByteArray("mail-pass") << false;
        QTest::newRow("export with NetConfig") << int(Tavu_Cfg_ExportConfig) << file << hvr << ann
                                               << QByteArrayList{"NetConfig"} << QByteArray("mail-pass") << true;
    }

    // A read carries the passwords of the cameras a recorder connects to and of the device's
    // services only to a user with the right its page saves with; the configuration file a user
    // exports carries no more. Saving back what such a user read is refused and the device keeps
    // its passwords, and so does an import of the file such a user exported.
    void secrets()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, user);
        QFETCH(QByteArrayList, held);
        QFETCH(QByteArray, secret);
        QFETCH(bool, shown);
        const char* adminPassword = address == "192.168.1.12" ? "Lobby#2024" : "admin";
        long device = 0;
        if (user == "guest") {
            // The device is first added with the administrator's login and only then switched to
            // the guest, whose login must succeed before its read means anything.
            device = rec->addDevice(address.constData(), 8, 0, "nvr", adminPassword);
            QVERIFY(device > 0);
            QCOMPARE(loginAs(device, "guest", ""), int(Tavu_Result_Success));
        } else {
            device = deviceAs("staff", held, address.constData(), adminPassword);
            QVERIFY(device > 0);
        }
        m_device = device;
        if (command == Tavu_Cfg_ExportConfig) {
            // The device keeps its e-mail settings as its administrator saved them.
            QCOMPARE(loginAs(device, "admin", adminPassword), int(Tavu_Result_Success));
            // The administrator reads the e-mail record, makes sure that the password is in it and
            // saves it back unchanged. The login as the limited user has to follow, otherwise the
            // export below would be made with the administrator's rights and show the password in
            // both rows.
            const QByteArray mail = rec->readConfig(device, -1, Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)));
            QVERIFY(mail.contains("mail-pass"));
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetEmail, mail), 1);
            QCOMPARE(loginAs(device, "ann", "4nn"), int(Tavu_Result_Success));
        }
        const QByteArray read = readAs(device, command, size);
        // An empty read contains no password either, so without this check a failed read would
        // pass as a correctly hidden one.
        QVERIFY2(!read.isEmpty(), "the read was not answered");
        // The password is searched for in all the bytes of the record, so it is found in whichever
        // field or entry it sits.
        QCOMPARE(read.contains(secret), shown);
        // The rest concerns writing back what was read without the password, which is a danger
        // only for rows where it was hidden.
        if (shown)
            return;
        if (command == Tavu_Cfg_ExportConfig) {
            // The same user imports that file: the device keeps its own passwords.
            std::unique_ptr<tagTavu_ConfigFileBlock> block(new tagTavu_ConfigFileBlock());
            // The path has to name the file exported by the read above; with m_exports at 3 it is
            // export-3.cfg in the recorder's temporary folder. Another export in between would
            // have to be taken into account here.
            const QString path = QDir(rec->dir.path()).filePath(QStringLiteral("export-%1.cfg").arg(m_exports));
            // qstrncpy always terminates the text but cuts a path that does not fit into szData,
            // and the import would then be given a different file name.
            qstrncpy(block->szData, QFile::encodeName(path).constData(), sizeof block->szData);
            // Unlike the save of a single record further down, the import is accepted and asks for
            // a reboot. What protects the password is therefore checked by its value after the
            // reboot, not by this answer.
            QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_ImportConfig,
                                         QByteArray(reinterpret_cast<const char*>(block.get()), int(sizeof *block))),
                     int(Tavu_Result_NeedReboot));
            // The administrator must be logged in for the final read: the limited user would not
            // be shown the password, whether the device kept it or lost it.
            QCOMPARE(loginAs(device, "admin", adminPassword), int(Tavu_Result_Success));
            QVERIFY2(rec->rebootOnline(device), rec->missingStep());
            const QByteArray mail = rec->readConfig(device, -1, Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)));
            QVERIFY(mail.contains(secret));
            return;
        }
        // The bytes go back exactly as they were read, with the password missing. If the device
        // took them, it would overwrite its own password with that gap.
        QCOMPARE(rec->saveConfig(device, -1, command, read), int(Tavu_Result_NoPower));
        QCOMPARE(loginAs(device, "admin", adminPassword), int(Tavu_Result_Success));
        QVERIFY(rec->readConfig(device, -1, command, size).contains(secret));
    }

    // The refused row holds NetConfig on purpose: although the slot is addressed by a name under
    // NetWork, DigitalManager is the right that counts.
    void aiBoxSlotSecrets_data()
    {
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("shown");
        QTest::newRow("without DigitalManager") << QByteArrayList{"NetConfig", "Monitor_01"} << false;
        QTest::newRow("with DigitalManager") << QByteArrayList{"DigitalManager"} << true;
    }

    // The AI box's source slot is its channel's binding: the slot shows the camera's password
    // exactly when the digital channels record does, and a user who may not see it cannot save the
    // slot over it.
    void aiBoxSlotSecrets()
    {
        QFETCH(QByteArrayList, held);
        QFETCH(bool, shown);
        const long box = deviceAs("staff", held, "192.168.1.40");
        QVERIFY(box > 0);
        const QByteArray secret("Parking#8000");
        const QJsonObject source = SimSite::slotSource("192.168.1.103", 8000, QString::fromLatin1(secret), "chConfig1");
        QCOMPARE(loginAs(box, "admin", "admin"), int(Tavu_Result_Success));
        // The administrator fills slot 0 so that there is a known password to hide, and the login
        // as the limited user follows at once because the reads below must be made with that
        // user's rights.
        QCOMPARE(rec->saveSlot(box, 0, source), 1);
        QCOMPARE(loginAs(box, "ann", "4nn"), int(Tavu_Result_Success));

        const QJsonObject slot = rec->namedConfig(box, "NetWork.AIBoxDeviceConnInfo.[0]").toObject()["DevInfo"].toObject();
        // The address is visible to both users. Since a missing key in a QJsonObject reads as an
        // empty string, this check proves that the slot was really read, so that a missing
        // password below means hidden and not a failed read.
        QCOMPARE(slot.value("IPAddress").toString(), QString("192.168.1.103"));
        QCOMPARE(slot.value("PassWord").toString() == QString::fromLatin1(secret), shown);
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        // Compared with the same flag as the slot, so the two views of the binding cannot drift
        // apart: a password hidden in one and shown in the other fails one of the two checks.
        QCOMPARE(rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size).contains(secret), shown);
        if (shown)
            return;
        // Only the password is changed; the rest stays as the administrator saved it, which is
        // what a user would send back after reading the slot without the password.
        QJsonObject emptied = source;
        emptied.insert("PassWord", QString());
        // Any answer other than success is accepted as a refusal; the administrator's read below
        // then settles that the stored password is still the old one.
        QVERIFY(rec->saveSlot(box, 0, emptied) != 1);
        QCOMPARE(loginAs(box, "admin", "admin"), int(Tavu_Result_Success));
        QCOMPARE(rec->namedConfig(box, "NetWork.AIBoxDeviceConnInfo.[0]").toObject()["DevInfo"].toObject()
                     .value("PassWord").toString(),
                 QString::fromLatin1(secret));
    }
};

KESTO_TEST_LONG(TestSimAccountRights)
#include "tst_simaccountrights.moc"
