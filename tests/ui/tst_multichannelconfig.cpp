// The remote preview stream dialog: its limits step, bit-rate tables and formula, and what it
// offers and writes for a block and its limits.
#include "testregistry.h"

#include "deviceconfig/media/cmediatables.h"
#include "deviceconfig/media/cmultichannelconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog's controls, found as an operator would see them (the buttons by their texts: they are
// renamed for the style sheet).
struct DialogForm {
    // The constructor fills these by object name. The two buttons start as null because the loop
    // below assigns them only on a match, so a missing one is still caught by the final check.
    QCheckBox* checkBoxEnable;
    QComboBox *comboBoxCompression, *comboBoxResolution, *comboBoxFrameRate, *comboBoxQuality, *comboBoxBitRate;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    explicit DialogForm(QWidget* d)
    {
        checkBoxEnable = d->findChild<QCheckBox*>("checkBoxEnable");
        comboBoxCompression = d->findChild<QComboBox*>("comboBoxCompression");
        comboBoxResolution = d->findChild<QComboBox*>("comboBoxResolution");
        comboBoxFrameRate = d->findChild<QComboBox*>("comboBoxFrameRate");
        comboBoxQuality = d->findChild<QComboBox*>("comboBoxQuality");
        comboBoxBitRate = d->findChild<QComboBox*>("comboBoxBitRate");
        // The conditional picks which pointer receives the button: the text OK goes to btnOK,
        // every other text to btnCancel. With a third push button in the dialog, btnCancel would
        // hold whichever non-OK button came last.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            (b->text() == QLatin1String("OK") ? btnOK : btnCancel) = b;
        // qFatal ends the whole test program rather than one case, so the tests can use the
        // pointers without checking them.
        if (!checkBoxEnable || !comboBoxCompression || !comboBoxResolution || !comboBoxFrameRate || !comboBoxQuality
            || !comboBoxBitRate || !btnOK || !btnCancel)
            qFatal("dialog controls missing");
    }
};

} // namespace

// The first three tests call static functions with plain numbers, each fed by the _data slot of
// the same name. The later ones show a real dialog and compare its controls with the block in
// batch(), which the controls write to.
class TestMultiChannelConfig : public QObject
{
    Q_OBJECT

private:
    // A 576-line D1 block at 15 fps, GOP 2, quality 4, H.264; every codec and row allowed, no budget.
    static void prepare(CMultiChannelConfig& d)
    {
        // The values are positional, so they depend on the member order of the video structure.
        // Codec 7 is also bit 7 of the codec mask, and resolution 0 is the D1 row.
        d.batch().stVideo = {7, 0, 0, 4, 15, 0, 2};
        d.batch().bEnable = 1;
        // Bits 0 to 8 are set, one for each codec number; the resolution mask below likewise holds
        // one bit for each table row from 0 to 31.
        d.limits().dwCodecMask = 0x1ff;
        d.limits().dwResolutionMask = 0xffffffffu;
        d.limits().nEncodePower = 0;
        d.InitResolutoinData(0, false, false, false);
    }
    static QStringList texts(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    // The expected frame rate is the budget divided by the pixels of the incoming row, capped at
    // 25 or, with standard 1, at 30. The expected row is the largest picture that fits the budget
    // once, whatever the frame rate.
    void limitsStep_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qlonglong>("budget");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("outRow");
        QTest::addColumn<int>("outFps");
        QTest::newRow("no budget") << 11 << 0LL << 0 << 11 << 99;
        // 56 x 921600 divided by the 921600 pixels of row 11 gives 56, which the cap lowers to 25.
        QTest::newRow("56 x 720P: capped fps, largest row fits") << 11 << 56LL * 921600 << 0 << 23 << 25;
        QTest::newRow("30-frame cap") << 11 << 56LL * 921600 << 1 << 23 << 30;
        QTest::newRow("D1 x 25 fps: 4K is the largest picture within") << 0 << 405504LL * 25 << 0 << 24 << 25;
        QTest::newRow("budget of one D1 picture") << 0 << 405504LL << 0 << 0 << 1;
        QTest::newRow("budget below the row") << 14 << 1000000LL << 0 << -1 << -1;
        QTest::newRow("row outside the table") << 40 << 1000000LL << 0 << -1 << -1;
        // CIF has 101376 pixels, so 202752 / 101376 = 2 frames. HD1 and BCIF both have 202752
        // pixels, and the lower row number wins the tie.
        QTest::newRow("first row of the largest count: HD1 not BCIF") << 3 << 202752LL << 0 << 1 << 2;
    }
    void limitsStep()
    {
        QFETCH(int, row);
        QFETCH(qlonglong, budget);
        QFETCH(int, standard);
        // No capped result can be 99, so finding it afterwards proves that the call left the frame
        // rate alone. Both row and fps are passed by reference and overwritten.
        int fps = 99;
        CMediaTables::maxResolAndRate(row, fps, budget, standard);
        QTEST(row, "outRow");
        QTEST(fps, "outFps");
    }

