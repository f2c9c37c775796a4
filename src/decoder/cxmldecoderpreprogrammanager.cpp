/*
 * Keeps schemes in a map by id and turns them into an XML document and back, in a file or in a
 * text buffer. Reading runs from loadFile() or formStream() through readDocument() to
 * readProgram() for each scheme, and one that fails is left out while the others stay. Writing
 * runs through buildDocument() for both targets. The id counter m_nNextID is raised by reading and
 * adding and is written with the schemes. The map owns its schemes, so a pointer handed out is
 * good only until its scheme is deleted, replaced or cleared.
 */
#include "decoder/cxmldecoderpreprogrammanager.h"

#include "core/cxmlfile.h"
#include "core/kestologging.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace tinyxml2;

namespace {

// A decimal attribute as the file has always been read: the leading number of the text, 0 when there
// is none, with its sign. False when the number lies outside [nMin, nMax] (also when it does not even
// fit 64 bits), so that no value from the file reaches int arithmetic out of range.
bool schemeFileNumber(const char* szText, qint64 nMin, qint64 nMax, qint64* pValue)
{
    // strtoll() sets errno on overflow but does not reset it on success, so an old ERANGE would be
    // taken for a new one. With a range from 0 to INT_MAX, "12px" gives 12, "abc" gives 0 and "-1"
    // is refused.
    errno = 0;
    const long long value = std::strtoll(szText, nullptr, 10);
    if (errno == ERANGE || value < nMin || value > nMax)
        return false;
    *pValue = value;
    return true;
}

// Names are written in the local 8-bit encoding because readProgram() decodes them with
// fromLocal8Bit(); both sides must change together.
QByteArray local(const QString& strText)
{
    return strText.toLocal8Bit();
}

} // namespace

CXmlDecoderPreProgramManager::~CXmlDecoderPreProgramManager()
{
    clear();
}

void CXmlDecoderPreProgramManager::clear()
{
    // Frees the schemes but leaves their pointers in the map, hence the clear() after it. The id
    // counter is not reset.
    qDeleteAll(m_map);
    m_map.clear();
}

// A null path leaves the store as it was. With any other path the old schemes are gone even when
// loading fails, and the path is kept so that saveFile() has a target.
int CXmlDecoderPreProgramManager::loadFile(const char* szPath)
{
    if (!szPath)
        return InvalidParam;
    clear();
    m_path = QByteArray(szPath);
    m_bPartlyRead = false;
    const QString strPath = QFile::decodeName(m_path);
    CXmlFile file;
    if (!file.load(strPath)) {
        // Tells a file that does not exist, which loses nothing, from one that exists but cannot
        // be read; only the second sets the flag.
        m_bPartlyRead = QFileInfo::exists(strPath);
        if (m_bPartlyRead)
            qCWarning(lcApp) << "decoder scheme file" << strPath << "unreadable:" << file.errorString();
        return FileFailed;
    }
    const int r = readDocument(file.document());
    if (r != Ok)
        qCWarning(lcApp) << "decoder scheme file" << strPath << "read in part:" << r;
    return r;
}

// Unlike loadFile(), this does not clear the store: the schemes read are added to those present,
// and one with an id in use replaces the old one.
int CXmlDecoderPreProgramManager::formStream(const char* szText)
{
    if (!szText) {
        m_strError = QStringLiteral("Invalid Param");
        return InvalidParam;
    }
    CXmlFile file;
    if (!file.parse(QByteArray(szText))) {
        m_strError = QStringLiteral("Document Parse Data Failed, Maybe Invalid XML Format");
        return FileFailed;
    }
    return readDocument(file.document());
}

// Fills pScheme from one element. After any result but Ok it may be half filled, and the caller
// drops it.
int CXmlDecoderPreProgramManager::readProgram(const XMLElement* pProgram, PREPROGRAM* pScheme)
{
    const char* szID = pProgram->Attribute("id");
    qint64 nID = 0;
    if (!szID || !schemeFileNumber(szID, 0, INT_MAX, &nID))
        return MissingNumber;
    pScheme->nID = int(nID);
    const char* szName = pProgram->Attribute("name");
    if (!szName)
        return MissingText;
    const char* szUsed = pProgram->Attribute("used");
    if (!szUsed)
        return MissingNumber;
    pScheme->bUsed = std::strtoll(szUsed, nullptr, 10) != 0;
    pScheme->strName = QString::fromLocal8Bit(szName);
    // The windows stay in owning pointers until the last one is read, so an early return frees
    // them and lstWnd never gets part of a set.
    std::vector<std::unique_ptr<DECODER_WND>> wnds;
    for (const XMLElement* pWnd = pProgram->FirstChildElement("WND"); pWnd; pWnd = pWnd->NextSiblingElement("WND")) {
        std::unique_ptr<DECODER_WND> wnd(new DECODER_WND);
        const char* szDev = pWnd->Attribute("devID");
        const char* szWndName = pWnd->Attribute("name");
        if (!szDev || !szWndName)
            return MissingText;
        wnd->lDeviceID = std::strtol(szDev, nullptr, 10);
        wnd->strName = QString::fromLocal8Bit(szWndName);
        qint64 edges[4];
        const char* names[4] = {"left", "top", "right", "bottom"};
        for (int i = 0; i < 4; ++i) {
            const char* szEdge = pWnd->Attribute(names[i]);
            if (!szEdge || !schemeFileNumber(szEdge, -kMaxCoordinate, kMaxCoordinate, &edges[i]))
                return MissingNumber;
        }
        // The right and bottom edges of a QRect are inclusive: left 0 and right 99 make a width of
        // 100. buildDocument() writes the same four edges, so a rectangle comes back unchanged.
        wnd->rect.setLeft(int(edges[0]));
        wnd->rect.setTop(int(edges[1]));
        wnd->rect.setRight(int(edges[2]));
        wnd->rect.setBottom(int(edges[3]));
        wnds.push_back(std::move(wnd));
    }
    // Space is reserved first, so append() does not have to allocate once release() has given up
    // ownership.
    pScheme->lstWnd.reserve(int(wnds.size()));
    for (std::unique_ptr<DECODER_WND>& wnd : wnds)
        pScheme->lstWnd.append(wnd.release());
    return Ok;
}

