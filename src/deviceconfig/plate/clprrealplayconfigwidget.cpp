/*
 * Runs a play window's plate camera side panel, turning the operator's choices into requests and
 * the camera's answers into what is shown. SetActiveWnd and the video open and close signals
 * decide which device channel is bound. Three CPlateFunctionClient objects each hold one settings
 * record, which must be bound and then loaded by a get before its controls are enabled. Answers
 * arrive through CGlobalLogic signals, where the client or the stored request id tells whether an
 * answer belongs here. One-off actions such as recognising or opening the gate go to CGlobalLogic
 * directly, and a requested snapshot opens the area dialog once it arrives.
 */
#include "deviceconfig/plate/clprrealplayconfigwidget.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "deviceconfig/plate/clprconfigdialog.h"
#include "deviceconfig/plate/clprledshowwidget.h"
#include "deviceconfig/plate/clprplateareasetdialog.h"
#include "deviceconfig/plate/cplatefunctionclient.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Falls back to the translated "Unkown" when the id is not positive or the lookup fails, so the
// title and the table always get a text. The class name is given as translation context because a
// free function has no tr() of its own; this way it shares the entry used by onCloseVideoResult.
QString deviceName(long lDeviceID)
{
    Tavu_DeviceInfo info;
    if (lDeviceID > 0 && CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0)
        return CRecordText::read(info.szDevName);
    return QCoreApplication::translate("CLPRRealPlayConfigWidget", "Unkown");
}

QToolButton* realPlayToolButton(const QString& strText, const QString& strName, int nWidth, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(strText);
    button->setObjectName(strName);
    button->setMinimumSize(nWidth, 22);
    return button;
}

} // namespace

