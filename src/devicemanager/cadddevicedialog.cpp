/*
 * Adds a device or changes an existing one, depending on whether the constructor got a positive
 * device ID. The constructor builds the form, loads the stored record when editing, and then sets
 * the groups and the visible fields. OK runs commit, which checks the input, calls addDevice or
 * editDevice, and reports the outcome in a message box. The dialog closes as accepted only if
 * commit returns true, so a refused entry can be corrected in place.
 */
#include "devicemanager/cadddevicedialog.h"

#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "widgets/ccapslocktipslineedit.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <vector>

namespace {
// Text fields of the device record hold 63 bytes and a terminator.
constexpr int kFieldBytes = 63;

// An address made of digits and dots only is meant as an IPv4 address and must be one: four parts
// of 0 to 255. Anything else with a letter in it is a domain name, which the library resolves.
bool addDialogAddressIsValid(const QString& strAddress)
{
    // Both patterns are static, so they are built once.
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    static const QRegularExpression dottedQuad(
        QStringLiteral("^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
    return !numeric.match(strAddress).hasMatch() || dottedQuad.match(strAddress).hasMatch();
}
} // namespace

CAddDeviceDialog::CAddDeviceDialog(QWidget* parent, long lDeviceID)
    : CDialogWidget(parent, lDeviceID > 0 ? tr("Modify Device") : tr("Add Device"))
    , m_lDeviceID(lDeviceID)
    , m_bEdit(lDeviceID > 0)
{
    setObjectName("BoxDialog_CAddDeviceDialog");
    const float scale = CMainIni::GetGuiScale();

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_pModeCombo = new QComboBox(body);
    // The constructor selects by position when editing, 0 for address and 1 for cloud ID, so the
    // order of these two items matters. Other code reads the mode from the item data.
    m_pModeCombo->addItem(tr("IP/Domain"), int(Mode_Address));
    m_pModeCombo->addItem(tr("Cloud ID"), int(Mode_CloudID));
    form->addRow(tr("Add Mode"), m_pModeCombo);

    m_pNameEdit = new QLineEdit(body);
    form->addRow(tr("Device Name"), m_pNameEdit);

    m_pAddressLabel = new QLabel(tr("IP/Domain"), body);
    m_pAddressEdit = new QLineEdit(body);
    form->addRow(m_pAddressLabel, m_pAddressEdit);

    m_pPortLabel = new QLabel(tr("Port"), body);
    m_pPortSpin = new QSpinBox(body);
    m_pPortSpin->setRange(1, 65535);
    const int defaultPort = CMainIni::DeviceDefaultPort().toInt();
    // Text that is not a number converts to 0 and so falls back to 34567, as does a configured
    // port such as 70000.
    m_pPortSpin->setValue(defaultPort > 0 && defaultPort <= 65535 ? defaultPort : 34567);
    form->addRow(m_pPortLabel, m_pPortSpin);

    m_pCloudIDLabel = new QLabel(CMainIni::_CloudName.isEmpty() ? tr("Cloud ID") : CMainIni::_CloudName, body);
    m_pCloudIDEdit = new QLineEdit(body);
    form->addRow(m_pCloudIDLabel, m_pCloudIDEdit);

    m_pUserEdit = new QLineEdit(CMainIni::DeviceDefaultUser(), body);
    form->addRow(tr("User Name"), m_pUserEdit);
    m_pPasswordEdit = new CCapsLockTipsLineEdit(body);
    m_pPasswordEdit->setObjectName(QStringLiteral("Password"));
    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordEdit->setText(CMainIni::DeviceDefaultPwd());
    form->addRow(tr("Password"), m_pPasswordEdit);

    m_pGroupCombo = new QComboBox(body);
    form->addRow(tr("Group"), m_pGroupCombo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), body);
    ok->setObjectName("CommonPushButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), body);
    cancel->setObjectName("CommonPushButton");
    for (QPushButton* b : {ok, cancel})
        b->setFixedSize(int(80 * scale), int(25 * scale));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    addMainWidget(body);

    connect(ok, &QPushButton::clicked, this, &CAddDeviceDialog::onBtnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the items and fields exist. Adding the first item already changes the
    // current index, and onModeChanged would then use labels not yet created.
    connect(m_pModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddDeviceDialog::onModeChanged);

    // Stays 0 when adding; if no group has that ID, fillGroups selects the first one.
    long group = 0;
    if (m_bEdit) {
        Tavu_DeviceInfo info;
        if (CGlobalLogic::Instance()->getDeviceInfo(m_lDeviceID, &info) > 0) {
            // Login types 0, 5 and -1 are edited by address and port, the others by cloud ID.
            const bool byAddress = info.nLoginType == 0 || info.nLoginType == 5 || info.nLoginType == -1;
            m_pModeCombo->setCurrentIndex(byAddress ? 0 : 1);
            m_pNameEdit->setText(CRecordText::read(info.szDevName));
            m_pAddressEdit->setText(CRecordText::read(info.szIP));
            // A stored port outside the range leaves the default in the box; setValue would
            // otherwise clamp it, turning 0 into 1.
            if (info.nPort >= 1 && info.nPort <= 65535)
                m_pPortSpin->setValue(info.nPort);
            QString serial = CRecordText::read(info.szSerialNo);
            // The suffix is one underscore and twelve zeros, 13 characters, so "ABC_000000000000"
            // is shown as "ABC". commit appends it again for login type 2.
            if (info.nLoginType == 2 && serial.endsWith("_000000000000"))
                serial.chop(13);
            m_pCloudIDEdit->setText(serial);
            m_pUserEdit->setText(CRecordText::read(info.szUserName));
            m_pPasswordEdit->setText(CRecordText::read(info.szPassword));
            // Wipes the password from the local record once the edit field has its copy. Unlike a
            // plain memset, this call is not optimised away.
            OPENSSL_cleanse(info.szPassword, sizeof info.szPassword);
            group = info.lGroupID;
        }
        // The way a device logs in is fixed when it is added.
        m_pModeCombo->setEnabled(false);
    }
    fillGroups(group);
    // Called directly because a mode left at index 0 emits no change signal, and both sets of
    // fields would stay visible.
    onModeChanged(m_pModeCombo->currentIndex());
}

// The IDs are stored and searched as qlonglong, so the variants compare alike whatever the width
// of long. An unknown ID selects the first entry. With no groups at all the index stays -1, which
// commit refuses.
void CAddDeviceDialog::fillGroups(long lSelectedGroup)
{
    m_pGroupCombo->clear();
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups())
        m_pGroupCombo->addItem(CRecordText::read(group.szGroupName), QVariant::fromValue<qlonglong>(group.lGroupID));
    const int index = m_pGroupCombo->findData(QVariant::fromValue<qlonglong>(lSelectedGroup));
    m_pGroupCombo->setCurrentIndex(index >= 0 ? index : 0);
}

void CAddDeviceDialog::onModeChanged(int nIndex)
{
    const bool byAddress = m_pModeCombo->itemData(nIndex).toInt() == Mode_Address;
    m_pAddressLabel->setVisible(byAddress);
    m_pAddressEdit->setVisible(byAddress);
    m_pPortLabel->setVisible(byAddress);
    m_pPortSpin->setVisible(byAddress);
    m_pCloudIDLabel->setVisible(!byAddress);
    m_pCloudIDEdit->setVisible(!byAddress);
}

// Shows its own message, so callers only have to stop on false. Text of spaces alone counts as
// empty, but only for a required field.
bool CAddDeviceDialog::checkText(const QString& strText, const QString& strField, bool bRequired)
{
    if (bRequired && strText.trimmed().isEmpty()) {
        FancyMessageBox::showMessage(tr("%1 cannot be empty").arg(strField));
        return false;
    }
    // Counts encoded bytes, not characters, because the record field is measured in bytes: 63 pass
    // and 64 do not, and a character outside ASCII may take more than one.
    if (strText.toLocal8Bit().size() > kFieldBytes) {
        FancyMessageBox::showMessage(tr("%1 is too long").arg(strField));
        return false;
    }
    return true;
}

// Returns true only when the device was added or changed. The checks stop at the first failure, so
// the user sees one message at a time, and nothing is sent before all of them pass.
bool CAddDeviceDialog::commit()
{
    const int mode = m_pModeCombo->currentData().toInt();
    const QString name = m_pNameEdit->text().trimmed();
    const QString address = m_pAddressEdit->text().trimmed();
    const QString cloudID = m_pCloudIDEdit->text().trimmed();
    // User name and password are not trimmed, unlike the other texts, since spaces may belong to
    // them.
    const QString user = m_pUserEdit->text();
    const QString password = m_pPasswordEdit->text();
    const long group = long(m_pGroupCombo->currentData().toLongLong());

    if (!checkText(name, tr("Device Name"), true))
        return false;
    if (mode == Mode_Address && !checkText(address, tr("IP/Domain"), true))
        return false;
    if (mode == Mode_Address && !addDialogAddressIsValid(address)) {
        FancyMessageBox::showMessage(tr("Please input a valid IP address"));
        return false;
    }
    // The length is checked with the 13-byte suffix attached, which leaves 50 bytes for the ID.
    // The joined text can't be empty, so emptiness is tested separately below.
    if (mode == Mode_CloudID && !checkText(cloudID + "_000000000000", tr("Cloud ID"), false))
        return false;
    if (mode == Mode_CloudID && cloudID.isEmpty()) {
        FancyMessageBox::showMessage(tr("%1 cannot be empty").arg(tr("Cloud ID")));
        return false;
    }
    if (!checkText(user, tr("User Name"), true) || !checkText(password, tr("Password"), false))
        return false;
    if (m_pGroupCombo->currentIndex() < 0) {
        FancyMessageBox::showMessage(tr("Please select a group"));
        return false;
    }

    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (!m_bEdit) {
        const QString serial = mode == Mode_CloudID ? QString("%1_000000000000").arg(cloudID) : QString();
        const long result = logic->addDevice(group, mode, address, m_pPortSpin->value(), serial, user, password,
                                             name, 0, 1, 2, 2);
        // A positive result is the new device's ID; zero or less is an error code for parseError.
        if (result <= 0) {
            FancyMessageBox::showMessage(tr("Add Device") + " " + CGlobalLogic::parseError(int(result)));
            return false;
        }
        m_lDeviceID = result;
        FancyMessageBox::showMessage(tr("Add Device") + " " + CGlobalLogic::parseError(1));
        return true;
    }

    // The record is read afresh and only the edited fields are replaced, so settings this dialog
    // does not show go back unchanged.
    Tavu_DeviceInfo info;
    const int read = logic->getDeviceInfo(m_lDeviceID, &info);
    if (read <= 0) {
        FancyMessageBox::showMessage(tr("Modify Device") + " " + CGlobalLogic::parseError(read));
        return false;
    }
    CRecordText::write(info.szDevName, name);
    // Only the fields of the visible mode are written; the address or serial number of the other
    // mode keeps its stored value.
    if (mode == Mode_Address) {
        CRecordText::write(info.szIP, address);
        info.nPort = m_pPortSpin->value();
    } else {
        // The suffix goes back only for login type 2, mirroring the constructor. Other types store
        // the ID as typed.
        CRecordText::write(info.szSerialNo,
                           info.nLoginType == 2 ? QString("%1_000000000000").arg(cloudID) : cloudID);
    }
    CRecordText::write(info.szUserName, user);
    CRecordText::write(info.szPassword, password);
    info.lGroupID = group;
    const long result = logic->editDevice(m_lDeviceID, &info);
    // Must come after editDevice, which needs the password in the record.
    OPENSSL_cleanse(info.szPassword, sizeof info.szPassword);
    // Reports success and failure alike; only the return value decides whether the dialog closes.
    FancyMessageBox::showMessage(tr("Modify Device") + " " + CGlobalLogic::parseError(int(result)));
    return result > 0;
}

void CAddDeviceDialog::onBtnOK()
{
    if (commit())
        accept();
}
