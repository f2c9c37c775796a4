#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// A horizontal slider with a label beside it that always shows the slider's value.
class CSliderWithLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CSliderWithLabel(QWidget* parent = nullptr);

    void setRange(int nMin, int nMax);
    void setSingleStep(int nStep);
    int value() const;
    void setValue(int nValue);

    QSlider* slider() const { return m_pSlider; }
    QLabel* label() const { return m_pLabel; }

public slots:
    void onSliderValueChanged(int nValue);

private:
    QSlider* m_pSlider;
    QLabel* m_pLabel;
};