// Builds in a fixed order: widgets, clients, list items, table, connections, then the first
// selections. Filling the lists before connecting matters, because a combo box selects its first
// item by itself and would otherwise call the change slots, which send to the camera.
CLPRRealPlayConfigWidget::CLPRRealPlayConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BoxDialog_CLPRRealPlayConfigWidget"));
    resize(330, 530);
    setMinimumSize(330, 400);
    // Minimum and maximum width are both 330, so a surrounding layout can stretch the panel only
    // in height.
    setMaximumWidth(330);
    auto* main = new QGridLayout(this);
    main->setSpacing(6);
    main->setContentsMargins(0, 0, 0, 0);
    m_pDeviceBox = new QGroupBox(tr("Device Name"), this);
    m_pDeviceBox->setObjectName(QStringLiteral("groupBoxIP"));
    main->addWidget(m_pDeviceBox, 0, 0);
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("tableViewLPRInfo"));
    main->addWidget(m_pTable, 1, 0);

    auto* grid = new QGridLayout(m_pDeviceBox);
    grid->setSpacing(6);
    m_pLightMode = new QComboBox(m_pDeviceBox);
    m_pLightMode->setObjectName(QStringLiteral("comboBoxLightMode"));
    m_pLightLevel = new QComboBox(m_pDeviceBox);
    m_pLightLevel->setObjectName(QStringLiteral("comboBoxLightLevel"));
    m_pRecognizeMode = new QComboBox(m_pDeviceBox);
    m_pRecognizeMode->setObjectName(QStringLiteral("comboBoxRecognizeMode"));
    m_pRecognizeMode->setMinimumWidth(100);
    auto* lightMode = new QLabel(tr("Light Mode"), m_pDeviceBox);
    lightMode->setObjectName(QStringLiteral("labelLightMode"));
    auto* level = new QLabel(tr("Level"), m_pDeviceBox);
    level->setObjectName(QStringLiteral("label_2"));
    auto* rcMode = new QLabel(tr("RC Mode"), m_pDeviceBox);
    rcMode->setObjectName(QStringLiteral("labelRecognizeMode"));
    grid->addWidget(lightMode, 0, 0);
    grid->addWidget(m_pLightMode, 0, 1, 1, 2);
    grid->addWidget(level, 0, 3, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_pLightLevel, 0, 5);
    grid->addWidget(rcMode, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_pRecognizeMode, 1, 1, 1, 3);
    m_pRecognize = realPlayToolButton(tr("Recognize"), QStringLiteral("toolButtonRecognize"), 65, m_pDeviceBox);
    m_pOpenGate = realPlayToolButton(tr("Open Gate"), QStringLiteral("toolButtonOpenGate"), 70, m_pDeviceBox);
    m_pSetArea = realPlayToolButton(tr("Set Area"), QStringLiteral("toolButtonSetArea"), 70, m_pDeviceBox);
    m_pLedConfig = realPlayToolButton(tr("LPR Config"), QStringLiteral("toolButtonLedConfig"), 70, m_pDeviceBox);
    grid->addWidget(m_pRecognize, 2, 0, 1, 2);
    grid->addWidget(m_pOpenGate, 2, 2);
    grid->addWidget(m_pSetArea, 2, 3, 1, 2);
    grid->addWidget(m_pLedConfig, 2, 5);

    auto* led = new QGroupBox(tr("Led Show"), m_pDeviceBox);
    led->setObjectName(QStringLiteral("groupBoxLedShow"));
    grid->addWidget(led, 3, 0, 1, 6);
    auto* ledGrid = new QGridLayout(led);
    ledGrid->setSpacing(6);
    auto* row0 = new QHBoxLayout;
    m_pShowType = new QComboBox(led);
    m_pShowType->setObjectName(QStringLiteral("comboBoxShowType"));
    m_pShowType->setMinimumSize(90, 20);
    m_pLineNo = new QComboBox(led);
    m_pLineNo->setObjectName(QStringLiteral("comboBoxLineNo"));
    m_pLineNo->setMinimumSize(70, 20);
    m_pInterval = new QLineEdit(led);
    m_pInterval->setObjectName(QStringLiteral("lineEditInterval"));
    m_pInterval->setFixedWidth(40);
    m_pInterval->setMinimumHeight(20);
    auto* second = new QLabel(tr("s"), led);
    second->setObjectName(QStringLiteral("labelSecond"));
    second->setMaximumWidth(30);
    auto* interval = new QLabel(tr("Interval"), led);
    interval->setObjectName(QStringLiteral("labelInterval"));
    row0->addWidget(m_pShowType);
    row0->addWidget(m_pLineNo);
    row0->addWidget(interval, 0, Qt::AlignRight);
    row0->addWidget(m_pInterval);
    row0->addWidget(second);
    ledGrid->addLayout(row0, 0, 0);
    auto* row1 = new QHBoxLayout;
    m_pDataLabel = new QLabel(tr("Data"), led);
    m_pDataLabel->setObjectName(QStringLiteral("labelData"));
    m_pData = new QLineEdit(led);
    m_pData->setObjectName(QStringLiteral("lineEditData"));
    m_pData->setFixedWidth(70);
    m_pData->setMinimumHeight(20);
    m_pUnitLabel = new QLabel(tr("ge"), led);
    m_pUnitLabel->setObjectName(QStringLiteral("labelData2"));
    m_pSave = realPlayToolButton(tr("Save"), QStringLiteral("toolButtonSave"), 70, led);
    row1->addWidget(m_pDataLabel);
    row1->addWidget(m_pData);
    row1->addWidget(m_pUnitLabel);
    row1->addStretch(1);
    row1->addWidget(m_pSave);
    ledGrid->addLayout(row1, 1, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pShowType, m_pLineNo, m_pInterval, m_pData})
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // One client per settings function, each with a buffer the size of that function's record.
    // They are children of the panel and are deleted with it.
    m_pLight = new CPlateFunctionClient(Tavu_PlateFn_LightControl, int(sizeof(tagTavu_LPRLightControl)), this);
    m_pRecognizeModeFn =
        new CPlateFunctionClient(Tavu_PlateFn_RecognizeMode, int(sizeof(tagTavu_LPRRecognizeMode)), this);
    m_pLedShow = new CPlateFunctionClient(Tavu_PlateFn_LedShowConfig, int(sizeof(tagTavu_LPRLedShowConfig)), this);

    // For the light and recognition modes the position in the list equals the value in the record,
    // and the code uses the index as the value. Inserting or reordering an entry would change what
    // is sent. The level and line lists start at 1 instead, so they are converted by one.
    m_pLightMode->addItem(tr("Close"), 0);
    m_pLightMode->addItem(tr("Open"), 1);
    m_pLightMode->addItem(tr("Auto Adjust"), 2);
    for (int i = 1; i <= 10; ++i)
        m_pLightLevel->addItem(QStringLiteral("%1").arg(i), i);
    m_pRecognizeMode->addItem(tr("Video"), 0);
    m_pRecognizeMode->addItem(tr("Group Coil"), 1);
    m_pRecognizeMode->addItem(tr("Auto"), 2);
    m_pShowType->addItem(tr("Free parking"), 0);
    m_pShowType->addItem(tr("Amount"), 1);
    m_pLineNo->addItem(tr("First Line"), 1);
    m_pLineNo->addItem(tr("Second Line"), 2);
    // Clears the selection that adding items made, so that the setCurrentIndex(0) calls at the end
    // of the constructor count as changes. Without this, onShowTypeChanged would not run and the
    // label would still read "Data" instead of "Free parking".
    m_pShowType->setCurrentIndex(-1);
    m_pLineNo->setCurrentIndex(-1);

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels({tr("Device Name"), tr("Time"), tr("Plate")});
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The widths 110, 130 and 90 add up to the panel's 330; the last column then stretches or
    // gives way to fit what the frame and scroll bar leave.
    m_pTable->setColumnWidth(0, 110);
    m_pTable->setColumnWidth(1, 130);
    m_pTable->setColumnWidth(2, 90);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The logic object is shared, so these signals also announce answers to requests made
    // elsewhere. The answer slots therefore ignore the signal's arguments and ask their client, or
    // the stored request id, whether the answer is theirs.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(m_pLedConfig, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnLedConfig);
    connect(m_pRecognize, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnRecognize);
    connect(m_pLightMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRRealPlayConfigWidget::onLightModeChanged);
    connect(m_pLightLevel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRRealPlayConfigWidget::onLightLevelChanged);
    connect(m_pRecognizeMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRRealPlayConfigWidget::onRecognizeModeChanged);
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLPRLightControl);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLPRLightControl);
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLPRRecognizeMode);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLPRRecognizeMode);
    connect(m_pSave, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSaveLedShow);
    connect(m_pShowType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRRealPlayConfigWidget::onShowTypeChanged);
    connect(m_pLineNo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLPRRealPlayConfigWidget::onLineNoChanged);
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateGetLedShowConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateSetLedShowConfig);
    connect(m_pOpenGate, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnOpenGate);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig, this,
            &CLPRRealPlayConfigWidget::onUpdateSetOpenGateConfig);
    connect(m_pSetArea, &QToolButton::clicked, this, &CLPRRealPlayConfigWidget::onBtnSetArea);
    connect(logic, &CGlobalLogic::capturePictureByPlateFunction, this,
            &CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction);
    connect(logic, &CGlobalLogic::showVideoRsp, this, &CLPRRealPlayConfigWidget::onOpenVideoResult);
    connect(logic, &CGlobalLogic::closeVideoRsp, this, &CLPRRealPlayConfigWidget::onCloseVideoResult);

    {
        // Blocked because onLightModeChanged sends the record, and none has been loaded from a
        // camera yet.
        const QSignalBlocker blockMode(m_pLightMode);
        m_pLightMode->setCurrentIndex(0);
    }
    m_pLightLevel->setEnabled(false);
    // Unlike the light mode, these two are not blocked: onShowTypeChanged only changes labels, and
    // it has to run here to set them.
    m_pShowType->setCurrentIndex(0);
    m_pLineNo->setCurrentIndex(0);
    m_pInterval->setText(QStringLiteral("10"));
    updateControls();
}

