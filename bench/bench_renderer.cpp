// Measures what the client's video renderer costs per picture, against a frame that keeps one copy of
// each picture the plainest way. A feeder thread hands I420 pictures to 16 windows of 1920x1080 and
// then to 64 windows of 704x576, 25 pictures per second per window, the way the device library does
// (a direct call of the frame's delivery slot on the library's thread). The pictures are made before
// the run, so producing them costs nothing during it. Every window has pictures of its own in memory,
// as it would with one camera stream each: sources shared by all windows would sit in the processor's
// cache and make whichever path reads them look cheaper than it is with real video.
//
// Three kinds of frame stand side by side, each in its own grid of windows: the client's frames (the
// copy on delivery, then on the GUI thread the texture upload and the draw); the one-copy frame, the
// plainest frame that keeps each picture as a library's frame must (one copy into a buffer no one
// else sees, outside the lock, published by a swap under the lock; the paint takes the published
// buffer under the lock and uploads it outside; program, samplers, texture units and unpack
// alignment set once; nothing cleared under the picture); and a straight frame that uploads the
// delivered picture from the feeder's memory, which only works because the feeder's pictures
// outlive the call. The cost per picture of a kind is the time its
// delivery call takes on the feeder thread plus the time of its paint events (upload, draw and the
// buffer swap that shows the window) per picture shown.
//
// The kinds take turns in short rounds (client, one copy, straight, then the other way round), and
// each round's client cost is divided by the one-copy cost of the same round. A busy machine moves
// both sides of a ratio alike, so the median of the per-round ratios and their spread say how the
// client compares even while other work runs. It also prints how many pictures each kind dropped
// (delivered, but replaced by a newer one before a paint took it) and how often the feeder ran late.
// When the GUI thread cannot paint every window 25 times a second, the share of pictures shown
// depends on how busy the machine is during that kind's turn; so the pictures shown are compared
// per round too (client / one-copy), and the median of those ratios says whether the client drops
// more than the reference.
//
// Before the rounds, while nothing else of the program holds memory, it measures what the client's
// windows give back: 64 client frames shown under the simulated device library, the process's resident
// memory idle (library running, recorder online, no video), while every window plays the recorder's
// main stream (D1) through the library, and 4 s after every window had closed its video (its picture
// memory and its GL context given back; with the time it first came back within 10 %), in two rounds
// of playing and closing, so that anything the first round leaves behind shows in the second. The
// goal is every round's figure after closing within 10 % of the idle one with every window having
// shown video and closed it; when a round misses it, the program exits with 1 (after the other
// measurements).
//
// Run under a display, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_renderer [seconds per round, default 1] [rounds, default 9]
// "bench_renderer memory" runs only the memory measurement.
// "bench_renderer profile client|copy|straight [seconds] [d1]" runs one kind alone at full HD (or D1), for a
// profiler.
#include "VideoWnd/cvideoframe.h"
#include "benchmedian.h"
#include "benchsite.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QGLShaderProgram>
#include <QGLWidget>
#include <QGridLayout>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const char* const kVertexShader =
    "attribute vec4 vertexIn;\n"
    "attribute vec2 textureIn;\n"
    "varying vec2 textureOut;\n"
    "void main(void) { gl_Position = vertexIn; textureOut = textureIn; }\n";

const char* const kFragmentShader =
    "varying vec2 textureOut;\n"
    "uniform sampler2D tex_y;\n"
    "uniform sampler2D tex_u;\n"
    "uniform sampler2D tex_v;\n"
    "void main(void)\n"
    "{\n"
    "    vec3 yuv;\n"
    "    yuv.x = texture2D(tex_y, textureOut).r;\n"
    "    yuv.y = texture2D(tex_u, textureOut).r - 0.5;\n"
    "    yuv.z = texture2D(tex_v, textureOut).r - 0.5;\n"
    "    vec3 rgb = mat3(1.0, 1.0, 1.0, 0.0, -0.39465, 2.03211, 1.13983, -0.58060, 0.0) * yuv;\n"
    "    gl_FragColor = vec4(rgb, 1.0);\n"
    "}\n";

