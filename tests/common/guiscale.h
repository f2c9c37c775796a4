// Runs a piece of a test at another GUI scale (CMainIni::GetGuiScale), so that a size the code
// leaves unscaled and one it scales differ: at scale 1 both read the same.
#pragma once

#include "core/cmainini.h"

#include <QTest>

namespace KestoTest {

class GuiScale
{
public:
    explicit GuiScale(float fScale) : m_fSaved(CMainIni::GetGuiScale()) { CMainIni::_guiScale = fScale; }
    ~GuiScale() { CMainIni::_guiScale = m_fSaved; }
    GuiScale(const GuiScale&) = delete;
    GuiScale& operator=(const GuiScale&) = delete;

private:
    float m_fSaved;
};

// The rows of a test run at GUI scale 1 and at 1.5, in a column "scale" (float).
inline void addGuiScaleRows()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("scale 1") << 1.0f;
    QTest::newRow("scale 1.5") << 1.5f;
}

} // namespace KestoTest
