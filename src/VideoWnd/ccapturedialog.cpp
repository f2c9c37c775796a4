/*
 * Shows a freshly written snapshot and turns the operator's answer into a keep or discard code.
 * The function-page registry calls review through a static hook; review first lets automatic
 * captures through, then loads the file with setImage and runs the shared dialog. Save accepts and
 * Cancel closes, which rejects. The picture is scaled in showEvent, from the image that setImage
 * stored. The shared pointer and the hook are cleared when the shared dialog goes away.
 */
#include "VideoWnd/ccapturedialog.h"
#include "core/cseams.h"
#include "ui_ccapturedialog.h"

#include "VideoWnd/cautocapture.h"
#include "widgets/cboxdialoglook.h"
#include "core/cfunctionpages.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "core/crecordtext.h"

#include <QDateTime>
#include <QFileDialog>
#include <QPixmap>
#include <QShowEvent>

// Null until installReview or review makes the shared dialog. It has no parent widget, so
// removeReview has to delete it.
CCaptureDialog* CCaptureDialog::s_pReviewDialog = nullptr;

CCaptureDialog::CCaptureDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CCaptureDialog)
{
    setObjectName(QStringLiteral("BoxDialog_CCaptureDlg"));
    setWindowTitle(tr("Capture Infomation"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui->gridLayout->setContentsMargins(scaled(10), scaled(50), scaled(10), scaled(10));
    ui->Picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->textEditReason->setText(tr("Daily maintenance"));
    ui->textEditReason->selectAll();
    ui->toolButtonSave->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonSave->setFixedSize(scaled(75), scaled(25));
    ui->toolButtonCancel->setFixedSize(scaled(75), scaled(25));
    connect(ui->toolButtonSave, &QToolButton::clicked, this, &CCaptureDialog::onSavePicure);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CCaptureDialog::onCancel);
    ui->textEditReason->hide();
    ui->labelReson->hide();
    setFixedSize(scaled(750), scaled(450));
}

// If the shared dialog is destroyed by some other route than removeReview, the static pointer and
// the hook are cleared here, or the next review would use a deleted dialog. Other instances leave
// both alone.
CCaptureDialog::~CCaptureDialog()
{
    if (s_pReviewDialog == this) {
        s_pReviewDialog = nullptr;
        CFunctionPages::s_fnReviewCapture = nullptr;
    }
    delete ui;
}

// The device labels and m_strPath are set before the file is read, so they describe the new
// capture even when -1 is returned. The channel counts from 0 and is shown from 1: channel 0
// appears as "1".
int CCaptureDialog::setImage(long lDeviceID, int nChannel, int nResult, const QString& strPath)
{
    Q_UNUSED(nResult)
    Tavu_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &device);
    ui->labelDeviceName->setText(CRecordText::read(device.szDevName));
    ui->labelChannel->setText(QStringLiteral("%1").arg(nChannel + 1));

    m_strPath = strPath;
    m_strRefusal.clear();
    // The reason of a refusal is kept for the one who reports the failure (the registry's review).
    const QImage image = CPictureReader::read(strPath, &m_strRefusal);
    if (image.isNull()) {
        // The old picture is dropped too, so picture() and isPictureLoaded() cannot report the
        // previous capture after a failure.
        m_bLoaded = false;
        m_image = QImage();
        return -1;
    }
    m_image = image;
    m_bLoaded = true;

    // Splits at the last slash: "/cap/Cam_1/a.bmp" gives the title "a.bmp" and the folder
    // "/cap/Cam_1". A path without a slash is shown whole in both places.
    const int slash = strPath.lastIndexOf(QLatin1Char('/'));
    ui->groupBoxPic->setTitle(slash < 0 ? strPath : strPath.mid(slash + 1));
    ui->labelDateTime->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    if (strPath.contains(QLatin1String("bmp")) || strPath.contains(QLatin1String("BMP")))
        ui->labelFormat->setText(QStringLiteral("BMP"));
    else if (strPath.contains(QLatin1String("jpg")) || strPath.contains(QLatin1String("jpeg")))
        ui->labelFormat->setText(QStringLiteral("JPG"));
    else if (strPath.contains(QLatin1String("png")))
        ui->labelFormat->setText(QStringLiteral("PNG"));
    ui->labelSize->setText(QStringLiteral("%1*%2").arg(m_image.width()).arg(m_image.height()));
    ui->lineEditSavePath->setText(slash < 0 ? strPath : strPath.left(slash));
    return 0;
}

