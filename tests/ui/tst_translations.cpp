// The Simplified Chinese catalogue as the build stages it: every text of the catalogue comes out
// translated and keeps what the code fills in or relies on (the %1..%9 and %n places, accelerators,
// the spaces around it and its line breaks), and an operator who picks the language sees the login
// dialog and the main window's home page in Chinese.
#include "testregistry.h"
#include "testpaths.h"

#include "core/cappfolder.h"
#include "core/cconfigsecrets.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/globaldata.h"
#include "deviceconfig/platform/cnetfarsightconfig.h"
#include "widgets/cbuttonpanel.h"
#include "shell/chomewidget.h"
#include "shell/clogindlg.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

class TestTranslations : public QObject
{
    Q_OBJECT

    struct CatalogueText {
        QString context;
        QString source;
    };

    QTemporaryDir m_dir;
    QTranslator m_translator;

    static QString builtCatalogue() { return KestoTest::runtimeDir() + QStringLiteral("/translations/SimpChinese.qm"); }
    static QString sourceCatalogue() { return KestoTest::sourceDir() + QStringLiteral("/runtime/translations/SimpChinese.ts"); }

    // The context and source text of every message of a translation source file.
    static QList<CatalogueText> readCatalogue(const QString& path, QString* error)
    {
        QList<CatalogueText> texts;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return texts;
        }
        QXmlStreamReader xml(&file);
        QString context;
        bool inMessage = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("message"))
                    inMessage = true;
                else if (xml.name() == QLatin1String("name") && !inMessage)
                    context = xml.readElementText();
                else if (xml.name() == QLatin1String("source") && inMessage)
                    texts.append({context, xml.readElementText()});
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                inMessage = false;
            }
        }
        if (xml.hasError())
            *error = xml.errorString();
        return texts;
    }

    // The pieces of a text that must come through a translation unchanged, each sorted: argument
    // places (%1, %L2, %n), accelerators (&X) and the counts of line breaks, leading and trailing
    // white space.
    static QStringList keptPieces(const QString& text)
    {
        static const QRegularExpression places(QStringLiteral("%(L?[1-9]|n)"));
        static const QRegularExpression accelerators(QStringLiteral("&(\\w)"));
        QStringList found;
        for (const QRegularExpression* expression : {&places, &accelerators}) {
            QStringList pieces;
            auto match = expression->globalMatch(text);
            while (match.hasNext())
                pieces << match.next().captured(0);
            std::sort(pieces.begin(), pieces.end());
            found << pieces.join(QLatin1Char(' '));
        }
        int leading = 0;
        while (leading < text.size() && text.at(leading).isSpace())
            ++leading;
        int trailing = 0;
        while (trailing < text.size() - leading && text.at(text.size() - 1 - trailing).isSpace())
            ++trailing;
        found << QString::number(text.count(QLatin1Char('\n'))) << QString::number(leading)
              << QString::number(trailing);
        return found;
    }

    static bool hasHan(const QString& text)
    {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    }

    // Names every label and button of a widget tree whose text shows no Chinese.
    static QStringList untranslatedTexts(const QWidget& root)
    {
        QStringList found;
        for (const QLabel* label : root.findChildren<QLabel*>())
            if (!label->text().isEmpty() && !hasHan(label->text()))
                found << label->objectName() + QStringLiteral(": ") + label->text();
        for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
            if (!button->text().isEmpty() && !hasHan(button->text()))
                found << button->objectName() + QStringLiteral(": ") + button->text();
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        CMainIni::initData();
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CGlobalLogic::Instance();
        // As at start-up: the catalogue of the chosen language, before the first window is made.
        QVERIFY2(m_translator.load(builtCatalogue()), qPrintable(builtCatalogue()));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_translator);
        CGlobalLogic::Uninstance();
        CGlobalData::_User = "admin";
        CAppFolder::setPath(QString());
    }

    // Every text of the catalogue is translated in the built file and keeps its pieces.
    void catalogue()
    {
        QString error;
        const QList<CatalogueText> texts = readCatalogue(sourceCatalogue(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(texts.size() > 3000);
        QStringList faults;
        for (const CatalogueText& text : texts) {
            const QByteArray context = text.context.toUtf8();
            const QByteArray source = text.source.toUtf8();
            const QString translation = m_translator.translate(context.constData(), source.constData());
            if (translation.isEmpty())
                faults << QStringLiteral("untranslated %1 \"%2\"").arg(text.context, text.source);
            else if (keptPieces(translation) != keptPieces(text.source))
                faults << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(text.context, text.source, translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: ").arg(faults.size()) +
                                              faults.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // The client's own result for a save kept back (not the library's) reads in the language too.
    void clientResultText()
    {
        QCOMPARE(CGlobalLogic::parseError(CConfigSecrets::kChangedSinceRead),
                 QString::fromUtf8("设备上的配置在读取后已被更改"));
    }

    // The check above tells a changed piece from a kept one.
    void keptPiecesDiffer_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("same");
        QTest::newRow("places in another order") << "%1 of %2" << "%2 的 %1" << true;
        QTest::newRow("place lost") << "Login failed: %1" << "登录失败" << false;
        QTest::newRow("place renumbered") << "Found: %1" << "找到: %2" << false;
        QTest::newRow("place doubled") << "%1 is too long" << "%1 %1 过长" << false;
        QTest::newRow("plural place lost") << "%n devices" << "设备" << false;
        QTest::newRow("accelerator kept") << "&Save" << "保存(&S)" << true;
        QTest::newRow("accelerator lost") << "&Save" << "保存" << false;
        QTest::newRow("ampersand in a sentence") << "Clarity & Face" << "清晰度及人脸" << true;
        QTest::newRow("trailing space lost") << "Happen " << "发生" << false;
        QTest::newRow("leading space kept") << " and " << " 与 " << true;
        QTest::newRow("line break lost") << "a\nb" << "ab" << false;
        QTest::newRow("percent sign is no place") << "100%(1440*900)" << "100%(1440*900)" << true;
    }

    void keptPiecesDiffer()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, same);
        QCOMPARE(keptPieces(translation) == keptPieces(source), same);
    }

    void loginDialog()
    {
        CLoginDlg dlg;
        const QStringList untranslated = untranslatedTexts(dlg);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
        auto* types = dlg.findChild<QComboBox*>(QStringLiteral("comboBoxAccountType"));
        QVERIFY(types && types->count() > 0);
        QVERIFY2(hasHan(types->itemText(0)), qPrintable(types->itemText(0)));
        // The labels, the remember box and the Login and Exit buttons are among those checked above.
        for (const char* name : {"labelAccountType", "label", "label_2", "CommonCheckButton"}) {
            QObject* part = dlg.findChild<QObject*>(QLatin1String(name));
            QVERIFY2(part, name);
            QVERIFY2(hasHan(part->property("text").toString()), name);
        }
        const QList<QAbstractButton*> buttons = dlg.findChildren<QAbstractButton*>(QStringLiteral("CommonToolButton"));
        QCOMPARE(buttons.size(), 2);
        for (const QAbstractButton* button : buttons)
            QVERIFY2(hasHan(button->text()), qPrintable(button->text()));
    }

    // The platform page's address and port hints come from the catalogue of the language chosen,
    // English or Chinese, never as the source texts the form carries.
    void platformHints_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::newRow("English") << "English" << "IP or domain name" << "Range: 0-65535";
        QTest::newRow("Chinese") << "SimpChinese" << QStringLiteral("IP地址或域名") << QStringLiteral("范围：0-65535");
    }

    void platformHints()
    {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(QString, port);
        // As at start-up: only the chosen language's catalogue is installed.
        QTranslator chosen;
        QVERIFY(chosen.load(KestoTest::runtimeDir() + QStringLiteral("/translations/") + language + QStringLiteral(".qm")));
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::installTranslator(&chosen);
        struct Restore {
            QTranslator* chosen;
            QTranslator* chinese;
            ~Restore()
            {
                QCoreApplication::removeTranslator(chosen);
                QCoreApplication::installTranslator(chinese);
            }
        } restore{&chosen, &m_translator};
        CNetFarsightConfig page;
        for (const char* name : {"labelMainAddressTips", "labelExtraAddressTips"}) {
            const QLabel* hint = page.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(hint, name);
            QCOMPARE(hint->text(), address);
        }
        for (const char* name : {"labelMainPortTips", "labelExtraPortTips"}) {
            const QLabel* hint = page.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(hint, name);
            QCOMPARE(hint->text(), port);
        }
    }

    void homePage()
    {
        CHomeWidget home;
        for (int panel : {PanelType_General, PanelType_Config, PanelType_Extensions})
            QVERIFY2(hasHan(home.panel(panel)->title()), qPrintable(home.panel(panel)->title()));
        // The functions' names the main window gives its tabs and home tiles.
        for (const char* name : {"Monitor", "Device Manager", "Device Config", "System Config", "Home"})
            QVERIFY2(hasHan(QCoreApplication::translate("CKestoMainWidget", name)), name);
    }
};

KESTO_TEST(TestTranslations)
#include "tst_translations.moc"
