// What a save of a record keeps shows where the device shows it: encode formats and bit rates, mirror
// and colour, names, restores, imports, the clock, a device removed and added again, an old store,
// a start that cannot be kept, the video standard, the device's own report. (The channel mode at the
// reboot has a class of its own.)
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimRecordSequences : public SaveReturnSite
{
    Q_OBJECT

private:
    QList<int> qualifiedRates(int stream)
    {
        QList<int> out;
        for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_QualifiedRate)) {
            if (int(m.n) != stream || m.text.size() != int(6 * sizeof(int)))
                continue;
            out.clear();
            for (int i = 0; i < 6; ++i)
                out << reinterpret_cast<const int*>(m.text.constData())[i];
        }
        return out;
    }

    // The bit rates the device offers for a stream of a channel of the record a page holds, and the
    // current rate among them (appended last).
    QList<int> bitRates(long device, int channel, QByteArray& record, int stream)
    {
        rec->clear();
        int values[32] = {};
        if (Tavu_Client_GetDeviceEncodeConfigBitRateValue(device, channel, record.data(), channel, stream, values) <= 0
            || !TavuTest_WaitIdle(kWaitMs))
            return {};
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate);
        if (answers.size() != 1 || answers.first().b != stream)
            return {};
        QList<int> out;
        for (int i = 0; i < 6; ++i)
            out << values[i];
        return out << int(answers.first().n);
    }

    // The encode page saves a channel's main stream at CIF: its next read tells the bit rates of CIF,
    // the rates asked for the record as the page holds it are those, and the channel's pictures are
    // CIF, also after a restart; asked for the 1080N it had, the device offers 1080N's rates again.
    void encodeRecordThenBitRates()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QByteArray record = rec->readConfig(device, 2, Tavu_Cfg_Encode, size);
        QVERIFY(!record.isEmpty());
        const QList<int> before = qualifiedRates(0);
        QCOMPARE(before.size(), 6);
        QCOMPARE(openedPicture(device, 20, 2, 0), QSize(944, 1080));
        tagTavu_VIDEO_FORMAT& main = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo;
        main.nResolution = 3; // CIF
        main.nBitRate = 256;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Encode, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            record = rec->readConfig(device, 2, Tavu_Cfg_Encode, size);
            QVERIFY(!record.isEmpty());
            const QList<int> after = qualifiedRates(0);
            QCOMPARE(after.size(), 6);
            QVERIFY2(after.last() < before.first(), qPrintable(QStringLiteral("%1 / %2").arg(toText(after), toText(before))));
            QVERIFY(after.contains(256));
            QCOMPARE(bitRates(device, 2, record, 0), after + QList<int>{256});
            QCOMPARE(openedPicture(device, 20, 2, 0), QSize(352, 288));
            QCOMPARE(openedPicture(device, 21, 3, 0), QSize(944, 1080)); // another channel keeps its own
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        // Back at 1080N in the page, not saved: 1080N's rates, the current rate raised to the first.
        reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo.nResolution = 19;
        QCOMPARE(bitRates(device, 2, record, 0), before + QList<int>{before.first()});
        QCOMPARE(openedPicture(device, 20, 2, 0), QSize(352, 288));
    }

    static QString toText(const QList<int>& values)
    {
        QStringList out;
        for (int v : values)
            out << QString::number(v);
        return out.join(',');
    }

    // Mirror and flip are one setting of a channel that the camera parameter page and the picture's
    // colour dialog both show: a mirror saved on the camera parameters is the colour record's and
    // turns the channel's picture; a flip saved in the colour record is the camera parameters'.
    void mirrorSavedOnCameraParam()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int paramSize = int(sizeof(tagTavu_CameraParamAll));
        const int colourSize = int(sizeof(tagTavu_VideoColorConfig));
        QByteArray params = rec->readConfig(device, 3, Tavu_Cfg_CameraParam, paramSize);
        QVERIFY(!params.isEmpty());
        reinterpret_cast<tagTavu_CameraParamAll*>(params.data())->stCameraParamEx[3].nMirror = 1;
        QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_CameraParam, params), 1);

        VideoSink sink;
        QCOMPARE(Tavu_Client_CreatePlayWindow(22, &sink, 0), 1);
        sink.windows.push_back(22);
        for (int pass = 0; pass < 2; ++pass) {
            const QByteArray colour = rec->readConfig(device, 3, Tavu_Cfg_VideoColor, colourSize);
            QCOMPARE(reinterpret_cast<const tagTavu_VideoColorConfig*>(colour.constData())->nMirror, 1);
            const QByteArray other = rec->readConfig(device, 2, Tavu_Cfg_VideoColor, colourSize);
            QCOMPARE(reinterpret_cast<const tagTavu_VideoColorConfig*>(other.constData())->nMirror, 0);
            params = rec->readConfig(device, 3, Tavu_Cfg_CameraParam, paramSize);
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nMirror, 1);
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[2].nMirror, 0);
            const int seen = sink.frames();
            QCOMPARE(Tavu_Client_StartPreview(device, 22, 3, 1, 0), 1);
            QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= seen + 2, 5000);
            QVERIFY(timeBoxAt(sink.picture(), 352, 288, true, false));
            Tavu_Client_StopPreviewByWnd(22, 0);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
            QCOMPARE(Tavu_Client_CreatePlayWindow(22, &sink, 0), 1);
        }

        // The colour dialog unticks the mirror and ticks the flip: the camera parameters show both.
        QByteArray colour = rec->readConfig(device, 3, Tavu_Cfg_VideoColor, colourSize);
        reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data())->nMirror = 0;
        reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data())->nFlip = 1;
        QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_VideoColor, colour), 1);
        params = rec->readConfig(device, -1, Tavu_Cfg_CameraParam, paramSize);
        QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nMirror, 0);
        QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nFlip, 1);
        const int seen = sink.frames();
        QCOMPARE(Tavu_Client_StartPreview(device, 22, 3, 1, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= seen + 2, 5000);
        QVERIFY(timeBoxAt(sink.picture(), 352, 288, false, true));
    }

    // The colour and the mirror saved on the device entry are the first channel's (only a channel's
    // window edits them): its picture is mirrored and brighter, another channel's stays as it was,
    // and the camera parameters show the mirror on the first channel only.
    void colourSavedOnTheDeviceEntry()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int colourSize = int(sizeof(tagTavu_VideoColorConfig));
        VideoSink sinks[2];
        const int channels[2] = {0, 7};
        double before[2] = {0, 0};
        auto meanLuma = [](const std::vector<unsigned char>& p) {
            double sum = 0;
            for (int i = 0; i < 352 * 288; ++i)
                sum += p[size_t(i)];
            return sum / (352 * 288);
        };
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Tavu_Client_CreatePlayWindow(23 + i, &sinks[i], 0), 1);
            sinks[i].windows.push_back(23 + i);
            QCOMPARE(Tavu_Client_StartPreview(device, 23 + i, channels[i], 1, 0), 1);
            QTRY_VERIFY_WITH_TIMEOUT(sinks[i].frames() >= 2, 5000);
            QVERIFY(timeBoxAt(sinks[i].picture(), 352, 288, false, false));
            before[i] = meanLuma(sinks[i].picture());
        }
        QByteArray colour = rec->readConfig(device, -1, Tavu_Cfg_VideoColor, colourSize);
        auto* image = reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data());
        image->stIrcutClose.nBrightness = 80;
        image->nMirror = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoColor, colour), 1);
        for (int i = 0; i < 2; ++i) {
            const bool first = channels[i] == 0;
            const int seen = sinks[i].frames();
            QTRY_VERIFY_WITH_TIMEOUT(sinks[i].frames() >= seen + 3, 5000);
            QVERIFY2(timeBoxAt(sinks[i].picture(), 352, 288, first, false), qPrintable(QString::number(channels[i])));
            const double luma = meanLuma(sinks[i].picture());
            QVERIFY2(first ? luma > before[i] + 20 : luma < before[i] + 10, qPrintable(QString::number(channels[i])));
        }
        const QByteArray params = rec->readConfig(device, 5, Tavu_Cfg_CameraParam, int(sizeof(tagTavu_CameraParamAll)));
        for (int c = 0; c < 8; ++c)
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[c].nMirror,
                     c == 0 ? 1 : 0);
    }

    // The names the device reports for its channels; empty when none came.
    QList<QByteArray> reportedNames(long device)
    {
        QByteArray buffer(4096, '\0');
        rec->clear();
        if (Tavu_Client_GetChannelName(device, buffer.data()) <= 0 || !TavuTest_WaitIdle(kWaitMs))
            return {};
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, device);
        QList<QByteArray> names;
        for (int j = 0; answers.size() == 1 && j < answers.first().b; ++j)
            names << textAt(answers.first().text, std::size_t(j) * 64, 64);
        return names;
    }

    // "General Config" restored on the network video recorder, then the factory state: at the
    // reboot the category asked answers its defaults (the 12-hour time format saved before is
    // gone), another keeps its save; the factory state forgets everything and the device is still
    // reached with the site's account.
    void restoreByCategory()
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int systemSize = int(sizeof(tagTavu_SystemConfig));
        const std::size_t timeFormat = offsetof(tagTavu_SystemConfig, nTimeFormat);
        QByteArray system = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize);
        QCOMPARE(intAt(system, timeFormat), 0);
        setIntAt(&system, timeFormat, 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        const QByteArray recordSaved = pattern(int(sizeof(tagTavu_RecordConfig)), 5);
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Record, recordSaved), 1);

        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        QCOMPARE(request.size(), 14);
        request[int(offsetof(tagTavu_ResumeDefault, bGeneral))] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        // The save holds until the reboot.
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 1);
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 0);
            QCOMPARE(SimLiveFields::without(Tavu_Cfg_Record, rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)))),
                     SimLiveFields::without(Tavu_Cfg_Record, recordSaved));
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14).mid(3), QByteArray(11, '\0'));
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }

        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)));
        setTextAt(&titles, offsetof(tagTavu_ChannelTitleConfig, stChannelName), 64, "Door");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        QCOMPARE(reportedNames(device).value(0), QByteArray("Door"));
        request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        for (int i = 3; i <= 13; ++i)
            request[i] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        QVERIFY(rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig))) != recordSaved);
        QCOMPARE(reportedNames(device).value(0), QByteArray("IP Camera 01"));
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14).mid(3), QByteArray(11, '\0'));
    }

    // A channel renamed through the overlay record is the name the device reports (the tree's),
    // and the title it draws, also after a restart.
    void nameReported()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_ChannelTitleConfig));
        const std::size_t name2 = offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64;
        const std::size_t title2 = offsetof(tagTavu_ChannelTitleConfig, stChannel) + 2 * sizeof(tagTavu_ChannelOverlay)
                                   + offsetof(tagTavu_ChannelOverlay, szTitle);
        QCOMPARE(reportedNames(device).value(2), QByteArray("Office 1"));
        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, size);
        QCOMPARE(textAt(titles, name2, 64), QByteArray("Office 1"));
        setTextAt(&titles, name2, 64, "Office A");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QList<QByteArray> names = reportedNames(device);
            QCOMPARE(names.size(), 8);
            QCOMPARE(names.at(2), QByteArray("Office A"));
            QCOMPARE(names.at(0), QByteArray("Entrance"));
            const QByteArray back = rec->readConfig(device, 3, Tavu_Cfg_ChannelTitle, size);
            QCOMPARE(textAt(back, name2, 64), QByteArray("Office A"));
            QCOMPARE(textAt(back, title2, 80), QByteArray("Office A"));
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // A configuration exported, then changed (one setting saved before, one at its default), then
    // imported: at the reboot the page announces, the device's settings are the exported ones.
    void importAfterExport()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int systemSize = int(sizeof(tagTavu_SystemConfig));
        const int recordSize = int(sizeof(tagTavu_RecordConfig));
        const std::size_t timeFormat = offsetof(tagTavu_SystemConfig, nTimeFormat);
        QByteArray system = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize);
        setIntAt(&system, timeFormat, 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        const QByteArray recordDefault = rec->readConfig(device, 1, Tavu_Cfg_Record, recordSize);
        const QByteArray exported =
            rec->readConfig(device, -1, Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)));
        QVERIFY(!exported.isEmpty());

        setIntAt(&system, timeFormat, 0);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, pattern(recordSize, 6)), 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ExportImportConfig, exported), int(Tavu_Result_NeedReboot));
        // The last save holds until the reboot.
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 0);
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 1);
            QCOMPARE(rec->readConfig(device, 1, Tavu_Cfg_Record, recordSize), recordDefault);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // Recording closed on a channel, then the device's record settings restored: from its restart on
    // the channel records again by the default plan, the time it was closed stays without files.
    void recordRestoredByDefaults()
    {
        const time_t noon = time_t(QDate::currentDate().startOfDay().toSecsSinceEpoch()) - 86400 + 12 * 3600;
        TavuTest_SetClock(noon);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_RecordConfig));
        QByteArray record = rec->readConfig(device, 1, Tavu_Cfg_Record, size);
        setIntAt(&record, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, record), 1);
        TavuTest_SetClock(noon + 2 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        request[5] = 1; // record settings
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        // Six hours recorded since: twelve half hours, of which a channel leaves a few without a file.
        TavuTest_SetClock(noon + 8 * 3600);
        for (int pass = 0; pass < 2; ++pass) {
            QList<tagTavu_RecordInfo> files;
            QVERIFY2(rec->searchRecords(device, 1, noon + 60, noon + 2 * 3600 - 60, 0, &files), rec->missingStep());
            QVERIFY(files.isEmpty());
            QVERIFY2(rec->searchRecords(device, 1, noon + 2 * 3600, noon + 8 * 3600, 0, &files), rec->missingStep());
            QVERIFY(files.size() >= 4);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // The operator sets the device's time on the general page an hour ahead; 26 minutes later the
    // page and the overlay show it run on from there, also after a restart; "Sync time" sets it from
    // the computer.
    void clockMoved()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size);
        QCOMPARE(generalTime(general), t0);
        tagTavu_SystemConfig cfg;
        std::memcpy(&cfg, general.constData(), sizeof cfg);
        SimLiveFields::setGeneralTime(&cfg, t0 + 3600);
        std::memcpy(general.data(), &cfg, sizeof cfg);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        for (int pass = 1; pass <= 2; ++pass) {
            TavuTest_SetClock(t0 + pass * 1560);
            QCOMPARE(generalTime(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 3600 + pass * 1560);
            const QByteArray overlay =
                rec->readConfig(device, 3, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)));
            QCOMPARE(overlayTime(overlay), t0 + 3600 + pass * 1560);
            if (pass == 1)
                QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        TavuTest_SetClock(t0 + 4000);
        QCOMPARE(generalTime(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 4000);
    }

    // Encode saved on the device entry, which the page shows as channel 1 (it edits the first
    // channel's formats and sends the record for the device entry): the first channel takes them;
    // every other channel keeps its own, the bit rates saved on channels 2 and 3 before, the frame
    // rate and picture size of channel 1 and of a digital channel; also after a restart.
    void encodeSavedOnTheDeviceEntry()
    {
        const long hvr = rec->addDevice("192.168.1.11", 8);
        QVERIFY(hvr > 0);
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        const auto mainRate = [](const QByteArray& read, int channel) {
            return reinterpret_cast<const tagTavu_EncodeConfigAll*>(read.constData())->stLocalEncode[channel].stMain[0].stVideo.nBitRate;
        };
        const int own[2][2] = {{2, 1024}, {3, 1536}};
        for (const auto& ownRate : own) {
            QByteArray record = rec->readConfig(hvr, ownRate[0], Tavu_Cfg_Encode, size);
            QVERIFY(!record.isEmpty());
            reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[ownRate[0]].stMain[0].stVideo.nBitRate = ownRate[1];
            QCOMPARE(rec->saveConfig(hvr, ownRate[0], Tavu_Cfg_Encode, record), 1);
        }
        QByteArray record = rec->readConfig(hvr, -1, Tavu_Cfg_Encode, size);
        QVERIFY(!record.isEmpty());
        const QSize digitalBefore = openedPicture(hvr, 20, 5, 0);
        const QSize secondBefore = openedPicture(hvr, 21, 1, 0);
        QVERIFY(digitalBefore.isValid() && secondBefore.isValid());
        QVERIFY(secondBefore != QSize(352, 288));
        auto* all = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data());
        QCOMPARE(all->nLocalChannels, 4);
        const int secondFrameRate = all->stLocalEncode[1].stExtra[0].stVideo.nFrameRate;
        QVERIFY(secondFrameRate != 10);
        all->stLocalEncode[0].stMain[0].stVideo.nBitRate = 2560;
        all->stLocalEncode[0].stExtra[0].stVideo.nFrameRate = 10;
        all->stLocalEncode[0].stMain[0].stVideo.nResolution = 3; // CIF
        QCOMPARE(rec->saveConfig(hvr, -1, Tavu_Cfg_Encode, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QByteArray read = rec->readConfig(hvr, 1, Tavu_Cfg_Encode, size);
            QVERIFY(!read.isEmpty());
            const auto* r = reinterpret_cast<const tagTavu_EncodeConfigAll*>(read.constData());
            QCOMPARE(mainRate(read, 0), 2560);
            QCOMPARE(r->stLocalEncode[0].stExtra[0].stVideo.nFrameRate, 10);
            QCOMPARE(openedPicture(hvr, 22, 0, 0), QSize(352, 288));
            QCOMPARE(mainRate(read, 2), 1024);
            QCOMPARE(mainRate(read, 3), 1536);
            QCOMPARE(r->stLocalEncode[1].stExtra[0].stVideo.nFrameRate, secondFrameRate);
            QCOMPARE(openedPicture(hvr, 21, 1, 0), secondBefore);
            QCOMPARE(openedPicture(hvr, 23, 5, 0), digitalBefore);
            QVERIFY2(rec->restartOnline(hvr), rec->missingStep());
        }
    }

    // A device removed from the client and added again is the same device: the channel name saved
    // in its overlay, its general settings and its clock stay; the store keeps one copy under it.
    void removedAndAddedAgain()
    {
        long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int titlesSize = int(sizeof(tagTavu_ChannelTitleConfig));
        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, titlesSize);
        QVERIFY(!titles.isEmpty());
        setTextAt(&titles, offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64, 64, "Office A");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        const int generalSize = int(sizeof(tagTavu_SystemConfig));
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, generalSize);
        auto* cfg = reinterpret_cast<tagTavu_SystemConfig*>(general.data());
        cfg->nDateFormat = (cfg->nDateFormat + 1) % 3;
        SimLiveFields::setGeneralTime(cfg, TavuTest_Now() - 7200); // two hours back
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        const QList<int> kept = storedChannels(device, Tavu_Cfg_ChannelTitle);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(Tavu_Client_RemoveDevice(device), 1);
            device = rec->addDevice("192.168.1.10", 8);
            QVERIFY(device > 0);
            const QByteArray names = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, titlesSize);
            QCOMPARE(QByteArray(names.constData() + offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64),
                     QByteArray("Office A"));
            const QByteArray shown = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, generalSize);
            const auto* now = reinterpret_cast<const tagTavu_SystemConfig*>(shown.constData());
            QCOMPARE(now->nDateFormat, cfg->nDateFormat);
            QVERIFY(std::llabs(SimLiveFields::generalTime(*now) - (TavuTest_Now() - 7200)) < 30);
            QCOMPARE(storedChannels(device, Tavu_Cfg_ChannelTitle), kept);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }

    // What a device makes of itself, as a recorder's and a camera's entries show it: the picture of a
    // channel (its pattern and the device-channel number drawn in) at a given time, the networks it
    // sees, its camera's log, a plate camera's role and name. The key of each part is its name.
    QMap<QString, QByteArray> madeByTheDevices(long dvr, long camera)
    {
        QMap<QString, QByteArray> out;
        const QString path = QDir(rec->dataDir()).filePath(QStringLiteral("made-%1.bmp").arg(dvr));
        rec->clear();
        QByteArray target = QFile::encodeName(path);
        QFile picture(path);
        if (Tavu_Client_CaptureByChannel(dvr, 2, 0, target.data(), 0) == 1 && TavuTest_WaitIdle(kWaitMs)
            && rec->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_Capture) == 1 && picture.open(QIODevice::ReadOnly))
            out[QStringLiteral("picture")] = picture.readAll();
        tagTavu_NetWifiDeviceAll seen;
        std::memset(&seen, 0, sizeof seen);
        if (Tavu_Client_SearchWifiDevices(dvr, -1, reinterpret_cast<char*>(&seen)) == 1 && TavuTest_WaitIdle(kWaitMs))
            out[QStringLiteral("networks")] = bytesOf(seen);
        out[QStringLiteral("camera log")] =
            rec->readConfig(camera, 0, Tavu_Cfg_ExportIpcLog, int(sizeof(tagTavu_ConfigFileBlock)));
        QByteArray role(int(sizeof(tagTavu_LPREntryExitSetConfig)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfigByFunction(camera, 0, Tavu_PlateFn_EntryExit, role.data(), 0, 0, nullptr) == 1
            && TavuTest_WaitIdle(kWaitMs))
            out[QStringLiteral("plate camera role")] = role;
        return out;
    }

    // A recorder and a camera removed from the client and added again make of themselves what they
    // made: they are the same devices, whatever entry the client gives them.
    void madeByTheDeviceAfterRemovedAndAddedAgain()
    {
        TavuTest_SetClock(time_t(QDateTime::currentSecsSinceEpoch()));
        long dvr = rec->addDevice("192.168.1.10", 8);
        long camera = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
        QVERIFY(dvr > 0 && camera > 0);
        const QMap<QString, QByteArray> before = madeByTheDevices(dvr, camera);
        QCOMPARE(before.size(), 4);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(Tavu_Client_RemoveDevice(dvr), 1);
            QCOMPARE(Tavu_Client_RemoveDevice(camera), 1);
            // Added in the other order: each entry differs from the last in any way an entry can.
            camera = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera");
            dvr = rec->addDevice("192.168.1.10", 8);
            QVERIFY(dvr > 0 && camera > 0);
            const QMap<QString, QByteArray> after = madeByTheDevices(dvr, camera);
            for (const QString& part : before.keys())
                QVERIFY2(after.value(part) == before.value(part), qPrintable(part));
        }
    }

    // A store written by an older library kept records whose device-made bytes are not the device's
    // (a human detection record of nine channels on an eight-channel recorder, a decoder's channel
    // record asking for the time-sync list it hides): the device shows its own, and what was saved
    // around them.
    void oldStoresFrozenHead()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8);
        const long decoder = rec->addDevice("192.168.1.30", 4, Tavu_DevType_Decoder, "decoder");
        QVERIFY(nvr > 0 && decoder > 0);
        using Human = tagTavu_DVRHumanDetectAll;
        using Channels = tagTavu_NetDecorderConfigAll_V3;
        const QByteArray human = rec->readConfig(nvr, -1, Tavu_Cfg_SmartAlert, int(sizeof(Human)));
        const QByteArray channels = rec->readConfig(decoder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Channels)));
        QVERIFY(!human.isEmpty() && !channels.isEmpty());
        QByteArray oldHuman = human;
        auto* h = reinterpret_cast<Human*>(oldHuman.data());
        h->nChannelCount1 = 9;
        h->stChannel[2].bEnable = 1;
        h->stChannel[2].nSensitivity = 3;
        QByteArray oldChannels = channels;
        auto* c = reinterpret_cast<Channels*>(oldChannels.data());
        QCOMPARE(int(c->bShowTimeSyncList), 0);
        c->bTimeSyncMode = 1; // asks for the list
        c->bShowTimeSyncList = 1;
        c->stChannel[1].bTimeSync = 1;
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(makeOldStore(db));
            for (const auto& row : {std::make_tuple(nvr, Tavu_Cfg_SmartAlert, oldHuman),
                                    std::make_tuple(decoder, Tavu_Cfg_DigitalChannels, oldChannels)}) {
                sqlite3_stmt* st = nullptr;
                const QByteArray data = std::get<2>(row);
                QCOMPARE(prepareConfigRecord(db, &st, std::get<0>(row), -1, std::get<1>(row), data.constData(), data.size()),
                         SQLITE_OK);
                QCOMPARE(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            }
        }
        QVERIFY2(rec->restartOnline(nvr), rec->missingStep());
        QVERIFY2(rec->waitOnline(decoder), rec->missingStep());
        const QByteArray humanNow = rec->readConfig(nvr, -1, Tavu_Cfg_SmartAlert, int(sizeof(Human)));
        QCOMPARE(humanNow.left(int(offsetof(Human, stChannel))), human.left(int(offsetof(Human, stChannel))));
        QCOMPARE(reinterpret_cast<const Human*>(humanNow.constData())->stChannel[2].nSensitivity, 3);
        const QByteArray channelsNow = rec->readConfig(decoder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Channels)));
        const auto* now = reinterpret_cast<const Channels*>(channelsNow.constData());
        QCOMPARE(int(now->bTimeSyncMode), int(reinterpret_cast<const Channels*>(channels.constData())->bTimeSyncMode));
        QCOMPARE(int(now->bShowTimeSyncList), 0);
        QCOMPARE(int(now->stChannel[1].bTimeSync), 1);
    }

    // A device's start that the store cannot keep (another connection holds it) takes up nothing of
    // what waits for it: the restore asked for and the configuration imported stay waiting, and the
    // settings stay as they were; the next start takes both up.
    void restartNotKeptLeavesItsRequests()
    {
        long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        // Exported with a PPPoE setting, which the import brings back.
        QByteArray pppoe = rec->readConfig(device, -1, Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)));
        reinterpret_cast<tagTavu_NetPPPoEConfig*>(pppoe.data())->bEnable = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetPPPoE, pppoe), 1);
        const QByteArray block = rec->readConfig(device, -1, Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)));
        QVERIFY(!block.isEmpty());
        reinterpret_cast<tagTavu_NetPPPoEConfig*>(pppoe.data())->bEnable = 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetPPPoE, pppoe), 1);
        const int lossSize = int(sizeof(tagTavu_VideoLossConfig));
        const QByteArray loss = SimLiveFields::without(49, pattern(lossSize, 7));
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_VideoLoss, loss), 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ExportImportConfig, block), int(Tavu_Result_NeedReboot));
        QByteArray restore = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        restore[8] = 1; // "Alarm Config"
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, restore), int(Tavu_Result_NeedReboot));

        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY2(rec->restartOnline(device), rec->missingStep());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a change could not be kept"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("keeps what it was to take up at its start"));
        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        QVERIFY(runSql(other, "ROLLBACK"));
        const auto pppoeOn = [&] {
            const QByteArray r = rec->readConfig(device, -1, Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)));
            return reinterpret_cast<const tagTavu_NetPPPoEConfig*>(r.constData())->bEnable != 0;
        };
        QCOMPARE(SimLiveFields::without(49, rec->readConfig(device, 1, Tavu_Cfg_VideoLoss, lossSize)), loss);
        QVERIFY(!pppoeOn());
        QCOMPARE(int(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, restore.size()).at(8)), 1);

        QVERIFY2(rec->rebootOnline(device), rec->missingStep());
        QVERIFY(SimLiveFields::without(49, rec->readConfig(device, 1, Tavu_Cfg_VideoLoss, lossSize)) != loss);
        QVERIFY(pppoeOn());
        QCOMPARE(int(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, restore.size()).at(8)), 0);
    }

    // "NTSC" saved on the general settings (position 1 of the device's list) is the video standard
    // of both encode records at once, kept or not, and of the pictures: CIF pictures of 240 lines,
    // also after a reboot and a restart; "PAL" brings 288 back.
    void ntscThenTheEncodeRecord()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        const int encodeSize = int(sizeof(tagTavu_EncodeConfigAll));
        const int generalSize = int(sizeof(tagTavu_SystemConfig));
        const std::size_t standardAt = offsetof(tagTavu_EncodeConfigAll, nVideoStandard);
        QByteArray encode = rec->readConfig(dvr, 2, Tavu_Cfg_Encode, encodeSize);
        reinterpret_cast<tagTavu_EncodeConfigAll*>(encode.data())->stLocalEncode[2].stMain[0].stVideo.nBitRate = 1024;
        QCOMPARE(rec->saveConfig(dvr, 2, Tavu_Cfg_Encode, encode), 1);
        QCOMPARE(openedPicture(dvr, 20, 2, 1), QSize(352, 288));
        for (const int standard : {1, 0}) {
            QByteArray general = rec->readConfig(dvr, -1, Tavu_Cfg_SystemGeneral, generalSize);
            QCOMPARE(QByteArray(reinterpret_cast<const tagTavu_SystemConfig*>(general.constData())->szVideoStandard[1]),
                     QByteArray("NTSC"));
            setIntAt(&general, offsetof(tagTavu_SystemConfig, nVideoStandard), standard);
            QCOMPARE(rec->saveConfig(dvr, -1, Tavu_Cfg_SystemGeneral, general), 1);
            for (int pass = 0; pass < 3; ++pass) {
                QCOMPARE(intAt(rec->readConfig(dvr, -1, Tavu_Cfg_SystemGeneral, generalSize),
                               offsetof(tagTavu_SystemConfig, nVideoStandard)),
                         standard);
                for (int command : {Tavu_Cfg_Encode, Tavu_Cfg_EncodeSnap}) {
                    const QByteArray read = rec->readConfig(dvr, 2, command, encodeSize);
                    QVERIFY2(intAt(read, standardAt) == standard,
                             qPrintable(QStringLiteral("%1, pass %2").arg(command).arg(pass)));
                    // The frame rates the page offers go up to the standard's.
                    for (const std::size_t fps : {offsetof(tagTavu_EncodeConfigAll, nMaxMainFPS),
                                                  offsetof(tagTavu_EncodeConfigAll, nMaxExtraFPS)})
                        QVERIFY2(intAt(read, fps) == (standard ? 30 : 25),
                                 qPrintable(QStringLiteral("%1, pass %2, at %3").arg(command).arg(pass).arg(fps)));
                }
                QCOMPARE(openedPicture(dvr, 20, 2, 1), QSize(352, standard ? 240 : 288));
                QCOMPARE(openedPicture(dvr, 21, 2, 0), QSize(944, 1080));
                QCOMPARE(intAt(rec->readConfig(dvr, 2, Tavu_Cfg_Encode, encodeSize),
                               offsetof(tagTavu_EncodeConfigAll, stLocalEncode) + 2 * sizeof(tagTavu_CHANNEL_ENCODE)
                                   + offsetof(tagTavu_VIDEO_FORMAT, nBitRate)),
                         1024);
                if (pass == 0)
                    QVERIFY2(rec->rebootOnline(dvr), rec->missingStep());
                else if (pass == 1)
                    QVERIFY2(rec->restartOnline(dvr), rec->missingStep());
            }
        }
    }

    // The fields the pages only read, which the Parts describe as what the device reports of itself:
    // a record saved with other bytes there keeps what was saved elsewhere and reads the device's own
    // there, also after a restart.
    void deviceReportInKeptRecords()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        using Net = tagTavu_NetCommonConfig;
        using System = tagTavu_SystemConfig;
        using Overlay = tagTavu_ChannelTitleConfig;
        using Ptz = tagTavu_PTZConfigAll;
        using Params = tagTavu_CameraParamAll;
        using Maintain = tagTavu_AutoMaintainConfig;
        struct Field {
            std::size_t offset;
            std::size_t size;
        };
        const auto entriesField = [](std::size_t offset, std::size_t stride, std::size_t size) {
            QList<Field> out;
            for (std::size_t i = 0; i < 5; ++i)
                out.append({offset + i * stride, size});
            return out;
        };
        const QList<QPair<int, QList<Field>>> reports = {
            // The support flags and the MAC address.
            {Tavu_Cfg_NetCommon, {{offsetof(Net, bSupportDHCP), 2}, {offsetof(Net, bSupportOnvif), 1},
                                  {offsetof(Net, bSupportOnvifProtect), 1}, {offsetof(Net, szMac), 35}}},
            // Whether it can record to an SD card or to USB.
            {Tavu_Cfg_Record, {{1, 2}}},
            // The time zone row, the languages and the video standards offered.
            {Tavu_Cfg_SystemGeneral, {{0, 1}, {offsetof(System, nLanguageNum), offsetof(System, nYear) - offsetof(System, nLanguageNum)}}},
            // The OSD and combined flags, the channel counts, the output resolutions offered.
            {Tavu_Cfg_ChannelTitle, {{offsetof(Overlay, bOsdSupport), 1}, {offsetof(Overlay, bCombined), 1},
                                     {offsetof(Overlay, nAnalogChannels), 8},
                                     {offsetof(Overlay, nResolutionCount), 4 + 32 * 10}}},
            // The power-on support and both lists of protocol names.
            {Tavu_Cfg_PTZ, {{offsetof(Ptz, bPowerOnSupport), 1}, {offsetof(Ptz, nPTZProtocolNum), 4 + 100 * 32},
                            {offsetof(Ptz, n485ProtocolNum), 4 + 100 * 32}}},
            // The capability bytes, the shutters, the lens correction's bounds and the fisheye mount.
            {Tavu_Cfg_CameraParam, {{0, 7}, {offsetof(Params, nShutterCount), 4}, {offsetof(Params, bNoRedFaceSupport), 6},
                                    {offsetof(Params, nFisheyeMount), 4}}},
            // Whether it can upgrade by itself, its firmware and what it found online.
            {Tavu_Cfg_AutoMaintain, {{0, 1}, {16, 1}, {offsetof(Maintain, szBuildName), 76},
                                     {offsetof(Maintain, nOnlineState), 156}}},
            // The server types and the alarm centre protocols offered, in each of the five entries
            // (the first and the last among them).
            {Tavu_Cfg_NetARSP, entriesField(offsetof(tagTavu_NetARSPEntry, szServerType), sizeof(tagTavu_NetARSPEntry), 67)},
            {Tavu_Cfg_NetAlarmCenter,
             entriesField(offsetof(tagTavu_NetAlarmCenterEntry, szProtocol), sizeof(tagTavu_NetAlarmCenterEntry), 67)},
            // The serial port's function names and their count.
            {Tavu_Cfg_UART, {{offsetof(tagTavu_UartConfig, nFunctionNum), 4 + 100 * 32}}},
        };
        for (const auto& report : reports) {
            const int command = report.first;
            const int size = TavuTest_CommandSize(command);
            const QByteArray device = rec->readConfig(dvr, 0, command, size);
            QVERIFY(!device.isEmpty());
            const QByteArray saved = pattern(size, command + 3);
            QCOMPARE(rec->saveConfig(dvr, 0, command, saved), 1);
            for (int pass = 0; pass < 2; ++pass) {
                const QByteArray read = rec->readConfig(dvr, 0, command, size);
                for (const Field& f : report.second)
                    QVERIFY2(read.mid(int(f.offset), int(f.size)) == device.mid(int(f.offset), int(f.size)),
                             qPrintable(QStringLiteral("%1 at %2").arg(command).arg(f.offset)));
                QCOMPARE(SimLiveFields::without(command, read), SimLiveFields::without(command, saved));
                if (pass == 0)
                    QVERIFY2(rec->restartOnline(dvr), rec->missingStep());
            }
        }
    }

    // A camera's configuration file imported into another camera: at the reboot the settings are the
    // file's, the network settings but for the camera's own address; its MAC address stays its own.
    void anotherCamerasFile()
    {
        const long parking = rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "parking");
        const long corridor = rec->addDevice("192.168.1.22", 1, Tavu_DevType_IPC, "corridor");
        QVERIFY(parking > 0 && corridor > 0);
        using Net = tagTavu_NetCommonConfig;
        const int size = int(sizeof(Net));
        const Net before = recordFrom<Net>(rec->readConfig(corridor, -1, Tavu_Cfg_NetCommon, size));
        Net net = recordFrom<Net>(rec->readConfig(parking, -1, Tavu_Cfg_NetCommon, size));
        net.nHttpPort = 8081;
        QCOMPARE(rec->saveConfig(parking, -1, Tavu_Cfg_NetCommon, bytesOf(net)), 1);
        const QByteArray file = rec->readConfig(parking, -1, Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)));
        QVERIFY(!file.isEmpty());
        QCOMPARE(rec->saveConfig(corridor, -1, Tavu_Cfg_ExportImportConfig, file), int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(corridor), rec->missingStep());
        for (int pass = 0; pass < 2; ++pass) {
            const Net after = recordFrom<Net>(rec->readConfig(corridor, -1, Tavu_Cfg_NetCommon, size));
            QCOMPARE(after.nHttpPort, 8081);
            QCOMPARE(QByteArray(after.szMac), QByteArray(before.szMac));
            QCOMPARE(QByteArray(after.szMac), QByteArray("02:1b:7c:00:01:16"));
            QCOMPARE(after.dwIP, before.dwIP);
            QCOMPARE(after.dwSubMask, before.dwSubMask);
            QCOMPARE(after.dwGateway, before.dwGateway);
            QVERIFY2(rec->restartOnline(corridor), rec->missingStep());
        }
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimRecordSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {"encode record then bit rates", &TestSimRecordSequences::encodeRecordThenBitRates},
            {"mirror saved on camera parameters shown in the colour record and the picture", &TestSimRecordSequences::mirrorSavedOnCameraParam},
            {"colour and mirror saved on the device entry reach the first channel's picture", &TestSimRecordSequences::colourSavedOnTheDeviceEntry},
            {QStringLiteral("restore by category"), &TestSimRecordSequences::restoreByCategory},
            {QStringLiteral("name reported"), &TestSimRecordSequences::nameReported},
            {QStringLiteral("import after export"), &TestSimRecordSequences::importAfterExport},
            {QStringLiteral("record settings restored by default"), &TestSimRecordSequences::recordRestoredByDefaults},
            {QStringLiteral("clock moved"), &TestSimRecordSequences::clockMoved},
            {QStringLiteral("encode saved on the device entry"), &TestSimRecordSequences::encodeSavedOnTheDeviceEntry},
            {QStringLiteral("removed and added again"), &TestSimRecordSequences::removedAndAddedAgain},
            {QStringLiteral("what a device makes of itself after it was removed and added again"),
             &TestSimRecordSequences::madeByTheDeviceAfterRemovedAndAddedAgain},
            {QStringLiteral("an old store's frozen head"), &TestSimRecordSequences::oldStoresFrozenHead},
            {QStringLiteral("a restart not kept leaves its requests"), &TestSimRecordSequences::restartNotKeptLeavesItsRequests},
            {QStringLiteral("NTSC then the encode record"), &TestSimRecordSequences::ntscThenTheEncodeRecord},
            {QStringLiteral("the device's own report in kept records"), &TestSimRecordSequences::deviceReportInKeptRecords},
            {QStringLiteral("another camera's file keeps the camera's address"), &TestSimRecordSequences::anotherCamerasFile},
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

KESTO_TEST(TestSimRecordSequences)
#include "tst_simrecordsequences.moc"
