/*
 * Lets the user set the plate detection area, the plate width limits and the province and city on
 * a private copy of the configuration. initPlateInfo copies the caller's structure in, and
 * getPlateInfo copies the stored state out. A drag over the snapshot first becomes m_pendingArea;
 * onSaveConfig moves it into pPlateCfg together with the checked inputs. A snapshot is loaded only
 * while the dialog is visible, so a path given earlier waits in strPicture for showEvent.
 */
#include "deviceconfig/plate/clprconfig.h"

#include "deviceconfig/plate/cplategeometry.h"
#include "deviceconfig/plate/cplateprefixtable.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/cpicturereader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <cstring>

namespace {

QToolButton* toolButton(const QString& strText, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(strText);
    CFixedSize::size({button}, 80, 35);
    return button;
}

} // namespace

CLPRConfig::CLPRConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Owned by the dialog and freed in the destructor. It is zeroed so that getPlateInfo gives
    // zeros when nothing was loaded. As it is filled and copied bytewise, the structure must stay
    // free of members that need a constructor.
    pPlateCfg = new tagTavu_PlateDetectCfg;
    std::memset(pPlateCfg, 0, sizeof *pPlateCfg);
    setObjectName(QStringLiteral("CLPRConfig"));
    resize(784, 564);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    // The window has no system frame and paintEvent draws the title on the dialog itself, so the
    // top margin of 40 keeps the controls clear of it.
    CFixedSize::margins(grid, 20, 40, 20, 20);

    auto* top = new QGridLayout;
    top->setSpacing(6);
    m_pLabelPicture = new QLabel(this);
    m_pLabelPicture->setObjectName(QStringLiteral("labelPicture"));
    // Starting size only: onUpdateCapturePic keeps the width of 540 and fits the height to the
    // snapshot.
    CFixedSize::size({m_pLabelPicture}, 540, 360);
    m_pLabelPicture->setStyleSheet(QStringLiteral("background-color: black;"));
    top->addWidget(m_pLabelPicture, 0, 0, Qt::AlignTop);

    auto* column = new QGridLayout;
    column->setSpacing(6);
    m_pEnable = new QCheckBox(tr("Enable"), this);
    m_pEnable->setObjectName(QStringLiteral("checkBoxEnable"));
    auto* provinceLabel = new QLabel(tr("Province Name"), this);
    m_pProvince = new QComboBox(this);
    m_pProvince->setObjectName(QStringLiteral("comboBoxProvinceName"));
    auto* cityLabel = new QLabel(tr("City Name"), this);
    m_pCity = new QComboBox(this);
    m_pCity->setObjectName(QStringLiteral("comboBoxCityName"));
    auto* prefixLabel = new QLabel(tr("License plate prefix"), this);
    m_pPrefix = new QLabel(this);
    m_pPrefix->setObjectName(QStringLiteral("labellabelLicensePlatePrefixShow"));
    m_pPlateTypeLabel = new QLabel(tr("License plate Type"), this);
    m_pPlateType = new QComboBox(this);
    m_pPlateType->setObjectName(QStringLiteral("comboBoxlabelLicensePlateType"));
    auto* maxLabel = new QLabel(tr("Max Width"), this);
    m_pMaxWidth = new QLineEdit(this);
    m_pMaxWidth->setObjectName(QStringLiteral("lineEditMaxWidth"));
    auto* minLabel = new QLabel(tr("Min Width"), this);
    m_pMinWidth = new QLineEdit(this);
    m_pMinWidth->setObjectName(QStringLiteral("lineEditMinWidth"));
    provinceLabel->setObjectName(QStringLiteral("labelProvince"));
    cityLabel->setObjectName(QStringLiteral("label_2"));
    prefixLabel->setObjectName(QStringLiteral("labelLicensePlatePrefix"));
    m_pPlateTypeLabel->setObjectName(QStringLiteral("labellabelLicensePlateType"));
    maxLabel->setObjectName(QStringLiteral("label"));
    minLabel->setObjectName(QStringLiteral("label_3"));
    CFixedSize::size({provinceLabel, m_pProvince, cityLabel, m_pCity, prefixLabel, m_pPrefix, m_pPlateType, maxLabel,
                      m_pMaxWidth, m_pMinWidth},
                     160, 25);
    for (QLabel* label : {m_pPlateTypeLabel, minLabel}) {
        label->setMinimumSize(80, 25);
        label->setMaximumSize(160, 25);
    }
    m_pEnable->setMinimumHeight(25);
    // The order of this list is the order on the screen, one widget per row.
    int row = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pEnable, provinceLabel, m_pProvince, cityLabel, m_pCity,
                                                      prefixLabel, m_pPrefix, m_pPlateTypeLabel, m_pPlateType,
                                                      maxLabel, m_pMaxWidth, minLabel, m_pMinWidth})
        column->addWidget(w, row++, 0);
    // row is 13 here, one past the last widget, so an empty row takes the spare height and the
    // controls stay together at the top.
    column->setRowStretch(row, 1);
    top->addLayout(column, 0, 1);
    grid->addLayout(top, 0, 0);
    grid->setRowStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    m_pApply = toolButton(tr("Apply"), this);
    m_pApply->setObjectName(QStringLiteral("toolButtonApply"));
    m_pOK = toolButton(tr("OK"), this);
    m_pOK->setObjectName(QStringLiteral("toolButtonOK"));
    m_pCancel = toolButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    buttons->addStretch(1);
    buttons->addWidget(m_pApply);
    buttons->addWidget(m_pOK);
    buttons->addWidget(m_pCancel);
    buttons->addStretch(1);
    grid->addLayout(buttons, 2, 0);

    setWindowTitle(tr("Plate Area and Config"));
    // The table works on these two boxes and the label, so they have to exist before it is
    // created.
    pProvinceTable = new CPlatePrefixTable(m_pProvince, m_pCity, m_pPrefix, this);
    // These widths stand only until loadInputs replaces them with the values of a configuration.
    m_pMaxWidth->setText(QStringLiteral("%1").arg(160));
    m_pMinWidth->setText(QStringLiteral("%1").arg(100));

    m_pEnable->hide();
    m_pPlateTypeLabel->hide();
    m_pPlateType->hide();
    m_pApply->hide();

    connect(m_pOK, &QToolButton::clicked, this, &CLPRConfig::onOK);
    connect(m_pCancel, &QToolButton::clicked, this, &CLPRConfig::onCancel);
    connect(m_pApply, &QToolButton::clicked, this, &CLPRConfig::onApply);
    connect(m_pEnable, &QCheckBox::stateChanged, this, &CLPRConfig::onStateChanged);
}

