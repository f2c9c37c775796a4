/*
 * Edits the working and matching modes of a black and a white list, stored as two entries of one
 * device record. The controls of each list are gathered in a ListControls, so the same load and
 * save code serves both. Showing the widget requests the record, a successful reply fills the
 * controls and enables Apply, and Apply merges the controls into that same record and sends it.
 * Because the merge leaves some bits as they were read, a record must be loaded before anything is
 * sent. Clicks from both lists run through one signal mapper, whose ids encode the list and the
 * button.
 */
#include "deviceconfig/plate/clprblackwhitelistconfigwidget.h"

#include "core/cgloballogic.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QToolButton>

namespace {

// Work-mode byte of each work button (ids 0, 1, 2 are off-line, always, close).
const int kWorkValue[3] = {1, 2, 0};

} // namespace

CLprBlackWhiteListConfigWidget::CLprBlackWhiteListConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    // The form's sizes are its own, not scaled with the GUI.
    resize(778, 441);
    setObjectName(QStringLiteral("CLprBlackWhiteListConfigWidget"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    // buildList fills m_white and m_black, whose pointers are used by the connects and calls
    // further down, so both lists must be built first.
    QWidget* white = buildList(tr("White List"), QStringLiteral("White"), &m_white);
    white->setObjectName(QStringLiteral("groupBox"));
    QWidget* black = buildList(tr("Black List"), QStringLiteral("Black"), &m_black);
    black->setObjectName(QStringLiteral("groupBox_2"));
    grid->addWidget(white, 0, 0, 1, 3);
    grid->addWidget(black, 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
    m_pApply = new QToolButton(this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pApply->setText(tr("Apply"));
    m_pApply->setMinimumSize(75, 25);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pApply);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 3);

    m_pExchange =
        new CPlateFunctionClient(Tavu_PlateFn_ListMode, int(sizeof(tagTavu_LPRBlackWhiteListMode)), this);
    // Apply stays off until a record is loaded, because saving changes only parts of the record
    // and the rest has to come from the device.
    m_pApply->setEnabled(false);

    connect(m_pApply, &QToolButton::clicked, this, &CLprBlackWhiteListConfigWidget::onBtnApply);
    auto* mapper = new QSignalMapper(this);
    // The black list comes first, so its ids are 0 to 9 and those of the white list 10 to 19.
    // Within each ten, 0 to 2 are work modes, 3 to 5 lengths and 6 to 9 match boxes. The white
    // list's match[1], for example, gets 1 * 10 + 7 = 17, which onRadioBtnWorkMode splits back
    // into white and 7. Reordering either array means changing that slot too.
    const ListControls* lists[2] = {&m_black, &m_white};
    for (int l = 0; l < 2; ++l) {
        const ListControls& list = *lists[l];
        QAbstractButton* buttonsById[10] = {list.work[0],   list.work[1],   list.work[2],  list.length[0],
                                            list.length[1], list.length[2], list.match[0], list.match[1],
                                            list.match[2],  list.match[3]};
        for (int i = 0; i < 10; ++i) {
            // setChecked does not emit clicked, so ticks set by showEntry or by the mapper's own
            // slot do not run the slot again.
            connect(buttonsById[i], &QAbstractButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
            mapper->setMapping(buttonsById[i], l * 10 + i);
        }
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CLprBlackWhiteListConfigWidget::onRadioBtnWorkMode);
    // stateChanged also fires when code changes the box, so the length buttons follow it after a
    // load as well as after a click.
    connect(m_black.match[3], &QCheckBox::stateChanged, this,
            &CLprBlackWhiteListConfigWidget::onStateChangedPlainCharBlack);
    connect(m_white.match[3], &QCheckBox::stateChanged, this,
            &CLprBlackWhiteListConfigWidget::onStateChangedPlainCharWhite);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode, this,
            &CLprBlackWhiteListConfigWidget::onUpdateGetLPRBlackWhiteListMode);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode, this,
            &CLprBlackWhiteListConfigWidget::onUpdateSetLPRBlackWhiteListMode);
    m_black.match[3]->setChecked(false);
    m_white.match[3]->setChecked(false);
    // A new check box is already clear, so the setChecked(false) calls above emit nothing. These
    // direct calls are what disable the length buttons at the start.
    onStateChangedPlainCharBlack(0);
    onStateChangedPlainCharWhite(0);
}

CLprBlackWhiteListConfigWidget::~CLprBlackWhiteListConfigWidget() = default;