// Time spent in paint events, on the GUI thread.
struct PaintClock {
    double seconds = 0;
    long paints = 0;
};

// The client's frame with its paint events timed.
class TimedFrame : public CVideoFrame
{
public:
    explicit TimedFrame(PaintClock* clock)
        : m_clock(clock)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QElapsedTimer timer;
        timer.start();
        CVideoFrame::paintEvent(event);
        m_clock->seconds += timer.nsecsElapsed() / 1e9;
        ++m_clock->paints;
    }

private:
    PaintClock* m_clock;
};

// The references. Straight: uploads the newest delivered picture from the sender's memory, which only
// works because the feeder's pictures outlive the call. Copying: the plainest frame that keeps the
// picture as a library's frame must (its buffer is gone once the delivery returns): the delivery
// copies the picture into its own buffer outside the lock and swaps it with the published one under
// the lock; the paint swaps the published buffer with its own under the lock and uploads outside.
// Both set everything that does not change from picture to picture once, when the context is made,
// and draw the picture over the whole window without clearing under it.
class BareFrame : public QGLWidget, protected QOpenGLFunctions
{
public:
    BareFrame(PaintClock* clock, int width, int height, bool copying)
        : m_clock(clock)
        , m_width(width)
        , m_height(height)
        , m_copying(copying)
    {
        if (m_copying) {
            const size_t size = static_cast<size_t>(width) * height * 3 / 2;
            m_back.resize(size);
            m_published.resize(size);
            m_front.resize(size);
        }
    }
    ~BareFrame() override
    {
        makeCurrent();
        glDeleteTextures(3, m_textures);
        m_program.reset();
        doneCurrent();
    }

    // Feeder thread.
    void deliver(const unsigned char* picture)
    {
        if (m_copying) {
            std::memcpy(m_back.data(), picture, m_back.size());
            std::lock_guard<std::mutex> lock(m_mutex);
            m_back.swap(m_published);
            m_newPicture = true;
        } else {
            m_pending = picture;
        }
        QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
    }

    long uploads() const { return m_uploads; }

protected:
    void initializeGL() override
    {
        initializeOpenGLFunctions();
        m_program = std::make_unique<QGLShaderProgram>(context());
        m_program->addShaderFromSourceCode(QGLShader::Vertex, kVertexShader);
        m_program->addShaderFromSourceCode(QGLShader::Fragment, kFragmentShader);
        m_program->bindAttributeLocation("vertexIn", 0);
        m_program->bindAttributeLocation("textureIn", 1);
        m_program->link();
        m_program->bind();
        m_program->setUniformValue("tex_y", 0);
        m_program->setUniformValue("tex_u", 1);
        m_program->setUniformValue("tex_v", 2);
        static const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        static const GLfloat texture[] = {0, 1, 1, 1, 0, 0, 1, 0};
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, vertices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, texture);
        glEnableVertexAttribArray(1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glGenTextures(3, m_textures);
        // Each plane's texture stays bound to its own unit.
        for (int i = 0; i < 3; ++i) {
            const int w = i ? m_width / 2 : m_width;
            const int h = i ? m_height / 2 : m_height;
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
        }
    }

    // The picture covers the whole frame, as the client's does: without this the viewport stays at
    // the size the window had when its context was first made current, and the reference would
    // draw only a corner of its window.
    void resizeGL(int w, int h) override { glViewport(0, 0, w, h); }

    void paintGL() override
    {
        const unsigned char* picture = nullptr;
        if (m_copying) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_newPicture) {
                m_front.swap(m_published);
                m_newPicture = false;
                picture = m_front.data();
            }
        } else {
            picture = m_pending.exchange(nullptr);
        }
        if (picture) {
            const unsigned char* planes[3] = {picture, picture + m_width * m_height,
                                              picture + m_width * m_height * 5 / 4};
            for (int i = 0; i < 3; ++i) {
                glActiveTexture(GL_TEXTURE0 + i);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, i ? m_width / 2 : m_width, i ? m_height / 2 : m_height,
                                GL_LUMINANCE, GL_UNSIGNED_BYTE, planes[i]);
            }
            ++m_uploads;
            m_shown = true;
        }
        if (m_shown)
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QElapsedTimer timer;
        timer.start();
        QGLWidget::paintEvent(event);
        m_clock->seconds += timer.nsecsElapsed() / 1e9;
        ++m_clock->paints;
    }

