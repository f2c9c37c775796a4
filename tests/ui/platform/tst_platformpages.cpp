// The platform, messaging and transmission tabs of the network container on the simulated site:
// which tabs each kind of device offers and in which order, a save and a second read for every
// record, the checks that refuse a save, the IPv6 gate, the keyboard's lists, the SIP platform's
// entry editor, the VPN's two modes, and what a failed read leaves.
#include "../network/netpagefixture.h"
#include "testregistry.h"

#include "core/cmainini.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "deviceconfig/platform/cnetdomainserversetconfig.h"
#include "deviceconfig/platform/cnetfarsightconfig.h"
#include "deviceconfig/platform/cnetipv6config.h"
#include "deviceconfig/platform/cnetkeyboardconfig.h"
#include "deviceconfig/platform/cnetlocalsdkplatformconfig.h"
#include "deviceconfig/platform/cnetphoneconfig.h"
#include "deviceconfig/platform/cnetphonemultimediamsgconfig.h"
#include "deviceconfig/platform/cnetpmsconfig.h"
#include "deviceconfig/platform/cnetserialtransconfig.h"
#include "deviceconfig/platform/cnetspvmnconfig.h"
#include "deviceconfig/platform/cnetvpnconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <climits>
#include <cstring>

using namespace KestoTest;
using namespace NetTest;

namespace {

// Tab numbers of the container.
enum {
    // These are identifiers handed to open(), not positions in the tab bar: with its gate set, the
    // serial tab is number 15 here, yet tabOrder() finds "TransFunction" at index 3 of the bar.
    kIPv6 = 2,
    kSerialTrans = 15,
    kDomainServer = 19,
    kFarsight = 20,
    kKeyBoard = 21,
    kLocalSDK = 22,
    kPhone = 23,
    kMMS = 24,
    kSPVMN = 25,
    kVPN = 26,
    kPMS = 27,
};

// The filter for tabsPerDeviceKind(). A text missing from this list is dropped from the tabs shown
// before they are compared, so a new platform tab has to be entered here as well as in the
// expected rows, or its appearance goes unnoticed.
const char* const kPlatformTabs[] = {"IPV6",  "TransFunction", "Domain Server", "Farsight", "Key Board",
                                     "LocalSDKPlatForm", "Phone", "PhoneMultiMsg", "SPVMN", "VPN", "PMS"};

// Returns the texts of the whole bar from left to right, the other network tabs included.
// tabOrder() compares this list as it is; tabsPerDeviceKind() filters it first.
QStringList platformTabTexts(CNetworkConfig* container)
{
    QStringList out;
    for (int i = 0; i < container->tabWidget()->count(); ++i)
        out << container->tabWidget()->tabText(i);
    return out;
}

// findChild gives nullptr when no line edit has that object name, and the callers use the result
// without looking at it, so the name must match the form's exactly, odd spellings such as
// "lineEditEffctive" included.
QLineEdit* platformEdit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

// Views the bytes as a record in place, without a copy or a length check: data must hold at least
// sizeof(Record) bytes and outlive the reference. Using it on a temporary, as pmsClearRequest()
// does, works because the field is read within the same full expression.
template <typename Record>
const Record& as(const QByteArray& data)
{
    return *reinterpret_cast<const Record*>(data.constData());
}

// Reads four bytes in the machine's own byte order. It goes through memcpy because offset need not
// be aligned: validation_data() reads at 258. The caller must keep offset + 4 within the data.
int intAt(const QByteArray& data, int offset)
{
    int v = 0;
    std::memcpy(&v, data.constData() + offset, sizeof v);
    return v;
}

// Stops at the first zero byte or after width bytes, whichever comes first, so a field filled to
// its last byte is read without running into the field behind it.
QString textAt(const QByteArray& data, int offset, int width)
{
    return QString::fromLocal8Bit(data.constData() + offset, int(qstrnlen(data.constData() + offset, uint(width))));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a partner named
// *_data once for each row of it. The tests share one site, so a record stored by one is what the
// next finds. Tests that would spoil a later one, such as tabOrder() with its cleared gates,
// therefore put the original bytes back at their end.
class TestPlatformPages : public QObject
{
    Q_OBJECT

private:
    // Started once before the first test and stopped after the last. It supplies the ids of the
    // three devices, dvr, nvr and camera, and takes the records that the tests plant on them.
    Site m_site;

    // Gives nullptr both when the device has no such tab and when the tab's record has not been
    // loaded, so one QVERIFY on the result covers both cases. The tests call it again after a save
    // or a store to bring a new read into the form.
    CConfigPageBase* open(long device, int nTab)
    {
        auto* page = m_site.tab<CConfigPageBase>(device, nTab);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    // Asks the device through the client library, past the page and its buffer, so a test can tell
    // what was really saved from what the form merely holds. nSize must be the full length of the
    // record, since the buffer is made exactly that large.
    QByteArray deviceRecord(long device, int nType, int nSize)
    {
        QByteArray data(nSize, '\0');
        Tavu_Client_GetDeviceConfig_V2(device, -1, nType, data.data(), nSize, -1);
        return data;
    }

    // For records held as raw bytes, which is how a test puts an original back unchanged. Tests
    // that build a typed struct call m_site.store() themselves.
    bool storeRecord(long device, int nType, const QByteArray& data)
    {
        return m_site.store(device, nType, data);
    }

private slots:
    // When this check fails, Qt Test runs none of the tests below, so they may take a started site
    // for granted.
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    // Qt Test calls this before every data row as well as before every test, so a toast compared
    // in one row cannot be left over from the row before.
    void init() { clearToast(); }

    // Which of the tabs each kind of device of the site offers.
    void tabsPerDeviceKind_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("tabs");
        const QStringList all{"IPV6", "TransFunction", "Domain Server", "Farsight", "Key Board", "LocalSDKPlatForm",
                              "Phone", "PhoneMultiMsg", "SPVMN", "VPN", "PMS"};
        QTest::newRow("DVR") << "dvr" << all;
        QTest::newRow("NVR") << "nvr" << all;
        // The camera lacks four of the eleven: "Farsight", "Key Board", "Phone" and
        // "PhoneMultiMsg". The remaining seven keep the order they have on the recorders.
        QTest::newRow("camera") << "camera"
                                << QStringList{"IPV6", "TransFunction", "Domain Server", "LocalSDKPlatForm", "SPVMN",
                                               "VPN", "PMS"};
    }
    // Opens the container for one device, drops the tabs that are not in kPlatformTabs, such as
    // "TCP/IP", and compares what is left. The comparison is of lists, so a tab in the wrong place
    // fails as well as a missing one.
    void tabsPerDeviceKind()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, tabs);
        // Any text other than "dvr" and "nvr" ends at the camera, so a row for a further device
        // needs its own branch here.
        const long id = device == "dvr" ? m_site.dvr : device == "nvr" ? m_site.nvr : m_site.camera;
        QStringList shown = platformTabTexts(m_site.network(id));
        QStringList known;
        for (const char* t : kPlatformTabs)
            known << QLatin1String(t);
        // remove_if keeps the remaining texts in their order, which the comparison below depends
        // on.
        shown.erase(std::remove_if(shown.begin(), shown.end(), [&](const QString& s) { return !known.contains(s); }),
                    shown.end());
        QCOMPARE(shown, tabs);
    }

    // With every gate set the tabs sit in the container's order among the network tabs; a byte
    // of 2 offers nothing.
    void tabOrder()
    {
        // Taken before the record is overwritten and stored again at the end. Without that the
        // later tests would find a DVR that offers "TCP/IP" and nothing else, and open() would
        // fail for their tabs.
        const QByteArray saved = deviceRecord(m_site.dvr, Tavu_Cfg_Ability, int(sizeof(tagTavu_DeviceAbility)));
        tagTavu_DeviceAbility ability;
        // Starts from all gates off, so a tab that appears owes it to a gate set below. "TCP/IP"
        // is the exception: it has no gate in this list and stays when the bytes are zero.
        std::memset(&ability, 0, sizeof ability);
        // Thirteen gates for fourteen tabs, the fourteenth being "TCP/IP". The last two belong to
        // other network tabs, "ARSP" and "Mobile"; they are set because they stand between the
        // platform tabs, and the order could not be checked fully without them.
        for (int gate : {Tavu_Ability_NetIPv6, Tavu_Ability_NetSerialTrans, Tavu_Ability_NetDomainServer,
                         Tavu_Ability_NetFarsight, Tavu_Ability_NetKeyBoard, Tavu_Ability_NetLocalSDKPlatform,
                         Tavu_Ability_NetPhone, Tavu_Ability_NetPhoneMultiMsg, Tavu_Ability_NetSPVMN,
                         Tavu_Ability_NetVPN, Tavu_Ability_NetPMS, Tavu_Ability_NetARSP,
                         Tavu_Ability_NetMobileMonitor})
            ability.byAbility[gate] = 1;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
        // The container is asked for after the store, so it builds its tabs from the new gates.
        QCOMPARE(platformTabTexts(m_site.network(m_site.dvr)),
                 (QStringList{"TCP/IP", "IPV6", "ARSP", "TransFunction", "Mobile", "Domain Server", "Farsight",
                              "Key Board", "LocalSDKPlatForm", "Phone", "PhoneMultiMsg", "SPVMN", "VPN", "PMS"}));
        std::memset(&ability, 0, sizeof ability);
        // 2 is not zero but has bit 0 clear. A container that took any non-zero byte as a yes
        // would show "IPV6" and "PMS" here.
        ability.byAbility[Tavu_Ability_NetIPv6] = 2;
        ability.byAbility[Tavu_Ability_NetPMS] = 2;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
        QCOMPARE(platformTabTexts(m_site.network(m_site.dvr)), QStringList{"TCP/IP"});
        QVERIFY(storeRecord(m_site.dvr, Tavu_Cfg_Ability, saved));
    }