CLPRConfig::~CLPRConfig()
{
    if (nTimerId != 0)
        killTimer(nTimerId);
    delete pPlateCfg;
}

// Takes a copy, so the caller's structure is not needed afterwards. A null pCfg keeps the present
// settings and changes only the picture. The return value is 1 in either case.
int CLPRConfig::initPlateInfo(tagTavu_PlateDetectCfg* pCfg, QString strPath)
{
    if (pCfg) {
        std::memcpy(pPlateCfg, pCfg, sizeof *pPlateCfg);
        // A drag not yet saved belongs to the previous configuration; kept, it would overwrite the
        // new area at the next save.
        m_pendingArea = QRect();
        loadInputs();
    }
    // Stored before the load is tried, because onUpdateCapturePic does nothing while the dialog is
    // hidden and showEvent then picks the path up from here.
    strPicture = strPath;
    if (!strPath.isEmpty())
        onUpdateCapturePic(strPath);
    return 1;
}

// Gives only what onSaveConfig or initPlateInfo has stored; text typed but not saved is not
// included. A null pCfg is skipped, and the result is still 1.
int CLPRConfig::getPlateInfo(tagTavu_PlateDetectCfg* pCfg)
{
    if (pCfg)
        std::memcpy(pCfg, pPlateCfg, sizeof *pPlateCfg);
    return 1;
}

int CLPRConfig::setCurrentIndexByItemData(QComboBox* pBox, int nValue)
{
    return CPlatePrefixTable::setCurrentIndexByItemData(pBox, nValue);
}

int CLPRConfig::getCurrentIndexByItemData(QComboBox* pBox)
{
    return CPlatePrefixTable::getCurrentIndexByItemData(pBox);
}

void CLPRConfig::onCurrentProvinecNameChanged(int nIndex)
{
    pProvinceTable->onCurrentProvinecNameChanged(nIndex);
}

void CLPRConfig::onCurrentCityNameChanged(int nIndex)
{
    pProvinceTable->onCurrentCityNameChanged(nIndex);
}

// The way from pPlateCfg to the inputs, the reverse of onSaveConfig. It overwrites whatever was
// typed and not saved.
void CLPRConfig::loadInputs()
{
    m_pMinWidth->setText(QStringLiteral("%1").arg(pPlateCfg->nMinPlateWidth));
    m_pMaxWidth->setText(QStringLiteral("%1").arg(pPlateCfg->nMaxPlateWidth));
    pProvinceTable->restore(pPlateCfg->nProvince, pPlateCfg->nCity);
}

void CLPRConfig::onDarwRect(QPoint, QPoint, bool)
{
    // The one place where the drag and the stored rectangle reach the screen; the snapshot is shown
    // without an outline.
}

