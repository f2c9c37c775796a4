/*
 * Edits the picture settings of one camera channel, which travel as a raw record of kRecordSize
 * bytes. initDevInfo asks for the record, onGetDevConfig copies the answer into m_record, and
 * showRecord spreads it over the controls. onApply goes the other way through writeRecord, and
 * onDeviceConfigSaved reports the outcome. Both answers arrive as CGlobalLogic signals that may
 * concern other requests, so each handler first matches them with what this dialog asked for.
 */
#include "VideoWnd/cvideocolordlg.h"
#include "ui_cvideocolordlg.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFrame>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Byte offsets into the record. Each of the two slider sets has its own base with five ints at +0
// to +16 and a packed one at +24, so the second set's packed int is at 172 + 24 = 196.
const int kFlip = 40;
const int kMirror = 44;
const int kIrcutClose = 112; // brightness, contrast, saturation, hue, gain, then acutance at +24
const int kIrcutOpen = 172;
const int kAcutance = 24;

// Copied bytewise, since a pointer into a byte array need not be aligned for an int. The value is
// taken in the machine's own byte order.
int readInt(const QByteArray& record, int nOffset)
{
    qint32 v = 0;
    std::memcpy(&v, record.constData() + nOffset, sizeof v);
    return v;
}

void writeInt(QByteArray* record, int nOffset, int nValue)
{
    const qint32 v = nValue;
    std::memcpy(record->data() + nOffset, &v, sizeof v);
}

// Buffers of reads still outstanding when their dialog goes away: the library may yet write into
// them, so they live until the program ends.
std::vector<std::unique_ptr<char[]>>& orphanBuffers()
{
    static std::vector<std::unique_ptr<char[]>> buffers;
    return buffers;
}

} // namespace

CVideoColorDlg::CVideoColorDlg(QWidget* parent)
    : CDialogWidget(parent, tr("Video Color"))
    , ui(new Ui_CVideoColorDlg)
    , m_record(kRecordSize, '\0')
{
    QFrame* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("BoxDialog"));
    addMainWidget(pFrame);
    pFrame->setFixedSize(scaled(500), scaled(450));
    ui->setupUi(pFrame);

    for (CSliderWithLabel* pSlider : {ui->sliderLight1, ui->sliderContrast1, ui->sliderSaturation1, ui->sliderHue1,
                                      ui->sliderGain1, ui->sliderLight2, ui->sliderContrast2, ui->sliderSaturation2,
                                      ui->sliderHue2, ui->sliderGain2})
        pSlider->setRange(0, 100);
    // These values get four bits each in the record, hence 0 to 15.
    for (CSliderWithLabel* pSlider : {ui->sliderHA1, ui->sliderVA1, ui->sliderHA2, ui->sliderVA2})
        pSlider->setRange(0, 15);
    for (CSliderWithLabel* pSlider : sliders())
        pSlider->setFixedSize(scaled(150), scaled(22));
    ui->checkBoxMirror->setFixedSize(scaled(80), scaled(25));
    ui->checkBoxFlip->setFixedSize(scaled(80), scaled(25));
    for (QWidget* pButton : {static_cast<QWidget*>(ui->btnDefault), static_cast<QWidget*>(ui->btnOK),
                             static_cast<QWidget*>(ui->btnCancel)}) {
        pButton->setFixedSize(scaled(75), scaled(25));
        pButton->setObjectName(QStringLiteral("CommonToolButton"));
    }
    // Stays disabled until onGetDevConfig has a good record.
    ui->btnOK->setEnabled(false);

    connect(ui->btnOK, &QToolButton::clicked, this, &CVideoColorDlg::onApply);
    connect(ui->btnCancel, &QToolButton::clicked, this, &CVideoColorDlg::onCancel);
    connect(ui->btnDefault, &QPushButton::clicked, this, &CVideoColorDlg::onDefault);
    CGlobalLogic* pLogic = CGlobalLogic::Instance();
    connect(pLogic, &CGlobalLogic::deviceConfigUpdated, this, &CVideoColorDlg::onGetDevConfig);
    connect(pLogic, &CGlobalLogic::deviceConfigSaved, this, &CVideoColorDlg::onDeviceConfigSaved);
}

