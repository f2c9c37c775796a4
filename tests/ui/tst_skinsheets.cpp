// Every shipped skin's style sheet goes through Qt's own parser the way the client applies it at
// start-up. Qt rejects a sheet with a syntax error as a whole and only says so on the console
// ("Could not parse application stylesheet"), so the client would run without its skin.
#include "core/cappfolder.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "shell/cappstartup.h"
#include "widgets/ccheckgroupwidget.h"
#include "testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QStringList g_skinSheetWarnings;
QtMessageHandler g_skinSheetPrevious = nullptr;

// Takes the parser's warnings for the test to judge (a test provokes one on purpose); the shared
// handler would fail the test on them. Every other message goes on.
void collectSkinSheetWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("Could not parse"))) {
        g_skinSheetWarnings << text;
        return;
    }
    if (g_skinSheetPrevious)
        g_skinSheetPrevious(type, context, text);
}

} // namespace

class TestSkinSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A runtime folder whose skins are the shipped ones (only the theme setting is the test's own).
    void useShippedSkins(const QString& theme)
    {
        QFile::remove(m_dir.path() + "/skin");
        QVERIFY(QFile::link(QStringLiteral(KESTO_SOURCE_DIR) + "/runtime/files/skin", m_dir.path() + "/skin"));
        CAppFolder::setPath(m_dir.path());
        CMainIni::initData();
        CMainIni::_currentTheme = theme;
        CMainIni::_nZoomMultiple = 0;
    }

    // What Qt's parser says about the application sheet: Qt parses it when the first widget after a
    // change is polished.
    static QStringList parseWarnings()
    {
        g_skinSheetWarnings.clear();
        g_skinSheetPrevious = qInstallMessageHandler(collectSkinSheetWarnings);
        QPushButton probe(QStringLiteral("probe"));
        probe.ensurePolished();
        qInstallMessageHandler(g_skinSheetPrevious);
        return g_skinSheetWarnings;
    }

private slots:
    void cleanup()
    {
        qApp->setStyleSheet(QString());
        CAppFolder::setPath(QString());
    }

    void shippedSkinsParse_data()
    {
        QTest::addColumn<QString>("theme");
        const QDir skins(QStringLiteral(KESTO_SOURCE_DIR) + "/runtime/files/skin");
        for (const QString& theme : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!theme.contains('_')) // scaled picture sets, not skins
                QTest::newRow(qPrintable(theme)) << theme;
    }
    void shippedSkinsParse()
    {
        QFETCH(QString, theme);
        useShippedSkins(theme);
        CAppStartup::prepareApplication(); // loads the skin and applies its sheet as start-up does
        const QStringList warnings = parseWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        QVERIFY(qApp->styleSheet().size() > 1000);
    }

    // The channel pickers of the alarm pages (record, snapshot, tour, alarm outputs) are tool buttons
    // that the skin draws: a picked channel must look unlike one that is not, and a disabled one
    // unlike both, or the operator cannot see what an alarm will do.
    void channelPickerShowsItsState_data() { shippedSkinsParse_data(); }
    void channelPickerShowsItsState()
    {
        QFETCH(QString, theme);
        useShippedSkins(theme);
        CAppStartup::prepareApplication();
        QWidget page;
        page.setObjectName(QStringLiteral("DeviceConfigWidget_CVideoAnalyseConfig"));
        auto* group = new CCheckGroupWidget(&page);
        char mask[CCheckGroupWidget::MaxChannel] = {1, 0, 1};
        char enabled[CCheckGroupWidget::MaxChannel] = {1, 1, 0};
        group->initData(3, mask);
        group->resize(400, 30);
        page.resize(420, 40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The middle of a button away from its number: background only.
        auto fill = [](QToolButton* button) {
            return button->grab().toImage().pixelColor(2, button->height() / 2);
        };
        const QColor picked = fill(group->channelButton(0));
        const QColor free = fill(group->channelButton(1));
        QCOMPARE(fill(group->channelButton(2)), picked);
        QVERIFY2(picked != free, qPrintable(picked.name()));
        group->initDataEnabled(3, enabled);
        const QColor off = fill(group->channelButton(2));
        QVERIFY2(!group->channelButton(2)->isEnabled() && off != free && off != picked, qPrintable(off.name()));
    }

    // The check itself: a sheet with one closing brace missing is reported.
    void missingBraceIsReported()
    {
        qApp->setStyleSheet("QLabel#Broken { color: red;\nQLabel#Next { color: blue; }\n");
        QCOMPARE(parseWarnings().size(), 1);
        qApp->setStyleSheet("QLabel#Broken { color: red; }\nQLabel#Next { color: blue; }\n");
        QVERIFY(parseWarnings().isEmpty());
    }
};

KESTO_TEST(TestSkinSheets)
#include "tst_skinsheets.moc"
