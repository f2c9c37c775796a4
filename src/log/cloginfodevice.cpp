/*
 * Runs the page that searches, pages, clears and exports the log of one chosen device. Queries go
 * to CGlobalLogic, which answers by signals: entries arrive one at a time and are appended to the
 * table, and another signal says which paging buttons to offer. Because a page step continues an
 * earlier query, the page stores that query's filters and turns paging off while the widgets
 * differ from them. Choosing a device also requests its abilities, which decide whether the
 * storage settings can be opened. An export runs through its own exporter object and reports back
 * by queued signals, counted so that several can overlap.
 */
#include "log/cloginfodevice.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "log/cdevicelogexport.h"
#include "log/cdevicelogtext.h"
#include "log/clogform.h"
#include "log/clogstorage.h"
#include "log/cloginfoclient.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

// Lays out the filters in grid rows 0 and 1, with the buttons spanning both, the table in row 2
// and the paging buttons in row 3. The signals are connected last.
CLogInfoDevice::CLogInfoDevice(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_pBeginEdit = CLogForm::timeEdit(this, QTime(0, 0, 0));
    m_pEndEdit = CLogForm::timeEdit(this, QTime(23, 59, 59));
    m_pTypeCombo = new QComboBox(this);
    m_pDeviceCombo = new QComboBox(this);
    CFixedSize::size({m_pTypeCombo, m_pDeviceCombo}, 220, 25);
    m_pTypeCombo->addItem(tr("All"));
    // The types are added in order behind "All", so a combo index equals its type number: index 0
    // means all types and index 3 means type 3. The queries pass currentIndex() on directly and
    // rely on this order.
    for (int type = 1; type <= 7; ++type)
        m_pTypeCombo->addItem(CDeviceLogText::typeText(type));

    m_pSearchBtn = CLogForm::toolButton(tr("Search"), this);
    m_pClearBtn = CLogForm::toolButton(tr("Clear"), this);
    m_pSetBtn = CLogForm::toolButton(tr("Set"), this);
    m_pExportBtn = CLogForm::toolButton(tr("Export"), this);
    CFixedSize::size({m_pSearchBtn, m_pClearBtn, m_pSetBtn, m_pExportBtn}, 100, 30);
    // Stays hidden until onDeviceConfigUpdate learns that the chosen device supports the storage
    // settings.
    m_pSetBtn->hide();

    grid->addWidget(new QLabel(tr("Begin Time:"), this), 0, 0);
    grid->addWidget(m_pBeginEdit, 0, 1);
    grid->addWidget(new QLabel(tr("End Time:"), this), 0, 2);
    grid->addWidget(m_pEndEdit, 0, 3);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_pTypeCombo, 1, 1);
    grid->addWidget(new QLabel(tr("Device Name:"), this), 1, 2);
    grid->addWidget(m_pDeviceCombo, 1, 3);
    grid->addWidget(m_pSearchBtn, 0, 4, 2, 1);
    grid->addWidget(m_pClearBtn, 0, 5, 2, 1);
    grid->addWidget(m_pSetBtn, 0, 6, 2, 1);
    grid->addWidget(m_pExportBtn, 0, 7, 2, 1);
    m_pExportState = new QLabel(this);
    m_pExportState->hide();
    grid->addWidget(m_pExportState, 0, 9, 2, 1);
    // The expanding filler takes the spare width, which keeps the filters and buttons packed to
    // the left.
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 0, 8, 2, 1);

    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Remark")});
    m_pTable = new QTableView(this);
    m_pTable->setModel(m_pModel);
    CLogForm::setUpTable(m_pTable);
    // The number column keeps a fixed 40 pixels; resizeEvent subtracts the same 40 before it
    // shares out the rest, so the two values must change together.
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pTable->setColumnWidth(0, 40);
    m_pTable->setColumnWidth(1, scaled(150));
    m_pTable->setColumnWidth(2, scaled(100));
    m_pTable->setColumnWidth(3, scaled(150));
    m_pTable->setColumnWidth(4, scaled(300));
    grid->addWidget(m_pTable, 2, 0, 1, 9);

    m_pPreviousBtn = CLogForm::pageButton(tr("Previous Page"), this);
    m_pNextBtn = CLogForm::pageButton(tr("Next Page"), this);
    auto* paging = new QHBoxLayout;
    paging->addStretch();
    paging->addWidget(m_pPreviousBtn);
    paging->addWidget(m_pNextBtn);
    paging->addStretch();
    grid->addLayout(paging, 3, 0, 1, 9);

    m_pStorageDlg = new CLogStorage(this);

    // Connecting waits until every widget exists. Adding the first type to the empty combo already
    // changes its current index, and a slot connected by then would reach filtersChanged and the
    // paging buttons before they were created.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(m_pSearchBtn, &QToolButton::clicked, this, &CLogInfoDevice::onSearchDeviceLogInfo);
    connect(m_pClearBtn, &QToolButton::clicked, this, &CLogInfoDevice::onClearDevLog);
    connect(m_pExportBtn, &QToolButton::clicked, this, &CLogInfoDevice::onExportDeiceLogInfo);
    connect(m_pSetBtn, &QToolButton::clicked, this, &CLogInfoDevice::onGetDevLogConfig);
    connect(m_pPreviousBtn, &QToolButton::clicked, this, &CLogInfoDevice::onSearchPreviousLogInfo);
    connect(m_pNextBtn, &QToolButton::clicked, this, &CLogInfoDevice::onSearchNextLogInfo);
    connect(m_pDeviceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoDevice::onCurrenIndexDeviceName);
    connect(m_pTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoDevice::onCurrenIndexType);
    connect(m_pBeginEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedBegin);
    connect(m_pEndEdit, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedEnd);
    connect(logic, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    connect(logic, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
    connect(logic, &CGlobalLogic::deviceConfigUpdated, this, &CLogInfoDevice::onDeviceConfigUpdate);
    connect(logic, &CGlobalLogic::deviceConfigSaved, this, &CLogInfoDevice::onDeviceConfigSaved);
}

// The combo boxes, the model and the table view have this page as their parent, so Qt deletes them
// with it.
CLogInfoDevice::~CLogInfoDevice() = default;

// Leaves the converted texts in m_strType, m_strSubType and m_strRemark instead of returning them.
// Each call overwrites the last result, so a caller must read them before converting another
// entry.
void CLogInfoDevice::getStrType(int nMainType, int nSubType, QString strContent)
{
    const CDeviceLogText text = CDeviceLogText::convert(nMainType, nSubType, strContent);
    m_strType = text.strType;
    m_strSubType = text.strSubType;
    m_strRemark = text.strRemark;
}

// Looks the name up by the id stored with the combo entry. The entry's own text stands in when
// there is no positive id or the lookup fails; with nothing selected that text is empty.
QString CLogInfoDevice::currentDeviceName() const
{
    Tavu_DeviceInfo device;
    const long id = m_pDeviceCombo->currentData(Qt::UserRole).toLongLong();
    if (id > 0 && CGlobalLogic::Instance()->getDeviceInfo(id, &device) > 0)
        return CRecordText::read(device.szDevName);
    return m_pDeviceCombo->currentText();
}

// Counts the list entries whose text equals the current device's name. Two entries called "Gate"
// give 2 and therefore true; a single one gives 1 and false.
bool CLogInfoDevice::currentNameAmbiguous() const
{
    const QString name = currentDeviceName();
    int same = 0;
    for (int i = 0; i < m_pDeviceCombo->count(); ++i)
        if (m_pDeviceCombo->itemText(i) == name)
            ++same;
    return same > 1;
}

void CLogInfoDevice::onClearLogInfo()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
}