private:
    PaintClock* m_clock;
    const int m_width;
    const int m_height;
    const bool m_copying;
    // Copying only: the delivery's buffer (feeder thread), the published one (under the lock) and
    // the paint's (GUI thread); only swaps move pictures between them.
    std::mutex m_mutex;
    std::vector<unsigned char> m_back;
    std::vector<unsigned char> m_published;
    std::vector<unsigned char> m_front;
    bool m_newPicture = false; // under the lock
    std::atomic<const unsigned char*> m_pending{nullptr}; // straight only
    long m_uploads = 0;
    bool m_shown = false;
    std::unique_ptr<QGLShaderProgram> m_program;
    GLuint m_textures[3] = {0, 0, 0};
};

// Pictures of one size: moving colour bands.
std::vector<std::vector<unsigned char>> makePictures(int width, int height, int count)
{
    std::vector<std::vector<unsigned char>> pictures(count);
    for (int k = 0; k < count; ++k) {
        std::vector<unsigned char>& p = pictures[k];
        p.resize(static_cast<size_t>(width) * height * 3 / 2);
        for (int y = 0; y < height; ++y)
            std::fill_n(p.begin() + static_cast<long>(y) * width, width,
                        static_cast<unsigned char>(16 + ((y + k * 8) % 220)));
        const size_t chroma = static_cast<size_t>(width / 2) * (height / 2);
        std::fill_n(p.begin() + static_cast<long>(width) * height, chroma, static_cast<unsigned char>(64 + (k % 8) * 16));
        std::fill_n(p.begin() + static_cast<long>(width) * height + chroma, chroma,
                    static_cast<unsigned char>(192 - (k % 8) * 16));
    }
    return pictures;
}

// Each window's pictures: window w uses pictures w * kVariants ... w * kVariants + kVariants - 1.
const int kVariants = 2;

// Runs the event loop for the given time.
void runFor(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < static_cast<qint64>(seconds * 1000))
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

enum Kind { KindClient, KindCopy, KindStraight, KindCount };
const char* const kKindNames[KindCount] = {"client", "copy", "straight"};
const char* const kKindLabels[KindCount] = {"client renderer", "one-copy frame ", "straight upload"};

// One grid of windows of one kind.
struct Grid {
    std::unique_ptr<QWidget> widget;
    PaintClock clock;
    std::function<void(int window, const unsigned char* picture)> deliver; // feeder thread
    std::function<long()> uploads;                                           // GUI thread
};

QWidget* makeGridWidget(int windows, const std::function<QWidget*(QWidget*)>& make)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(windows))));
    for (int i = 0; i < windows; ++i)
        layout->addWidget(make(grid), i / side, i % side);
    grid->setGeometry(0, 0, 1600, 900);
    grid->show();
    return grid;
}

std::unique_ptr<Grid> makeGrid(Kind kind, int windows, int width, int height)
{
    auto grid = std::make_unique<Grid>();
    PaintClock* clock = &grid->clock;
    const int size = width * height * 3 / 2;
    if (kind == KindClient) {
        auto frames = std::make_shared<std::vector<TimedFrame*>>();
        grid->widget.reset(makeGridWidget(windows, [&](QWidget* parent) {
            auto* frame = new TimedFrame(clock);
            frame->setParent(parent);
            frames->push_back(frame);
            return frame;
        }));
        for (TimedFrame* frame : *frames)
            frame->slot_BufferChange(1, 0, 0, 0);
        grid->deliver = [frames, width, height, size](int w, const unsigned char* picture) {
            (*frames)[w]->slot_BufferChange(reinterpret_cast<unsigned long>(picture), width, height, size);
        };
        grid->uploads = [frames] {
            long n = 0;
            for (TimedFrame* frame : *frames)
                n += frame->uploadCount();
            return n;
        };
    } else {
        auto frames = std::make_shared<std::vector<BareFrame*>>();
        grid->widget.reset(makeGridWidget(windows, [&](QWidget* parent) {
            auto* frame = new BareFrame(clock, width, height, kind == KindCopy);
            frame->setParent(parent);
            frames->push_back(frame);
            return frame;
        }));
        grid->deliver = [frames](int w, const unsigned char* picture) { (*frames)[w]->deliver(picture); };
        grid->uploads = [frames] {
            long n = 0;
            for (BareFrame* frame : *frames)
                n += frame->uploads();
            return n;
        };
    }
    return grid;
}

