/*
 * Builds a tile of fixed size and fills it from a project record. The tile changes no project
 * itself: its buttons emit signals with the id last given to init, and the owner acts on them.
 * Calling init again refreshes the same tile.
 */
#include "VideoWnd/ctournodewidget.h"

#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "VideoWnd/ctournodewnd.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

CTourNodeWidget::CTourNodeWidget(QWidget* parent) : QWidget(parent)
{
    const float s = CMainIni::GetStyleScale();
    auto scaled = [s](int n) { return static_cast<int>(n * s); };
    // The tile is 20 scaled units taller than its frame, 135 against 115, which leaves an empty
    // strip below the frame as space between the rows of tiles.
    setFixedSize(scaled(150), scaled(135));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("CTourNodeWidget"));
    frame->setFixedSize(scaled(150), scaled(115));
    frame->move(0, 0);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(scaled(6), scaled(6), scaled(6), scaled(6));
    grid->setSpacing(5);

    m_pThumbnail = new CTourNodeWnd(frame);
    m_pThumbnail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_pThumbnail, 0, 0, 1, 4);

    m_pNameLabel = new QLabel(QStringLiteral("Project 1"), frame);
    m_pNameLabel->setFixedHeight(scaled(20));
    grid->addWidget(m_pNameLabel, 1, 0);

    // The expanding gap takes the spare width and keeps both buttons at the right edge.
    auto* gap = new QFrame(frame);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(gap, 1, 1);

    m_pEditButton = new QToolButton(frame);
    m_pEditButton->setObjectName(QStringLiteral("TabEditButton"));
    m_pEditButton->setFixedSize(scaled(20), scaled(20));
    grid->addWidget(m_pEditButton, 1, 2);

    m_pDeleteButton = new QToolButton(frame);
    m_pDeleteButton->setObjectName(QStringLiteral("TabDeleteButton"));
    m_pDeleteButton->setFixedSize(scaled(20), scaled(20));
    grid->addWidget(m_pDeleteButton, 1, 3);

    connect(m_pEditButton, &QToolButton::clicked, this, &CTourNodeWidget::onEdit);
    connect(m_pDeleteButton, &QToolButton::clicked, this, &CTourNodeWidget::onClose);
}

// Stores the id even without a record; the name and thumbnail then stay as they were. The record
// pointer is not kept, so the caller may pass the address of a local.
void CTourNodeWidget::init(int nProjectID, const tagTavu_ProjectInfo* pProject)
{
    m_nProjectID = nProjectID;
    if (!pProject)
        return;
    m_pNameLabel->setText(QStringLiteral("%1").arg(CRecordText::read(pProject->szProjectName)));
    m_pThumbnail->setWindowMode(pProject->nWndNum);
}

void CTourNodeWidget::onEdit()
{
    emit edit(m_nProjectID);
}

// Closes nothing itself. The tile goes away when the grid handles the bridge's projectRemoved.
void CTourNodeWidget::onClose()
{
    emit remove(m_nProjectID);
}
