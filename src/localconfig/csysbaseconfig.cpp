/*
 * Shows the client's general settings and stores them on Apply. The constructor fills the lists,
 * and each show loads the values from CMainIni, the user's settings file and CGlobalLogic. onApply
 * writes them back in sequence and offers a restart when the language, the alarm tips or the zoom
 * differ from what is stored. List positions double as stored values in several places, so the
 * order of entries matters. The check box slots keep dependent options consistent, both when the
 * operator clicks and while showEvent loads.
 */
#include "localconfig/csysbaseconfig.h"

#include "VideoWnd/cautocapture.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/ckestocipher.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"
#include "localconfig/clocaluser.h"
#include "shell/cappstartup.h"
#include "shell/cmaintabbar.h"
#include "shell/savedpreview.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QShowEvent>

namespace {

// The position matches the entries the constructor adds to the list: index 1 is "60days" and 60
// here. A new choice needs both places changed, and the bound of 3 in the helpers below.
const int kLogDays[] = {30, 60, 90};
// Paired with the alarm list in the same way, by position.
const int kAlarmNumbers[] = {30000, 60000, 90000};

} // namespace

CSysBaseConfig::CSysBaseConfig(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    limitUi();

    // Keep these six entries in the order of kLogDays and kAlarmNumbers; the texts themselves are
    // not used to find the value on Apply.
    ui.comboBoxLogRetentionTime->addItem(tr("30days"));
    ui.comboBoxLogRetentionTime->addItem(tr("60days"));
    ui.comboBoxLogRetentionTime->addItem(tr("90days"));
    ui.comboBoxAlarmInfoNum->addItem(tr("30000"));
    ui.comboBoxAlarmInfoNum->addItem(tr("60000"));
    ui.comboBoxAlarmInfoNum->addItem(tr("90000"));
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up. The item
    // data is the level from 1 to 7, so "Middle", at index 3, is level 4.
    const char* const fluency[] = {QT_TR_NOOP("Most Fluency"), QT_TR_NOOP("More Fluency"), QT_TR_NOOP("Fluency"),
                                   QT_TR_NOOP("Middle"),       QT_TR_NOOP("Real Time"),    QT_TR_NOOP("More Real Time"),
                                   QT_TR_NOOP("Most Real Time")};
    for (int i = 0; i < 7; ++i)
        ui.comboBoxFluencyLevel->addItem(tr(fluency[i]), i + 1);
    // The formats are stored and restored by list index, so moving an entry would change the
    // meaning of values already stored. AVI is 1 in this list but 0 in the record list.
    ui.comboBoxPlaybackDownFormat->addItem(tr("H265X"), 0);
    ui.comboBoxPlaybackDownFormat->addItem(tr("AVI"), 1);
    ui.comboBoxRecordFormat->addItem(tr("AVI"), 0);
    ui.comboBoxRecordFormat->addItem(tr("H264"), 1);

    fillLanguages();

    // What gets stored is the index from 0 to 4, not the percentage: "150%" is kept as 2.
    ui.comboBoxCustomZoom->addItem(tr("100%(1440*900)"));
    ui.comboBoxCustomZoom->addItem(tr("125%(1920*1080)"));
    ui.comboBoxCustomZoom->addItem(tr("150%(2160*1440)"));
    ui.comboBoxCustomZoom->addItem(tr("175%(2560*1600)"));
    ui.comboBoxCustomZoom->addItem(tr("200%(3840*2160)"));

    for (QWidget* w : {static_cast<QWidget*>(ui.checkBoxCustomZoom), static_cast<QWidget*>(ui.comboBoxCustomZoom),
                       static_cast<QWidget*>(ui.labelIpAddress), static_cast<QWidget*>(ui.lineEditIpAdress),
                       static_cast<QWidget*>(ui.labelPort), static_cast<QWidget*>(ui.lineEditPort),
                       static_cast<QWidget*>(ui.checkAutoUpload)})
        w->hide();

    // The lower bound agrees with the check in onApply, which refuses anything under 30; change
    // the two together.
    ui.lineEditAutoCapture->setRange(30, 6000);

    for (QWidget* w : {ui.toolButtonApply, ui.toolButtonDefault, ui.toolButtonBrowse, ui.toolButtonLogPath,
                       ui.toolButtonDownloadBrowse, ui.toolButtonAlarmRecordBrowse})
        w->setObjectName("CommonToolButton");

    // The folders change only through their pickers.
    for (QLineEdit* edit : {ui.lineEditPicturePath, ui.lineEditDownloadPath, ui.lineEditLogPath,
                            ui.lineEditAlarmRecordPath, ui.lineEditPlatePicturePath})
        edit->setEnabled(false);
    ui.lineEditPicturePath->setContextMenuPolicy(Qt::NoContextMenu);

    connect(ui.toolButtonApply, &QToolButton::clicked, this, &CSysBaseConfig::onApply);
    connect(ui.toolButtonDefault, &QToolButton::clicked, this, &CSysBaseConfig::onSettingDefault);
    connect(ui.toolButtonBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenFilePath);
    connect(ui.toolButtonLogPath, &QToolButton::clicked, this, &CSysBaseConfig::onOpenLogFilePath);
    connect(ui.toolButtonDownloadBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenDownloadFilePath);
    connect(ui.toolButtonAlarmRecordBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onAlarmRecordFilePath);
    connect(ui.toolButtonShowWizard, &QToolButton::clicked, this, &CSysBaseConfig::onShowWizard);
    // These slots are connected before the first show, so they also react to the setChecked calls
    // in showEvent and onSettingDefault. They fire only when a state really changes.
    connect(ui.checkBoxRememberPassword, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckRememberPswStateChanged);
    connect(ui.checkBoxAutoLogin, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoLoginStateChanged);
    connect(ui.checkBoxAutoConnect, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoConnectStateChanged);
    connect(ui.checkBoxResumeLastPreviewStatus, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckResumeLastPreviewStatusStateChanged);
    connect(ui.checkBoxAutoStartApp, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCheckAutoStartAppStateChanged);
    connect(ui.checkBoxAutoCapture, &QCheckBox::stateChanged, this, &CSysBaseConfig::onAutoCaptureStateChanged);
    connect(ui.checkBoxCustomZoom, &QCheckBox::stateChanged, this, &CSysBaseConfig::onCustomZoomStateChanged);
    // onApply emits this signal to pass the new state and interval to the CAutoCapture singleton.
    connect(this, &CSysBaseConfig::sig_autoCapture, CAutoCapture::Instance(), &CAutoCapture::onAutoCapture);

    // Hidden does not mean inactive: checkBoxAutoLogin and checkBoxBitRate, for example, are still
    // filled by showEvent and written back by onApply, so their stored values survive an Apply.
    for (QWidget* w :
         {static_cast<QWidget*>(ui.toolButtonShowWizard), static_cast<QWidget*>(ui.labelAutoModfiyIpStart),
          static_cast<QWidget*>(ui.lineEditStartIp), static_cast<QWidget*>(ui.labelAutoModfiyIpEnd),
          static_cast<QWidget*>(ui.lineEditEndIp), static_cast<QWidget*>(ui.checkBoxForbidChange),
          static_cast<QWidget*>(ui.checkBoxShowWizard), static_cast<QWidget*>(ui.checkBoxAutoLogin),
          static_cast<QWidget*>(ui.label_4), static_cast<QWidget*>(ui.lineEditAlarmRecordPath),
          static_cast<QWidget*>(ui.toolButtonAlarmRecordBrowse), static_cast<QWidget*>(ui.labelPlatePicturePath),
          static_cast<QWidget*>(ui.lineEditPlatePicturePath), static_cast<QWidget*>(ui.toolButtonPlateBrowse),
          static_cast<QWidget*>(ui.labelFluencyLevel), static_cast<QWidget*>(ui.comboBoxFluencyLevel),
          static_cast<QWidget*>(ui.PlayBackDownType), static_cast<QWidget*>(ui.comboBoxPlaybackDownFormat),
          static_cast<QWidget*>(ui.checkBoxBitRate), static_cast<QWidget*>(ui.checkBoxAutoStartApp),
          static_cast<QWidget*>(ui.checkBoxStartRealplay)})
        w->hide();
}

