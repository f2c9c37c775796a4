/*
 * Starts one library batch upgrade for the checked rows of a shared device model and follows it to
 * its end. startUpgrade checks the user's right, the running state, the file and the selection,
 * hands all checked ids to the library in one call, and on success fills m_running and locks both
 * buttons. Progress signals then come back through onUpdateBatchUpgradeProgress, which writes the
 * device's row and calls finishDevice at a final step. The page counts as upgrading while
 * m_running holds an id, so every way a device can leave the upgrade has to pass through
 * finishDevice, which unlocks the buttons after the last one.
 */
#include "devicemanager/cbatchupgradewidget.h"
#include "core/cseams.h"

#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "widgets/cfixedsize.h"
#include "widgets/citemprocessbardelegate.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

// The registry makes this page for function 48.
const bool cBatchUpgradeWidgetRegistered = [] {
    // Runs during static initialization, so the factory is in place before a page is asked for.
    // The lambda ignores its argument and creates the page without a parent.
    CFuncWidgetManager::setPageFactory(FunctionWidget_BatchUpgrade,
                                       [](int) -> QWidget* { return new CBatchUpgradeWidget(nullptr); });
    return true;
}();

QPushButton* makeUpgradeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName("CommonPushButton");
    button->setMinimumSize(int(80 * CMainIni::GetGuiScale()), int(25 * CMainIni::GetGuiScale()));
    return button;
}

} // namespace

CBatchUpgradeWidget::CBatchUpgradeWidget(QWidget* parent)
    : CDropWidget(parent)
{
    // Refers to the registration constant, which nothing else reads, so that it does not count as
    // unused.
    Q_UNUSED(cBatchUpgradeWidgetRegistered);
    setObjectName("MainWidget_CBatchUpgradeWidget");
    // The model comes from CModelManager and is not created here, so row states written by this
    // page stay in it when the page is destroyed.
    m_pModel = CModelManager::Instance()->getModel(ModelType_BatchUpgrade);

    auto* layout = new QVBoxLayout(this);
    const int margin = int(10 * CMainIni::GetGuiScale());
    layout->setContentsMargins(margin, margin, margin, margin);

    auto* fileBar = new QHBoxLayout;
    fileBar->addWidget(new QLabel(tr("Upgrade File"), this));
    m_pPathEdit = new QLineEdit(this);
    m_pPathEdit->setReadOnly(true);
    fileBar->addWidget(m_pPathEdit, 1);
    m_pBtnBrowse = makeUpgradeButton(tr("Browse"), this);
    m_pBtnUpgrade = makeUpgradeButton(tr("Upgrade"), this);
    fileBar->addWidget(m_pBtnBrowse);
    fileBar->addWidget(m_pBtnUpgrade);
    layout->addLayout(fileBar);

    m_pView = new QTableView(this);
    // The model must be set before the column widths below, because the header has no sections to
    // resize until then.
    m_pView->setModel(m_pModel);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->verticalHeader()->setVisible(false);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setColumnWidth(0, int(30 * CMainIni::GetGuiScale()));
    // Every column as wide as its title at least ("Upgrade Progress" is wider than a default column).
    CFixedSize::sectionsHoldingTitles(m_pView->horizontalHeader());
    // The view does not take ownership of a delegate, so the delegate is given the view as its
    // parent and is deleted with it.
    m_pView->setItemDelegateForColumn(Column_Progress, new CItemProcessbarDelegate(m_pView));
    layout->addWidget(m_pView, 1);

    connect(m_pBtnBrowse, &QPushButton::clicked, this, &CBatchUpgradeWidget::onBtnBrowse);
    connect(m_pBtnUpgrade, &QPushButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgrade);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceBatchUpgradeProgress, this,
            &CBatchUpgradeWidget::onUpdateBatchUpgradeProgress);
    connect(CModelManager::Instance(), &CModelManager::removeDevice, this, &CBatchUpgradeWidget::onDeviceRemoved);
}

CBatchUpgradeWidget::~CBatchUpgradeWidget() = default;

QList<long> CBatchUpgradeWidget::checkedDevices() const
{
    // Ids are read from column 0 of the model and not from the view's selection, so the
    // highlighted row plays no part in what gets upgraded.
    QList<long> ids;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* first = m_pModel->item(row, 0);
        if (first && first->isCheckable() && first->checkState() == Qt::Checked)
            ids << long(first->data(CModelManager::Role_ID).toLongLong());
    }
    return ids;
}

int CBatchUpgradeWidget::rowOf(long lDeviceID) const
{
    // Searches again on each call because rows can move or vanish during an upgrade; a row number
    // kept from the start could point at another device. Gives -1 when no row has the id.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* first = m_pModel->item(row, 0);
        if (first && long(first->data(CModelManager::Role_ID).toLongLong()) == lDeviceID)
            return row;
    }
    return -1;
}

void CBatchUpgradeWidget::setRowState(int nRow, int nPerMille, const QString& strText)
{
    QStandardItem* progress = m_pModel->item(nRow, Column_Progress);
    // Cells of the progress and result columns may not exist yet; they are created on the first
    // write and reused afterwards.
    if (!progress) {
        progress = new QStandardItem;
        m_pModel->setItem(nRow, Column_Progress, progress);
    }
    // The raw value goes to UserRole and a clamped percentage to the text: 450 gives "45%", while
    // the -1000 of a failed device stays -1000 in UserRole but reads "0%".
    progress->setData(nPerMille, Qt::UserRole);
    progress->setData(QString("%1%").arg(qBound(0, nPerMille, 1000) / 10), Qt::EditRole);
    QStandardItem* result = m_pModel->item(nRow, Column_Result);
    if (!result) {
        result = new QStandardItem;
        result->setTextAlignment(Qt::AlignCenter);
        m_pModel->setItem(nRow, Column_Result, result);
    }
    result->setText(strText);
    result->setToolTip(strText);
}

