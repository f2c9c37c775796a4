// A small configuration page for the page base and frame tests: it follows the page contract
// (accepts an answer only for its own type, device and channel), counts the answers it took and
// keeps the bytes of the last valid record it saw. The toast helpers and settle() come with the
// simulated site.
#pragma once

#include "clientsite.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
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

// A record of recognisable bytes: every byte a page does not edit must come back as it is.
inline QByteArray pattern(int nLen)
{
    QByteArray data(nLen, '\0');
    char* bytes = data.data(); // records run to megabytes: no detach check per byte
    for (int i = 0; i < nLen; ++i)
        bytes[i] = char(i * 7 + 3);
    return data;
}

// Compares two records outside the given [begin, end) ranges and names the first byte that differs.
inline QString diffOutside(const QByteArray& a, const QByteArray& b, const QVector<QPair<int, int>>& allowed)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
    // Records run to megabytes: the stretches between the allowed ranges are compared whole, and
    // only a stretch that differs is walked for its first byte.
    QVector<QPair<int, int>> skipped = allowed;
    std::sort(skipped.begin(), skipped.end());
    int from = 0;
    auto firstDifference = [&](int begin, int end) -> QString {
        if (begin >= end || std::memcmp(a.constData() + begin, b.constData() + begin, size_t(end - begin)) == 0)
            return QString();
        for (int i = begin; i < end; ++i) {
            if (a.at(i) != b.at(i))
                return QStringLiteral("byte %1: %2 != %3").arg(i).arg(int(quint8(a.at(i)))).arg(int(quint8(b.at(i))));
        }
        return QString();
    };
    for (const auto& range : skipped) {
        const QString found = firstDifference(from, qMin(range.first, int(a.size())));
        if (!found.isEmpty())
            return found;
        from = qMax(from, range.second);
    }
    return firstDifference(from, a.size());
}

template <typename Record>
Record* as(QByteArray& data)
{
    return reinterpret_cast<Record*>(data.data());
}

// The records a page sends, copied at the moment they leave it.
struct SentRecords {
    QList<QPair<int, QByteArray>> records;
    QMetaObject::Connection connection;

    explicit SentRecords(CConfigPageBase* page)
    {
        connection = QObject::connect(page, &CConfigPageBase::saveConfig, [this](int nType, char* p, int nLen) {
            records << qMakePair(nType, QByteArray(p, nLen));
        });
    }
    ~SentRecords() { QObject::disconnect(connection); }
};

// Pages shown in a test look for the configuration frame: an empty widget stands in for it, with
// the library's data in a folder of the test.
inline void useEmptyFrame(const QTemporaryDir& dir)
{
    CAppFolder::setPath(dir.path());
    TavuTest_SetDataDir(dir.path() + "/data");
    TavuTest_SetSiteFile(QString());
    CFuncWidgetManager::Uninstance();
    CFuncWidgetManager::setPageFactory(FunctionWidget_DeviceConfig, [](int) -> QWidget* { return new QWidget; });
}

inline void restoreFrame()
{
    CConfigPageBase::_commonInfo.pAbility = nullptr;
    bind(0, 0);
    CFuncWidgetManager::Uninstance();
    CDeviceConfigWidget::registerFunctionPage();
    CGlobalLogic::Uninstance();
    FancyMessageBox::UnInstance();
    CAppFolder::setPath(QString());
}

} // namespace KestoTest
