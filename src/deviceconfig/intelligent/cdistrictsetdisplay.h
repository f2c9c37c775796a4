#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QRect>
#include <QString>

class CCoverArea;

namespace Ui {
class CDistrictSetDisplay;
}

// "Regional Settings": the parking spaces of a channel placed over a snapshot, one area rectangle
// per space. The dialog edits its own copy of the channel's parking parameters; OK writes the shown
// spaces into that copy, Cancel leaves it as it was. Spaces are mapped between picture coordinates
// (0 to 8192 per axis) and the dialog through one video area, the same both ways.
class CDistrictSetDisplay : public QDialog
{
    Q_OBJECT

public:
    enum { MaxArea = 7 };

    explicit CDistrictSetDisplay(QWidget* parent = nullptr);
    ~CDistrictSetDisplay() override;

    Ui::CDistrictSetDisplay* form() const { return ui; }
    CCoverArea* area(int k) const { return (k >= 0 && k < MaxArea) ? m_pArea[k] : nullptr; }

    // Picture coordinates of a rectangle in the video area and back.
    static QRect toScreen(const tagTavu_FaceRect& area, const QRect& video);
    static tagTavu_FaceRect toPicture(const QRect& geometry, const QRect& video);

public slots:
    // Takes a copy of the parameters (when given) and places the spaces; a non-empty path also
    // shows that picture. Returns 1.
    int initPlateInfo(const tagTavu_PgsDetectParam* pConfig, const QString& strImage);
    // Copies the dialog's parameters out. Returns 1.
    int getPlateInfo(tagTavu_PgsDetectParam* pConfig) const;
    // Shows the picture scaled over the video area; a file that does not load leaves it empty.
    void onUpdateCapturePic(const QString& strImage);
    // Shows spaces 0 to nIndex and hides the others.
    void onShowNumChange(int nIndex);
    QRect getVideoArea() const;
    void onOK();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void limitUi();
    CCoverArea* ensureArea(int k, const QString& strLabel);

    Ui::CDistrictSetDisplay* ui;
    tagTavu_PgsDetectParam m_param{};
    QString m_strImage;
    CCoverArea* m_pArea[MaxArea] = {};
};