// The Accepted result is what review translates to 1.
void CCaptureDialog::onSavePicure()
{
    accept();
}

// Closing a visible QDialog rejects it, so review returns 0, just as when the dialog is dismissed
// with Escape.
void CCaptureDialog::onCancel()
{
    close();
}

void CCaptureDialog::onBrowseSavePath()
{
    const QString caption = tr("Open Directory");
    const QString start = ui->lineEditSavePath->text();
    // An empty answer leaves the folder already shown.
    const QString folder = CSeams::get().chooseFolder(this, caption, start);
    if (!folder.isEmpty())
        ui->lineEditSavePath->setText(folder);
}

void CCaptureDialog::mousePressEvent(QMouseEvent* pEvent)
{
    CBoxDialogLook::pressed(this, pEvent, &m_dragOffset);
    QDialog::mousePressEvent(pEvent);
}

void CCaptureDialog::mouseMoveEvent(QMouseEvent* pEvent)
{
    CBoxDialogLook::moved(this, pEvent, m_dragOffset);
    QDialog::mouseMoveEvent(pEvent);
}

void CCaptureDialog::paintEvent(QPaintEvent* pEvent)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::scaledGradientEnd());
    QDialog::paintEvent(pEvent);
}

void CCaptureDialog::resizeEvent(QResizeEvent* pEvent)
{
    CBoxDialogLook::applyMask(this, pEvent->size());
    QDialog::resizeEvent(pEvent);
}

void CCaptureDialog::showEvent(QShowEvent* pEvent)
{
    // The height follows from the label's width and the picture's proportions: a 1920*1080 picture
    // in a label 480 wide has ratio 0.5625 and becomes 480*270. The width test keeps the division
    // away from zero. Setting a fixed size also pins the label's width, so later pictures in the
    // shared dialog keep that width and change the height.
    if (!m_image.isNull() && m_bLoaded && m_image.width() > 0) {
        const int w = ui->Picture->width();
        const float ratio = static_cast<float>(m_image.height()) / static_cast<float>(m_image.width());
        const int h = static_cast<int>(static_cast<float>(w) * ratio);
        if (w > 0 && h > 0) {
            ui->Picture->setFixedSize(w, h);
            ui->Picture->setPixmap(
                QPixmap::fromImage(m_image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        }
    }
    QDialog::showEvent(pEvent);
}

// May be called again: an existing dialog is reused and the hook is set to the same function.
void CCaptureDialog::installReview()
{
    if (!s_pReviewDialog)
        s_pReviewDialog = new CCaptureDialog(nullptr);
    CFunctionPages::s_fnReviewCapture = &CCaptureDialog::review;
}

void CCaptureDialog::removeReview()
{
    // The hook goes first, so the registry cannot start a review on a dialog being destroyed. The
    // static pointer is cleared before the delete, which makes the destructor skip its own
    // clearing.
    CFunctionPages::s_fnReviewCapture = nullptr;
    CCaptureDialog* dialog = s_pReviewDialog;
    s_pReviewDialog = nullptr;
    delete dialog;
}

int CCaptureDialog::review(long lDeviceID, int nChannel, int nResult, const QString& strPath, QString* pRefusal)
{
    // The client's own timed captures are kept as written; showing each would stack a modal dialog
    // per playing window at every interval.
    if (CAutoCapture* autoCapture = CAutoCapture::existingInstance()) {
        // Taking the path also forgets it, so a second report of the same file would be shown to
        // the operator. Using existingInstance avoids creating the capture singleton just to ask.
        if (autoCapture->takeRequestedCapture(strPath))
            return 1;
    }
    // Covers a call made without installReview or after removeReview; the dialog is then made on
    // demand and kept for later reviews.
    if (!s_pReviewDialog)
        s_pReviewDialog = new CCaptureDialog(nullptr);
    CCaptureDialog* dialog = s_pReviewDialog;
    if (dialog->setImage(lDeviceID, nChannel, nResult, strPath) < 0) {
        if (pRefusal)
            *pRefusal = dialog->refusal();
        return -1;
    }
    // Any result other than Accepted counts as a discard. This function does not touch the file
    // itself; the caller acts on the code.
    const int answer = CSeams::get().runDialog(dialog);
    return answer == QDialog::Accepted ? 1 : 0;
}
