/*
 * Builds the control strip and translates in both directions between its widgets and the signals
 * of the page that owns it. Clicks leave as the panel's own signals, while state comes back
 * through signals such as emitChangedPausedStyle, which the constructor ties to the panel's slots
 * or straight to a button. What is shown or enabled depends on three values: the File/Time entry,
 * the play source and the Sync Play state. onPlayModeChanged and onPlaySourceChanged both set the
 * Download and SelectAll boxes, and the second reads the mode from whether Sync Play is hidden.
 * Speed codes are reported in units where 1024 is normal speed.
 */
#include "playback/cplaybacktoolbtnpanel.h"
#include "core/cseams.h"

#include "core/cmainini.h"
#include "playback/cplaybackwidget.h"
#include "core/cstylemanager.h"
#include "widgets/cnamedstyle.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// Slow and Fast: a picture set per speed, pressed look on hover and press.
const char* const kSpeedLook =
    "QToolButton{border:0px;border-image:url(%1/buttons/%2Normal.png)}"
    "QToolButton:hover{border:0px;border-image:url(%1/buttons/%2Press.png);color:rgb(250,250,250)}"
    "QToolButton:pressed{border:0px;border-image:url(%1/buttons/%2Press.png);color:rgb(250,250,250)}";
// Play/Pause while a playback runs, and its first look.
const char* const kCheckedLook =
    "QToolButton:checked{border:0px;border-image:url(%1/buttons/%2Normal.png)}"
    "QToolButton:hover{border:0px;border-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}"
    "QToolButton:pressed{border:0px;border-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}";
// Play/Pause after a report that nothing plays.
const char* const kPlayLook =
    "QToolButton{border:0px;border-image:url(%1/buttons/%2Normal.png);}"
    "QToolButton:hover{border:0px;border-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}"
    "QToolButton:pressed{border:0px;border-image:url(%1/buttons/%2Normal.png);color:rgb(250,250,250)}";

QString look(const char* sheet, const QString& prefix)
{
    return QString::fromLatin1(sheet).arg(CStyleManager::styleDir(), prefix);
}

} // namespace

