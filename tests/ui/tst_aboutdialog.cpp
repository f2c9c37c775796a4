/*
 * Checks the about dialog's texts, link handling and fixed layout against a version file that the
 * test writes itself. The application folder points at a temporary directory for the whole class,
 * and writeVersionFile has to run before a dialog is built, since the dialog's rows come from the
 * version data it loads. The update check and the opening of URLs are replaced through CSeams, so
 * nothing leaves the test; opened URLs gather in m_opened, which openLink clears before it counts.
 * The address functions are static and are tested without a dialog.
 */
#include "testregistry.h"

#include "core/cseams.h"
#include "shell/caboutdialog.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QList<QUrl> m_opened;

    // The version object is dropped after the new file is complete and then made again, so each
    // row starts from its own file and not from the values of the row before.
    void writeVersionFile(const QByteArray& info)
    {
        QFile file(m_dir.path() + "/version.txt");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[info]\n" + info);
        file.close();
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(0);
        CAppVersionInfo::Instance();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; };
        // Records the URL instead of starting a browser; true tells the caller that the opening
        // worked.
        CSeams::get().openUrl = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
    }

    void cleanupTestCase()
    {
        // The version object was built from the temporary folder, so it is dropped before the
        // folder path is reset and a later test class cannot get its data.
        CAppVersionInfo::Uninstance();
        CSeams::restore(&CSeams::checkAppUpdate);
        CSeams::restore(&CSeams::openUrl);
        CAppFolder::setPath(QString());
    }

    void homePage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("html");
        QTest::newRow("https") << "https://www.kesto.example"
                               << "<a href=\"https://www.kesto.example\">https://www.kesto.example</a>";
        // The ampersand is escaped in the link target as well as in the shown text; a browser
        // reads it back as the plain character.
        QTest::newRow("ampersand escaped in link")
            << "https://a.example/?a=1&b=2"
            << "<a href=\"https://a.example/?a=1&amp;b=2\">https://a.example/?a=1&amp;b=2</a>";
        QTest::newRow("markup is escaped text")
            << "http://a.example/?q=<b>&x=\"1\"" << "http://a.example/?q=&lt;b&gt;&amp;x=&quot;1&quot;";
        QTest::newRow("attribute break-out is escaped text")
            << "https://a.example/\"><img src=x onerror=alert(1)>"
            << "https://a.example/&quot;&gt;&lt;img src=x onerror=alert(1)&gt;";
        QTest::newRow("script scheme is text") << "javascript:alert(1)" << "javascript:alert(1)";
        QTest::newRow("file scheme is text") << "file:///etc/passwd" << "file:///etc/passwd";
        QTest::newRow("no scheme is text") << "www.kesto.example" << "www.kesto.example";
    }

    void homePage()
    {
        QFETCH(QString, address);
        QFETCH(QString, html);
        QCOMPARE(CAboutDialog::homePageHtml(address), html);
    }

    void openLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://www.kesto.example/help" << true;
        QTest::newRow("https upper case scheme") << "HTTPS://www.kesto.example" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme alone is not enough: an address with an empty host is refused too.
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("mail") << "mailto:support@kesto.example" << false;
    }

    void openLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        m_opened.clear();
        QCOMPARE(CAboutDialog::openLink(link), opened);
        // The count is checked beside the result, so that a refusal which still passed the URL on
        // would be noticed.
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
    }

    void rows_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("homeShown");
        QTest::newRow("all") << QByteArray("appname=Kesto\nversion=V1.2\nreleasedate=20261212\n"
                                           "email=a@kesto.example\nhomepage=https://kesto.example\n")
                             << "Kesto" << "V1.2" << "20261212" << "a@kesto.example" << true;
        // A date of eight digits is shown in the row above; the same day written with dashes gives
        // an empty text, which also hides the label.
        QTest::newRow("bad date, no home page")
            << QByteArray("appname=Kesto\nversion=V1.2\nreleasedate=2026-12-12\nemail=a@kesto.example\n")
            << "Kesto" << "V1.2" << "" << "a@kesto.example" << false;
        QTest::newRow("empty file") << QByteArray() << "" << "" << "" << "" << false;
    }

    void rows()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, date);
        QFETCH(QString, email);
        QFETCH(bool, homeShown);
        writeVersionFile(info);
        CAboutDialog dialog;
        // isVisible answers true only when the parents are shown too, so the dialog has to be up
        // before its labels are asked.
        dialog.show();
        const auto label = [&dialog](const char* name) { return dialog.findChild<QLabel*>(name); };
        QVERIFY(label("labelName")->isVisible());
        QCOMPARE(label("labelName")->text(), name);
        QCOMPARE(label("labelVersion")->isVisible(), !version.isEmpty());
        QCOMPARE(label("labelVersionTag")->isVisible(), !version.isEmpty());
        QCOMPARE(label("labelReleaseDate")->isVisible(), !date.isEmpty());
        QCOMPARE(label("labelReleaseDate")->text(), date);
        QCOMPARE(label("labelEmail")->isVisible(), !email.isEmpty());
        QCOMPARE(label("labelHomePage")->isVisible(), homeShown);
        QVERIFY(!label("labelTech")->isVisible());
        QVERIFY(!label("labelTechTag")->isVisible());
        // If the label opened links on its own, a click would go past the scheme and host checks
        // of openLink.
        QVERIFY(!label("labelHomePage")->openExternalLinks());
    }

    void sizeAndCloseButton()
    {
        writeVersionFile("appname=Kesto\n");
        CAboutDialog dialog;
        QCOMPARE(dialog.size(), QSize(316, 299));
        QCOMPARE(dialog.objectName(), QString("BoxDialog_CAboutDialog"));
        auto* close = dialog.findChild<QToolButton*>("SysClose");
        QVERIFY(close);
        QCOMPARE(close->pos(), QPoint(291, 7));
        dialog.show();
        QVERIFY(dialog.isVisible());
        close->click();
        QVERIFY(!dialog.isVisible());
    }
};

KESTO_TEST(TestAboutDialog)
#include "tst_aboutdialog.moc"
