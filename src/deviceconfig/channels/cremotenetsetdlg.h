#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QString>

namespace Ui {
class CRemoteNetSetDlg;
}

// Fills a network record from a camera of the typed search: name, addresses, the eight ints from
// the HTTP port on, the high-speed download switch and the MAC text. The padding stays as it was.
void ConvNetComm(tagTavu_NetworkCommon& dst, const tagTavu_NetworkCommon_V2& src);

// "Net Set": gives a remote device a new IPv4 address, mask and gateway. The owner fills the inputs
// below, runs the dialog and, when it was accepted, sends modifyIPRequest to the recorder. The
// address, mask and gateway are checked before anything is built; the user name and password keep
// what was typed from one use to the next (the password is shown masked).
class CRemoteNetSetDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CRemoteNetSetDlg(QWidget* parent = nullptr);
    ~CRemoteNetSetDlg() override;

    // Inputs of one use.
    QString strIPAddress;        // the configured address shown when bSearched is false
    bool bSearched = false;      // netCommon holds a found device's record
    int nDevType = 3;            // 0 IPC, 1 DVR, 2 HVR, 3 not from a search
    int nChannel = 0;            // the recorder's channel of the remote device
    tagTavu_NetworkCommon netCommon; // the device's network record; OK writes the new address into it
    Tavu_IPAddress cfgNetMask;
    Tavu_IPAddress cfgGateWay;
    Tavu_IPAddress refIPAddress; // the recorder's side of the camera network, for Auto
    Tavu_IPAddress refNetMask;
    Tavu_IPAddress refGateWay;
    // The result of OK.
    tagTavu_ModifyIPRequest modifyIPRequest;

    Ui::CRemoteNetSetDlg* form() const { return ui; }

    // Dotted text of an address.
    static QString addressText(const Tavu_IPAddress& ip);
    // A dotted quad of four decimal numbers 0 to 255, nothing else.
    static bool parseAddress(const QString& strText, Tavu_IPAddress* out);
    // A mask of leading one bits, at least one.
    static bool isValidMask(const Tavu_IPAddress& mask);
    // The address Auto proposes: the one after the reference in its subnet, never ending in .0 or
    // .255 and never the network's first or last address (a /24 subnet for an unusable mask).
    static Tavu_IPAddress autoAddress(const Tavu_IPAddress& ref, const Tavu_IPAddress& mask);
    // The refusal text of the three address edits and the account; empty when they can be sent.
    static QString checkInputs(const QString& strAddress, const QString& strMask, const QString& strGateway);
    // Device names whose password travels Base64-encoded.
    static bool encodesPassword(const char* szDevName);

public slots:
    void onBtnAuto();
    void onbtnOK();
    void onbtnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();
    void iniDlg();

    Ui::CRemoteNetSetDlg* ui;
};
