#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cmappedbuffer.h"
#include "core/kestologging.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"

#include "VideoWnd/videowndtypes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

const char* const kRealplayFormat = "realplayChannel_id";
const char* const kExchangeFormat = "exchangeChannel_id";

// Four corners as a triangle strip, and the texture coordinates that put the first picture row
// (texture row 0) at the top of the frame.
const GLfloat kVertices[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat kTexCoords[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};

const char* const kVertexShader =
    "attribute vec4 vertexIn;\n"
    "attribute vec2 textureIn;\n"
    "varying vec2 textureOut;\n"
    "void main(void)\n"
    "{\n"
    "    gl_Position = vertexIn;\n"
    "    textureOut = textureIn;\n"
    "}\n";

const char* const kFragmentShader =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "varying vec2 textureOut;\n"
    "uniform sampler2D tex_y;\n"
    "uniform sampler2D tex_u;\n"
    "uniform sampler2D tex_v;\n"
    "void main(void)\n"
    "{\n"
    "    vec3 yuv;\n"
    "    vec3 rgb;\n"
    "    yuv.x = texture2D(tex_y, textureOut).r;\n"
    "    yuv.y = texture2D(tex_u, textureOut).r - 0.5;\n"
    "    yuv.z = texture2D(tex_v, textureOut).r - 0.5;\n"
    "    rgb = mat3(1.0, 1.0, 1.0,\n"
    "               0.0, -0.39465, 2.03211,\n"
    "               1.13983, -0.58060, 0.0) * yuv;\n"
    "    gl_FragColor = vec4(rgb, 1.0);\n"
    "}\n";

// Copies a delivered picture into the frame's buffer with the C library's copy, which picks its own
// way for the size and the machine's caches. The copy is read back by the next paint's upload, so it
// is best left in the cache: copying with streaming stores that bypass it made every upload read the
// picture from memory again, which cost the paint more than it spared the delivery.
void copyPicture(unsigned char* pDest, const unsigned char* pSource, size_t nBytes)
{
    std::memcpy(pDest, pSource, nBytes);
}

// Frames that are alive, so that an end-of-video report for a frame already destroyed is ignored
// instead of touching freed memory.
QMutex& liveFramesMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<const CVideoFrame*>& liveFrames()
{
    static QSet<const CVideoFrame*> frames;
    return frames;
}

QMutex& pictureFolderMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& pictureFolderValue()
{
    static QString folder;
    return folder;
}

// Bytes all frames hold for pictures: copies, spare buffers and textures.
std::atomic<qint64>& videoFramePictureBytes()
{
    static std::atomic<qint64> bytes{0};
    return bytes;
}

// Picture buffers allocated by all frames since the start.
std::atomic<qint64>& videoFrameBuffersMade()
{
    static std::atomic<qint64> count{0};
    return count;
}

void videoFrameTrimAllocatorNow()
{
    if (const std::function<void()>& trim = CSeams::get().trimAllocator)
        trim();
}

// Asks the allocator to give freed memory back to the system: glibc keeps freed memory for later
// instead. Closing video frees in bursts (the pictures, each frame's GL context, the library's own
// buffers on its threads), so the trim runs once the burst has been quiet for a quarter second; each
// ask restarts the wait. The library's threads free their buffers as they end, which no ask
// announces and which may come after that trim on a busy machine, so one more trim follows two
// seconds later. Asks from other threads are passed to the GUI thread.
void videoFrameTrimAllocatorSoon()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp) {
        videoFrameTrimAllocatorNow();
        return;
    }
    if (QThread::currentThread() != pApp->thread()) {
        QMetaObject::invokeMethod(pApp, [] { videoFrameTrimAllocatorSoon(); }, Qt::QueuedConnection);
        return;
    }
    static QPointer<QTimer> s_pTimer;
    static bool s_bFollowUp = false;
    if (!s_pTimer) {
        s_pTimer = new QTimer(pApp);
        s_pTimer->setSingleShot(true);
        QObject::connect(s_pTimer, &QTimer::timeout, [] {
            videoFrameTrimAllocatorNow();
            s_bFollowUp = !s_bFollowUp;
            if (s_bFollowUp)
                s_pTimer->start(2000);
        });
    }
    s_bFollowUp = false;
    s_pTimer->start(250);
}

// Closing the last video leaves the allocator holding what the pictures used: it is asked to give
// it back (the release may come from a library thread holding a frame lock).
void videoFrameReleasePictureBytes(qint64 nBytes)
{
    if (videoFramePictureBytes().fetch_sub(nBytes) == nBytes)
        videoFrameTrimAllocatorSoon();
}

