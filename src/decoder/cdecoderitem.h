#pragma once

#include <QGraphicsWidget>
#include <QList>
#include <QPointF>
#include <QRectF>

class EResizeFocus;
class QGraphicsRectItem;
struct DECODER_WND;

// One decoder output window on the TV wall: a rectangle with the decoder's name on a colour that
// tells whether the decoder is online, standing for one window record of the shown scheme. In edit
// mode the body moves it and eight handles resize it; during the drag only a dotted outline (the
// ghost) follows the mouse, kept inside the 2000 x 1000 wall and above the smallest size, and on
// release the window takes the ghost's place and writes its rectangle into its record. Double and
// right clicks are reported with the decoder's device id in every mode.
class CDecoderItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 100 };
    static constexpr int kWallWidth = 2000;
    static constexpr int kWallHeight = 1000;
    static constexpr unsigned int kOnlineColor = 0xff3187c2;  // RGB 49, 135, 194
    static constexpr unsigned int kOfflineColor = 0xff7f7f7f; // RGB 127, 127, 127

    explicit CDecoderItem(QGraphicsWidget* parent = nullptr);
    CDecoderItem(const QString& strName, QGraphicsWidget* parent = nullptr);
    ~CDecoderItem() override;

    void initItem(DECODER_WND* pRecord);
    void setFillColor(unsigned int rgb) { m_nFillColor = rgb; }
    unsigned int fillColor() const { return m_nFillColor; }
    void setEditable(bool bEditable) { m_bEditable = bEditable; }
    bool isEditable() const { return m_bEditable; }
    // Makes the eight handles, once; showResizeFocus(true) makes them when they are first needed.
    void createResizeFocus();
    void showResizeFocus(bool bShow);
    // True when the item's rectangle in the scene, its corners rounded, leaves the wall.
    bool handleCollisions(QGraphicsItem* pItem) const;
    virtual QStringList mimeTypes() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString name() const { return m_strName; }
    DECODER_WND* record() const { return m_pRecord; }
    double itemWidth() const { return m_dWidth; }
    double itemHeight() const { return m_dHeight; }
    double handleSize() const { return m_dHandleSize; }
    const QList<EResizeFocus*>& handles() const { return m_handles; }
    QGraphicsRectItem* ghost() const { return m_pGhost; }

signals:
    void doubleClicked(long lDeviceID);
    void rightClicked(long lDeviceID);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    enum DragMode { Move = 0, Resize = 1 };

    void init();
    QRectF innerRect() const;

    double m_dWidth;
    double m_dHeight;
    double m_dHandleSize;
    int m_nDragMode = Move;
    QList<EResizeFocus*> m_handles;
    EResizeFocus* m_pPressedHandle = nullptr;
    QPointF m_lastPos;
    QGraphicsRectItem* m_pGhost = nullptr;
    QString m_strName;
    bool m_bEditable = false;
    DECODER_WND* m_pRecord = nullptr;
    unsigned int m_nFillColor = kOnlineColor;
};
