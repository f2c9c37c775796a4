/*
 * Stores the live view pages and their windows as XML and reads them back. write puts one page
 * element per page under the preview root, with one Monitor element per window, and does not check
 * the values. read does the checking: it skips entries that are incomplete or out of range and
 * goes on with the rest, so a damaged entry does not cost the others.
 */
#include "shell/cpreviewfile.h"

#include "core/cxmlfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {
// Holds the value at the limits of int, where a plain cast would change it: "3000000000" gives
// 2147483647. A missing attribute gives 0.
int toInt(const char* szText)
{
    const long long value = CPreviewFile::toNumber(szText);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

void setNumber(tinyxml2::XMLElement* element, const char* name, long long value)
{
    element->SetAttribute(name, std::to_string(value).c_str());
}

// The file holds at most four pages of 64 windows; anything far larger is not a preview file.
constexpr qint64 kMaxFileBytes = 1024 * 1024;
} // namespace

QString CPreviewFile::filePath(const QString& strUserFolder)
{
    return strUserFolder + QStringLiteral("/preview.xml");
}

// Has no way to report a failure: "12ab" gives 12, while "abc" and null both give 0. Callers that
// must tell a missing attribute from 0 test the pointer themselves.
long long CPreviewFile::toNumber(const char* szText)
{
    if (!szText)
        return 0;
    errno = 0;
    // strtoll reads like atoi (white space, sign, digits) and stops at the first other character;
    // out-of-range values are held at the limits.
    return std::strtoll(szText, nullptr, 10);
}

bool CPreviewFile::write(const QString& strFile, const QList<Page>& pages)
{
    tinyxml2::XMLDocument doc;
    CXmlFile::addDeclaration(&doc);
    tinyxml2::XMLElement* preview = doc.NewElement("preview");
    doc.InsertEndChild(preview);
    for (const Page& page : pages) {
        tinyxml2::XMLElement* pageElement = doc.NewElement("page");
        setNumber(pageElement, "PageNo", page.nPageNo);
        setNumber(pageElement, "WndCount", page.nWndCount);
        // Detach and Actived are written as constants, and read does not look at them.
        setNumber(pageElement, "Detach", 0);
        setNumber(pageElement, "Actived", 0);
        preview->InsertEndChild(pageElement);
        for (const Window& window : page.windows) {
            tinyxml2::XMLElement* monitor = doc.NewElement("Monitor");
            setNumber(monitor, "WndNo", window.nWndNo);
            // The library's device id is written unsigned, in full.
            monitor->SetAttribute("DeviceID", std::to_string(static_cast<unsigned long>(window.lDeviceID)).c_str());
            setNumber(monitor, "Channel", window.nChannel);
            setNumber(monitor, "Stream", window.nStream);
            setNumber(monitor, "Record", window.bRecord ? 1 : 0);
            setNumber(monitor, "Audio", window.bAudio ? 1 : 0);
            pageElement->InsertEndChild(monitor);
        }
    }

    return CXmlFile::save(doc, strFile);
}

bool CPreviewFile::read(const QString& strFile, QList<Page>* pPages)
{
    if (!pPages)
        return false;
    CXmlFile xml(kMaxFileBytes);
    if (!xml.load(strFile))
        return false;
    const tinyxml2::XMLElement* preview = xml.document().FirstChildElement("preview");
    if (!preview)
        return false;

    // Collected in a local list, so the caller's list stays untouched when reading fails.
    QList<Page> pages;
    for (const tinyxml2::XMLElement* pageElement = preview->FirstChildElement("page"); pageElement;
         pageElement = pageElement->NextSiblingElement("page")) {
        const char* pageNo = pageElement->Attribute("PageNo");
        Page page;
        page.nPageNo = toInt(pageNo);
        // A missing PageNo has become 0 by now and would pass as the first page, hence the test of
        // the pointer.
        if (!pageNo || page.nPageNo < 0 || page.nPageNo >= kPageCount)
            continue;
        page.nWndCount = qMax(0, toInt(pageElement->Attribute("WndCount")));
        // Window numbers run on across the pages: with 64 windows each, page 2 holds 128 to 191,
        // and a window numbered 5 in it is dropped.
        const int firstWindow = page.nPageNo * kWindowsPerPage;
        for (const tinyxml2::XMLElement* monitor = pageElement->FirstChildElement("Monitor"); monitor;
             monitor = monitor->NextSiblingElement("Monitor")) {
            const char* wndNo = monitor->Attribute("WndNo");
            const char* deviceId = monitor->Attribute("DeviceID");
            const char* channel = monitor->Attribute("Channel");
            if (!wndNo || !deviceId || !channel)
                continue;
            Window window;
            window.nWndNo = toInt(wndNo);
            if (window.nWndNo < firstWindow || window.nWndNo >= firstWindow + kWindowsPerPage)
                continue;
            // Not read with toInt, which would cut large ids. Where long has 32 bits, 4294967295
            // becomes -1 again, the id that was written.
            window.lDeviceID = long(toNumber(deviceId));
            window.nChannel = toInt(channel);
            // Stream, Record and Audio are optional and fall back to 0 and off.
            window.nStream = toInt(monitor->Attribute("Stream"));
            window.bRecord = toInt(monitor->Attribute("Record")) != 0;
            window.bAudio = toInt(monitor->Attribute("Audio")) != 0;
            page.windows << window;
        }
        // A page without a valid window is kept too, for its window count.
        pages << page;
    }
    *pPages = pages;
    return true;
}
