/*
 * Builds the floating PTZ window and turns its controls into command codes for the owner. The
 * constructor runs setupUi, which creates the child widgets before setupSignals connects them; the
 * pad, lens buttons, slider and row buttons then report through ptzContral, and the tour dialog's
 * edits through cruiseControl. Preset and tour numbers are read from the combo boxes at the moment
 * of the click. An optional extension widget, kept as a plain pointer, is shown, hidden and moved
 * along with the panel by event.
 */
#include "VideoWnd/cptzctrlpanel.h"

#include "VideoWnd/ccommandbutton.h"
#include "widgets/cdialogtitle.h"
#include "core/cmainini.h"
#include "VideoWnd/cpointtourdialog.h"
#include "VideoWnd/cptzbuttons.h"
#include "core/cstylemanager.h"
#include "VideoWnd/videowndtypes.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

CPtzCtrlPanel::CPtzCtrlPanel(QWidget* parent)
    : QDialog(parent)
{
    m_pExtendWidget = nullptr;
    setupUi();
    setObjectName(QStringLiteral("PtzCtrlPanel"));
    // The window has no system frame, so the CDialogTitle made in setupUi stands in for the title
    // bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The resize event that follows from this also centres the panel, see resizeEvent.
    resize(scaled(220), scaled(180));
}

CPtzCtrlPanel::~CPtzCtrlPanel() = default;

// The command stored in the button is what later arrives at ptzContral, so it must be set for each
// button. Only the outer corners are rounded: the left ones of a left button and the right ones of
// a right button, which makes a pair with its label in between look like one bar.
CCommandButton* CPtzCtrlPanel::createLensButton(int nCommand, const QString& strTip, const QString& strPicture,
                                                bool bLeft)
{
    CCommandButton* pButton = new CCommandButton(this);
    pButton->setCommand(nCommand);
    pButton->setToolTip(strTip);
    pButton->setIcon(QIcon(CStyleManager::styleDir() + strPicture));
    pButton->setIconSize(scaled(16, 16));
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setStyleSheet(
        bLeft ? QStringLiteral("CCommandButton{border-radius:0px;border-top-left-radius:3px;"
                               "border-bottom-left-radius:3px;}")
              : QStringLiteral("CCommandButton{border-radius:0px;border-top-right-radius:3px;"
                               "border-bottom-right-radius:3px;}"));
    return pButton;
}

QToolButton* CPtzCtrlPanel::createRowButton(const QString& strTip, const QString& strPicture)
{
    QToolButton* pButton = new QToolButton(this);
    pButton->setToolTip(strTip);
    pButton->setIcon(QIcon(CStyleManager::styleDir() + strPicture));
    pButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pButton->setMinimumSize(scaled(20, 20));
    pButton->setMaximumSize(scaled(20, 20));
    pButton->setIconSize(scaled(16, 16));
    pButton->setObjectName(QStringLiteral("CommonToolButton"));
    // The common button look pads for a text; these small buttons show only their picture.
    pButton->setStyleSheet(QStringLiteral("QToolButton{padding:0px;min-height:0px;}"));
    return pButton;
}

