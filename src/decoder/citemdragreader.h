#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <initializer_list>

// Reads the item-model drag data that item views hand out ("application/x-qabstractitemmodeldatalist")
// record by record, straight from its bytes in the layout QDataStream gives them: each record is a
// row, a column and a count of roles, each role a number and a QVariant (a type number, a null flag
// and the value). Any program can offer such a drag, so every count and length is checked against
// the bytes left and nothing is reserved for what a count claims.
//
// Only the roles the caller names are kept, and only when they hold a plain number or a text; every
// other value is stepped over without being decoded (pictures included: a PNG is walked chunk by
// chunk). A value whose size cannot be told without building it (lists, maps, polygons, regions,
// types the stream names by text) ends the reading, as a record cut short or damaged does.
class CItemDragReader
{
public:
    // The format's name, as item models hand it out.
    static QString format();

    // At most this many roles are kept.
    static constexpr int kMaxKept = 8;

    CItemDragReader(const QByteArray& bytes, std::initializer_list<int> keptRoles);

    // True once the reading has ended: every record read, or one was damaged.
    bool atEnd() const { return m_at >= m_bytes.size(); }
    // Where the next record begins; seek() goes back to such a place to read that record again.
    int position() const { return m_at; }
    void seek(int nPosition);

    // Reads the next record. False, and the reading ends, when there is none, or it is cut short or
    // damaged, or it holds a value that cannot be stepped over.
    bool next();
    // The value of a kept role in the record read last (the last one when the role comes twice);
    // invalid when the record does not hold it or holds a kind that is not kept.
    const QVariant& value(int role) const
    {
        for (int i = 0; i < m_nKept; ++i)
            if (m_roles[i] == role)
                return m_values[i];
        return m_missing;
    }

private:
    bool fail();
    bool skip(qint64 nBytes);
    template <typename T>
    bool read(T* pValue);
    template <typename Wire, typename Kept>
    bool readNumber(QVariant* pKept);
    bool readValue(QVariant* pKept);
    bool skipValue(quint32 type);
    bool readText(quint32 type, QVariant* pKept);
    bool skipText();
    bool skipTextList();
    bool skipDateTime();
    bool skipFont();
    bool skipBrush();
    bool skipPicture();
    bool skipIcon();
    bool textEquals(int at, quint32 nLength, const char* szLatin1) const;

    const QByteArray m_bytes;
    std::array<int, kMaxKept> m_roles{};
    std::array<QVariant, kMaxKept> m_values;
    int m_nKept = 0;
    const QVariant m_missing;
    int m_at = 0;
};