CVideoColorDlg::~CVideoColorDlg()
{
    // m_pending owns the buffers through raw pointers, including that of a read refused at once.
    // Freeing them here would leave the library a dangling address.
    for (const PendingRead& read : qAsConst(m_pending))
        orphanBuffers().emplace_back(read.pBuffer);
    delete ui;
}

QList<CSliderWithLabel*> CVideoColorDlg::sliders() const
{
    return {ui->sliderLight1, ui->sliderContrast1, ui->sliderSaturation1, ui->sliderHue1, ui->sliderGain1, ui->sliderHA1,
            ui->sliderVA1, ui->sliderLight2, ui->sliderContrast2, ui->sliderSaturation2, ui->sliderHue2, ui->sliderGain2,
            ui->sliderHA2, ui->sliderVA2};
}

// May be called again while a read is still out. The old entry stays in m_pending so that its
// buffer lives on, but m_pCurrentRead then points to the new buffer and the late answer is
// dropped.
void CVideoColorDlg::initDevInfo(long lDeviceID, int nChannel)
{
    m_record.fill('\0');
    m_bLoaded = false;
    ui->btnOK->setEnabled(false);
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;

    char* pBuffer = new char[kRecordSize];
    std::memset(pBuffer, 0, kRecordSize);
    // The entry and m_pCurrentRead are set before the request, so an answer delivered during the
    // call already finds them.
    m_pending.append({lDeviceID, nChannel, pBuffer});
    m_pCurrentRead = pBuffer;
    const int nResult =
        CGlobalLogic::Instance()->getDeviceConfig(lDeviceID, nChannel, kConfigType, pBuffer, kRecordSize, -1);
    if (nResult < 0) {
        // Refused at once: whatever answer may still come for this buffer is not waited for.
        m_pCurrentRead = nullptr;
        FancyMessageBox::showMessage(tr("Get Video Color Failed"));
    }
}

void CVideoColorDlg::onGetDevConfig(long lDeviceID, int nChannel, int nConfigType, const char* data, int nLength,
                                    int nResult)
{
    Q_UNUSED(nLength)
    if (nConfigType != kConfigType)
        return;
    int index = -1;
    for (int i = 0; i < m_pending.size(); ++i) {
        // The buffer's address tells reads apart: two reads of the same channel agree in device
        // and channel but not in buffer.
        if (m_pending.at(i).pBuffer == data && m_pending.at(i).lDeviceID == lDeviceID &&
            m_pending.at(i).nChannel == nChannel) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return; // another page's read, or not ours
    // Ownership passes to the local pointer, so the buffer is freed on every way out, also for an
    // outdated read.
    std::unique_ptr<char[]> buffer(m_pending.takeAt(index).pBuffer);
    if (buffer.get() != m_pCurrentRead)
        return; // an older read the dialog no longer waits for
    // The awaited read is done, whether it succeeded or not.
    m_pCurrentRead = nullptr;
    if (nResult < 1) {
        FancyMessageBox::showMessage(tr("Get Video Color Failed"));
        reject();
        return;
    }
    std::memcpy(m_record.data(), buffer.get(), kRecordSize);
    m_bLoaded = true;
    showRecord();
    ui->btnOK->setEnabled(true);
}

void CVideoColorDlg::showRecord()
{
    const int columns[] = {kIrcutClose, kIrcutOpen};
    CSliderWithLabel* const controls[2][7] = {
        {ui->sliderLight1, ui->sliderContrast1, ui->sliderSaturation1, ui->sliderHue1, ui->sliderGain1, ui->sliderHA1,
         ui->sliderVA1},
        {ui->sliderLight2, ui->sliderContrast2, ui->sliderSaturation2, ui->sliderHue2, ui->sliderGain2, ui->sliderHA2,
         ui->sliderVA2}};
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < 5; ++i)
            controls[c][i]->setValue(readInt(m_record, columns[c] + 4 * i));
        // Two values share this int: bits 0 to 3 go to the HA slider and bits 8 to 11 to the VA
        // slider. 0x0508 shows 8 and 5.
        const int nAcutance = readInt(m_record, columns[c] + kAcutance);
        controls[c][5]->setValue(nAcutance & 0xF);
        controls[c][6]->setValue((nAcutance >> 8) & 0xF);
    }
    ui->checkBoxMirror->setChecked(readInt(m_record, kMirror) != 0);
    ui->checkBoxFlip->setChecked(readInt(m_record, kFlip) != 0);
}

