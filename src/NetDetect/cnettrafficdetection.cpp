/*
 * Streams a device's network rates into two labels, a one-row table and a chart. Selecting the
 * page starts the stream; clearing, hiding or destroying it stops it, with m_bUploading telling
 * whether there is anything to stop. A piece enters through the static callback, is parsed in
 * dealWithUploadData, stored as bits under m_mutex and announced by a queued signal, so the
 * widgets are written on the GUI thread. Start and stop share one record and one configuration
 * type: a get with a callback opens the stream, a save with a null callback ends it.
 */
#include "NetDetect/cnettrafficdetection.h"

#include "NetDetect/cnettrafficdatawidget.h"
#include "core/cgloballogic.h"
#include "core/cjsonanswer.h"
#include "core/cmainini.h"
#include "core/csaturated.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

CNetTrafficDetection::CNetTrafficDetection(QWidget* parent)
    : CNetDetectBaseWidget(parent)
{
    // Comes first: the model below is attached to the table view created there.
    buildForm();
    m_pUploadRecord = new tagTavu_UploadDataRecord();

    m_pModel = new QStandardItemModel(this);
    // Both writers address the columns by number: 1 is the send rate, 2 the receive rate.
    m_pModel->setHorizontalHeaderLabels({tr("Network Port"), tr("Trans Rate"), tr("Receive Rate")});
    m_pTableView->setModel(m_pModel);
    m_pTableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    m_pTableView->setFixedHeight(scaled(80));
    auto* port = new QStandardItem(QStringLiteral("LAN1"));
    port->setTextAlignment(Qt::AlignHCenter);
    // The only row. Its index 0 is what dealWithUploadData emits, and updateData writes to it
    // without a range check.
    m_pModel->appendRow({port, new QStandardItem, new QStandardItem});

    // Queued also when a piece arrives on the GUI thread: the slot takes the lock the sender holds.
    connect(this, &CNetTrafficDetection::updateTableData, this, &CNetTrafficDetection::onUpdateTableData,
            Qt::QueuedConnection);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved, this,
            &CNetTrafficDetection::onDeviceConfigSaved);
    // Comes last, when the widgets, model and connections that an arriving piece relies on exist.
    registerLivePage();
}

CNetTrafficDetection::~CNetTrafficDetection()
{
    // The page is unregistered before anything is torn down, and the record is freed only after
    // the stop, which still fills and sends it.
    unregisterLivePage();
    if (m_bUploading)
        stopUpload();
    delete m_pUploadRecord;
}

void CNetTrafficDetection::buildForm()
{
    setObjectName(QStringLiteral("CNetTrafficDetection"));
    setWindowTitle(QStringLiteral("CNetTrafficDetection"));
    resize(614, 473);
    // The form's values as designed, at every GUI scale; only the table's height follows the scale.
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(40, 10, 40, 30);

    auto* dataWidget = new QWidget(this);
    dataWidget->setObjectName(QStringLiteral("dataWidget"));
    dataWidget->setMinimumSize(520, 300);
    // The chart takes the spare height, as the table gets a fixed one in the constructor.
    dataWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* chartLayout = new QHBoxLayout(dataWidget);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    m_pChart = new CNetTrafficDataWidget(dataWidget);
    chartLayout->addWidget(m_pChart);
    grid->addWidget(dataWidget, 0, 0);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(40, 0, 40, 20);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto keyLine = [this](const char* name, const QString& sheet) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setLineWidth(1);
        line->setStyleSheet(sheet);
        return line;
    };
    m_pLabelSendRate = label("labelSendRate", QStringLiteral("0"));
    m_pLabelRecvRate = label("labelRecvRate", QStringLiteral("0"));
    row->addWidget(label("label", QStringLiteral("LAN1")));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label("label_2", tr("Trans Rate:")));
    row->addWidget(m_pLabelSendRate);
    // The line is the chart's key: green for the send curve here, orange for the receive curve
    // below.
    row->addWidget(keyLine("lineSend", QStringLiteral("color: rgb(0, 255, 0);\nbackground-color: rgb(0, 255, 0);")));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label("label_3", tr("Receive Rate:")));
    row->addWidget(m_pLabelRecvRate);
    row->addWidget(keyLine("lineRecv", QStringLiteral("background-color: rgb(255, 153, 0);")));
    grid->addLayout(row, 1, 0);

    m_pTableView = new QTableView(this);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    m_pTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(m_pTableView, 2, 0);
}

