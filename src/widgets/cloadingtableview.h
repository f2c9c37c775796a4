#pragma once

#include "widgets/freezetablewidget.h"

class QLabel;
class QMovie;

// A table that covers itself with an animated loading picture while it is disabled: a page shows
// the animation by disabling the table and removes it by enabling it.
class CLoadingTableView : public FreezeTableWidget
{
    Q_OBJECT

public:
    // large picks the 64-pixel picture in a 124-pixel label, otherwise the 32-pixel one in a 64-pixel
    // label. The model is not used here.
    CLoadingTableView(QWidget* parent = nullptr, QAbstractItemModel* model = nullptr, bool large = true);

    QWidget* cover() const { return m_cover; }
    QMovie* movie() const { return m_movie; }

signals:
    void showLoading();
    void hideLoading();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_cover;
    QLabel* m_label;
    QMovie* m_movie;
};
