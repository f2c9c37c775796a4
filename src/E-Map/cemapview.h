#pragma once

#include <QGraphicsView>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QString>

class CMapFile;
class CMapPreviewFrame;
class CMapScene;
class CThumbnail;
class QAction;
class QSlider;
class QToolButton;
class Ui_ContralPanel;

namespace tinyxml2 {
class XMLElement;
}

// The map view of the map page: one scene per map of the map file, by map id, one shown at a time,
// with a control panel (arrows, zoom buttons and slider), an edit-mode button and the overview
// thumbnail. In edit mode channels dropped from the page's channel tree become camera points of the
// shown map and leaving edit mode saves the file; outside edit mode a double-click or the context
// menu opens live previews of camera points (up to 16 windows, play windows 393 to 408), and
// channel alarms make their points blink, bring their map to the front and may open a preview.
// The view reports what it changed to the page, which keeps the map tree.
class CEMapView : public QGraphicsView
{
    Q_OBJECT

public:
    enum { MinZoom = 1, MaxZoom = 100, NaturalZoom = 50, PanStep = 50 };
    enum MenuAction { Menu_AddMap = 0, Menu_Preview = 1, Menu_CloseVideo = 2, Menu_CloseAll = 3 };
    static constexpr double ZoomFactor = 1.125;

    CEMapView(bool bEdit, QWidget* parent = nullptr);
    explicit CEMapView(QWidget* parent = nullptr);
    // In edit mode, showing the picture as a map of no id.
    CEMapView(const QString& strPicture, QWidget* parent);
    ~CEMapView() override;

    // The map file that the view saves when edit mode ends, and the folder of the map pictures,
    // outside which no picture is ever deleted.
    void setMapFile(CMapFile* pFile) { m_pFile = pFile; }
    void setPictureFolder(const QString& strFolder) { m_strPictureFolder = strFolder; }
    QString pictureFolder() const { return m_strPictureFolder; }

    // Drops every scene and builds one per map below the Maps element (null: none).
    void initView(tinyxml2::XMLElement* pMaps);
    // Creates or refreshes the scene of a Map element and shows it with bset; with bNew the element
    // is appended to Maps. 0, or -1 when the element has no id.
    int setMapScene(tinyxml2::XMLElement* pMap, bool bNew = true, bool bset = true);
    // Shows the map of an id, after closing the previews and leaving edit mode (which saves).
    void setMapScene(const QString& strID);
    bool switchMapScene(const QString& strID, QPointF center);
    bool switchMapScene(CMapScene* pScene, QPointF center);
    // Shows the map of the element's id, or makes and shows a scene of the element (appended to Maps).
    bool switchMapScene(tinyxml2::XMLElement* pMapSource);
    // A scene of a bare picture under an id, shown at once; -1 when the picture does not load.
    int newMapScene(const QString& strID, const QString& strPicture);
    // Removes a map with every map below it: scenes, elements and pictures.
    void removeScene(const QString& strID);
    // Removes the point or sub-map with that id from every scene.
    void removeItem(const QString& strID);
    void updateItem(const QString& strID, const QString& strText);
    bool newMapitem(tinyxml2::XMLElement* pElement, const QPoint& pos);
    bool newMapitem(tinyxml2::XMLElement* pElement, int x, int y);
    // Deletes every scene; with bXml also their elements and pictures.
    void clearScene(bool bXml);
    void setEditble(bool bEdit);
    bool isEditble() const { return m_bEdit; }
    void centerOn(double x, double y);
    void centerOn(const QPoint& pos);
    CMapScene* getMapScene(const QString& strID) const { return m_scenes.value(strID, nullptr); }
    // An alarm of a channel point began (Status 1) or ended (0).
    int on_emapAlarm(const QString& sId, int nType, int Status, int nVendorType = 0, bool bShowView = false);

    // State, for the page and for tests.
    CMapScene* currentScene() const { return m_pCurrentScene; }
    QString currentMapId() const;
    QPoint center() const { return m_center; }
    int zoomStep() const { return m_nZoom; }
    QStringList sceneIds() const { return m_scenes.keys(); }
    CThumbnail* thumbnail() const { return m_pThumbnail; }
    QToolButton* editButton() const { return m_pEditBtn; }
    QSlider* zoomSlider() const;
    QString selectedChannel() const { return m_strSelectedKey; }
    QPoint menuPosition() const { return m_menuPos; }
    void setMenuPosition(const QPoint& pos) { m_menuPos = pos; }

