// The playback toolbar: its state after construction, the split selector, the File/Time, Sync Play
// and play source rules for the transport and download controls, the speed and play/pause looks,
// and the open-file path limit.
#include "testregistry.h"
#include "testpaths.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybacktooldate.h"
#include "playback/cplaybackwidget.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Stands in for the page: the Open File button is wired to its parent's onOpenFile().
class Parent : public QWidget
{
    Q_OBJECT
public:
    // Lets afterConstruction() tell a click that reached the slot once from one that was lost or
    // delivered twice.
    int opened = 0;
public slots:
    void onOpenFile() { ++opened; }
};

// Finds the File/Time selector by its contents, two entries with "File" first, so that the panel's
// other combo boxes are passed over. Returns nullptr when no box matches, which the caller has to
// check before using it.
QComboBox* modeSelector(CPlaybackToolBtnPanel& bar)
{
    for (QComboBox* box : bar.findChildren<QComboBox*>()) {
        if (box->count() == 2 && box->itemText(0) == "File")
            return box;
    }
    return nullptr;
}

// Builds the exact sheet text speedLooks() compares against, so a changed space or colour here
// fails the comparison. The prefix "Fast_2X_" gives Fast_2X_Normal.png at rest and
// Fast_2X_Press.png for both hover and pressed.
QString speedSheet(const QString& prefix)
{
    return QString("QToolButton{border:0px;border-image:url(%1/buttons/%2Normal.png)}"
                   "QToolButton:hover{border:0px;border-image:url(%1/buttons/%2Press.png);color:rgb(250,250,250)}"
                   "QToolButton:pressed{border:0px;border-image:url(%1/buttons/%2Press.png);color:rgb(250,250,250)}")
        .arg(CStyleManager::styleDir(), prefix);
}

} // namespace

// Each private slot is run by Qt Test as a test function, apart from the init/cleanup hooks and
// the _data functions that feed rows to their namesakes. The tests build their own panel, but the
// file chooser seam, the message box and the style directory are shared by the whole process and
// have to be put back.
class TestPlaybackToolBar : public QObject
{
    Q_OBJECT

private:
    // Holds the chooser as it was before the first test; decltype keeps the member matching the
    // seam's type.
    decltype(CSeams::chooseFile) m_chooser;

private slots:
    void initTestCase() { m_chooser = CSeams::get().chooseFile; }
    // Runs after every test function and every data row, also after a failed one. openFileLimit()
    // installs a lambda that refers to its own local variables, so leaving it in place would let a
    // later call reach dead objects.
    void cleanup() { CSeams::get().chooseFile = m_chooser; }
    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void afterConstruction()
    {
        Parent parent;
        // Owned by the parent, which deletes it when the function ends, so no delete is needed
        // even when a check returns early.
        CPlaybackToolBtnPanel* bar = new CPlaybackToolBtnPanel(&parent);
        // The spy listens only from here on, after the constructor has returned, so the zero count
        // below says nothing about signals sent during construction.
        QSignalSpy windows(bar, &CPlaybackToolBtnPanel::changeWindowMode);
        QComboBox* mode = modeSelector(*bar);
        QVERIFY(mode);
        QCOMPARE(mode->currentIndex(), 0);
        // Nothing is shown on screen in this test, so isVisible() would be false for every
        // control. isHidden() looks at the control's own flag and still tells the two cases apart.
        QVERIFY(bar->synPlayBox()->isHidden());
        QVERIFY(!bar->downloadButton()->isHidden());
        QVERIFY(!bar->selectAllBox()->isHidden());
        QVERIFY(!bar->transportButton(CPlaybackToolBtnPanel::Btn_PreFrame)->isEnabled());
        QAbstractButton* play = bar->transportButton(CPlaybackToolBtnPanel::Btn_PlayPause);
        // Checked goes with the Play look: the button offers to start playback.
        QVERIFY(play->isCheckable() && play->isChecked());
        QCOMPARE(play->toolTip(), QString("Play"));
        QVERIFY(play->styleSheet().contains("buttons/PlayNormal.png"));
        QCOMPARE(bar->splitSelector()->currentIndex(), 1);
        // Entry 1 is the four-window split, as splitSelector() shows; the box and the stored index
        // have to agree from the start.
        QCOMPARE(bar->splitIndex(), 1);
        QCOMPARE(bar->playSource(), 1);
        QCOMPARE(windows.count(), 0);
        QCOMPARE(bar->downloadButton()->objectName(), QString("CommonToolButton"));
        // The transport buttons have the ids 0 to 6. The object name is what a style sheet's #name
        // selector matches, so a renamed button would lose such a rule.
        for (int id = 0; id < 7; ++id)
            QCOMPARE(bar->transportButton(id)->objectName(), QString("VToolBtn"));

        bar->transportButton(CPlaybackToolBtnPanel::Btn_OpenFile)->click();
        QCOMPARE(parent.opened, 1);
    }

