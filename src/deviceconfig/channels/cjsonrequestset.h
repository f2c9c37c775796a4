#pragma once

#include "TavuClient.h"
#include "core/cconfigreads.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QObject;

// The named JSON requests (configuration command 361) a page has under way. Each request owns its
// 96-byte record, the text it sends and the buffer the library writes the answer into; all three
// stay alive until the request's own answer is taken (by the record's address, or for a write
// answer that comes as a copy of the record, by its buffers' addresses) or the library is shut
// down. An answer that matches no outstanding request is not this set's and frees nothing.
class CJsonRequestSet
{
public:
    struct Request {
        long lDeviceID = 0;
        tagTavu_JsonConfigRequest record{};
        std::unique_ptr<char[]> text;   // set: the JSON text sent
        std::unique_ptr<char[]> answer; // the answer buffer, zero-filled
        int nAnswerSize = 0;
        // What a read into the record showed, until its page keeps it, goes with the request.
        CConfigReads reads{&record};

        QString name() const;
        // The answer text, bounded by its buffer.
        QByteArray answerText() const;
    };

    // The set of a page. Buffers still handed to the library when the page goes are kept until
    // the library object (lifeline) is destroyed.
    explicit CJsonRequestSet(QObject* lifeline = nullptr);
    ~CJsonRequestSet();

    // A new get request: answer buffer of nAnswerSize zero bytes, the name cut to the record's
    // field on a character boundary.
    Request* addGet(long lDeviceID, int nMsgCode, const QString& strName, int nAnswerSize);
    // A new set request carrying text, with an answer buffer of nAnswerSize bytes.
    Request* addSet(long lDeviceID, int nMsgCode, const QString& strName, const QByteArray& text, int nAnswerSize);

    // Takes the request whose record is at pRecord out of the set; null for an address the set
    // did not hand out (a foreign, late or repeated answer).
    std::unique_ptr<Request> take(const void* pRecord);
    // Takes the request whose record equals a copy of it (the write answer carries a copy).
    std::unique_ptr<Request> takeByCopy(const QByteArray& record);

    int outstanding() const;

    // Frees a taken request once the answers already queued have been delivered: the library's
    // answer signal reaches other receivers too (the configuration frame copies the record), so
    // the record must outlive the delivery in which it was taken.
    static void releaseLater(std::unique_ptr<Request> request);

private:
    struct Store;
    Request* add(std::unique_ptr<Request> request, long lDeviceID, int nMsgCode, const QString& strName,
                 int nAnswerSize);

    std::shared_ptr<Store> m_pStore;
    QObject* m_pLifeline = nullptr;
};
