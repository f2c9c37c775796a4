/*
 * Edits what a two-screen LED display shows, idle and busy, for the In and the Out side, and
 * previews it in two scrolling labels. The exchange's record holds both sides, while the check
 * boxes show only the side in m_nSide. A read or a change of side runs from the record to the
 * boxes and sample texts (setCheckConfigInfo) and then to the labels (LEDScreenLabel_Load). Apply
 * goes the other way: the boxes are packed into the record's slots, the record is sent, and the
 * labels follow once the device confirms.
 */
#include "deviceconfig/plate/clprledshowconfigwidget.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "deviceconfig/plate/clprledscreenlabel.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalMapper>
#include <QToolButton>

#include <cstring>

namespace {

// Kinds offered per screen (idle, busy) and side (In, Out).
const int kAvailable[2][2][CLPRLedShowConfigWidget::Kinds] = {
    {{1, 1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 1}},
    {{0, 0, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 1, 1, 0}},
};

// The index is the kind number stored in the record, so the order has to match the columns of
// kAvailable and the cases of addLedText. The macro only marks the texts for translation; the
// constructor translates them with tr.
const char* const kKindTexts[CLPRLedShowConfigWidget::Kinds] = {
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Time"),       QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Left"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Plate Code"), QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Welcome"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Pay"),    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Time"),
    QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Veh Period"), QT_TRANSLATE_NOOP("CLPRLedShowConfigWidget", "Custom"),
};

// Items per side and screen. The loops index stItem up to this number, so it must agree with the
// size of the record's last dimension.
constexpr int kLedSlots = 8;
// The one kind whose text the operator types; the others have a preset sample.
constexpr int kCustom = 7;

} // namespace