    void bitRates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("table1");
        QTest::addColumn<bool>("table2");
        QTest::addColumn<bool>("h265");
        QTest::addColumn<int>("rate");
        QTest::newRow("default D1 best") << 0 << 6 << false << false << false << 2560;
        // All three flags are set here, and table 1 must still supply the rate.
        QTest::newRow("table 1 wins over table 2") << 0 << 1 << true << true << true << 384;
        QTest::newRow("table 2 wins over H.265") << 11 << 6 << false << true << true << 6096;
        QTest::newRow("H.265 NHD best") << 27 << 6 << false << false << true << 1327;
        QTest::newRow("H.265 4K_N general") << 31 << 3 << false << false << true << 2665;
        QTest::newRow("default 4K best") << 24 << 6 << false << false << false << 13312;
        // A rate of 0 means that the chosen table has no such cell; there is no fallback to
        // another table.
        QTest::newRow("table 1 has no 1080N") << 19 << 4 << true << false << false << 0;
        QTest::newRow("table 2 has no NHD") << 27 << 4 << false << true << false << 0;
        QTest::newRow("row outside") << 32 << 4 << false << false << false << 0;
        QTest::newRow("quality 0") << 0 << 0 << false << false << false << 0;
        QTest::newRow("quality 7") << 0 << 7 << false << false << false << 0;
    }
    void bitRates()
    {
        QFETCH(int, row);
        QFETCH(int, quality);
        QFETCH(bool, table1);
        QFETCH(bool, table2);
        QFETCH(bool, h265);
        QTEST(CMultiChannelConfig::tableBitRate(row, quality, table1, table2, h265), "rate");
    }

    // The expected rate is base x (fps x GOP + 9) / (maxFps x GOP + 9). The product is formed
    // before the integer division, as 39 / 59 alone would give 0.
    void formula_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("gop");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("maxFps");
        QTest::addColumn<int>("rate");
        QTest::newRow("full rate") << 1536 << 2 << 25 << 25 << 1536;
        // 15 x 2 + 9 = 39 and 25 x 2 + 9 = 59, so 59904 / 59 is cut to 1015.
        QTest::newRow("15 of 25, truncated") << 1536 << 2 << 15 << 25 << 1536 * 39 / 59;
        QTest::newRow("30-frame standard") << 1024 << 4 << 10 << 30 << 1024 * 49 / 129;
        // 13312 x 30000009 is far beyond 32 bits, so the intermediate product needs a wider type
        // even though the result is just the base.
        QTest::newRow("huge GOP does not overflow") << 13312 << 1000000 << 30 << 30 << 13312;
        // 1 x -9 + 9 = 0, and the function must answer 0 instead of dividing.
        QTest::newRow("divisor zero") << 1024 << -9 << 1 << 1 << 0;
    }
    void formula()
    {
        QFETCH(int, base);
        QFETCH(int, gop);
        QFETCH(int, fps);
        QFETCH(int, maxFps);
        QTEST(CMultiChannelConfig::bitRate(base, gop, fps, maxFps), "rate");
    }

    // Filling from the blocks: lists, selections and the computed bit rate.
    void fillsFromBlocks()
    {
        CMultiChannelConfig d;
        prepare(d);
        d.limits().dwCodecMask = (1u << 7) | (1u << 8);
        // Row 11, 720P, is allowed by the mask but larger than the block's D1, so it must be
        // absent from the list checked below.
        d.limits().dwResolutionMask = (1u << 0) | (1u << 3) | (1u << 4) | (1u << 11);
        d.batch().stVideo.nFrameRate = 40; // above the maximum: the maximum is selected
        // The lists are filled on showing, so the limits and the block have to be set before this
        // call.
        d.show();
        DialogForm f(&d);
        QCOMPARE(d.windowTitle(), QString("Remote Preview"));
        QCOMPARE(texts(f.comboBoxCompression), (QStringList{"H.264", "H.265"}));
        QCOMPARE(f.comboBoxCompression->currentText(), QString("H.264"));
        QCOMPARE(texts(f.comboBoxResolution), (QStringList{"D1", "CIF", "QCIF"})); // bounded by the block's D1
        QCOMPARE(f.comboBoxResolution->currentText(), QString("D1"));
        QCOMPARE(f.comboBoxFrameRate->count(), 25);
        QCOMPARE(f.comboBoxFrameRate->currentText(), QString("25"));
        QCOMPARE(f.comboBoxQuality->currentText(), QString("Good"));
        QVERIFY(!f.comboBoxBitRate->isEnabled());
        // The block's frame rate stays 40 until the operator picks one: 1536 x (80 + 9) / 59.
        QCOMPARE(d.batch().stVideo.nBitRate, 1536 * 89 / 59);
        QCOMPARE(f.comboBoxBitRate->currentText(), QString::number(1536 * 89 / 59));

        // The list starts at 1 frame, so index 14 means 15 fps. The write to the block also
        // recomputes the bit rate, from 2317 to 1015.
        f.comboBoxFrameRate->setCurrentIndex(14);
        QCOMPARE(d.batch().stVideo.nFrameRate, 15);
        QCOMPARE(d.batch().stVideo.nBitRate, 1536 * 39 / 59);
        // Index 1 is the second offered entry, CIF, which is table row 3: the block receives the
        // row number and not the list position.
        f.comboBoxResolution->setCurrentIndex(1);
        QCOMPARE(d.batch().stVideo.nResolution, 3);
        QCOMPARE(d.batch().stVideo.nBitRate, 512 * 39 / 59);
        QCOMPARE(f.comboBoxFrameRate->count(), 25); // not rebuilt until the next showing
        f.comboBoxCompression->setCurrentIndex(1); // H.265 switches to its table
        QCOMPARE(d.batch().stVideo.nCompression, 8);
        QCOMPARE(d.batch().stVideo.nBitRate, 332 * 39 / 59);
        // Qualities count from 1, so index 5 is quality 6; 665 x 39 / 59 gives 439.
        f.comboBoxQuality->setCurrentIndex(5);
        QCOMPARE(d.batch().stVideo.nQuality, 6);
        QCOMPARE(d.batch().stVideo.nBitRate, 665 * 39 / 59);
    }

    void budgetBoundsTheLists()
    {
        CMultiChannelConfig d;
        prepare(d);
        d.batch().stVideo.nResolution = 11;
        // 51609600 pixels exceed every picture in the table, so all 32 rows stay on offer, and the
        // frame rate of 56 is capped at 25.
        d.limits().nEncodePower = 56 * 921600;
        d.show();
        QCOMPARE(DialogForm(&d).comboBoxFrameRate->count(), 25);
        QCOMPARE(DialogForm(&d).comboBoxResolution->count(), 32); // 12M fits the budget
        // Changed limits take effect only at the next showing, hence the hide and show around each
        // change.
        d.hide();

        d.limits().nEncodePower = 900000; // below one 720P picture: nothing offered
        d.show();
        QCOMPARE(DialogForm(&d).comboBoxFrameRate->count(), 0);
        QCOMPARE(DialogForm(&d).comboBoxResolution->count(), 0);
    }

    // Nothing offered changes nothing; a block without a table cell keeps its bit rate.
    void emptyAndInvalidBlocks()
    {
        CMultiChannelConfig d;
        prepare(d);
        d.limits().dwCodecMask = 0;
        d.batch().stVideo.nCompression = 5;
        // Quality 9 lies outside 1 to 6, so the table lookup yields 0. That must leave the 777 set
        // below untouched rather than replace it with 0.
        d.batch().stVideo.nQuality = 9;
        d.batch().stVideo.nBitRate = 777;
        d.show();
        QCOMPARE(DialogForm(&d).comboBoxCompression->count(), 0);
        QCOMPARE(d.batch().stVideo.nCompression, 5);
        QCOMPARE(DialogForm(&d).comboBoxQuality->currentIndex(), -1);
        QCOMPARE(d.batch().stVideo.nBitRate, 777);
        d.hide();
        // The quality is valid again, so row 45 alone is now the reason why no table cell exists.
        d.batch().stVideo.nQuality = 3;
        d.batch().stVideo.nResolution = 45;
        d.show();
        QCOMPARE(d.batch().stVideo.nBitRate, 777);
        d.hide();

        // A frame rate below 1 selects no rate; the block keeps it.
        for (int fps : {0, -3}) {
            // A valid row is restored so that the frame rate list has its 25 entries and only the
            // selection can fail.
            d.batch().stVideo.nResolution = 0;
            d.batch().stVideo.nFrameRate = fps;
            d.show();
            QCOMPARE(DialogForm(&d).comboBoxFrameRate->count(), 25);
            QCOMPARE(DialogForm(&d).comboBoxFrameRate->currentIndex(), -1);
            QCOMPARE(d.batch().stVideo.nFrameRate, fps);
            d.hide();
        }
        // The lowest valid rate checks the other side of that boundary: 1 selects the first entry.
        d.batch().stVideo.nFrameRate = 1;
        d.show();
        QCOMPARE(DialogForm(&d).comboBoxFrameRate->currentText(), QString("1"));
    }

    void enableBoxAndButtons()
    {
        CMultiChannelConfig d;
        prepare(d);
        d.show();
        DialogForm f(&d);
        // Clearing the box disables the setting controls at once, while the box itself and OK must
        // stay usable so that the change can still be confirmed.
        f.checkBoxEnable->setChecked(false);
        QVERIFY(!f.comboBoxResolution->isEnabled());
        QVERIFY(!f.comboBoxCompression->isEnabled());
        QVERIFY(f.btnOK->isEnabled());
        QVERIFY(f.checkBoxEnable->isEnabled());
        QCOMPARE(int(d.batch().bEnable), 1); // written on OK only
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(d.batch().bEnable), 0);
        // Enabling everything again must skip the bit rate box, which shows a computed value and
        // is not for input.
        f.checkBoxEnable->setChecked(true);
        QVERIFY(f.comboBoxResolution->isEnabled());
        QVERIFY(!f.comboBoxBitRate->isEnabled());
    }
};

KESTO_TEST(TestMultiChannelConfig)
#include "tst_multichannelconfig.moc"
