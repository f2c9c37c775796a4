#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QLineEdit;
class QToolButton;

// The small modal "Add View" dialog in which the operator names the current layout of a live-view
// page before the page stores it as a saved view. It only checks the name.
class CAddViewProjectDlg : public QDialog
{
    Q_OBJECT

public:
    // The longest name the library stores, in bytes of the local 8-bit encoding.
    static constexpr int MaxNameBytes = 64;

    explicit CAddViewProjectDlg(QWidget* parent = nullptr);

    // The toast the name rules give for the text, or an empty text when the name is accepted.
    static QString checkName(const QString& strName);

    QLineEdit* nameEdit() const { return m_pNameEdit; }

signals:
    void viewSaved(QString name);

public slots:
    void onSave();
    void onCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_dragOffset;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
};