// Adds the document's schemes to the map and moves the id counter past them. With schemes 3 and 7,
// a file index of 5 and a counter of 1, the counter becomes max(1, 5, 8) = 8.
int CXmlDecoderPreProgramManager::readDocument(const XMLDocument& doc)
{
    const XMLElement* pRoot = doc.FirstChildElement("PPRPROGRAM");
    if (!pRoot) {
        m_bPartlyRead = true;
        return NoRoot;
    }
    int result = Ok;
    qint64 nHighest = 0;
    bool bAnyRead = false;
    for (const XMLElement* pProgram = pRoot->FirstChildElement("PROGRAM"); pProgram;
         pProgram = pProgram->NextSiblingElement("PROGRAM")) {
        std::unique_ptr<PREPROGRAM> scheme(new PREPROGRAM);
        const int r = readProgram(pProgram, scheme.get());
        if (r != Ok || scheme->strName.isEmpty()) {
            // Only this scheme is left out; the rest of the file is still read.
            m_bPartlyRead = true;
            // The first error is the one returned. A scheme with an empty name has r == Ok, so it
            // shows in m_bPartlyRead only.
            if (result == Ok)
                result = r;
            continue;
        }
        nHighest = std::max<qint64>(nHighest, scheme->nID);
        const int nID = scheme->nID;
        // When an id comes twice the later scheme wins; insert() would only overwrite the pointer,
        // so the earlier scheme is deleted first.
        delete m_map.value(nID, nullptr);
        m_map.insert(nID, scheme.release());
        bAnyRead = true;
    }
    // The counter of a document without schemes is not taken over: the store keeps its own.
    qint64 nIndex = 1;
    const XMLElement* pGlobal = bAnyRead ? pRoot->FirstChildElement("GLOBAL") : nullptr;
    if (pGlobal) {
        const char* szIndex = pGlobal->Attribute("index");
        if (szIndex) {
            // An index beyond the last id means that the counter has run out (see freeID).
            nIndex = qBound<qint64>(1, std::strtoll(szIndex, nullptr, 10), kIdsExhausted);
        } else {
            m_bPartlyRead = true;
            if (result == Ok)
                result = MissingNumber;
        }
    }
    // New ids come after every id read, whatever the file's index says.
    m_nNextID = std::max({m_nNextID, nIndex, nHighest + 1});
    return result;
}

void CXmlDecoderPreProgramManager::buildDocument(XMLDocument* pDoc) const
{
    CXmlFile::addDeclaration(pDoc);
    XMLElement* pRoot = pDoc->NewElement("PPRPROGRAM");
    pDoc->InsertEndChild(pRoot);
    for (const PREPROGRAM* pScheme : m_map) {
        XMLElement* pProgram = pDoc->NewElement("PROGRAM");
        pProgram->SetAttribute("id", pScheme->nID);
        pProgram->SetAttribute("name", local(pScheme->strName).constData());
        pProgram->SetAttribute("used", pScheme->bUsed ? 1 : 0);
        for (const DECODER_WND* pWnd : pScheme->lstWnd) {
            // Windows without a rectangle (width and height both 0) or with a negative device id
            // are not written, so they are gone after the next load.
            if (!pWnd || pWnd->rect.isNull() || pWnd->lDeviceID < 0)
                continue;
            XMLElement* pElement = pDoc->NewElement("WND");
            pElement->SetAttribute("devID", QByteArray::number(qint64(pWnd->lDeviceID)).constData());
            pElement->SetAttribute("name", local(pWnd->strName).constData());
            pElement->SetAttribute("left", pWnd->rect.left());
            pElement->SetAttribute("top", pWnd->rect.top());
            pElement->SetAttribute("right", pWnd->rect.right());
            pElement->SetAttribute("bottom", pWnd->rect.bottom());
            pProgram->InsertEndChild(pElement);
        }
        pRoot->InsertEndChild(pProgram);
    }
    XMLElement* pGlobal = pDoc->NewElement("GLOBAL");
    // The counter is a 64-bit number that can lie beyond INT_MAX once the ids have run out, so it
    // is written as text.
    pGlobal->SetAttribute("index", QByteArray::number(m_nNextID).constData());
    pRoot->InsertEndChild(pGlobal);
}

