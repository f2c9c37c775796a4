/*
 * Adds to the common video window a title bar with fisheye and proportion choices and a row of
 * buttons. A press is not carried out here: it first announces the window as active and then goes
 * out as a signal, and the record and audio buttons are set to the state that really holds rather
 * than to the one the click made. The title's visibility depends on a remembered hide flag and,
 * when the window is shown, on the status of the picture area. The title widget and its layout
 * come from the base class and must exist before this constructor's body runs.
 */
#include "VideoWnd/cmonitorwidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "VideoWnd/ctoolbuttonpainter.h"
#include "VideoWnd/qsubwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Each template selects by object name, so the name in it must match the one passed to makeButton.
// The %1 stands for the style directory. The checked rule comes after the hover rule because, of
// two rules of equal weight, the later one wins.
const char* const kRecordSheet =
    "#Record_Btn{border-image:url(%1/VideoWnd/unrecord.png);}#Record_Btn:hover{border-image:url(%1/VideoWnd/record.png);}"
    "#Record_Btn:checked{border-image:url(%1/VideoWnd/record.png);}";
const char* const kSnapshotSheet =
    "#Snapshot_Btn{border-image:url(%1/VideoWnd/snapshot.png);}#Snapshot_Btn:hover{border-image:url(%1/VideoWnd/snapshot2.png);}"
    "#Snapshot_Btn:checked{border-image:url(%1/VideoWnd/snapshot2.png);}";
const char* const kAudioSheet =
    "#Audio_Btn{border-image:url(%1/VideoWnd/unaudio.png);}#Audio_Btn:hover{border-image:url(%1/VideoWnd/audio.png);}"
    "#Audio_Btn:checked{border-image:url(%1/VideoWnd/audio.png);}";
const char* const kPtzSheet =
    "#PTZ_Btn{border-image:url(%1/VideoWnd/ptz.png);}#PTZ_Btn:hover{border-image:url(%1/VideoWnd/ptz2.png);}"
    "#PTZ_Btn:checked{border-image:url(%1/VideoWnd/ptz2.png);}";
const char* const kColorSheet =
    "#Color_Btn{border-image:url(%1/VideoWnd/color.png);}#Color_Btn:hover{border-image:url(%1/VideoWnd/color2.png);}"
    "#Color_Btn:checked{border-image:url(%1/VideoWnd/color2.png);}";
const char* const kCloseSheet =
    "#Close_Btn{border-image:url(%1/VideoWnd/close.png);}#Close_Btn:hover{border-image:url(%1/VideoWnd/close.png);}"
    "#Close_Btn:checked{border-image:url(%1/VideoWnd/close.png);}";

} // namespace