CPlaybackToolBtnPanel::CPlaybackToolBtnPanel(QWidget* parent) : QWidget(parent)
{
    m_nPlaySource = 1;
    m_nSynState = 0;

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The controls that the File/Time selector shows and hides exist before its first entry is
    // added, so that the entry's change sets them up.
    m_pSynPlay = new QCheckBox(tr("Sync Play"), this);
    m_pSynPlay->setFixedSize(scaled(100), scaled(25));
    m_pSelectAll = new QCheckBox(tr("SelectAll"), this);
    m_pSelectAll->setFixedSize(scaled(80), scaled(25));
    m_pDownload = new QToolButton(this);
    m_pDownload->setText(tr("Download"));
    m_pDownload->setObjectName(QStringLiteral("CommonToolButton"));
    m_pDownload->setFixedSize(scaled(90), scaled(25));
    m_pSpacer = new QLabel(this);
    m_pSpacer->setFixedWidth(scaled(100));

    QComboBox* mode = new QComboBox(this);
    mode->setFixedSize(scaled(80), scaled(25));
    // Connected before the entries are added: the first addItem on an empty combo box makes entry
    // 0 current and emits currentIndexChanged(0), which runs onPlayModeChanged(0). Adding "Time"
    // leaves the index alone. The owner can't be connected yet at this point, so it has to start
    // out in File mode by itself.
    connect(mode, SIGNAL(currentIndexChanged(int)), this, SIGNAL(emitChangeRecordPanelType(int)));
    connect(mode, SIGNAL(currentIndexChanged(int)), this, SLOT(onPlayModeChanged(int)));
    // Lets setModeIndex reach the selector, which is a local variable here, without a member
    // pointer to it.
    connect(this, SIGNAL(setCurrentIndex(int)), mode, SLOT(setCurrentIndex(int)));
    mode->addItem(tr("File"));
    mode->addItem(tr("Time"));

    connect(m_pSynPlay, SIGNAL(stateChanged(int)), this, SIGNAL(changeSynPlayState(int)));
    connect(m_pSynPlay, SIGNAL(stateChanged(int)), this, SLOT(onSynPlayStateChanged(int)));
    connect(m_pSelectAll, SIGNAL(stateChanged(int)), this, SIGNAL(changeSelectAllState(int)));
    connect(m_pDownload, SIGNAL(clicked()), this, SIGNAL(download()));

    QGroupBox* group = new QGroupBox(this);
    // The style sheet's rule for this name leaves no title room, which would cut the buttons.
    CNamedStyle::apply(group, QStringLiteral("VToolBtnPanelGroup"));
    group->setFixedSize(scaled(400), scaled(52));
    group->setFocusPolicy(Qt::StrongFocus);
    QHBoxLayout* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 2, 0, 2);

    // Has to exist before the first makeTransportButton call, which registers its button here. The
    // group is exclusive by default, which matters for the checkable Play button.
    m_pButtonGroup = new QButtonGroup(this);
    // An empty disabled picture makes makeTransportButton leave that icon state out.
    const QString none;
    QToolButton* openFile = makeTransportButton(Btn_OpenFile, QStringLiteral("/buttons/OpenFile.png"), none,
                                                tr("Open File"));
    QToolButton* slowButton = makeTransportButton(Btn_Slow, QStringLiteral("/buttons/SlowNormal.png"),
                                                  QStringLiteral("/buttons/SlowDisabled.png"), tr("Slow"));
    QToolButton* preFrameButton =
        makeTransportButton(Btn_PreFrame, QStringLiteral("/buttons/PreFrameNormal.png"),
                            QStringLiteral("/buttons/PreFrameDisabled.png"), tr("Pre Frame"));
    // Matches the initial play source 1; onPlaySourceChanged enables this button for source 0.
    preFrameButton->setEnabled(false);

    // Built by hand instead of through makeTransportButton because it is checkable and draws its
    // picture with a style sheet, which has to change between Play and Pause.
    QToolButton* play = new QToolButton(group);
    play->setObjectName(QStringLiteral("VToolBtn"));
    play->setFixedSize(scaled(48), scaled(48));
    play->setToolTip(tr("Play"));
    play->setCheckable(true);
    m_pButtonGroup->addButton(play, Btn_PlayPause);
    // The base rule of kCheckedLook matches a checked button, so without this the first picture
    // would be missing until the mouse is over the button.
    play->setChecked(true);
    play->setStyleSheet(look(kCheckedLook, QStringLiteral("Play")));

    QToolButton* nextFrameButton =
        makeTransportButton(Btn_NextFrame, QStringLiteral("/buttons/NextFrameNormal.png"),
                            QStringLiteral("/buttons/NextFrameDisabled.png"), tr("Next Frame"));
    QToolButton* fastButton = makeTransportButton(Btn_Fast, QStringLiteral("/buttons/FastNormal.png"),
                                                  QStringLiteral("/buttons/FastDisabled.png"), tr("Fast"));
    QToolButton* stopButton = makeTransportButton(Btn_Stop, QStringLiteral("/buttons/StopNormal.png"),
                                                  QStringLiteral("/buttons/StopDisabled.png"), tr("Stop"));
    for (QToolButton* button : {openFile, slowButton, preFrameButton, play, nextFrameButton, fastButton, stopButton})
        groupLayout->addWidget(button);

    // The Open File button asks the page (the parent) to open a file.
    if (parent)
        connect(openFile, SIGNAL(clicked()), parent, SLOT(onOpenFile()));
    connect(play, SIGNAL(clicked()), this, SIGNAL(playOrPause()));
    // The page raises this signal on the panel by a signal-to-signal connection.
    // emitChangedPausedStyleFrame below leads to the same slot, so frame stepping and ordinary
    // playback share one look change.
    connect(this, SIGNAL(emitChangedPausedStyle(bool)), this, SLOT(onPlayOrPauseState(bool)));
    connect(stopButton, SIGNAL(clicked()), this, SIGNAL(stop()));
    connect(this, SIGNAL(emitChangedStopedStyle(bool)), stopButton, SLOT(setEnabled(bool)));
    connect(nextFrameButton, SIGNAL(clicked()), this, SIGNAL(nextFrame()));
    connect(this, SIGNAL(emitChangedPausedStyleFrame(bool)), this, SLOT(onPlayOrPauseState(bool)));
    connect(preFrameButton, SIGNAL(clicked()), this, SIGNAL(preFrame()));
    connect(slowButton, SIGNAL(clicked()), this, SIGNAL(slow()));
    connect(fastButton, SIGNAL(clicked()), this, SIGNAL(fast()));

    m_pSplit = new QComboBox(this);
    m_pSplit->setFixedSize(scaled(80), scaled(25));
    m_pSplit->addItem(tr("Split 1"));
    m_pSplit->addItem(tr("Split 4"));
    m_pSplit->addItem(tr("Split 9"));
    // Set before the connection below, so building the strip asks for no window change. The
    // owner's display must therefore start with four windows on its own, and m_nSplitIndex is set
    // by hand.
    m_pSplit->setCurrentIndex(1);
    m_nSplitIndex = 1;
    connect(m_pSplit, SIGNAL(currentIndexChanged(int)), this, SLOT(onWndModeChanged(int)));
    connect(this, SIGNAL(setCurWndMode(int)), m_pSplit, SLOT(setCurrentIndex(int)));

    // Two expanding frames on both sides of the transport group share the spare width and keep the
    // group away from the outer controls when the page is resized.
    QFrame* left = new QFrame(this);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFrame* right = new QFrame(this);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    layout->addWidget(mode, 0, Qt::AlignBottom);
    layout->addSpacing(scaled(10));
    layout->addWidget(m_pSynPlay, 0, Qt::AlignBottom);
    layout->addWidget(m_pSelectAll, 0, Qt::AlignBottom);
    layout->addSpacing(scaled(10));
    layout->addWidget(m_pDownload, 0, Qt::AlignBottom);
    layout->addWidget(left);
    layout->addWidget(group);
    layout->addWidget(right);
    layout->addWidget(m_pSpacer);
    layout->addWidget(m_pSplit, 0, Qt::AlignBottom);
}

