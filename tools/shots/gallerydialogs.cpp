/*
 * Draws the message, dialog and tip widgets with sample content and stores a PNG of each.
 * initTestCase() sets the output folder, each following slot builds one widget on the stack and
 * hands it to save(), and a failed check is reported as a failed test. runGalleryDialogs() runs
 * the whole set through Qt Test.
 */
#include "shotrun.h"

#include "core/cappfolder.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "widgets/cdialogtitle.h"
#include "widgets/cdialogwidget.h"
#include "widgets/cframelesswidget.h"
#include "widgets/cmessagebox.h"
#include "core/cstylemanager.h"
#include "deviceconfig/media/cmultichannelconfig.h"
#include "widgets/cwaitingwidget.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A stand-in picture for the rectangle to sit on.
class PictureBackground : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(40, 70, 110));
        gradient.setColorAt(1, QColor(120, 150, 90));
        painter.fillRect(rect(), gradient);
    }
};

} // namespace

// Renders each widget of the message, dialog and tip set offscreen into a PNG of its class name.
class GalleryDialogs : public QObject
{
    Q_OBJECT

    QString m_strDir;

    // grab() also renders a widget that was never shown, which the toast and the frameless widget
    // rely on. A failed check returns from this helper only; the calling slot goes on, but the
    // test is still marked as failed.
    void save(QWidget* widget, const QString& name)
    {
        const QPixmap picture = widget->grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(m_strDir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    // The program applied the skin's style sheet at start.
    void initTestCase()
    {
        ShotRun::watchStyleSheets();
        m_strDir = ShotRun::galleryFolder();
        // A failure here makes Qt Test skip the pictures, since there would be no folder to write
        // them to.
        QVERIFY(QDir().mkpath(m_strDir));
    }

    void messageBox()
    {
        CMessageBox box(CMessageBox::Question, "Question", "Do you want to close", 0, nullptr, true);
        box.addButton("Yes", QDialogButtonBox::ActionRole);
        box.addButton("No", QDialogButtonBox::ActionRole);
        box.show();
        // The visible box is messageFrame(), not the CMessageBox itself, so the frame is what is
        // waited for and saved.
        QVERIFY(QTest::qWaitForWindowExposed(box.messageFrame()));
        save(box.messageFrame(), "CMessageBox");
        box.hide();
    }

    void toast()
    {
        FancyMessageBox toast;
        toast.setText("Capture Failed!");
        toast.resize(200, 50);
        toast.setOpacity(1.0);
        save(&toast, "FancyMessageBox");
    }

    void dialogWidget()
    {
        CDialogWidget dialog(nullptr, "Stream Statistics");
        auto* body = new QLabel("Channel 1: 2048 kbps, 25 fps\nChannel 2: 512 kbps, 15 fps");
        body->setObjectName("BoxDialog");
        body->setAlignment(Qt::AlignCenter);
        dialog.addMainWidget(body);
        dialog.setWidgetSize(QSize(360, 160));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        save(&dialog, "CDialogWidget");
    }

    void dialogTitle()
    {
        QWidget panel;
        panel.resize(320, 140);
        auto* layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* title = new CDialogTitle(&panel);
        title->setTextColor(CStyleManager::color(BoxDialogTitleText));
        title->initUI(CStyleManager::styleDir());
        title->setTitle("PTZ");
        title->setFixedHeight(30);
        // The rule is tied to the object name DlgTitleBar, so it does not spread to other widgets
        // inside the title.
        title->setStyleSheet(QStringLiteral("#DlgTitleBar{background-color:%1;}")
                                 .arg(CStyleManager::color(BoxDialogTitleBackBegin).name()));
        layout->addWidget(title);
        layout->addWidget(new QLabel("  panel content"), 1);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        save(&panel, "CDialogTitle");
    }

    void framelessWidget()
    {
        PictureBackground picture;
        picture.resize(320, 200);
        // A child of the picture, which therefore deletes it and includes it when grabbed.
        auto* region = new CFramelessWidget(QRect(0, 0, 320, 200), &picture, true);
        region->setObjectName("Region");
        // A plain QWidget subclass does not paint a style sheet background without this attribute.
        region->setAttribute(Qt::WA_StyledBackground);
        region->setStyleSheet("#Region{border:2px solid rgb(255,200,0);background-color:rgba(255,200,0,60);}");
        // Centres the region: (320 - 140) / 2 = 90 and (200 - 100) / 2 = 50. The alpha of 60 in
        // the fill lets the gradient show through.
        region->setGeometry(90, 50, 140, 100);
        save(&picture, "CFramelessWidget");
    }

    void waitingWidget()
    {
        CWaitingWidget waiting(10, "Please wait for the program to automatically add nearby devices");
        waiting.show();
        QVERIFY(QTest::qWaitForWindowExposed(&waiting));
        save(&waiting, "CWaitingWidget");
    }

    // The remote preview dialog with the limits a simulated recorder sends (H.264/H.265, D1 and
    // smaller, one D1 stream at 25 fps).
    void remotePreview()
    {
        CMultiChannelConfig dialog;
        dialog.batch().stVideo = {8, 0, 0, 3, 15, 384, 2};
        dialog.batch().bEnable = 1;
        dialog.limits().dwCodecMask = (1u << 7) | (1u << 8);
        // 405504 is 704 x 576, one D1 picture, so the product is 10137600 pixels a second. The
        // batch and the limits are filled in before InitResolutoinData() is called.
        dialog.limits().nEncodePower = 405504u * 25;
        dialog.limits().dwResolutionMask = 0x5b;
        dialog.InitResolutoinData(0, true, false, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        save(&dialog, "CMultiChannelConfig");
    }

    void desktopInfoTip()
    {
        QWidget holder;
        auto* layout = new QHBoxLayout(&holder);
        auto* tip = new CDesktopInfoTipWidget(&holder);
        tip->onUpdateUnprocessedInfoNum(12, 7);
        layout->addWidget(tip);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // Only the tip is saved; the holder is there to lay it out.
        save(tip, "CDesktopInfoTipWidget");
    }
};

int runGalleryDialogs()
{
    GalleryDialogs gallery;
    // The fixed list holds just a program name, so Qt Test does not see the real command line. The
    // result is 0 when no test failed.
    return QTest::qExec(&gallery, QStringList{QStringLiteral("kestoshot")});
}

#include "gallerydialogs.moc"
