#pragma once

#include <QLabel>

// A one-line label that gives way in a crowded row: it asks for no more width than an ellipsis, takes
// its whole text's width where the row has room, and where it has less writes its text cut with
// "…" at the end. text() stays the whole text.
class CElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
