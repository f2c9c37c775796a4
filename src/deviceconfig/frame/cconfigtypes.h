#pragma once

#include "TavuClient.h"

#include <QString>

// What the client knows about each configuration type (the library's tagTavu_ConfigType): the size
// of the record a page holds for it, the length a read answer must have, and the kind texts that
// begin the read-failure and save-result toasts. One row per type in cconfigtypes.cpp; the frame's
// answer filter, the page base's toasts and typed record allocation all read this table, so a type
// is described once. Record sizes come from sizeof of the library's record where the library header
// has it.
struct ConfigTypeInfo {
    int nType;
    int nRecordSize;   // bytes of the page's record
    int nAnswerLength; // length a read answer must have; 0: passed on without a length check
    const char* read;  // kind text of a read failure (context CConfigPageBase); null: none
    const char* save;  // kind text of a save result; null: none
};

class CConfigTypes
{
public:
    // The row of a type, or null for a type the client gives no fixed record.
    static const ConfigTypeInfo* find(int nType);
    // Record size of a type, 0 when unknown.
    static int recordSize(int nType);
    // Length a read answer of the type must have, 0 when it is not checked.
    static int answerLength(int nType);
    // Translated kind texts; empty when the type has none. The encode type's read text names the
    // channel ("Channel 3 Encode").
    static QString readKindText(int nType, int nChannel);
    static QString saveKindText(int nType);

    // Every row, for tests and tools.
    static const ConfigTypeInfo* begin();
    static const ConfigTypeInfo* end();
};