    // Every record: an edit saved through the page reaches the device, and the next read shows it.
    // The push service's clear request is the twelfth.
    void roundTrip_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width"); // 0: an int at offset, -1: a byte; else a text field of that width
        QTest::addColumn<QString>("stored");
        // The prefix is the last int of the record: 164 + 4 = 168.
        QTest::newRow("IPv6 34: prefix") << int(kIPv6) << int(Tavu_Cfg_NetIPv6) << 168 << "lineEditEffctive" << "96"
                                         << 164 << 0 << "96";
        // Text "0" unticks the box. The switch is the byte at offset 4, behind the four reserved
        // bytes that pmsRecord() fills.
        QTest::newRow("PMS 24: switch") << int(kPMS) << int(Tavu_Cfg_NetPMS) << 232 << "checkBoxEnable" << "0" << 4
                                        << -1 << "0";
        // The third number's field covers bytes 33 to 48; the send count tested in
        // validation_data() follows at 52.
        QTest::newRow("phone 26") << int(kPhone) << int(Tavu_Cfg_NetPhone) << 56 << "lineEditPhoneNum3"
                                  << "13700137000" << 33 << 16 << "13700137000";
        QTest::newRow("MMS 27") << int(kMMS) << int(Tavu_Cfg_NetPhoneMultiMsg) << 140 << "lineEditMmscPort" << "8080"
                                << 136 << 0 << "8080";
        QTest::newRow("domain 28") << int(kDomainServer) << int(Tavu_Cfg_NetDomainServer) << 228
                                   << "lineEditServerName" << "ds.example.org" << 8 << 64 << "ds.example.org";
        // The port lies directly behind the extra address, which takes bytes 72 to 135.
        // farsightExtraAddressFillsItsField() tests that border.
        QTest::newRow("platform 29") << int(kFarsight) << int(Tavu_Cfg_NetFarsight) << 140 << "lineEditExtraPort"
                                     << "9100" << 136 << 0 << "9100";
        QTest::newRow("keyboard 30") << int(kKeyBoard) << int(Tavu_Cfg_NetKeyBoard) << 2104 << "lineEditAddress"
                                     << "7" << 44 << 0 << "7";
        // Exactly 16 characters, the most this edit takes, in a field of 32 bytes.
        QTest::newRow("access 31: ID of 16") << int(kLocalSDK) << int(Tavu_Cfg_NetLocalSDKPlatform) << 144 << "lineEditID"
                                             << "DEV-456789012345" << 40 << 32 << "DEV-456789012345";
        // Runs after the row with 16 characters, so a longer ID is still on the device. If the
        // shorter one were written without a zero behind it, the field would read
        // "DEV-756789012345".
        QTest::newRow("access 31") << int(kLocalSDK) << int(Tavu_Cfg_NetLocalSDKPlatform) << 144 << "lineEditID"
                                   << "DEV-7" << 40 << 32 << "DEV-7";
        QTest::newRow("SPVMN 32") << int(kSPVMN) << int(Tavu_Cfg_NetSPVMN) << 9064 << "lineEditHeartBeat" << "30"
                                  << 328 << 0 << "30";
        QTest::newRow("VPN 33") << int(kVPN) << int(Tavu_Cfg_NetVPN) << 212 << "lineEditUserName" << "vpn-2" << 12
                                << 64 << "vpn-2";
        // The gateway's 64 bytes end at 160, and the prefix follows at 164.
        QTest::newRow("IPv6 34: gateway") << int(kIPv6) << int(Tavu_Cfg_NetIPv6) << 168 << "lineEditDefaultGateWay"
                                          << "2001:db8:0:1::fe" << 97 << 64 << "2001:db8:0:1::fe";
        // The server name takes bytes 12 to 75, so the port begins at 76. The four bytes at 80 are
        // the ones serialCodes() expects back unchanged.
        QTest::newRow("serial 188") << int(kSerialTrans) << int(Tavu_Cfg_NetSerialTrans) << 84 << "lineEditPort"
                                    << "4002" << 76 << 0 << "4002";
    }
    // Looks at each save from both ends: first the bytes the device holds, then the form after
    // another read. The first finds a page that writes the wrong field, the second a page whose
    // reading does not match its writing.
    void roundTrip()
    {
        QFETCH(int, tab);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(QString, stored);
        CConfigPageBase* page = open(m_site.nvr, tab);
        QVERIFY(page);
        // The row's type and size are used below to read the device directly, so they are first
        // held against what the page itself declares.
        QCOMPARE(page->configType(), type);
        QCOMPARE(page->configLength(), size);
        // The lookup is by class as well as by name: a line edit with that name does not match
        // QCheckBox, so the text goes to the edit. For a box, anything but "1" means unticked.
        if (auto* box = page->findChild<QCheckBox*>(control))
            box->setChecked(text == "1");
        else
            page->findChild<QLineEdit*>(control)->setText(text);
        // The toast is passed as the failure text, so a refused save names its reason in the
        // test's output.
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        // The save is answered after applyConfig() has returned. The toast and the device's record
        // can be looked at only once that has been processed.
        m_site.settle();
        // Only the SIP platform names its kind; the other toasts begin with a blank.
        QCOMPARE(toast(), QString(type == Tavu_Cfg_NetSPVMN ? "SPVMN" : "") + QStringLiteral(" Save Config Success"));
        const QByteArray device = deviceRecord(m_site.nvr, type, size);
        // Three readings of the same bytes: width 16 at offset 33 is a phone number, width -1 at
        // offset 4 a single byte, width 0 at offset 164 an int. The cast to quint8 keeps a byte
        // above 127 from turning negative where char is signed.
        const QString value = width > 0    ? textAt(device, offset, width)
                              : width < 0 ? QString::number(int(quint8(device.at(offset))))
                                          : QString::number(intAt(device, offset));
        QCOMPARE(value, stored);
        // A second read brings the save back to the form.
        page = open(m_site.nvr, tab);
        QVERIFY(page);
        if (auto* box = page->findChild<QCheckBox*>(control))
            QCOMPARE(box->isChecked(), text == "1");
        else
            QCOMPARE(page->findChild<QLineEdit*>(control)->text(), stored);
    }

    // The extra platform address may fill its 64 bytes without a terminator; the port behind it
    // keeps the value typed, and the next read shows both.
    void farsightExtraAddressFillsItsField_data()
    {
        QTest::addColumn<int>("length");
        // 63 leaves one zero byte at the end of the field, 64 leaves none.
        QTest::newRow("63 characters") << 63;
        QTest::newRow("64 characters") << 64;
    }
    // Types the address and the port as a user would, then compares the raw bytes of both fields,
    // because a text comparison alone would not show a terminator written into the port.
    void farsightExtraAddressFillsItsField()
    {
        QFETCH(int, length);
        CConfigPageBase* page = open(m_site.nvr, kFarsight);
        QVERIFY(page);
        auto* address = page->findChild<QLineEdit*>("lineEditExtraAddress");
        auto* port = page->findChild<QLineEdit*>("lineEditExtraPort");
        // The switch enables the address and port edits; a disabled line edit would ignore the key
        // clicks below.
        page->findChild<QCheckBox*>("checkBoxEnable")->setChecked(true);
        const QString typed(length, QLatin1Char('e'));
        // Typed characters are inserted into what is there and count against the edit's length
        // limit, so the old address has to go first.
        address->clear();
        QTest::keyClicks(address, typed);
        port->clear();
        // The port depends on the row, 8163 or 8164, so the second row cannot pass on the value
        // that the first one saved.
        QTest::keyClicks(port, QString::number(8100 + length));
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        m_site.settle();
        const QByteArray device = deviceRecord(m_site.nvr, Tavu_Cfg_NetFarsight, 140);
        // With 63 characters one zero is expected at byte 135. With 64 the second part is an empty
        // array and the text itself has to fill the field.
        QCOMPARE(device.mid(72, 64), typed.toLatin1() + QByteArray(64 - length, '\0'));
        // A terminator put behind a 64-character address after the port had been written would
        // land in the port's first byte: on a little-endian machine 8164, 0x1FE4, would become
        // 0x1F00, which is 7936.
        QCOMPARE(intAt(device, 136), 8100 + length);
        page = open(m_site.nvr, kFarsight);
        QVERIFY(page);
        QCOMPARE(page->findChild<QLineEdit*>("lineEditExtraAddress")->text(), typed);
        QCOMPARE(page->findChild<QLineEdit*>("lineEditExtraPort")->text(), QString::number(8100 + length));
    }

    // A main address the device holds beyond the 64 characters the edit takes (its field has 66
    // and a terminator) is shown whole and goes back whole when the page is saved untouched; no
    // character can be typed past it.
    void farsightLongStoredAddress_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("64 characters") << 64;
        QTest::newRow("65 characters") << 65;
        QTest::newRow("66 characters, the field full") << 66;
    }
    void farsightLongStoredAddress()
    {
        QFETCH(int, length);
        // Starting from the device's own record changes the switch and the main address alone; the
        // ports and the extra address stay valid for the save further down.
        QByteArray record = deviceRecord(m_site.nvr, Tavu_Cfg_NetFarsight, 140);
        const QByteArray stored = QByteArray(length, 'm');
        record[0] = 1; // registration on: the edits take input
        // Clears the whole field, bytes 1 to 67, so nothing of an earlier address remains behind
        // the new one. Even the longest row, 66 characters, then has a zero at byte 67.
        std::memset(record.data() + 1, 0, 67);
        std::memcpy(record.data() + 1, stored.constData(), size_t(length));
        QVERIFY(storeRecord(m_site.nvr, Tavu_Cfg_NetFarsight, record));
        CConfigPageBase* page = open(m_site.nvr, kFarsight);
        QVERIFY(page);
        auto* address = page->findChild<QLineEdit*>("lineEditMainAddress");
        QVERIFY(address->isEnabled());
        // QLineEdit cuts setText() at its maximum length, so with the ordinary limit of 64 the
        // longer two rows would come back short here, and the untouched save would then shorten
        // the address on the device.
        QCOMPARE(address->text(), QString::fromLatin1(stored));
        address->setFocus();
        // Puts the cursor behind the last character and drops any selection. Typing over selected
        // text would replace it, and the "x" would then be taken even by a full edit.
        address->end(false);
        QTest::keyClicks(address, QStringLiteral("x"));
        QCOMPARE(address->text(), QString::fromLatin1(stored));
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        m_site.settle();
        // Compares all 67 bytes, so both a lost character and a stray byte behind the address
        // would show. For 66 characters the expected tail is a single zero.
        QCOMPARE(deviceRecord(m_site.nvr, Tavu_Cfg_NetFarsight, 140).mid(1, 67),
                 stored + QByteArray(67 - length, '\0'));
    }

    // Goes through three cases in turn: the hidden button, which must do nothing, the page's clear
    // slot, which must empty the device's count, and answers that report a failure, which must
    // leave the page as it is.
    void pmsClearRequest()
    {
        auto* page = qobject_cast<CNetPMSConfig*>(open(m_site.nvr, kPMS));
        QVERIFY(page);
        // The test needs a count above zero to start with; otherwise the zero found after the
        // clear would prove nothing.
        QVERIFY(as<tagTavu_NetPMSConfig>(deviceRecord(m_site.nvr, Tavu_Cfg_NetPMS, 232)).nPhoneInfoNum > 0);
        // Attached before the first click, so any save that the page emits from here on is
        // counted.
        Sent sent(page);
        // The fill leaves the count's label as the form made it, and the hidden button sends nothing.
        QCOMPARE(page->findChild<QLabel*>("labelMaxSub")->text(), QStringLiteral("MaxSub"));
        page->findChild<QToolButton*>("toolButtonClear")->click();
        m_site.settle();
        QVERIFY(as<tagTavu_NetPMSConfig>(deviceRecord(m_site.nvr, Tavu_Cfg_NetPMS, 232)).nPhoneInfoNum > 0);
        // Calls the slot directly, since the click above does not lead to it. The settle that
        // follows lets the device's answer reach the page before the record, the buffer and the
        // label are compared.
        page->onbtnClear();
        m_site.settle();
        QCOMPARE(sent.records.size(), 0); // the request is no save of the page's record
        QCOMPARE(as<tagTavu_NetPMSConfig>(deviceRecord(m_site.nvr, Tavu_Cfg_NetPMS, 232)).nPhoneInfoNum, 0);
        // The page's own copy must drop to zero too. A later save sends this buffer, and the old
        // count would otherwise go back to the device.
        QCOMPARE(reinterpret_cast<tagTavu_NetPMSConfig*>(page->configBuffer())->nPhoneInfoNum, 0);
        QCOMPARE(page->findChild<QLabel*>("labelMaxSub")->text(), QStringLiteral("MaxSub 0"));
        // A failed clear changes nothing.
        reinterpret_cast<tagTavu_NetPMSConfig*>(page->configBuffer())->nPhoneInfoNum = 5;
        page->onUpdateNetPMSClearPhoneInfoNum(0);
        page->onUpdateNetPMSClearPhoneInfoNum(-3);
        // An answer of 0 or below counts as a failure, while pmsRecord() uses 1 as a success. The
        // 5 was planted in the buffer so that a clear carried out by mistake would show; the label
        // still reads 0 because writing to the buffer does not refresh the form.
        QCOMPARE(reinterpret_cast<tagTavu_NetPMSConfig*>(page->configBuffer())->nPhoneInfoNum, 5);
        QCOMPARE(page->findChild<QLabel*>("labelMaxSub")->text(), QStringLiteral("MaxSub 0"));
    }

    // Only bit 0 of the push service's switch counts; a save sends back what the device sent (its
    // hidden server, port, box id and reserved bytes) with the new switch, and after a successful
    // clear the count 0.
    void pmsRecord_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << 1 << true;
        // 2 is binary 10, so bit 0 is clear and the box stays empty; 3 is binary 11 and ticks it.
        QTest::newRow("2") << 2 << false;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("0") << 0 << false;
    }
    // Plants a record whose unused bytes are all recognisable, flips the switch in the form and
    // compares the complete record that is sent, first after the flip and then after a successful
    // clear.
    void pmsRecord()
    {
        QFETCH(int, flag);
        QFETCH(bool, ticked);
        QByteArray stored(232, '\0');
        auto& r = *reinterpret_cast<tagTavu_NetPMSConfig*>(stored.data());
        // Four different values, so bytes that were zeroed or swapped would fail the comparison.
        std::memcpy(r.byReserved0, "\x01\x02\x03\x04", 4);
        r.bEnable = quint8(flag);
        // With no zero in it, the field shows whether the page leaves it alone: copying it as a
        // terminated string would change its last byte or run on into the next field.
        std::memset(r.szServerName, 'a', sizeof r.szServerName); // no terminator
        r.nPort = 0;
        // Nine bytes: "box", a zero, "rest" and the literal's closing zero. The part behind the
        // first zero would be lost if the page sent the id back as text.
        std::memcpy(r.szBoxID, "box\0rest", 9);
        r.nPhoneInfoNum = 12;
        const QByteArray original = deviceRecord(m_site.dvr, Tavu_Cfg_NetPMS, 232);
        QVERIFY(storeRecord(m_site.dvr, Tavu_Cfg_NetPMS, stored));
        auto* page = qobject_cast<CNetPMSConfig*>(open(m_site.dvr, kPMS));
        QVERIFY(page);
        auto* box = page->findChild<QCheckBox*>("checkBoxEnable");
        QCOMPARE(box->isChecked(), ticked);
        Sent sent(page);
        // The opposite of what was read, so that the save has a change to carry in every row.
        box->setChecked(!ticked);
        QVERIFY(page->applyConfig());
        QByteArray expected = stored;
        // The switch is written anew as 0 or 1 and not bit by bit: a stored 3 is ticked, gets
        // unticked and goes back as 0, while a stored 2 is unticked, gets ticked and goes back as
        // 1.
        expected[4] = ticked ? 0 : 1;
        QCOMPARE(sent.records.last().second, expected);
        m_site.settle();
        // Hands the page a success answer directly, without a request, so the device's own count
        // plays no part in what the next save contains.
        page->onUpdateNetPMSClearPhoneInfoNum(1);
        QVERIFY(page->applyConfig());
        // The count is the int at 228, the last of the 232 bytes. 12 fits into its lowest byte, so
        // clearing that one byte makes the whole int zero on a little-endian machine.
        expected[228] = 0;
        QCOMPARE(sent.records.last().second, expected);
        m_site.settle();
        QVERIFY(storeRecord(m_site.dvr, Tavu_Cfg_NetPMS, original));
    }

    // The serial interface and transport codes are the items' positions: a code outside them
    // selects nothing and an unchanged save stores -1; the bytes the page does not use go back as
    // they came.
    void serialCodes_data()
    {
        QTest::addColumn<int>("func");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("funcText");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<int>("funcSaved");
        QTest::addColumn<int>("typeSaved");
        // The positions run against what one might expect: RS485 is item 0 and RS232 item 1.
        // Reordering the items in the form would therefore change what the stored codes mean.
        QTest::newRow("RS232, TCP") << 1 << 0 << "RS232" << "TCP" << 1 << 0;
        QTest::newRow("RS485, UDP") << 0 << 1 << "RS485" << "UDP" << 0 << 1;
        // 2 lies just past the two items and -1 just before them. Both leave the box without a
        // current item, whose index is -1, and that index is what the save writes.
        QTest::newRow("2 and -1") << 2 << -1 << "" << "" << -1 << -1;
    }
    // Stores a record with known bytes everywhere, opens the page and saves without touching it.
    // Whatever differs afterwards was changed by reading and writing alone.
    void serialCodes()
    {
        QFETCH(int, func);
        QFETCH(int, type);
        QFETCH(QString, funcText);
        QFETCH(QString, typeText);
        QFETCH(int, funcSaved);
        QFETCH(int, typeSaved);
        QByteArray stored(84, '\0');
        auto& r = *reinterpret_cast<tagTavu_NetSerialTransConfig*>(stored.data());
        r.bEnable = 1;
        // Bytes 1 to 3 lie between the switch and the first code, bytes 80 to 83 behind the port.
        // Distinct values show whether the page clears or moves them.
        std::memcpy(stored.data() + 1, "\x07\x08\x09", 3);
        std::memcpy(stored.data() + 80, "\x0a\x0b\x0c\x0d", 4);
        r.nSerialType = func;
        r.nProtocol = type;
        std::memset(r.szServerName, 'n', sizeof r.szServerName); // all 64 bytes, no terminator
        r.nPort = 4001;
        const QByteArray original = deviceRecord(m_site.dvr, Tavu_Cfg_NetSerialTrans, 84);
        QVERIFY(storeRecord(m_site.dvr, Tavu_Cfg_NetSerialTrans, stored));
        CConfigPageBase* page = open(m_site.dvr, kSerialTrans);
        QVERIFY(page);
        QCOMPARE(page->findChild<QComboBox*>("comboBoxFunc")->currentText(), funcText);
        QCOMPARE(page->findChild<QComboBox*>("comboBoxType")->currentText(), typeText);
        // The complete name of 64 characters must appear, with nothing of the port that follows it
        // directly in the record.
        QCOMPARE(platformEdit(page, "lineEditName")->text(), QString(64, QLatin1Char('n')));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // Starts as a copy of what was stored, so the two codes are the only places where a
        // difference is allowed.
        QByteArray expected = stored;
        reinterpret_cast<tagTavu_NetSerialTransConfig*>(expected.data())->nSerialType = funcSaved;
        reinterpret_cast<tagTavu_NetSerialTransConfig*>(expected.data())->nProtocol = typeSaved;
        QCOMPARE(sent.records.last().second, expected);
        m_site.settle();
        QVERIFY(storeRecord(m_site.dvr, Tavu_Cfg_NetSerialTrans, original));
    }

    // The IPv6 tab's gate: address, gateway and prefix that refuse a save, and the ones that pass.
    void ipv6Gate_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("message");
        // An empty message stands for a save that goes through; the test derives the expected
        // result of applyConfig() from it.
        const QString ok;
        const QString ip = QStringLiteral("IPv6 invalid"), gw = QStringLiteral("Gateway invalid"),
                      px = QStringLiteral("Set prefix error");
        QTest::newRow("subnet /64") << "2001:db8::10" << "2001:db8::1" << "64" << ok;
        // The prefix has its own edit, so an address with "/64" behind it is refused as an
        // address, although the number agrees with the prefix given.
        QTest::newRow("suffix /64") << "2001:db8::10/64" << "2001:db8::1" << "64" << ip;
        QTest::newRow("'::' twice") << "2001::db8::1" << "2001:db8::1" << "64" << ip;
        QTest::newRow("empty address") << "" << "2001:db8::1" << "64" << ip;
        QTest::newRow("over-long text") << QString(60, QLatin1Char('a')) << "2001:db8::1" << "64" << ip;
        QTest::newRow("empty gateway") << "2001:db8::10" << "" << "64" << gw;
        // Blanks are not trimmed, neither before the address nor, in the next row, behind the
        // gateway.
        QTest::newRow("blank before address") << " 2001:db8::10" << "2001:db8::1" << "64" << ip;
        QTest::newRow("blank after gateway") << "2001:db8::10" << "2001:db8::1 " << "64" << gw;
        // 2001:db8 and 2001:db9 differ within the second group, well inside the 64 bits that must
        // agree.
        QTest::newRow("gateway outside") << "2001:db8::10" << "2001:db9::1" << "64" << px;
        // 0xdb8 ends in binary 1000 and 0xdb9 in 1001, so the two addresses first differ at bit
        // 32. Comparing 31 bits finds them equal, which also shows that the comparison does not
        // stop at whole bytes.
        QTest::newRow("prefix 31 takes db9") << "2001:db8::10" << "2001:db9::1" << "31" << ok;
        // A link-local gateway passes although it shares no prefix with the address, unlike the
        // gateway outside the subnet two rows above.
        QTest::newRow("link-local gateway") << "2001:db8::10" << "fe80::1" << "64" << ok;
        // 0x8000 begins with a 1 bit and ::1 with a 0 bit, so the shortest prefix allowed already
        // tells them apart. Bits are counted from the top of the address.
        QTest::newRow("first bit differs") << "8000::1" << "::1" << "1" << px;
        QTest::newRow("equal, 128") << "2001:db8::1" << "2001:db8::1" << "128" << ok;
        // One above the 128 bits of an address. Together with the rows below, this makes 1 to 128
        // the range that passes.
        QTest::newRow("prefix 129") << "2001:db8::1" << "2001:db8::1" << "129" << px;
        QTest::newRow("prefix 0") << "2001:db8::10" << "2001:db8::1" << "0" << px;
        QTest::newRow("prefix -1") << "2001:db8::10" << "2001:db8::1" << "-1" << px;
        // toInt() gives 0 and reports the failure through its flag; the gate receives both and
        // answers with the prefix message.
        QTest::newRow("prefix no number") << "2001:db8::10" << "2001:db8::1" << "sixty" << px;
        // Both addresses have zeros in their first 120 bits and differ only in the last eight,
        // 0x10 against 0x01, which the prefix does not cover.
        QTest::newRow("compressed start") << "::10" << "::1" << "120" << ok;
        QTest::newRow("compressed end") << "2001:db8::" << "2001:db8::1" << "64" << ok;
        QTest::newRow("eight groups") << "2001:db8:0:0:0:0:0:10" << "2001:db8::1" << "64" << ok;
    }
    // Checks each row twice: directly on the static rule and then through the form. The second
    // part shows that the page really applies the rule and shows its message, and that a refusal
    // leaves no trace in the buffer.
    void ipv6Gate()
    {
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(QString, prefix);
        QFETCH(QString, message);
        bool valid = false;
        const int n = prefix.toInt(&valid);
        QCOMPARE(CNetIpv6Config::checkAddresses(address, gateway, n, valid), message);

        auto* page = qobject_cast<CNetIpv6Config*>(open(m_site.dvr, kIPv6));
        QVERIFY(page);
        platformEdit(page, "lineEditIpv6Address")->setText(address);
        platformEdit(page, "lineEditDefaultGateWay")->setText(gateway);
        platformEdit(page, "lineEditEffctive")->setText(prefix);
        // Taken after the edits are filled and before the save, because a refused save must not
        // have written part of the new values into the record.
        const QByteArray before(page->configBuffer(), page->configLength());
        Sent sent(page);
        QCOMPARE(page->applyConfig(), message.isEmpty());
        if (message.isEmpty()) {
            // The record is recorded while applyConfig() runs, so it can be examined before
            // settle().
            const auto& r = sent.last<tagTavu_NetIPv6Config>();
            QCOMPARE(QString::fromLatin1(r.szIPv6Address), address);
            QCOMPARE(QString::fromLatin1(r.szDefaultGateway), gateway);
            QCOMPARE(r.nPrefix, n);
            // Lets the accepted save finish, so that it does not reach into the next row, which
            // opens the same page again.
            m_site.settle();
        } else {
            QCOMPARE(toast(), message);
            QCOMPARE(sent.records.size(), 0);
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
        }
    }

    // The keyboard's lists: as many names as the device counts, never past the 32 slots.
    void keyboardLists_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selected");
        QTest::newRow("empty") << 0 << 0 << "P0" << -1;
        QTest::newRow("negative") << -7 << 0 << "P0" << -1;
        QTest::newRow("32") << 32 << 32 << "P31" << 31;
        // One more than the record has slots: the list ends at 32 items, and the last slot can
        // still be chosen.
        QTest::newRow("33") << 33 << 32 << "P31" << 31;
        // The largest int. A loop that trusted the device's count would read far past the record
        // here.
        QTest::newRow("huge") << 0x7fffffff << 32 << "P2" << 2;
        // Names are matched with regard to case: "p1" is not "P1", so nothing is selected although
        // a similar item is in the list.
        QTest::newRow("case differs") << 3 << 3 << "p1" << -1;
    }
    // Builds a record with the given count, lets the page fill its lists from it and then saves
    // untouched, to see which name goes back and that the count and the lists return as they came.
    void keyboardLists()
    {
        QFETCH(int, count);
        QFETCH(int, items);
        QFETCH(QString, current);
        QFETCH(int, selected);
        tagTavu_NetKeyBoardConfig r;
        std::memset(&r, 0, sizeof r);
        r.bEnable = 1;
        r.nPort = 6000;
        r.nTransferProNum = count;
        r.nProtocolNum = count;
        for (int i = 0; i < 32; ++i) {
            // Every slot filled to its last byte but the names' own: no terminator in the last one.
            std::memset(r.szProtocolList[i], 'x', 32);
            qstrncpy(r.szProtocolList[i], qPrintable(QStringLiteral("P%1").arg(i)), 32);
            qstrncpy(r.szTransferProList[i], qPrintable(QStringLiteral("T%1").arg(i)), 32);
        }
        // The last slot holds 32 letters and no zero, so a reader that looks for a terminator
        // would leave the slot. The rows with 32 items or more load it.
        std::memset(r.szProtocolList[31], 'Z', 32);
        // The rows that select the last item need a real name there. Four bytes are copied, the
        // zero included, and the letters behind it stay, so the name must end at its terminator.
        if (current == "P31")
            std::memcpy(r.szProtocolList[31], "P31", 4);
        qstrncpy(r.szProtocol, qPrintable(current), sizeof r.szProtocol);
        qstrncpy(r.szTransferPro, "T1", sizeof r.szTransferPro);
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_NetKeyBoard, r));
        CConfigPageBase* page = open(m_site.dvr, kKeyBoard);
        QVERIFY(page);
        auto* protocols = page->findChild<QComboBox*>("comboBoxProtocol");
        QCOMPARE(protocols->count(), items);
        QCOMPARE(protocols->currentIndex(), selected);
        // No current item gives an empty name; the lists are never written.
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& out = sent.last<tagTavu_NetKeyBoardConfig>();
        // With nothing selected, the name that came from the device is replaced by an empty one,
        // as in the "case differs" row, where "p1" is lost.
        QCOMPARE(QString::fromLatin1(out.szProtocol), selected >= 0 ? current : QString());
        // The count goes back as it was received, even -7 or the largest int. The limit of 32
        // applies to the lists in the form, not to the record.
        QCOMPARE(out.nProtocolNum, count);
        QCOMPARE(std::memcmp(out.szProtocolList, r.szProtocolList, sizeof r.szProtocolList), 0);
        m_site.settle();
    }

    // A transfer name longer than its 7-byte field is refused, never written past offset 7.
    void keyboardLongName()
    {
        tagTavu_NetKeyBoardConfig r;
        std::memset(&r, 0, sizeof r);
        r.nTransferProNum = 2;
        qstrncpy(r.szTransferProList[0], "TCP", 32);
        // Nine characters for a field that holds six and a terminator. A list slot has 32 bytes,
        // so a device can offer a name that the chosen-name field cannot store.
        qstrncpy(r.szTransferProList[1], "MULTICAST", 32);
        qstrncpy(r.szTransferPro, "TCP", sizeof r.szTransferPro);
        r.nPort = 6000;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_NetKeyBoard, r));
        CConfigPageBase* page = open(m_site.dvr, kKeyBoard);
        QVERIFY(page);
        page->findChild<QComboBox*>("comboBoxTransferPro")->setCurrentIndex(1);
        Sent sent(page);
        // Choosing the item is allowed; the refusal comes when the page is saved, before a record
        // is sent.
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), CFieldWriter::textRefusal(QStringLiteral("TransferPro"), 6));
        QCOMPARE(sent.records.size(), 0);
    }

    // The entry editor: "All" copies the boxes into every entry in use, switching stores the
    // entry shown, and nothing reaches past the record's 64 entries.
    void spvmnEntries()
    {
        // Nothing below opens the page again. The page stays the same throughout, and refill()
        // puts it into a known state before each part.
        auto* page = qobject_cast<CNetSPVMNConfig*>(open(m_site.dvr, kSPVMN));
        QVERIFY(page);
        // Points into the page's own buffer. The test plants values through it and also reads from
        // it what the editor stored when the entry was switched, before any save.
        auto* rec = reinterpret_cast<tagTavu_NetSPVMNConfig*>(page->configBuffer());
        // Sets the counts that the page builds its lists from and then hands the page its own
        // record as if a read had just arrived. That fills the boxes afresh, shows entry 0 again
        // and drops any text not yet stored. The counts are static and shared by all pages, hence
        // the rebinding at the end.
        auto refill = [&](int channels, int alarms) {
            CConfigPageBase::_commonInfo.nChannelNum = channels;
            CConfigPageBase::_commonInfo.nExtChannelNum = 0;
            CConfigPageBase::_commonInfo.nAlarmInNum = alarms;
            // A copy, because the page writes the incoming data into the very buffer it would
            // otherwise be read from.
            QByteArray copy(page->configBuffer(), page->configLength());
            page->onUpdateConfig(Tavu_Cfg_NetSPVMN, CConfigPageBase::_commonInfo.lDeviceID,
                                 CConfigPageBase::_commonInfo.nChannel, copy.data(), 1);
        };
        auto* channel = page->findChild<QComboBox*>("comboBoxChannel");
        auto* alarm = page->findChild<QComboBox*>("comboBoxAlarm");
        auto* serial = platformEdit(page, "lineEditChanSerialNo");
        auto* level = platformEdit(page, "lineEditChannelAlarmLevel");
        // A different value in each entry, 100 to 163, so a write into the wrong entry would show.
        for (int i = 0; i < 64; ++i)
            rec->nChannelAlarmLevel[i] = 100 + i;
        refill(4, 16);
        // Four channels and "All", which stands last and so has index 4.
        QCOMPARE(channel->count(), 5);
        QCOMPARE(channel->itemText(4), QStringLiteral("All"));
        QCOMPARE(alarm->count(), 17);
        QVERIFY(alarm->isVisibleTo(page));

        // "All": the boxes go into entries 0 to 3; entry 4 on keeps what it held.
        channel->setCurrentIndex(4);
        serial->setText(QStringLiteral("ALL-ID"));
        level->setText(QStringLiteral("3"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& all = sent.last<tagTavu_NetSPVMNConfig>();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QString::fromLatin1(all.szChannelSerialNo[i]), QStringLiteral("ALL-ID"));
            QCOMPARE(all.nChannelAlarmLevel[i], 3);
        }
        // Entry 4 is the first beyond the four channels and still holds its planted 100 + 4.
        QCOMPARE(all.nChannelAlarmLevel[4], 104);
        m_site.settle();

        // "All", an edit, then channel 3: the edit goes into the entry shown before "All" only;
        // choosing "All" already stores the boxes into that entry.
        refill(4, 16);
        // After the refill entry 0 is shown, so this edit belongs to channel 1.
        level->setText(QStringLiteral("8"));
        channel->setCurrentIndex(4);
        QCOMPARE(rec->nChannelAlarmLevel[0], 8);
        // Still the 3 from the save above: choosing "All" does not spread the value, only saving
        // under "All" does.
        QCOMPARE(rec->nChannelAlarmLevel[1], 3);
        level->setText(QStringLiteral("9"));
        // Leaving "All" by switching stores the box into entry 0, the last single entry shown, and
        // then loads entry 2, whose level is 3.
        channel->setCurrentIndex(2);
        QCOMPARE(rec->nChannelAlarmLevel[0], 9);
        QCOMPARE(rec->nChannelAlarmLevel[1], 3);
        QCOMPARE(level->text(), QStringLiteral("3"));

        // Channel 1 edited, channel 2 chosen and edited: both reach the save.
        refill(4, 16);
        level->setText(QStringLiteral("11"));
        // Switching is what stores the 11 into entry 0. The 12 typed afterwards is stored by
        // applyConfig(), because entry 1 is shown at that moment.
        channel->setCurrentIndex(1);
        level->setText(QStringLiteral("12"));
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetSPVMNConfig>().nChannelAlarmLevel[0], 11);
        QCOMPARE(sent.last<tagTavu_NetSPVMNConfig>().nChannelAlarmLevel[1], 12);
        m_site.settle();

        // A level that is no number keeps the entry shown until it is mended.
        refill(4, 16);
        level->setText(QStringLiteral("high"));
        channel->setCurrentIndex(3);
        // The list jumps back to the entry with the bad text. Moving on would have replaced the
        // text with channel 4's level, and the user could no longer correct it.
        QCOMPARE(channel->currentIndex(), 0);
        QCOMPARE(toast(), CFieldWriter::numberRefusal(QStringLiteral("AlarmLevel"), INT_MIN, INT_MAX));

        // Alarm input 5 of 16 is written alone; "All" writes the 16.
        refill(4, 16);
        // Index 4 is the fifth alarm input, so the level must land in entry 4 of the record.
        alarm->setCurrentIndex(4);
        platformEdit(page, "lineEditAlarmLevel")->setText(QStringLiteral("7"));
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetSPVMNConfig>().nAlarmLevel[4], 7);
        QCOMPARE(sent.last<tagTavu_NetSPVMNConfig>().nAlarmLevel[3], rec->nAlarmLevel[3]);
        m_site.settle();

        // No alarm inputs: no alarm block, only "All", no alarm entry written.
        refill(4, 0);
        QVERIFY(!alarm->isVisibleTo(page));
        QCOMPARE(alarm->count(), 1);
        QCOMPARE(platformEdit(page, "lineEditAlarmLevel")->text(), QString::number(rec->nAlarmLevel[0]));
        // A copy of the bytes, not a pointer: the save below works on this same buffer, and a
        // pointer would only compare it with itself.
        const QByteArray alarmsBefore(reinterpret_cast<const char*>(rec->nAlarmLevel), sizeof rec->nAlarmLevel);
        QVERIFY(page->applyConfig());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sent.last<tagTavu_NetSPVMNConfig>().nAlarmLevel),
                            sizeof rec->nAlarmLevel),
                 alarmsBefore);
        m_site.settle();

        // More channels than entries: 64 and "All"; "All" writes the 64 and nothing beyond.
        refill(100, 80);
        // 100 channels and 80 alarm inputs are both cut to the record's 64 entries; with "All"
        // that makes 65 items, and "All" moves to index 64.
        QCOMPARE(channel->count(), 65);
        QCOMPARE(alarm->count(), 65);
        channel->setCurrentIndex(64);
        level->setText(QStringLiteral("5"));
        QVERIFY(page->applyConfig());
        // Entry 63 is the last in the record, so "All" has to reach it and stop there.
        QCOMPARE(sent.last<tagTavu_NetSPVMNConfig>().nChannelAlarmLevel[63], 5);
        m_site.settle();
        m_site.network(m_site.dvr); // the frame binds the device's own counts again
    }

    // The access platform's four texts and the three phone numbers take 16 characters as typed or
    // pasted: a 17th is cut.
    void sixteenCharacterEdits_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        // The control's name serves as the row's name too, so a failure points straight to the
        // edit.
        for (const char* name : {"lineEditNetService", "lineEditID", "lineEditPassWord", "lineEditUserName"})
            QTest::newRow(name) << int(kLocalSDK) << name;
        for (const char* name : {"lineEditPhoneNum1", "lineEditPhoneNum2", "lineEditPhoneNum3"})
            QTest::newRow(name) << int(kPhone) << name;
    }
    // Unlike the test of the extra address, this one does not tick the switch first. The records
    // on the NVR must have it on, because key clicks have no effect on a disabled edit.
    void sixteenCharacterEdits()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        CConfigPageBase* page = open(m_site.nvr, tab);
        QVERIFY(page);
        auto* edit = page->findChild<QLineEdit*>(control);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1234567890123456"));
        QCOMPARE(edit->text(), QStringLiteral("1234567890123456"));
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral("1234567890123456"));
        // 17 letters, "a" to "q". setText() is cut at the same limit as typing, so the "q" is
        // lost.
        edit->setText(QStringLiteral("abcdefghijklmnopq"));
        QCOMPARE(edit->text(), QStringLiteral("abcdefghijklmnop"));
    }

    // Inputs each tab refuses (with the message) or saves (with the value written).
    void validation_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("offset");
        // Rows with a message leave offset and value at 0; they are not looked at when the save is
        // refused.
        QTest::addColumn<int>("value"); // the int written at offset when saved
        const int big = 2147483647;
        QTest::newRow("phone: send count letters") << int(kPhone) << "lineEditSendTimes" << "x"
                                                   << CFieldWriter::numberRefusal("SendTimes", INT_MIN, big) << 0 << 0;
        QTest::newRow("phone: send count -1") << int(kPhone) << "lineEditSendTimes" << "-1" << "" << 52 << -1;
        // An empty number is stored as 0 and not refused. The port rows for the domain server and
        // the serial tab expect the same.
        QTest::newRow("phone: send count empty") << int(kPhone) << "lineEditSendTimes" << "" << "" << 52 << 0;
        // The edit takes 16 digits, but the field holds 15 and a terminator, so the refusal comes
        // at the save and not while typing.
        QTest::newRow("phone: 16 digits") << int(kPhone) << "lineEditPhoneNum1" << "1234567890123456"
                                          << CFieldWriter::textRefusal("PhoneNum1", 15) << 0 << 0;
        QTest::newRow("MMS: port 70000") << int(kMMS) << "lineEditGateWayPort" << "70000"
                                         << CFieldWriter::numberRefusal("GateWayPort", 0, 65535) << 0 << 0;
        QTest::newRow("MMS: port 65535") << int(kMMS) << "lineEditGateWayPort" << "65535" << "" << 92 << 65535;
        // One character above the limit of 42.
        QTest::newRow("MMS: domain of 43") << int(kMMS) << "lineEditGateWayDomain" << QString(43, QLatin1Char('d'))
                                           << CFieldWriter::textRefusal("GateWayDomain", 42) << 0 << 0;
        QTest::newRow("domain: port letters") << int(kDomainServer) << "lineEditHostPort" << "port"
                                              << CFieldWriter::numberRefusal("Server Port", 0, 65535) << 0 << 0;
        QTest::newRow("domain: port empty") << int(kDomainServer) << "lineEditHostPort" << "" << "" << 72 << 0;
        QTest::newRow("platform: port 65536") << int(kFarsight) << "lineEditMainPort" << "65536"
                                              << CFieldWriter::numberRefusal("MainPort", 0, 65535) << 0 << 0;
        // 0 is a valid port here, while the SPVMN server port starts at 1.
        QTest::newRow("platform: port 0") << int(kFarsight) << "lineEditExtraPort" << "0" << "" << 136 << 0;
        QTest::newRow("keyboard: port -1") << int(kKeyBoard) << "lineEditHostPort" << "-1"
                                           << CFieldWriter::numberRefusal("Port", 0, 65535) << 0 << 0;
        QTest::newRow("keyboard: address 12") << int(kKeyBoard) << "lineEditAddress" << "12" << "" << 44 << 12;
        QTest::newRow("keyboard: address -5") << int(kKeyBoard) << "lineEditAddress" << "-5" << "" << 44 << -5;
        QTest::newRow("keyboard: address letters") << int(kKeyBoard) << "lineEditAddress" << "a1"
                                                   << CFieldWriter::numberRefusal("Address", INT_MIN, big) << 0 << 0;
        QTest::newRow("access: address 300") << int(kLocalSDK) << "lineEditIPAddress" << "192.168.1.300"
                                             << CFieldWriter::addressRefusal("IP") << 0 << 0;
        QTest::newRow("access: address empty") << int(kLocalSDK) << "lineEditIPAddress" << "" << "" << 136 << 0;
        QTest::newRow("access: 192.168.1.10") << int(kLocalSDK) << "lineEditIPAddress" << "192.168.1.10" << ""
                                              << 136 << int(field("192.168.1.10"));
        QTest::newRow("SPVMN: port 0") << int(kSPVMN) << "lineEditSerPort" << "0"
                                       << CFieldWriter::numberRefusal("SerPort", 1, 65535) << 0 << 0;
        // The port is a two-byte value at 66, so the int read at 64 carries it in its upper half:
        // 40000 is 0x9C40 and gives 0x9C400000, on a little-endian machine. As a signed int that
        // is negative, hence the unsigned shift before the cast.
        QTest::newRow("SPVMN: port 40000") << int(kSPVMN) << "lineEditSerPort" << "40000" << "" << 64
                                           << int(40000u << 16);
        QTest::newRow("SPVMN: validity letters") << int(kSPVMN) << "lineEditEffect" << "1h"
                                                 << CFieldWriter::numberRefusal("RegEffect", INT_MIN, big) << 0 << 0;
        QTest::newRow("SPVMN: heartbeat -5") << int(kSPVMN) << "lineEditHeartBeat" << "-5" << "" << 328 << -5;
        // The lower limit itself must pass. A conversion that read the digits first and applied
        // the sign afterwards would overflow on it.
        QTest::newRow("SPVMN: validity INT_MIN") << int(kSPVMN) << "lineEditEffect" << "-2147483648" << "" << 332
                                                 << INT_MIN;
        // The texts may fill their 64 bytes, without a terminator.
        QTest::newRow("SPVMN: device number of 64") << int(kSPVMN) << "lineEditDevNo" << QString(64, QLatin1Char('s'))
                                                    << "" << 258 << 0x73737373;
        // Here the limit equals the field's full 64 bytes, whereas the phone number's limit leaves
        // room for a terminator.
        QTest::newRow("SPVMN: device number of 65") << int(kSPVMN) << "lineEditDevNo" << QString(65, QLatin1Char('s'))
                                                    << CFieldWriter::textRefusal("DevNo", 64) << 0 << 0;
        // 0x73 is the letter "s", so the expected int is four of them in a row and reads the same
        // in either byte order.
        QTest::newRow("SPVMN: channel id of 64") << int(kSPVMN) << "lineEditChanSerialNo"
                                                 << QString(64, QLatin1Char('s')) << "" << 396 << 0x73737373;
        QTest::newRow("VPN: address 10.1.2.300") << int(kVPN) << "lineEditIPAddress" << "10.1.2.300"
                                                 << CFieldWriter::addressRefusal("Address") << 0 << 0;
        QTest::newRow("VPN: address 10.8.0.9") << int(kVPN) << "lineEditIPAddress" << "10.8.0.9" << "" << 140
                                               << int(field("10.8.0.9"));
        QTest::newRow("serial: port empty") << int(kSerialTrans) << "lineEditPort" << "" << "" << 76 << 0;
        QTest::newRow("serial: port 40000") << int(kSerialTrans) << "lineEditPort" << "40000" << "" << 76 << 40000;
        // The server name may fill its 64 bytes, without a terminator.
        QTest::newRow("serial: name of 64") << int(kSerialTrans) << "lineEditName" << QString(64, QLatin1Char('s'))
                                            << "" << 72 << 0x73737373;
        // The row before fills bytes 72 to 75, the last four of the name; this one has one letter
        // more than the field can hold.
        QTest::newRow("serial: name of 65") << int(kSerialTrans) << "lineEditName" << QString(65, QLatin1Char('s'))
                                            << CFieldWriter::textRefusal("ServerName", 64) << 0 << 0;
    }
    // Changes one edit, saves, and then checks either the int in the record that was sent or the
    // toast and an untouched buffer. Any other value in the form comes from the device, so the
    // DVR's stored records must themselves pass each page's checks.
    void validation()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, offset);
        QFETCH(int, value);
        CConfigPageBase* page = open(m_site.dvr, tab);
        QVERIFY(page);
        auto* box = page->findChild<QLineEdit*>(control);
        QVERIFY(box);
        box->setText(text);
        const QByteArray before(page->configBuffer(), page->configLength());
        Sent sent(page);
        QCOMPARE(page->applyConfig(), message.isEmpty());
        if (message.isEmpty()) {
            // Looks at the record as the page emitted it, which does not depend on what the device
            // does with it.
            QCOMPARE(intAt(sent.records.last().second, offset), value);
            m_site.settle();
        } else {
            QCOMPARE(toast(), message);
            QCOMPARE(sent.records.size(), 0);
            // A page that wrote some fields before it found the bad one would fail here.
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
        }
    }

    // Fixed sizes of the forms, at the GUI scale.
    void fixedSizes_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("size");
        // The sizes are given unscaled; scaled() converts them in the test, so the rows hold for
        // any GUI scale.
        QTest::newRow("IPv6 prefix") << int(kIPv6) << "lineEditEffctive" << QSize(30, 22);
        QTest::newRow("IPv6 address") << int(kIPv6) << "lineEditIpv6Address" << QSize(310, 22);
        QTest::newRow("IPv6 gateway label") << int(kIPv6) << "labelDefaultGateWay" << QSize(100, 22);
        QTest::newRow("platform address tips") << int(kFarsight) << "labelMainAddressTips" << QSize(150, 22);
        QTest::newRow("PMS clear") << int(kPMS) << "toolButtonClear" << QSize(75, 25);
        QTest::newRow("access device name") << int(kLocalSDK) << "labelDeviceName" << QSize(100, 22);
        QTest::newRow("VPN IP label") << int(kVPN) << "labelHostIP" << QSize(40, 22);
        QTest::newRow("SPVMN channel") << int(kSPVMN) << "comboBoxChannel" << QSize(200, 22);
    }
    // Equal minimum and maximum sizes are what pins a widget, so both are compared instead of its
    // current size, which depends on the layout.
    void fixedSizes()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QSize, size);
        CConfigPageBase* page = open(m_site.dvr, tab);
        QVERIFY(page);
        QWidget* w = page->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), scaled(size.width(), size.height()));
        QCOMPARE(w->maximumSize(), scaled(size.width(), size.height()));
    }

    // Controls with no field in their record are never offered; passwords are never shown.
    void controlsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("passwords");
        QTest::newRow("IPv6") << int(kIPv6)
                              << QStringList{"lineEditPrimaryDNS", "lineEditSecondaryDNS", "labelLinkAddress_2"}
                              << QStringList{};
        QTest::newRow("PMS") << int(kPMS)
                             << QStringList{"lineEditServerName", "lineEditHostPort", "labelBoxID", "labelMaxSub",
                                            "toolButtonClear"}
                             << QStringList{};
        QTest::newRow("domain") << int(kDomainServer) << QStringList{"lineEdit_3", "labelHeart"}
                                << QStringList{"lineEditPassword"};
        QTest::newRow("access") << int(kLocalSDK)
                                << QStringList{"lineEditDeviceName", "lineEditDomionID", "radioButtonMediaUDP",
                                               "radioButtonPlaybackTCP"}
                                << QStringList{"lineEditPassWord"};
        QTest::newRow("SPVMN") << int(kSPVMN) << QStringList{"lineEditSip", "labelSipIP"}
                               << QStringList{"lineEditRegPasswd"};
        // No hidden controls are listed because the VPN's rows depend on the mode in the record;
        // vpnModes() checks those.
        QTest::newRow("VPN") << int(kVPN) << QStringList{} << QStringList{"lineEditPassword"};
    }
    // isVisibleTo() tells whether a control would show if the page did, so the result does not
    // depend on the page being on screen.
    void controlsShown()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, passwords);
        CConfigPageBase* page = open(m_site.dvr, tab);
        QVERIFY(page);
        for (const QString& name : hidden) {
            QWidget* w = page->findChild<QWidget*>(name);
            // A missing control fails as well: the name must exist in the form and be hidden, so a
            // misspelt row cannot pass.
            QVERIFY2(w && !w->isVisibleTo(page), qPrintable(name));
        }
        for (const QString& name : passwords)
            QCOMPARE(page->findChild<QLineEdit*>(name)->echoMode(), QLineEdit::Password);
    }

    // The switch of each tab governs its dependent controls on every change; the pages with a fill
    // rule also after every read, the others only when the read changes the box.
    void enableRule_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("dependents");
        QTest::addColumn<QStringList>("free");
        QTest::addColumn<bool>("fillRule");
        QTest::newRow("platform") << int(kFarsight) << "checkBoxEnable"
                                  << QStringList{"lineEditMainAddress", "lineEditExtraPort"} << QStringList{} << false;
        QTest::newRow("keyboard") << int(kKeyBoard) << "checkBox"
                                  << QStringList{"comboBoxProtocol", "lineEditAddress"} << QStringList{} << false;
        QTest::newRow("access") << int(kLocalSDK) << "checkBoxEnable"
                                << QStringList{"comboBoxNetISP", "lineEditPassWord"} << QStringList{} << true;
        QTest::newRow("phone") << int(kPhone) << "checkBoxEnable" << QStringList{"lineEditPhoneNum1"}
                               << QStringList{} << true;
        QTest::newRow("MMS") << int(kMMS) << "checkBoxEnable" << QStringList{"lineEditMmscDomain"} << QStringList{}
                             << true;
        QTest::newRow("domain") << int(kDomainServer) << "checkBoxEnable" << QStringList{"lineEditPassword"}
                                << QStringList{} << false;
        QTest::newRow("SPVMN: labels too") << int(kSPVMN) << "checkBoxEnable"
                                           << QStringList{"lineEditSerIP", "labelSerIP", "comboBoxChannel"}
                                           << QStringList{} << true;
        // The address edit is listed as free: it stays usable while the switch is off.
        QTest::newRow("VPN: server name stays") << int(kVPN) << "checkBoxEnable"
                                                << QStringList{"lineEditUserName", "lineEditPassword"}
                                                << QStringList{"lineEditIPAddress"} << true;
        QTest::newRow("serial: labels too") << int(kSerialTrans) << "checkBoxEnable"
                                            << QStringList{"lineEditName", "label_3", "comboBoxFunc"}
                                            << QStringList{} << true;
    }
    // Works in three steps: toggling the box by hand, a read while the box is unticked, and a
    // failed read. The last two tell the pages with a fill rule from the others.
    void enableRule()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QStringList, dependents);
        QFETCH(QStringList, free);
        QFETCH(bool, fillRule);
        CConfigPageBase* page = open(m_site.dvr, tab);
        QVERIFY(page);
        auto* check = page->findChild<QCheckBox*>(box);
        // Looks the control up on page each time it is called, so it follows the pointer when that
        // is assigned again below.
        auto enabled = [&](const QString& name) { return page->findChild<QWidget*>(name)->isEnabled(); };
        // The first pass may change nothing if the box is already ticked. The second and third are
        // real changes in either direction.
        for (bool on : {true, false, true}) {
            check->setChecked(on);
            for (const QString& d : dependents)
                QVERIFY2(enabled(d) == on, qPrintable(d));
            for (const QString& f : free)
                QVERIFY2(enabled(f), qPrintable(f));
            QVERIFY(check->isEnabled());
        }

        // The switch of these three pages is byte 0 of the record: a read of a cleared switch into an
        // unticked box leaves the dependents enabled beside it.
        const QByteArray original = deviceRecord(m_site.dvr, page->configType(), page->configLength());
        // For pages that react only to a change of the box, the stored switch is set to off. The
        // read then brings the same state the box already has, and no change is signalled.
        if (!fillRule) {
            QByteArray cleared = original;
            cleared[0] = 0;
            QVERIFY(storeRecord(m_site.dvr, page->configType(), cleared));
        }
        // Unticking disables the dependents. The read that follows enables the page's controls
        // again, and only a fill rule or a change of the box would disable them after that.
        check->setChecked(false);
        page = open(m_site.dvr, tab);
        QVERIFY(page);
        QVERIFY(check->isEnabled());
        // With a fill rule the dependents follow whatever the device's switch says; without one
        // they are all enabled although the box is empty.
        for (const QString& d : dependents)
            QVERIFY2(enabled(d) == (fillRule ? check->isChecked() : true), qPrintable(d));

        // After a failed read the box is disabled; the dependents of a page with a fill rule follow
        // the flag the buffer holds (nothing can be sent), the others stay as the read left them.
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, page->configType(), nullptr, 0, Tavu_Result_Offline);
        // The null data and the offline result above make this a failed read, after which the
        // switch itself must be locked.
        QVERIFY(!check->isEnabled());
        for (const QString& d : dependents)
            QVERIFY2(enabled(d) == (fillRule && check->isChecked()), qPrintable(d));
        if (!fillRule)
            QVERIFY(storeRecord(m_site.dvr, page->configType(), original));
    }

    // The VPN's mode flag decides the rows; each edit writes its own field, the other mode's
    // fields go back as they came.
    void vpnModes()
    {
        // Stores one record in name mode, then in address mode, then in name mode again, and reads
        // the same page after each store.
        tagTavu_NetVPNConfig r;
        std::memset(&r, 0, sizeof r);
        r.bServerNameMode = 1;
        r.bEnable = 1;
        r.dwIP = field("10.1.2.3");
        // Differs from dwIP, so a page that mixed up the two addresses, the server's and the one
        // in "lineEditIPAddress", would be noticed.
        r.dwAddress = field("10.8.0.6");
        qstrncpy(r.szServerName, "vpn.example.org", sizeof r.szServerName);
        r.nPort = 1723;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_NetVPN, r));
        CConfigPageBase* page = open(m_site.dvr, kVPN);
        QVERIFY(page);
        // Uses the current value of page, so it remains valid after each later open().
        auto shown = [&](const char* name) { return page->findChild<QWidget*>(name)->isVisibleTo(page); };
        QVERIFY(shown("lineEditServerName") && shown("labelPort") && shown("lineEditPort"));
        QVERIFY(!shown("lineEditHostIP") && !shown("labelHostIP"));
        // The port is displayed but cannot be edited, and it must still go back unchanged.
        QVERIFY(!platformEdit(page, "lineEditPort")->isEnabled());
        QCOMPARE(platformEdit(page, "lineEditPort")->text(), QStringLiteral("1723"));
        QCOMPARE(platformEdit(page, "lineEditIPAddress")->text(), QStringLiteral("10.8.0.6"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetVPNConfig>().nPort, 1723);
        // The server address has no visible row in this mode. The save must send it as stored and
        // not as an empty edit would give it.
        QCOMPARE(sent.last<tagTavu_NetVPNConfig>().dwIP, r.dwIP);
        QCOMPARE(sent.last<tagTavu_NetVPNConfig>().dwAddress, r.dwAddress);
        m_site.settle();

        // Address mode (only bit 0 counts): "IP" edits the server address, name and port stay.
        r.bServerNameMode = 2;
        // 2 has bit 0 clear, so the page has to take the address mode although the byte is not
        // zero.
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_NetVPN, r));
        page = open(m_site.dvr, kVPN);
        QVERIFY(!shown("lineEditServerName") && !shown("lineEditPort") && !shown("labelPort"));
        QVERIFY(shown("lineEditHostIP"));
        QCOMPARE(platformEdit(page, "lineEditHostIP")->text(), QStringLiteral("10.1.2.3"));
        // The hidden name edit is empty while the record holds a name. The name in the save below
        // can therefore only come from the record.
        QVERIFY(platformEdit(page, "lineEditServerName")->text().isEmpty());
        platformEdit(page, "lineEditHostIP")->setText(QStringLiteral("10.1.2.4"));
        QVERIFY(page->applyConfig());
        const auto& out = sent.last<tagTavu_NetVPNConfig>();
        QCOMPARE(out.dwIP, field("10.1.2.4"));
        QCOMPARE(out.dwAddress, r.dwAddress);
        QCOMPARE(QByteArray(out.szServerName), QByteArray("vpn.example.org"));
        QCOMPARE(out.nPort, 1723);
        // The mode byte goes back as 2 and is not reduced to 0, unlike the push service's switch,
        // which is written anew.
        QCOMPARE(int(out.bServerNameMode), 2);
        m_site.settle();

        // Back to a device in name mode: both rows come back.
        r.bServerNameMode = 1;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_NetVPN, r));
        page = open(m_site.dvr, kVPN);
        QVERIFY(shown("lineEditServerName") && shown("labelServerName") && shown("lineEditPort"));
    }

    // A failed read for another device leaves nothing of the previous device: the record is
    // cleared, the form shows zeros and nothing can be sent.
    void failedReadClearsPreviousDevice()
    {
        CConfigPageBase* page = open(m_site.dvr, kDomainServer);
        QVERIFY(page);
        // Needed for the check further down: an empty password after the failed read means
        // something only if there was one before.
        QVERIFY(!platformEdit(page, "lineEditPassword")->text().isEmpty());
        // The camera is bound, and its read fails.
        m_site.frame->onReturnMainPanel();
        m_site.frame->onBindDeviceChannel(m_site.camera, -1);
        m_site.frame->panel()->onBindDeviceChannel(m_site.camera, -1);
        m_site.settle();
        // Null data with length 0 is how a failed read arrives. The device given is the camera,
        // while the page still holds the DVR's record.
        page->onUpdateConfig(Tavu_Cfg_NetDomainServer, m_site.camera, -1, nullptr, 0);
        // The whole buffer must be zero, not just the visible fields, since the password of the
        // previous device lies in it.
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), QByteArray(page->configLength(), '\0'));
        QVERIFY(platformEdit(page, "lineEditPassword")->text().isEmpty());
        // An empty edit would mean the form had merely been wiped; the "0" shows that it was
        // filled from the cleared record.
        QCOMPARE(platformEdit(page, "lineEditHostPort")->text(), QStringLiteral("0"));
        QVERIFY(!platformEdit(page, "lineEditPassword")->isEnabled());
        // Every direct child follows the read: labels and the loading overlay too.
        QVERIFY(!page->overlay()->isEnabled());
        QVERIFY(!page->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->isEnabled());
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        // The page has no valid record, so a save here would write zeros over the camera's
        // settings.
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.count(), 0);

        // A failed read of the same device keeps what was read before, still unsendable.
        page = open(m_site.dvr, kDomainServer);
        QVERIFY(page);
        // A good read enables the children again, which makes the failure below start from a
        // working page.
        QVERIFY(page->overlay()->isEnabled());
        QVERIFY(page->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->isEnabled());
        const QByteArray read(page->configBuffer(), page->configLength());
        page->onUpdateConfig(Tavu_Cfg_NetDomainServer, m_site.dvr, -1, nullptr, 0);
        // The record belongs to the device still bound, so it may stay on display; the save is
        // refused all the same, because the last read did not succeed.
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), read);
        QVERIFY(!page->applyConfig());
    }
};

KESTO_TEST(TestPlatformPages)
#include "tst_platformpages.moc"