void CBatchUpgradeWidget::onBtnBrowse()
{
    const QString caption = tr("Select Upgrade File");
    // Opens in the folder of the file chosen before, or in the home folder the first time. A
    // cancelled dialog gives an empty path and keeps the earlier choice.
    const QString folder = m_pPathEdit->text().isEmpty() ? QDir::homePath() : QFileInfo(m_pPathEdit->text()).path();
    const QString filter = tr("Upgrade files (*.bin);;All files (*)");
    const QString path = CSeams::get().chooseFile(this, caption, folder, filter, false);
    if (!path.isEmpty())
        m_pPathEdit->setText(QDir::toNativeSeparators(path));
}

bool CBatchUpgradeWidget::startUpgrade()
{
    // A user who may not upgrade devices is told so first, whatever the file and the devices.
    if (!CRightCheck::allows(CRightsTable::DeviceUpgrade))
        return false;
    // The button is disabled during an upgrade, but startUpgrade is public and can be called
    // without it, so the running state is tested here too.
    if (isUpgrading()) {
        FancyMessageBox::showMessage(tr("Upgrading, please wait"));
        return false;
    }
    const QString path = m_pPathEdit->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select upgrade file"));
        return false;
    }
    const QFileInfo file(path);
    // The path may have been chosen long ago, so the file is tested again at the start. Its
    // message comes from getUpgradeError, like that of a refused library call.
    if (!file.isFile() || !file.isReadable()) {
        FancyMessageBox::showMessage(CGlobalLogic::getUpgradeError(-10008));
        return false;
    }
    const QList<long> ids = checkedDevices();
    if (ids.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select device"));
        return false;
    }

    // The call takes pointers with lengths, so the path bytes and the ids are held in local
    // buffers that live until it returns.
    QByteArray local = QDir::toNativeSeparators(path).toLocal8Bit();
    std::vector<long> devices(ids.begin(), ids.end());
    const int result = CGlobalLogic::Instance()->startDeviceBatchUpgrade(local.data(), local.size(), devices.data(),
                                                                         int(devices.size()));
    if (result <= 0) {
        // CRightCheck::refused is asked first; only a result it does not claim gets a message from
        // here.
        if (!CRightCheck::refused(result))
            FancyMessageBox::showMessage(CGlobalLogic::getUpgradeError(result));
        return false;
    }
    // A positive result is the id of this upgrade, which the progress slot compares with each
    // report. Nothing was changed before this point, so a refused start leaves the page as it was.
    m_lUpgradeID = result;
    for (long id : ids) {
        m_running.insert(id);
        const int row = rowOf(id);
        if (row >= 0)
            setRowState(row, 0, tr("Waiting"));
    }
    m_pBtnUpgrade->setEnabled(false);
    m_pBtnBrowse->setEnabled(false);
    return true;
}

void CBatchUpgradeWidget::onBtnUpgrade()
{
    startUpgrade();
}

void CBatchUpgradeWidget::finishDevice(long lDeviceID)
{
    // Removing an id that is no longer in the set changes nothing. The buttons come back only when
    // the set is empty: with three devices running, the first two calls leave them disabled.
    m_running.remove(lDeviceID);
    if (m_running.isEmpty()) {
        m_pBtnUpgrade->setEnabled(true);
        m_pBtnBrowse->setEnabled(true);
    }
}

void CBatchUpgradeWidget::onUpdateBatchUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress,
                                                       int nStep, int nResult)
{
    Q_UNUSED(nKind);
    // Only the upgrade this page started, and only its devices that have not ended.
    if (lUpgradeID != m_lUpgradeID || !m_running.contains(lDeviceID))
        return;
    const int row = rowOf(lDeviceID);
    // Percent becomes per mille after clamping: 45 gives 450, and a report of 130 counts as 100
    // and gives 1000.
    const int perMille = qBound(0, nProgress, 100) * 10;
    switch (nStep) {
    case Step_Downloading:
        if (row >= 0)
            setRowState(row, perMille, tr("Downloading"));
        break;
    case Step_Sending:
        if (row >= 0)
            setRowState(row, perMille, tr("SendData"));
        break;
    case Step_Upgrading:
        if (row >= 0)
            setRowState(row, perMille, tr("Upgrading"));
        break;
    case Step_Done:
        if (row >= 0)
            setRowState(row, 1000, CGlobalLogic::getUpgradeError(1));
        // Called even when the row is gone; otherwise a device missing from the model would keep
        // the buttons disabled for good.
        finishDevice(lDeviceID);
        break;
    case Step_Failed:
        // The negative value marks the failure in UserRole, and the library's result code supplies
        // the text of the result column.
        if (row >= 0)
            setRowState(row, -1000, CGlobalLogic::getUpgradeError(nResult));
        finishDevice(lDeviceID);
        break;
    default:
        break;
    }
}

void CBatchUpgradeWidget::onDeviceRemoved(long lDeviceID)
{
    // A device removed during its upgrade no longer holds the page.
    if (m_running.contains(lDeviceID))
        finishDevice(lDeviceID);
}
