// Texts an operator met cut off, checked under the shipped skin's style sheet and font as the
// client applies them at start-up: the About box, the wizard's countdown, the main window's tabs at
// the two common screen sizes (and in Simplified Chinese), the network tab strip with its e-mail
// page and the video analysis page's kind list.
#include "clientsite.h"
#include "testpaths.h"
#include "testregistry.h"
#include "textfit.h"

#include "core/cappversioninfo.h"
#include "core/cfunctionpages.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "shell/caboutdialog.h"
#include "shell/ckestomainwidget.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "shell/cwizarddlg.h"
#include "widgets/cwaitingwidget.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTest>

#include <algorithm>

using namespace KestoTest;

class TestTextFit : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QFont m_appFont;

    void writeVersionFile(const QString& strEmail, const QString& strHomePage)
    {
        QFile file(m_site.dir.path() + "/version.txt");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QString("[info]\nappname=KestoClient\nversion=V1.0.0.0.1\nreleasedate=20261212\n"
                           "email=%1\nhomepage=%2\nupdatable=false\n")
                       .arg(strEmail, strHomePage)
                       .toUtf8());
        file.close();
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(0);
        CAppVersionInfo::Instance();
    }

    static void showAndCheck(QWidget* widget)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QCoreApplication::processEvents();
        const QStringList cut = clippedTexts(widget);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; };
        // The runtime folder's skins, applied with the client's font as at start-up.
        QVERIFY(QFile::link(KestoTest::runtimeDir() + "/skin", m_site.dir.path() + "/skin"));
        m_appFont = QApplication::font();
        CAppStartup::prepareApplication();
        QVERIFY(qApp->styleSheet().size() > 1000);
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_appFont);
        CAppVersionInfo::Uninstance();
        CSeams::restore(&CSeams::checkAppUpdate);
        m_site.stop();
    }

    void aboutBox_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("homePage");
        QTest::newRow("as shipped") << "support@kesto.example" << "https://www.kesto.example";
        QTest::newRow("long") << "customer.operations@surveillance.kesto.example"
                              << "https://support.surveillance.kesto.example/desktop-client";
    }
    // Every row of the About box fits; the box keeps its width when the rows allow it.
    void aboutBox()
    {
        QFETCH(QString, email);
        QFETCH(QString, homePage);
        writeVersionFile(email, homePage);
        CAboutDialog about(nullptr);
        showAndCheck(&about);
        QVERIFY(about.width() >= 316);
        QCOMPARE(about.height(), 299);
    }

    void wizardCountdown()
    {
        CWizardDlg wizard(nullptr);
        CWaitingWidget* countdown = wizard.countdown();
        countdown->start();
        showAndCheck(countdown);
        countdown->stop();
    }

    void mainTabs_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("language");
        QTest::newRow("1600 x 900") << QSize(1600, 900) << QString();
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QString();
        QTest::newRow("1600 x 900, Chinese") << QSize(1600, 900) << "SimpChinese";
    }
    // Ten function pages opened one after another: every tab's name fits, and at these sizes none
    // of the tabs goes into the hidden-tabs menu. Under another language the names are that
    // language's, from the catalogue the build stages.
    void mainTabs()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            const QString catalogue = KestoTest::runtimeDir() + QStringLiteral("/translations/") + language + ".qm";
            QVERIFY2(translator.load(catalogue), qPrintable(catalogue));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        window.setGeometry(QRect(QPoint(0, 0), screen));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int id : {FunctionWidget_RealPlay1, FunctionWidget_DeviceManager, FunctionWidget_Playback,
                       FunctionWidget_Log, FunctionWidget_TourConfig, FunctionWidget_SystemConfig,
                       FunctionWidget_AlarmInfo, FunctionWidget_DeviceConfig, FunctionWidget_AlarmConfig,
                       FunctionWidget_UserManager})
            window.onSelectedFuction(id);
        QCoreApplication::processEvents();
        CMainTabBar* bar = window.tabBar();
        QCOMPARE(bar->hiddenTabIds(), QList<int>());
        for (int id : bar->visibleTabIds()) {
            const QStringList cut = clippedTexts(bar->tab(id));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
        if (!language.isEmpty()) {
            const QString name = bar->tab(FunctionWidget_DeviceManager)->button()->text();
            QVERIFY2(std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Han; }),
                     qPrintable(name));
        }
    }

    // The network container on the recorder: the tab strip shows whole names, and so does the
    // e-mail page.
    void networkTabs()
    {
        CDeviceConfigWidget* frame = ClientSite::openConfigFrame();
        QVERIFY(frame);
        frame->resize(1400, 860);
        frame->show();
        emit frame->bindDeviceChannel(m_site.dvr, -1);
        settle();
        auto* network = ClientSite::openConfigPage<CNetworkConfig>(frame, ConfigFunction_Network);
        QVERIFY(network);
        QWidget* email = network->page(5);
        QVERIFY(email);
        network->tabWidget()->setCurrentWidget(email);
        settle();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QStringList cut = clippedTexts(network->tabWidget()->tabBar());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        cut = clippedTexts(email);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The kind list offers every kind with its whole name.
    void analysisKinds()
    {
        const long camera = m_site.addDevice("192.168.1.21", "Gate Camera", 1, Tavu_DevType_IPC);
        QVERIFY(camera > 0);
        CDeviceConfigWidget* frame = ClientSite::openConfigFrame();
        QVERIFY(frame);
        frame->resize(1400, 860);
        frame->show();
        emit frame->bindDeviceChannel(camera, 0);
        settle();
        auto* page = ClientSite::openConfigPage<CVideoAnalyseConfig>(frame, ConfigFunction_VideoAnalysis);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        auto* kinds = page->findChild<QComboBox*>("comboBoxArithmetic");
        QVERIFY(kinds);
        QVERIFY(kinds->count() > 0);
        const QStringList cut = clippedTexts(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

KESTO_TEST(TestTextFit)
#include "tst_textfit.moc"
