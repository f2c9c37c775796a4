// The registration, mail, upload and filter tabs on the simulated site (DAS, e-mail, FTP, IP
// filter, alarm centre, ARSP): what each shows for a
// record, what its controls enable, how the entry lists keep their entries apart, and the bytes a
// save writes.
#include "netpagefixture.h"
#include "operatorinput.h"
#include "testregistry.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetalarmcenterconfig.h"
#include "deviceconfig/network/cnetarspconfig.h"
#include "deviceconfig/network/cnetdasconfig.h"
#include "deviceconfig/network/cnetemailconfig.h"
#include "deviceconfig/network/cnetftpconfig.h"
#include "deviceconfig/network/cnetipfiliter.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QStyle>
#include <QTabBar>
#include <QStyleOptionViewItem>
#include <QTextCodec>
#include <QToolButton>

#include <QCheckBox>
#include <QLineEdit>

using namespace KestoTest;
using namespace NetTest;

namespace {

// Puts a known record on a simulated device, lets the page read it, acts on the controls as an
// operator would and compares the bytes the page sends with an expected copy of the record. The
// record builders mark reserved bytes and give list entries distinct values, so that a stray write
// or a mixed-up entry shows as a differing offset. One simulated site serves all the tests, so a
// test that changes a device ability or the local address source puts it back at its end. Answers
// to a request arrive while the site settles, which is why some texts are checked both before and
// after.
template <typename Record>
Record regZeroed()
{
    Record r;
    // Zeroing the raw bytes also clears any padding, which firstDifference compares along with the
    // fields.
    std::memset(&r, 0, sizeof r);
    return r;
}

// Replaces the text through key events, so that input masks, validators and the edit's own
// "edited" signal take part as they do for an operator; setText would skip the last two. The text
// returned is what the edit accepted, which can differ from the input: a masked address edit turns
// 192168001002 into 192.168.001.002.
QString regTyped(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    return edit->text();
}

// A text as a field that a text may fill whole holds it: its first nWidth bytes, then zero bytes.
QByteArray filledField(const QByteArray& text, int nWidth)
{
    // Because left() never returns more than nWidth bytes, the padding count cannot go negative.
    // "a.b" in 64 bytes gives 3 characters and 61 zeros; a 70-byte text gives its first 64 bytes
    // and no zero at all.
    QByteArray out = text.left(nWidth);
    out.append(QByteArray(nWidth - out.size(), '\0'));
    return out;
}

// The first offset at which two records differ, -1 when they are equal: says which field a save
// got wrong.
template <typename Record>
int firstDifference(const Record& a, const Record& b)
{
    // Any object may be read through unsigned char. The loop covers the whole record, reserved
    // bytes and padding included, so both records should start from regZeroed or from a copy of
    // one that did.
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof(Record); ++i)
        if (pa[i] != pb[i])
            return int(i);
    return -1;
}

// A list of dotted addresses as record slots, the rest empty.
void fill(unsigned int (&list)[64], const QMap<int, const char*>& at)
{
    // The old slots are cleared first because tests also call this on a copy of a filled record:
    // without it, addresses in slots that the new map does not name would stay. Keys are used
    // directly as indexes and must lie in 0 to 63.
    std::memset(list, 0, sizeof list);
    for (auto it = at.begin(); it != at.end(); ++it)
        list[it.key()] = field(it.value());
}

// The page's buttons carry the style sheet's object name; they are found by their text.
QToolButton* button(QWidget* page, const QString& text)
{
    // The comparison is exact and the first match wins. Without a match the result is null, so a
    // caller that is not certain of the button has to check it before use.
    for (QToolButton* b : page->findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Reads one column through the model in row order, as display text. Comparing the whole list at
// once checks the row count, the order and the texts together.
QStringList column(QTableView* table, int nColumn)
{
    QStringList out;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        out << table->model()->index(row, nColumn).data().toString();
    return out;
}

QStringList regItemTexts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The alarm centre and ARSP lists store the record's entry index as item data, because skipped
// entries make list position and entry index differ. An item without data reads as 0 here and
// would look like entry 0.
QList<int> itemEntries(const QComboBox* box)
{
    QList<int> out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i).toInt();
    return out;
}

// Ticks or unticks a row of a table by a click on the check mark of its first cell, where the screen
// shows it; true when the row's check state then is what was asked.
bool regTickRow(QTableView* table, int nRow, bool bTick)
{
    const QModelIndex index = table->model()->index(nRow, 0);
    // The cell must be scrolled into view, and the pending events handled, before its rectangle is
    // taken; a row further down, such as row 63 of 64, would otherwise give a position outside the
    // visible viewport.
    table->scrollTo(index);
    QCoreApplication::processEvents();
    // Asks the style where it draws the check mark. The option describes the cell with its
    // rectangle, text, alignment and check indicator, since the place of the mark within the cell
    // can depend on each of them.
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    option.displayAlignment = Qt::AlignCenter;
    const QRect mark = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    // A click toggles the mark, so it is sent only when the state has to change. A click that does
    // not report the viewport as its target ends the helper with false.
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (ticked != bTick && clickAt(table->viewport(), mark.center()) != table->viewport())
        return false;
    // The state is read again from the model, so a click that reached the viewport but missed the
    // mark also gives false.
    return (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) == bTick;
}

tagTavu_NetAlarmCenterConfig alarmCenterRecord(const QList<QByteArray>& names)
{
    auto r = regZeroed<tagTavu_NetAlarmCenterConfig>();
    for (int i = 0; i < 5; ++i) {
        tagTavu_NetAlarmCenterEntry& e = r.stEntry[i];
        // value() returns an empty array past the end of the list, so a short list leaves the
        // remaining names empty. qstrncpy cuts a long name and keeps the terminator.
        qstrncpy(e.szProtocol, names.value(i).constData(), sizeof e.szProtocol);
        qstrncpy(e.szServer, qPrintable(QStringLiteral("10.0.0.%1").arg(i + 1)), sizeof e.szServer);
        e.nPort = 7000 + i;
        std::memset(e.byReserved140, 0x40 + i, sizeof e.byReserved140);
    }
    return r;
}

tagTavu_NetARSPConfig arspRecord(const QList<QByteArray>& names)
{
    auto r = regZeroed<tagTavu_NetARSPConfig>();
    for (int i = 0; i < 5; ++i) {
        tagTavu_NetARSPEntry& e = r.stEntry[i];
        qstrncpy(e.szServerType, names.value(i).constData(), sizeof e.szServerType);
        qstrncpy(e.szServer, qPrintable(QStringLiteral("10.0.1.%1").arg(i + 1)), sizeof e.szServer);
        e.nPort = 8000 + i;
        e.nInterval = 10 + i;
        qstrncpy(e.szUserName, qPrintable(QStringLiteral("user%1").arg(i)), sizeof e.szUserName);
        std::memset(e.byReserved72, 0x50 + i, sizeof e.byReserved72);
    }
    return r;
}

} // namespace

