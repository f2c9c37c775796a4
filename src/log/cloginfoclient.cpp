/*
 * Shows the client's operation log page by page and exports it. A search or a page button goes
 * through queryPage(), which empties the table and calls the log manager; the manager's signals
 * during that call, one per entry and one with the count, fill the rows and set the page buttons.
 * The CSV export runs in a job thread over the chosen time range and operation kind, one job at a
 * time, and reports back through queued signals. The text export writes the rows that the table
 * holds at that moment. Static text functions shape the cells for the table and the CSV lines
 * alike.
 */
#include "log/cloginfoclient.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpagethreads.h"
#include "core/cregularfile.h"
#include "core/cseams.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "log/cclientlogexport.h"
#include "log/clogcsvfile.h"
#include "log/clogform.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>

#include <cstring>
#include <iterator>

namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// Operation kinds offered by the filter, in order, with the value handed to the database.
struct SubTypeItem {
    const char* text;
    // Kept as the combo item's user data, because it differs from the item's position: "Start
    // Preview" is item 3 but has the value 5.
    int value;
};
const SubTypeItem kSubTypes[] = {
    {QT_TRANSLATE_NOOP("CLogInfoClient", "All"), 0},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Login"), 1},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Logout"), 2},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview"), 5},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview"), 6},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record"), 7},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record"), 8},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback"), 9},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback"), 10},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record"), 11},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound"), 12},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound"), 13},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk"), 14},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk"), 15},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control"), 16},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color"), 17},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Save View"), 18},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View"), 19},
    {QT_TRANSLATE_NOOP("CLogInfoClient", "Call View"), 20},
};

// Type texts of the operation kinds, index = kind; 0, 3 and 4 have none. The gate opening that the
// plate live panel logs is named too, although the filter does not offer it.
const char* const kTypeTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CLogInfoClient", "Login"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Logout"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Save View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Call View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Save Tour Node"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Remove Tour Node"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Call Tour"),
    nullptr,
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("CLogInfoClient", "Open Gate"),
};

// The name of a device for the entry, or an empty text when it cannot be read.
int lookUpDevice(long lDeviceID, QString* pName)
{
    Tavu_DeviceInfo device;
    const int result = CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &device);
    // The structure is read only after a positive result. Otherwise *pName keeps what it held, and
    // the returned code lets the caller decide between an empty cell and an error text.
    if (result > 0)
        *pName = CRecordText::read(device.szDevName);
    return result;
}

} // namespace