    // The date strip holds one date editor.
    void dateStrip()
    {
        CPlaybacktoolDate strip;
        QVERIFY(qobject_cast<QDateEdit*>(strip.dateEdit()));
        // QDateEdit derives from QDateTimeEdit, so this search counts the date editor itself; a
        // separate time editor beside it would make the count 2.
        QCOMPARE(strip.findChildren<QDateTimeEdit*>().size(), 1);
    }

    void splitSelector()
    {
        CPlaybackToolBtnPanel bar(nullptr);
        QSignalSpy windows(&bar, &CPlaybackToolBtnPanel::changeWindowMode);
        QSignalSpy maximize(&bar, &CPlaybackToolBtnPanel::emitMaximizeWindow);
        // Entry n asks for (n + 1) squared windows: 0 gives 1, 1 gives 4 and 2 gives 9. The index
        // is stored as well as signalled.
        for (int index : {0, 1, 2}) {
            bar.onWndModeChanged(index);
            QCOMPARE(bar.splitIndex(), index);
        }
        QCOMPARE(windows.count(), 3);
        QCOMPARE(windows.at(0).at(0).toInt(), 1);
        QCOMPARE(windows.at(1).at(0).toInt(), 4);
        QCOMPARE(windows.at(2).at(0).toInt(), 9);
        // The full screen entry asks for maximizing instead of a split. It adds no window mode
        // signal and leaves the stored index at 2, which the checks below confirm.
        bar.onWndModeChanged(3);
        QCOMPARE(maximize.count(), 1);
        // Indexes just outside the list on either side are ignored: no signal, and the stored
        // index stays as it was.
        bar.onWndModeChanged(-1);
        bar.onWndModeChanged(4);
        QCOMPARE(windows.count(), 3);
        QCOMPARE(bar.splitIndex(), 2);

        // Leaving full screen puts the selector back on the stored entry.
        bar.splitSelector()->blockSignals(true);
        // Moved with signals blocked, so nobody hears of it: the box now shows 0 while the stored
        // index is still 2, the mismatch onSetWndModeNum() has to resolve.
        bar.splitSelector()->setCurrentIndex(0);
        bar.splitSelector()->blockSignals(false);
        bar.onSetWndModeNum();
        QCOMPARE(bar.splitSelector()->currentIndex(), 2);
    }

