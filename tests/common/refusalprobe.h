// Operator actions refused for a missing right. RefusalProbe takes what an action left behind: the
// toasts the operator saw, one by one (the bridge's own texts reach the toast too, as start-up wires
// them), and the library calls that were more than reads; it is made just before the action and read
// after it. checkRefused runs one scene of a table of such actions; checkStopped one scene of a table
// of stops, which are never refused.
#pragma once

#include "clientsite.h"
#include "operatorinput.h"

#include "core/cgloballogic.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace KestoTest {

class RefusalProbe
{
public:
    RefusalProbe()
    {
        FancyMessageBox* box = FancyMessageBox::Instance();
        // Every toast shown starts its fade again.
        m_shown = QObject::connect(box->fadeAnimation(), &QAbstractAnimation::stateChanged, box,
                                   [this, box](QAbstractAnimation::State state) {
                                       if (state == QAbstractAnimation::Running)
                                           m_toasts << box->text();
                                   });
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
    }

    ~RefusalProbe()
    {
        QObject::disconnect(m_shown);
        TavuTest_RecordCalls(false);
    }

    RefusalProbe(const RefusalProbe&) = delete;
    RefusalProbe& operator=(const RefusalProbe&) = delete;

    // The toasts shown so far, once the library's threads and the queued texts have come in.
    QStringList toasts()
    {
        settle();
        return m_toasts;
    }

    // The library calls since the probe was made that send something: every call but the reads.
    QStringList sent()
    {
        settle();
        m_calls << TavuTest_TakeCalls();
        QStringList out;
        for (const QString& call : qAsConst(m_calls))
            if (!isRead(call))
                out << call;
        return out;
    }

    // A call that only reads: a getter, a question of state, a play-window registration.
    static bool isRead(const QString& call)
    {
        static const QRegularExpression reads(QStringLiteral(
            "^Tavu_C[Ll]ient_(Get|get|Is|is|Query|Check|CreatePlayWindow|GetPlayStatus)"));
        return reads.match(call).hasMatch();
    }

private:
    QMetaObject::Connection m_shown;
    QStringList m_toasts;
    QStringList m_calls;
};

// Logs in a client user who holds every right but the one named (the administrator makes it once).
inline bool loginLacking(CGlobalLogic* logic, tagTavu_UserRight right)
{
    constexpr unsigned kEveryRight = (1u << (Tavu_Right_Record + 1)) - 1;
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr) != 1)
        return false;
    const QString name = QStringLiteral("lacks%1").arg(int(right));
    QByteArray local = name.toLocal8Bit();
    if (!logic->CheckUserExist(local.data())
        && logic->addUser(name, QStringLiteral("secret1"), int(kEveryRight & ~(1u << right))) <= 0)
        return false;
    return logic->userLogin(name, QStringLiteral("secret1"), 0, nullptr) == 1 && !logic->getUserPower(right);
}

// One page with the control an operator presses, for a table of refused actions.
class RefusalScene
{
public:
    virtual ~RefusalScene() = default;
    // Builds and shows the page as the administrator and sets up what the press needs; false when
    // the page shows something else than what was set up (a click delivered is not a choice made).
    virtual bool open(ClientSite& site) = 0;
    // The operator's press on the shown control.
    virtual void act() = 0;
    // What the page shows that the press could change.
    virtual QStringList state() const = 0;
    // The answer the refused request would have had, coming after all.
    virtual void answerLate(ClientSite&) {}
};

