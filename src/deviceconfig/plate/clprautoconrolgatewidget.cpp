/*
 * Shows two check boxes and an Apply button and carries their state to and from a device record
 * held by a CPlateFunctionClient. Showing the widget starts a read; the reply comes back through a
 * CGlobalLogic signal, and the client decides whether it belongs to this widget before the boxes
 * are filled. Apply writes the boxes into the same record and sends it, and the set reply is
 * sorted out in the same way. initData binds the device and channel, so it belongs before the
 * first show, which already starts a read.
 */
#include "deviceconfig/plate/clprautoconrolgatewidget.h"

#include "core/cgloballogic.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QToolButton>

CLPRAutoConrolGateWidget::CLPRAutoConrolGateWidget(QWidget* parent)
    : QWidget(parent)
{
    resize(694, 427);
    setWindowTitle(QStringLiteral("CLPRAutoConrolGateWidget"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(15);
    grid->setContentsMargins(20, 20, 20, 20);
    m_pEntry = new QCheckBox(tr("Entry Enable"), this);
    m_pEntry->setObjectName(QStringLiteral("checkBoxEntryEnable"));
    m_pExit = new QCheckBox(tr("Exit Enable"), this);
    m_pExit->setObjectName(QStringLiteral("checkBoxExitEnable"));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_pApply = new QToolButton(this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pApply->setText(tr("Apply"));
    m_pApply->setMinimumSize(75, 25);
    grid->addWidget(m_pEntry, 0, 0, 1, 2);
    grid->addItem(new QSpacerItem(541, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(line, 1, 0, 2, 3);
    grid->addItem(new QSpacerItem(541, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    grid->addWidget(m_pExit, 3, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 243, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    buttons->addWidget(m_pApply, 0, 1);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    setObjectName(QStringLiteral("CLPRAutoConrolGateWidget"));

    m_pExchange = new CPlateFunctionClient(Tavu_PlateFn_AutoControlGate,
                                           int(sizeof(tagTavu_LPRAutoControlGateConfig)), this);
    connect(m_pApply, &QToolButton::clicked, this, &CLPRAutoConrolGateWidget::onBtnApply);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // CGlobalLogic is shared, so these signals can also announce replies to requests made
    // elsewhere. Each slot therefore asks the client whether the reply is its own.
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
            &CLPRAutoConrolGateWidget::onUpdateGetAutoControlGateConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
            &CLPRAutoConrolGateWidget::onUpdateSetAutoControlGateConfig);
}

CLPRAutoConrolGateWidget::~CLPRAutoConrolGateWidget() = default;

void CLPRAutoConrolGateWidget::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
}

void CLPRAutoConrolGateWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The read is repeated on every show, so a successful reply overwrites ticks that were not
    // applied. A false return is reported here; a failure that arrives later is reported by the
    // get slot.
    if (event->type() == QEvent::Show && !m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Auto Control Gate Config Failed"));
}

// Both bytes of the record come from the two boxes, so Apply sends even when no read succeeded.
void CLPRAutoConrolGateWidget::onBtnApply()
{
    auto* record = m_pExchange->as<tagTavu_LPRAutoControlGateConfig>();
    record->byEntryEnable = m_pEntry->isChecked() ? 1 : 0;
    record->byExitEnable = m_pExit->isChecked() ? 1 : 0;
    // lastResult is consulted only after set has returned false, because && stops at a successful
    // send. A result that CRightCheck::refused recognises gets no failure box from this widget.
    if (!m_pExchange->set(true) && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Auto Control Gate Config Failed"));
}

void CLPRAutoConrolGateWidget::onUpdateGetAutoControlGateConfig(long, int, int, int)
{
    // The signal's arguments are ignored, since takeGet supplies the outcome. A Foreign reply
    // leaves without a message and without touching the boxes.
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Auto Control Gate Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Auto Control Gate Config Success"));
    const auto* record = m_pExchange->as<tagTavu_LPRAutoControlGateConfig>();
    // Any nonzero byte ticks its box, but Apply writes exactly 1, so a byte read as 2 goes out as
    // 1.
    m_pEntry->setChecked(record->byEntryEnable != 0);
    m_pExit->setChecked(record->byExitEnable != 0);
}

void CLPRAutoConrolGateWidget::onUpdateSetAutoControlGateConfig(long, int, int, int)
{
    // No outcome changes the boxes, so after a failed set they still show the operator's choice.
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Auto Control Gate Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Auto Control Gate Config Success"));
        return;
    }
}
