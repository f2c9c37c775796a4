#pragma once

#include <QDialog>
#include <QPoint>

class QToolButton;
class Ui_CPointTourDialog;

// The small frameless dialog that edits one PTZ cruise of the camera behind the active live window:
// add a preset with a stay time, remove a preset, clear the cruise. Each action is reported as
// cruiseControl(command, tour, preset, stay); the dialog itself talks to no device.
class CPointTourDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CPointTourDialog(QWidget* parent = nullptr);
    ~CPointTourDialog() override;

    // Shows the cruise number the next actions apply to.
    void initDlg(int nTour);

    Ui_CPointTourDialog* form() const { return ui; }
    QToolButton* closeButton() const { return m_pCloseButton; }

    // Shortest stay time, in seconds, a preset of a cruise accepts.
    static const int kMinStayTime = 5;

signals:
    void cruiseControl(int nCommand, int nTour, int nPreset, int nStay);

public slots:
    void onAddPreset();
    void onRemovePreset();
    void onClearPreset();
    void onBtnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int tourNumber() const;
    int presetNumber() const;
    int stayTime() const;

    QPoint m_dragOffset;
    Ui_CPointTourDialog* ui;
    QToolButton* m_pCloseButton = nullptr;
};
