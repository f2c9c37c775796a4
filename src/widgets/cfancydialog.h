#pragma once

#include <QDialog>

class CWindow;

// A frameless, half-transparent dark grey dialog that carries a separate frameless window with
// rounded corners, kept centred over the dialog when the dialog is resized.
class CFancyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CFancyDialog(QWidget* parent = nullptr);

    CWindow* frameWindow() const { return m_window; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWindow* m_window;
};
