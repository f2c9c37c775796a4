#pragma once

#include <QGraphicsScene>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

class CEMapView;
class QGraphicsPixmapItem;
class QGraphicsWidget;

namespace tinyxml2 {
class XMLElement;
}

// The scene of one map: its picture with a margin of 500 units on every side, its points and sub-map
// icons keyed by their element's id, and the active alarms of its points. It keeps each point's
// element inside the map file and removes points with their elements (and the pictures of removed
// sub-maps); it never saves the file. It relays its points' notifications to the view.
class CMapScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum { Margin = 500 };

    CMapScene(CEMapView* pView, bool bEdit, bool bSubMap);
    CMapScene(const QString& strPicture, CEMapView* pView, bool bEdit, bool bSubMap);
    ~CMapScene() override;

    // Loads the map picture; the scene's picture, or null when the file cannot be loaded (the
    // picture is then null, and the scene keeps showing what it showed).
    QPixmap* setMapPicture(const QString& strPath);
    QPixmap* getMapPicture() { return &m_picture; }

    // Builds the points and sub-map icons of a Map element; sub-maps get their own scenes from the view.
    void initScene(tinyxml2::XMLElement* pMap);
    void parserFromXML(tinyxml2::XMLElement* pMap);
    tinyxml2::XMLElement* mapElement() const { return m_pMap; }

    // Adds a dropped element at a scene position: a Camera is placed and appended to the map. False
    // when the element has no id or the map already holds a point with that id.
    bool setMapitem(tinyxml2::XMLElement* pElement, int x, int y);
    bool setMapitem(tinyxml2::XMLElement* pElement, const QPoint& pos) { return setMapitem(pElement, pos.x(), pos.y()); }
    // A point that shows a text and has no element: placed and wired, but not kept in the points
    // table, given no key and not announced.
    void setMapitem(const QString& strText, int x, int y);
    void setMapitem(const QString& strText, const QPoint& pos) { setMapitem(strText, pos.x(), pos.y()); }

    QGraphicsWidget* item(const QString& strKey) const { return m_items.value(strKey, nullptr); }
    QMap<QString, QGraphicsWidget*> getItems() const { return m_items; }
    bool hasIndex(const QString& strKey) const { return m_items.contains(strKey); }
    // Ids of the direct sub-maps, in document order.
    QStringList getSubScenes() const;
    // Ids of every point and sub-map of the map, in document order.
    QStringList getCameraIds() const;

    void setEditble(bool bEdit);
    bool isEditble() const { return m_bEdit; }
    bool isSubMap() const { return m_bSubMap; }

    // Removes the map from the document and deletes its picture (inside the picture folder only).
    void clearXml();

    QString mapId() const { return m_strMapId; }
    void setMapId(const QString& strID) { m_strMapId = strID; }

    // Active alarms of the map's points, one per point and alarm kind.
    int alarmCount() const { return m_alarms.size(); }
    // True when the alarm was not active yet.
    bool alarmStarted(const QString& strKey, int nKind);
    // True when the alarm was active.
    bool alarmEnded(const QString& strKey, int nKind);
    // Whether any alarm of the point is active.
    bool hasAlarm(const QString& strKey) const;

public slots:
    void removeItem(QString index);
    void removeItem(QGraphicsItem* item);
    void updateItem(QString index, QString szData);
    void removeAll();
    // Takes every point off the scene without touching the document (before the points are read again).
    void clearItems();
    // Loads the picture again from the path and puts it behind the points.
    void done(QString strPath);

signals:
    void itemClicked();
    void itemClicked(QString index);
    void itemClicked(void* item);
    void itemRClicked();
    void itemRClicked(QString index);
    void itemRClicked(void* item);
    void itemDoubleClicked();
    void itemDoubleClicked(QString index);
    void itemDoubleClicked(void* item);
    void itemChanged();
    void updateItems(QMap<QString, QGraphicsWidget*>& items);
    void itemRemove(QString index);
    void itemDeviceInfo(QString SzID, QPoint point);
    void emitMouseDoubleEvent(QString SzID, QPoint point);
    // Maps that left the document with a removed sub-map icon (the sub-map and every map below it),
    // sent before their elements are deleted.
    void subMapsRemoved(QStringList ids);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void addPoint(QGraphicsWidget* pItem, const QString& strKey, int x, int y);
    // Replaces the shown picture item by one of the picture, with its margin.
    void showPicture();
    QString pictureFolder() const;

    QPixmap m_picture;
    QGraphicsPixmapItem* m_pPictureItem = nullptr;
    tinyxml2::XMLElement* m_pMap = nullptr;
    QMap<QString, QGraphicsWidget*> m_items;
    CEMapView* m_pView = nullptr;
    bool m_bEdit = false;
    bool m_bSubMap = false;
    QString m_strMapId;
    QSet<QString> m_alarms;
};
