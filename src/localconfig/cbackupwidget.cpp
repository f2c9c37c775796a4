/*
 * Runs a page with two jobs: copying or restoring the user's data files, and converting a raw
 * record file to AVI. The browse buttons fill disabled path fields through takePath(), and the
 * action slots check those fields again before they act. A backup runs on its own thread;
 * m_pBackupThread is non-null from its start until backupFinished() has run on the page's thread,
 * and that pointer is what keeps a second backup from starting. A restore is handed to a separate
 * program, after which the client exits. A conversion is started through CGlobalLogic, which
 * signals its end later.
 */
#include "localconfig/cbackupwidget.h"
#include "core/cpagethreads.h"

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/csqllogmanager.h"
#include "core/cseams.h"
#include "localconfig/cdatabackup.h"
#include "localconfig/clocaluser.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The registry makes this page for function 46.
const bool cBackupWidgetRegistered = [] {
    // Runs during static initialisation, so the factory is in place without any other code calling
    // into here. The factory's int argument is ignored and the page is created without a parent.
    CFuncWidgetManager::setPageFactory(FunctionWidget_Backup,
                                       [](int) -> QWidget* { return new CBackupWidget(nullptr); });
    return true;
}();

// Compared case-sensitively at the end of a name, so "cam1.H264" does not match. The order does
// not matter, because a name ending in ".h265x" does not end in ".h265".
const char* const kRecordSuffixes[] = {".h264", ".h265x", ".h265"};

} // namespace

CBackupWidget::CBackupWidget(QWidget* parent)
    : CDropWidget(parent)
{
    Q_UNUSED(cBackupWidgetRegistered);
    setObjectName("MainWidget_CBackupWidget");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(20), scaled(20), scaled(20), scaled(4));

    // Returns the inner widget that owns the group's controls and points the caller's grid at its
    // layout. Both are reused for the second group, so the rows of the first must be complete
    // before the next call.
    auto makeGroup = [&](const QString& strTitle, QGridLayout*& grid) {
        auto* group = new QGroupBox(strTitle, this);
        group->setObjectName("ButtonPanelGroup");
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(scaled(20), scaled(30), scaled(20), scaled(30));
        auto* inner = new QWidget(group);
        grid = new QGridLayout(inner);
        grid->setVerticalSpacing(scaled(10));
        groupLayout->addWidget(inner);
        layout->addWidget(group);
        return inner;
    };
    auto makeLabel = [&](QWidget* owner, const QString& strText) {
        auto* label = new QLabel(strText, owner);
        label->setFixedHeight(scaled(25));
        return label;
    };
    // The field is disabled so that the user cannot type a path; it is filled by the browse slots.
    auto makeField = [&](QWidget* owner) {
        auto* edit = new QLineEdit(owner);
        edit->setFixedHeight(scaled(25));
        edit->setEnabled(false);
        return edit;
    };
    // The stretchable cells take up the spare width in column 4 and the spare height in row 3,
    // keeping the controls together at the top left. Both groups therefore use only rows 1 and 2
    // for their controls.
    auto addSprings = [&](QWidget* owner, QGridLayout* grid) {
        auto* wide = new QWidget(owner);
        wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid->addWidget(wide, 1, 4);
        auto* tall = new QWidget(owner);
        tall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid->addWidget(tall, 3, 0);
    };

    QGridLayout* grid = nullptr;
    QWidget* inner = makeGroup(tr("Database Backup"), grid);
    grid->addWidget(makeLabel(inner, tr("Backup data path:")), 1, 0);
    m_pBackupPath = makeField(inner);
    grid->addWidget(m_pBackupPath, 1, 1);
    // makeButton() creates the button as a child of the page; adding it to the grid makes the
    // inner widget its parent.
    QToolButton* backupBrowse = makeButton(tr("Browse"), 75);
    QToolButton* backup = makeButton(tr("Backup"), 75);
    m_pBackupBtn = backup;
    grid->addWidget(backupBrowse, 1, 2);
    grid->addWidget(backup, 1, 3);
    m_pBackupProgress = new QProgressBar(inner);
    m_pBackupProgress->setRange(0, 0); // busy: the copy reports no steps
    m_pBackupProgress->setTextVisible(false);
    m_pBackupProgress->setFixedSize(scaled(100), scaled(10));
    m_pBackupProgress->hide();
    grid->addWidget(m_pBackupProgress, 1, 5);
    grid->addWidget(makeLabel(inner, tr("Recovery data path:")), 2, 0);
    m_pRecoveryPath = makeField(inner);
    grid->addWidget(m_pRecoveryPath, 2, 1);
    QToolButton* recoveryBrowse = makeButton(tr("Browse"), 75);
    QToolButton* recovery = makeButton(tr("Recovery"), 75);
    grid->addWidget(recoveryBrowse, 2, 2);
    grid->addWidget(recovery, 2, 3);
    addSprings(inner, grid);

    inner = makeGroup(tr("Record Backup"), grid);
    grid->addWidget(makeLabel(inner, tr("Record file:")), 1, 0);
    m_pRecordFile = makeField(inner);
    grid->addWidget(m_pRecordFile, 1, 1);
    QToolButton* recordBrowse = makeButton(tr("Browse"), 75);
    grid->addWidget(recordBrowse, 1, 2);
    grid->addWidget(makeLabel(inner, tr("Save avi File path:")), 2, 0);
    m_pAviPath = makeField(inner);
    grid->addWidget(m_pAviPath, 2, 1);
    QToolButton* aviBrowse = makeButton(tr("Browse"), 75);
    QToolButton* convert = makeButton(tr("H26x to avi Convert"), 160);
    grid->addWidget(aviBrowse, 2, 2);
    grid->addWidget(convert, 2, 3);
    addSprings(inner, grid);

    connect(backupBrowse, &QToolButton::clicked, this, &CBackupWidget::onDevicesExportPathBtnClicked);
    connect(backup, &QToolButton::clicked, this, &CBackupWidget::onDevicesExportClicked);
    connect(recoveryBrowse, &QToolButton::clicked, this, &CBackupWidget::onDevicesImportPathBtnClicked);
    connect(recovery, &QToolButton::clicked, this, &CBackupWidget::onDevicesImportClicked);
    connect(recordBrowse, &QToolButton::clicked, this, &CBackupWidget::onbtnH264BackClicked);
    connect(aviBrowse, &QToolButton::clicked, this, &CBackupWidget::onbtnAviBrowseClicked);
    connect(convert, &QToolButton::clicked, this, &CBackupWidget::onbtnConvertClicked);
    // The connection ends with the page, so a conversion that finishes after the page is closed is
    // not reported here.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::conversionEnded, this, &CBackupWidget::onShowConverFinish);
}

