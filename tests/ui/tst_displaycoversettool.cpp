/*
 * Builds the cover set tool without a parent and checks its fixed form: object name and window
 * title alike, 400 by 300 in size, no child widgets.
 */
#include "VideoWnd/cdisplaycoversettool.h"
#include "testregistry.h"

#include <QTest>

class TestDisplayCoverSetTool : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        CDisplayCoverSetTool tool(nullptr);
        QCOMPARE(tool.objectName(), QStringLiteral("CDisplayCoverSetTool"));
        QCOMPARE(tool.size(), QSize(400, 300));
        QCOMPARE(tool.windowTitle(), QStringLiteral("CDisplayCoverSetTool"));
        QVERIFY(tool.findChildren<QWidget*>().isEmpty());
    }
};

KESTO_TEST(TestDisplayCoverSetTool)
#include "tst_displaycoversettool.moc"
