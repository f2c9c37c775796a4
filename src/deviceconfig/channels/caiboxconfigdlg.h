#pragma once

#include "widgets/cboxdialog.h"

#include <QString>

namespace Ui {
class CAIBoxConfigDlg;
}

// The modal dialog with which the AI box source page fills a source slot: the remote channel
// (shown from 1, handed back from 0), the source's address, port, protocol, user and password. OK
// takes the values only when the address is a dotted IPv4 address, the port lies in 1 to 65535 and
// the channel is 1 or more; otherwise it says what is wrong and stays open.
class CAIBoxConfigDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAIBoxConfigDlg(QWidget* parent = nullptr);
    ~CAIBoxConfigDlg() override;

    void InitAddDevInfo(QString ip, QString protocol, int port);
    void InitEditDevInfo(QString ip, QString protocol, int port, int channelNo, QString userName, QString passWord);

    QString GetIP() const { return m_strIP; }
    int GetPort() const { return m_nPort; }
    int GetChannelNo() const { return m_nChannelNo; }
    QString GetPassWord() const { return m_strPassWord; }
    QString GetProtocol() const { return m_strProtocol; }
    QString GetUserName() const { return m_strUserName; }

    Ui::CAIBoxConfigDlg* form() const { return ui; }

public slots:
    void OnOK();
    void OnCancel();

protected:
    // The frame's show handler: iniDlg (nothing to do) on a show; no re-centring.
    void showEvent(QShowEvent* event) override;

private:
    void InitUI();
    void iniDlg() {}

    Ui::CAIBoxConfigDlg* ui;
    QString m_strIP = QStringLiteral("0.0.0.0");
    QString m_strProtocol = QStringLiteral("PRIVATE");
    int m_nPort = 34567;
    int m_nChannelNo = 0;
    QString m_strUserName = QStringLiteral("admin");
    QString m_strPassWord;
};