struct Result {
    double delivery = 0; // seconds per delivery call
    double paint = 0;    // seconds of paint events per picture shown
    long delivered = 0;
    long shown = 0;
    long late = 0;
    long paints = 0; // paint events, with or without a new picture
    double perPicture() const { return delivery + paint; }
};

// Feeds every window of the grid 25 pictures a second for the given time while the GUI thread paints.
Result feed(Grid& grid, int windows, const std::vector<std::vector<unsigned char>>& pictures, double seconds)
{
    Result r;
    double deliverSeconds = 0; // feeder thread until joined
    std::atomic<bool> stop{false};
    const double paintBefore = grid.clock.seconds;
    const long paintsBefore = grid.clock.paints;
    const long uploadsBefore = grid.uploads();
    std::thread feeder([&] {
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::microseconds(40000);
        auto next = Clock::now();
        for (long tick = 0; !stop; ++tick) {
            for (int w = 0; w < windows; ++w) {
                QElapsedTimer timer;
                timer.start();
                grid.deliver(w, pictures[w * kVariants + static_cast<int>(tick % kVariants)].data());
                deliverSeconds += timer.nsecsElapsed() / 1e9;
                ++r.delivered;
            }
            next += period;
            if (Clock::now() > next)
                ++r.late;
            std::this_thread::sleep_until(next);
        }
    });
    runFor(seconds);
    stop = true;
    feeder.join();
    // Let the paints already asked for take what was delivered last.
    runFor(0.1);
    r.shown = grid.uploads() - uploadsBefore;
    r.paints = grid.clock.paints - paintsBefore;
    if (r.delivered > 0)
        r.delivery = deliverSeconds / r.delivered;
    if (r.shown > 0)
        r.paint = (grid.clock.seconds - paintBefore) / r.shown;
    return r;
}

// The process's resident memory in MiB.
double residentMiB()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

// The process's anonymous memory (heap, driver buffers, textures) in MiB: what resident memory holds
// beyond the pages mapped from files (libraries' code and data read from disk).
double anonymousMiB()
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Anonymous:"))
            return line.mid(10).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// One round of a kind: its grid comes to the front, settles under video, then is measured.
Result round(Grid& grid, int windows, const std::vector<std::vector<unsigned char>>& pictures, double seconds)
{
    grid.widget->raise();
    feed(grid, windows, pictures, 0.25);
    return feed(grid, windows, pictures, seconds);
}

void printRatio(const char* label, const std::vector<double>& ratios, const char* goal)
{
    if (ratios.empty()) {
        std::printf("  %s: no round gave a ratio\n", label);
        return;
    }
    const auto range = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  %s: %.2fx median of %zu rounds, spread %.2f-%.2f%s\n", label, benchMedian(ratios), ratios.size(),
                *range.first, *range.second, goal);
}