// Changes just the buttons and leaves m_bPrevious and m_bNext alone, so that filtersChanged can
// switch paging off and later restore what the last answer offered.
void CLogInfoDevice::setPaging(bool bPrevious, bool bNext)
{
    m_pPreviousBtn->setEnabled(bPrevious);
    m_pNextBtn->setEnabled(bNext);
}

// Takes the snapshot that filtersChanged compares with. A filter added to the page has to be
// stored here and compared there, or paging would stay enabled after that filter changes.
void CLogInfoDevice::storeLastQuery()
{
    m_lastBegin = m_pBeginEdit->dateTime();
    m_lastEnd = m_pEndEdit->dateTime();
    m_nLastType = m_pTypeCombo->currentIndex();
    m_nLastDevice = m_pDeviceCombo->currentIndex();
}

// Moving the end time from 23:59:59 to 22:59:59 turns both buttons off; moving it back restores
// the state last received through onSetBtnState, without a new query.
void CLogInfoDevice::filtersChanged()
{
    // Paging continues the last query only while every filter is as that query had it.
    const bool bSame = m_pBeginEdit->dateTime() == m_lastBegin && m_pEndEdit->dateTime() == m_lastEnd
                       && m_pTypeCombo->currentIndex() == m_nLastType
                       && m_pDeviceCombo->currentIndex() == m_nLastDevice;
    if (bSame)
        setPaging(m_bPrevious, m_bNext);
    else
        setPaging(false, false);
}

