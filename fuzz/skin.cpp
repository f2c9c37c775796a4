// Any bytes as the skin file, then the skin's names substituted into a style sheet.
#include "fuzzsupport.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    KestoFuzz::init(argc, argv);
    CMainIni::initData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!KestoFuzz::writeFile(KestoFuzz::folder() + "/skin/default/skin.xml", data, size))
        return 0;
    CStyleManager::m_styleMap.clear();
    CStyleManager::m_colorMap.clear();
    CStyleManager::loadStyles();
    QString sheet = QStringLiteral("a{color:#StaticText;} b{color:#Border; image:url(@skinpath/x.png)} #TitleBackEnd");
    CStyleManager::transStyles(sheet);
    CStyleManager::color(StaticText);
    return 0;
}
