/*
 * Builds the bar's row of buttons and translates between them and two signals: presses on the left
 * go out as button types, a chosen split as its window count. The six split buttons and the two
 * entries of the "More" menu are actions of one group, each carrying its count as data. The
 * opposite direction, from the owner to the bar, only changes checks and enabled states and sends
 * neither signal. The check of a split is held both by its button and by its action, and
 * SetShowWndNo sets the two together.
 */
#include "VideoWnd/cmonitortoolbar.h"

#include "VideoWnd/cvoicecontrol.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

// The widgets of the tool bar.
class CMonitorToolBarPrivate
{
public:
    QToolButton* pStop = nullptr;
    QToolButton* pCapture = nullptr;
    QToolButton* pRecord = nullptr;
    QToolButton* pAudio = nullptr;
    QToolButton* pVolume = nullptr;
    QToolButton* pSplit[6] = {};
    QToolButton* pMore = nullptr;
    QAction* p25 = nullptr;
    QAction* p36 = nullptr;
    QActionGroup* pGroup = nullptr;
    QAction* pSplitAction[6] = {};
    // Created without a parent and attached to their buttons; deleted with the bar.
    QMenu* pMoreMenu = nullptr;
    CVoiceControl* pVoice = nullptr;

    ~CMonitorToolBarPrivate()
    {
        delete pMoreMenu;
        delete pVoice;
    }
};

namespace {
// The index ties the parts together: entry i is the window count of split button i and action i,
// whose pictures are numbered i + 1. Index 2, for instance, is the split of 6 with the "button3"
// pictures.
const int kSplits[6] = {1, 4, 6, 8, 9, 16};

QToolButton* makeWindowButton(QWidget* parent, const QString& strText, const QString& strIcon, int nWidth)
{
    QToolButton* pButton = new QToolButton(parent);
    pButton->setText(strText);
    pButton->setIcon(QIcon(strIcon));
    pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont font = pButton->font();
    font.setBold(true);
    pButton->setFont(font);
    pButton->setFixedSize(nWidth, 25);
    return pButton;
}
} // namespace

CMonitorToolBar::CMonitorToolBar(QWidget* parent)
    : QFrame(parent)
    , d(new CMonitorToolBarPrivate)
{
    d->pStop = makeWindowButton(this, QStringLiteral("Stop"), QStringLiteral(":/resources/images/stop.png"), 75);
    d->pCapture =
        makeWindowButton(this, QStringLiteral("Capture"), QStringLiteral(":/resources/images/snapshot.png"), 80);
    d->pRecord =
        makeWindowButton(this, QStringLiteral("Record"), QStringLiteral(":/resources/images/unrecord.png"), 75);
    // Being checkable, the button flips on a click before the press is reported; the owner can set
    // the state that really holds through setWndBtnState.
    d->pRecord->setCheckable(true);
    d->pAudio = makeWindowButton(this, QStringLiteral("Audio"), QStringLiteral(":/resources/images/audio.png"), 75);
    d->pAudio->setCheckable(true);

    d->pVoice = new CVoiceControl;
    d->pVolume = new QToolButton(this);
    d->pVolume->setFixedSize(15, 25);
    d->pVolume->setMenu(d->pVoice);
    // The menu opens on the press itself, so this button is not among those connected to
    // OnWndBtnClicked.
    d->pVolume->setPopupMode(QToolButton::InstantPopup);

    d->pGroup = new QActionGroup(this);
    // The group spans the six buttons' actions and the two menu entries, so checking 25 unchecks a
    // checked 9.
    d->pGroup->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        QAction* pAction = new QAction(this);
        pAction->setCheckable(true);
        pAction->setData(kSplits[i]);
        d->pGroup->addAction(pAction);
        d->pSplitAction[i] = pAction;

        QToolButton* pButton = new QToolButton(this);
        // With a default action, a click on the button triggers the action, and the button's check
        // follows the action's.
        pButton->setDefaultAction(pAction);
        pButton->setFixedSize(41, 25);
        pButton->setStyleSheet(QStringLiteral("QToolButton{background-image:url(:/resources/images/button%1 normal.png)}"
                                              "QToolButton:checked{background-image:url(:/resources/images/button%1 "
                                              "press.png)}")
                                   .arg(i + 1));
        d->pSplit[i] = pButton;
    }

    d->pMoreMenu = new QMenu;
    d->p25 = d->pMoreMenu->addAction(QStringLiteral("25"));
    d->p25->setCheckable(true);
    d->p25->setData(25);
    d->p36 = d->pMoreMenu->addAction(QStringLiteral("36"));
    d->p36->setCheckable(true);
    d->p36->setData(36);
    d->pGroup->addAction(d->p25);
    d->pGroup->addAction(d->p36);
    d->pMore = new QToolButton(this);
    d->pMore->setText(QStringLiteral("More"));
    d->pMore->setFixedSize(50, 25);
    d->pMore->setMenu(d->pMoreMenu);
    d->pMore->setPopupMode(QToolButton::InstantPopup);
    d->pMore->setStyleSheet(QStringLiteral("QToolButton::menu-indicator {image: None;}"));

    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    for (QToolButton* pButton : {d->pStop, d->pCapture, d->pRecord, d->pAudio, d->pVolume})
        pLayout->addWidget(pButton);
    pLayout->addStretch();
    for (QToolButton* pButton : d->pSplit)
        pLayout->addWidget(pButton);
    pLayout->addWidget(d->pMore);
    setFixedHeight(25);
    setStyleSheet(QStringLiteral(
        "QWidget{border-bottom:1px solid #cccccc;background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
        "stop:0 rgba(249, 249, 249, 255),stop:1 rgba(221, 218, 217, 255));}QToolButton{border-top:0px;"
        "border-left:1px outset #dddddd;border-right:1px outset #cccccc}QToolButton:checked{border-left:1px inset "
        "#dddddd;border-right:1px inset #cccccc}"));

    // The group signals triggered actions, not setChecked, so a split set through SetShowWndNo
    // does not come back as changePageNum.
    connect(d->pGroup, &QActionGroup::triggered, this, &CMonitorToolBar::onFrameButtonClick);
    for (QToolButton* pButton : {d->pStop, d->pCapture, d->pRecord, d->pAudio})
        connect(pButton, &QToolButton::clicked, this, &CMonitorToolBar::OnWndBtnClicked);
}