void CNetTrafficDetection::onCurrentIndex()
{
    // The curves are emptied on every selection, even when the stream already runs or the user may
    // not start it.
    m_pChart->clearData();
    m_pChart->update();
    if (m_bUploading)
        return;
    // Starting the stream sets the device to work, which the bridge allows only a user who may
    // configure the device: such a user is told here, before the page resets its rates. Its stop is
    // never refused.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    startUpload();
}

void CNetTrafficDetection::initData()
{
    {
        // The lock ends with this block because updateData takes m_mutex itself.
        QMutexLocker lock(&m_mutex);
        m_lTransRate = 0;
        m_lRecvRate = 0;
    }
    updateData();
}

void CNetTrafficDetection::clearData()
{
    // Ends the stream only; the last rates stay on display until the next initData.
    if (m_bUploading)
        stopUpload();
}

void CNetTrafficDetection::hideEvent(QHideEvent* event)
{
    // In this class only onCurrentIndex starts the stream again; showing the page does not.
    if (m_bUploading)
        stopUpload();
    CNetDetectBaseWidget::hideEvent(event);
}

void CNetTrafficDetection::startUpload()
{
    // Set before the request, since onUpdateTableData ignores updates while the flag is false.
    m_bUploading = true;
    // The reset also precedes the request, so that it cannot wipe a rate the new stream has
    // already delivered.
    initData();
    fillUploadRecord(m_pUploadRecord, "netflow", &CNetTrafficDetection::UploadDataCallBack);
    const int result = CGlobalLogic::Instance()->getDeviceConfig(
        m_lDeviceID, -1, Tavu_Cfg_UploadNetflow, reinterpret_cast<char*>(m_pUploadRecord),
        int(sizeof(tagTavu_UploadDataRecord)), -1);
    // Only a refusal clears the flag below; after another result a later hide or clear still sends
    // a stop.
    qCDebug(lcConfig) << "netflow start on device" << m_lDeviceID << "result" << result;
    // A start the bridge refused runs nothing: the page is idle again, with nothing to stop.
    if (CRightCheck::refused(result))
        m_bUploading = false;
}

void CNetTrafficDetection::stopUpload()
{
    // Cleared before the stop goes out: updates still waiting in the event queue are then dropped
    // by the slot.
    m_bUploading = false;
    // The null callback is what makes this record a stop.
    fillUploadRecord(m_pUploadRecord, "netflow", nullptr);
    CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_UploadNetflow,
                                               reinterpret_cast<char*>(m_pUploadRecord),
                                               int(sizeof(tagTavu_UploadDataRecord)));
}

void CNetTrafficDetection::onDeviceConfigSaved(long lDeviceID, int, int nConfigType, int nResult)
{
    // Starting is a get, so a saved answer of this type belongs to a stop. Visibility is not
    // tested, because hideEvent sends stops too and their answer can come when the page is hidden.
    if (nConfigType != Tavu_Cfg_UploadNetflow || lDeviceID != m_lDeviceID)
        return;
    if (nResult > 0)
        qCDebug(lcConfig) << "netflow stopped on device" << lDeviceID;
    else
        FancyMessageBox::showMessage(tr("Stop Net Traffic Data Failed"));
}

void CNetTrafficDetection::UploadDataCallBack(long lValue1, long lValue2, char* pData, unsigned long nLength,
                                              unsigned long nUser)
{
    // Static, so that it can be handed over as a plain function pointer; nUser travels on with the
    // piece.
    deliverUpload(lValue1, lValue2, pData, nLength, nUser);
}

