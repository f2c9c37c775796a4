/*
 * Takes a source's values in through InitAddDevInfo or InitEditDevInfo, shows them in the form and
 * checks them when OK is pressed. The members are the only store the getters read; InitUI copies
 * them to the widgets and OnOK copies the widgets back. OnOK writes all six members together after
 * the last check, so a refused entry or a cancel leaves the values that were put in.
 */
#include "deviceconfig/channels/caiboxconfigdlg.h"
#include "ui_caiboxconfigdlg.h"

#include "widgets/cboxdialoglook.h"
#include "widgets/fancymessagebox.h"

#include <QHostAddress>
#include <QShowEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QString kDlgPrivate = QStringLiteral("PRIVATE");
const QString kDlgOnvif = QStringLiteral("ONVIF");

// A dotted IPv4 address of four numbers 0 to 255.
bool isDottedIPv4(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    if (!form.match(text).hasMatch())
        return false;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

CAIBoxConfigDlg::CAIBoxConfigDlg(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CAIBoxConfigDlg)
{
    ui->setupUi(this);
    // Placed once, when built; a show does not move it again.
    CBoxDialogLook::centreOnScreen(this);
    // The order counts: InitUI and OnOK take index 0 as PRIVATE and 1 as ONVIF.
    ui->comboBox_Protocol->addItem(kDlgPrivate);
    ui->comboBox_Protocol->addItem(kDlgOnvif);
    ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
    // The validators only keep other characters out while typing; ranges are left to OnOK, where
    // an empty field fails in toInt.
    const QRegularExpression digits(QStringLiteral("[0-9]+$"));
    ui->lineEdit_ChannelNo->setValidator(new QRegularExpressionValidator(digits, ui->lineEdit_ChannelNo));
    ui->lineEdit_Port->setValidator(new QRegularExpressionValidator(digits, ui->lineEdit_Port));
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &CAIBoxConfigDlg::OnCancel);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &CAIBoxConfigDlg::OnOK);
}

CAIBoxConfigDlg::~CAIBoxConfigDlg()
{
    delete ui;
}

void CAIBoxConfigDlg::showEvent(QShowEvent* event)
{
    if (event->type() == QEvent::Show)
        iniDlg();
}

// A new source takes the same path as an edited one, starting from channel 0 (shown as 1), user
// "admin" and an empty password.
void CAIBoxConfigDlg::InitAddDevInfo(QString ip, QString protocol, int port)
{
    InitEditDevInfo(ip, protocol, port, 0, QStringLiteral("admin"), QString());
}

void CAIBoxConfigDlg::InitEditDevInfo(QString ip, QString protocol, int port, int channelNo, QString userName,
                                      QString passWord)
{
    m_strIP = ip;
    m_strProtocol = protocol;
    m_nPort = port;
    m_nChannelNo = channelNo;
    m_strUserName = userName;
    m_strPassWord = passWord;
    InitUI();
}

void CAIBoxConfigDlg::InitUI()
{
    ui->lineEdit_DeviceIP->setText(m_strIP);
    ui->lineEdit_Password->setText(m_strPassWord);
    ui->lineEdit_Port->setText(QString::number(m_nPort));
    ui->lineEdit_ChannelNo->setText(QString::number(m_nChannelNo + 1));
    ui->lineEdit_UserName->setText(m_strUserName);
    // A protocol that is neither name leaves the box's present choice, and OnOK then hands that
    // choice back.
    if (m_strProtocol == kDlgPrivate)
        ui->comboBox_Protocol->setCurrentIndex(0);
    else if (m_strProtocol == kDlgOnvif)
        ui->comboBox_Protocol->setCurrentIndex(1);
}

void CAIBoxConfigDlg::OnOK()
{
    const QString ip = ui->lineEdit_DeviceIP->text().trimmed();
    if (!isDottedIPv4(ip)) {
        FancyMessageBox::showMessage(tr("Please input a valid IP address"));
        return;
    }
    bool ok = false;
    const int port = ui->lineEdit_Port->text().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        FancyMessageBox::showMessage(tr("The port must be between 1 and 65535"));
        return;
    }
    const int channel = ui->lineEdit_ChannelNo->text().toInt(&ok);
    if (!ok || channel < 1) {
        FancyMessageBox::showMessage(tr("The remote channel must be 1 or more"));
        return;
    }
    m_strIP = ip;
    m_strPassWord = ui->lineEdit_Password->text();
    m_nPort = port;
    // Undoes the + 1 of InitUI: 1 in the field is handed back as channel 0.
    m_nChannelNo = channel - 1;
    m_strUserName = ui->lineEdit_UserName->text();
    m_strProtocol = ui->comboBox_Protocol->currentIndex() == 1 ? kDlgOnvif : kDlgPrivate;
    accept();
}

void CAIBoxConfigDlg::OnCancel()
{
    reject();
}
