/*
 * Ties a tree of tour groups to the bridge and steers the project grid from it. Adding and
 * deleting only send a request; the rows change when the bridge reports back through
 * onTourGroupAdded and onTourGroupRemove. A rename runs the other way: onEditClicked notes the old
 * name and opens the editor, closing it leads to renameGroupRow, and the row keeps the new text
 * only if the bridge accepts it. The group id stored in a row links the tree, the bridge and the
 * grid.
 */
#include "VideoWnd/ctourinfolist.h"

#include "core/cfunctionpages.h"
#include "core/cgloballogic.h"
#include "widgets/citemdevicenamedelegate.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "VideoWnd/ctourconfigwidget.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The registry makes this page for function 10.
const bool cTourInfoListRegistered = [] {
    // Runs during static initialisation, before there is an application object to carry widgets,
    // so it only stores a function that builds the page when called. The constant exists to have
    // something to initialise.
    CFunctionPages::setPageFactory(FunctionWidget_TourConfig,
                                   [](int) -> QWidget* { return new CTourInfoList(nullptr); });
    return true;
}();

} // namespace

CTourInfoList::CTourInfoList(QWidget* parent) : CDropWidget(parent)
{
    std::memset(&m_groupInfo, 0, sizeof m_groupInfo);
    const QString skin = CStyleManager::styleDir();

    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(10, 10, 10, 10);
    auto* frame = new QFrame(this);
    pageLayout->addWidget(frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(5);

    m_pLeftFrame = new QFrame(frame);
    m_pLeftFrame->setObjectName(QStringLiteral("MainFrame"));
    m_pLeftFrame->setFixedWidth(200);
    m_pLeftFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* leftLayout = new QVBoxLayout(m_pLeftFrame);
    leftLayout->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));

    auto* heading = new QLabel(tr("Tour Task List"), m_pLeftFrame);
    heading->setObjectName(QStringLiteral("UserLabel"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    heading->setFixedHeight(scaled(25));
    heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leftLayout->addWidget(heading);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_pAddButton = new QToolButton(m_pLeftFrame);
    m_pAddButton->setText(tr("Add"));
    m_pAddButton->setObjectName(QStringLiteral("CommonToolButton"));
    m_pAddButton->setFixedSize(scaled(80), scaled(25));
    buttonRow->addWidget(m_pAddButton);
    buttonRow->addWidget(new QFrame(m_pLeftFrame));
    m_pDeleteButton = new QToolButton(m_pLeftFrame);
    m_pDeleteButton->setText(tr("Delete"));
    m_pDeleteButton->setObjectName(QStringLiteral("CommonToolButton"));
    m_pDeleteButton->setFixedSize(scaled(80), scaled(25));
    // The page opens with the "Tour List" row current, which cannot be deleted; pressing a group
    // row enables the button.
    m_pDeleteButton->setEnabled(false);
    buttonRow->addWidget(m_pDeleteButton);
    leftLayout->addLayout(buttonRow);

    m_pTreeView = new QTreeView(m_pLeftFrame);
    m_pTreeView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTreeView->setIndentation(scaled(15));
    auto* delegate = new CItemDeviceNameDelegate(m_pTreeView);
    m_pTreeView->setItemDelegate(delegate);
    m_pTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTreeView->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_pTreeView->setAllColumnsShowFocus(true);
    m_pTreeView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pTreeView->setFocusPolicy(Qt::NoFocus);
    m_pTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTreeView->setAutoExpandDelay(800);
    m_pTreeView->setAnimated(true);
    m_pTreeView->setHeaderHidden(true);
    leftLayout->addWidget(m_pTreeView);
    frameLayout->addWidget(m_pLeftFrame);

    auto* rightFrame = new QFrame(frame);
    auto* stack = new QStackedLayout(rightFrame);
    stack->setContentsMargins(0, 0, 0, 0);
    m_pProjectGrid = new CTourConfigWidget(rightFrame);
    stack->addWidget(m_pProjectGrid);
    frameLayout->addWidget(rightFrame);

    CGlobalLogic* bridge = CGlobalLogic::Instance();
    connect(bridge, &CGlobalLogic::tourGroupAdd, this, &CTourInfoList::onTourGroupAdded);
    connect(bridge, &CGlobalLogic::tourGroupRemoved, this, &CTourInfoList::onTourGroupRemove);
    connect(m_pAddButton, &QToolButton::clicked, this, &CTourInfoList::onAddGroup);
    connect(m_pDeleteButton, &QToolButton::clicked, this, &CTourInfoList::onGroupRemoved);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &CTourInfoList::onCloseEditGroupName);
    connect(m_pTreeView, &QTreeView::doubleClicked, this, &CTourInfoList::onEditClicked);
    // Only a mouse press runs onCurrentChanged. setCurrentIndex called from code does not, so the
    // slots that move the current row update the project grid themselves.
    connect(m_pTreeView, &QTreeView::pressed, this, &CTourInfoList::onCurrentChanged);
    connect(m_pTreeView, &QTreeView::customContextMenuRequested, this, &CTourInfoList::ShowContextMenu);

    m_pModel = new QStandardItemModel(1, 1, this);
    m_pRootItem = new QStandardItem(QIcon(skin + QStringLiteral("/buttons/tourList.png")), tr("Tour List"));
    m_pRootItem->setEditable(false);
    m_pRootItem->setData(-1, GroupIdRole);
    m_pModel->setItem(0, 0, m_pRootItem);
    m_pTreeView->setModel(m_pModel);
    // Requested only now, because onTourGroupAdded needs the connections, the root row, the view's
    // model and the project grid in place.
    bridge->getTourGroupList();
    m_pTreeView->expandAll();
    // An added group makes its own row current, so the root row is chosen after the list was
    // requested.
    m_pTreeView->setCurrentIndex(m_pRootItem->index());

    Tavu_TourGroupInfo first;
    std::memset(&first, 0, sizeof first);
    // The grid starts with group 0, although the tree stands on the root row. A result above 0
    // counts as found, here and in the slots below.
    if (bridge->getTourGroupInfo(0, &first) > 0)
        m_pProjectGrid->initProjectData(0, CRecordText::read(first.szGroupName));
    else
        m_pProjectGrid->hide();
}

