#include "NetDetect/cnetworktools.h"

#include "core/cgloballogic.h"
#include "core/cjsonanswer.h"
#include "core/crecordtext.h"
#include "core/csaturated.h"
#include "core/cmainini.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

const int kAddressRecordSize = 128;

// A text member of a stream piece, at most nMaxBytes of whole characters of the local encoding; a
// missing member reads as an empty text, a number as its decimal text. A text of a megabyte without
// a break would hold the log's layout for minutes. An array or an object is no text: *pOk false.
QString networkToolsText(const KestoJson::Value& value, const char* key, int nMaxBytes, bool* pOk)
{
    const KestoJson::Value& member = value[key];
    *pOk = !member.isArray() && !member.isObject();
    if (!*pOk || member.isNull())
        return QString();
    if (!member.isString())
        return QString::fromStdString(member.asString());
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!member.getString(&begin, &end) || !begin)
        return QString();
    // Four bytes a character at most: enough bytes are decoded to cut on a character boundary.
    const int nBytes = int(std::min<std::ptrdiff_t>(end - begin, 4 * (nMaxBytes + 1)));
    const QString text = QString::fromLocal8Bit(begin, int(qstrnlen(begin, uint(nBytes))));
    return QString::fromLocal8Bit(CRecordText::cut(text, nMaxBytes));
}

} // namespace

const char* const CNetworkTools::kDefaultHost = "www.example.com";

CNetworkTools::CNetworkTools(QWidget* parent)
    : CNetDetectBaseWidget(parent)
{
    buildForm();
    m_pAddressRecord = new char[kAddressRecordSize]();
    m_pUploadRecord = new tagTavu_UploadDataRecord();
    initData();
    m_pLineEdit->setText(QString::fromLatin1(kDefaultHost));
    m_pBtnStart->setObjectName(QStringLiteral("CommonToolButton"));
    m_pBtnPingGateway->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_pBtnStart, &QPushButton::clicked, this, &CNetworkTools::on_btnStart_clicked);
    connect(m_pBtnPingGateway, &QPushButton::clicked, this, &CNetworkTools::on_btnPingGateway_clicked);
    // Queued also when a piece arrives on the GUI thread: the slot takes the lock the sender holds.
    connect(this, &CNetworkTools::updateTextLogSignal, this, &CNetworkTools::updateTextLog, Qt::QueuedConnection);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved, this, &CNetworkTools::onDeviceConfigSaved);
    registerLivePage();
}

CNetworkTools::~CNetworkTools()
{
    unregisterLivePage();
    if (m_bUploading)
        stopUpload();
    delete m_pUploadRecord;
    delete[] m_pAddressRecord;
}

void CNetworkTools::buildForm()
{
    setObjectName(QStringLiteral("CNetworkTools"));
    setWindowTitle(QStringLiteral("CNetworkTools"));
    resize(672, 504);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setHorizontalSpacing(6);
    outer->setVerticalSpacing(10);
    outer->setContentsMargins(60, 10, 60, 30);

    m_pTextEdit = new QTextEdit(this);
    m_pTextEdit->setObjectName(QStringLiteral("textEdit"));
    outer->addWidget(m_pTextEdit, 0, 0);

    auto* stats = new QGridLayout;
    stats->setObjectName(QStringLiteral("gridLayout"));
    stats->setHorizontalSpacing(15);
    stats->setVerticalSpacing(30);
    stats->setContentsMargins(60, 0, 60, 0);
    auto caption = [this, stats](const char* name, const QString& text, int row, int column) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        stats->addWidget(label, row, column);
    };
    auto value = [this, stats](const char* name, int row, int column) {
        auto* label = new QLabel(QStringLiteral("TextLabel"), this);
        label->setObjectName(QLatin1String(name));
        stats->addWidget(label, row, column);
        return label;
    };
    caption("label_3", tr("Packets Recv"), 0, 0);
    m_pLabelPacketRecv = value("labelPacketRecv", 0, 1);
    caption("label", tr("Packets Loss"), 1, 0);
    m_pLabelPacketLoss = value("labelPacketLoss", 1, 1);
    caption("label_5", tr("Packet loss rate"), 2, 0);
    m_pLabelPacketLossRate = value("labelPacketLossRate", 2, 1);
    stats->addItem(new QSpacerItem(221, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 2, 1);
    caption("label_7", tr("Minimum response time"), 0, 3);
    m_pLabelMinResponse = value("labelMinResponse", 0, 4);
    caption("label_9", tr("Average response time"), 1, 3);
    m_pLabelAverageResponse = value("labelAverageResponse", 1, 4);
    caption("label_12", tr("Maximum response time"), 2, 3);
    m_pLabelMaxResponse = value("labelMaxResponse", 2, 4);
    outer->addLayout(stats, 1, 0);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(10);
    row->setContentsMargins(40, 0, 40, 0);
    auto* ping = new QLabel(tr("Ping"), this);
    ping->setObjectName(QStringLiteral("label_2"));
    m_pLineEdit = new QLineEdit(this);
    m_pLineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_pBtnStart = new QPushButton(tr("Start"), this);
    m_pBtnStart->setObjectName(QStringLiteral("btnStart"));
    m_pBtnPingGateway = new QPushButton(tr("Ping Gateway"), this);
    m_pBtnPingGateway->setObjectName(QStringLiteral("btnPingGateway"));
    m_pBtnStart->setMinimumWidth(80);
    m_pBtnPingGateway->setMinimumWidth(80);
    row->addWidget(ping);
    row->addWidget(m_pLineEdit);
    row->addWidget(m_pBtnStart);
    row->addWidget(m_pBtnPingGateway);
    outer->addLayout(row, 2, 0);
}

