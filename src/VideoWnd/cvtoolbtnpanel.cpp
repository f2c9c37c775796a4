/*
 * Lays out a box of split buttons and, in the full form, a second box with the function buttons
 * and the tour choice. A split click passes through onGroupBtnClicked, which may refuse it, while
 * a function click goes straight out as triggerFunction. A click on the tour button does not
 * change its picture: that happens when updateTourStatus comes back, which also locks or frees the
 * choice of group. The choice starts empty and is filled by updateTourTask.
 */
#include "VideoWnd/cvtoolbtnpanel.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "widgets/cnamedstyle.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include <cstring>

namespace {

QFrame* spacerFrame(QWidget* parent, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto* frame = new QFrame(parent);
    frame->setSizePolicy(horizontal, vertical);
    return frame;
}

// The fixed size overrides the size policy, so the gap neither grows nor shrinks with the panel.
QFrame* fixedSpacer(QWidget* parent, int nWidth, int nHeight)
{
    QFrame* frame = spacerFrame(parent, QSizePolicy::Preferred, QSizePolicy::Preferred);
    frame->setFixedSize(nWidth, nHeight);
    return frame;
}

QString buttonPicture(const QString& strName)
{
    return QStringLiteral("%1/buttons/%2.png").arg(CStyleManager::styleDir(), strName);
}

} // namespace

CVToolBtnPanel::CVToolBtnPanel(int* pSplits, int nCount, QWidget* parent, int nForm) : QWidget(parent)
{
    const bool bFull = nForm == 0;

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 5, 0, 5);
    mainLayout->addWidget(spacerFrame(this, QSizePolicy::Preferred, QSizePolicy::Preferred));

    auto* splitBox = new QGroupBox(this);
    // The style sheet's rule for this name leaves no title room, which would cut the buttons.
    CNamedStyle::apply(splitBox, QStringLiteral("VToolBtnPanelGroup"));
    splitBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* splitLayout = new QHBoxLayout(splitBox);
    splitLayout->setSpacing(10);
    splitLayout->setContentsMargins(0, 4, 0, 4);
    splitLayout->addWidget(fixedSpacer(splitBox, 30, 10));

    auto* splitGroup = new QButtonGroup(this);
    // A null pSplits gives a panel without split buttons, whatever nCount says.
    for (int i = 0; pSplits && i < nCount; ++i) {
        const int nSplit = pSplits[i];
        auto* button = new QToolButton(splitBox);
        button->setObjectName(QStringLiteral("VToolBtn"));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFixedSize(30, 26);
        button->setMinimumSize(30, 26);
        button->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/split%1.png").arg(nSplit)));
        button->setIconSize(button->size());
        button->setToolTip(QStringLiteral("%1 %2").arg(nSplit).arg(tr("Split")));
        // The split value serves as the button id, so idClicked hands onGroupBtnClicked the split
        // without a lookup. A value of -1 would not survive, since Qt then picks an id of its own.
        splitGroup->addButton(button, nSplit);
        splitLayout->addWidget(button);
    }

    // Built in both forms, because getTourGroupID and updateTourTask use it without a null test.
    // In the short form it is in no layout and stays hidden.
    m_pTourGroup = new QComboBox(this);
    m_pTourGroup->setObjectName(QStringLiteral("VToolBtnPanelComb"));
    m_pTourGroup->setFixedSize(100, 40);
    m_pTourGroup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (!bFull)
        m_pTourGroup->hide();

    mainLayout->addWidget(splitBox);
    mainLayout->addStretch(1);

    if (bFull) {
        mainLayout->addWidget(fixedSpacer(this, scaled(30), scaled(10)));
        auto* functionBox = new QGroupBox(this);
        functionBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
        functionBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* functionLayout = new QHBoxLayout(functionBox);
        functionLayout->setContentsMargins(scaled(20), scaled(4), scaled(20), scaled(4));
        functionLayout->setSpacing(10);
        auto* functionGroup = new QButtonGroup(this);
        const struct {
            int id;
            QString tip;
            const char* picture;
        } functions[] = {{Function_SaveView, tr("Save View"), "SaveView"}, {Function_Tour, tr("Tour"), "StartTour"}};
        for (const auto& function : functions) {
            auto* button = new QToolButton(functionBox);
            button->setObjectName(QStringLiteral("VToolBtn"));
            button->setToolTip(function.tip);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            button->setFixedSize(30, 30);
            QIcon icon;
            icon.addFile(buttonPicture(QLatin1String(function.picture)), QSize(), QIcon::Normal, QIcon::On);
            button->setIcon(icon);
            button->setIconSize(button->size());
            functionGroup->addButton(button, function.id);
            functionLayout->addWidget(button);
            // Kept for onUpdateTourStatus, which swaps the picture of this button. In the short
            // form the pointer stays null.
            if (function.id == Function_Tour)
                m_pTourButton = button;
        }
        functionLayout->addWidget(m_pTourGroup);
        // The signal is a way in: whoever emits it on the panel runs the slot. The connection is
        // made in the full form alone, where there is a tour button to change.
        connect(this, &CVToolBtnPanel::updateTourStatus, this, &CVToolBtnPanel::onUpdateTourStatus);
        mainLayout->addWidget(functionBox);
        // Connected signal to signal, so the forbid-change setting that guards the split buttons
        // does not hold back a function click.
        connect(functionGroup, &QButtonGroup::idClicked, this,
                &CVToolBtnPanel::triggerFunction);
    }

    // Added after the buttons, since the layout keeps the order of insertion and this gap has to
    // close the row on the right.
    splitLayout->addWidget(fixedSpacer(splitBox, scaled(30), scaled(10)));
    mainLayout->addWidget(spacerFrame(this, QSizePolicy::Expanding, QSizePolicy::Preferred));
    // The split buttons go through the forbid-change rule of onGroupBtnClicked: with GUI/ForbidChange
    // set the operator cannot change the split.
    connect(splitGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::onGroupBtnClicked);
}

