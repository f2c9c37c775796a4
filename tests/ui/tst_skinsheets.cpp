// Every shipped skin's style sheet goes through Qt's own parser the way the client applies it at
// start-up. Qt rejects a sheet with a syntax error as a whole and only says so on the console
// ("Could not parse application stylesheet"), so the client would run without its skin.
// Every skin's texts must also stand out from what they are written on.
#include "core/cappfolder.h"
#include "testpaths.h"
#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "shell/caboutdialog.h"
#include "shell/cappstartup.h"
#include "widgets/ccheckgroupwidget.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "rendercontrast.h"
#include "testregistry.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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

// The text and background colours the client writes with, by skin colour name or written out where
// the code or a form fixes the colour. Disabled controls are left out: nothing is read off them.
const struct {
    const char* where;
    const char* text;
    const char* back;
} kSkinSheetTextPairs[] = {
    {"page text", "#StaticText", "#MainBack"},
    {"dialog text", "#StaticText", "#BoxDialogBack"},
    {"message box text", "#StaticText", "#MessageBoxBack"},
    {"login dialog text", "#StaticText", "#LoginBack"},
    {"wizard text", "#StaticText", "#WizardBack"},
    {"tool tips", "#StaticText", "#ToolTipBack"},
    {"edits, lists and tables", "#StaticText", "#EditBack"},
    {"hovered rows and tabs", "#StaticText", "#HoverBack"},
    {"tabs", "#StaticText", "#TabBack"},
    {"current tab", "#TitleTextColor", "#TabSelectedBack"},
    {"table headers", "#TitleTextColor", "#HeaderBack"},
    {"group titles on pages", "#TitleTextColor", "#MainBack"},
    {"group titles in dialogs", "#TitleTextColor", "#BoxDialogBack"},
    {"playback time panel", "#TitleTextColor", "#PlayBackTimeBack"},
    {"buttons", "#ButtonText", "#ButtonBack"},
    {"hovered buttons", "#ButtonText", "#ButtonHover"},
    {"pressed buttons", "#ButtonText", "#ButtonPressed"},
    {"selected rows, menu entries, picked channels", "#ButtonText", "#SelectedBack"},
    {"progress text over the chunk", "#StaticText", "#ProgressChunk"},
    {"About on the tab bar, top", "#ButtonText", "#MainTitleBackBegin"},
    {"About on the tab bar, bottom", "#ButtonText", "#MainTitleBackEnd"},
    {"About on the tab bar, hovered", "#ButtonText", "#TabBarHover"},
    {"tab names on the tab bar, top", "#TabBarText", "#MainTitleBackBegin"},
    {"tab names on the tab bar, bottom", "#TabBarText", "#MainTitleBackEnd"},
    {"tab names on the tab bar, hovered", "#TabBarText", "#TabBarHover"},
    {"dialog title strips", "#BoxDialogTitleText", "#BoxDialogTitlePartBack"},
    {"box dialog titles, top", "#BoxDialogTitleText", "#BoxDialogTitleBackBegin"},
    {"box dialog titles, bottom", "#BoxDialogTitleText", "#BoxDialogTitleBackEnd"},
    {"panel titles written in black", "#000000", "#BlackTextBack"},
    {"toast, top", "#FancyMessageBoxTitleTextColor", "#FancyMessageBoxTitleBackBegin"},
    {"toast, bottom", "#FancyMessageBoxTitleTextColor", "#FancyMessageBoxTitleBackEnd"},
    {"video window titles and messages (white)", "#ffffff", "#VideoBack"},
    {"links in dialogs", "#LinkText", "#BoxDialogBack"},
    {"connected devices in the lists", "#LinkText", "#EditBack"},
    {"connected devices on alternate rows", "#LinkText", "#MainBack"},
    {"connected devices, hovered", "#LinkText", "#HoverBack"},
    {"devices offline in the lists", "#WarningText", "#EditBack"},
    {"devices offline on alternate rows", "#WarningText", "#MainBack"},
    {"devices offline, hovered", "#WarningText", "#HoverBack"},
    {"untreated alarms (white on the alarm list's red)", "#ffffff", "#d00000"},
    {"alarm count on the grey badge", "#BadgeText", "#969696"},
};

} // namespace

class TestSkinSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A runtime folder whose skins are the shipped ones (only the theme setting is the test's own).
    void useShippedSkins(const QString& theme)
    {
        QFile::remove(m_dir.path() + "/skin");
        QVERIFY(QFile::link(KestoTest::sourceDir() + "/runtime/files/skin", m_dir.path() + "/skin"));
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
        for (const QString& theme : KestoTest::shippedSkins())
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
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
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

    // A skin colour by name, or a colour written out.
    static QColor namedColor(const QString& name)
    {
        QColor colour;
        CStyleManager::parseRGB(CStyleManager::m_styleMap.value(name, name), colour);
        return colour;
    }

    static QString describeContrast(const QColor& text, const QColor& back)
    {
        return QStringLiteral("%1 on %2: %3 to 1").arg(text.name(), back.name()).arg(KestoTest::contrastRatio(text, back), 0, 'f', 2);
    }

    void textContrast_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("back");
        for (const QString& theme : KestoTest::shippedSkins()) {
            for (const auto& pair : kSkinSheetTextPairs)
                QTest::newRow(qPrintable(theme + ": " + pair.where)) << theme << pair.text << pair.back;
        }
    }
    void textContrast()
    {
        QFETCH(QString, theme);
        QFETCH(QString, text);
        QFETCH(QString, back);
        useShippedSkins(theme);
        CStyleManager::m_styleMap.clear();
        CStyleManager::loadStyles();
        const QColor textColour = namedColor(text);
        const QColor backColour = namedColor(back);
        QVERIFY2(textColour.isValid() && backColour.isValid(), qPrintable(text + " / " + back));
        QVERIFY2(KestoTest::contrastRatio(textColour, backColour) >= KestoTest::kTextContrast,
                 qPrintable(describeContrast(textColour, backColour)));
    }

    // Every rule of the applied sheet that sets both a text colour and a background does so readably
    // (disabled states aside), whether or not the list above names it.
    void sheetRulesContrast_data() { shippedSkinsParse_data(); }
    void sheetRulesContrast()
    {
        QFETCH(QString, theme);
        useShippedSkins(theme);
        CStyleManager::m_styleMap.clear();
        CStyleManager::loadStyles();
        QString sheet = CStyleManager::styleSheet();
        sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
        const QRegularExpression textColour(QStringLiteral("(?:^|[;\\s])color:\\s*(#[0-9a-fA-F]{6})\\b"));
        const QRegularExpression backColour(QStringLiteral("background(?:-color)?:\\s*(#[0-9a-fA-F]{6})\\b"));
        QStringList unreadable;
        int checked = 0;
        for (auto it = rule.globalMatch(sheet); it.hasNext();) {
            const auto match = it.next();
            const QString selectors = match.captured(1).simplified();
            if (selectors.contains(QLatin1String(":disabled")))
                continue;
            const auto text = textColour.match(match.captured(2));
            const auto back = backColour.match(match.captured(2));
            if (!text.hasMatch() || !back.hasMatch())
                continue;
            ++checked;
            const QColor t(text.captured(1));
            const QColor b(back.captured(1));
            if (KestoTest::contrastRatio(t, b) < KestoTest::kTextContrast)
                unreadable << selectors + ": " + describeContrast(t, b);
        }
        QVERIFY(checked >= 10);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    }

    // What Qt makes of the sheet for the places that were hard to read: the white title of a video
    // window and its messages, the links of the About box, the number on the alarm badge.
    void paintedTextContrast_data() { shippedSkinsParse_data(); }
    void paintedTextContrast()
    {
        QFETCH(QString, theme);
        useShippedSkins(theme);
        CAppStartup::prepareApplication();

        // A video window's render area and its title strip with the title label's own fixed sheet.
        QFrame area;
        area.setObjectName(QStringLiteral("QSubWidget"));
        area.resize(200, 120);
        auto* strip = new QWidget(&area);
        strip->setObjectName(QStringLiteral("VideoTitleBar"));
        strip->setGeometry(0, 0, 200, 22);
        auto* title = new QLabel(QStringLiteral("Camera 1"), strip);
        title->setStyleSheet(QStringLiteral("QLabel{color:white;background:rgba(0,0,0,0)}"));
        title->move(60, 2);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area, kWaitMs));
        const QImage shot = area.grab().toImage();
        const QColor white = title->palette().color(title->foregroundRole());
        QCOMPARE(white, QColor(Qt::white));
        QVERIFY2(KestoTest::contrastRatio(white, shot.pixelColor(5, 10)) >= KestoTest::kTextContrast,
                 qPrintable("title: " + describeContrast(white, shot.pixelColor(5, 10))));
        QVERIFY2(KestoTest::contrastRatio(white, shot.pixelColor(100, 80)) >= KestoTest::kTextContrast,
                 qPrintable("message: " + describeContrast(white, shot.pixelColor(100, 80))));

        // The About box's home page.
        QFile version(m_dir.path() + "/version.txt");
        QVERIFY(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
        version.write("[info]\nappname=Kesto\nversion=1.0\nhomepage=https://www.kesto.example\n");
        version.close();
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; };
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(0);
        {
            CAboutDialog about(nullptr);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about, kWaitMs));
            auto* homePage = about.findChild<QLabel*>(QStringLiteral("labelHomePage"));
            QVERIFY(homePage && homePage->isVisible());
            const QColor link = homePage->palette().color(QPalette::Link);
            const QColor back = about.grab().toImage().pixelColor(homePage->mapTo(&about, QPoint(0, 0)) - QPoint(2, 0));
            QVERIFY2(KestoTest::contrastRatio(link, back) >= KestoTest::kTextContrast,
                     qPrintable("link: " + describeContrast(link, back)));
        }
        CAppVersionInfo::Uninstance();
        CSeams::restore(&CSeams::checkAppUpdate);

        // The alarm count on its badge.
        CDesktopInfoTipWidget tip;
        tip.onUpdateUnprocessedInfoNum(3, 3);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip, kWaitMs));
        auto* number = tip.findChild<QLabel*>(QStringLiteral("BtnAbout"));
        auto* badge = tip.findChild<QGroupBox*>(QStringLiteral("ColorGroup"));
        QVERIFY(number && badge);
        const QColor digits = number->palette().color(number->foregroundRole());
        const QColor grey = tip.grab().toImage().pixelColor(badge->mapTo(&tip, QPoint(badge->width() - 4, badge->height() / 2)));
        QVERIFY2(KestoTest::contrastRatio(digits, grey) >= KestoTest::kTextContrast,
                 qPrintable("badge: " + describeContrast(digits, grey)));
    }

    // The tab bar's alarm tip grows with its number: the whole number shows on the badge, however
    // many alarms wait.
    void alarmBadgeHoldsItsNumber_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("count");
        for (const QString& theme : KestoTest::shippedSkins()) {
            for (int count : {1, 8, 10, 99, 100, 1000, 123456})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(theme).arg(count))) << theme << count;
        }
    }
    void alarmBadgeHoldsItsNumber()
    {
        QFETCH(QString, theme);
        QFETCH(int, count);
        useShippedSkins(theme);
        CAppStartup::prepareApplication();
        QWidget bar;
        bar.setObjectName(QStringLiteral("MainTabBar"));
        auto* tip = new CDesktopInfoTipWidget(&bar);
        bar.resize(400, 80);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar, kWaitMs));
        tip->onUpdateUnprocessedInfoNum(count, count);
        QApplication::processEvents();
        auto* number = tip->findChild<QLabel*>(QStringLiteral("BtnAbout"));
        auto* badge = tip->findChild<QGroupBox*>(QStringLiteral("ColorGroup"));
        QVERIFY(number && badge);
        QCOMPARE(number->text(), QString::number(count));
        const QRect inTip(number->mapTo(tip, QPoint(0, 0)), number->size());
        QVERIFY2(number->width() >= number->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 wide for %2").arg(number->width()).arg(number->sizeHint().width())));
        QVERIFY2(tip->rect().contains(inTip), qPrintable(QStringLiteral("number at %1,%2 %3x%4 in a tip of %5x%6")
                                                             .arg(inTip.x()).arg(inTip.y()).arg(inTip.width())
                                                             .arg(inTip.height()).arg(tip->width()).arg(tip->height())));
        QVERIFY(QRect(QPoint(0, 0), badge->size()).contains(QRect(number->mapTo(badge, QPoint(0, 0)), number->size())));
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
