// Every configuration command the library answers, described once (commands.cpp): the size of its
// record, the record a device starts with, how a device keeps it (kind, the per-channel tables inside
// it, what a save on the device entry means), which of its bytes are the device's own (filled on every
// read, whatever a kept record holds), whether the configuration file carries it, which restore
// category resets it, what a save answers, which right a device user needs to save it, and which of
// its fields are secrets (passwords) that only a user with that right reads. A command without a row
// is refused. The table is checked when the library starts.
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <algorithm>


namespace tavusim {

// Fills a fresh, zero-filled record of a command from the device's state.
using ConfigDefaultFn = void (*)(const DeviceState& device, int nChannel, QByteArray* record);

// What a command is to the device.
enum class CommandUse {
    Setting, // a record the device keeps: a save keeps it, a read answers it
    Report,  // the device's own report, made on every read; a save is refused
    Action,  // a save carries a request out; nothing is kept as the record (Tavu_Cfg_ actions)
    Refused, // the device has no such record
};

// How a device keeps a command's record (Setting only).
enum class RecordKind {
    // A record of one channel: each channel keeps its own. A read on the device entry (-1) answers
    // the first channel's; what a save on it keeps is the row's EntrySave.
    Channel,
    // A record whose entries cover every channel: one per device, whatever channel is asked.
    AllChannels,
    // A record of the device as a whole: one per device, whatever channel is asked.
    Device,
    // A record of the device whose one entry (at `entry`) belongs to the channel asked (the alarm
    // input record: its camera alarms are the device's, its local input the channel's).
    ChannelEntry,
};

// What a save on the device entry (-1) keeps, by what the page that saves the record shows for the
// entry. Every record with an entry per channel says which (the table is checked for it).
enum class EntrySave {
    Unset,        // a record of the device as a whole: no channel to tell
    // The page shows the device entry as its first channel, or has no channel box: the record is
    // kept as the page sent it, a record of one channel as the first channel's; every other channel
    // keeps its own.
    AsSent,
    // The page shows "ALL": the save stands for every channel, the first channel's entry of each
    // per-channel table inside the record (which the page edited) taken to the others.
    EveryChannel,
};

// A range of bytes of a record.
struct ByteRange {
    int nOffset;
    int nSize;
};

// A table inside a record with one entry per channel: entry c at nOffset + c * nStride, of nSize bytes
// (0: the stride). A table of the digital channels (bDigital) has one entry per digital channel: entry
// d is the device's channel nChannelNum + d.
struct ChannelTable {
    int nOffset = 0;
    int nStride = 0;
    int nCount = 0;
    bool bDigital = false;
    int nSize = 0;
    bool valid() const { return nStride > 0 && nCount > 0; }
    int entrySize() const { return nSize > 0 ? nSize : nStride; }
    // The entry of a device channel in the table, or -1 when it has none.
    int entryOf(const DeviceState& device, int nChannel) const
    {
        const int entry = bDigital ? nChannel - std::max(0, device.nChannelNum) : nChannel;
        return entry >= 0 && entry < nCount ? entry : -1;
    }
};

// Secret fields of a record (passwords, the answers that reset them): nSize bytes at
// nOffset + i * nStride + j * nOuterStride, for every i below nCount and j below nOuterCount (entries
// in a table, tables in a table).
struct SecretField {
    int nOffset = 0;
    int nSize = 0;
    int nStride = 0;
    int nCount = 1;
    int nOuterStride = 0;
    int nOuterCount = 1;
    bool valid() const { return nSize > 0; }
    // The bytes past the last field.
    qint64 end() const
    {
        return nOffset + qint64(nStride) * (nCount - 1) + qint64(nOuterStride) * (nOuterCount - 1) + nSize;
    }
};

// Puts back into a record a user saved the secrets the device holds (held) that the user read
// empty, each to the entry that still names the same account.
using SecretsPutBackFn = void (*)(const QByteArray& held, QByteArray* saved);

struct CommandRow {
    int nCommand = 0;
    int nSize = 0;                          // the header's record size; 0 for a request of variable size
    ConfigDefaultFn fnDefault = nullptr;    // null: the record starts zero-filled
    CommandUse use = CommandUse::Refused;
    RecordKind kind = RecordKind::Device;   // Setting only
    int nStoredAs = 0;                      // the command whose record this one reads and writes
    int nSaveResult = 1;                    // what a kept save answers: 1, or -100 (after a reboot)
    const char* szRight = nullptr;          // the device right a save asks for; "": none; null: the administrator's
    const char* szOfferedRight = nullptr;   // asked instead of szRight on a device whose accounts offer it
    const char* szReadRight = nullptr;      // the device right a read asks for; null: none
    static constexpr int kMaxSecrets = 4;
    SecretField secrets[kMaxSecrets] = {};  // withheld from a user without szSecretRight
    const char* szSecretRight = nullptr;    // null: the right the save asks for
    SecretsPutBackFn fnPutBack = nullptr;   // a save by a user who read the secrets withheld (null: refused anyway)
    bool bExported = false;                 // the configuration file carries it
    int nRestoreByte = 0;                   // the restore record's byte whose category resets it
    static constexpr int kMaxOwn = 8;
    ByteRange own[kMaxOwn] = {};            // the device's own bytes (nSize 0: unused); {0, nSize}: all
    ByteRange entry = {};                   // ChannelEntry: the channel's entry
    static constexpr int kMaxTables = 8;
    ChannelTable tables[kMaxTables] = {};   // a channel's entries (Channel kind: held for every channel)
    EntrySave entrySave = EntrySave::Unset; // what a save on the device entry keeps
    bool bKindDefault = false;              // its default follows from the device's kind and channels (and standard)