CLPRLedShowConfigWidget::CLPRLedShowConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    // The form's sizes are its own, not scaled with the GUI.
    resize(744, 490);
    setWindowTitle(tr("CLPRLedShowConfigWidget"));
    setObjectName(QStringLiteral("CLPRLedShowConfigWidget"));
    setMaximumSize(720, 480);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(20, 20, 20, 20);
    auto* audioLabel = new QLabel(tr("Audio Enable"), this);
    audioLabel->setObjectName(QStringLiteral("labelAudioEnable"));
    audioLabel->setMinimumWidth(120);
    m_pAudio = new QCheckBox(this);
    m_pAudio->setObjectName(QStringLiteral("checkBoxAudio"));
    auto* showLabel = new QLabel(tr("Led Show"), this);
    showLabel->setObjectName(QStringLiteral("label"));
    showLabel->setMinimumWidth(120);
    m_pIn = new QRadioButton(tr("In"), this);
    m_pIn->setObjectName(QStringLiteral("radioButtonIn"));
    m_pOut = new QRadioButton(tr("Out"), this);
    m_pOut->setObjectName(QStringLiteral("radioButtonOut"));
    m_pIn->setMinimumWidth(75);
    m_pOut->setMinimumWidth(75);
    grid->addWidget(audioLabel, 0, 0);
    grid->addWidget(m_pAudio, 0, 2);
    grid->addWidget(showLabel, 1, 0);
    grid->addWidget(m_pIn, 1, 2);
    grid->addWidget(m_pOut, 1, 3);
    grid->setColumnStretch(4, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 5);

    auto* group = new QGroupBox(tr("Led Show"), this);
    group->setObjectName(QStringLiteral("groupBox_3"));
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The group's own grid (spacing 6, margins 11) holds one grid of spacing 10 with the two
    // screens.
    auto* groupOuter = new QGridLayout(group);
    groupOuter->setSpacing(6);
    groupOuter->setContentsMargins(11, 11, 11, 11);
    auto* groupGrid = new QGridLayout;
    groupGrid->setSpacing(10);
    groupOuter->addLayout(groupGrid, 0, 0);
    auto* idleBox = new QGroupBox(tr("Idle"), group);
    idleBox->setObjectName(QStringLiteral("groupBoxIdle"));
    auto* busyBox = new QGroupBox(tr("Busy"), group);
    busyBox->setObjectName(QStringLiteral("groupBoxBusy"));
    groupGrid->addWidget(idleBox, 0, 0);
    groupGrid->addWidget(busyBox, 1, 0);
    grid->addWidget(group, 3, 0, 1, 5);

    auto* mapper = new QSignalMapper(this);
    QGroupBox* screens[2] = {idleBox, busyBox};
    for (int s = 0; s < 2; ++s) {
        auto* screenGrid = new QGridLayout(screens[s]);
        screenGrid->setSpacing(10);
        for (int l = 0; l < 2; ++l) {
            // Rows count through both screens: 0 and 1 are the idle lines, 2 and 3 the busy lines.
            // Elsewhere r / 2 gives back the screen and r % 2 the line.
            const int r = s * 2 + l;
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(l == 0 ? tr("First Line") : tr("Second Line"), screens[s]);
            label->setFixedSize(90, 25);
            row->addWidget(label);
            for (int k = 0; k < Kinds; ++k) {
                auto* box = new QCheckBox(tr(kKindTexts[k]), screens[s]);
                box->setFixedSize(80, 25);
                row->addWidget(box);
                m_rows[r].box[k] = box;
                // clicked, unlike toggled, stays quiet when code calls setChecked, so neither
                // loading a record nor clearing the partner box leads back into onCheckClicked.
                connect(box, &QCheckBox::clicked, mapper, qOverload<>(&QSignalMapper::map));
                // One number carries row and kind: "Veh Time" (5) on the second busy line (3) is 3
                // * 8 + 5 = 29, which onCheckClicked splits again into 29 / 8 = 3 and 29 % 8 = 5.
                mapper->setMapping(box, r * Kinds + k);
            }
            m_rows[r].edit = new QLineEdit(screens[s]);
            m_rows[r].edit->setFixedSize(90, 25);
            row->addWidget(m_rows[r].edit);
            auto* filler = new QWidget(screens[s]);
            filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            filler->setFixedHeight(25);
            row->addWidget(filler);
            screenGrid->addLayout(row, l, 0);
        }
        auto* preview = new CLprLedScreenLabel(screens[s]);
        preview->setFixedSize(150, 80);
        screenGrid->addWidget(preview, 0, 1, 2, 1);
        (s == 0 ? m_pIdleLabel : m_pBusyLabel) = preview;
    }

    m_pApply = new QToolButton(this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pApply->setText(tr("Apply"));
    m_pCancel = new QToolButton(this);
    m_pCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_pCancel->setText(tr("Cancel"));
    for (QToolButton* b : {m_pApply, m_pCancel})
        b->setMinimumSize(75, 25);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_pApply);
    buttons->addWidget(m_pCancel);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 5);

    m_pExchange =
        new CPlateFunctionClient(Tavu_PlateFn_LedSetConfig, int(sizeof(tagTavu_LPRLedSetConfig)), this);
    connect(m_pApply, &QToolButton::clicked, this, &CLPRLedShowConfigWidget::onBtnApply);
    connect(m_pCancel, &QToolButton::clicked, this, &CLPRLedShowConfigWidget::onBtnCancel);
    connect(m_pIn, &QRadioButton::clicked, this, &CLPRLedShowConfigWidget::onBtnRadioIn);
    connect(m_pOut, &QRadioButton::clicked, this, &CLPRLedShowConfigWidget::onBtnRadioOut);
    connect(mapper, &QSignalMapper::mappedInt, this, &CLPRLedShowConfigWidget::onCheckClicked);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig, this,
            &CLPRLedShowConfigWidget::onUpdateGetLedSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig, this,
            &CLPRLedShowConfigWidget::onUpdateSetLedSetConfig);
    // Set directly rather than through switchSide, which would go on to read the record; here only
    // the boxes of the In side are to be laid out.
    m_nSide = 0;
    m_pIn->setChecked(true);
    setCheckShow(0);
    m_pCancel->hide();
    m_pApply->setEnabled(false);
}

CLPRLedShowConfigWidget::~CLPRLedShowConfigWidget() = default;

// Gives the exchange's own buffer, not a copy: what is written through this pointer is what the
// next set() sends.
tagTavu_LPRLedSetConfig* CLPRLedShowConfigWidget::record()
{
    return m_pExchange->as<tagTavu_LPRLedSetConfig>();
}

bool CLPRLedShowConfigWidget::offered(int nScreen, int nSide, int nKind)
{
    // Out-of-range arguments count as not offered, which also guards the table access. For
    // example, Welcome (3) on the busy screen (1) is offered for In (0) but not for Out (1).
    if (nScreen < 0 || nScreen > 1 || nSide < 0 || nSide > 1 || nKind < 0 || nKind >= Kinds)
        return false;
    return kAvailable[nScreen][nSide][nKind] > 0;
}

void CLPRLedShowConfigWidget::initData(long lDeviceID, int nChannel)
{
    m_pExchange->bind(lDeviceID, nChannel);
    m_pApply->setEnabled(m_pExchange->isLoaded());
}

void CLPRLedShowConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show && !m_pExchange->get())
        FancyMessageBox::showMessage(tr("Get Led Set Config Failed"));
}

void CLPRLedShowConfigWidget::hideEvent(QHideEvent* event)
{
    // Nothing restarts the timers on the next show by itself; the previews run again with the next
    // LEDScreenLabel_Load, such as the one after a successful read.
    ledScreenOpertion(LEDScreenLabel_Stop);
    QWidget::hideEvent(event);
}

// Sets which boxes can be seen for a side and leaves their check marks alone. The visibility
// counts later, too: saveOneCheckConfig ignores a box hidden here. A row's text field appears
// together with its Custom box.
void CLPRLedShowConfigWidget::setCheckShow(int nSide)
{
    for (int k = 0; k < Kinds; ++k) {
        for (int r = 0; r < Rows; ++r)
            m_rows[r].box[k]->setVisible(offered(r / 2, nSide, k));
    }
    for (int r = 0; r < Rows; ++r)
        m_rows[r].edit->setVisible(offered(r / 2, nSide, kCustom));
}

void CLPRLedShowConfigWidget::setCheckConfigInfo()
{
    // Everything is emptied first, because the loop below only sets boxes and never clears one. An
    // old loadedText left behind could otherwise be written into a row that has no stored text.
    for (Row& row : m_rows) {
        for (QCheckBox* box : row.box)
            box->setChecked(false);
        row.edit->clear();
        row.loadedText.clear();
    }
    ledScreenOpertion(LEDScreenLabel_ClearTexts);
    const tagTavu_LPRLedSetConfig* cfg = record();
    for (int j = 0; j < kLedSlots; ++j) {
        for (int screen = 0; screen < 2; ++screen) {
            const tagTavu_LprLedShowSet& item = cfg->stItem[m_nSide][screen][j];
            // The kind is used as an index into the row's boxes, so a value outside 0 to 7 has to
            // be dropped here.
            if (item.byInUse == 0 || item.nKind < 0 || item.nKind >= Kinds)
                continue;
            const int r = screen * 2 + (item.nLine <= 1 ? 0 : 1);
            // A kind this side does not offer checks a hidden box. That does no harm on saving,
            // where hidden boxes are skipped and such items are carried over separately.
            m_rows[r].box[item.nKind]->setChecked(true);
            QString text;
            if (item.nKind == kCustom) {
                // The text is read no further than its field.
                text = CRecordText::read(item.szText);
                m_rows[r].edit->setText(text);
                // Copies the whole field, including bytes after the end of the text, so that an
                // unedited text can go back unchanged even after its slot has been overwritten. If
                // a row has two Custom items, the later slot wins here.
                m_rows[r].loadedText = QByteArray(item.szText, int(sizeof item.szText));
            }
            addLedText(item.nKind, item.nLine, screen, text);
        }
    }
}

// Controls the previews in separate steps. ClearTexts empties only the collected samples, so the
// labels keep their old lines until Load hands over new ones; Load then starts both timers through
// Restart.
void CLPRLedShowConfigWidget::ledScreenOpertion(tagTavu_LEDScreenLabelType nOperation)
{
    switch (nOperation) {
    case LEDScreenLabel_ClearTexts:
        for (QString& s : m_samples)
            s.clear();
        break;
    case LEDScreenLabel_Load:
        m_pIdleLabel->stopTimerEvent();
        m_pIdleLabel->setData(m_samples[0], m_samples[1]);
        m_pBusyLabel->stopTimerEvent();
        m_pBusyLabel->setData(m_samples[2], m_samples[3]);
        ledScreenOpertion(LEDScreenLabel_Restart);
        break;
    case LEDScreenLabel_Restart:
        for (CLprLedScreenLabel* label : {m_pIdleLabel, m_pBusyLabel}) {
            // Stopped first because startTimerEvent leaves a running timer as it is; this way both
            // labels begin a fresh interval together.
            label->stopTimerEvent();
            label->startTimerEvent();
        }
        break;
    case LEDScreenLabel_Stop:
        m_pIdleLabel->stopTimerEvent();
        m_pBusyLabel->stopTimerEvent();
        break;
    }
}