void report(const char* label, int windows, int width, int height, double seconds, int rounds)
{
    const auto pictures = makePictures(width, height, windows * kVariants);
    std::unique_ptr<Grid> grids[KindCount];
    for (int k = 0; k < KindCount; ++k)
        grids[k] = makeGrid(static_cast<Kind>(k), windows, width, height);
    runFor(0.5);
    // One unmeasured round per kind: every window's context compiles its shaders on its first drawn
    // picture, which would otherwise land in the first measured round of each kind.
    for (int k = 0; k < KindCount; ++k)
        round(*grids[k], windows, pictures, 0.25);

    std::vector<Result> results[KindCount];
    std::vector<double> toCopy;
    std::vector<double> toStraight;
    std::vector<double> shownToCopy; // share of delivered pictures shown, client / one-copy
    for (int i = 0; i < rounds; ++i) {
        // Every other round runs the kinds the other way round, so that no kind always follows the same one.
        Result r[KindCount];
        for (int j = 0; j < KindCount; ++j) {
            const int k = i % 2 ? KindCount - 1 - j : j;
            r[k] = round(*grids[k], windows, pictures, seconds);
            results[k].push_back(r[k]);
        }
        if (r[KindCopy].perPicture() > 0)
            toCopy.push_back(r[KindClient].perPicture() / r[KindCopy].perPicture());
        if (r[KindStraight].perPicture() > 0)
            toStraight.push_back(r[KindClient].perPicture() / r[KindStraight].perPicture());
        if (r[KindClient].delivered > 0 && r[KindCopy].shown > 0)
            shownToCopy.push_back((double(r[KindClient].shown) / r[KindClient].delivered) /
                                  (double(r[KindCopy].shown) / r[KindCopy].delivered));
    }

    std::printf("%s: %d windows of %dx%d at 25 fps, %d interleaved rounds of %.1f s per kind\n", label, windows, width,
                height, rounds, seconds);
    printRatio("client / one-copy frame", toCopy, " (goal 1.00x or less)");
    printRatio("client / straight upload", toStraight, "");
    printRatio("share of pictures shown, client / one-copy frame", shownToCopy, " (1.00x or more: no more dropped)");
    for (int k = 0; k < KindCount; ++k) {
        std::vector<double> delivery;
        std::vector<double> paint;
        std::vector<double> total;
        long delivered = 0;
        long shown = 0;
        long late = 0;
        for (const Result& r : results[k]) {
            delivery.push_back(r.delivery);
            paint.push_back(r.paint);
            total.push_back(r.perPicture());
            delivered += r.delivered;
            shown += r.shown;
            late += r.late;
        }
        std::printf("  %s: %.3f ms per picture (delivery %.3f + paint %.3f, medians); shown %ld of %ld (%.1f %%), "
                    "dropped %ld, %ld late ticks\n",
                    kKindLabels[k], benchMedian(total) * 1000, benchMedian(delivery) * 1000,
                    benchMedian(paint) * 1000, shown, delivered, delivered ? 100.0 * shown / delivered : 0.0,
                    std::max(0L, delivered - shown), late);
    }
    std::fflush(stdout);
}

// When resident memory came back within 10 % of the idle figure after the windows were stopped, as
// printed.
QString backAfter(qint64 ms)
{
    return ms < 0 ? QStringLiteral("not before the figure")
                  : QStringLiteral("%1 s after stopping").arg(ms / 1000.0, 0, 'f', 1);
}

// Messages of the library are not needed here.
void memoryBenchMessages(int, int, long, int, int, char*, char*, unsigned long, void*) {}

enum class MemoryVerdict { NoRecorder, Met, NotMet };

