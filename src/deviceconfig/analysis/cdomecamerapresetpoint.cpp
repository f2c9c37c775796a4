#include "deviceconfig/analysis/cdomecamerapresetpoint.h"
#include "ui_cdomecamerapresetpoint.h"

#include "core/cpicturereader.h"
#include "widgets/cpicturespace.h"
#include "widgets/cregionalcoveragewidget.h"
#include "widgets/fancymessagebox.h"

#include <QPixmap>

#include <cstring>

CDomeCameraPresetPoint::CDomeCameraPresetPoint(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CDomeCameraPresetPoint)
{
    ui->setupUi(this);
    setDraggable(false); // placed once, never moved by the mouse
    std::memset(&m_coverInfo, 0, sizeof m_coverInfo);
    ui->gridLayout->setSpacing(10);
    ui->gridLayout->setContentsMargins(20, 45, 20, 20);
    ui->pushButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    setWindowTitle(tr("CDomeCameraPresetPoint"));
    // The picture's place is known before the first show: the areas are bounded by it.
    resize(661, 457);
    ui->gridLayout->activate();
    connect(this, &CDomeCameraPresetPoint::updateCapturePic, this, &CDomeCameraPresetPoint::getCapturePictureInfo);
    connect(ui->toolButtonAddReginMask, &QToolButton::clicked, this, &CDomeCameraPresetPoint::onAddReginMask);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CDomeCameraPresetPoint::onEnableCheckStatusChanged);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CDomeCameraPresetPoint::onSaveRegionMask);
}

CDomeCameraPresetPoint::~CDomeCameraPresetPoint()
{
    delete ui;
}

QRect CDomeCameraPresetPoint::getVideoArea() const
{
    return ui->labelPic->geometry();
}

CRegionalCoverageWidget* CDomeCameraPresetPoint::area(int i) const
{
    return i >= 0 && i < AreaCount ? m_areaWidgets[i] : nullptr;
}

void CDomeCameraPresetPoint::updataPresetPointInfo(const Tavu_BALLCAMERA_COVER_S* pCover)
{
    if (!pCover)
        return;
    m_coverInfo = *pCover;
    // The areas follow the record at once, so that an OK before the snapshot arrives never
    // stores the areas of an earlier opening.
    onShowRegionMask(m_coverInfo.nEnable == Used);
}

void CDomeCameraPresetPoint::onShowRegionMask(bool bShow)
{
    {
        QSignalBlocker block(ui->checkBoxEnable);
        ui->checkBoxEnable->setChecked(bShow);
    }
    ui->toolButtonAddReginMask->setEnabled(bShow);
    if (!bShow) {
        for (CRegionalCoverageWidget* w : m_areaWidgets)
            if (w)
                w->hide();
        return;
    }
    const QRect picture = getVideoArea();
    for (int i = 0; i < AreaCount; ++i) {
        if (!m_areaWidgets[i])
            m_areaWidgets[i] = new CRegionalCoverageWidget(picture, this, true);
        if (m_coverInfo.nAreaEnable[i] == Used) {
            const tagTavu_CoverRect& r = m_coverInfo.stArea[i];
            // Laid out from the record, each value cut toward zero to a whole pixel.
            m_areaWidgets[i]->setArea(CPictureSpace::toPixelRect(r.nX, r.nY, r.nWidth, r.nHeight, picture));
            m_areaWidgets[i]->show();
            m_areaWidgets[i]->raise();
        } else {
            m_areaWidgets[i]->hide();
        }
    }
}

void CDomeCameraPresetPoint::onEnableCheckStatusChanged(int nState)
{
    onShowRegionMask(nState != 0);
}

void CDomeCameraPresetPoint::getCapturePictureInfo(QString strPath)
{
    if (strPath.isEmpty())
        return;
    // The dome's snapshot is measured before it is decoded; one beyond the limits is refused with
    // a word, one that does not load leaves the dialog as it was.
    QString refusal;
    const QPixmap picture = QPixmap::fromImage(CPictureReader::read(strPath, &refusal));
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    if (picture.isNull())
        return;
    const QRect area = getVideoArea();
    ui->labelPic->setPixmap(picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    onShowRegionMask(m_coverInfo.nEnable == Used);
}

void CDomeCameraPresetPoint::onAddReginMask()
{
    const QRect picture = getVideoArea();
    for (CRegionalCoverageWidget* w : m_areaWidgets) {
        if (w && !w->isVisible()) {
            w->setArea(QRect(picture.x(), picture.y(), 60, 80));
            w->show();
            w->raise();
            return;
        }
    }
}

void CDomeCameraPresetPoint::onSaveRegionMask()
{
    if (!ui->checkBoxEnable->isChecked()) {
        m_coverInfo.nEnable = NotUsed;
    } else {
        m_coverInfo.nEnable = Used;
        const QRect picture = getVideoArea();
        for (int i = 0; i < AreaCount; ++i) {
            CRegionalCoverageWidget* w = m_areaWidgets[i];
            if (!w)
                continue;
            tagTavu_CoverRect& r = m_coverInfo.stArea[i];
            if (w->isVisible()) {
                m_coverInfo.nAreaEnable[i] = Used;
                // Picture to pixels and back both cut toward zero, so a value read back from its
                // pixel comes out smaller (100 shows at pixel 6, which reads back as 98). A value
                // whose pixel the area still has is kept as it came: an area not moved or resized
                // keeps its rectangle however often it is saved.
                const QRect shown = CPictureSpace::toPixelRect(r.nX, r.nY, r.nWidth, r.nHeight, picture);
                tagTavu_CoverRect read;
                CPictureSpace::toPictureRect(w->geometry(), picture, &read.nX, &read.nY, &read.nWidth, &read.nHeight);
                const QRect now = w->geometry();
                if (now.x() != shown.x())
                    r.nX = read.nX;
                if (now.y() != shown.y())
                    r.nY = read.nY;
                if (now.width() != shown.width())
                    r.nWidth = read.nWidth;
                if (now.height() != shown.height())
                    r.nHeight = read.nHeight;
            } else {
                m_coverInfo.nAreaEnable[i] = NotUsed;
                r = tagTavu_CoverRect{0, 0, 0, 0};
            }
        }
    }
    accept();
    emit savePresetPointInfo();
}