// Bytes of the three textures of a picture of this size.
qint64 videoFrameTextureBytes(int nWidth, int nHeight)
{
    return static_cast<qint64>(nWidth) * nHeight + 2 * static_cast<qint64>(nWidth / 2) * (nHeight / 2);
}

// A picture can be drawn only when its planes lie inside the bytes the library stated.
bool isPictureAcceptable(int nWidth, int nHeight, int nSize)
{
    if (nWidth <= 0 || nHeight <= 0 || nSize <= 0)
        return false;
    return static_cast<qint64>(nWidth) * nHeight * 3 / 2 <= nSize;
}

bool isInsideFolder(const QString& strCanonicalFile, const QString& strFolder)
{
    if (strFolder.isEmpty())
        return false;
    const QString strCanonicalFolder = QFileInfo(strFolder).canonicalFilePath();
    if (strCanonicalFolder.isEmpty())
        return false;
    return strCanonicalFile.startsWith(strCanonicalFolder + QLatin1Char('/'));
}

} // namespace

namespace {
// Every bridge hands the library this report; registered as soon as the renderer is loaded.
const bool s_endReportRegistered = [] {
    CGlobalLogic::setVideoDataEndCallback(&CVideoFrame::VideoDataEndCallback);
    return true;
}();
} // namespace

// The frame's GL context, in the default format and shared with no other. QGLWidget makes its context
// while it is built; this one is made only once the frame allows it, so that the frame decides when
// its surface is made.
class CVideoFrame::DeferredContext : public QGLContext
{
public:
    DeferredContext() : QGLContext(QGLFormat::defaultFormat()) {}

    void allow() { m_bAllowed = true; }
    bool isAllowed() const { return m_bAllowed; }

    bool create(const QGLContext* pShareContext = nullptr) override
    {
        return m_bAllowed && QGLContext::create(pShareContext);
    }

private:
    bool m_bAllowed = false;
};

CVideoFrame::CVideoFrame(QWidget* parent, int mode)
    : QGLWidget(new DeferredContext, parent), m_nPictureMode(mode)
{
    m_pContext = static_cast<DeferredContext*>(context());
    if (parent) {
        // Until its surface is made the frame is an ordinary widget painted with its page: no native
        // window (making one for a GL widget loads the GL driver) and no painting on screen.
        setAttribute(Qt::WA_NativeWindow, false);
        setAttribute(Qt::WA_PaintOnScreen, false);
    } else {
        makeGLSurface();
    }
    setAcceptDrops(true);
    QMutexLocker locker(&liveFramesMutex());
    liveFrames().insert(this);
}

CVideoFrame::~CVideoFrame()
{
    {
        // Once out of the set, no end-of-video report reaches this frame any more.
        QMutexLocker locker(&liveFramesMutex());
        liveFrames().remove(this);
    }
    if (m_pProgram || m_textures[0] != 0) {
        makeCurrent();
        if (m_pProgram)
            m_pProgram->release();
        m_pProgram.reset();
        if (m_textures[0] != 0)
            glDeleteTextures(3, m_textures);
        doneCurrent();
    }
    if (m_nTexWidth >= 0)
        videoFrameReleasePictureBytes(videoFrameTextureBytes(m_nTexWidth, m_nTexHeight));
    QString strPath;
    {
        QMutexLocker locker(&m_mutex);
        strPath = m_strPicturePath;
    }
    if (!strPath.isEmpty())
        removeOwnPictureFile(strPath);
}

// ---------------------------------------------------------------------------------------------
// Picture delivery (any thread)
// ---------------------------------------------------------------------------------------------

void CVideoFrame::clearPictureLocked()
{
    m_nWidth = 0;
    m_nHeight = 0;
    m_nSize = 0;
    m_pVideoData.reset();
    dropSparesLocked();
    ++m_nGeneration;
    m_bNewPicture = false;
    m_bRefusing = false;
}

CVideoFrame::PictureBuffer CVideoFrame::newBuffer(int nSize)
{
    // On pages of its own: page aligned, so the copy into it and the upload from it run at full
    // speed whatever the library's buffer address (a destination at an arbitrary offset from the
    // source's pages made the copy several times slower), and back with the system as soon as it
    // is freed. Buffers are made on the library's thread; taken from the allocator, glibc kept them
    // in that thread's arena after the video closed. Steady video reuses its buffers, so this runs
    // only when video starts or changes size. Counted while it lives, so that the last one freed can
    // give the rest of the memory back.
    // A system out of mappings or memory refuses the buffer: none is made, and the caller skips the
    // picture instead of ending the program on the library's thread.
    try {
        auto* pBuffer = new CMappedBuffer(static_cast<size_t>(nSize));
        const qint64 nBytes = nSize;
        videoFramePictureBytes() += nBytes;
        // Should the shared pointer fail, it frees the buffer itself.
        PictureBuffer buffer(pBuffer, [nBytes](CMappedBuffer* pFree) {
            delete pFree;
            videoFrameReleasePictureBytes(nBytes);
        });
        ++videoFrameBuffersMade();
        return buffer;
    } catch (const std::bad_alloc&) {
        return PictureBuffer();
    }
}

