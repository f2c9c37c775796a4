#pragma once

#include <QImage>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>

class QIODevice;

// Pictures from outside the program (a map picture the operator chose, a snapshot a device sent)
// are measured before they are decoded: a file of a few kilobytes can state a picture of hundreds of
// millions of pixels, whose decoding takes minutes and gigabytes. The measure is the size the picture
// decodes to, not only the size its header states: a GIF is decoded onto its whole logical screen,
// whatever the size of its first frame, and an ICO entry holds a picture of its own (PNG or bitmap)
// whose size its directory need not tell. The bytes of a pixel follow the depth (a PNG of 16 bits a
// channel decodes to 8 bytes a pixel). A picture beyond the limits is refused, and so is a format
// whose decoded size cannot be known before it is decoded.
//
// The time a decoder takes is bounded too, where a small file can make it work far beyond the
// pixels it yields: a progressive JPEG decodes every pixel once for each of its scans (the decoder
// walks all blocks of a scan even when it holds no data), so the scans are counted and limited; a
// GIF frame's compressed codes can each stand for thousands of pixels, which the decoder walks
// whether or not they fall inside the frame, so the pixels its data decodes to are counted; and the
// texts of a PNG file are read whole (the compressed ones inflated) while its size is read, so the
// bytes they hold are counted.
//
// The metadata of a PNG or JPEG file costs the decoder as much: it keeps PNG palette suggestions,
// EXIF and profiles and JPEG comments, EXIF and profiles in memory (a comment several times over),
// and it works on every chunk or segment it is handed, however small (a warning for each repeated
// or malformed chunk, comments in a time that grows with the square of their number). The client
// shows none of it, so the decoder is handed the metadata only while it stays within the bounds
// below; from the first piece past them on, metadata is dropped from what the decoder reads, and
// the picture is read all the same. What a PNG file's pixels need (its critical chunks, and the
// first chunk of each kind that tells how the pixels are drawn) and what a JPEG file's colours need
// (its first APP0 and first APP14, of which the decoder reads a few bytes) is always handed on. A
// PNG file inside an ICO file cannot lose bytes without its directory going wrong: there metadata
// past the bounds is refused.
// Files are opened only when they are regular files: a FIFO would block the reader.
class CPictureReader
{
public:
    // The limits: at most this many pixels on either side, and this many pixels in all at 4 bytes a
    // pixel (a picture of 8000 x 5000 pixels takes 160 MB once decoded); deeper pictures may have
    // fewer pixels, as MaxBytes allows.
    enum { MaxSide = 16384, MaxPixels = 40000000 };
    static constexpr qint64 MaxBytes = qint64(MaxPixels) * 4;
    // At most this many scans in a JPEG file. Encoders write one scan for a baseline picture, one per
    // component for some, and up to 18 for a progressive one (10 for a colour photo); a scan of the
    // largest picture may cost the decoder 80 ms, so the worst file within the limits decodes in
    // about the time of a real progressive photo of that size.
    enum { MaxScans = 32 };
    // A GIF frame's data may decode to at most twice the frame's pixels and this many more (one code's
    // string at most); real encoders write exactly the frame's pixels.
    enum { GifSlackPixels = 4096 };
    // The texts of a PNG file may hold at most this many bytes in all, a compressed text counted by
    // what it inflates to, any other by the bytes of its chunk: a megabyte of text costs the decoder
    // 0.1 to 0.2 s each time it reads the file (and it reads the texts already for the size). Texts
    // as pictures hold them (profiles, descriptions) are far smaller.
    static constexpr qint64 MaxPngTextBytes = 1000000;
    // The metadata of a PNG or JPEG file handed to the decoder: at most this many chunks (of a PNG
    // file, texts included) or segments (of a JPEG file), and at most this many bytes besides the
    // texts, counted by what they take in the file. A camera's EXIF and colour profile are far
    // smaller; a megabyte of comments costs the decoder about 0.1 s.
    enum { MaxMetadataChunks = 256 };
    static constexpr qint64 MaxMetadataBytes = 1000000;
    // Metadata past the bounds lies in at most this many places between the chunks or segments that
    // are handed on; a file of more is not read (no encoder writes one so).
    enum { MaxDroppedRuns = 1024 };

    // The picture of the file; a null image when the file holds no picture that can be read (or
    // measured), or when the size it decodes to is beyond the limits (then *pRefusal, when given, gets
    // the text for the operator; it is left empty for a file that is simply not readable).
    static QImage read(const QString& strPath, QString* pRefusal = nullptr);
    // The text for the operator when the picture in the file decodes beyond the limits; empty for a
    // picture within them and for a file that cannot be read as a picture.
    static QString refusal(const QString& strPath);

    // What a picture decodes to: its size and the bytes of one pixel. An invalid size when the
    // device holds no picture of a format whose decoded size can be known without decoding it.
    struct Measure
    {
        QSize size;
        int nBytesPerPixel = 4;
        // The scans of a JPEG picture; 0 for other formats.
        int nScans = 0;
        // The bytes of metadata past the bounds that the decoder is not handed.
        qint64 nDropped = 0;
    };
    // Measures the picture on an open, seekable device and leaves it at its start.
    static Measure measure(QIODevice* pDevice);

private:
    // Places of a file, from and to, that the decoder is not handed; in order, apart.
    using Dropped = QVector<QPair<qint64, qint64>>;
    // measure(), with the places the decoder is not handed.
    static Measure measure(QIODevice* pDevice, Dropped* pDropped);
    // Whether a picture that decodes to this measure may be decoded.
    static bool fits(const Measure& measure);
    static QString refusalText(const Measure& measure);
    // The decoded sizes that the format's own header does not tell.
    // The GIF's logical screen, grown to its first frame; *pFrame gets the place of that frame's
    // descriptor (-1 when there is none).
    static QSize gifScreen(QIODevice* pDevice, qint64* pFrame);
    // Whether the data of the GIF frame whose descriptor is at `frame` decodes to no more pixels than
    // the frame allows; false too for data the decoder would not read as a GIF decoder should.
    static bool gifFrameFits(QIODevice* pDevice, qint64 frame);
    // The scans of a JPEG file, counted as the decoder finds them, up to one beyond MaxScans; its
    // metadata past the bounds goes to *pDropped. -1 when that metadata lies in too many places.
    static int jpegScans(QIODevice* pDevice, Dropped* pDropped);
    // Whether the PNG file that begins at `start` can be handed to the decoder: the texts handed on
    // hold at most MaxPngTextBytes in all, and the metadata past the bounds goes to *pDropped (in
    // few enough places), or, without pDropped, there is none.
    static bool pngChunksFit(QIODevice* pDevice, qint64 start, Dropped* pDropped);
    static bool icoEntries(QIODevice* pDevice, Measure* pMeasure);
    // The size and bytes per pixel of the PNG or bitmap that begins with these bytes.
    static bool embeddedPicture(const QByteArray& header, Measure* pMeasure);
};
