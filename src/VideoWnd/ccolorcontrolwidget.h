#pragma once

#include "ui_ccolorcontrol.h"

#include <QFrame>

class CDialogTitle;
class QSlider;

// The floating colour panel of a video window manager: brightness, contrast, saturation and hue of
// the active window's picture. Its sliders run from 1 to 100 (50 the middle); the library's scale runs
// from 0 to 128 (64 the middle). The panel converts between the two and reports every change on the
// library's scale, always in the order brightness, contrast, saturation, hue.
// The form is one of its bases, so its controls are members of the panel.
class CColorControlWidget : public QFrame, public Ui::CColorControl
{
    Q_OBJECT

public:
    explicit CColorControlWidget(QWidget* parent = nullptr);
    ~CColorControlWidget() override;

    // Library scale (0..128) to slider scale (0..100) and back, integer division both ways.
    static int toPanelScale(int nLibraryValue) { return nLibraryValue * 100 / 128; }
    static int toLibraryScale(int nPanelValue) { return nPanelValue * 128 / 100; }

    // Shows values of the library's scale without reporting a change.
    void setCurrentColor(int nBrightness, int nContrast, int nSaturation, int nHue);
    void RefreshChannelPage(int nPage);

    CDialogTitle* titleBar() const { return m_pTitle; }

signals:
    void colorChanged(int nBrightness, int nContrast, int nSaturation, int nHue);
    void defaultColor();
    void colorDefault(int nBrightness, int nContrast, int nSaturation, int nHue);

public slots:
    void onBrightnessChanged(int nValue);
    void onContrastChanged(int nValue);
    void onSaturationChanged(int nValue);
    void onHueChanged(int nValue);
    void onDefault();
    void onSetDefault();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void report(int nBrightness, int nContrast, int nSaturation, int nHue);

    CDialogTitle* m_pTitle = nullptr;
    QWidget* m_pBody = nullptr;
    bool m_bEmit = true;
};
