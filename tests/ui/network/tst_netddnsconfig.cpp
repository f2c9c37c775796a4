// The DDNS tab on the simulated site: the services a device names and their entries, and the free
// registration of a device that names none, answered by the simulated service.
#include "netpagefixture.h"
#include "testregistry.h"

#include "core/crecordtext.h"
#include "deviceconfig/network/cnetddnsconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <cstddef>

using namespace KestoTest;
using namespace NetTest;

namespace {

const QString kInvalidDomain = QStringLiteral(
    "Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No special characters are allowed)");

// A record naming the given services in slots 0.., with distinct entries and marked kept bytes.
tagTavu_NetDDNSConfig ddnsRecord(int nCount, const QList<QByteArray>& names)
{
    tagTavu_NetDDNSConfig r;
    std::memset(&r, 0, sizeof r);
    r.nTypeCount = nCount;
    for (int i = 0; i < 5; ++i) {
        qstrncpy(r.szTypeName[i], names.value(i).constData(), sizeof r.szTypeName[i]);
        tagTavu_NetDDNSEntry& e = r.stEntry[i];
        e.bEnable = i % 2 ? 0 : 1;
        std::memset(e.byReserved1, 0x30 + i, sizeof e.byReserved1);
        std::memset(e.byReserved130, 0x40 + i, sizeof e.byReserved130);
        qstrncpy(e.szDomain, qPrintable(QStringLiteral("site%1.example.net").arg(i)), sizeof e.szDomain);
        qstrncpy(e.szUserName, qPrintable(QStringLiteral("user%1").arg(i)), sizeof e.szUserName);
        qstrncpy(e.szPassword, qPrintable(QStringLiteral("secret%1").arg(i)), sizeof e.szPassword);
    }
    std::memset(r.stStatus.byReserved36, 0x77, sizeof r.stStatus.byReserved36);
    return r;
}

QString ddnsTyped(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    return edit->text();
}

} // namespace

class TestNetDDNSConfig : public QObject
{
    Q_OBJECT

private:
    Site m_site;

    CNetDDNSConfig* open(const tagTavu_NetDDNSConfig& r, long device = 0)
    {
        device = device ? device : m_site.dvr;
        m_site.store(device, Tavu_Cfg_NetDDNS, r);
        auto* page = m_site.tab<CNetDDNSConfig>(device, 7);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    // The free registration page of the camera, which names no service.
    CNetDDNSConfig* freePage()
    {
        auto* page = m_site.tab<CNetDDNSConfig>(m_site.camera, 7);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    CNetworkConfig* container() const
    {
        return qobject_cast<CNetworkConfig*>(m_site.frame->page(ConfigFunction_Network));
    }

    static QLineEdit* domain(QWidget* page) { return child<QLineEdit>(page, "lineEditDomain"); }
    static QCheckBox* enable(QWidget* page) { return child<QCheckBox>(page, "checkBoxEnable"); }
    static QLabel* status(QWidget* page) { return child<QLabel>(page, "labelDDNSStatusText"); }
    static QToolButton* registerButton(QWidget* page)
    {
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->text() == QLatin1String("APPly"))
                return b;
        return nullptr;
    }

    // Registers the shown domain with the free service and waits for the answer and the status read.
    void registerDomain(CNetDDNSConfig* page, const QString& text, bool bEnable = true)
    {
        enable(page)->setChecked(true);
        ddnsTyped(domain(page), text);
        enable(page)->setChecked(bEnable);
        page->onBtnApply();
        m_site.settle();
    }

    static const tagTavu_NetDDNSConfig& held(CNetDDNSConfig* page)
    {
        return *reinterpret_cast<const tagTavu_NetDDNSConfig*>(page->configBuffer());
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    // A failed read: every input disabled, then the first listed type enables its fields when its
    // entry is on (the check box stays disabled); nothing can be saved.
    void failedReadShowsTheFirstType_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<bool>("on");
        QTest::newRow("first entry on") << QList<QByteArray>{"DynDNS", "NoIP"} << true;
        QTest::newRow("first listed entry off") << QList<QByteArray>{"", "NoIP"} << false;
    }

    void failedReadShowsTheFirstType()
    {
        QFETCH(QList<QByteArray>, names);
        QFETCH(bool, on);
        CNetDDNSConfig* page = open(ddnsRecord(2, names));
        QVERIFY(page);
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, Tavu_Cfg_NetDDNS, nullptr, 0, Tavu_Result_Offline);
        QVERIFY(page->isEnabled());
        QVERIFY(!enable(page)->isEnabled());
        QCOMPARE(enable(page)->isChecked(), on);
        for (const char* name : {"lineEditDomain", "lineEditUserName", "lineEditPassword"})
            QVERIFY2(child<QLineEdit>(page, name)->isEnabled() == on, name);
        QVERIFY(!child<QComboBox>(page, "comboBoxDDNSType")->isEnabled());
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
    }

