/*
 * Builds a borderless dialog out of a title frame stacked on a body frame, and paints the coloured
 * band behind the transparent title frame. Subclasses fill the body through addMainWidget() and
 * addMainLayout(). A size given to setWidgetSize() is only stored and takes effect in showEvent(),
 * so it must be set before the dialog is shown. Mouse press and move work as a pair through
 * m_dragOffset.
 */
#include "widgets/cdialogwidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

CDialogWidget::CDialogWidget(QWidget* parent, QString title)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CDialogWidget"));
    const float scale = CMainIni::GetGuiScale();

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* mainFrame = new QFrame(this);
    mainFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainFrame->setObjectName(QStringLiteral("CDialogMainFrame"));
    m_pBodyLayout = new QVBoxLayout(mainFrame);
    m_pBodyLayout->setContentsMargins(1, 1, 1, 1);
    m_pBodyLayout->setSpacing(0);

    m_pTitleFrame = new QFrame(this);
    m_pTitleFrame->setObjectName(QStringLiteral("TitleFrame"));
    m_pTitleFrame->setFixedHeight(int(35 * scale));
    // The band under the title frame is painted by the dialog itself; a background that a general
    // rule of the skin's sheet gives every widget must not cover it.
    m_pTitleFrame->setStyleSheet(
        QStringLiteral("QFrame#TitleFrame, QFrame#TitleFrame QLabel{background:transparent;}"));
    auto* titleLayout = new QHBoxLayout(m_pTitleFrame);
    titleLayout->setContentsMargins(0, 0, 0, 0);

    // The close button floats over the title band; resizeEvent keeps it at the right end.
    m_pCloseButton = new QToolButton(this);
    m_pCloseButton->setFixedSize(int(20 * scale), int(20 * scale));
    m_pCloseButton->setIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/buttons/sys_cls.png")));
    m_pCloseButton->setObjectName(QStringLiteral("SysClose"));
    m_pCloseButton->setToolTip(tr("Close"));
    connect(m_pCloseButton, &QToolButton::clicked, this, &CDialogWidget::on_closed_slots);

    m_pTitleLabel = new QLabel(m_pTitleFrame);
    titleLayout->addStretch(1);
    titleLayout->addWidget(m_pTitleLabel);
    titleLayout->addStretch(1);

    // This text is drawn by paintEvent(); setTitleText() writes to the label instead and leaves it
    // unchanged.
    m_strTitle = title;

    mainLayout->addWidget(m_pTitleFrame);
    mainLayout->addWidget(mainFrame);
    // The button belongs to no layout and overlaps the title frame, so it must lie on top to be
    // seen and clicked.
    m_pCloseButton->raise();
}

void CDialogWidget::setTitleText(QString text)
{
    m_pTitleLabel->setText(text);
}

void CDialogWidget::addMainWidget(QWidget* widget)
{
    m_pBodyLayout->addWidget(widget);
}

void CDialogWidget::addMainLayout(QLayout* layout)
{
    m_pBodyLayout->addLayout(layout);
}

void CDialogWidget::setWidgetSize(QSize size)
{
    m_fixedSize = size;
    m_bFixedSize = true;
}

void CDialogWidget::on_closed_slots()
{
    // Closing counts as a cancel: exec() returns QDialog::Rejected and rejected() is emitted.
    reject();
}

void CDialogWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done before the move below, which needs the final width() and height(). A size of 400 by 300
    // at scale 1 becomes 400 by 340.
    if (m_bFixedSize)
        setFixedSize(m_fixedSize.width(), int(m_fixedSize.height() + 40 * CMainIni::GetGuiScale()));
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect geometry = screen->geometry();
        move((geometry.width() - width()) / 2, (geometry.height() - height()) / 2);
    }
}

void CDialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // At scale 1 and a width of 400 the button, 20 wide, gets x = 395 - 20 = 375, and in a frame
    // 35 high y = 15 / 2 = 7.
    const int x = int(width() - 5 * CMainIni::GetGuiScale()) - m_pCloseButton->width();
    const int y = (m_pTitleFrame->height() - m_pCloseButton->height()) / 2;
    m_pCloseButton->move(x, y);
}

void CDialogWidget::mousePressEvent(QMouseEvent* event)
{
    // The cursor's distance from the dialog's top left corner, held constant during a drag. With
    // the dialog at (100, 100) and a press at (150, 110) the offset is (50, 10), and a cursor at
    // (170, 130) then puts the dialog at (120, 120).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CDialogWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Only the title band drags the dialog.
    if (event->pos().y() <= 35 * CMainIni::GetGuiScale())
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CDialogWidget::paintEvent(QPaintEvent* event)
{
    const float scale = CMainIni::GetGuiScale();
    const int nBand = CMainIni::currentBoxDialogTitleHeight();
    QPainter painter(this);

    // The gradient runs over 65 scaled pixels whatever the band's height, so a shorter band stops
    // before the end colour.
    QLinearGradient gradient(0, 0, 0, 65 * scale);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    const QRect band(1, 1, width() - 2, nBand);
    painter.fillRect(band, gradient);

    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, nBand, width() - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));
    painter.setOpacity(1.0);

    QFont font = QApplication::font();
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(band, Qt::AlignCenter, m_strTitle);
    // Ended before the base class runs, since a widget takes one active painter at a time.
    painter.end();

    QDialog::paintEvent(event);
}
