/*
 * Takes a drag in dialog coordinates, maps it to the picture label on release and stores it in
 * picture units in pFaceRect, the copy that initFaceInfo fills and getFaceInfo hands back. The
 * snapshot path may come before the dialog is visible: it is kept in strPicture, and showEvent
 * loads the picture then. Loading resizes the label, so pixel positions are worked out again from
 * the stored units. ptLast and ptCurrent hold the running drag, ptRectTopLeft and
 * ptRectBottomRight the points handed to the drawing hook between drags.
 */
#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"

#include "core/cpicturereader.h"
#include "deviceconfig/plate/cplategeometry.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

// The window has no frame of its own, so paintEvent paints the title; the layout's top margin of
// 40 keeps the picture below it.
CFaceDetectSelectAreaConfig::CFaceDetectSelectAreaConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BoxDialog_CFaceDetectSelectAreaConfig"));
    setWindowTitle(tr("CFaceDetectSelectAreaConfig"));
    resize(711, 476);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(0, 40, 0, 10);
    m_pPicture = new QLabel(this);
    m_pPicture->setObjectName(QStringLiteral("labelArea"));
    grid->addWidget(m_pPicture, 0, 0, 1, 4);
    // The expanding spacers in columns 0 and 3 keep the two buttons together in the middle at any
    // width.
    grid->addItem(new QSpacerItem(238, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_pOk = new QToolButton(this);
    m_pOk->setObjectName(QStringLiteral("toolButtonOK"));
    m_pOk->setText(tr("OK"));
    m_pOk->setMinimumSize(80, 30);
    grid->addWidget(m_pOk, 1, 1);
    m_pCancel = new QToolButton(this);
    m_pCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setMinimumSize(80, 30);
    grid->addWidget(m_pCancel, 1, 2);
    grid->addItem(new QSpacerItem(237, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    connect(m_pOk, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onCancel);
}

CFaceDetectSelectAreaConfig::~CFaceDetectSelectAreaConfig()
{
    if (nTimerId != 0)
        killTimer(nTimerId);
}

void CFaceDetectSelectAreaConfig::initFaceInfo(const tagTavu_FaceRect* pRect, const QString& strPath)
{
    // The rectangle is copied, so a drag never touches the caller's record; that changes only when
    // the caller passes it to getFaceInfo.
    if (pRect)
        pFaceRect = *pRect;
    strPicture = strPath;
    // While the dialog is hidden this call returns at once, and showEvent loads the path kept
    // above; on a visible dialog the picture changes right away.
    if (!strPath.isEmpty())
        onUpdateCapturePic(strPath);
}

void CFaceDetectSelectAreaConfig::getFaceInfo(tagTavu_FaceRect* pRect) const
{
    if (pRect)
        *pRect = pFaceRect;
}

void CFaceDetectSelectAreaConfig::onDarwRect(QPoint, QPoint, bool)
{
    // The one place where the drag and the stored rectangle reach the screen; the snapshot is shown
    // without an outline.
}

void CFaceDetectSelectAreaConfig::showStoredRect()
{
    // Pixel positions follow the label's present size, so this has to run again after each change
    // of that size.
    const QRect g = m_pPicture->geometry();
    const int x = CPlateGeometry::toPixel(pFaceRect.nX, g.width());
    const int y = CPlateGeometry::toPixel(pFaceRect.nY, g.height());
    const int w = CPlateGeometry::toPixel(pFaceRect.nWidth, g.width());
    const int h = CPlateGeometry::toPixel(pFaceRect.nHeight, g.height());
    ptRectTopLeft = QPoint(x, y);
    ptRectBottomRight = QPoint(x + w, y + h);
    onDarwRect(ptRectTopLeft, ptRectBottomRight, true);
}

void CFaceDetectSelectAreaConfig::onUpdateCapturePic(QString strPath)
{
    if (!isVisible())
        return;
    QString refusal;
    const QImage image = CPictureReader::read(strPath, &refusal);
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    // A snapshot that cannot be read leaves the picture label as it is.
    if (!image.isNull() && image.width() > 0) {
        const int width = m_pPicture->width();
        // The width stays and the height follows the picture's proportions, the fraction cut off:
        // a 1920 x 1080 snapshot in a label 711 wide gives 711 * 0.5625 = 399.9, so 399. The lower
        // limit of 1 below keeps a very flat picture from giving a height of 0.
        const int height = int(float(width) * (float(image.height()) / float(image.width())));
        m_pPicture->setFixedSize(width, std::max(1, height));
        m_pPicture->setPixmap(
            QPixmap::fromImage(image).scaled(m_pPicture->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    bPictureShown = true;
    // Comes after the label has its new size, because the stored rectangle is scaled by the
    // label's geometry.
    showStoredRect();
    // Later pictures reuse the running timer; a second startTimer would lose the id that the
    // destructor needs.
    if (nTimerId == 0)
        nTimerId = startTimer(10, Qt::CoarseTimer);
}

bool CFaceDetectSelectAreaConfig::IsInLabelPicture(QPoint p)
{
    // The label is a direct child, so its geometry and p are both in dialog coordinates; points on
    // the edges count as inside.
    const QRect g = m_pPicture->geometry();
    return g.x() <= p.x() && p.x() <= g.x() + g.width() && g.y() <= p.y() && p.y() <= g.y() + g.height();
}

bool CFaceDetectSelectAreaConfig::SaveCheckRect(QPoint a, QPoint b)
{
    const QRect g = m_pPicture->geometry();
    // A label without width or height offers no scale to convert by: the stored rectangle stays
    // and the caller gets false.
    if (g.width() <= 0 || g.height() <= 0)
        return false;
    const QRect area = CPlateGeometry::areaOf(a, b, g.width(), g.height());
    pFaceRect.nX = area.x();
    pFaceRect.nY = area.y();
    pFaceRect.nWidth = area.width();
    pFaceRect.nHeight = area.height();
    return true;
}

void CFaceDetectSelectAreaConfig::onOK()
{
    accept();
}

void CFaceDetectSelectAreaConfig::onCancel()
{
    // A rectangle dragged since the dialog was shown is not kept.
    pFaceRect = m_opened;
    // Both buttons end in accept(), so the result of exec() does not tell them apart; only the
    // rectangle left in pFaceRect does.
    accept();
}

void CFaceDetectSelectAreaConfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Taken on showing, before the operator can drag, so that onCancel has the untouched rectangle
    // to go back to.
    m_opened = pFaceRect;
    bPictureShown = false;
    if (!strPicture.isEmpty())
        onUpdateCapturePic(strPicture);
}

void CFaceDetectSelectAreaConfig::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CFaceDetectSelectAreaConfig::resizeEvent(QResizeEvent* event)
{
    nHalfWidth = event->size().width() / 2;
    nHalfHeight = event->size().height() / 2;
    showStoredRect();
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CFaceDetectSelectAreaConfig::timerEvent(QTimerEvent* event)
{
    // A ptCurrent of (0, 0) means that the mouse has not moved since the press, so there is no
    // drag to hand on yet. The drag points are mapped to the label first, as the stored points
    // already are label coordinates.
    if (bPressed && ptCurrent.x() > 0 && ptCurrent.y() > 0)
        onDarwRect(m_pPicture->mapFromParent(ptLast), m_pPicture->mapFromParent(ptCurrent), true);
    else
        onDarwRect(ptRectTopLeft, ptRectBottomRight, false);
    QDialog::timerEvent(event);
}

void CFaceDetectSelectAreaConfig::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    ptLast = event->pos();
    // Only a press on the picture starts a drag. When a short release has left one under way, the
    // new press merely moves its start point.
    if (!bPressed && IsInLabelPicture(ptLast)) {
        bPressed = true;
        ptCurrent = QPoint(0, 0);
    }
}

void CFaceDetectSelectAreaConfig::mouseMoveEvent(QMouseEvent* event)
{
    if (!bPressed)
        return;
    QPoint p = event->pos();
    // The limit is the dialog, not the label, and the halves are whole numbers: a width of 711
    // gives 2 * 355 = 710, a height of 476 gives 2 * 238 = 476.
    p.setX(std::clamp(p.x(), 0, 2 * nHalfWidth));
    p.setY(std::clamp(p.y(), 0, 2 * nHalfHeight));
    ptCurrent = p;
    QDialog::mouseMoveEvent(event);
}

void CFaceDetectSelectAreaConfig::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && bPressed) {
        // Both ends go into label coordinates, which SaveCheckRect expects. A drag of 3 by 40
        // pixels is stored, since only one axis is below 5.
        const QPoint a = m_pPicture->mapFromParent(ptLast);
        const QPoint b = m_pPicture->mapFromParent(ptCurrent);
        // A release that moved less than 5 pixels both ways stores nothing and leaves the drag
        // under way.
        if (ptCurrent == QPoint(0, 0) || (std::abs(a.x() - b.x()) < 5 && std::abs(a.y() - b.y()) < 5))
            return;
        SaveCheckRect(a, b);
        ptLast = ptCurrent = QPoint(0, 0);
        // Both corners get the same point, so the hook receives an empty rectangle; the stored one
        // in pFaceRect is not affected.
        ptRectTopLeft = ptRectBottomRight = m_pPicture->mapFromParent(QPoint(0, 0));
        onDarwRect(ptRectTopLeft, ptRectBottomRight, true);
        bPressed = false;
    }
    QDialog::mouseReleaseEvent(event);
}
