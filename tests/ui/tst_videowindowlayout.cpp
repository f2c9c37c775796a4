/*
 * Checks where the windows of a split page are placed, how a device and channel pair is packed
 * into one number or into drag text, and how a page without windows answers. Each function ending
 * in _data fills a table, and Qt Test runs the function of the same stem once per row. Split
 * placement is tested twice: against fixed cell lists for chosen counts, then by general rules for
 * 1 to 64. The cases share no state, so they can run alone or in any order, and only the last one
 * creates a page object.
 */
#include "VideoWnd/cvideowindow.h"
#include "testregistry.h"
#include "VideoWnd/videowndtypes.h"

#include <QGridLayout>
#include <QSet>
#include <cmath>
#include <QTest>

// addColumn and QFETCH carry the cell list through Qt's meta-type system, which needs this
// declaration. It has to stand at global scope, outside the unnamed namespace below, and it also
// covers Cells, which is only an alias of the same type.
Q_DECLARE_METATYPE(QVector<CVideoWindowCell>)

namespace {

using Cells = QVector<CVideoWindowCell>;

CVideoWindowCell layoutCell(int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    return CVideoWindowCell{row, column, rowSpan, columnSpan};
}

// The text holds all four members, so comparing two descriptions compares the whole cell, and a
// failure can print it: layoutCell(1, 0, 1, 4) gives "(1,0 1x4)".
QString describe(const CVideoWindowCell& c)
{
    return QString("(%1,%2 %3x%4)").arg(c.row).arg(c.column).arg(c.rowSpan).arg(c.columnSpan);
}

} // namespace

