#pragma once

#include <QString>

namespace KestoTest {

// The build's runtime folder (program files, skin, translations) and the source tree's root. Only
// testpaths.cpp is compiled with them, so that the test sources' compile commands do not depend on
// where the tree was checked out.
QString runtimeDir();
QString sourceDir();

} // namespace KestoTest
