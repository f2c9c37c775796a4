#include "VideoWnd/ccolorcontrolwidget.h"
#include "ui_ccolorcontrol.h"

#include "widgets/cdialogtitle.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QScreen>
#include <QVBoxLayout>

CColorControlWidget::CColorControlWidget(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui_CColorControl)
{
    setObjectName(QStringLiteral("ColorControlWidget"));
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->setAlignment(Qt::AlignTop);

    m_pTitle = new CDialogTitle(this);
    m_pTitle->setSimpleEnable(true);
    m_pTitle->setTextColor(Qt::black);
    m_pTitle->initUI(CStyleManager::styleDir());
    m_pTitle->hideMaxNormal();
    m_pTitle->setFixedHeight(scaled(20));
    m_pTitle->setTitle(tr("VideoColor"));
    pLayout->addWidget(m_pTitle);

    m_pBody = new QWidget(this);
    ui->setupUi(m_pBody);
    ui->m_btnDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    ui->m_btnSetDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    pLayout->addWidget(m_pBody);

    ui->m_chromaValue->setFixedWidth(scaled(25));
    ui->m_btnDefalut->setFixedSize(scaled(70), scaled(21));
    for (QSlider* pSlider : {ui->m_chromaSlider, ui->m_hueSlider, ui->m_contrastSlider, ui->m_saturationSlider})
        pSlider->setFixedHeight(scaled(25));

    // The value labels first, so a label already shows the new value when the change is reported.
    connect(ui->m_chromaSlider, &QSlider::valueChanged, ui->m_chromaValue, QOverload<int>::of(&QLabel::setNum));
    connect(ui->m_hueSlider, &QSlider::valueChanged, ui->m_hueValue, QOverload<int>::of(&QLabel::setNum));
    connect(ui->m_contrastSlider, &QSlider::valueChanged, ui->m_contrastValue, QOverload<int>::of(&QLabel::setNum));
    connect(ui->m_saturationSlider, &QSlider::valueChanged, ui->m_saturationValue, QOverload<int>::of(&QLabel::setNum));
    connect(ui->m_chromaSlider, &QSlider::valueChanged, this, &CColorControlWidget::onBrightnessChanged);
    connect(ui->m_hueSlider, &QSlider::valueChanged, this, &CColorControlWidget::onHueChanged);
    connect(ui->m_contrastSlider, &QSlider::valueChanged, this, &CColorControlWidget::onContrastChanged);
    connect(ui->m_saturationSlider, &QSlider::valueChanged, this, &CColorControlWidget::onSaturationChanged);
    connect(ui->m_btnDefalut, &QPushButton::clicked, this, &CColorControlWidget::onDefault);
    connect(ui->m_btnSetDefalut, &QPushButton::clicked, this, &CColorControlWidget::onSetDefault);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(scaled(250), scaled(150));
    ui->m_btnSetDefalut->hide();
    m_bEmit = true;
}

CColorControlWidget::~CColorControlWidget()
{
    delete ui;
}

void CColorControlWidget::setCurrentColor(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    m_bEmit = false;
    ui->m_chromaSlider->setValue(toPanelScale(nBrightness));
    ui->m_contrastSlider->setValue(toPanelScale(nContrast));
    ui->m_saturationSlider->setValue(toPanelScale(nSaturation));
    ui->m_hueSlider->setValue(toPanelScale(nHue));
    m_bEmit = true;
}

void CColorControlWidget::RefreshChannelPage(int nPage)
{
    Q_UNUSED(nPage)
}

void CColorControlWidget::report(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    if (!m_bEmit)
        return;
    emit colorChanged(toLibraryScale(nBrightness), toLibraryScale(nContrast), toLibraryScale(nSaturation),
                      toLibraryScale(nHue));
}

void CColorControlWidget::onBrightnessChanged(int nValue)
{
    report(nValue, ui->m_contrastSlider->value(), ui->m_saturationSlider->value(), ui->m_hueSlider->value());
}

void CColorControlWidget::onContrastChanged(int nValue)
{
    report(ui->m_chromaSlider->value(), nValue, ui->m_saturationSlider->value(), ui->m_hueSlider->value());
}

void CColorControlWidget::onSaturationChanged(int nValue)
{
    report(ui->m_chromaSlider->value(), ui->m_contrastSlider->value(), nValue, ui->m_hueSlider->value());
}

void CColorControlWidget::onHueChanged(int nValue)
{
    report(ui->m_chromaSlider->value(), ui->m_contrastSlider->value(), ui->m_saturationSlider->value(), nValue);
}

void CColorControlWidget::onDefault()
{
    m_bEmit = false;
    ui->m_chromaSlider->setValue(50);
    ui->m_contrastSlider->setValue(50);
    ui->m_saturationSlider->setValue(50);
    ui->m_hueSlider->setValue(50);
    emit colorChanged(64, 64, 64, 64);
    emit defaultColor();
    m_bEmit = true;
}

void CColorControlWidget::onSetDefault()
{
    m_bEmit = false;
    emit colorDefault(toLibraryScale(ui->m_chromaSlider->value()), toLibraryScale(ui->m_contrastSlider->value()),
                      toLibraryScale(ui->m_saturationSlider->value()), toLibraryScale(ui->m_hueSlider->value()));
    m_bEmit = true;
}

void CColorControlWidget::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    const QScreen* pScreen = screen();
    if (!pScreen)
        return;
    const QRect screenRect = pScreen->geometry();
    int x = (screenRect.width() - width()) / 2;
    int y = (screenRect.height() - height()) / 2;
    if (x < screenRect.left())
        x = screenRect.left();
    if (y < screenRect.top())
        y = screenRect.top();
    move(x, y);
}