    // One panel goes through the whole sequence, and each step relies on the mode, source and Sync
    // Play state left by the steps before it, so the order matters.
    void modeSyncAndSource()
    {
        CPlaybackToolBtnPanel bar(nullptr);
        QSignalSpy kinds(&bar, &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
        QAbstractButton* pre = bar.transportButton(CPlaybackToolBtnPanel::Btn_PreFrame);
        QAbstractButton* next = bar.transportButton(CPlaybackToolBtnPanel::Btn_NextFrame);

        bar.setModeIndex(1);
        QCOMPARE(kinds.count(), 1);
        QCOMPARE(kinds.at(0).at(0).toInt(), 1);
        QVERIFY(!bar.synPlayBox()->isHidden());
        QVERIFY(bar.downloadButton()->isHidden());
        QVERIFY(bar.selectAllBox()->isHidden());

        // In Time mode a change to the device source keeps Download and SelectAll away, also while
        // the toolbar itself is not on screen.
        bar.onPlaySourceChanged(1);
        QVERIFY(bar.downloadButton()->isHidden());
        QVERIFY(bar.selectAllBox()->isHidden());

        // Ticking Sync Play takes effect at once through the box's own signal; stepping single
        // frames is off while it is ticked.
        bar.synPlayBox()->setChecked(true);
        QCOMPARE(bar.synState(), int(Qt::Checked));
        QVERIFY(!next->isEnabled());
        QVERIFY(!pre->isEnabled());
        bar.synPlayBox()->setChecked(false);
        QVERIFY(next->isEnabled());

        // Local source: both frame steps usable, no download.
        bar.synPlayBox()->setChecked(true);
        // The local source wins over Sync Play: the box is still ticked, yet both frame buttons
        // become usable.
        bar.onPlaySourceChanged(0);
        QVERIFY(pre->isEnabled());
        QVERIFY(next->isEnabled());
        bar.setModeIndex(0);
        // A mode change does not look at the source.
        QVERIFY(!bar.downloadButton()->isHidden());
        // The source is already 0, but the call must still apply its rules: it is what hides the
        // two controls the mode change has just brought back.
        bar.onPlaySourceChanged(0);
        QVERIFY(bar.downloadButton()->isHidden());
        QVERIFY(bar.selectAllBox()->isHidden());

        // Back to the device source in File mode: download again, Pre Frame off.
        bar.onPlaySourceChanged(1);
        QVERIFY(!pre->isEnabled());
        QVERIFY(!bar.downloadButton()->isHidden());
        QVERIFY(!bar.selectAllBox()->isHidden());
        QVERIFY(!next->isEnabled()); // Sync Play is still ticked
    }

    // Codes are speeds in units of 1/1024: 128 / 1024 is 1/8, 1024 is normal and 8192 / 1024 is 8.
    // A slow speed resets the Fast tip but leaves its pictures alone, and a fast speed does the
    // same to Slow; only normal speed resets the pictures of both.
    void speedLooks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("slowTip");
        QTest::addColumn<QString>("slowPictures"); // empty: unchanged
        QTest::addColumn<QString>("fastTip");
        QTest::addColumn<QString>("fastPictures");
        QTest::newRow("1/8") << 128 << "Slow X1/8" << "Slow_1_8X_" << "Fast" << "";
        QTest::newRow("1/4") << 256 << "Slow X1/4" << "Slow_1_4X_" << "Fast" << "";
        QTest::newRow("1/2") << 512 << "Slow X1/2" << "Slow_1_2X_" << "Fast" << "";
        QTest::newRow("normal") << 1024 << "Slow" << "Slow" << "Fast" << "Fast";
        QTest::newRow("x2") << 2048 << "Slow" << "" << "Fast X2" << "Fast_2X_";
        QTest::newRow("x4") << 4096 << "Slow" << "" << "Fast X4" << "Fast_4X_";
        QTest::newRow("x8") << 8192 << "Slow" << "" << "Fast X8" << "Fast_8X_";
        // Not one of the listed codes: both tips fall back to the plain words and neither sheet is
        // touched.
        QTest::newRow("unknown") << 3000 << "Slow" << "" << "Fast" << "";
    }

    void speedLooks()
    {
        QFETCH(int, code);
        QFETCH(QString, slowTip);
        QFETCH(QString, slowPictures);
        QFETCH(QString, fastTip);
        QFETCH(QString, fastPictures);
        CPlaybackToolBtnPanel bar(nullptr);
        QAbstractButton* slow = bar.transportButton(CPlaybackToolBtnPanel::Btn_Slow);
        QAbstractButton* fast = bar.transportButton(CPlaybackToolBtnPanel::Btn_Fast);
        // A bare style sheet comment, which styles nothing but is easy to recognise: finding it
        // afterwards proves that the slot set no sheet at all, rather than setting the same one
        // again.
        const QString marker = "/* before */";
        slow->setStyleSheet(marker);
        fast->setStyleSheet(marker);
        bar.onSlowedSpeed(code);
        bar.onFastedSpeed(code);
        QCOMPARE(slow->toolTip(), slowTip);
        QCOMPARE(fast->toolTip(), fastTip);
        QCOMPARE(slow->styleSheet(), slowPictures.isEmpty() ? marker : speedSheet(slowPictures));
        QCOMPARE(fast->styleSheet(), fastPictures.isEmpty() ? marker : speedSheet(fastPictures));
    }

