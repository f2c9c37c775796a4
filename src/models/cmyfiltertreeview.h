#pragma once

#include <QModelIndex>
#include <QTreeView>

class CMyFilterProxyModel;

// A tree view that shows its source model through its own filtering proxy, so that a search text
// narrows the rows, and that reports presses and check-box toggles as signals. The indexes it
// reports are indexes of the proxy.
class CMyFilterTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CMyFilterTreeView(QWidget* parent = nullptr);

    // Makes model the proxy's source; the view keeps showing the proxy.
    void setModel(QAbstractItemModel* model) override;
    CMyFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    void setAllHide(bool bHide);
    QSize sizeHint() const override;

public slots:
    void patternChanged(QString pattern);
    void searchActived(QString text);
    void expand();
    void onexpand_collapse();

signals:
    void leftClicked(QModelIndex index);
    void rightClicked(QModelIndex index);
    void checkChanged(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CMyFilterProxyModel* m_pProxyModel = nullptr;
};
