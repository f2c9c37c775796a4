#pragma once

#include "core/kestojson.h"

#include <QByteArray>
#include <QtGlobal>

// Reads the JSON answers that devices send (configuration answers, data streams, diagnostics).
//
// An answer comes from outside and is read with bounds: a text larger than kMaxBytes or with values
// nested deeper than kMaxDepth is refused before it can exhaust memory or the stack, and whatever the
// parser throws is caught. A refused or malformed answer is a failed read: false and a null value,
// whose members read as missing.
class CJsonAnswer
{
public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;
    // The answer's root value is at depth 1, a value inside it at depth 2, and so on.
    static constexpr int kMaxDepth = 64;

    // Parses nLength bytes at pData into *pValue.
    static bool read(const char* pData, qint64 nLength, KestoJson::Value* pValue);
    static bool read(const QByteArray& text, KestoJson::Value* pValue);
    // A number of an answer as a 64-bit integer: a fraction cut toward zero, a number beyond the
    // range clamped to its end, and a member that is missing or not a number 0. Never throws.
    static qint64 toInt64(const KestoJson::Value& value);
    // Whether a member can be read as a number: a number, a boolean or a missing member (read as 0).
    // A text, an array or an object cannot; an answer holding one where a number belongs is dropped.
    static bool readsAsNumber(const KestoJson::Value& value);
};
