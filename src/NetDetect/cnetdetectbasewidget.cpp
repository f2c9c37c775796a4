/*
 * Routes data that the client library delivers on its own thread to the page whose address was
 * given as the user value. deliverUpload looks that address up in a set guarded by one
 * process-wide mutex and keeps the mutex through the page's virtual handler, so unregisterLivePage
 * blocks until the handler returns. fillUploadRecord puts the address into the start record, and
 * parseUpload turns a received piece into a JSON object.
 */
#include "NetDetect/cnetdetectbasewidget.h"
#include "core/kestologging.h"

#include "core/cjsonanswer.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMutexLocker>
#include <QSet>

#include <cstring>

namespace {

// The live pages by address. Held while a callback hands data to a page, so that a page leaving it
// waits for that callback to end.
QMutex& liveMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<quintptr>& livePages()
{
    static QSet<quintptr> pages;
    return pages;
}

} // namespace

CNetDetectBaseWidget::CNetDetectBaseWidget(QWidget* parent)
    : QWidget(parent)
{
}

CNetDetectBaseWidget::~CNetDetectBaseWidget()
{
    // By now the derived part is gone, so a registered page must already have left in its own
    // destructor; removing it twice does no harm.
    unregisterLivePage();
}

void CNetDetectBaseWidget::updateDevID(long lDeviceID)
{
    // Stored first, because the page's initData may read the device.
    m_lDeviceID = lDeviceID;
    initData();
}

void CNetDetectBaseWidget::closeEvent(QCloseEvent* event)
{
    {
        QMutexLocker lock(&m_mutex);
        m_bClose.store(true);
    }
    QWidget::closeEvent(event);
}

void CNetDetectBaseWidget::registerLivePage()
{
    QMutexLocker lock(&liveMutex());
    livePages().insert(reinterpret_cast<quintptr>(this));
}

void CNetDetectBaseWidget::unregisterLivePage()
{
    QMutexLocker lock(&liveMutex());
    livePages().remove(reinterpret_cast<quintptr>(this));
}

void CNetDetectBaseWidget::dealWithUploadData(long, long, char*, unsigned long) {}

void CNetDetectBaseWidget::droppedWhileClosed(const char*, unsigned long) {}

void CNetDetectBaseWidget::deliverUpload(long lValue1, long lValue2, char* pData, unsigned long nLength,
                                         unsigned long nUser)
{
    if (nUser == 0 || !pData)
        return;
    // This mutex is not recursive: a handler that registers or unregisters a page would deadlock.
    QMutexLocker lock(&liveMutex());
    // The address is compared as a number before it is used as a pointer, so a stale one is never
    // dereferenced.
    if (!livePages().contains(static_cast<quintptr>(nUser)))
        return;
    auto* page = reinterpret_cast<CNetDetectBaseWidget*>(static_cast<quintptr>(nUser));
    if (page->m_bClose.load()) {
        page->droppedWhileClosed(pData, nLength);
        return;
    }
    page->dealWithUploadData(lValue1, lValue2, pData, nLength);
}

void CNetDetectBaseWidget::fillUploadRecord(tagTavu_UploadDataRecord* pRecord, const char* szName,
                                            fTavuUploadDataCallBack fn) const
{
    // Without a callback, the callback and user fields keep this zero.
    std::memset(pRecord, 0, sizeof *pRecord);
    pRecord->nUploadType = 8;
    qstrncpy(pRecord->szUploadName, szName, sizeof pRecord->szUploadName);
    if (fn) {
        pRecord->pfnCallBack = fn;
        pRecord->pUser = reinterpret_cast<quintptr>(this);
    }
}

bool CNetDetectBaseWidget::parseUpload(const char* pData, unsigned long nLength, KestoJson::Value* pValue)
{
    if (!pData || nLength == 0)
        return false;
    // Looking one byte past the answer limit is enough to know that a piece is too long.
    const unsigned long scan = qMin<unsigned long>(nLength, CJsonAnswer::kMaxBytes + 1);
    const qint64 length = qint64(qstrnlen(pData, static_cast<uint>(scan)));
    return CJsonAnswer::read(pData, length, pValue) && pValue->isObject();
}
