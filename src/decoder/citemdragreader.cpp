#include "decoder/citemdragreader.h"

#include <QtEndian>

#include <cstring>

namespace {

// A null text or byte array has this length in the stream.
const quint32 kNullLength = 0xffffffffu;
// The smallest role in the stream: its number, then a value's type and null flag.
const int kSmallestRole = 4 + 4 + 1;

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// A colour: its model, then alpha, red, green, blue and a spare of 16 bits each.
const int kColourBytes = 1 + 5 * 2;
// A transform: its nine factors as doubles.
const int kTransformBytes = 9 * 8;

// The ways a brush is streamed beside its colour and transform.
const int kTextureBrush = 24;
const int kFirstGradientBrush = 15;
const int kLastGradientBrush = 17;

// How a date and time names its time zone.
const int kOffsetFromUtc = 2;
const int kTimeZone = 3;

} // namespace

QString CItemDragReader::format()
{
    return QStringLiteral("application/x-qabstractitemmodeldatalist");
}

CItemDragReader::CItemDragReader(const QByteArray& bytes, std::initializer_list<int> keptRoles) : m_bytes(bytes)
{
    Q_ASSERT(keptRoles.size() <= size_t(kMaxKept));
    for (int role : keptRoles)
        if (m_nKept < kMaxKept)
            m_roles[m_nKept++] = role;
}

void CItemDragReader::seek(int nPosition)
{
    m_at = qBound(0, nPosition, m_bytes.size());
}

bool CItemDragReader::next()
{
    for (int k = 0; k < m_nKept; ++k)
        if (m_values[k].isValid())
            m_values[k] = QVariant();
    qint32 row = 0;
    qint32 column = 0;
    quint32 nRoles = 0;
    if (!read(&row) || !read(&column) || !read(&nRoles) || nRoles > quint32(m_bytes.size() - m_at) / kSmallestRole)
        return fail();
    for (quint32 i = 0; i < nRoles; ++i) {
        qint32 role = 0;
        if (!read(&role))
            return fail();
        QVariant* pKept = nullptr;
        for (int k = 0; k < m_nKept; ++k)
            if (m_roles[k] == role)
                pKept = &m_values[k];
        if (!readValue(pKept))
            return fail();
    }
    return true;
}

bool CItemDragReader::fail()
{
    m_at = m_bytes.size();
    return false;
}

bool CItemDragReader::skip(qint64 nBytes)
{
    if (nBytes < 0 || nBytes > m_bytes.size() - m_at)
        return false;
    m_at += int(nBytes);
    return true;
}

template <typename T>
inline bool CItemDragReader::read(T* pValue)
{
    if (m_bytes.size() - m_at < int(sizeof(T)))
        return false;
    *pValue = qFromBigEndian<T>(m_bytes.constData() + m_at);
    m_at += int(sizeof(T));
    return true;
}

// A number of the stream's width, kept as the kind given.
template <typename Wire, typename Kept>
bool CItemDragReader::readNumber(QVariant* pKept)
{
    Wire value = 0;
    if (!read(&value))
        return false;
    if (pKept)
        *pKept = QVariant::fromValue(Kept(value));
    return true;
}

