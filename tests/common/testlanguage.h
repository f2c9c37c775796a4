// The texts of a language, from the catalogue the build stages in the runtime folder, while a
// TestLanguage lives: widgets built meanwhile take that language's texts. An empty name is English
// (no catalogue).
#pragma once

#include "testpaths.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <algorithm>

namespace KestoTest {

class TestLanguage
{
public:
    explicit TestLanguage(const QString& language)
    {
        if (language.isEmpty())
            return;
        const QString catalogue = runtimeDir() + QStringLiteral("/translations/") + language + QStringLiteral(".qm");
        installed = m_translator.load(catalogue) && QCoreApplication::installTranslator(&m_translator);
    }
    ~TestLanguage()
    {
        if (installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    bool installed = false;

private:
    QTranslator m_translator;
};

// Whether a text holds Chinese characters: a translated text shows it came from the catalogue.
inline bool hasHan(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace KestoTest
