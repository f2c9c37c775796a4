// Measures what the client's video renderer costs per picture. A feeder thread hands I420 pictures to
// 16 windows of 1920x1080 and then to 64 windows of 704x576, 25 pictures per second per window, the way
// the device library does (a direct call of the frame's delivery slot on the library's thread). The
// pictures are made before the run, so producing them costs nothing during it. Every window has
// pictures of its own in memory, as it would with one camera stream each: sources shared by all
// windows would sit in the processor's cache and make whichever path reads them look cheaper than
// it is with real video.
//
// For each set of windows it runs three kinds of frame in this process: the client's frames (the copy
// on delivery, then on the GUI thread the texture upload and the draw); a bare frame that uploads the
// delivered picture straight from the feeder's memory with glTexSubImage2D and draws it with the same
// kind of shader; and that bare frame keeping one copy of the picture the plainest way. The cost per picture of each is the time its delivery call takes on
// the feeder thread plus the time of its paint events (upload, draw and the buffer swap that shows the
// window) per picture shown. It prints each, split into delivery and paint, the client's ratio to the
// straight upload (the aim is 1.3 or less) and to the one-copy frame, and how many pictures each dropped (delivered, but replaced by a newer one before a
// paint took it).
//
// Run under a display, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_renderer [seconds per run, default 3]
// A second argument ("client", "bare" or "copy") runs that kind alone at full HD, for a profiler.
#include "VideoWnd/cvideoframe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGLShaderProgram>
#include <QGLWidget>
#include <QGridLayout>
#include <QOpenGLFunctions>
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
// picture as a library's frame must (its buffer is gone once the delivery returns): one copy under a
// lock on delivery, the upload from that copy under the same lock.
class BareFrame : public QGLWidget, protected QOpenGLFunctions
{
public:
    BareFrame(PaintClock* clock, int width, int height, bool copying)
        : m_clock(clock)
        , m_width(width)
        , m_height(height)
        , m_copying(copying)
    {
        if (m_copying)
            m_copy.resize(static_cast<size_t>(width) * height * 3 / 2);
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
        ++m_delivered;
        if (m_copying) {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::memcpy(m_copy.data(), picture, m_copy.size());
            if (m_pending.exchange(m_copy.data()) != nullptr)
                ++m_dropped;
        } else if (m_pending.exchange(picture) != nullptr) {
            ++m_dropped;
        }
        QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
    }

    long delivered() const { return m_delivered; }
    long dropped() const { return m_dropped; }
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
        static const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        static const GLfloat texture[] = {0, 1, 1, 1, 0, 0, 1, 0};
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, vertices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, texture);
        glEnableVertexAttribArray(1);
        glGenTextures(3, m_textures);
        for (int i = 0; i < 3; ++i) {
            const int w = i ? m_width / 2 : m_width;
            const int h = i ? m_height / 2 : m_height;
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
        }
    }

    void paintGL() override
    {
        glClear(GL_COLOR_BUFFER_BIT);
        std::unique_lock<std::mutex> lock(m_mutex, std::defer_lock);
        if (m_copying)
            lock.lock();
        const unsigned char* picture = m_pending.exchange(nullptr);
        if (picture) {
            const unsigned char* planes[3] = {picture, picture + m_width * m_height,
                                              picture + m_width * m_height * 5 / 4};
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            for (int i = 0; i < 3; ++i) {
                glActiveTexture(GL_TEXTURE0 + i);
                glBindTexture(GL_TEXTURE_2D, m_textures[i]);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, i ? m_width / 2 : m_width, i ? m_height / 2 : m_height,
                                GL_LUMINANCE, GL_UNSIGNED_BYTE, planes[i]);
            }
            ++m_uploads;
            m_shown = true;
        }
        if (lock.owns_lock())
            lock.unlock();
        if (!m_shown)
            return;
        m_program->bind();
        for (int i = 0; i < 3; ++i) {
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        }
        m_program->setUniformValue("tex_y", 0);
        m_program->setUniformValue("tex_u", 1);
        m_program->setUniformValue("tex_v", 2);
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
    std::mutex m_mutex;                // copying only: guards m_copy
    std::vector<unsigned char> m_copy; // copying only: the kept picture
    std::atomic<const unsigned char*> m_pending{nullptr};
    std::atomic<long> m_delivered{0};
    std::atomic<long> m_dropped{0};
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

