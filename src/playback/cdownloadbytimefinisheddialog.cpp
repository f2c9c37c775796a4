/*
 * Offers three buttons and records which one was pressed, then closes. Every handler ends in
 * close(), which leaves the same rejected result for all three, so the caller tells the answers
 * apart with GetClickType after the dialog has run.
 */
#include "playback/cdownloadbytimefinisheddialog.h"

#include "core/cmainini.h"

#include <QToolButton>
#include <QVBoxLayout>

CDownloadByTimeFinishedDialog::CDownloadByTimeFinishedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    const double s = CMainIni::GetGuiScale();
    setModal(true);
    auto makeButton = [&](const QString& text) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setFixedSize(int(155 * s), int(30 * s));
        return button;
    };
    m_pOpenButton = makeButton(tr("Open file path"));
    m_pContinueButton = makeButton(tr("Continue download"));
    m_pCancelButton = makeButton(tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(int(5 * s));
    layout->setContentsMargins(int(15 * s), int(15 * s), int(15 * s), int(15 * s));
    layout->addWidget(m_pOpenButton);
    layout->addWidget(m_pContinueButton);
    layout->addWidget(m_pCancelButton);
    setFixedSize(int(185 * s), int(120 * s));

    connect(m_pOpenButton, &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onOpenFileBtnClick);
    connect(m_pContinueButton, &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick);
    connect(m_pCancelButton, &QToolButton::clicked, this, &CDownloadByTimeFinishedDialog::onCancel);
}

// The choice is stored before close(), so it is already set when a blocking caller gets control
// back.
void CDownloadByTimeFinishedDialog::onOpenFileBtnClick()
{
    m_nClickType = OpenFilePath;
    close();
}

void CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick()
{
    m_nClickType = ContinueDownload;
    close();
}

// Pressing this button gives Cancel, while closing the window by its title bar runs none of the
// handlers and leaves None.
void CDownloadByTimeFinishedDialog::onCancel()
{
    m_nClickType = Cancel;
    close();
}
