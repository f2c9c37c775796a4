/*
 * Sets up a frameless dialog, fills in its fixed texts and wires its controls, without reading or
 * storing any configuration. The constructor does the whole set-up: the form first, then the title
 * bar, the list, the link modes and the texts, and the signal connections last. The value slots
 * are empty, so what the user does in the controls goes no further. The close button and the title
 * bar both end in reject(), and a drop on the list is caught by an event filter on its viewport.
 */
#include "decoder/cdigichannelcfgpanel.h"

#include "core/cappfolder.h"
#include "core/cstylemanager.h"
#include "widgets/ctreegriddelegate.h"

#include <QDropEvent>
#include <QHeaderView>

CDigiChannelCfgPanel::CDigiChannelCfgPanel(QWidget* parent) : QDialog(parent)
{
    // The widget pointers used below are set only by setupUi(), so it has to run first.
    setupUi(this);
    m_titlebar->initUI(CAppFolder::path() + QStringLiteral("/skin"));
    m_titlebar->setTextColor(CStyleManager::titleTextColor());
    m_titlebar->hideMaxNormal();

    m_channelList->setHeaderLabels({tr("No"), tr("ConfigureName"), tr("RemoteChannel")});
    m_channelList->setItemDelegate(new CTreeGridDelegate(m_channelList));
    // An item view gets its drag and drop events through its viewport, so both the acceptance of
    // drops and the filter are set there and not on the list itself.
    m_channelList->viewport()->setAcceptDrops(true);
    m_channelList->viewport()->installEventFilter(this);
    m_channelList->header()->setDefaultAlignment(Qt::AlignCenter);
    m_channelList->setColumnWidth(0, 40);
    m_channelList->setColumnWidth(1, 140);

    m_cmbLinkMode->addItem(tr("Single"));
    m_cmbLinkMode->addItem(tr("Multiple"));
    // The first addItem() moves the current index from -1 to 0, but the signal is connected only
    // further down, so the slot is called by hand with 0.
    onLinkModeChanged(0);

    // This replaces all window flags, the dialog type set by QDialog among them, and drops the
    // system frame; the form's own title bar stands in for it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    translations();
    // The class name as selector keeps the border on the panel; a bare rule would pass it on to
    // the child widgets too.
    setStyleSheet(QStringLiteral("CDigiChannelCfgPanel{border:1px solid black;}"));
    m_ckbTimeSyn->hide();

    // The overload is named because currentIndexChanged also exists with a text argument.
    connect(m_cmbChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDigiChannelCfgPanel::onCurrentChannelChanged);
    connect(m_cmbLinkMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDigiChannelCfgPanel::onLinkModeChanged);
    connect(m_channelList, &QTreeWidget::itemClicked, this, &CDigiChannelCfgPanel::onTreeItemClicked);
    connect(m_channelList, &QTreeWidget::itemDoubleClicked, this, &CDigiChannelCfgPanel::onTreeItemDoubleClicked);
    // clicked() comes from the user's action only, so a setChecked() in code does not run the
    // slot.
    connect(m_ckbEnable, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onEnableChanged);
    connect(m_ckbTimeSyn, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onTimeCheckChanged);
    connect(m_sbTourTime, &QSpinBox::textChanged, this,
            &CDigiChannelCfgPanel::onStayTimeChanged);
    connect(m_btnUpdate, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnUpdate);
    connect(m_btnDelete, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnDelete);
    connect(m_btnInsert, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnInsert);
    connect(m_btnSave, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnSave);
    connect(m_btnClose, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnCancel);
    connect(m_titlebar, &CDialogTitle::closed, this, &CDigiChannelCfgPanel::onBtnCancel);
}

CDigiChannelCfgPanel::~CDigiChannelCfgPanel() = default;

// Sets the texts of labels, boxes and buttons only; the list's headers and the link modes are
// filled in the constructor and are not touched here.
void CDigiChannelCfgPanel::translations()
{
    m_lbChannel->setText(tr("Channel"));
    m_ckbEnable->setText(tr("Enable"));
    m_ckbTimeSyn->setText(tr("TimeSyn"));
    m_lbLinkMode->setText(tr("LinkMode"));
    m_lbStayTime->setText(tr("StayTime"));
    m_lbSecond->setText(tr("Second"));
    m_lbCfgList->setText(tr("ConfigureList"));
    m_btnDelete->setText(tr("Delete"));
    m_btnInsert->setText(tr("Insert"));
    m_btnUpdate->setText(tr("Update"));
    m_btnSave->setText(tr("save"));
    m_btnClose->setText(tr("Close"));
}

// The panel edits nothing: its controls are laid out but carry no configuration.
void CDigiChannelCfgPanel::setDecoder(long&) {}
void CDigiChannelCfgPanel::onCurrentChannelChanged(int) {}
void CDigiChannelCfgPanel::onLinkModeChanged(int) {}
void CDigiChannelCfgPanel::onTreeItemClicked(QTreeWidgetItem*, int) {}
void CDigiChannelCfgPanel::onTreeItemDoubleClicked(QTreeWidgetItem*, int) {}
void CDigiChannelCfgPanel::onEnableChanged(bool) {}
void CDigiChannelCfgPanel::onTimeCheckChanged(bool) {}
void CDigiChannelCfgPanel::onStayTimeChanged(const QString&) {}
void CDigiChannelCfgPanel::onBtnUpdate() {}
void CDigiChannelCfgPanel::onBtnDelete() {}
void CDigiChannelCfgPanel::onBtnInsert() {}

void CDigiChannelCfgPanel::onBtnSave()
{
    onStayTimeChanged();
}

void CDigiChannelCfgPanel::onBtnCancel()
{
    reject();
}

void CDigiChannelCfgPanel::onDropEvent(QDropEvent* event)
{
    event->accept();
}

bool CDigiChannelCfgPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so the list's own drop handling does not run; other
    // events go on as usual. The type is tested before the cast because static_cast checks
    // nothing.
    if (watched == m_channelList->viewport() && event->type() == QEvent::Drop) {
        onDropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
