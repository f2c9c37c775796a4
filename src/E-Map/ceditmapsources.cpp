/*
 * Runs a frameless dialog that takes a picture path and a name and passes both on by signal. OK
 * copies the two fields, stops with a message at the first one that is empty or at a refused
 * character, and emits addMap only after that. The outcome travels back through m_nResult, which
 * starts at 1 and is read as soon as the emit returns. Painting and the window mask are left to
 * CBoxDialogLook.
 */
#include "E-Map/ceditmapsources.h"

#include "ui_ceditmapsources.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/fancymessagebox.h"

#include <QDir>
#include <QResizeEvent>

CEditMapSources::CEditMapSources(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui_CEditMapSources)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setWindowTitle(tr("Add Map"));
    ui->label->setText(tr("Picture"));
    ui->browse->setText(tr("Browse"));
    ui->label_2->setText(tr("Name"));
    ui->btnOK->setText(tr("OK"));
    ui->btnCancel->setText(tr("Cancel"));
    ui->mapName->setMaxLength(MaxNameLength);
    setObjectName(QStringLiteral("BoxDialog_CEditMapSources"));
    ui->browse->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    limitUi();
    m_nResult = 1;
}

CEditMapSources::~CEditMapSources()
{
    delete ui;
}

void CEditMapSources::limitUi()
{
    setFixedSize(scaled(450, 180));
    ui->gridLayout->setContentsMargins(scaled(40), scaled(60), scaled(40), scaled(20));
    // 230 rather than 250: with the label, the spacing and the button the row fits the dialog.
    ui->filepath->setFixedSize(scaled(230, 25));
    ui->browse->setFixedSize(scaled(75, 25));
    ui->mapName->setFixedSize(scaled(150, 25));
    ui->btnOK->setMinimumSize(scaled(75, 25));
    ui->btnCancel->setMinimumSize(scaled(75, 25));
}

void CEditMapSources::setFile(const QString& strPath)
{
    ui->filepath->setText(strPath);
}

// Only a refusal is recorded. Any other value leaves m_nResult alone, so with several listeners a
// later acceptance cannot undo an earlier 0.
void CEditMapSources::onSetAddMapResult(int nResult)
{
    if (nResult == 0)
        m_nResult = 0;
}

void CEditMapSources::on_btnOK_clicked()
{
    m_strPath = ui->filepath->text();
    m_strName = ui->mapName->text();
    if (m_strPath.isEmpty()) {
        FancyMessageBox::showMessage(tr("The path of picture is empty!"));
        return;
    }
    if (m_strName.isEmpty()) {
        FancyMessageBox::showMessage(tr("The name of picture is empty!"));
        return;
    }
    static const QString kRefused = QStringLiteral("<>.[]%\"\\/|:*'?");
    for (const QChar c : kRefused) {
        if (m_strName.contains(c)) {
            FancyMessageBox::showMessage(tr("The name can not contain <>.[]%\"\\/|:*'?!"));
            return;
        }
    }
    // The answer has to arrive before emit returns, so a refusing listener needs a direct
    // connection; a queued answer would come after the dialog had already closed. With no answer
    // m_nResult is still 1 and the dialog accepts.
    emit addMap(m_strPath, m_strName);
    if (m_nResult == 1) {
        accept();
        return;
    }
    // A refusal counts for one attempt only: the next OK closes the dialog unless it is refused
    // again.
    m_nResult = 1;
}

void CEditMapSources::on_btnCancel_clicked()
{
    reject();
}

void CEditMapSources::on_browse_clicked()
{
    ui->filepath->setText(CSeams::get().chooseFile(this, tr("Browse"), QDir::currentPath(),
                                                   QStringLiteral("*.png *.xpm *.jpg *.bmp"), false));
}

void CEditMapSources::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CEditMapSources::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CEditMapSources::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
