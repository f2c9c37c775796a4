#include "core/crecordtext.h"

#include <QTextCodec>
#include <cstring>

QString CRecordText::read(const char* field, int width)
{
    if (!field || width <= 0)
        return QString();
    return QString::fromLocal8Bit(field, int(qstrnlen(field, uint(width))));
}

QString CRecordText::readUtf8(const char* field, int width)
{
    if (!field || width <= 0)
        return QString();
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}

QByteArray CRecordText::cut(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    // The locale's codec is gone while the application object is torn down; worker threads still
    // running then fall back to Qt's own conversion instead of dereferencing nothing.
    QTextCodec* codec = QTextCodec::codecForLocale();
    auto encode = [codec](const QString& s) { return codec ? codec->fromUnicode(s) : s.toLocal8Bit(); };
    QByteArray whole = encode(text);
    if (whole.size() <= maxBytes)
        return whole;
    // Add whole characters (a surrogate pair counts as one) while they fit.
    QByteArray out;
    for (int i = 0; i < text.size();) {
        int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray ch = encode(text.mid(i, len));
        if (out.size() + ch.size() > maxBytes)
            break;
        out += ch;
        i += len;
    }
    return out;
}

int CRecordText::write(char* field, int width, const QString& text)
{
    if (!field || width <= 0)
        return 0;
    QByteArray bytes = cut(text, width - 1);
    std::memset(field, 0, size_t(width));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}

int CRecordText::writeFull(char* field, int width, const QString& text)
{
    if (!field || width <= 0)
        return 0;
    QByteArray bytes = cut(text, width);
    std::memset(field, 0, size_t(width));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}
