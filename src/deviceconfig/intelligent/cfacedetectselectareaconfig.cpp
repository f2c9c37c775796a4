#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"

#include "core/cmainini.h"
#include "widgets/cboxdialoglook.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

const int kFaceAreaPicture = 8192;
const int kMinDrag = 5;

} // namespace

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
    m_pPicture->setMinimumSize(scaled(640), scaled(360));
    grid->addWidget(m_pPicture, 0, 0, 1, 4);
    grid->addItem(new QSpacerItem(238, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_pOk = new QToolButton(this);
    m_pOk->setObjectName(QStringLiteral("CommonToolButton"));
    m_pOk->setText(tr("OK"));
    m_pOk->setMinimumSize(80, 30);
    grid->addWidget(m_pOk, 1, 1);
    m_pCancel = new QToolButton(this);
    m_pCancel->setObjectName(QStringLiteral("CommonToolButton"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setMinimumSize(80, 30);
    grid->addWidget(m_pCancel, 1, 2);
    grid->addItem(new QSpacerItem(237, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    connect(m_pOk, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CFaceDetectSelectAreaConfig::onCancel);
}

void CFaceDetectSelectAreaConfig::initFaceInfo(const tagTavu_FaceRect* pRect, const QString& strPicture)
{
    if (pRect)
        m_rect = *pRect;
    m_opened = m_rect;
    m_strPicture = strPicture;
    if (!strPicture.isEmpty())
        onUpdateCapturePic(strPicture);
    update();
}

void CFaceDetectSelectAreaConfig::getFaceInfo(tagTavu_FaceRect* pRect) const
{
    if (pRect)
        *pRect = m_rect;
}

void CFaceDetectSelectAreaConfig::onUpdateCapturePic(const QString& strPicture)
{
    m_strPicture = strPicture;
    // A picture that does not load, or is refused for its size, leaves the label as it is.
    QString refusal;
    const QPixmap picture = QPixmap::fromImage(CPictureReader::read(strPicture, &refusal));
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    m_picture = picture;
    const int w = std::max(1, m_pPicture->width());
    const int h = std::max(1, int(float(w) * float(picture.height()) / float(picture.width())));
    m_pPicture->setFixedSize(w, h);
    update();
}

QRect CFaceDetectSelectAreaConfig::shownRect() const
{
    const int w = m_pPicture->width();
    const int h = m_pPicture->height();
    const auto px = [](int v, int size) { return int(qint64(v) * size / kFaceAreaPicture); };
    return QRect(px(m_rect.nX, w), px(m_rect.nY, h), px(m_rect.nWidth, w), px(m_rect.nHeight, h));
}

bool CFaceDetectSelectAreaConfig::isInLabelPicture(const QPoint& pt) const
{
    const QRect g = m_pPicture->geometry();
    return pt.x() >= g.left() && pt.x() <= g.left() + g.width() && pt.y() >= g.top() && pt.y() <= g.top() + g.height();
}

bool CFaceDetectSelectAreaConfig::saveCheckRect(const QPoint& a, const QPoint& b)
{
    if (std::abs(b.x() - a.x()) < kMinDrag && std::abs(b.y() - a.y()) < kMinDrag)
        return false;
    const QRect g = m_pPicture->geometry();
    const int w = std::max(1, g.width());
    const int h = std::max(1, g.height());
    // Either drag direction gives the same rectangle: left and top are the smaller ends, the size
    // is positive; both ends are kept on the picture.
    const auto clampX = [&](int x) { return std::max(0, std::min(x - g.left(), w)); };
    const auto clampY = [&](int y) { return std::max(0, std::min(y - g.top(), h)); };
    const int x1 = std::min(clampX(a.x()), clampX(b.x()));
    const int x2 = std::max(clampX(a.x()), clampX(b.x()));
    const int y1 = std::min(clampY(a.y()), clampY(b.y()));
    const int y2 = std::max(clampY(a.y()), clampY(b.y()));
    m_rect.nX = int(qint64(x1) * kFaceAreaPicture / w);
    m_rect.nY = int(qint64(y1) * kFaceAreaPicture / h);
    m_rect.nWidth = int(qint64(x2 - x1) * kFaceAreaPicture / w);
    m_rect.nHeight = int(qint64(y2 - y1) * kFaceAreaPicture / h);
    return true;
}

void CFaceDetectSelectAreaConfig::onOK()
{
    accept();
}

void CFaceDetectSelectAreaConfig::onCancel()
{
    m_rect = m_opened;
    reject();
}

void CFaceDetectSelectAreaConfig::showEvent(QShowEvent* event)
{
    m_opened = m_rect;
    if (!m_strPicture.isEmpty() && m_picture.isNull())
        onUpdateCapturePic(m_strPicture);
    QDialog::showEvent(event);
}

void CFaceDetectSelectAreaConfig::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QPainter painter(this);
    const QRect g = m_pPicture->geometry();
    if (!m_picture.isNull() && !m_strPicture.isEmpty())
        painter.drawPixmap(g, m_picture);
    painter.setPen(QPen(Qt::green, 2));
    if (m_bPressed) {
        painter.drawRect(QRect(m_ptPress, m_ptCurrent).normalized());
    } else {
        painter.drawRect(shownRect().translated(g.topLeft()));
    }
    QDialog::paintEvent(event);
}

void CFaceDetectSelectAreaConfig::resizeEvent(QResizeEvent* event)
{
    CBoxDialogLook::applyMask(this, size());
    QDialog::resizeEvent(event);
}

void CFaceDetectSelectAreaConfig::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isInLabelPicture(event->pos())) {
        m_bPressed = true;
        m_ptPress = event->pos();
        m_ptCurrent = event->pos();
    } else {
        m_bDragging = true;
        CBoxDialogLook::pressed(this, event, &m_dragOffset);
    }
    QDialog::mousePressEvent(event);
}

void CFaceDetectSelectAreaConfig::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        m_ptCurrent = event->pos();
        update();
    } else if (m_bDragging) {
        CBoxDialogLook::moved(this, event, m_dragOffset);
    }
    QDialog::mouseMoveEvent(event);
}

void CFaceDetectSelectAreaConfig::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed && event->button() == Qt::LeftButton) {
        m_bPressed = false;
        saveCheckRect(m_ptPress, event->pos());
        update();
    }
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}
