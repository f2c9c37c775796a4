/*
 * Offers to add the devices found by the LAN search after a countdown, or to go on by hand, and
 * then asks for the device manager page. onNext checks the rights, stores the address modification
 * choice in the user's settings file and runs the countdown as a modal loop. The countdown's
 * timeout calls onAddAllNearbyDevice, which reads that choice back, adds a device for each search
 * row and removes the rows it added. Event loops run inside both slots, so each holds a busy flag
 * against re-entry and a QPointer that tells whether the dialog still exists.
 */
#include "shell/cwizarddlg.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "core/cuserfolder.h"
#include "widgets/cwaitingwidget.h"
#include "ui_cwizarddlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>

#include <cstring>

namespace {
constexpr int kDeviceManager = 6;
constexpr int kSearchModel = 5;
constexpr int kGroupColumn = 4;
// Roles of the LAN search model's rows.
constexpr int kRoleAddress = 266;
constexpr int kRolePort = 267;
constexpr int kRoleSerial = 268;
constexpr int kRoleSearchId = 269;
constexpr int kRoleVendor = 270;
constexpr int kRoleUser = 274;
constexpr int kRolePassword = 275;
constexpr int kRoleGroupId = 278;
const char* const kAutoModifyIp = "System/automodifyip";
} // namespace

CWizardDlg::CWizardDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(new Ui::CWizardDlg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WizardDlg"));

    setFixedSize(scaled(500), scaled(300));
    ui->gridLayout_2->setContentsMargins(scaled(40), scaled(40), scaled(40), scaled(40));
    ui->gridLayout_2->setVerticalSpacing(scaled(30));
    ui->gridLayout->setContentsMargins(0, scaled(20), 0, scaled(30));
    ui->gridLayout->setHorizontalSpacing(scaled(15));
    ui->gridLayout->setVerticalSpacing(scaled(15));
    ui->horizontalLayout->setSpacing(scaled(15));
    ui->radioButtonAutoAdd->setFixedHeight(scaled(30));
    ui->radioButtonManualAdd->setFixedHeight(scaled(30));
    ui->checkBoxDontShow->setFixedHeight(scaled(30));
    ui->toolButtonNext->setFixedSize(scaled(75), scaled(25));
    ui->toolButtonCancel->setFixedSize(scaled(75), scaled(25));

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->toolButtonNext->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));

    // Built once with no parent and owned by the unique_ptr, so hiding the wizard does not hide
    // the countdown with it.
    m_pWaiting.reset(new CWaitingWidget(CMainIni::wizardShownTime(),
                                        tr("Please wait for the program to automatically add nearby devices")));
    connect(m_pWaiting.get(), &CWaitingWidget::sig_timeout, this, &CWizardDlg::onAddAllNearbyDevice);

    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &QDialog::accept);
    connect(ui->toolButtonNext, &QToolButton::clicked, this, &CWizardDlg::onNext);
    connect(ui->checkBoxDontShow, &QCheckBox::stateChanged, this, &CWizardDlg::onNextDontShowStateChanged);

    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect geometry = screen->geometry();
        move((geometry.width() - width()) / 2, (geometry.height() - height()) / 2);
    }
}

CWizardDlg::~CWizardDlg()
{
    if (m_pWaiting)
        m_pWaiting->stop();
}

void CWizardDlg::SetSwitchVisible(bool bVisible)
{
    ui->checkBoxDontShow->setVisible(bVisible);
}

void CWizardDlg::onNextDontShowStateChanged(int state)
{
    CMainIni::setShowWizard(state != Qt::Checked);
}

// The countdown is ended first because its modal loop may still be running inside onNext, which
// goes on only when exec() returns.
void CWizardDlg::reject()
{
    if (m_pWaiting && m_pWaiting->isCounting())
        m_pWaiting->reject();
    QDialog::reject();
}

QString CWizardDlg::userSettingsFile(bool bCreate)
{
    Tavu_UserInfo user;
    // Zeroed so that the name is never read from indeterminate bytes, whatever getCurrentUser
    // fills in.
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getCurrentUser(&user);
    const QString name = CRecordText::read(user.szUserName);
    return CUserFolder::settingsFile(bCreate ? CUserFolder::ensure(name) : CUserFolder::path(name));
}

