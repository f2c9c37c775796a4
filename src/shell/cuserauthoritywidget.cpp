/*
 * Shows the ten rights of one account as ticks and hands the edited result back as a bit mask.
 * onShowUserAuthority copies the record into m_pUserInfo and rebuilds the rows from its rights
 * word, so it has to run before the dialog is shown. onBtnOk reads the ticks back through
 * checkedRights and emits the updated copy; cancelling emits nothing, and saving is left to the
 * receiver of setUserInfo. The event handlers supply the title band, rounded corners and dragging
 * that a frameless window lacks.
 */
#include "shell/cuserauthoritywidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "ui_cuserauthoritywidget.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

CUserAuthorityWidget::CUserAuthorityWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(new Ui::CUserAuthorityWidget)
    , m_pUserInfo(new Tavu_UserInfo)
{
    // The new above leaves a plain struct uninitialised; zeroing it gives userInfo() a defined
    // result before the first onShowUserAuthority.
    std::memset(m_pUserInfo.get(), 0, sizeof(Tavu_UserInfo));
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CUserAuthorityDlg"));
    setWindowTitle(tr("User Rights"));
    resize(450, 430);

    // The position of a name is its bit number, from Monitor as bit 0 to Record as bit 9.
    // Reordering the list would put wrong labels on rights already stored.
    m_rightNames << tr("Monitor") << tr("Playback") << tr("PTZ") << tr("DeviceConfig") << tr("DeviceManger")
                 << tr("ClientLog") << tr("AlarmConfig") << tr("Emap") << tr("ClientConfig") << tr("Record");

    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels(QStringList() << tr("No.") << tr("Authority"));
    ui->tableViewRight->setModel(m_pModel);
    ui->tableViewRight->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewRight->verticalHeader()->hide();
    ui->tableViewRight->horizontalHeader()->setStretchLastSection(true);
    ui->tableViewRight->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewRight->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableViewRight->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableViewRight->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    ui->toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    limitUi();

    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnOk);
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnCancel);
    connect(ui->checkBoxSelectAll, &QCheckBox::stateChanged, this, &CUserAuthorityWidget::onStateChangded);

    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect geometry = screen->geometry();
        move((geometry.width() - width()) / 2, (geometry.height() - height()) / 2);
    }
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CUserAuthorityWidget::~CUserAuthorityWidget() = default;

void CUserAuthorityWidget::limitUi()
{
    const float scale = CMainIni::GetGuiScale();
    ui->gridLayout->setContentsMargins(int(10 * scale), int(50 * scale), int(10 * scale), int(10 * scale));
    ui->toolButtonOK->setFixedSize(int(70 * scale), int(25 * scale));
    ui->toolButtonCancel->setFixedSize(int(70 * scale), int(25 * scale));
    ui->tableViewRight->setColumnWidth(0, int(70 * scale));
    ui->tableViewRight->setColumnWidth(1, int(200 * scale));
}

// Rebuilds the rows on each call. removeRows deletes the old items but keeps the header labels,
// which clear() would drop, and the model owns the new items.
void CUserAuthorityWidget::onShowUserAuthority(Tavu_UserInfo user)
{
    *m_pUserInfo = user;

    m_pModel->removeRows(0, m_pModel->rowCount());
    for (int i = 0; i < kRightCount; ++i) {
        auto* number = new QStandardItem(QString::number(i + 1));
        number->setTextAlignment(Qt::AlignCenter);
        number->setCheckable(true);
        auto* name = new QStandardItem(m_rightNames.value(i));
        name->setTextAlignment(Qt::AlignCenter);
        m_pModel->insertRow(i, QList<QStandardItem*>() << number << name);
    }
    limitUi();

    // Row r is ticked when bit r is set: a rights word of 5 (binary 101) ticks rows 0 and 2,
    // Monitor and PTZ.
    for (int r = 0; r < kRightCount; ++r) {
        QStandardItem* item = m_pModel->item(r, 0);
        item->setCheckState(Qt::Unchecked);
        if (user.nUserRight & (1u << r))
            item->setCheckState(Qt::Checked);
    }

    // The administrator holds every right; the list only shows them.
    const bool editable = user.nUserType != 0;
    ui->checkBoxSelectAll->setEnabled(editable);
    ui->tableViewRight->setEnabled(editable);
    ui->toolButtonOK->setEnabled(editable);
}

// Reverse of the loop in onShowUserAuthority: ticks in rows 0 and 3 give 1 + 8 = 9, and no ticks
// give 0.
int CUserAuthorityWidget::checkedRights() const
{
    int rights = 0;
    for (int r = 0; r < m_pModel->rowCount() && r < kRightCount; ++r) {
        QStandardItem* item = m_pModel->item(r, 0);
        if (item && item->checkState() == Qt::Checked)
            rights |= 1 << r;
    }
    return rights;
}

// Copies the box's state to every row; a partially checked box counts as unchecked.
void CUserAuthorityWidget::onStateChangded(int state)
{
    const Qt::CheckState check = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        if (QStandardItem* item = m_pModel->item(r, 0))
            item->setCheckState(check);
    }
}

// The signal goes out before close(), so a directly connected receiver has finished saving, or
// shown its error, while the dialog is still open. Closing then ends the owner's exec().
void CUserAuthorityWidget::onBtnOk()
{
    m_pUserInfo->nUserRight = unsigned(checkedRights());
    emit setUserInfo(*m_pUserInfo);
    close();
}

void CUserAuthorityWidget::onBtnCancel()
{
    close();
}

void CUserAuthorityWidget::paintEvent(QPaintEvent* event)
{
    const int titleHeight = CMainIni::currentBoxDialogTitleHeight();
    QPainter painter(this);
    const QRect band(1, 1, width() - 2, titleHeight);
    // The gradient runs over a fixed 65 pixels whatever the title height, so a lower band shows
    // only its upper part.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    painter.fillRect(band, gradient);

    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, titleHeight, width() - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));

    painter.setOpacity(1.0);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(band, Qt::AlignCenter, windowTitle());
    painter.end();

    QDialog::paintEvent(event);
}

// Cuts the window to a rounded rectangle: pixels left at color0 are outside the mask and not
// shown. The mask has the window's size, so it must be rebuilt on every resize.
void CUserAuthorityWidget::resizeEvent(QResizeEvent* event)
{
    const int radius = CMainIni::currentBoxDialogTitleArcR();
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(rect(), radius, radius);
    painter.end();
    setMask(mask);
    QDialog::resizeEvent(event);
}

void CUserAuthorityWidget::mousePressEvent(QMouseEvent* event)
{
    // Remembers where inside the window the button went down. With the window at (100, 100) and a
    // press at (130, 110) the offset is (30, 10); moving to (150, 140) then puts the window at
    // (120, 130).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CUserAuthorityWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CUserAuthorityWidget::showEvent(QShowEvent* event)
{
    // No centring over the owner: the dialog opens where it was placed or left.
    QWidget::showEvent(event);
}
