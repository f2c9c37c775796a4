#pragma once

#include <QByteArray>
#include <QGLShaderProgram>
#include <QGLWidget>
#include <QMutex>
#include <QOpenGLFunctions>
#include <QString>
#include <memory>

class CMappedBuffer;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QShowEvent;

// The OpenGL widget that draws a window's video. The device library knows a window by the address of
// its frame: it hands each decoded I420 picture to slot_BufferChange (or the older slot_BufferChanged)
// on its own thread and reports the end of a video through VideoDataEndCallback. The frame keeps a
// private copy of the newest picture; paintGL takes it on the GUI thread and uploads it into three
// luminance textures (Y, U, V) that a shader turns into colour.
//
// Each picture is copied once, into a buffer no other party can see, outside the frame lock; the lock
// is held only to publish the finished copy (a pointer swap) and to hand it to paintGL, which uploads
// it without the lock. Buffers are shared between delivery and paint, so a picture being uploaded is
// never written, and the buffers of replaced pictures are kept for the next deliveries so steady video
// allocates nothing. The buffers are pages mapped for the frame alone (CMappedBuffer): when the video
// ends they go back to the system at once, whichever thread frees them, and the next paint gives up
// the textures' storage; once no frame holds picture memory any more, the allocator is asked to hand
// its free memory back to the system. A picture for which the system has no memory left is skipped:
// the window keeps showing its last picture, says so once in the log, and the next picture tries again.
//
// A frame inside a page makes its GL surface (its native window and its GL context) only when it
// first has video to show: loading the GL driver and making a context cost far more than the rest of
// a window, and pages with many windows (tours, the live view's larger splits) need none of them
// until video plays. Until then the frame paints its idle colour without GL. Once its video has
// ended and the idle colour is drawn, the frame gives its context back (the renderer keeps several
// megabytes of state per context); its window keeps showing the idle colour, and a context is made
// again for the next picture or when the window is uncovered and must be drawn anew. A frame that is
// a window of its own makes its surface at once and keeps it.
//
// Picture layout, as delivered: the Y plane of width x height bytes (rows tightly packed, first row
// topmost), then the U plane of (width / 2) x (height / 2) bytes at width x height, then the V plane of
// the same size at width x height x 5 / 4. A delivery whose stated size is smaller than
// width x height x 3 / 2, or whose width, height or size is not positive, is refused: nothing is
// copied and the picture held before stays as it was.
class CVideoFrame : public QGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    explicit CVideoFrame(QWidget* parent = nullptr, int mode = 0);
    ~CVideoFrame() override;

    // Records the still picture file of this window; the file recorded before is deleted when it is
    // one of the client's own files (see SetPictureFolder). Returns true.
    bool ShowPlaybackPicture(QString path);

    GLuint CreateTexture();
    // Makes the unit active, binds the texture and sets its whole image from data (one luminance
    // byte per texel, rows tightly packed).
    void Bind_Texture(unsigned unit, unsigned texture, int width, int height, unsigned char* data);

    // Clears the held picture; the frame turns idle at its next repaint.
    void VideoEnd();

    // The library's end-of-video callback. lUser is the address of a frame; 0, or an address that is
    // no longer a living frame, does nothing and returns false.
    static bool VideoDataEndCallback(long lUser);

    // Still picture files are deleted only inside the system's temporary folder or this folder (the
    // client's own picture folder). Empty: the temporary folder only.
    static void SetPictureFolder(const QString& strFolder);
    static QString PictureFolder();

    // Picture mode: 1 while the window shows a still picture (set by the render area), else 0.
    void setPictureMode(int nMode);
    int pictureMode() const;

    // State of the held picture (each read under the frame lock).
    int pictureWidth() const;
    int pictureHeight() const;
    int pictureSize() const;
    bool isVideoOn() const;
    bool hasPicture() const;
    QByteArray pictureData() const; // a copy of the held picture bytes
    QString picturePath() const;
    bool isPictureShown() const;
    QString firstText() const;
    QString thirdText() const;
    // How many pictures paintGL has uploaded into the textures so far (GUI thread).
    int uploadCount() const { return m_nUploadCount; }
    // Bytes all frames hold for pictures: copies, spare buffers and texture storage.
    static qint64 pictureBytesHeld();
    // Picture buffers all frames have allocated so far. Steady video of one size reuses its buffers,
    // so this stops growing once a window has the few it needs.
    static qint64 pictureBuffersMade();
    // Loads the GL driver with a context made and dropped at once, so that the first video shown
    // later does not wait for the driver to load; what the driver keeps loaded is then part of the
    // program's idle memory, not of its video. Done once: later calls give the first call's answer.
    // startGLDriverPreload starts it and returns; on X11 it runs on a thread of its own (loading
    // the driver and compiling the frames' program take half a second and more), elsewhere at
    // once. preloadGLDriver starts it if needed and waits for it: false when no context could be
    // made or nothing drawn. isGLDriverPreloaded: the preload has ended.
    static void startGLDriverPreload();
    static bool preloadGLDriver();
    static bool isGLDriverPreloaded();

    // Whether a drag carries what a video window takes: a channel to open or a window to exchange.
    static bool carriesVideo(const QMimeData* pMime);
    // Reads the drop of such a drag and reports it (sig_openVideoByDrag, sig_changeWndByDrag),
    // accepting it with no action left for the source. The window's area calls it too for a drop
    // beside or over a hidden frame. False when the drop carries neither.
    bool takeDrop(QDropEvent* event);

