/*
 * Drives the message box class through its static calls and its own dialog, checking returned
 * indexes, window geometry, buttons, icons and text. Two routes are used: answerHook replaces the
 * ask hook, so the question is captured and answered without a user, while the blocking tests let
 * a real box open and act on it from a timer. That timer has to be armed before the blocking call,
 * because the call returns only once the box is answered. The hook is state shared by all the
 * tests, so it is restored after each one.
 */
#include "testregistry.h"
#include "testpaths.h"
#include "shownwindows.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "widgets/cmessagebox.h"
#include "core/cstylemanager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs the action on the modal dialog once it is up, on screen with its windows, as the operator
// sees it (the caller then blocks in exec).
void whenModalShown(std::function<void(QWidget*)> action)
{
    // Polls every 20 ms rather than acting once, since the modal widget may not exist or be
    // exposed yet when the caller's exec starts spinning the event loop.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !KestoTest::shownWindowsExposed())
            return;
        // Stop before running the action: the action may process events, and another tick would
        // run it a second time. deleteLater is used because the timer is still emitting its own
        // timeout here.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Compares the whole text, so a mnemonic "&" in a button's text would prevent a match. With
// duplicates the first one wins; without a match the result is null, which the caller has to
// check.
QAbstractButton* buttonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the init and cleanup slots and the _data
// slots. A slot ending in _data fills a table first, and the slot of the same name then runs once
// per row.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
    }

    // The hook and the folder path are set through static calls, so they would outlast this object
    // if they were not reset here.
    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::ask);
        CAppFolder::setPath(QString());
    }

    // Runs after every test and every data row, even a failed one. This matters because answerHook
    // installs a lambda that refers to a local variable, and because the later tests need a real
    // box to appear.
    void cleanup() { CSeams::restore(&CSeams::ask); }

    // The hook receives what the box would show and its answer is returned as is.
    void answerHook_data()
    {
        // "call" selects the static method in the switch of answerHook; "shown" lists the texts
        // the hook should see. With both texts empty the information row still expects a single
        // "OK".
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("button0");
        QTest::addColumn<QString>("button1");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("kind");
        QTest::newRow("question yes/no") << 0 << "Yes" << "No" << QStringList{"Yes", "No"} << 4;
        QTest::newRow("warning") << 1 << "Yes" << "No" << QStringList{"Yes", "No"} << 2;
        QTest::newRow("information empty first text") << 2 << "" << "" << QStringList{"OK"} << 1;
        QTest::newRow("old box") << 3 << "A" << "B" << QStringList{"A", "B"} << 2;
    }

    void answerHook()
    {
        QFETCH(int, call);
        QFETCH(QString, button0);
        QFETCH(QString, button1);
        QFETCH(QStringList, shown);
        QFETCH(int, kind);
        CQuestion seen;
        // Always answers 1, even for the information row with its single button, so that row also
        // shows that the answer is not limited to the indexes of the buttons shown.
        CSeams::get().ask = [&seen](const CQuestion& ask) {
            seen = ask;
            return 1;
        };
        // Starts at a value the hook never returns, so a leftover initial value cannot pass as the
        // answer.
        int result = -5;
        switch (call) {
        case 0: result = CMessageBox::question(nullptr, "T", "Text", button0, button1, QString(), 0, -1, false); break;
        case 1: result = CMessageBox::warning(nullptr, "T", "Text", button0, button1, QString(), 0, -1, false); break;
        case 2: result = CMessageBox::information(nullptr, "T", "Text", button0, button1); break;
        default:
            result = CMessageBox::showOldMessageBox(nullptr, CMessageBox::Warning, "T", "Text", button0, button1,
                                                    QString(), 0, -1, false);
        }
        QCOMPARE(result, 1);
        QCOMPARE(seen.buttons, shown);
        QCOMPARE(seen.nKind, kind);
        QCOMPARE(seen.strTitle, QString("T"));
        QCOMPARE(seen.strText, QString("Text"));
        QCOMPARE(seen.bOwnBox, call == 3); // only the old call asks for the client's own box
    }

    // The static calls are Qt's button-text boxes: the index of the pressed text comes back, and
    // Escape without an escape button leaves the question open instead of reading as "Yes".
    void staticQuestionIndexAndEscape()
    {
        bool bStillOpenAfterEscape = false;
        // Capturing by reference is fine here because question() blocks in this function while the
        // lambda runs. The key click is delivered synchronously, so visibility can be read
        // straight after it; "No" then closes the box and yields index 1.
        whenModalShown([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
            bStillOpenAfterEscape = box->isVisible();
            QAbstractButton* no = buttonWithText(box, "No");
            QVERIFY(no);
            no->click();
        });
        QCOMPARE(CMessageBox::question(nullptr, "Title", "Do you want to close", "Yes", "No"), 1);
        QVERIFY(bStillOpenAfterEscape);

        // A null button text still gives one button, and pressing it returns index 0.
        whenModalShown([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->buttons().size(), 1);
            box->buttons().first()->click();
        });
        QCOMPARE(CMessageBox::information(nullptr, "Title", "Saved", QString()), 0);
    }

    // The dialog of the old box: each button answers its index; Escape and closing the frame answer
    // -1 (never 0, the first button) unless an escape index is given.
    void oldBoxAnswers_data()
    {
        QTest::addColumn<int>("action"); // 0..2 click that button, 10 Escape, 11 close the frame
        QTest::addColumn<int>("escapeIndex");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 0 << -1 << 0;
        QTest::newRow("second") << 1 << -1 << 1;
        QTest::newRow("third") << 2 << -1 << 2;
        QTest::newRow("escape") << 10 << -1 << -1;
        QTest::newRow("escape with escape index") << 10 << 1 << 1;
        // The box has three buttons, so valid indexes are 0 to 2; 7 is ignored and Escape gives
        // -1, whereas index 1 in the row above is returned as it is.
        QTest::newRow("escape index out of range") << 10 << 7 << -1;
        QTest::newRow("frame closed") << 11 << -1 << -1;
    }

    void oldBoxAnswers()
    {
        QFETCH(int, action);
        QFETCH(int, escapeIndex);
        QFETCH(int, expected);
        QWidget owner;
        owner.setGeometry(50, 60, 400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner, kWaitMs));
        whenModalShown([action](QWidget* modal) {
            auto* box = qobject_cast<CMessageBox*>(modal);
            QVERIFY(box);
            QVERIFY(box->messageFrame()->isVisible());
            QCOMPARE(box->customButtons().size(), 3);
            // Actions 0 to 2 double as button indexes. Escape is sent to the first button, not to
            // the box, and must still not count as pressing it.
            if (action < 3)
                QTest::mouseClick(box->customButtons().at(action), Qt::LeftButton);
            else if (action == 10)
                QTest::keyClick(box->customButtons().at(0), Qt::Key_Escape);
            else
                box->messageFrame()->close();
        });
        const int result = CMessageBox::showOldMessageBox(&owner, CMessageBox::Question, "Title", "Delete?", "Yes",
                                                          "No", "Later", 0, escapeIndex, false);
        QCOMPARE(result, expected);
    }

    void oldBoxWithOneText()
    {
        // With all three texts empty the old box falls back to one translated OK button, which
        // answers 0. The cast is to CMessageBox, whereas the static question opens a QMessageBox.
        whenModalShown([](QWidget* modal) {
            auto* box = qobject_cast<CMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->customButtons().size(), 1);
            QCOMPARE(box->customButtons().first()->text(), QDialogButtonBox::tr("OK"));
            QCOMPARE(box->customButtons().first()->objectName(), QString("CommonToolButton"));
            box->customButtons().first()->click();
        });
        QCOMPARE(CMessageBox::showOldMessageBox(nullptr, CMessageBox::Information, "T", "Done", QString(), QString(),
                                                QString(), 0, -1, true),
                 0);
    }

    // Geometry: without a parent the dialog falls back to the screen; with one it covers it or
    // centres over it; the message frame sits in the middle of the screen once shown.
    void geometry()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        CMessageBox plain(nullptr);
        QCOMPARE(plain.geometry(), screen);

        QWidget owner;
        owner.setGeometry(100, 120, 600, 400);
        CMessageBox covering(&owner);
        QCOMPARE(covering.geometry(), owner.geometry());

        // Without a parent, this constructor shrinks the dialog to its message frame and centres
        // it, unlike the plain one above, which fills the screen.
        CMessageBox alone(CMessageBox::Warning, "T", "Text", 0, nullptr, false);
        QCOMPARE(alone.size(), alone.messageFrame()->size());
        QCOMPARE(alone.pos(), QPoint((screen.width() - alone.width()) / 2, (screen.height() - alone.height()) / 2));

        CMessageBox over(CMessageBox::Warning, "T", "Text", 0, &owner, false);
        QCOMPARE(over.geometry(), owner.geometry());

        // The last argument decides: false covers the owner, true centres over it. For example, a
        // 300 by 200 box would land at x = 100 + 150 = 250 and y = 120 + 100 = 220.
        CMessageBox centred(CMessageBox::Warning, "T", "Text", 0, &owner, true);
        QCOMPARE(centred.pos(), QPoint(100 + (600 - centred.width()) / 2, 120 + (400 - centred.height()) / 2));

        centred.show();
        QFrame* frame = centred.messageFrame();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->pos(), QPoint((screen.width() - frame->width()) / 2, (screen.height() - frame->height()) / 2));
        // An empty region contains no point, so the corner check below would also pass with no
        // mask at all; this line rules that out.
        QVERIFY(frame->mask().boundingRect().isValid());
        QVERIFY(!frame->mask().contains(QPoint(0, 0))); // rounded corner cut away
        centred.hide();
    }

    void buttonsAndIcons()
    {
        CMessageBox box(CMessageBox::Critical, "T", "Text", int(QDialogButtonBox::Ok), nullptr, false);
        // Constructing with Critical leaves the icon label without a pixmap.
        QVERIFY(box.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok);
        QVERIFY(ok);
        // A standard button returns its QDialogButtonBox value, while a custom button returns its
        // position in customButtons().
        QCOMPARE(box.execReturnCode(ok), int(QDialogButtonBox::Ok));

        QPushButton* first = box.addButton("First", QDialogButtonBox::ActionRole);
        QPushButton* second = box.addButton("Second", QDialogButtonBox::ActionRole);
        // The list goes from first, second to second, first, so the return code of "first" becomes
        // 1. Return codes therefore follow the current order, not the order of creation.
        box.addButton(first, QDialogButtonBox::ActionRole); // again: moves to the end
        QCOMPARE(box.customButtons(), (QList<QAbstractButton*>{second, first}));
        QCOMPARE(box.execReturnCode(first), 1);
        // A null button is ignored and the list keeps its two entries.
        box.addButton(static_cast<QAbstractButton*>(nullptr), QDialogButtonBox::ActionRole);
        QCOMPARE(box.customButtons().size(), 2);

        QPushButton stranger("x");
        // A button that was never added gives -1, which cannot be confused with a custom index.
        QCOMPARE(box.execReturnCode(&stranger), -1);

        box.setIcon(CMessageBox::Question);
        QVERIFY(!box.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        const QImage question = box.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(box.iconLabel()->pixmap(Qt::ReturnByValue).size(), box.iconLabel()->size());
        // Neither value replaces or clears the pixmap, so the Question image stays. Images are
        // compared because that checks the pixels themselves.
        box.setIcon(CMessageBox::Icon(0));
        box.setIcon(CMessageBox::Critical);
        QCOMPARE(box.iconLabel()->pixmap(Qt::ReturnByValue).toImage(), question);

        // Word wrap follows the kind of text on each call: rich text turns it on and plain text
        // turns it off again.
        box.setText("<b>rich</b>");
        QVERIFY(box.textLabel()->wordWrap());
        box.setText("plain");
        QVERIFY(!box.textLabel()->wordWrap());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file, not in
// a header.
KESTO_TEST(TestMessageBox)
#include "tst_messagebox.moc"
