// The plate function exchange of the bridge: requests with buffers the bridge owns, and their
// answers matched back to them.
#include "core/cgloballogic.h"
#include "core/cgloballogic_p.h"
#include "core/csqllogmanager.h"

#include <QMutexLocker>

#include <cstring>

using GlobalLogicPrivate::changesPlateList;

namespace {

// The record size of each function; the library takes no size with the buffer.
int plateRecordSize(int nFunction)
{
    switch (nFunction) {
    case Tavu_PlateFn_LightControl: return int(sizeof(tagTavu_LPRLightControl));
    case Tavu_PlateFn_Recognize: return int(sizeof(tagTavu_LPRRecognize));
    case Tavu_PlateFn_LedSetConfig: return int(sizeof(tagTavu_LPRLedSetConfig));
    case Tavu_PlateFn_RecognizeMode: return int(sizeof(tagTavu_LPRRecognizeMode));
    case Tavu_PlateFn_ListMode: return int(sizeof(tagTavu_LPRBlackWhiteListMode));
    case Tavu_PlateFn_AutoControlGate: return int(sizeof(tagTavu_LPRAutoControlGateConfig));
    case Tavu_PlateFn_ListOperation: return int(sizeof(tagTavu_LPRListSeek));
    case Tavu_PlateFn_LedShowConfig: return int(sizeof(tagTavu_LPRLedShowConfig));
    case Tavu_PlateFn_EntryExit: return int(sizeof(tagTavu_LPREntryExitSetConfig));
    case Tavu_PlateFn_OpenGate: return int(sizeof(tagTavu_LPROpenGateConfig));
    case Tavu_PlateFn_AreaSet: return int(sizeof(tagTavu_LPRAreaSetConfig));
    default: return 0;
    }
}

// Client log kind of a gate opened by hand.
constexpr int kLogOpenGate = 27;

// Answers whose request was cancelled, or which nobody took, are forgotten beyond this many.
constexpr size_t kMaxKeptRequests = 256;

} // namespace

quint64 CGlobalLogic::requestPlateFunction(bool bSet, long lDeviceID, int nChannel, int nFunction,
                                           const QByteArray& record, int nSubOperation, int nCount,
                                           const QString* pPath, int* pResult)
{
    int dummy = 0;
    int& result = pResult ? *pResult : dummy;
    const int size = plateRecordSize(nFunction);
    if (size <= 0 || nFunction == Tavu_PlateFn_ScreenDiv || (bSet && nFunction == Tavu_PlateFn_ListOperation)) {
        result = Tavu_Result_InvalidParam;
        return 0;
    }
    if ((bSet || changesPlateList(nFunction, nSubOperation))
        && !isAllowed(nFunction == Tavu_PlateFn_OpenGate ? CRightsTable::OpenGate : CRightsTable::DeviceConfig)) {
        result = Tavu_Result_NoPower;
        return 0;
    }
    // List import and export hand the library a file instead of a record.
    const bool withBuffer = !record.isEmpty() || nFunction != Tavu_PlateFn_ListOperation;
    const int answerChannel = nFunction == Tavu_PlateFn_ListOperation ? nSubOperation : nChannel;

    PlateRequest request;
    request.answer.lDeviceID = lDeviceID;
    request.answer.nChannel = answerChannel;
    request.answer.nFunction = nFunction;
    request.answer.nSubOperation = nSubOperation;
    request.answer.bSet = bSet;
    if (withBuffer) {
        request.buffer.reset(new char[size_t(size)]);
        std::memset(request.buffer.get(), 0, size_t(size));
        std::memcpy(request.buffer.get(), record.constData(), size_t(std::min(size, int(record.size()))));
    }
    if (pPath)
        request.path = pPath->toLocal8Bit();
    char* buffer = request.buffer.get();

    quint64 id = 0;
    {
        QMutexLocker lock(&m_plateMutex);
        id = m_nNextPlateRequest++;
        auto it = m_plateRequests.emplace(id, std::move(request)).first;
        // Forget the oldest requests nobody waits for any more; those the library still holds a
        // buffer of stay.
        for (auto old = m_plateRequests.begin();
             m_plateRequests.size() > kMaxKeptRequests && old != m_plateRequests.end();) {
            if (old->first != id && (old->second.bDone || (old->second.bCancelled && !old->second.buffer)))
                old = m_plateRequests.erase(old);
            else
                ++old;
        }
        char* path = pPath ? it->second.path.data() : nullptr;
        // The call is made under the lock: its answer, on the library's thread, waits until the
        // request is in the table.
        result = bSet ? Tavu_Client_SetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, buffer, nSubOperation,
                                                              nCount, path)
                      : Tavu_Client_GetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, buffer, nSubOperation,
                                                              nCount, path);
        if (result <= 0) {
            // Refused at once: no answer will come, and the library did not keep the buffer.
            m_plateRequests.erase(id);
            return 0;
        }
    }
    return id;
}

