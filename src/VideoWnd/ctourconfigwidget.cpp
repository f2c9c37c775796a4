/*
 * Keeps a map from project id to tile and a grid layout in step. Tiles are created only in
 * onProjectAdded; choosing a group empties the map and asks the bridge for that group's list. A
 * cell follows from a running position and the column count, so after a removal or a resize the
 * grid is rebuilt and the tiles are placed again in id order, the add button last. Edit and remove
 * requests come from the tiles' signals, and a removed project's tile goes only when the bridge
 * reports it.
 */
#include "VideoWnd/ctourconfigwidget.h"
#include "ui_ctourconfigwidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "VideoWnd/ctournodewidget.h"
#include "VideoWnd/ctourprojectconfig.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QMutexLocker>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

CTourConfigWidget::CTourConfigWidget(QWidget* parent) : QWidget(parent), ui(new Ui::CTourConfigWidget)
{
    setObjectName(QStringLiteral("MainWidget_CTourConfigWidget"));
    ui->setupUi(this);

    const float gui = CMainIni::GetGuiScale();
    const float style = CMainIni::GetStyleScale();

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("CTourConfigWidget"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(int(10 * gui), int(10 * gui), int(10 * gui), int(18 * gui));
    ui->mainLayout->addWidget(frame);

    m_pGroupBox = new QGroupBox(tr("Config Tour List"), frame);
    m_pGroupBox->setObjectName(QStringLiteral("ButtonPanelGroup"));
    frameLayout->addWidget(m_pGroupBox);

    m_pHSpacer = new QWidget(m_pGroupBox);
    m_pHSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pVSpacer = new QWidget(m_pGroupBox);
    m_pVSpacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_pAddButton = new QToolButton(m_pGroupBox);
    m_pAddButton->setObjectName(QStringLiteral("AddTourNodeButton"));
    m_pAddButton->setToolTip(tr("Add"));
    m_pAddButton->setFixedSize(int(150 * style), int(115 * style));
    m_pAddButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The grid must exist before the add button can be placed. Until the first resize the column
    // count is the default 6.
    relayout();
    placeAddButton(0);

    CGlobalLogic* bridge = CGlobalLogic::Instance();
    connect(bridge, &CGlobalLogic::projectAdded, this, &CTourConfigWidget::onProjectAdded);
    connect(m_pAddButton, &QToolButton::clicked, this, &CTourConfigWidget::onAddProject);
    connect(bridge, &CGlobalLogic::projectRemoved, this, &CTourConfigWidget::onProjectRemoved);
}

CTourConfigWidget::~CTourConfigWidget()
{
    delete ui;
}

int CTourConfigWidget::columnsForWidth(int nWidth, float fStyleScale)
{
    // At style scale 1 a width of 1040 leaves 960, which is 6 columns; a width of 200 leaves 120,
    // which gives 0 and is raised to 1.
    const int usable = static_cast<int>(nWidth - 80 * fStyleScale);
    const int columns = static_cast<int>(usable / (160 * fStyleScale));
    return qMax(1, columns);
}

void CTourConfigWidget::relayout()
{
    // A widget holds one layout, so the old one goes before the new one is made. Deleting a layout
    // leaves its widgets alive as children of the group box, but without a cell: callers must
    // place the tiles and the add button again.
    delete m_pGrid;
    m_pGrid = new QGridLayout(m_pGroupBox);
    m_pGrid->setContentsMargins(10, 35, 10, 20);
    // The expanding spacers sit far beyond the tiles and push them to the top left. Even 30 tiles
    // in a single column put the add button no lower than row 60.
    m_pGrid->addWidget(m_pHSpacer, 1, 500);
    m_pGrid->addWidget(m_pVSpacer, 500, 0);
}

void CTourConfigWidget::placeTile(QWidget* pTile, int nPosition)
{
    const int columns = qMax(1, m_nColumns);
    // A tile covers two grid rows. With 6 columns, position 7 goes to row 2, column 1, and also
    // fills row 3.
    m_pGrid->addWidget(pTile, (nPosition / columns) * 2, nPosition % columns, 2, 1);
}

void CTourConfigWidget::placeAddButton(int nCount)
{
    const int columns = qMax(1, m_nColumns);
    m_pGrid->removeWidget(m_pAddButton);
    // The count of tiles is also the first free position: 12 tiles in 6 columns put the button in
    // row 4, column 0.
    m_pGrid->addWidget(m_pAddButton, (nCount / columns) * 2, nCount % columns, 1, 1);
}

// Takes a tile off the grid and the screen but leaves m_tiles alone; the caller drops or replaces
// the entry. Null is accepted, since callers pass the result of a map lookup that may find
// nothing.
void CTourConfigWidget::closeTile(CTourNodeWidget* pTile)
{
    if (!pTile)
        return;
    m_pGrid->removeWidget(pTile);
    pTile->close();
    // The tile may be the sender of the signal being handled.
    pTile->deleteLater();
}

void CTourConfigWidget::initProjectData(int nGroupID, QString strGroupName)
{
    {
        QMutexLocker lock(&m_mutex);
        for (CTourNodeWidget* tile : qAsConst(m_tiles))
            closeTile(tile);
        m_tiles.clear();
        m_pGrid->removeWidget(m_pAddButton);
        relayout();
        placeAddButton(0);
    }
    m_nGroupID = nGroupID;
    m_pGroupBox->setTitle(strGroupName);
    // Asked last and without the lock held: by now the map is empty and the new group id is set,
    // so arriving projects fill the grid from the first cell.
    CGlobalLogic::Instance()->getTourProjectList(nGroupID);
}

void CTourConfigWidget::onProjectAdded(tagTavu_ProjectInfo info)
{
    QMutexLocker lock(&m_mutex);
    auto* tile = new CTourNodeWidget(m_pGroupBox);
    tile->init(info.nProjectID, &info);
    connect(tile, &CTourNodeWidget::edit, this, &CTourConfigWidget::onEditProject);
    connect(tile, &CTourNodeWidget::remove, this, &CTourConfigWidget::onRemoveProject);
    // A project that arrives again replaces its tile in that tile's cell: the count stays, so the
    // last cell belongs to another tile.
    CTourNodeWidget* old = m_tiles.value(info.nProjectID);
    const int oldIndex = old ? m_pGrid->indexOf(old) : -1;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // The cell has to be read before closeTile, which takes the old tile out of the grid.
    if (oldIndex >= 0)
        m_pGrid->getItemPosition(oldIndex, &row, &column, &rowSpan, &columnSpan);
    closeTile(old);
    m_tiles.insert(info.nProjectID, tile);
    if (oldIndex >= 0) {
        m_pGrid->addWidget(tile, row, column, rowSpan, columnSpan);
    } else {
        const int count = m_tiles.size();
        // A new tile goes to the end whatever its id. Beside tiles 3, 5 and 9, a project 4 first
        // gets position 3 and moves to position 1 at the next rebuild.
        placeTile(tile, count - 1);
        placeAddButton(count);
    }
    // A child made after its parent was shown stays hidden until it is shown itself.
    tile->show();
}

void CTourConfigWidget::onProjectRemoved(int nProjectID)
{
    QMutexLocker lock(&m_mutex);
    closeTile(m_tiles.take(nProjectID));
    // Rebuilding closes the gap, as all later tiles move up one position.
    relayout();
    int position = 0;
    for (CTourNodeWidget* tile : qAsConst(m_tiles))
        placeTile(tile, position++);
    placeAddButton(m_tiles.size());
}

void CTourConfigWidget::onProjectEdited(tagTavu_ProjectInfo info)
{
    QMutexLocker lock(&m_mutex);
    // The tile is refreshed in place and keeps its cell; an id without a tile is ignored.
    if (CTourNodeWidget* tile = m_tiles.value(info.nProjectID))
        tile->init(info.nProjectID, &info);
}

void CTourConfigWidget::resizeEvent(QResizeEvent* pEvent)
{
    m_nColumns = columnsForWidth(width(), CMainIni::GetStyleScale());
    QMutexLocker lock(&m_mutex);
    relayout();
    int position = 0;
    for (CTourNodeWidget* tile : qAsConst(m_tiles))
        placeTile(tile, position++);
    placeAddButton(m_tiles.size());
    QWidget::resizeEvent(pEvent);
}

void CTourConfigWidget::onAddProject()
{
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return;
    if (CGlobalLogic::Instance()->getTourProjectCountByGroupID(m_nGroupID) >= MaxProjects) {
        FancyMessageBox::showMessage(tr("the tour project cann't more the 30"));
        return;
    }
    // Adding shares the editor path, with -1 in place of an existing project id.
    onEditProject(-1);
}

void CTourConfigWidget::onEditProject(int nProjectID)
{
    // The editor only changes projects: it is not opened for a user who may not change them.
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return;
    // The editor is made on first use and then kept, so projectEdited is connected once and an
    // edit is handled once.
    if (!m_pEditor) {
        m_pEditor = new CTourProjectConfig(this, 0);
        connect(m_pEditor, &CTourProjectConfig::projectEdited, this, &CTourConfigWidget::onProjectEdited);
    }
    // A project that cannot be read is not opened: saving its empty record would store a blank one.
    if (!m_pEditor->initProject(nProjectID, m_nGroupID)) {
        // The editor may still be open from an earlier project, so a failed load has to hide it.
        m_pEditor->hide();
        return;
    }
    m_pEditor->showNormal();
    m_pEditor->raise();
}

void CTourConfigWidget::onRemoveProject(int nProjectID)
{
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return;
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    if (bridge->isTouring()) {
        FancyMessageBox::showMessage(tr("please stop tour first"));
        return;
    }
    CRightCheck::refused(bridge->removeTourProject(nProjectID));
}
