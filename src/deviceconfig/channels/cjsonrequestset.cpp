/*
 * Builds JSON request records whose raw pointers lead into buffers owned by the same Request, and
 * finds that Request again when its answer arrives. Both kinds of request pass through add(),
 * which fills the record and stores it; take() or takeByCopy() later moves ownership to the
 * caller, who can end it with releaseLater().
 */
#include "deviceconfig/channels/cjsonrequestset.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstring>

// Holding requests by unique_ptr keeps each record at a fixed address while the vector grows or
// shrinks, which take() and the library's pointers depend on.
struct CJsonRequestSet::Store {
    std::vector<std::unique_ptr<Request>> requests;
};

QString CJsonRequestSet::Request::name() const
{
    return QString::fromUtf8(record.szName, int(qstrnlen(record.szName, sizeof record.szName)));
}

// The text ends at the first zero byte or at the buffer's size, so an answer that fills the buffer
// needs no terminator.
QByteArray CJsonRequestSet::Request::answerText() const
{
    if (!answer || nAnswerSize <= 0)
        return QByteArray();
    return QByteArray(answer.get(), int(qstrnlen(answer.get(), uint(nAnswerSize))));
}

CJsonRequestSet::CJsonRequestSet(QObject* lifeline) : m_pStore(std::make_shared<Store>()), m_pLifeline(lifeline) {}

CJsonRequestSet::~CJsonRequestSet()
{
    if (m_pStore->requests.empty())
        return;
    // The lambda's shared_ptr keeps the store alive after the set is gone. The lifeline is a plain
    // pointer, so a non-null one must still exist here.
    if (m_pLifeline) {
        std::shared_ptr<Store> store = m_pStore;
        QObject::connect(m_pLifeline, &QObject::destroyed, [store] { store->requests.clear(); });
    }
}

CJsonRequestSet::Request* CJsonRequestSet::add(std::unique_ptr<Request> request, long lDeviceID, int nMsgCode,
                                               const QString& strName, int nAnswerSize)
{
    request->lDeviceID = lDeviceID;
    // Also clears any padding, which the byte comparison in takeByCopy() includes, and leaves the
    // buffer pointers null when no answer size is given.
    std::memset(&request->record, 0, sizeof request->record);
    QByteArray name = strName.toUtf8();
    int n = qMin(name.size(), int(sizeof request->record.szName) - 1);
    // Steps back while the first byte cut off is a UTF-8 continuation byte. With room for 3 bytes,
    // "abéc" would be split inside the "é", so n drops to 2 and "ab" remains.
    while (n > 0 && n < name.size() && (uchar(name.at(n)) & 0xC0) == 0x80)
        --n;
    std::memcpy(request->record.szName, name.constData(), size_t(n));
    request->record.nMsgCode = nMsgCode;
    if (nAnswerSize > 0) {
        request->answer.reset(new char[size_t(nAnswerSize)]);
        std::memset(request->answer.get(), 0, size_t(nAnswerSize));
        request->nAnswerSize = nAnswerSize;
        request->record.pOutJson = request->answer.get();
        request->record.nOutSize = nAnswerSize;
    }
    Request* raw = request.get();
    m_pStore->requests.push_back(std::move(request));
    return raw;
}

CJsonRequestSet::Request* CJsonRequestSet::addGet(long lDeviceID, int nMsgCode, const QString& strName,
                                                  int nAnswerSize)
{
    return add(std::make_unique<Request>(), lDeviceID, nMsgCode, strName, nAnswerSize);
}

CJsonRequestSet::Request* CJsonRequestSet::addSet(long lDeviceID, int nMsgCode, const QString& strName,
                                                  const QByteArray& text, int nAnswerSize)
{
    auto request = std::make_unique<Request>();
    request->text.reset(new char[size_t(text.size()) + 1]);
    std::memcpy(request->text.get(), text.constData(), size_t(text.size()));
    request->text[size_t(text.size())] = '\0';
    Request* raw = add(std::move(request), lDeviceID, nMsgCode, strName, nAnswerSize);
    // Set only after add(), which zeroes the record. The length counts the terminator: "{}" gives
    // 3.
    raw->record.pInJson = raw->text.get();
    raw->record.nInLen = text.size() + 1;
    return raw;
}

std::unique_ptr<CJsonRequestSet::Request> CJsonRequestSet::take(const void* pRecord)
{
    auto& list = m_pStore->requests;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // The address is only compared, never read through, so a pointer to a record already freed
        // simply finds no match.
        if (pRecord && &(*it)->record == pRecord) {
            std::unique_ptr<Request> request = std::move(*it);
            list.erase(it);
            return request;
        }
    }
    return nullptr;
}

std::unique_ptr<CJsonRequestSet::Request> CJsonRequestSet::takeByCopy(const QByteArray& record)
{
    // Guards the comparison below, which reads a full record from the copy. Every byte counts, so
    // a stored record altered after sending no longer matches its copy.
    if (record.size() != int(sizeof(tagTavu_JsonConfigRequest)))
        return nullptr;
    auto& list = m_pStore->requests;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // The buffers' addresses in the copy are those of one request alone.
        if (std::memcmp(&(*it)->record, record.constData(), sizeof(tagTavu_JsonConfigRequest)) == 0) {
            std::unique_ptr<Request> request = std::move(*it);
            list.erase(it);
            return request;
        }
    }
    return nullptr;
}

int CJsonRequestSet::outstanding() const
{
    return int(m_pStore->requests.size());
}

void CJsonRequestSet::releaseLater(std::unique_ptr<Request> request)
{
    if (!request)
        return;
    // The functor handed to the timer must be copyable, which a captured unique_ptr would prevent.
    // The request is freed when the timer has fired and dropped the lambda, so the calling thread
    // needs a running event loop.
    std::shared_ptr<Request> keep(std::move(request));
    QTimer::singleShot(0, [keep] {});
}
