/*
 * Returns two folder paths fixed at compile time, from macros that must expand to string literals.
 */
#include "testpaths.h"

namespace KestoTest {

QString runtimeDir()
{
    return QStringLiteral(KESTO_RUNTIME_DIR);
}

QString sourceDir()
{
    return QStringLiteral(KESTO_SOURCE_DIR);
}

} // namespace KestoTest
