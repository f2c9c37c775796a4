/*
 * Offers four colour sliders in a small title-barred window and reports their positions, converted
 * to the library's scale, through colorChanged. A slider's change handler passes its new value and
 * the current values of the other three to report, so a receiver gets a complete set. The flag
 * m_bEmit gates report: it is off while code moves the sliders, so that loading or resetting
 * values is not mistaken for the operator's input.
 */
#include "VideoWnd/ccolorcontrolwidget.h"

#include "widgets/cdialogtitle.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QScreen>
#include <QVBoxLayout>

CColorControlWidget::CColorControlWidget(QWidget* parent)
    : QFrame(parent)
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
    // The form is built into m_pBody, not into this frame, so that the title bar can sit above it
    // in the outer layout.
    setupUi(m_pBody);
    // Renamed after setupUi, since setupUi assigns the names from the form and would overwrite
    // earlier ones.
    m_btnDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    m_btnSetDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    pLayout->addWidget(m_pBody);

    m_chromaValue->setFixedWidth(scaled(25));
    m_btnDefalut->setFixedSize(scaled(70), scaled(21));
    for (QSlider* pSlider : {m_chromaSlider, m_hueSlider, m_contrastSlider, m_saturationSlider})
        pSlider->setFixedHeight(scaled(25));

    // The value labels first, so a label already shows the new value when the change is reported.
    connect(m_chromaSlider, &QSlider::valueChanged, m_chromaValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_hueSlider, &QSlider::valueChanged, m_hueValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_contrastSlider, &QSlider::valueChanged, m_contrastValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_saturationSlider, &QSlider::valueChanged, m_saturationValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_chromaSlider, &QSlider::valueChanged, this, &CColorControlWidget::onBrightnessChanged);
    connect(m_hueSlider, &QSlider::valueChanged, this, &CColorControlWidget::onHueChanged);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &CColorControlWidget::onContrastChanged);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &CColorControlWidget::onSaturationChanged);
    connect(m_btnDefalut, &QPushButton::clicked, this, &CColorControlWidget::onDefault);
    connect(m_btnSetDefalut, &QPushButton::clicked, this, &CColorControlWidget::onSetDefault);

    // Qt::Window makes this a top-level window even when it has a parent; the parent still owns
    // it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(scaled(250), scaled(150));
    m_btnSetDefalut->hide();
    // Reporting is enabled last, once the sliders and their connections are in place.
    m_bEmit = true;
}

CColorControlWidget::~CColorControlWidget() = default;

// Takes library values and shows them on the panel's scale. Without the gate, the four setValue
// calls could send up to four reports, the first ones mixing new and old values. The value labels
// still update, because they are connected to the sliders directly.
void CColorControlWidget::setCurrentColor(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    m_bEmit = false;
    m_chromaSlider->setValue(toPanelScale(nBrightness));
    m_contrastSlider->setValue(toPanelScale(nContrast));
    m_saturationSlider->setValue(toPanelScale(nSaturation));
    m_hueSlider->setValue(toPanelScale(nHue));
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

// Brightness is carried by m_chromaSlider. The new value comes from the signal's argument, the
// other three from their sliders, in the order report expects: brightness, contrast, saturation,
// hue.
void CColorControlWidget::onBrightnessChanged(int nValue)
{
    report(nValue, m_contrastSlider->value(), m_saturationSlider->value(), m_hueSlider->value());
}

void CColorControlWidget::onContrastChanged(int nValue)
{
    report(m_chromaSlider->value(), nValue, m_saturationSlider->value(), m_hueSlider->value());
}

void CColorControlWidget::onSaturationChanged(int nValue)
{
    report(m_chromaSlider->value(), m_contrastSlider->value(), nValue, m_hueSlider->value());
}

void CColorControlWidget::onHueChanged(int nValue)
{
    report(m_chromaSlider->value(), m_contrastSlider->value(), m_saturationSlider->value(), nValue);
}

// The gate turns four slider moves into a single colorChanged. That signal carries the constant 64
// for all four values instead of converting the sliders' 50, and defaultColor follows it. The gate
// opens again after both signals, so a slider moved by a directly connected slot does not report
// by itself.
void CColorControlWidget::onDefault()
{
    m_bEmit = false;
    m_chromaSlider->setValue(50);
    m_contrastSlider->setValue(50);
    m_saturationSlider->setValue(50);
    m_hueSlider->setValue(50);
    emit colorChanged(64, 64, 64, 64);
    emit defaultColor();
    m_bEmit = true;
}

// Sends the current positions, converted to the library's scale, as the new default; the sliders
// stay where they are.
void CColorControlWidget::onSetDefault()
{
    m_bEmit = false;
    emit colorDefault(toLibraryScale(m_chromaSlider->value()), toLibraryScale(m_contrastSlider->value()),
                      toLibraryScale(m_saturationSlider->value()), toLibraryScale(m_hueSlider->value()));
    m_bEmit = true;
}

// Centres the window at every resize, which also overrides a position it was dragged to. On a
// 1920*1080 screen starting at 0,0, a window of 250*150 goes to x = 835, y = 465. A window larger
// than the screen would get a negative position there and is held at the left or top edge, which
// keeps the title bar reachable.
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
