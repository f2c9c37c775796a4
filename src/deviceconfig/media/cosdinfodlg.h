#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QMap>
#include <QPoint>

class COSDInfoLineEdit;

namespace Ui {
class COsdInfoDlg;
}

// The dialog in which the operator edits the OSD text lines of one channel. It reads the lines from
// the OSD block it is given and writes them back only when asked (after OK); it sends nothing.
class COsdInfoDlg : public QDialog
{
    Q_OBJECT

public:
    enum { CornerRadius = 15 }; // pixels, not scaled

    enum { MaxLines = 12, Channels = 64, LineWeight = 32 };

    explicit COsdInfoDlg(QWidget* parent = nullptr);
    ~COsdInfoDlg() override;

    // One edit per line (two a row) filled from the channel's entry; the line count and channel
    // are kept within the block.
    void initData(int nLines, int nChannel, const tagTavu_OSDInfoConfigAll* pInfo);
    // Writes the edited lines into the channel's entry, each cut to 63 bytes on a character
    // boundary; a line that was not changed keeps its bytes.
    void getOsdInfo(tagTavu_OSDInfoConfigAll* pInfo) const;
    COSDInfoLineEdit* lineEdit(int nLine) const { return m_edits.value(nLine); }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::COsdInfoDlg* ui;
    int m_nLines = 0;
    int m_nChannel = -1;
    QMap<int, COSDInfoLineEdit*> m_edits;
    QPoint m_dragOffset;
};