int CVToolBtnPanel::getTourGroupID() const
{
    // Before updateTourTask has run the list is empty and the answer is 0, which differs from the
    // -1 stored with the "ALL" entry.
    if (m_pTourGroup->count() == 0)
        return 0;
    return m_pTourGroup->currentData(Qt::UserRole).toInt();
}

void CVToolBtnPanel::onGroupBtnClicked(int nSplit)
{
    // A refused click ends with the message and emits nothing, so the owner hears only of changes
    // it may carry out.
    if (CMainIni::isForbidChange()) {
        FancyMessageBox::showMessage(tr("Cannot change window mode"));
        return;
    }
    emit changeWindowMode(nSplit);
}

void CVToolBtnPanel::onUpdateTourStatus(bool bTouring)
{
    if (m_pTourButton)
        m_pTourButton->setIcon(QIcon(buttonPicture(bTouring ? QStringLiteral("StopTour") : QStringLiteral("StartTour"))));
    // The choice of group is locked while a tour runs and given back when it ends.
    m_pTourGroup->setEnabled(!bTouring);
}

void CVToolBtnPanel::onUpdateRecordStatus(bool bRecording)
{
    if (!m_pRecordAllButton)
        return;
    m_pRecordAllButton->setIcon(
        QIcon(buttonPicture(bRecording ? QStringLiteral("StopRecordAll") : QStringLiteral("StartRecordAll"))));
}

void CVToolBtnPanel::updateTourTask()
{
    // Must be read before clear(), which drops the position. An empty list reports -1, which
    // becomes 0, the position of "ALL".
    const int nRemembered = qMax(0, m_pTourGroup->currentIndex());
    m_pTourGroup->clear();
    m_pTourGroup->addItem(tr("ALL"), -1);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->getTourGroupCount() > 0) {
        // One record is filled again by each step of the loop, so its name and id are put into the
        // list before the next group is asked for.
        Tavu_TourGroupInfo info;
        std::memset(&info, 0, sizeof info);
        for (bool bMore = logic->getTourGroupFirst(&info); bMore; bMore = logic->getTourGroupNext(&info))
            m_pTourGroup->addItem(CRecordText::read(info.szGroupName), info.nGroupID);
    }
    // The choice is kept by position, not by group id. With position 3 remembered and only 3
    // entries left, 3 is out of range and the choice falls back to "ALL".
    m_pTourGroup->setCurrentIndex(nRemembered < m_pTourGroup->count() ? nRemembered : 0);
}
