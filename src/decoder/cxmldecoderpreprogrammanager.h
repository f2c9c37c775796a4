#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QRect>
#include <QString>

#include <climits>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// One window of a TV wall scheme: where a decoder's output stands on the 2000 x 1000 wall.
struct DECODER_WND
{
    long lDeviceID = 0; // the decoder whose output the window stands for
    QRect rect;         // on the wall, in wall units
    QString strName;    // the decoder's name when the window was placed
};

// One TV wall scheme: a named layout of decoder windows. The scheme owns its window records.
struct PREPROGRAM
{
    PREPROGRAM() = default;
    PREPROGRAM(const PREPROGRAM&) = delete;
    PREPROGRAM& operator=(const PREPROGRAM&) = delete;
    ~PREPROGRAM() { qDeleteAll(lstWnd); }

    int nID = 0;
    bool bUsed = false; // the scheme selected on the decoder page
    QString strName;
    QList<DECODER_WND*> lstWnd;
};

Q_DECLARE_METATYPE(PREPROGRAM*)

// The TV wall schemes of the logged-in client user, kept in "DecoderXml.xml" of the user's folder:
//
//   <?xml version="1.0" encoding="UTF-8" ?>
//   <PPRPROGRAM>
//       <PROGRAM id="1" name="Hall" used="1">
//           <WND devID="7" name="Wall Decoder" left="10" top="20" right="109" bottom="99" />
//       </PROGRAM>
//       <GLOBAL index="2" />
//   </PPRPROGRAM>
//
// Names are the local 8-bit form of the text. right and bottom are those of QRect (left + width - 1).
// A window with a null rectangle or a negative device id stays in memory but is not written.
//
// Reading keeps whatever can be read: a scheme that is malformed (an attribute missing, an empty
// name, an id outside 0..INT_MAX or a window edge beyond kMaxCoordinate) is left out and reading
// goes on with the next one; the result is the first error met. Every window record is kept as read,
// also a second one of the same decoder (the wall shows the last). Reading takes time in proportion
// to the file's size.
//
// Ids stay unique: new ids come after every id read, even when the file's GLOBAL index says less, and
// a new scheme never takes an id in use. Once the largest id has been given out, new schemes take the
// lowest free id. A file that could not be read whole is marked: the page asks before a save
// replaces it.
class CXmlDecoderPreProgramManager
{
public:
    enum Result {
        Ok = 0,
        InvalidParam = -101,  // no path, no buffer or no text
        FileFailed = -102,    // the file cannot be read or written, or the text is no XML
        NoRoot = -201,        // no PPRPROGRAM element
        MissingNumber = -401, // PROGRAM without id or used, WND without an edge, GLOBAL without index;
                              // an id or an edge out of range
        MissingText = -402,   // PROGRAM without name, WND without devID or name
    };
    // Window edges on the 2000 x 1000 wall are read within +-kMaxCoordinate, which keeps every
    // rectangle computation far from int overflow.
    static constexpr qint64 kMaxCoordinate = 1000000;
    // The next id once the largest id (INT_MAX) has been given out.
    static constexpr qint64 kIdsExhausted = qint64(INT_MAX) + 1;

    CXmlDecoderPreProgramManager() = default;
    CXmlDecoderPreProgramManager(const CXmlDecoderPreProgramManager&) = delete;
    CXmlDecoderPreProgramManager& operator=(const CXmlDecoderPreProgramManager&) = delete;
    virtual ~CXmlDecoderPreProgramManager();

    // Replaces the store's schemes with the file's and remembers the path (its bytes, any length) for
    // later saves, also when the file cannot be read.
    int loadFile(const char* szPath);
    // Writes every scheme and the next id to the remembered path, replacing the file atomically.
    int saveFile();
    // Reads schemes from an XML text in the file's format, adding them to the store's.
    int formStream(const char* szText);
    // Prints what saveFile would write into the buffer: nLength bytes, followed by a zero byte.
    int toStream(char* pBuffer, int nSize, int& nLength);

    PREPROGRAM* GetPreProgram(const QString& strName);
    PREPROGRAM* GetPreProgram(int nID);
    bool IsNameExist(const QString& strName);
    // A new scheme with a unique name ("name", else "name 1", "name 2", ...) and a new id; not saved.
    PREPROGRAM* AddPreProgram(const QString& strName);
    // Destroys the scheme and saves the file; false when no scheme has that id.
    bool DelPreProgram(int nID);
    void clear();
    QMap<int, PREPROGRAM*>* GetPreProgramMap() { return &m_map; }

    qint64 nextID() const { return m_nNextID; }
    QByteArray path() const { return m_path; }
    QString lastError() const { return m_strError; }
    // The file exists but was not read whole (no XML, or schemes or windows left out): a save would
    // replace what could not be read. Cleared by a successful save.
    bool isPartlyRead() const { return m_bPartlyRead; }

private:
    int readDocument(const tinyxml2::XMLDocument& doc);
    int readProgram(const tinyxml2::XMLElement* pProgram, PREPROGRAM* pScheme);
    void buildDocument(tinyxml2::XMLDocument* pDoc) const;
    // The id for a new scheme, advancing the counter; the caller holds the lock.
    int freeID();

    QMutex m_mutex;
    QByteArray m_path;
    QMap<int, PREPROGRAM*> m_map;
    qint64 m_nNextID = 1; // up to kIdsExhausted
    QString m_strError;
    bool m_bPartlyRead = false;
};
