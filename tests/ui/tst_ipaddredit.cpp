/*
 * Exercises a four-octet address edit and a caps-lock line edit through real windows, simulated
 * keys and signal spies. The slots ending in _data fill tables whose rows run once each through
 * the slot of the same name. Tests that depend on focus show and activate a host window first,
 * then wait until the expected widget has focus before typing. An address with nothing entered
 * reads "...", which is four empty octets joined by their dots.
 */
#include "testregistry.h"

#include "widgets/ccapslocktipslineedit.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cmyippartlineedit.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The IP address edit and its octet fields, and the caps-lock edit.
class TestIpAddrEdit : public QObject
{
    Q_OBJECT

    int focusedField(CMyIpAddrEdit& edit)
    {
        for (int i = 0; i < 4; ++i) {
            if (QApplication::focusWidget() == edit.field(i))
                return i;
        }
        // No field has the focus, so a polling comparison against a field number keeps waiting.
        return -1;
    }

    // Activation is requested before waiting because only an active window hands keyboard focus to
    // its children. The return value covers exposure alone, so callers still poll for focus.
    bool showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowExposed(&w, kWaitMs);
    }

private slots:
    void setText_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("address") << "10.0.0.1" << "10.0.0.1";
        QTest::newRow("highest") << "255.255.255.255" << "255.255.255.255";
        QTest::newRow("octet above 255") << "192.168.1.300" << "...";
        QTest::newRow("three octets") << "192.168.1" << "...";
        QTest::newRow("leading blank") << " 10.0.0.1" << "...";
        QTest::newRow("trailing dot") << "10.0.0.1." << "...";
        QTest::newRow("empty") << "" << "...";
        QTest::newRow("letters") << "a.b.c.d" << "...";
    }

    void setText()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        CMyIpAddrEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("..."));
        // Starts from a filled address, so that a "..." result proves rejected input cleared the
        // old text instead of never touching it.
        edit.setText(QStringLiteral("1.2.3.4"));
        QSignalSpy edited(&edit, &CMyIpAddrEdit::textedited);
        edit.setText(in);
        QCOMPARE(edit.text(), out);
        // Text set by code counts as a change but not as an edit, for accepted and rejected input
        // alike.
        QCOMPARE(edited.count(), 0);
    }

    void setTextSignalsEachChangedField()
    {
        CMyIpAddrEdit edit;
        edit.setText(QStringLiteral("10.0.0.1"));
        QSignalSpy changed(&edit, &CMyIpAddrEdit::textchanged);
        edit.setText(QStringLiteral("10.0.5.2"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("10.0.5.1"));
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("10.0.5.2"));
    }

    void autoAdvance_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("focus");
        // Focus moves on once no further digit could fit: 30 would become at least 300, while 25
        // can still grow to 250 through 255.
        QTest::newRow("30 moves on") << "" << "30" << "30" << 1;
        QTest::newRow("25 stays") << "" << "25" << "25" << 0;
        QTest::newRow("255 moves on") << "" << "255" << "255" << 1;
        // The 6 is dropped as it is typed, leaving 25, and a refused digit does not move the
        // focus.
        QTest::newRow("256 refused") << "" << "256" << "25" << 0;
        QTest::newRow("09 stays") << "" << "09" << "09" << 0;
        // A leading zero is kept as text, and the third digit fills the field, so focus leaves.
        QTest::newRow("091 moves on") << "" << "091" << "091" << 1;
        QTest::newRow("3 stays") << "" << "3" << "3" << 0;
        // The same 30 that moves on above stays here, because the next field already holds 7.
        QTest::newRow("filled neighbour not entered") << "7" << "30" << "30" << 0;
    }

    void autoAdvance()
    {
        QFETCH(QString, second);
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(int, focus);
        QWidget host;
        auto* edit = new CMyIpAddrEdit(&host);
        edit->setGeometry(0, 0, 200, 24);
        QVERIFY(showActive(host));
        edit->field(1)->setText(second);
        edit->field(0)->setFocus();
        // Focus arrives asynchronously after activation; typing earlier could find no focused
        // widget.
        QTRY_COMPARE_WITH_TIMEOUT(focusedField(*edit), 0, 5000);
        QSignalSpy edited(edit, &CMyIpAddrEdit::textedited);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(edit->field(0)->text(), first);
        QCOMPARE(focusedField(*edit), focus);
        // The last edit signal carries the whole address, with the untouched octets empty: 30
        // beside an empty neighbour gives "30...", beside 7 it gives "30.7..".
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("%1.%2..").arg(first, second));
    }

    void keys_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("address");

        const QStringList empty{"", "", "", ""};
        const QStringList full{"10", "20", "30", "40"};
        QTest::newRow("dot in an empty field") << empty << 0 << 0 << int(Qt::Key_Period) << 0 << 0 << "" << "...";
        QTest::newRow("dot in the last field") << full << 3 << 2 << int(Qt::Key_Period) << 3 << 2 << "" << "10.20.30.40";
        // The entered field is selected whole, which puts the cursor at its end, 2 for "20". The
        // arrow rows below enter without selecting.
        QTest::newRow("dot moves on and selects") << full << 0 << 2 << int(Qt::Key_Period) << 1 << 2 << "20" << "10.20.30.40";
        QTest::newRow("backspace in empty first field") << empty << 0 << 0 << int(Qt::Key_Backspace) << 0 << 0 << "" << "...";
        // Going back only selects the 12; the address keeps it, so this key press deletes nothing.
        QTest::newRow("backspace in empty field goes back")
            << QStringList{"10", "12", "", ""} << 2 << 0 << int(Qt::Key_Backspace) << 1 << 2 << "12" << "10.12..";
        QTest::newRow("left at the start goes to the end of the left field")
            << full << 1 << 0 << int(Qt::Key_Left) << 0 << 2 << "" << "10.20.30.40";
        QTest::newRow("left inside the text stays") << full << 1 << 1 << int(Qt::Key_Left) << 1 << 0 << "" << "10.20.30.40";
        QTest::newRow("right at the end goes to the start of the right field")
            << full << 2 << 2 << int(Qt::Key_Right) << 3 << 0 << "" << "10.20.30.40";
        QTest::newRow("left in the first field") << full << 0 << 0 << int(Qt::Key_Left) << 0 << 0 << "" << "10.20.30.40";
        QTest::newRow("right in the last field") << full << 3 << 2 << int(Qt::Key_Right) << 3 << 2 << "" << "10.20.30.40";
    }

    void keys()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(int, focus);
        QFETCH(int, cursorAfter);
        QFETCH(QString, selected);
        QFETCH(QString, address);

        QWidget host;
        auto* edit = new CMyIpAddrEdit(&host);
        edit->setGeometry(0, 0, 200, 24);
        QVERIFY(showActive(host));
        for (int i = 0; i < 4; ++i)
            edit->field(i)->setText(texts.at(i));
        edit->field(start)->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(focusedField(*edit), start, 5000);
        // Clears any selection left by focusing or filling the field, so the key acts at the given
        // cursor position alone.
        edit->field(start)->deselect();
        edit->field(start)->setCursorPosition(cursor);
        QTest::keyClick(edit->field(start), Qt::Key(key));
        QCOMPARE(focusedField(*edit), focus);
        QCOMPARE(edit->field(focus)->cursorPosition(), cursorAfter);
        QCOMPARE(edit->field(focus)->selectedText(), selected);
        QCOMPARE(edit->text(), address);
    }

    void enabledAndGeometry()
    {
        CMyIpAddrEdit edit;
        edit.resize(201, 20);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, kWaitMs));
        edit.setEnabled(false);
        // Disabling is passed to the fields and dots, while the edit itself goes on reporting that
        // it is enabled.
        QVERIFY(edit.isEnabled());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!edit.field(i)->isEnabled());
        for (int j = 0; j < 3; ++j) {
            QVERIFY(!edit.dot(j)->isEnabled());
            QCOMPARE(edit.dot(j)->text(), QStringLiteral(" ."));
            QCOMPARE(edit.dot(j)->geometry().center().x() + 1, 50 * (j + 1)); // 6 wide: centre between two pixels
        }
        QCOMPARE(edit.field(0)->geometry(), QRect(0, 0, 50, 20));
        QCOMPARE(edit.field(1)->geometry(), QRect(50, 0, 50, 20));
        QCOMPARE(edit.field(2)->geometry(), QRect(100, 0, 50, 20));
        // A width of 201 gives 50 pixels per field, and the last one takes the leftover pixel.
        QCOMPARE(edit.field(3)->geometry(), QRect(150, 0, 51, 20));
        // The dot covers x 47 to 52, three pixels on each side of the border at 50, and is inset
        // one pixel at top and bottom.
        QCOMPARE(edit.dot(0)->geometry(), QRect(47, 1, 6, 18));
        edit.setEnabled(true);
        QVERIFY(edit.field(2)->isEnabled());

        edit.setStyleSheet(QStringLiteral("#IPLineEdit{color:red;}"));
        // The sheet is handed to the fields, whose object name its selector must match, and the
        // dots stay unstyled.
        QCOMPARE(edit.field(0)->styleSheet(), QStringLiteral("#IPLineEdit{color:red;}"));
        QVERIFY(edit.dot(0)->styleSheet().isEmpty());
        QCOMPARE(edit.field(3)->maxLength(), 3);
        QCOMPARE(edit.field(3)->objectName(), QStringLiteral("IPLineEdit"));
    }

    void capsLockEditIsPlain()
    {
        // The message box is one shared instance, so text left by earlier use would spoil the
        // emptiness check below.
        FancyMessageBox::Instance()->setText(QString());
        QWidget host;
        // Created before the caps-lock edit because Tab follows creation order among siblings.
        auto* other = new QLineEdit(&host);
        auto* caps = new CCapsLockTipsLineEdit(&host);
        caps->move(0, 30);
        caps->setText(QStringLiteral("secret"));
        QVERIFY(showActive(host));
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(caps->hasFocus(), 5000);
        QVERIFY(!caps->getCapsLockOn());
        QVERIFY(FancyMessageBox::Instance()->text().isEmpty());
        QCOMPARE(caps->selectedText(), QStringLiteral("secret")); // a plain edit selects all on Tab
        QTest::keyClicks(caps, QStringLiteral("x"));
        QCOMPARE(caps->text(), QStringLiteral("x"));
    }
};

KESTO_TEST(TestIpAddrEdit)
#include "tst_ipaddredit.moc"