// Makes one icon button of the transport row. It needs m_pButtonGroup and starts as a child of the
// panel; adding it to the group box's layout later moves it under that box. The icon is as large
// as the button, so the picture covers it entirely.
QToolButton* CPlaybackToolBtnPanel::makeTransportButton(int id, const QString& normal, const QString& disabled,
                                                        const QString& tooltip)
{
    QToolButton* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("VToolBtn"));
    const QSize size(scaled(48), scaled(48));
    button->setFixedSize(size);
    QIcon icon;
    icon.addFile(CStyleManager::styleDir() + normal, QSize(), QIcon::Normal);
    if (!disabled.isEmpty())
        icon.addFile(CStyleManager::styleDir() + disabled, QSize(), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(size);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(tooltip);
    m_pButtonGroup->addButton(button, id);
    return button;
}

// Gives null for an id that was not registered, which is why the slots test the result before
// using it.
QAbstractButton* CPlaybackToolBtnPanel::transportButton(int id) const
{
    return m_pButtonGroup->button(id);
}

// Goes through the combo box, so a real change runs the same handlers as a choice by the user; the
// index already current causes no signal and no work.
void CPlaybackToolBtnPanel::setModeIndex(int index)
{
    emit setCurrentIndex(index);
}

void CPlaybackToolBtnPanel::onOpenFile()
{
    const QString path = CSeams::get().chooseFile(this, tr("Open File"), QDir::currentPath(),
                                                  tr("Record File") + tr("(*.h264 *.h265 *.h265x *.avi)"), false);
    if (path.isEmpty())
        return;
    // The path later goes into a fixed-size name field of a record, so one that would not fit is
    // reported here instead of being passed on.
    if (CPlaybackWidget::fitsRecordFileName(path))
        emit emitPlayLocalFile(path);
    else
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
}

void CPlaybackToolBtnPanel::onLocalStyle() {}

void CPlaybackToolBtnPanel::onRemoteStyle() {}

void CPlaybackToolBtnPanel::onWndModeChanged(int index)
{
    // A combo box reports -1 when it has no current entry.
    if (index < 0)
        return;
    if (index <= 2) {
        // Remembered so that onSetWndModeNum can put the selector back to the last split.
        m_nSplitIndex = index;
        // The index gives the side of a square grid: 0, 1 and 2 ask for 1, 4 and 9 windows.
        emit changeWindowMode((index + 1) * (index + 1));
    } else if (index == 3) {
        emit emitMaximizeWindow(true);
    }
}

// Mode 0 (File) offers Download and SelectAll, mode 1 (Time) offers Sync Play instead. Hiding Sync
// Play explicitly has a second use: onPlaySourceChanged takes it as the sign of File mode.
void CPlaybackToolBtnPanel::onPlayModeChanged(int mode)
{
    if (m_pSynPlay)
        m_pSynPlay->setVisible(mode == 1);
    if (m_pSpacer)
        m_pSpacer->setVisible(true);
    if (m_pDownload)
        m_pDownload->setVisible(mode == 0);
    if (m_pSelectAll)
        m_pSelectAll->setVisible(mode == 0);
}

void CPlaybackToolBtnPanel::onFullScreenChanged(bool, int) {}

void CPlaybackToolBtnPanel::setSpeedLook(QAbstractButton* button, const QString& prefix)
{
    button->setIcon(QIcon());
    button->setStyleSheet(look(kSpeedLook, prefix));
}