    // What the Slow and Fast buttons show on screen after each speed the library reports, as the
    // operator steps up to ×8, down to ×1/8 and back: each speed's own picture, or, where the
    // speed leaves a button alone, the picture it showed before.
    void speedPictures()
    {
        const QString skin = CStyleManager::_styleDir;
        CStyleManager::_styleDir = KestoTest::runtimeDir() + QStringLiteral("/skin/default");
        // The checks below return from the function when they fail, so the old directory is put
        // back by a destructor, which runs on every way out.
        struct RestoreSkin {
            QString dir;
            ~RestoreSkin() { CStyleManager::_styleDir = dir; }
        } restore{skin};
        // The pointer is parked in the corner, away from the panel at (200, 300), because a
        // hovered button shows its Press picture and would match none of the Normal ones.
        QCursor::setPos(0, 0);
        CPlaybackToolBtnPanel bar(nullptr);
        bar.resize(1200, scaled(56));
        bar.move(200, 300);
        bar.show();
        // Waiting until the window is exposed means the buttons have been laid out and have their
        // real sizes before they are drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&bar, kWaitMs));
        QAbstractButton* slow = bar.transportButton(CPlaybackToolBtnPanel::Btn_Slow);
        QAbstractButton* fast = bar.transportButton(CPlaybackToolBtnPanel::Btn_Fast);
        QVERIFY(!slow->underMouse() && !fast->underMouse());
        const QStringList slowPictures{"Slow", "Slow_1_2X_", "Slow_1_4X_", "Slow_1_8X_"};
        const QStringList fastPictures{"Fast", "Fast_2X_", "Fast_4X_", "Fast_8X_"};
        // The picture set a button shows: the one whose normal picture is nearest to its grab.
        const auto shown = [](QAbstractButton* button, const QStringList& sets, QString* why) {
            // Button and pictures alike drawn over one opaque background.
            QImage grabbed(button->size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and transparent parts of a picture would let
            // them through; the same fill is used for both images so that those parts compare
            // equal.
            grabbed.fill(Qt::darkCyan);
            // DrawChildren alone leaves out the window background, which would otherwise cover the
            // fill.
            button->render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
            QString best;
            // Above any possible mean, which cannot exceed 255, so the first set is always taken
            // as the starting candidate.
            double nearest = 1e9;
            for (const QString& set : sets) {
                QImage drawn(grabbed.size(), QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::darkCyan);
                QPainter painter(&drawn);
                // The picture is stretched to the button's size, as a border-image is; smoothing
                // keeps the scaled pixels close to what the style draws.
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(drawn.rect(), QImage(CStyleManager::styleDir() + "/buttons/" + set + "Normal.png"));
                painter.end();
                double sum = 0;
                for (int y = 0; y < drawn.height(); ++y) {
                    const uchar* a = grabbed.constScanLine(y);
                    const uchar* b = drawn.constScanLine(y);
                    // Four bytes a pixel, alpha included. Both images are opaque, so alpha adds
                    // nothing to the sum but still counts in the divisor: a difference of 4 in
                    // each colour gives a mean of 12 / 4 = 3.
                    for (int x = 0; x < drawn.width() * 4; ++x)
                        sum += qAbs(int(a[x]) - int(b[x]));
                }
                // Averaging makes the result independent of the button's size, so one threshold
                // serves both buttons. Each set's score is added to the text printed on failure.
                const double mean = sum / (drawn.width() * drawn.height() * 4);
                *why += QStringLiteral(" %1: %2").arg(set).arg(mean, 0, 'f', 1);
                if (mean < nearest) {
                    nearest = mean;
                    best = set;
                }
            }
            // Nearest, and so close that it is the set's picture itself (the sets differ by 0.7 and
            // more), not another one drawn over it.
            return nearest < 0.3 ? best : QString();
        };
        // All steps act on the same panel, so what one speed leaves behind is part of what the
        // next must show. Code 3000 comes right after 256 for that reason: Slow has to keep its
        // 1/4 picture, not return to the plain one.
        const struct {
            int code;
            const char* slow;
            const char* fast;
        } steps[] = {{1024, "Slow", "Fast"},           {2048, "Slow", "Fast_2X_"},     {4096, "Slow", "Fast_4X_"},
                     {8192, "Slow", "Fast_8X_"},       {4096, "Slow", "Fast_4X_"},     {2048, "Slow", "Fast_2X_"},
                     {1024, "Slow", "Fast"},           {512, "Slow_1_2X_", "Fast"},    {256, "Slow_1_4X_", "Fast"},
                     {128, "Slow_1_8X_", "Fast"},      {256, "Slow_1_4X_", "Fast"},    {3000, "Slow_1_4X_", "Fast"},
                     {1024, "Slow", "Fast"}};
        for (const auto& step : steps) {
            bar.onSlowedSpeed(step.code);
            bar.onFastedSpeed(step.code);
            QString why;
            // An empty result, meaning no set was close enough, equals none of the expected names
            // and so fails here too.
            QVERIFY2(shown(slow, slowPictures, &why) == QLatin1String(step.slow),
                     qPrintable(QStringLiteral("%1, Slow:%2").arg(step.code).arg(why)));
            // Emptied so that the Fast message does not repeat the scores for Slow.
            why.clear();
            QVERIFY2(shown(fast, fastPictures, &why) == QLatin1String(step.fast),
                     qPrintable(QStringLiteral("%1, Fast:%2").arg(step.code).arg(why)));
        }
    }

    void playPauseAndStopLooks()
    {
        CPlaybackToolBtnPanel bar(nullptr);
        QAbstractButton* play = bar.transportButton(CPlaybackToolBtnPanel::Btn_PlayPause);
        QAbstractButton* stopButton = bar.transportButton(CPlaybackToolBtnPanel::Btn_Stop);
        QSignalSpy clicks(&bar, &CPlaybackToolBtnPanel::playOrPause);
        play->click();
        QCOMPARE(clicks.count(), 1);
        // A click normally toggles a checkable button, but this one stays checked: the click only
        // reports the request, and the look changes when the paused style signals arrive.
        QVERIFY(play->isChecked());

        // Qt signals are public, so the test can raise the panel's own. The look is checked
        // straight after, with no event loop between, so the panel must respond within the emit.
        emit bar.emitChangedPausedStyle(true);
        QCOMPARE(play->toolTip(), QString("Pause"));
        // The Pause look is tied to the checked state, while the Play look below uses a rule for
        // every state.
        QVERIFY(play->styleSheet().startsWith("QToolButton:checked{"));
        QVERIFY(play->styleSheet().contains("buttons/PauseNormal.png"));

        // The frame variant of the signal must lead to the same Play look as the ordinary one.
        emit bar.emitChangedPausedStyleFrame(false);
        QCOMPARE(play->toolTip(), QString("Play"));
        QVERIFY(play->isChecked());
        QVERIFY(play->styleSheet().startsWith("QToolButton{"));
        QVERIFY(play->styleSheet().contains("buttons/PlayNormal.png);}"));

        // The flag directly becomes the Stop button's enabled state.
        emit bar.emitChangedStopedStyle(false);
        QVERIFY(!stopButton->isEnabled());
        emit bar.emitChangedStopedStyle(true);
        QVERIFY(stopButton->isEnabled());
    }

    // The limit counts bytes in the local 8-bit encoding. Sixty U+00E9 characters take 120 bytes
    // in UTF-8, 125 with the prefix, and are refused; in a single-byte encoding they come to 65
    // and play. That row therefore works out its expected result at run time.
    void openFileLimit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("played");
        // Five bytes in every encoding met here, so 102 letters make 107 bytes, the longest path
        // accepted, and 103 make 108.
        const QString base = "/rec/";
        QTest::newRow("nothing chosen") << QString() << false;
        QTest::newRow("107 bytes") << base + QString(102, 'a') << true;
        QTest::newRow("108 bytes do not fit with the zero") << base + QString(103, 'a') << false;
        QTest::newRow("109 characters") << base + QString(104, 'a') << false;
        // Short in characters, too long once written as local 8-bit text.
        QTest::newRow("wide characters") << base + QString(60, QChar(0x00e9)) << (QString(60, QChar(0x00e9)).toLocal8Bit().size() + 5 < 108);
    }

