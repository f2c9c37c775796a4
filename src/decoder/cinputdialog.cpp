/*
 * Asks for one line of text in a modal dialog and lets OK close it only when the name passes its
 * checks. getText() builds the dialog on the stack, fills it and has CSeams run it; accept() then
 * judges the name, while eventFilter() stops certain keys before the line edit sees them. Title
 * painting, rounded mask and dragging are passed on to CBoxDialogLook.
 */
#include "decoder/cinputdialog.h"

#include "core/cseams.h"
#include "decoder/cdeccofingpanel.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/cmessagebox.h"

#include "ui_cinputdialog.h"

#include <QKeyEvent>

CInputDialog::CInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui_CInputDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("New Scheme"));
    setObjectName(QStringLiteral("BoxDialog_CInputDialog"));
    ui->btnOK->setText(tr("OK"));
    ui->btnCancel->setText(tr("Cancel"));
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    ui->leText->installEventFilter(this);
    connect(ui->btnOK, &QPushButton::clicked, this, &CInputDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CInputDialog::reject);
}

CInputDialog::~CInputDialog()
{
    // The form object is no QObject and has to be deleted by hand; the widgets it points to are
    // the dialog's children.
    delete ui;
}

QLineEdit* CInputDialog::lineEdit() const
{
    return ui->leText;
}

QString CInputDialog::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                              const QString& text, bool* ok)
{
    CInputDialog dialog(parent);
    // The cast gives null for a parent of another class, and accept() then skips the test for a
    // name in use.
    dialog.m_pOpener = qobject_cast<CDecCofingPanel*>(parent);
    dialog.setWindowTitle(title);
    dialog.ui->lbPrompt->setText(label);
    dialog.ui->leText->setEchoMode(mode);
    dialog.ui->leText->setText(text);
    const int result = CSeams::get().runDialog(&dialog);
    // ok may be null. Any result but 0, which is QDialog::Rejected, counts as accepted.
    if (ok)
        *ok = result != 0;
    return dialog.ui->leText->text();
}

// Overrides the dialog's own slot, so OK and the Enter key pass the same checks. An early return
// leaves the dialog open with the text as typed.
void CInputDialog::accept()
{
    const QString name = ui->leText->text();
    if (name.isEmpty()) {
        CMessageBox::warning(this, tr("Prompt"), tr("Scheme name can't be empty"), tr("OK"));
        return;
    }
    if (m_pOpener && m_pOpener->getSechemeNameExisting(name)) {
        CMessageBox::warning(this, tr("Prompt"), tr("Scheme name has existing"), tr("OK"));
        return;
    }
    QDialog::accept();
}

bool CInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->leText && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_QuoteDbl:
        case Qt::Key_Asterisk:
        case Qt::Key_Slash:
        case Qt::Key_Colon:
        case Qt::Key_Less:
        case Qt::Key_Greater:
        case Qt::Key_Question:
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CInputDialog::mousePressEvent(QMouseEvent* event)
{
    // The offset goes in by address here and by value in mouseMoveEvent(), carrying the grab point
    // from the press to the moves.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CInputDialog::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CInputDialog::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CInputDialog::resizeEvent(QResizeEvent* event)
{
    // The mask is cut for one size, so each resize needs a new one.
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}

void CInputDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