// The tests share a pattern: build a record, open the page on it, act, then watch the save through
// a Sent object created for that page. Expected records are copies of the stored one with just the
// intended fields changed, which makes each comparison also a check that nothing else was touched.
class TestNetRegistrationPages : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class, so what one test stores on a device is still there for the
    // next. Tests therefore store their own record before they look at a page, except dasDefaults,
    // which looks at devices the others leave alone.
    Site m_site;

    // Stores the record before asking for the tab, so that the page's read finds it. Null stands
    // for both a missing page and one whose record did not load, so one QVERIFY on the result
    // covers both. The order number picks the tab and must belong to the page type given: 3 DAS, 5
    // e-mail, 6 FTP, 10 IP filter, 13 alarm centre, 14 ARSP.
    template <typename Page, typename Record>
    Page* open(int nOrder, int nType, const Record& r, long device = 0)
    {
        // A default argument cannot name a non-static member, so 0 stands for the recorder.
        device = device ? device : m_site.dvr;
        m_site.store(device, nType, r);
        auto* page = m_site.tab<Page>(device, nOrder);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    // A page whose read failed: Test is open and sends the form, a save stays refused.
    template <typename Page, typename Record>
    void testAfterFailedRead(int nOrder, int nType, const Record& r)
    {
        auto* page = open<Page>(nOrder, nType, r);
        QVERIFY(page);
        page->hide();
        page->show();
        // Hands the frame a failed answer with no data. The page keeps the record from the
        // successful open, and the enable flag in it is what leaves Test usable while the check
        // box itself is closed. A record passed to this helper must therefore have bEnable set.
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, nType, nullptr, 0, Tavu_Result_Offline);
        auto* test = button(page, QStringLiteral("Test"));
        auto* label = child<QLabel>(page, "labelStatus");
        QVERIFY(test->isEnabled());
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnable")->isEnabled());
        QVERIFY(!page->applyConfig());
        QTest::mouseClick(test, Qt::LeftButton);
        // The text must change at the click, before any answer; settling then brings the simulated
        // device's result.
        QCOMPARE(label->text(), QStringLiteral("Checking..."));
        m_site.settle();
        QCOMPARE(label->text(), QStringLiteral("Test Success!"));
    }

    // A record of awkward values: two texts without a terminator, a password with a two-byte UTF-8
    // character and reserved bytes that are partly set. The service is on, so the fields accept
    // typing in the tests that use it.
    static tagTavu_NetDASConfig dasRecord()
    {
        auto r = regZeroed<tagTavu_NetDASConfig>();
        r.bEnable = 1;
        qstrncpy(r.szServerAddr, "das.site.local", sizeof r.szServerAddr);
        // Set bytes at 0 and 2 with zeros elsewhere: a save that cleared or filled the reserved
        // field would show either way.
        r.byReserved65[0] = 0x5a;
        r.byReserved65[2] = 0xa5;
        r.nPort = 15000;
        std::memset(r.szUserName, 'u', sizeof r.szUserName); // fills its field, no terminator
        qstrncpy(r.szPassword, "p\xc3\xa4ss", sizeof r.szPassword);
        // With no terminator and nothing behind it, a read that looked for a zero byte would run
        // out of the record.
        std::memset(r.szSerialNo, 'S', sizeof r.szSerialNo); // the last field of the record
        return r;
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can take a started
    // site for granted.
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    // Runs before each test function and each data row. A message left by an earlier save would
    // otherwise be taken for one from the current test.
    void init() { clearToast(); }

    void dasShowsRecord()
    {
        const auto r = dasRecord();
        // The password is read as UTF-8 whatever the local codec.
        QTextCodec* locale = QTextCodec::codecForLocale();
        // Under this codec the two bytes c3 a4 would read as two characters instead of one, so a
        // password decoded with the local codec would fail the comparison below.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        auto* page = open<CNetDASConfig>(3, Tavu_Cfg_NetDAS, r);
        // The codec is global to the process. It is put back before the first check, because a
        // failing QVERIFY returns at once and would leave later tests with the wrong codec.
        QTextCodec::setCodecForLocale(locale);
        QVERIFY(page);
        QCOMPARE(child<QLineEdit>(page, "lineEditServerAddr")->text(), QStringLiteral("das.site.local"));
        QCOMPARE(child<QLineEdit>(page, "lineEditServerPort")->text(), QStringLiteral("15000"));
        QCOMPARE(child<QLineEdit>(page, "lineEditUserName")->text(), QString(64, QLatin1Char('u')));
        // The user name shows all 64 bytes, but the serial number shows 63 of its 64. The save at
        // the end must still return the full 64, which holds only if an unedited text is not
        // written back from the form.
        QCOMPARE(child<QLineEdit>(page, "lineEditSerialNO")->text(), QString(63, QLatin1Char('S')));
        auto* password = child<QLineEdit>(page, "lineEditPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(password->text(), QString::fromUtf8("p\xc3\xa4ss"));

        // Enable drives the five fields.
        auto* enable = child<QCheckBox>(page, "checkBoxEnable");
        QVERIFY(enable->isChecked() && password->isEnabled());
        enable->setChecked(false);
        for (const char* name :
             {"lineEditSerialNO", "lineEditServerAddr", "lineEditServerPort", "lineEditUserName", "lineEditPassword"})
            QVERIFY2(!child<QLineEdit>(page, name)->isEnabled(), name);
        enable->setChecked(true);
        QVERIFY(child<QLineEdit>(page, "lineEditServerPort")->isEnabled());

        // Unedited texts and the untouched bytes go back as they came.
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // The enable box was cleared and set again above, so its flag ends where it began and the
        // whole record must match.
        QCOMPARE(firstDifference(sent.last<tagTavu_NetDASConfig>(), r), -1);
        m_site.settle();
    }

    // What typing into the form writes into the record.
    void dasSave_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        const int addr = int(offsetof(tagTavu_NetDASConfig, szServerAddr));
        const int port = int(offsetof(tagTavu_NetDASConfig, nPort));
        const int user = int(offsetof(tagTavu_NetDASConfig, szUserName));
        const int pass = int(offsetof(tagTavu_NetDASConfig, szPassword));
        const int serial = int(offsetof(tagTavu_NetDASConfig, szSerialNo));
        // Gives the bytes of an int as they lie in memory, for comparison with the port's place in
        // the record. On a little-endian machine 65535 gives ff ff 00 00.
        auto le = [](int v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        // The stored address is das.site.local. Writing just "a.b" and a terminator would leave
        // "site.local" behind it; the expected 61 zero bytes rule that out.
        QTest::newRow("short address clears the old tail")
            << "lineEditServerAddr" << "a.b" << addr << filledField("a.b", 64);
        // The rows of 70, 65, 64 and 63 characters surround the 64-byte field: from 64 up there is
        // no room for a terminator, and at 63 the last byte is zero.
        QTest::newRow("70-byte address: its first 64, no terminator")
            << "lineEditServerAddr" << QString(70, QLatin1Char('x')) << addr << QByteArray(64, 'x');
        QTest::newRow("65-byte address: its first 64, no terminator")
            << "lineEditServerAddr" << QString(65, QLatin1Char('y')) << addr << QByteArray(64, 'y');
        QTest::newRow("serial of 63 keeps its terminator")
            << "lineEditSerialNO" << QString(63, QLatin1Char('N')) << serial << filledField(QByteArray(63, 'N'), 64);
        QTest::newRow("user of 64 fills its field")
            << "lineEditUserName" << QString(64, QLatin1Char('v')) << user << QByteArray(64, 'v');
        QTest::newRow("user of 63 keeps its terminator")
            << "lineEditUserName" << QString(63, QLatin1Char('w')) << user << filledField(QByteArray(63, 'w'), 64);
        QTest::newRow("password of 64 fills its field")
            << "lineEditPassword" << QString(64, QLatin1Char('p')) << pass << QByteArray(64, 'p');
        QTest::newRow("password") << "lineEditPassword" << "s3cret" << pass << filledField("s3cret", 64);
        QTest::newRow("port 0") << "lineEditServerPort" << "0" << port << le(0);
        // An empty port text is saved as 0 and not refused, in contrast to 65536 in
        // dasRefusesPort.
        QTest::newRow("empty port") << "lineEditServerPort" << "" << port << le(0);
        QTest::newRow("port 65535") << "lineEditServerPort" << "65535" << port << le(65535);
    }

    void dasSave()
    {
        QFETCH(QString, editName);
        QFETCH(QString, input);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        auto* page = open<CNetDASConfig>(3, Tavu_Cfg_NetDAS, dasRecord());
        QVERIFY(page);
        regTyped(child<QLineEdit>(page, qPrintable(editName)), input);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.records.last().first, int(Tavu_Cfg_NetDAS));
        // Looks only at the edited field, at its offset in the sent bytes. A write past its end
        // would not show here; dasShowsRecord compares a whole record.
        QCOMPARE(sent.records.last().second.mid(offset, bytes.size()), bytes);
        m_site.settle();
        // The device keeps the save: a second read shows it.
        const auto stored = m_site.read<tagTavu_NetDASConfig>(m_site.dvr, Tavu_Cfg_NetDAS);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&stored), int(sizeof stored)).mid(offset, bytes.size()),
                 bytes);
    }

    // The port 2525 is none of the usual ports 25, 465 and 587, so the tests can tell the stored
    // port from one brought by an encryption choice. The filled reserved areas show any write that
    // runs past the recipient.
    static tagTavu_NetEmailConfig emailRecord()
    {
        auto r = regZeroed<tagTavu_NetEmailConfig>();
        r.bEnable = 1;
        std::memset(r.byReserved305, 0x55, sizeof r.byReserved305);
        std::memset(r.byReserved657, 0x66, sizeof r.byReserved657);
        qstrncpy(r.szServer, "smtp.site.local", sizeof r.szServer);
        r.nPort = 2525;
        r.nSSLType = 1;
        qstrncpy(r.szUserName, "mailer", sizeof r.szUserName);
        qstrncpy(r.szPassword, "mail-secret", sizeof r.szPassword);
        qstrncpy(r.szSender, "dvr@site.local", sizeof r.szSender);
        qstrncpy(r.szRecipient, "none", sizeof r.szRecipient);
        qstrncpy(r.szSubject, "Alarm", sizeof r.szSubject);
        return r;
    }

    // The encryption list and the port: a choice brings its usual port, the device's own choice
    // the device's port; an encryption the list does not offer leaves no selection and is saved as -1.
    void emailEncryption_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("choose");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("savedType");
        QTest::newRow("stored choice keeps its port") << 1 << false << -2 << "2525" << 1;
        QTest::newRow("none") << 1 << false << 0 << "25" << 0;
        // The list already stands at position 0, so choosing it changes nothing and the stored
        // 2525 stays. In the row above, moving from 1 to 0 is a real change and brings 25.
        QTest::newRow("back to the stored choice") << 0 << false << 0 << "2525" << 0;
        QTest::newRow("SSL") << 0 << false << 1 << "465" << 1;
        QTest::newRow("TLS offered") << 0 << true << 2 << "587" << 2;
        // Position 2 does not exist in a list of two, so nothing is selected, the port becomes 25
        // and -1 is saved. A stored -1, in the last row, also selects nothing but keeps the port
        // 2525.
        QTest::newRow("TLS not offered") << 2 << false << -2 << "25" << -1;
        QTest::newRow("above the list") << 5 << true << -2 << "25" << -1;
        QTest::newRow("no choice stored") << -1 << true << -2 << "2525" << -1;
    }

    void emailEncryption()
    {
        QFETCH(int, stored);
        QFETCH(bool, tls);
        QFETCH(int, choose);
        QFETCH(QString, port);
        QFETCH(int, savedType);
        // The ability decides whether the third encryption is offered, so it is stored before the
        // page opens. The value read here is written back in the last line, because the device is
        // shared with the other tests.
        const auto ability = m_site.read<tagTavu_DeviceAbility>(m_site.dvr, Tavu_Cfg_Ability);
        auto changed = ability;
        changed.byAbility[Tavu_Ability_EmailThirdEncryption] = tls ? 1 : 0;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, changed));
        auto r = emailRecord();
        r.nSSLType = static_cast<signed char>(stored);
        auto* page = open<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, r);
        QVERIFY(page);
        auto* ssl = child<QComboBox>(page, "comboBoxSSL");
        QCOMPARE(regItemTexts(ssl), tls ? (QStringList{"NONE", "SSL", "TSL"}) : (QStringList{"NONE", "SSL"}));
        for (int i = 0; i < ssl->count(); ++i)
            QVERIFY(!ssl->itemData(i).isValid()); // the record keeps the position, not item data
        // The value -2 means that the row leaves the list alone; -1 could not serve, since it is
        // the index of an empty selection.
        if (choose != -2)
            ssl->setCurrentIndex(choose);
        QCOMPARE(child<QLineEdit>(page, "lineEditSMTPPort")->text(), port);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(int(sent.last<tagTavu_NetEmailConfig>().nSSLType), savedType);
        QCOMPARE(sent.last<tagTavu_NetEmailConfig>().nPort, port.toInt());
        m_site.settle();
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
    }

    // "none" reads as no recipient and is replaced by an empty one; a long stored recipient the
    // operator leaves alone goes back whole; a typed one is cut to its field with a terminator.
    void emailRecipient()
    {
        auto r = emailRecord();
        auto* page = open<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, r);
        QVERIFY(page);
        auto* recipient = child<QLineEdit>(page, "lineEditRecipient");
        QCOMPARE(recipient->text(), QString());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        // The stored "none" is shown as an empty text, and the save clears the whole field
        // although the operator typed nothing. The rest of the record must come back unchanged.
        std::memset(expected.szRecipient, 0, sizeof expected.szRecipient);
        QCOMPARE(firstDifference(sent.last<tagTavu_NetEmailConfig>(), expected), -1);
        m_site.settle();

        // 40 bytes: runs on into the bytes behind the field.
        const QByteArray longAddress("a-rather-long-recipient@site.example.net");
        // The first 32 bytes fill the field and the other 8 go to the start of the reserved area,
        // closed by a zero at index 8. Both parts have to come back for the address to survive a
        // save.
        std::memcpy(r.szRecipient, longAddress.constData(), 32);
        std::memcpy(r.byReserved305, longAddress.constData() + 32, size_t(longAddress.size() - 32));
        r.byReserved305[longAddress.size() - 32] = 0;
        page = open<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, r);
        QVERIFY(page);
        // The edit found on the first open is used again here, which relies on the tab keeping its
        // page and controls when another record is read.
        QCOMPARE(recipient->text(), QString::fromLatin1(longAddress));
        QVERIFY(page->applyConfig());
        QCOMPARE(firstDifference(sent.last<tagTavu_NetEmailConfig>(), r), -1);
        m_site.settle();

        // The same text as before, but now typed. That the operator edited the field is what makes
        // the save write it, with the result cut to the field; the content alone does not decide.
        regTyped(recipient, QString::fromLatin1(longAddress));
        QVERIFY(page->applyConfig());
        const auto& saved = sent.last<tagTavu_NetEmailConfig>();
        // Of the 40 bytes typed, 31 are kept and byte 32 is the terminator.
        QCOMPARE(QByteArray(saved.szRecipient, 32), longAddress.left(31) + '\0');
        QCOMPARE(saved.byReserved305[0], r.byReserved305[0]); // nothing written past the field
        m_site.settle();
    }

    void emailTest()
    {
        auto* page = open<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, emailRecord());
        QVERIFY(page);
        auto* test = button(page, QStringLiteral("Test"));
        auto* label = child<QLabel>(page, "labelStatus");
        QVERIFY(test && test->isEnabled() && label->text().isEmpty());
        QVERIFY(!child<QCheckBox>(page, "checkBoxSafeConnection")->isVisible());
        QTest::mouseClick(test, Qt::LeftButton);
        // Between click and answer the button is disabled, so no second test can be started while
        // the first is open.
        QCOMPARE(label->text(), QStringLiteral("Checking..."));
        QVERIFY(!test->isEnabled());
        m_site.settle();
        QCOMPARE(label->text(), QStringLiteral("Test Success!"));
        // Calls the slot by name, as a relayed answer would arrive. The argument types given must
        // match the slot's declaration exactly, or Qt does not find it. In the same thread the
        // call is direct, so the label can be checked on the next line.
        QMetaObject::invokeMethod(m_site.frame, "updateNetEmailTestResult", Q_ARG(long, m_site.dvr), Q_ARG(int, -1),
                                  Q_ARG(int, 0));
        QCOMPARE(label->text(), QStringLiteral("Connect Server Failed!"));
        // Result 1 would mean success, but it comes for another device, and the page reports a
        // failed check instead of ignoring it or showing the success.
        QMetaObject::invokeMethod(m_site.frame, "updateNetEmailTestResult", Q_ARG(long, m_site.nvr), Q_ARG(int, -1),
                                  Q_ARG(int, 1));
        QCOMPARE(label->text(), QStringLiteral("Checking Failed!"));
        QVERIFY(test->isEnabled());
    }

    // After a failed read the form follows the record as it stands; Test still sends the form.
    void emailTestAfterFailedRead()
    {
        testAfterFailedRead<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, emailRecord());
    }

    // The password is read as UTF-8 whatever the locale; every line edit and the list are 150 x 22.
    void emailPasswordAndSizes()
    {
        auto r = emailRecord();
        qstrncpy(r.szPassword, "p\xc3\xa4ss", sizeof r.szPassword);
        QTextCodec* locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        auto* page = open<CNetEmailConfig>(5, Tavu_Cfg_NetEmail, r);
        QTextCodec::setCodecForLocale(locale);
        QVERIFY(page);
        QCOMPARE(child<QLineEdit>(page, "lineEditPassword")->text(), QString::fromUtf8("p\xc3\xa4ss"));
        const char* names[] = {"comboBoxSSL",     "lineEditSMTPServerAddr", "lineEditSMTPPort", "lineEditUserName",
                               "lineEditPassword", "lineEditSender",        "lineEditRecipient", "lineEditSubject"};
        for (const char* name : names) {
            auto* w = child<QWidget>(page, name);
            // Equal minimum and maximum sizes fix the control's size whatever the layout offers.
            QVERIFY2(w && w->minimumSize() == QSize(150, 22) && w->maximumSize() == QSize(150, 22), name);
        }
        m_site.settle();
    }

    // One byte is set in each of the three reserved areas, at differing positions, so a save that
    // cleared them would show. The port 2121 is also the starting text for the key tests in
    // ftpPort.
    static tagTavu_NetFTPConfig ftpRecord()
    {
        auto r = regZeroed<tagTavu_NetFTPConfig>();
        r.bEnable = 1;
        r.byReserved1[0] = 0x11;
        r.byReserved68[2] = 0x22;
        r.byReserved205[1] = 0x33;
        qstrncpy(r.szServer, "ftp.site.local", sizeof r.szServer);
        r.nPort = 2121;
        qstrncpy(r.szUserName, "cam", sizeof r.szUserName);
        qstrncpy(r.szPassword, "ftp-secret", sizeof r.szPassword);
        qstrncpy(r.szRemotePath, "/up", sizeof r.szRemotePath);
        r.nMaxFileLen = 0; // shown and saved unchanged
        return r;
    }

    void ftpShowsAndSaves()
    {
        const auto r = ftpRecord();
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, r);
        QVERIFY(page);
        auto* user = child<QLineEdit>(page, "lineEditUserName");
        auto* password = child<QLineEdit>(page, "lineEditPassword");
        QCOMPARE(child<QLineEdit>(page, "lineEditServerAddr")->text(), QStringLiteral("ftp.site.local"));
        QCOMPARE(child<QLineEdit>(page, "lineEditServerPort")->text(), QStringLiteral("2121"));
        QCOMPARE(child<QLineEdit>(page, "lineEditMaxFileLen")->text(), QStringLiteral("0"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(user->isEnabled());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // Saves without an edit first: the zero file length and the reserved bytes must come back
        // before the effect of the check boxes is looked at.
        QCOMPARE(firstDifference(sent.last<tagTavu_NetFTPConfig>(), r), -1);
        m_site.settle();
        // Anonymous greys the account out but keeps and saves it; Enable greys out everything.
        auto* anonymous = child<QCheckBox>(page, "checkBoxAnonymous");
        // Set while the service is still on, because the next step disables this box too. The two
        // steps together leave both flags changed for the save.
        anonymous->setChecked(true);
        QVERIFY(!user->isEnabled() && !password->isEnabled());
        child<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        QVERIFY(!anonymous->isEnabled() && !child<QLineEdit>(page, "lineEditRemotePath")->isEnabled());
        QVERIFY(!button(page, QStringLiteral("Test"))->isEnabled());
        QVERIFY(page->applyConfig());
        // Only the two flags differ from the stored record. The user name and password stay in the
        // expected record, so a page that emptied disabled fields would fail.
        auto expected = r;
        expected.bEnable = 0;
        expected.bAnonymous = 1;
        QCOMPARE(firstDifference(sent.last<tagTavu_NetFTPConfig>(), expected), -1);
        m_site.settle();
    }

    // The password is read as UTF-8 whatever the local codec.
    void ftpPasswordUtf8()
    {
        auto r = ftpRecord();
        qstrncpy(r.szPassword, "p\xc3\xa4ss", sizeof r.szPassword);
        QTextCodec* locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, r);
        QTextCodec::setCodecForLocale(locale);
        QVERIFY(page);
        QCOMPARE(child<QLineEdit>(page, "lineEditPassword")->text(), QString::fromUtf8("p\xc3\xa4ss"));
        m_site.settle();
    }

    // The port field corrects itself as the cursor moves.
    void ftpPort_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Four backspaces take 2121 through 212, 21 and 2 to an empty field, which is corrected to
        // 1 at once.
        QTest::newRow("last digit deleted") << "\b\b\b\b" << "1";
        QTest::newRow("zero") << "0" << "1";
        // The number passes 65535 with the fifth digit and is pulled back to that limit.
        QTest::newRow("above the range") << "70000" << "65535";
        QTest::newRow("in range") << "8021" << "8021";
    }

    void ftpPort()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, ftpRecord());
        QVERIFY(page);
        auto* port = child<QLineEdit>(page, "lineEditServerPort");
        port->setFocus();
        // Moves the cursor behind the last digit without selecting, so that each backspace removes
        // one digit from the end.
        port->end(false);
        if (keys.startsWith(QLatin1Char('\b'))) {
            for (int i = 0; i < keys.size(); ++i)
                QTest::keyClick(port, Qt::Key_Backspace);
        } else {
            {
                // With signals on, clearing the field would already trigger the correction to "1",
                // and the typed digits would join it: 8021 could end as 18021. The blocker ends
                // with this block, before the keys are sent, so the correction works again for
                // them.
                const QSignalBlocker blocker(port); // start from an empty field
                port->clear();
            }
            QTest::keyClicks(port, keys);
        }
        QCOMPARE(port->text(), shown);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetFTPConfig>().nPort, shown.toInt());
        m_site.settle();
    }

    // The device's port goes through the same correction when it is shown.
    void ftpStoredPort_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0 << "1";
        // The field shows "1" already: the new text leaves the cursor where it was.
        QTest::newRow("zero again") << 0 << "1";
        QTest::newRow("one") << 1 << "1";
        // 65535 must stay as it is while 65536 in the next row is cut to it, which fixes the upper
        // end as part of the range.
        QTest::newRow("top of the range") << 65535 << "65535";
        QTest::newRow("one past the range") << 65536 << "65535";
        // The correction raises 0 to 1 but leaves a negative number as stored.
        QTest::newRow("negative") << -5 << "-5";
    }
    void ftpStoredPort()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        auto r = ftpRecord();
        r.nPort = stored;
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, r);
        QVERIFY(page);
        QCOMPARE(child<QLineEdit>(page, "lineEditServerPort")->text(), shown);
        m_site.settle();
    }

    // After a failed read the form shows the buffer, whose enable flag opens Test again; Test then
    // sends what the form holds to the bound device, while a save stays refused.
    void ftpTestAfterFailedRead()
    {
        testAfterFailedRead<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, ftpRecord());
    }

    // Test sends the form as the test command; the relayed answer gives one of three texts.
    void ftpTest_data()
    {
        QTest::addColumn<bool>("otherDevice");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("status");
        QTest::newRow("success") << false << 1 << "Test Success!";
        QTest::newRow("failure") << false << 0 << "Connect Server Failed!";
        QTest::newRow("another device") << true << 1 << "Checking Failed!";
    }

    void ftpTest()
    {
        QFETCH(bool, otherDevice);
        QFETCH(int, result);
        QFETCH(QString, status);
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, ftpRecord());
        QVERIFY(page);
        auto* test = button(page, QStringLiteral("Test"));
        auto* label = child<QLabel>(page, "labelStatus");
        QVERIFY(test && test->isVisible() && label->isVisible());
        // An unsaved edit, made so that a test which wrote the form into the stored settings would
        // be noticed: the device must still hold /up after the answer.
        regTyped(child<QLineEdit>(page, "lineEditRemotePath"), QStringLiteral("/tested"));
        QTest::mouseClick(test, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Checking..."));
        QVERIFY(!test->isEnabled());
        // The test carries the form's values; the stored record stays as it was.
        m_site.settle();
        QCOMPARE(CRecordFields::text(m_site.read<tagTavu_NetFTPConfig>(m_site.dvr, Tavu_Cfg_NetFtp).szRemotePath),
                 QStringLiteral("/up"));
        QCOMPARE(label->text(), QStringLiteral("Test Success!")); // the simulated device's answer
        // The simulated device has already answered with a success, so the row's own result is
        // handed in afterwards to reach the other texts. For the other device the result is 1 and
        // the text still reports a failed check.
        QMetaObject::invokeMethod(m_site.frame, "updateNetFtpTestResult", Q_ARG(long, otherDevice ? m_site.nvr : m_site.dvr),
                                  Q_ARG(int, -1), Q_ARG(int, result));
        QCOMPARE(label->text(), status);
        QVERIFY(test->isEnabled());
    }

    // Without the device's test ability the button and its status are hidden.
    void ftpTestHidden()
    {
        // The ability is changed before the page opens, since the page decides from it what to
        // show, and is restored at the end for the other tests.
        const auto ability = m_site.read<tagTavu_DeviceAbility>(m_site.dvr, Tavu_Cfg_Ability);
        auto without = ability;
        without.byAbility[Tavu_Ability_FtpTest] = 0;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, without));
        auto* page = open<CNetFTPConfig>(6, Tavu_Cfg_NetFtp, ftpRecord());
        QVERIFY(page);
        QVERIFY(!button(page, QStringLiteral("Test"))->isVisible());
        QVERIFY(!child<QLabel>(page, "labelStatus")->isVisible());
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
    }

    // The black list is filled with gaps, in slots 0, 3 and 9. The table closes the gaps and
    // numbers its rows from 1, so the first column gives the row's place and not its slot.
    void ipFilterShowsLists()
    {
        auto r = regZeroed<tagTavu_NetIPFiliterConfig>();
        r.bEnable = 1;
        r.byReserved1[1] = 0x77;
        fill(r.dwBannedIP, {{0, "10.0.0.1"}, {3, "10.0.0.4"}, {9, "10.0.0.10"}});
        fill(r.dwTrustIP, {{5, "172.16.0.5"}});
        auto* page = open<CNetIPFiliter>(10, Tavu_Cfg_NetIPFilter, r);
        QVERIFY(page);
        auto* table = child<QTableView>(page, "tableViewIPAddressList");
        auto* type = child<QComboBox>(page, "comboBoxRestrictType");
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(column(table, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(table, 1), (QStringList{"10.0.0.1", "10.0.0.4", "10.0.0.10"}));
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Disable IP"));
        // The choice swaps the rows and the column title together; one table serves both lists.
        type->setCurrentIndex(1);
        QCOMPARE(column(table, 1), QStringList{"172.16.0.5"});
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Licensed IP"));
        // Unchecking disables the list controls; the flag changes only with the save.
        child<QCheckBox>(page, "checkBoxEnableIPFiliter")->setChecked(false);
        QVERIFY(!table->isEnabled() && !type->isEnabled());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        expected.bEnable = 0;
        // Although the table shows the addresses packed, a save without Add or Delete keeps them
        // in slots 0, 3 and 9. Changing the flag and switching lists must not rewrite either list.
        QCOMPARE(firstDifference(sent.last<tagTavu_NetIPFiliterConfig>(), expected), -1);
        m_site.settle();
    }

    // Add and Delete pack the shown list into slots 0 upwards; the other list keeps its slots.
    void ipFilterAddDelete()
    {
        auto r = regZeroed<tagTavu_NetIPFiliterConfig>();
        r.bEnable = 1;
        fill(r.dwBannedIP, {{0, "10.0.0.1"}, {3, "10.0.0.4"}, {9, "10.0.0.10"}});
        fill(r.dwTrustIP, {{5, "172.16.0.5"}});
        auto* page = open<CNetIPFiliter>(10, Tavu_Cfg_NetIPFilter, r);
        QVERIFY(page);
        auto* table = child<QTableView>(page, "tableViewIPAddressList");
        // The new address goes behind the three shown, as row 4.
        child<CMyIpAddrEdit>(page, "lineEditIPAddress")->setText(QStringLiteral("10.0.0.20"));
        QTest::mouseClick(button(page, QStringLiteral("Add")), Qt::LeftButton);
        QCOMPARE(column(table, 0), (QStringList{"1", "2", "3", "4"}));
        // Ticking the second row deletes it; the table's selection plays no part.
        auto* model = qobject_cast<QStandardItemModel*>(table->model());
        table->selectRow(0);
        model->item(1, 0)->setCheckState(Qt::Checked);
        QTest::mouseClick(button(page, QStringLiteral("Delete")), Qt::LeftButton);
        QCOMPARE(column(table, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(table, 1), (QStringList{"10.0.0.1", "10.0.0.10", "10.0.0.20"}));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        // The helper clears the list before filling it, so slots 3 and 9 are expected to be empty.
        // The white list's address stays in slot 5, as Delete and Add packed just the list shown.
        fill(expected.dwBannedIP, {{0, "10.0.0.1"}, {1, "10.0.0.10"}, {2, "10.0.0.20"}});
        QCOMPARE(firstDifference(sent.last<tagTavu_NetIPFiliterConfig>(), expected), -1);
        m_site.settle();
    }

    // What Add and Delete refuse, with the text shown; a refusal changes nothing.
    void ipFilterRefusals_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("incomplete") << 0 << "10.0..1" << "Please input IpAdress";
        QTest::newRow("own address on the black list") << 0 << "192.168.77.7" << "IP is HostIP!";
        // The computer's own address is refused on the black list but accepted here.
        QTest::newRow("own address on the white list") << 1 << "192.168.77.7" << "";
        QTest::newRow("in the black list") << 1 << "10.0.0.1" << "IP is existed in BannedList !";
        QTest::newRow("in the white list") << 0 << "172.16.0.5" << "IP is existed in TrustList !";
        // An unused slot holds 0, which is also the value of this address, so the duplicate search
        // finds it and gives the text for a listed address.
        QTest::newRow("0.0.0.0 is an empty slot") << 0 << "0.0.0.0" << "IP is existed in BannedList !";
        // This row starts with 63 addresses and the next with 64, so one fills the last slot and
        // the other finds none left.
        QTest::newRow("64th address") << 1 << "172.16.1.1" << "";
        QTest::newRow("65th address") << 1 << "172.16.1.1" << "list full";
        QTest::newRow("nothing ticked") << 0 << "" << "Please select one item!";
    }

    void ipFilterRefusals()
    {
        QFETCH(int, list);
        QFETCH(QString, address);
        QFETCH(QString, message);
        // Replaces the source of local addresses for the page class, so that the rows do not
        // depend on the network of the computer running the test. The last line of the test sets
        // it back.
        CNetIPFiliter::setLocalAddressProvider([] { return QList<quint32>{0xC0A84D07}; }); // 192.168.77.7
        auto r = regZeroed<tagTavu_NetIPFiliterConfig>();
        r.bEnable = 1;
        fill(r.dwBannedIP, {{0, "10.0.0.1"}});
        const QByteArray tag(QTest::currentDataTag());
        if (tag == "65th address" || tag == "64th address")
            for (int i = 0; i < (tag == "65th address" ? 64 : 63); ++i)
                r.dwTrustIP[i] = field(qPrintable(QStringLiteral("172.16.0.%1").arg(i + 10)));
        else
            fill(r.dwTrustIP, {{0, "172.16.0.5"}});
        auto* page = open<CNetIPFiliter>(10, Tavu_Cfg_NetIPFilter, r);
        QVERIFY(page);
        child<QComboBox>(page, "comboBoxRestrictType")->setCurrentIndex(list);
        auto* table = child<QTableView>(page, "tableViewIPAddressList");
        // Selects a row without ticking it. For the row "nothing ticked" this shows that Delete
        // does not accept a selection in place of a tick.
        table->selectRow(0);
        const int rows = table->model()->rowCount();
        clearToast(); // the result of an earlier save may still be shown
        if (address.isEmpty()) {
            QTest::mouseClick(button(page, QStringLiteral("Delete")), Qt::LeftButton);
        } else {
            child<CMyIpAddrEdit>(page, "lineEditIPAddress")->setText(address); // "10.0..1": an octet left empty
            QTest::mouseClick(button(page, QStringLiteral("Add")), Qt::LeftButton);
        }
        QCOMPARE(toast(), message);
        // An empty message stands for an accepted Add, which brings exactly one row; with a
        // message the count must not move.
        QCOMPARE(table->model()->rowCount(), message.isEmpty() ? rows + 1 : rows);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        // Accepted rows changed the list on purpose, so only refusals are compared with the stored
        // record.
        if (!message.isEmpty())
            QCOMPARE(firstDifference(sent.last<tagTavu_NetIPFiliterConfig>(), r), -1);
        m_site.settle();
        CNetIPFiliter::setLocalAddressProvider(nullptr);
    }

    // A read that fails keeps the record the page held: the check box shows its flag but stays closed,
    // the list controls follow that flag, "Black list" is shown again with its addresses and the typed
    // address is gone. Nothing is saved until a read succeeds, which shows the device's record again.
    void ipFilterFailedRead_data()
    {
        QTest::addColumn<bool>("filtering");
        QTest::newRow("filtering on") << true;
        QTest::newRow("filtering off") << false;
    }
    void ipFilterFailedRead()
    {
        QFETCH(bool, filtering);
        auto r = regZeroed<tagTavu_NetIPFiliterConfig>();
        r.bEnable = filtering ? 1 : 0;
        fill(r.dwBannedIP, {{0, "10.0.0.1"}, {4, "10.0.0.5"}});
        fill(r.dwTrustIP, {{0, "172.16.0.5"}});
        auto* page = open<CNetIPFiliter>(10, Tavu_Cfg_NetIPFilter, r);
        QVERIFY(page);
        auto* container = qobject_cast<CNetworkConfig*>(m_site.frame->page(ConfigFunction_Network));
        QVERIFY(container);
        QTabBar* tabs = container->tabWidget()->tabBar();
        const int own = container->tabWidget()->indexOf(page);
        // The first tab has no left neighbour, so its right one is taken there. The two checks
        // that follow make certain both tabs can be reached by a click.
        const int other = own > 0 ? own - 1 : own + 1; // beside it, so both are on the tab bar
        QVERIFY(tabs->rect().contains(tabs->tabRect(own).center()));
        QVERIFY(tabs->rect().contains(tabs->tabRect(other).center()));
        auto* type = child<QComboBox>(page, "comboBoxRestrictType");
        auto* table = child<QTableView>(page, "tableViewIPAddressList");
        auto* enable = child<QCheckBox>(page, "checkBoxEnableIPFiliter");
        auto* address = child<CMyIpAddrEdit>(page, "lineEditIPAddress");
        QCOMPARE(enable->isChecked(), filtering);
        // The operator looks at the white list (when it can be chosen) and types an address, unsaved.
        if (filtering) {
            // With the filter off the list is disabled and takes no keys, so this step is for the
            // other row alone. It leaves the white list showing, from which the failed read must
            // return to the black one.
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(column(table, 1), QStringList{"172.16.0.5"});
        }
        address->setText(QStringLiteral("10.9.9.9"));

        // Another tab and back: shown again, the page reads, and the device answers with a failure.
        QCOMPARE(clickAt(tabs, tabs->tabRect(other).center()), static_cast<QWidget*>(tabs));
        m_site.settle();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // The failure is fixed only after the other tab has settled. Set earlier, it could be used
        // up by that tab's read instead of this page's. Taking the calls just before empties the
        // log for the count below.
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Offline);
        clearToast();
        QCOMPARE(clickAt(tabs, tabs->tabRect(own).center()), static_cast<QWidget*>(tabs));
        m_site.settle();
        const QStringList reads = callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_GetDeviceConfig"));
        TavuTest_RecordCalls(false);
        // One read, for this device, channel -1 and the filter's record type, shows that the
        // failure reached the read that the tab change started.
        QCOMPARE(reads.size(), 1);
        QVERIFY2(reads.first().startsWith(QStringLiteral("%1, -1, %2, ").arg(m_site.dvr).arg(Tavu_Cfg_NetIPFilter)),
                 qPrintable(reads.first()));
        QCOMPARE(toast(), QStringLiteral(" Get Config Offline"));

        QVERIFY(page->isEnabled());
        // The page as a whole stays enabled, but it no longer counts as loaded. That state is what
        // makes applyConfig refuse further down.
        QVERIFY(!page->isConfigLoaded());
        QCOMPARE(enable->isChecked(), filtering);
        QVERIFY(!enable->isEnabled());
        // The casts give the list one element type; with differing widget types the compiler could
        // not deduce it. Each control follows the flag of the kept record, although the check box
        // showing that flag is closed.
        for (QWidget* w : {static_cast<QWidget*>(type), static_cast<QWidget*>(table), static_cast<QWidget*>(address),
                           static_cast<QWidget*>(button(page, QStringLiteral("Add"))),
                           static_cast<QWidget*>(button(page, QStringLiteral("Delete")))})
            QCOMPARE(w->isEnabled(), filtering);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Disable IP"));
        QCOMPARE(column(table, 0), (QStringList{"1", "2"}));
        QCOMPARE(column(table, 1), (QStringList{"10.0.0.1", "10.0.0.5"}));
        QCOMPARE(address->text(), QStringLiteral("..."));
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QVERIFY(sent.records.isEmpty());

        // The next read that succeeds opens the page again on the device's record.
        QCOMPARE(clickAt(tabs, tabs->tabRect(other).center()), static_cast<QWidget*>(tabs));
        m_site.settle();
        QCOMPARE(clickAt(tabs, tabs->tabRect(own).center()), static_cast<QWidget*>(tabs));
        m_site.settle();
        QVERIFY(page->isConfigLoaded());
        QVERIFY(enable->isEnabled());
        QCOMPARE(column(table, 1), (QStringList{"10.0.0.1", "10.0.0.5"}));
        QVERIFY(page->applyConfig());
        // The unsaved steps and the failed read have left no trace: the record sent equals the one
        // stored at the start, gaps included.
        QCOMPARE(firstDifference(sent.last<tagTavu_NetIPFiliterConfig>(), r), -1);
        m_site.settle();
    }

    // Rows ticked before an Add stay ticked after it, whether the address is added or refused; the
    // Delete that follows removes exactly those rows, neighbours too, and numbers the rest from 1.
    void ipFilterTicksKeptByAdd_data()
    {
        QTest::addColumn<int>("entries"); // black-list addresses 10.0.0.1 upwards
        QTest::addColumn<QList<int>>("ticked"); // rows ticked before the Add
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::newRow("added") << 3 << QList<int>{0, 2} << "10.0.1.1" << "";
        // Ticks the first row and the 63rd, index 62, so that ticks at both ends of the list are
        // covered while the last free slot is filled.
        QTest::newRow("added as the 64th") << 63 << QList<int>{0, 62} << "10.0.1.1" << "";
        QTest::newRow("refused: already listed") << 3 << QList<int>{0, 2} << "10.0.0.2" << "IP is existed in BannedList !";
        QTest::newRow("refused: incomplete") << 3 << QList<int>{0, 2} << "10.0..1" << "Please input IpAdress";
        QTest::newRow("refused: a 65th") << 64 << QList<int>{0, 63} << "10.0.1.1" << "list full";
        // Neighbouring rows matter because removing a row moves the next one into its place. A
        // deletion that went upwards without allowing for this would skip the second of two
        // neighbours.
        QTest::newRow("neighbours: the first two") << 5 << QList<int>{0, 1} << "10.0.1.1" << "";
        QTest::newRow("neighbours: the last two") << 5 << QList<int>{3, 4} << "10.0.1.1" << "";
        QTest::newRow("neighbours: the middle two") << 5 << QList<int>{2, 3} << "10.0.1.1" << "";
        QTest::newRow("three in a row") << 6 << QList<int>{1, 2, 3} << "10.0.1.1" << "";
        QTest::newRow("three in a row, the 64th refused") << 64 << QList<int>{61, 62, 63} << "10.0.1.1" << "list full";
        QTest::newRow("all, then one added") << 4 << QList<int>{0, 1, 2, 3} << "10.0.1.1" << "";
        QTest::newRow("all, the add refused") << 4 << QList<int>{0, 1, 2, 3} << "10.0..1" << "Please input IpAdress";
    }

    void ipFilterTicksKeptByAdd()
    {
        QFETCH(int, entries);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, address);
        QFETCH(QString, message);
        // An empty list of local addresses, so that no address here can be refused as the
        // computer's own.
        CNetIPFiliter::setLocalAddressProvider([] { return QList<quint32>(); });
        auto r = regZeroed<tagTavu_NetIPFiliterConfig>();
        r.bEnable = 1;
        QStringList listed;
        for (int i = 0; i < entries; ++i) {
            listed << QStringLiteral("10.0.0.%1").arg(i + 1);
            r.dwBannedIP[i] = field(qPrintable(listed.last()));
        }
        fill(r.dwTrustIP, {{0, "172.16.0.5"}});
        auto* page = open<CNetIPFiliter>(10, Tavu_Cfg_NetIPFilter, r);
        QVERIFY(page);
        auto* table = child<QTableView>(page, "tableViewIPAddressList");
        QCOMPARE(table->model()->rowCount(), entries);
        // Ticks by clicking the drawn mark instead of setting the model, so the table must also
        // accept the operator's click.
        for (int row : ticked)
            QVERIFY(regTickRow(table, row, true));
        clearToast();
        child<CMyIpAddrEdit>(page, "lineEditIPAddress")->setText(address);
        QToolButton* add = button(page, QStringLiteral("Add"));
        QCOMPARE(clickAt(add, add->rect().center()), static_cast<QWidget*>(add));
        QCOMPARE(toast(), message);
        QStringList shown = listed;
        if (message.isEmpty())
            shown << address;
        QCOMPARE(column(table, 1), shown);
        QStringList ticks;
        // The check state is compared as text, "2" for ticked and "0" for not. A row without any
        // check state gives an empty text and so also fails, which covers the row that was just
        // added.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            ticks << table->model()->index(row, 0).data(Qt::CheckStateRole).toString();
        QStringList expectedTicks;
        for (int row = 0; row < shown.size(); ++row)
            expectedTicks << QString::number(ticked.contains(row) ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(ticks, expectedTicks);

        QToolButton* remove = button(page, QStringLiteral("Delete"));
        QCOMPARE(clickAt(remove, remove->rect().center()), static_cast<QWidget*>(remove));
        // Delete shows no message of its own: after a refused Add its text is still there, and
        // after an accepted one the text is still empty.
        QCOMPARE(toast(), message);
        QStringList kept;
        for (int row = 0; row < shown.size(); ++row)
            if (!ticked.contains(row))
                kept << shown.at(row);
        QCOMPARE(column(table, 1), kept);
        QStringList numbers;
        for (int row = 1; row <= kept.size(); ++row)
            numbers << QString::number(row);
        QCOMPARE(column(table, 0), numbers);
        // The rows left are packed into the first slots, and that is what reaches the device.
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        // Clears all slots before the rest is written, since packing must also empty the slots
        // behind the last address kept.
        std::memset(expected.dwBannedIP, 0, sizeof expected.dwBannedIP);
        for (int i = 0; i < kept.size(); ++i)
            expected.dwBannedIP[i] = field(qPrintable(kept.at(i)));
        QCOMPARE(firstDifference(sent.last<tagTavu_NetIPFiliterConfig>(), expected), -1);
        m_site.settle();
        // Compares what the device holds after the save has settled, in addition to the bytes the
        // page sent.
        QCOMPARE(firstDifference(m_site.read<tagTavu_NetIPFiliterConfig>(m_site.dvr, Tavu_Cfg_NetIPFilter), expected),
                 -1);
        CNetIPFiliter::setLocalAddressProvider(nullptr);
    }

    // Offered entries are listed with their index; gaps are skipped and only the exact marker
    // counts as one.
    void alarmCenterList_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("entries");
        // Entries 1 and 3 are gaps, so list positions 0, 1 and 2 stand for entries 0, 2 and 4.
        // Using the position as an entry index would write SIA's values into entry 1.
        QTest::newRow("gaps") << QList<QByteArray>{"CID", "NONE", "SIA", "NONE", "XML"}
                              << QStringList{"CID", "SIA", "XML"} << QList<int>{0, 2, 4};
        // Here NONE in capitals is the marker, while the ARSP page uses None; each list offers the
        // other spelling as an ordinary name.
        QTest::newRow("marker case counts") << QList<QByteArray>{"NONE", "None", "NONE", "NONE", "none"}
                                            << QStringList{"None", "none"} << QList<int>{1, 4};
        QTest::newRow("nothing offered") << QList<QByteArray>{"NONE", "NONE", "NONE", "NONE", "NONE"} << QStringList{}
                                         << QList<int>{};
    }

    void alarmCenterList()
    {
        QFETCH(QList<QByteArray>, names);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, entries);
        auto* page = open<CNetAlarmCenterConfig>(13, Tavu_Cfg_NetAlarmCenter, alarmCenterRecord(names));
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxProtoType");
        QCOMPARE(regItemTexts(list), texts);
        QCOMPARE(itemEntries(list), entries);
        // The form shows the first listed entry, entry 0 when none is offered; a save writes there.
        const int shown = entries.value(0, 0);
        QCOMPARE(child<QLineEdit>(page, "lineEditFtpHostPort")->text(), QString::number(7000 + shown));
        // The record's entries are all off, so the entry is switched on before a port is typed
        // into it.
        child<QCheckBox>(page, "checkBoxEnableAlarmCenter")->setChecked(true);
        regTyped(child<QLineEdit>(page, "lineEditFtpHostPort"), QStringLiteral("9999"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetAlarmCenterConfig>().stEntry[shown].nPort, 9999);
        m_site.settle();
    }

    // A -> B -> A keeps each entry's edits; each goes into its own entry, and bytes the page does
    // not edit come back as they were: behind a typed address's terminating zero too. An address
    // the mask cannot show (a host name) goes back as it came unless one is typed.
    void alarmCenterEntries()
    {
        auto r = alarmCenterRecord({"CID", "NONE", "SIA", "NONE", "XML"});
        std::memset(r.stEntry[0].szServer + 9, 'Z', sizeof r.stEntry[0].szServer - 9);
        qstrncpy(r.stEntry[2].szServer, "centre.example", sizeof r.stEntry[2].szServer);
        auto* page = open<CNetAlarmCenterConfig>(13, Tavu_Cfg_NetAlarmCenter, r);
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxProtoType");
        auto* enable = child<QCheckBox>(page, "checkBoxEnableAlarmCenter");
        auto* server = child<QLineEdit>(page, "lineEditServerName");
        auto* port = child<QLineEdit>(page, "lineEditFtpHostPort");
        QVERIFY(!server->isEnabled()); // entry 0 is off
        enable->setChecked(true);
        QVERIFY(server->isEnabled() && list->isEnabled());
        // The edit's mask places the dots and takes three digits for each octet, so the address is
        // typed without dots and with leading zeros.
        regTyped(server, QStringLiteral("192168001002"));
        regTyped(port, QStringLiteral("7100"));
        child<QCheckBox>(page, "checkBoxEnableLogReport")->setChecked(true);
        list->setCurrentIndex(1); // SIA, entry 2
        QCOMPARE(port->text(), QStringLiteral("7002"));
        // Entry 2 brings its own switch state with it: still off, although entry 0 was just turned
        // on.
        QVERIFY(!enable->isChecked() && !port->isEnabled());
        enable->setChecked(true);
        regTyped(port, QStringLiteral("7102"));
        list->setCurrentIndex(0);
        QCOMPARE(server->text(), QStringLiteral("192.168.001.002"));
        QCOMPARE(port->text(), QStringLiteral("7100"));
        QVERIFY(enable->isChecked());
        // Leaves entry 0 for an entry that is not edited. The save must then contain the edits of
        // both entries left earlier, and add nothing to the one shown.
        list->setCurrentIndex(2); // XML, entry 4, not edited
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        expected.stEntry[0].bEnable = 1;
        // Copies 15 characters and the zero, 16 bytes. The marks from byte 16 on remain expected,
        // so clearing the rest of the field would be noticed.
        std::memcpy(expected.stEntry[0].szServer, "192.168.001.002", 16); // text and its zero only
        expected.stEntry[0].nPort = 7100;
        expected.stEntry[0].bLogReport = 1;
        expected.stEntry[2].bEnable = 1;
        expected.stEntry[2].nPort = 7102;
        QCOMPARE(firstDifference(sent.last<tagTavu_NetAlarmCenterConfig>(), expected), -1);
        m_site.settle();
    }

    // A second answer rebuilds the list without writing the form into any entry.
    void alarmCenterReread()
    {
        const auto r = alarmCenterRecord({"CID", "NONE", "SIA", "NONE", "XML"});
        auto* page = open<CNetAlarmCenterConfig>(13, Tavu_Cfg_NetAlarmCenter, r);
        QVERIFY(page);
        regTyped(child<QLineEdit>(page, "lineEditFtpHostPort"), QStringLiteral("1234"));
        page = m_site.reload<CNetAlarmCenterConfig>(m_site.dvr, 13);
        QVERIFY(page && page->isConfigLoaded());
        QVERIFY(page->metaObject()->indexOfSlot("updateChangedType(int)") >= 0);
        auto* list = child<QComboBox>(page, "comboBoxProtoType");
        QCOMPARE(list->count(), 3);
        QCOMPARE(child<QLineEdit>(page, "lineEditFtpHostPort")->text(), QStringLiteral("7000"));
        // Each change of type puts the form into the entry it leaves. Going there and back without
        // an edit must therefore reproduce every byte, which the comparison below checks.
        list->setCurrentIndex(1);
        list->setCurrentIndex(0);
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(firstDifference(sent.last<tagTavu_NetAlarmCenterConfig>(), r), -1);
        m_site.settle();
    }

    void arspList_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("entries");
        // NanRui is shown under another text, while its item data still leads to entry 1 and the
        // stored name is not changed by a save.
        QTest::newRow("NanRui shown as IPServer")
            << QList<QByteArray>{"None", "NanRui", "None", "None", "ARSP"} << QStringList{"IPServer", "ARSP"}
            << QList<int>{1, 4};
        // Both rules compare exact spelling: NONE is not the marker None, and nanrui is not
        // renamed.
        QTest::newRow("case counts") << QList<QByteArray>{"NONE", "nanrui", "None", "None", "None"}
                                     << QStringList{"NONE", "nanrui"} << QList<int>{0, 1};
        QTest::newRow("nothing offered") << QList<QByteArray>{"None", "None", "None", "None", "None"} << QStringList{}
                                         << QList<int>{};
    }

    void arspList()
    {
        QFETCH(QList<QByteArray>, names);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, entries);
        auto r = arspRecord(names);
        auto* page = open<CNetARSPConfig>(14, Tavu_Cfg_NetARSP, r);
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxDDNSType");
        QCOMPARE(regItemTexts(list), texts);
        QCOMPARE(itemEntries(list), entries);
        const int shown = entries.value(0, 0);
        QCOMPARE(child<QLineEdit>(page, "lineEditUpdateInterval")->text(), QString::number(10 + shown));
        // Set directly, so that neither the switched-off entry nor a check on typed keys keeps the
        // letters out of the field. The save then writes 0 for the interval.
        child<QLineEdit>(page, "lineEditUpdateInterval")->setText(QStringLiteral("abc"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        expected.stEntry[shown].nInterval = 0; // not a number
        // The type names, the reserved bytes and every other entry come back as they were.
        QCOMPARE(firstDifference(sent.last<tagTavu_NetARSPConfig>(), expected), -1);
        m_site.settle();
    }

    void arspEntries()
    {
        auto r = arspRecord({"ARSP", "None", "NanRui", "None", "None"});
        r.stEntry[0].bEnable = 1;
        qstrncpy(r.stEntry[2].szServer, "arsp.host.name", sizeof r.stEntry[2].szServer);
        auto* page = open<CNetARSPConfig>(14, Tavu_Cfg_NetARSP, r);
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxDDNSType");
        auto* enable = child<QCheckBox>(page, "checkBoxEnableDDNS");
        auto* address = child<CMyIpAddrEdit>(page, "lineEditHostIP");
        auto* user = child<QLineEdit>(page, "lineEditFtpUser");
        auto* password = child<QLineEdit>(page, "lineEditPassWord");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(address->text(), QStringLiteral("10.0.1.1"));
        // Set through the address editor itself instead of by keys. It must still count as an
        // edit: the expected record contains it after the entry was left and shown again.
        address->setText(QStringLiteral("10.9.9.9"));
        regTyped(user, QStringLiteral("operator"));
        regTyped(password, QStringLiteral("secret"));
        list->setCurrentIndex(1); // IPServer, entry 2: a host name the editor cannot show
        QCOMPARE(user->text(), QStringLiteral("user2"));
        QVERIFY(!enable->isChecked() && !address->isEnabled() && list->isEnabled());
        QCOMPARE(address->text(), QStringLiteral("..."));
        enable->setChecked(true);
        QVERIFY(address->isEnabled() && password->isEnabled());
        regTyped(child<QLineEdit>(page, "lineEditHostPort"), QStringLiteral("9002"));
        list->setCurrentIndex(0);
        QCOMPARE(address->text(), QStringLiteral("10.9.9.9"));
        QCOMPARE(password->text(), QStringLiteral("secret"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        // Clears the full width before copying, because this page is expected to zero the rest of
        // an edited field. The alarm centre page differs: it keeps the bytes behind the
        // terminator.
        auto setField = [](char* field, int width, const char* text) {
            std::memset(field, 0, size_t(width));
            qstrncpy(field, text, uint(width));
        };
        setField(expected.stEntry[0].szServer, 68, "10.9.9.9");
        setField(expected.stEntry[0].szUserName, 64, "operator");
        setField(expected.stEntry[0].szPassword, 72, "secret");
        // Entry 2 shows "..." because its host name does not fit the editor. Switching the entry
        // on and changing its port must not write that empty address over arsp.host.name.
        expected.stEntry[2].bEnable = 1;
        expected.stEntry[2].nPort = 9002; // the host name the operator left alone is kept
        QCOMPARE(firstDifference(sent.last<tagTavu_NetARSPConfig>(), expected), -1);
        m_site.settle();
    }

    // The server type list reaches the page through onchangedDDNSType, from the first answer on:
    // a second answer rebuilds the list without writing the form into any entry, and a change of
    // selection afterwards keeps the shown entry's edits and shows the chosen one.
    void arspReread()
    {
        {
            // disconnect returns false when there was nothing to remove, so this shows that a new
            // page has no such connection before its first answer.
            CNetARSPConfig fresh;
            QVERIFY(!QObject::disconnect(child<QComboBox>(&fresh, "comboBoxDDNSType"),
                                         QOverload<int>::of(&QComboBox::currentIndexChanged), &fresh,
                                         &CNetARSPConfig::onchangedDDNSType));
        }
        auto r = arspRecord({"ARSP", "None", "NanRui", "None", "None"});
        r.stEntry[0].bEnable = 1; // its fields take typing
        auto* page = open<CNetARSPConfig>(14, Tavu_Cfg_NetARSP, r);
        QVERIFY(page);
        QVERIFY(page->metaObject()->indexOfSlot("onchangedDDNSType(int)") >= 0);
        auto* port = child<QLineEdit>(page, "lineEditHostPort");
        QCOMPARE(regTyped(port, QStringLiteral("1234")), QStringLiteral("1234"));
        page = m_site.reload<CNetARSPConfig>(m_site.dvr, 14);
        QVERIFY(page && page->isConfigLoaded());
        auto* list = child<QComboBox>(page, "comboBoxDDNSType");
        QCOMPARE(list->count(), 2);
        // The reread brought back the stored 8000, so the typed 1234 was dropped and not kept as
        // an edit of entry 0.
        QCOMPARE(port->text(), QStringLiteral("8000"));
        QCOMPARE(regTyped(port, QStringLiteral("9000")), QStringLiteral("9000"));
        list->setCurrentIndex(1); // IPServer, entry 2
        QCOMPARE(port->text(), QStringLiteral("8002"));
        list->setCurrentIndex(0);
        // Unlike the value typed before the reread, this edit survives the change to IPServer and
        // back, and it is the one difference expected in the save.
        QCOMPARE(port->text(), QStringLiteral("9000"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        auto expected = r;
        expected.stEntry[0].nPort = 9000;
        QCOMPARE(firstDifference(sent.last<tagTavu_NetARSPConfig>(), expected), -1);
        m_site.settle();
        // Here disconnect must find a connection, which proves that the selection reaches the page
        // through this slot. It also removes it, so that the reload below has to make it again.
        QVERIFY(QObject::disconnect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                                    &CNetARSPConfig::onchangedDDNSType));
        // The next read connects it again.
        QVERIFY(m_site.reload<CNetARSPConfig>(m_site.dvr, 14));
        // With UniqueConnection a second identical connection is refused and the result converts
        // to false. The check therefore passes when the reload has already connected the two.
        QVERIFY(!QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                                  &CNetARSPConfig::onchangedDDNSType, Qt::UniqueConnection));
    }

    // A port the device cannot take is refused and nothing is sent.
    void dasRefusesPort()
    {
        auto* page = open<CNetDASConfig>(3, Tavu_Cfg_NetDAS, dasRecord());
        QVERIFY(page);
        // The first number above the range; 65535 is accepted in dasSave.
        regTyped(child<QLineEdit>(page, "lineEditServerPort"), QStringLiteral("65536"));
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(toast(), QStringLiteral("Port out of range"));
        QVERIFY(sent.records.isEmpty());
        // The refused text stays in the field for the operator to correct.
        QCOMPARE(child<QLineEdit>(page, "lineEditServerPort")->text(), QStringLiteral("65536"));
    }

    // The simulated devices answer with a registration of their own: cameras register, recorders
    // are reached directly.
    void dasDefaults()
    {
        // The other tests store their records on the recorder m_site.dvr, so these two devices
        // still hold what the simulation gave them. Storing a test record on either would break
        // the comparisons below.
        for (long device : {m_site.nvr, m_site.camera}) {
            auto* filter = m_site.tab<CNetIPFiliter>(device, 10);
            QVERIFY(filter && filter->isConfigLoaded());
            QCOMPARE(column(child<QTableView>(filter, "tableViewIPAddressList"), 1),
                     (QStringList{"192.168.1.66", "10.20.30.40"}));
            auto* centre = m_site.tab<CNetAlarmCenterConfig>(device, 13);
            QVERIFY(centre && centre->isConfigLoaded());
            QCOMPARE(regItemTexts(child<QComboBox>(centre, "comboBoxProtoType")), (QStringList{"CID", "SIA", "XML"}));
            auto* arsp = m_site.tab<CNetARSPConfig>(device, 14);
            QVERIFY(arsp && arsp->isConfigLoaded());
            QCOMPARE(regItemTexts(child<QComboBox>(arsp, "comboBoxDDNSType")), (QStringList{"ARSP", "IPServer"}));
            auto* page = m_site.tab<CNetDASConfig>(device, 3);
            QVERIFY(page && page->isConfigLoaded());
            QVERIFY(!child<QLineEdit>(page, "lineEditSerialNO")->text().isEmpty());
            QCOMPARE(child<QLineEdit>(page, "lineEditServerPort")->text(), QStringLiteral("15000"));
            // Of the two devices, just the camera has its registration switched on; address,
            // serial number and port are filled in for both, whatever the switch says.
            QCOMPARE(child<QCheckBox>(page, "checkBoxEnable")->isChecked(), device == m_site.camera);
        }
    }
};

KESTO_TEST(TestNetRegistrationPages)
#include "tst_netregistrationpages.moc"