CBackupWidget::~CBackupWidget()
{
    // A running copy is cancelled and has ended before the page goes (its result is then not shown).
    if (m_pBackupThread) {
        // Disconnecting first keeps backupFinished() from being called on a page that is being
        // destroyed. The wait must come before the delete, since destroying a QThread that still
        // runs aborts the program. m_pBackup is set whenever the thread is.
        m_pBackupThread->disconnect(this);
        m_pBackup->cancel();
        m_pBackupThread->wait();
        delete m_pBackupThread;
    }
}

// Only the width is chosen by the caller; the height of 25 is scaled along with it.
QToolButton* CBackupWidget::makeButton(const QString& strText, int nWidth)
{
    auto* button = new QToolButton(this);
    button->setText(strText);
    button->setObjectName("CommonToolButton");
    button->setFixedSize(scaled(nWidth, 25));
    return button;
}

QString CBackupWidget::restorerPath()
{
    return CAppFolder::path() + QStringLiteral("/RestoreData");
}

// "/rec/cam1.h265x" with folder "/out" gives "/out/cam1.avi". Without a slash lastIndexOf()
// returns -1, so the name starts at 0 and is the whole string. An empty folder still gives a
// non-empty result, "/cam1.avi", so callers have to check the folder themselves.
QString CBackupWidget::aviPathOf(const QString& strRecordFile, const QString& strFolder)
{
    const QString name = strRecordFile.mid(strRecordFile.lastIndexOf(QLatin1Char('/')) + 1);
    for (const char* suffix : kRecordSuffixes) {
        const QLatin1String s(suffix);
        if (name.endsWith(s))
            return strFolder + QLatin1Char('/') + name.left(name.size() - s.size()) + QStringLiteral(".avi");
    }
    return QString();
}