CMonitorWidget::CMonitorWidget(QWidget* parent, int index, int param)
    : CVideoWidget(parent, index, param, WND_TYPE_MONITOR)
{
    // Fisheye mode choice: filled when the device reports a fisheye channel.
    m_pFishEyeCombo = new QComboBox(m_pTitleWidget);
    m_pFishEyeCombo->setToolTip(tr("Fish Mode"));
    m_pFishEyeCombo->setMinimumWidth(20);
    m_pFishEyeCombo->setMaximumWidth(80);
    m_pFishEyeCombo->view()->setFixedWidth(80);
    m_pFishEyeCombo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pFishEyeCombo->setFocusPolicy(Qt::NoFocus);
    // It stays hidden until SetFishEyeEnable fills it and shows it.
    m_pFishEyeCombo->hide();
    m_pFishEyeCombo->setStyleSheet("QComboBox{background-color:transparent;color:rgb(0,255,0);}");
    m_pTitleLayout->addWidget(m_pFishEyeCombo);

    m_pProportionCombo = new QComboBox(m_pTitleWidget);
    m_pProportionCombo->setToolTip(tr("Video Proportion"));
    m_pProportionCombo->setMinimumWidth(scaled(30));
    m_pProportionCombo->setMaximumWidth(scaled(100));
    m_pProportionCombo->view()->setFixedWidth(scaled(100));
    m_pProportionCombo->addItems({tr("Auto"), tr("Original"), tr("4:3"), tr("16:9")});
    m_pProportionCombo->setCurrentIndex(0);
    m_pProportionCombo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pProportionCombo->setFocusPolicy(Qt::NoFocus);
    m_pProportionCombo->setStyleSheet(
        "QComboBox{background-color:transparent;color:rgb(255,255,255);}QComboBox QAbstractItemView { color: "
        "black;background-color:rgb(84,84,84); selection-background-color:rgb(0,0,255);}");
    // Whichever proportion is chosen shows whole, also in a small window of a split of 25 (the
    // title beside it gives way instead); the sheet's padding and arrow count.
    m_pProportionCombo->ensurePolished();
    // The polish above applies the style sheet first, otherwise the hint would be measured without
    // it. With bounds of 30 and 100, a hint of 64 is taken as it is, one of 18 becomes 30 and one
    // of 120 becomes 100.
    m_pProportionCombo->setMinimumWidth(
        qBound(scaled(30), m_pProportionCombo->minimumSizeHint().width(), scaled(100)));
    m_pTitleLayout->addWidget(m_pProportionCombo);

    // makeButton appends to the title layout, so the order of these calls is the order of the
    // buttons on screen.
    m_pRecordBtn = makeButton("Record_Btn", tr("Record"), kRecordSheet, true);
    m_pRecordBtn->setCheckable(true);
    m_pSnapshotBtn = makeButton("Snapshot_Btn", tr("Snapshot"), kSnapshotSheet, true);
    m_pAudioBtn = makeButton("Audio_Btn", tr("Audio"), kAudioSheet, true);
    m_pAudioBtn->setCheckable(true);
    m_pPtzBtn = makeButton("PTZ_Btn", tr("PTZ"), kPtzSheet, true);
    m_pColorBtn = makeButton("Color_Btn", tr("Video Color"), kColorSheet, true);
    m_pColorBtn->setFixedSize(scaled(20), scaled(20));
    m_pCloseBtn = makeButton("Close_Btn", tr("Close"), kCloseSheet, false);

    m_pTitleWidget->setFixedHeight(scaled(22));
    m_pTitleWidget->raise();
    m_pTitleWidget->hide();
    m_pSubWidget->setSizePolicy(QSizePolicy::Expanding, m_pSubWidget->sizePolicy().verticalPolicy());

    // The choices are connected only after the proportion list is filled: adding the first item
    // moves the index from -1 to 0, which would otherwise be reported as a choice.
    connect(m_pFishEyeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeFishMode);
    connect(m_pProportionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeProtortion);
    connect(m_pRecordBtn, &QToolButton::clicked, this, &CMonitorWidget::slot_onRecordClick);
    connect(m_pCloseBtn, &QToolButton::clicked, this, &CMonitorWidget::slot_onStopClick);
    // hideFunction comes from the base class; this makes the title follow it.
    connect(this, &CVideoWidget::hideFunction, this, &CMonitorWidget::hideWndTitle);
    connect(m_pAudioBtn, &QToolButton::clicked, this, &CMonitorWidget::slot_onAudioClick);
    connect(m_pSnapshotBtn, &QToolButton::clicked, this, &CMonitorWidget::slot_onCaptureClick);
    connect(m_pPtzBtn, &QToolButton::clicked, this, &CMonitorWidget::onPtzClick);
    connect(m_pColorBtn, &QToolButton::clicked, this, &CMonitorWidget::onColorClick);

    // The colour dialog is reached through the grid's context menu, not through this button.
    m_pColorBtn->hide();
}

// Creates a title button, styles it and appends it to the layout; the title widget owns it. The
// name is set before the sheet, whose rules find the button by that name. With bPainter the button
// also gets the shared CToolButtonPainter as event filter.
QToolButton* CMonitorWidget::makeButton(const char* objectName, const QString& strToolTip, const char* sheetTemplate,
                                        bool bPainter)
{
    QToolButton* pButton = new QToolButton(m_pTitleWidget);
    pButton->setObjectName(QString::fromLatin1(objectName));
    pButton->setToolTip(strToolTip);
    pButton->setMaximumSize(scaled(20), scaled(20));
    pButton->setFocusPolicy(Qt::TabFocus);
    if (bPainter)
        pButton->installEventFilter(CToolButtonPainter::Instance());
    pButton->setStyleSheet(QString::fromLatin1(sheetTemplate).arg(CStyleManager::styleDir()));
    m_pTitleLayout->addWidget(pButton);
    return pButton;
}

// ---------------------------------------------------------------------------------------------
// Buttons: each makes the window active first, then reports the press.
// ---------------------------------------------------------------------------------------------

void CMonitorWidget::slot_onAudioClick()
{
    emit sig_activWnd(m_hFrame);
    // Reading the sound state after this line relies on a direct connection: with a queued one the
    // press would still be waiting and the button would show the old state.
    emit sig_OnBtnClick(m_hFrame, BTN_AUDIO);
    // The press is handled by now: the button shows the window's sound as the press left it, so a
    // sound that failed to open (or to close) is not shown switched.
    m_pAudioBtn->setChecked(SoundState());
}

void CMonitorWidget::slot_onRecordClick()
{
    // The button shows whether the window records, nothing else: the check its click made is
    // undone at once (also while the grid's disk question is open), and the library's record
    // report sets it through slot_setBtnCheck.
    m_pRecordBtn->setChecked(m_bRecording);
    emit sig_activWnd(m_hFrame);
    // The signal carries no wanted state: the same BTN_RECORD goes out whether the press is meant
    // to start or to stop a recording.
    emit sig_OnBtnClick(m_hFrame, BTN_RECORD);
}

