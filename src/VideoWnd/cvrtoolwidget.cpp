/*
 * Builds a fisheye tool bar whose button ids carry the choice: the id divided by 11 gives the
 * mount, the remainder the shape. The constructor creates the exclusive group, then setUiType adds
 * the buttons of one layout and setShowType marks the current one; that order must stay, since
 * each step uses what the one before it made. A click takes the same path as a call from outside:
 * the id is split, setShowType stores and marks the choice, and the signal reports it.
 */
#include "VideoWnd/cvrtoolwidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// The factor that packs mount and shape into one id. It must match the length of the name table: a
// shape of 11 would read as shape 0 of the next mount.
const int kShapeCount = 11;
const int kMaxId = 54; // the highest id any layout uses (mount 4, shape 10)

// The position is the shape number. The texts are only marked for translation here, because the
// same string also names the picture file; tr() is applied where the tool tip is set.
const char* const kShapeNames[kShapeCount] = {
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Hat"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Ball_Bowl"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinder"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Cylinders"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Rectangle_2R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_4R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1O_5R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_1L_2R"),
    QT_TRANSLATE_NOOP("CVRToolWidget", "Grid_3R"),
};

const char* const kButtonSheet =
    "QToolButton{border:0px;background: transparent;border-image:url(%1/VRSoft/VR_%2_Normal.png)}"
    "QToolButton:hover{border:0px;background: transparent;border-image:url(%1/VRSoft/VR_%2_Select.png)}"
    "QToolButton:press{border:0px;background: transparent;border-image:url(%1/VRSoft/VR_%2_Select.png)}"
    "QToolButton:checked{border:0px;background: transparent;border-image:url(%1/VRSoft/VR_%2_Select.png);"
    "color:rgb(250,250,250)}";

} // namespace

const char* CVRToolWidget::shapeName(int shape)
{
    if (shape < 0 || shape >= kShapeCount)
        return "";
    return kShapeNames[shape];
}

CVRToolWidget::CVRToolWidget(int uiType, int mount, int shape, QWidget* parent)
    : QWidget(parent), m_nUiType(uiType), m_nMount(mount), m_nShape(shape)
{
    setObjectName("VRtoolWidget");
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CVRToolWidget::onBtnClicked);
    setUiType(uiType);
    setShowType(mount, shape);
}

QToolButton* CVRToolWidget::makeButton(const QString& strPicture, const QString& strToolTip)
{
    QToolButton* pButton = new QToolButton(this);
    pButton->setCheckable(true);
    pButton->setChecked(false);
    pButton->setMaximumSize(scaled(20), scaled(20));
    pButton->setToolTip(strToolTip);
    // Both places are filled in a single arg call, so a percent sign in the folder path is not
    // taken for a place marker.
    pButton->setStyleSheet(QString::fromLatin1(kButtonSheet)
                               .arg(CStyleManager::styleDir() + "/icons", strPicture));
    return pButton;
}

QToolButton* CVRToolWidget::addShapeButton(int mount, int shape, const QString& strPicture, int row, int column)
{
    QToolButton* pButton = makeButton(strPicture, tr(kShapeNames[shape]));
    m_pGroup->addButton(pButton, mount * kShapeCount + shape);
    m_pLayout->addWidget(pButton, row, column);
    return pButton;
}

void CVRToolWidget::setUiType(int uiType)
{
    m_nUiType = uiType;
    switch (uiType) {
    case 0:
        hide();
        break;
    case 1:
    case 2:
    // Column 0 holds the mount button, so shape 0 starts in column 1. The ceiling row gets the ids
    // 0 to 9, the wall row 11 and 16.
    case 4: {
        m_pCeilBtn = makeButton("Ceiling", tr("Ceiling"));
        m_pLayout->addWidget(m_pCeilBtn, 0, 0);
        for (int shape = 0; shape <= 9; ++shape)
            addShapeButton(0, shape, kShapeNames[shape], 0, shape + 1);
        m_pWallBtn = makeButton("Wall", tr("Wall"));
        m_pLayout->addWidget(m_pWallBtn, 1, 0);
        addShapeButton(1, 0, kShapeNames[0], 1, 1);
        addShapeButton(1, 5, kShapeNames[5], 1, 2);
        break;
    }
    case 3:
    case 5: {
        // The ball of the one-row layout shows the pictures of the cylinders.
        const int shapes[] = {0, 3, 5, 7, 10};
        // The buttons of this layout belong to mount 4: ids 44, 47, 49, 51 and 54.
        int column = 0;
        for (int shape : shapes) {
            const char* picture = shape == 0 ? kShapeNames[4] : kShapeNames[shape];
            addShapeButton(4, shape, picture, 0, column++);
        }
        break;
    }
    default:
        break;
    }
}

int CVRToolWidget::getVRType() const
{
    switch (m_nUiType) {
    case 1:
    case 2:
    case 4:
        return 1;
    case 3:
    case 5:
        return 2;
    default:
        return 0;
    }
}

void CVRToolWidget::setShowType(int mount, int shape)
{
    // Stored before the type is looked at, so mountType() and shapeType() answer with these values
    // even when no button matches them.
    m_nMount = mount;
    m_nShape = shape;
    int nFirst = 0;
    int nLast = -1;
    switch (m_nUiType) {
    case 0:
        hide();
        return;
    case 1:
    case 2:
    case 4:
        if (m_pCeilBtn && m_pWallBtn) {
            // These two buttons are in no group, so checking one does not release the other: both
            // are set here. A mount other than 0 or 1 leaves both unchecked.
            m_pCeilBtn->setChecked(mount == 0);
            m_pWallBtn->setChecked(mount == 1);
        }
        // Mounts 0 to 3 span the ids 0 to 43. Most of them have no button; button() returns null
        // for those and the loop passes over them.
        nFirst = 0;
        nLast = 43;
        break;
    case 3:
    case 5:
        nFirst = 44;
        nLast = 54;
        break;
    default:
        return;
    }
    // The group is exclusive: its checked button stays checked here and is released only when
    // another one is checked, so a mount and shape that name no button keep the current choice.
    for (int id = nFirst; id <= nLast; ++id) {
        if (QAbstractButton* pButton = m_pGroup->button(id))
            pButton->setChecked(false);
    }
    if (QAbstractButton* pButton = m_pGroup->button(mount * kShapeCount + shape))
        pButton->setChecked(true);
}

void CVRToolWidget::changedBtnSize(int nSmall)
{
    // Repeated calls with the same size cost nothing. The start value -1 lets the first call
    // through for either size.
    if (nSmall == m_nSmall)
        return;
    m_nSmall = nSmall;
    const int nSide = nSmall == 1 ? scaled(10) : scaled(20);
    if (m_pCeilBtn)
        m_pCeilBtn->setFixedSize(nSide, nSide);
    if (m_pWallBtn)
        m_pWallBtn->setFixedSize(nSide, nSide);
    for (int id = 0; id <= kMaxId; ++id) {
        if (QAbstractButton* pButton = m_pGroup->button(id))
            pButton->setFixedSize(nSide, nSide);
    }
}

void CVRToolWidget::onBtnClicked(int id)
{
    if (id < 0)
        return;
    // Id 16 gives mount 1 and shape 5. The choice is stored and marked before the signal goes out,
    // so a listener that asks for mountType() gets the new one.
    setShowType(id / kShapeCount, id % kShapeCount);
    emit sig_setVRMountAndShapeType(id / kShapeCount, id % kShapeCount);
}

void CVRToolWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 200));
}
