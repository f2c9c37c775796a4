#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDiskPartitionWidget;
}

// The modal dialog that divides one disk into a record part and a picture (snapshot) part. The
// disk page sets the three sizes before it runs the dialog and reads the two parts after it was
// accepted; the two parts always add up to the whole disk, and OK accepts only when each part is
// at least 1024 MB.
class CDiskPartitionWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CDiskPartitionWidget(QWidget* parent = nullptr);
    ~CDiskPartitionWidget() override;

    void limitUi();
    // Arms both edits and writes the two parts into them.
    void iniDlg();

    Ui::CDiskPartitionWidget* form() const { return ui; }

    int m_nRecordPart = 0;  // MB
    int m_nPicturePart = 0; // MB
    int m_nDiskSize = 0;    // MB, the sum the two parts keep

public slots:
    void onRecPartitionChanged(const QString& strText);
    void onPicPartitionChanged(const QString& strText);
    void onBtnOK();
    void onBtnCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::CDiskPartitionWidget* ui;
    bool m_bRecordGuard = true;  // while false a change of the record edit is ignored
    bool m_bPictureGuard = true; // the same for the picture edit
    QPoint m_dragOffset;
};
