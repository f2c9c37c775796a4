#pragma once

#include <QWidget>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

// Base of every function page shown in a main window's page stack. A page is a drop target with one
// rule: a drag from somewhere other than the page itself that carries none of the item, channel or
// "id" data the views exchange is taken as a move; every other drag is refused. Views that handle
// such drops do so in child views of their own.
class CDropWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDropWidget(QWidget* parent = nullptr);

    // Whether a drag with this data and source may be dropped on the page.
    bool acceptsDrag(const QMimeData* data, QObject* source) const;
    // The text of a drag's "id" format, which every view that takes or refuses such drags reads the
    // same way: its bytes up to the first zero byte; empty without that format.
    static QByteArray dragId(const QMimeData* data);

protected:
    void enterEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