signals:
    void setWndStatus(int nStatus);
    // The library turned the frame's video on or off (emitted on the library's thread).
    void videoOnChanged(bool bOn);
    void sig_openVideoByDrag(long lDeviceID, int nChannel);
    void sig_changeWndByDrag(int nWndNo);
    void sig_setVRFishType(int nFishType, int nMountType, int nShapeType);
    void sig_setVRMountAndShapeType(int nMountType, int nShapeType);
    void sig_vrMouseEventType(int nType, int nX, int nY, int nValue);

public slots:
    void slot_BufferChanged(unsigned long dwBuffer, int nWidth, int nHeight, int nSize);
    void slot_setImageBack(int nShow, int nReserved, QString strFirst, QString strPath, QString strThird,
                           char* pReserved1, char* pReserved2);
    void slot_BufferChange(unsigned long dwBuffer, int nWidth, int nHeight, int nSize);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    class DeferredContext;

    using PictureBuffer = std::shared_ptr<CMappedBuffer>;

    // These need the frame lock held.
    void clearPictureLocked();
    // Sets the picture size and drops the buffers of the old size; unless bCopyFollows, the held
    // picture becomes a blank one of the new size.
    void reallocateLocked(int nWidth, int nHeight, int nSize, bool bCopyFollows);
    bool acceptPictureLocked(int nWidth, int nHeight, int nSize);
    // Whether a picture of nSize bytes got its buffer: the first one that did not is logged.
    void noteBufferLocked(bool bMade, int nSize);
    void dropSparesLocked();
    PictureBuffer takeSpareLocked();
    void keepSpareLocked(PictureBuffer& buffer, quint64 nGeneration);

    // Without the lock: copies nSize bytes from the library's picture into copy (the spare taken
    // under the lock, or a new buffer when there was none), then makes it the held picture unless
    // the held picture was cleared or resized since nGeneration was read (or, when bNeedVideoOn,
    // video was turned off). Without memory for a new buffer the picture is skipped.
    void publishCopy(PictureBuffer copy, quint64 nGeneration, unsigned long dwBuffer, int nSize, bool bNeedVideoOn);

    // A new buffer of nSize bytes; null when the system has no memory for it.
    static PictureBuffer newBuffer(int nSize);
    void releaseTextures();
    void clearIdle();
    void uploadPlane(unsigned unit, unsigned texture, int width, int height, const unsigned char* data);
    void requestRepaint();
    // GUI thread: makes the GL surface when video is on and there is none yet, then repaints.
    void repaintFrame();
    void makeGLSurface();
    // Makes the GL context in the frame's window; false when the driver refused it.
    bool createContext();
    // GUI thread: gives back the context and textures of a frame in a page whose video has ended.
    void releaseGLSurface();
    static bool isOwnPictureFile(const QString& strPath);
    static void removeOwnPictureFile(const QString& strPath);

    // Guarded by m_mutex: the picture copy and its description, the video-on flag, the still
    // picture texts, and whether a picture arrived since paintGL last took one. The bytes of a
    // published buffer are never written again; only the pointers change under the lock.
    mutable QMutex m_mutex;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSize = 0;
    bool m_bVideoOn = false;
    bool m_bNewPicture = false;
    bool m_bRefusing = false; // a refused picture was logged; cleared by the next accepted one
    bool m_bOutOfMemory = false; // a picture without memory was logged; cleared by the next one copied
    PictureBuffer m_pVideoData;  // the held picture, m_nSize bytes; null when none
    // Buffers of m_nSize bytes no one uses, for the next deliveries, newest first. Besides the held picture, one
    // buffer may be uploading while another is being written: with two spares, steady video neither
    // allocates nor frees, even when deliveries and paints overlap.
    PictureBuffer m_spares[2];
    quint64 m_nGeneration = 0;   // counts clears and resizes: a copy made before one is stale
    QString m_strFirstText;
    QString m_strThirdText;
    QString m_strPicturePath;
    bool m_bPictureShown = false;

    int m_nPictureMode = 0;

    // GUI thread only: the context made when video first shows, whether the frame has been painted
    // (the first paint is black, later idle paints blue-grey), the textures and whether they hold a
    // picture.
    DeferredContext* m_pContext = nullptr;
    bool m_bPaintedOnce = false;
    bool m_bContextReleased = false; // the context was given back after a video
    bool m_bExposed = false;         // the window was exposed since the last paint
    bool m_bGLReady = false;
    bool m_bRenderValid = false;
    int m_nTexWidth = -1;  // size the textures were allocated for (-1: not yet)
    int m_nTexHeight = -1;
    int m_nUploadCount = 0;
    std::unique_ptr<QGLShaderProgram> m_pProgram; // built by initializeGL with the context current
    GLuint m_textures[3] = {0, 0, 0}; // Y, U, V
};
