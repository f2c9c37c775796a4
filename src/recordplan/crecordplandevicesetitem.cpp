/*
 * Shows one record-plan channel as a tile and keeps a full copy of its device record, which the
 * owning list reads and changes through getItemDeviceInfo. setItemDeviceInfo replaces the copy and
 * sends the new text to the label through the setText signal. The close button only emits
 * removeDevice; taking the tile away is left to the receiver.
 */
#include "recordplan/crecordplandevicesetitem.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include <cstring>

CRecordPlanDeviceSetItem::CRecordPlanDeviceSetItem(int nKind, QWidget* parent) : QWidget(parent), m_nKind(nKind)
{
    // A plain zeroed record means empty strings and zero numbers until setItemDeviceInfo is
    // called.
    memset(&m_device, 0, sizeof(m_device));
    setFixedSize(scaled(175, 140));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Kind 0 is the full tile. Kind 1 has a bare button above a spacer and kind 2 an empty area,
    // so label() and closeButton() return null for both.
    if (nKind == 0) {
        auto* picture = new QToolButton(this);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        picture->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;border-image:url(%1/icons/recordchannel.png)}QToolButton:hover{"
                           "border:0px;border-image:url(%1/icons/recordchannel.png)}QToolButton:checked{border:0px;"
                           "border-image:url(%1/icons/recordchannel.png);color:rgb(250,250,250)}")
                .arg(CStyleManager::styleDir()));
        m_pLabel = new QLabel(this);
        m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pLabel->setFixedHeight(scaled(20));
        m_pCloseButton = new QToolButton(this);
        m_pCloseButton->setObjectName(QStringLiteral("TabCloseButton"));
        m_pCloseButton->setFixedSize(scaled(20, 20));
        m_pCloseButton->setIconSize(scaled(20, 20));
        m_pCloseButton->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/tab_close.png")));
        layout->addWidget(picture, 0, 0, 1, 2);
        layout->addWidget(m_pLabel, 1, 0);
        layout->addWidget(m_pCloseButton, 1, 1);
        connect(picture, &QToolButton::clicked, this, &CRecordPlanDeviceSetItem::onBtnMainShow);
        // The text goes by signal, so setItemDeviceInfo needs no check for the label: in the kinds
        // without one nothing is connected.
        connect(this, &CRecordPlanDeviceSetItem::setText, m_pLabel, &QLabel::setText);
        connect(m_pCloseButton, &QToolButton::clicked, this, &CRecordPlanDeviceSetItem::onBtnDelete);
    } else if (nKind == 1) {
        auto* button = new QToolButton(this);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* space = new QWidget(this);
        space->setFixedHeight(scaled(20));
        layout->addWidget(button, 0, 0);
        layout->addWidget(space, 1, 0);
    } else if (nKind == 2) {
        auto* space = new QWidget(this);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(space, 0, 0);
    }
}

CRecordPlanDeviceSetItem::~CRecordPlanDeviceSetItem()
{
    // The tile's copy holds the device's login.
    memset(m_device.szPassword, 0, sizeof(m_device.szPassword));
}

// Channels are stored from zero and shown from one, and any stream other than 0 counts as the sub
// stream: device "Cam" with channel 0 and stream 1 gives "Cam:Ch1-Sub".
QString CRecordPlanDeviceSetItem::itemText(const tagTavu_RecordPlanDevice& device)
{
    return QStringLiteral("%1:Ch%2-%3")
        .arg(CRecordText::read(device.szDevName))
        .arg(device.nChannel + 1)
        .arg(device.nStream != 0 ? QStringLiteral("Sub") : QStringLiteral("Main"));
}

// Returns 0 for a null record and keeps the old copy and text; otherwise copies the record, slot
// number and password included, and returns 1.
int CRecordPlanDeviceSetItem::setItemDeviceInfo(tagTavu_RecordPlanDevice* pDevice)
{
    if (!pDevice)
        return 0;
    m_device = *pDevice;
    emit setText(itemText(m_device));
    return 1;
}

void CRecordPlanDeviceSetItem::onBtnDelete()
{
    // The device and channel identify the tile to the receiver; the last value is the tile's
    // address as a number. The signal is sent while the button's click is still being handled, so
    // a receiver must not delete the tile at once.
    emit removeDevice(m_device.lDeviceID, m_device.nChannel, long(reinterpret_cast<quintptr>(this)));
}

void CRecordPlanDeviceSetItem::onBtnMainShow()
{
}
