/*
 * Builds one text edit per OSD line, fills them from a channel's entry and copies the texts back
 * on request. The opener calls initData before showing the dialog and getOsdInfo after OK. Both
 * use the line count and channel that initData checked and stored, so the later write stays within
 * the same bounds.
 */
#include "deviceconfig/media/cosdinfodlg.h"
#include "ui_cosdinfodlg.h"

#include "widgets/cboxdialoglook.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/media/cosdinfolineedit.h"
#include "widgets/cfixedsize.h"

#include <QBitmap>

COsdInfoDlg::COsdInfoDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::COsdInfoDlg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_COsdInfoDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CFixedSize::margins(ui->verticalLayout, 10, 40, 10, 10);
    ui->verticalLayout->setSpacing(scaled(10));
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->btnOK, ui->btnCancel}, 75, 25);
    adjustSize();
}

COsdInfoDlg::~COsdInfoDlg()
{
    delete ui;
}

// Meant for one call per dialog: the edits are created here and none are removed.
void COsdInfoDlg::initData(int nLines, int nChannel, const tagTavu_OSDInfoConfigAll* pInfo)
{
    m_nLines = CRecordFields::clampCount(nLines, MaxLines);
    // An invalid channel becomes -1: the edits then stay empty and getOsdInfo writes nothing.
    m_nChannel = nChannel >= 0 && nChannel < Channels ? nChannel : -1;
    for (int i = 0; i < m_nLines; ++i) {
        auto* edit = new COSDInfoLineEdit(this, LineWeight);
        CFixedSize::size({edit}, 100, 22);
        ui->gridLayout->addWidget(edit, i / 2, i % 2);
        m_edits.insert(i, edit);
        // Setting the text passes through the edit's own weight filter, so a stored line heavier
        // than LineWeight is shown cut.
        if (pInfo && m_nChannel >= 0)
            edit->setText(CRecordFields::text(pInfo->stOSDInfo[m_nChannel].szLines[i]));
    }
}

void COsdInfoDlg::getOsdInfo(tagTavu_OSDInfoConfigAll* pInfo) const
{
    if (!pInfo || m_nChannel < 0)
        return;
    for (int i = 0; i < m_nLines; ++i)
        CRecordFields::setText(pInfo->stOSDInfo[m_nChannel].szLines[i], m_edits.value(i)->text());
}

void COsdInfoDlg::on_btnOK_clicked()
{
    accept();
}

void COsdInfoDlg::on_btnCancel_clicked()
{
    reject();
}

void COsdInfoDlg::mousePressEvent(QMouseEvent* event)
{
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void COsdInfoDlg::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void COsdInfoDlg::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void COsdInfoDlg::resizeEvent(QResizeEvent* event)
{
    // These editing dialogs keep corners of their own, whatever the skin's box dialogs use.
    setMask(CBoxDialogLook::roundedMask(size(), CornerRadius));
    QDialog::resizeEvent(event);
}
