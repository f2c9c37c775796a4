// The overlay page: which rows it shows for which record and channel, where it puts the title, the
// time, the OSD text and the masks over the picture and what it stores back, the channel name rules,
// the time text, the channel name dialog and the snapshot files it shows.
#include "testregistry.h"

#include "configtestpage.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "deviceconfig/media/cchannelnameset.h"
#include "deviceconfig/media/cosdinfowidget.h"
#include "deviceconfig/media/coutputmodeconfig.h"
#include "deviceconfig/media/coverplayosdwidget.h"
#include "deviceconfig/media/ctitlebitmap.h"
#include "ui_cencodeoverlayconfig.h"
#include "widgets/cpicturecoords.h"
#include "widgets/cregionalcoveragewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QTextCodec>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

const long kOverlayDevice = 5151;

// A recorder of 4 analog and 2 digital channels drawing OSD text; channel 1 has its title at the
// left bottom, the time at the top, mask 0 shown and two OSD lines.
void fillRecord(tagTavu_ChannelTitleConfig* r)
{
    std::memset(r, 0, sizeof *r);
    r->bOsdSupport = 1;
    r->nAnalogChannels = 4;
    r->nDigitalChannels = 2;
    for (int c = 0; c < 6; ++c) {
        CRecordText::write(r->stChannelName.szName[c], QStringLiteral("Cam %1").arg(c + 1));
        CRecordText::write(r->stChannel[c].szTitle, QStringLiteral("Title %1").arg(c + 1));
    }
    tagTavu_ChannelOverlay& e = r->stChannel[1];
    e.stTitle = {{}, 4096, 4096, 0, 0, 0, 1, {}};
    e.stTime = {{}, 0, 0, 0, 0, 0, 1, {}};
    e.stMask[0] = {{}, 2048, 2048, 4096, 4096, 0, 1, {}};
    e.stMask[1] = {{}, 100, 100, 900, 900, 0, 0, {}};
    tagTavu_OSDInfoConfig& osd = r->stOSDInfo.stOSDInfo[1];
    osd.nX = 1000;
    osd.nY = 1000;
    osd.bShow = 1;
    CRecordText::write(osd.szLines[0], QStringLiteral("Gate"));
    CRecordText::write(osd.szLines[1], QStringLiteral("North side"));
    r->nTransparency = 180;
    r->bRecordStatus = 1;
    r->nResolutionCount = 3;
    CRecordText::write(r->szResolution[0], QStringLiteral("1920*1080"));
    CRecordText::write(r->szResolution[1], QStringLiteral("1280*720"));
    CRecordText::write(r->szResolution[2], QStringLiteral("1920*108"));
    r->nOutWidth = 1920;
    r->nOutHeight = 1080;
    r->nYear = 2024;
    r->nMonth = 3;
    r->nDay = 5;
    r->nHour = 9;
    r->nMinute = 7;
    r->nSecond = 3;
}

