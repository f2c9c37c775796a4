#pragma once

#include <QList>
#include <QString>

// The saved preview "preview.xml" of a user's folder: which live-view pages were open, with how
// many windows each, and which device channel played in which window with which stream.
//
//   <?xml version="1.0" encoding="UTF-8" ?>
//   <preview>
//     <page PageNo="1" WndCount="9" Detach="0" Actived="0">
//       <Monitor WndNo="64" DeviceID="5000" Channel="0" Stream="1" Record="0" Audio="0" />
//     </page>
//   </preview>
//
// Values are decimal integers read like atoi (leading digits; none reads 0); device ids are read
// as 64-bit numbers. The file is replaced whole and atomically on every save.
class CPreviewFile
{
public:
    // Live-view pages 0 to 3; page n owns the play windows n x 64 to n x 64 + 63.
    static constexpr int kPageCount = 4;
    static constexpr int kWindowsPerPage = 64;

    struct Window {
        int nWndNo = 0;
        long lDeviceID = 0;
        int nChannel = 0;
        int nStream = 0;
        bool bRecord = false;
        bool bAudio = false;
    };
    struct Page {
        int nPageNo = 0;
        int nWndCount = 0; // 0: the file gives none
        QList<Window> windows;
    };

    // The file in a user's folder.
    static QString filePath(const QString& strUserFolder);

    // Writes the pages in the order given; false when the file could not be written (an earlier
    // file then stays as it was).
    static bool write(const QString& strFile, const QList<Page>& pages);

    // Reads the pages of a file. False, with nothing read, for a missing, unreadable or malformed
    // file or one without a "preview" element. A page with a page number outside 0 to 3 or without
    // one is skipped, and so is a window that lacks its window, device or channel, or whose window
    // number is not one of its page's windows.
    static bool read(const QString& strFile, QList<Page>* pPages);

    // The value of an attribute text as atoi reads it, in 64 bits (null reads 0).
    static long long toNumber(const char* szText);
};