    void openFileLimit()
    {
        QFETCH(QString, path);
        QFETCH(bool, played);
        CPlaybackToolBtnPanel bar(nullptr);
        QString caption;
        QString filter;
        // Replaces the file dialog, so the test runs without a user: it records what was asked for
        // and answers with the row's path. cleanup() takes it out again.
        CSeams::get().chooseFile = [&](QWidget*, const QString& c, const QString&, const QString& f, bool save) {
            // QVERIFY returns without a value when it fails, which would not compile in a lambda
            // that returns a QString, so it sits in an inner one. A failure is recorded and the
            // path is still returned.
            [&] { QVERIFY(!save); }();
            caption = c;
            filter = f;
            return path;
        };
        // The message box is shared between rows, so text left by a refused path would look like
        // an error in the next one.
        FancyMessageBox::Instance()->setText(QString());
        QSignalSpy plays(&bar, &CPlaybackToolBtnPanel::emitPlayLocalFile);
        bar.onOpenFile();
        QCOMPARE(caption, QString("Open File"));
        QCOMPARE(filter, QString("Record File(*.h264 *.h265 *.h265x *.avi)"));
        QCOMPARE(plays.count(), played ? 1 : 0);
        // An empty path means the dialog was cancelled: nothing plays, and no message appears
        // either.
        const bool refused = !played && !path.isEmpty();
        QCOMPARE(FancyMessageBox::Instance()->text(),
                 refused ? QString("Open file failed, the record file path was too long") : QString());
    }
};

KESTO_TEST(TestPlaybackToolBar)
#include "tst_playbacktoolbar.moc"
