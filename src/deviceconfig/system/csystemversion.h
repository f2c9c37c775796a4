#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QByteArray>
#include <QImage>

#include <memory>

class CCQR_Encode;

namespace Ui {
class CSystemVersion;
}

// The device's version information (configuration type 1), read only. A device added by UUID shows
// its firmware, model and serial number with the serial's QR code; other devices show their build
// time, run time, channel counts and cloud ID.
class CSystemVersion : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CSystemVersion(QWidget* parent = nullptr);
    ~CSystemVersion() override;

    Ui::CSystemVersion* form() const { return ui; }

    // Row visibility by device kind: 4 a device added by UUID, anything else another device.
    int setAllControl(int nKind);
    // Paints the QR symbol of a text into the page's picture (5 pixels a module, a quiet zone of 5
    // on the top and left, 6 on the bottom and right); false when the text cannot be encoded.
    bool GetSn(const char* szText);
    // The picture GetSn painted last.
    const QImage& serialPicture() const { return m_serialImage; }

    // "V1.2.3.4" of a packed version: eight hex digits, two decimal digits each (a pair with a
    // letter reads 0); fewer digits are padded with zeros on the left.
    static QString packedVersionText(unsigned int nPacked);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;

private:
    void onEnableAllControl(bool bEnable);
    void fillUuidDevice(qlonglong nChannels);
    void fillOtherDevice();
    void fillNat();

    Ui::CSystemVersion* ui;
    Tavu_SystemInfo* m_pRecord = nullptr;
    std::unique_ptr<CCQR_Encode> m_pEncoder;
    QImage m_serialImage;
};
