// Ending the client through its main window, as the program runs it after the login: with every kind
// of window the client shows left open, the close button asks in a message box on screen; "No" keeps
// all of it as it was, and "Yes" closes every window, ends the event loop and lets the shutdown stop
// the video and the recording, keep the log entry and write the saved preview. A window made from a
// torn-off tab closes on its own without taking anything else along.
#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "operatorinput.h"

#include "E-Map/cemapwidget.h"
#include "E-Map/cmappreviewframe.h"
#include "models/cdevicetreeview.h"
#include "NetDetect/cstreamstatistics.h"
#include "VideoWnd/ccapturedialog.h"
#include "VideoWnd/ccolorcontrolwidget.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/crealplaywidget.h"
#include "VideoWnd/cvideownd.h"
#include "core/cmainini.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"
#include "decoder/cdeccofingpanel.h"
#include "decoder/cdecoderdisplaybox.h"
#include "shell/ckestomainwidget.h"
#include "shell/cmaintabbar.h"
#include "shell/cwizarddlg.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace KestoTest;

namespace {

// A window of the client's kind that shows another window of its own as it closes (as a page may
// show a last notice): a close of every window must reach the one it opens too.
class WindowOpeningOnClose : public QWidget
{
public:
    // pOpened is set to the window opened, and *pnOpened counts the windows opened.
    WindowOpeningOnClose(QPointer<QWidget>* pOpened, int* pnOpened)
        : m_pOpened(pOpened)
        , m_pnOpened(pnOpened)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(200, 120);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        auto* opened = new QWidget;
        opened->setAttribute(Qt::WA_DeleteOnClose);
        opened->resize(160, 80);
        opened->show();
        *m_pOpened = opened;
        ++*m_pnOpened;
        QWidget::closeEvent(event);
    }

private:
    QPointer<QWidget>* m_pOpened;
    int* m_pnOpened;
};

} // namespace

