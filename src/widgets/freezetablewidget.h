#pragma once

#include <QTableView>

// A table view that can hold its first column in place while the rest scrolls sideways, by laying a
// second table view (the overlay) over the first column.
class FreezeTableWidget : public QTableView
{
    Q_OBJECT

public:
    // The model and the flag are not used here: the owner calls init.
    explicit FreezeTableWidget(QWidget* parent = nullptr, QAbstractItemModel* model = nullptr, bool freeze = false);

    // Sets the model and, with freeze, builds the overlay over the first column.
    virtual void init(QAbstractItemModel* model, bool freeze);
    void updateFrozenTableGeometry();

    QTableView* frozenView() const { return m_frozen; }

    // Column 0 is held in place and never scrolled to.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void updateRowHeight(const QModelIndex& parent, int first, int last);

private:
    QTableView* m_frozen = nullptr;
    QMetaObject::Connection m_rowsInserted;
};
