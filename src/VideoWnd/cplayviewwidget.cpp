/*
 * Runs a video window that can carry its own play controls. CreateButton must come first, because
 * the two setup methods only style and arrange what it made and return at once without it. Presses
 * leave as sig_OnBtnClick with the frame handle, and a released slider leaves as sig_sliderMoved.
 * Progress and speed come in through slot_wndMesInfo, which leaves the slider alone while the user
 * holds it. A null m_pSlider means that the controls do not exist, and the methods that update
 * them test it first.
 */
#include "VideoWnd/cplayviewwidget.h"

#include "VideoWnd/cvideownd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

// Builds the style sheet of one button from its object name and two pictures. A checkable button
// reuses the pressed picture for its checked state: the save button shows play_save_press.png both
// while held down and while checked.
QString pictureStyle(const char* szName, const char* szNormal, const char* szPressed, bool bCheckable)
{
    QString style = QStringLiteral("#%1{border-image:url(:/resources/images/%2);}"
                                   "#%1:pressed{border-image:url(:/resources/images/%3);}")
                        .arg(QLatin1String(szName), QLatin1String(szNormal), QLatin1String(szPressed));
    if (bCheckable)
        style += QStringLiteral("#%1:checked{border-image:url(:/resources/images/%2);}")
                     .arg(QLatin1String(szName), QLatin1String(szPressed));
    return style;
}

} // namespace

CPlayViewWidget::CPlayViewWidget(QWidget* parent, int index, int param, _WND_TYPE kind)
    : CVideoWidget(parent, index, param, kind)
{
    m_pTitleWidget->raise();
    m_pTitleWidget->setFixedHeight(0);
}

// This one-argument form passes false for the raise flag. The base's two-argument form stays
// callable through the using declaration in the header.
void CPlayViewWidget::OnActive(bool bActive)
{
    CVideoWidget::OnActive(bActive, false);
}

void CPlayViewWidget::CreateButton()
{
    // The slider stands for the whole set, so a second call creates no duplicate buttons and makes
    // no second connections.
    if (m_pSlider)
        return; // the controls exist already
    m_pConfigBtn = new QToolButton(m_pTitleWidget);
    m_pTopToolBar = new QWidget(m_pTitleWidget);
    m_pOpenBtn = new QToolButton(m_pTitleWidget);
    m_pSaveBtn = new QToolButton(m_pTitleWidget);
    m_pSnapshotBtn = new QToolButton(m_pTitleWidget);
    m_pPlayToolBar = new QWidget(m_pTitleWidget);
    m_pPlayBtn = new QToolButton(m_pTitleWidget);
    m_pStopBtn = new QToolButton(m_pTitleWidget);
    m_pPlainLabel = new QLabel(m_pTitleWidget);
    m_pFastBtn = new QToolButton(m_pTitleWidget);
    m_pSlowBtn = new QToolButton(m_pTitleWidget);
    m_pSlider = new QSlider(this);
    // Positions are thousandths of the track: 250 is a quarter of the way. Progress values are put
    // in unscaled and sig_sliderMoved sends the same scale; QSlider clamps values outside the
    // range.
    m_pSlider->setRange(0, 1000);
    m_pSpeedLabel = new QLabel(this);

    m_pOpenBtn->setObjectName(QStringLiteral("PlayView_Open"));
    m_pSaveBtn->setObjectName(QStringLiteral("PlayView_Save"));
    m_pSnapshotBtn->setObjectName(QStringLiteral("PlayView_Snapshot"));
    m_pPlayBtn->setObjectName(QStringLiteral("PlayView_Play"));
    m_pStopBtn->setObjectName(QStringLiteral("PlayView_Stop"));
    m_pFastBtn->setObjectName(QStringLiteral("PlayView_Fast"));
    m_pSlowBtn->setObjectName(QStringLiteral("PlayView_Slow"));

    // Only these two buttons enter the title layout here. The others have no place until a setup
    // method adds them to a bar.
    m_pTitleLayout->addWidget(m_pSnapshotBtn);
    m_pTitleLayout->addWidget(m_pStopBtn);

    connect(m_pSlider, &QSlider::sliderReleased, this, &CPlayViewWidget::slot_sliderReleased);
    connect(m_pSlider, &QSlider::sliderPressed, this, &CPlayViewWidget::slot_sliderPresed);
    connect(m_pPlayBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_playClicked);
    connect(m_pStopBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_stopClicked);
    connect(m_pFastBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_quickClicked);
    connect(m_pSlowBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_slowClicked);
    connect(m_pSaveBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_saveClicked);
    connect(m_pSnapshotBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_captureClicked);
    connect(m_pOpenBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_openClicked);
    connect(m_pConfigBtn, &QToolButton::clicked, this, &CPlayViewWidget::slot_configClicked);
}