int CXmlDecoderPreProgramManager::saveFile()
{
    if (m_path.isEmpty())
        return InvalidParam;
    XMLDocument doc;
    buildDocument(&doc);
    QString error;
    if (!CXmlFile::save(doc, QFile::decodeName(m_path), &error)) {
        qCWarning(lcApp) << "decoder scheme file" << QFile::decodeName(m_path) << "not saved:" << error;
        return FileFailed;
    }
    // The file now holds what the store holds; after a failed save the flag stays as it was.
    m_bPartlyRead = false;
    return Ok;
}

// nLength is set on success only and does not count the terminating zero: a text of 100 bytes
// needs an nSize of at least 101 and gives 100.
int CXmlDecoderPreProgramManager::toStream(char* pBuffer, int nSize, int& nLength)
{
    if (!pBuffer) {
        m_strError = QStringLiteral("Invalid Param");
        return InvalidParam;
    }
    XMLDocument doc;
    buildDocument(&doc);
    const QByteArray text = CXmlFile::toBytes(doc);
    // The text and its terminating zero must fit.
    if (nSize <= 0 || text.size() >= nSize) {
        m_strError = QStringLiteral("Document to String Failed");
        return FileFailed;
    }
    std::memcpy(pBuffer, text.constData(), static_cast<size_t>(text.size()));
    pBuffer[text.size()] = '\0';
    nLength = text.size();
    return Ok;
}

PREPROGRAM* CXmlDecoderPreProgramManager::GetPreProgram(const QString& strName)
{
    QMutexLocker lock(&m_mutex);
    // The map runs in ascending order of ids, so of two schemes with the same name the one with
    // the lower id is found.
    for (PREPROGRAM* pScheme : qAsConst(m_map))
        if (pScheme->strName == strName)
            return pScheme;
    return nullptr;
}

PREPROGRAM* CXmlDecoderPreProgramManager::GetPreProgram(int nID)
{
    QMutexLocker lock(&m_mutex);
    return m_map.value(nID, nullptr);
}

bool CXmlDecoderPreProgramManager::IsNameExist(const QString& strName)
{
    return GetPreProgram(strName) != nullptr;
}

// Makes the name unique by adding a number to the name asked for: with "Wall" and "Wall 1" taken,
// the new scheme is "Wall 2". It exists in memory only until saveFile() runs.
PREPROGRAM* CXmlDecoderPreProgramManager::AddPreProgram(const QString& strName)
{
    QString candidate = strName;
    for (int n = 1; IsNameExist(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(strName).arg(n);
    auto* pScheme = new PREPROGRAM;
    pScheme->strName = candidate;
    // Locked only here because IsNameExist() above takes the same mutex itself; freeID() takes
    // none and relies on this lock.
    QMutexLocker lock(&m_mutex);
    pScheme->nID = freeID();
    m_map.insert(pScheme->nID, pScheme);
    return pScheme;
}

// Picks an id no scheme carries and moves the counter behind it. With the counter at 5 and ids 5,
// 6 and 8 in use it returns 7 and leaves the counter at 8.
int CXmlDecoderPreProgramManager::freeID()
{
    // The counter, stepping over ids in use at and after it (the map iterates in ascending order).
    qint64 nID = std::max<qint64>(m_nNextID, 1);
    // The test keeps the cast to int in range. If INT_MAX itself is in use, the 64-bit nID steps
    // past it without overflow and the search from 1 below takes over.
    if (nID <= INT_MAX) {
        for (auto it = m_map.lowerBound(int(nID)); it != m_map.end() && it.key() == nID; ++it)
            ++nID;
    }
    if (nID <= INT_MAX) {
        m_nNextID = nID + 1;
        return int(nID);
    }
    // The counter has run out at the largest id: the lowest id above 0 that no scheme carries.
    m_nNextID = kIdsExhausted;
    // With ids 1, 2 and 4 in use this stops at 3. Id 0 can come from a document but is not handed
    // out here.
    qint64 nLow = 1;
    for (auto it = m_map.lowerBound(1); it != m_map.end() && it.key() == nLow; ++it)
        ++nLow;
    return int(nLow);
}

bool CXmlDecoderPreProgramManager::DelPreProgram(int nID)
{
    QMutexLocker lock(&m_mutex);
    // take() removes the entry before the scheme is deleted, so the map holds no dangling pointer
    // when saveFile() walks it. An unknown id gives null, and nothing is saved.
    PREPROGRAM* pScheme = m_map.take(nID);
    if (!pScheme)
        return false;
    delete pScheme;
    // saveFile() takes no lock of its own, so it can run while this one is held.
    saveFile();
    return true;
}
