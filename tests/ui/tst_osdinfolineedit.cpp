// The OSD line edit's weight rule: ideographs of U+4E00..U+9FA5 weigh 2, every other UTF-16 unit 1.
#include "testregistry.h"

#include "deviceconfig/media/cosdinfolineedit.h"

#include <QSignalSpy>
#include <QTest>

class TestOsdInfoLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void weightCut_data()
    {
        const QString ideo = QString(QChar(0x4E2D)); // weight 2
        const QString astral = QString::fromUcs4(U"\U0001F600"); // two units of weight 1
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("32 ASCII stay") << QString(32, 'a') << QString(32, 'a');
        QTest::newRow("33rd ASCII cut") << QString(33, 'a') << QString(32, 'a');
        QTest::newRow("16 ideographs stay") << ideo.repeated(16) << ideo.repeated(16);
        QTest::newRow("17th ideograph cut") << ideo.repeated(17) << ideo.repeated(16);
        QTest::newRow("31 ASCII: ideograph cut") << QString(31, 'a') + ideo + "b" << QString(31, 'a');
        QTest::newRow("31 ASCII then ASCII stays") << QString(31, 'a') + "b" + ideo << QString(31, 'a') + "b";
        QTest::newRow("full-width forms weigh 1") << QString(32, QChar(0xFF21)) << QString(32, QChar(0xFF21));
        QTest::newRow("U+4DFF weighs 1") << QString(32, QChar(0x4DFF)) << QString(32, QChar(0x4DFF));
        QTest::newRow("first ideograph U+4E00 weighs 2") << QString(17, QChar(0x4E00)) << QString(16, QChar(0x4E00));
        QTest::newRow("last ideograph U+9FA5 weighs 2") << QString(17, QChar(0x9FA5)) << QString(16, QChar(0x9FA5));
        QTest::newRow("U+9FA6 weighs 1") << QString(32, QChar(0x9FA6)) << QString(32, QChar(0x9FA6));
        QTest::newRow("astral pair weighs 2") << astral.repeated(16) << astral.repeated(16);
        QTest::newRow("pair never split") << QString(31, 'a') + astral << QString(31, 'a');
        QTest::newRow("empty") << QString() << QString();
    }
    void weightCut()
    {
        QFETCH(QString, text);
        QTEST(COSDInfoLineEdit::weightCut(text, 32), "kept");
    }

    // Pasting and typing cut at once; the cursor goes to the end after each change.
    void editing()
    {
        COSDInfoLineEdit edit(nullptr, 32);
        edit.setText(QString(40, 'x'));
        QCOMPARE(edit.text(), QString(32, 'x'));
        edit.setText("abcdef");
        edit.setCursorPosition(2);
        QSignalSpy changes(&edit, &QLineEdit::textChanged);
        QTest::keyClicks(&edit, "Z");
        QCOMPARE(edit.text(), QString("abZcdef"));
        QCOMPARE(edit.cursorPosition(), 7);
        QCOMPARE(changes.count(), 1); // setting the same text again raises no change
        // The text is set anew after every change, even an uncut one: no edit to undo.
        QVERIFY(!edit.isUndoAvailable());
        edit.setText(QString(32, 'y'));
        QTest::keyClicks(&edit, "q");
        QCOMPARE(edit.text(), QString(32, 'y'));
    }
};

KESTO_TEST(TestOsdInfoLineEdit)
#include "tst_osdinfolineedit.moc"