void CNetTrafficDetection::dealWithUploadData(long, long, char* pData, unsigned long nLength)
{
    KestoJson::Value value;
    if (!parseUpload(pData, nLength, &value))
        return;
    // Both rates are read into locals first: a piece dropped halfway leaves the previous pair
    // intact.
    qint64 recv = 0;
    qint64 trans = 0;
    try {
        // A member that cannot be read drops the piece; a missing one reads as 0.
        if (!CJsonAnswer::readsAsNumber(value["Ret"]) || CJsonAnswer::toInt64(value["Ret"]) <= 0)
            return;
        // A missing Ret, read as 0, has already dropped the piece, while a missing rate is shown
        // as 0.
        if (!CJsonAnswer::readsAsNumber(value["RecvRate"]) || !CJsonAnswer::readsAsNumber(value["TransRate"]))
            return;
        recv = CJsonAnswer::toInt64(value["RecvRate"]);
        trans = CJsonAnswer::toInt64(value["TransRate"]);
    } catch (...) {
        return;
    }
    // The close test, both writes and the emit happen under one lock, so a reader never sees one
    // new and one old rate.
    QMutexLocker lock(&m_mutex);
    if (m_bClose.load())
        return;
    // Bytes to bits: a rate beyond the range stops at its end.
    m_lRecvRate = CSaturated::multiply(recv, 8);
    // For example, 1000 bytes are stored as 8000 bits and shown as "7 Kbits/s".
    m_lTransRate = CSaturated::multiply(trans, 8);
    // Carries only the row. The slot reads the rates when it runs, so if pieces pile up, each
    // waiting update shows the newest pair.
    emit updateTableData(0);
}

void CNetTrafficDetection::onUpdateTableData(int nIndex)
{
    // The update may have been queued before a stop; it must not add to a page that is idle again.
    if (!m_bUploading || nIndex < 0 || nIndex >= m_pModel->rowCount())
        return;
    qint64 trans, recv;
    {
        // The pair is copied under the lock and shown after its release, so the library thread
        // does not wait for the widgets.
        QMutexLocker lock(&m_mutex);
        trans = m_lTransRate;
        recv = m_lRecvRate;
    }
    const QString transText = convertRateToString(long(trans));
    const QString recvText = convertRateToString(long(recv));
    m_pModel->setData(m_pModel->index(nIndex, 1), transText);
    m_pModel->setData(m_pModel->index(nIndex, 2), recvText);
    // With a single row, nIndex can only be 0 here, the row being aligned.
    m_pModel->item(0, 1)->setTextAlignment(Qt::AlignHCenter);
    m_pModel->item(0, 2)->setTextAlignment(Qt::AlignHCenter);
    // The chart takes the receive rate first, the reverse of the table's column order.
    m_pChart->insertData(long(recv), long(trans));
    m_pLabelSendRate->setText(transText);
    m_pLabelRecvRate->setText(recvText);
}

void CNetTrafficDetection::updateData()
{
    // Shows the stored pair as the slot does but adds no chart sample, so a reset draws no point.
    qint64 trans, recv;
    {
        QMutexLocker lock(&m_mutex);
        trans = m_lTransRate;
        recv = m_lRecvRate;
    }
    const QString transText = convertRateToString(long(trans));
    const QString recvText = convertRateToString(long(recv));
    m_pLabelSendRate->setText(transText);
    m_pLabelRecvRate->setText(recvText);
    m_pModel->setData(m_pModel->index(0, 1), transText);
    m_pModel->setData(m_pModel->index(0, 2), recvText);
    m_pModel->item(0, 1)->setTextAlignment(Qt::AlignHCenter);
    m_pModel->item(0, 2)->setTextAlignment(Qt::AlignHCenter);
}

QString CNetTrafficDetection::convertRateToString(long nRate)
{
    // Both limits are exclusive: 1048576 still reads "1024 Kbits/s" and 1024 reads "1024 bit/s".
    // Above the first, 1572864 gives "1.50 Mb/s"; the Kbits branch drops the fraction, so 2047
    // gives "1 Kbits/s".
    if (nRate > 1048576) {
        const float mb = static_cast<float>(nRate / 1024.0 / 1024.0);
        return QStringLiteral("%1 Mb/s").arg(static_cast<double>(mb), 0, 'f', 2);
    }
    if (nRate > 1024)
        return QStringLiteral("%1 Kbits/s").arg(nRate / 1024);
    return QStringLiteral("%1 bit/s").arg(nRate);
}

void CNetTrafficDetection::resizeEvent(QResizeEvent* event)
{
    CNetDetectBaseWidget::resizeEvent(event);
    const int w = m_pTableView->width();
    // The columns stay just under the table's width: 600 pixels give 198, 200 and 200.
    m_pTableView->setColumnWidth(0, w / 3 - 2);
    m_pTableView->setColumnWidth(1, w / 3);
    m_pTableView->setColumnWidth(2, w / 3);
}