// Meant to run once after CreateButton: a widget holds one layout, and Qt refuses a second one
// with a warning.
void CPlayViewWidget::setupTopToolBar()
{
    if (!m_pTopToolBar)
        return;
    resize(300, 400);
    m_pConfigBtn->setMaximumSize(18, 18);
    m_pConfigBtn->setFocusPolicy(Qt::TabFocus);
    m_pConfigBtn->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;}QToolButton:hover{border:1px solid #cccccc;border-radius:3px;}"));
    m_pConfigBtn->setIcon(QIcon(QStringLiteral(":/resources/images/configIcon.png")));
    m_pTitleLayout->addWidget(m_pConfigBtn);

    m_pTopToolBar->setObjectName(QStringLiteral("topToolBar"));
    m_pTopToolBar->raise();
    m_pTopToolBar->resize(130, 20);
    auto* layout = new QHBoxLayout(m_pTopToolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding a button to this layout makes it a child of the top bar, so it is shown and hidden
    // together with the bar. The configuration button went to the title layout instead and is not
    // affected.
    layout->addWidget(m_pOpenBtn);
    layout->addWidget(m_pSnapshotBtn);
    layout->addWidget(m_pSaveBtn);
    m_pSaveBtn->setCheckable(true);
    m_pOpenBtn->setStyleSheet(pictureStyle("PlayView_Open", "play_open.png", "play_open_press.png", false));
    m_pSnapshotBtn->setStyleSheet(
        pictureStyle("PlayView_Snapshot", "play_screenshot.png", "play_screenshot_press.png", false));
    m_pSaveBtn->setStyleSheet(pictureStyle("PlayView_Save", "play_save.png", "play_save_press.png", true));
    m_pTopToolBar->hide();
}

void CPlayViewWidget::setupPlayToolBar()
{
    if (!m_pPlayToolBar)
        return;
    m_bSliderHeld = false;
    m_pPlayToolBar->setObjectName(QStringLiteral("playToolBar"));
    m_pPlayToolBar->raise();
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{height:4px;background:rgb(90,90,90);}"
        "QSlider::sub-page:horizontal{background:rgb(0,150,220);}"
        "QSlider::handle:horizontal{width:23px;margin:-9px 0;border-image:url(:/resources/images/slideBlock.png);}"));
    // Unchecked shows the pause picture and checked the play picture, so the unchecking in
    // resetBtnStatus brings the pause picture back.
    m_pPlayBtn->setCheckable(true);
    m_pPlayBtn->setStyleSheet(QStringLiteral("#PlayView_Play{border-image:url(:/resources/images/pause.png);}"
                                             "#PlayView_Play:checked{border-image:url(:/resources/images/play.png);}"));
    m_pStopBtn->setStyleSheet(pictureStyle("PlayView_Stop", "close.png", "stop_press.png", false));
    m_pFastBtn->setStyleSheet(pictureStyle("PlayView_Fast", "fast_normal.png", "fast_press.png", false));
    m_pSlowBtn->setStyleSheet(pictureStyle("PlayView_Slow", "slow_normal.png", "slow_press.png", false));
    // The snapshot button belongs to the other bar but is restyled here, so whichever setup method
    // runs last decides its pictures.
    m_pSnapshotBtn->setStyleSheet(pictureStyle("PlayView_Snapshot", "snapshot.png", "snapshot2.png", false));
    for (QToolButton* button : {m_pPlayBtn, m_pStopBtn, m_pFastBtn, m_pSlowBtn})
        button->setMinimumSize(27, 23);
    m_pSpeedLabel->setText(QStringLiteral("1x"));
    QFont font = m_pSpeedLabel->font();
    font.setPointSize(8);
    m_pSpeedLabel->setFont(font);
    m_pSpeedLabel->setMinimumSize(25, 23);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);

    // The slider and the speed label were created as children of the window. Adding them to this
    // layout moves them under the play bar, so they hide with it.
    auto* layout = new QHBoxLayout(m_pPlayToolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPlayBtn);
    layout->addWidget(m_pStopBtn);
    layout->addWidget(m_pSlider);
    layout->addWidget(m_pPlainLabel);
    layout->addWidget(m_pSlowBtn);
    layout->addWidget(m_pFastBtn);
    layout->addWidget(m_pSpeedLabel);
    m_pPlayToolBar->hide();
    // The window sits on a page of its manager: the slider reports to the manager.
    for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* manager = qobject_cast<CVideoWnd*>(owner)) {
            // The nearest manager among the ancestors is connected and the walk stops there. The
            // window must therefore already sit under its manager when this runs, otherwise a
            // released slider does not reach it. Qt::UniqueConnection prevents a second delivery
            // if the connection already exists.
            connect(this, &CPlayViewWidget::sig_sliderMoved, manager, &CVideoWnd::slot_SliderMoved,
                    Qt::UniqueConnection);
            break;
        }
    }
}

