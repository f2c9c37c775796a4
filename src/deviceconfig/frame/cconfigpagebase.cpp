#include "deviceconfig/frame/cconfigpagebase.h"

#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

#include <cstring>

sCommonInfo CConfigPageBase::_commonInfo = {0, {0}, 0, 0, 0, 0, 0, 0, nullptr};

namespace {

struct KindText {
    int nType;
    const char* read; // null: no kind text for a read failure
    const char* save; // null: no kind text for a save result
};

// The kind texts that begin a page's toasts, by configuration type. Type 41's read text is built
// with the channel number (see readKindText).
const KindText kKindTexts[] = {
    {2, QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"), QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP")},
    {3, QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"), QT_TRANSLATE_NOOP("CConfigPageBase", "DAS")},
    {4, QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"), QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud")},
    {5, QT_TRANSLATE_NOOP("CConfigPageBase", "Email"), QT_TRANSLATE_NOOP("CConfigPageBase", "Email")},
    {7, QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"), QT_TRANSLATE_NOOP("CConfigPageBase", "FTP")},
    {8, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"), QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS")},
    {11, QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"), QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE")},
    {12, QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"), QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP")},
    {32, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "SPVMN")},
    {37, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config")},
    {39, QT_TRANSLATE_NOOP("CConfigPageBase", "System"), QT_TRANSLATE_NOOP("CConfigPageBase", "System")},
    {41, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode")},
    {44, QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"), QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ")},
    {45, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"), QT_TRANSLATE_NOOP("CConfigPageBase", "Camera")},
    {46, QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"), QT_TRANSLATE_NOOP("CConfigPageBase", "Exception")},
    {47, QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect")},
    {48, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking")},
    {49, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect")},
    {54, QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), nullptr},
    {67, QT_TRANSLATE_NOOP("CConfigPageBase", "UART"), QT_TRANSLATE_NOOP("CConfigPageBase", "UART")},
    {68, QT_TRANSLATE_NOOP("CConfigPageBase", "Config"), QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain")},
    {69, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")},
    {76, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse")},
    {303, QT_TRANSLATE_NOOP("CConfigPageBase", "Human Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Human Motion Detect")},
    {344, QT_TRANSLATE_NOOP("CConfigPageBase", "Face Detect"), QT_TRANSLATE_NOOP("CConfigPageBase", "Face Detect")},
    {359, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"), nullptr},
    {360, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")},
};

const KindText* kindRow(int nType)
{
    for (const KindText& row : kKindTexts) {
        if (row.nType == nType)
            return &row;
    }
    return nullptr;
}

QString translated(const char* text)
{
    return text ? QCoreApplication::translate("CConfigPageBase", text) : QString();
}

} // namespace

CConfigPageBase::CConfigPageBase(QWidget* parent) : CLoadingWidget(parent) {}

CConfigPageBase::~CConfigPageBase()
{
    delete[] m_pConfigBuf;
    m_pConfigBuf = nullptr;
}

void CConfigPageBase::init(int nType, void** out, int nLen)
{
    if (!out || nLen <= 0)
        return;
    delete[] m_pConfigBuf;
    m_pConfigBuf = new char[size_t(nLen)];
    std::memset(m_pConfigBuf, 0, size_t(nLen));
    m_nConfigLen = nLen;
    m_nConfigType = nType;
    *out = m_pConfigBuf;
}

QString CConfigPageBase::readKindText(int nType, int nChannel)
{
    if (nType == 41) {
        const int shown = nChannel < 0 ? 1 : nChannel + 1;
        return QStringLiteral("%2 %1 %3").arg(QString::number(shown), tr("Channel"), tr("Encode"));
    }
    const KindText* row = kindRow(nType);
    return row ? translated(row->read) : QString();
}

QString CConfigPageBase::saveKindText(int nType)
{
    const KindText* row = kindRow(nType);
    return row ? translated(row->save) : QString();
}

void CConfigPageBase::showEvent(QShowEvent* event)
{
    CLoadingWidget::showEvent(event);
    setDisabled(true);
    m_bLoaded = false;
    if (m_nConfigType == 0 || m_nConfigType == 75)
        emit hideLoading();

    if (QWidget* frame = CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_DeviceConfig)) {
        // Renewed on every show, so that each connection exists exactly once.
        disconnect(this, SIGNAL(getConfig(int,char*,int)), frame, SLOT(onGetDeviceConfig(int,char*,int)));
        disconnect(this, SIGNAL(saveConfig(int,char*,int)), frame, SLOT(onSaveDeviceConfig(int,char*,int)));
        disconnect(frame, SIGNAL(updateConfig(int,long,int,char*,int)), this,
                   SLOT(onUpdateConfig(int,long,int,char*,int)));
        disconnect(frame, SIGNAL(notifySaveConfigResult(int,int)), this, SLOT(onNotifySavedResult(int,int)));
        disconnect(frame, SIGNAL(notifyUpdateConfigResult(int,int)), this, SLOT(onNotifyUpdateResult(int,int)));

        connect(this, SIGNAL(getConfig(int,char*,int)), frame, SLOT(onGetDeviceConfig(int,char*,int)));
        connect(this, SIGNAL(saveConfig(int,char*,int)), frame, SLOT(onSaveDeviceConfig(int,char*,int)));
        connect(frame, SIGNAL(updateConfig(int,long,int,char*,int)), this,
                SLOT(onUpdateConfig(int,long,int,char*,int)));
        connect(frame, SIGNAL(notifySaveConfigResult(int,int)), this, SLOT(onNotifySavedResult(int,int)));
        connect(frame, SIGNAL(notifyUpdateConfigResult(int,int)), this, SLOT(onNotifyUpdateResult(int,int)));
    }
    emit getConfig(m_nConfigType, m_pConfigBuf, m_nConfigLen);
}

void CConfigPageBase::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    Q_UNUSED(pConfig)
    if (nType != m_nConfigType || lDeviceID != _commonInfo.lDeviceID || nChannel != _commonInfo.nChannel)
        return;
    m_bLoaded = nResult == 1 && lDeviceID > 0;
    m_lLoadedDevice = lDeviceID;
    m_nLoadedChannel = nChannel;
    setEnabled(true);
}

bool CConfigPageBase::isConfigLoaded() const
{
    return m_bLoaded && m_pConfigBuf && m_lLoadedDevice == _commonInfo.lDeviceID
           && m_nLoadedChannel == _commonInfo.nChannel;
}

bool CConfigPageBase::trySaveConfig()
{
    if (!m_pConfigBuf || !isEnabled())
        return false;
    if (!isConfigLoaded()) {
        FancyMessageBox::showMessage(saveKindText(m_nConfigType) + QLatin1Char(' ') + tr("Save Config")
                                     + QLatin1Char(' ') + tr("The config has not been read from the device"));
        return false;
    }
    emit saveConfig(m_nConfigType, m_pConfigBuf, m_nConfigLen);
    setDisabled(true);
    return true;
}

void CConfigPageBase::onSaveConfig()
{
    trySaveConfig();
}

void CConfigPageBase::onNotifyUpdateResult(int nType, int nResult)
{
    if (nType != m_nConfigType)
        return;
    const QString text = readKindText(nType, _commonInfo.nChannel) + QLatin1Char(' ') + tr("Get Config")
                         + QLatin1Char(' ') + CGlobalLogic::parseError(nResult);
    m_bLoaded = false;
    setEnabled(true);
    FancyMessageBox::showMessage(text);
}

void CConfigPageBase::onNotifySavedResult(int nType, int nResult)
{
    if (nType != m_nConfigType)
        return;
    setEnabled(true);
    // Every result is told as it came: a save that timed out reads as a timeout for every type.
    QString text;
    if (nType == 37 && nResult == -40)
        text = tr("this time  must be greater than 0 seconds");
    else
        text = saveKindText(nType) + QLatin1Char(' ') + tr("Save Config") + QLatin1Char(' ')
               + CGlobalLogic::parseError(nResult);
    FancyMessageBox::showMessage(text);
}

bool CConfigPageBase::getPower(char* out, int nSize, QComboBox* box)
{
    if (!out || nSize <= 0)
        return false;
    std::memset(out, 0, size_t(nSize));
    if (!box)
        return false;
    bool any = false;
    const int count = qMin(box->count(), nSize);
    for (int i = 0; i < count; ++i) {
        out[i] = char(out[i] | char(box->itemData(i).toInt()));
        if (static_cast<signed char>(out[i]) > 0)
            any = true;
    }
    return any;
}

int CConfigPageBase::setComboBoxIndex(int value, QComboBox* box)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toInt() == value) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    box->setCurrentIndex(0);
    return -1;
}

int CConfigPageBase::setComboBoxIndex(const QString& value, QComboBox* box)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString() == value) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    box->setCurrentIndex(0);
    return -1;
}

int CConfigPageBase::getComboBoxValue(QComboBox* box)
{
    return box ? box->currentData().toInt() : 0;
}