void CVideoFrame::noteBufferLocked(bool bMade, int nSize)
{
    // Logged once until a picture is copied again, not once per skipped picture.
    if (!bMade && !m_bOutOfMemory)
        qWarning() << "CVideoFrame has no memory for a picture of" << nSize
                   << "bytes: the window keeps its last picture and skips the new ones until memory is free";
    m_bOutOfMemory = !bMade;
}

qint64 CVideoFrame::pictureBytesHeld()
{
    return videoFramePictureBytes().load();
}

qint64 CVideoFrame::pictureBuffersMade()
{
    return videoFrameBuffersMade().load();
}

void CVideoFrame::reallocateLocked(int nWidth, int nHeight, int nSize, bool bCopyFollows)
{
    m_pVideoData.reset();
    dropSparesLocked();
    // A copy about to be made becomes the held picture itself; a picture that is not copied only
    // sizes the copy, which then holds a blank picture.
    if (!bCopyFollows) {
        m_pVideoData = newBuffer(nSize); // a new buffer holds zeros
        if (!m_pVideoData)
            noteBufferLocked(false, nSize);
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nSize = nSize;
    ++m_nGeneration;
    m_bNewPicture = false;
    qCDebug(lcVideo) << "on slot_bufferChange()-->New  m_pVideoData " << nSize;
}

bool CVideoFrame::acceptPictureLocked(int nWidth, int nHeight, int nSize)
{
    if (isPictureAcceptable(nWidth, nHeight, nSize)) {
        m_bRefusing = false;
        return true;
    }
    // Drawing it would read past the copy: the picture held before stays. Logged once per run of
    // refused pictures, not once per frame.
    if (!m_bRefusing)
        qWarning() << "CVideoFrame refused a picture of" << nWidth << "x" << nHeight << "in" << nSize << "bytes";
    m_bRefusing = true;
    return false;
}

void CVideoFrame::dropSparesLocked()
{
    for (PictureBuffer& spare : m_spares)
        spare.reset();
}

CVideoFrame::PictureBuffer CVideoFrame::takeSpareLocked()
{
    // The spare kept last: the buffer most recently read, likeliest still in the processor's cache.
    PictureBuffer spare = std::move(m_spares[0]);
    m_spares[0] = std::move(m_spares[1]);
    return spare;
}

void CVideoFrame::keepSpareLocked(PictureBuffer& buffer, quint64 nGeneration)
{
    // Only the frame hands out references, always under the lock: a count of one here means no one
    // else can read the buffer any more. Spares are kept newest first.
    if (!buffer || nGeneration != m_nGeneration || buffer == m_pVideoData || buffer.use_count() != 1 || m_spares[1])
        return;
    m_spares[1] = std::move(m_spares[0]);
    m_spares[0] = std::move(buffer);
}

void CVideoFrame::publishCopy(PictureBuffer copy, quint64 nGeneration, unsigned long dwBuffer, int nSize,
                              bool bNeedVideoOn)
{
    if (!copy)
        copy = newBuffer(nSize);
    if (!copy) {
        // The picture held (or, after a change of size, the one the textures show) stays; the next
        // picture asks for memory again.
        QMutexLocker locker(&m_mutex);
        noteBufferLocked(false, nSize);
        return;
    }
    copyPicture(copy->data(), reinterpret_cast<const unsigned char*>(dwBuffer), static_cast<size_t>(nSize));

    QMutexLocker locker(&m_mutex);
    if (nGeneration == m_nGeneration && (m_bVideoOn || !bNeedVideoOn)) {
        m_pVideoData.swap(copy); // copy now holds the picture it replaced, if any
        m_bNewPicture = true;
        noteBufferLocked(true, nSize);
        keepSpareLocked(copy, nGeneration);
    }
    // A replaced picture paintGL is still uploading is let go here, under the lock, so that the
    // paint finds itself its only holder and keeps the buffer as a spare. What copy still holds
    // after that (a stale copy) is freed outside the lock.
    if (copy.use_count() > 1)
        copy.reset();
    locker.unlock();
}

void CVideoFrame::slot_BufferChange(unsigned long dwBuffer, int nWidth, int nHeight, int nSize)
{
    bool bCopy = false;
    PictureBuffer copy;
    quint64 nGeneration = 0;
    bool bWasOn = false;
    bool bVideoOn = false;
    {
        QMutexLocker locker(&m_mutex);
        bWasOn = m_bVideoOn;
        if (dwBuffer == 0) {
            clearPictureLocked();
            m_bVideoOn = false;
            qCDebug(lcVideo) << "on slot_bufferChange()-->NULL == dwBuffer";
        } else if (dwBuffer == 1) {
            m_bVideoOn = true;
            clearPictureLocked();
            qCDebug(lcVideo) << "on slot_bufferChange()-->1 == dwBuffer";
        } else if (!acceptPictureLocked(nWidth, nHeight, nSize)) {
            return;
        } else {
            // While video is off a picture only sizes the copy.
            bCopy = m_bVideoOn;
            if (nWidth != m_nWidth || nHeight != m_nHeight || nSize != m_nSize)
                reallocateLocked(nWidth, nHeight, nSize, bCopy);
            if (bCopy) {
                copy = takeSpareLocked();
                nGeneration = m_nGeneration;
            }
        }
        bVideoOn = m_bVideoOn;
    }
    if (bCopy)
        publishCopy(std::move(copy), nGeneration, dwBuffer, nSize, true);
    if (bVideoOn != bWasOn)
        emit videoOnChanged(bVideoOn);
    requestRepaint();
}

void CVideoFrame::slot_BufferChanged(unsigned long dwBuffer, int nWidth, int nHeight, int nSize)
{
    bool bCopy = false;
    bool bVideoOn = false;
    PictureBuffer copy;
    quint64 nGeneration = 0;
    {
        QMutexLocker locker(&m_mutex);
        if (dwBuffer == 0) {
            clearPictureLocked();
            m_bVideoOn = false;
            qCDebug(lcVideo) << "on slot_bufferChange()-->NULL == dwBuffer";
        } else if (dwBuffer == 1) {
            // Video paused: the copy stays allocated for the next picture.
            m_bVideoOn = false;
            m_nWidth = 0;
            m_nHeight = 0;
            m_nSize = 0;
            dropSparesLocked();
            ++m_nGeneration;
            m_bNewPicture = false;
            qCDebug(lcVideo) << "on slot_bufferChange()-->1 == dwBuffer";
        } else if (acceptPictureLocked(nWidth, nHeight, nSize)) {
            if (nWidth != m_nWidth || nHeight != m_nHeight || nSize != m_nSize) {
                reallocateLocked(nWidth, nHeight, nSize, true);
                m_bVideoOn = true;
            }
            bCopy = true;
            copy = takeSpareLocked();
            nGeneration = m_nGeneration;
        }
        bVideoOn = m_bVideoOn;
    }
    if (bCopy)
        publishCopy(std::move(copy), nGeneration, dwBuffer, nSize, false);
    emit setWndStatus(bVideoOn ? 1 : 0);
}

void CVideoFrame::slot_setImageBack(int nShow, int nReserved, QString strFirst, QString strPath,
                                    QString strThird, char* pReserved1, char* pReserved2)
{
    Q_UNUSED(nReserved)
    Q_UNUSED(pReserved1)
    Q_UNUSED(pReserved2)
    {
        QMutexLocker locker(&m_mutex);
        m_bPictureShown = nShow != 0;
        m_strFirstText = strFirst;
        m_strPicturePath = strPath;
        m_strThirdText = strThird;
    }
    requestRepaint();
}

void CVideoFrame::VideoEnd()
{
    bool bWasOn = false;
    {
        QMutexLocker locker(&m_mutex);
        clearPictureLocked();
        bWasOn = m_bVideoOn;
        m_bVideoOn = false;
    }
    qCDebug(lcVideo) << "on slot_bufferChange()-->NULL == dwBuffer";
    if (bWasOn)
        emit videoOnChanged(false);
}

bool CVideoFrame::VideoDataEndCallback(long lUser)
{
    if (lUser == 0)
        return false;
    const CVideoFrame* pKey = reinterpret_cast<const CVideoFrame*>(lUser);
    // The registry stays locked while the frame is cleared, so the frame cannot be destroyed meanwhile.
    QMutexLocker locker(&liveFramesMutex());
    if (!liveFrames().contains(pKey)) {
        qWarning() << "CVideoFrame::VideoDataEndCallback for an unknown frame";
        return false;
    }
    const_cast<CVideoFrame*>(pKey)->VideoEnd();
    return true;
}

void CVideoFrame::requestRepaint()
{
    // Paints belong to the GUI thread; the request is queued from whatever thread delivered.
    QMetaObject::invokeMethod(this, &CVideoFrame::repaintFrame, Qt::QueuedConnection);
}

void CVideoFrame::repaintFrame()
{
    if (!isValid() && isVideoOn())
        makeGLSurface();
    update();
}

void CVideoFrame::makeGLSurface()
{
    // Made once: a context the driver refused is not asked for again at every paint.
    if (isValid() || m_pContext->isAllowed())
        return;
    // A frame in a page that is not on screen has no window to make the surface in yet: it makes it
    // when it is shown and painted again.
    if (parentWidget() && !isVisible())
        return;
    m_pContext->allow();
    setAttribute(Qt::WA_PaintOnScreen, true);
    // Makes the native window now when the frame's window exists, else when it is made.
    setAttribute(Qt::WA_NativeWindow, true);
    createContext();
}

bool CVideoFrame::createContext()
{
    const bool bWasHidden = isHidden();
    const bool bMade = m_pContext->create();
    if (!bMade)
        qWarning() << "CVideoFrame could not make its GL context";
    // Making the context can give the native window the GL surface it needs by making the window
    // anew, which hides the frame: it is shown again.
    if (!bWasHidden && isHidden())
        show();
    // The window's exposures tell a frame without a context that its idle colour must be drawn again.
    if (QWindow* pWindow = windowHandle())
        pWindow->installEventFilter(this);
    return bMade;
}

namespace {
// 0 before the driver was preloaded, 1 when the preload drew, -1 when it could not.
std::atomic<int> g_nDriverPreload{0};
// The thread that preloads (GUI thread only): waited for and deleted by the first waiter, or as the
// application object ends.
QThread* g_pPreloadThread = nullptr;

bool preloadDriver()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    context.setFormat(surface.format());
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return false;
    bool bDrawn = false;
    {
        // A small picture drawn by the frames' own program in the frames' way: the driver compiles
        // and sets up what drawing video needs now, not when the first video arrives.
        QOpenGLFunctions* f = context.functions();
        QOpenGLFramebufferObject target(16, 16);
        QOpenGLShaderProgram program;
        bDrawn = target.bind() && program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader)
            && program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
        program.bindAttributeLocation("vertexIn", 0);
        program.bindAttributeLocation("textureIn", 1);
        bDrawn = bDrawn && program.link() && program.bind();
        if (bDrawn) {
            const unsigned char texels[4] = {16, 128, 235, 128};
            GLuint textures[3] = {0, 0, 0};
            f->glGenTextures(3, textures);
            for (int unit = 0; unit < 3; ++unit) {
                f->glActiveTexture(GL_TEXTURE0 + GLenum(unit));
                f->glBindTexture(GL_TEXTURE_2D, textures[unit]);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                f->glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 2, 2, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, texels);
            }
            program.setUniformValue("tex_y", 0);
            program.setUniformValue("tex_u", 1);
            program.setUniformValue("tex_v", 2);
            program.setAttributeArray(0, kVertices, 2);
            program.setAttributeArray(1, kTexCoords, 2);
            program.enableAttributeArray(0);
            program.enableAttributeArray(1);
            f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            f->glFinish();
            f->glDeleteTextures(3, textures);
            bDrawn = f->glGetError() == GL_NO_ERROR;
        }
    }
    context.doneCurrent();
    return bDrawn;
}