// Calls deliver(window, picture) for every window 25 times a second until stop is set.
void feed(int windows, const std::atomic<bool>& stop, long* late, const std::function<void(int, int)>& deliver)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(40000);
    auto next = Clock::now();
    for (long tick = 0; !stop; ++tick) {
        for (int w = 0; w < windows; ++w)
            deliver(w, w * kVariants + static_cast<int>(tick % kVariants));
        next += period;
        if (Clock::now() > next)
            ++*late;
        std::this_thread::sleep_until(next);
    }
}

// Runs the event loop for the given time while the feeder works.
void runFor(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < static_cast<qint64>(seconds * 1000))
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Result {
    double perPicture = 0; // seconds
    double copyPart = 0;   // of which the delivery call (for the client frames, the copy)
    long delivered = 0;
    long shown = 0;
    long dropped = 0;
    long late = 0;
    long paints = 0; // paint events, with or without a new picture
};

QWidget* makeGrid(int windows, const std::function<QWidget*(QWidget*)>& make)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(windows))));
    for (int i = 0; i < windows; ++i)
        layout->addWidget(make(grid), i / side, i % side);
    grid->resize(1600, 900);
    grid->show();
    return grid;
}

Result runClient(int windows, int width, int height, double seconds)
{
    const auto pictures = makePictures(width, height, windows * kVariants);
    const int size = width * height * 3 / 2;
    PaintClock clock;
    std::vector<TimedFrame*> frames;
    std::unique_ptr<QWidget> grid(makeGrid(windows, [&](QWidget* parent) {
        auto* frame = new TimedFrame(&clock);
        frame->setParent(parent);
        frames.push_back(frame);
        return frame;
    }));
    runFor(0.5);
    for (TimedFrame* frame : frames)
        frame->slot_BufferChange(1, 0, 0, 0);

    std::vector<double> copySeconds(1, 0.0);
    long delivered = 0;
    long late = 0;
    std::atomic<bool> stop{false};
    const double paintBefore = clock.seconds;
    const long paintsBefore = clock.paints;
    std::vector<int> uploadsBefore;
    for (TimedFrame* frame : frames)
        uploadsBefore.push_back(frame->uploadCount());
    std::thread feeder([&] {
        feed(windows, stop, &late, [&](int w, int k) {
            QElapsedTimer timer;
            timer.start();
            frames[w]->slot_BufferChange(reinterpret_cast<unsigned long>(pictures[k].data()), width, height, size);
            copySeconds[0] += timer.nsecsElapsed() / 1e9;
            ++delivered;
        });
    });
    runFor(seconds);
    stop = true;
    feeder.join();

    long uploads = 0;
    for (size_t i = 0; i < frames.size(); ++i)
        uploads += frames[i]->uploadCount() - uploadsBefore[i];
    Result r;
    r.delivered = delivered;
    r.shown = uploads;
    r.dropped = delivered - uploads;
    r.late = late;
    r.paints = clock.paints - paintsBefore;
    if (delivered > 0 && uploads > 0) {
        r.copyPart = copySeconds[0] / delivered;
        r.perPicture = r.copyPart + (clock.seconds - paintBefore) / uploads;
    }
    return r;
}

Result runBare(int windows, int width, int height, double seconds, bool copying)
{
    const auto pictures = makePictures(width, height, windows * kVariants);
    PaintClock clock;
    std::vector<BareFrame*> frames;
    std::unique_ptr<QWidget> grid(makeGrid(windows, [&](QWidget* parent) {
        auto* frame = new BareFrame(&clock, width, height, copying);
        frame->setParent(parent);
        frames.push_back(frame);
        return frame;
    }));
    runFor(0.5);

    long late = 0;
    double deliverSeconds = 0; // feeder thread until joined
    std::atomic<bool> stop{false};
    const double paintBefore = clock.seconds;
    const long paintsBefore = clock.paints;
    std::thread feeder([&] {
        feed(windows, stop, &late, [&](int w, int k) {
            QElapsedTimer timer;
            timer.start();
            frames[w]->deliver(pictures[k].data());
            deliverSeconds += timer.nsecsElapsed() / 1e9;
        });
    });
    runFor(seconds);
    stop = true;
    feeder.join();
    // Let the paints already asked for take what was delivered last.
    runFor(0.2);

    Result r;
    for (BareFrame* frame : frames) {
        r.delivered += frame->delivered();
        r.shown += frame->uploads();
        r.dropped += frame->dropped();
    }
    r.late = late;
    r.paints = clock.paints - paintsBefore;
    if (r.shown > 0 && r.delivered > 0) {
        r.copyPart = deliverSeconds / r.delivered;
        r.perPicture = r.copyPart + (clock.seconds - paintBefore) / r.shown;
    }
    return r;
}