void CMonitorWidget::slot_onStopClick()
{
    emit sig_activWnd(m_hFrame);
    emit sig_OnBtnClick(m_hFrame, BTN_STOP);
}

void CMonitorWidget::slot_onCaptureClick()
{
    emit sig_activWnd(m_hFrame);
    emit sig_OnBtnClick(m_hFrame, BTN_CAPTURE);
}

// The PTZ signal names no window, so the activation sent before it is what tells the receiver
// which window is meant. The order of the two must stay.
void CMonitorWidget::onPtzClick()
{
    emit sig_activWnd(m_hFrame);
    emit sig_onPtzClicked();
}

void CMonitorWidget::onColorClick()
{
    // As with PTZ, the signal that follows carries no handle and depends on this activation.
    emit sig_activWnd(m_hFrame);
    emit sig_colorBtnClicked();
}

// Only a request to show is passed on; false does nothing.
void CMonitorWidget::onShowPtzWidget(bool bShow)
{
    if (bShow)
        emit sig_ptzBtnClicked();
}

// Takes the recording state from outside and keeps it in m_bRecording, which slot_onRecordClick
// uses to undo the check of a click. setChecked does not emit clicked, so the report is not
// mistaken for a press.
void CMonitorWidget::slot_setBtnCheck(Btn_Type_EX type, bool bCheck)
{
    // The audio button follows only its own clicks.
    if (type == BTN_RECORD) {
        m_bRecording = bCheck;
        m_pRecordBtn->setChecked(bCheck);
    }
}

void CMonitorWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

// The flag is kept besides being applied, so that showEvent can restore the same choice when the
// window is shown again.
void CMonitorWidget::hideWndTitle(bool bHide)
{
    m_bTitleHidden = bHide;
    m_pTitleWidget->setVisible(!bHide);
}

// ---------------------------------------------------------------------------------------------
// Activation, proportion, fisheye
// ---------------------------------------------------------------------------------------------

void CMonitorWidget::OnActive(bool bActive, bool bRaise)
{
    // The request to raise is dropped: the base class gets false whatever the caller passed.
    Q_UNUSED(bRaise)
    CVideoWidget::OnActive(bActive, false);
}

// The flag must be set first: setCurrentIndex runs slot_OnChangeProtortion before it returns when
// the index changes, and the slot then finds the change marked as the program's.
void CMonitorWidget::OnChangeProportion(int nIndex)
{
    m_bProportionSetByProgram = true;
    m_pProportionCombo->setCurrentIndex(nIndex);
}

// Refills the fisheye choice for a mode. Modes 0 to 3 list the four ceiling views and the mode is
// the row, so 2 selects "2P"; mode 4 lists the single wall view, at row 0. Mode -1 hides the
// choice even if bEnable is true, and other values leave the list empty.
void CMonitorWidget::SetFishEyeEnable(bool bEnable, int nMode)
{
    m_pFishEyeCombo->setVisible(bEnable);
    // Refilling the choice reports nothing.
    disconnect(m_pFishEyeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CVideoWidget::slot_OnChangeFishMode);
    m_pFishEyeCombo->clear();
    if (nMode == -1) {
        m_pFishEyeCombo->hide();
    } else if (nMode >= 0 && nMode <= 3) {
        const QString strCeil = tr("Ceil") + "_";
        m_pFishEyeCombo->addItem(strCeil + "1O+3R");
        m_pFishEyeCombo->addItem(strCeil + "4R");
        m_pFishEyeCombo->addItem(strCeil + "2P");
        m_pFishEyeCombo->addItem(strCeil + "1O");
        m_pFishEyeCombo->setCurrentIndex(nMode);
    } else if (nMode == 4) {
        m_pFishEyeCombo->addItem(tr("Wall") + "_" + "P180");
        m_pFishEyeCombo->setCurrentIndex(0);
    }
    // This restores the connection cut above. A return added between the two would leave the
    // operator's later choices unreported.
    connect(m_pFishEyeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeFishMode);
}

// ---------------------------------------------------------------------------------------------
// Events: the title bar follows the window status and the hide flag only.
// ---------------------------------------------------------------------------------------------

void CMonitorWidget::showEvent(QShowEvent* event)
{
    // QFrame's handler is called directly, so one in CVideoWidget would not run. The title is
    // touched only while the picture area reports a nonzero status; otherwise it stays as it was.
    QFrame::showEvent(event);
    if (m_pSubWidget->GetWndStatus())
        m_pTitleWidget->setVisible(!m_bTitleHidden);
}

void CMonitorWidget::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
}

void CMonitorWidget::enterEvent(QEvent* event)
{
    // The pointer entering or leaving does not change the title: this handler and leaveEvent pass
    // the event straight to QFrame.
    QFrame::enterEvent(event);
}

void CMonitorWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
}