CTourInfoList::~CTourInfoList() = default;

QStringList CTourInfoList::groupNames() const
{
    QStringList names;
    for (int i = 0; i < m_pRootItem->rowCount(); ++i)
        names << m_pRootItem->child(i)->text();
    return names;
}

// Appends a row for the group, makes it current and turns the project grid to it, so a group just
// added is ready for its projects.
void CTourInfoList::onTourGroupAdded(Tavu_TourGroupInfo info)
{
    const QString name = CRecordText::read(info.szGroupName);
    m_pProjectGrid->initProjectData(info.nGroupID, name);
    auto* item = new QStandardItem(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/tourTask.png")), name);
    // The in-place name editor opens only on an editable item; the root row is set to not
    // editable.
    item->setEditable(true);
    item->setData(info.nGroupID, GroupIdRole);
    m_pRootItem->appendRow(item);
    // Without this the new row would stay out of sight under a collapsed root.
    m_pTreeView->expand(m_pRootItem->index());
    m_pTreeView->setCurrentIndex(item->index());
}

void CTourInfoList::onTourGroupRemove(int nGroupID)
{
    for (int i = 0; i < m_pRootItem->rowCount(); ++i) {
        if (m_pRootItem->child(i)->data(GroupIdRole).toInt() != nGroupID)
            continue;
        m_pRootItem->removeRow(i);
        m_pTreeView->setCurrentIndex(m_pRootItem->index());
        Tavu_TourGroupInfo info;
        std::memset(&info, 0, sizeof info);
        // The current row is now the root, so the id read here is -1. Unless the bridge returns at
        // least 1 for it, the grid is hidden.
        const int id = m_pRootItem->data(GroupIdRole).toInt();
        if (CGlobalLogic::Instance()->getTourGroupInfo(id, &info) < 1)
            m_pProjectGrid->hide();
        else
            m_pProjectGrid->initProjectData(id, CRecordText::read(info.szGroupName));
        // Removing the row has shifted the later ones, so the loop index no longer fits; the first
        // match ends the search.
        return;
    }
}

void CTourInfoList::onAddGroup()
{
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return;
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    // The search for a free name starts one past the group count: with 3 groups it tries number 4,
    // then 5, up to 255. With 255 groups the loop does not run and nothing is added.
    for (int i = bridge->getTourGroupCount(); i < MaxGroups; ++i) {
        const QString candidate = QStringLiteral("%1 %2").arg(tr("Tour Task")).arg(i + 1);
        if (bridge->isExistTourGroupName(candidate))
            continue;
        std::memset(&m_groupInfo, 0, sizeof m_groupInfo);
        CRecordText::write(m_groupInfo.szGroupName, candidate);
        // No row is made here; it appears when the bridge emits tourGroupAdd.
        CRightCheck::refused(bridge->appendTourGroup(&m_groupInfo));
        return;
    }
}

// Handles the Delete button and menu entry by asking the bridge to remove the current group. The
// row itself is taken out in onTourGroupRemove.
void CTourInfoList::onGroupRemoved()
{
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return;
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    if (bridge->isTouring()) {
        FancyMessageBox::showMessage(tr("please stop tour first"));
        return;
    }
    // Without a current row there is no id to read (it would read as 0, a real group's id). The
    // "Tour List" row hands on its -1, which names no group.
    const QModelIndex current = m_pTreeView->currentIndex();
    if (!current.isValid())
        return;
    CRightCheck::refused(bridge->removeTourGroup(current.data(GroupIdRole).toInt()));
}

void CTourInfoList::onEditClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.data(GroupIdRole).toInt() < 0)
        return;
    // Noted before the editor opens, since the name serves twice later: to detect an unchanged
    // text and to restore the row when a rename is refused.
    m_strOldName = index.data(Qt::DisplayRole).toString();
    m_pTreeView->edit(index);
}

// The menu action carries no index, so the current row is edited.
void CTourInfoList::onEdit()
{
    onEditClicked(m_pTreeView->currentIndex());
}