// A refused path leaves the previous text of the field in place.
void CBackupWidget::takePath(QLineEdit* edit, const QString& strPath)
{
    if (strPath.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("path name can't contains American single quotes!"));
        return;
    }
    edit->setText(strPath);
}

void CBackupWidget::onDevicesExportPathBtnClicked()
{
    takePath(m_pBackupPath, CSeams::get().chooseFolder(this, tr("browse folder"), QStringLiteral("/")));
}

void CBackupWidget::onDevicesImportPathBtnClicked()
{
    takePath(m_pRecoveryPath, CSeams::get().chooseFolder(this, tr("browse folder"), QStringLiteral("/")));
}

void CBackupWidget::onbtnAviBrowseClicked()
{
    takePath(m_pAviPath, CSeams::get().chooseFolder(this, tr("browse folder"), QStringLiteral("/")));
}

void CBackupWidget::onbtnH264BackClicked()
{
    // The patterns offered here should match kRecordSuffixes, otherwise a file could be picked
    // that aviPathOf() then rejects.
    takePath(m_pRecordFile, CSeams::get().chooseFile(this, tr("Look up File"), QStringLiteral("/"),
                                                     tr("Record File") + QStringLiteral("(*.h264 *.h265 *.h265x)"),
                                                     false));
}

void CBackupWidget::onDevicesExportClicked()
{
    const QString target = m_pBackupPath->text();
    // Repeated although takePath() already refuses such paths, because the field is reachable
    // through backupPathEdit() and can be set without it.
    if (target.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("path name can't contains American single quotes!"));
        return;
    }
    // isDir() follows links, so a link to a folder is accepted as a backup target; the restore
    // below refuses one as its source.
    if (target.isEmpty() || !QFileInfo(target).isDir()) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    if (!CRightCheck::allows(CRightsTable::ClientPaths))
        return;
    const QString folder = CLocalUser::folder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        FancyMessageBox::showMessage(tr("The user's data folder does not exist"));
        return;
    }
    // The slot is public and can be called while the button is disabled, so the pointer is the
    // real guard. Replacing it here would lose track of the running thread.
    if (m_pBackupThread)
        return;
    // Read here, on the page's thread, so the worker gets a plain string. The backup copies this
    // database only if it lies outside the user's folder and no file copied from there has the
    // same name.
    const QString database = CSqlLogManager::Instance()->databasePath();
    auto job = std::make_shared<CDataBackup>();
    // Shared by the worker, which fills it, and the finished handler, which reads it. No lock is
    // needed, because the reading starts only after the thread has ended. Sharing also keeps the
    // result alive if the page goes first.
    auto outcome = std::make_shared<CDataBackup::Outcome>();
    m_pBackupThread = QThread::create([job, folder, target, database, outcome] {
        *outcome = job->backup(folder, target, database);
    });
    // Kept so that the destructor can cancel the copy; the thread and the shutdown handler hold
    // references of their own.
    m_pBackup = job;
    // With the page as context the handler runs on the page's thread, where it may touch widgets.
    // It has to be connected before start(), or a very short backup could end unnoticed.
    connect(m_pBackupThread, &QThread::finished, this, [this, outcome] { backupFinished(*outcome); });
    m_pBackupBtn->setEnabled(false);
    m_pBackupProgress->show();
    m_pBackupThread->start(QThread::LowPriority);
    // Shutdown and log-out cancel the copy rather than wait for it.
    CPageThreads::add(m_pBackupThread, [job] { job->cancel(); });
}