// Drops a gate request still under way, as nobody is left to take its answer. It uses existing()
// with a null test instead of Instance(), since the logic object may be gone by the time the panel
// is destroyed.
CLPRRealPlayConfigWidget::~CLPRRealPlayConfigWidget()
{
    if (CGlobalLogic* logic = CGlobalLogic::existing())
        logic->cancelPlateRequest(m_nOpenGate);
}

void CLPRRealPlayConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

// Recomputes every enabled state from the clients and the bound device, so call it after any bind,
// load or restored record. The light level is usable only in mode index 1, "Open"; with "Close" or
// "Auto Adjust" it stays disabled even when loaded.
void CLPRRealPlayConfigWidget::updateControls()
{
    const bool bound = m_lDeviceID > 0;
    // Settings are sent back only once the camera's own came, so that nothing it did not send goes
    // to it.
    m_pLightMode->setEnabled(m_pLight->isLoaded());
    m_pLightLevel->setEnabled(m_pLight->isLoaded() && m_pLightMode->currentIndex() == 1);
    m_pRecognizeMode->setEnabled(m_pRecognizeModeFn->isLoaded());
    m_pSave->setEnabled(m_pLedShow->isLoaded());
    // These four need just a device, not a loaded record: they start an action or open a dialog
    // that is given the device and channel itself.
    for (QToolButton* b : {m_pRecognize, m_pOpenGate, m_pSetArea, m_pLedConfig})
        b->setEnabled(bound);
}

