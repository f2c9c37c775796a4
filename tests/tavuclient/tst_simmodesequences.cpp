// The channel mode a device is asked for and takes up at its reboot shows where the device shows
// it: the channels it reports and the mode in force, a custom module included; the restores that
// reach the mode; every kept record's entries of the channels the mode brings.
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimModeSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    // A hybrid recorder shows the mode its channels are in; a mode saved takes effect at the reboot,
    // and the channels the device reports follow it, also after a restart of the library.
    void channelModeAtTheReboot()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        const int size = int(sizeof(tagTavu_ChannelModeInfo));
        QByteArray modes = rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size);
        auto* info = reinterpret_cast<tagTavu_ChannelModeInfo*>(modes.data());
        QCOMPARE(info->nCurMode, 0);
        const auto channelsOf = [](const tagTavu_ChannelModeItem& mode) {
            int analog = 0;
            int digital = 0;
            for (int i = 0; i < 32; ++i) {
                analog += i == Tavu_ChannelMode_PlaybackDefault ? 0 : mode.byAnalog[i];
                digital += i == Tavu_ChannelMode_PlaybackMax || i == Tavu_ChannelMode_ModuleFlag ? 0 : mode.byDigital[i];
            }
            return qMakePair(analog, digital);
        };
        QCOMPARE(channelsOf(info->stModes[0]), qMakePair(8, 0));
        QCOMPARE(channelsOf(info->stModes[1]), qMakePair(8, 2));
        info->nCurMode = 1;
        QCOMPARE(rec->saveConfig(dvr, -1, Tavu_Cfg_ChannelMode, modes), int(Tavu_Result_NeedReboot));
        QCOMPARE(reinterpret_cast<const tagTavu_ChannelModeInfo*>(rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size).constData())->nCurMode, 0);
        QVERIFY2(rec->rebootOnline(dvr), rec->missingStep());
        for (int pass = 0; pass < 2; ++pass) {
            Tavu_DeviceInfo device;
            QCOMPARE(Tavu_Client_GetDeviceInfo(dvr, &device), 1);
            QCOMPARE(device.nChannelNum, 8);
            QCOMPARE(device.nExtChannelNum, 2);
            const QByteArray now = rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size);
            QCOMPARE(reinterpret_cast<const tagTavu_ChannelModeInfo*>(now.constData())->nCurMode, 1);
            QVERIFY2(rec->restartOnline(dvr), rec->missingStep());
        }
    }

    struct Channels {
        int analog = -1;
        int digital = -1;
        bool operator==(const Channels& o) const { return analog == o.analog && digital == o.digital; }
    };
    static Channels channelsOf(long device)
    {
        Tavu_DeviceInfo info;
        Channels out;
        if (Tavu_Client_GetDeviceInfo(device, &info) == 1) {
            out.analog = info.nChannelNum;
            out.digital = info.nExtChannelNum;
        }
        return out;
    }

    tagTavu_ChannelModeInfo modesOf(long device)
    {
        return recordFrom<tagTavu_ChannelModeInfo>(
            rec->readConfig(device, -1, Tavu_Cfg_ChannelMode, int(sizeof(tagTavu_ChannelModeInfo))));
    }

    // The channel mode page saves the mode of a row (and a custom module, analogue channels first)
    // and the device takes it up at the reboot it asks for.
    bool modeTakenUp(long device, int mode, int customAnalog = -1, int customChannels = 0)
    {
        tagTavu_ChannelModeInfo info = modesOf(device);
        info.nCurMode = mode;
        info.bModuleCustom = customAnalog >= 0 ? 1 : 0;
        if (customAnalog >= 0) {
            info.nModuleChnNum = customChannels;
            for (int k = 0; k < info.stModules[0].nChannelNum; ++k)
                info.byChnAnalog[k] = k < customAnalog ? 1 : 0;
        }
        return rec->savedForReboot(device, -1, Tavu_Cfg_ChannelMode, bytesOf(info)) && rec->rebootOnline(device);
    }

    // The restore page asks for the categories given (bytes of the restore record) and the device
    // takes them up at the reboot it asks for.
    bool restoredAtTheReboot(long device, const QList<int>& bytes)
    {
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        if (request.size() != int(sizeof(tagTavu_ResumeDefault)))
            return rec->missed("the restore record's read");
        for (int b : bytes)
            request[b] = 1;
        return rec->savedForReboot(device, -1, Tavu_Cfg_RestoreDefault, request) && rec->rebootOnline(device);
    }

    // A custom module saved as the channel mode page saves it (six analogue and two digital channels
    // in the 8-channel mode) is taken up at the reboot and is then what the device reports: the mode
    // it was made in, the module on, its channels; also after a restart, and after the page's OK with
    // nothing changed and the reboot that follows. Switched off, the mode's own channels come back.
    void customModuleAtTheReboot()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        QCOMPARE(int(modesOf(dvr).bModuleCustom), 0);
        QVERIFY2(modeTakenUp(dvr, 0, 6, 8), rec->missingStep());
        for (int pass = 0; pass < 3; ++pass) {
            QCOMPARE(channelsOf(dvr), (Channels{6, 2}));
            const tagTavu_ChannelModeInfo shown = modesOf(dvr);
            QCOMPARE(shown.nCurMode, 0);
            QCOMPARE(int(shown.bModuleCustom), 1);
            QCOMPARE(shown.nModuleChnNum, 8);
            for (int k = 0; k < 8; ++k)
                QVERIFY2(shown.byChnAnalog[k] == (k < 6 ? 1 : 0), qPrintable(QString::number(k)));
            if (pass == 0) {
                QVERIFY2(rec->restartOnline(dvr), rec->missingStep());
            } else if (pass == 1) {
                QCOMPARE(rec->saveConfig(dvr, -1, Tavu_Cfg_ChannelMode, bytesOf(shown)), int(Tavu_Result_NeedReboot));
                QVERIFY2(rec->rebootOnline(dvr), rec->missingStep());
            }
        }
        QVERIFY2(modeTakenUp(dvr, 0), rec->missingStep());
        QCOMPARE(channelsOf(dvr), (Channels{8, 0}));
        QCOMPARE(int(modesOf(dvr).bModuleCustom), 0);
    }

    // A mode taken up stays through the restore of another category; "Common Config", the category
    // that holds it, brings the site's mode back at its reboot, and so does the factory state.
    void commonConfigAfterAModeChange()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        for (const int restore : {9, 13}) {
            QVERIFY2(modeTakenUp(dvr, 1), rec->missingStep());
            QCOMPARE(channelsOf(dvr), (Channels{8, 2}));
            QVERIFY2(restoredAtTheReboot(dvr, {3, 4, 8}), rec->missingStep());
            QCOMPARE(channelsOf(dvr), (Channels{8, 2}));
            QCOMPARE(modesOf(dvr).nCurMode, 1);
            QVERIFY2(restoredAtTheReboot(dvr, {restore}), rec->missingStep());
            for (int pass = 0; pass < 2; ++pass) {
                QVERIFY2(channelsOf(dvr) == (Channels{8, 0}), qPrintable(QString::number(restore)));
                QCOMPARE(modesOf(dvr).nCurMode, 0);
                QVERIFY2(rec->restartOnline(dvr), rec->missingStep());
            }
        }
        // A custom module is the mode in force too.
        QVERIFY2(modeTakenUp(dvr, 0, 6, 8), rec->missingStep());
        QVERIFY2(restoredAtTheReboot(dvr, {9}), rec->missingStep());
        QCOMPARE(channelsOf(dvr), (Channels{8, 0}));
        QCOMPARE(int(modesOf(dvr).bModuleCustom), 0);
    }

    // A record kept per channel: the channel a page saves it on, the tables in it with an entry per
    // channel, and whether it is a record of one channel (read on the channel) rather than of every
    // channel. A table's entry of channel c lies at offset + c * stride, `size` bytes (0: the stride);
    // by digital channel, entry d is the first digital channel's + d; the entry of the channel read
    // lies at the offset; an entry that also belongs to a block of the digital channels is the
    // channel's only when it is new.
    enum EntryOf { ByChannel, ByDigitalChannel, OfTheChannelRead, OfANewChannel };
    struct ChannelTableAt {
        int offset;
        int stride;
        EntryOf by;
        int size;
    };
    struct PerChannelRecord {
        int command;
        int savedOn;
        QList<ChannelTableAt> tables;
        bool oneChannel;
    };
    static QList<PerChannelRecord> perChannelRecords()
    {
        using Encode = tagTavu_EncodeConfigAll;
        using Overlay = tagTavu_ChannelTitleConfig;
        using Params = tagTavu_CameraParamAll;
        using Ptz = tagTavu_PTZConfigAll;
        using Digital = tagTavu_NetDecorderConfigAll_V3;
        const int block = int(sizeof(Encode::stRemoteEncode[0]));
        const int entry = int(sizeof(tagTavu_CHANNEL_ENCODE));
        // A digital channel's block of formats, and in the block of its number the entry that
        // chooses which of the block's entries it uses.
        const QList<ChannelTableAt> encode{{int(offsetof(Encode, stLocalEncode)), entry, ByChannel, 0},
                                           {int(offsetof(Encode, stRemoteEncode)), block, ByDigitalChannel, 0},
                                           {int(offsetof(Encode, stRemoteEncode)), block + entry, OfANewChannel, entry},
                                           {int(offsetof(Encode, stProfile)), int(sizeof(tagTavu_PROFILE_ENTRY)), ByChannel, 0},
                                           {int(offsetof(Encode, bySmartOn)), 1, ByChannel, 0},
                                           {int(offsetof(Encode, stSmartCodec)), int(sizeof(tagTavu_SMART_CODEC)), ByChannel, 0}};
        return {
            {Tavu_Cfg_Record, -1, {}, true},
            {Tavu_Cfg_Snap, -1, {}, true},
            {Tavu_Cfg_SnapSchedule, -1, {{0, int(sizeof(tagTavu_SnapScheduleChannel)), ByChannel, 0}}, false},
            {Tavu_Cfg_Encode, 0, encode, false},
            {Tavu_Cfg_EncodeSnap, 0, encode, false},
            {Tavu_Cfg_ChannelTitle, -1,
             {{int(offsetof(Overlay, stChannel)), int(sizeof(tagTavu_ChannelOverlay)), ByChannel, 0},
              {int(offsetof(Overlay, stChannelName)), 64, ByChannel, 0},
              {int(offsetof(Overlay, stOSDInfo)), int(sizeof(tagTavu_OSDInfoConfig)), ByChannel, 0}},
             false},
            {Tavu_Cfg_PTZ, 0,
             {{int(offsetof(Ptz, stPTZ)), int(sizeof(tagTavu_SerialLine)), ByChannel, 0},
              {int(offsetof(Ptz, st485)), int(sizeof(tagTavu_SerialLine)), ByChannel, 0}},
             false},
            {Tavu_Cfg_CameraParam, 0,
             {{int(offsetof(Params, stCameraParam)), int(sizeof(tagTavu_CameraParam)), ByChannel, 0},
              {int(offsetof(Params, stCameraParamEx)), int(sizeof(tagTavu_CameraParamEx)), ByChannel, 0},
              {int(offsetof(Params, stClearFog)), int(sizeof(tagTavu_CameraClearFog)), ByChannel, 0},
              {int(offsetof(Params, stIntellMotion)), int(sizeof(tagTavu_CameraIntellMotion)), ByChannel, 0}},
             false},
            {Tavu_Cfg_MotionDetect, -1,
             {{int(offsetof(tagTavu_MotionDetectConfig, stHumanDetect)), int(sizeof(tagTavu_HumanDectionCfg)), ByChannel, 0}},
             true},
            {Tavu_Cfg_BlindDetect, -1, {}, true},
            {Tavu_Cfg_VideoLoss, -1, {}, true},
            {Tavu_Cfg_AlarmInput, -1,
             {{int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)), int(sizeof(tagTavu_AlarmInEntry)), OfTheChannelRead, 0},
              {int(offsetof(tagTavu_AlarmInConfig, stIpcAlarmIn)), int(sizeof(tagTavu_AlarmInEntry)), ByDigitalChannel, 0}},
             false},
            {Tavu_Cfg_BlurDetect, -1, {}, true},
            {Tavu_Cfg_SmartAlert, 0,
             {{int(offsetof(tagTavu_DVRHumanDetectAll, stChannel)), int(sizeof(tagTavu_DVRHumanDetect)), ByChannel, 0}},
             false},
            {Tavu_Cfg_CarParking, 0,
             {{int(offsetof(tagTavu_ParkingLotDetectCfg, stChannel)), int(sizeof(tagTavu_ParkingLotChannel)), ByChannel, 0}},
             false},
            {Tavu_Cfg_VideoColor, -1, {}, true},
            {Tavu_Cfg_DigitalChannels, -1,
             {{int(offsetof(Digital, nChannelPriority)), 4, ByDigitalChannel, 0},
              {int(offsetof(Digital, stChannel)), int(sizeof(tagTavu_DigitalChannelBlock)), ByDigitalChannel, 0},
              {int(offsetof(Digital, nTimeSyncMode)), 4, ByDigitalChannel, 0}},
             false},
            {Tavu_Cfg_LostConnectLog, -1,
             {{int(offsetof(tagTavu_LostConetLogInfoAll, stChannel)), int(sizeof(tagTavu_LostConetLogInfo)), ByChannel, 0}},
             false},
        };
    }

    // What a record read on a channel holds of that channel, without what the device fills live or
    // of its own: a record of one channel as read but for its tables, and the channel's entry of each
    // table (of a new channel: one the device has had since the first digital channel given).
    static QByteArray channelPart(const PerChannelRecord& r, QByteArray record, int channel, int firstNew)
    {
        record = SimLiveFields::without(r.command, record);
        QByteArray out;
        if (r.oneChannel) {
            QByteArray rest = record;
            for (const ChannelTableAt& t : r.tables)
                rest.replace(t.offset, 64 * t.stride, QByteArray(64 * t.stride, '\0'));
            out += rest;
        }
        for (const ChannelTableAt& t : r.tables) {
            int entry = channel;
            if (t.by == ByDigitalChannel)
                entry = channel - firstNew;
            else if (t.by == OfTheChannelRead)
                entry = 0;
            else if (t.by == OfANewChannel && channel < firstNew)
                entry = -1;
            if (entry >= 0 && entry < 64)
                out += record.mid(t.offset + entry * t.stride, t.size > 0 ? t.size : t.stride);
        }
        return out;
    }

    QByteArray readPart(long device, const PerChannelRecord& r, int channel, int firstNew)
    {
        const bool onTheChannel = r.oneChannel || (!r.tables.isEmpty() && r.tables.first().by == OfTheChannelRead);
        const QByteArray read =
            rec->readConfig(device, onTheChannel ? channel : -1, r.command, TavuTest_CommandSize(r.command));
        return read.isEmpty() ? QByteArray() : channelPart(r, read, channel, firstNew);
    }

    // Every record a page saves with an entry per channel, saved under the recorder's eight analogue
    // channels with bytes no device starts with; after the mode of eight analogue and two digital
    // channels is taken up, the digital channels read each record as they read it on a recorder
    // that never saved it (the factory state then the same mode), the first channel as saved. The
    // new channels' pictures are those of their cameras at the default encoding.
    void modeChangeThenEveryRecordOfANewChannel()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        const QList<PerChannelRecord> records = perChannelRecords();
        QMap<int, QByteArray> first;
        for (const PerChannelRecord& r : records) {
            const int size = TavuTest_CommandSize(r.command);
            QVERIFY(size > 0);
            QVERIFY2(rec->saveConfig(dvr, r.savedOn, r.command, pattern(size, r.command)) == 1,
                     qPrintable(QString::number(r.command)));
        }
        // (The camera parameters and the colour record share a channel's mirror and flip.)
        for (const PerChannelRecord& r : records)
            first[r.command] = readPart(dvr, r, 0, 8);
        QVERIFY2(modeTakenUp(dvr, 1), rec->missingStep());
        QCOMPARE(channelsOf(dvr), (Channels{8, 2}));
        // The recorder now serves digital channels: its abilities say so, as a recorder made with
        // them does (the client offers a digital channel's pages by it).
        const QByteArray ability = rec->readConfig(dvr, -1, Tavu_Cfg_Ability, TavuTest_CommandSize(Tavu_Cfg_Ability));
        QVERIFY(ability.size() > 158);
        QCOMPARE(ability.at(147) & 1, 1);
        QCOMPARE(ability.at(Tavu_Ability_DigitalCameraParam) & 1, 1);
        // The new channels are named as the recorder names its digital channels, in the overlay that
        // names them, and the lost-connection history has a row for each of the ten channels.
        using Overlay = tagTavu_ChannelTitleConfig;
        const QByteArray titles = rec->readConfig(dvr, -1, Tavu_Cfg_ChannelTitle, int(sizeof(Overlay)));
        QVERIFY(!titles.isEmpty());
        for (int d = 0; d < 2; ++d) {
            const QByteArray name = "IP Camera 0" + QByteArray::number(d + 1);
            QCOMPARE(textAt(titles, offsetof(Overlay, stChannelName) + std::size_t(8 + d) * 64, 64), name);
            QCOMPARE(textAt(titles,
                            offsetof(Overlay, stChannel) + std::size_t(8 + d) * sizeof(tagTavu_ChannelOverlay)
                                + offsetof(tagTavu_ChannelOverlay, szTitle),
                            int(sizeof(tagTavu_ChannelOverlay::szTitle))),
                     name);
        }
        const QByteArray history =
            rec->readConfig(dvr, -1, Tavu_Cfg_LostConnectLog, int(sizeof(tagTavu_LostConetLogInfoAll)));
        QCOMPARE(intAt(history, offsetof(tagTavu_LostConetLogInfoAll, nChannelNum)), 10);
        QMap<int, QByteArray> after[2];
        for (const PerChannelRecord& r : records) {
            QVERIFY2(readPart(dvr, r, 0, 8) == first[r.command], qPrintable(QString::number(r.command)));
            for (int d = 0; d < 2; ++d)
                after[d][r.command] = readPart(dvr, r, 8 + d, 8);
        }
        const QSize digitalPicture = openedPicture(dvr, 20, 9, 0);
        QVERIFY2(restoredAtTheReboot(dvr, {13}), rec->missingStep());
        QVERIFY2(modeTakenUp(dvr, 1), rec->missingStep());
        for (const PerChannelRecord& r : records)
            for (int d = 0; d < 2; ++d)
                QVERIFY2(after[d][r.command] == readPart(dvr, r, 8 + d, 8),
                         qPrintable(QStringLiteral("%1 on channel %2").arg(r.command).arg(8 + d)));
        QCOMPARE(digitalPicture, QSize(1920, 1080));
        QCOMPARE(openedPicture(dvr, 20, 9, 0), digitalPicture);
    }

    // A restore asked for at the same reboot as a mode: "Common Config" and the factory state leave
    // the device in the site's mode, and the request is done with (the reboot after changes
    // nothing); the restore of another category takes the mode up.
    void restoreWithAModeRequested()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        for (const int restore : {13, 9, 3}) {
            tagTavu_ChannelModeInfo info = modesOf(dvr);
            info.nCurMode = 1;
            QCOMPARE(rec->saveConfig(dvr, -1, Tavu_Cfg_ChannelMode, bytesOf(info)), int(Tavu_Result_NeedReboot));
            QVERIFY(restoredAtTheReboot(dvr, {restore}));
            const bool modeTaken = restore == 3;
            for (int pass = 0; pass < 2; ++pass) {
                QVERIFY2(channelsOf(dvr) == (modeTaken ? Channels{8, 2} : Channels{8, 0}),
                         qPrintable(QStringLiteral("restore %1, pass %2").arg(restore).arg(pass)));
                QCOMPARE(modesOf(dvr).nCurMode, modeTaken ? 1 : 0);
                QVERIFY(rec->rebootOnline(dvr));
            }
        }
    }

    // After the mode of eight analogue and two digital channels and back to eight analogue ones, the
    // two channels the device no longer has are refused for every record it keeps per channel, read
    // or saved, at once and through the synchronous calls, as an invalid request: never answered,
    // nothing kept. Its last channel and its device entry answer; its records of the device as a
    // whole answer on any channel.
    void channelsTheModeTookAway()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        const QList<PerChannelRecord> records = perChannelRecords();
        QVERIFY(modeTakenUp(dvr, 1));
        for (const PerChannelRecord& r : records)
            QVERIFY2(!rec->readConfig(dvr, 9, r.command, TavuTest_CommandSize(r.command)).isEmpty(),
                     qPrintable(QString::number(r.command)));
        // The binding of one digital channel is saved by its number among the digital channels: the
        // second is the last.
        using Digital = tagTavu_NetDecorderConfigAll_V3;
        const QByteArray bindings = rec->readConfigSync(dvr, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Digital)));
        QCOMPARE(bindings.size(), int(sizeof(Digital)));
        QByteArray sent = bindings;
        for (int d : {1, 2})
            reinterpret_cast<Digital*>(sent.data())->stChannel[d].nTourTime = 555;
        QCOMPARE(rec->saveConfigSync(dvr, 2, Tavu_Cfg_DigitalChannels, sent), int(Tavu_Result_InvalidParam));
        QVERIFY(rec->readConfigSync(dvr, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Digital))) == bindings);
        QCOMPARE(rec->saveConfigSync(dvr, 1, Tavu_Cfg_DigitalChannels, sent), 1);
        QVERIFY(modeTakenUp(dvr, 0));
        QCOMPARE(channelsOf(dvr), (Channels{8, 0}));
        for (const PerChannelRecord& r : records) {
            const int size = TavuTest_CommandSize(r.command);
            const QString name = QString::number(r.command);
            QVector<QByteArray> before;
            for (int c = 0; c < 8; ++c)
                before << readPart(dvr, r, c, 8);
            rec->clear();
            for (int channel : {8, 9}) {
                QByteArray record = pattern(size, r.command + channel);
                QCOMPARE(Tavu_Client_GetDeviceConfig(dvr, channel, r.command, record.data(), size, -1),
                         int(Tavu_Result_InvalidParam));
                QCOMPARE(Tavu_Client_SetDeviceConfig(dvr, channel, r.command, record.data(), size),
                         int(Tavu_Result_InvalidParam));
                QCOMPARE(Tavu_Client_GetDeviceConfig_V2(dvr, channel, r.command, record.data(), size, -1),
                         int(Tavu_Result_InvalidParam));
                QCOMPARE(rec->saveConfigSync(dvr, channel, r.command, record), int(Tavu_Result_InvalidParam));
            }
            QVERIFY2(TavuTest_WaitIdle(SimSite::kIdleMs), "the library did not settle after the refusals");
            QVERIFY2(rec->all().isEmpty(), qPrintable(name));
            for (int c = 0; c < 8; ++c)
                QVERIFY2(readPart(dvr, r, c, 8) == before[c], qPrintable(QStringLiteral("%1 on channel %2").arg(name).arg(c)));
            for (int channel : {7, -1})
                QVERIFY2(!rec->readConfig(dvr, channel, r.command, size).isEmpty(),
                         qPrintable(QStringLiteral("%1 on channel %2").arg(name).arg(channel)));
        }
        for (int command : {Tavu_Cfg_NetCommon, Tavu_Cfg_SystemGeneral, Tavu_Cfg_Exception}) {
            const QByteArray read = rec->readConfig(dvr, 9, command, TavuTest_CommandSize(command));
            QVERIFY2(!read.isEmpty(), qPrintable(QString::number(command)));
            if (command == Tavu_Cfg_Exception)
                QCOMPARE(rec->saveConfig(dvr, 9, command, read), 1);
        }
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimModeSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("channel mode at the reboot"), &TestSimModeSequences::channelModeAtTheReboot},
            {QStringLiteral("a custom module and its reboot"), &TestSimModeSequences::customModuleAtTheReboot},
            {QStringLiteral("\"Common Config\" after a mode change"), &TestSimModeSequences::commonConfigAfterAModeChange},
            {QStringLiteral("a restore at the reboot of a mode request"), &TestSimModeSequences::restoreWithAModeRequested},
            {QStringLiteral("a mode change then every per-channel record of a new channel"),
             &TestSimModeSequences::modeChangeThenEveryRecordOfANewChannel},
            {QStringLiteral("a mode change and back then the channels it took away"),
             &TestSimModeSequences::channelsTheModeTookAway},
        };
    }

private slots:
    void sequences_data() { sequenceRows(sequenceTable().keys()); }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }
};

KESTO_TEST(TestSimModeSequences)
#include "tst_simmodesequences.moc"