// Builds the controls first, then connects them, and fills the type combo last, because its first
// item sets off the filling of the operation combo.
CLogInfoClient::CLogInfoClient(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_pBeginEdit = CLogForm::timeEdit(this, QTime(0, 0, 0));
    m_pEndEdit = CLogForm::timeEdit(this, QTime(23, 59, 59));
    m_pEndEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTypeCombo = new QComboBox(this);
    m_pSubTypeCombo = new QComboBox(this);
    m_pSearchBtn = CLogForm::toolButton(tr("Search"), this);
    m_pExportBtn = CLogForm::toolButton(tr("Export"), this);
    CFixedSize::size({m_pSearchBtn, m_pExportBtn}, 100, 30);
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    grid->addWidget(new QLabel(tr("BeginTime:"), this), 0, 0);
    grid->addWidget(m_pBeginEdit, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("EndTime:"), this), 0, 3);
    grid->addWidget(m_pEndEdit, 0, 4);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_pTypeCombo, 1, 1);
    grid->addWidget(m_pSubTypeCombo, 1, 2);
    m_pExportProgress = new QProgressBar(this);
    m_pExportProgress->setRange(0, 0); // the number of entries is known only at the end
    m_pExportProgress->setTextVisible(false);
    m_pExportProgress->setFixedWidth(scaled(120));
    m_pExportProgress->hide();
    m_pExportState = new QLabel(this);
    m_pExportState->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pSearchBtn);
    buttons->addWidget(m_pExportBtn);
    buttons->addWidget(m_pExportProgress);
    buttons->addWidget(m_pExportState);
    grid->addLayout(buttons, 1, 3, 1, 2, Qt::AlignLeft);
    // This stretching cell takes the spare width of the two filter rows, so the controls stay
    // together on the left.
    grid->addWidget(filler, 0, 5, 2, 1);

    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Device"),
                                         tr("Channel"), tr("Remark")});
    m_pTable = new QTableView(this);
    // The model has to be set before the widths: without it the header has no sections to resize.
    m_pTable->setModel(m_pModel);
    CLogForm::setUpTable(m_pTable);
    // Starting widths only. resizeEvent() replaces those of columns 1 to 6, while column 0 keeps
    // the one it gets here.
    const int widths[ColumnCount] = {40, 150, 100, 150, 150, 150, 100};
    for (int c = 0; c < ColumnCount; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    // A title wider than its column (the number column's in Chinese) widens the column.
    CFixedSize::sectionsHoldingTitles(m_pTable->horizontalHeader());
    grid->addWidget(m_pTable, 2, 0, 1, 6);

    m_pPreviousBtn = CLogForm::pageButton(tr("Previous Page"), this);
    m_pNextBtn = CLogForm::pageButton(tr("Next Page"), this);
    auto* paging = new QHBoxLayout;
    paging->addStretch();
    paging->addWidget(m_pPreviousBtn);
    paging->addWidget(m_pNextBtn);
    paging->addStretch();
    grid->addLayout(paging, 3, 0, 1, 6);

    CSqlLogManager* logs = CSqlLogManager::Instance();
    connect(m_pTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoClient::onChangeTypeItem);
    // The log manager is a shared instance, so its signals may answer a query made elsewhere; the
    // two slots connected to it check m_bQuerying before they use an answer.
    connect(logs, &CSqlLogManager::queryLogInfoResult, this, &CLogInfoClient::onQueryLogInfoResult);
    connect(m_pSearchBtn, &QToolButton::clicked, this, &CLogInfoClient::onSearchLogInfo);
    connect(m_pExportBtn, &QToolButton::clicked, this, &CLogInfoClient::onBtnBackup);
    connect(m_pPreviousBtn, &QToolButton::clicked, this, &CLogInfoClient::onSearchPreviousLogInfo);
    connect(m_pNextBtn, &QToolButton::clicked, this, &CLogInfoClient::onSearchNextLogInfo);
    connect(logs, &CSqlLogManager::getQueryLogInfoNumResult, this, &CLogInfoClient::ongetQueryLogInfoNumResult);

    // Adding the first item moves the current index from -1 to 0, which runs onChangeTypeItem()
    // and fills the operation combo. Made before the connect above, this call would leave that
    // combo empty.
    m_pTypeCombo->addItem(tr("Operation Log"));
    m_pTypeCombo->setCurrentIndex(0);
    // Now that both combos hold their items: the form's widths where the items fit, wider where
    // an item would be cut ("Operation Log", "Change Video Color").
    CFixedSize::sizeHoldingText({m_pTypeCombo}, 100, 25);
    CFixedSize::sizeHoldingText({m_pSubTypeCombo}, 120, 25);
}

CLogInfoClient::~CLogInfoClient()
{
    // A running export is stopped and its file dropped before the tab goes.
    delete m_pExportJob;
}

QString CLogInfoClient::typeText(int nSubLogType)
{
    // The null test is needed besides the range test, because the table has gaps inside its range:
    // 25 is a valid index without a text, 27 gives "Open Gate".
    if (nSubLogType < 0 || nSubLogType >= int(std::size(kTypeTexts)) || !kTypeTexts[nSubLogType])
        return QString();
    return tr(kTypeTexts[nSubLogType]);
}

// Replaces a remark that holds a known word by a translated text and returns others unchanged. The
// tests mind case and look anywhere in the remark, and their order decides: one that holds both
// "Main" and "Sub" is shown as the main stream, and either word wins over a playback text.
QString CLogInfoClient::remarkText(const QString& strInfo)
{
    if (strInfo.contains(QLatin1String("Main")))
        return tr("Stream Type:") + tr("Main Stream");
    if (strInfo.contains(QLatin1String("Sub")))
        return tr("Stream Type:") + tr("Sub Stream");
    // Both playback texts hold "Playback": most remarks are passed over in one look.
    if (!strInfo.contains(QLatin1String("Playback")))
        return strInfo;
    if (strInfo.contains(QLatin1String("Local Playback")))
        return tr("Local Playback");
    if (strInfo.contains(QLatin1String("Device Playback")))
        return tr("Device Playback");
    return strInfo;
}

// A date that does not exist, such as month 13 or day 0, makes the moment invalid and gives an
// empty text. QDateTime sets an invalid time on a valid date to midnight.
QString CLogInfoClient::timeText(const tagTavu_LogInfo& info)
{
    const QDateTime when(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond));
    return when.isValid() ? when.toString(kTimeFormat) : QString();
}

QString CLogInfoClient::userText(const tagTavu_LogInfo& info)
{
    QString name = CRecordText::read(info.szUserName);
    // An entry without a user name is shown under the user logged in at this moment. The structure
    // is zeroed first, so no uninitialised bytes are read if the call leaves it unfilled.
    if (name.isEmpty()) {
        Tavu_UserInfo user;
        std::memset(&user, 0, sizeof user);
        CGlobalLogic::Instance()->getCurrentUser(&user);
        name = CRecordText::read(user.szUserName);
    }
    return name;
}

