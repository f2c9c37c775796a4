#pragma once

#include <QListView>

// A list view that reports a right click on its current row.
class CMyListView : public QListView
{
    Q_OBJECT

public:
    explicit CMyListView(QWidget* parent = nullptr);

signals:
    void rightClicked(const QModelIndex& current);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