void waitForDriverPreload()
{
    if (!g_pPreloadThread)
        return;
    g_pPreloadThread->wait();
    delete g_pPreloadThread;
    g_pPreloadThread = nullptr;
}
} // namespace

void CVideoFrame::startGLDriverPreload()
{
    if (g_nDriverPreload.load() != 0 || g_pPreloadThread)
        return;
    // X11 makes an offscreen surface without a window, so a thread other than the GUI thread may make
    // it, and the GUI thread goes on with its events meanwhile. Other platforms may back the surface
    // with a window, which only the GUI thread may make.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        g_nDriverPreload = preloadDriver() ? 1 : -1;
        qCDebug(lcApp) << "GL driver preloaded";
        return;
    }
    g_pPreloadThread = QThread::create([] {
        // Whether the driver lets contexts be made on other threads: Qt finds out by making a context
        // itself, which loads the driver, so it is asked here. Without, the driver is loaded all the
        // same, and nothing is drawn.
        g_nDriverPreload = QOpenGLContext::supportsThreadedOpenGL() && preloadDriver() ? 1 : -1;
        qCDebug(lcApp) << "GL driver preloaded";
    });
    g_pPreloadThread->setObjectName(QStringLiteral("GL driver preload"));
    // The surface and context of the preload must be gone before the platform they were made on.
    qAddPostRoutine(&waitForDriverPreload);
    g_pPreloadThread->start();
}