CMonitorToolBar::~CMonitorToolBar()
{
    // This runs before QFrame deletes the child widgets, so the buttons still exist while their
    // two menus are deleted.
    delete d;
}

// Returns null for a type that has no button on this bar, so the caller has to check the result.
QToolButton* CMonitorToolBar::button(Btn_Type_EX type) const
{
    switch (type) {
    case BTN_STOP: return d->pStop;
    case BTN_RECORD: return d->pRecord;
    case BTN_CAPTURE: return d->pCapture;
    case BTN_AUDIO: return d->pAudio;
    default: return nullptr;
    }
}

QToolButton* CMonitorToolBar::volumeButton() const
{
    return d->pVolume;
}

QToolButton* CMonitorToolBar::moreButton() const
{
    return d->pMore;
}

QList<QToolButton*> CMonitorToolBar::splitButtons() const
{
    return {d->pSplit[0], d->pSplit[1], d->pSplit[2], d->pSplit[3], d->pSplit[4], d->pSplit[5]};
}

// Returns eight actions in the order they joined the group: 1, 4, 6, 8, 9, 16, then 25 and 36.
// splitButtons covers the first six.
QList<QAction*> CMonitorToolBar::splitActions() const
{
    return d->pGroup->actions();
}

void CMonitorToolBar::onFrameButtonClick(QAction* pAction)
{
    if (pAction)
        emit changePageNum(pAction->data().toInt());
}

// Finds the type by comparing sender() with the buttons, so it depends on being run by a button's
// signal; with a null sender it emits nothing.
void CMonitorToolBar::OnWndBtnClicked()
{
    QObject* pSender = sender();
    if (pSender == d->pStop)
        emit wndBtnClicked(BTN_STOP);
    else if (pSender == d->pRecord)
        emit wndBtnClicked(BTN_RECORD);
    else if (pSender == d->pCapture)
        emit wndBtnClicked(BTN_CAPTURE);
    else if (pSender == d->pAudio)
        emit wndBtnClicked(BTN_AUDIO);
}

// Clears the button remembered from the last call, then checks the split for n. A count without a
// split, such as 7, clears that button and checks nothing.
void CMonitorToolBar::SetShowWndNo(int n)
{
    if (m_pCheckedButton) {
        m_pCheckedButton->setChecked(false);
        m_pCheckedButton = nullptr;
    }
    if (n <= 0 || n > 36)
        return;
    for (int i = 0; i < 6; ++i) {
        if (kSplits[i] == n) {
            // The button is set as well as the action: if the action is already checked, setting
            // it again changes nothing and the button cleared above would stay cleared.
            d->pSplit[i]->setChecked(true);
            d->pSplitAction[i]->setChecked(true);
            m_pCheckedButton = d->pSplit[i];
            return;
        }
    }
    // These two have no button of their own to remember; the exclusive group unchecks the action
    // of the former split.
    if (n == 25)
        d->p25->setChecked(true);
    else if (n == 36)
        d->p36->setChecked(true);
}

// setChecked does not emit clicked, so showing a state here is not reported as a press. Types
// other than record and audio are ignored.
void CMonitorToolBar::setWndBtnState(Btn_Type_EX type, int nOn)
{
    if (type == BTN_RECORD)
        d->pRecord->setChecked(nOn != 0);
    else if (type == BTN_AUDIO)
        d->pAudio->setChecked(nOn != 0);
}

// Covers the operations on the active window only; the split buttons and the "More" menu stay
// usable.
void CMonitorToolBar::setWndToolBtnEnable(bool bEnable)
{
    for (QToolButton* pButton : {d->pStop, d->pCapture, d->pRecord, d->pAudio, d->pVolume})
        pButton->setEnabled(bEnable);
}
