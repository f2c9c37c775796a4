#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QVariant>

class CDecoderItem;
struct PREPROGRAM;

// The TV wall of the decoder page: a 2000 x 1000 scene showing the windows of one scheme, one window
// per decoder. In edit mode a decoder dragged from the page's "Decoder" tree becomes a new window
// of the shown scheme; windows are removed on request; each window is coloured by its decoder's
// online state, and double and right clicks on a window are passed on with the decoder's id.
class QTVWallScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // The roles of the item-model drag data the device trees hand out.
    static constexpr int kRoleName = Qt::UserRole + 2;     // device or channel name
    static constexpr int kRoleID = Qt::UserRole + 3;       // device id (channel number on a channel)
    static constexpr int kRoleKind = Qt::UserRole + 4;     // 1 device, 2 channel
    static constexpr int kRoleOwner = Qt::UserRole + 6;    // the device id on a channel item
    static constexpr int kRoleDevType = Qt::UserRole + 7;  // the device type on a device item
    static constexpr int kRoleModel = Qt::UserRole + 8;    // the model that holds a device item
    static constexpr int kDecoderModel = 2;                // the model of the page's "Decoder" tree

    explicit QTVWallScene(QObject* parent = nullptr);
    ~QTVWallScene() override;

    // True for the device type of a decoder.
    static bool isDecoderType(const QVariant& devType);

    void setEditable(bool bEditable);
    bool isEditable() const { return m_bEditable; }
    void initScene(PREPROGRAM* pScheme);
    bool removeItem(long lDeviceID);
    // Forgets the shown scheme, which is about to be destroyed; the wall must be cleared first.
    void detachScheme() { m_pScheme = nullptr; }
    virtual QStringList mimeTypes() const;

    PREPROGRAM* currentScheme() const { return m_pScheme; }
    CDecoderItem* window(long lDeviceID) const { return m_items.value(lDeviceID, nullptr); }
    QList<CDecoderItem*> windows() const { return m_items.values(); }
    bool isDecoderDrag() const { return m_bDecoderDrag; }

signals:
    void doubleClicked(long lDeviceID);
    void rightClicked(long lDeviceID);

public slots:
    void clear();
    void onDeviceDisconnect(long lDeviceID);
    void onDeviceConnect(long lDeviceID);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void addWindow(CDecoderItem* pItem, long lDeviceID);

    PREPROGRAM* m_pScheme = nullptr;
    bool m_bDecoderDrag = false;
    bool m_bEditable = false;
    QMap<long, CDecoderItem*> m_items;
};
