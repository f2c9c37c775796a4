#include "VideoWnd/cvideoframe.h"
#include "testregistry.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <array>
#include <cmath>

namespace {

struct Yuv {
    int y;
    int u;
    int v;
};
using Quadrants = std::array<Yuv, 4>; // top-left, top-right, bottom-left, bottom-right

// An I420 picture whose four quadrants have their own colour. A chroma sample belongs to the left
// half when its column is below half the chroma width (likewise for rows), so that odd chroma widths
// keep each quadrant's samples on its own side of the points the test reads.
QByteArray quadrantPicture(int w, int h, const Quadrants& q)
{
    const int cw = w / 2;
    const int ch = h / 2;
    QByteArray data(w * h + 2 * cw * ch, 0);
    auto at = [&](bool right, bool bottom) { return q[(bottom ? 2 : 0) + (right ? 1 : 0)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * w + x] = char(at(2 * x >= w, 2 * y >= h).y);
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
            const Yuv c = at(2 * x >= cw, 2 * y >= ch);
            data[w * h + y * cw + x] = char(c.u);
            data[w * h + cw * ch + y * cw + x] = char(c.v);
        }
    }
    return data;
}

QColor expectedYuvColour(const Yuv& c)
{
    const double Y = c.y / 255.0;
    const double U = c.u / 255.0 - 0.5;
    const double V = c.v / 255.0 - 0.5;
    auto channel = [](double v) { return int(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); };
    return QColor(channel(Y + 1.13983 * V), channel(Y - 0.39465 * U - 0.58060 * V), channel(Y + 2.03211 * U));
}

QString describeReadback(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

const Yuv kRed{76, 85, 255};
const Yuv kGreen{150, 44, 21};
const Yuv kBlue{29, 255, 107};
const Yuv kYellow{226, 1, 149};
const Yuv kWhite{235, 128, 128};
const Yuv kBlack{16, 128, 128};
const Yuv kGrey{128, 128, 128};

} // namespace

Q_DECLARE_METATYPE(Quadrants)

// I420 pictures in, RGB read back from the frame's framebuffer out.
class TestI420Readback : public QObject
{
    Q_OBJECT

private slots:
    void readback_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Quadrants>("quadrants");
        auto solid = [](const Yuv& c) { return Quadrants{c, c, c, c}; };
        QTest::newRow("white") << 16 << 12 << solid(kWhite);
        QTest::newRow("black") << 16 << 12 << solid(kBlack);
        QTest::newRow("grey") << 16 << 12 << solid(kGrey);
        QTest::newRow("red") << 16 << 12 << solid(kRed);
        QTest::newRow("green") << 16 << 12 << solid(kGreen);
        QTest::newRow("blue") << 16 << 12 << solid(kBlue);
        QTest::newRow("yellow") << 16 << 12 << solid(kYellow);
        // Swapped U and V planes turn red into blue and green into yellow; a picture drawn upside down
        // or mirrored moves the quadrants.
        const Quadrants four{kRed, kGreen, kBlue, kYellow};
        QTest::newRow("quadrants 16x12") << 16 << 12 << four;
        QTest::newRow("quadrants 704x576") << 704 << 576 << four;
        // Odd chroma widths: rows of 5, 7 and 11 chroma bytes with no padding between them.
        QTest::newRow("quadrants 10x8, chroma 5 wide") << 10 << 8 << four;
        QTest::newRow("quadrants 14x8, chroma 7 wide") << 14 << 8 << Quadrants{kYellow, kBlue, kGreen, kRed};
        QTest::newRow("quadrants 22x12, chroma 11 wide") << 22 << 12 << four;
        QTest::newRow("quadrants 354x288, chroma 177 wide") << 354 << 288 << Quadrants{kBlue, kRed, kYellow, kGreen};
    }

    void readback()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Quadrants, quadrants);

        CVideoFrame frame;
        frame.resize(64, 48);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame, kWaitMs));

        const QByteArray picture = quadrantPicture(width, height, quadrants);
        QCOMPARE(picture.size(), width * height + 2 * (width / 2) * (height / 2));
        frame.slot_BufferChange(1, 0, 0, 0);
        frame.slot_BufferChange(reinterpret_cast<unsigned long>(picture.constData()), width, height, picture.size());
        frame.updateGL();
        QCOMPARE(frame.uploadCount(), 1);
        const QImage image = frame.grabFrameBuffer();
        QCOMPARE(image.size(), QSize(64, 48));

        const QPoint points[4] = {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)};
        for (int i = 0; i < 4; ++i) {
            const QColor got = image.pixelColor(points[i]);
            const QColor want = expectedYuvColour(quadrants[i]);
            const bool close = std::abs(got.red() - want.red()) <= 6 && std::abs(got.green() - want.green()) <= 6
                               && std::abs(got.blue() - want.blue()) <= 6;
            QVERIFY2(close, qPrintable(QStringLiteral("quadrant %1: got %2, want %3")
                                           .arg(i)
                                           .arg(describeReadback(got), describeReadback(want))));
        }
    }
};

KESTO_TEST(TestI420Readback)
#include "tst_i420readback.moc"
