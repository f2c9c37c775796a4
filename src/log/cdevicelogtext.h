#pragma once

#include <QString>

// The texts of one device log record: the type text of its main type, the text of its sub type and
// the remark that the device log page shows and exports. The texts are translated in the context of
// the device log page. The conversion keeps no state, so the table (GUI thread) and an export (the
// library's thread) may convert at the same time.
struct CDeviceLogText {
    QString strType;
    QString strSubType;
    QString strRemark;

    // nMainType 1 to 7; nSubType as the device reports it; strContent the record's free text, never
    // translated or trimmed. A main type outside 1 to 7 gives three empty texts; a sub type that its
    // main type does not know gives an empty sub-type text and the content alone as the remark.
    static CDeviceLogText convert(int nMainType, int nSubType, const QString& strContent);
    // The type text of a main type (1 to 7), empty for others; also the type filter's item texts.
    static QString typeText(int nMainType);
};
