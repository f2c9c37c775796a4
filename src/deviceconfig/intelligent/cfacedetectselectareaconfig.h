#pragma once

#include "TavuClient.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QToolButton;

// The face detection area over a snapshot of the channel: the operator drags one rectangle on the
// picture, stored in the dialog's own copy (picture coordinates, 0 to 8192 per axis) when the drag
// ends. It behaves as the plate settings dialog does with its check rectangle: a release closer than
// 5 pixels both ways to the press leaves the drag under way, the picture shows no outline, a 10 ms
// timer hands the rectangle to the drawing hook. OK keeps the rectangle; Cancel puts back the one
// the dialog was shown with. It never talks to the device.
class CFaceDetectSelectAreaConfig : public QDialog
{
    Q_OBJECT

public:
    explicit CFaceDetectSelectAreaConfig(QWidget* parent = nullptr);
    ~CFaceDetectSelectAreaConfig() override;

    // Takes the rectangle (a null one keeps the current) and the snapshot path; an empty path shows
    // no picture.
    void initFaceInfo(const tagTavu_FaceRect* pRect, const QString& strPicture);
    void getFaceInfo(tagTavu_FaceRect* pRect) const;

    QLabel* pictureLabel() const { return m_pPicture; }
    QToolButton* okButton() const { return m_pOk; }
    QToolButton* cancelButton() const { return m_pCancel; }
    bool isPressed() const { return bPressed; }
    bool timerRunning() const { return nTimerId != 0; }

    bool SaveCheckRect(QPoint a, QPoint b);
    bool IsInLabelPicture(QPoint p);

public slots:
    void onDarwRect(QPoint topLeft, QPoint bottomRight, bool bStored = false);
    // Puts the snapshot into the picture label, sized to the label's width; nothing while hidden.
    void onUpdateCapturePic(QString strPicture);
    void onOK();
    void onCancel();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showStoredRect();

    QLabel* m_pPicture = nullptr;
    QToolButton* m_pOk = nullptr;
    QToolButton* m_pCancel = nullptr;
    tagTavu_FaceRect pFaceRect{};
    tagTavu_FaceRect m_opened{}; // the rectangle when the dialog was shown: Cancel returns to it
    QString strPicture;
    bool bPressed = false;
    QPoint ptLast;
    QPoint ptCurrent;
    QPoint ptRectTopLeft;
    QPoint ptRectBottomRight;
    int nHalfWidth = 0;
    int nHalfHeight = 0;
    int nTimerId = 0;
    bool bPictureShown = false;
};
