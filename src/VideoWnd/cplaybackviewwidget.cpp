/*
 * Wires a playback cell's title bar to the signals of the window base. A press goes out as two
 * signals, first the window's activation and then the button code, both carrying the frame handle,
 * and nothing is carried out here. State comes back through slot_setBtnCheck and slot_resetWnd,
 * which set the audio button's check mark. Show, hide, enter and leave events end in empty
 * handlers, so the base class does not see them.
 */
#include "VideoWnd/cplaybackviewwidget.h"
#include "core/kestologging.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "VideoWnd/ctoolbuttonpainter.h"
#include "VideoWnd/qsubwidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// QString::arg replaces each occurrence of %1, so one directory argument fills the normal, hover
// and checked picture paths of a template together.
QString buttonStyle(const char* szTemplate)
{
    return QString::fromLatin1(szTemplate).arg(CStyleManager::styleDir());
}

} // namespace

CPlayBackViewWidget::CPlayBackViewWidget(QWidget* parent, int index, int param, _WND_TYPE type)
    : CVideoWidget(parent, index, param, type)
{
    m_pTextLabel = new QLabel(m_pTitleWidget);
    m_pTextLabel->setMinimumWidth(20);
    m_pTextLabel->setMaximumWidth(150);
    m_pTextLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pTextLabel->setStyleSheet(QStringLiteral("QComboBox{background-color:transparent;color:rgb(0,255,0);}"));
    m_pTextLabel->setFocusPolicy(Qt::NoFocus);
    m_pTitleLayout->addWidget(m_pTextLabel);

    m_pSnapshotBtn = new QToolButton(m_pTitleWidget);
    m_pSnapshotBtn->setMaximumSize(scaled(20), scaled(20));
    m_pSnapshotBtn->setFocusPolicy(Qt::TabFocus);
    m_pSnapshotBtn->setToolTip(tr("Snapshot"));
    m_pSnapshotBtn->setObjectName(QStringLiteral("Snapshot_Btn"));
    m_pSnapshotBtn->installEventFilter(CToolButtonPainter::Instance());
    m_pTitleLayout->addWidget(m_pSnapshotBtn);
    m_pSnapshotBtn->setStyleSheet(buttonStyle(
        "#Snapshot_Btn{border-image:url(%1/VideoWnd/snapshot.png);}#Snapshot_Btn:hover{border-image:url(%1/"
        "VideoWnd/snapshot2.png);}#Snapshot_Btn:checked{border-image:url(%1/VideoWnd/snapshot2.png);}"));

    m_pAudioBtn = new QToolButton(m_pTitleWidget);
    m_pAudioBtn->setCheckable(true);
    m_pAudioBtn->setMaximumSize(scaled(20), scaled(20));
    m_pAudioBtn->setFocusPolicy(Qt::TabFocus);
    m_pAudioBtn->setToolTip(tr("Audio"));
    m_pAudioBtn->setObjectName(QStringLiteral("Audio_Btn"));
    m_pTitleLayout->addWidget(m_pAudioBtn);
    m_pAudioBtn->setStyleSheet(buttonStyle(
        "#Audio_Btn{border-image:url(%1/VideoWnd/unaudio.png);}#Audio_Btn:hover{border-image:url(%1/VideoWnd/"
        "audio.png);}#Audio_Btn:checked{border-image:url(%1/VideoWnd/audio.png);}"));

    m_pCloseBtn = new QToolButton(m_pTitleWidget);
    m_pCloseBtn->setMaximumSize(scaled(18), scaled(18));
    m_pCloseBtn->setFocusPolicy(Qt::TabFocus);
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pCloseBtn->setObjectName(QStringLiteral("Close_Btn"));
    m_pTitleLayout->addWidget(m_pCloseBtn);
    m_pCloseBtn->setStyleSheet(buttonStyle(
        "#Close_Btn{border-image:url(%1/VideoWnd/close.png);}#Close_Btn:hover{border-image:url(%1/VideoWnd/"
        "close.png);}#Close_Btn:checked{border-image:url(%1/VideoWnd/close.png);}"));

    // The constructor also serves other window types. They get the same children, so the accessors
    // never return null, but the title bar is hidden as a whole.
    if (type != WND_TYPE_PLAYBACK) {
        m_pSnapshotBtn->hide();
        m_pCloseBtn->hide();
        m_pAudioBtn->hide();
        m_pTitleWidget->hide();
    }
    // A playback window starts without a visible close button too. Its click is connected all the
    // same, so code that shows it through closeButton() gets a working stop button.
    m_pCloseBtn->hide();

    connect(m_pSnapshotBtn, &QToolButton::clicked, this, &CPlayBackViewWidget::slot_onCaptureClick);
    connect(m_pCloseBtn, &QToolButton::clicked, this, &CPlayBackViewWidget::slot_onStopClick);
    connect(m_pAudioBtn, &QToolButton::clicked, this, &CPlayBackViewWidget::slot_onAudioClick);
    connect(m_pSubWidget, &QSubWidget::sig_setText, m_pTextLabel, &QLabel::setText);
}

CPlayBackViewWidget::~CPlayBackViewWidget()
{
    qCDebug(lcPlayback) << "CPlayBackViewWidget Delete**************************************";
}

// The caller's raise request is dropped: the base is told false even when bRaise is true.
void CPlayBackViewWidget::OnActive(bool bActive, bool bRaise)
{
    Q_UNUSED(bRaise)
    CVideoWidget::OnActive(bActive, false);
}

// Activation is emitted before the button code, so receivers already know this window as the
// active one when the stop arrives. The other click handlers keep the same order.
void CPlayBackViewWidget::slot_onStopClick()
{
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_STOP);
}

void CPlayBackViewWidget::slot_onCaptureClick()
{
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_CAPTURE);
}

// The button is checkable, so Qt has flipped its mark before this slot runs. Reading SoundState()
// afterwards undoes the flip when the sound did not change, which works only if the receivers run
// inside the emit, as direct connections do.
void CPlayBackViewWidget::slot_onAudioClick()
{
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_AUDIO);
    // The press is handled by now: the button shows the window's sound as the press left it.
    m_pAudioBtn->setChecked(SoundState());
}

// Only the audio button carries a check state here; other button types are ignored. setChecked()
// does not emit clicked, so this update is not reported back as a press.
void CPlayBackViewWidget::slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck)
{
    if (btnType == BTN_AUDIO)
        m_pAudioBtn->setChecked(bCheck);
}

void CPlayBackViewWidget::slot_resetWnd()
{
    m_pAudioBtn->setChecked(false);
    CVideoWidget::slot_resetWnd();
}

// Playback windows keep their render area and title bar as they are on show and hide.
void CPlayBackViewWidget::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
}

void CPlayBackViewWidget::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event)
}

// Pointer entry and exit stop here as well, so hover handling in the base classes does not run for
// this window.
void CPlayBackViewWidget::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
}

void CPlayBackViewWidget::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
}