QLabel* CNetworkTools::valueLabel(const char* szObjectName) const
{
    return findChild<QLabel*>(QLatin1String(szObjectName));
}

void CNetworkTools::setPingInfo(const QString& strAddress, const QString& strGateway)
{
    m_strPingIP = strAddress;
    m_pLineEdit->setText(strAddress);
    m_strGateway = strGateway;
}

void CNetworkTools::onCurrentIndex() {}

void CNetworkTools::initData()
{
    {
        QMutexLocker lock(&m_mutex);
        m_nReplyCount = 0;
        m_nLossCount = 0;
        m_nMaxTime = 0;
        m_nMinTime = 0;
        m_bMinTimeSet = false;
        m_nTotalTime = 0;
    }
    m_pLineEdit->setText(QString::fromLatin1(kDefaultHost));
    m_pTextEdit->clear();
    updateData();
}

void CNetworkTools::clearData()
{
    m_bSavingAddress = false;
    if (m_bUploading)
        stopUpload();
}

void CNetworkTools::on_btnStart_clicked()
{
    if (m_bUploading) {
        stopUpload();
        return;
    }
    // The address is saved as the device's configuration: a user who may not save it is told so
    // before anything changes, and the button keeps "Start".
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    m_strPingIP = m_pLineEdit->text();
    setPingIpCfg(m_strPingIP.toLocal8Bit());
}

void CNetworkTools::on_btnPingGateway_clicked()
{
    if (m_bUploading || !CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    setPingIpCfg(m_strGateway.toLocal8Bit());
}

void CNetworkTools::setPingIpCfg(const QByteArray& address)
{
    std::memset(m_pAddressRecord, 0, kAddressRecordSize);
    // At most 127 bytes; the record ends with a zero.
    const QByteArray text = address.left(kAddressRecordSize - 1);
    std::memcpy(m_pAddressRecord, text.constData(), static_cast<size_t>(text.size()));
    m_bSavingAddress = true;
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_PingAddress,
                                                                  m_pAddressRecord, kAddressRecordSize);
    // A refused save is never answered: the page does not wait for it.
    if (CRightCheck::refused(result))
        m_bSavingAddress = false;
}

void CNetworkTools::onDeviceConfigSaved(long lDeviceID, int, int nConfigType, int nResult)
{
    // Only answers for the page's own device, and only while the page is shown.
    if (!isVisible() || lDeviceID != m_lDeviceID)
        return;
    if (nConfigType == Tavu_Cfg_PingAddress) {
        if (!m_bSavingAddress)
            return;
        m_bSavingAddress = false;
        if (nResult > 0) {
            m_strPingIP = QString::fromLocal8Bit(m_pAddressRecord, int(qstrnlen(m_pAddressRecord, kAddressRecordSize)));
            startUpload();
        } else {
            FancyMessageBox::showMessage(tr("Set Ping Address Failed"));
        }
    } else if (nConfigType == Tavu_Cfg_UploadPing) {
        if (nResult < 0)
            FancyMessageBox::showMessage(tr("Stop Ping Address Failed"));
        else
            qCDebug(lcConfig) << "ping stopped on device" << lDeviceID;
    }
}

void CNetworkTools::startUpload()
{
    // The start sets the device to work, as the address save did: a user who lost the right since
    // that save went is told, and the page stays as it is.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    m_pBtnStart->setText(tr("Stop"));
    m_pBtnPingGateway->setEnabled(false);
    m_bUploading = true;
    initData();
    const QString line = QStringLiteral("ping [%1] 56 bytes data in ICMP packets.").arg(m_strPingIP);
    m_pTextEdit->clear();
    if (!m_strPingIP.isEmpty())
        appendLine(line);
    m_strPingIP.clear();
    fillUploadRecord(m_pUploadRecord, "ping", &CNetworkTools::UploadDataCallBack);
    const int result = CGlobalLogic::Instance()->getDeviceConfig(
        m_lDeviceID, -1, Tavu_Cfg_UploadPing, reinterpret_cast<char*>(m_pUploadRecord),
        int(sizeof(tagTavu_UploadDataRecord)), -1);
    qCDebug(lcConfig) << "ping start on device" << m_lDeviceID << "result" << result;
    // A start the bridge refused runs nothing: the page is idle again, with nothing to stop.
    if (CRightCheck::refused(result))
        setIdle();
}