CSysBaseConfig::~CSysBaseConfig() = default;

// An index outside the table, including the -1 of a list without a selection, counts as the first
// choice.
int CSysBaseConfig::logDaysOfIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < 3 ? kLogDays[nIndex] : 30;
}

int CSysBaseConfig::alarmNumberOfIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < 3 ? kAlarmNumbers[nIndex] : 30000;
}

// A number not in the table, such as 45 or the 0 showEvent uses for a missing setting, selects
// index 0. The next Apply then stores 30 in its place.
int CSysBaseConfig::indexOfLogDays(int nDays)
{
    for (int i = 0; i < 3; ++i)
        if (kLogDays[i] == nDays)
            return i;
    return 0;
}

int CSysBaseConfig::indexOfAlarmNumber(int nNumber)
{
    for (int i = 0; i < 3; ++i)
        if (kAlarmNumbers[i] == nNumber)
            return i;
    return 0;
}

void CSysBaseConfig::limitUi()
{
    for (QComboBox* combo : {ui.comboBoxLogRetentionTime, ui.comboBoxAlarmInfoNum, ui.comboBoxLanguage,
                             ui.comboBoxFluencyLevel, ui.comboBoxRecordFormat, ui.comboBoxPlaybackDownFormat,
                             ui.comboBoxCustomZoom})
        combo->setFixedSize(scaled(140, 25));
    ui.lineEditAutoCapture->setFixedSize(scaled(80, 25));
    for (QLineEdit* edit : {ui.lineEditPicturePath, ui.lineEditDownloadPath, ui.lineEditLogPath,
                            ui.lineEditAlarmRecordPath, ui.lineEditPlatePicturePath})
        edit->setFixedSize(scaled(400, 25));
    // Finds the boxes by type, so a check box added to the form gets this height without being
    // listed. It works only after setupUi has created them.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box != ui.checkAutoUpload)
            box->setFixedHeight(scaled(25));
    ui.toolButtonShowWizard->setFixedSize(scaled(120, 25));
    for (QToolButton* button : {ui.toolButtonBrowse, ui.toolButtonDownloadBrowse, ui.toolButtonLogPath,
                                ui.toolButtonAlarmRecordBrowse, ui.toolButtonPlateBrowse})
        button->setFixedSize(scaled(80, 25));
    ui.toolButtonApply->setFixedSize(scaled(80, 30));
    ui.toolButtonDefault->setFixedSize(scaled(80, 30));
}

