// The device's configuration file: an export holds what the device keeps of its settings, an
// import of it is checked whole, kept for the device's next start and then takes the place of
// those settings; whatever is not such a file of this device's kind is refused and changes nothing.
#include "livefields.h"
#include "simsite.h"
#include "testregistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const int kCfgBlock = int(sizeof(tagTavu_ConfigFileBlock));
const int kCfgSystemSize = int(sizeof(tagTavu_SystemConfig));
const int kCfgRecordSize = int(sizeof(tagTavu_RecordConfig));
const std::size_t kCfgTimeFormat = offsetof(tagTavu_SystemConfig, nTimeFormat);

QByteArray cfgU32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// One entry of a file's body: kind, command or function, channel, name, data.
QByteArray cfgEntry(int kind, int key, int channel, const QByteArray& data, const QByteArray& name = QByteArray())
{
    return QByteArray(1, char(kind)) + cfgU32(quint32(key)) + cfgU32(quint32(channel)) + cfgU32(quint32(name.size())) + name
           + cfgU32(quint32(data.size())) + data;
}

// A file as the library writes them, of the body given (stated size and device type as given).
QByteArray cfgFile(int devType, const QByteArray& body, quint32 version = 1, qint64 statedBody = -1)
{
    const QByteArray payload = qCompress(body, 9).mid(4); // zlib stream without Qt's size prefix
    QByteArray file("TAVUCFG", 8);
    file += cfgU32(version) + cfgU32(quint32(devType)) + cfgU32(8) + cfgU32(0);
    file += cfgU32(quint32(statedBody >= 0 ? statedBody : body.size())) + cfgU32(quint32(payload.size()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(file);
    hash.addData(payload);
    return file + hash.result() + payload;
}

// The block of an import by data: a length (the file's unless given) and the file's bytes.
QByteArray cfgDataBlock(const QByteArray& file, qint64 length)
{
    QByteArray block(kCfgBlock, '\0');
    qToLittleEndian(length, block.data());
    block.replace(int(offsetof(tagTavu_ConfigFileBlock, szData)), qMin(file.size(), 65536), file.left(65536));
    return block;
}

QByteArray cfgDataBlock(const QByteArray& file)
{
    return cfgDataBlock(file, file.size());
}

// The block of a transfer by path.
QByteArray cfgPathBlock(const QString& path)
{
    QByteArray block(kCfgBlock, '\0');
    const QByteArray native = QFile::encodeName(path);
    qToLittleEndian(qint64(QFileInfo(path).size()), block.data());
    block.replace(int(offsetof(tagTavu_ConfigFileBlock, szData)), native.size(), native);
    return block;
}

QByteArray cfgRandomBytes(int size)
{
    QByteArray out(size, '\0');
    QRandomGenerator gen(4711);
    for (int i = 0; i < size; ++i)
        out[i] = char(gen.generate() & 0xff);
    return out;
}

} // namespace

class TestSimConfigFile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;
    QTemporaryDir m_files;
    long m_dvr = 0;

    int exportByPath(long device, const QString& path)
    {
        QByteArray block = cfgPathBlock(path);
        return Tavu_Client_GetDeviceConfig_V2(device, -1, Tavu_Cfg_ExportConfig, block.data(), kCfgBlock, -1);
    }

    // The file of an export by data; empty when the device gave none.
    QByteArray exportByData(long device)
    {
        const QByteArray block = rec->readConfigSync(device, -1, Tavu_Cfg_ExportImportConfig, kCfgBlock);
        if (block.isEmpty())
            return QByteArray();
        const qint64 length = qFromLittleEndian<qint64>(block.constData());
        return block.mid(int(offsetof(tagTavu_ConfigFileBlock, szData)), int(length));
    }

    int timeFormat(long device)
    {
        return intAt(rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, kCfgSystemSize), kCfgTimeFormat);
    }

    void setTimeFormat(long device, int value)
    {
        QByteArray system = rec->readConfigSync(device, -1, Tavu_Cfg_SystemGeneral, kCfgSystemSize);
        setIntAt(&system, kCfgTimeFormat, value);
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
    }

    // A file of the recorder whose body holds the entries given.
    QByteArray dvrFile(const QList<QByteArray>& entries)
    {
        QByteArray body = cfgU32(quint32(entries.size()));
        for (const QByteArray& e : entries)
            body += e;
        return cfgFile(Tavu_DevType_DVR, body);
    }

    // Files that are not a configuration file of the recorder, each by data.
    QList<QPair<QByteArray, QByteArray>> refusedBlocks()
    {
        const QByteArray good = dvrFile({cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'r'))});
        QByteArray flipped = good;
        flipped[flipped.size() - 3] = char(flipped.at(flipped.size() - 3) ^ 0x10);
        QByteArray header = good;
        header[16] = char(header.at(16) ^ 0x01); // a field nothing else checks
        QByteArray body = cfgU32(1) + cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'r'));
        QList<QPair<QByteArray, QByteArray>> out{
            {"garbage", cfgDataBlock(cfgRandomBytes(4000))},
            {"text of an older export", cfgDataBlock("[General]\nName=dvr\n")},
            {"cut inside the header", cfgDataBlock(good.left(40))},
            {"header only", cfgDataBlock(good.left(64))},
            {"last byte missing", cfgDataBlock(good.left(good.size() - 1))},
            {"a byte added", cfgDataBlock(good + 'x')},
            {"body changed after the checksum", cfgDataBlock(flipped)},
            {"header changed after the checksum", cfgDataBlock(header)},
            {"other device kind", cfgDataBlock(cfgFile(Tavu_DevType_IPC, body))},
            {"later format version", cfgDataBlock(cfgFile(Tavu_DevType_DVR, body, 2))},
            {"body larger than stated", cfgDataBlock(cfgFile(Tavu_DevType_DVR, body, 1, body.size() - 1))},
            {"body smaller than stated", cfgDataBlock(cfgFile(Tavu_DevType_DVR, body, 1, body.size() + 1))},
            {"huge stated body", cfgDataBlock(cfgFile(Tavu_DevType_DVR, body, 1, 0x7fffffff))},
            {"more entries than bytes", cfgDataBlock(cfgFile(Tavu_DevType_DVR, cfgU32(1000)))},
            {"bytes after the entries", cfgDataBlock(cfgFile(Tavu_DevType_DVR, body + "z"))},
            {"record of another size", cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(100, 'r'))}))},
            {"record on a channel the device lacks",
             cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_Record, 8, QByteArray(kCfgRecordSize, 'r'))}))},
            {"device record on a channel",
             cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_SystemGeneral, 0, QByteArray(kCfgSystemSize, 's'))}))},
            {"the same record twice", cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'r')),
                                                         cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'q'))}))},
            {"accounts", cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_UserManager, -1,
                                                  QByteArray(int(sizeof(tagTavu_UserManageInfo)), '\0'))}))},
            {"pending restore", cfgDataBlock(dvrFile({cfgEntry(1, Tavu_Cfg_RestoreDefault, -1, QByteArray(14, '\1'))}))},
            {"unknown cfgEntry kind", cfgDataBlock(dvrFile({cfgEntry(9, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'r'))}))},
            {"named configuration not JSON", cfgDataBlock(dvrFile({cfgEntry(2, 0, 0, "{not json", "SystemInfo")}))},
            {"named configuration without a name", cfgDataBlock(dvrFile({cfgEntry(2, 0, 0, "{\"v\":1}")}))},
            {"setting by function of another size", cfgDataBlock(dvrFile({cfgEntry(3, 0, 0, QByteArray(5, '\0'))}))},
            {"no length", cfgDataBlock(good, 0)},
            {"negative length", cfgDataBlock(good, -5)},
            {"length past the block", cfgDataBlock(good, 65537)},
        };
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }

    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
        TavuTest_SetRestartTime(200);
        m_dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(m_dvr > 0);
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
        TavuTest_SetRestartTime(0);
    }

    // A device with nothing saved exports an empty file of its kind; what it saves is in the next.
    void exportHoldsTheSavedSettings()
    {
        const QByteArray empty = exportByData(m_dvr);
        QVERIFY(empty.startsWith(QByteArray("TAVUCFG", 8)));
        QCOMPARE(qFromLittleEndian<qint32>(empty.constData() + 12), qint32(Tavu_DevType_DVR));
        QCOMPARE(qUncompress(QByteArray("\0\0\0\4", 4) + empty.mid(64)), cfgU32(0)); // no cfgEntry
        setTimeFormat(m_dvr, 1);
        const QByteArray saved = exportByData(m_dvr);
        QVERIFY(saved.size() > empty.size());
        // The block also names the device.
        const QByteArray block = rec->readConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, kCfgBlock);
        QCOMPARE(QByteArray(block.constData() + offsetof(tagTavu_ConfigFileBlock, szName)), QByteArray("dvr"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<QList<int>>("records"); // of every channel, saved on channel 2 before the export
        QTest::newRow("by data") << false << QList<int>();
        QTest::newRow("by path") << true << QList<int>();
        const QList<int> encode{Tavu_Cfg_Encode, Tavu_Cfg_EncodeSnap};
        QTest::newRow("encode records by data") << false << encode;
        QTest::newRow("encode records by path") << true << encode;
    }

    // A record of every channel as a page saves it on channel 2, with the channel's main stream at a
    // bit rate and quality of its own.
    QByteArray saveOnChannel2(int command, int rate)
    {
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QByteArray record = rec->readConfigSync(m_dvr, 2, command, size);
        auto& main = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo;
        main.nBitRate = rate;
        main.nQuality = rate % 6 + 1;
        if (rec->saveConfigSync(m_dvr, 2, command, record) != 1)
            return QByteArray();
        return SimLiveFields::without(command, rec->readConfigSync(m_dvr, 2, command, size));
    }

    // Exported, changed, imported: nothing changes until the device starts again, then its
    // settings are the file's: saved ones back, ones saved since forgotten, the import done.
    void roundTrip()
    {
        QFETCH(bool, byPath);
        QFETCH(QList<int>, records);
        setTimeFormat(m_dvr, 1);
        const QByteArray onChannel3 = cfgRandomBytes(kCfgRecordSize);
        QCOMPARE(rec->saveConfigSync(m_dvr, 3, Tavu_Cfg_Record, onChannel3), 1);
        const QByteArray videoLoss = rec->readConfigSync(m_dvr, 5, Tavu_Cfg_VideoLoss, 2584);
        QMap<int, QByteArray> exported;
        for (int command : records) {
            exported[command] = saveOnChannel2(command, 3072);
            QVERIFY(!exported[command].isEmpty());
        }
        const QString path = m_files.filePath(QStringLiteral("dvr.cfg"));
        QByteArray file;
        if (byPath) {
            QCOMPARE(exportByPath(m_dvr, path), 1);
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            file = written.readAll();
        } else {
            file = exportByData(m_dvr);
        }
        QVERIFY(file.startsWith(QByteArray("TAVUCFG", 8)));

        setTimeFormat(m_dvr, 0);
        QCOMPARE(rec->saveConfigSync(m_dvr, 3, Tavu_Cfg_Record, QByteArray(kCfgRecordSize, 'c')), 1);
        QCOMPARE(rec->saveConfigSync(m_dvr, 5, Tavu_Cfg_VideoLoss, QByteArray(2584, 'v')), 1);
        for (int command : records)
            QVERIFY(saveOnChannel2(command, 512) != exported[command]);
        const int r = byPath ? rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ImportConfig, cfgPathBlock(path))
                             : rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, cfgDataBlock(file));
        QCOMPARE(r, int(Tavu_Result_NeedReboot));
        QCOMPARE(timeFormat(m_dvr), 0);
        QVERIFY2(rec->rebootOnline(m_dvr), rec->missingStep());
        QCOMPARE(timeFormat(m_dvr), 1);
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_Record, rec->readConfigSync(m_dvr, 3, Tavu_Cfg_Record, kCfgRecordSize)),
                 SimLiveFields::without(Tavu_Cfg_Record, onChannel3));
        QCOMPARE(rec->readConfigSync(m_dvr, 5, Tavu_Cfg_VideoLoss, 2584), videoLoss);
        for (int command : records)
            QVERIFY2(SimLiveFields::without(command, rec->readConfigSync(m_dvr, 2, command, int(sizeof(tagTavu_EncodeConfigAll))))
                         == exported[command],
                     qPrintable(QString::number(command)));
        // Taken up once: a change after it stays through the next reboot.
        setTimeFormat(m_dvr, 0);
        QVERIFY2(rec->rebootOnline(m_dvr), rec->missingStep());
        QCOMPARE(timeFormat(m_dvr), 0);
    }

    // The file carries what the store keeps beside the records: the AI box's named configuration.
    void namedConfigurationsTravel()
    {
        const long box = rec->addDevice("192.168.1.40", 8, 0, "box");
        QVERIFY(box > 0);
        auto saveSlot = [box](QByteArray text) {
            tagTavu_JsonConfigRequest set;
            std::memset(&set, 0, sizeof set);
            set.pInJson = text.data();
            set.nInLen = text.size() + 1;
            qstrncpy(set.szName, "NetWork.AIBoxDeviceConnInfo.[1]", sizeof set.szName);
            return Tavu_Client_SetDeviceConfig_V2(box, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&set), sizeof set);
        };
        auto slotAddress = [box]() {
            QByteArray out(10240, '\0');
            tagTavu_JsonConfigRequest get;
            std::memset(&get, 0, sizeof get);
            get.pOutJson = out.data();
            get.nOutSize = out.size();
            qstrncpy(get.szName, "NetWork.AIBoxDeviceConnInfo.[1]", sizeof get.szName);
            Tavu_Client_GetDeviceConfig_V2(box, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&get), sizeof get, -1);
            return out;
        };
        QCOMPARE(saveSlot("{\"DevInfo\":{\"Enable\":true,\"IPAddress\":\"192.168.1.77\"}}"), 1);
        const QByteArray file = exportByData(box);
        QCOMPARE(saveSlot("{\"DevInfo\":{\"Enable\":true,\"IPAddress\":\"192.168.1.99\"}}"), 1);
        QCOMPARE(rec->saveConfigSync(box, -1, Tavu_Cfg_ExportImportConfig, cfgDataBlock(file)),
                 int(Tavu_Result_NeedReboot));
        QVERIFY(slotAddress().contains("192.168.1.99"));
        QVERIFY2(rec->rebootOnline(box), rec->missingStep());
        QVERIFY(slotAddress().contains("192.168.1.77"));
    }

    void refusedByData_data()
    {
        QTest::addColumn<QByteArray>("block");
        for (const auto& row : refusedBlocks())
            QTest::newRow(row.first.constData()) << row.second;
    }

    // Each is refused as it is sent.
    void refusedByData()
    {
        QFETCH(QByteArray, block);
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, block), int(Tavu_Result_InvalidParam));
    }

    void refusedByPath_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"missing", "folder", "fifo", "link to the file", "link to a device", "device",
                                 "larger than a file may be", "empty", "no path"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // A path names a regular file or nothing the device reads: never a FIFO (no waiting for a
    // writer), a device or a link, nothing past the size a file may have.
    void refusedByPath()
    {
        QFETCH(QString, kind);
        const QString good = m_files.filePath(QStringLiteral("good.cfg"));
        QCOMPARE(exportByPath(m_dvr, good), 1);
        const QString path = m_files.filePath(kind + QStringLiteral(".cfg"));
        QFile::remove(path);
        const QByteArray native = QFile::encodeName(path);
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == "link to the file")
            QVERIFY(QFile::link(good, path));
        else if (kind == "link to a device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == "larger than a file may be") {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(17LL * 1024 * 1024));
        } else if (kind == "empty") {
            QFile empty(path);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        const QString asked = kind == "device" ? QStringLiteral("/dev/zero") : kind == "no path" ? QString() : path;
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ImportConfig, cfgPathBlock(asked)),
                 int(Tavu_Result_InvalidParam));
        if (kind == "folder")
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    // Nothing of a refused file is taken up at the next start.
    void refusedFilesChangeNothing()
    {
        setTimeFormat(m_dvr, 1);
        const QByteArray recordBefore = rec->readConfigSync(m_dvr, 2, Tavu_Cfg_Record, kCfgRecordSize);
        for (const auto& row : refusedBlocks())
            QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, row.second),
                     int(Tavu_Result_InvalidParam));
        QVERIFY2(rec->rebootOnline(m_dvr), rec->missingStep());
        QCOMPARE(timeFormat(m_dvr), 1);
        QCOMPARE(rec->readConfigSync(m_dvr, 2, Tavu_Cfg_Record, kCfgRecordSize), recordBefore);
    }

    // A file of another recorder of the same kind is taken; one refused later leaves the one
    // taken before in place.
    void refusedFileKeepsTheOneTaken()
    {
        const QByteArray file = dvrFile({cfgEntry(1, Tavu_Cfg_Record, 2, QByteArray(kCfgRecordSize, 'r'))});
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, cfgDataBlock(file)),
                 int(Tavu_Result_NeedReboot));
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ExportImportConfig, cfgDataBlock("garbage")),
                 int(Tavu_Result_InvalidParam));
        QVERIFY2(rec->rebootOnline(m_dvr), rec->missingStep());
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_Record, rec->readConfigSync(m_dvr, 2, Tavu_Cfg_Record, kCfgRecordSize)),
                 SimLiveFields::without(Tavu_Cfg_Record, QByteArray(kCfgRecordSize, 'r')));
    }

    // More than one block holds is not cut: the export by data gives nothing, the one by path the
    // whole file, which imports by path.
    void largerThanABlock()
    {
        const QByteArray noise = cfgRandomBytes(int(sizeof(tagTavu_ChannelTitleConfig)));
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ChannelTitle, noise), 1);
        QByteArray block(kCfgBlock, '\x55');
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_ExportImportConfig, block.data(), kCfgBlock, -1),
                 int(Tavu_Result_NotSupported));
        QCOMPARE(block, QByteArray(kCfgBlock, '\x55'));
        const QString path = m_files.filePath(QStringLiteral("large.cfg"));
        QCOMPARE(exportByPath(m_dvr, path), 1);
        QVERIFY(QFileInfo(path).size() > 65536);
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ChannelTitle, QByteArray(noise.size(), 'n')), 1);
        QCOMPARE(rec->saveConfigSync(m_dvr, -1, Tavu_Cfg_ImportConfig, cfgPathBlock(path)),
                 int(Tavu_Result_NeedReboot));
        QVERIFY2(rec->rebootOnline(m_dvr), rec->missingStep());
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_ChannelTitle,
                                        rec->readConfigSync(m_dvr, 0, Tavu_Cfg_ChannelTitle, noise.size())),
                 SimLiveFields::without(Tavu_Cfg_ChannelTitle, noise));
    }

    void exportRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << "link";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }

    // An export by path writes a regular file in place of nothing or a regular file, never
    // through a link or into a FIFO or folder; what stood there stays.
    void exportRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        const QString target = m_files.filePath(QStringLiteral("target.txt"));
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("keep");
        t.close();
        const QString path = m_files.filePath(QStringLiteral("out-") + kind + QStringLiteral(".cfg"));
        if (kind == "link")
            QVERIFY(QFile::link(target, path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        QCOMPARE(exportByPath(m_dvr, path), int(Tavu_Result_InvalidParam));
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), QByteArray("keep"));
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(!S_ISREG(st.st_mode));
        // A regular file is replaced whole.
        const QString plain = m_files.filePath(QStringLiteral("plain.cfg"));
        QFile p(plain);
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.write(QByteArray(100000, 'o'));
        p.close();
        QCOMPARE(exportByPath(m_dvr, plain), 1);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith(QByteArray("TAVUCFG", 8)));
        QVERIFY(p.size() < 100000);
    }
};

KESTO_TEST(TestSimConfigFile)
#include "tst_simconfigfile.moc"