    // The table's rows are written with these (each returns the row changed).
    constexpr CommandRow right(const char* szName) const { CommandRow r = *this; r.szRight = szName; return r; }
    constexpr CommandRow rightWhereOffered(const char* szName) const
    {
        CommandRow r = *this;
        r.szOfferedRight = szName;
        return r;
    }
    constexpr CommandRow readAsks(const char* szName) const
    {
        CommandRow r = *this;
        r.szReadRight = szName;
        return r;
    }
    constexpr CommandRow secret(int nOffset, int nSize, int nStride = 0, int nCount = 1, int nOuterStride = 0,
                                int nOuterCount = 1) const
    {
        CommandRow r = *this;
        for (SecretField& f : r.secrets)
            if (!f.valid()) {
                f = {nOffset, nSize, nStride, nCount, nOuterStride, nOuterCount};
                break;
            }
        return r;
    }
    constexpr CommandRow secretsFor(const char* szName, SecretsPutBackFn fn) const
    {
        CommandRow r = *this;
        r.szSecretRight = szName;
        r.fnPutBack = fn;
        return r;
    }
    constexpr CommandRow exported() const { CommandRow r = *this; r.bExported = true; return r; }
    constexpr CommandRow restoredBy(int nByte) const { CommandRow r = *this; r.nRestoreByte = nByte; return r; }
    constexpr CommandRow answers(int nResult) const { CommandRow r = *this; r.nSaveResult = nResult; return r; }
    constexpr CommandRow storedAs(int nCommandKept) const { CommandRow r = *this; r.nStoredAs = nCommandKept; return r; }
    constexpr CommandRow ownBytes(int nOffset, int nBytes) const
    {
        CommandRow r = *this;
        for (ByteRange& o : r.own)
            if (o.nSize == 0) {
                o = {nOffset, nBytes};
                break;
            }
        return r;
    }
    // The same range in each of nCount entries nStride bytes apart.
    constexpr CommandRow ownBytesEach(int nOffset, int nStride, int nCount, int nBytes) const
    {
        CommandRow r = *this;
        for (int i = 0; i < nCount; ++i)
            r = r.ownBytes(nOffset + i * nStride, nBytes);
        return r;
    }
    constexpr CommandRow channelEntry(int nOffset, int nBytes) const
    {
        CommandRow r = *this;
        r.kind = RecordKind::ChannelEntry;
        r.entry = {nOffset, nBytes};
        return r;
    }
    constexpr CommandRow table(int nOffset, int nStride, int nCount, bool bDigital = false, int nSize = 0) const
    {
        CommandRow r = *this;
        for (ChannelTable& t : r.tables)
            if (!t.valid()) {
                t.nOffset = nOffset;
                t.nStride = nStride;
                t.nCount = nCount;
                t.bDigital = bDigital;
                t.nSize = nSize;
                break;
            }
        return r;
    }
    constexpr CommandRow entryAsSent() const { CommandRow r = *this; r.entrySave = EntrySave::AsSent; return r; }
    constexpr CommandRow entryEveryChannel() const { CommandRow r = *this; r.entrySave = EntrySave::EveryChannel; return r; }
    constexpr CommandRow kindDefault() const { CommandRow r = *this; r.bKindDefault = true; return r; }