// The captions do not pass through tr(), so they are the same in every client language. Their
// order must match the fields that csvFields() returns.
QStringList CLogInfoClient::csvHeader()
{
    // Number, time, user name, type, device, channel, remark: the captions every export file has.
    return {QString::fromUtf8("序号"), QString::fromUtf8("时间"), QString::fromUtf8("用户名"),
            QString::fromUtf8("类型"), QString::fromUtf8("设备"), QString::fromUtf8("通道"),
            QString::fromUtf8("备注")};
}

// Looks up the device and user itself and passes them to the overload below. A device that cannot
// be read leaves its field empty here, whereas the table shows the error text.
QStringList CLogInfoClient::csvFields(const tagTavu_LogInfo& info, int nNumber)
{
    QString device;
    if (info.lDeviceID > 0)
        lookUpDevice(info.lDeviceID, &device);
    return csvFields(info, nNumber, timeText(info), device, userText(info));
}

// Takes the time, device and user as finished texts, so a caller with many entries can prepare or
// reuse them instead of having them looked up for each line.
QStringList CLogInfoClient::csvFields(const tagTavu_LogInfo& info, int nNumber, const QString& strTime,
                                      const QString& strDevice, const QString& strUser)
{
    // Channels are stored from 0 and written from 1: 0 becomes 1, and any negative value is first
    // brought to -1 and becomes 0. The sum is made in qint64, so the largest int does not
    // overflow.
    return {QString::number(nNumber),
            strTime,
            strUser,
            typeText(info.nSubLogType),
            strDevice,
            QString::number(qint64(info.nChannel < 0 ? -1 : info.nChannel) + 1),
            remarkText(CRecordText::read(info.szInfo))};
}

void CLogInfoClient::onChangeTypeItem(int index)
{
    // Only the first type has operation kinds. The index is also -1 when a combo has no current
    // item, and that must not refill the list.
    if (index != 0)
        return;
    // Without this, each further change to item 0 would add the whole list a second time.
    m_pSubTypeCombo->clear();
    for (const SubTypeItem& item : kSubTypes)
        m_pSubTypeCombo->addItem(tr(item.text), item.value);
    m_pSubTypeCombo->setCurrentIndex(0);
}

void CLogInfoClient::onClearLogInfo()
{
    // Removes the rows only; the model's clear() would take the header captions and columns along.
    m_pModel->removeRows(0, m_pModel->rowCount());
}

// Runs one query with the filter as it stands now. nMode is 0 for a new search, 1 for the previous
// page and 2 for the next; the log manager keeps the position between the calls.
void CLogInfoClient::queryPage(int nMode)
{
    onClearLogInfo();
    QDateTime begin = m_pBeginEdit->dateTime();
    QDateTime end = m_pEndEdit->dateTime();
    const int nSubType = m_pSubTypeCombo->currentData(Qt::UserRole).toInt();
    // Marks the answers as this page's own. They are taken only while the call below runs, so the
    // signals must arrive directly within it; a queued connection would deliver them after the
    // flag is down, and the table would stay empty.
    m_bQuerying = true;
    CSqlLogManager::Instance()->queryLogInfo(PageSize, begin, end, m_pTypeCombo->currentIndex(), nSubType, -1, nMode);
    m_bQuerying = false;
}

void CLogInfoClient::onSearchLogInfo()
{
    // Equal times are refused as well, so a range has to span at least one second.
    if (m_pBeginEdit->dateTime() >= m_pEndEdit->dateTime()) {
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
        return;
    }
    queryPage(0);
}

void CLogInfoClient::onSearchPreviousLogInfo()
{
    queryPage(1);
}

void CLogInfoClient::onSearchNextLogInfo()
{
    queryPage(2);
}