// Appends the sample for one item to its line of the preview. Several items on a line are joined
// by spaces in the order of the calls, so callers clear the samples before they begin a new round.
void CLPRLedShowConfigWidget::addLedText(int nKind, int nLine, int nScreen, QString strText)
{
    QString sample;
    switch (nKind) {
    case 0: {
        // Read once, so that date and time belong to the same moment. The preview keeps this time
        // and does not tick on.
        const QDateTime now = QDateTime::currentDateTime();
        // Each arg() fills the lowest marker left, so the order of the calls is the order in the
        // text. QString reads %10 as marker ten, not as %1 followed by a zero.
        sample = QStringLiteral("%1%2%3%4%5%6%7%8%9%10")
                     .arg(now.date().year())
                     .arg(tr("Year"))
                     .arg(now.date().month())
                     .arg(tr("Month"))
                     .arg(now.date().day())
                     .arg(tr("Day"))
                     .arg(now.time().hour())
                     .arg(tr("Hour"))
                     .arg(now.time().minute())
                     .arg(tr("Minute"));
        break;
    }
    case 1: sample = QStringLiteral("%1:%2").arg(tr("Free parking "), QStringLiteral("999")); break;
    case 2: sample = QStringLiteral("%1").arg(tr("Show Plate Code")); break;
    case 3: sample = QStringLiteral("%1").arg(tr("Welcome to Pellam")); break;
    case 4: sample = QStringLiteral("%1%2%3").arg(tr("Please Pay "), QStringLiteral("10"), tr(" yuan")); break;
    case 5: sample = QStringLiteral("%1%2%3").arg(tr("Stop Car for"), QStringLiteral("2"), tr(" hours")); break;
    case 6: sample = QStringLiteral("%1%2%3").arg(tr("Valid for "), QStringLiteral("30"), tr(" days")); break;
    case 7: sample = strText; break;
    default: break;
    }
    QString& target = m_samples[(nScreen == 0 ? 0 : 2) + (nLine == 1 ? 0 : 1)];
    if (!target.isEmpty())
        target += QLatin1Char(' ');
    target += sample;
}

// Writes one checked box into slot nCount of the current side and screen and returns the next free
// slot. The caller passes the result in again, which keeps the used slots without gaps.
int CLPRLedShowConfigWidget::saveOneCheckConfig(QCheckBox* pBox, tagTavu_LprLedShowSet* pItem, int nKind,
                                                int nCount, int nScreen, int nLine)
{
    // isHidden tells whether the box itself was hidden by setCheckShow; isVisible would also be
    // false whenever the whole tab is not showing. With 8 slots taken, further items are dropped
    // and the count stays at 8.
    if (pBox->isHidden() || !pBox->isChecked() || nCount >= kLedSlots)
        return nCount;
    pItem->byInUse = 1;
    pItem->nKind = static_cast<signed char>(nKind);
    pItem->nLine = static_cast<signed char>(nLine);
    QString text;
    if (nKind == kCustom) {
        const Row& row = m_rows[nScreen * 2 + nLine - 1];
        // The caller reuses one work item for all rows of a kind, so the text of the row before
        // has to go first.
        std::memset(pItem->szText, 0, sizeof pItem->szText);
        // A text the operator did not edit goes back as the bytes that came; an edited one is cut
        // to 119 bytes of whole characters.
        if (!row.edit->isModified() && row.loadedText.size() == int(sizeof pItem->szText))
            std::memcpy(pItem->szText, row.loadedText.constData(), sizeof pItem->szText);
        else
            CRecordText::write(pItem->szText, row.edit->text());
        // Read back from the field rather than from the edit, so the preview shows the text as it
        // was stored, after any cut.
        text = CRecordText::read(pItem->szText);
    }
    addLedText(nKind, nLine, nScreen, text);
    tagTavu_LprLedShowSet* block = record()->stItem[m_nSide][nScreen];
    std::memcpy(&block[nCount], pItem, sizeof *pItem);
    return nCount + 1;
}