bool CVideoFrame::preloadGLDriver()
{
    startGLDriverPreload();
    waitForDriverPreload();
    return g_nDriverPreload.load() > 0;
}

bool CVideoFrame::isGLDriverPreloaded()
{
    return g_nDriverPreload.load() != 0;
}

bool CVideoFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Expose && pWatched == windowHandle())
        m_bExposed = true;
    return QGLWidget::eventFilter(pWatched, pEvent);
}

void CVideoFrame::releaseGLSurface()
{
    // Only an idle frame: video that started again in the meantime keeps the context.
    if (!isValid() || isVideoOn() || hasPicture())
        return;
    makeCurrent();
    m_pProgram.reset();
    glDeleteTextures(3, m_textures);
    for (GLuint& texture : m_textures)
        texture = 0;
    m_bGLReady = false;
    doneCurrent();
    // The window keeps the idle colour drawn last; the next paint (new video, or the window shown
    // or uncovered) makes a context again. Setting the format gives the context up and asks the next
    // one in the format the window was made for, so the window itself is kept.
    m_pContext->setFormat(QGLFormat::defaultFormat());
    m_bContextReleased = true;
    // What the driver kept for the context is free now; glibc would keep it for later.
    videoFrameTrimAllocatorSoon();
}

// ---------------------------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------------------------

