#include "deviceconfig/channels/caiboxconfigdlg.h"
#include "ui_caiboxconfigdlg.h"

#include "widgets/cboxdialoglook.h"

#include <QShowEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QString kDlgPrivate = QStringLiteral("PRIVATE");
const QString kDlgOnvif = QStringLiteral("ONVIF");

} // namespace

CAIBoxConfigDlg::CAIBoxConfigDlg(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CAIBoxConfigDlg)
{
    ui->setupUi(this);
    // Placed once, when built; a show does not move it again.
    CBoxDialogLook::centreOnScreen(this);
    ui->comboBox_Protocol->addItem(kDlgPrivate);
    ui->comboBox_Protocol->addItem(kDlgOnvif);
    ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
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
    if (m_strProtocol == kDlgPrivate)
        ui->comboBox_Protocol->setCurrentIndex(0);
    else if (m_strProtocol == kDlgOnvif)
        ui->comboBox_Protocol->setCurrentIndex(1);
}

void CAIBoxConfigDlg::OnOK()
{
    // The form as typed: the page decides after the dialog whether the source can be used. A field
    // that does not read as a number gives 0.
    m_strIP = ui->lineEdit_DeviceIP->text();
    m_strPassWord = ui->lineEdit_Password->text();
    m_nPort = ui->lineEdit_Port->text().toInt();
    m_nChannelNo = ui->lineEdit_ChannelNo->text().toInt() - 1;
    m_strUserName = ui->lineEdit_UserName->text();
    m_strProtocol = ui->comboBox_Protocol->currentIndex() == 1 ? kDlgOnvif : kDlgPrivate;
    accept();
}

void CAIBoxConfigDlg::OnCancel()
{
    reject();
}