void CGlobalLogic::completePlateRequest(bool bSet, long lDeviceID, int a, int nFunction, int nResult)
{
    QMutexLocker lock(&m_plateMutex);
    for (auto& entry : m_plateRequests) {
        PlateRequest& request = entry.second;
        const PlateAnswer& asked = request.answer;
        if (request.bDone || asked.bSet != bSet || asked.lDeviceID != lDeviceID || asked.nFunction != nFunction
            || asked.nChannel != a)
            continue;
        request.bDone = true;
        request.answer.nResult = nResult;
        const int size = plateRecordSize(nFunction);
        if (request.buffer)
            request.answer.record = QByteArray(request.buffer.get(), size);
        // The library is done with the buffer.
        request.buffer.reset();
        if (request.bCancelled)
            m_plateRequests.erase(entry.first);
        return;
    }
}

bool CGlobalLogic::takePlateAnswer(quint64 nRequest, PlateAnswer* pAnswer)
{
    QMutexLocker lock(&m_plateMutex);
    auto it = m_plateRequests.find(nRequest);
    if (nRequest == 0 || it == m_plateRequests.end() || !it->second.bDone || it->second.bCancelled)
        return false;
    if (pAnswer)
        *pAnswer = it->second.answer;
    m_plateRequests.erase(it);
    return true;
}

void CGlobalLogic::cancelPlateRequest(quint64 nRequest)
{
    QMutexLocker lock(&m_plateMutex);
    auto it = m_plateRequests.find(nRequest);
    if (it == m_plateRequests.end())
        return;
    if (it->second.bDone)
        m_plateRequests.erase(it);
    else
        it->second.bCancelled = true;
}

quint64 CGlobalLogic::openGate(long lDeviceID, int nChannel, int* pResult)
{
    int dummy = 0;
    int& result = pResult ? *pResult : dummy;
    if (!isAllowed(CRightsTable::OpenGate)) {
        result = Tavu_Result_NoPower;
        return 0;
    }
    Tavu_DeviceInfo info;
    if (lDeviceID <= 0 || Tavu_Client_GetDeviceInfo(lDeviceID, &info) <= 0) {
        result = Tavu_Result_DeviceNotExist;
        return 0;
    }
    if (info.lOnline <= 0) {
        result = Tavu_Result_Offline;
        return 0;
    }
    tagTavu_LPROpenGateConfig gate;
    std::memset(&gate, 0, sizeof gate);
    gate.byOpen = 1;
    gate.nParam = 0;
    const quint64 id = requestPlateFunction(true, lDeviceID, nChannel, Tavu_PlateFn_OpenGate,
                                            QByteArray(reinterpret_cast<const char*>(&gate), sizeof gate), 0, 0,
                                            nullptr, &result);
    if (id)
        writeOperationLog(kLogOpenGate, lDeviceID, nChannel, QString());
    return id;
}
