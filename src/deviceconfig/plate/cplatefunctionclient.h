#pragma once

#include "core/cgloballogic.h"

#include <QByteArray>
#include <QObject>

// One function of the plate function exchange as a plate panel uses it: the panel's record, the
// device and channel it is bound to, and its outstanding get and set. An answer is taken only when
// it answers this client's latest request of that direction (an answer for another panel, device
// or channel, or one overtaken by a newer request, is left alone); requests still outstanding when
// the client goes are cancelled with the bridge, which owns their buffers. The record counts as
// loaded once a get for the bound device and channel has succeeded; until then no set is sent, so
// that nothing the device did not send goes back to it.
class CPlateFunctionClient : public QObject
{
    Q_OBJECT

public:
    enum Outcome { Foreign = 0, Succeeded, Failed };

    CPlateFunctionClient(int nFunction, int nSize, QObject* parent);
    ~CPlateFunctionClient() override;

    // A new device or channel: the record is no longer loaded and outstanding answers are dropped.
    void bind(long lDeviceID, int nChannel);
    long deviceID() const { return m_lDeviceID; }
    int channel() const { return m_nChannel; }
    int function() const { return m_nFunction; }
    bool isLoaded() const { return m_bLoaded; }
    bool isBound() const { return m_lDeviceID > 0; }

    QByteArray& record() { return m_record; }
    template <typename Record> Record* as()
    {
        static_assert(sizeof(Record) <= 65536, "record");
        return m_record.size() >= int(sizeof(Record)) ? reinterpret_cast<Record*>(m_record.data()) : nullptr;
    }

    // Asks the device for the record; false when the request was refused at once (the result is in
    // lastResult()).
    bool get();
    // Sends the record; false when refused at once (the result is in lastResult()), and without a
    // loaded record unless bEvenUnread (for a record whose every byte the panel writes itself).
    bool set(bool bEvenUnread = false);
    int lastResult() const { return m_nLastResult; }

    // Takes the answer of the latest get: on success the record is replaced by the device's and
    // counts as loaded.
    Outcome takeGet();
    // Takes the answer of the latest set.
    Outcome takeSet();

private:
    Outcome take(quint64* pRequest, bool bGet);

    int m_nFunction;
    QByteArray m_record;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    bool m_bLoaded = false;
    quint64 m_nGet = 0;
    quint64 m_nSet = 0;
    int m_nLastResult = 0;
};