// Writes only the fields that have a control. The other bytes of m_record go back to the device as
// they were read.
void CVideoColorDlg::writeRecord()
{
    const int columns[] = {kIrcutClose, kIrcutOpen};
    CSliderWithLabel* const controls[2][7] = {
        {ui->sliderLight1, ui->sliderContrast1, ui->sliderSaturation1, ui->sliderHue1, ui->sliderGain1, ui->sliderHA1,
         ui->sliderVA1},
        {ui->sliderLight2, ui->sliderContrast2, ui->sliderSaturation2, ui->sliderHue2, ui->sliderGain2, ui->sliderHA2,
         ui->sliderVA2}};
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < 5; ++i)
            writeInt(&m_record, columns[c] + 4 * i, controls[c][i]->value());
        // The reverse of showRecord: HA 8 and VA 5 give 8 | (5 << 8) = 1288, which is 0x0508.
        writeInt(&m_record, columns[c] + kAcutance, (controls[c][5]->value() & 0xF) | ((controls[c][6]->value() & 0xF) << 8));
    }
    writeInt(&m_record, kFlip, ui->checkBoxFlip->isChecked() ? 1 : 0);
    writeInt(&m_record, kMirror, ui->checkBoxMirror->isChecked() ? 1 : 0);
}

// Moves only the controls. The record and the device keep their values until onApply runs, so
// cancelling still discards the defaults.
void CVideoColorDlg::onDefault()
{
    for (CSliderWithLabel* pSlider : {ui->sliderLight1, ui->sliderContrast1, ui->sliderSaturation1, ui->sliderHue1,
                                      ui->sliderLight2, ui->sliderContrast2, ui->sliderSaturation2, ui->sliderHue2})
        pSlider->setValue(50);
    ui->sliderGain1->setValue(0);
    ui->sliderGain2->setValue(0);
    for (CSliderWithLabel* pSlider : {ui->sliderHA1, ui->sliderVA1, ui->sliderHA2, ui->sliderVA2})
        pSlider->setValue(8);
    ui->checkBoxMirror->setChecked(false);
    ui->checkBoxFlip->setChecked(false);
}

void CVideoColorDlg::onApply()
{
    // Without a good read there is no record to send: saving would overwrite the device's settings
    // with zeros.
    if (!m_bLoaded)
        return;
    // The colours are kept by the camera as its configuration: a user who may not save it is told
    // so, and the dialog stays as it is.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    writeRecord();
    const int nResult = CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, m_nChannel, kConfigType,
                                                                   m_record.data(), kRecordSize);
    if (CRightCheck::refused(nResult))
        return;
    if (nResult < 0) {
        FancyMessageBox::showMessage(QString("%1 nRet=%2").arg(tr("Save Fail")).arg(nResult));
        return;
    }
    // A result of 0 or more is not yet success; that comes with onDeviceConfigSaved. The target is
    // noted separately because initDevInfo may turn the dialog to another channel before the
    // answer arrives.
    m_bSavePending = true;
    m_lSaveDeviceID = m_lDeviceID;
    m_nSaveChannel = m_nChannel;
}

void CVideoColorDlg::onCancel()
{
    reject();
}

void CVideoColorDlg::onDeviceConfigSaved(long lDeviceID, int nChannel, int nConfigType, int nResult)
{
    if (nConfigType != kConfigType || !m_bSavePending || lDeviceID != m_lSaveDeviceID || nChannel != m_nSaveChannel)
        return;
    m_bSavePending = false;
    // Here 0 is a failure too, unlike the immediate result in onApply, where only negative values
    // are.
    if (nResult < 1) {
        FancyMessageBox::showMessage(QString("%1 nRet=%2").arg(tr("Save Fail")).arg(nResult));
        return;
    }
    FancyMessageBox::showMessage(tr("Save Success !"));
    // If the dialog shows another channel by now, the success is reported but the dialog stays
    // open for that channel.
    if (lDeviceID == m_lDeviceID && nChannel == m_nChannel)
        accept();
}
