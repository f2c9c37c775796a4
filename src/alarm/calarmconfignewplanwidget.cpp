/*
 * Lays out the plan dialog and moves through its tabs. The Previous and Next buttons only emit
 * changeTabShow(); the tab widget switches the page and reports back through currentChanged() to
 * onchangeBtnShow(), which adjusts the buttons and records m_nStep. A click on a tab takes the
 * same way back, so step and buttons follow the page however it was changed. The window has no
 * system frame, so the title strip and the rounded outline are produced here.
 */
#include "alarm/calarmconfignewplanwidget.h"

#include "alarm/cnewplanlinkage.h"
#include "alarm/cnewplansettime.h"
#include "alarm/cnewplansource.h"

#include <QBitmap>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The strip and its 3-pixel shade line make up the 38 pixels of the top contents margin; change
// them together.
constexpr int kTitleHeight = 35;
constexpr int kCornerRadius = 15;

} // namespace

CAlarmConfigNewPlanWidget::CAlarmConfigNewPlanWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName("NewPlanDlg");
    // The title strip and its shade line fill the top 38 pixels.
    setContentsMargins(6, 38, 6, 6);
    setMinimumSize(900, 700);
    resize(900, 700);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(10);

    // Returns the widget it sized, so that creating, sizing and adding fit in one call.
    auto fixed = [](QWidget* w, int width, int height) {
        w->setFixedSize(width, height);
        return w;
    };
    // This empty widget and the one in column 6 only hold their columns open; the tabs below span
    // all seven.
    layout->addWidget(fixed(new QWidget(this), 150, 25), 0, 0);
    layout->addWidget(fixed(new QLabel(tr("Name"), this), 55, 25), 0, 1);
    m_pName = new QLineEdit(this);
    layout->addWidget(fixed(m_pName, 150, 25), 0, 2);
    layout->addWidget(new QLabel(tr("Describe"), this), 0, 3);
    m_pDescribe = new QLineEdit(this);
    layout->addWidget(fixed(m_pDescribe, 200, 25), 0, 4);
    m_pEnable = new QCheckBox(tr("Enable"), this);
    layout->addWidget(fixed(m_pEnable, 85, 25), 0, 5);
    layout->addWidget(fixed(new QWidget(this), 85, 25), 0, 6);

    m_pTabs = new QTabWidget(this);
    m_pTabs->setStyleSheet("QTabWidget{background:transparent;}");
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pSource = new CNewPlanSource(this);
    auto* linkage = new CNewPlanLinkage(this);
    auto* time = new CNewPlanSetTime(this);
    // The pages have different classes, so the casts give the list one element type.
    for (QWidget* page : {static_cast<QWidget*>(m_pSource), static_cast<QWidget*>(linkage),
                          static_cast<QWidget*>(time)})
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The order of the tabs defines the step numbers 0, 1 and 2 that onchangeBtnShow() switches
    // on.
    m_pTabs->addTab(m_pSource, tr("Source"));
    m_pTabs->addTab(linkage, tr("Linkage"));
    m_pTabs->addTab(time, tr("Time"));
    layout->addWidget(m_pTabs, 1, 0, 1, 7);

    m_pPrevious = new QToolButton(this);
    m_pPrevious->setText("Previous");
    m_pPrevious->setFixedSize(85, 30);
    m_pPrevious->hide();
    layout->addWidget(m_pPrevious, 2, 4);
    m_pNext = new QToolButton(this);
    m_pNext->setText(tr("Next"));
    m_pNext->setFixedSize(85, 30);
    layout->addWidget(m_pNext, 2, 5);
    m_pCancel = new QToolButton(this);
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setFixedSize(85, 30);
    layout->addWidget(m_pCancel, 2, 6);

    // Connected after the tabs were added, so the change to page 0 made by the first addTab() does
    // not reach the slot. The state of step 0 is therefore set by hand above, with Previous
    // hidden.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CAlarmConfigNewPlanWidget::onchangeBtnShow);
    connect(m_pPrevious, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onPreChangeTabShow);
    connect(m_pNext, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onNextChangeTabShow);
    connect(m_pCancel, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onCancel);
    connect(this, &CAlarmConfigNewPlanWidget::changeTabShow, m_pTabs, &QTabWidget::setCurrentIndex);
}

void CAlarmConfigNewPlanWidget::onchangeBtnShow(int nIndex)
{
    switch (nIndex) {
    case 0:
        m_pPrevious->hide();
        m_pNext->setText(tr("Next"));
        m_pNext->show();
        break;
    case 1:
        m_pPrevious->show();
        m_pNext->setText(tr("Next"));
        m_pNext->show();
        break;
    case 2:
        // "Save" asks for no tab beyond the last one: the dialog stays on its last step.
        m_pPrevious->show();
        m_pNext->setText(tr("Save"));
        m_pNext->show();
        break;
    // An index without a step, such as the -1 that QTabWidget reports when it has no pages, leaves
    // the buttons and m_nStep alone.
    default:
        return;
    }
    m_pCancel->show();
    m_nStep = nIndex;
}

// m_nStep is not changed here but when the tab widget answers: from step 2 this requests 1, and
// onchangeBtnShow(1) then stores it.
void CAlarmConfigNewPlanWidget::onPreChangeTabShow()
{
    if (m_nStep > 0)
        emit changeTabShow(m_nStep - 1);
}

void CAlarmConfigNewPlanWidget::onNextChangeTabShow()
{
    // With three tabs the highest request is 2, sent from step 1.
    if (m_nStep < m_pTabs->count() - 1)
        emit changeTabShow(m_nStep + 1);
}

void CAlarmConfigNewPlanWidget::onCancel()
{
    // Closing does not clear the fields; they keep their content as long as the dialog object
    // lives.
    close();
}

void CAlarmConfigNewPlanWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect title(1, 1, width() - 2, kTitleHeight);
    // The gradient runs to 65 but the strip ends near 35, so only its lighter half shows, down to
    // a grey of about 193.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, QColor(233, 233, 233));
    gradient.setColorAt(1, QColor(158, 158, 158));
    painter.fillRect(title, gradient);
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, kTitleHeight, width() - 2, 3), Qt::gray);
    // The reduced opacity is meant for the shade line only; the title text needs full strength.
    painter.setOpacity(1);
    QFont font = painter.font();
    font.setPointSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(title, Qt::AlignCenter, windowTitle());
    // The painter must be finished before the base class paints on the same widget.
    painter.end();
    QDialog::paintEvent(event);
}

// The mask is a bitmap of the window's size, so each resize needs a new one. Pixels of color1 stay
// visible, and the color0 corners are cut off from both display and mouse input.
void CAlarmConfigNewPlanWidget::resizeEvent(QResizeEvent* event)
{
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
    painter.end();
    setMask(mask);
    QDialog::resizeEvent(event);
}