void CVideoFrame::setPictureMode(int nMode)
{
    m_nPictureMode = nMode;
}

int CVideoFrame::pictureMode() const
{
    return m_nPictureMode;
}

int CVideoFrame::pictureWidth() const
{
    QMutexLocker locker(&m_mutex);
    return m_nWidth;
}

int CVideoFrame::pictureHeight() const
{
    QMutexLocker locker(&m_mutex);
    return m_nHeight;
}

int CVideoFrame::pictureSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_nSize;
}

bool CVideoFrame::isVideoOn() const
{
    QMutexLocker locker(&m_mutex);
    return m_bVideoOn;
}

bool CVideoFrame::hasPicture() const
{
    QMutexLocker locker(&m_mutex);
    return m_pVideoData != nullptr;
}

QByteArray CVideoFrame::pictureData() const
{
    QMutexLocker locker(&m_mutex);
    if (!m_pVideoData)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(m_pVideoData->data()), m_nSize);
}

QString CVideoFrame::picturePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_strPicturePath;
}

bool CVideoFrame::isPictureShown() const
{
    QMutexLocker locker(&m_mutex);
    return m_bPictureShown;
}

QString CVideoFrame::firstText() const
{
    QMutexLocker locker(&m_mutex);
    return m_strFirstText;
}

QString CVideoFrame::thirdText() const
{
    QMutexLocker locker(&m_mutex);
    return m_strThirdText;
}

// ---------------------------------------------------------------------------------------------
// Still picture files
// ---------------------------------------------------------------------------------------------

void CVideoFrame::SetPictureFolder(const QString& strFolder)
{
    QMutexLocker locker(&pictureFolderMutex());
    pictureFolderValue() = strFolder;
}

QString CVideoFrame::PictureFolder()
{
    QMutexLocker locker(&pictureFolderMutex());
    return pictureFolderValue();
}

bool CVideoFrame::isOwnPictureFile(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.isFile())
        return false;
    const QString strCanonical = info.canonicalFilePath();
    if (strCanonical.isEmpty())
        return false;
    return isInsideFolder(strCanonical, QDir::tempPath()) || isInsideFolder(strCanonical, PictureFolder());
}

void CVideoFrame::removeOwnPictureFile(const QString& strPath)
{
    if (!QFileInfo::exists(strPath))
        return;
    if (!isOwnPictureFile(strPath)) {
        qWarning() << "CVideoFrame keeps a picture file outside the client's folders:" << strPath;
        return;
    }
    if (!QFile::remove(strPath))
        qWarning() << "CVideoFrame cannot delete the picture file" << strPath;
}

