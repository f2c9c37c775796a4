/*
 * Builds the record-plan page, four tabs under a status strip, and controls a separate recorder
 * process through the status value in config.ini. A poll thread reads that value over and over and
 * emits signals, which the GUI thread turns into label texts, the button's look and the enabling
 * of the tabs. A click on the run button either launches the recorder or writes a stop request
 * under the same key. m_bRunning holds the state last shown; both the click and the poll set it
 * through onSetRunStatusStyle.
 */
#include "recordplan/crecordplanwidget.h"
#include "core/cpagethreads.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "recordplan/crecordplandevicesetwidget.h"
#include "recordplan/crecordplandisksetwidget.h"
#include "recordplan/crecordplantimesetwidget.h"
#include "recordplan/crecordplanversionwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cfixedsize.h"
#include "widgets/cnamedstyle.h"
#include "widgets/crightcheck.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

const char* const kRunStatusKey = "RecordPlan/RunStatus";
const int kStopRequest = 7;

// The registry makes this page for function 49; no button of the main window asks for it.
const bool cRecordPlanWidgetRegistered = [] {
    // Runs during static initialisation, so the factory is in place before any code asks for the
    // page.
    CRecordPlanWidget::registerFunctionPage();
    return true;
}();

// The order matters: runButtonStyle uses these values as indexes into its table of style sheets.
enum ButtonStyle { StyleInitial, StyleRunning, StyleStopped };

} // namespace

void CRecordPlanWidget::registerFunctionPage()
{
    // The page is made without a parent, so owning it falls to whoever calls the factory.
    CFuncWidgetManager::setPageFactory(FunctionWidget_RecordPlan,
                                       [](int) -> QWidget* { return new CRecordPlanWidget(nullptr); });
}

QString CRecordPlanWidget::statusFilePath()
{
    // The poll reads this file and requestStop writes it, so both must take the path from here.
    return CAppFolder::path() + QStringLiteral("/config.ini");
}

QString CRecordPlanWidget::recorderPath()
{
    return CAppFolder::path() + QStringLiteral("/RecordPlan");
}

CRecordPlanWidget::CRecordPlanWidget(QWidget* parent) : CDropWidget(parent)
{
    Q_UNUSED(cRecordPlanWidgetRegistered);
    setObjectName(QStringLiteral("MainWidget_CRecordPlanWidget"));
    m_pDeviceSet = new CRecordPlanDeviceSetWidget(this);
    m_pDiskSet = new CRecordPlanDiskSetWidget(this);
    m_pTimeSet = new CRecordPlanTimeSetWidget(this);
    m_pVersion = new CRecordPlanVersionWidget(this);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));
    mainLayout->setSpacing(scaled(10));

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    // Two equal expanding spacers, one on each side, keep the group in the middle of the strip.
    auto* leftSpace = new QWidget(this);
    leftSpace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leftSpace->setFixedHeight(scaled(20));
    // The skin's rule for this name gives the box no title room: its fixed height holds the strip's
    // 20-pixel row.
    auto* group = new QGroupBox(this);
    CNamedStyle::apply(group, QStringLiteral("RecordPlanWidgetGroup"));
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->setFixedHeight(scaled(30));
    auto* rightSpace = new QWidget(this);
    rightSpace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rightSpace->setFixedHeight(scaled(20));
    strip->addWidget(leftSpace);
    strip->addWidget(group);
    strip->addWidget(rightSpace);

    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(scaled(20), 0, scaled(20), 0);
    groupLayout->setSpacing(scaled(10));
    auto* title = new QLabel(tr("Record Plan"), group);
    title->setFixedSize(scaled(120, 20));
    m_pRecordLabel = new QLabel(tr("Recording"), group);
    m_pRecordLabel->setObjectName(QStringLiteral("labelRecordText"));
    m_pRecordLabel->setFixedSize(scaled(240, 20));
    m_pRecordLabel->hide();
    auto* idleButton = new QToolButton(group);
    idleButton->setFixedSize(scaled(20, 20));
    idleButton->hide();
    m_pRunLabel = new QLabel(tr("Running"), group);
    m_pRunLabel->setObjectName(QStringLiteral("labelRunText"));
    m_pRunLabel->setFixedSize(scaled(480, 20));
    m_pRunButton = new QToolButton(group);
    m_pRunButton->setObjectName(QStringLiteral("toolButtonRun"));
    m_pRunButton->setFixedSize(scaled(20, 20));
    // The button holds no checked state of its own; what it shows comes from the style sheet
    // chosen for m_bRunning.
    m_pRunButton->setCheckable(false);
    m_pRunButton->setStyleSheet(runButtonStyle(StyleInitial));
    groupLayout->addWidget(title);
    groupLayout->addWidget(m_pRecordLabel);
    groupLayout->addWidget(idleButton);
    groupLayout->addWidget(m_pRunLabel);
    groupLayout->addWidget(m_pRunButton);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->addTab(m_pDeviceSet, tr("Device Set"));
    m_pTabWidget->addTab(m_pDiskSet, tr("Disk Set"));
    m_pTabWidget->addTab(m_pTimeSet, tr("Time Set"));
    m_pTabWidget->addTab(m_pVersion, tr("Version"));
    mainLayout->addLayout(strip);
    mainLayout->addWidget(m_pTabWidget);

    // The poll emits from its own thread while the receivers live in the GUI thread, so Qt queues
    // these calls and widgets are touched there alone. The connections must exist before the
    // thread starts, or the first results would be lost.
    connect(this, &CRecordPlanWidget::setRecordText, m_pRecordLabel, &QLabel::setText);
    connect(this, &CRecordPlanWidget::setRunText, m_pRunLabel, &QLabel::setText);
    connect(m_pRunButton, &QToolButton::clicked, this, &CRecordPlanWidget::onSetRunStatus);
    connect(this, &CRecordPlanWidget::setRunStatusStyle, this, &CRecordPlanWidget::onSetRunStatusStyle);
    connect(this, &CRecordPlanWidget::setRecordStatus, this, &CRecordPlanWidget::onSetRecordStatus);

    m_pollThread.SetThreadProcess(&CRecordPlanWidget::checkRunStatus, this);
    m_bStopThread = false;
    m_pollThread.start(QThread::InheritPriority);
    // This callback asks the poll to end and returns at once; the waiting is done in the
    // destructor.
    CPageThreads::add(&m_pollThread, [this] {
        m_bStopThread = true;
        m_pollThread.requestInterruption();
    });
}

