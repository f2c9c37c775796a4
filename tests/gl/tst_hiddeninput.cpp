#include "testregistry.h"
#include "operatorinput.h"

#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/qsubwidget.h"
#include "VideoWnd/videowndtypes.h"

#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

const char kProbeVariable[] = "KESTO_HIDDEN_INPUT_PROBE";

std::unique_ptr<QMimeData> channelDrag()
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(MIME_REALPLAY_CHANNEL), VideoWndDrag::channelPayload(7, 2));
    return data;
}

} // namespace

// Input that no operator can give: each function sends one kind of it to a widget hidden inside a
// shown window, and the shared test handler must fail the function. It runs only when the guard's
// test below starts it; on its own it skips.
class TstHiddenInputProbe : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QSubWidget* m_area = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_hiddenEdit = nullptr;
    QPushButton* m_hiddenButton = nullptr;

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet(kProbeVariable))
            QSKIP("run by TstHiddenInputGuard");
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        // A decoder window showing its text: the video frame is hidden and the area shows instead.
        m_area = new QSubWidget(m_window.get(), 0);
        m_area->initWndType(WND_TYPE_DECODER);
        m_area->SetMessage(QStringLiteral("Not Configured"));
        m_area->setMinimumSize(320, 240);
        layout->addWidget(m_area);
        // Two pages, the second behind the first.
        m_pages = new QStackedWidget(m_window.get());
        m_pages->addWidget(new QPushButton(QStringLiteral("shown")));
        auto* hidden = new QWidget;
        auto* hiddenLayout = new QVBoxLayout(hidden);
        m_hiddenEdit = new QLineEdit(hidden);
        m_hiddenButton = new QPushButton(QStringLiteral("behind"), hidden);
        hiddenLayout->addWidget(m_hiddenEdit);
        hiddenLayout->addWidget(m_hiddenButton);
        m_pages->addWidget(hidden);
        layout->addWidget(m_pages);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kWaitMs));
        QVERIFY(m_area->GetVideoFrame()->isHidden());
    }

    void cleanup() { m_window.reset(); }

    // What the decoder box's test once did: the drag straight to the frame a text had hidden.
    void dropOnTheHiddenFrame()
    {
        std::unique_ptr<QMimeData> data = channelDrag();
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_area->GetVideoFrame(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_area->GetVideoFrame(), &drop);
    }

    void clickBehindAPage() { QTest::mouseClick(m_hiddenButton, Qt::LeftButton); }
    void doubleClickBehindAPage() { QTest::mouseDClick(m_hiddenButton, Qt::LeftButton); }
    void typeBehindAPage() { QTest::keyClicks(m_hiddenEdit, QStringLiteral("x")); }

    void wheelBehindAPage()
    {
        QWheelEvent wheel(QPointF(5, 5), m_hiddenEdit->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_hiddenEdit, &wheel);
    }

    // The same drop where the operator makes it: on the area the screen shows. It opens the channel.
    void dropOnTheShownArea()
    {
        QSignalSpy opened(m_area, &QSubWidget::sig_openVideoByDrag);
        std::unique_ptr<QMimeData> data = channelDrag();
        QWidget* target = nullptr;
        QVERIFY(KestoTest::dropOn(m_area, data.get(), &target));
        QCOMPARE(target, static_cast<QWidget*>(m_area));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toLongLong(), 7LL);
        QCOMPARE(opened.at(0).at(1).toInt(), 2);
    }

    // A press that hides its own widget (a page switch) still gets its release there, as on screen.
    void releaseAfterAPressThatHides()
    {
        auto* shown = qobject_cast<QPushButton*>(m_pages->widget(0));
        connect(shown, &QPushButton::pressed, m_pages, [this] { m_pages->setCurrentIndex(1); });
        QVERIFY(KestoTest::clickAt(shown, shown->rect().center()) == shown);
        QCOMPARE(m_pages->currentIndex(), 1);
    }
};

KESTO_TEST(TstHiddenInputProbe)

// The shared test handler fails a test that gives input to a widget hidden in a shown window, for
// every kind of input, and lets pass what the operator can do.
class TstHiddenInputGuard : public QObject
{
    Q_OBJECT

    QByteArray m_output;

private slots:
    // One run of every probe; each row reads its function's verdict from it.
    void initTestCase()
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kProbeVariable), QStringLiteral("1"));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("TstHiddenInputProbe")});
        QVERIFY(probe.waitForFinished(120000));
        m_output = probe.readAll();
        QVERIFY2(m_output.contains("PASS   : TstHiddenInputProbe::initTestCase()"), m_output.constData());
        QVERIFY2(m_output.contains("PASS   : TstHiddenInputProbe::cleanupTestCase()"), m_output.constData());
        QCOMPARE(probe.exitCode(), 1);
    }

    void guard_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fails");
        QTest::newRow("drop on the hidden frame") << "dropOnTheHiddenFrame" << true;
        QTest::newRow("click behind a page") << "clickBehindAPage" << true;
        QTest::newRow("double click behind a page") << "doubleClickBehindAPage" << true;
        QTest::newRow("keys behind a page") << "typeBehindAPage" << true;
        QTest::newRow("wheel behind a page") << "wheelBehindAPage" << true;
        QTest::newRow("drop on the shown area") << "dropOnTheShownArea" << false;
        QTest::newRow("release after a press that hides") << "releaseAfterAPressThatHides" << false;
    }

    void guard()
    {
        QFETCH(QString, function);
        QFETCH(bool, fails);
        const QByteArray name = "TstHiddenInputProbe::" + function.toLatin1() + "()";
        const QByteArray failed = "FAIL!  : " + name + " Input (";
        QVERIFY2(m_output.contains(failed) == fails, m_output.constData());
        QVERIFY2(m_output.contains("PASS   : " + name) != fails, m_output.constData());
    }
};

KESTO_TEST(TstHiddenInputGuard)
#include "tst_hiddeninput.moc"