// Offers one entry per translation file, in name order. The visible text is translated, while the
// item data keeps the bare file name, which is what showEvent looks up and onApply stores.
void CSysBaseConfig::fillLanguages()
{
    const QDir dir(CAppFolder::path() + QStringLiteral("/translations"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    bool bEnglish = false;
    for (const QString& file : files) {
        // Qt's own catalogues are not languages of the program: both "German_Qt.qm" and "qt_de.qm"
        // are skipped here.
        if (file.contains(QLatin1String("_Qt")) || file.contains(QLatin1String("qt_"), Qt::CaseInsensitive))
            continue;
        if (!file.contains(QLatin1String(".qm")))
            continue;
        QString strName = file;
        strName.remove(QLatin1String(".qm"));
        if (strName == QLatin1String("English"))
            bEnglish = true;
        // The name is known only at run time, so the translation tools cannot collect it from this
        // call. Without a matching entry in the catalogue the file name is shown as it is.
        ui.comboBoxLanguage->addItem(tr(strName.toUtf8().constData()), strName);
    }
    // English needs no file, because the source texts are English already. This also means the
    // list is never empty.
    if (!bEnglish)
        ui.comboBoxLanguage->addItem(tr("English"), QStringLiteral("English"));
}

// Searches by the translated text, so it has to use the same tr() call that made the entry. If
// that entry is missing, the first language is taken. Only the form changes.
void CSysBaseConfig::selectDefaultLanguage()
{
    const int index = ui.comboBoxLanguage->findText(tr("SimpChinese"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui.comboBoxLanguage->setCurrentIndex(index >= 0 ? index : 0);
}

bool CSysBaseConfig::isAutoStartApp() const
{
#ifdef Q_OS_WIN
    QSettings store(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                    QSettings::NativeFormat);
    // The start-up entry is named after the application and must hold the full program path in
    // quotes, with backslashes. An entry for a copy of the program in another folder does not
    // count.
    const QString value = store.value(QCoreApplication::applicationName()).toString();
    const QString expected =
        tr("\"%1\"").arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    return !value.isEmpty() && value == expected;
#else
    // Only the Windows start-up list names programs this way; elsewhere the box stays unticked.
    return false;
#endif
}

void CSysBaseConfig::showEvent(QShowEvent* event)
{
    if (event->type() != QEvent::Show)
        return;

    // A stored language without an entry gives -1, and the list then keeps its present selection.
    const int language = ui.comboBoxLanguage->findData(CMainIni::currentLanguage());
    if (language >= 0)
        ui.comboBoxLanguage->setCurrentIndex(language);

    // These values stand when there is no user settings file.
    int nLogDays = 0;
    bool bAutoStream = false;
    bool bResumePreview = false;
    const QString file = CLocalUser::settingsFile();
    if (!file.isEmpty()) {
        QSettings user(file, QSettings::IniFormat);
        nLogDays = user.value("System/LogSavingdays", 0).toInt();
        bAutoStream = user.value("Monitor/AutoStream", false).toBool();
        bResumePreview = user.value("Monitor/ResumePreview", false).toBool();
    }

    ui.comboBoxLogRetentionTime->setCurrentIndex(indexOfLogDays(nLogDays));
    ui.comboBoxAlarmInfoNum->setCurrentIndex(indexOfAlarmNumber(CMainIni::GetAlarmInfoNum()));

    const int fluency = ui.comboBoxFluencyLevel->findData(CMainIni::GetFluencyLevel());
    if (fluency >= 0)
        ui.comboBoxFluencyLevel->setCurrentIndex(fluency);
    ui.comboBoxPlaybackDownFormat->setCurrentIndex(CMainIni::GetPlaybackDownloadFormat());
    ui.comboBoxRecordFormat->setCurrentIndex(CMainIni::GetRecordFormat());

    // The order of loading matters from here on: ticking this box also ticks the remember and
    // auto-login boxes, and their own stored values, set further down, then have the last word.
    ui.checkBoxAutoStartApp->setChecked(isAutoStartApp());

    CGlobalLogic* logic = CGlobalLogic::Instance();
    ui.lineEditPicturePath->setText(logic->getCapturePath());
    ui.lineEditDownloadPath->setText(logic->getDownloadPath());
    ui.lineEditAlarmRecordPath->setText(logic->getDevAlarmRecordPath());

    ui.checkBoxAutoSelectStream->setChecked(bAutoStream);
    // Ticking this box ticks auto-connect as well. If auto-connect is stored as off, setting it
    // below unticks both, so the page never shows resume without connect.
    ui.checkBoxResumeLastPreviewStatus->setChecked(bResumePreview);

    ui.checkBoxShowWizard->setChecked(CMainIni::isShowWizard());
    ui.checkBoxAutoLogin->setChecked(CMainIni::isAutoLogin());
    ui.checkBoxShowAlarmTips->setChecked(CMainIni::isShowAlarmTips());
    ui.checkBoxStartRealplay->setChecked(CMainIni::isAutoRealPlay());
    ui.checkBoxAutoConnect->setChecked(CMainIni::isAutoConnectDevice());
    ui.checkBoxRememberPassword->setChecked(CMainIni::isSavePassword());
    ui.checkBoxCustomZoom->setChecked(CMainIni::isCustomZoom());
    ui.comboBoxCustomZoom->setCurrentIndex(CMainIni::GetZoomMultiple());
    // Set directly as well, because the slot does not run when the box already had the loaded
    // state. On a new page with the zoom off, the list would otherwise stay enabled. The capture
    // interval below needs the same.
    ui.comboBoxCustomZoom->setEnabled(ui.checkBoxCustomZoom->isChecked());

    ui.checkBoxAutoCapture->setChecked(CMainIni::isAutoCapture());
    ui.lineEditAutoCapture->setEnabled(CMainIni::isAutoCapture());
    ui.lineEditAutoCapture->setValue(CMainIni::GetAutoCaptureTime());

    ui.checkBoxForbidChange->setChecked(CMainIni::isForbidChange());
    ui.checkBoxBitRate->setChecked(CMainIni::isShowBitRate());
    ui.checkBoxAutoSyncSystemTime->setChecked(CMainIni::GetAutoSyncSystemTime());

    ui.lineEditStartIp->setText(QString::number(CMainIni::GetModifyStartIp()));
    ui.lineEditEndIp->setText(QString::number(CMainIni::GetModifyEndIp()));
    ui.lineEditLogPath->setText(CMainIni::GetLogExportPath());
}

void CSysBaseConfig::onApply()
{
    if (!CRightCheck::allows(CRightsTable::ClientPaths))
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Fetched once for the remembered login further down, which needs the name, the password and
    // the login type.
    const Tavu_UserInfo user = CLocalUser::record();
    const bool bCustomZoom = ui.checkBoxCustomZoom->isChecked();
    const int nZoom = ui.comboBoxCustomZoom->currentIndex();
    const bool bAutoCapture = ui.checkBoxAutoCapture->isChecked();
    const int nCaptureSeconds = ui.lineEditAutoCapture->value();

    CMainIni::SetShowBitRate(ui.checkBoxBitRate->isChecked());
    CMainIni::SetForbidChange(ui.checkBoxForbidChange->isChecked());
    // Text that is not a number is stored as 0 here and in the next line.
    CMainIni::SetModifyStartIp(ui.lineEditStartIp->text().toInt());
    CMainIni::SetModifyEndIp(ui.lineEditEndIp->text().toInt());

    // The two values above stay stored when the interval is refused.
    if (nCaptureSeconds < 30) {
        // 30 itself is accepted, in spite of the wording. Returning here leaves everything below
        // unstored, including the paths and the language.
        FancyMessageBox::showMessage(tr("Auto capture time interval must be more than 30 seconds"));
        return;
    }
    CMainIni::EnableAutoCapture(bAutoCapture);
    CMainIni::SetAutoCaptureTime(nCaptureSeconds);
    // Sent on every Apply that gets this far, changed or not, so the receiver has both values
    // together.
    emit sig_autoCapture(bAutoCapture, nCaptureSeconds);

    const QString file = CLocalUser::settingsFile();
    // Worked out before the file is tested, because the log manager below needs the number even
    // when there is no user settings file.
    const int nDays = logDaysOfIndex(ui.comboBoxLogRetentionTime->currentIndex());
    if (!file.isEmpty()) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("Monitor/AutoStream", ui.checkBoxAutoSelectStream->isChecked());
        settings.setValue("System/LogSavingdays", nDays);
    }
    CSqlLogManager::Instance()->SetLogMaxSaveDays(nDays);
    CMainIni::SetMaxAlarmInfoNum(alarmNumberOfIndex(ui.comboBoxAlarmInfoNum->currentIndex()));

    // The comparison must come before SetFluencyLevel, which overwrites the old level. The library
    // is told only when the level differs.
    const int nLevel = ui.comboBoxFluencyLevel->currentData().toInt();
    if (nLevel != CMainIni::GetFluencyLevel())
        logic->setFluencyLevel(nLevel);
    CMainIni::SetFluencyLevel(nLevel);

    CMainIni::SetPlaybackDownloadFormat(ui.comboBoxPlaybackDownFormat->currentIndex());
    CMainIni::SetRecordFormat(ui.comboBoxRecordFormat->currentIndex());
    CMainIni::SetAutoSyncSystemTime(ui.checkBoxAutoSyncSystemTime->isChecked());
    // restartApplication reads this key back from the user's settings to decide whether the
    // preview is saved.
    if (!file.isEmpty())
        QSettings(file, QSettings::IniFormat)
            .setValue("Monitor/ResumePreview", ui.checkBoxResumeLastPreviewStatus->isChecked());

    // The pickers only changed the text in the fields; the chosen folders take effect here.
    logic->setCapturePath(ui.lineEditPicturePath->text());
    logic->setDownloadPath(ui.lineEditDownloadPath->text());
    logic->setAlarmRecordPath(ui.lineEditAlarmRecordPath->text());
    CMainIni::SetLogExportPath(ui.lineEditLogPath->text());

    CMainIni::setShowWizard(ui.checkBoxShowWizard->isChecked());
    // An unticked "remember" keeps no password.
    const bool bRemember = ui.checkBoxRememberPassword->isChecked();
    CMainIni::setAutoLogin(ui.checkBoxAutoLogin->isChecked());
    CMainIni::setSavePassword(bRemember);
    const QString strUser = CRecordText::read(user.szUserName);
    if (bRemember) {
        // A library that does not hand out the password leaves the one remembered at login.
        const QString strPassword = CRecordText::read(user.szPassword);
        // When the password reads empty and the name is the same, the stored text is handed back
        // as it stands. Passing it through EncryptRememberedPassword again would encrypt it twice.
        // In the other cases the password just read is encrypted.
        sUserinfo remembered;
        CMainIni::currentUser(remembered);
        CMainIni::setUser(strUser,
                          strPassword.isEmpty() && remembered.strUserName == strUser
                              ? remembered.strPassword
                              : EncryptRememberedPassword(strPassword),
                          user.nLoginType);
    } else {
        // Name and login type are kept from the stored entry and only the password is emptied.
        sUserinfo remembered;
        CMainIni::currentUser(remembered);
        CMainIni::setUser(remembered.strUserName, QString(), remembered.nType);
    }
    CMainIni::setAutoRealPlay(ui.checkBoxStartRealplay->isChecked());
    CMainIni::setAutoConnectDevice(ui.checkBoxAutoConnect->isChecked());

    const QString strLanguage = ui.comboBoxLanguage->currentData().toString();
    const bool bAlarmTips = ui.checkBoxShowAlarmTips->isChecked();
    // Compares the form with the stored values, so it has to run before the four setters below.
    // When all four agree, there is nothing left to store.
    const bool bRestart = strLanguage != CMainIni::currentLanguage() || bAlarmTips != CMainIni::isShowAlarmTips()
        || nZoom != CMainIni::GetZoomMultiple() || bCustomZoom != CMainIni::isCustomZoom();
    if (!bRestart) {
        FancyMessageBox::showMessage(tr("Success!"));
        return;
    }

    // Stored before the question is asked, so answering No keeps the new values and only leaves
    // out the restart.
    CMainIni::setLanguage(strLanguage);
    CMainIni::setShowAlarmTips(bAlarmTips);
    CMainIni::SetCustomZoom(nZoom);
    CMainIni::EnableCustomZoom(bCustomZoom);
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to restart this application immediately?"), tr("Yes"),
                                             tr("No"), QString(), 0, -1);
    if (answer != 0)
        return;
    restartApplication();
}

// Saves the live view state first, then the preview too if the user's settings ask for it. The
// mark is read from the settings rather than from the check box, so onApply must have stored it
// already.
void CSysBaseConfig::restartApplication()
{
    CMainTabBar::storeLiveViewState();
    const QString folder = CLocalUser::folder();
    const QString settings = CUserFolder::settingsFile(folder);
    if (!settings.isEmpty()
        && QSettings(settings, QSettings::IniFormat)
               .value(QStringLiteral("Monitor/ResumePreview"), false)
               .toBool())
        save_resume_preview(folder);
    // This only ends the event loop. The code that called exec() gets RestartExitCode and has to
    // do the actual restart.
    QCoreApplication::exit(CAppStartup::RestartExitCode);
}

// Puts the defaults on the form, and most of them wait for Apply. Log days, alarm number, fluency
// level and time synchronisation are exceptions, passed on or stored right here, so leaving the
// page without Apply does not undo them.
void CSysBaseConfig::onSettingDefault()
{
    ui.comboBoxLogRetentionTime->setCurrentIndex(0);
    ui.comboBoxAlarmInfoNum->setCurrentIndex(0);

    const QString file = CLocalUser::settingsFile();
    if (!file.isEmpty()) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("System/LogSavingdays", 30);
        // Reads the number from the visible text of index 0, selected above, which gives 30000. A
        // translation of that entry must stay plain digits, as "30,000" would read as 0.
        settings.setValue("System/MaxAlarmInfoNum", ui.comboBoxAlarmInfoNum->currentText().toInt());
    }
    CSqlLogManager::Instance()->SetLogMaxSaveDays(30);

    // The folders are only proposed in the fields; onApply hands them to CGlobalLogic and
    // CMainIni.
    const QString folder = CLocalUser::folder();
    ui.lineEditPicturePath->setText(folder + QStringLiteral("/pictures"));
    ui.lineEditDownloadPath->setText(folder + QStringLiteral("/downloads"));
    ui.lineEditAlarmRecordPath->setText(folder + QStringLiteral("/AlarmRecord"));

    selectDefaultLanguage();

    ui.checkBoxCustomZoom->setChecked(false);
    // The list goes back to the stored multiple rather than to index 0, so resetting does not by
    // itself count as a zoom change in onApply.
    ui.comboBoxCustomZoom->setCurrentIndex(CMainIni::GetZoomMultiple());
    ui.comboBoxCustomZoom->setEnabled(false);

    ui.checkBoxAutoCapture->setChecked(false);
    ui.checkBoxBitRate->setChecked(false);
    ui.checkBoxForbidChange->setChecked(false);
    // No slot undoes these lines: only a ticked auto-start or resume box ticks others, and both
    // are unticked here.
    ui.checkBoxAutoStartApp->setChecked(false);
    ui.checkBoxResumeLastPreviewStatus->setChecked(false);
    ui.checkBoxAutoSelectStream->setChecked(false);
    ui.checkBoxAutoConnect->setChecked(true);
    ui.checkBoxStartRealplay->setChecked(false);
    ui.checkBoxShowAlarmTips->setChecked(true);
    ui.checkBoxShowWizard->setChecked(false);
    ui.checkBoxAutoLogin->setChecked(false);
    ui.checkBoxRememberPassword->setChecked(false);

    ui.lineEditAutoCapture->setValue(60);
    ui.lineEditStartIp->setText(QStringLiteral("101"));
    ui.lineEditEndIp->setText(QStringLiteral("255"));

    // Looks for the level in the item data: 4 is "Middle", at index 3.
    ui.comboBoxFluencyLevel->setCurrentIndex(ui.comboBoxFluencyLevel->findData(4));
    ui.comboBoxPlaybackDownFormat->setCurrentIndex(0);
    ui.comboBoxRecordFormat->setCurrentIndex(0);
    // As in onApply, the old level has to be compared before it is overwritten.
    if (CMainIni::GetFluencyLevel() != 4)
        CGlobalLogic::Instance()->setFluencyLevel(4);
    CMainIni::SetFluencyLevel(4);

    ui.checkBoxAutoSyncSystemTime->setChecked(true);
    CMainIni::SetAutoSyncSystemTime(ui.checkBoxAutoSyncSystemTime->isChecked());

    ui.lineEditLogPath->setText(folder + QStringLiteral("/log"));
}

void CSysBaseConfig::onShowWizard() {}

// Common to the folder buttons. The dialog opens at the current folder, or at /home when the field
// is empty, and the result goes into the field only.
void CSysBaseConfig::pickFolder(QLineEdit* edit, int nMaxLength, const QString& strTooLong)
{
    const QString start = edit->text().isEmpty() ? QStringLiteral("/home") : edit->text();
    const QString folder = CSeams::get().chooseFolder(this, tr("Open Directory"), start);
    // An empty answer means no folder was chosen, and the field keeps its text.
    if (folder.isEmpty())
        return;
    // A limit of 0 or less switches the check off. A folder exactly as long as the limit is
    // accepted. The length counts QString characters, not bytes on disk.
    if (nMaxLength > 0 && folder.size() > nMaxLength) {
        FancyMessageBox::showMessage(strTooLong);
        return;
    }
    edit->setText(folder);
}

void CSysBaseConfig::onOpenFilePath()
{
    pickFolder(ui.lineEditPicturePath);
}

void CSysBaseConfig::onOpenLogFilePath()
{
    pickFolder(ui.lineEditLogPath);
}

// Passes a length limit, as the plate folder does; the picture, log and alarm record pickers pass
// only their field.
void CSysBaseConfig::onOpenDownloadFilePath()
{
    pickFolder(ui.lineEditDownloadPath, MaxFolderLength,
               tr("Download path is too long, please reset the download path"));
}

void CSysBaseConfig::onAlarmRecordFilePath()
{
    pickFolder(ui.lineEditAlarmRecordPath);
}

void CSysBaseConfig::onOpenPlateFilePath()
{
    pickFolder(ui.lineEditPlatePicturePath, MaxFolderLength, tr("Plate path is too long, please reset the plate path"));
}

// Automatic login relies on a remembered password, and automatic start on automatic login, so both
// go off with it. The calls cannot loop, since an unchanged box emits nothing.
void CSysBaseConfig::onCheckRememberPswStateChanged(int nState)
{
    if (nState != Qt::Checked) {
        ui.checkBoxAutoStartApp->setChecked(false);
        ui.checkBoxAutoLogin->setChecked(false);
    }
}

// The middle of the chain: without automatic login there is no automatic start, but the remembered
// password stays.
void CSysBaseConfig::onCheckAutoLoginStateChanged(int nState)
{
    if (nState != Qt::Checked)
        ui.checkBoxAutoStartApp->setChecked(false);
}

// Resuming the preview needs connected devices. Together with the next slot this rules out resume
// ticked with auto-connect unticked.
void CSysBaseConfig::onCheckAutoConnectStateChanged(int nState)
{
    if (nState != Qt::Checked)
        ui.checkBoxResumeLastPreviewStatus->setChecked(false);
}

// Unticking resume leaves auto-connect alone, as connecting without resuming is a valid choice.
void CSysBaseConfig::onCheckResumeLastPreviewStatusStateChanged(int nState)
{
    if (nState == Qt::Checked)
        ui.checkBoxAutoConnect->setChecked(true);
}

// Goes the other way along the chain: ticking automatic start ticks what it needs. The slots of
// the two boxes act only on unticking, so nothing bounces back.
void CSysBaseConfig::onCheckAutoStartAppStateChanged(int nState)
{
    if (nState == Qt::Checked) {
        ui.checkBoxRememberPassword->setChecked(true);
        ui.checkBoxAutoLogin->setChecked(true);
    }
}

// Only the field is locked. Its value stays, and onApply stores it even while automatic capture is
// off.
void CSysBaseConfig::onAutoCaptureStateChanged(int nState)
{
    ui.lineEditAutoCapture->setEnabled(nState == Qt::Checked);
}

// The selection stays when the list is locked, and onApply still compares its index with the
// stored zoom.
void CSysBaseConfig::onCustomZoomStateChanged(int nState)
{
    ui.comboBoxCustomZoom->setEnabled(nState == Qt::Checked);
}