void CLPRRealPlayConfigWidget::showTitle()
{
    m_pDeviceBox->setTitle(deviceName(m_lDeviceID));
}

// Takes the device and channel from the play window and binds all three clients to them, so that
// the records cannot belong to different channels. The locals start at 0, which is what the panel
// treats as unbound if the window supplies nothing. Callers must call it before get().
void CLPRRealPlayConfigWidget::readWindow()
{
    long device = 0;
    int channel = 0;
    CGlobalLogic::Instance()->getWindowChannelInfo(m_nWndNo, &device, &channel);
    m_lDeviceID = device;
    m_nChannel = channel;
    m_pLight->bind(device, channel);
    m_pRecognizeModeFn->bind(device, channel);
    m_pLedShow->bind(device, channel);
}

// Asks for all three records even when the channel is the same as before, in contrast to
// onOpenVideoResult. With no device in the window nothing is requested, and the title falls back
// to "Unkown".
void CLPRRealPlayConfigWidget::SetActiveWnd(int nWndNo)
{
    m_nWndNo = nWndNo;
    readWindow();
    if (m_lDeviceID > 0) {
        m_pLight->get();
        m_pRecognizeModeFn->get();
        m_pLedShow->get();
    }
    showTitle();
    updateControls();
}

// Requests the settings only if the window now shows another device or channel, so a repeated open
// of the same one causes no new traffic. A close in between sets the device to 0, so opening the
// same channel afterwards counts as a change and loads again.
void CLPRRealPlayConfigWidget::onOpenVideoResult(int nWndNo, long)
{
    if (nWndNo != m_nWndNo)
        return;
    const long before = m_lDeviceID;
    const int channelBefore = m_nChannel;
    readWindow();
    if (m_lDeviceID > 0 && (m_lDeviceID != before || m_nChannel != channelBefore)) {
        m_pLight->get();
        m_pRecognizeModeFn->get();
        m_pLedShow->get();
    }
    showTitle();
    updateControls();
}

// Unbinds the clients as well as the ids, so the settings controls follow the lost channel. The
// window number is kept, which lets onOpenVideoResult pick up the next video opened there.
void CLPRRealPlayConfigWidget::onCloseVideoResult(int nWndNo)
{
    if (nWndNo != m_nWndNo)
        return;
    m_lDeviceID = 0;
    m_nChannel = 0;
    m_pLight->bind(0, 0);
    m_pRecognizeModeFn->bind(0, 0);
    m_pLedShow->bind(0, 0);
    m_pDeviceBox->setTitle(tr("Unkown"));
    updateControls();
}

