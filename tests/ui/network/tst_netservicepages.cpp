// The PPPoE, mobile monitoring, mobile data, NTP, UPnP and cloud tabs on the simulated site: what
// each shows for a record, what its controls enable, and what a save writes.
#include "netpagefixture.h"
#include "testregistry.h"

#include "deviceconfig/network/cnet3gconfig.h"
#include "deviceconfig/network/cnetdhcpconfig.h"
#include "deviceconfig/network/cnetmobileconfig.h"
#include "deviceconfig/network/cnetmulticast.h"
#include "deviceconfig/network/cnetntpconfig.h"
#include "deviceconfig/network/cnetpellamcloudconfig.h"
#include "deviceconfig/network/cnetppoeconfig.h"
#include "deviceconfig/network/cnetupnpconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCodec>

using namespace KestoTest;
using namespace NetTest;

namespace {

// Clearing the whole object with memset, not field by field, also zeroes reserved arrays and
// padding, so a test can later compare raw bytes with memcmp. It suits plain data records only; a
// type with a constructor or a virtual table would be damaged by it.
template <typename Record>
Record serviceZeroed()
{
    Record r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// Types text into a line edit as the operator does (the edit's validator applies).
QString serviceTyped(QLineEdit* edit, const QString& text)
{
    // The old text has to go first, since keyClicks types at the cursor and would otherwise add to
    // what is there. The returned text is what the edit accepted, which may be shorter than what
    // was typed.
    edit->clear();
    // Key events arrive one character at a time, so a refused character is dropped and the rest
    // goes on: "-5" leaves "5" and "123456" leaves "12345" in a port edit. setText would not pass
    // through the validator.
    QTest::keyClicks(edit, text);
    return edit->text();
}

} // namespace

// Most tests follow one path: put a raw record on the simulated device, open the tab that reads
// it, work the controls, call applyConfig and inspect the record that Sent captured. Tests with a
// _data partner run once for each row. The tab number and the record type given to open must
// belong to the same page class.
class TestNetServicePages : public QObject
{
    Q_OBJECT

private:
    // One site serves the whole class and is not reset between tests, so a test that depends on a
    // record's contents stores its own before it opens the tab.
    Site m_site;

