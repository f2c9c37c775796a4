#include "core/cpicturereader.h"

#include "core/cregularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include <zlib.h>

namespace {

// The formats whose decoded size is known from their headers (for GIF and ICO with the reading
// below). A format outside the list (a plugin added to the installation later) is not decoded.
bool pictureReaderMeasurable(const QByteArray& format)
{
    static const char* const kFormats[] = {"png", "jpeg", "jpg", "bmp", "gif", "ico", "cur",
                                           "pbm", "pgm", "ppm", "xbm", "xpm"};
    for (const char* known : kFormats)
        if (format == known)
            return true;
    return false;
}

quint16 pictureReaderLe16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint32 pictureReaderLe32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint32 pictureReaderBe32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// A side as stated in a header, as an int; a side beyond any limit stays beyond it.
int pictureReaderSide(qint64 side)
{
    return int(std::min<qint64>(side < 0 ? -side : side, INT_MAX));
}

qint64 pictureReaderBytes(const CPictureReader::Measure& measure)
{
    return qint64(measure.size.width()) * measure.size.height() * measure.nBytesPerPixel;
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// The bytes of a device read forward in pieces, for the walks that pass over a whole file. After a
// jump the first piece is small: a walk that jumps from segment to segment reads little more than
// their heads.
class PictureReaderBytes
{
public:
    // (Positions past the end are not sought: a buffer warns of them.)
    PictureReaderBytes(QIODevice* pDevice, qint64 pos)
        : m_pDevice(pDevice), m_size(pDevice->size()), m_pos(pos), m_ok(pos <= m_size && pDevice->seek(pos))
    {
    }

    qint64 size() const { return m_size; }
    qint64 pos() const { return m_pos; }
    // The next byte; -1 at the end.
    int next()
    {
        if (m_at == m_piece.size() && !fill())
            return -1;
        ++m_pos;
        return quint8(m_piece.at(m_at++));
    }
    // Up to `max` bytes (fewer only at the end) without copying more than one piece.
    QByteArray read(qint64 max)
    {
        if (m_at == m_piece.size() && !fill())
            return QByteArray();
        const int n = int(std::min<qint64>(max, m_piece.size() - m_at));
        const QByteArray out = m_piece.mid(m_at, n);
        m_at += n;
        m_pos += n;
        return out;
    }
    // Moves to the next 0xFF byte, which next() then gives; false at the end.
    bool toNextFF()
    {
        for (;;) {
            if (m_at == m_piece.size() && !fill())
                return false;
            const char* begin = m_piece.constData() + m_at;
            const void* found = std::memchr(begin, 0xff, size_t(m_piece.size() - m_at));
            const int n = found ? int(static_cast<const char*>(found) - begin) : m_piece.size() - m_at;
            m_at += n;
            m_pos += n;
            if (found)
                return true;
        }
    }
    void skip(qint64 n)
    {
        if (n <= m_piece.size() - m_at) {
            m_at += int(n);
        } else {
            m_piece.clear();
            m_at = 0;
            m_nFill = kFirstPiece;
            m_ok = m_ok && m_pos + n <= m_size && m_pDevice->seek(m_pos + n);
        }
        m_pos += n;
    }

private:
    static constexpr int kFirstPiece = 512;
    static constexpr int kPiece = 64 * 1024;

    bool fill()
    {
        m_piece = m_ok ? m_pDevice->read(m_nFill) : QByteArray();
        m_nFill = std::min(m_nFill * 8, kPiece);
        m_at = 0;
        return !m_piece.isEmpty();
    }

    QIODevice* m_pDevice;
    const qint64 m_size;
    qint64 m_pos;
    bool m_ok;
    QByteArray m_piece;
    int m_at = 0;
    int m_nFill = kPiece;
};

// The metadata of a file, chunk by chunk (or segment by segment) in the order of the file: handed to
// the decoder while within the bounds; from the first chunk past them on, every further one is left
// out of what the decoder reads. Without a list of places to leave out, or with too many places,
// the file is not read.
class PictureReaderMetadata
{
public:
    enum Fate { HandedOn, Dropped, Refused };

    explicit PictureReaderMetadata(QVector<QPair<qint64, qint64>>* pDropped) : m_pDropped(pDropped) {}

    // The chunk that takes the bytes from `from` to `to` of the file, of which nBytes count toward
    // the bound of bytes.
    Fate take(qint64 from, qint64 to, qint64 nBytes)
    {
        if (!m_bPast && m_nChunks < CPictureReader::MaxMetadataChunks
            && m_nBytes + nBytes <= CPictureReader::MaxMetadataBytes) {
            ++m_nChunks;
            m_nBytes += nBytes;
            return HandedOn;
        }
        m_bPast = true;
        if (!m_pDropped)
            return Refused;
        if (!m_pDropped->isEmpty() && m_pDropped->last().second == from)
            m_pDropped->last().second = to;
        else if (m_pDropped->size() == CPictureReader::MaxDroppedRuns)
            return Refused;
        else
            m_pDropped->append(qMakePair(from, to));
        return Dropped;
    }

private:
    QVector<QPair<qint64, qint64>>* m_pDropped;
    int m_nChunks = 0;
    qint64 m_nBytes = 0;
    bool m_bPast = false;
};

// A device that reads as another but for the places left out: what the decoder is handed. It reads
// from the other device where it stands, so one of them is used at a time.
class PictureReaderView : public QIODevice
{
public:
    PictureReaderView(QIODevice* pSource, const QVector<QPair<qint64, qint64>>& dropped) : m_pSource(pSource)
    {
        const qint64 sourceSize = pSource->size();
        qint64 from = 0;
        for (const auto& place : dropped) {
            addPiece(from, std::min(place.first, sourceSize));
            from = std::max(from, place.second);
        }
        addPiece(from, sourceSize);
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 done = 0;
        qint64 at = pos();
        // The last piece that begins at or before `at`.
        auto piece = std::upper_bound(m_pieces.cbegin(), m_pieces.cend(), at,
                                      [](qint64 value, const Piece& p) { return value < p.at; });
        if (piece == m_pieces.cbegin())
            return 0;
        for (--piece; piece != m_pieces.cend() && done < maxSize; ++piece) {
            const qint64 into = at - piece->at;
            const qint64 n = std::min(maxSize - done, piece->length - into);
            if (n <= 0)
                continue;
            const qint64 from = piece->from + into;
            if (m_pSource->pos() != from && !m_pSource->seek(from))
                break;
            const qint64 got = m_pSource->read(data + done, n);
            if (got <= 0)
                break;
            done += got;
            at += got;
            if (got < n)
                break;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Piece
    {
        qint64 at;     // in this device
        qint64 from;   // in the source
        qint64 length;
    };

    void addPiece(qint64 from, qint64 to)
    {
        if (to <= from)
            return;
        m_pieces.append(Piece{m_size, from, to - from});
        m_size += to - from;
    }

    QIODevice* m_pSource;
    QVector<Piece> m_pieces;
    qint64 m_size = 0;
};

// The bytes the next `n` bytes of `in` inflate to, counted up to a little beyond `limit`.
qint64 pictureReaderInflated(PictureReaderBytes& in, qint64 n, qint64 limit)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return 0;
    std::array<Bytef, 16384> out;
    qint64 total = 0;
    int result = Z_OK;
    while (n > 0 && result == Z_OK && total <= limit) {
        const QByteArray piece = in.read(n);
        if (piece.isEmpty())
            break;
        n -= piece.size();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        stream.avail_in = uInt(piece.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            result = inflate(&stream, Z_NO_FLUSH);
            total += qint64(out.size() - stream.avail_out);
        } while (result == Z_OK && stream.avail_out == 0 && total <= limit);
        // All input taken and more wanted: the next piece goes on.
        if (result == Z_BUF_ERROR)
            result = Z_OK;
    }
    inflateEnd(&stream);
    return total;
}

} // namespace

bool CPictureReader::fits(const Measure& measure)
{
    const QSize& size = measure.size;
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxSide && size.height() <= MaxSide
           && pictureReaderBytes(measure) <= MaxBytes && measure.nScans <= MaxScans;
}

QString CPictureReader::refusalText(const Measure& measure)
{
    if (measure.nScans > MaxScans)
        return QCoreApplication::translate("CPictureReader",
                                           "The picture is stored in more than %1 scans, too many to be decoded. "
                                           "A picture may be stored in at most %1 scans.")
            .arg(int(MaxScans));
    return QCoreApplication::translate("CPictureReader",
                                       "The picture is %1 x %2 pixels, too large to be shown. A picture may have at "
                                       "most %3 pixels on a side and %4 million pixels in all.")
        .arg(measure.size.width())
        .arg(measure.size.height())
        .arg(int(MaxSide))
        .arg(MaxBytes / std::max(1, measure.nBytesPerPixel) / 1000000);
}

bool CPictureReader::embeddedPicture(const QByteArray& header, Measure* pMeasure)
{
    if (header.size() >= 26 && header.startsWith(QByteArray(kPngSignature, 8)) && header.mid(12, 4) == "IHDR") {
        pMeasure->size = QSize(pictureReaderSide(pictureReaderBe32(header, 16)),
                               pictureReaderSide(pictureReaderBe32(header, 20)));
        // 16 bits a channel decode to 64-bit pixels, but for plain grey (colour type 0).
        pMeasure->nBytesPerPixel = quint8(header.at(24)) == 16 && quint8(header.at(25)) != 0 ? 8 : 4;
        return true;
    }
    // A bitmap without its file header, as an ICO entry holds it: the information header, whose
    // height counts the colour rows and the mask rows together.
    if (header.size() >= 16) {
        const quint32 headerSize = pictureReaderLe32(header, 0);
        qint64 w = 0;
        qint64 h = 0;
        if (headerSize == 12) {
            w = pictureReaderLe16(header, 4);
            h = pictureReaderLe16(header, 6);
        } else if (headerSize >= 40 && headerSize <= 124) {
            w = qint32(pictureReaderLe32(header, 4));
            h = qint32(pictureReaderLe32(header, 8));
        } else {
            return false;
        }
        pMeasure->size = QSize(pictureReaderSide(w), pictureReaderSide((h < 0 ? -h : h) / 2));
        pMeasure->nBytesPerPixel = 4;
        return true;
    }
    return false;
}

QSize CPictureReader::gifScreen(QIODevice* pDevice, qint64* pFrame)
{
    *pFrame = -1;
    if (!pDevice->seek(0))
        return QSize();
    const QByteArray head = pDevice->read(13);
    if (head.size() < 13 || !head.startsWith("GIF8"))
        return QSize();
    // The picture is decoded onto the logical screen; a first frame reaching beyond it counts too.
    QSize extent(pictureReaderLe16(head, 6), pictureReaderLe16(head, 8));
    const quint8 packed = quint8(head.at(10));
    qint64 pos = 13;
    if (packed & 0x80)
        pos += 3 * (qint64(1) << ((packed & 7) + 1));
    while (pDevice->seek(pos)) {
        const QByteArray intro = pDevice->read(2);
        if (intro.isEmpty())
            break;
        if (quint8(intro.at(0)) == 0x2C) {
            *pFrame = pos;
            pDevice->seek(pos + 1);
            const QByteArray frame = pDevice->read(8);
            if (frame.size() == 8)
                extent = extent.expandedTo(QSize(pictureReaderLe16(frame, 0) + pictureReaderLe16(frame, 4),
                                                 pictureReaderLe16(frame, 2) + pictureReaderLe16(frame, 6)));
            break;
        }
        if (quint8(intro.at(0)) != 0x21 || intro.size() < 2)
            break;
        // An extension: its label, then data blocks of a length byte each up to an empty one.
        pos += 2;
        for (;;) {
            if (!pDevice->seek(pos))
                return extent;
            const QByteArray length = pDevice->read(1);
            if (length.isEmpty())
                return extent;
            pos += 1 + quint8(length.at(0));
            if (quint8(length.at(0)) == 0)
                break;
        }
    }
    return extent;
}

bool CPictureReader::gifFrameFits(QIODevice* pDevice, qint64 frame)
{
    if (!pDevice->seek(frame))
        return true;
    const QByteArray descriptor = pDevice->read(10);
    if (descriptor.size() < 10)
        return true;
    const qint64 nPixels = qint64(pictureReaderLe16(descriptor, 5)) * pictureReaderLe16(descriptor, 7);
    const quint8 packed = quint8(descriptor.at(9));
    qint64 pos = frame + 10;
    if (packed & 0x80)
        pos += 3 * (qint64(1) << ((packed & 7) + 1));
    PictureReaderBytes in(pDevice, pos);
    // The codes are decoded as a GIF decoder does, keeping only the length of each string: a code
    // stands for a string one longer than the one before it was added.
    const int nMinBits = in.next();
    if (nMinBits < 0)
        return true;
    if (nMinBits < 1 || nMinBits > 8)
        return false;
    const int clear = 1 << nMinBits;
    const int end = clear + 1;
    std::array<quint16, 4096> lengths;
    lengths.fill(1);
    int nBits = nMinBits + 1;
    int next = clear + 2;
    bool bFirst = true;
    int previous = 0;
    qint64 budget = 2 * nPixels + GifSlackPixels;
    quint32 bits = 0;
    int nHeld = 0;
    int nBlockLeft = 0;
    for (;;) {
        while (nHeld < nBits) {
            if (nBlockLeft == 0 && (nBlockLeft = in.next()) <= 0)
                return true; // the frame's data ends
            const int byte = in.next();
            if (byte < 0)
                return true;
            --nBlockLeft;
            bits |= quint32(byte) << nHeld;
            nHeld += 8;
        }
        const int code = int(bits & ((1u << nBits) - 1));
        bits >>= nBits;
        nHeld -= nBits;
        if (code == clear) {
            nBits = nMinBits + 1;
            next = clear + 2;
            bFirst = true;
            continue;
        }
        if (code == end)
            return true;
        int length = 1;
        if (bFirst) {
            // The first code after a clear names a colour; a decoder would take anything else for a
            // string its table no longer holds.
            if (code > clear)
                return false;
            bFirst = false;
        } else {
            // A code beyond the next free one names no string yet.
            if (code > next)
                return false;
            length = code == next ? lengths[size_t(previous)] + 1 : lengths[size_t(code)];
            if (next < 4096) {
                lengths[size_t(next)] = quint16(lengths[size_t(previous)] + 1);
                if (++next == (1 << nBits) && nBits < 12)
                    ++nBits;
            }
        }
        previous = code;
        budget -= length;
        if (budget < 0)
            return false;
    }
}

int CPictureReader::jpegScans(QIODevice* pDevice, Dropped* pDropped)
{
    PictureReaderBytes in(pDevice, 0);
    if (in.next() != 0xff || in.next() != 0xd8)
        return 0;
    PictureReaderMetadata metadata(pDropped);
    int nScans = 0;
    bool bApp0 = false;
    bool bApp14 = false;
    // Markers are found as the decoder finds them: the next 0xFF byte, any number of them, then a
    // marker byte; 0 after 0xFF is a data byte of a scan. A marker without a length (a restart, TEM)
    // is passed over, every other one with its length. The decoder stops at the end of the picture
    // and at a second start, so what follows is never decoded.
    while (in.toNextFF()) {
        // A segment left out takes its fill bytes with it.
        const qint64 from = in.pos();
        int marker = in.next();
        while (marker == 0xff)
            marker = in.next();
        if (marker < 0 || marker == 0xd8 || marker == 0xd9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (marker == 0xda && ++nScans > MaxScans)
            break;
        const int high = in.next();
        const int low = in.next();
        if (low < 0 || ((high << 8) | low) < 2)
            break;
        in.skip(((high << 8) | low) - 2);
        // Comments and application segments are metadata, but for the first APP0 (JFIF) and the
        // first APP14 (Adobe), which tell the decoder how the colours are stored.
        bool bMetadata = marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
        if (marker == 0xe0 || marker == 0xee) {
            bool& bSeen = marker == 0xe0 ? bApp0 : bApp14;
            bMetadata = bSeen;
            bSeen = true;
        }
        const qint64 to = std::min(in.pos(), in.size());
        if (bMetadata && metadata.take(from, to, to - from) == PictureReaderMetadata::Refused)
            return -1;
    }
    return nScans;
}

bool CPictureReader::pngChunksFit(QIODevice* pDevice, qint64 start, Dropped* pDropped)
{
    // The ancillary chunks that tell how the pixels are drawn; a second one of a kind is not used.
    static const char* const kDrawing[] = {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "oFFs"};
    constexpr int nDrawing = int(sizeof kDrawing / sizeof kDrawing[0]);
    bool seen[nDrawing] = {};
    PictureReaderMetadata metadata(pDropped);
    PictureReaderBytes in(pDevice, start + 8);
    qint64 nText = 0;
    for (;;) {
        const qint64 pos = in.pos();
        std::array<uchar, 8> head;
        for (uchar& byte : head) {
            const int next = in.next();
            if (next < 0)
                return true;
            byte = uchar(next);
        }
        const qint64 length = qFromBigEndian<quint32>(head.data());
        const QByteArray type(reinterpret_cast<const char*>(head.data()) + 4, 4);
        if (length > INT_MAX || type == "IEND")
            return true;
        const qint64 end = pos + 12 + length;
        const bool bText = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // A critical chunk (its first letter upper case) is the picture's own.
        bool bMetadata = (head[4] & 0x20) != 0;
        for (int i = 0; i < nDrawing && bMetadata; ++i) {
            if (type == kDrawing[i]) {
                bMetadata = seen[i];
                seen[i] = true;
            }
        }
        if (bMetadata) {
            // Texts count by their own bound below.
            const auto fate = metadata.take(pos, std::min(end, in.size()), bText ? 0 : end - pos);
            if (fate == PictureReaderMetadata::Refused)
                return false;
            if (fate == PictureReaderMetadata::Dropped) {
                in.skip(end - in.pos());
                continue;
            }
        }
        const bool bZText = type == "zTXt";
        if (type == "tEXt") {
            // A text held as it stands costs the decoder its bytes: the whole chunk counts.
            nText += length;
        } else if (bZText || type == "iTXt") {
            // zTXt: keyword, 0, method, compressed text. iTXt: keyword, 0, flag, method, language, 0,
            // translated keyword, 0, text (compressed when the flag is 1).
            qint64 left = length;
            auto take = [&]() {
                if (left <= 0)
                    return -1;
                --left;
                return in.next();
            };
            auto pastZero = [&]() {
                for (int byte = take(); byte != 0; byte = take()) {
                    if (byte < 0)
                        return false;
                }
                return true;
            };
            bool bCompressed = false;
            if (pastZero()) {
                if (bZText)
                    bCompressed = take() >= 0;
                else
                    bCompressed = take() == 1 && take() >= 0 && pastZero() && pastZero();
            }
            // A text that is not compressed, or whose header does not lead to compressed bytes, is
            // read whole all the same.
            if (bCompressed)
                nText += pictureReaderInflated(in, left, MaxPngTextBytes - nText);
            else
                nText += length;
        }
        if (nText > MaxPngTextBytes)
            return false;
        in.skip(end - in.pos());
    }
}

bool CPictureReader::icoEntries(QIODevice* pDevice, Measure* pMeasure)
{
    if (!pDevice->seek(0))
        return false;
    const QByteArray head = pDevice->read(6);
    if (head.size() < 6 || pictureReaderLe16(head, 0) != 0)
        return false;
    const int type = pictureReaderLe16(head, 2);
    const int count = pictureReaderLe16(head, 4);
    if ((type != 1 && type != 2) || count == 0)
        return false;
    const QByteArray directory = pDevice->read(16 * count);
    if (directory.size() < 16 * count)
        return false;
    // Every entry is measured by the picture it holds; the answer is the first that does not fit,
    // else the largest.
    Measure largest;
    for (int i = 0; i < count; ++i) {
        const int at = 16 * i;
        const int listedW = quint8(directory.at(at)) == 0 ? 256 : quint8(directory.at(at));
        const int listedH = quint8(directory.at(at + 1)) == 0 ? 256 : quint8(directory.at(at + 1));
        const qint64 offset = pictureReaderLe32(directory, at + 12);
        if (!pDevice->seek(offset))
            return false;
        Measure entry;
        const QByteArray header = pDevice->read(32);
        if (!embeddedPicture(header, &entry))
            return false;
        // An entry holding a PNG file is decoded as one, texts and metadata included.
        if (header.startsWith(QByteArray(kPngSignature, 8)) && !pngChunksFit(pDevice, offset, nullptr))
            return false;
        entry.size = entry.size.expandedTo(QSize(listedW, listedH));
        if (!fits(entry)) {
            *pMeasure = entry;
            return true;
        }
        if (i == 0 || pictureReaderBytes(entry) > pictureReaderBytes(largest))
            largest = entry;
    }
    *pMeasure = largest;
    return true;
}

CPictureReader::Measure CPictureReader::measure(QIODevice* pDevice)
{
    Dropped dropped;
    return measure(pDevice, &dropped);
}

CPictureReader::Measure CPictureReader::measure(QIODevice* pDevice, Dropped* pDropped)
{
    Measure measure;
    if (!pDevice || !pDevice->isOpen() || pDevice->isSequential() || !pDevice->seek(0))
        return measure;
    // The decoder reads a PNG file's texts and metadata while it reads its size, and a JPEG file's
    // metadata before its first scan: what it is not handed is known first.
    const QByteArray head = pDevice->peek(8);
    bool bFits = true;
    int nScans = 0;
    if (head == QByteArray(kPngSignature, 8)) {
        bFits = pngChunksFit(pDevice, 0, pDropped);
    } else if (head.startsWith("\xff\xd8")) {
        nScans = jpegScans(pDevice, pDropped);
        bFits = nScans >= 0;
    }
    if (!pDevice->seek(0) || !bFits)
        return measure;
    QByteArray format;
    QSize stated;
    QImage::Format pixels = QImage::Format_Invalid;
    {
        PictureReaderView view(pDevice, *pDropped);
        QImageReader reader(&view);
        reader.setDecideFormatFromContent(true);
        format = reader.format().toLower();
        stated = reader.size();
        pixels = reader.imageFormat();
    }
    if (!pictureReaderMeasurable(format) || !stated.isValid()) {
        pDevice->seek(0);
        return Measure();
    }
    measure.size = stated;
    if (pixels != QImage::Format_Invalid)
        measure.nBytesPerPixel = std::max(4, QImage::toPixelFormat(pixels).bitsPerPixel() / 8);
    if (format == "png") {
        Measure header;
        pDevice->seek(0);
        if (embeddedPicture(pDevice->peek(32), &header)) {
            measure.size = measure.size.expandedTo(header.size);
            measure.nBytesPerPixel = std::max(measure.nBytesPerPixel, header.nBytesPerPixel);
        }
    } else if (format == "jpeg" || format == "jpg") {
        measure.nScans = nScans;
    } else if (format == "gif") {
        qint64 frame = -1;
        measure.size = measure.size.expandedTo(gifScreen(pDevice, &frame));
        if (frame >= 0 && !gifFrameFits(pDevice, frame))
            measure = Measure();
    } else if (format == "ico" || format == "cur") {
        Measure entries;
        if (!icoEntries(pDevice, &entries))
            measure = Measure();
        else
            measure = entries;
    }
    for (const auto& place : *pDropped)
        measure.nDropped += place.second - place.first;
    pDevice->seek(0);
    return measure;
}

QString CPictureReader::refusal(const QString& strPath)
{
    if (strPath.isEmpty())
        return QString();
    QFile file(strPath);
    if (!CRegularFile::openForReading(file))
        return QString();
    const Measure m = measure(&file);
    return m.size.isValid() && !fits(m) ? refusalText(m) : QString();
}

QImage CPictureReader::read(const QString& strPath, QString* pRefusal)
{
    if (pRefusal)
        pRefusal->clear();
    if (strPath.isEmpty())
        return QImage();
    // One open file is measured and decoded, so the bytes decoded are the bytes measured.
    QFile file(strPath);
    if (!CRegularFile::openForReading(file))
        return QImage();
    Dropped dropped;
    const Measure m = measure(&file, &dropped);
    // A picture whose decoded size cannot be known first is not decoded.
    if (!m.size.isValid())
        return QImage();
    if (!fits(m)) {
        if (pRefusal)
            *pRefusal = refusalText(m);
        return QImage();
    }
    PictureReaderView view(&file, dropped);
    QImageReader reader(&view);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