// Appends one entry to the table. queryPage() has emptied it before, so the numbering starts again
// at 1 on each page.
void CLogInfoClient::onQueryLogInfoResult(Tavu_LogInfo info)
{
    if (!m_bQuerying)
        return;
    const int row = m_pModel->rowCount();
    m_pModel->insertRow(row);
    QString device;
    // Three cases: an ID of 0 or less leaves the cell empty, a device that is found gives its
    // name, and a failed lookup gives the text of its error code.
    if (info.lDeviceID > 0) {
        const int result = lookUpDevice(info.lDeviceID, &device);
        if (result <= 0)
            device = CGlobalLogic::parseError(result);
    }
    // The order of the cells is the order of the columns. A channel stored as 0 is shown as 1, and
    // a negative one leaves the cell blank, unlike the CSV line, which writes 0.
    const QString cells[ColumnCount] = {
        QString::number(row + 1),
        timeText(info),
        userText(info),
        typeText(info.nSubLogType),
        device,
        info.nChannel >= 0 ? QString::number(info.nChannel + 1) : QString(),
        remarkText(CRecordText::read(info.szInfo)),
    };
    for (int c = 0; c < ColumnCount; ++c) {
        const QModelIndex index = m_pModel->index(row, c);
        m_pModel->setData(index, cells[c]);
        m_pModel->setData(index, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
}

// Ends the answer to a query: reports an empty result and sets both page buttons from the page's
// index and count.
void CLogInfoClient::ongetQueryLogInfoNumResult(int nPageIndex, int nCount, qint64, qint64)
{
    if (!m_bQuerying)
        return;
    if (nCount == 0)
        FancyMessageBox::showMessage(tr("No logs"));
    const QPair<bool, bool> state = pagingState(nPageIndex, nCount);
    m_pPreviousBtn->setEnabled(state.first);
    m_pNextBtn->setEnabled(state.second);
}

// Works out from the page's index and count whether the buttons for the previous (first) and next
// (second) page are offered. It uses no members, so it can be checked by itself.
QPair<bool, bool> CLogInfoClient::pagingState(int nPageIndex, int nCount)
{
    bool bPrevious = false;
    bool bNext = false;
    if (nPageIndex == 0) {
        // A count of PageSize + 1 tells that at least one more entry follows. With exactly
        // PageSize entries the first page is also the last, and both buttons stay off.
        bNext = nCount == PageSize + 1;
    } else if (nPageIndex > 0 && nCount >= 0 && nCount <= PageSize + 1) {
        // Any page after the first has a way back, even an empty one. A count below 0 or above
        // PageSize + 1 does not get here and leaves both buttons off.
        bPrevious = true;
        bNext = nCount == PageSize + 1;
    }
    // The database keeps the way back through a limited number of pages: the last of them offers
    // no further page.
    if (nPageIndex >= CSqlLogManager::MaxPages - 1)
        bNext = false;
    return qMakePair(bPrevious, bNext);
}

// Starts the CSV export of the chosen range in a job thread. Everything the job needs is copied
// into the query first, so later changes to the filter do not touch a running export.
void CLogInfoClient::onBtnBackup()
{
    // A job that is still set is still running or its end has not been handled yet; a second one
    // would overwrite the only pointer to it.
    if (m_pExportJob)
        return;
    CClientLogExport::Query query;
    query.strFolder = CMainIni::GetLogExportPath();
    // The second "%1" is joined on after arg() has run, as arg() would otherwise fill both places
    // with the word. It stays for the moment of the export: "Client_Operation_Log_%1.csv".
    // fileNameWord() also turns a percent sign in the translated word into '_', so no further
    // placeholder can slip in.
    query.strNamePattern =
        QStringLiteral("Client_%1_Log_").arg(CLogCsvFile::fileNameWord(tr("Operation"))) + QStringLiteral("%1.csv");
    query.when = CSeams::get().now();
    query.begin = m_pBeginEdit->dateTime();
    query.end = m_pEndEdit->dateTime();
    query.nSubType = m_pSubTypeCombo->currentData(Qt::UserRole).toInt();
    // What the thread needs of the bridge and the log manager is taken here, on the GUI thread.
    query.pLogs = CSqlLogManager::Instance();
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getCurrentUser(&user);
    query.strCurrentUser = CRecordText::read(user.szUserName);
    query.deviceNames = CClientLogExport::knownDeviceNames();
    m_pExportJob = new CClientLogExport(query);
    // Shutdown and log-out cancel and join it before the log manager goes.
    CPageThreads::add(m_pExportJob, [job = m_pExportJob] { job->cancel(); });
    // Both connections are made before start(), so that no report is missed, and are queued, so
    // that the slots touch the widgets on the GUI thread.
    connect(m_pExportJob, &CClientLogExport::progress, this, &CLogInfoClient::onBackupProgress,
            Qt::QueuedConnection);
    connect(m_pExportJob, &CClientLogExport::done, this, &CLogInfoClient::onBackupFinish, Qt::QueuedConnection);
    m_pExportBtn->setEnabled(false);
    // Shows a count of 0 until the first report comes. It has to follow the setting of
    // m_pExportJob, without which onBackupProgress() writes nothing.
    onBackupProgress(0);
    m_pExportProgress->show();
    m_pExportState->show();
    m_pExportJob->start(QThread::LowPriority);
}

void CLogInfoClient::onBackupProgress(int nRows)
{
    // A report still waiting in the queue after the job is gone is dropped.
    if (m_pExportJob)
        m_pExportState->setText(tr("Exporting: %1 entries").arg(nRows));
}

void CLogInfoClient::onBackupFinish(bool bOk, const QString& strError, const QString& strPath, int)
{
    // Accepts the end of the current job only. A queued report of a job that was already deleted
    // must not delete its successor.
    if (!m_pExportJob || sender() != m_pExportJob)
        return;
    delete m_pExportJob; // it has finished: done is its last word
    // Cleared before a message is shown, so that onBtnBackup() can start the next export and the
    // destructor does not delete the job twice.
    m_pExportJob = nullptr;
    m_pExportProgress->hide();
    m_pExportState->hide();
    m_pExportBtn->setEnabled(true);
    if (!bOk) {
        FancyMessageBox::showMessage(tr("Client log info export failed") + ": " + strError);
        return;
    }
    m_strExportPath = strPath;
    m_strExportName = QFileInfo(m_strExportPath).fileName();
    FancyMessageBox::showMessage(CLogCsvFile::savedMessage(tr("Client log info export success"), m_strExportPath));
}

// Writes the rows now in the table to a text file, unlike the CSV export, which queries the whole
// range. It runs on the GUI thread and needs no job.
void CLogInfoClient::onExportClientLogInfo()
{
    if (m_pModel->rowCount() == 0) {
        FancyMessageBox::showMessage(tr("No logs"));
        return;
    }
    const QString folder = CMainIni::GetLogExportPath();
    const QString stem = tr("Client Log") + "(" + tr("Operation") + ")-"
                         + CSeams::get().now().toString("yyyy-MM-dd-hh-mm-ss");
    // The suffix is added afterwards because fileNameWord() would turn its dot into '_'. A stem
    // like "Client Log(Operation)-2024-05-01-10-20-30" passes unchanged.
    const QString name = CLogCsvFile::fileNameWord(stem) + ".txt";
    const QString wanted = QDir(folder).filePath(name);
    // createFree() needs an existing folder; if none can be made, it fails below and the message
    // is shown there.
    QDir().mkpath(folder);
    // The file is created new, never through what lies at its name; a second export within the same
    // second adds its rows to the file the first one created, if that is still a regular file.
    QFile file(m_strTextExportFile);
    QString path;
    // The wanted name and the real path are kept apart, since createFree() may have chosen a name
    // with " (2)". Equal wanted names mean an export within the same second, and only then is the
    // earlier file opened, through the path it really got.
    if (wanted == m_strTextExportWanted && CRegularFile::openForAppending(file))
        path = m_strTextExportFile;
    else
        path = CLogCsvFile::createFree(file, folder, name);
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Can not creat DeviceLog.txt!"));
        return;
    }
    m_strTextExportWanted = wanted;
    m_strTextExportFile = path;
    const QString labels[ColumnCount] = {tr("No"),     tr("Time"),    QStringLiteral("User Name"), tr("Type"),
                                         tr("Device"), tr("Channel"), tr("Remark")};
    QTextStream out(&file);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        // label:cell pairs, each followed by a tab and a blank; the line ends with the last tab.
        for (int c = 0; c < ColumnCount; ++c)
            out << labels[c] << ':' << m_pModel->index(row, c).data().toString() << (c + 1 < ColumnCount ? "\t " : "\t\n");
    }
    // A blank line closes the block, so that rows appended by another export in the same second
    // stand apart.
    out << '\n';
    // The stream and the file buffer their output, so a full disk may show only when it is
    // flushed. Both states are therefore read after this line and before the file is closed.
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!written) {
        FancyMessageBox::showMessage(tr("Can not creat DeviceLog.txt!"));
        return;
    }
    FancyMessageBox::showMessage(CLogCsvFile::savedMessage(tr("Client log info export success"), path));
}

// Shares the table's width among the columns after setting 40 pixels aside for the number column.
// A table 1240 wide leaves 1200: columns 1 to 4 get 200 each, column 5 gets 100 and column 6 gets
// 180 at a GUI scale of 1. The last column is stretched and takes up what is left.
void CLogInfoClient::resizeEvent(QResizeEvent*)
{
    const int w = m_pTable->width() - 40;
    for (int c = 1; c <= 4; ++c)
        m_pTable->setColumnWidth(c, 2 * w / 12);
    m_pTable->setColumnWidth(5, w / 12);
    m_pTable->setColumnWidth(6, int(2 * w / 12 - 20 * CMainIni::GetGuiScale()));
}