void CTourInfoList::onCloseEditGroupName(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_UNUSED(hint)
    auto* edit = qobject_cast<QLineEdit*>(pEditor);
    if (!edit)
        return;
    const QString text = edit->text();
    // An unchanged name ends here; passed on, it would be checked against the existing names, its
    // own among them.
    if (text == m_strOldName)
        return;
    bool ok = false;
    // The row number is read from the line edit's placeholder text, so the delegate has to put it
    // there. Text that is not a number ends the rename without a change.
    const int row = edit->placeholderText().toInt(&ok);
    if (!ok)
        return;
    renameGroupRow(row, text);
}

// Checks run from cheap to costly: row, rights, empty, length, duplicate, and then the bridge
// call. m_strOldName must already hold this row's name, because a refusal writes it back. Length
// counts bytes, not characters: in a UTF-8 locale 31 letters "é" take 62 bytes and pass, while 32
// take 64 and are refused.
bool CTourInfoList::renameGroupRow(int nRow, const QString& strText)
{
    QStandardItem* item = (nRow >= 0 && nRow < m_pRootItem->rowCount()) ? m_pRootItem->child(nRow) : nullptr;
    if (!item)
        return false;
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    const int id = item->data(GroupIdRole).toInt();
    // Restores the row, tells the user and returns false, so that a failed check is a single
    // return statement.
    auto refuse = [&](const QString& message) {
        item->setText(m_strOldName);
        FancyMessageBox::showMessage(message);
        return false;
    };
    // Refused, the row shows its name again; said once, when the edit ends.
    if (!CRightCheck::allows(CRightsTable::TourEdit)) {
        item->setText(m_strOldName);
        return false;
    }
    if (strText.isEmpty())
        return refuse(tr("Group Name length can not be empty"));
    // The library keeps 63 bytes of local 8-bit text; a longer name would be cut silently.
    if (strText.toLocal8Bit().size() > MaxNameBytes)
        return refuse(tr("Group Name length mast less than 64"));
    if (bridge->isExistTourGroupName(strText))
        return refuse(tr("Group name is already exist"));

    // The record is cleared first so that nothing from an earlier add or rename goes along with
    // the new name.
    std::memset(&m_groupInfo, 0, sizeof m_groupInfo);
    m_groupInfo.nGroupID = id;
    CRecordText::write(m_groupInfo.szGroupName, strText);
    const int result = bridge->editTourGroupInfo(id, &m_groupInfo);
    if (result > 0) {
        item->setText(strText);
        FancyMessageBox::showMessage(tr("Group name edit success"));
        // Reloads the grid for the renamed group, which also puts the new name in its title.
        m_pProjectGrid->initProjectData(id, strText);
        return true;
    }
    // A refusal for lack of rights is told apart from other failures and ends without the general
    // failure message.
    if (CRightCheck::refused(result)) {
        item->setText(m_strOldName);
        return false;
    }
    return refuse(tr("Group name edit failed"));
}

void CTourInfoList::onCurrentChanged(const QModelIndex& index)
{
    const int id = index.data(GroupIdRole).toInt();
    // An invalid index yields id 0, the same as a real group, so validity is tested along with the
    // sign.
    if (!index.isValid() || id < 0) {
        m_pDeleteButton->setEnabled(false);
        m_pProjectGrid->hide();
        return;
    }
    m_pProjectGrid->show();
    m_pDeleteButton->setEnabled(true);
    // Showing the grid was enough here. Pressing the root row and then the same group again hides
    // and shows the tiles without loading them anew.
    if (id == m_pProjectGrid->currentGroupId())
        return;
    Tavu_TourGroupInfo info;
    std::memset(&info, 0, sizeof info);
    if (CGlobalLogic::Instance()->getTourGroupInfo(id, &info) > 0)
        m_pProjectGrid->initProjectData(id, CRecordText::read(info.szGroupName));
}

// Offers actions for the current row; the position only decides where the menu opens. The root row
// offers adding, a group row renaming and deleting.
void CTourInfoList::ShowContextMenu(const QPoint& pos)
{
    const QModelIndex current = m_pTreeView->currentIndex();
    if (!current.isValid())
        return;
    QMenu menu(this);
    if (current.data(GroupIdRole).toInt() == -1) {
        menu.addAction(tr("Add Group"), this, &CTourInfoList::onAddGroup);
    } else {
        menu.addAction(tr("Edit Group"), this, &CTourInfoList::onEdit);
        menu.addAction(tr("Delete"), this, &CTourInfoList::onGroupRemoved);
    }
    // exec returns once the menu is closed, so the menu can live on the stack.
    menu.exec(m_pTreeView->mapToGlobal(pos));
}

void CTourInfoList::showEvent(QShowEvent* pEvent)
{
    // The touring state is read at the moment of showing. A page opened during a tour stays
    // disabled until it is shown again after the tour has stopped.
    if (CGlobalLogic::Instance()->isTouring()) {
        setEnabled(false);
        FancyMessageBox::showMessage(tr("please stop tour first"));
    } else {
        setEnabled(true);
    }
    CDropWidget::showEvent(pEvent);
}