    // The list names the services of the first nTypeCount slots (at most five) that have a name;
    // the free registration's controls show only when it names none.
    void typeList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("entries");
        const QList<QByteArray> five{"Ravel DDNS", "HostLink", "NameCast", "DynHost", "NetPoint"};
        QTest::newRow("three named") << 3 << five << QStringList{"Ravel DDNS", "HostLink", "NameCast"}
                                     << QList<int>{0, 1, 2};
        QTest::newRow("a gap") << 3 << QList<QByteArray>{"Ravel DDNS", "", "NameCast"}
                               << QStringList{"Ravel DDNS", "NameCast"} << QList<int>{0, 2};
        QTest::newRow("count above the slots") << 9 << five
                                               << QStringList{"Ravel DDNS", "HostLink", "NameCast", "DynHost",
                                                              "NetPoint"}
                                               << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("negative count") << -4 << five << QStringList{} << QList<int>{};
        QTest::newRow("count zero") << 0 << five << QStringList{} << QList<int>{};
        QTest::newRow("all names empty") << 5 << QList<QByteArray>{} << QStringList{} << QList<int>{};
    }

    void typeList()
    {
        QFETCH(int, count);
        QFETCH(QList<QByteArray>, names);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, entries);
        auto* page = open(ddnsRecord(count, names));
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxDDNSType");
        QStringList shown;
        QList<int> data;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
            data << list->itemData(i).toInt();
        }
        QCOMPARE(shown, texts);
        QCOMPARE(data, entries);
        const bool free = texts.isEmpty();
        QCOMPARE(registerButton(page)->isVisible(), free);
        QCOMPARE(child<QLabel>(page, "labelDDNSNotes")->isVisible(), free);
        QCOMPARE(status(page)->isVisible(), free);
        // The form shows the first listed entry (entry 0 without a list).
        const int first = entries.value(0, 0);
        QCOMPARE(domain(page)->text(), QStringLiteral("site%1.example.net").arg(first));
        QCOMPARE(child<QLineEdit>(page, "lineEditPassword")->echoMode(), QLineEdit::Password);
    }

    // Choosing another type drops the edits of the type shown: the form shows the stored entry of
    // the new type, and the first type again shows its stored values. A save writes the form into
    // the entry shown and sends every other byte as it came.
    void typeChangeDropsEdits()
    {
        const auto r = ddnsRecord(3, {"Ravel DDNS", "", "NameCast"});
        auto* page = open(r);
        QVERIFY(page);
        auto* list = child<QComboBox>(page, "comboBoxDDNSType");
        auto* user = child<QLineEdit>(page, "lineEditUserName");
        ddnsTyped(domain(page), QStringLiteral("gate.example.net"));
        list->setCurrentIndex(1); // entry 2
        QCOMPARE(domain(page)->text(), QStringLiteral("site2.example.net"));
        ddnsTyped(user, QStringLiteral("dropped"));
        list->setCurrentIndex(0);
        QCOMPARE(domain(page)->text(), QStringLiteral("site0.example.net"));
        QVERIFY(enable(page)->isChecked() && user->isEnabled());
        list->setCurrentIndex(1);
        QCOMPARE(user->text(), QStringLiteral("user2"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&held(page)), int(sizeof r)),
                 QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r)));

        ddnsTyped(user, QStringLiteral("operator"));
        enable(page)->setChecked(false);
        QVERIFY(!user->isEnabled());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records.last().first, int(Tavu_Cfg_NetDDNS));
        auto expected = r;
        expected.stEntry[2].bEnable = 0;
        std::memset(expected.stEntry[2].szUserName, 0, sizeof expected.stEntry[2].szUserName);
        qstrncpy(expected.stEntry[2].szUserName, "operator", sizeof expected.stEntry[2].szUserName);
        QCOMPARE(sent.records.last().second,
                 QByteArray(reinterpret_cast<const char*>(&expected), int(sizeof expected)));
        m_site.settle();
    }

    // The three texts are written with a 64-byte bound: a text of 64 bytes or more fills its field
    // with no terminator, a shorter one is followed by zero bytes; nothing runs into the next field.
    void textBound_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("offset");
        const int domain = int(offsetof(tagTavu_NetDDNSEntry, szDomain));
        const int user = int(offsetof(tagTavu_NetDDNSEntry, szUserName));
        const int password = int(offsetof(tagTavu_NetDDNSEntry, szPassword));
        QTest::newRow("domain of 63") << "lineEditDomain" << 63 << domain;
        QTest::newRow("domain of 64") << "lineEditDomain" << 64 << domain;
        QTest::newRow("domain of 70") << "lineEditDomain" << 70 << domain;
        QTest::newRow("user of 64") << "lineEditUserName" << 64 << user;
        QTest::newRow("user of 65") << "lineEditUserName" << 65 << user;
        QTest::newRow("password of 64") << "lineEditPassword" << 64 << password;
        QTest::newRow("password of 70") << "lineEditPassword" << 70 << password;
    }
    void textBound()
    {
        QFETCH(QString, editName);
        QFETCH(int, length);
        QFETCH(int, offset);
        const auto r = ddnsRecord(1, {"Ravel DDNS"});
        auto* page = open(r);
        QVERIFY(page);
        ddnsTyped(child<QLineEdit>(page, qPrintable(editName)), QString(length, QLatin1Char('t')));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const QByteArray entry = sent.records.last().second.mid(int(offsetof(tagTavu_NetDDNSConfig, stEntry)),
                                                                int(sizeof(tagTavu_NetDDNSEntry)));
        QByteArray field(std::min(length, 64), 't');
        field.append(QByteArray(64 - field.size(), '\0'));
        QCOMPARE(entry.mid(offset, 64), field);
        // Everything else of the entry as it came.
        QByteArray expected(reinterpret_cast<const char*>(&r.stEntry[0]), int(sizeof r.stEntry[0]));
        expected.replace(offset, 64, field);
        QCOMPARE(entry, expected);
        m_site.settle();
    }

    // A free registration goes into the first entry whose domain is the text the type list shows
    // (the empty text without a list), else into entry 0, whichever entry the form shows; it writes
    // the switch and the domain only.
    void registrationEntry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");   // item made current before the registration
        QTest::addColumn<int>("matching"); // entry whose domain is given the shown text, -1: none
        QTest::addColumn<int>("entry");
        QTest::newRow("listed type named by entry 3") << 3 << 1 << 3 << 3;
        QTest::newRow("listed type named by none") << 3 << 2 << -1 << 0;
        QTest::newRow("no list, entry 2 without domain") << 0 << -1 << 2 << 2;
        QTest::newRow("no list, every entry with a domain") << 0 << -1 << -1 << 0;
    }

    void registrationEntry()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, matching);
        QFETCH(int, entry);
        auto r = ddnsRecord(count, {"Ravel DDNS", "HostLink", "NameCast"});
        if (matching >= 0) {
            std::memset(r.stEntry[matching].szDomain, 0, sizeof r.stEntry[matching].szDomain);
            if (shown >= 0)
                qstrncpy(r.stEntry[matching].szDomain, r.szTypeName[shown], sizeof r.stEntry[matching].szDomain);
        }
        auto* page = open(r);
        QVERIFY(page);
        if (shown >= 0)
            child<QComboBox>(page, "comboBoxDDNSType")->setCurrentIndex(shown);
        enable(page)->setChecked(true);
        domain(page)->setText(QStringLiteral("yard42"));
        child<QLineEdit>(page, "lineEditUserName")->setText(QStringLiteral("not written"));
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Timeout);
        page->onBtnApply();
        auto expected = r;
        expected.stEntry[entry].bEnable = 1;
        std::memset(expected.stEntry[entry].szDomain, 0, sizeof expected.stEntry[entry].szDomain);
        qstrncpy(expected.stEntry[entry].szDomain, "yard42", sizeof expected.stEntry[entry].szDomain);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&held(page)), int(sizeof r)),
                 QByteArray(reinterpret_cast<const char*>(&expected), int(sizeof expected)));
        m_site.settle();
    }

    // Without a listed service a save chooses no entry: what the form holds is not written.
    void emptyListSavesRecordAsRead()
    {
        const auto r = ddnsRecord(0, {});
        auto* page = open(r);
        QVERIFY(page);
        enable(page)->setChecked(true);
        ddnsTyped(domain(page), QStringLiteral("typedonly"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.records.last().second, QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r)));
        m_site.settle();
    }

    // "Enable" switches the account fields and the registration button.
    void enableSwitchesFields()
    {
        auto* page = open(ddnsRecord(0, {}));
        QVERIFY(page);
        enable(page)->setChecked(false);
        for (const char* name : {"lineEditDomain", "lineEditUserName", "lineEditPassword"})
            QVERIFY2(!child<QWidget>(page, name)->isEnabled(), name);
        QVERIFY(!registerButton(page)->isEnabled());
        enable(page)->setChecked(true);
        for (const char* name : {"lineEditDomain", "lineEditUserName", "lineEditPassword"})
            QVERIFY2(child<QWidget>(page, name)->isEnabled(), name);
        QVERIFY(registerButton(page)->isEnabled());
        // The entry changes only on a save or a registration.
        QCOMPARE(held(page).stEntry[0].bEnable, static_cast<unsigned char>(1));
    }

    // The service's answers in turn, with the status the device reads back after each.
    void registrationRoundTrip()
    {
        auto* page = freePage();
        QVERIFY(page);
        // A taken name as the first answer: the field goes back to the empty remembered domain. The
        // loading overlay covers the page until the answer.
        QSignalSpy shown(page, &CLoadingWidget::showLoading);
        QSignalSpy hidden(page, &CLoadingWidget::hideLoading);
        registerDomain(page, QStringLiteral("office"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(toast(), QStringLiteral("The Domain name is already in use, please choose a different Domain name "
                                         "(907)"));
        QCOMPARE(domain(page)->text(), QString());

        const struct {
            const char* name;
            bool enable;
            const char* text;
            const char* field;
            const char* status;
        } steps[] = {
            {"gate24", true, "Domain name successfully created (910)", "gate24", "Connected(gate24.ravelddns.net)"},
            {"office", true, "The Domain name is already in use, please choose a different Domain name (907)",
             "gate24", "Connected(gate24.ravelddns.net)"},
            {"gate24", true, "Domain name successfully updated (908)", "gate24", "Connected(gate24.ravelddns.net)"},
            {"yard7", true, "Domain name replaced successfully (909)", "yard7", "Connected(yard7.ravelddns.net)"},
            {"yard7", false, "Domain name successfully removed(601)", "yard7", "DisConnected"},
            {"yard7", false, "No record found(701)", "yard7", "DisConnected"},
        };
        for (const auto& step : steps) {
            clearToast();
            // Read again, so that the registration goes into entry 0, whose domain the device holds
            // empty; the remembered domain stays with the device.
            page = freePage();
            QVERIFY(page);
            registerDomain(page, QLatin1String(step.name), step.enable);
            QCOMPARE(toast(), QString::fromUtf8(step.text));
            QCOMPARE(domain(page)->text(), QLatin1String(step.field));
            QCOMPARE(status(page)->text(), QLatin1String(step.status));
        }
        // The domain remembered for the camera is not put back into another device's field.
        auto* other = open(ddnsRecord(0, {}));
        QVERIFY(other);
        registerDomain(other, QStringLiteral("office"));
        QCOMPARE(domain(other)->text(), QString());
    }

    // The free service's rule for a name: 3 to 16 digits and lower-case letters, counted in bytes.
    void domainRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three") << QStringLiteral("abc") << true;
        QTest::newRow("sixteen") << QStringLiteral("abcdefgh12345678") << true;
        QTest::newRow("two") << QStringLiteral("ab") << false;
        QTest::newRow("seventeen") << QStringLiteral("abcdefgh123456789") << false;
        QTest::newRow("capital") << QStringLiteral("Abcd") << false;
        QTest::newRow("hyphen") << QStringLiteral("ab-cd") << false;
        QTest::newRow("dot") << QStringLiteral("ab.cd") << false;
        QTest::newRow("space") << QStringLiteral("ab cd") << false;
        QTest::newRow("non-ascii") << QStringLiteral("ab\u00e4cd") << false;
    }

    void domainRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        auto* page = freePage();
        QVERIFY(page);
        const QByteArray before(page->configBuffer(), page->configLength());
        // The service's answer is fixed so that the rows leave no registration behind.
        if (accepted)
            TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Timeout);
        TavuTest_RecordCalls(true);
        enable(page)->setChecked(true);
        domain(page)->setText(name);
        page->onBtnApply();
        const QStringList calls = callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetDeviceConfig"));
        TavuTest_RecordCalls(false);
        if (!accepted) {
            QCOMPARE(toast(), kInvalidDomain);
            QVERIFY(calls.isEmpty());
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
            return;
        }
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().contains(QStringLiteral(", 10, ")), qPrintable(calls.first()));
        QCOMPARE(CRecordText::read(held(page).stEntry[0].szDomain), name);
        QCOMPARE(held(page).stEntry[0].bEnable, static_cast<unsigned char>(1));
        m_site.settle();
        QCOMPARE(toast(), QStringLiteral("Failed!"));
    }

    // Every answer of the service has its text; unknown and positive ones read as a failure.
    void registrationTexts_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("912") << -912
                             << "Server is temporarily down, please try again later or contact support (912)";
        QTest::newRow("911") << -911
                             << "Domain name creation failed, please try again later or contact support (911)";
        QTest::newRow("903") << -903 << "This device is not allowed to work with Ravel DDNS \u2013 Free (903)";
        QTest::newRow("901") << -901 << "Please enter a valid domain name (901)";
        QTest::newRow("803") << -803 << "Flood Detected 30 second block(803)";
        QTest::newRow("701") << -701 << "No record found(701)";
        QTest::newRow("3") << -3 << "Connecting...";
        QTest::newRow("-1") << -1 << "Failed!";
        QTest::newRow("positive") << 1 << "Failed!";
        QTest::newRow("unknown") << -913 << "Failed!";
    }

    void registrationTexts()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        auto* page = freePage();
        QVERIFY(page);
        QSignalSpy hidden(page, &CLoadingWidget::hideLoading);
        emit container()->updateDDNSStatus(m_site.camera, -1, Tavu_Cfg_NetDDNSRegister, nullptr, result);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(toast(), text);
        m_site.settle();
    }

    // Before any record was read the page knows no device: Apply registers nothing.
    void registrationNeedsARead()
    {
        CNetDDNSConfig page;
        QSignalSpy loading(&page, &CLoadingWidget::showLoading);
        page.findChild<QLineEdit*>(QStringLiteral("lineEditDomain"))->setText(QStringLiteral("gate24"));
        page.onBtnApply();
        QCOMPARE(loading.count(), 0);
        QCOMPARE(toast(), QString());
    }

    // Answers for another device or channel do not reach the page's registration.
    void foreignAnswerIgnored_data()
    {
        QTest::addColumn<bool>("otherDevice");
        QTest::newRow("other device") << true;
        QTest::newRow("other channel") << false;
    }

    void foreignAnswerIgnored()
    {
        QFETCH(bool, otherDevice);
        auto* page = freePage();
        QVERIFY(page);
        domain(page)->setText(QStringLiteral("kept"));
        QSignalSpy hidden(page, &CLoadingWidget::hideLoading);
        emit container()->updateDDNSStatus(otherDevice ? m_site.dvr : m_site.camera, otherDevice ? -1 : 0,
                                         Tavu_Cfg_NetDDNSRegister, nullptr, -907);
        QCOMPARE(hidden.count(), 0);
        QCOMPARE(toast(), QString());
        QCOMPARE(domain(page)->text(), QStringLiteral("kept"));
    }
};

KESTO_TEST(TestNetDDNSConfig)
#include "tst_netddnsconfig.moc"
