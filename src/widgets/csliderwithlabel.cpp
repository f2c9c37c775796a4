/*
 * Shows a slider's value as a number beside it; the label follows valueChanged, whether the user
 * or code moved the slider.
 */
#include "widgets/csliderwithlabel.h"

#include "core/cmainini.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

CSliderWithLabel::CSliderWithLabel(QWidget* parent)
    : QWidget(parent)
{
    const float scale = CMainIni::GetGuiScale();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(15 * scale));

    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(int(22 * scale));
    layout->addWidget(m_pSlider);

    // A new slider stands at 0 and sends no signal for it, so the label starts with the same text.
    m_pLabel = new QLabel(QStringLiteral("0"), this);
    m_pLabel->setFixedWidth(int(30 * scale));
    layout->addWidget(m_pLabel);

    connect(m_pSlider, &QSlider::valueChanged, this, &CSliderWithLabel::onSliderValueChanged);
}

void CSliderWithLabel::setRange(int nMin, int nMax)
{
    // A value outside the new range is moved into it, and the label follows: 10 to 20 turns a
    // fresh 0 into 10.
    m_pSlider->setRange(nMin, nMax);
}

void CSliderWithLabel::setSingleStep(int nStep)
{
    m_pSlider->setSingleStep(nStep);
}

int CSliderWithLabel::value() const
{
    return m_pSlider->value();
}

void CSliderWithLabel::setValue(int nValue)
{
    // The slider clamps to its range, so set the range first.
    m_pSlider->setValue(nValue);
}

void CSliderWithLabel::onSliderValueChanged(int nValue)
{
    m_pLabel->setText(QStringLiteral("%1").arg(nValue));
}
