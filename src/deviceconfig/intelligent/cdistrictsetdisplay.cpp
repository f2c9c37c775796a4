#include "deviceconfig/intelligent/cdistrictsetdisplay.h"
#include "ui_cdistrictsetdisplay.h"

#include "core/cmainini.h"
#include "deviceconfig/intelligent/ccoverarea.h"
#include "widgets/cboxdialoglook.h"
#include "widgets/cfixedsize.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace {

const int kDistrictPicture = 8192;

// Labels of the first three spaces: left, middle, right.
const char* const kLabels[3] = {"\u5de6", "\u4e2d", "\u53f3"};

} // namespace

CDistrictSetDisplay::CDistrictSetDisplay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CDistrictSetDisplay)
{
    ui->setupUi(this);
    limitUi();
    setWindowTitle(tr("Regional Settings"));
    for (int i = 1; i <= MaxArea; ++i)
        ui->comboBox->addItem(QString::number(i));
    ui->comboBox->setCurrentIndex(0);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDistrictSetDisplay::onShowNumChange);
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    connect(ui->btnCancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(ui->btnOK, &QToolButton::clicked, this, &CDistrictSetDisplay::onOK);
}

CDistrictSetDisplay::~CDistrictSetDisplay()
{
    delete ui;
}

void CDistrictSetDisplay::limitUi()
{
    setFixedSize(scaled(660), scaled(470));
    CFixedSize::margins(ui->gridLayout, 10, 40, 10, 10);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->labelPicture}, 630, 360);
    CFixedSize::size({ui->comboBox}, 80, 22);
    CFixedSize::size({ui->btnOK, ui->btnCancel}, 75, 25);
}

QRect CDistrictSetDisplay::getVideoArea() const
{
    // Laid out before it is shown, so that spaces are placed where the picture will be.
    if (ui->labelPicture->geometry().left() == 0 && layout())
        layout()->activate();
    const QRect g = ui->labelPicture->geometry();
    if (g.left() != 0)
        return g;
    // Before the layout has placed the label: where it puts it.
    return QRect(scaled(10), scaled(40), scaled(630), scaled(360));
}

QRect CDistrictSetDisplay::toScreen(const tagTavu_FaceRect& a, const QRect& v)
{
    const auto map = [](int value, int size) { return int(qint64(value) * size / double(kDistrictPicture)); };
    return QRect(v.left() + map(a.nX, v.width()), v.top() + map(a.nY, v.height()), map(a.nWidth, v.width()),
                 map(a.nHeight, v.height()));
}

tagTavu_FaceRect CDistrictSetDisplay::toPicture(const QRect& g, const QRect& v)
{
    const int w = std::max(1, v.width());
    const int h = std::max(1, v.height());
    tagTavu_FaceRect a;
    a.nX = int(qint64(g.left() - v.left()) * kDistrictPicture / w);
    a.nY = int(qint64(g.top() - v.top()) * kDistrictPicture / h);
    a.nWidth = int(qint64(g.width()) * kDistrictPicture / w);
    a.nHeight = int(qint64(g.height()) * kDistrictPicture / h);
    return a;
}

CCoverArea* CDistrictSetDisplay::ensureArea(int k, const QString& strLabel)
{
    if (!m_pArea[k])
        m_pArea[k] = new CCoverArea(getVideoArea(), this, strLabel);
    return m_pArea[k];
}

int CDistrictSetDisplay::initPlateInfo(const tagTavu_PgsDetectParam* pConfig, const QString& strImage)
{
    if (pConfig)
        m_param = *pConfig;
    const QRect v = getVideoArea();
    for (int k = 0; k < MaxArea; ++k) {
        CCoverArea* a = ensureArea(k, k < 3 ? QString::fromUtf8(kLabels[k]) : QString());
        a->setArea(toScreen(m_param.stArea[k], v));
    }
    // A stored count beyond the seven spaces shows them all.
    const int count = std::max(0, std::min(m_param.nAreaNum, int(MaxArea)));
    {
        QSignalBlocker block(ui->comboBox);
        ui->comboBox->setCurrentIndex(count - 1);
    }
    onShowNumChange(count - 1);
    m_strImage = strImage;
    if (!strImage.isEmpty())
        onUpdateCapturePic(strImage);
    return 1;
}

int CDistrictSetDisplay::getPlateInfo(tagTavu_PgsDetectParam* pConfig) const
{
    if (pConfig)
        *pConfig = m_param;
    return 1;
}

void CDistrictSetDisplay::onUpdateCapturePic(const QString& strImage)
{
    // The label keeps the video area's size, so that spaces are placed and read back against the
    // same area; a file that does not load, or is refused for its size, leaves the area empty.
    QString refusal;
    const QPixmap picture = QPixmap::fromImage(CPictureReader::read(strImage, &refusal));
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    if (picture.isNull()) {
        ui->labelPicture->clear();
        return;
    }
    const QSize size = ui->labelPicture->size();
    ui->labelPicture->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CDistrictSetDisplay::onShowNumChange(int nIndex)
{
    for (int k = 0; k < MaxArea; ++k)
        ensureArea(k, QString())->setVisible(k <= nIndex);
}

void CDistrictSetDisplay::onOK()
{
    const QRect v = getVideoArea();
    m_param.nAreaNum = ui->comboBox->currentIndex() + 1;
    for (int k = 0; k < m_param.nAreaNum && k < MaxArea; ++k) {
        // Both ways the mapping cuts toward zero, so a value read back from its pixel comes out
        // smaller; a value whose pixel the rectangle still has is kept as stored, and a space
        // left untouched keeps its rectangle however often it is saved.
        tagTavu_FaceRect& stored = m_param.stArea[k];
        const QRect shown = toScreen(stored, v);
        const QRect now = m_pArea[k]->geometry();
        const tagTavu_FaceRect read = toPicture(now, v);
        if (now.left() != shown.left())
            stored.nX = read.nX;
        if (now.top() != shown.top())
            stored.nY = read.nY;
        if (now.width() != shown.width())
            stored.nWidth = read.nWidth;
        if (now.height() != shown.height())
            stored.nHeight = read.nHeight;
    }
    accept();
}

void CDistrictSetDisplay::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}
