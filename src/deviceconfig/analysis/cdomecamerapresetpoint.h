#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QRect>

class CRegionalCoverageWidget;

namespace Ui {
class CDomeCameraPresetPoint;
}

// Up to six shelter areas (masked parts of the picture) of a dome camera at its keep-watch preset,
// laid as rectangles over a fresh snapshot. After OK (savePresetPointInfo) the owner copies
// coverInfo().
class CDomeCameraPresetPoint : public CBoxDialog
{
    Q_OBJECT

public:
    enum { AreaCount = 6, Used = 1, NotUsed = 2 };

    explicit CDomeCameraPresetPoint(QWidget* parent = nullptr);
    ~CDomeCameraPresetPoint() override;

    void updataPresetPointInfo(const Tavu_BALLCAMERA_COVER_S* pCover);
    const Tavu_BALLCAMERA_COVER_S& coverInfo() const { return m_coverInfo; }
    // The picture's rectangle in the dialog, where the areas are laid.
    QRect getVideoArea() const;
    // Area widget i, or null before the areas were first shown.
    CRegionalCoverageWidget* area(int i) const;
    Ui::CDomeCameraPresetPoint* form() const { return ui; }

signals:
    void updateCapturePic(QString strPath);
    void savePresetPointInfo();

public slots:
    void onSaveRegionMask();
    void onAddReginMask();
    void onEnableCheckStatusChanged(int nState);
    void getCapturePictureInfo(QString strPath);

public:
    void onShowRegionMask(bool bShow);

private:
    Ui::CDomeCameraPresetPoint* ui;
    Tavu_BALLCAMERA_COVER_S m_coverInfo;
    CRegionalCoverageWidget* m_areaWidgets[AreaCount] = {};
};
