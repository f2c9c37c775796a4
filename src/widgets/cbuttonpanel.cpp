/*
 * Builds a group box with a row of tiles above a help line and turns tile activations into one
 * btnClicked signal. appendButton makes each tile, registers it in the button group under its id
 * and puts the panel's event filter on it. The group is then the one register of tiles: hiding by
 * id, the visibility check and the hover help all look tiles up there. Mouse clicks arrive from
 * the tile's own signal, other activations through the group.
 */
#include "widgets/cbuttonpanel.h"

#include "widgets/cfuntoolbutton.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

int CButtonPanel::_index = 1;

CButtonPanel::CButtonPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonPannel"));
    setAcceptDrops(false);

    m_pGroupBox = new QGroupBox(this);
    m_pGroupBox->setObjectName(QStringLiteral("ButtonPanelGroup"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addSpacing(scaled(10));
    outer->addWidget(m_pGroupBox);

    auto* column = new QVBoxLayout(m_pGroupBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pButtonRow->setSpacing(scaled(20));
    m_pFiller = new QFrame(m_pGroupBox);
    m_pFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The expanding filler takes the spare width, which keeps the tiles together at the left.
    m_pButtonRow->addWidget(m_pFiller);
    column->addLayout(m_pButtonRow);

    auto* helpRow = new QHBoxLayout;
    helpRow->setContentsMargins(scaled(30), 0, 0, 0);
    m_pHelp = new QLabel(m_pGroupBox);
    m_pHelp->setObjectName(QStringLiteral("ButtonPannelTip"));
    m_pHelp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pHelp->setFixedHeight(scaled(20));
    helpRow->addWidget(m_pHelp);
    column->addLayout(helpRow);

    m_pGroup = new QButtonGroup(this);
    // Activations other than by mouse (the tile reports its mouse clicks itself).
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CButtonPanel::btnClicked);
}

QString CButtonPanel::breakText(const QString& strText)
{
    if (strText.size() <= 12)
        return strText;
    // "Live Preview Window" breaks at position 12, since the space at 4 lies before the start. The
    // break is inserted in front of the space, which stays and opens the second line. A text
    // without white space from position 5 on comes back whole.
    for (int i = 5; i < strText.size(); ++i) {
        if (strText.at(i).isSpace()) {
            QString text = strText;
            text.insert(i, QLatin1Char('\n'));
            return text;
        }
    }
    return strText;
}

int CButtonPanel::appendButton(const QString& strText, const QString& strWhatsThis, QIcon icon, int nId,
                               QSize size, QString strName)
{
    Q_UNUSED(icon)
    auto* button = new CFunToolButton(this, size);
    const QString text = breakText(strText);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    const QString base = CStyleManager::styleDir() + QStringLiteral("/buttons/") + strName;
    if (!strName.isEmpty()) {
        button->setConfigName(base + QStringLiteral("_normal.png"), base + QStringLiteral("_press.png"),
                              base + QStringLiteral("_press.png"), base + QStringLiteral("_dis.png"), 1);
    } else {
        const QString none = base + QStringLiteral(".png");
        button->setConfigName(none, none, none, none, 0);
    }

    button->setIconSize(size);
    button->setFixedSize(size);
    // Lets eventFilter see the mouse enter and leave this tile, which drives the help line.
    button->installEventFilter(this);
    button->setWhatsThis(strWhatsThis);
    button->setContentsMargins(0, 0, 0, 0);

    m_pButtonRow->setContentsMargins(0, scaled(20), 0, 0);
    m_pButtonRow->addWidget(button);
    // Taking the filler out and adding it again keeps it behind the newest tile; removeWidget only
    // detaches it from the layout and does not delete it.
    m_pButtonRow->removeWidget(m_pFiller);
    m_pButtonRow->addWidget(m_pFiller);

    // The first two automatic tiles get 1 and 2, and one in another panel then gets 3. An explicit
    // id does not advance the counter, so callers mixing both kinds must keep their ids apart from
    // the automatic ones.
    const int id = nId == -1 ? _index++ : nId;
    button->setIndex(id, text);
    connect(button, &CFunToolButton::btnClicked, this, &CButtonPanel::btnClicked);
    m_pGroup->addButton(button, id);
    return id;
}

void CButtonPanel::setButtonHiden(int nId, bool bHide)
{
    if (QAbstractButton* button = m_pGroup->button(nId))
        button->setHidden(bHide);
}

void CButtonPanel::setTitle(const QString& strTitle)
{
    m_pGroupBox->setTitle(strTitle);
}

QString CButtonPanel::title() const
{
    return m_pGroupBox->title();
}

QString CButtonPanel::helpText() const
{
    return m_pHelp->text();
}

void CButtonPanel::checkButton()
{
    const QList<QAbstractButton*> buttons = m_pGroup->buttons();
    if (buttons.isEmpty())
        return;
    bool anyShown = false;
    for (QAbstractButton* button : buttons) {
        // A new child widget counts as hidden until it is first shown, so isHidden() alone would
        // report every tile hidden before the panel appears. Only a tile with both attributes was
        // hidden by a call.
        const bool explicitlyHidden =
            button->testAttribute(Qt::WA_WState_ExplicitShowHide) && button->testAttribute(Qt::WA_WState_Hidden);
        if (!explicitlyHidden) {
            anyShown = true;
            break;
        }
    }
    setVisible(anyShown);
}

bool CButtonPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Only tiles in the group change the help line: entering shows the tile's text, leaving
        // clears it. The event still goes on to the tile, as the base filter's result is returned.
        if (button && m_pGroup->buttons().contains(button))
            m_pHelp->setText(event->type() == QEvent::Enter ? button->whatsThis() : QString());
    }
    return QWidget::eventFilter(watched, event);
}