// Sends mode and level together, since they share one record, whichever box changed. The level is
// the index plus one: index 4 is sent as level 5. The old record is copied first because the edit
// is made in the client's own buffer; it is put back only when the request was refused for a
// missing right, while other failures leave the edit in place.
void CLPRRealPlayConfigWidget::sendLight()
{
    const QByteArray before = m_pLight->record();
    auto* light = m_pLight->as<tagTavu_LPRLightControl>();
    light->nLightMode = static_cast<signed char>(m_pLightMode->currentIndex());
    light->nLightLevel = static_cast<signed char>(m_pLightLevel->currentIndex() + 1);
    if (m_pLight->set() || !CRightCheck::refused(m_pLight->lastResult()))
        return;
    // Not sent: the boxes show the camera's values again.
    m_pLight->record() = before;
    showLight();
}

// Reverses sendLight's conversion: level 5 selects index 4. The blockers last until the function
// returns. It serves both a fresh load and the return to the old values after a refusal.
void CLPRRealPlayConfigWidget::showLight()
{
    const auto* light = m_pLight->as<tagTavu_LPRLightControl>();
    // Loading shows the camera's values without sending them back; a value out of the lists keeps
    // the choice shown.
    const QSignalBlocker blockMode(m_pLightMode);
    const QSignalBlocker blockLevel(m_pLightLevel);
    if (light->nLightMode >= 0 && light->nLightMode <= 2)
        m_pLightMode->setCurrentIndex(light->nLightMode);
    if (light->nLightLevel >= 1 && light->nLightLevel <= 10)
        m_pLightLevel->setCurrentIndex(light->nLightLevel - 1);
    updateControls();
}

// Index -1 means no selection and must not be sent as a mode. The level box is switched at once,
// without waiting for the camera; if the send is refused, showLight restores the mode and works
// out the enabled state again.
void CLPRRealPlayConfigWidget::onLightModeChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    m_pLightLevel->setEnabled(m_pLight->isLoaded() && nIndex == 1);
    sendLight();
}

void CLPRRealPlayConfigWidget::onLightLevelChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    sendLight();
}

// An answer that is not this client's, or one that failed, leaves the boxes and their enabled
// states as they are.
void CLPRRealPlayConfigWidget::onUpdateGetLPRLightControl(long, int, int, int)
{
    if (m_pLight->takeGet() != CPlateFunctionClient::Succeeded)
        return;
    showLight();
}

void CLPRRealPlayConfigWidget::onUpdateSetLPRLightControl(long, int, int, int)
{
    m_pLight->takeSet();
}

// Sends a one-byte record and forgets the request. QByteArray copies that byte, so the local
// record need not outlive the call.
void CLPRRealPlayConfigWidget::onBtnRecognize()
{
    tagTavu_LPRRecognize recognize;
    recognize.byRecognize = 1;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Recognition now has no answer.
    int result = 0;
    const quint64 id = logic->requestPlateFunction(true, m_lDeviceID, m_nChannel, Tavu_PlateFn_Recognize,
                                                   QByteArray(reinterpret_cast<const char*>(&recognize), 1), 0, 0,
                                                   nullptr, &result);
    // Called for its effect of telling the operator about a missing right; its return value makes
    // no difference here.
    if (!id)
        CRightCheck::refused(result);
    // Given up straight away, because an answer would otherwise be waited for that does not come.
    logic->cancelPlateRequest(id);
}

// Follows the same pattern as sendLight: copy the record, edit it in place, send, and restore only
// after a refusal for a missing right. The list index is the mode itself, so "Auto" is sent as 2.
void CLPRRealPlayConfigWidget::onRecognizeModeChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    const QByteArray before = m_pRecognizeModeFn->record();
    m_pRecognizeModeFn->as<tagTavu_LPRRecognizeMode>()->nMode = static_cast<signed char>(nIndex);
    if (m_pRecognizeModeFn->set() || !CRightCheck::refused(m_pRecognizeModeFn->lastResult()))
        return;
    // Not sent: the box shows the camera's mode again.
    m_pRecognizeModeFn->record() = before;
    showRecognizeMode();
}

