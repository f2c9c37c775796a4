/*
 * Holds one request id per direction, with 0 for none outstanding. get() and set() cancel the
 * earlier request of their direction before sending a new one, and takeGet() and takeSet() collect
 * the answer through take(), which clears the id. The working order is bind(), get(), a successful
 * takeGet(), then set().
 */
#include "deviceconfig/plate/cplatefunctionclient.h"

CPlateFunctionClient::CPlateFunctionClient(int nFunction, int nSize, QObject* parent)
    : QObject(parent)
    , m_nFunction(nFunction)
    , m_record(nSize, '\0')
{
}

CPlateFunctionClient::~CPlateFunctionClient()
{
    if (CGlobalLogic* logic = CGlobalLogic::existing()) {
        logic->cancelPlateRequest(m_nGet);
        logic->cancelPlateRequest(m_nSet);
    }
}

void CPlateFunctionClient::bind(long lDeviceID, int nChannel)
{
    // Binding to the same pair again keeps the record, its loaded state and the outstanding
    // requests.
    if (lDeviceID == m_lDeviceID && nChannel == m_nChannel)
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->cancelPlateRequest(m_nGet);
    logic->cancelPlateRequest(m_nSet);
    m_nGet = m_nSet = 0;
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    m_bLoaded = false;
}

bool CPlateFunctionClient::get()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->cancelPlateRequest(m_nGet);
    m_nGet = logic->requestPlateFunction(false, m_lDeviceID, m_nChannel, m_nFunction, m_record, 0, 0, nullptr,
                                         &m_nLastResult);
    return m_nGet != 0;
}

bool CPlateFunctionClient::set(bool bEvenUnread)
{
    if (!m_bLoaded && !bEvenUnread)
        return false;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->cancelPlateRequest(m_nSet);
    m_nSet = logic->requestPlateFunction(true, m_lDeviceID, m_nChannel, m_nFunction, m_record, 0, 0, nullptr,
                                         &m_nLastResult);
    return m_nSet != 0;
}

CPlateFunctionClient::Outcome CPlateFunctionClient::takeGet()
{
    return take(&m_nGet, true);
}

CPlateFunctionClient::Outcome CPlateFunctionClient::takeSet()
{
    return take(&m_nSet, false);
}

CPlateFunctionClient::Outcome CPlateFunctionClient::take(quint64* pRequest, bool bGet)
{
    CGlobalLogic::PlateAnswer answer;
    // Foreign also covers having no request. Once an answer is taken the id is zero, even when the
    // result is a failure, so taking again gives Foreign.
    if (*pRequest == 0 || !CGlobalLogic::Instance()->takePlateAnswer(*pRequest, &answer))
        return Foreign;
    *pRequest = 0;
    if (answer.nResult <= 0)
        return Failed;
    // The size check keeps the record at its length, on which as() bases its cast.
    if (bGet && answer.record.size() == m_record.size()) {
        m_record = answer.record;
        m_bLoaded = true;
    }
    return Succeeded;
}