// The codes are speeds times 1024, so 128 is 128/1024 = 1/8 and 512 is 1/2. Code 1024 returns to
// the plain Slow picture, with the tooltip already reset above the switch.
void CPlaybackToolBtnPanel::onSlowedSpeed(int nCode)
{
    QAbstractButton* button = transportButton(Btn_Slow);
    if (!button)
        return;
    const QString text = tr("Slow");
    button->setToolTip(text);
    switch (nCode) {
    case 128:
        button->setToolTip(text + QStringLiteral(" X1/8"));
        setSpeedLook(button, QStringLiteral("Slow_1_8X_"));
        break;
    case 256:
        button->setToolTip(text + QStringLiteral(" X1/4"));
        setSpeedLook(button, QStringLiteral("Slow_1_4X_"));
        break;
    case 512:
        button->setToolTip(text + QStringLiteral(" X1/2"));
        setSpeedLook(button, QStringLiteral("Slow_1_2X_"));
        break;
    case 1024:
        setSpeedLook(button, QStringLiteral("Slow"));
        break;
    default:
        break;
    }
}

// Mirrors onSlowedSpeed for codes above normal: 2048/1024 is X2 and 8192/1024 is X8. Code 1024
// brings back the plain Fast picture. The page sends that code to both slots to reset the pair.
void CPlaybackToolBtnPanel::onFastedSpeed(int nCode)
{
    QAbstractButton* button = transportButton(Btn_Fast);
    if (!button)
        return;
    const QString text = tr("Fast");
    button->setToolTip(text);
    switch (nCode) {
    case 2048:
        button->setToolTip(text + QStringLiteral(" X2"));
        setSpeedLook(button, QStringLiteral("Fast_2X_"));
        break;
    case 4096:
        button->setToolTip(text + QStringLiteral(" X4"));
        setSpeedLook(button, QStringLiteral("Fast_4X_"));
        break;
    case 8192:
        button->setToolTip(text + QStringLiteral(" X8"));
        setSpeedLook(button, QStringLiteral("Fast_8X_"));
        break;
    case 1024:
        setSpeedLook(button, QStringLiteral("Fast"));
        break;
    default:
        break;
    }
}

// Writes the remembered split back into the selector. If the selector already shows it, no change
// signal follows and the windows are not rearranged.
void CPlaybackToolBtnPanel::onSetWndModeNum()
{
    emit setCurWndMode(m_nSplitIndex);
}

// The look shows what a click will do, so a running playback gets the Pause picture and tooltip.
void CPlaybackToolBtnPanel::onPlayOrPauseState(bool bPlaying)
{
    QAbstractButton* button = transportButton(Btn_PlayPause);
    if (!button)
        return;
    if (bPlaying) {
        button->setToolTip(tr("Pause"));
        button->setChecked(true);
        // Checked first, because the resting picture in this sheet is tied to the checked state.
        button->setStyleSheet(look(kCheckedLook, QStringLiteral("Pause")));
    } else {
        button->setToolTip(tr("Play"));
        // The exclusive group keeps its only checkable button checked; the look alone changes.
        button->setChecked(false);
        // This sheet's resting picture has no checked condition, so it appears whichever check
        // state the group leaves the button in.
        button->setStyleSheet(look(kPlayLook, QStringLiteral("Play")));
    }
}

// Sets the buttons for a source: 0 comes from the page's Local tab, 1 from its Device tab.
// Stepping back needs source 0. Stepping forward is enabled except for source 1 with Sync Play on.
// For source 1 without Sync Play in File mode the result is: Pre Frame off, Next Frame on,
// Download and SelectAll shown.
void CPlaybackToolBtnPanel::onPlaySourceChanged(int nSource)
{
    m_nPlaySource = nSource;
    QAbstractButton* preFrameButton = transportButton(Btn_PreFrame);
    QAbstractButton* nextFrameButton = transportButton(Btn_NextFrame);
    if (preFrameButton)
        preFrameButton->setEnabled(nSource == 0);
    if (nextFrameButton)
        nextFrameButton->setEnabled(true);
    m_pDownload->setVisible(false);
    m_pSelectAll->setVisible(false);
    if (m_nPlaySource == 1) {
        if (m_nSynState != 0 && nextFrameButton)
            nextFrameButton->setEnabled(false);
        // isHidden tells whether the box was hidden explicitly, which holds in File mode even
        // while the whole page is not on screen. Testing isVisible instead would confuse the two
        // cases.
        if (m_pSynPlay->isHidden()) {
            m_pDownload->setVisible(true);
            m_pSelectAll->setVisible(true);
        }
    }
}

// The state is a Qt check state: 0 for unchecked, 2 for checked. Running the source change again
// with the same source applies the new state to Next Frame.
void CPlaybackToolBtnPanel::onSynPlayStateChanged(int nState)
{
    m_nSynState = nState;
    onPlaySourceChanged(m_nPlaySource);
}