    // Stores the record before asking for the tab, so that the page loads this record. It returns
    // null when the page is absent or has not loaded, which is why callers check the pointer with
    // QVERIFY before they touch a control.
    template <typename Page, typename Record>
    Page* open(int nOrder, int nType, const Record& r, long device = 0)
    {
        // A default argument cannot name a non-static member, so 0 stands for the recorder
        // m_site.dvr.
        device = device ? device : m_site.dvr;
        m_site.store(device, nType, r);
        auto* page = m_site.tab<Page>(device, nOrder);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    // Qt Test calls this before each test function and each data row, so a toast text compared in
    // a test cannot be left over from an earlier one.
    void init() { clearToast(); }

    void pppoe()
    {
        auto r = serviceZeroed<tagTavu_NetPPPoEConfig>();
        // A non-zero pattern in bytes the form does not edit: had a save cleared them, the memcmp
        // against byReserved1 further down would fail.
        std::memset(r.byReserved1, 0x33, sizeof r.byReserved1);
        std::memset(r.szUserName, 'u', sizeof r.szUserName); // fills its field, no terminator
        // The bytes c3 a4 are one letter in UTF-8 but two characters in ISO-8859-1, so decoding
        // with the wrong codec changes the text. The escape ends at "l" because that is not a
        // hexadecimal digit.
        qstrncpy(r.szPassword, "d\xc3\xa4l-pass", sizeof r.szPassword);
        // The password is read as UTF-8 whatever the local codec.
        struct LocaleBack {
            // The locale codec belongs to the whole process, and a failing QVERIFY or QCOMPARE
            // returns from the function at once. Restoring it in a destructor covers those early
            // returns too, so later tests do not inherit ISO-8859-1.
            QTextCodec* codec;
            ~LocaleBack() { QTextCodec::setCodecForLocale(codec); }
        } back{QTextCodec::codecForLocale()};
        // This has to come after the old codec was saved in back and before the page opens,
        // because the page decodes the password while it loads.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        auto* page = open<CNetPPOEConfig>(8, Tavu_Cfg_NetPPPoE, r);
        QVERIFY(page);
        QCOMPARE(child<QLineEdit>(page, "lineEditPassword")->text(), QString::fromUtf8("d\xc3\xa4l-pass"));
        auto* user = child<QLineEdit>(page, "lineEditUserName");
        auto* password = child<QLineEdit>(page, "lineEditPassword");
        auto* ip = child<CMyIpAddrEdit>(page, "lineEditIP");
        // The name has no terminator, so reading must stop at the field's 64 bytes; running on
        // would add characters from whatever follows.
        QCOMPARE(user->text(), QString(64, QLatin1Char('u')));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(ip->text(), QStringLiteral("0.0.0.0"));
        QVERIFY(!user->isEnabled() && !password->isEnabled() && !ip->isEnabled());
        child<QCheckBox>(page, "checkBoxEnable")->setChecked(true);
        // The enable box governs the name and password only. The address stays disabled in both
        // states.
        QVERIFY(user->isEnabled() && password->isEnabled() && !ip->isEnabled());

        // Unedited, the name goes back as it came; an edited one is cut to its 64 bytes, with no
        // terminator when it fills them.
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(std::memcmp(sent.last<tagTavu_NetPPPoEConfig>().szUserName, r.szUserName, 64), 0);
        QCOMPARE(int(sent.last<tagTavu_NetPPPoEConfig>().bEnable), 1);
        QCOMPARE(sent.last<tagTavu_NetPPPoEConfig>().dwIP, 0u);
        m_site.settle();
        // Six characters more than the field holds: 70 go in and exactly 64 must come out, with
        // the neighbouring fields untouched.
        user->setText(QString(70, QLatin1Char('n')));
        QVERIFY(page->applyConfig());
        const auto& cut = sent.last<tagTavu_NetPPPoEConfig>();
        QCOMPARE(QByteArray(cut.szUserName, 64), QByteArray(64, 'n'));
        QCOMPARE(QByteArray(cut.szPassword), QByteArray("d\xc3\xa4l-pass")); // unedited: as it came
        // Still the 0x33 pattern after a second save, so editing the name did not disturb the
        // reserved bytes.
        QCOMPARE(std::memcmp(cut.byReserved1, r.byReserved1, sizeof r.byReserved1), 0);
        m_site.settle();
        // The two sides of the limit in one save: 63 characters leave room for a terminator in
        // byte 64, while 64 fill the password field completely.
        user->setText(QString(63, QLatin1Char('m')));
        password->setText(QString(64, QLatin1Char('p')));
        QVERIFY(page->applyConfig());
        const auto& bound = sent.last<tagTavu_NetPPPoEConfig>();
        // Adding the char appends a real zero byte, making 64 bytes in all. The name saved before
        // filled the field with "n", so this also shows that its last byte was overwritten.
        QCOMPARE(QByteArray(bound.szUserName, 64), QByteArray(63, 'm') + '\0');
        QCOMPARE(QByteArray(bound.szPassword, 64), QByteArray(64, 'p'));
        m_site.settle();
    }

    // A failed read fills the form from the record as it stands: every input is disabled, then the
    // fields that follow the enable flag take its state from the record (the box itself stays
    // disabled), and nothing is saved.
    void failedReadKeepsTheEnableRule_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("type");
        // The record's length in bytes. The test body builds the record as raw bytes without
        // knowing its type, so the length has to match the structure of the type in the same row.
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("following");
        QTest::addColumn<bool>("on");
        const QStringList pppoe{"lineEditUserName", "lineEditPassword"};
        const QStringList mobile{"comboBoxWirelessType", "lineEditWirelessAP", "lineEditWirelessDialNum",
                                 "lineEditUserName", "lineEditPassWord"};
        const QStringList cloud{"lineEditMTU"};
        QTest::newRow("PPPoE on") << 8 << int(Tavu_Cfg_NetPPPoE) << 212 << pppoe << true;
        QTest::newRow("PPPoE off") << 8 << int(Tavu_Cfg_NetPPPoE) << 212 << pppoe << false;
        QTest::newRow("3G on") << 12 << int(Tavu_Cfg_NetMobileData) << 472 << mobile << true;
        QTest::newRow("3G off") << 12 << int(Tavu_Cfg_NetMobileData) << 472 << mobile << false;
        QTest::newRow("cloud on") << 4 << int(Tavu_Cfg_NetCloud) << 84 << cloud << true;
        QTest::newRow("cloud off") << 4 << int(Tavu_Cfg_NetCloud) << 84 << cloud << false;
    }