bool CVideoFrame::ShowPlaybackPicture(QString path)
{
    QString strOld;
    {
        QMutexLocker locker(&m_mutex);
        strOld = m_strPicturePath;
        m_strPicturePath = path;
        if (!path.isEmpty())
            m_bPictureShown = true;
    }
    if (!strOld.isEmpty() && strOld != path) {
        // The same file under another spelling is still the picture shown: keep it.
        const QString strOldCanonical = QFileInfo(strOld).canonicalFilePath();
        const bool bSameFile = !path.isEmpty() && !strOldCanonical.isEmpty()
                               && strOldCanonical == QFileInfo(path).canonicalFilePath();
        if (!bSameFile)
            removeOwnPictureFile(strOld);
    }
    requestRepaint();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drag and drop
// ---------------------------------------------------------------------------------------------

bool CVideoFrame::carriesVideo(const QMimeData* pMime)
{
    return pMime && (pMime->hasFormat(QLatin1String(kRealplayFormat)) || pMime->hasFormat(QLatin1String(kExchangeFormat)));
}

void CVideoFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesVideo(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    QGLWidget::dragEnterEvent(event);
}

void CVideoFrame::dropEvent(QDropEvent* event)
{
    takeDrop(event);
}

bool CVideoFrame::takeDrop(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    if (!pMime)
        return false;
    if (pMime->hasFormat(QLatin1String(kRealplayFormat))) {
        // Only a payload naming a device above 0 and a channel of 0 or more, both as numbers,
        // opens anything: a text that is not a number never stands for device or channel 0.
        long lDeviceID = 0;
        int nChannel = -1;
        const bool bValid =
            VideoWndDrag::parseChannelPayload(pMime->data(QLatin1String(kRealplayFormat)), &lDeviceID, &nChannel);
        qCDebug(lcVideo) << "CVideoFrame  DropEvent lDeviceID" << lDeviceID << " nChannel" << nChannel;
        if (bValid)
            emit sig_openVideoByDrag(lDeviceID, nChannel);
    } else if (pMime->hasFormat(QLatin1String(kExchangeFormat))) {
        const int nWndNo = QString::fromLocal8Bit(pMime->data(QLatin1String(kExchangeFormat))).toInt();
        qCDebug(lcVideo) << "CVideoFrame  DropEvent nWndNo" << nWndNo;
        if (nWndNo >= 0)
            emit sig_changeWndByDrag(nWndNo);
    } else {
        return false;
    }
    // The source must not delete anything after the drop.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return true;
}

void CVideoFrame::showEvent(QShowEvent* event)
{
    QGLWidget::showEvent(event);
    update();
}

void CVideoFrame::paintEvent(QPaintEvent* event)
{
    // With its surface (or after the driver refused one) the frame paints as a GL widget.
    if (m_pContext->isAllowed()) {
        if (m_bContextReleased) {
            // The window still shows the idle colour: only a picture to draw, or the window uncovered
            // (its content lost), needs a context again.
            if (!m_bExposed && !isVideoOn() && !hasPicture())
                return;
            // Asked once per release: a context the driver refuses is not asked for at every paint.
            m_bContextReleased = false;
            const QWindow* pWindow = windowHandle();
            createContext();
            // A window made anew is painted when it is exposed.
            if (windowHandle() != pWindow || !windowHandle() || !windowHandle()->isExposed())
                return;
        }
        m_bExposed = false;
        QGLWidget::paintEvent(event);
        return;
    }
    // No surface yet: the idle look the GL paint gives, black on the very first paint and blue-grey
    // afterwards. Video that turned on without asking for a repaint gets its surface next.
    QPainter painter(this);
    painter.fillRect(rect(), m_bPaintedOnce ? QColor(92, 102, 117) : QColor(Qt::black));
    m_bPaintedOnce = true;
    if (isVideoOn())
        QMetaObject::invokeMethod(this, &CVideoFrame::repaintFrame, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Drawing (GUI thread)
// ---------------------------------------------------------------------------------------------

GLuint CVideoFrame::CreateTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void CVideoFrame::Bind_Texture(unsigned unit, unsigned texture, int width, int height, unsigned char* data)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows are tightly packed, whatever the width
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, data);
}

void CVideoFrame::releaseTextures()
{
    // Storage of no texels: the driver frees what the last picture's textures used.
    for (unsigned i = 0; i < 3; ++i)
        Bind_Texture(i, m_textures[i], 0, 0, nullptr);
    videoFrameReleasePictureBytes(videoFrameTextureBytes(m_nTexWidth, m_nTexHeight));
    m_nTexWidth = -1;
    m_nTexHeight = -1;
    m_bRenderValid = false;
}

void CVideoFrame::uploadPlane(unsigned unit, unsigned texture, int width, int height, const unsigned char* data)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width > 0 && height > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_LUMINANCE, GL_UNSIGNED_BYTE, data);
}

void CVideoFrame::initializeGL()
{
    initializeOpenGLFunctions();
    m_pProgram.reset(new QGLShaderProgram(context()));
    bool bOk = m_pProgram->addShaderFromSourceCode(QGLShader::Vertex, QString::fromLatin1(kVertexShader));
    bOk = m_pProgram->addShaderFromSourceCode(QGLShader::Fragment, QString::fromLatin1(kFragmentShader)) && bOk;
    m_pProgram->bindAttributeLocation("vertexIn", 0);
    m_pProgram->bindAttributeLocation("textureIn", 1);
    bOk = bOk && m_pProgram->link();
    if (!bOk)
        qWarning() << "CVideoFrame shader program failed:" << m_pProgram->log();
    else
        m_pProgram->bind();
    // The samplers read texture units 0, 1 and 2 (Y, U, V) for the program's whole life.
    m_pProgram->setUniformValue("tex_y", 0);
    m_pProgram->setUniformValue("tex_u", 1);
    m_pProgram->setUniformValue("tex_v", 2);

    m_pProgram->setAttributeArray(0, kVertices, 2);
    m_pProgram->setAttributeArray(1, kTexCoords, 2);
    m_pProgram->enableAttributeArray(0);
    m_pProgram->enableAttributeArray(1);

    // A frame painted idle before it had a surface has had its black first paint.
    if (m_bPaintedOnce)
        glClearColor(0.36f, 0.4f, 0.46f, 1.0f);
    for (GLuint& texture : m_textures)
        texture = CreateTexture();
    m_nTexWidth = -1;
    m_nTexHeight = -1;
    m_bRenderValid = false;
    m_bGLReady = bOk;
    update();
}

