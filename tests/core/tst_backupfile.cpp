/*
 * Tests the export of the device list to an XML file and the reader that takes such a file back. A
 * Site plays the device library: the two seams look up devices and groups in it, while the global
 * data holds only the ids to be exported. A test fills the site, adds ids to the global data and
 * exports, then examines the raw bytes, the parsed XML or the entries read back. Both the site and
 * the global data are renewed for each test, but the temporary folder is shared, so files from
 * earlier tests stay in it.
 */
#include "testregistry.h"

#include "core/cseams.h"
#include "core/ckestocipher.h"
#include "core/globaldata.h"
#include "devicemanager/cdevicebackupfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <tinyxml2.h>

#include <cstring>

namespace {

// What the simulated library knows, by id. An id added to the global data but absent here stands
// for a device the library no longer has.
struct Site {
    QMap<long, Tavu_DeviceInfo> devices;
    QMap<long, QByteArray> groups;
};
// Lets the capture-free seam lambdas reach the running test's site. It is valid only between
// init() and cleanup().
Site* s_site = nullptr;

// Fills a fixed field as the library would: zeros first, then at most N bytes. A text of N bytes
// or more is cut and leaves no terminator, so readers have to bound the field by its size.
template <int N> void put(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), N)));
}

Tavu_DeviceInfo device(long id, long group, const QByteArray& name, const QByteArray& password)
{
    Tavu_DeviceInfo d;
    d.lDeviceID = id;
    d.lGroupID = group;
    put(d.szDevName, name);
    put(d.szIP, "192.168.1." + QByteArray::number(int(id)));
    put(d.szSerialNo, "SN" + QByteArray::number(int(id)));
    put(d.szPassword, password);
    d.nPort = 34567 + int(id);
    d.nLoginType = 1;
    d.nVendor = 3;
    d.nDevType = 5;
    d.nChannelNum = 8;
    // Differs from nChannelNum so that an exported count of 8 shows the extra channels were left
    // out; adding them would give 12.
    d.nExtChannelNum = 4;
    return d;
}

} // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Site m_site;

    static CGlobalData* gd() { return CGlobalData::Instance(); }

    // Only the id is set. Name, address and password in the export therefore come from the seam
    // and not from this object.
    void addToMap(long id)
    {
        auto* info = new DEVICE_INFO;
        info->lDeviceID = id;
        // The object is handed over here; the tests do not delete it.
        gd()->AddDevice(info);
    }

    // An empty result means the export failed, so callers check it before they open the file.
    QString exportFile(const QString& name)
    {
        const QString path = m_dir.path() + "/" + name;
        if (!gd()->BackupDeviceInfo(path))
            return QString();
        return path;
    }

