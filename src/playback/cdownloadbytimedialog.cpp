/*
 * Lets the user pick a begin and an end inside one record and accepts the span only when begin is
 * earlier than end. The constructor fills both editors from the record; onOK commits typed text,
 * compares the two times and either accepts or shows a message and stays open. The caller reads
 * GetBeginTime and GetEndTime after the dialog was accepted, while the object still exists.
 */
#include "playback/cdownloadbytimedialog.h"

#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

CDownloadByTimeDialog::CDownloadByTimeDialog(tagTavu_RecordInfo* pRecord, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_pRecord(pRecord)
{
    const double s = CMainIni::GetGuiScale();
    setObjectName(QStringLiteral("CDownloadByTimeDialog"));
    setModal(true);

    auto makeEdit = [&]() {
        auto* edit = new QDateTimeEdit(this);
        edit->setFixedHeight(int(25 * s));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return edit;
    };
    m_pBeginEdit = makeEdit();
    m_pEndEdit = makeEdit();
    // Begin gets only a lower limit and end only an upper one, so the editors alone still allow a
    // begin past the end; onOK checks that. Without a record the editors keep their default values
    // and limits.
    if (m_pRecord) {
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(qint64(m_pRecord->nBeginTime));
        const QDateTime end = QDateTime::fromSecsSinceEpoch(qint64(m_pRecord->nEndTime));
        m_pBeginEdit->setMinimumDateTime(begin);
        m_pBeginEdit->setDateTime(begin);
        m_pEndEdit->setMaximumDateTime(end);
        m_pEndEdit->setDateTime(end);
    }

    auto makeButton = [&](const QString& text) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setFixedSize(int(85 * s), int(25 * s));
        return button;
    };
    m_pOkButton = makeButton(tr("Download"));
    m_pCancelButton = makeButton(tr("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->setSpacing(int(4 * s));
    grid->setContentsMargins(int(10 * s), int(25 * s), int(10 * s), int(10 * s));
    grid->addWidget(new QLabel(tr("begin time:"), this), 0, 0);
    grid->addWidget(m_pBeginEdit, 0, 1);
    grid->addWidget(new QLabel(tr("end time:"), this), 1, 0);
    grid->addWidget(m_pEndEdit, 1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(int(4 * s));
    buttons->addWidget(m_pOkButton);
    buttons->addWidget(m_pCancelButton);
    grid->addLayout(buttons, 2, 1);

    connect(m_pOkButton, &QToolButton::clicked, this, &CDownloadByTimeDialog::onOK);
    connect(m_pCancelButton, &QToolButton::clicked, this, &CDownloadByTimeDialog::onCancel);
}

QDateTime CDownloadByTimeDialog::GetBeginTime() const
{
    return m_pBeginEdit->dateTime();
}

QDateTime CDownloadByTimeDialog::GetEndTime() const
{
    return m_pEndEdit->dateTime();
}

void CDownloadByTimeDialog::onOK()
{
    // Moving the focus commits a value that is still being typed.
    if (m_pBeginEdit->hasFocus())
        m_pEndEdit->setFocus();
    else
        m_pBeginEdit->setFocus();
    // interpretText parses what the editor shows at this moment, so the comparison below sees the
    // typed value.
    m_pBeginEdit->interpretText();
    m_pEndEdit->interpretText();
    // Equal times are refused too, since the span would be empty.
    if (GetBeginTime() < GetEndTime()) {
        accept();
        return;
    }
    FancyMessageBox::showMessage(tr("Begin time must be earlier end time."));
}

void CDownloadByTimeDialog::onCancel()
{
    reject();
}