QWidget* CLprBlackWhiteListConfigWidget::buildList(const QString& strTitle, const QString& strSuffix,
                                                   ListControls* pList)
{
    auto* box = new QGroupBox(strTitle, this);
    auto* layout = new QVBoxLayout(box);
    auto* workRow = new QHBoxLayout;
    auto* workLabel = new QLabel(tr("Work Mode"), box);
    workLabel->setObjectName(QStringLiteral("labelWorkMode") + strSuffix);
    workRow->addWidget(workLabel);
    auto* close = new QRadioButton(tr("Close"), box);
    close->setObjectName(QStringLiteral("radioButtonClose") + strSuffix);
    auto* offline = new QRadioButton(tr("OffLine Work"), box);
    offline->setObjectName(QStringLiteral("radioButtonOfflineWork") + strSuffix);
    auto* always = new QRadioButton(tr("Always Work"), box);
    always->setObjectName(QStringLiteral("radioButtonAlwaysWork") + strSuffix);
    // This order must match kWorkValue and the mapper ids; it differs from the order on screen,
    // where Close stands first.
    pList->work[0] = offline;
    pList->work[1] = always;
    pList->work[2] = close;
    workRow->addWidget(close);
    workRow->addWidget(offline);
    workRow->addWidget(always);
    workRow->addStretch(1);
    layout->addLayout(workRow);
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    // A box's position here is also its bit in byMatchMask: 0x01 for Exact, 0x02, 0x04 and then
    // 0x08 for Plain Char. Moving an entry would change the meaning of the stored mask.
    const char* names[4] = {"checkBoxExact", "checkBoxIgnoreChinese", "checkBoxSimilarChar", "checkBoxPlainChar"};
    const QString texts[4] = {tr("Exact"), tr("Iganre Chinese"), tr("Similar Char"), tr("Plain Char")};
    for (int i = 0; i < 4; ++i) {
        pList->match[i] = new QCheckBox(texts[i], box);
        pList->match[i]->setObjectName(QLatin1String(names[i]) + strSuffix);
    }
    for (int i = 0; i < 3; ++i)
        layout->addWidget(pList->match[i]);
    auto* plainRow = new QHBoxLayout;
    pList->match[3]->setMinimumWidth(150);
    plainRow->addWidget(pList->match[3]);
    auto* lengthLabel = new QLabel(tr("Misunderstanding length"), box);
    lengthLabel->setObjectName(QStringLiteral("labelMisunderstandingLength") + strSuffix);
    plainRow->addWidget(lengthLabel);
    for (int i = 0; i < 3; ++i) {
        pList->length[i] = new QRadioButton(QString::number(i + 1), box);
        pList->length[i]->setObjectName(QStringLiteral("radioButtonMisunderstandingLength%1").arg(i + 1) + strSuffix);
        plainRow->addWidget(pList->length[i]);
    }
    plainRow->addStretch(1);
    layout->addLayout(plainRow);
    // Radio buttons with the same parent exclude one another by default. Without two separate
    // groups, choosing a length would clear the work mode.
    auto* workGroup = new QButtonGroup(this);
    auto* lengthGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        workGroup->addButton(pList->work[i]);
        lengthGroup->addButton(pList->length[i]);
    }
    return box;
}

void CLprBlackWhiteListConfigWidget::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
    // After the bind, Apply follows whether the client holds a loaded record, the same test that
    // onBtnApply makes.
    m_pApply->setEnabled(m_pExchange->isLoaded());
}

void CLprBlackWhiteListConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show && !m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Black White List Mode Config Failed"));
}

// Keeps Exact apart from the other three match boxes and keeps at least one of the four ticked
// after a click. The clicked box has already changed its state when this runs.
void CLprBlackWhiteListConfigWidget::onRadioBtnWorkMode(int nId)
{
    if (nId < 0 || nId >= 20)
        return;
    const ListControls& list = nId < 10 ? m_black : m_white;
    const int id = nId % 10;
    if (id <= 5)
        return; // the exclusive groups tick one work mode and one length
    // Clicking a ticked Exact clears it first, and this branch ticks it again, so Exact cannot be
    // switched off by clicking it.
    if (id == 6) {
        list.match[0]->setChecked(true);
        for (int i = 1; i < 4; ++i)
            list.match[i]->setChecked(false);
        return;
    }
    // If the click cleared the last of the three boxes, that box is ticked again. With only
    // Similar Char ticked, clicking it gives id 8 and restores match[8 - 6], which is match[2].
    list.match[0]->setChecked(false);
    if (!list.match[1]->isChecked() && !list.match[2]->isChecked() && !list.match[3]->isChecked())
        list.match[id - 6]->setChecked(true);
}