    bool isSetting() const { return use == CommandUse::Setting; }
    bool hasSecrets() const { return secrets[0].valid(); }
    // Whether the device keeps it per channel (or with an entry of each channel): a channel it asks
    // for is one of the device's.
    bool isPerChannel() const { return isSetting() && kind != RecordKind::Device; }
    bool hasTables() const { return tables[0].valid(); }
    // Whether a save on the device entry stands for every channel.
    bool entryIsEveryChannel() const { return entrySave == EntrySave::EveryChannel; }
};

// The row of a command, or null when the library answers no such command.
const CommandRow* commandRow(int nCommand);
// Every row, in the table's order.
const CommandRow* commandRowsBegin();
const CommandRow* commandRowsEnd();
// Fixed record sizes of the by-function requests; 0 when the function carries no record.
int functionRecordSize(int nFunction);

// The record a device starts with: the command's default filler on a zero-filled record.
QByteArray configDefaultRecord(const DeviceState& device, int nChannel, int nCommand, int nSize);
// The same for a row; a large record whose default follows from the device's kind and channels
// alone is made once for them and kept.
// With bOwnBytesOnly, only its own bytes are of use (they follow from the kind and channels of any
// record), and any large record's is kept.
QByteArray deviceDefaultRecord(const DeviceState& device, int nChannel, const CommandRow& row,
                               bool bOwnBytesOnly = false);
// The same into a buffer of the record's size.
void deviceDefaultRecordInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pOut);
// The kept defaults are made again at their next use (the library stops: the site may change).
void forgetDeviceDefaults();
// The record a test made a device with for a command (TavuTest_SetDeviceOwnBytes); false when none.
bool deviceMadeRecord(DeviceKey key, int nCommand, QByteArray* out);
// Puts the device's own bytes of a command into a record (from its default for the channel); into
// the device's default itself (bDefault) only those a test made the device with.
void fillOwnBytes(const DeviceState& device, int nChannel, const CommandRow& row, QByteArray* record,
                  bool bDefault = false);
// The same in a buffer of the record's size.
void fillOwnBytesInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pRecord, bool bDefault);

// The channels a save on the device entry stands for: the device's analogue and digital channels
// (one at least, 64 at most).
int deviceChannelCount(const DeviceState& device);
// Whether a channel is one the device does not have (now: its channel mode may have taken it away);
// the device entry (-1) is not.
bool channelBeyondDevice(const DeviceState& device, int nChannel);

// The channel a save on nChannel is kept for: the device entry (-1) only where it stands for every
// channel; where the page shows it as its first channel (or has no channel box), the first channel.
int savedChannel(const CommandRow& row, int nChannel);

// Copies entry 0 of each per-channel table of a record to the device's other channels.
void fanOutTables(const DeviceState& device, const CommandRow& row, QByteArray* record);

} // namespace tavusim