// Converts the stored area to pixels of the picture, x and width by the label's width, y and
// height by its height. It therefore has to run again whenever the label changes size. The points
// are relative to the label, and timerEvent uses them while no drag is under way.
void CLPRConfig::showStoredRect()
{
    const QRect g = m_pLabelPicture->geometry();
    const int x = CPlateGeometry::toPixel(pPlateCfg->nAreaX, g.width());
    const int y = CPlateGeometry::toPixel(pPlateCfg->nAreaY, g.height());
    const int w = CPlateGeometry::toPixel(pPlateCfg->nAreaWidth, g.width());
    const int h = CPlateGeometry::toPixel(pPlateCfg->nAreaHeight, g.height());
    ptRectTopLeft = QPoint(x, y);
    ptRectBottomRight = QPoint(x + w, y + h);
    onDarwRect(ptRectTopLeft, ptRectBottomRight, true);
}

// An id of 0 means that no timer runs. The test matters because each new picture or configuration
// comes through here, and a second timer would lose the id that the destructor needs.
void CLPRConfig::startTimerOnce()
{
    if (nTimerId == 0)
        nTimerId = startTimer(10, Qt::CoarseTimer);
}

// A path passed while the dialog is hidden is not kept here; showEvent loads the one in
// strPicture.
void CLPRConfig::onUpdateCapturePic(QString strPath)
{
    if (!isVisible())
        return;
    QString refusal;
    const QImage image = CPictureReader::read(strPath, &refusal);
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    const int width = m_pLabelPicture->width();
    // A snapshot that cannot be read keeps the picture area as it is, black.
    if (!image.isNull() && image.width() > 0) {
        // The width stays and the height follows the image's proportions: a 1920 x 1080 snapshot
        // at width 540 gives 540 * 0.5625 = 303.75, cut to 303. The lower limit of 1 below keeps a
        // very flat image from giving a label without height.
        const int height = int(float(width) * (float(image.height()) / float(image.width())));
        m_pLabelPicture->setFixedSize(width, std::max(1, height));
        // The label already has the image's proportions, so ignoring the aspect ratio distorts by
        // no more than the rounding.
        m_pLabelPicture->setPixmap(QPixmap::fromImage(image).scaled(m_pLabelPicture->size(), Qt::IgnoreAspectRatio,
                                                                    Qt::FastTransformation));
    } else {
        m_pLabelPicture->clear();
    }
    bPictureShown = true;
    // Has to follow the resizing above, as the pixel position depends on the label's new height.
    showStoredRect();
    startTimerOnce();
}

void CLPRConfig::onUpdateConfig(int, long, int, char*, int)
{
    loadInputs();
    showStoredRect();
    startTimerOnce();
}

// Moves the dragged area and the inputs into pPlateCfg. It returns false when the widths are
// refused; widths, province and city then keep their stored values.
bool CLPRConfig::onSaveConfig()
{
    // The dragged rectangle is kept whether or not the widths hold.
    if (m_pendingArea.isValid()) {
        pPlateCfg->nAreaX = m_pendingArea.x();
        pPlateCfg->nAreaY = m_pendingArea.y();
        pPlateCfg->nAreaWidth = m_pendingArea.width();
        pPlateCfg->nAreaHeight = m_pendingArea.height();
        // An empty QRect is not valid and so means that no new drag is waiting; the next save
        // leaves the area alone.
        m_pendingArea = QRect();
    }
    int max = 0;
    int min = 0;
    // Checked before the four fields below are written, so either all of them are stored or none.
    if (!CPlateGeometry::readWidths(m_pMaxWidth, m_pMinWidth, &max, &min, CPlateGeometry::EqualWidthsPass)) {
        FancyMessageBox::showMessage(CPlateGeometry::widthRefusal());
        return false;
    }
    // Both start from the stored values, so one that store leaves untouched is written back
    // unchanged.
    int province = pPlateCfg->nProvince;
    int city = pPlateCfg->nCity;
    pProvinceTable->store(&province, &city);
    pPlateCfg->nMaxPlateWidth = max;
    pPlateCfg->nMinPlateWidth = min;
    pPlateCfg->nProvince = province;
    pPlateCfg->nCity = city;
    return true;
}

void CLPRConfig::onOK()
{
    // Refused widths are told by the toast; the dialog closes all the same.
    onSaveConfig();
    accept();
}

void CLPRConfig::onApply()
{
    onSaveConfig();
}

void CLPRConfig::onCancel()
{
    // Closes without storing the inputs; a rectangle dragged since the last OK is dropped.
    m_pendingArea = QRect();
    // Ends with accept just as onOK does, so the dialog's result code does not tell the two apart.
    // After a cancel, getPlateInfo returns the state last stored.
    accept();
}