// Resets the page before any message appears, so isBackingUp() is already false and a new backup
// is possible whichever way this one ended.
void CBackupWidget::backupFinished(const CDataBackup::Outcome& outcome)
{
    // The thread object has no parent and belongs to the page. It is deleted later, from the event
    // loop, because this runs in answer to its own signal.
    m_pBackupThread->deleteLater();
    m_pBackupThread = nullptr;
    m_pBackup.reset();
    m_pBackupBtn->setEnabled(true);
    m_pBackupProgress->hide();
    // Checked before the failures: a cancelled run may have failed files too, but its list covers
    // only what was tried before the cancel.
    if (outcome.bCancelled) {
        FancyMessageBox::showMessage(tr("Backup data cancelled"));
        return;
    }
    const QStringList& failed = outcome.failed;
    // The list holds names as shown to the user. Failures of a.db and of the picture p.png read
    // "Backup data failed: a.db, maps/p.png".
    if (!failed.isEmpty()) {
        FancyMessageBox::showMessage(tr("Backup data failed: %1").arg(failed.join(QStringLiteral(", "))));
        return;
    }
    FancyMessageBox::showMessage(tr("Backup data succeed"));
}

// Only checks the input and starts the restorer; no data file is touched here. The question comes
// after the path and rights checks, so the user is not asked to agree to a restart that would then
// be refused.
void CBackupWidget::onDevicesImportClicked()
{
    const QString source = m_pRecoveryPath->text();
    if (source.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("path name can't contains American single quotes!"));
        return;
    }
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    // The restorer reads no backup folder that is a link: say so before the client ends for it.
    if (QFileInfo(source).isSymLink()) {
        FancyMessageBox::showMessage(tr("The backup folder is a link: choose the folder it leads to"));
        return;
    }
    if (!CRightCheck::allows(CRightsTable::ClientPaths))
        return;
    const int answer = CMessageBox::question(
        QApplication::activeWindow(), tr("Prompt"),
        tr("Recovery data need reboot the application, do you reboot application now?"), tr("Yes"), tr("No"),
        QString(), 0, -1);
    // Only answer 0, the first button "Yes", goes on; the escape value -1 counts as a refusal.
    if (answer != 0)
        return;
    const QString folder = CLocalUser::folder();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("The user's data folder does not exist"));
        return;
    }
    // The restorer receives its arguments by position: the backup folder, the user's folder, then
    // the application name.
    const QStringList arguments = {source, folder, CAppVersionInfo::Instance()->versionInfo()->strAppName};
    const QString program = restorerPath();
    qCDebug(lcApp) << "RestoreData Path:" << program;
    // The client ends only when the restorer runs, so that a failed start loses nothing.
    if (!CSeams::get().startDetached(program, arguments)) {
        FancyMessageBox::showMessage(tr("The data restorer could not be started"));
        return;
    }
    // Only asks the event loop to end, so this slot still returns normally before the client
    // quits.
    QCoreApplication::exit(0);
}

void CBackupWidget::onbtnConvertClicked()
{
    const QString record = m_pRecordFile->text();
    const QString folder = m_pAviPath->text();
    // Computed before the checks because an empty result is the test for a wrong suffix. An empty
    // folder does not make it empty, so that case gets its own message below.
    const QString avi = aviPathOf(record, folder);
    if (record.isEmpty() || avi.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select record file format in h264 or h265"));
        return;
    }
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("please select file path"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FancyMessageBox::showMessage(tr("Directory does not exist"));
        return;
    }
    // Logs just the last part of each path, from its final slash on, which keeps the folders out
    // of the log.
    qCDebug(lcApp) << record.mid(record.lastIndexOf(QLatin1Char('/')));
    qCDebug(lcApp) << avi.mid(avi.lastIndexOf(QLatin1Char('/')));
    // A result above 0 means the conversion has started, not that it is done. A result that
    // CRightCheck::refused() recognises gets no message here; other values are shown as text
    // through parseError().
    const int result = CGlobalLogic::Instance()->ChangedRecordFormH264ToAVI(record, avi, 0);
    // A started conversion reports its end later (onShowConverFinish).
    if (result <= 0 && !CRightCheck::refused(result))
        FancyMessageBox::showMessage(tr("Convert failed: %1").arg(CGlobalLogic::parseError(result)));
}

// Receives only success or failure, so the message cannot say which file was converted.
void CBackupWidget::onShowConverFinish(bool bSucceeded)
{
    // Every end the library reports is shown, with its end code.
    FancyMessageBox::showMessage(bSucceeded ? tr("Convert finish") : tr("Convert failed"));
}