// The median of the runs' costs per picture; the counts are summed.
Result combine(const std::vector<Result>& runs)
{
    std::vector<std::pair<double, double>> costs;
    Result sum;
    for (const Result& r : runs) {
        costs.emplace_back(r.perPicture, r.copyPart);
        sum.delivered += r.delivered;
        sum.shown += r.shown;
        sum.dropped += r.dropped;
        sum.late += r.late;
    }
    std::sort(costs.begin(), costs.end());
    if (!costs.empty()) {
        sum.perPicture = costs[costs.size() / 2].first;
        sum.copyPart = costs[costs.size() / 2].second;
    }
    return sum;
}

// The kinds run in turns, three times each, so that a busy moment of the machine does not weigh on
// one kind only.
void report(const char* label, int windows, int width, int height, double seconds)
{
    std::vector<Result> clientRuns;
    std::vector<Result> bareRuns;
    std::vector<Result> copyingRuns;
    for (int round = 0; round < 3; ++round) {
        clientRuns.push_back(runClient(windows, width, height, seconds));
        bareRuns.push_back(runBare(windows, width, height, seconds, false));
        copyingRuns.push_back(runBare(windows, width, height, seconds, true));
    }
    const Result client = combine(clientRuns);
    const Result bare = combine(bareRuns);
    const Result copying = combine(copyingRuns);
    std::printf("%s: %d windows of %dx%d at 25 fps, 3 runs of %.1f s each\n", label, windows, width, height, seconds);
    const char* const line =
        "  %s: %8.3f ms per picture (median), %ld delivered, %ld shown, %ld dropped, %ld late ticks\n";
    std::printf(line, "client renderer", client.perPicture * 1000, client.delivered, client.shown, client.dropped,
                client.late);
    std::printf(line, "bare upload    ", bare.perPicture * 1000, bare.delivered, bare.shown, bare.dropped, bare.late);
    std::printf(line, "bare, one copy ", copying.perPicture * 1000, copying.delivered, copying.shown, copying.dropped,
                copying.late);
    const char* const split = "  %s: delivery %.3f ms + paint %.3f ms\n";
    std::printf(split, "client renderer", client.copyPart * 1000, (client.perPicture - client.copyPart) * 1000);
    std::printf(split, "bare upload    ", bare.copyPart * 1000, (bare.perPicture - bare.copyPart) * 1000);
    std::printf(split, "bare, one copy ", copying.copyPart * 1000, (copying.perPicture - copying.copyPart) * 1000);
    if (bare.perPicture > 0)
        std::printf("  ratio client / bare upload: %.2fx (target 1.30x or less)\n", client.perPicture / bare.perPicture);
    if (copying.perPicture > 0)
        std::printf("  ratio client / bare with one copy: %.2fx\n", client.perPicture / copying.perPicture);
    std::fflush(stdout);
}

// The frames' debug lines would drown the report.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// Runs one kind alone at full HD, for a profiler to look at: "client", "bare" or "copy".
int profileOne(const char* kind, double seconds)
{
    const QByteArray name(kind);
    Result r;
    if (name == "client")
        r = runClient(16, 1920, 1080, seconds);
    else if (name == "bare" || name == "copy")
        r = runBare(16, 1920, 1080, seconds, name == "copy");
    else
        return 1;
    std::printf("%s alone: %.3f ms per picture (delivery %.3f ms), %ld shown of %ld, %ld paints\n", kind,
                r.perPicture * 1000, r.copyPart * 1000, r.shown, r.delivered, r.paints);
    return 0;
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 3.0;
    if (argc > 2)
        return profileOne(argv[2], seconds);
    report("full HD", 16, 1920, 1080, seconds);
    report("D1", 64, 704, 576, seconds);
    return 0;
}
