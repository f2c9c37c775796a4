/*
 * Shows a channel label and a switch button whose picture follows a stored state. Setting the
 * state or clicking only changes the number; paintEvent turns it into an icon the next time the
 * tile is drawn with its strip visible.
 */
#include "deviceconfig/channels/cchndamodewnd.h"
#include "ui_cchndamodewnd.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QIcon>

CChnDAModeWnd::CChnDAModeWnd(QWidget* parent, int channel) : QWidget(parent), ui(new Ui::CChnDAModeWnd)
{
    // setupUi also connects on_btnDAChange_clicked to the button by its name, so renaming either
    // one silently cuts the click off.
    ui->setupUi(this);
    ui->label->setText(QString());
    ui->frame->hide();
    ui->btnDAChange->setStyleSheet(QStringLiteral("QToolButton{background:rgba(0,0,0,0);}"));
    ui->frame->setFixedHeight(scaled(18));
    ui->btnDAChange->setFixedSize(scaled(40), scaled(16));
    ui->btnDAChange->setIconSize(QSize(scaled(40), scaled(16)));
    ui->horizontalLayout->setContentsMargins(0, 0, scaled(5), scaled(2));
    m_nChannel = channel;
}

CChnDAModeWnd::~CChnDAModeWnd()
{
    delete ui;
}

void CChnDAModeWnd::setBtnVisible(bool visible)
{
    ui->frame->setVisible(visible);
}

bool CChnDAModeWnd::isBtnVisible() const
{
    // Asks whether the strip would show together with the tile, so the answer also holds while the
    // page itself is hidden.
    return ui->frame->isVisibleTo(const_cast<CChnDAModeWnd*>(this));
}

void CChnDAModeWnd::setChannelText(QString text)
{
    ui->label->setText(text);
}

QString CChnDAModeWnd::channelText() const
{
    return ui->label->text();
}

void CChnDAModeWnd::setDAStatus(bool nType)
{
    m_nDAStatus = nType ? 1 : 0;
}

void CChnDAModeWnd::on_btnDAChange_clicked()
{
    m_nDAStatus = m_nDAStatus == 0 ? 1 : 0;
    emit updateChannelMode(m_nChannel);
}

void CChnDAModeWnd::paintEvent(QPaintEvent* event)
{
    // The icon follows the state at every paint of a shown strip; a missing picture leaves the
    // button without an icon.
    if (ui->frame->isVisible()) {
        const QString name = m_nDAStatus == 1 ? QStringLiteral("toD") : QStringLiteral("toA");
        ui->btnDAChange->setIcon(QIcon(QStringLiteral("%1/icons/%2.png").arg(CStyleManager::styleDir(), name)));
    }
    QWidget::paintEvent(event);
}