// Resident memory of 64 client windows idle, playing D1 from the simulated library, and after every
// window's video was stopped, in every round of playing and closing. NotMet when any round's figure
// after closing was not within 10 % of the idle one, or not every window showed video in it or
// closed it.
MemoryVerdict memoryReport(double seconds)
{
    constexpr int kWindows = 64;
    QTemporaryDir dir;
    if (!dir.isValid())
        return MemoryVerdict::NoRecorder;
    benchUseFolder(dir.path());
    if (Tavu_Client_Init(nullptr, &memoryBenchMessages, nullptr, 0) <= 0)
        return MemoryVerdict::NoRecorder;
    Tavu_Client_SetVideoDataEndCallback(&CVideoFrame::VideoDataEndCallback);
    long group = Tavu_Client_AddGroup("site");
    if (group <= 0)
        group = 1;
    const long device = Tavu_Client_AddDeviceByIP("192.168.1.10", 34567, "admin", "", 0, "dvr", group, 8, 0, 1);
    bool online = false;
    for (int i = 0; device > 0 && i < 500 && !online; ++i) {
        Tavu_DeviceInfo info;
        online = Tavu_Client_GetDeviceInfo(device, &info) > 0 && info.lOnline > 0;
        if (!online)
            runFor(0.01);
    }
    if (!online) {
        Tavu_Client_UnInit();
        return MemoryVerdict::NoRecorder;
    }

    std::vector<CVideoFrame*> frames;
    std::unique_ptr<QWidget> grid(makeGridWidget(kWindows, [&frames](QWidget* parent) {
        auto* frame = new CVideoFrame(parent);
        frames.push_back(frame);
        return frame;
    }));
    for (int w = 0; w < kWindows; ++w)
        Tavu_Client_CreatePlayWindow(w, frames[size_t(w)], 0);
    // As the client does once its main window is on screen: the GL driver is loaded before any video.
    CVideoFrame::preloadGLDriver();
    runFor(1.0);
#ifdef __GLIBC__
    malloc_trim(0); // the idle figure holds no free memory the allocator could give back either
#endif
    runFor(0.2);
    const double idle = residentMiB();
    const double idleAnon = anonymousMiB();

    // One round: every window plays, then every window is closed. Returns the windows that showed
    // video; fills the resident and anonymous figures while playing and after closing.
    struct Figures {
        double playing = 0, playingAnon = 0, closed = 0, closedAnon = 0;
        qint64 heldPlaying = 0, heldClosed = 0;
        qint64 closingMs = 0;  // from the stop until every window had closed its video
        int stillOpen = 0;     // windows that had not closed it when the figure was taken
        qint64 backAfterMs = -1;
    };
    // Windows still holding video: picture memory, or the GL context a window gives back once its
    // video has ended and its idle colour is drawn.
    auto windowsOpen = [&frames] {
        int open = 0;
        for (CVideoFrame* frame : frames)
            open += frame->isValid() ? 1 : 0;
        return CVideoFrame::pictureBytesHeld() > 0 ? std::max(open, 1) : open;
    };
    auto playAndClose = [&](Figures& f) {
        for (int w = 0; w < kWindows; ++w)
            Tavu_Client_StartPreview(device, w, w % 8, 0, 0);
        // Every window shows video before the figure is taken (a busy machine takes a while for 64).
        int shown = 0;
        QElapsedTimer waited;
        waited.start();
        const std::vector<int> before = [&frames] {
            std::vector<int> counts;
            for (CVideoFrame* frame : frames)
                counts.push_back(frame->uploadCount());
            return counts;
        }();
        while (shown < kWindows && waited.elapsed() < 30000) {
            runFor(0.2);
            shown = 0;
            for (size_t i = 0; i < frames.size(); ++i)
                shown += frames[i]->uploadCount() > before[i] ? 1 : 0;
        }
        runFor(seconds);
        f.playing = residentMiB();
        f.playingAnon = anonymousMiB();
        f.heldPlaying = CVideoFrame::pictureBytesHeld();
        for (int w = 0; w < kWindows; ++w)
            Tavu_Client_StopPreviewByWnd(w, 0);
        // Every window closes its video before the figure is taken (a busy machine takes a while to
        // draw 64 windows idle and give back their contexts), and the figure 4 s later, once the
        // client had time to give memory back (its allocator trims follow the last release of video
        // memory); when resident memory first came back within 10 % of the idle figure is printed
        // beside it.
        QElapsedTimer sinceClose;
        sinceClose.start();
        auto watch = [&] {
            runFor(0.1);
            if (f.backAfterMs < 0 && residentMiB() <= idle * 1.10)
                f.backAfterMs = sinceClose.elapsed();
        };
        while (windowsOpen() > 0 && sinceClose.elapsed() < 30000)
            watch();
        f.closingMs = sinceClose.elapsed();
        QElapsedTimer sinceClosed;
        sinceClosed.start();
        while (sinceClosed.elapsed() < 4000)
            watch();
        f.closed = residentMiB();
        f.closedAnon = anonymousMiB();
        f.heldClosed = CVideoFrame::pictureBytesHeld();
        f.stillOpen = windowsOpen();
        return shown;
    };
    // Every round is judged by the same line: memory that only stays behind after a second start is
    // as much a fault as memory the first one keeps, and a round in which not every window showed
    // video measured less than it claims.
    constexpr int kRounds = 2;
    std::printf("memory of %d client windows playing D1 from the simulated library: %.0f MiB resident idle (%.0f "
                "MiB anonymous, %.0f MiB mapped from files)\n",
                kWindows, idle, idleAnon, idle - idleAnon);
    std::fflush(stdout);
    bool met = true;
    for (int i = 1; i <= kRounds; ++i) {
        Figures f;
        const int shown = playAndClose(f);
        const bool given = f.closed <= idle * 1.10;
        met = met && given && shown == kWindows && f.stillOpen == 0;
        std::printf("  round %d (%d of %d windows showed video): %.0f MiB playing (pictures held %.1f MiB), %.0f MiB "
                    "4 s after every window closed (closing took %.1f s; pictures held %.1f MiB)\n",
                    i, shown, kWindows, f.playing, f.heldPlaying / 1048576.0, f.closed, f.closingMs / 1000.0,
                    f.heldClosed / 1048576.0);
        std::printf("    %+.1f %% of the idle figure, %.0f of %.0f MiB given back (goal within 10 %%: %s%s%s); within "
                    "10 %% %s\n",
                    idle > 0 ? 100.0 * (f.closed - idle) / idle : 0.0, f.playing - f.closed, f.playing - idle,
                    given ? "met" : "NOT met", shown == kWindows ? "" : "; NOT every window showed video",
                    f.stillOpen == 0 ? "" : qPrintable(QStringLiteral("; %1 windows NOT closed in 30 s").arg(f.stillOpen)),
                    qPrintable(backAfter(f.backAfterMs)));
        std::printf("    anonymous: %.0f MiB playing, %.0f MiB after closing (%+.1f %% of the idle figure)\n",
                    f.playingAnon, f.closedAnon,
                    idleAnon > 0 ? 100.0 * (f.closedAnon - idleAnon) / idleAnon : 0.0);
        std::fflush(stdout);
    }

    for (int w = 0; w < kWindows; ++w)
        Tavu_Client_CreatePlayWindow(w, nullptr, 0);
    grid.reset();
    Tavu_Client_UnInit();
    return met ? MemoryVerdict::Met : MemoryVerdict::NotMet;
}

