#pragma once

#include "core/cxmlfile.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

// The user's map file "map.xml": every map with its sub-maps and points, read whole into one
// document that the map page, view, scenes and items share by element pointers and change in place.
//
//   <MapInfo>
//       <Maps>
//           <Map id="1" pos="0:0" name="Lobby" image=".../maps/Lobby.png">
//               <Camera id="12_0" type="1" direction="0" pos="310:-20" />
//               <Map id="2" pos="40:80" name="Stairs" image=".../maps/Stairs.jpg" />
//           </Map>
//       </Maps>
//       <NextMap id="3" />
//   </MapInfo>
//
// Names and picture paths are the local 8-bit form of the text; ids and numbers are ASCII decimals.
// A map id is the NextMap id current when the map was added; it is never given out again. A camera's
// id is its channel key, "<device id>_<channel from 0>". Readers skip elements without an id.
class CMapFile
{
    Q_DECLARE_TR_FUNCTIONS(CMapFile)

public:
    enum LoadResult {
        Loaded,    // the file was read
        Created,   // no file existed: an empty one was written
        Unreadable // the file could not be read: it was moved aside and an empty document stands in
    };

    CMapFile();
    ~CMapFile();
    CMapFile(const CMapFile&) = delete;
    CMapFile& operator=(const CMapFile&) = delete;

    // Reads the file at strPath. A missing file is created empty. Whatever lies at the path and
    // cannot be read (too large, malformed, a FIFO, a dangling link) is moved aside to a new name
    // (keptCopy(); empty when it could not be moved) before anything can overwrite it, and the
    // document starts empty, so that the operator can go on, the old file is not lost and the next
    // load starts a new file.
    LoadResult load(const QString& strPath);
    QString path() const { return m_strPath; }
    QString errorString() const { return m_strError; }
    QString keptCopy() const { return m_strKeptCopy; }

    tinyxml2::XMLDocument& document();
    tinyxml2::XMLElement* root();
    // The first Maps element of the root; null when there is none.
    tinyxml2::XMLElement* maps();
    tinyxml2::XMLElement* nextMap();

    // Writes the whole document back to the file it was read from.
    bool save(QString* pError = nullptr);

    // The id for a new map, advancing the NextMap counter (made, holding "1", when missing).
    QString takeNextId();
    // The map with that id at any depth below Maps; null when none.
    tinyxml2::XMLElement* findMap(const QString& strID);
    // Whether a top-level map carries that name (byte-exact in its local 8-bit form).
    bool topLevelNameExists(const QString& strName);
    // A new Map element with the attributes id, pos, name and image in this order, not yet linked.
    tinyxml2::XMLElement* newMap(const QString& strID, const QPoint& pos, const QString& strName,
                                 const QString& strImage);

    // An empty map document: MapInfo holding an empty Maps and NextMap with id "1".
    static void makeEmpty(tinyxml2::XMLDocument* pDoc);

    // Positions: "x:y" with signed decimals. A missing or unreadable part is 0; without ":" both
    // numbers come from the whole text.
    static QPoint readPos(const char* szText);
    static QPoint readPos(const tinyxml2::XMLElement* pElement);
    static QByteArray posText(const QPoint& pos);

    // Channel keys: "<device>_<channel>".
    static QString channelKey(long lDeviceID, int nChannel);
    static bool splitChannelKey(const QString& strKey, long* pDeviceID, int* pChannel);
    // Reads a key as "%d_%d" does: each number as far as it can be read, the others left as they
    // were ("12" gives device 12 and leaves the channel). True when both were read.
    static bool scanChannelKey(const QString& strKey, long* pDeviceID, int* pChannel);

    // Texts of the file.
    static QString text(const tinyxml2::XMLElement* pElement, const char* szAttribute);
    static QByteArray local(const QString& strText) { return strText.toLocal8Bit(); }

    // The id of every map in the subtree of a Map element, the element's own first, in document order.
    static QStringList mapIdsBelow(const tinyxml2::XMLElement* pMap);
    // The image of every map in the subtree, the element's own first.
    static QStringList imagesBelow(const tinyxml2::XMLElement* pMap);
    // Takes an element out of its parent and deletes it with everything below it.
    static void removeElement(tinyxml2::XMLElement* pElement);

    // Map pictures.
    static bool isPictureSuffix(const QString& strSuffix);
    // Where the picture of a new map named strName, made from strSource, is copied in strFolder:
    // the name followed by the source's suffix. Empty when the suffix is not one of a picture or the
    // name does not make one plain file name.
    static QString pictureTarget(const QString& strFolder, const QString& strName, const QString& strSource);
    // Deletes a map picture, but only a file directly inside the picture folder; false otherwise.
    static bool removePicture(const QString& strImage, const QString& strFolder);

private:
    std::unique_ptr<CXmlFile> m_pFile;
    QString m_strPath;
    QString m_strError;
    QString m_strKeptCopy;
};
