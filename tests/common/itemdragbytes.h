// Item-model drag data ("application/x-qabstractitemmodeldatalist") as any program could offer it:
// records written role by role in the order given, and records whose one value claims more
// elements than the drag holds, which QDataStream answers by reserving what is claimed.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVariant>

namespace KestoTest {

using DragRoles = QList<QPair<int, QVariant>>;

// One record (row 0, column 0) of the roles in the order given; a role may come twice.
inline QByteArray dragRecord(const DragRoles& roles)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0) << qint32(0) << quint32(roles.size());
    for (const auto& role : roles)
        stream << qint32(role.first) << role.second;
    return bytes;
}

// A record of one role whose value is of the kind, as its stream form begins: a type, a null flag,
// then the body (a count and what follows it).
inline QByteArray dragValueRecord(int role, quint32 type, const QByteArray& body)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(0) << qint32(0) << quint32(1) << qint32(role) << type << qint8(0);
    return bytes + body;
}

inline QByteArray dragBigEndian(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Records that claim far more than they hold, by name, with the claim in the role: containers of
// 2^31 - 1 or 2^31 elements (a few real elements after the count), and a record claiming more roles
// than it holds. Read with QDataStream, each asks for gigabytes or crashes.
inline QList<QPair<QByteArray, QByteArray>> dragClaims(int role)
{
    const QByteArray most = dragBigEndian(0x7fffffffu);
    QByteArray points;
    {
        QDataStream stream(&points, QIODevice::WriteOnly);
        stream << quint32(0x80000000u) << 1.5 << 2.5 << 3.5 << 4.5;
    }
    QByteArray roleCount = dragRecord({{role, 1}, {role, 2}});
    roleCount.replace(8, 4, dragBigEndian(9));
    return {
        {"a list claiming 2^31-1 elements", dragValueRecord(role, QMetaType::QVariantList, most)},
        {"a map claiming 2^31-1 entries", dragValueRecord(role, QMetaType::QVariantMap, most)},
        {"a string list claiming 2^31-1 texts", dragValueRecord(role, QMetaType::QStringList, most)},
        {"a byte-array list claiming 2^31-1 arrays", dragValueRecord(role, QMetaType::QByteArrayList, most)},
        {"a polygon claiming 2^31-1 points", dragValueRecord(role, QMetaType::QPolygon, most + dragBigEndian(7))},
        {"a polygon of real points claiming 2^31", dragValueRecord(role, QMetaType::QPolygonF, points)},
        {"a role count past the end", roleCount},
    };
}

} // namespace KestoTest