CRecordPlanWidget::~CRecordPlanWidget()
{
    // The poll emits into this page: it must have ended before the page's members go away.
    m_bStopThread = true;
    m_pollThread.requestInterruption();
    // The loop tests for the stop once per pass, so this waits at most for the pass under way, its
    // pause included.
    m_pollThread.wait();
}

// Thread entry point: the thread takes a plain function and a pointer, which is turned back into
// the page here.
unsigned long CRecordPlanWidget::checkRunStatus(void* pPage)
{
    if (pPage)
        static_cast<CRecordPlanWidget*>(pPage)->runStatus();
    return 0;
}

// Runs on the poll thread until a stop is asked for. It must not touch widgets, so results leave
// it as signals.
void CRecordPlanWidget::runStatus()
{
    const QString strPath = statusFilePath();
    while (!m_bStopThread && !QThread::currentThread()->isInterruptionRequested()) {
        int nValue = 0;
        {
            // A new QSettings on each pass picks up what another process has written since the
            // last one. The inner scope closes it before the signals and the pause.
            QSettings ini(strPath, QSettings::IniFormat);
            // A missing key or a value that is no number reads as 0, which runText shows as "is
            // not started".
            nValue = ini.value(QLatin1String(kRunStatusKey), 0).toInt();
        }
        emit setRecordStatus(0, nValue);
        emit setRunStatusStyle(isRunning(nValue));
        CKestoThread::mySleep(50);
    }
}

// nKind is not range-checked and must be one of the ButtonStyle values. In the running style the
// plain picture is "On" and the hover picture "Off", so hovering previews what a click would do;
// the stopped style is the reverse.
QString CRecordPlanWidget::runButtonStyle(int nKind) const
{
    static const char* const kStyles[] = {
        "QToolButton{border:0px;border-image:url(%1/icons/Status_Off.png)}QToolButton:hover{border:0px;border-image:"
        "url(%1/icons/Status_On.png)}QToolButton:checked{border:0px;border-image:url(%1/icons/Status_On.png);color:"
        "rgb(250,250,250)}",
        "QToolButton{border:0px;border-image:url(%1/icons/Status_On.png)}QToolButton:hover{border:0px;border-image:"
        "url(%1/icons/Status_Off.png)}QToolButton:unchecked{border:0px;border-image:url(%1/icons/Status_On.png)}"
        "QToolButton:checked{border:0px;border-image:url(%1/icons/Status_Off.png);color:rgb(250,250,250)}",
        "QToolButton{border:0px;border-image:url(%1/icons/Status_Off.png)}QToolButton:hover{border:0px;border-image:"
        "url(%1/icons/Status_On.png)}QToolButton:unchecked{border:0px;border-image:url(%1/icons/Status_Off.png)}"
        "QToolButton:checked{border:0px;border-image:url(%1/icons/Status_On.png);color:rgb(250,250,250)}",
    };
    // One arg() call replaces each %1 in the string, however often it occurs.
    return QString::fromLatin1(kStyles[nKind]).arg(CStyleManager::styleDir());
}

void CRecordPlanWidget::onSetRunStatusStyle(bool bRunning)
{
    // Called on every poll, so the tabs are switched only when the state changes. The comparison
    // has to come before m_bRunning takes the new value.
    if (bRunning != m_bRunning)
        onSetWidgetEnableAndVisible(bRunning);
    m_bRunning = bRunning;
    m_pRunButton->setStyleSheet(runButtonStyle(bRunning ? StyleRunning : StyleStopped));
}

