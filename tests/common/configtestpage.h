// A small configuration page for the page base and frame tests: it follows the page contract
// (accepts an answer only for its own type, device and channel), counts the answers it took and
// keeps the bytes of the last valid record it saw. The toast helpers and settle() come with the
// simulated site.
#pragma once

#include "clientsite.h"

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QByteArray>
#include <cstring>

namespace KestoTest {

class TestPage : public CConfigPageBase
{
public:
    TestPage(int nType, int nLen, QWidget* parent = nullptr) : CConfigPageBase(parent)
    {
        init(nType, reinterpret_cast<void**>(&m_pRecord), nLen);
    }

    char* m_pRecord = nullptr;
    int m_nAccepted = 0;
    int m_nFailed = 0;
    int m_nCalls = 0;
    QByteArray m_lastCopy;

    QByteArray record() const { return QByteArray(m_pRecord, configLength()); }

    // Reached through the base's slot (the call is virtual).
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override
    {
        ++m_nCalls;
        if (nType != configType() || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
            return;
        if (nResult == 1) {
            ++m_nAccepted;
            m_lastCopy = QByteArray(pConfig, configLength());
        } else {
            ++m_nFailed;
        }
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
    }
};

// Binds the configuration pages to a device and channel, as the frame does.
inline void bind(long lDeviceID, int nChannel)
{
    ClientSite::bindConfig(lDeviceID, nChannel);
}

} // namespace KestoTest