// A result of zero or below counts as failure and is turned into text by parseError. A positive
// result shows nothing, since the entries come through onDeviceLogInfoSearch.
void CLogInfoDevice::reportCall(int nResult)
{
    if (nResult <= 0)
        FancyMessageBox::showMessage(tr("Query device log failed") + "," + CGlobalLogic::parseError(nResult));
}

void CLogInfoDevice::onSearchDeviceLogInfo()
{
    const QDateTime begin = m_pBeginEdit->dateTime();
    const QDateTime end = m_pEndEdit->dateTime();
    // Equal times are refused too, so the span is never empty. The check comes before the table is
    // cleared, and a refused search keeps the rows on show.
    if (begin >= end) {
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
        return;
    }
    // Entries are appended as they arrive, so old rows must go before the query starts; otherwise
    // the new ones would be added below them and the numbering would run on.
    onClearLogInfo();
    storeLastQuery();
    if (m_pDeviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    m_lCurrentDevice = m_pDeviceCombo->currentData(Qt::UserRole).toLongLong();
    // The last argument selects the page: 0 here for a new search, while queryPage passes 1 for
    // the previous page and 2 for the next.
    reportCall(CGlobalLogic::Instance()->queryDeviceLogInfo(currentDeviceName(), 0, m_pTypeCombo->currentIndex(),
                                                           begin, end, 0));
}

// Continues the last query with the widgets' present values. That works because the paging buttons
// are disabled whenever a filter differs from the stored ones.
void CLogInfoDevice::queryPage(int nPage)
{
    onClearLogInfo();
    // Resets the remembered flags as well as the buttons, so a filter changed and changed back
    // cannot enable paging again before the answer to this query sets new flags.
    onSetBtnState(0, 0, 0);
    if (m_pDeviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    reportCall(CGlobalLogic::Instance()->queryDeviceLogInfo(currentDeviceName(), 0, m_pTypeCombo->currentIndex(),
                                                           m_pBeginEdit->dateTime(), m_pEndEdit->dateTime(),
                                                           nPage));
}

void CLogInfoDevice::onSearchPreviousLogInfo()
{
    queryPage(1);
}

void CLogInfoDevice::onSearchNextLogInfo()
{
    queryPage(2);
}

// Receives what the logic offers after a query, and is also called by queryPage with zeros to
// withdraw both directions. Any nonzero value enables its button.
void CLogInfoDevice::onSetBtnState(long, int nPrevious, int nNext)
{
    m_bPrevious = nPrevious != 0;
    m_bNext = nNext != 0;
    setPaging(m_bPrevious, m_bNext);
}

void CLogInfoDevice::onCurrenIndexType(int)
{
    filtersChanged();
}

void CLogInfoDevice::onDateTimeChangedBegin(const QDateTime&)
{
    filtersChanged();
}

void CLogInfoDevice::onDateTimeChangedEnd(const QDateTime&)
{
    filtersChanged();
}

void CLogInfoDevice::onCurrenIndexDeviceName(int index)
{
    filtersChanged();
    // While the log page refills the list, the index changes are its own, not a choice.
    if (m_bDeviceSettled && index >= 0)
        m_lCurrentDevice = m_pDeviceCombo->itemData(index, Qt::UserRole).toLongLong();
    if (isVisible() && m_pDeviceCombo->count() > 0)
        onGetDevLogFunction();
}

// A refill while the page is shown makes its first device current before the log page gives it its
// id, so the ability request takes id 0 and the refresh falls back to the first device; while the page
// is hidden, the chosen device is found again by its id.
void CLogInfoDevice::onUpdateDevicesInfo(int nFlag)
{
    // Flag 0 announces a refill of the device list, and any other value its end. In between,
    // m_bDeviceSettled is false and onCurrenIndexDeviceName does not take index changes as a
    // choice.
    if (nFlag == 0) {
        m_bDeviceSettled = false;
        return;
    }
    m_bDeviceSettled = true;
    const int index = m_pDeviceCombo->findData(QVariant::fromValue(int(m_lCurrentDevice)), Qt::UserRole);
    if (index >= 0) {
        m_pDeviceCombo->setCurrentIndex(index);
    } else {
        // The remembered device is gone: the first one takes its place, or -1 selects nothing in
        // an empty list. The rows on show are cleared because they belonged to another choice.
        m_pDeviceCombo->setCurrentIndex(m_pDeviceCombo->count() > 0 ? 0 : -1);
        onClearLogInfo();
        // The id of a device no longer listed must not stay current ("Set" would ask that device).
        m_lCurrentDevice = m_pDeviceCombo->count() > 0 ? m_pDeviceCombo->itemData(0, Qt::UserRole).toLongLong() : -1;
    }
    // setCurrentIndex emits no signal when the index stays the same, so the abilities are
    // requested here as well and not left to onCurrenIndexDeviceName.
    if (isVisible() && m_pDeviceCombo->count() > 0)
        onGetDevLogFunction();
}

void CLogInfoDevice::onDeviceLogInfoSearch(Tavu_LogInfo info, int nFlag)
{
    if (nFlag == 0) {
        FancyMessageBox::showMessage(tr("No logs"));
        return;
    }
    // The running number comes from the rows already present: with two rows in the table the next
    // entry becomes "3". As the table is cleared before each query, every page starts at 1.
    const int row = m_pModel->rowCount();
    // Must run before the cells are built, since it fills the m_strType and m_strRemark used
    // there.
    getStrType(info.nSubLogType, info.nAlarmState, CRecordText::read(info.szInfo));
    const QString cells[ColumnCount] = {QString::number(row + 1), CLogInfoClient::timeText(info),
                                        CRecordText::read(info.szUserName), m_strType, m_strRemark};
    QList<QStandardItem*> items;
    for (const QString& text : cells) {
        auto* item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    m_pModel->appendRow(items);
}

void CLogInfoDevice::onClearDevLog()
{
    // Only the answer 0 goes on; any other leaves the table and the device's log untouched.
    if (CMessageBox::question(nullptr, tr("Prompt"), tr("Do you want to clear the device log?"), tr("Yes"), tr("No"),
                              QString(), 0, -1, false)
        != 0)
        return;
    onClearLogInfo();
    if (m_pDeviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // Clearing cannot be undone: the library names devices by name, so it must name one device.
    if (currentNameAmbiguous()) {
        FancyMessageBox::showMessage(tr("Several devices have this name: rename them before clearing the log"));
        return;
    }
    CGlobalLogic::Instance()->clearDevLog(currentDeviceName());
}

// The exporter is deleted here on each path where the export does not start. Once it has started,
// this method no longer touches it, which is why path and file name are copied beforehand.
void CLogInfoDevice::onExportDeiceLogInfo()
{
    // The file and its header line come first: an export refused below leaves the header alone.
    auto* exporter = new CDeviceLogExport;
    if (!exporter->create(CMainIni::GetLogExportPath(), CSeams::get().now())) {
        FancyMessageBox::showMessage(tr("Device log info export failed") + "," + exporter->errorString());
        delete exporter;
        return;
    }
    m_strExportPath = exporter->path();
    m_strExportName = QFileInfo(m_strExportPath).fileName();
    const QDateTime begin = m_pBeginEdit->dateTime();
    const QDateTime end = m_pEndEdit->dateTime();
    QString refusal;
    if (begin >= end) {
        refusal = tr("Begin time more than end time");
    } else {
        storeLastQuery();
        if (m_pDeviceCombo->count() == 0)
            refusal = tr("There is no device!");
    }
    if (!refusal.isEmpty()) {
        // The file is closed before the message box appears, so it is not held open while the box
        // waits for the user.
        exporter->closeHeaderOnly();
        delete exporter;
        FancyMessageBox::showMessage(refusal);
        return;
    }
    m_lCurrentDevice = m_pDeviceCombo->currentData(Qt::UserRole).toLongLong();
    // Queued delivery runs both slots from this page's event loop, whichever thread emits the
    // signals, so they may use widgets.
    connect(exporter, &CDeviceLogExport::finished, this, &CLogInfoDevice::onExportResult, Qt::QueuedConnection);
    connect(exporter, &CDeviceLogExport::progress, this, &CLogInfoDevice::onExportProgress, Qt::QueuedConnection);
    // Counted before the call, and before onExportProgress(0), which ignores progress while no
    // export is running and would leave the label without its text.
    ++m_nRunningExports;
    onExportProgress(0);
    m_pExportState->show();
    // The exporter travels with the callback as its context pointer, so it must stay alive for as
    // long as the library may call back.
    const int result = CGlobalLogic::Instance()->exportDeviceLogInfo(
        currentDeviceName(), 0, m_pTypeCombo->currentIndex(), begin, end, &CDeviceLogExport::callback, exporter);
    if (result <= 0) {
        // Refused at once: the library calls nothing back, so nothing is left.
        delete exporter;
        if (--m_nRunningExports == 0)
            m_pExportState->hide();
        FancyMessageBox::showMessage(tr("Device log info export failed") + "," + CGlobalLogic::parseError(result));
    }
}

void CLogInfoDevice::onExportProgress(int nCount)
{
    if (m_nRunningExports > 0)
        m_pExportState->setText(tr("Exporting: %1 entries").arg(nCount));
}

// Counts the export down and hides the label with the last one: with two running, the first result
// leaves 1 and the label stays. An error text takes precedence over the code; a code other than
// the two handled below shows no message.
void CLogInfoDevice::onExportResult(int nCode, const QString& strError, const QString& strPath)
{
    if (m_nRunningExports > 0 && --m_nRunningExports == 0)
        m_pExportState->hide();
    if (!strError.isEmpty()) {
        FancyMessageBox::showMessage(tr("Device log info export failed") + "," + strError);
        return;
    }
    if (nCode == Tavu_LogExport_Finished)
        FancyMessageBox::showMessage(CLogCsvFile::savedMessage(tr("Device log info export success"), strPath));
    else if (nCode == Tavu_LogExport_NoRecord)
        FancyMessageBox::showMessage(tr("No logs"));
}

// Makes the combo's device current and requests its abilities. The button is hidden first, so the
// previous device's state does not remain on show while the answer is pending.
void CLogInfoDevice::onGetDevLogFunction()
{
    const long id = m_pDeviceCombo->currentData(Qt::UserRole).toLongLong();
    m_lCurrentDevice = id;
    if (id < 1)
        return;
    m_pSetBtn->hide();
    // The answer is matched by this buffer's address in onDeviceConfigUpdate, so the buffer has to
    // be a member that outlives the call, not a local variable.
    std::memset(&m_ability, 0, sizeof m_ability);
    CGlobalLogic::Instance()->getDeviceConfig(id, -1, Tavu_Cfg_Ability, reinterpret_cast<char*>(&m_ability),
                                              sizeof m_ability, -1);
}

void CLogInfoDevice::onGetDevLogConfig()
{
    if (m_lCurrentDevice <= 0)
        return;
    std::memset(&m_storage, 0, sizeof m_storage);
    CGlobalLogic::Instance()->getDeviceConfig(m_lCurrentDevice, -1, Tavu_Cfg_LogStorage,
                                              reinterpret_cast<char*>(&m_storage), sizeof m_storage, -1);
}

void CLogInfoDevice::onDeviceConfigUpdate(long lDeviceID, int, int nType, const char* pData, int nSize, int nResult)
{
    // Only answers to this page's own requests for the device chosen now: an answer for a device
    // left meanwhile would show its settings under another device's name.
    if (!isVisible() || lDeviceID != m_lCurrentDevice || nResult <= 0)
        return;
    // The pointers are compared as addresses, not by content: another page's request for the same
    // device and type uses another buffer and is passed over.
    if (nType == Tavu_Cfg_Ability && nSize == int(sizeof m_ability)
        && pData == reinterpret_cast<const char*>(&m_ability)) {
        // Only the lowest bit counts: a value of 3 shows the button, a value of 2 hides it.
        m_pSetBtn->setVisible(m_ability.byAbility[Tavu_Ability_LogStorage] & 1);
    } else if (nType == Tavu_Cfg_LogStorage && nSize == int(sizeof m_storage)
               && pData == reinterpret_cast<const char*>(&m_storage)) {
        m_pStorageDlg->initLogStorageSet(lDeviceID, &m_storage);
        m_pStorageDlg->exec();
    }
}

// The answer is compared with the device the dialog was set up for, not with the combo's choice,
// which can differ from it.
void CLogInfoDevice::onDeviceConfigSaved(long lDeviceID, int, int nType, int nResult)
{
    if (!isVisible() || nType != Tavu_Cfg_LogStorage || lDeviceID != m_pStorageDlg->deviceId())
        return;
    if (nResult <= 0)
        FancyMessageBox::showMessage(QStringLiteral("%1 nRet=%2").arg(tr("Save Fail")).arg(nResult));
    else
        FancyMessageBox::showMessage(tr("Save Success !"));
}

// Shares the table's width in sixths, less the fixed number column. At a width of 640 and a scale
// of 1, w is 600 and columns 1 to 4 get 200, 100, 100 and 160; the last gives up 40 scaled pixels,
// so the columns together stay narrower than the table.
void CLogInfoDevice::resizeEvent(QResizeEvent*)
{
    const int w = m_pTable->width() - 40;
    m_pTable->setColumnWidth(1, 2 * w / 6);
    m_pTable->setColumnWidth(2, w / 6);
    m_pTable->setColumnWidth(3, w / 6);
    m_pTable->setColumnWidth(4, int(2 * w / 6 - 40 * CMainIni::GetGuiScale()));
}
