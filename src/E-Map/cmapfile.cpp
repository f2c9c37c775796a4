/*
 * Keeps the map document in memory and does the file work around it. A CXmlFile holds the tinyxml2
 * document; load() replaces that holder, so element pointers taken earlier die with it, while
 * edits live only in memory until save(). The instance methods walk from the root to Maps and
 * NextMap, and each copes with either being absent. The static helpers turn attributes into
 * positions, channel keys and texts and back, and settle where map pictures go and which ones may
 * be deleted.
 */
#include "E-Map/cmapfile.h"

#include "core/cpathname.h"
#include "core/cregularfile.h"
#include "core/kestologging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
#include <limits>

using namespace tinyxml2;

namespace {

// Suffixes of the pictures a map can be made from.
const char* const kPictureSuffixes[] = {"png", "xpm", "jpg", "jpeg", "bmp"};

// The whole trimmed text must be one decimal int: " 7 " gives 7, while "12px", an empty text or a
// number beyond the int range gives 0.
int readNumber(const QByteArray& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Searches depth first: each map is tested before its sub-maps, and its whole subtree before its
// next sibling, so the first match in document order wins when ids repeat. A map without an id is
// not matched, but its sub-maps are still searched.
XMLElement* findMapBelow(XMLElement* pParent, const QByteArray& id)
{
    for (XMLElement* child = pParent->FirstChildElement("Map"); child; child = child->NextSiblingElement("Map")) {
        const char* szID = child->Attribute("id");
        if (szID && id == szID)
            return child;
        if (XMLElement* found = findMapBelow(child, id))
            return found;
    }
    return nullptr;
}

// The id of every map below pParent, at any depth.
void collectMapIds(const XMLElement* pParent, QSet<QByteArray>* pIDs)
{
    for (const XMLElement* child = pParent->FirstChildElement("Map"); child; child = child->NextSiblingElement("Map")) {
        if (const char* szID = child->Attribute("id"))
            pIDs->insert(QByteArray(szID));
        collectMapIds(child, pIDs);
    }
}

// Walks the subtree with the map itself first; either list may be null when the caller does not
// want it. A map without an id adds nothing to either list, though its sub-maps still do. A map
// with an id but no image adds an empty string.
void collectMaps(const XMLElement* pMap, QStringList* pIDs, QStringList* pImages)
{
    if (const char* szID = pMap->Attribute("id")) {
        if (pIDs)
            pIDs->append(QString::fromLatin1(szID));
        if (pImages)
            pImages->append(CMapFile::text(pMap, "image"));
    }
    for (const XMLElement* child = pMap->FirstChildElement("Map"); child; child = child->NextSiblingElement("Map"))
        collectMaps(child, pIDs, pImages);
}

} // namespace

// Starts with a complete empty document, so root(), maps() and nextMap() work before any load. The
// path is still empty, which makes save() refuse.
CMapFile::CMapFile() : m_pFile(new CXmlFile)
{
    makeEmpty(&m_pFile->document());
}

CMapFile::~CMapFile() = default;

// The error text and the kept copy's name describe the latest load only, so both are cleared
// first. The fresh CXmlFile destroys the previous document: callers must drop their element
// pointers before calling this.
CMapFile::LoadResult CMapFile::load(const QString& strPath)
{
    m_strPath = strPath;
    m_strError.clear();
    m_strKeptCopy.clear();
    m_pFile.reset(new CXmlFile);
    if (!CRegularFile::somethingAt(strPath)) {
        makeEmpty(&m_pFile->document());
        save();
        return Created;
    }
    // A file that parses but has no root element counts as unreadable too. The root's name is not
    // checked here, so maps() can still be null after Loaded.
    if (m_pFile->load(strPath) && m_pFile->rootElement())
        return Loaded;

    m_strError = m_pFile->errorString().isEmpty() ? tr("The file holds no element.") : m_pFile->errorString();
    // What could not be read is moved aside before a later save replaces it: renamed, never copied
    // (a file over the size limit may be gigabytes), so the next load finds no file and starts a new
    // one at once. Whatever lies there moves, a link itself and not what it names, a FIFO unopened.
    const QString first = strPath + QStringLiteral(".unreadable");
    const QString stamped =
        first + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // Tries at most 100 names: ".unreadable", then the one with the time stamp, then the stamp
    // followed by -2 up to -99. A name that is already taken leads to the next one; the loop ends
    // as soon as a move succeeds.
    for (int n = 0; n < 100 && m_strKeptCopy.isEmpty(); ++n) {
        const QString name = n == 0 ? first : n == 1 ? stamped : stamped + QLatin1Char('-') + QString::number(n);
        if (CRegularFile::moveToNew(strPath, name))
            m_strKeptCopy = name;
        else if (!CRegularFile::somethingAt(name))
            break; // not a taken name: the file cannot be moved
    }
    qCWarning(lcApp) << "map file" << strPath << "unreadable:" << m_strError << "kept as" << m_strKeptCopy;
    // The failed load may have left a partial document, so a new one takes its place. Unlike the
    // branch for a missing file, nothing is written here; the path gets a new file at the next
    // save() or load().
    m_pFile.reset(new CXmlFile);
    makeEmpty(&m_pFile->document());
    return Unreadable;
}

// The reference is valid until the next load(), which replaces the object that owns the document.
XMLDocument& CMapFile::document()
{
    return m_pFile->document();
}

XMLElement* CMapFile::root()
{
    return m_pFile->document().RootElement();
}

XMLElement* CMapFile::maps()
{
    XMLElement* pRoot = root();
    return pRoot ? pRoot->FirstChildElement("Maps") : nullptr;
}

XMLElement* CMapFile::nextMap()
{
    XMLElement* pRoot = root();
    return pRoot ? pRoot->FirstChildElement("NextMap") : nullptr;
}

// Without a path it returns false and leaves pError untouched. Otherwise pError is assigned on
// success as well, so callers should go by the return value.
bool CMapFile::save(QString* pError)
{
    if (m_strPath.isEmpty())
        return false;
    QString error;
    const bool ok = CXmlFile::save(m_pFile->document(), m_strPath, &error);
    if (!ok)
        qCWarning(lcApp) << "map file" << m_strPath << "not saved:" << error;
    if (pError)
        *pError = error;
    return ok;
}

// The advanced counter is only in memory until save(). Returns an empty string when the document
// has no root.
QString CMapFile::takeNextId()
{
    XMLElement* pRoot = root();
    if (!pRoot)
        return QString();
    XMLElement* pNext = nextMap();
    if (!pNext) {
        pNext = m_pFile->document().NewElement("NextMap");
        pNext->SetAttribute("id", "1");
        pRoot->InsertEndChild(pNext);
    }
    // The counter is read in 64 bits; one that reads as no positive number, or has run to the end of
    // the 64-bit range, starts again at 1.
    const qint64 last = std::numeric_limits<qint64>::max() - 1;
    bool ok = false;
    QByteArray id = pNext->Attribute("id");
    qint64 value = id.trimmed().toLongLong(&ok, 10);
    if (!ok || value < 1 || value > last) {
        value = 1;
        id = "1";
    }
    // Never give out an id a map of the file already carries: the ids in use are gathered once, so
    // that a counter lagging far behind them costs one pass over the file.
    QSet<QByteArray> used;
    if (XMLElement* pMaps = maps())
        collectMapIds(pMaps, &used);
    // With the counter at 3 and maps 3 and 4 present, the loop steps to 5: "5" is returned and "6"
    // is stored. At the end of the range the search goes on from 1.
    while (used.contains(id)) {
        value = value < last ? value + 1 : 1;
        id = QByteArray::number(value);
    }
    // Cannot overflow: value is at most one below the 64-bit maximum. Storing that maximum makes
    // the next call start again at 1.
    pNext->SetAttribute("id", QByteArray::number(value + 1).constData());
    return QString::fromLatin1(id);
}

// An empty id finds nothing, even if some map carries an empty id attribute.
XMLElement* CMapFile::findMap(const QString& strID)
{
    XMLElement* pMaps = maps();
    if (!pMaps || strID.isEmpty())
        return nullptr;
    return findMapBelow(pMaps, strID.toLatin1());
}

// Looks at the direct children of Maps only, so a sub-map may carry the same name without being
// reported.
bool CMapFile::topLevelNameExists(const QString& strName)
{
    XMLElement* pMaps = maps();
    if (!pMaps)
        return false;
    const QByteArray name = local(strName);
    for (XMLElement* map = pMaps->FirstChildElement("Map"); map; map = map->NextSiblingElement("Map")) {
        const char* szName = map->Attribute("name");
        if (szName && name == szName)
            return true;
    }
    return false;
}

// The element belongs to the current document, so it can only be linked into that one, and only
// before the next load().
XMLElement* CMapFile::newMap(const QString& strID, const QPoint& pos, const QString& strName,
                             const QString& strImage)
{
    XMLElement* pMap = m_pFile->document().NewElement("Map");
    pMap->SetAttribute("id", strID.toLatin1().constData());
    pMap->SetAttribute("pos", posText(pos).constData());
    pMap->SetAttribute("name", local(strName).constData());
    pMap->SetAttribute("image", local(strImage).constData());
    return pMap;
}

// Clear() frees every node the document held, so pointers into it are dead afterwards.
void CMapFile::makeEmpty(XMLDocument* pDoc)
{
    pDoc->Clear();
    CXmlFile::addDeclaration(pDoc);
    XMLElement* pRoot = pDoc->NewElement("MapInfo");
    pDoc->InsertEndChild(pRoot);
    pRoot->InsertEndChild(pDoc->NewElement("Maps"));
    XMLElement* pNext = pDoc->NewElement("NextMap");
    pNext->SetAttribute("id", "1");
    pRoot->InsertEndChild(pNext);
}

// "310:-20" gives (310, -20), "40:" gives (40, 0) and "15" gives (15, 15). The text is cut at the
// first colon; a null text gives (0, 0).
QPoint CMapFile::readPos(const char* szText)
{
    if (!szText)
        return QPoint();
    const QByteArray text(szText);
    const int colon = text.indexOf(':');
    if (colon < 0) {
        const int value = readNumber(text);
        return QPoint(value, value);
    }
    return QPoint(readNumber(text.left(colon)), readNumber(text.mid(colon + 1)));
}

QPoint CMapFile::readPos(const XMLElement* pElement)
{
    return pElement ? readPos(pElement->Attribute("pos")) : QPoint();
}

QByteArray CMapFile::posText(const QPoint& pos)
{
    return QByteArray::number(pos.x()) + ':' + QByteArray::number(pos.y());
}

QString CMapFile::channelKey(long lDeviceID, int nChannel)
{
    return QStringLiteral("%1_%2").arg(lDeviceID).arg(nChannel);
}

// Only the shape is checked: there must be exactly one underscore. "12_0" gives device 12 and
// channel 0; a part that is not a number is delivered as 0. Either output pointer may be null.
bool CMapFile::splitChannelKey(const QString& strKey, long* pDeviceID, int* pChannel)
{
    const QStringList parts = strKey.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return false;
    if (pDeviceID)
        *pDeviceID = parts.at(0).toLong();
    if (pChannel)
        *pChannel = parts.at(1).toInt();
    return true;
}

bool CMapFile::scanChannelKey(const QString& strKey, long* pDeviceID, int* pChannel)
{
    const QByteArray text = local(strKey);
    int nDevice = 0;
    int nChannel = 0;
    // sscanf returns how many numbers it read, or a negative value for empty text, so the checks
    // below write only what was really read. Text after the second number is ignored.
    const int nRead = std::sscanf(text.constData(), "%d_%d", &nDevice, &nChannel);
    if (nRead >= 1 && pDeviceID)
        *pDeviceID = nDevice;
    if (nRead >= 2 && pChannel)
        *pChannel = nChannel;
    return nRead == 2;
}

// Accepts a null element. A missing element or attribute gives a null QString, which callers see
// as empty.
QString CMapFile::text(const XMLElement* pElement, const char* szAttribute)
{
    const char* szValue = pElement ? pElement->Attribute(szAttribute) : nullptr;
    return szValue ? QString::fromLocal8Bit(szValue) : QString();
}

QStringList CMapFile::mapIdsBelow(const XMLElement* pMap)
{
    QStringList ids;
    if (pMap)
        collectMaps(pMap, &ids, nullptr);
    return ids;
}

QStringList CMapFile::imagesBelow(const XMLElement* pMap)
{
    QStringList images;
    if (pMap)
        collectMaps(pMap, nullptr, &images);
    return images;
}

// Frees the element and its whole subtree, so every pointer into it must be dropped by the caller.
// An element that was never linked has no parent and is deleted through its document instead.
void CMapFile::removeElement(XMLElement* pElement)
{
    if (!pElement)
        return;
    if (XMLNode* pParent = pElement->Parent())
        pParent->DeleteChild(pElement);
    else
        pElement->GetDocument()->DeleteNode(pElement);
}

bool CMapFile::isPictureSuffix(const QString& strSuffix)
{
    for (const char* suffix : kPictureSuffixes) {
        if (strSuffix.compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// For the name "Lobby" and a source "hall.old.PNG" the file becomes "Lobby.PNG": only the part
// after the last dot counts, and its case is kept.
QString CMapFile::pictureTarget(const QString& strFolder, const QString& strName, const QString& strSource)
{
    const QString suffix = QFileInfo(strSource).suffix();
    if (!isPictureSuffix(suffix) || strName.isEmpty())
        return QString();
    // The name must stay the file's name: CPathName would mend it, so a mended name is refused.
    const QString fileName = strName + QLatin1Char('.') + suffix;
    if (CPathName::component(fileName) != fileName)
        return QString();
    return CPathName::child(strFolder, fileName);
}

bool CMapFile::removePicture(const QString& strImage, const QString& strFolder)
{
    if (strImage.isEmpty() || strFolder.isEmpty())
        return false;
    const QFileInfo image(strImage);
    // The canonical path is empty when the folder does not exist. Links are resolved on both
    // sides, so the comparison below is between real locations, and a file in a subfolder does not
    // match.
    const QString folder = QFileInfo(strFolder).canonicalFilePath();
    if (folder.isEmpty() || !image.exists() || image.isDir())
        return false;
    // Only a file the client copied there itself: directly inside the picture folder.
    if (QFileInfo(image.canonicalFilePath()).absolutePath() != folder) {
        qCWarning(lcApp) << "map picture outside the picture folder left alone:" << strImage;
        return false;
    }
    return QFile::remove(image.canonicalFilePath());
}
