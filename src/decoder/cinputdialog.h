#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPoint>

class CDecCofingPanel;
class Ui_CInputDialog;

// The small frameless dialog in which the operator names a new TV wall scheme. It paints its own
// title band, has rounded corners and is dragged by any point of its surface. It refuses an empty
// name and a name a scheme of the decoder page already carries, and keeps the characters
// " * / : < > ? \ | from being typed.
class CInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CInputDialog(QWidget* parent = nullptr);
    ~CInputDialog() override;

    // Runs the dialog modally; *ok tells whether it was accepted. The line's text is returned either way.
    static QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                           const QString& text, bool* ok);

    QLineEdit* lineEdit() const;
    void setOpener(CDecCofingPanel* pOpener) { m_pOpener = pOpener; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui_CInputDialog* ui;
    QPoint m_dragOffset;
    CDecCofingPanel* m_pOpener = nullptr;
};