// Opens the scene as the administrator, presses its control as a user without the right and checks
// what the operator is left with: one "No Power!", nothing sent, the page as it was, also once the
// answer the request would have had comes. The administrator is logged in again at the end.
inline void checkRefused(ClientSite& site, tagTavu_UserRight lacking, RefusalScene* scene)
{
    QCOMPARE(site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
    QVERIFY(scene->open(site));
    settle();
    QVERIFY(loginLacking(site.logic, lacking));
    const QStringList before = scene->state();
    QStringList toasts;
    QStringList sent;
    {
        RefusalProbe probe;
        scene->act();
        settle();
        scene->answerLate(site);
        toasts = probe.toasts();
        sent = probe.sent();
    }
    QCOMPARE(toasts, QStringList{QStringLiteral("No Power!")});
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QStringLiteral("; "))));
    QCOMPARE(scene->state(), before);
    QCOMPARE(site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
}

// A control that starts and stops something, for a table of stops: what the control stops is got
// running as it runs in real use, and a user who could not have started it presses the stop.
class StopScene
{
public:
    virtual ~StopScene() = default;
    // Builds and shows the page as the administrator and starts what the row stops; false when the
    // site could not give it.
    virtual bool open(ClientSite& site) = 0;
    // What the user who stops does first, as that user, and finds the thing running after (opening
    // the video that the window's kept record plan records, for one); nothing by default.
    virtual bool resume(ClientSite&) { return true; }
    // Whether the thing runs, as far as the test can see: in the library, the device or the page.
    virtual bool running() const = 0;
    // The operator's press on the shown stop control.
    virtual void act() = 0;
    // What the page shows and the library keeps that the stop could change.
    virtual QStringList state() const = 0;
};

// What one stop left behind.
struct StopOutcome {
    QStringList toasts;
    QStringList sent;
    QStringList state;
};

// One stop on a scene of its own: as the administrator, or as a user who holds every right but
// `lacking` when that is given.
inline void runStop(ClientSite& site, const tagTavu_UserRight* lacking, const std::function<StopScene*()>& make,
                    StopOutcome* out)
{
    QCOMPARE(site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
    std::unique_ptr<StopScene> scene(make());
    QVERIFY(scene->open(site));
    settle();
    if (lacking)
        QVERIFY(loginLacking(site.logic, *lacking));
    QVERIFY(scene->resume(site));
    QVERIFY2(QTest::qWaitFor([&scene] { return scene->running(); }, kWaitMs), "nothing runs before the stop");
    {
        RefusalProbe probe;
        scene->act();
        settle();
        QVERIFY2(QTest::qWaitFor([&scene] { return !scene->running(); }, kWaitMs), "still running after the stop");
        out->toasts = probe.toasts();
        out->sent = probe.sent();
    }
    out->state = scene->state();
}

// A stop pressed by the administrator and, on a scene of its own, by a user who holds every right
// but the one that starts the thing: the user's stop is never refused. It ends the thing without a
// word, sends the library what the administrator's sends, and leaves the page and what the library
// keeps as the administrator's leaves them. The administrator is logged in again at the end.
inline void checkStopped(ClientSite& site, tagTavu_UserRight lacking, const std::function<StopScene*()>& make)
{
    StopOutcome administrator;
    StopOutcome user;
    runStop(site, nullptr, make, &administrator);
    if (QTest::currentTestFailed())
        return;
    runStop(site, &lacking, make, &user);
    QCOMPARE(site.logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(user.toasts, QStringList());
    QVERIFY2(!administrator.sent.isEmpty() || !administrator.state.isEmpty(), "the row shows nothing of the stop");
    QCOMPARE(user.sent, administrator.sent);
    QCOMPARE(user.state, administrator.state);
}

inline QString onOff(bool b)
{
    return b ? QStringLiteral("on") : QStringLiteral("off");
}

// A button as the operator sees it: text, enabled, shown, and its check mark when it has one.
inline QString buttonState(const QAbstractButton* b)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(b->text(), b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
             b->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             b->isCheckable() ? QStringLiteral(" ") + onOff(b->isChecked()) : QString());
}

// A click in the middle of a shown widget, on what the screen shows there.
inline bool clickOn(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    return w && w->isVisible() && clickAt(w, w->rect().center(), button) != nullptr;
}

} // namespace KestoTest
