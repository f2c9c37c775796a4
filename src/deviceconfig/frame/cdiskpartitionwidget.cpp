/*
 * Keeps two line edits in step, so that a number typed in one puts the rest of the disk size in
 * the other. A change handler stores both parts and writes the partner edit with that edit's own
 * handler switched off, so the change does not bounce back. Showing the dialog loads the edits
 * from the public size members, which must therefore be set before it is shown. Typing alters
 * those members at once, so after a cancel they hold the last typed split, not the one passed in.
 * The remaining code draws and moves the frameless window.
 */
#include "deviceconfig/frame/cdiskpartitionwidget.h"
#include "ui_cdiskpartitionwidget.h"

#include "widgets/cfixedsize.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The limit is inclusive: 1024 passes and 1023 does not. Both parts need it, so a disk below 2048
// MB has no split that OK accepts.
const int kMinimumPart = 1024; // MB

} // namespace

CDiskPartitionWidget::CDiskPartitionWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CDiskPartitionWidget)
{
    setObjectName(QStringLiteral("BoxDialog_CDiskPartitionWidget"));
    m_bRecordGuard = true;
    m_bPictureGuard = true;
    ui->setupUi(this);
    limitUi();
    setWindowTitle(tr("Partiton"));
    // Connected after setupUi, so texts the form itself puts into the edits do not reach the
    // handlers and cannot overwrite the sizes.
    connect(ui->lineEditPicturePartition, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onPicPartitionChanged);
    connect(ui->lineEditRecordPartition, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onRecPartitionChanged);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnCancel);
    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
}

CDiskPartitionWidget::~CDiskPartitionWidget()
{
    delete ui;
}

void CDiskPartitionWidget::limitUi()
{
    CFixedSize::size({this}, 380, 200);
    CFixedSize::margins(ui->verticalLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->labelRecordPartition, ui->lineEditRecordPartition, ui->lineEditPicturePartition}, 140, 22);
    CFixedSize::size({ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

void CDiskPartitionWidget::iniDlg()
{
    m_bRecordGuard = true;
    m_bPictureGuard = true;
    // Both writes run the change handlers, which keep the sizes when the parts add up.
    ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
    // If the record text changed just above, its handler has already recomputed the picture part.
    // With a disk of 5000, a record part of 3000 and a picture part of 1000, the picture part is
    // 2000 by now and this write changes nothing.
    ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
}

void CDiskPartitionWidget::onRecPartitionChanged(const QString& strText)
{
    if (!m_bRecordGuard)
        return;
    // Silences the picture handler while this one writes the picture edit; otherwise that handler
    // would compute the record part again and rewrite the edit being typed in.
    m_bPictureGuard = false;
    const int v = strText.toInt(); // text that is not a number counts as 0
    if (v < 0) {
        m_nRecordPart = 0;
        m_nPicturePart = m_nDiskSize;
        // The record guard is still up, so this write runs this handler once more with "0". The
        // inner run fills the picture edit and raises the picture guard; the write below then
        // repeats the same text, which emits no textChanged.
        ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
        ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
    } else if (v > m_nDiskSize) {
        // Too large a number is cut to the disk: with 5000 MB, typing 6000 gives 5000 for records
        // and 0 for pictures.
        m_nRecordPart = m_nDiskSize;
        m_nPicturePart = 0;
        ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
        ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
    } else {
        // The edit being typed in is not rewritten here, so the cursor stays put and an emptied
        // edit stays empty while its part counts as 0.
        m_nRecordPart = v;
        m_nPicturePart = m_nDiskSize - v;
        ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
    }
    m_bPictureGuard = true;
}

void CDiskPartitionWidget::onPicPartitionChanged(const QString& strText)
{
    if (!m_bPictureGuard)
        return;
    // Mirror of the record handler: the typed picture size leads and the record part takes the
    // remainder, so 2000 typed on a 5000 MB disk leaves 3000 for records.
    m_bRecordGuard = false;
    const int v = strText.toInt();
    if (v < 0) {
        m_nPicturePart = 0;
        m_nRecordPart = m_nDiskSize;
        ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
        ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
    } else if (v > m_nDiskSize) {
        m_nPicturePart = m_nDiskSize;
        m_nRecordPart = 0;
        ui->lineEditPicturePartition->setText(QString::number(m_nPicturePart));
        ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
    } else {
        m_nPicturePart = v;
        m_nRecordPart = m_nDiskSize - v;
        ui->lineEditRecordPartition->setText(QString::number(m_nRecordPart));
    }
    m_bRecordGuard = true;
}

void CDiskPartitionWidget::onBtnOK()
{
    // A refusal returns before accept(), so the dialog stays open with the typed sizes. The record
    // part is tested first, and only one message appears per click.
    if (m_nRecordPart < kMinimumPart) {
        FancyMessageBox::showMessage(tr("Record partition size can not be less than 1G"));
        return;
    }
    if (m_nPicturePart < kMinimumPart) {
        FancyMessageBox::showMessage(tr("Snap partition size can not be less than 1G"));
        return;
    }
    accept();
}

void CDiskPartitionWidget::onBtnCancel()
{
    // Closing a visible QDialog rejects it, so exec() returns Rejected.
    close();
}

void CDiskPartitionWidget::mousePressEvent(QMouseEvent* event)
{
    // The window has no system title bar to drag. The distance from its top left corner to the
    // cursor is kept here, and each move puts the corner back at that distance.
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CDiskPartitionWidget::mouseMoveEvent(QMouseEvent* event)
{
    move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CDiskPartitionWidget::paintEvent(QPaintEvent* event)
{
    const int h = CMainIni::currentBoxDialogTitleHeight();
    const int w = width();
    QPainter painter(this);
    // The gradient spans a fixed 65 pixels whatever the bar height, so a bar of 30 pixels shows a
    // little under half of the colour change.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    painter.fillRect(QRect(1, 1, w - 2, h), gradient);
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, h, w - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));
    // Back to opaque, or the title text would be drawn at 0.6 as well.
    painter.setOpacity(1);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(QRect(1, 1, w - 2, h), Qt::AlignCenter, windowTitle());
    painter.end();
    QDialog::paintEvent(event);
}

void CDiskPartitionWidget::resizeEvent(QResizeEvent* event)
{
    // A window of the dialog's size with rounded corners.
    const int r = CMainIni::currentBoxDialogTitleArcR();
    QBitmap mask(size());
    // A new bitmap has undefined content. Pixels left at color0 are cut from the window, and those
    // painted with color1 stay visible.
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size()), r, r);
    painter.end();
    setMask(mask);
    QDialog::resizeEvent(event);
}

void CDiskPartitionWidget::showEvent(QShowEvent* event)
{
    // Loads the edits on every show, so a dialog that is used again picks up sizes set in the
    // meantime.
    iniDlg();
    QDialog::showEvent(event);
}