class TestClientClose : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_decoder = 0;
    int m_nCloseQuestions = 0;
    // Ends a run whose loop does not end.
    QTimer m_guard;
    // The windows the run opened, by kind; the start-up's main window.
    QList<QPair<QString, QPointer<QWidget>>> m_windows;
    QPointer<CKestoMainWidget> m_main;
    // The window that opens one as it closes, and the one it opened.
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_openedOnClose;
    int m_nOpenedOnClose = 0;
    CEMapWidget* m_map = nullptr;
    QElapsedTimer m_sinceYes;

    QString userFolder() const { return m_site.dir.path() + QStringLiteral("/data/users/admin"); }
    QString key(int channel) const { return CMapFile::channelKey(m_site.dvr, channel); }

    static QStringList shownWindows()
    {
        QStringList shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown << QString::fromLatin1(window->metaObject()->className());
        shown.sort();
        return shown;
    }

    template <typename Window>
    static Window* windowOf()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Window*>(window))
                return found;
        return nullptr;
    }

    // The local recordings the library writes, with their sizes.
    QMap<QString, qint64> recordings() const
    {
        QMap<QString, qint64> files;
        QDirIterator it(m_site.dir.path(), {"*.h264"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files.insert(it.filePath(), it.fileInfo().size());
        }
        return files;
    }

    static long framesOf(const QList<int>& windows)
    {
        long frames = 0;
        for (int wnd : windows)
            frames += TavuTest_FramesDelivered(wnd);
        return frames;
    }

    void keep(const QString& kind, QWidget* window)
    {
        QVERIFY2(window && window->isVisible(), qPrintable(kind));
        m_windows << qMakePair(kind, QPointer<QWidget>(window));
    }

    // A channel point of the shown map, double-clicked where the screen shows it.
    CMapPreviewFrame* previewByDoubleClick(int channel)
    {
        CEMapView* view = m_map->view();
        QGraphicsWidget* point = view->currentScene() ? view->currentScene()->item(key(channel)) : nullptr;
        if (!point)
            return nullptr;
        view->ensureVisible(point);
        const QPoint at = view->mapFromScene(point->sceneBoundingRect().center());
        if (doubleClickAt(view->viewport(), at) == nullptr)
            return nullptr;
        return view->findPreviewWnd(key(channel));
    }

    // The main window's own close button, clicked; the close question, once its box is on screen,
    // is answered by a click on the button named `answer`. While the box shows, every window kept so
    // far still shows.
    void clickClose(const QString& answer)
    {
        QString asked;
        QStringList shownWithBox;
        bool bAnswered = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            answerer.stop();
            asked = box->text();
            shownWithBox = shownWindows();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer)
                    bAnswered = clickAt(button, button->rect().center()) == button;
        });
        answerer.start(20);
        const QStringList shownBefore = shownWindows();
        const int questionsBefore = m_nCloseQuestions;
        QToolButton* close = m_main->tabBar()->closeButton();
        QCOMPARE(clickAt(close, close->rect().center()), close);
        QCOMPARE(m_nCloseQuestions, questionsBefore + 1);
        QVERIFY2(asked.startsWith(QLatin1String("Do you want to close")), qPrintable(asked));
        QVERIFY2(bAnswered, qPrintable(answer));
        QStringList shownAsked = shownBefore;
        shownAsked << QStringLiteral("QMessageBox");
        shownAsked.sort();
        QCOMPARE(shownWithBox, shownAsked);
    }

    // What the operator does while the client runs, from the first turn of its event loop.
    void drive()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* main = qobject_cast<CKestoMainWidget*>(window);
            if (main && main->getCurrentWidgetType() == MainWidgetType_Main)
                m_main = main;
        }
        QVERIFY(m_main && QTest::qWaitForWindowExposed(m_main, kWaitMs));
        auto* wizard = m_main->findChild<CWizardDlg*>();
        keep("first-run wizard", wizard);

        // The live view plays a channel and records it.
        m_main->onSelectedFuction(FunctionWidget_RealPlay1);
        auto* live = qobject_cast<CRealPlayWidget*>(CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_RealPlay1));
        QVERIFY(live);
        live->SetActiveWndNo(0);
        live->onRealPlay(m_site.dvr, 0, 1, 1);
        QCOMPARE(m_site.logic->startRecordByWnd(0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_site.logic->isRecording(0) && TavuTest_FramesDelivered(0) > 0, 5000);

        // Two map previews, opened by double clicks on their points.
        m_main->onSelectedFuction(FunctionWidget_EMap);
        m_map = qobject_cast<CEMapWidget*>(CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_EMap));
        QVERIFY(m_map && QTest::qWaitForWindowExposed(m_map->window(), kWaitMs));
        CDeviceTreeView* maps = m_map->mapTree();
        const QModelIndex plan = maps->model()->index(0, 0);
        QCOMPARE(plan.data().toString(), QStringLiteral("Plan"));
        QVERIFY(clickAt(maps->viewport(), maps->visualRect(plan).center()));
        QVERIFY(m_map->view()->currentScene());
        CMapPreviewFrame* preview = previewByDoubleClick(1);
        keep("map preview 1", preview);
        keep("map preview 2", previewByDoubleClick(2));
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_FramesDelivered(393) > 0 && TavuTest_FramesDelivered(394) > 0, 5000);
        // The PTZ and colour panels of a preview's video, windows of their own.
        CVideoWnd* previewVideo = preview->videoWnd();
        previewVideo->slot_PtzBtnClicked();
        keep("PTZ panel", previewVideo->ptzPanel());
        previewVideo->slot_ColorBtnClicked();
        keep("colour panel", previewVideo->colorPanel());

        // The statistics and the capture review run modally in the client; here they stand open
        // without their own loop, as they would when the client is ended while they show.
        CSeams::get().runDialog = [](QDialog* dialog) {
            dialog->show();
            return 0;
        };
        live->onStreamStatistics(m_site.dvr);
        keep("stream statistics", windowOf<CStreamStatistics>());
        const QString snapshot = m_site.dir.path() + QStringLiteral("/snapshot.png");
        QVERIFY(makePicture(snapshot, 320, 240));
        CCaptureDialog::review(m_site.dvr, 0, 1, snapshot, nullptr);
        keep("capture review", CCaptureDialog::reviewDialog());

        // The output box of the decoder page, a window of a page.
        auto* decoder = qobject_cast<CDecCofingPanel*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Decoder));
        QVERIFY(decoder);
        decoder->onShowDecoderDisplay(m_decoder);
        keep("decoder output box", decoder->displayBox());

        // A torn-off window closes without a question; the other windows stay.
        m_main->onSelectedFuction(FunctionWidget_Playback);
        m_main->onDropWidget(m_main->functionInfo(FunctionWidget_Playback), 0);
        QWidget* torn = CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_Playback)->window();
        QVERIFY(torn != m_main);
        QVERIFY(QTest::qWaitForWindowExposed(torn, kWaitMs));
        QVERIFY(torn->close());
        QVERIFY(!torn->isVisible());
        QCOMPARE(m_nCloseQuestions, 0);
        for (const auto& window : qAsConst(m_windows))
            QVERIFY2(window.second && window.second->isVisible(), qPrintable(window.first));
        QVERIFY(m_main->isVisible());

        // The alarm tip, which a torn-off window's close takes along.
        QWidget* tip = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_AlarmTip);
        QVERIFY(tip);
        tip->show();
        keep("desktop alarm tip", tip);

        // A second torn-off window stays open with the others.
        m_main->onSelectedFuction(FunctionWidget_Log);
        m_main->onDropWidget(m_main->functionInfo(FunctionWidget_Log), 0);
        keep("torn-off window", CFuncWidgetManager::Instance()->existingFuncWidget(FunctionWidget_Log)->window());
        FancyMessageBox::showMessage(QStringLiteral("a toast on screen"));

        // A window that opens another one as it closes.
        m_opener = new WindowOpeningOnClose(&m_openedOnClose, &m_nOpenedOnClose);
        m_opener->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_opener, kWaitMs));
        keep("window that opens one as it closes", m_opener);

        // "No": nothing closes, the video and the recording go on.
        const QStringList shownBefore = shownWindows();
        clickClose(QStringLiteral("No"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_main->isVisible());
        for (const auto& window : qAsConst(m_windows))
            QVERIFY2(window.second && window.second->isVisible(), qPrintable(window.first));
        QCOMPARE(shownWindows(), shownBefore);
        const long frames = framesOf({0, 393, 394});
        QTRY_VERIFY_WITH_TIMEOUT(framesOf({0, 393, 394}) > frames + 10, 5000);
        QVERIFY(m_site.logic->isRecording(0));

        // "Yes": the event loop ends once this turn is over.
        m_sinceYes.start();
        clickClose(QStringLiteral("Yes"));
        m_guard.start(20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_decoder = m_site.addDevice("192.168.1.30", "Video Wall Decoder", 4, Tavu_DevType_Decoder);
        QVERIFY(m_decoder > 0);
        CSeams::get().ask = [this](const CQuestion& question) {
            if (!question.strText.startsWith(QLatin1String("Do you want to close")))
                return question.nEscapeButton;
            ++m_nCloseQuestions;
            return CSeams::defaults().ask(question);
        };

        // The user's map: one picture with three channel points of the recorder.
        QVERIFY(QDir().mkpath(userFolder() + "/maps"));
        const QString picture = userFolder() + "/maps/plan.png";
        QVERIFY(makePicture(picture));
        QByteArray points;
        for (int channel : {0, 1, 2})
            points += "<Camera id=\"" + key(channel).toLatin1() + "\" type=\"1\" direction=\"0\" pos=\""
                      + QByteArray::number(150 + 150 * channel) + ":300\" />";
        QVERIFY(writeBytes(userFolder() + "/map.xml", "<MapInfo><Maps><Map id=\"1\" name=\"Plan\" image=\""
                                                          + picture.toLocal8Bit() + "\">" + points
                                                          + "</Map></Maps><NextMap id=\"2\" /></MapInfo>"));
        QSettings(CUserFolder::settingsFile(userFolder()), QSettings::IniFormat)
            .setValue("Monitor/ResumePreview", true);
        CMainIni::setShowWizard(true);
        CMainIni::setLastSize(QSize(1400, 900));
    }

    void cleanupTestCase()
    {
        delete m_openedOnClose.data();
        delete m_opener.data();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_site.stop();
    }

    void closingEndsTheClient()
    {
        QStringList shownAtQuit{"(the loop did not end)"};
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { shownAtQuit = shownWindows(); });
        // The operator acts once the client's event loop runs (start-up runs events before it).
        QTimer start;
        connect(&start, &QTimer::timeout, this, [this, &start] {
            if (QThread::currentThread()->loopLevel() == 0)
                return;
            start.stop();
            drive();
            if (QTest::currentTestFailed())
                QCoreApplication::exit(2);
        });
        start.start(50);
        // A run whose loop never ends stops here with an error.
        m_guard.setSingleShot(true);
        connect(&m_guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        m_guard.start(120000);
        const QString logDatabase = CSqlLogManager::Instance()->databasePath();

        QString user;
        const int code = CAppStartup::runLoggedIn(user);
        const qint64 loopEndedAfter = m_sinceYes.isValid() ? m_sinceYes.elapsed() : -1;
        m_guard.stop();
        disconnect(qApp, &QCoreApplication::aboutToQuit, this, nullptr);
        QStringList leftShown = shownWindows();
        for (const auto& window : qAsConst(m_windows))
            if (window.second && window.second->isVisible())
                leftShown << window.first;

        // The program's shutdown follows, as it does after the loop, whatever the run did.
        CSeams::get().startDetached = [](const QString&, const QStringList&) { return true; };
        CAppStartup::shutdown(user, code, QCoreApplication::applicationFilePath());
        if (QTest::currentTestFailed())
            return;
        // What was still shown when the loop ended (with the guard's code 1: when it gave up).
        QCOMPARE(m_nOpenedOnClose, 1);
        QVERIFY2(shownAtQuit.isEmpty(), qPrintable(shownAtQuit.join(", ")));
        QCOMPARE(code, 0);
        QVERIFY2(loopEndedAfter >= 0 && loopEndedAfter < 10000, qPrintable(QString::number(loopEndedAfter)));
        QVERIFY2(leftShown.isEmpty(), qPrintable(leftShown.join(", ")));

        // The video and the recording have ended with the library.
        const QMap<QString, qint64> recorded = recordings();
        QVERIFY(!recorded.isEmpty());
        const long frames = framesOf({0, 393, 394});
        QTest::qWait(1500);
        QCOMPARE(framesOf({0, 393, 394}), frames);
        QCOMPARE(recordings(), recorded);

        // The log entry of the close is kept; the saved preview holds the playing live view.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_clientclose");
            db.setDatabaseName(logDatabase);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("select count(*) from operateLogInfo where SubLogType = 2 and DeviceID = -1"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase("tst_clientclose");
        const QByteArray preview = fileBytes(userFolder() + "/preview.xml");
        QVERIFY2(preview.contains("WndNo=\"0\" DeviceID=\"" + QByteArray::number(qlonglong(m_site.dvr))
                                  + "\" Channel=\"0\""),
                 preview.constData());
    }
};

KESTO_TEST(TestClientClose)
#include "tst_clientclose.moc"