// A press, a move and a release with the left button, in global coordinates as the labels read them.
void dragBy(QWidget* w, const QPoint& by)
{
    const QPoint start = w->mapToGlobal(QPoint(2, 2));
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(2, 2) + by, start + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(2, 2) + by, start + by, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

class TestOverlayPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<COutputModeConfig> m_page;

    tagTavu_ChannelTitleConfig* rec() { return m_page->record(); }
    Ui::CEncodeOverlayConfig* ui() { return m_page->form(); }
    void load(int nChannel = 1, int nResult = 1)
    {
        bind(kOverlayDevice, nChannel);
        m_page->onUpdateConfig(Tavu_Cfg_ChannelTitle, kOverlayDevice, nChannel, m_page->configBuffer(), nResult);
    }
    QByteArray bytes() { return QByteArray(m_page->configBuffer(), m_page->configLength()); }
    QByteArray save()
    {
        SentRecords sent(m_page.get());
        m_page->onSaveConfig();
        m_page->onNotifySavedResult(Tavu_Cfg_ChannelTitle, 1);
        return sent.records.isEmpty() ? QByteArray() : sent.records.first().second;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
        QVERIFY(QDir().mkpath(m_dir.path() + "/capture"));
        CGlobalLogic::Instance();
        QCOMPARE(Tavu_Client_SetCapturePath(QString(m_dir.path() + "/capture").toLocal8Bit().constData()),
                 int(Tavu_Result_Success));
    }
    void cleanupTestCase()
    {
        m_page.reset();
        restoreFrame();
    }
    void init()
    {
        clearToast();
        bind(kOverlayDevice, 1);
        CConfigPageBase::_commonInfo.nChannelNum = 4;
        CConfigPageBase::_commonInfo.nExtChannelNum = 2;
        m_page.reset(new COutputModeConfig);
        m_page->resize(1100, 650);
        fillRecord(rec());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), kWaitMs));
    }
    void cleanup() { m_page.reset(); }

    void pictureCoords_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("back");
        QTest::newRow("origin") << 0 << 550 << 0 << 0;
        QTest::newRow("middle") << 4096 << 550 << 275 << 4096;
        QTest::newRow("edge") << 8192 << 550 << 550 << 8192;
        QTest::newRow("truncated") << 100 << 550 << 6 << 89;
        QTest::newRow("negative is the edge") << -500 << 550 << 0 << 0;
        QTest::newRow("beyond is the edge") << 9000 << 550 << 550 << 8192;
        QTest::newRow("empty axis") << 4096 << 0 << 0 << 0;
    }
    void pictureCoords()
    {
        QFETCH(int, value);
        QFETCH(int, size);
        QFETCH(int, screen);
        QFETCH(int, back);
        QCOMPARE(CPictureCoords::toScreen(value, size), screen);
        QCOMPARE(CPictureCoords::toPicture(screen, size), back);
        // Pixels outside the picture are stored as its edges, never negative or above 8192.
        QCOMPARE(CPictureCoords::toPicture(-40, 550), 0);
        QCOMPARE(CPictureCoords::toPicture(600, 550), 8192);
        const QRect area(20, 30, 512, 256);
        QCOMPARE(CPictureCoords::pointToScreen(2048, 4096, area), QPoint(20 + 128, 30 + 128));
        QCOMPARE(CPictureCoords::pointToPicture(CPictureCoords::pointToScreen(2048, 4096, area), area),
                 QPoint(2048, 4096));
    }

    void timeText_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("text");
        QTest::newRow("ymd dot 24h") << 0 << 0 << 0 << 9 << "2024.3.5 9:7:3";
        QTest::newRow("mdy dash") << 1 << 1 << 0 << 23 << "3-5-2024 23:7:3";
        QTest::newRow("dmy slash") << 2 << 2 << 0 << 0 << "5/3/2024 0:7:3";
        QTest::newRow("unknown separator") << 0 << 7 << 0 << 9 << "202435 9:7:3";
        QTest::newRow("unknown order") << 5 << 0 << 0 << 9 << " 9:7:3";
        QTest::newRow("unknown format") << 0 << 0 << 4 << 9 << "2024.3.5 ";
        QTest::newRow("12h morning") << 0 << 0 << 1 << 9 << "2024.3.5 9:7:3 AM";
        QTest::newRow("12h hour 0") << 0 << 0 << 1 << 0 << "2024.3.5 0:7:3 AM";
        QTest::newRow("12h hour 12") << 0 << 0 << 1 << 12 << "2024.3.5 12:7:3 AM";
        QTest::newRow("12h afternoon") << 0 << 0 << 1 << 13 << "2024.3.5 1:7:3 PM";
        QTest::newRow("12h last hour") << 0 << 0 << 1 << 23 << "2024.3.5 11:7:3 PM";
    }
    void timeText()
    {
        QFETCH(int, order);
        QFETCH(int, separator);
        QFETCH(int, format);
        QFETCH(int, hour);
        QFETCH(QString, text);
        tagTavu_ChannelTitleConfig& r = *rec();
        r.nDateFormat = order;
        r.nDateSeparator = separator;
        r.nTimeFormat = format;
        r.nHour = hour;
        QCOMPARE(COutputModeConfig::timeText(r), text);
    }

    // Which rows show, by the record's flags and the channel bound. A channel the record does not
    // count leaves the rows of the load before; one past the record's entries shows none of a
    // channel's.
    void visibility_data()
    {
        QTest::addColumn<int>("before"); // the channel loaded first, -2: none
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("combined");
        QTest::addColumn<bool>("osdFlag");
        QTest::addColumn<QString>("rows"); // name, display, mask, osd, device, name dialog, resolution
        QTest::newRow("analog") << -2 << 1 << false << true << "1111000";
        QTest::newRow("analog, no OSD") << -2 << 1 << false << false << "1110000";
        QTest::newRow("last analog") << -2 << 3 << false << true << "1111000";
        QTest::newRow("first digital") << -2 << 4 << false << true << "1000000";
        QTest::newRow("last digital, after the device") << -1 << 5 << false << true << "1000000";
        QTest::newRow("device") << -2 << -1 << false << true << "0000111";
        QTest::newRow("device, after an analog channel") << 1 << -1 << false << true << "0000111";
        QTest::newRow("combined, device") << -2 << -1 << true << true << "1111101";
        QTest::newRow("combined, digital") << -2 << 5 << true << false << "1110100";
        QTest::newRow("uncounted, after an analog channel") << 1 << 6 << false << true << "1111000";
        QTest::newRow("uncounted, after the device") << -1 << 6 << false << true << "0000100";
        QTest::newRow("past the entries, after an analog channel") << 1 << 64 << false << true << "0000000";
        QTest::newRow("past the entries, after the device") << -1 << 64 << false << true << "0000100";
    }
    void visibility()
    {
        QFETCH(int, before);
        QFETCH(int, channel);
        QFETCH(bool, combined);
        QFETCH(bool, osdFlag);
        QFETCH(QString, rows);
        rec()->bCombined = combined ? 1 : 0;
        rec()->bOsdSupport = osdFlag ? 1 : 0;
        if (before > -2)
            load(before);
        load(channel);
        QString shown;
        for (QWidget* w : {static_cast<QWidget*>(ui()->lineEditChannelName), static_cast<QWidget*>(ui()->checkBoxEnableTime),
                           static_cast<QWidget*>(ui()->toolButtonAddReginMask), static_cast<QWidget*>(ui()->btnSetOsd),
                           static_cast<QWidget*>(ui()->checkBoxAntiShake),
                           static_cast<QWidget*>(ui()->toolButtonChannelNameSetting),
                           static_cast<QWidget*>(ui()->comboBoxResolution)})
            shown += w->isHidden() ? '0' : '1';
        QCOMPARE(shown, rows);
        QVERIFY(ui()->horizontalSliderTransparency->isHidden());
        // Saving any of these sends the record.
        QVERIFY(!save().isEmpty());
    }

    // Loading places the labels and masks from the record; an unedited save keeps every position
    // and name byte and renders only the bitmaps.
    void loadPlacesAndUneditedSaveKeeps()
    {
        rec()->stChannel[1].stTitle.nLeft = 8192; // right edge: the label ends at the area's right
        rec()->stChannel[1].stTitle.nTop = 8192;  // bottom edge: the label ends at the bottom
        load(1);
        const QRect area = m_page->getVideoArea();
        QCOMPARE(area.size(), QSize(scaled(550), scaled(500)));
        COverplayOSDWidget* title = m_page->titleLabel();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->getName(), QString("Title 2"));
        QCOMPARE(title->geometry().right(), area.right());
        QCOMPARE(title->geometry().bottom(), area.bottom());
        QCOMPARE(title->height(), scaled(24));
        QCOMPARE(m_page->timeLabel()->getName(), QString("2024.3.5 9:7:3"));
        QCOMPARE(m_page->timeLabel()->pos(), area.topLeft());
        QVERIFY(m_page->osdPreview()->isVisible());
        QCOMPARE(m_page->osdPreview()->lineCount(), 4);
        const int l = CPictureCoords::toScreen(2048, area.width()), r = CPictureCoords::toScreen(4096, area.width());
        const int t = CPictureCoords::toScreen(2048, area.height()), b = CPictureCoords::toScreen(4096, area.height());
        QCOMPARE(m_page->mask(0)->geometry(), QRect(area.x() + l, area.y() + t, r - l, b - t));
        QVERIFY(m_page->mask(0)->isVisible());
        QVERIFY(!m_page->mask(1)->isVisible());
        QVERIFY(ui()->checkBoxReginMaskOverLay->isChecked());
        QVERIFY(ui()->toolButtonAddReginMask->isEnabled());
        QCOMPARE(ui()->lineEditChannelName->text(), QString("Cam 2"));
        QCOMPARE(ui()->label_5->text(), QString("180"));
        ui()->horizontalSliderTransparency->setValue(200); // the load tied the hidden slider to its label
        QCOMPARE(ui()->label_5->text(), QString("200"));
        ui()->horizontalSliderTransparency->setValue(180);

        const QByteArray before = bytes();
        const QByteArray sent = save();
        QCOMPARE(sent.size(), int(sizeof(tagTavu_ChannelTitleConfig)));
        const int osdBitmap = int(offsetof(tagTavu_ChannelTitleConfig, stOsdBitmap));
        const int decoder = int(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig));
        const int osdMode = int(offsetof(tagTavu_ChannelTitleConfig, nOsdMode));
        const int osdCopy = int(offsetof(tagTavu_ChannelTitleConfig, stOSDInfo) + sizeof(tagTavu_OSDInfoConfig)
                                + offsetof(tagTavu_OSDInfoConfig, bShowCopy));
        QCOMPARE(diffOutside(sent, before, {{osdBitmap, decoder}, {osdMode, osdMode + 4}, {osdCopy, osdCopy + 1}}),
                 QString());
        const auto* sentRecord = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(sent.constData());
        QCOMPARE(sentRecord->stTitleBitmap.nHeight, 24);
        QVERIFY(sentRecord->stTitleBitmap.nWidth > 0 && sentRecord->stTitleBitmap.nWidth % 8 == 0);
        QCOMPARE(sentRecord->stOsdBitmap.nHeight, 96);
        QCOMPARE(sentRecord->nOsdMode, 4);
    }

    // Moved labels and masks are stored in picture coordinates, kept within 0..8192.
    void dragsAreStoredInPictureCoordinates()
    {
        load(1);
        const QRect area = m_page->getVideoArea();
        COverplayOSDWidget* time = m_page->timeLabel();
        dragBy(time, QPoint(area.width() / 2, area.height() / 4));
        QCOMPARE(time->pos(), area.topLeft() + QPoint(area.width() / 2, area.height() / 4));
        // Dragged far beyond the right and bottom: held at the area's edges.
        COverplayOSDWidget* title = m_page->titleLabel();
        dragBy(title, QPoint(5000, 5000));
        QCOMPARE(title->geometry().right(), area.right());
        QCOMPARE(title->geometry().bottom(), area.bottom());
        m_page->mask(0)->setGeometry(area.x() + area.width() / 2, area.y(), area.width() / 2, area.height() / 2);
        m_page->mask(0)->setGeometry(area.x() - 30, area.y(), area.width() / 2, area.height() / 2); // left of it
        m_page->onAddReginMask(); // shows mask 1 where it was
        QVERIFY(m_page->mask(1)->isVisible());

        const QByteArray sent = save();
        const auto* r = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(sent.constData());
        const tagTavu_ChannelOverlay& e = r->stChannel[1];
        QCOMPARE(e.stTime.nLeft, 4096);
        QCOMPARE(e.stTime.nTop, CPictureCoords::toPicture(area.height() / 4, area.height()));
        QCOMPARE(e.stTitle.nLeft, CPictureCoords::toPicture(area.width() - title->width(), area.width()));
        QCOMPARE(e.stTitle.nTop, CPictureCoords::toPicture(area.height() - title->height(), area.height()));
        QCOMPARE(e.stMask[0].nLeft, 0); // a negative position is not stored
        QCOMPARE(e.stMask[0].nRight, CPictureCoords::toPicture(area.width() / 2 - 30, area.width()));
        QCOMPARE(e.stMask[0].nBottom, 4096);
        QCOMPARE(int(e.stMask[0].bShow), 1);
        QCOMPARE(int(e.stMask[1].bShow), 1);
        QCOMPARE(e.stMask[1].nLeft, CPictureCoords::toPicture(m_page->mask(1)->x() - area.x(), area.width()));

        // A closed mask is stored as not shown with its rectangle; unticking the overlay hides all.
        m_page->mask(1)->onClose();
        const QByteArray second = save();
        const auto* r2 = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(second.constData());
        QCOMPARE(int(r2->stChannel[1].stMask[1].bShow), 0);
        QCOMPARE(int(r2->stChannel[1].stMask[0].bShow), 1);
        ui()->checkBoxReginMaskOverLay->setChecked(false);
        QVERIFY(!ui()->toolButtonAddReginMask->isEnabled());
        QVERIFY(!m_page->mask(0)->isVisible());
        const QByteArray last = save();
        for (const tagTavu_OverlayBlock& m : reinterpret_cast<const tagTavu_ChannelTitleConfig*>(last.constData())->stChannel[1].stMask)
            QCOMPARE(int(m.bShow), 0);
    }

    // Typed names: refused ones revert to the last accepted name; accepted ones are written with
    // their terminator and give the title label its text.
    void channelName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("toastText");
        QTest::newRow("plain") << "Front door" << "Front door" << "";
        QTest::newRow("backslash") << "a\\b" << "Cam 2" << "Unsupport character";
        QTest::newRow("quote") << "a\"b" << "Cam 2" << "Unsupport character";
        QTest::newRow("42 bytes") << QString(42, 'x') << QString(42, 'x') << "";
        QTest::newRow("43 bytes") << QString(43, 'x') << "Cam 2" << "";
        QTest::newRow("14 ideographs") << QString(14, QChar(0x4E2D)) << QString(14, QChar(0x4E2D)) << "";
        QTest::newRow("15 ideographs") << QString(15, QChar(0x4E2D)) << "Cam 2" << "";
    }
    void channelName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, toastText);
        QTextCodec* before = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        load(1);
        ui()->lineEditChannelName->setMaxLength(100);
        ui()->lineEditChannelName->setText(typed);
        QCOMPARE(ui()->lineEditChannelName->text(), kept);
        QCOMPARE(toast(), toastText);
        const QByteArray sent = save();
        const auto* r = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(sent.constData());
        QCOMPARE(CRecordText::read(r->stChannelName.szName[1]), kept);
        QCOMPARE(m_page->titleLabel()->getName(), kept == "Cam 2" ? QString("Title 2") : kept);
        QTextCodec::setCodecForLocale(before);
    }

    // A name from the device is shown as it came, however long, and goes back as its bytes when
    // it was not edited; it can still be shortened.
    void loadedNameIsKept()
    {
        QTextCodec* before = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        char* slot = rec()->stChannelName.szName[1];
        std::memset(slot, 'n', 64); // 64 bytes without a terminator
        load(1);
        QCOMPARE(ui()->lineEditChannelName->text(), QString(64, 'n'));
        QCOMPARE(QByteArray(reinterpret_cast<const tagTavu_ChannelTitleConfig*>(save().constData())->stChannelName.szName[1], 64),
                 QByteArray(64, 'n'));
        ui()->lineEditChannelName->setText(QString(50, 'n'));
        QCOMPARE(ui()->lineEditChannelName->text(), QString(50, 'n'));
        QCOMPARE(CRecordText::read(reinterpret_cast<const tagTavu_ChannelTitleConfig*>(save().constData())->stChannelName.szName[1]),
                 QString(50, 'n'));
        // Another channel's load shows that channel's name, not the one typed before.
        load(2);
        QCOMPARE(ui()->lineEditChannelName->text(), QString("Cam 3"));
        QTextCodec::setCodecForLocale(before);
    }

    // The resolution row: the last text the current resolution begins with is chosen; none chosen
    // writes nothing; a choice is split at the "*".
    void resolutions()
    {
        load(-1);
        QCOMPARE(ui()->comboBoxResolution->currentIndex(), 2); // "1920*108" is a prefix too, and last
        ui()->comboBoxResolution->setCurrentIndex(1);
        const QByteArray first = save();
        const auto* r = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(first.constData());
        QCOMPARE(r->nOutWidth, 1280);
        QCOMPARE(r->nOutHeight, 720);
        // None matches: the first stays chosen, and is what a save writes.
        rec()->nOutWidth = 640;
        rec()->nOutHeight = 480;
        load(-1);
        QCOMPARE(ui()->comboBoxResolution->currentIndex(), 0);
        const QByteArray second = save();
        const auto* r2 = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(second.constData());
        QCOMPARE(r2->nOutWidth, 1920);
        QCOMPARE(r2->nOutHeight, 1080);
        // An empty text is no resolution, though every text begins with it.
        rec()->nResolutionCount = 4;
        rec()->szResolution[3][0] = '\0';
        load(-1);
        QCOMPARE(ui()->comboBoxResolution->count(), 4);
        QCOMPARE(ui()->comboBoxResolution->currentIndex(), 2);
        int w = 0, h = 0;
        COutputModeConfig::splitResolution("800", &w, &h);
        QCOMPARE(QPoint(w, h), QPoint(800, 800));
        COutputModeConfig::splitResolution("abc*720", &w, &h);
        QCOMPARE(QPoint(w, h), QPoint(0, 720));
    }

    // "Region Mask Overlay" ticks when a mask of the channel is shown, and "+" is usable exactly then.
    void maskBoxFollowsTheMasks()
    {
        rec()->stChannel[2].stMask[3].bShow = 1;
        rec()->stChannel[2].stMask[3].nRight = rec()->stChannel[2].stMask[3].nBottom = 8192;
        for (int channel : {0, 2, 0}) {
            load(channel);
            const bool any = channel == 2;
            QCOMPARE(ui()->checkBoxReginMaskOverLay->isChecked(), any);
            QCOMPARE(ui()->toolButtonAddReginMask->isEnabled(), any);
            for (int m = 0; m < 4; ++m)
                QCOMPARE(m_page->mask(m)->isVisible(), any && m == 3);
        }
    }

    // A failed read leaves only Cancel usable and sends nothing; counts from the record are clamped
    // to its entries. A second, successful read makes the page usable again.
    void failedReadAndWildCounts()
    {
        rec()->nAnalogChannels = 1000;
        rec()->nDigitalChannels = -5;
        rec()->nResolutionCount = 1 << 30;
        load(-1, 0);
        QVERIFY(!ui()->checkBoxAntiShake->isEnabled());
        QVERIFY(m_page->cancelButton()->isEnabled());
        QVERIFY(!ui()->comboBoxCho->isEnabled());
        QVERIFY(!m_page->okButton()->isEnabled());
        QCOMPARE(ui()->comboBoxCho->count(), 64 + 1);
        QCOMPARE(ui()->comboBoxResolution->count(), 32);
        QVERIFY(save().isEmpty());
        load(-1, 1);
        QVERIFY(ui()->comboBoxCho->isEnabled());
        QVERIFY(ui()->checkBoxAntiShake->isEnabled());
        QVERIFY(!save().isEmpty());
    }

    // A failed first read draws the zeroed buffer: no channel to list. The next good read of the
    // same device lists the record's channels.
    void channelListAfterAFailedRead()
    {
        const QByteArray filled = bytes();
        std::memset(m_page->configBuffer(), 0, size_t(m_page->configLength()));
        load(1, 0);
        QCOMPARE(ui()->comboBoxCho->count(), 0);
        std::memcpy(m_page->configBuffer(), filled.constData(), size_t(filled.size()));
        load(1, 1);
        QCOMPARE(ui()->comboBoxCho->count(), 7); // "1" to "6" and "ALL"
        QCOMPARE(ui()->comboBoxCho->currentText(), QString("2"));
    }

    // The channel list counts the record's channels, not the device's; a channel it does not list
    // leaves the current item.
    void channelList_data()
    {
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("3 + 1") << 3 << 1 << QStringList{"1", "2", "3", "4", "ALL"};
        QTest::newRow("0 + 2") << 0 << 2 << QStringList{"1", "2", "ALL"};
        QTest::newRow("one channel: no ALL") << 1 << 0 << QStringList{"1"};
        QTest::newRow("none") << 0 << 0 << QStringList{};
    }
    void channelList()
    {
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(QStringList, items);
        rec()->nAnalogChannels = analog;
        rec()->nDigitalChannels = digital;
        QSignalSpy asked(m_page.get(), &CConfigPageBase::updateConfigByChannelChanged);
        load(1);
        QStringList texts;
        for (int i = 0; i < ui()->comboBoxCho->count(); ++i)
            texts << ui()->comboBoxCho->itemText(i);
        QCOMPARE(texts, items);
        const QString current = items.size() > 1 ? QString("2") : items.value(0);
        QCOMPARE(ui()->comboBoxCho->currentText(), current);
        load(40);
        QCOMPARE(ui()->comboBoxCho->currentText(), current);
        if (items.size() > 1) {
            load(-1);
            QCOMPARE(ui()->comboBoxCho->currentText(), QString("ALL"));
        }
        QVERIFY(asked.isEmpty()); // loading never asks for another channel
    }

    // The whole device's name dialog and a channel's OSD text dialog stand alone (no parent).
    void dialogsStandAlone()
    {
        QStringList seen;
        QSize nameSize;
        auto closeNext = [&] {
            QTimer::singleShot(0, [&] {
                QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d)
                    return;
                seen << QString::fromLatin1(d->metaObject()->className()) + (d->parentWidget() ? " in a parent" : "");
                if (qobject_cast<CChannelNameSet*>(d))
                    nameSize = d->size();
                // Closed before it is mapped, it would be given the focus unmapped.
                if (!QTest::qWaitForWindowExposed(d, kWaitMs))
                    seen << QStringLiteral("not shown");
                d->reject();
            });
        };
        load(-1);
        closeNext();
        QTest::mouseClick(ui()->toolButtonChannelNameSetting, Qt::LeftButton);
        load(1);
        closeNext();
        QTest::mouseClick(ui()->btnSetOsd, Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"CChannelNameSet", "COsdInfoDlg"}));
        QCOMPARE(nameSize.width(), scaled(550)); // its height is at least what its rows need
    }

    // A channel whose name row alone shows (a digital one) gives its name to the title label made
    // for an earlier channel: the title bitmap of its save is drawn from that name, and no position
    // is written.
    void nameRowOnlyTitlesFromName()
    {
        load(1);
        QCOMPARE(m_page->titleLabel()->getName(), QString("Title 2"));
        const tagTavu_ChannelOverlay entry = rec()->stChannel[4];
        load(4);
        QCOMPARE(m_page->titleLabel()->getName(), QString("Cam 5"));
        QVERIFY(m_page->titleLabel()->isHidden());
        const QByteArray sent = save();
        const auto* r = reinterpret_cast<const tagTavu_ChannelTitleConfig*>(sent.constData());
        int width = 0;
        const QByteArray rows = CTitleBitmap::renderTitle(QStringLiteral("Cam 5"), &width);
        QCOMPARE(r->stTitleBitmap.nWidth, width);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r->stTitleBitmap.byRows), rows.size()), rows);
        QVERIFY(std::memcmp(&r->stChannel[4], &entry, sizeof entry) == 0);
        QCOMPARE(CRecordText::read(r->stChannelName.szName[4]), QString("Cam 5"));
    }

    // Snapshots: shown scaled into the picture area; the one shown before is deleted when another
    // arrives or the page hides, only inside the capture folder, never the one just loaded.
    void snapshotFiles()
    {
        const QString folder = m_dir.path() + "/capture";
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString first = folder + "/a.jpg", second = folder + "/b.jpg", outside = m_dir.path() + "/c.jpg";
        for (const QString& f : {first, second, outside})
            QVERIFY(image.save(f));
        m_page->onUpdateCapturePic(first);
        QCOMPARE(ui()->Video->pixmap(Qt::ReturnByValue).size(), ui()->Video->size());
        m_page->onUpdateCapturePic(first); // the same file again stays
        QVERIFY(QFile::exists(first));
        m_page->onUpdateCapturePic(second);
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        m_page->onUpdateCapturePic(outside);
        QVERIFY(!QFile::exists(second));
        m_page->hide();
        QVERIFY(QFile::exists(outside)); // not the client's folder
        QVERIFY(ui()->Video->pixmap(Qt::ReturnByValue).isNull());
        // A snapshot for a hidden page is not taken.
        QVERIFY(image.save(first));
        m_page->onUpdateCapturePic(first);
        QVERIFY(m_page->pictureFile().isEmpty());
    }

    // The channel name dialog: one edit per channel (at most 64), the length toast, and only edited
    // names written, cut on a character boundary of the local encoding.
    void nameDialog_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("63 ascii") << QByteArray("UTF-8") << QString(63, 'a') << false << QByteArray(63, 'a');
        QTest::newRow("64 ascii") << QByteArray("UTF-8") << QString(64, 'a') << true << QByteArray(63, 'a');
        const QString han(22, QChar(0x4E2D)); // 66 bytes of UTF-8, 44 of GBK
        QTest::newRow("22 ideographs utf-8") << QByteArray("UTF-8") << han << true
                                             << QString(21, QChar(0x4E2D)).toUtf8();
        QTest::newRow("22 ideographs gbk") << QByteArray("GBK") << han << false
                                           << QTextCodec::codecForName("GBK")->fromUnicode(han);
        QTest::newRow("32 ideographs gbk") << QByteArray("GBK") << QString(32, QChar(0x4E2D)) << true
                                           << QTextCodec::codecForName("GBK")->fromUnicode(QString(31, QChar(0x4E2D)));
    }
    void nameDialog()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QFETCH(QByteArray, stored);
        QTextCodec* before = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(codec));
        tagTavu_ChannelNameConfigAll names;
        std::memset(&names, 'z', sizeof names); // names without terminators
        CChannelNameSet dialog;
        dialog.setDataInfo(&names, nullptr, nullptr, 500, 4, 2);
        QCOMPARE(dialog.channelCount(), 64);
        QCOMPARE(dialog.nameEdit(0)->text(), QString(64, 'z'));
        clearToast();
        dialog.nameEdit(3)->setText(typed);
        dialog.nameEdit(3)->setModified(true);
        QCOMPARE(!toast().isEmpty(), warned);
        if (warned)
            QCOMPARE(toast(), QString("The channel name is too long!"));
        tagTavu_ChannelNameConfigAll out;
        dialog.getDataInfo(&out);
        QCOMPARE(QByteArray(out.szName[3]), stored);
        QCOMPARE(QByteArray(out.szName[2], 64), QByteArray(64, 'z')); // not edited
        QCOMPARE(QByteArray(out.szName[63], 64), QByteArray(64, 'z'));
        QTextCodec::setCodecForLocale(before);
    }

    // The labels' drag bounds and the OSD preview's text.
    void labels()
    {
        QWidget parent;
        parent.resize(400, 300);
        COverplayOSDWidget label(&parent, COverplayOSDWidget::ChannelTitle);
        label.setGeometry(10, 10, 600, 24); // wider than the area
        label.setPicRect(20, 20, 300, 200, "wide");
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, kWaitMs));
        dragBy(&label, QPoint(-100, 500));
        QCOMPARE(label.pos(), QPoint(20 + 300 - 600, 20 + 200 - 24)); // the largest bound wins
        QCOMPARE(label.recordedCorner(), label.pos());
        // A label that fits stops with its edges on the area's edges.
        label.setGeometry(30, 30, 100, 24);
        label.setPicRect(20, 20, 300, 200, "narrow");
        dragBy(&label, QPoint(1000, 1000));
        QCOMPARE(label.geometry().right() + 1, 20 + 300);
        QCOMPARE(label.geometry().bottom() + 1, 20 + 200);
        dragBy(&label, QPoint(-1000, -1000));
        QCOMPARE(label.pos(), QPoint(20, 20));
        QCOMPARE(label.recordedCorner(), QPoint(20, 20));

        tagTavu_OSDInfoConfig entry;
        std::memset(&entry, 0, sizeof entry);
        CRecordText::write(entry.szLines[0], QStringLiteral("abc"));
        CRecordText::write(entry.szLines[2], QStringLiteral("abcdef"));
        CRecordText::write(entry.szLines[3], QStringLiteral("uvwxyz"));
        std::memset(entry.szLines[4], 'q', 64); // beyond the lines drawn
        COsdInfoWidget osd(&parent);
        osd.setPicRect(0, 0, 300, 200, 4, &entry);
        QCOMPARE(osd.measuredText(), QString("abcdef"));
        QCOMPARE(osd.line(3), QString("uvwxyz"));

        CRegionalCoverageWidget closable(QRect(0, 0, 300, 200), &parent, true);
        CRegionalCoverageWidget plain(QRect(0, 0, 300, 200), &parent, false);
        QCOMPARE(closable.colour(), QColor(255, 255, 255));
        QVERIFY(closable.closeButton());
        QCOMPARE(plain.colour(), QColor(0, 255, 0));
        QVERIFY(!plain.closeButton());
    }
};

KESTO_TEST(TestOverlayPage)
#include "tst_overlaypage.moc"
