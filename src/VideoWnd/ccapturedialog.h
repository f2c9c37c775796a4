#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

namespace Ui {
class CCaptureDialog;
}

// Shows a snapshot that the client library has just written: device name, channel, time, picture
// size and format and the folder of the file; "Save" keeps the file, "Cancel" (or any other way of
// rejecting) discards it. One dialog serves the whole run: it is the registry's snapshot review
// (see installReview), which queues snapshots that arrive while one is shown and deletes the file
// of a rejected one.
class CCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CCaptureDialog(QWidget* parent);
    ~CCaptureDialog() override;

    // Fills the dialog for one capture: 0 when the file loaded as a picture, -1 otherwise.
    int setImage(long lDeviceID, int nChannel, int nResult, const QString& strPath);
    // Why the last setImage refused its picture (too large to decode); empty after a load and after
    // a file that is simply not a readable picture.
    QString refusal() const { return m_strRefusal; }

    QString picturePath() const { return m_strPath; }
    bool isPictureLoaded() const { return m_bLoaded; }
    const QImage& picture() const { return m_image; }

    // Makes the run's one dialog and hands it to the function-page registry as its snapshot review;
    // removeReview takes it back and destroys the dialog.
    static void installReview();
    static void removeReview();
    static CCaptureDialog* reviewDialog() { return s_pReviewDialog; }
    // One review: -1 when the picture cannot be loaded (*pRefusal gets the reason, if one was
    // stated), 1 kept, 0 discarded. Automatic captures of the client are kept without asking.
    static int review(long lDeviceID, int nChannel, int nResult, const QString& strPath, QString* pRefusal);


public slots:
    void onSavePicure();
    void onBrowseSavePath();
    void onCancel();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    QPoint m_dragOffset;
    Ui::CCaptureDialog* ui = nullptr;
    QString m_strPath;
    bool m_bLoaded = false;
    QImage m_image;
    QString m_strRefusal;

    static CCaptureDialog* s_pReviewDialog;
};
