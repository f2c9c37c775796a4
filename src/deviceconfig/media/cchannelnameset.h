#pragma once

#include "TavuClient.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPoint>

class QLineEdit;

// The dialog in which the operator edits the names of all channels of a device at once. It works on
// its own copy of the channel-name block and writes it back only when asked (after OK); it sends
// nothing to the device.
class CChannelNameSet : public QDialog
{
    Q_OBJECT

public:
    enum { CornerRadius = 15 }; // pixels, not scaled

    enum { Channels = 64, NameBytes = 64, DecoderBytes = 1238784, StatusBytes = 13696 };

    explicit CChannelNameSet(QWidget* parent = nullptr);

    // Copies the name block and the two digital-channel blocks (kept with the dialog, not read) and
    // builds one labelled edit per channel, two channels a row. The count is kept within the block.
    int setDataInfo(const tagTavu_ChannelNameConfigAll* pNames, const unsigned char* pDecoder,
                    const unsigned char* pStatus, int nChannels, int nAnalogCount, int nDigitalCount);
    // Writes each edited name, cut to 63 bytes on a character boundary, into the copy and the whole
    // copy to pOut; names not edited and channels beyond those shown go out as they came.
    int getDataInfo(tagTavu_ChannelNameConfigAll* pOut);

    int channelCount() const { return m_nChannels; }
    QLineEdit* nameEdit(int nChannel) const { return m_edits.value(nChannel); }

public slots:
    void onChannelNameChanged(const QString& strText);
    void onBtnOk();
    void onBtnCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    tagTavu_ChannelNameConfigAll m_names;
    QByteArray m_decoder;
    QByteArray m_status;
    int m_nChannels = 0;
    int m_nAnalog = 0;
    int m_nDigital = 0;
    QList<QLineEdit*> m_edits;
    QPoint m_dragOffset;
};
