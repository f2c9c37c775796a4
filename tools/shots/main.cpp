// Shows pages of the client against the simulated site and saves a picture of each:
//   kestoshot --runtime DIR --data DIR --out DIR [NAME...|all]    (--list names the pages)
// Run by scripts/screenshot.sh under a virtual X server.
#include "shotrun.h"

#include "core/cappfolder.h"
#include "shell/cappstartup.h"

#include "TavuTestControl.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>

#include <cstdio>

// Resolves the requested page names, prepares the application and lets each chosen page's shoot
// function work on one shared ShotRun. Names and the skin's style sheet are checked before the
// site is started, so a typing error or a broken sheet ends the run early. Shooting happens
// between startSite and stopSite. The exit code is 2 for an unknown page, and 1 for a bad sheet, a
// site that does not start or a picture that failed.
int main(int argc, char** argv)
{
    // Qt reads this attribute while the application object is built, so it has to be set before.
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves pictures of the client's pages."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Names the pages."));
    const QCommandLineOption runtime(QStringLiteral("runtime"), QStringLiteral("The runtime folder."),
                                     QStringLiteral("folder"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The simulator's data folder."),
                                  QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where the pictures go."),
                                 QStringLiteral("folder"), QStringLiteral("screenshots"));
    parser.addOptions({list, runtime, data, out});
    parser.addPositionalArgument(QStringLiteral("pages"), QStringLiteral("Page names, or all (the default)."));
    // Exits the program itself on --help or an unknown option.
    parser.process(app);

    const QList<ShotPage>& pages = shotPages();
    if (parser.isSet(list)) {
        for (const ShotPage& page : pages)
            std::printf("%-22s %s\n", page.name, page.what);
        return 0;
    }
    QStringList names = parser.positionalArguments();
    // "all" anywhere in the list replaces the other names, which are then not checked.
    if (names.isEmpty() || names.contains(QStringLiteral("all"))) {
        names.clear();
        for (const ShotPage& page : pages)
            names << QString::fromLatin1(page.name);
    }
    // Points into the list behind the reference pages, which has to stay unchanged until the
    // shooting loop is done. A name given twice is shot twice.
    QList<const ShotPage*> chosen;
    for (const QString& name : qAsConst(names)) {
        const ShotPage* found = nullptr;
        for (const ShotPage& page : pages)
            if (name == QLatin1String(page.name))
                found = &page;
        if (!found) {
            std::fprintf(stderr, "no page named %s (--list names them)\n", qPrintable(name));
            return 2;
        }
        chosen << found;
    }

    if (parser.isSet(runtime))
        CAppFolder::setPath(parser.value(runtime));
    if (parser.isSet(data))
        TavuTest_SetDataDir(parser.value(data));
    TavuTest_SetSiteFile(QString());
    // Comes before the startup code and the probe widget, so that a failure while the
    // application's sheet is parsed is already counted.
    ShotRun::watchStyleSheets();
    CAppStartup::prepareApplication();
    {
        // Qt parses the application's sheet when the first widget is polished.
        QWidget probe;
        probe.ensurePolished();
    }
    if (ShotRun::styleSheetFailures()) {
        std::fprintf(stderr, "the skin's style sheet does not parse: every page would show without it\n");
        return 1;
    }

    ShotRun run(parser.value(out));
    if (!run.startSite())
        return 1;
    int failed = 0;
    for (const ShotPage* page : qAsConst(chosen)) {
        // A failed page is counted and the remaining ones are still taken.
        if (!page->shoot(run)) {
            std::fprintf(stderr, "could not take %s\n", page->name);
            ++failed;
        }
    }
    // The library's threads end with the bridge, before the program's statics go.
    run.stopSite();
    // The count was zero before the site started, so whatever it shows now was added while the
    // pages were shown. It fails the run even if all pictures were saved.
    const int sheets = ShotRun::styleSheetFailures();
    if (sheets)
        std::fprintf(stderr, "%d style sheets did not parse (see the warnings above)\n", sheets);
    return failed || sheets ? 1 : 0;
}