    // Preview windows.
    CMapPreviewFrame* findPreviewWnd(const QString& strID) const;
    CMapPreviewFrame* findPreviewWnd(int nSlot) const;
    CMapPreviewFrame* findPreviewWnd(long lDeviceID, int nChannel) const;
    // Closes every preview that still shows video.
    void checkCurrentWindowStatus();
    // The place of preview a in a grid of 200 x 120 cells, four to a row.
    QPoint alarmPreviewWindowDisplayPositon(int nIndex) const;
    // The menu position becomes the place of the last preview in that grid.
    void previewWindowDisplayPositon();
    // Starts every preview again at its place in that grid, in slot order.
    void anewArrangedWindow();
    QMap<int, CMapPreviewFrame*> previews() const { return m_previews; }
    static bool GetDeviceIDAndChannelByString(const QString& strID, long& lDeviceID, int& nChannelNo);
    QString GetCurSelectDeviceChannel() const { return m_strSelectedKey; }

public slots:
    void onEdit(bool bChecked);
    void on_moveCenterUp();
    void on_moveCenterRight();
    void on_moveCenterDown();
    void on_moveCenterLeft();
    void on_zoomLarger();
    void on_zoomSmaller();
    void on_zoomChanged(int val);
    void translateto(QPoint pos);
    void onAddMap();
    void onMapAdded(const QString& strPath, const QString& strName);
    void onShowMapRightMenu();
    void onMenuTriggered(QAction* pAction);
    void onItemDeviceInfo(QString strID, QPoint point);
    void onMouseDoubleEvent(QString strID, QPoint point);
    void AllAlarmMiss(QString) {}
    void onSetMapAlarmInfo(bool, int) {}

    void onStartPreview(const QString& strID);
    void onItemDeviceAlarmInfoStatus(const QString& strID, bool bAlarm);
    void onPreviewClose(const QString& strID);
    void onPreviewClose(int nWndID);
    void onPreviewClose() { onPreviewClose(0); }
    void onPreviewCloseByBtn(int nWndID);
    void onRightALLClose();
    int getUnuseWndID() const;

signals:
    void mapChanged();
    void zoomChanged(int zoom);
    void itemClicked(QString index);
    void itemClicked(void* item);
    void itemRClicked(QString index);
    void itemRClicked(void* item);
    void itemDoubleClicked(QString index);
    void itemDoubleClicked(void* item);
    void itemRemove(QString index);
    void addMap(const QString& strParentID, const QString& strPath, const QString strName, QPoint pos);
    void addItem(const QString& strMapID, const QString& strKey, QPoint pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Drops arrive at the viewport; its position is in viewport coordinates.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onSubMapsRemoved(const QStringList& ids);

private:
    // The scene's item signals passed on as the view's own.
    void connectSceneItems(CMapScene* pScene);
    void initBases();
    void initUiStyle();
    // Shows a scene: current scene and picture, centre, thumbnail.
    void showScene(CMapScene* pScene, const QPoint& center);
    void updateThumbnail();
    void scaleThumbnail();
    // Takes a scene out of the table and deletes it; with bXml its element and picture go too.
    void dropScene(const QString& strID, bool bXml);
    void saveFile();
    // Finds or makes the preview of a channel; with bKeyChecked null when the key does not split
    // into device and channel.
    CMapPreviewFrame* preparePreview(const QString& strID, bool bKeyChecked, bool* pShown);

    Ui_ContralPanel* m_pPanelUi = nullptr;
    int m_nZoom = NaturalZoom;
    QMap<int, CMapPreviewFrame*> m_previews;
    QMutex m_previewLock;
    QMap<QString, CMapScene*> m_scenes;
    QPixmap* m_pCurrentPicture = nullptr;
    QWidget* m_pPanel = nullptr;
    CThumbnail* m_pThumbnail = nullptr;
    tinyxml2::XMLElement* m_pMaps = nullptr;
    CMapFile* m_pFile = nullptr;
    QString m_strPictureFolder;
    QPoint m_pressPos;
    bool m_bEdit = false;
    QToolButton* m_pEditBtn = nullptr;
    QString m_strSelectedKey;
    CMapScene* m_pCurrentScene = nullptr;
    QPoint m_center;
    QPoint m_menuPos;
};
