/*
 * Checks how CStyleManager turns a skin's XML into colours, a picture folder and a finished style
 * sheet. The loading tests write a skin into a temporary application folder, choose the theme
 * through config.ini and CMainIni, call loadStyles and then compare the results. The colour
 * parsing tests skip the files and pass text or fill the name map directly. The results live in
 * static members that outlast each test, so they are emptied between tests. The last test runs the
 * same steps on the skins in the source tree.
 */
#include "core/cappfolder.h"
#include "testpaths.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestStyleManager : public QObject
{
    Q_OBJECT

private:
    // Stands in for the application folder. A fresh one is made before every test row, so files
    // from one row cannot affect the next.
    QScopedPointer<QTemporaryDir> m_dir;

    // Creates the theme's folder with any missing parents and writes skin.xml into it. The file is
    // closed when f goes out of scope, so the content is on disk before loadStyles reads it. A
    // failed QVERIFY here leaves only this helper: the calling test goes on, though it is already
    // marked as failed.
    void writeSkin(const QString& theme, const QByteArray& xml)
    {
        QDir().mkpath(m_dir->path() + "/skin/" + theme);
        QFile f(m_dir->path() + "/skin/" + theme + "/skin.xml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }

    // Selects the theme the way the program does, through config.ini. A zoom of 0 means that no
    // custom zoom is set, so the value from initData stands.
    void useTheme(const QString& theme, int zoom = 0)
    {
        {
            // The inner block matters: QSettings writes its changes when it is destroyed, so the
            // file is complete before initData reads it.
            QSettings ini(m_dir->path() + "/config.ini", QSettings::IniFormat);
            ini.setValue("GUI/theme", theme);
        }
        CMainIni::initData();
        if (zoom)
            CMainIni::SetCustomZoom(zoom);
    }

    // Builds a skin from name and value pairs in the given order. Nothing is escaped, so the texts
    // must not contain quotes, ampersands or angle brackets.
    static QByteArray colours(const QList<QPair<QByteArray, QByteArray>>& pairs)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Skin>\n <Color>\n";
        for (const auto& p : pairs)
            xml += "  <Item name=\"" + p.first + "\" value=\"" + p.second + "\"/>\n";
        return xml + " </Color>\n</Skin>\n";
    }

private slots:
    // QTest calls this before each test function and before each data row, so each starts with an
    // empty colour table, name map and folder name.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        CAppFolder::setPath(m_dir->path());
        CStyleManager::m_styleMap.clear();
        CStyleManager::m_colorMap.clear();
        CStyleManager::_styleDir.clear();
    }
    void cleanup()
    {
        // The path is reset before the folder is deleted, so CAppFolder is not left pointing at a
        // directory that no longer exists.
        CAppFolder::setPath(QString());
        CStyleManager::m_styleMap.clear();
        CStyleManager::m_colorMap.clear();
        m_dir.reset();
    }

    void parseRGB_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected"); // invalid: the colour must become invalid
        // False means the caller's colour must stay as it was; the expected column is then not
        // looked at.
        QTest::addColumn<bool>("changes");
        // The pairs are read as red, green and blue: 1a is 26, 2B is 43 and 3c is 60, in either
        // letter case.
        QTest::newRow("hex") << "#1a2B3c" << QColor(26, 43, 60) << true;
        QTest::newRow("hex with spaces") << "  #1a2B3c \t" << QColor(26, 43, 60) << true;
        QTest::newRow("bad hex pair is 0") << "#zz2B3c" << QColor(0, 43, 60) << true;
        // A pair is two hexadecimal digits or it reads 0: a sign or a blank makes no number of it.
        QTest::newRow("signs") << "#-1-1-1" << QColor(0, 0, 0) << true;
        QTest::newRow("plus signs") << "#+1+f+F" << QColor(0, 0, 0) << true;
        QTest::newRow("sign in red") << "#-12B3c" << QColor(0, 43, 60) << true;
        QTest::newRow("sign in green") << "#1a-13c" << QColor(26, 0, 60) << true;
        QTest::newRow("sign in blue") << "#1a2B-1" << QColor(26, 43, 0) << true;
        QTest::newRow("sign before a letter digit") << "#-f2B3c" << QColor(0, 43, 60) << true;
        QTest::newRow("blanks") << "# 1 1 1" << QColor(0, 0, 0) << true;
        QTest::newRow("blank before red's digit") << "# 12B3c" << QColor(0, 43, 60) << true;
        // The pairs are cut by position, so this reads as "1 ", "2B" and "3c". Only the first is
        // spoilt and gives 0, while the others keep 43 and 60.
        QTest::newRow("blank after red's digit") << "#1 2B3c" << QColor(0, 43, 60) << true;
        QTest::newRow("blank in green") << "#1a 23c" << QColor(26, 0, 60) << true;
        QTest::newRow("tab in blue") << "#1a2B\t3" << QColor(26, 43, 0) << true;
        QTest::newRow("prefix as a pair") << "#0x0x0x" << QColor(0, 0, 0) << true;
        QTest::newRow("lowest") << "#000000" << QColor(0, 0, 0) << true;
        QTest::newRow("highest") << "#ffffff" << QColor(255, 255, 255) << true;
        QTest::newRow("highest, upper case") << "#FFFFFF" << QColor(255, 255, 255) << true;
        QTest::newRow("each digit") << "#09afAF" << QColor(9, 175, 175) << true;
        QTest::newRow("one past f") << "#g0f0f0" << QColor(0, 240, 240) << true;
        // Seven characters until the blank is trimmed, then six, which is no longer a full hex
        // colour, so nothing changes.
        QTest::newRow("blank at the end trimmed: too short") << "#1a2B3 " << QColor() << false;
        QTest::newRow("short hex") << "#1A2B3" << QColor() << false;
        QTest::newRow("three digits") << "#abc" << QColor() << false;
        QTest::newRow("RGB") << "RGB(10,20,30)" << QColor(10, 20, 30) << true;
        QTest::newRow("rgb") << "rgb(10,20,30)" << QColor(10, 20, 30) << true;
        QTest::newRow("rgb spaced") << "rgb(10, 20, 30)" << QColor(10, 20, 30) << true;
        QTest::newRow("rgba") << "rgba(10,20,30,40)" << QColor() << false;
        QTest::newRow("two parts") << "rgb(10,20)" << QColor() << false;
        // Unlike text of the wrong form, this has the right form with an impossible number: the
        // colour is changed, and becomes invalid.
        QTest::newRow("above 255") << "rgb(300,0,0)" << QColor() << true;
        QTest::newRow("word") << "red" << QColor() << false;
        QTest::newRow("empty") << "" << QColor() << false;
    }
    void parseRGB()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        QFETCH(bool, changes);
        // No row expects this colour, so a value left alone can be told from one that was written.
        const QColor before(1, 2, 3);
        QColor c = before;
        CStyleManager::parseRGB(text, c);
        if (!changes)
            QCOMPARE(c, before);
        else if (!expected.isValid())
            QVERIFY(!c.isValid());
        else {
            QCOMPARE(c, expected);
            QCOMPARE(c.alpha(), 255);
        }
    }

    // A colour outside the table by its skin name: what the skin gives, else the fallback, also for a
    // value that names no colour or an impossible one.
    void namedColor_data()
    {
        QTest::addColumn<QString>("value"); // empty: the skin does not name it
        QTest::addColumn<QColor>("expected");
        QTest::newRow("hex") << "#1f5f9f" << QColor(31, 95, 159);
        QTest::newRow("rgb") << "rgb(192,0,0)" << QColor(192, 0, 0);
        QTest::newRow("not named") << "" << QColor(0, 0, 255);
        QTest::newRow("no colour") << "blue" << QColor(0, 0, 255);
        QTest::newRow("above 255") << "rgb(300,0,0)" << QColor(0, 0, 255);
        QTest::newRow("signed pairs are black") << "#-1-1-1" << QColor(0, 0, 0);
    }
    void namedColor()
    {
        QFETCH(QString, value);
        QFETCH(QColor, expected);
        CStyleManager::m_styleMap.clear();
        // An empty value leaves the name out of the map altogether, which tests the missing name
        // rather than a name with empty text.
        if (!value.isEmpty())
            CStyleManager::m_styleMap.insert("#LinkText", value);
        QCOMPARE(CStyleManager::namedColor("#LinkText", QColor(0, 0, 255)), expected);
        // Without a second argument the fallback is an invalid colour, so a caller can detect an
        // unknown name.
        QVERIFY(!CStyleManager::namedColor("#Other").isValid());
        CStyleManager::m_styleMap.clear();
    }

    void colourInheritance()
    {
        // A colour that is missing or unreadable takes the one read before it in the table. Here
        // #StaticText is 16, 32, 48 and passes down to ButtonText and TitleBackBegin, until
        // #Border starts a new run with 1, 2, 3 that DarkBorder takes over.
        writeSkin("default", colours({{"#StaticText", "#102030"}, {"#TitleBackBegin", "bogus"},
                                      {"#Border", "rgb(1,2,3)"}, {"#Unknown", "#ffffff"}}));
        useTheme("default");
        CStyleManager::loadStyles();
        QCOMPARE(CStyleManager::color(StaticText), QColor(16, 32, 48));
        QCOMPARE(CStyleManager::color(ButtonText), CStyleManager::color(StaticText)); // missing
        QCOMPARE(CStyleManager::color(TitleBackBegin), QColor(16, 32, 48));           // unreadable
        QCOMPARE(CStyleManager::color(Border), QColor(1, 2, 3));
        QCOMPARE(CStyleManager::color(DarkBorder), QColor(1, 2, 3)); // read right after #Border
        // Indices that no skin name fills, inside or outside the table's range, give the dark blue
        // default instead of an inherited colour.
        for (int never : {1, 6, 7, 8, 40, -1})
            QCOMPARE(CStyleManager::color(never), QColor(0, 0, 128));
        // A name that the colour table does not use still stays in the name map as text.
        QCOMPARE(CStyleManager::m_styleMap.value("#Unknown"), QStringLiteral("#ffffff"));
    }

    void missingFirstColourIsDarkBlue()
    {
        // StaticText is read first and has no earlier colour to inherit, so it falls back to dark
        // blue. ButtonText has its own value and is not affected.
        writeSkin("default", colours({{"#ButtonText", "#ffffff"}}));
        useTheme("default");
        CStyleManager::loadStyles();
        QCOMPARE(CStyleManager::color(StaticText), QColor(0, 0, 128));
        QCOMPARE(CStyleManager::color(ButtonText), QColor(255, 255, 255));
    }

    void namesWithoutHashFillNothing()
    {
        writeSkin("default", colours({{"StaticText", "#ffffff"}, {"Border", "#ffffff"}}));
        useTheme("default");
        CStyleManager::loadStyles();
        // Both entries are stored under the names as written, but the table looks for names with a
        // hash, so neither fills a colour.
        QCOMPARE(CStyleManager::m_styleMap.size(), 2);
        QCOMPARE(CStyleManager::color(StaticText), QColor(0, 0, 128));
        QCOMPARE(CStyleManager::color(Border), QColor(0, 0, 128));
    }

    void colourListAfterRoot()
    {
        // The colour list may be a second top-level element after an empty root, and its items may
        // have a tag other than Item. An entry lacking a value is left out of the map.
        writeSkin("default", "<Skin/>\n<Color><C name=\"#StaticText\" value=\"#010203\"/><C name=\"#Border\"/></Color>\n");
        useTheme("default");
        CStyleManager::loadStyles();
        QCOMPARE(CStyleManager::color(StaticText), QColor(1, 2, 3));
        QVERIFY(!CStyleManager::m_styleMap.contains("#Border")); // lacks a value
    }

    // A hostile or damaged skin is not read: no colour is taken from it and nothing crashes.
    void unreadableSkinGivesNoColour_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The first colour is well formed and comes before the damage, so the rows show that a
        // skin is rejected as a whole rather than kept up to the error.
        QByteArray deep = "<Skin><Color><C name=\"#StaticText\" value=\"#010203\"/>";
        for (int i = 0; i < 40000; ++i)
            deep += "<C>";
        QTest::newRow("40000 nested elements") << deep;
        QTest::newRow("cut in a value") << QByteArray("<Skin><Color><C name=\"#StaticText\" value=\"#0102");
        QTest::newRow("cut in a reference") << QByteArray("<Skin><Color><C name=\"#StaticText\" value=\"&#");
        // The length is given explicitly because the constructor would otherwise stop at the null
        // byte: 67 characters of XML plus that byte make 68.
        QTest::newRow("null byte") << QByteArray("<Skin><Color><C name=\"#StaticText\" value=\"#010203\"/>"
                                                 "</Color></Skin>\0", 68);
    }
    void unreadableSkinGivesNoColour()
    {
        QFETCH(QByteArray, xml);
        writeSkin("default", xml);
        useTheme("default");
        CStyleManager::loadStyles();
        // The map must be empty, not merely lack a usable colour; StaticText then gets the same
        // dark blue as with no skin at all.
        QVERIFY(CStyleManager::m_styleMap.isEmpty());
        QCOMPARE(CStyleManager::color(StaticText), QColor(0, 0, 128));
    }

    void skinFolder_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("skinExists");
        QTest::addColumn<QString>("folder");
        QTest::newRow("default") << "default" << 0 << true << "/skin/default";
        // Pictures and colours come from different places: the folder is the scaled default set,
        // while the colours are still those of the blue theme.
        QTest::newRow("other theme, zoom 2") << "blue" << 2 << true << "/skin/default_1.5";
        QTest::newRow("zoom 4") << "blue" << 4 << true << "/skin/default_2.0";
        QTest::newRow("zoom 1") << "default" << 1 << true << "/skin/default_1.25";
        // Zoom 3 has no matching folder among those the test creates, so the unscaled default
        // folder is used.
        QTest::newRow("no scaled set: the default one") << "blue" << 3 << true << "/skin/default";
        // With no skin file written at all, the zoom has no effect and the folder keeps the
        // theme's own name.
        QTest::newRow("no skin file: the theme's folder") << "green" << 2 << false << "/skin/green";
        QTest::newRow("unsafe theme falls back") << "../x" << 0 << true << "/skin/default";
    }
    void skinFolder()
    {
        QFETCH(QString, theme);
        QFETCH(int, zoom);
        QFETCH(bool, skinExists);
        QFETCH(QString, folder);
        if (skinExists) {
            writeSkin("default", colours({{"#StaticText", "#000001"}}));
            writeSkin("blue", colours({{"#StaticText", "#000002"}}));
            // These folders stay empty, so a scaled set is chosen because its directory exists,
            // not because it holds a skin.xml.
            for (const char* scaled : {"default_1.25", "default_1.5", "default_2.0"})
                QDir().mkpath(m_dir->path() + "/skin/" + scaled);
        }
        useTheme(theme, zoom);
        CStyleManager::loadStyles();
        QCOMPARE(CStyleManager::styleDir(), m_dir->path() + folder);
        if (!skinExists)
            QCOMPARE(CStyleManager::color(StaticText), QColor(0, 0, 128));
        else if (theme == "blue")
            QCOMPARE(CStyleManager::color(StaticText), QColor(0, 0, 2)); // the theme gives the colours
    }

    // Names are replaced in ascending order, wherever they stand: a name that begins a longer one
    // is replaced first, so #TextBig becomes the value of #Text followed by Big. An empty name
    // replaces nothing (it would stand between every two characters of the sheet).
    void substitutionInNameOrder()
    {
        // The skin covers a name that begins another, a value that itself contains @skinpath, and
        // an empty name.
        writeSkin("default", colours({{"#Text", "#111111"}, {"#TextBig", "#222222"}, {"#Zed", "#333333"},
                                      {"#Back", "url(@skinpath/a.png)"}, {"", "#444444"}}));
        useTheme("default");
        CStyleManager::loadStyles();
        // The last rule uses #text in lower case, which must survive because names are matched
        // with regard to case.
        QString sheet = "a{color:#Text;} b{color:#TextBig;} c{color:#Zed} d{background:#Back}"
                        " e{image:url(@skinpath/icons/x.png)} f{color:#text}";
        CStyleManager::transStyles(sheet);
        const QString dir = CStyleManager::styleDir();
        // The path brought in by the value of #Back is expanded just like the one written in the
        // sheet, so @skinpath has to be resolved for inserted values too.
        QCOMPARE(sheet, "a{color:#111111;} b{color:#111111Big;} c{color:#333333} d{background:url(" + dir +
                            "/a.png)} e{image:url(" + dir + "/icons/x.png)} f{color:#text}");
    }

    void skinPathWithoutSkinFile()
    {
        useTheme("default");
        CStyleManager::loadStyles();
        // With no skin there are no names to replace, so #Border stays as it is, yet @skinpath
        // still becomes the theme's folder.
        QString sheet = "a{color:#Border; image:url(@skinpath/x.png)}";
        CStyleManager::transStyles(sheet);
        QCOMPARE(sheet, "a{color:#Border; image:url(" + m_dir->path() + "/skin/default/x.png)}");
    }

    // The skins shipped with the program: every colour name, a sheet whose names and pictures resolve.
    void shippedSkins()
    {
        const QString files = KestoTest::sourceDir() + "/runtime/files";
        // Replaces the temporary folder set by init; cleanup resets the path afterwards.
        CAppFolder::setPath(files);
        const QStringList themes = QDir(files + "/skin").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(themes.contains("default"));
        QVERIFY(themes.size() >= 2);
        // Each theme must define these itself. They are looked up in the name map and not in the
        // colour table, where inheritance would hide a missing one.
        static const char* const names[] = {
            "#StaticText", "#ButtonText", "#TitleBackBegin", "#TitleBackEnd", "#MainTitleBackBegin",
            "#MainTitleBackEnd", "#LoginBack", "#VideoWidgetSelected", "#VideoWidgetUnSelected", "#Border",
            "#DarkBorder", "#TitleTextColor", "#RecordMannal", "#RecordKey", "#RecordCustom", "#RecordRegular",
            "#RecordMotion", "#RecordIOAlarm", "#LoginTitleBackBegin", "#LoginTitleBackEnd",
            "#LoginTitlePartBack", "#RecordPanWeekDaytTimeBack", "#WizardBack", "#MainBack",
            "#BoxDialogTitleBackBegin", "#BoxDialogTitleBackEnd", "#BoxDialogTitlePartBack", "#BoxDialogBack",
            "#BoxDialogTitleText", "#MessageBoxBack", "#TVWallSceneBack", "#PlayBackTimeBack",
            "#MotionDetectAreaBack", "#FancyMessageBoxTitleTextColor", "#FancyMessageBoxTitleBackBegin",
            "#FancyMessageBoxTitleBackEnd"};
        for (const QString& theme : themes) {
            // Folders with an underscore, such as default_1.5, are scaled picture sets and not
            // themes of their own.
            if (theme.contains('_'))
                continue;
            CStyleManager::m_styleMap.clear();
            CStyleManager::m_colorMap.clear();
            // The theme and zoom are set directly in CMainIni, so no config.ini is written into
            // the source tree.
            CMainIni::_currentTheme = theme;
            CMainIni::_nZoomMultiple = 0;
            CStyleManager::loadStyles();
            for (const char* name : names) {
                // Starts invalid, and parseRGB leaves it alone for the empty text that a missing
                // name yields, so one check covers both missing and unreadable colours.
                QColor c;
                CStyleManager::parseRGB(CStyleManager::m_styleMap.value(name), c);
                QVERIFY2(c.isValid(), qPrintable(theme + " lacks " + name));
            }
            QString sheet = CStyleManager::styleSheet();
            // An empty or nearly empty sheet would pass all the searches below without proving
            // anything.
            QVERIFY(sheet.size() > 1000);
            QVERIFY(!sheet.contains("@skinpath"));
            // Every colour reference is resolved: what is left after ':' or ' ' is a hex colour.
            QRegularExpression leftover(QStringLiteral("[:\\s,]#([A-Za-z_][A-Za-z0-9_]*)"));
            auto it = leftover.globalMatch(sheet);
            while (it.hasNext()) {
                const QString token = it.next().captured(1);
                QVERIFY2(QRegularExpression("^[0-9A-Fa-f]{6}$").match(token).hasMatch(),
                         qPrintable(theme + ": unresolved #" + token));
            }
            // Takes everything between the brackets as the file path, so a quoted path in the
            // sheet would be looked up with its quotes and reported as missing.
            QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
            auto u = url.globalMatch(sheet);
            while (u.hasNext()) {
                const QString path = u.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable("missing picture " + path));
            }
        }
        // The theme is static and would otherwise stay at the last one tried for whatever runs
        // next; the zoom is already 0 from the loop.
        CMainIni::_currentTheme = "default";
    }
};

KESTO_TEST(TestStyleManager)
#include "tst_stylemanager.moc"
