#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class QToolButton;

// The face detection area over a snapshot of the channel: the operator drags one rectangle on the
// picture. The dialog edits its own copy of the rectangle (picture coordinates, 0 to 8192 per axis);
// OK keeps the rectangle drawn, Cancel puts back the one the dialog was opened with. It never
// talks to the device.
class CFaceDetectSelectAreaConfig : public QDialog
{
    Q_OBJECT

public:
    explicit CFaceDetectSelectAreaConfig(QWidget* parent = nullptr);

    // Takes the rectangle (when given) and the snapshot path; an empty path shows no picture.
    void initFaceInfo(const tagTavu_FaceRect* pRect, const QString& strPicture);
    void getFaceInfo(tagTavu_FaceRect* pRect) const;

    QLabel* pictureLabel() const { return m_pPicture; }
    QToolButton* okButton() const { return m_pOk; }
    QToolButton* cancelButton() const { return m_pCancel; }
    // The rectangle in label pixels, as drawn.
    QRect shownRect() const;

public slots:
    void onUpdateCapturePic(const QString& strPicture);
    void onOK();
    void onCancel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A point of the dialog inside the picture label, both edges included.
    bool isInLabelPicture(const QPoint& pt) const;
    // Stores the rectangle spanned by two dialog points when it spans at least 5 pixels.
    bool saveCheckRect(const QPoint& a, const QPoint& b);

    QLabel* m_pPicture = nullptr;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    tagTavu_FaceRect m_rect{};
    tagTavu_FaceRect m_opened{}; // the rectangle when the dialog was shown: Cancel returns to it
    QString m_strPicture;
    QPixmap m_picture;
    bool m_bPressed = false;
    bool m_bDragging = false; // moving the window
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QPoint m_dragOffset;
};