void CVideoFrame::resizeGL(int w, int h)
{
    glViewport(0, 0, w + 1, h + 1);
    glLoadIdentity();
    update();
}

void CVideoFrame::clearIdle()
{
    m_bPaintedOnce = true;
    // The colour set here is the next clear's: an idle frame is black on its first paint only.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(0.36f, 0.4f, 0.46f, 1.0f);
}

void CVideoFrame::paintGL()
{
    bool bDraw = false;
    PictureBuffer picture;
    int nWidth = 0;
    int nHeight = 0;
    quint64 nGeneration = 0;
    {
        // Only the hand-over happens under the lock; the upload runs without it, so delivery is never
        // held up by the GL work. A published picture is never written, so reading it here is safe.
        QMutexLocker locker(&m_mutex);
        // Right after a change of size the held picture is the copy still being made: the textures
        // keep showing the last picture until it arrives.
        bDraw = m_bVideoOn && m_nWidth > 0 && m_nHeight > 0;
        if (bDraw && m_bNewPicture && m_pVideoData) {
            picture = m_pVideoData;
            nWidth = m_nWidth;
            nHeight = m_nHeight;
            nGeneration = m_nGeneration;
            m_bNewPicture = false;
        }
    }
    if (!bDraw || !m_bGLReady) {
        // Idle: the textures are not drawn until the next picture sizes them again.
        const bool bVideoEnded = m_bGLReady && m_nTexWidth >= 0;
        if (bVideoEnded)
            releaseTextures();
        clearIdle();
        // A frame in a page gives its context back once its video has ended and the idle colour is
        // drawn: the renderer keeps several megabytes of state per context.
        if (bVideoEnded && parentWidget())
            QMetaObject::invokeMethod(this, &CVideoFrame::releaseGLSurface, Qt::QueuedConnection);
        return;
    }

    if (picture) {
        const int nHalfWidth = nWidth / 2;
        const int nHalfHeight = nHeight / 2;
        unsigned char* pY = picture->data();
        unsigned char* pU = pY + static_cast<qint64>(nWidth) * nHeight;
        unsigned char* pV = pY + static_cast<qint64>(nWidth) * nHeight * 5 / 4;
        if (nWidth != m_nTexWidth || nHeight != m_nTexHeight) {
            videoFramePictureBytes() += videoFrameTextureBytes(nWidth, nHeight);
            if (m_nTexWidth >= 0)
                videoFrameReleasePictureBytes(videoFrameTextureBytes(m_nTexWidth, m_nTexHeight));
            Bind_Texture(0, m_textures[0], nWidth, nHeight, pY);
            Bind_Texture(1, m_textures[1], nHalfWidth, nHalfHeight, pU);
            Bind_Texture(2, m_textures[2], nHalfWidth, nHalfHeight, pV);
            m_nTexWidth = nWidth;
            m_nTexHeight = nHeight;
        } else {
            uploadPlane(0, m_textures[0], nWidth, nHeight, pY);
            uploadPlane(1, m_textures[1], nHalfWidth, nHalfHeight, pU);
            uploadPlane(2, m_textures[2], nHalfWidth, nHalfHeight, pV);
        }
        m_bRenderValid = true;
        ++m_nUploadCount;
        {
            // The textures hold the picture now; its buffer can take the next delivery once newer
            // video replaced it. A reference still shared is let go under the lock, as in
            // publishCopy, so that whichever side lets go last finds itself the only holder.
            QMutexLocker locker(&m_mutex);
            keepSpareLocked(picture, nGeneration);
            if (picture.use_count() > 1)
                picture.reset();
        }
        picture.reset();
    }
    if (!m_bRenderValid) {
        clearIdle();
        return;
    }

    // The picture covers the whole frame, so nothing is cleared under it. The program stays bound from initializeGL and its samplers were set there.
    m_pProgram->bind();
    for (unsigned i = 0; i < 3; ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