void CPtzCtrlPanel::setupUi()
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    // The layout derives the window's minimum and maximum size from its contents, so the resize
    // calls in the constructor and in setExtendWidget take effect only within those bounds.
    m_pMainLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_pMainLayout->setAlignment(Qt::AlignTop);

    m_pTitle = new CDialogTitle(this);
    m_pTitle->setSimpleEnable(true);
    m_pTitle->setTextColor(Qt::black);
    m_pTitle->initUI(CStyleManager::styleDir());
    m_pTitle->hideMaxNormal();
    m_pTitle->setFixedHeight(scaled(20));
    m_pTitle->setTitle(tr("PTZ"));
    m_pMainLayout->addWidget(m_pTitle);

    // Direction pad and the zoom, iris and focus buttons side by side.
    m_pPadLayout = new QHBoxLayout;
    m_pPadLayout->setContentsMargins(0, 3, 0, 3);
    m_pPadLayout->setSpacing(2);
    m_pPtzButtons = new CPTZButtons(this);
    m_pPadLayout->addWidget(m_pPtzButtons);

    m_pLensLayout = new QGridLayout;
    m_pLensLayout->setContentsMargins(0, 0, 0, 0);
    m_pLensLayout->setHorizontalSpacing(2);
    m_pLensLayout->setVerticalSpacing(5);

    m_pZoomReduce = createLensButton(PTZ_ZOOM_REDUCE, tr("ZoomReduce"), "/icons/image_narrow.png", true);
    m_pZoomAdd = createLensButton(PTZ_ZOOM_ADD, tr("ZoomAdd"), "/icons/image_enlarg.png", false);
    m_pIrisReduce = createLensButton(PTZ_IRIS_REDUCE, tr("IrisReduce"), "/icons/iris_narrow.png", true);
    m_pIrisAdd = createLensButton(PTZ_IRIS_ADD, tr("IrisAdd"), "/icons/iris_enlarg.png", false);
    m_pFocusReduce = createLensButton(PTZ_FOCUS_REDUCE, tr("FocusReduce"), "/icons/focus_narrow.png", true);
    m_pFocusAdd = createLensButton(PTZ_FOCUS_ADD, tr("FocusAdd"), "/icons/focus_enlarg.png", false);

    m_pZoomReduce->setMinimumSize(scaled(24, 24));
    m_pZoomReduce->setMaximumSize(scaled(24, 24));
    for (CCommandButton* pButton : {m_pZoomAdd, m_pIrisReduce, m_pIrisAdd, m_pFocusAdd}) {
        pButton->setMinimumSize(scaled(26, 24));
        pButton->setMaximumSize(scaled(26, 24));
    }
    m_pFocusReduce->setMaximumSize(scaled(26, 24));

    m_pZoomLabel = new QLabel(tr("Zoom"), this);
    m_pIrisLabel = new QLabel(tr("Iris"), this);
    m_pFocusLabel = new QLabel(tr("Focus"), this);
    for (QLabel* pLabel : {m_pZoomLabel, m_pIrisLabel, m_pFocusLabel}) {
        pLabel->setAlignment(Qt::AlignCenter);
        // Equal minimum and maximum widths keep the three rows aligned whatever the length of the
        // translated words.
        pLabel->setMinimumSize(scaled(60, 24));
        pLabel->setMaximumSize(scaled(60, 24));
    }
    m_pLensLayout->addWidget(m_pZoomReduce, 0, 0);
    m_pLensLayout->addWidget(m_pZoomLabel, 0, 1);
    m_pLensLayout->addWidget(m_pZoomAdd, 0, 2);
    m_pLensLayout->addWidget(m_pIrisReduce, 1, 0);
    m_pLensLayout->addWidget(m_pIrisLabel, 1, 1);
    m_pLensLayout->addWidget(m_pIrisAdd, 1, 2);
    m_pLensLayout->addWidget(m_pFocusReduce, 2, 0);
    m_pLensLayout->addWidget(m_pFocusLabel, 2, 1);
    m_pLensLayout->addWidget(m_pFocusAdd, 2, 2);
    m_pPadLayout->addLayout(m_pLensLayout);
    m_pMainLayout->addLayout(m_pPadLayout);

    // Speed.
    m_pSpeedLayout = new QHBoxLayout;
    m_pSpeedLayout->setContentsMargins(6, 0, 6, 4);
    m_pSpeedLayout->setSpacing(3);
    m_pStepLabel = new QLabel(this);
    m_pSpeedSlider = new QSlider(Qt::Horizontal, this);
    m_pSpeedSlider->setFixedHeight(scaled(22));
    m_pSpeedSlider->setRange(1, 8);
    m_pSpeedSlider->setPageStep(1);
    // The value is set before setupSignals connects the slider, so building the panel reports no
    // speed code, and the label next to it has to be given its 5 by hand. The range 1 to 8 and the
    // start value 5 match those of CPtzCommand.
    m_pSpeedSlider->setValue(5);
    m_pSpeedValue = new QLabel(QStringLiteral("5"), this);
    m_pExtendButton = new QToolButton(this);
    m_pExtendButton->setCheckable(true);
    m_pExtendButton->setIcon(QIcon(CStyleManager::styleDir() + "/icons/extend.png"));
    m_pExtendButton->setFixedSize(scaled(26, 24));
    m_pSpeedLayout->addWidget(m_pStepLabel);
    m_pSpeedLayout->addWidget(m_pSpeedSlider);
    m_pSpeedLayout->addWidget(m_pSpeedValue);
    m_pSpeedLayout->addWidget(m_pExtendButton);
    m_pMainLayout->addLayout(m_pSpeedLayout);

    QFrame* pGap = new QFrame(this);
    pGap->setFixedHeight(20);
    m_pMainLayout->addWidget(pGap);

    // Presets and cruises.
    QVBoxLayout* pRows = new QVBoxLayout;
    pRows->setSpacing(scaled(10));
    QHBoxLayout* pPresetRow = new QHBoxLayout;
    pPresetRow->setSpacing(3);
    QHBoxLayout* pTourRow = new QHBoxLayout;
    pTourRow->setSpacing(3);

    m_pPresetBox = new QComboBox(this);
    m_pPresetBox->setFixedHeight(scaled(20));
    m_pTourBox = new QComboBox(this);
    m_pTourBox->setFixedHeight(scaled(20));
    // Entry 0 holds the number 1, so presetNumber and tourNumber read the text and not the index.
    // The highest number, 255, still fits the 8-bit fields of CPtzCommand::packCruise.
    for (int i = 1; i <= 255; ++i) {
        m_pPresetBox->addItem(QString::number(i));
        m_pTourBox->addItem(QString::number(i));
    }

    QToolButton* pJump = createRowButton(tr("Jump Preset"), "/buttons/preset_jump.png");
    QToolButton* pAdd = createRowButton(tr("Add Preset"), "/buttons/plus.png");
    QToolButton* pDel = createRowButton(tr("Reduce Preset"), "/buttons/reduce.png");
    QToolButton* pStart = createRowButton(tr("Start Tour"), "/buttons/ptz_start.png");
    QToolButton* pStop = createRowButton(tr("Stop Tour"), "/buttons/ptz_stop.png");
    QToolButton* pEdit = createRowButton(tr("Set Tour"), "/buttons/config.png");
    connect(pJump, &QToolButton::clicked, this, &CPtzCtrlPanel::onGotoBtnClicked);
    connect(pAdd, &QToolButton::clicked, this, &CPtzCtrlPanel::onAddBtnClicked);
    connect(pDel, &QToolButton::clicked, this, &CPtzCtrlPanel::onDelBtnClicked);
    connect(pStart, &QToolButton::clicked, this, &CPtzCtrlPanel::onStartBtnClicked);
    connect(pStop, &QToolButton::clicked, this, &CPtzCtrlPanel::onStopBtnClicked);
    connect(pEdit, &QToolButton::clicked, this, &CPtzCtrlPanel::onEditBtnClicked);

    pPresetRow->addWidget(new QLabel(tr("Preset:"), this));
    pPresetRow->addWidget(m_pPresetBox);
    pPresetRow->addWidget(pJump);
    pPresetRow->addWidget(pAdd);
    pPresetRow->addWidget(pDel);
    pTourRow->addWidget(new QLabel(tr("Cruise:"), this));
    pTourRow->addWidget(m_pTourBox);
    pTourRow->addWidget(pStart);
    pTourRow->addWidget(pStop);
    pTourRow->addWidget(pEdit);
    pRows->addLayout(pPresetRow);
    pRows->addLayout(pTourRow);
    m_pMainLayout->addLayout(pRows);

    // One dialog is kept for the life of the panel and filled anew by onEditBtnClicked. Its signal
    // is joined straight to the panel's own, so edits go out while the dialog is still open.
    m_pTourDialog = new CPointTourDialog(this);
    m_pTourDialog->hide();
    connect(m_pTourDialog, &CPointTourDialog::cruiseControl, this, &CPtzCtrlPanel::cruiseControl);
    // The button starts hidden and it is left to the owner to show it, through extendButton(). Its
    // checked state decides whether an extension widget is visible even while the button is
    // hidden.
    m_pExtendButton->hide();

    retranslateUi();
    setupSignals();
}