// The box is blocked because setting it would otherwise call onRecognizeModeChanged and send the
// camera's own mode back. A mode outside 0 to 2 leaves the selection alone.
void CLPRRealPlayConfigWidget::showRecognizeMode()
{
    const int mode = m_pRecognizeModeFn->as<tagTavu_LPRRecognizeMode>()->nMode;
    const QSignalBlocker block(m_pRecognizeMode);
    if (mode >= 0 && mode <= 2)
        m_pRecognizeMode->setCurrentIndex(mode);
    updateControls();
}

void CLPRRealPlayConfigWidget::onUpdateGetLPRRecognizeMode(long, int, int, int)
{
    if (m_pRecognizeModeFn->takeGet() != CPlateFunctionClient::Succeeded)
        return;
    showRecognizeMode();
}

void CLPRRealPlayConfigWidget::onUpdateSetLPRRecognizeMode(long, int, int, int)
{
    m_pRecognizeModeFn->takeSet();
}

// The form is checked and written straight into the loaded record, then sent. A message here
// covers only input that was rejected or a request that could not be sent; the camera's verdict is
// reported by onUpdateSetLedShowConfig. A missing right has already been announced by refused(),
// so no second message follows.
void CLPRRealPlayConfigWidget::onBtnSaveLedShow()
{
    if (!m_pLedShow->isLoaded())
        return;
    QString refusal;
    if (!CLPRLedShowWidget::readLedShow(m_pShowType, m_pLineNo, m_pInterval, m_pData, m_pLedShow->record().data(),
                                        &refusal)) {
        FancyMessageBox::showMessage(refusal);
        return;
    }
    if (!m_pLedShow->set() && !CRightCheck::refused(m_pLedShow->lastResult()))
        FancyMessageBox::showMessage(tr("Set Led Show Config Failed"));
}

// Keeps the caption and unit in step with the kind of number being entered. Index -1 matches
// neither case and leaves both texts unchanged.
void CLPRRealPlayConfigWidget::onShowTypeChanged(int nIndex)
{
    if (nIndex == 0) {
        m_pDataLabel->setText(tr("Free parking"));
        m_pUnitLabel->setText(tr("ge"));
    } else if (nIndex == 1) {
        m_pDataLabel->setText(tr("Amount"));
        m_pUnitLabel->setText(tr("yuan"));
    }
}

void CLPRRealPlayConfigWidget::onLineNoChanged(int)
{
}

void CLPRRealPlayConfigWidget::onUpdateGetLedShowConfig(long, int, int, int)
{
    if (m_pLedShow->takeGet() != CPlateFunctionClient::Succeeded)
        return;
    const auto* led = m_pLedShow->as<tagTavu_LPRLedShowConfig>();
    if (led->nShowType == 0 || led->nShowType == 1)
        m_pShowType->setCurrentIndex(led->nShowType);
    if (led->nLineNo == 1 || led->nLineNo == 2)
        m_pLineNo->setCurrentIndex(led->nLineNo - 1);
    m_pInterval->setText(QString::number(int(led->nInterval)));
    m_pData->setText(QString::number(led->nData));
    updateControls();
}