void CNetworkTools::setIdle()
{
    m_bUploading = false;
    m_pBtnStart->setText(tr("Start"));
    m_pBtnPingGateway->setEnabled(true);
}

void CNetworkTools::stopUpload()
{
    setIdle();
    fillUploadRecord(m_pUploadRecord, "ping", nullptr);
    CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_UploadPing,
                                               reinterpret_cast<char*>(m_pUploadRecord),
                                               int(sizeof(tagTavu_UploadDataRecord)));
}

void CNetworkTools::UploadDataCallBack(long lValue1, long lValue2, char* pData, unsigned long nLength,
                                       unsigned long nUser)
{
    deliverUpload(lValue1, lValue2, pData, nLength, nUser);
}

void CNetworkTools::droppedWhileClosed(const char* pData, unsigned long nLength)
{
    // Up to the first NUL and never past the answer limit.
    qCDebug(lcConfig).noquote() << CRecordText::read(pData, int(qMin<unsigned long>(nLength, CJsonAnswer::kMaxBytes)));
}

void CNetworkTools::dealWithUploadData(long, long, char* pData, unsigned long nLength)
{
    KestoJson::Value value;
    if (!parseUpload(pData, nLength, &value))
        return;
    qint64 ret = 0;
    qint64 time = 0;
    QString realIP;
    try {
        // A member that cannot be read drops the piece; a missing one reads as 0 or empty.
        if (!CJsonAnswer::readsAsNumber(value["Ret"]) || !CJsonAnswer::readsAsNumber(value["time"]))
            return;
        ret = CJsonAnswer::toInt64(value["Ret"]);
        time = CJsonAnswer::toInt64(value["time"]);
        bool textOk = false;
        realIP = networkToolsText(value, "realIP", kMaxAddressBytes, &textOk);
        if (!textOk)
            return;
    } catch (...) {
        return;
    }
    QMutexLocker lock(&m_mutex);
    if (m_bClose.load())
        return;
    if (ret < 1)
        ++m_nLossCount;
    // Every reply counts its time, one without an answer too.
    ++m_nReplyCount;
    m_nTotalTime = CSaturated::add(m_nTotalTime, time);
    // The smallest time so far: a time of 0 is a time like any other, not "none yet".
    if (!m_bMinTimeSet || time < m_nMinTime)
        m_nMinTime = time;
    m_bMinTimeSet = true;
    if (time > m_nMaxTime)
        m_nMaxTime = time;
    // All three at once: a placeholder in the device's text is not filled by the next one.
    const QString line = ret > 0 ? QStringLiteral("64 bytes from %1:seq=%2 ttl=63 time=%3.000 ms")
                                       .arg(realIP, QStringLiteral("%1").arg(m_nReplyCount, 2, 10, QLatin1Char(' ')),
                                            QString::number(time))
                                 : tr("Response Time Out");
    emit updateTextLogSignal(line);
}

void CNetworkTools::updateTextLog(QString strMsg)
{
    updateData();
    appendLine(strMsg);
    m_pTextEdit->moveCursor(QTextCursor::End);
}

void CNetworkTools::appendLine(const QString& strLine)
{
    // As plain text: the line holds the device's texts, which the editor would otherwise take for
    // markup when they look like it (and load the pictures an image tag names).
    QTextCursor cursor(m_pTextEdit->document());
    cursor.movePosition(QTextCursor::End);
    if (!m_pTextEdit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(strLine);
}

void CNetworkTools::updateData()
{
    qint64 replies, losses, maxTime, minTime, total;
    {
        QMutexLocker lock(&m_mutex);
        replies = m_nReplyCount;
        losses = m_nLossCount;
        maxTime = m_nMaxTime;
        minTime = m_nMinTime;
        total = m_nTotalTime;
    }
    m_pLabelPacketRecv->setText(QStringLiteral("%1").arg(replies));
    m_pLabelPacketLoss->setText(QStringLiteral("%1").arg(losses));
    m_pLabelPacketLossRate->setText(replies > 0 ? QStringLiteral("%1 %").arg(losses * 100 / replies)
                                                : QStringLiteral("0"));
    m_pLabelAverageResponse->setText(replies > 0 ? QStringLiteral("%1 ms").arg(total / replies)
                                                 : QStringLiteral("0"));
    m_pLabelMaxResponse->setText(QStringLiteral("%1 ms").arg(maxTime));
    m_pLabelMinResponse->setText(QStringLiteral("%1 ms").arg(minTime));
}