// Rebuilds the slots of both screens for the current side from the boxes; the other side's items
// are not touched. The new samples collected on the way reach the labels only when the device
// confirms, in onUpdateSetLedSetConfig.
void CLPRLedShowConfigWidget::saveChekcConfigInfo()
{
    ledScreenOpertion(LEDScreenLabel_ClearTexts);
    tagTavu_LPRLedSetConfig* cfg = record();
    // Items of a kind this screen does not offer are written back as they came, after the shown
    // ones.
    QList<tagTavu_LprLedShowSet> kept[2];
    // Has to run before the boxes are saved, since saving writes over the slots from the first one
    // on.
    for (int screen = 0; screen < 2; ++screen)
        for (const tagTavu_LprLedShowSet& item : cfg->stItem[m_nSide][screen])
            if (item.byInUse != 0 && item.nKind >= 0 && item.nKind < Kinds && !offered(screen, m_nSide, item.nKind))
                kept[screen] << item;
    int count[2] = {0, 0};
    // The slots are ordered by kind first and row second. With Time and Custom on the first idle
    // line and Veh Left on the second, the slots become Time, Veh Left, Custom.
    for (int k = 0; k < Kinds; ++k) {
        tagTavu_LprLedShowSet work;
        std::memset(&work, 0, sizeof work);
        for (int r = 0; r < Rows; ++r)
            count[r / 2] = saveOneCheckConfig(m_rows[r].box[k], &work, k, count[r / 2], r / 2, r % 2 + 1);
    }
    for (int screen = 0; screen < 2; ++screen) {
        tagTavu_LprLedShowSet* block = cfg->stItem[m_nSide][screen];
        for (const tagTavu_LprLedShowSet& item : kept[screen])
            if (count[screen] < kLedSlots)
                block[count[screen]++] = item;
        // Clears the unused rest, byInUse included, so that items from the earlier state do not
        // come back behind the new ones.
        for (int j = count[screen]; j < kLedSlots; ++j)
            std::memset(&block[j], 0, sizeof block[j]);
    }
}

void CLPRLedShowConfigWidget::onBtnApply()
{
    if (!m_pExchange->isLoaded())
        return;
    // The fields go into the record before set(), which takes no arguments and sends the record as
    // it stands.
    record()->byAudioEnable = m_pAudio->isChecked() ? 1 : 0;
    saveChekcConfigInfo();
    if (!m_pExchange->set() && !CRightCheck::refused(m_pExchange->lastResult()))
        FancyMessageBox::showMessage(tr("Set Led Set Config Failed"));
}

void CLPRLedShowConfigWidget::onBtnCancel()
{
    close();
}

void CLPRLedShowConfigWidget::switchSide(int nSide)
{
    (nSide == 0 ? m_pIn : m_pOut)->setChecked(true);
    // A click on the side already chosen stops here, which keeps marks that were not applied. A
    // real change reloads the boxes from the record, so unapplied marks of the side being left are
    // lost.
    if (m_nSide == nSide)
        return;
    // Must come before setCheckConfigInfo, which picks the record's items by m_nSide.
    m_nSide = nSide;
    setCheckShow(nSide);
    setCheckConfigInfo();
    ledScreenOpertion(LEDScreenLabel_Load);
}

void CLPRLedShowConfigWidget::onBtnRadioIn()
{
    switchSide(0);
}

void CLPRLedShowConfigWidget::onBtnRadioOut()
{
    switchSide(1);
}

// Keeps a kind on one line of a screen at a time: checking Time on row 0 clears it on row 1, and
// row 3 is paired with row 2. Custom is exempt, as each line has its own text. Unchecking a box
// changes nothing else.
void CLPRLedShowConfigWidget::onCheckClicked(int nId)
{
    if (nId < 0 || nId >= Rows * Kinds)
        return;
    const int row = nId / Kinds;
    const int kind = nId % Kinds;
    const int partner = row % 2 == 0 ? row + 1 : row - 1;
    if (kind != kCustom && m_rows[row].box[kind]->isChecked())
        m_rows[partner].box[kind]->setChecked(false);
}

void CLPRLedShowConfigWidget::onUpdateGetLedSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeGet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Get Led Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        break;
    }
    FancyMessageBox::showMessage(tr("Get Led Set Config Success"));
    m_pAudio->setChecked(record()->byAudioEnable != 0);
    // Collects the samples that LEDScreenLabel_Load then passes to the labels, so the two calls
    // must stay in this order.
    setCheckConfigInfo();
    ledScreenOpertion(LEDScreenLabel_Load);
    m_pApply->setEnabled(true);
}

void CLPRLedShowConfigWidget::onUpdateSetLedSetConfig(long, int, int, int)
{
    switch (m_pExchange->takeSet()) {
    case CPlateFunctionClient::Foreign:
        return;
    case CPlateFunctionClient::Failed:
        FancyMessageBox::showMessage(tr("Set Led Set Config Failed"));
        return;
    case CPlateFunctionClient::Succeeded:
        FancyMessageBox::showMessage(tr("Set Led Set Config Success"));
        // Shows the samples collected last, normally those of the Apply just confirmed. After a
        // failure the labels keep their former lines.
        ledScreenOpertion(LEDScreenLabel_Load);
        return;
    }
}
