/*
 * Keeps no list of presets: each action reads the cruise number, preset and stay time from the
 * form at the moment of the press and sends them in one cruiseControl signal. The owner picks the
 * cruise through initDlg before the user acts. As the window has no system frame, the code also
 * supplies what a frame would give: a painted title, a close button, dragging by the mouse and
 * rounded corners.
 */
#include "VideoWnd/cpointtourdialog.h"
#include "ui_cpointtourdialog.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "VideoWnd/videowndtypes.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QToolButton>

CPointTourDialog::CPointTourDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dragOffset(0, 0)
    , ui(new Ui_CPointTourDialog)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_CPointTourDialog"));

    // The cruise number comes from the PTZ panel, not from the keyboard.
    ui->m_leCruise->setEnabled(false);
    ui->m_leCruise->setText(QStringLiteral("1"));

    for (int i = 1; i <= 255; ++i)
        ui->m_cmbPreset->addItem(QString::number(i));

    // The pattern has to match the whole text, so 10 to 99 is complete input. A single digit such
    // as 7 counts as unfinished but can stay in the field, which is why onAddPreset checks the
    // minimum itself.
    ui->m_leStayTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), ui->m_leStayTime));
    ui->m_leStayTime->setText(QString::number(kMinStayTime));

    m_pCloseButton = new QToolButton(this);
    m_pCloseButton->setFixedSize(20, 20);
    m_pCloseButton->setIcon(QIcon(CStyleManager::styleDir() + "/buttons/sys_cls.png"));
    m_pCloseButton->setObjectName(QStringLiteral("SysClose"));
    m_pCloseButton->setToolTip(tr("Close"));
    // Leaves 5 pixels to the right of the 20 pixel button and centres it in the title: a title
    // height of 30 gives a top of 5. The place is computed once, from the width set by setupUi.
    m_pCloseButton->move(width() - 25, (CMainIni::currentBoxDialogTitleHeight() - 20) / 2);
    connect(m_pCloseButton, &QToolButton::clicked, this, &CPointTourDialog::onBtnClose);

    ui->m_btnAdd->setObjectName(QStringLiteral("CommonToolButton"));
    ui->m_btnRemove->setObjectName(QStringLiteral("CommonToolButton"));
    ui->m_btnClear->setObjectName(QStringLiteral("CommonToolButton"));
    connect(ui->m_btnAdd, &QToolButton::clicked, this, &CPointTourDialog::onAddPreset);
    connect(ui->m_btnRemove, &QToolButton::clicked, this, &CPointTourDialog::onRemovePreset);
    connect(ui->m_btnClear, &QToolButton::clicked, this, &CPointTourDialog::onClearPreset);
}

CPointTourDialog::~CPointTourDialog()
{
    delete ui;
}

void CPointTourDialog::initDlg(int nTour)
{
    ui->m_leCruise->setText(QString::number(nTour));
}

int CPointTourDialog::tourNumber() const
{
    return ui->m_leCruise->text().toInt();
}

int CPointTourDialog::presetNumber() const
{
    return ui->m_cmbPreset->currentText().toInt();
}

// toInt() gives 0 for an empty field, which is below the minimum, so onAddPreset refuses it.
int CPointTourDialog::stayTime() const
{
    return ui->m_leStayTime->text().toInt();
}

// The dialog only hands the command on; whoever sends it to the camera reports the outcome, so no
// toast here claims a success nobody checked.
void CPointTourDialog::onAddPreset()
{
    const int nStay = stayTime();
    // A stay of 5 passes and 4 is refused. Nothing is emitted on refusal, and the dialog stays
    // open with its input.
    if (nStay < kMinStayTime) {
        FancyMessageBox::showMessage(tr("Stay time must be more than 5 seconds"));
        return;
    }
    emit cruiseControl(PTZ_TOUR_ADD_PRESET, tourNumber(), presetNumber(), nStay);
}

// The stay time goes along unchecked, so a value too short for adding does not block a removal.
void CPointTourDialog::onRemovePreset()
{
    emit cruiseControl(PTZ_TOUR_DEL_PRESET, tourNumber(), presetNumber(), stayTime());
}

// Clearing concerns the whole cruise, so preset and stay time are sent as 0 whatever the form
// shows.
void CPointTourDialog::onClearPreset()
{
    emit cruiseControl(PTZ_TOUR_CLEAR, tourNumber(), 0, 0);
}

void CPointTourDialog::onBtnClose()
{
    close();
}

void CPointTourDialog::mousePressEvent(QMouseEvent* event)
{
    // Remembers where inside the dialog it was grabbed. Pressed at (500, 300) with the dialog at
    // (400, 200), the offset is (100, 100); moving the pointer to (520, 310) then puts the dialog
    // at (420, 210).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CPointTourDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CPointTourDialog::paintEvent(QPaintEvent* event)
{
    const int titleHeight = CMainIni::currentBoxDialogTitleHeight();
    QPainter painter(this);
    // The gradient runs over a fixed 65 pixels, so a lower title shows only its upper part and
    // does not reach the end colour.
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    const QRect title(1, 1, width() - 2, titleHeight);
    painter.fillRect(title, gradient);

    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, titleHeight, width() - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));
    painter.setOpacity(1);

    QFont font;
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(title, Qt::AlignCenter, windowTitle());
    // Ends the painter before the base class paints, since a widget can have only one active
    // painter at a time.
    painter.end();
    QDialog::paintEvent(event);
}

// Rebuilds the mask for each new size. The outline runs anticlockwise from the top edge, with a
// quarter circle in a box of 2r by 2r at each corner. Pixels left at color0 lie outside the window
// and neither show nor take clicks.
void CPointTourDialog::resizeEvent(QResizeEvent* event)
{
    const int r = CMainIni::currentBoxDialogTitleArcR();
    const int w = event->size().width();
    const int h = event->size().height();
    QBitmap mask(event->size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.moveTo(r, 0);
        path.arcTo(0, 0, 2 * r, 2 * r, 90, 90);
        path.lineTo(0, h - r);
        path.arcTo(0, h - 2 * r, 2 * r, 2 * r, 180, 90);
        path.lineTo(w - r, h);
        path.arcTo(w - 2 * r, h - 2 * r, 2 * r, 2 * r, 270, 90);
        path.lineTo(w, r);
        path.arcTo(w - 2 * r, 0, 2 * r, 2 * r, 0, 90);
        path.closeSubpath();
        painter.fillPath(path, Qt::color1);
    }
    setMask(mask);
    QDialog::resizeEvent(event);
}