    void failedReadKeepsTheEnableRule()
    {
        QFETCH(int, order);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QStringList, following);
        QFETCH(bool, on);
        // Only the first byte is set, which works because the enable flag comes first in all three
        // record types used here. A type with its flag elsewhere could not join this table.
        QByteArray record(size, '\0');
        record[0] = on ? 1 : 0;
        QVERIFY(m_site.store(m_site.dvr, type, record));
        // The base class is enough, since the fields are found by object name; that lets one body
        // serve three different pages.
        auto* page = m_site.tab<CConfigPageBase>(m_site.dvr, order);
        QVERIFY(page && page->isConfigLoaded());
        // The good load comes first, then the frame is handed an answer with no data and an
        // offline result. The page therefore still has a record from which to take the enable
        // flag.
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, type, nullptr, 0, Tavu_Result_Offline);
        // A child of a disabled widget reports itself disabled, so the checks on single fields
        // below mean something only while the page itself is enabled.
        QVERIFY(page->isEnabled());
        // Boxes the page hides are let through, as the operator cannot reach them.
        // isVisibleTo(page) looks at visibility relative to the page, so the result does not
        // depend on the page being on screen.
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            QVERIFY2(!box->isEnabled() || !box->isVisibleTo(page), qPrintable(box->objectName()));
        for (const QString& name : following) {
            QWidget* field = page->findChild<QWidget*>(name);
            QVERIFY2(field, qPrintable(name));
            QVERIFY2(field->isEnabled() == on, qPrintable(name));
        }
        // Recording starts after the simulated failure, so the count of zero below speaks only of
        // applyConfig.
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
    }

    void mobileMonitoring()
    {
        auto r = serviceZeroed<tagTavu_NetMobileConfig>();
        r.bEnable = 1;
        r.nPort = 34599;
        auto* page = open<CNetMobileConfig>(16, Tavu_Cfg_NetMobileMonitor, r);
        QVERIFY(page);
        auto* port = child<QLineEdit>(page, "lineEditHostPort");
        QCOMPARE(port->text(), QStringLiteral("34599"));
        // The minus sign is refused and the digit after it is still taken.
        QCOMPARE(serviceTyped(port, QStringLiteral("-5")), QStringLiteral("5"));
        QCOMPARE(serviceTyped(port, QStringLiteral("123456")), QStringLiteral("12345"));
        // Five digits above the top stand in the field and are refused on save.
        QCOMPARE(serviceTyped(port, QStringLiteral("65536")), QStringLiteral("65536"));
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("Port out of range"));
        // Zero is accepted where 65536 was refused: the save below goes through and stores port 0.
        QCOMPARE(serviceTyped(port, QStringLiteral("0")), QStringLiteral("0"));
        child<QCheckBox>(page, "checkBoxEnableMobile")->setChecked(false);
        QVERIFY(!port->isEnabled());
        // Switching the service off does not keep the port from being saved; both the cleared flag
        // and the port are written.
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetMobileConfig>().nPort, 0);
        QCOMPARE(int(sent.last<tagTavu_NetMobileConfig>().bEnable), 0);
        m_site.settle();
        // The edit is disabled at this point and would not take typed keys, so the text is set
        // directly.
        port->setText(QStringLiteral("8000"));
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetMobileConfig>().nPort, 8000);
        m_site.settle();
    }

    // The type list follows the device's 4G ability; a stored type the list lacks selects nothing
    // and is saved as 0.
    void mobileDataTypes_data()
    {
        // Stored types count from 1 and list positions from 0, so a type the list holds selects
        // the entry one below it: stored 2 selects index 1. The value -1 means no selection.
        QTest::addColumn<bool>("fourG");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("WCDMA") << false << 2 << 1;
        QTest::newRow("none") << false << 0 << -1;
        // Type 6 would be index 5, but without 4G the list has five entries, 0 to 4.
        QTest::newRow("4G without the ability") << false << 6 << -1;
        QTest::newRow("4G") << true << 6 << 5;
        // Even the longer list ends at index 5, and type 7 would need index 6.
        QTest::newRow("beyond the list") << true << 7 << -1;
    }

    void mobileDataTypes()
    {
        QFETCH(bool, fourG);
        QFETCH(int, stored);
        QFETCH(int, selected);
        auto r = serviceZeroed<tagTavu_Net3GConfig>();
        r.bEnable = 1;
        r.nNetType = stored;
        qstrncpy(r.szAPN, "", sizeof r.szAPN); // a stored empty access point stays empty
        qstrncpy(r.szDialNum, "*98#", sizeof r.szDialNum);
        // The row's flag picks the device: m_site.nvr gives the list with 4G, m_site.dvr the one
        // without.
        auto* page = open<CNet3GConfig>(12, Tavu_Cfg_NetMobileData, r, fourG ? m_site.nvr : m_site.dvr);
        QVERIFY(page);
        auto* type = child<QComboBox>(page, "comboBoxWirelessType");
        QCOMPARE(type->count(), fourG ? 6 : 5);
        QCOMPARE(type->itemText(0), QStringLiteral("TD-SCDMA"));
        QCOMPARE(type->currentIndex(), selected);
        QCOMPARE(child<QLineEdit>(page, "lineEditWirelessAP")->text(), QString());
        QCOMPARE(child<QLineEdit>(page, "lineEditWirelessDialNum")->text(), QStringLiteral("*98#"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // Position plus one gives the stored type back: index 1 is saved as 2, and no selection,
        // -1, is saved as 0.
        QCOMPARE(sent.last<tagTavu_Net3GConfig>().nNetType, selected + 1);
        m_site.settle();
    }

    // Choosing a type fills its access point and dial number; "4G" leaves them.
    void mobileDataDefaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("apn");
        QTest::addColumn<QString>("dial");
        QTest::newRow("TD-SCDMA") << 0 << "cmnet" << "*99***1#";
        QTest::newRow("WCDMA") << 1 << "3gnet" << "*99#";
        QTest::newRow("CDMA1X") << 2 << "ChinaNet" << "#777";
        QTest::newRow("GPRS") << 3 << "ChinaNet" << "#777";
        QTest::newRow("EVDO") << 4 << "ChinaNet" << "#777";
        // The record's own "mine" and "*1#" are expected here, which shows that choosing this
        // entry writes nothing into the two fields.
        QTest::newRow("4G") << 5 << "mine" << "*1#";
    }

    void mobileDataDefaults()
    {
        QFETCH(int, index);
        QFETCH(QString, apn);
        QFETCH(QString, dial);
        auto r = serviceZeroed<tagTavu_Net3GConfig>();
        r.bEnable = 1;
        // The page must open on a different entry from the one chosen below, because a combo box
        // reports no change when its current index is set again. Type 6 opens at index 5 and
        // serves rows 0 to 4; row 5 starts from type 1, index 0.
        r.nNetType = index == 5 ? 1 : 6;
        qstrncpy(r.szAPN, "mine", sizeof r.szAPN);
        qstrncpy(r.szDialNum, "*1#", sizeof r.szDialNum);
        // The four octets are copied in reading order rather than assigned as a number, so the
        // test does not depend on the byte order of the machine.
        const unsigned char address[4] = {10, 1, 2, 3};
        std::memcpy(&r.dwIP, address, 4);
        auto* page = open<CNet3GConfig>(12, Tavu_Cfg_NetMobileData, r, m_site.nvr);
        QVERIFY(page);
        QCOMPARE(child<CMyIpAddrEdit>(page, "lineEditIPAddress")->text(), QStringLiteral("10.1.2.3"));
        child<QComboBox>(page, "comboBoxWirelessType")->setCurrentIndex(index);
        QCOMPARE(child<QLineEdit>(page, "lineEditWirelessAP")->text(), apn);
        QCOMPARE(child<QLineEdit>(page, "lineEditWirelessDialNum")->text(), dial);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& saved = sent.last<tagTavu_Net3GConfig>();
        QCOMPARE(saved.nNetType, index + 1);
        QCOMPARE(QString::fromLatin1(saved.szAPN), apn);
        // The address is for display here, so a change of type must bring its four bytes back
        // unaltered.
        QCOMPARE(std::memcmp(&saved.dwIP, address, 4), 0);
        m_site.settle();
    }

    void mobileDataEnable()
    {
        auto r = serviceZeroed<tagTavu_Net3GConfig>();
        r.bEnable = 1;
        r.nNetType = 2;
        auto* page = open<CNet3GConfig>(12, Tavu_Cfg_NetMobileData, r);
        QVERIFY(page);
        QWidget* inputs[] = {child<QComboBox>(page, "comboBoxWirelessType"), child<QLineEdit>(page, "lineEditWirelessAP"),
                             child<QLineEdit>(page, "lineEditWirelessDialNum"), child<QLineEdit>(page, "lineEditUserName"),
                             child<QLineEdit>(page, "lineEditPassWord")};
        for (QWidget* w : inputs)
            QVERIFY(w->isEnabled());
        // The address is disabled with the service on as well as off, so it is kept out of the
        // list of inputs that follow the box.
        QVERIFY(!child<CMyIpAddrEdit>(page, "lineEditIPAddress")->isEnabled());
        child<QCheckBox>(page, "checkBoxEnableWireless")->setChecked(false);
        for (QWidget* w : inputs)
            QVERIFY(!w->isEnabled());
        QVERIFY(!child<CMyIpAddrEdit>(page, "lineEditIPAddress")->isEnabled());
    }

    // The time-zone field carries the server choice.
    void ntpServerChoice_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("automatic");
        // Zone 13 stands for a custom server and 14 for the automatic choice. The test starts from
        // each and clicks its way to the other.
        QTest::newRow("custom") << 13 << true << false;
        QTest::newRow("automatic") << 14 << false << true;
    }

    void ntpServerChoice()
    {
        QFETCH(int, zone);
        QFETCH(bool, custom);
        QFETCH(bool, automatic);
        auto r = serviceZeroed<tagTavu_NetNTPConfig>();
        r.bEnable = 1;
        qstrncpy(r.szServer, "192.168.1.1", sizeof r.szServer);
        r.nPort = 123;
        r.nUpdatePeriod = 60;
        r.nTimeZone = zone;
        auto* page = open<CNetNTPConfig>(11, Tavu_Cfg_NetNTP, r);
        QVERIFY(page);
        QCOMPARE(child<QRadioButton>(page, "radioButtonCustom")->isChecked(), custom);
        QCOMPARE(child<QRadioButton>(page, "radioButtonAuto")->isChecked(), automatic);
        QCOMPARE(child<CMyIpAddrEdit>(page, "lineEditHostIP")->isVisibleTo(page), custom);
        QCOMPARE(child<QLabel>(page, "labelHostPort")->isVisibleTo(page), custom);
        // The zone list stays hidden from the operator in both rows, although the stored zone
        // decides which radio button is checked.
        QVERIFY(!child<QComboBox>(page, "comboBoxTimeZone")->isVisibleTo(page));
        QVERIFY(!child<QLabel>(page, "labelTimeZone")->isVisibleTo(page));
        // Indices 0 to 32; other tests rely on 32 being valid and 40 lying outside.
        QCOMPARE(child<QComboBox>(page, "comboBoxTimeZone")->count(), 33);

        // A click on the other choice is what the save stores.
        QRadioButton* other = child<QRadioButton>(page, custom ? "radioButtonAuto" : "radioButtonCustom");
        // A click without a position lands in the middle of the widget, which in a wide radio
        // button can miss the indicator and text that react. Five pixels from the left edge at
        // half height falls on the indicator.
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, other->height() / 2));
        QCOMPARE(child<CMyIpAddrEdit>(page, "lineEditHostIP")->isVisibleTo(page), !custom);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& saved = sent.last<tagTavu_NetNTPConfig>();
        // The opposite of the starting value: the custom row began with 13 and must save 14.
        QCOMPARE(saved.nTimeZone, custom ? 14 : 13);
        // The address survives the switch in both directions, even when its editor ends up hidden.
        QCOMPARE(QByteArray(saved.szServer), QByteArray("192.168.1.1"));
        QCOMPARE(saved.nPort, 123);
        QCOMPARE(saved.nUpdatePeriod, 60);
        m_site.settle();
    }

    // A failed read after a good one: the fields follow the buffer's enable flag, the box itself
    // stays disabled and nothing is sent.
    void ntpFailedReadFollowsFlag_data()
    {
        QTest::addColumn<int>("enable");
        QTest::newRow("on") << 1;
        QTest::newRow("off") << 0;
    }
    void ntpFailedReadFollowsFlag()
    {
        QFETCH(int, enable);
        auto r = serviceZeroed<tagTavu_NetNTPConfig>();
        r.bEnable = uchar(enable);
        r.nTimeZone = 32; // the last zone of the list
        r.nPort = 123;
        auto* page = open<CNetNTPConfig>(11, Tavu_Cfg_NetNTP, r);
        QVERIFY(page);
        QCOMPARE(child<QComboBox>(page, "comboBoxTimeZone")->currentIndex(), 32);
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, Tavu_Cfg_NetNTP, nullptr, 0, Tavu_Result_Offline);
        QCOMPARE(child<QLineEdit>(page, "lineEditHostPort")->isEnabled(), enable != 0);
        QCOMPARE(child<QRadioButton>(page, "radioButtonCustom")->isEnabled(), enable != 0);
        // The port from the good read is still shown; the empty answer did not blank the form.
        QCOMPARE(child<QLineEdit>(page, "lineEditHostPort")->text(), QStringLiteral("123"));
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnableNtp")->isEnabled());
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
        m_site.settle();
    }

    // A server name goes back as it came unless an address is typed; a typed address is checked.
    void ntpServer()
    {
        auto r = serviceZeroed<tagTavu_NetNTPConfig>();
        r.bEnable = 1;
        qstrncpy(r.szServer, "pool.ntp.org", sizeof r.szServer);
        // These bytes go in after qstrncpy, which may itself fill the rest of the field with
        // zeros. They show whether a save returns the whole field or only the text up to its
        // terminator.
        std::memset(r.szServer + 40, 'z', 20); // bytes past the text
        r.nPort = 123;
        r.nUpdatePeriod = 30;
        r.nTimeZone = 40; // outside the list
        auto* page = open<CNetNTPConfig>(11, Tavu_Cfg_NetNTP, r);
        QVERIFY(page);
        auto* server = child<CMyIpAddrEdit>(page, "lineEditHostIP");
        // A name is not a dotted address, so the editor's four fields stay empty and only the
        // separating dots appear.
        QCOMPARE(server->text(), QStringLiteral("..."));
        QCOMPARE(child<QComboBox>(page, "comboBoxTimeZone")->currentIndex(), -1);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(std::memcmp(sent.last<tagTavu_NetNTPConfig>().szServer, r.szServer, sizeof r.szServer), 0);
        // The zone is saved as the bare list index, so no selection gives -1; the mobile data page
        // adds one and saves 0 in that case.
        QCOMPARE(sent.last<tagTavu_NetNTPConfig>().nTimeZone, -1); // no zone chosen
        m_site.settle();

        // One octet out of four makes the address incomplete. From here the editor counts as
        // edited, and the stored name no longer lets the save through.
        server->field(0)->setText(QStringLiteral("10"));
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("NTP server address error"));
        server->setText(QStringLiteral("10.0.0.5"));
        QVERIFY(page->applyConfig());
        const auto& saved = sent.last<tagTavu_NetNTPConfig>();
        QCOMPARE(QByteArray(saved.szServer), QByteArray("10.0.0.5"));
        // Only the first 16 bytes are rewritten, enough for the longest dotted address of 15
        // characters and its terminator. The "z" bytes at offsets 40 to 59 must still be there.
        QCOMPARE(std::memcmp(saved.szServer + 16, r.szServer + 16, sizeof r.szServer - 16), 0);
        m_site.settle();
    }

    void ntpFields()
    {
        auto r = serviceZeroed<tagTavu_NetNTPConfig>();
        r.bEnable = 1;
        r.nTimeZone = 13;
        r.nPort = 123;
        r.nUpdatePeriod = 60;
        auto* page = open<CNetNTPConfig>(11, Tavu_Cfg_NetNTP, r);
        QVERIFY(page);
        auto* port = child<QLineEdit>(page, "lineEditHostPort");
        auto* interval = child<QLineEdit>(page, "lineEditUpdateInterval");
        QCOMPARE(serviceTyped(port, QStringLiteral("1a2")), QStringLiteral("12"));
        // The sixth digit is refused, so 100000 leaves 10000, and that is the period saved at the
        // end.
        QCOMPARE(serviceTyped(interval, QStringLiteral("100000")), QStringLiteral("10000"));
        QCOMPARE(serviceTyped(port, QStringLiteral("65536")), QStringLiteral("65536"));
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("Port out of range"));
        auto* enable = child<QCheckBox>(page, "checkBoxEnableNtp");
        enable->setChecked(false);
        // A braced list in a range-based for needs a single element type, hence the casts from the
        // different widget classes to QWidget*.
        for (QWidget* w : {static_cast<QWidget*>(port), static_cast<QWidget*>(interval),
                           static_cast<QWidget*>(child<CMyIpAddrEdit>(page, "lineEditHostIP")),
                           static_cast<QWidget*>(child<QRadioButton>(page, "radioButtonAuto"))})
            QVERIFY(!w->isEnabled());
        QVERIFY(enable->isEnabled());
        // An empty port is saved as 0 and not refused. It also removes the 65536 that stopped the
        // earlier save.
        port->clear();
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetNTPConfig>().nPort, 0);
        QCOMPARE(sent.last<tagTavu_NetNTPConfig>().nUpdatePeriod, 10000);
        QCOMPARE(int(sent.last<tagTavu_NetNTPConfig>().bEnable), 0);
        m_site.settle();
    }

    // Mapped ports show only while UPnP is on and the mapping active; only the switch is saved.
    void upnp_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("saved"); // shown when the page is read again after its save
        const QStringList none{"0", "0", "0"};
        const QStringList mapped{"81", "5000", "5001"};
        // The save in the test flips the switch, so this row ends with UPnP off and its ports read
        // back as zero.
        QTest::newRow("mapped") << 1 << 1 << mapped << none;
        QTest::newRow("not mapped") << 1 << 0 << none << none;
        // The reverse: the first read shows zeros because the switch is off, and turning it on
        // brings up the ports 81, 5000 and 5001 that were stored.
        QTest::newRow("off") << 0 << 1 << none << mapped;
        // Only bit 0 of either flag counts.
        QTest::newRow("enable bit 1 only") << 2 << 1 << none << none;
        // Enable 3 has bit 0 set, so UPnP counts as on; state 2 has bit 0 clear, so the mapping
        // counts as inactive and the ports read 0.
        QTest::newRow("state bit 1 only") << 3 << 2 << none << none;
    }

    void upnp()
    {
        QFETCH(int, enable);
        QFETCH(int, state);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, saved);
        auto r = serviceZeroed<tagTavu_NetUPNPConfig>();
        r.bEnable = static_cast<unsigned char>(enable);
        r.bState = static_cast<unsigned char>(state);
        r.byReserved2[0] = 0x5a;
        r.nHttpPort = 81;
        r.nTcpPort = 5000;
        r.nMobilePort = 5001;
        auto* page = open<CNetUPNPConfig>(17, Tavu_Cfg_NetUPnP, r);
        QVERIFY(page);
        // An editable port field adds an extra "(enabled)" entry to the list. One comparison with
        // the expected ports thus checks the texts and that all three fields are disabled.
        const auto shownPorts = [](CNetUPNPConfig* on) {
            QStringList shown;
            for (const char* name : {"lineEditHttpPort", "lineEditTcpPort", "lineEditMobilePort"}) {
                shown << child<QLineEdit>(on, name)->text();
                if (child<QLineEdit>(on, name)->isEnabled())
                    shown << QStringLiteral("(enabled)");
            }
            return shown;
        };
        QCOMPARE(shownPorts(page), ports);
        QVERIFY(child<QTextBrowser>(page, "textBrowser")->toPlainText().startsWith(QLatin1String("Make sure UPNP")));
        // For enable 2 the box is already unchecked, since bit 0 is clear, and !2 leaves it so.
        // That row therefore saves 0 without a change of the switch.
        child<QCheckBox>(page, "checkBoxEnableUPNP")->setChecked(!enable);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // The record as the device reported it, the switch changed: switched off, the device
        // reported no mapping and no ports.
        auto expected = r;
        if (!(enable & 1)) {
            expected.bState = 0;
            expected.nHttpPort = expected.nTcpPort = expected.nMobilePort = 0;
        }
        // The flag is written whole, as 0 or 1: the values 2 and 3 both become 0, and their other
        // bits are not kept.
        expected.bEnable = enable ? 0 : 1;
        // Comparing the complete record covers the 0x5a in byReserved2 and the ports as well, so a
        // save that altered anything besides the switch would fail.
        QCOMPARE(std::memcmp(&sent.last<tagTavu_NetUPNPConfig>(), &expected, sizeof expected), 0);
        m_site.settle();
        // Read again, the page shows what the device maps now.
        auto* again = m_site.tab<CNetUPNPConfig>(m_site.dvr, 17);
        QVERIFY(again && again->isConfigLoaded());
        QCOMPARE(child<QCheckBox>(again, "checkBoxEnableUPNP")->isChecked(), !enable);
        QCOMPARE(shownPorts(again), saved);
    }

    void cloud()
    {
        auto r = serviceZeroed<tagTavu_NetCloudConfig>();
        r.bEnable = 1;
        r.nMTU = 1280;
        std::memset(r.byReserved8, 0x66, sizeof r.byReserved8);
        auto* page = open<CNetPellamCloudConfig>(4, Tavu_Cfg_NetCloud, r);
        QVERIFY(page);
        auto* mtu = child<QLineEdit>(page, "lineEditMTU");
        QCOMPARE(mtu->text(), QStringLiteral("1280"));
        QVERIFY(mtu->isEnabled());
        QVERIFY(!child<QCheckBox>(page, "checkBoxSNMP")->isVisibleTo(page));
        QVERIFY(!child<QLabel>(page, "labelIPhonePicture")->isVisibleTo(page));
        // The edit limits the number of digits, not the value: the sixth digit of 700000 is
        // refused, and the remaining 70000 is stopped only by the check on save.
        QCOMPARE(serviceTyped(mtu, QStringLiteral("700000")), QStringLiteral("70000"));
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("MTU out of range"));
        QCOMPARE(serviceTyped(mtu, QStringLiteral("7000")), QStringLiteral("7000"));
        child<QCheckBox>(page, "checkBoxEnabe")->setChecked(false);
        QVERIFY(!mtu->isEnabled());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetCloudConfig>().nMTU, 7000);
        QCOMPARE(int(sent.last<tagTavu_NetCloudConfig>().bEnable), 0);
        QCOMPARE(std::memcmp(sent.last<tagTavu_NetCloudConfig>().byReserved8, r.byReserved8, sizeof r.byReserved8), 0);
        m_site.settle();
        // Clearing works although the edit is disabled by now, and the empty text is saved as 0
        // without a range message.
        mtu->clear();
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetCloudConfig>().nMTU, 0);
        m_site.settle();
    }

    // A failed read disables the inputs, and nothing can be saved from them.
    void failedRead_data()
    {
        // Two columns are enough because the test stores no record; it checks only what holds for
        // all six pages whatever the enable flag says.
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("type");
        QTest::newRow("PPPoE") << 8 << int(Tavu_Cfg_NetPPPoE);
        QTest::newRow("mobile") << 16 << int(Tavu_Cfg_NetMobileMonitor);
        QTest::newRow("3G") << 12 << int(Tavu_Cfg_NetMobileData);
        QTest::newRow("NTP") << 11 << int(Tavu_Cfg_NetNTP);
        QTest::newRow("UPnP") << 17 << int(Tavu_Cfg_NetUPnP);
        QTest::newRow("cloud") << 4 << int(Tavu_Cfg_NetCloud);
    }

    void failedRead()
    {
        QFETCH(int, order);
        QFETCH(int, type);
        auto* page = m_site.tab<CConfigPageBase>(m_site.dvr, order);
        QVERIFY(page);
        // The hide and show events run before the failed answer is delivered, so it reaches a page
        // that has just been shown again.
        page->hide();
        page->show();
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, type, nullptr, 0, Tavu_Result_Offline);
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            QVERIFY2(!box->isEnabled() || !box->isVisibleTo(page), qPrintable(box->objectName()));
        QVERIFY(!page->applyConfig());
        m_site.settle();
    }

    void emptyPages()
    {
        // These two pages are built directly, without a device or a tab, because they hold no
        // controls: what can be checked is their names, size and title.
        CNetDHCPConfig dhcp;
        CNetMultiCast multicast;
        QCOMPARE(dhcp.objectName(), QStringLiteral("DeviceConfigWidget_CNetDHCPConfig"));
        QCOMPARE(multicast.objectName(), QStringLiteral("DeviceConfigWidget_CNetMultiCast"));
        QCOMPARE(dhcp.size(), QSize(400, 300));
        QCOMPARE(multicast.size(), QSize(400, 300));
        QVERIFY(dhcp.findChildren<QWidget*>().isEmpty());
        QCOMPARE(multicast.windowTitle(), QStringLiteral("CNetMultiCast"));
    }
};

// The moc include that follows must stay below the class: Q_OBJECT is used in a .cpp file here,
// and the generated code needs the full class definition before it.
KESTO_TEST(TestNetServicePages)
#include "tst_netservicepages.moc"
