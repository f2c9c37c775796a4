// The records a device keeps are mostly zeros (reserved fields, unused entries of every channel's
// tables): the store keeps them with each run of zeros written as its length, so that a megabyte
// record costs the store, its journal and its reads what its content needs.
#pragma once

#include <QByteArray>

namespace tavusim {

// The record with its runs of zeros written as their lengths.
QByteArray packZeroRuns(const QByteArray& record);
// The record a packed one holds; null for bytes that are no packed record (torn, another format).
QByteArray unpackZeroRuns(const QByteArray& packed);
// The same into a buffer of the record's size: false (the buffer's bytes undefined) for bytes that
// are no packed record of that size.
bool unpackZeroRunsInto(const QByteArray& packed, char* pOut, int nSize);

} // namespace tavusim
