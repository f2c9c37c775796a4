#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class CMultiChannelConfig;
}

// The "Remote Preview" dialog: edits a copy of the remote preview stream format (enable, codec,
// resolution, frame rate, quality) within the limits block the opener hands over, and computes the
// bit rate from fixed tables. It talks to no device: the opener copies the block in before exec()
// and back after OK.
class CMultiChannelConfig : public QDialog
{
    Q_OBJECT

public:
    enum { CornerRadius = 15 }; // pixels, not scaled

    explicit CMultiChannelConfig(QWidget* parent = nullptr);
    ~CMultiChannelConfig() override;

    Ui::CMultiChannelConfig* form() const { return ui; }
    tagTavu_PREVIEW_FORMAT& batch() { return m_batch; }
    tagTavu_PREVIEW_ABILITY& limits() { return m_limits; }

    // The video standard (0: 25 frames), the bit-rate table selectors and whether codec 7 is named
    // "H.265X". Call after filling the blocks, before exec().
    void InitResolutoinData(int nVideoStandard, bool bTable1, bool bTable2, bool bH265X);

    // The table bit rate of a resolution row and quality (1..6): table 1 or 2 when selected, else
    // the H.265 table or the default one; 0 for a row or quality outside the tables.
    static int tableBitRate(int nRow, int nQuality, bool bTable1, bool bTable2, bool bH265);
    // The stream's bit rate: the table rate scaled by (GOP x fps + 9) / (GOP x max fps + 9).
    static int bitRate(int nBase, int nGop, int nFps, int nMaxFps);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onCheckEnabledChanged(int nState);
    void onUpdateBitRate();
    void onChangeCurrentIndexCompression(int nIndex);
    void onChangeCurrentIndexFrameRate(int nIndex);
    void onChangeCurrentIndexQuality(int nIndex);
    void onChangeCurrentIndexResolution(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    int maxFrameRate() const;

    Ui::CMultiChannelConfig* ui;
    tagTavu_PREVIEW_FORMAT m_batch;
    tagTavu_PREVIEW_ABILITY m_limits;
    QVector<int> m_rows; // the resolution row of each list position, as filled
    int m_nStandard = -1;
    bool m_bTable1 = false;
    bool m_bTable2 = false;
    bool m_bH265X = false;
    bool m_bH265 = false;
    bool m_bReady = false;
    QPoint m_dragOffset;
};