// The frames' debug lines would drown the report.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Runs one kind alone, 16 windows at full HD or 64 at D1, for a profiler to look at.
int profileOne(const QByteArray& name, double seconds, bool d1)
{
    const int kind = static_cast<int>(std::find(std::begin(kKindNames), std::end(kKindNames), name) - std::begin(kKindNames));
    if (kind >= KindCount) {
        std::fprintf(stderr, "unknown kind %s (client, copy or straight)\n", name.constData());
        return 1;
    }
    const int windows = d1 ? 64 : 16;
    const int width = d1 ? 704 : 1920;
    const int height = d1 ? 576 : 1080;
    const auto pictures = makePictures(width, height, windows * kVariants);
    std::unique_ptr<Grid> grid = makeGrid(static_cast<Kind>(kind), windows, width, height);
    runFor(0.5);
    feed(*grid, windows, pictures, 0.5); // shaders compiled, textures sized
    const Result r = feed(*grid, windows, pictures, seconds);
    std::printf("%s alone: %.3f ms per picture (delivery %.3f ms), %ld shown of %ld, %ld paints, %ld late ticks\n",
                name.constData(), r.perPicture() * 1000, r.delivery * 1000, r.shown, r.delivered, r.paints, r.late);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "profile")
        return profileOne(argv[2], argc > 3 ? std::max(1.0, std::atof(argv[3])) : 5.0,
                          argc > 4 && QByteArray(argv[4]) == "d1");
    const bool memoryOnly = argc > 1 && QByteArray(argv[1]) == "memory";
    const MemoryVerdict memory = memoryReport(3.0);
    if (memory == MemoryVerdict::NoRecorder) {
        std::fprintf(stderr, "the simulated library's recorder did not come online\n");
        return 1;
    }
    if (!memoryOnly) {
        const double seconds = argc > 1 ? std::max(0.2, std::atof(argv[1])) : 1.0;
        const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
        report("full HD", 16, 1920, 1080, seconds, rounds);
        report("D1", 64, 704, 576, seconds, rounds);
    }
    if (memory == MemoryVerdict::NotMet) {
        std::fprintf(stderr, "memory: a round did not give back what its video used (see the rounds above)\n");
        return 1;
    }
    return 0;
}
