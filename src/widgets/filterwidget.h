#pragma once

#include <QString>
#include <QWidget>

class HintLineEdit;
class IconButton;

// A one-line search field with the placeholder "Filter" and a clear button inside its trailing
// edge. It reports the filter text through filterChanged when the operator edits it, when the clear
// button empties it and every time it is shown; text set by the program emits nothing.
class FilterWidget : public QWidget
{
    Q_OBJECT

public:
    // LayoutStretch keeps the edit at its preferred width on the trailing side; LayoutFill lets the
    // edit fill the widget (the device tree uses it).
    enum LayoutMode { LayoutStretch = 0, LayoutFill = 1 };

    FilterWidget(QWidget* parent = nullptr, LayoutMode mode = LayoutStretch);

    QString text() const;
    void setText(const QString& text);

    bool refuseFocus() const;
    void setRefuseFocus(bool refuse);

    // Fixes the height of the widget and of its edit to the same value.
    void setFixedHeight(int height);

    HintLineEdit* lineEdit() const { return m_edit; }
    IconButton* clearButton() const { return m_button; }

signals:
    void filterChanged(const QString& text);

public slots:
    void reset();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void checkButton(const QString& text);

private:
    static QIcon clearIcon(Qt::LayoutDirection direction);

    HintLineEdit* m_edit;
    IconButton* m_button;
    QString m_lastText;
};
