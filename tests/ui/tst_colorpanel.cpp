/*
 * Checks how the panel converts between its own sliders, which run up to 100, and the library's
 * scale up to 128, and what it reports when sliders or buttons are used. Values enter through
 * setCurrentColor on the library scale, stand on the sliders on the panel scale and leave through
 * the signals on the library scale again, so a round trip can lose a little. Spies record the
 * signals, and take() empties a spy as it reads it, so the next check sees only newer ones.
 */
#include "testregistry.h"

#include "VideoWnd/ccolorcontrolwidget.h"
#include "core/cmainini.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QScreen>
#include <QTest>

// The colour sliders panel: its two scales and what it reports.
class TestColorPanel : public QObject
{
    Q_OBJECT

    static QSlider* slider(CColorControlWidget& panel, const char* name)
    {
        return panel.findChild<QSlider*>(name);
    }
    static QList<QVariantList> take(QSignalSpy& spy)
    {
        QList<QVariantList> out(spy.begin(), spy.end());
        spy.clear();
        return out;
    }

private slots:
    // Both directions drop the fraction. 65 * 100 / 128 is 50.78 and becomes 50, which returns as
    // 64; 127 becomes 99, and 99 * 128 / 100 is 126.72, so it returns as 126.
    void scaleConversions_data()
    {
        QTest::addColumn<int>("library");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("back"); // the panel value on the library's scale again
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 0;
        QTest::newRow("64 default") << 64 << 50 << 64;
        QTest::newRow("65 truncated") << 65 << 50 << 64;
        QTest::newRow("127") << 127 << 99 << 126;
        QTest::newRow("128") << 128 << 100 << 128;
    }
    void scaleConversions()
    {
        QFETCH(int, library);
        QFETCH(int, panel);
        QFETCH(int, back);
        QCOMPARE(CColorControlWidget::toPanelScale(library), panel);
        QCOMPARE(CColorControlWidget::toLibraryScale(panel), back);
    }

    void panelToLibraryEnds()
    {
        QCOMPARE(CColorControlWidget::toLibraryScale(1), 1);
        QCOMPARE(CColorControlWidget::toLibraryScale(50), 64);
        QCOMPARE(CColorControlWidget::toLibraryScale(100), 128);
    }

    // setCurrentColor never reports; a slider change reports all four values in the fixed order.
    void reportsOnTheLibraryScale()
    {
        CColorControlWidget panel;
        // The panel is its form: it answers to the form's name too.
        QCOMPARE(panel.qt_metacast("Ui::CColorControl"), static_cast<void*>(static_cast<Ui::CColorControl*>(&panel)));
        QCOMPARE(panel.m_chromaSlider->parentWidget()->objectName(), QString("CColorControl"));
        QSlider* brightness = slider(panel, "m_chromaSlider");
        QSlider* contrast = slider(panel, "m_contrastSlider");
        QSlider* saturation = slider(panel, "m_saturationSlider");
        QSlider* hue = slider(panel, "m_hueSlider");
        QVERIFY(brightness && contrast && saturation && hue);
        QCOMPARE(panel.findChild<QLabel*>("m_chromaValue")->text(), QString("64"));
        // On a new panel label and slider differ: the label reads 64 while the slider stands at
        // its minimum of 1.
        QCOMPARE(brightness->value(), 1);

        QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
        panel.setCurrentColor(64, 0, 200, 65);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(brightness->value(), 50);
        QCOMPARE(contrast->value(), 1);     // 0 is raised to the slider's minimum
        QCOMPARE(saturation->value(), 100); // above 128 shows as 100
        QCOMPARE(hue->value(), 50);
        QCOMPARE(panel.findChild<QLabel*>("m_saturationValue")->text(), QString("100"));

        brightness->setValue(100);
        // The report is worked out from the slider positions, not from the numbers passed in:
        // contrast 0 was raised to 1 and reports 1, saturation 200 stands at 100 and reports 128,
        // and hue 65 stands at 50 and reports 64.
        QCOMPARE(take(changed), (QList<QVariantList>{{128, 1, 128, 64}}));
        hue->setValue(75);
        QCOMPARE(take(changed), (QList<QVariantList>{{128, 1, 128, 96}}));
    }

    void resetAndSetDefault()
    {
        CColorControlWidget panel;
        panel.setCurrentColor(64, 64, 64, 64);
        QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
        QSignalSpy reset(&panel, &CColorControlWidget::defaultColor);
        QSignalSpy setDefault(&panel, &CColorControlWidget::colorDefault);
        QPushButton* resetButton = nullptr;
        QPushButton* setDefaultButton = nullptr;
        // Both buttons share one object name, so only the text tells them apart; a button with any
        // other text than Reset counts as the second one.
        for (QPushButton* b : panel.findChildren<QPushButton*>()) {
            QCOMPARE(b->objectName(), QString("ColorToolButton"));
            (b->text() == "Reset" ? resetButton : setDefaultButton) = b;
        }
        QVERIFY(resetButton && setDefaultButton);
        QVERIFY(setDefaultButton->isHidden());

        // Already at the middle: still one report of the defaults, then the reset.
        QStringList order;
        // Two spies cannot show which signal came first, so both connections write into one list.
        connect(&panel, &CColorControlWidget::colorChanged, this, [&order] { order << "colour"; });
        connect(&panel, &CColorControlWidget::defaultColor, this, [&order] { order << "default"; });
        resetButton->click();
        QCOMPARE(take(changed), (QList<QVariantList>{{64, 64, 64, 64}}));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(order, (QStringList{"colour", "default"}));

        slider(panel, "m_contrastSlider")->setValue(20);
        // Drops the report made by moving the slider, so that the next check counts only what the
        // reset sends.
        changed.clear();
        resetButton->click();
        QCOMPARE(take(changed), (QList<QVariantList>{{64, 64, 64, 64}}));
        QCOMPARE(slider(panel, "m_contrastSlider")->value(), 50);

        slider(panel, "m_hueSlider")->setValue(10);
        changed.clear();
        // click() needs the button to be enabled but not visible, so it works on this hidden one.
        setDefaultButton->click();
        // Hue 10 is 12.8 on the library scale and becomes 12; the other three still stand at 50
        // and give 64.
        QCOMPARE(take(setDefault), (QList<QVariantList>{{64, 64, 64, 12}}));
        QCOMPARE(changed.count(), 0);
    }

    // Every resize puts the panel in the middle of its screen.
    void placedInTheScreenMiddle()
    {
        CColorControlWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        QVERIFY(panel.screen());
        const QRect screen = panel.screen()->geometry();
        for (const QSize& size : {QSize(300, 200), QSize(451, 301)}) {
            panel.resize(size);
            // A resize may take effect later, so the size is awaited before the position is read.
            // The offsets are cut to whole pixels: on a screen 1920 wide, a width of 451 gives
            // 1469 / 2 = 734.
            QTRY_COMPARE(panel.size(), size);
            QCOMPARE(panel.pos(), QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
        }
    }
};

KESTO_TEST(TestColorPanel)
#include "tst_colorpanel.moc"
