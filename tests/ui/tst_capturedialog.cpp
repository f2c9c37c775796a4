/*
 * Drives the snapshot dialog directly and through the function-page registry, then checks label
 * texts, rendered pixels, files on disk and toasts. Some cases build a dialog on the stack and
 * call setImage; the review cases recreate the registry, install the review hook, replace the
 * runDialog seam with a lambda and feed paths to onPictureCaptured. All share one client site,
 * started before the first case, whose directory holds the pictures. The registry, hook, seam and
 * message box outlive a case, so hook and seam have to be put back before the next one runs.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"
#include "picturebytes.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "VideoWnd/cautocapture.h"
#include "widgets/cboxdialoglook.h"
#include "VideoWnd/ccapturedialog.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QBitmap>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>

using namespace KestoTest;

namespace {

// The dialog's controls, found by their object names.
struct Form {
    // findChild gives null when no child has that name and type, so these strings must match the
    // dialog's object names. The pointers are borrowed: the dialog owns the controls and must
    // outlive the Form.
    explicit Form(QWidget* dialog)
        : labelFormat(dialog->findChild<QLabel*>("labelFormat")),
          labelSize(dialog->findChild<QLabel*>("labelSize")),
          labelChannel(dialog->findChild<QLabel*>("labelChannel")),
          labelDeviceName(dialog->findChild<QLabel*>("labelDeviceName")),
          labelDateTime(dialog->findChild<QLabel*>("labelDateTime")),
          Picture(dialog->findChild<QLabel*>("Picture")),
          groupBoxPic(dialog->findChild<QGroupBox*>("groupBoxPic")),
          lineEditSavePath(dialog->findChild<QLineEdit*>("lineEditSavePath")),
          textEditReason(dialog->findChild<QTextEdit*>("textEditReason"))
    {
    }
    QLabel* labelFormat;
    QLabel* labelSize;
    QLabel* labelChannel;
    QLabel* labelDeviceName;
    QLabel* labelDateTime;
    QLabel* Picture;
    QGroupBox* groupBoxPic;
    QLineEdit* lineEditSavePath;
    QTextEdit* textEditReason;
};

} // namespace

// The snapshot review dialog: what it shows for a file, its look, and the review queue it serves
// for the function-page registry.
class TestCaptureDialog : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Borrowed from m_site once it has started; it is not deleted here.
    CGlobalLogic* m_bridge = nullptr;
    // Lies at "captures" under the site's directory, so a relative name such as
    // "captures/kept.png" given to writePicture lands in the same folder.
    QString m_captures;

    // Returns the full path, or an empty string when saving fails. The format is passed to save
    // explicitly, so the bytes can differ from what the file's suffix or folder suggests.
    QString writePicture(const QString& relative, const char* format, QSize size = QSize(64, 36))
    {
        const QString path = m_site.dir.path() + "/" + relative;
        // QImage::save does not create folders, so the parent has to exist first.
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels until it is filled.
        image.fill(Qt::darkCyan);
        return image.save(path, format) ? path : QString();
    }

private slots:
    // A check that fails here makes Qt Test skip the cases, which rely on the running site and on
    // the capture folder being set.
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_bridge = m_site.logic;
        m_captures = m_site.dir.path() + "/captures";
        QVERIFY(QDir().mkpath(m_captures));
        QVERIFY(m_bridge->setCapturePath(m_captures) > 0);
    }

    // A failed check returns from its case at once and skips the lines that put the hook and seam
    // back, so both are undone here again, while the site still runs.
    void cleanupTestCase()
    {
        CCaptureDialog::removeReview();
        CSeams::restore(&CSeams::runDialog);
        CAutoCapture::UnInstance();
        m_site.stop();
    }

    // The expected text follows the path, not the bytes: the second row writes a JPG but expects
    // "BMP" because of its folder name.
    void format_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("writeAs");
        QTest::addColumn<QString>("format");
        QTest::newRow("bmp") << "a/shot.bmp" << QByteArray("BMP") << "BMP";
        QTest::newRow("jpeg under a bmp folder") << "bmpfiles/shot.jpg" << QByteArray("JPG") << "BMP";
        QTest::newRow("jpg") << "a/shot.jpg" << QByteArray("JPG") << "JPG";
        QTest::newRow("jpeg") << "a/shot.jpeg" << QByteArray("JPG") << "JPG";
        QTest::newRow("png") << "a/shot.png" << QByteArray("PNG") << "PNG";
        // The dialog is built anew for each row, so this "BMP" is not left over from an earlier
        // row; it is the label's text when the upper-case suffix matches nothing.
        QTest::newRow("upper-case PNG keeps the text before") << "a/SHOT.PNG" << QByteArray("PNG") << "BMP";
    }

    void format()
    {
        QFETCH(QString, relative);
        QFETCH(QByteArray, writeAs);
        QFETCH(QString, format);
        CCaptureDialog dialog(nullptr);
        const QString path = writePicture(relative, writeAs.constData(), QSize(40, 30));
        QVERIFY(!path.isEmpty());
        // The second argument is a zero-based channel, shown plus one: 0 here gives "1" below.
        QCOMPARE(dialog.setImage(-1, 0, 0, path), 0);
        const Form ui(&dialog);
        QCOMPARE(ui.labelFormat->text(), format);
        QCOMPARE(ui.labelSize->text(), QString("40*30"));
        QCOMPARE(ui.labelChannel->text(), QString("1"));
        QCOMPARE(ui.labelDeviceName->text(), QString());
        QCOMPARE(ui.groupBoxPic->title(), QFileInfo(path).fileName());
        QCOMPARE(ui.lineEditSavePath->text(), QFileInfo(path).path());
        // The time itself varies from run to run, so only its pattern is checked.
        QVERIFY(QDateTime::fromString(ui.labelDateTime->text(), "yyyy-MM-dd,hh:mm:ss").isValid());
    }

    // A failed load after a good one keeps the previous picture's texts but shows the new channel.
    void failedLoadKeepsPrevious()
    {
        CCaptureDialog dialog(nullptr);
        const QString good = writePicture("keep/first.png", "PNG", QSize(20, 10));
        QCOMPARE(dialog.setImage(0, 4, 0, good), 0);
        const QString broken = m_site.dir.path() + "/keep/broken.jpg";
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QCOMPARE(dialog.setImage(0, 6, 0, broken), -1);
        // Only the texts survive a failed load; the picture itself is dropped.
        QVERIFY(!dialog.isPictureLoaded());
        QVERIFY(dialog.picture().isNull());
        const Form ui(&dialog);
        // Channel 6 of the failed call shows as 7, while the title and size still come from
        // first.png.
        QCOMPARE(ui.labelChannel->text(), QString("7"));
        QCOMPARE(ui.groupBoxPic->title(), QString("first.png"));
        QCOMPARE(ui.labelSize->text(), QString("20*10"));
        QCOMPARE(dialog.setImage(0, 0, 0, "no-slash.png"), -1);
    }

    // A snapshot whose file states more pixels than a picture may have is refused before it is
    // decoded, and the dialog keeps why; the previous picture stays, and a later good load forgets
    // the reason.
    void oversizedSnapshotIsRefused()
    {
        CCaptureDialog dialog(nullptr);
        const QString good = writePicture("huge/first.png", "PNG", QSize(20, 10));
        QCOMPARE(dialog.setImage(0, 0, 0, good), 0);
        const QString huge = m_site.dir.path() + "/huge/shot.png";
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 30000 by 30000 is 900 million pixels, about 3.6 GB at four bytes each, so the refusal
        // has to come from the stated size alone.
        file.write(KestoTest::statedPng(30000, 30000));
        file.close();
        QCOMPARE(dialog.setImage(0, 1, 0, huge), -1);
        QVERIFY(!dialog.isPictureLoaded());
        QCOMPARE(dialog.refusal(), CPictureReader::refusal(huge));
        // Two empty strings would also pass the comparison above; this check proves that there is
        // a reason.
        QVERIFY(dialog.refusal().contains("30000"));
        QCOMPARE(Form(&dialog).groupBoxPic->title(), QString("first.png"));
        QCOMPARE(dialog.setImage(0, 0, 0, good), 0);
        QCOMPARE(dialog.refusal(), QString());
    }

    // A snapshot that arrives through the registry and cannot be shown is reported in one message:
    // the reader's reason when it refused the picture, "load picture failed" when the file is simply
    // no picture. The dialog is not shown and the file goes.
    void failedSnapshotSaysWhyOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stated"); // a text the reason holds; empty: no reason
        QTest::newRow("over the pixel limit") << KestoTest::statedPng(30000, 30000) << "30000";
        // 16385 by 2 is only 32770 pixels, so this row can be refused for its side length but not
        // for its pixel count.
        QTest::newRow("one past the side limit") << KestoTest::statedPng(16385, 2) << "16385";
        QTest::newRow("not a picture") << QByteArray("x") << "";
    }

    void failedSnapshotSaysWhyOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, stated);
        CFuncWidgetManager::Uninstance();
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        CCaptureDialog::installReview();
        const QString path = m_captures + "/refused.png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        // The reason must be read before the registry gets the path, because the file is deleted
        // during the review.
        const QString reason = CPictureReader::refusal(path);
        // Every string contains the empty string, so for the row with no reason this line does the
        // checking, not the next one.
        QCOMPARE(reason.isEmpty(), stated.isEmpty());
        QVERIFY(reason.contains(stated));

        int dialogs = 0;
        // Counts calls instead of opening a window. Accepted is the answer that keeps a file, so a
        // dialog run by mistake would also leave the file behind.
        CSeams::get().runDialog = [&](QDialog*) {
            ++dialogs;
            return int(QDialog::Accepted);
        };
        // Every toast shown restarts its fade.
        FancyMessageBox* box = FancyMessageBox::Instance();
        QStringList toasts;
        // The lambda holds references to locals and the message box outlives this case, so the
        // connection must be cut before returning.
        const QMetaObject::Connection shown =
            connect(box->fadeAnimation(), &QAbstractAnimation::stateChanged, [&](QAbstractAnimation::State state) {
                // The signal also fires when the fade stops; counting only the change to Running
                // gives one entry per toast.
                if (state == QAbstractAnimation::Running)
                    toasts << box->text();
            });
        registry->onPictureCaptured(1, 0, 0, path);
        disconnect(shown);
        CSeams::restore(&CSeams::runDialog);
        CCaptureDialog::removeReview();

        // Comparing the whole list catches a second toast as well as a wrong text.
        QCOMPARE(toasts, QStringList{stated.isEmpty() ? QString("load picture failed") : reason});
        QCOMPARE(dialogs, 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    // Snapshots that load are reviewed without a message, the same dialog twice: one kept with
    // "Save", one closed with "Cancel"; the kept file stays, the other goes.
    void reviewedSnapshotShowsNoMessage()
    {
        CFuncWidgetManager::Uninstance();
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        CCaptureDialog::installReview();
        const QString kept = writePicture("captures/kept.png", "PNG");
        const QString cancelled = writePicture("captures/cancelled.png", "PNG");
        QVERIFY(!kept.isEmpty() && !cancelled.isEmpty());

        QString button;
        QStringList clicked;
        // Shows the real dialog and clicks the button named in the captured variable, so changing
        // that variable between the two reports steers the same lambda. It returns -1 if the
        // window never appears or stays open after the click.
        CSeams::get().runDialog = [&](QDialog* dialog) {
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog, kWaitMs))
                return -1;
            // A click is recorded only when clickAt returns the button that was aimed at.
            for (QToolButton* target : dialog->findChildren<QToolButton*>())
                if (target->text() == button && clickAt(target, target->rect().center()) == target)
                    clicked << button;
            return dialog->isVisible() ? -1 : dialog->result();
        };
        FancyMessageBox* box = FancyMessageBox::Instance();
        QStringList toasts;
        const QMetaObject::Connection shown =
            connect(box->fadeAnimation(), &QAbstractAnimation::stateChanged, [&](QAbstractAnimation::State state) {
                if (state == QAbstractAnimation::Running)
                    toasts << box->text();
            });
        button = "Save";
        registry->onPictureCaptured(1, 0, 0, kept);
        button = "Cancel";
        registry->onPictureCaptured(1, 0, 0, cancelled);
        disconnect(shown);
        CSeams::restore(&CSeams::runDialog);
        CCaptureDialog::removeReview();

        // Checked first, since a missing toast proves little unless both buttons were really
        // pressed.
        QCOMPARE(clicked, (QStringList{"Save", "Cancel"}));
        QCOMPARE(toasts, QStringList());
        QVERIFY(QFileInfo::exists(kept));
        QVERIFY(!QFileInfo::exists(cancelled));
    }

    void scaledPicture()
    {
        CCaptureDialog dialog(nullptr);
        const QString path = writePicture("big/full.png", "PNG", QSize(1920, 1080));
        QCOMPARE(dialog.setImage(0, 0, 0, path), 0);
        // The width is fixed after the load, so the scaling has to follow the later width. 700 *
        // 1080 / 1920 is 393.75, and the expected height drops the fraction: 393.
        Form(&dialog).Picture->setFixedWidth(700);
        dialog.show();
        QCOMPARE(Form(&dialog).Picture->size(), QSize(700, 393));
        QCOMPARE(Form(&dialog).Picture->pixmap(Qt::ReturnByValue).size(), QSize(700, 393));
        dialog.hide();
    }

    void look()
    {
        CCaptureDialog dialog(nullptr);
        QCOMPARE(dialog.objectName(), QString("BoxDialog_CCaptureDlg"));
        QCOMPARE(dialog.windowTitle(), QString("Capture Infomation"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Each side is cut to a whole number after scaling: a scale of 1.25 would give 937 by 562.
        QCOMPARE(dialog.size(), QSize(int(750 * CMainIni::GetGuiScale()), int(450 * CMainIni::GetGuiScale())));
        // The dialog is not shown here, so isVisible would be false for any child; isVisibleTo
        // asks whether the field would appear along with the dialog.
        QVERIFY(!Form(&dialog).textEditReason->isVisibleTo(&dialog));

        const QBitmap mask = CBoxDialogLook::roundedMask(QSize(300, 200), 10);
        const QImage bits = mask.toImage();
        for (const QPoint& corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199)})
            QCOMPARE(bits.pixelColor(corner), QColor(Qt::white)); // outside the rounded rectangle
        QCOMPARE(bits.pixelColor(150, 100), QColor(Qt::black));
        // The middle of the top edge belongs to the shape, because rounding with radius 10 touches
        // only the corners.
        QCOMPARE(bits.pixelColor(150, 0), QColor(Qt::black));

        // The strip under the title band starts at the band's height.
        dialog.resize(dialog.size());
        QImage shot(dialog.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        // Children are left out of the rendering, so the two pixels compared below show the
        // dialog's own background.
        dialog.render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int band = CMainIni::currentBoxDialogTitleHeight();
        // One pixel below the band lies in the strip and five pixels below lies past it, so the
        // colours must differ.
        QVERIFY(shot.pixelColor(dialog.width() / 4, band + 1) != shot.pixelColor(dialog.width() / 4, band + 5));
    }

    // Events are sent straight to the dialog and handled before sendEvent returns, so the position
    // can be read at once: (100, 80) becomes (110, 85).
    void dragAnywhere()
    {
        CCaptureDialog dialog(nullptr);
        dialog.move(100, 80);
        const QPoint start = dialog.pos();
        const QPoint local(5, 200); // the body, not a control
        QMouseEvent press(QEvent::MouseButtonPress, local, dialog.mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        const QPoint moved = local + QPoint(10, 5);
        // A move event names no button as its cause; the held left button is given in the separate
        // buttons argument. The global point is worked out before the dialog moves.
        QMouseEvent move(QEvent::MouseMove, moved, dialog.mapToGlobal(local) + QPoint(10, 5), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), start + QPoint(10, 5));
    }

    // Reports that arrive while one snapshot is reviewed wait for it: the review never runs twice
    // at once. A cancelled snapshot in the capture folder is deleted, a kept one stays, a picture
    // that does not load is reported and deleted.
    void reviewQueue()
    {
        CFuncWidgetManager::Uninstance();
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        CCaptureDialog::installReview();
        QVERIFY(CCaptureDialog::reviewDialog());

        const QString first = writePicture("captures/first.jpg", "JPG");
        const QString second = writePicture("captures/second.jpg", "JPG");
        const QString broken = m_captures + "/broken.jpg";
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();

        // A review started inside another would raise depth to 2, and deepest would keep that
        // value after depth falls again.
        int depth = 0;
        int deepest = 0;
        QStringList shown;
        int pendingDuringFirst = -1;
        CSeams::get().runDialog = [&](QDialog* shownDialog) -> int {
            auto* dialog = qobject_cast<CCaptureDialog*>(shownDialog);
            ++depth;
            deepest = qMax(deepest, depth);
            shown << QFileInfo(dialog->picturePath()).fileName();
            // Only the first review sends further reports, from inside the running dialog. Both
            // must be queued, which gives the pending count of 2.
            if (shown.size() == 1) {
                registry->onPictureCaptured(1, 0, 0, second);
                registry->onPictureCaptured(1, 0, 0, broken);
                pendingDuringFirst = registry->pendingCaptureCount();
            }
            --depth;
            // The first snapshot is cancelled and so deleted; the second is accepted and stays.
            return shown.size() == 1 ? int(QDialog::Rejected) : int(QDialog::Accepted);
        };

        // This one call works through the whole queue before it returns: first.jpg, then the two
        // reports added meanwhile.
        registry->onPictureCaptured(1, 0, 0, first);
        QCOMPARE(deepest, 1);
        QCOMPARE(pendingDuringFirst, 2);
        // broken.jpg is missing from the list because a picture that fails to load never reaches
        // runDialog.
        QCOMPARE(shown, (QStringList{"first.jpg", "second.jpg"}));
        QCOMPARE(registry->pendingCaptureCount(), 0);
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));
        QVERIFY(!QFileInfo::exists(broken));
        QCOMPARE(FancyMessageBox::Instance()->text(), QString("load picture failed"));
        CCaptureDialog::removeReview();
        QVERIFY(!CFunctionPages::s_fnReviewCapture);
        CSeams::restore(&CSeams::runDialog);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included below, after
// the full definition.
KESTO_TEST(TestCaptureDialog)
#include "tst_capturedialog.moc"