void CRecordPlanWidget::onSetWidgetEnableAndVisible(bool bRunning)
{
    // While the recorder runs it works from these settings: none of them may change under it.
    m_pTabWidget->setEnabled(!bRunning);
    // A widget disabled explicitly stays disabled when its parent is enabled again, so these pages
    // must be switched in both directions along with the tab widget.
    m_pDeviceSet->setEnabled(!bRunning);
    m_pDiskSet->setEnabled(!bRunning);
    m_pTimeSet->setEnabled(!bRunning);
}

void CRecordPlanWidget::onSetRunStatus()
{
    // The recorder outlives the session that started it: whoever sees it run may stop it, and only
    // a start asks for the right.
    if (!m_bRunning && !CRightCheck::allows(CRightsTable::RecordPlan))
        return;
    // The page switches at once, without waiting for the recorder; from the next poll on the
    // status file decides again. This call has already flipped m_bRunning, so true in the test
    // below means the click asked for a start.
    onSetRunStatusStyle(!m_bRunning);
    if (m_bRunning)
        startRecorder();
    else
        requestStop();
}

// Launches the recorder as a detached process with the current user's name and the path of a
// password file. The result tells whether the launch worked, not whether the recorder could log
// in.
bool CRecordPlanWidget::startRecorder()
{
    Tavu_UserInfo user;
    memset(&user, 0, sizeof(user));
    CGlobalLogic::Instance()->getCurrentUser(&user);
    const QString strUser = CRecordText::read(user.szUserName);

    // The password goes through a file only this user can read, which the recorder deletes once read:
    // a process's arguments are visible to every user of the machine.
    QTemporaryFile passwordFile(QDir::tempPath() + QStringLiteral("/kesto-recordplan-XXXXXX"));
    // The recorder may read the file after this function has returned; with automatic removal the
    // file would vanish with the local object.
    passwordFile.setAutoRemove(false);
    bool bStarted = false;
    if (passwordFile.open()) {
        passwordFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The length is bounded by the array size, so a password that fills the whole field
        // without a terminating zero is not read past its end.
        const QByteArray password(user.szPassword, int(qstrnlen(user.szPassword, sizeof(user.szPassword))));
        passwordFile.write(password);
        // Closing flushes the password to disk, which must happen before the recorder starts and
        // opens the file.
        passwordFile.close();
        bStarted = CSeams::get().startDetached(recorderPath(), {strUser, passwordFile.fileName()});
        // Without a recorder nobody else would delete the file.
        if (!bStarted)
            QFile::remove(passwordFile.fileName());
    }
    memset(user.szPassword, 0, sizeof(user.szPassword));
    return bStarted;
}

// Leaves a request in the status file and returns; nothing here waits for the recorder or ends its
// process. The request replaces the status under the same key, so the next poll reads it too
// unless it has been overwritten by then.
void CRecordPlanWidget::requestStop()
{
    QSettings ini(statusFilePath(), QSettings::IniFormat);
    ini.setValue(QLatin1String(kRunStatusKey), kStopRequest);
    // Writes the request out now, so that other processes can see it.
    ini.sync();
}

// Values 0 and 1 share one text. An unknown value gives an empty string, which clears the label it
// is sent to.
QString CRecordPlanWidget::recordText(int nRecord)
{
    QString strWord;
    switch (nRecord) {
    case 0:
    case 1: strWord = tr("is not started"); break;
    case 2: strWord = tr("is starting"); break;
    case 3: strWord = tr("is recording"); break;
    case 4: strWord = tr("is stopping"); break;
    case 5: strWord = tr("has stopped"); break;
    default: return QString();
    }
    return tr("Record function") + QLatin1Char(' ') + strWord;
}

// Puts the fixed prefix before the word for nRun: 4 gives "Run status is running(no power)".
// nRecord matters only for values outside 0 to 7.
QString CRecordPlanWidget::runText(int nRun, int nRecord)
{
    QString strWord;
    switch (nRun) {
    case 0: strWord = tr("is not started"); break;
    case 1: strWord = tr("start"); break;
    case 2: strWord = tr("logging in"); break;
    case 3: strWord = tr("login failed"); break;
    case 4: strWord = tr("is running") + QLatin1Char('(') + tr("no power") + QLatin1Char(')'); break;
    case 5: strWord = tr("is running"); break;
    case 6: strWord = tr("is stopping"); break;
    case 7: strWord = tr("has stopped"); break;
    // A value the recorder does not write: the record text of the same poll stands in its place.
    default: strWord = recordText(nRecord); break;
    }
    return tr("Run status") + QLatin1Char(' ') + strWord;
}

// Takes both values of one poll together, because the run text may fall back on the record value.
void CRecordPlanWidget::onSetRecordStatus(int nRecord, int nRun)
{
    emit setRecordText(recordText(nRecord));
    emit setRunText(runText(nRun, nRecord));
}