// A value into pKept when it is a plain number or a text; any other value is stepped over, and a
// kept role that holds it reads as missing.
bool CItemDragReader::readValue(QVariant* pKept)
{
    quint32 type = 0;
    qint8 isNull = 0;
    if (!read(&type) || !read(&isNull))
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        if (pKept)
            *pKept = QVariant();
        return true;
    case QMetaType::Bool:
        return readNumber<qint8, bool>(pKept);
    case QMetaType::Char:
    case QMetaType::SChar:
        return readNumber<qint8, int>(pKept);
    case QMetaType::UChar:
        return readNumber<quint8, int>(pKept);
    case QMetaType::Short:
        return readNumber<qint16, int>(pKept);
    case QMetaType::UShort:
        return readNumber<quint16, int>(pKept);
    case QMetaType::QChar:
        return readNumber<quint16, QChar>(pKept);
    case QMetaType::Int:
        return readNumber<qint32, int>(pKept);
    case QMetaType::UInt:
        return readNumber<quint32, uint>(pKept);
    // A long is streamed as 64 bits whatever its width.
    case QMetaType::Long:
    case QMetaType::LongLong:
        return readNumber<qint64, qlonglong>(pKept);
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return readNumber<quint64, qulonglong>(pKept);
    // A float is streamed as a double.
    case QMetaType::Float:
    case QMetaType::Double: {
        quint64 bits = 0;
        if (!read(&bits))
            return false;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (pKept)
            *pKept = value;
        return true;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return readText(type, pKept);
    default:
        if (pKept)
            *pKept = QVariant();
        return skipValue(type);
    }
}

// A value of a kind that is not kept, stepped over.
bool CItemDragReader::skipValue(quint32 type)
{
    switch (type) {
    // Kinds of a fixed size.
    case QMetaType::QTime:
        return skip(4);
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QDate:
        return skip(8);
    case QMetaType::QColor:
        return skip(kColourBytes);
    case QMetaType::QSizeF:
    case QMetaType::QPointF:
    case QMetaType::QRect:
    case QMetaType::QLine:
    case QMetaType::QUuid:
        return skip(16);
    case QMetaType::QRectF:
    case QMetaType::QLineF:
        return skip(32);
    case QMetaType::QTransform:
        return skip(kTransformBytes);
    // Kinds made of texts and fixed parts.
    case QMetaType::QUrl:
    case QMetaType::QLocale:
        return skipText();
    case QMetaType::QDateTime:
        return skipDateTime();
    case QMetaType::QFont:
        return skipFont();
    case QMetaType::QBrush:
        return skipBrush();
    case QMetaType::QImage:
    case QMetaType::QPixmap:
    case QMetaType::QBitmap:
        return skipPicture();
    case QMetaType::QIcon:
        return skipIcon();
    default:
        // Containers reserve what their counts claim before a single element is read, and other
        // kinds (types named by text among them) give no size before they are built.
        return false;
    }
}

// A text's length in bytes (UTF-16, an even number) or a byte array's, then its bytes; all ones for
// a null one.
bool CItemDragReader::readText(quint32 type, QVariant* pKept)
{
    quint32 nLength = 0;
    if (!read(&nLength))
        return false;
    const bool text = type == QMetaType::QString;
    if (nLength == kNullLength) {
        if (pKept)
            *pKept = text ? QVariant(QString()) : QVariant(QByteArray());
        return true;
    }
    const int at = m_at;
    if ((text && nLength % 2) || !skip(nLength))
        return false;
    if (!pKept)
        return true;
    const char* pBytes = m_bytes.constData() + at;
    if (!text) {
        *pKept = QByteArray(pBytes, int(nLength));
        return true;
    }
    QString value(int(nLength / 2), Qt::Uninitialized);
    qFromBigEndian<ushort>(pBytes, value.size(), value.data());
    *pKept = value;
    return true;
}

bool CItemDragReader::skipText()
{
    quint32 nLength = 0;
    return read(&nLength) && (nLength == kNullLength || skip(nLength));
}

// A count, then as many texts: walked, never reserved.
bool CItemDragReader::skipTextList()
{
    quint32 nCount = 0;
    if (!read(&nCount) || nCount > quint32(m_bytes.size() - m_at) / 4)
        return false;
    for (quint32 i = 0; i < nCount; ++i)
        if (!skipText())
            return false;
    return true;
}