void CWizardDlg::onNext()
{
    // The countdown runs a modal loop: a second press must not start another one.
    if (m_bInNext)
        return;
    // Either way ends with devices added on the device manager page, and the automatic way lets the
    // library change the devices' addresses: a user without those rights is told so before anything
    // happens, and the wizard stays as it is.
    if (!CRightCheck::allows(CRightsTable::DeviceEdit)
        || (ui->radioButtonAutoAdd->isChecked() && !CRightCheck::allows(CRightsTable::DeviceAddress)))
        return;
    m_bInNext = true;
    // The message box and the countdown both run event loops in which the dialog can be deleted.
    // After each of them self is tested before a member is touched.
    QPointer<CWizardDlg> self(this);

    if (ui->radioButtonAutoAdd->isChecked()) {
        const int answer = CMessageBox::warning(QApplication::activeWindow(), tr("Prompt"),
                                                tr("This operation may modify the device's IP address,whether to continue?"),
                                                tr("Yes"), tr("No"), QString(), 0, -1);
        if (!self)
            return;
        // Button 0 is Yes. Any other answer, -1 for a dismissed box included, closes the wizard
        // without adding devices, but the device manager page is still asked for below.
        if (answer != 0) {
            accept();
        } else {
            const QString file = userSettingsFile(true);
            if (file.isEmpty()) {
                qWarning("CWizardDlg: no settings folder for the logged-in user");
            } else {
                // Must be stored before the countdown starts, because onAddAllNearbyDevice reads
                // the value back from this file. The QSettings object ends with this block, which
                // writes the value out.
                QSettings settings(file, QSettings::IniFormat);
                settings.setValue(QLatin1String(kAutoModifyIp), true);
            }
            CGlobalLogic::Instance()->enableAutoModDeviceIP(true);
            hide();
            m_pWaiting->start();
            m_pWaiting->exec();
            if (!self)
                return;
        }
    } else if (ui->radioButtonManualAdd->isChecked()) {
        hide();
    }
    m_bInNext = false;
    emit sig_action(kDeviceManager);
}

// Tries up to three cells and takes the first that holds a valid group id. With 6 columns these
// are columns 4, 5 and 0. Validity is tested, not the number, so a stored id of 0 is accepted and
// does not trigger the next fallback.
int CWizardDlg::searchRowGroupId(const QStandardItemModel* model, int row)
{
    if (!model)
        return 0;
    QStandardItem* group = model->item(row, kGroupColumn);
    if (!group || !group->data(kRoleGroupId).isValid())
        group = model->item(row, model->columnCount() - 1);
    if (!group || !group->data(kRoleGroupId).isValid())
        group = model->item(row, 0);
    return group ? group->data(kRoleGroupId).toInt() : 0;
}

void CWizardDlg::onAddAllNearbyDevice()
{
    // Adding lets the event loop run between devices; a second run must not start meanwhile.
    if (m_bAdding)
        return;
    QStandardItemModel* model = CModelManager::Instance()->getModel(kSearchModel);
    if (!model)
        return;
    m_bAdding = true;
    QPointer<CWizardDlg> self(this);
    // The model belongs to CModelManager and not to the wizard, so it is watched separately from
    // the dialog.
    QPointer<QStandardItemModel> guard(model);

    const QString file = userSettingsFile(false);
    const bool autoModify = !file.isEmpty() && QSettings(file, QSettings::IniFormat).value(kAutoModifyIp, false).toBool();

    const int count = model->rowCount();
    int row = 0;
    // i limits the run to the rows present at the start, while row points at the next one to try.
    // With rows A, B, C, adding A removes it and row returns to 0, now B; if B fails it stays and
    // row moves to 1, now C. Each is tried once, and rows found meanwhile are left alone.
    for (int i = 0; i < count; ++i, ++row) {
        if (!guard || row >= guard->rowCount())
            break;
        QStandardItem* first = guard->item(row, 0);
        if (!first)
            continue;
        const QString address = first->data(kRoleAddress).toString();
        const int port = first->data(kRolePort).toInt();
        // Serial and search id joined by an underscore: "A1" and "7" give "A1_7".
        const QString identity = first->data(kRoleSerial).toString() + QLatin1Char('_') +
                                 first->data(kRoleSearchId).toString();
        const int vendor = first->data(kRoleVendor).toInt();
        const QString user = first->data(kRoleUser).toString();
        const QString password = first->data(kRolePassword).toString();
        const int group = searchRowGroupId(guard, row);

        const long id = CGlobalLogic::Instance()->addDevice(group, -1, address, port, identity, user, password,
                                                            address, vendor, autoModify ? 0 : 1, 0, 1);
        // A refused add is refused for every row: said once, and the rows stay.
        if (id < 0 && CRightCheck::refused(int(id)))
            break;
        // The model may have changed during addDevice, so the row is removed only if it still
        // holds the item that was read. Otherwise another device's row would be lost.
        if (id > 0 && guard && row < guard->rowCount() && guard->item(row, 0) == first) {
            guard->removeRow(row);
            --row;
            // The found-device count of the device manager counts the rows not yet added.
            CModelManager::Instance()->setTheDeviceNum(DeviceNum_Searched, -1);
        }
        // Keeps the interface alive between devices. The dialog may be deleted here, and then even
        // m_bAdding must not be written.
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    m_bAdding = false;
}