private slots:
    void init()
    {
        m_site = Site();
        s_site = &m_site;
        // Answers like the library: 1 for success, a negative number for an unknown id, with the
        // output structure left as it was.
        CSeams::get().deviceInfo = [](long id, Tavu_DeviceInfo* p) {
            if (!s_site->devices.contains(id))
                return -2;
            *p = s_site->devices.value(id);
            return 1;
        };
        CSeams::get().groupInfo = [](long id, Tavu_DeviceGroupInfo* p) {
            if (!s_site->groups.contains(id))
                return -1;
            p->lGroupID = id;
            // put() cuts a group name to the field, so names in the tests should be shorter than
            // it to keep their terminator.
            put(p->szGroupName, s_site->groups.value(id));
            return 1;
        };
    }

    void cleanup()
    {
        // Discards the ids added by this test while the site is still reachable; the next test
        // starts with an empty device map.
        CGlobalData::UnInstance();
        s_site = nullptr;
    }

    // The file carries the devices' passwords: no one but its owner reads it, also when it replaces
    // a file others could read.
    void fileIsOwnerOnly()
    {
        const QString path = m_dir.path() + "/shared_Device.xml";
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // The old file is readable by group and others on purpose: an export that merely rewrote
        // it in place would keep these rights.
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                   | QFileDevice::ReadOther));
        QVERIFY(gd()->BackupDeviceInfo(path));
        // Qt also reports the rights of the current user, which repeat the owner's when the two
        // are the same. They are masked out so that only owner, group and others are compared.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void noDeviceGivesAnEmptyRoot()
    {
        const QString path = exportFile("empty_Device.xml");
        QVERIFY(!path.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
        QVERIFY(!text.contains("standalone"));
        // The space before the slash is part of the expected bytes; a parser would not notice its
        // absence.
        QVERIFY(text.contains("<DeviceManager />"));
    }

    void attributesInOrderEscapedAndEnciphered()
    {
        m_site.groups.insert(2, "Hall & \"East\"");
        m_site.devices.insert(7, device(7, 2, "Gate <A> & \"B\" 'c'", "se<cr>et&1"));
        m_site.devices.insert(3, device(3, 99, "Lobby", "")); // group no longer exists
        // Needs a 64-bit long. The group id does not fit 32 bits, and its low half is 5, a group
        // that does not exist here. The name "Far" can thus be found only by looking up the full
        // id.
        Tavu_DeviceInfo big = device(12, (1L << 32) + 5, "Big group", "12345678");
        m_site.devices.insert(12, big);
        m_site.groups.insert((1L << 32) + 5, "Far");
        // Added out of order, so that the ascending order checked below cannot come from the order
        // of adding.
        addToMap(12);
        addToMap(7);
        addToMap(3);
        addToMap(40); // the library does not know it: left out

        const QString path = exportFile("a_Device.xml");
        QVERIFY(!path.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        // Checked on the raw bytes, because the parser would undo the escaping and hide how it was
        // written.
        QVERIFY(raw.contains("Gate &lt;A&gt; &amp; &quot;B&quot;"));

        tinyxml2::XMLDocument doc;
        QCOMPARE(doc.Parse(raw.constData(), size_t(raw.size())), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* root = doc.RootElement();
        QVERIFY(root);
        QCOMPARE(QByteArray(root->Value()), QByteArray("DeviceManager"));
        QVERIFY(!root->FirstAttribute());

        // The sequence itself is compared, so a new, absent or moved attribute fails the test.
        const QList<QByteArray> order{"GroupName", "Name", "IP",      "SN",     "Port",     "UserName",
                                      "GroupID",   "Password", "LoginType", "Vendor", "DevcType", "ChanNum"};
        QList<long> ids;
        for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            QCOMPARE(QByteArray(e->Value()), QByteArray("Device"));
            QList<QByteArray> names;
            for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
                names << a->Name();
            QCOMPARE(names, order);
            // device() wrote the serial number as "SN" and the id, so cutting two characters gives
            // the id back.
            ids << QByteArray(e->Attribute("SN")).mid(2).toLong();
        }
        QCOMPARE(ids, (QList<long>{3, 7, 12})); // ascending device ids

        // Id 3 comes first. Its group 99 is unknown to the site, which leaves the name empty but
        // still writes the id.
        const tinyxml2::XMLElement* lobby = root->FirstChildElement();
        QCOMPARE(QByteArray(lobby->Attribute("GroupName")), QByteArray());
        QCOMPARE(QByteArray(lobby->Attribute("GroupID")), QByteArray("99"));

        const tinyxml2::XMLElement* gate = lobby->NextSiblingElement();
        QCOMPARE(QByteArray(gate->Attribute("Name")), QByteArray("Gate <A> & \"B\" 'c'"));
        QCOMPARE(QByteArray(gate->Attribute("GroupName")), QByteArray("Hall & \"East\""));
        QCOMPARE(QByteArray(gate->Attribute("IP")), QByteArray("192.168.1.7"));
        QCOMPARE(QByteArray(gate->Attribute("Port")), QByteArray("34574"));
        QCOMPARE(QByteArray(gate->Attribute("UserName")), QByteArray("admin"));
        QCOMPARE(QByteArray(gate->Attribute("LoginType")), QByteArray("1"));
        QCOMPARE(QByteArray(gate->Attribute("Vendor")), QByteArray("3"));
        QCOMPARE(QByteArray(gate->Attribute("DevcType")), QByteArray("5"));
        QCOMPARE(QByteArray(gate->Attribute("ChanNum")), QByteArray("8")); // extra channels not counted

        const QByteArray cipher = gate->Attribute("Password");
        QVERIFY(!cipher.contains("se<cr>et"));
        char expected[256] = {};
        // The expected text is made with the same key as the export, so the test does not depend
        // on a fixed cipher text. The ten characters fill two blocks of 8 bytes, which is 32
        // digits and fits the buffer easily.
        EncryptStringEX("se<cr>et&1", expected);
        QCOMPARE(cipher, QByteArray(expected));
        char plain[96] = {};
        QVERIFY(DecryptStringEX(cipher.constData(), plain, sizeof plain));
        QCOMPARE(QByteArray(plain), QByteArray("se<cr>et&1"));

        const tinyxml2::XMLElement* far = gate->NextSiblingElement();
        QCOMPARE(QByteArray(far->Attribute("GroupID")), QByteArray("5")); // cut to 32 bits
        QCOMPARE(QByteArray(far->Attribute("GroupName")), QByteArray("Far"));
        QCOMPARE(QByteArray(far->Attribute("Password")).size(), 32); // 8 bytes: two blocks
    }

    // Other installations read the file: its bytes stay as they have always been.
    void exportKeepsItsBytes()
    {
        m_site.groups.insert(2, "Hall & \"East\"");
        m_site.devices.insert(7, device(7, 2, "Gate <A>", "12345678"));
        addToMap(7);
        const QString path = exportFile("bytes_Device.xml");
        QVERIFY(!path.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        char cipher[256] = {};
        EncryptStringEX("12345678", cipher);
        // The comparison covers indentation, line ends and quote signs, which parsing would hide:
        // GroupName stands in single quotes, the other attributes in double quotes. Only the
        // password is computed, the rest is literal.
        QCOMPARE(f.readAll(),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DeviceManager>\n"
                 "    <Device GroupName='Hall &amp; &quot;East&quot;' Name=\"Gate &lt;A&gt;\" IP=\"192.168.1.7\" "
                 "SN=\"SN7\" Port=\"34574\" UserName=\"admin\" GroupID=\"2\" Password=\""
                     + QByteArray(cipher)
                     + "\" LoginType=\"1\" Vendor=\"3\" DevcType=\"5\" ChanNum=\"8\" />\n"
                       "</DeviceManager>\n");

        // The reader must undo both layers, the XML escaping and the cipher, to give back the
        // values put into the site.
        QList<CDeviceBackupFile::Entry> entries;
        QString error;
        QVERIFY2(CDeviceBackupFile::read(path, &entries, &error), qPrintable(error));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].strGroupName, QString("Hall & \"East\""));
        QCOMPARE(entries[0].strName, QString("Gate <A>"));
        QCOMPARE(entries[0].strPassword, QString("12345678"));
        QCOMPARE(entries[0].nPort, 34574);
    }

    // Hostile or damaged files are refused as a whole with a reason; nothing is handed out.
    void hostileFilesRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The elements are opened and never closed, so the depth grows with each one. The reader
        // has to refuse this with an error rather than run out of stack.
        QByteArray deep = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DeviceManager>";
        for (int i = 0; i < 40000; ++i)
            deep += "<Device>";
        QTest::newRow("40000 nested elements") << deep;
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\" ?><DeviceManager><Device GroupName=\"a");
        QTest::newRow("cut in a reference") << QByteArray("<DeviceManager><Device GroupName=\"&#x");
        // The length is given because the text would otherwise end at the first zero: 16
        // characters of XML and 3 zero bytes make 19.
        QTest::newRow("null bytes") << QByteArray("<DeviceManager/>\0\0\0", 19);
        // This row and the next are well-formed XML, so they can be refused only by a check of the
        // structure.
        QTest::newRow("other root") << QByteArray("<Devices/>");
        QTest::newRow("nested device") << QByteArray("<DeviceManager><Device><Device/></Device></DeviceManager>");
    }
    void hostileFilesRefused()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.path() + "/hostile_Device.xml";
        QFile f(path);
        // The rows share one file name in the shared folder; truncating removes what a longer row
        // left behind.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        // Starts with one entry, so that both clearing the list and adding to it before the
        // failure would show.
        QList<CDeviceBackupFile::Entry> entries{CDeviceBackupFile::Entry()};
        QString error;
        QVERIFY(!CDeviceBackupFile::read(path, &entries, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries.size(), 1); // untouched
    }

    void fullPasswordFieldIsBounded()
    {
        Tavu_DeviceInfo d = device(1, 0, "Full", QByteArray());
        // Fills the field to its last byte, past what put() is normally used for. The export must
        // stop at the field size instead of searching for a terminator.
        std::memset(d.szPassword, 'p', sizeof d.szPassword); // no terminator in the field
        m_site.devices.insert(1, d);
        addToMap(1);
        const QString path = exportFile("full_Device.xml");
        QVERIFY(!path.isEmpty());
        tinyxml2::XMLDocument doc;
        QCOMPARE(doc.LoadFile(path.toLocal8Bit().constData()), tinyxml2::XML_SUCCESS);
        const QByteArray cipher = doc.RootElement()->FirstChildElement()->Attribute("Password");
        char plain[96] = {};
        QVERIFY(DecryptStringEX(cipher.constData(), plain, sizeof plain));
        // The field holds 64 bytes, and all of them must come back without anything from the
        // fields behind it.
        QCOMPARE(QByteArray(plain), QByteArray(64, 'p'));
    }

    void unwritablePathFailsAndLeavesNothing()
    {
        m_site.devices.insert(1, device(1, 0, "One", "pw"));
        addToMap(1);
        QVERIFY(!gd()->BackupDeviceInfo(m_dir.path() + "/missing/folder/x_Device.xml"));
        // The export must not create folders on the way to the file.
        QVERIFY(!QFileInfo::exists(m_dir.path() + "/missing"));

        // A path that names a folder cannot be replaced by the file.
        const QString folder = m_dir.path() + "/taken_Device.xml";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!gd()->BackupDeviceInfo(folder));
        QVERIFY(QFileInfo(folder).isDir());

        // A successful export leaves only the file, no temporary beside it.
        const QString sub = m_dir.path() + "/out";
        QVERIFY(QDir().mkpath(sub));
        QVERIFY(gd()->BackupDeviceInfo(sub + "/b_Device.xml"));
        // Hidden files are listed too, since a temporary file may carry a name that starts with a
        // dot.
        QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"b_Device.xml"});
    }
};

KESTO_TEST(TestBackupFile)
#include "tst_backupfile.moc"