void CLprBlackWhiteListConfigWidget::onStateChangedPlainCharBlack(int nState)
{
    // Disabling a radio button does not untick it, so the chosen length is still there when Plain
    // Char is ticked again.
    for (QRadioButton* b : m_black.length)
        b->setEnabled(nState != 0);
}

void CLprBlackWhiteListConfigWidget::onStateChangedPlainCharWhite(int nState)
{
    for (QRadioButton* b : m_white.length)
        b->setEnabled(nState != 0);
}

void CLprBlackWhiteListConfigWidget::saveEntry(const ListControls& list, int nEntry, int nKind)
{
    tagTavu_LPRListModeEntry& e = m_pExchange->as<tagTavu_LPRBlackWhiteListMode>()->stList[nEntry];
    e.nListKind = static_cast<signed char>(nKind);
    // A work mode or length the form could not show goes back as it came.
    for (int i = 0; i < 3; ++i)
        if (list.work[i]->isChecked())
            e.byWorkMode = static_cast<unsigned char>(kWorkValue[i]);
    unsigned char flags = 0;
    for (int i = 0; i < 4; ++i)
        if (list.match[i]->isChecked())
            flags |= static_cast<unsigned char>(1u << i);
    // Only the lower four bits come from the boxes; the upper four stay as read. With a stored
    // 0xA5 and the second and fourth boxes ticked, flags is 0x0A and the result is 0xAA.
    e.byMatchMask = static_cast<unsigned char>((e.byMatchMask & 0xF0) | flags);
    for (int i = 0; i < 3; ++i)
        if (list.length[i]->isChecked())
            e.byMisunderstandingLength = static_cast<unsigned char>(i + 1);
}

void CLprBlackWhiteListConfigWidget::saveBlackWhiteListConfig()
{
    // Entry 0 is the black list with kind 0 and entry 1 the white list with kind 1, the same
    // places from which the get slot fills the form.
    saveEntry(m_black, 0, 0);
    saveEntry(m_white, 1, 1);
}

void CLprBlackWhiteListConfigWidget::onBtnApply()
{
    // This also stops a call that does not come through the button, since merging into a record
    // that was not loaded would send fields the device never supplied.
    if (!m_pExchange->isLoaded())
        return;
    saveBlackWhiteListConfig();
    if (!m_pExchange->set() && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Black White List Mode Config Failed"));
}

void CLprBlackWhiteListConfigWidget::showEntry(const ListControls& list, int nEntry)
{
    const tagTavu_LPRListModeEntry& e = m_pExchange->as<tagTavu_LPRBlackWhiteListMode>()->stList[nEntry];
    // The stored byte is looked up by value, not used as an index: 2 matches kWorkValue[1] and
    // ticks Always Work, while 0 matches kWorkValue[2] and ticks Close.
    for (int i = 0; i < 3; ++i)
        if (e.byWorkMode == kWorkValue[i])
            list.work[i]->setChecked(true);
    // A mask of 0x06 ticks the second and third boxes. The mapper's slot does not run here, so a
    // mask that combines Exact with other bits is shown as it came.
    for (int i = 0; i < 4; ++i)
        list.match[i]->setChecked((e.byMatchMask >> i) & 1);
    // A length the buttons cannot show ticks "1".
    const int length = e.byMisunderstandingLength;
    list.length[length >= 1 && length <= 3 ? length - 1 : 0]->setChecked(true);
}

void CLprBlackWhiteListConfigWidget::onUpdateGetLPRBlackWhiteListMode(long, int, int, int)
{
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Black White List Mode Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Black White List Mode Config Success"));
    const auto* record = m_pExchange->as<tagTavu_LPRBlackWhiteListMode>();
    // An entry is shown only if its kind fits the group, 0 for black and above 0 for white.
    // Otherwise that group's controls keep their state.
    if (record->stList[0].nListKind == 0)
        showEntry(m_black, 0);
    if (record->stList[1].nListKind > 0)
        showEntry(m_white, 1);
    // Only a successful reply gets this far; a foreign or failed one leaves the button as it was.
    m_pApply->setEnabled(true);
}

void CLprBlackWhiteListConfigWidget::onUpdateSetLPRBlackWhiteListMode(long, int, int, int)
{
    // The controls are not filled again after a set, since the record already holds what was sent.
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Black White List Mode Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Black White List Mode Config Success"));
        return;
    }
}
