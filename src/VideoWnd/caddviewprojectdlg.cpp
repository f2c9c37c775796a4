/*
 * Asks for a view name in a frameless dialog and hands an accepted one to the caller through
 * viewSaved. Save passes the text to checkName: a refusal is shown as a message and the dialog
 * stays open with the typed text, while an accepted name is emitted and the dialog closes. Cancel
 * closes without emitting. Dragging, title painting and the window mask are left to
 * CBoxDialogLook.
 */
#include "VideoWnd/caddviewprojectdlg.h"

#include "widgets/cboxdialoglook.h"
#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CAddViewProjectDlg::CAddViewProjectDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(scaled(350), scaled(200));
    setWindowTitle(tr("Add View"));
    setObjectName(QStringLiteral("BoxDialog_CAddViewProjectDlg"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(60), scaled(30), scaled(60), scaled(30));
    layout->setSpacing(scaled(20));

    auto* nameRow = new QHBoxLayout;
    m_pNameLabel = new QLabel(tr("Name:"), this);
    m_pNameLabel->setFixedHeight(scaled(30));
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setFixedHeight(scaled(30));
    m_pNameEdit->setPlaceholderText(tr("Input view name please"));
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pNameEdit);

    auto* buttonRow = new QHBoxLayout;
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("CommonToolButton"));
    save->setFixedSize(scaled(80), scaled(35));
    save->setText(tr("Save"));
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("CommonToolButton"));
    cancel->setFixedHeight(scaled(35));
    cancel->setFixedWidth(scaled(80));
    cancel->setText(tr("Cancel"));
    buttonRow->addWidget(save);
    buttonRow->addWidget(cancel);

    layout->addLayout(nameRow);
    layout->addLayout(buttonRow);

    connect(save, &QToolButton::clicked, this, &CAddViewProjectDlg::onSave);
    connect(cancel, &QToolButton::clicked, this, &CAddViewProjectDlg::onCancel);
}

// Length is counted in encoded bytes, not characters. Where the local encoding is UTF-8, 64 plain
// letters pass, but 22 characters of three bytes make 66 bytes and are refused.
QString CAddViewProjectDlg::checkName(const QString& strName)
{
    const QByteArray bytes = strName.toLocal8Bit();
    if (bytes.isEmpty())
        return tr("Input view name!");
    if (bytes.size() > MaxNameBytes)
        return QStringLiteral("%1 %2 %3").arg(tr("View name"), tr("Maximum character limit is")).arg(MaxNameBytes);
    if (strName.contains(QLatin1Char('\'')))
        return tr("View name can't contains American single quotes!");
    return QString();
}

void CAddViewProjectDlg::onSave()
{
    const QString strName = m_pNameEdit->text();
    const QString strRefusal = checkName(strName);
    if (!strRefusal.isEmpty()) {
        FancyMessageBox::showMessage(strRefusal);
        return;
    }
    // Emitted before close(), so a directly connected slot runs while the dialog is still open.
    // Closing a visible QDialog rejects it, so its result code is the same after Save and after
    // Cancel; the signal is what tells them apart.
    emit viewSaved(strName);
    close();
}

void CAddViewProjectDlg::onCancel()
{
    close();
}

void CAddViewProjectDlg::mousePressEvent(QMouseEvent* event)
{
    // Fills m_dragOffset, which the move handler reads; a drag depends on the press having come
    // first.
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
    QDialog::mousePressEvent(event);
}

void CAddViewProjectDlg::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CAddViewProjectDlg::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::scaledGradientEnd());
    QDialog::paintEvent(event);
}

void CAddViewProjectDlg::resizeEvent(QResizeEvent* event)
{
    // A widget's mask does not follow its size by itself, so it is applied again here.
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}
