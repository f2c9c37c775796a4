#pragma once

#include <QFontMetrics>
#include <QGraphicsWidget>
#include <QPointF>
#include <QString>
#include <QTimer>

namespace tinyxml2 {
class XMLElement;
}

// One point on a map: a camera, alarm or device marker with an icon from the skin and a label on a
// dark translucent plate, drawn at the same size at every zoom. It is tied to its element in the map
// file. In edit mode the operator drags it (the new position is written into the element on
// release) and a close button on the plate asks the scene to remove it; outside edit mode a release
// and a double-click report the element's id. While its channel's alarm is active the label blinks
// green and red; it turns white 3 s after the alarm ends.
class CMapLabelItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum Kind { Kind_None = -1, Kind_Alarm = 0, Kind_Device = 1 };
    enum { BlinkInterval = 400, EndDelay = 3000 };

    // An item without element showing the text.
    CMapLabelItem(const QString& strText, bool bEdit, QGraphicsItem* parent = nullptr);
    // The item of an element of the map file (owned by the document).
    CMapLabelItem(tinyxml2::XMLElement* pElement, bool bEdit, QGraphicsItem* parent = nullptr);
    ~CMapLabelItem() override;

    virtual tinyxml2::XMLElement* getNodeInfo() const { return m_pElement; }
    // Kind and label from the element; called again to refresh the label.
    virtual void initItem();
    virtual QPoint iconPosition() const;
    virtual QRect textPosition() const;
    virtual QRect closeBtnPosition() const;
    virtual void drawIcon(QPainter* painter);

    // Connects the item's signals to its scene when it lies in a map scene.
    void initSignals();
    void setEditble(bool bEdit) { m_bEdit = bEdit; }
    bool isEditble() const { return m_bEdit; }
    // Takes the element out of the document (its parent deletes it).
    void clearXml();

    QString key() const { return m_strKey; }
    void setKey(const QString& strKey) { m_strKey = strKey; }
    int kind() const { return m_nKind; }
    QString text() const { return m_strText; }
    // The element's id, or the key for an item without element.
    QString elementId() const;
    // Qt::GlobalColor of the label: white, or green and red while blinking.
    int textColor() const { return m_nTextColor; }
    bool isBlinking() const { return m_nBlinkTimer != 0; }
    bool isEnding() const { return m_endTimer.isActive(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

public slots:
    // The alarm began: blink (a pending end is cancelled).
    void start(int loopCount = 0);
    // The alarm ended: stop blinking after 3 s.
    void stop(int loopCount = 1);
    void onTimeOut();

signals:
    void Clicked();
    void Clicked(QString index);
    void Clicked(void* item);
    void RClicked();
    void RClicked(QString index);
    void RClicked(void* item);
    void DoubleClicked();
    void DoubleClicked(QString index);
    void DoubleClicked(void* item);
    void itemRmoved(QString index);
    void itemMoved();
    void itemMoveDeviceInfo(QString strID, QPoint point);
    void emitMouseDoubleEvent(QString strID, QPoint point);

protected:
    void setLabel(const QString& strText);
    // A skin picture of the current skin, loaded when drawn.
    static QPixmap skinPicture(const QString& strName);

    void timerEvent(QTimerEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void init(bool bEdit);
    int labelWidth() const;

    QString m_strKey;
    int m_nKind = Kind_None;
    tinyxml2::XMLElement* m_pElement = nullptr;
    QFontMetrics m_metrics;
    QString m_strText;
    bool m_bDragging = false;
    bool m_bEdit = false;
    QPointF m_pressPos;
    QPointF m_pressScenePos;
    int m_nTextColor = Qt::white;
    int m_nBlinkTimer = 0;
    QTimer m_endTimer;
};