// The split layouts of a page of video windows and the small value sets the windows exchange.
class TestVideoWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    // The layouts with large windows, cell by cell.
    void specialLayouts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<Cells>("expected");

        // The position in the list is the window number. Window 0 is the large one, so it comes
        // first here even though it lies in the row below the others.
        QTest::newRow("5: wide bottom window, four on top")
            << 5 << Cells{layoutCell(1, 0, 1, 4), layoutCell(0, 0), layoutCell(0, 1), layoutCell(0, 2), layoutCell(0, 3)};
        QTest::newRow("6: one 2x2 and five")
            << 6 << Cells{layoutCell(0, 0, 2, 2), layoutCell(0, 2), layoutCell(1, 2), layoutCell(2, 0), layoutCell(2, 1), layoutCell(2, 2)};
        QTest::newRow("8: one 3x3 and seven")
            << 8 << Cells{layoutCell(0, 0, 3, 3), layoutCell(0, 3), layoutCell(1, 3), layoutCell(2, 3),
                          layoutCell(3, 0), layoutCell(3, 1), layoutCell(3, 2), layoutCell(3, 3)};
        QTest::newRow("13: centre window surrounded by twelve")
            << 13 << Cells{layoutCell(1, 1, 2, 2), layoutCell(0, 0), layoutCell(0, 1), layoutCell(0, 2), layoutCell(0, 3), layoutCell(1, 0),
                           layoutCell(1, 3), layoutCell(2, 0), layoutCell(2, 3), layoutCell(3, 0), layoutCell(3, 1), layoutCell(3, 2), layoutCell(3, 3)};
        // The two large windows fill rows 0 to 2 of a grid six columns wide; the loops add 3 x 6 =
        // 18 single cells row by row below them, which makes 20.
        Cells twenty{layoutCell(0, 0, 3, 3), layoutCell(0, 3, 3, 3)};
        for (int r = 3; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                twenty << layoutCell(r, c);
        QTest::newRow("20: two 3x3 and eighteen") << 20 << twenty;
        QTest::newRow("7: two columns, last row half full")
            << 7 << Cells{layoutCell(0, 0), layoutCell(0, 1), layoutCell(1, 0), layoutCell(1, 1), layoutCell(2, 0), layoutCell(2, 1), layoutCell(3, 0)};
        QTest::newRow("2: one column") << 2 << Cells{layoutCell(0, 0), layoutCell(1, 0)};
        QTest::newRow("3: one column") << 3 << Cells{layoutCell(0, 0), layoutCell(1, 0), layoutCell(2, 0)};
        QTest::newRow("1") << 1 << Cells{layoutCell(0, 0)};
        QTest::newRow("0 places nothing") << 0 << Cells{};
    }
    void specialLayouts()
    {
        QFETCH(int, n);
        QFETCH(Cells, expected);
        const Cells cells = CVideoWindow::cellsForSplit(n);
        // The sizes must match before the loop, which indexes both lists with the same j; a failed
        // QCOMPARE leaves the function here.
        QCOMPARE(cells.size(), expected.size());
        for (int j = 0; j < cells.size(); ++j)
            QVERIFY2(describe(cells.at(j)) == describe(expected.at(j)),
                     qPrintable(QString("window %1: %2, expected %3").arg(j).arg(describe(cells.at(j)), describe(expected.at(j)))));
    }

    // Every split from 1 to 64: one placement per window, cells inside the grid, no two windows
    // covering the same cell, and the grid formula for the counts without a layout of their own.
    void everySplit_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 64; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void everySplit()
    {
        QFETCH(int, n);
        const Cells cells = CVideoWindow::cellsForSplit(n);
        QCOMPARE(cells.size(), n);

        // Holds the (row, column) pairs taken by the windows checked so far. Each window is tested
        // against it first and its own cells are added afterwards.
        QSet<QPair<int, int>> covered;
        int nMaxColumn = 0;
        for (const CVideoWindowCell& c : cells) {
            QVERIFY(c.row >= 0 && c.column >= 0 && c.rowSpan >= 1 && c.columnSpan >= 1);
            for (int r = c.row; r < c.row + c.rowSpan; ++r)
                for (int k = c.column; k < c.column + c.columnSpan; ++k)
                    QVERIFY2(!covered.contains(qMakePair(r, k)), qPrintable(QString("cell %1,%2 twice").arg(r).arg(k)));
            for (int r = c.row; r < c.row + c.rowSpan; ++r)
                for (int k = c.column; k < c.column + c.columnSpan; ++k)
                    covered.insert(qMakePair(r, k));
            nMaxColumn = qMax(nMaxColumn, c.column + c.columnSpan);
        }

        static const QSet<int> special{5, 6, 8, 13, 20};
        if (special.contains(n))
            return;
        // The column count is the square root rounded down, and windows fill row by row. For n = 7
        // that is 2 columns, so window 6 lands in row 6 / 2 = 3, column 6 % 2 = 0.
        const int nColumns = int(std::sqrt(double(n)));
        QCOMPARE(nMaxColumn, nColumns);
        for (int j = 0; j < n; ++j) {
            QCOMPARE(cells.at(j).row, j / nColumns);
            QCOMPARE(cells.at(j).column, j % nColumns);
        }
        // Square counts fill their square exactly.
        if (nColumns * nColumns == n)
            QCOMPARE(covered.size(), n);
    }

    void windowKey_data()
    {
        // Values streamed into a row must have exactly the column's type, hence 5L and the cast to
        // long in the rows below.
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        QTest::newRow("device 5 channel 3") << 5L << 3;
        QTest::newRow("channel 0") << 7L << 0;
        // This id sets all of the low 24 bits, so one bit more would run into the channel.
        QTest::newRow("largest device id") << long((1 << 24) - 1) << 63;
        QTest::newRow("channel 200") << 123456L << 200;
    }
    void windowKey()
    {
        QFETCH(long, device);
        QFETCH(int, channel);
        const long key = VideoWndKey::make(device, channel);
        // The device takes the low 24 bits and the channel the bits above: device 5 with channel 3
        // gives 3 * 16777216 + 5 = 50331653.
        QCOMPARE(key, device | (long(channel) << 24));
        QCOMPARE(VideoWndKey::device(key), device);
        QCOMPARE(VideoWndKey::channel(key), channel);
    }

    void channelPayload_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        // Channel 0 is valid while device 0 is refused. The device and channel given in refused
        // rows are placeholders that the test doesn't read.
        QTest::newRow("device 7 channel 0") << QByteArray("7_0") << true << 7L << 0;
        QTest::newRow("device 0") << QByteArray("0_1") << false << 0L << 0;
        QTest::newRow("channel -1") << QByteArray("7_-1") << false << 0L << 0;
        QTest::newRow("no separator") << QByteArray("71") << false << 0L << 0;
        QTest::newRow("not a number") << QByteArray("a_b") << false << 0L << 0;
        QTest::newRow("empty") << QByteArray() << false << 0L << 0;
    }
    void channelPayload()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        long lDevice = 0;
        int nChannel = 0;
        QCOMPARE(VideoWndDrag::parseChannelPayload(payload, &lDevice, &nChannel), accepted);
        if (accepted) {
            QTEST(lDevice, "device");
            QTEST(nChannel, "channel");
            // Building the text again from the parsed numbers must give the same bytes, which ties
            // the writer and the parser to one format.
            QCOMPARE(VideoWndDrag::channelPayload(lDevice, nChannel), payload);
        }
    }

    void windowPayload()
    {
        int nWndNo = -5;
        QVERIFY(VideoWndDrag::parseWindowPayload(VideoWndDrag::windowPayload(67), &nWndNo));
        QCOMPARE(nWndNo, 67);
        QVERIFY(!VideoWndDrag::parseWindowPayload("-1", &nWndNo));
        QVERIFY(!VideoWndDrag::parseWindowPayload("x", &nWndNo));
        // Still 67 after two refused texts: a failed parse must leave the caller's number
        // untouched.
        QCOMPARE(nWndNo, 67);
    }

    // Page bookkeeping that needs no window objects.
    void emptyPage()
    {
        CVideoWindow page;
        page.SetShowWndNum(9);
        // Asking for nine windows doesn't create them; with none on the page the shown count stays
        // 0.
        QCOMPARE(page.showWndNum(), 0);
        QCOMPARE(page.GetHWND(0), nullptr);
        QCOMPARE(page.getVideoWidget(-1), nullptr);
        CVideoWidget* pFirst = nullptr;
        QCOMPARE(page.removeWidgets(1, pFirst), 0);
        QCOMPARE(page.removeLast(1, pFirst), 0);
        // Restoring on an empty page shows nothing and reads nothing.
        page.changeShowMode(nullptr);
        QCOMPARE(page.showMode(), int(CVideoWindow::ShowSplit));
        page.updateLayout();
        QVERIFY(page.gridLayout());
        QCOMPARE(page.gridLayout()->count(), 0);
    }
};

KESTO_TEST(TestVideoWindowLayout)
#include "tst_videowindowlayout.moc"