// The date and the time, the way the time is given, and for some ways what they need.
bool CItemDragReader::skipDateTime()
{
    qint8 zoneKind = 0;
    if (!skip(8 + 4) || !read(&zoneKind))
        return false;
    if (zoneKind == kOffsetFromUtc)
        return skip(4);
    if (zoneKind != kTimeZone)
        return true;
    // A zone is named by its id; a zone of a fixed offset comes with its id, offset, names, country
    // and comment.
    quint32 nLength = 0;
    if (!read(&nLength))
        return false;
    if (nLength == kNullLength)
        return true;
    const int at = m_at;
    if (!skip(nLength))
        return false;
    if (!textEquals(at, nLength, "OffsetFromUtc"))
        return true;
    return skipText() && skip(4) && skipText() && skipText() && skip(4) && skipText();
}

// The family and style names, the point and pixel sizes, hint, strategy, weight, flags, stretch,
// spacings and capitalisation, then the list of families.
bool CItemDragReader::skipFont()
{
    return skipText() && skipText() && skip(8 + 4 + 19) && skipTextList();
}

// The style and colour, a picture for a texture, then the transform. Gradients carry lists of
// stops and end the reading.
bool CItemDragReader::skipBrush()
{
    quint8 style = 0;
    if (!read(&style) || !skip(kColourBytes))
        return false;
    if (style >= kFirstGradientBrush && style <= kLastGradientBrush)
        return false;
    if (style == kTextureBrush && !skipPicture())
        return false;
    return skip(kTransformBytes);
}

// A picture is a mark, 0 for a null one, then a PNG with no length before it. The PNG is walked
// without decoding: its signature, then chunks of a length, a type, the data and a checksum, up to
// the IEND chunk. Pictures of any other file format end the reading.
bool CItemDragReader::skipPicture()
{
    qint32 mark = 0;
    if (!read(&mark))
        return false;
    if (mark == 0)
        return true;
    const int nSignature = int(sizeof kPngSignature) - 1;
    if (m_bytes.size() - m_at < nSignature || std::memcmp(m_bytes.constData() + m_at, kPngSignature, nSignature) != 0)
        return false;
    m_at += nSignature;
    for (;;) {
        quint32 nLength = 0;
        const int type = m_at + 4;
        if (!read(&nLength) || nLength > 0x7fffffffu || !skip(4 + qint64(nLength) + 4))
            return false;
        if (std::memcmp(m_bytes.constData() + type, "IEND", 4) == 0)
            return true;
    }
}

// An icon names its engine, then the engine's own data. The engine that holds pixmaps gives a count
// of entries, each a picture, a file name, a size, a mode and a state; the one that follows the
// desktop's theme gives the icon's name. A null icon names none; any other engine ends the reading.
bool CItemDragReader::skipIcon()
{
    quint32 nLength = 0;
    if (!read(&nLength))
        return false;
    if (nLength == kNullLength || nLength == 0)
        return true;
    const int at = m_at;
    if (!skip(nLength))
        return false;
    if (textEquals(at, nLength, "QIconLoaderEngine"))
        return skipText();
    if (!textEquals(at, nLength, "QPixmapIconEngine"))
        return false;
    qint32 nEntries = 0;
    const int nSmallestEntry = 4 + 4 + 8 + 4 + 4;
    if (!read(&nEntries) || nEntries > (m_bytes.size() - m_at) / nSmallestEntry)
        return false;
    for (qint32 i = 0; i < nEntries; ++i)
        if (!skipPicture() || !skipText() || !skip(8 + 4 + 4))
            return false;
    return true;
}

// Whether the UTF-16 text of nLength bytes at the position is the Latin-1 text.
bool CItemDragReader::textEquals(int at, quint32 nLength, const char* szLatin1) const
{
    const quint32 nChars = quint32(std::strlen(szLatin1));
    if (nLength != nChars * 2 || at < 0 || qint64(at) + nLength > m_bytes.size())
        return false;
    const char* p = m_bytes.constData() + at;
    for (quint32 i = 0; i < nChars; ++i)
        if (p[2 * i] != 0 || p[2 * i + 1] != szLatin1[i])
            return false;
    return true;
}
