/*
 * Shows and edits one small record, the camera's mode and name, which a CPlateFunctionClient
 * fetches and sends. A show event starts a read; the answer comes later as a signal of
 * CGlobalLogic, and takeGet tells whether it is this panel's and how it ended. A success fills the
 * fields and enables Apply. Apply writes the fields back into the same record and sends it, and
 * takeSet sorts that answer in the same way. initData has to come before the first show.
 */
#include "deviceconfig/plate/clprentryexitsetwidget.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

CLPREntryExitSetWidget::CLPREntryExitSetWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CLPREntryExitSetWidget"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(15);
    CFixedSize::margins(grid, 20, 20, 20, 20);
    m_pMode = new QComboBox(this);
    m_pMode->setObjectName(QStringLiteral("comboBoxCameraMode"));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("lineEditCameraName"));
    m_pApply = new QToolButton(this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pApply->setText(tr("Apply"));
    m_pMode->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pName->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pMode->setMinimumWidth(120);
    m_pName->setMinimumWidth(120);
    m_pApply->setMinimumSize(75, 25);
    auto* modeLabel = new QLabel(tr("Camera Mode"), this);
    modeLabel->setObjectName(QStringLiteral("labelCameraMode"));
    auto* nameLabel = new QLabel(tr("Camera Name"), this);
    nameLabel->setObjectName(QStringLiteral("labelCameraName"));
    grid->addWidget(modeLabel, 0, 0);
    grid->addWidget(m_pMode, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_pName, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pApply);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 3);

    resize(684, 392);
    m_pMode->clear();
    // The order of the items is the coding of the record: onBtnApply stores the index, not the
    // item data, so Entry must stay at 0 and Exit at 1.
    m_pMode->addItem(tr("Entry"), 0);
    m_pMode->addItem(tr("Exit"), 1);
    m_pExchange =
        new CPlateFunctionClient(Tavu_PlateFn_EntryExit, int(sizeof(tagTavu_LPREntryExitSetConfig)), this);
    // Stays off until a record has been read; before that there are no device values to edit and
    // send back.
    m_pApply->setEnabled(false);

    connect(m_pApply, &QToolButton::clicked, this, &CLPREntryExitSetWidget::onBtnApply);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig, this,
            &CLPREntryExitSetWidget::onUpdateGetEntryExitSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig, this,
            &CLPREntryExitSetWidget::onUpdateSetEntryExitSetConfig);
}

CLPREntryExitSetWidget::~CLPREntryExitSetWidget() = default;

void CLPREntryExitSetWidget::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
    m_pApply->setEnabled(m_pExchange->isLoaded());
}

// Each show asks for the record again, so on coming back to this tab the answer replaces edits
// that were not applied. A false from get() is reported at once, without waiting for an answer.
void CLPREntryExitSetWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show && !m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Entry Exit Set Config Failed"));
}

void CLPREntryExitSetWidget::onBtnApply()
{
    auto* record = m_pExchange->as<tagTavu_LPREntryExitSetConfig>();
    if (!m_pExchange->isLoaded())
        return;
    // A mode the combo could not show has the index −1, sent as the byte 255.
    record->nCameraMode = static_cast<signed char>(m_pMode->currentIndex());
    // A name the operator did not edit goes back as the bytes that came.
    if (m_pName->isModified())
        CRecordText::write(record->szCameraName, m_pName->text());
    // set() can fail at once, before any answer. A result that CRightCheck::refused recognises
    // brings up no message here.
    if (!m_pExchange->set() && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Entry Exit Set Config Failed"));
}

// The arguments stay unused, because the exchange itself decides whether the answer is its own. A
// foreign one must end silently, as the signal comes from the shared CGlobalLogic instance.
void CLPREntryExitSetWidget::onUpdateGetEntryExitSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Entry Exit Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Entry Exit Set Config Success"));
    const auto* record = m_pExchange->as<tagTavu_LPREntryExitSetConfig>();
    // A stored 1 selects Exit; a stored 5 gives the index −1 and an empty combo.
    m_pMode->setCurrentIndex(record->nCameraMode == 0 || record->nCameraMode == 1 ? record->nCameraMode : -1);
    // setText also resets the modified flag, by which onBtnApply tells an edited name from a
    // loaded one.
    m_pName->setText(CRecordText::read(record->szCameraName));
    m_pApply->setEnabled(true);
}

void CLPREntryExitSetWidget::onUpdateSetEntryExitSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Entry Exit Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Entry Exit Set Config Success"));
        return;
    }
}