void CPtzCtrlPanel::retranslateUi()
{
    m_pStepLabel->setText(tr("Step"));
}

void CPtzCtrlPanel::setupSignals()
{
    // QLabel::setNum exists for int and for double, hence the explicit overload. The slider has a
    // second connection below, which reports the speed to the owner; this one only updates the
    // number shown.
    connect(m_pSpeedSlider, &QSlider::valueChanged, m_pSpeedValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_pPtzButtons, &CPTZButtons::clicked, this, &CPtzCtrlPanel::ptzContral);
    for (CCommandButton* pButton : {m_pZoomAdd, m_pZoomReduce, m_pIrisAdd, m_pIrisReduce, m_pFocusReduce, m_pFocusAdd})
        connect(pButton, QOverload<int, int>::of(&CCommandButton::clicked), this, &CPtzCtrlPanel::ptzContral);
    connect(m_pSpeedSlider, &QSlider::valueChanged, this, &CPtzCtrlPanel::onSpeedValueChange);
    connect(m_pExtendButton, &QToolButton::clicked, this, &CPtzCtrlPanel::onShowExtend);
}

QList<CCommandButton*> CPtzCtrlPanel::lensButtons() const
{
    return {m_pZoomReduce, m_pZoomAdd, m_pIrisReduce, m_pIrisAdd, m_pFocusReduce, m_pFocusAdd};
}

int CPtzCtrlPanel::presetNumber() const
{
    return m_pPresetBox->currentText().toInt();
}

int CPtzCtrlPanel::tourNumber() const
{
    return m_pTourBox->currentText().toInt();
}

// The speed leaves through the same signal as the camera commands, so the receiver has to pick out
// PTZ_SPEED before it sends anything to a device.
void CPtzCtrlPanel::onSpeedValueChange(int nValue)
{
    emit ptzContral(PTZ_SPEED, nValue);
}