// A foreign answer must stay silent, or a save made elsewhere would pop up a message from this
// panel too.
void CLPRRealPlayConfigWidget::onUpdateSetLedShowConfig(long, int, int, int)
{
    switch (m_pLedShow->takeSet()) {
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

// Drops the previous request first, so only the latest press is reported. An id of 0 means nothing
// was sent and the reason is shown at once, unless it was a missing right; otherwise the result is
// shown when the answer arrives.
void CLPRRealPlayConfigWidget::onBtnOpenGate()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->cancelPlateRequest(m_nOpenGate);
    int result = 0;
    m_nOpenGate = logic->openGate(m_lDeviceID, m_nChannel, &result);
    if (!m_nOpenGate && !CRightCheck::refused(result))
        FancyMessageBox::showMessage(tr("Open Gate Config Failed") + QLatin1Char(' ') + CGlobalLogic::parseError(result));
}

void CLPRRealPlayConfigWidget::onUpdateSetOpenGateConfig(long, int, int, int)
{
    CGlobalLogic::PlateAnswer answer;
    if (!m_nOpenGate || !CGlobalLogic::Instance()->takePlateAnswer(m_nOpenGate, &answer))
        return;
    // Cleared before the message is shown, so that neither a further signal nor the destructor
    // still sees this request as outstanding.
    m_nOpenGate = 0;
    FancyMessageBox::showMessage(answer.nResult > 0 ? tr("Open Gate Config Success") : tr("Open Gate Config Failed"));
}

void CLPRRealPlayConfigWidget::onBtnSetArea()
{
    if (m_lDeviceID <= 0)
        return;
    const int result = CGlobalLogic::Instance()->captureByChannel(m_lDeviceID, m_nChannel, 0, 1);
    // Refused for a missing right: the operator is told, and a snapshot asked for before still opens.
    if (CRightCheck::refused(result))
        return;
    // A positive result means only that the snapshot was requested. The dialog opens later, in
    // onCapturePictureByPlateFunction, which relies on this flag.
    m_bSnapshotAsked = result > 0;
}

void CLPRRealPlayConfigWidget::onCapturePictureByPlateFunction(long lDeviceID, int nChannel, int,
                                                               const QString& strPath)
{
    // Only the snapshot this panel asked for, of its own channel, opens its dialog.
    if (!m_bSnapshotAsked || lDeviceID != m_lDeviceID || nChannel != m_nChannel)
        return;
    // Reset before the dialog runs, so another snapshot of the same channel does not open it again
    // without a new press.
    m_bSnapshotAsked = false;
    if (!m_pAreaDialog)
        m_pAreaDialog = new CLPRPlateAreaSetDialog(this);
    // The dialog is created once and reused, so the channel and picture must be set anew before
    // each run. No record is passed along, as the dialog asks the camera for it when shown.
    m_pAreaDialog->initData(m_lDeviceID, m_nChannel);
    m_pAreaDialog->initPlateInfo(nullptr, strPath);
    CSeams::get().runDialog(m_pAreaDialog);
}

// The size is set only on creation, while initData runs on every press, so the kept dialog follows
// the channel the panel is bound to now.
void CLPRRealPlayConfigWidget::onBtnLedConfig()
{
    if (!m_pConfigDialog) {
        m_pConfigDialog = new CLprConfigDialog(this);
        m_pConfigDialog->resize(750, 540);
    }
    m_pConfigDialog->initData(m_lDeviceID, m_nChannel);
    CSeams::get().runDialog(m_pConfigDialog);
}

// Works on the last path component without its final four characters, which assumes a dot and a
// three-letter extension. For example, "pics/1_2_T_AB123.jpg" gives the parts 1, 2, T and AB123; T
// is read as the time and AB123 as the plate. The row names the device passed in, which need not
// be the one the panel is bound to.
void CLPRRealPlayConfigWidget::addPlateInfo(long lDeviceID, int, int, QString strPicturePath, char*, QString, int)
{
    QString name = strPicturePath.section(QLatin1Char('/'), -1);
    name.chop(4);
    const QStringList parts = name.split(QLatin1Char('_'));
    // Without its time and plate parts a picture name says nothing to list.
    if (parts.size() < 4)
        return;
    // Makes room before inserting: with 1000 rows, removeRows(999, 1) drops the oldest at the
    // bottom, and the new row brings the count back to 1000.
    if (m_pModel->rowCount() >= kMaxPlates)
        m_pModel->removeRows(kMaxPlates - 1, m_pModel->rowCount() - (kMaxPlates - 1));
    // Expects 17 digits, down to the milliseconds, which are not displayed. If they do not parse,
    // the plate is still listed, with an empty time cell.
    const QDateTime time = QDateTime::fromString(parts.at(2), QStringLiteral("yyyyMMddhhmmsszzz"));
    QList<QStandardItem*> row = {new QStandardItem(deviceName(lDeviceID)),
                                 new QStandardItem(time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                                                  : QString()),
                                 new QStandardItem(parts.at(3))};
    for (QStandardItem* item : row)
        item->setTextAlignment(Qt::AlignCenter);
    // Inserting at row 0 keeps the newest plate on top, which the trimming above relies on. The
    // model takes ownership of the items.
    m_pModel->insertRow(0, row);
}
