#pragma once

#include "widgets/cdialogwidget.h"

#include <QByteArray>
#include <QList>

class CSliderWithLabel;
class Ui_CVideoColorDlg;

// The "Video Color" dialog: reads the image settings a camera channel stores on the device
// (configuration record 356: brightness, contrast, saturation, hue, gain and acutance for the IR-cut
// filter closed and open, mirror and flip), lets the operator edit them and saves the whole record
// back. Bytes the dialog does not edit go back exactly as received.
//
// Every read goes into a buffer of its own; only the answer to the dialog's latest request, for its
// device and channel and into that request's buffer, is copied into the dialog's record, on the GUI
// thread. "OK" stays disabled until such an answer arrived.
class CVideoColorDlg : public CDialogWidget
{
    Q_OBJECT

public:
    static const int kRecordSize = 204;
    static const int kConfigType = 356;

    explicit CVideoColorDlg(QWidget* parent = nullptr);
    ~CVideoColorDlg() override;

    // Binds the dialog to a channel and asks the device for its record.
    void initDevInfo(long lDeviceID, int nChannel);

    long deviceID() const { return m_lDeviceID; }
    int channel() const { return m_nChannel; }
    // The record as received (and as last sent); valid once isLoaded().
    QByteArray record() const { return m_record; }
    bool isLoaded() const { return m_bLoaded; }
    Ui_CVideoColorDlg* form() const { return ui; }

public slots:
    void onDefault();
    void onApply();
    void onCancel();
    void onGetDevConfig(long lDeviceID, int nChannel, int nConfigType, const char* data, int nLength, int nResult);
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nConfigType, int nResult);

private:
    struct PendingRead {
        long lDeviceID;
        int nChannel;
        char* pBuffer; // written by the library on its own thread until the answer arrives
    };

    void showRecord();
    void writeRecord();
    QList<CSliderWithLabel*> sliders() const;

    Ui_CVideoColorDlg* ui;
    int m_nChannel = 0;
    long m_lDeviceID = 0;
    QByteArray m_record;                // the record being edited
    bool m_bLoaded = false;             // m_record holds a good answer for the bound channel
    QList<PendingRead> m_pending;       // reads not answered yet
    char* m_pCurrentRead = nullptr;     // buffer of the latest read of the bound channel, if any
    bool m_bSavePending = false;        // a save was sent and its result has not come back
    long m_lSaveDeviceID = 0;
    int m_nSaveChannel = 0;
};