// Returns the controls to their idle look without reporting anything: setChecked() emits no
// clicked, and setValue() emits no sliderReleased. Speed 0 matches no case in SetSpeed, so the
// speed label becomes empty.
void CPlayViewWidget::resetBtnStatus()
{
    if (!m_pSlider)
        return;
    m_pSaveBtn->setChecked(false);
    m_pPlayBtn->setChecked(false);
    m_pSlider->setValue(0);
    SetSpeed(0);
}

// Speeds are in units of 1/1024 of normal: 2048 / 1024 gives 2X and 128 / 1024 gives 1/8X. A value
// outside the listed steps, 0 included, clears the label rather than leaving an old speed on it.
void CPlayViewWidget::SetSpeed(int nSpeed)
{
    if (!m_pSlider)
        return;
    QString text;
    switch (nSpeed) {
    case 128:
        text = tr("1/8X");
        break;
    case 256:
        text = tr("1/4X");
        break;
    case 512:
        text = tr("1/2X");
        break;
    case 1024:
        text = tr("1X");
        break;
    case 2048:
        text = tr("2X");
        break;
    case 4096:
        text = tr("4X");
        break;
    case 8192:
        text = tr("8X");
        break;
    default:
        break;
    }
    m_pSpeedLabel->setText(text);
}

// The position is reported once, on release, and not during the drag. The held flag is cleared
// first, so progress that arrives while the signal is being handled can move the slider again.
void CPlayViewWidget::slot_sliderReleased()
{
    m_bSliderHeld = false;
    emit sig_sliderMoved(m_pSlider ? m_pSlider->value() : 0);
}

void CPlayViewWidget::slot_sliderPresed()
{
    m_bSliderHeld = true;
}

// The play control handlers send the press alone, with the frame handle to tell which window it
// came from. Only slot_configClicked announces the window as active first.
void CPlayViewWidget::slot_playClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_PLAY);
}

void CPlayViewWidget::slot_stopClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_STOP);
}

void CPlayViewWidget::slot_quickClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_FAST);
}

void CPlayViewWidget::slot_slowClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_SLOW);
}

// The save button reports BTN_RECORD. Being checkable, it has already changed its mark when this
// runs.
void CPlayViewWidget::slot_saveClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_RECORD);
}

void CPlayViewWidget::slot_captureClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_CAPTURE);
}

void CPlayViewWidget::slot_openClicked()
{
    emit sig_OnBtnClick(GetFrameHWND(), BTN_OPEN);
}

void CPlayViewWidget::slot_configClicked()
{
    emit sig_activWnd(GetFrameHWND());
    emit sig_OnBtnClick(GetFrameHWND(), BTN_CONFIG);
}

// Requests to set a check mark are ignored. Within this class the marks of the save and play
// buttons change by the user's press or by resetBtnStatus.
void CPlayViewWidget::slot_setBtnCheck(Btn_Type_EX type, bool bCheck)
{
    Q_UNUSED(type)
    Q_UNUSED(bCheck)
}

// Only the base state is reset; the play controls keep their marks, position and speed until
// resetBtnStatus is called.
void CPlayViewWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CPlayViewWidget::slot_wndMesInfo(WndMessage_type type, int nValue, QString strText)
{
    switch (type) {
    case WND_MSG_PROGRESS:
        // While the slider is held, progress is dropped, not queued, so the handle does not jump
        // away from the pointer. The next progress message after the release moves it again.
        if (m_pSlider && !m_bSliderHeld)
            m_pSlider->setValue(nValue);
        break;
    case WND_MSG_SPEED:
        SetSpeed(nValue);
        break;
    default:
        CVideoWidget::slot_wndMesInfo(type, nValue, strText);
        break;
    }
}

// Calls QWidget directly and so steps over the enter handling of CVideoWidget; leaveEvent does the
// same.
void CPlayViewWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CPlayViewWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void CPlayViewWidget::resizeEvent(QResizeEvent* event)
{
    CVideoWidget::resizeEvent(event);
}