void CPtzCtrlPanel::onShowExtend(bool bShow)
{
    if (m_pExtendWidget)
        m_pExtendWidget->setVisible(bShow);
}

// The chosen number travels as the value. Presets have no start and stop pair as the pad and lens
// buttons do, so one click is one complete command.
void CPtzCtrlPanel::onGotoBtnClicked()
{
    emit ptzContral(PTZ_PRESET_JUMP, presetNumber());
}

void CPtzCtrlPanel::onAddBtnClicked()
{
    emit ptzContral(PTZ_PRESET_ADD, presetNumber());
}

void CPtzCtrlPanel::onDelBtnClicked()
{
    emit ptzContral(PTZ_PRESET_REDUCE, presetNumber());
}

// Starting and stopping a tour are two separate codes. The stop carries the number selected at
// that moment, which need not be the tour that was started.
void CPtzCtrlPanel::onStartBtnClicked()
{
    emit ptzContral(PTZ_TOUR_START, tourNumber());
}

void CPtzCtrlPanel::onStopBtnClicked()
{
    emit ptzContral(PTZ_TOUR_STOP, tourNumber());
}

// The tour number has to be handed over before exec, which does not return until the dialog is
// closed.
void CPtzCtrlPanel::onEditBtnClicked()
{
    m_pTourDialog->initDlg(tourNumber());
    m_pTourDialog->exec();
}

// The panel becomes the widget's parent and deletes it with itself. An owner that deletes the
// widget earlier must pass null here first, because the stored pointer does not clear itself.
void CPtzCtrlPanel::setExtendWidget(QWidget* pWidget)
{
    m_pExtendWidget = pWidget;
    if (!pWidget)
        return;
    pWidget->setParent(this);
    pWidget->setVisible(m_pExtendButton->isChecked());
    // This must come after setParent, which resets the window flags and would turn the widget back
    // into a plain child inside the panel.
    pWidget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // setWindowFlags hides the widget; show it again when it should be seen.
    pWidget->setVisible(m_pExtendButton->isChecked());
    // The narrower of the two is widened to match the other: a widget of 180 below a panel of 220
    // grows to 220, while a widget of 300 asks the panel to grow to 300.
    if (pWidget->width() < width())
        pWidget->resize(width(), pWidget->height());
    else if (width() < pWidget->width())
        resize(pWidget->width(), height());
}

// QWidget::setEnabled is not virtual, so this version runs only when called on a CPtzCtrlPanel; a
// call through a QWidget pointer would switch the whole window, preset and cruise rows included.
void CPtzCtrlPanel::setEnabled(bool bEnable)
{
    m_pPtzButtons->setEnabled(bEnable);
    for (CCommandButton* pButton : lensButtons())
        pButton->setEnabled(bEnable);
    m_pSpeedSlider->setEnabled(bEnable);
}

void CPtzCtrlPanel::moveExtendWidget()
{
    // Both are frameless windows, so geometry and move use the same screen coordinates. bottom()
    // is top + height - 1: a panel at y 100 with height 180 puts the widget at 279.
    if (m_pExtendWidget)
        m_pExtendWidget->move(geometry().left(), geometry().bottom());
}

bool CPtzCtrlPanel::event(QEvent* event)
{
    if (m_pExtendWidget) {
        switch (event->type()) {
        case QEvent::Move:
            moveExtendWidget();
            break;
        case QEvent::Show:
            if (m_pExtendButton->isChecked())
                m_pExtendWidget->show();
            moveExtendWidget();
            break;
        // The extension is a window of its own and would otherwise stay on screen. The extend
        // button keeps its checked state, so the next Show event brings the widget back.
        case QEvent::Hide:
            m_pExtendWidget->hide();
            break;
        default:
            break;
        }
    }
    // The event is passed on in every case; without this the dialog would no longer get its normal
    // handling, resizeEvent included.
    return QDialog::event(event);
}

// Each resize centres the panel again, so a position the user has moved it to lasts only until the
// next change of size. On a 1920 x 1080 screen at the origin, a panel of 220 x 180 lands at 850,
// 450.
void CPtzCtrlPanel::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    const QScreen* pScreen = screen();
    if (!pScreen)
        return;
    const QRect screenRect = pScreen->geometry();
    int x = (screenRect.width() - width()) / 2;
    int y = (screenRect.height() - height()) / 2;
    // A panel larger than the screen gives a negative offset; the two limits keep its top left
    // corner, and with it the start of the title bar, in view.
    if (x < screenRect.left())
        x = screenRect.left();
    if (y < screenRect.top())
        y = screenRect.top();
    move(x, y);
}