// Qt sends 0 for unchecked, 1 for partially checked and 2 for checked; both non-zero states enable
// the controls.
void CLPRConfig::onStateChanged(int nState)
{
    const bool enabled = nState > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pCity, m_pPlateType, m_pProvince, m_pMaxWidth, m_pMinWidth,
                                                      m_pLabelPicture, m_pPrefix})
        w->setEnabled(enabled);
}

// Takes a point in dialog coordinates, as geometry is relative to the parent. Both ends count: a
// picture at x 20 with width 540 accepts 20 to 560.
bool CLPRConfig::IsInLabelPicture(QPoint p)
{
    const QRect g = m_pLabelPicture->geometry();
    return g.x() <= p.x() && p.x() <= g.x() + g.width() && g.y() <= p.y() && p.y() <= g.y() + g.height();
}

// Expects points relative to the label and turns them into an area in the units of the
// configuration. The result waits in m_pendingArea until onSaveConfig. A label without width or
// height gives false and leaves the earlier pending area in place.
bool CLPRConfig::SaveCheckRect(QPoint a, QPoint b)
{
    const QRect g = m_pLabelPicture->geometry();
    if (g.width() <= 0 || g.height() <= 0)
        return false;
    m_pendingArea = CPlateGeometry::areaOf(a, b, g.width(), g.height());
    return true;
}

void CLPRConfig::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The anchor of the drag, in dialog coordinates like ptCurrent; both are mapped to the label
    // only when they are used.
    ptLast = event->pos();
    if (!bPressed && IsInLabelPicture(ptLast)) {
        bPressed = true;
        // (0, 0) marks a drag whose pointer has not moved yet; mouseReleaseEvent and timerEvent
        // both test for it.
        ptCurrent = QPoint(0, 0);
    }
}

void CLPRConfig::mouseMoveEvent(QMouseEvent* event)
{
    if (!bPressed)
        return;
    QPoint p = event->pos();
    // The limits are the dialog's size from resizeEvent, not the picture's. Doubling the halved
    // size drops an odd pixel: 785 gives 392 and so a limit of 784.
    p.setX(std::clamp(p.x(), 0, 2 * nHalfWidth));
    p.setY(std::clamp(p.y(), 0, 2 * nHalfHeight));
    ptCurrent = p;
    QDialog::mouseMoveEvent(event);
}

void CLPRConfig::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && bPressed) {
        // Both ends go from dialog to label coordinates: with the label at (20, 40), the point
        // (120, 140) becomes (100, 100).
        const QPoint a = m_pLabelPicture->mapFromParent(ptLast);
        const QPoint b = m_pLabelPicture->mapFromParent(ptCurrent);
        // A release that moved less than 5 pixels both ways stores nothing and leaves the drag
        // under way: the next left press anywhere only moves its anchor.
        if (ptCurrent == QPoint(0, 0) || (std::abs(a.x() - b.x()) < 5 && std::abs(a.y() - b.y()) < 5))
            return;
        SaveCheckRect(a, b);
        ptLast = ptCurrent = QPoint(0, 0);
        // Both corners become the same point, the dialog's origin seen from the label, so
        // timerEvent passes on a rectangle without extent until showStoredRect sets the corners
        // again.
        ptRectTopLeft = ptRectBottomRight = m_pLabelPicture->mapFromParent(QPoint(0, 0));
        onDarwRect(ptRectTopLeft, ptRectBottomRight, true);
        bPressed = false;
    }
    QDialog::mouseReleaseEvent(event);
}

void CLPRConfig::timerEvent(QTimerEvent* event)
{
    // During a drag the live corners are passed on, otherwise the last stored ones. Both
    // coordinates must be above 0, so a pointer held at the left or top edge of the dialog counts
    // as not moved.
    if (bPressed && ptCurrent.x() > 0 && ptCurrent.y() > 0)
        onDarwRect(m_pLabelPicture->mapFromParent(ptLast), m_pLabelPicture->mapFromParent(ptCurrent), true);
    else
        onDarwRect(ptRectTopLeft, ptRectBottomRight, false);
    QDialog::timerEvent(event);
}

void CLPRConfig::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CLPRConfig::resizeEvent(QResizeEvent* event)
{
    // mouseMoveEvent takes its limits from these halves, so they must follow each change of size.
    // The mask below is fitted to the new size for the same reason.
    nHalfWidth = event->size().width() / 2;
    nHalfHeight = event->size().height() / 2;
    showStoredRect();
    CBoxDialogLook::applyMask(this, event->size());
    QDialog::resizeEvent(event);
}

void CLPRConfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    bPictureShown = false;
    // Qt marks a widget visible before it delivers this event, so the isVisible test in
    // onUpdateCapturePic passes. The snapshot is read again at each show.
    if (!strPicture.isEmpty())
        onUpdateCapturePic(strPicture);
}
