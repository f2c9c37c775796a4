/*
 * Lets the user edit the show mode record of a device's LED screen and exchanges it through a
 * CPlateFunctionClient, which holds the record. Call initData() to bind a device and channel
 * before the widget is shown, because showing it sends the read request. The reply comes back
 * later through a CGlobalLogic signal, fills the controls and enables Apply. Apply validates the
 * controls, writes them into the held record and sends it, and a second signal reports the
 * outcome.
 */
#include "deviceconfig/plate/clprledshowwidget.h"

#include "core/cgloballogic.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <cstring>

// Order matters towards the end: the combos are filled and cleared before their signals are
// connected, so none of the slots run while the form is being built.
CLPRLedShowWidget::CLPRLedShowWidget(QWidget* parent)
    : QWidget(parent)
{
    resize(623, 458);
    setWindowTitle(QStringLiteral("CLPRLedShowWidget"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(15);
    grid->setContentsMargins(10, 10, 10, 10);
    m_pShowType = new QComboBox(this);
    m_pShowType->setObjectName(QStringLiteral("comboBoxShowType"));
    m_pLineNo = new QComboBox(this);
    m_pLineNo->setObjectName(QStringLiteral("comboBoxLineNo"));
    m_pInterval = new QLineEdit(this);
    m_pInterval->setObjectName(QStringLiteral("lineEditInterval"));
    m_pData = new QLineEdit(this);
    m_pData->setObjectName(QStringLiteral("lineEditData"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pShowType, m_pLineNo, m_pInterval, m_pData}) {
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        w->setMinimumSize(120, 20);
    }
    const auto label = [this](const QString& strText, const char* name) {
        auto* l = new QLabel(strText, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    QLabel* typeLabel = label(tr("Show Type"), "labelShowType");
    typeLabel->setMinimumWidth(100);
    m_pDataLabel = label(tr("Data"), "labelData");
    m_pUnitLabel = label(tr("ge"), "labelData2");
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(m_pShowType, 0, 1);
    grid->addWidget(label(tr("Line No"), "labelLineNo"), 1, 0);
    grid->addWidget(m_pLineNo, 1, 1);
    grid->addWidget(label(tr("Interval"), "labelInterval"), 2, 0);
    grid->addWidget(m_pInterval, 2, 1);
    grid->addWidget(label(tr("s"), "labelSecond"), 2, 2);
    grid->addItem(new QSpacerItem(310, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    grid->addWidget(m_pDataLabel, 3, 0);
    grid->addWidget(m_pData, 3, 1);
    grid->addWidget(m_pUnitLabel, 3, 2);
    grid->addItem(new QSpacerItem(20, 292, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);
    m_pApply = new QToolButton(this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pApply->setText(tr("Apply"));
    m_pApply->setMinimumSize(75, 25);
    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    buttons->addWidget(m_pApply, 0, 1);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addLayout(buttons, 5, 0, 1, 4);
    setObjectName(QStringLiteral("CLPRLedShowWidget"));

    // Each item's data is the value stored in the record, which readLedShow() reads.
    // onShowConfig() selects by index instead, so the order has to stay as it is: type equals
    // index, line equals index plus one.
    m_pShowType->addItem(tr("Free parking"), 0);
    m_pShowType->addItem(tr("Amount"), 1);
    m_pLineNo->addItem(QStringLiteral("1"), 1);
    m_pLineNo->addItem(QStringLiteral("2"), 2);
    // Adding the first item to an empty combo selects it. Clearing the selection keeps an unloaded
    // form from looking like a real setting, and readLedShow() refuses it.
    m_pShowType->setCurrentIndex(-1);
    m_pLineNo->setCurrentIndex(-1);
    m_pExchange =
        new CPlateFunctionClient(Tavu_PlateFn_LedShowConfig, int(sizeof(tagTavu_LPRLedShowConfig)), this);
    m_pApply->setEnabled(false);

    connect(m_pApply, &QToolButton::clicked, this, &CLPRLedShowWidget::onBtnApply);
    connect(m_pShowType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLPRLedShowWidget::onShowTypeChanged);
    connect(m_pLineNo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLPRLedShowWidget::onLineNoChanged);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // CGlobalLogic is shared, so replies meant for other requesters can arrive here too; the slots
    // sort them out with takeGet() and takeSet().
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRLedShowWidget::onUpdateGetLedShowConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRLedShowWidget::onUpdateSetLedShowConfig);
}

CLPRLedShowWidget::~CLPRLedShowWidget() = default;

void CLPRLedShowWidget::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
    // Apply follows the state of the exchange after binding, since there must be a loaded record
    // to write the edits into.
    m_pApply->setEnabled(m_pExchange->isLoaded());
}

// Asks for the record each time the widget is shown, so a successful reply replaces edits that
// were not applied. A message here means the request did not start; a later failure is reported by
// onUpdateGetLedShowConfig().
void CLPRLedShowWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show && !m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Led Show Config Failed"));
}

// The checks run in the order type, line, interval, data, and the first failure sets the refusal
// text. pRecord must point to a whole tagTavu_LPRLedShowConfig and is written only after all
// checks pass.
bool CLPRLedShowWidget::readLedShow(const QComboBox* pType, const QComboBox* pLine, const QLineEdit* pInterval,
                                    const QLineEdit* pData, void* pRecord, QString* pRefusal)
{
    tagTavu_LPRLedShowConfig record;
    // Starting from a copy of the caller's record preserves whatever fields the four controls do
    // not cover.
    std::memcpy(&record, pRecord, sizeof record);
    bool okInterval = false;
    bool okData = false;
    const int interval = pInterval->text().trimmed().toInt(&okInterval, 10);
    const int data = pData->text().trimmed().toInt(&okData, 10);
    // The index is tested first because the data of an empty selection converts to 0, which would
    // pass as the valid type 0.
    const int type = pType->currentIndex() >= 0 ? pType->currentData().toInt() : -1;
    const int line = pLine->currentIndex() >= 0 ? pLine->currentData().toInt() : -1;
    if (type != 0 && type != 1) {
        *pRefusal = tr("Please choose the show type.");
        return false;
    }
    if (line != 1 && line != 2) {
        *pRefusal = tr("Please choose the line.");
        return false;
    }
    // The value ends up in a signed char, whose maximum is 127; 200 would turn into -56 in the
    // cast below.
    if (!okInterval || interval < 1 || interval > 127) {
        *pRefusal = tr("The interval must be 1 to 127 seconds.");
        return false;
    }
    // Empty text, fractions and numbers beyond the range of int all fail the conversion; a
    // negative whole number passes.
    if (!okData) {
        *pRefusal = tr("The data must be a whole number.");
        return false;
    }
    record.nShowType = static_cast<signed char>(type);
    record.nLineNo = static_cast<signed char>(line);
    record.nInterval = static_cast<signed char>(interval);
    record.nData = data;
    std::memcpy(pRecord, &record, sizeof record);
    return true;
}

void CLPRLedShowWidget::onBtnApply()
{
    if (!m_pExchange->isLoaded())
        return;
    QString refusal;
    if (!readLedShow(m_pShowType, m_pLineNo, m_pInterval, m_pData, m_pExchange->record().data(), &refusal)) {
        FancyMessageBox::showMessage(refusal);
        return;
    }
    // A true result only means the request is under way; success is announced in
    // onUpdateSetLedShowConfig(). The message is skipped when CRightCheck::refused() recognises
    // the result.
    if (!m_pExchange->set() && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Led Show Config Failed"));
}

// Keeps the caption and unit in step with the type. An index of -1 leaves the previous texts
// standing.
void CLPRLedShowWidget::onShowTypeChanged(int nIndex)
{
    if (nIndex == 0) {
        m_pDataLabel->setText(tr("Free parking"));
        m_pUnitLabel->setText(tr("ge"));
    } else if (nIndex == 1) {
        m_pDataLabel->setText(tr("Amount"));
        m_pUnitLabel->setText(tr("yuan"));
    }
}

void CLPRLedShowWidget::onLineNoChanged(int)
{
}

void CLPRLedShowWidget::onShowConfig()
{
    const auto* record = m_pExchange->as<tagTavu_LPRLedShowConfig>();
    // Values outside the lists clear the selection, so Apply asks for a choice instead of sending
    // a guess. A stored line of 2 selects index 1; a stored line of 0 selects nothing.
    m_pShowType->setCurrentIndex(record->nShowType == 0 || record->nShowType == 1 ? record->nShowType : -1);
    m_pLineNo->setCurrentIndex(record->nLineNo == 1 || record->nLineNo == 2 ? record->nLineNo - 1 : -1);
    m_pInterval->setText(QStringLiteral("%1").arg(int(record->nInterval)));
    m_pData->setText(QStringLiteral("%1").arg(record->nData, 0, 10));
}

// The signal's arguments are ignored; takeGet() decides whether the reply belongs here. Controls
// are filled before Apply is enabled, so the user cannot send values that were not loaded.
void CLPRLedShowWidget::onUpdateGetLedShowConfig(long, int, int, int)
{
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Led Show Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Led Show Config Success"));
    onShowConfig();
    m_pApply->setEnabled(true);
}

// Success leaves the controls alone, as they already show what was sent.
void CLPRLedShowWidget::onUpdateSetLedShowConfig(long, int, int, int)
{
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Led Show Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Led Show Config Success"));
        return;
    }
}
