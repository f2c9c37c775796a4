/*
 * Parses JSON text under size and depth limits and converts its numbers to 64-bit integers,
 * keeping parser and conversion exceptions from the caller.
 */
#include "core/cjsonanswer.h"

#include "core/csaturated.h"
#include "core/kestologging.h"

#include <exception>
#include <limits>
#include <memory>
#include <string>

bool CJsonAnswer::read(const char* pData, qint64 nLength, KestoJson::Value* pValue)
{
    if (!pValue)
        return false;
    *pValue = KestoJson::Value();
    if (!pData || nLength <= 0)
        return false;
    if (nLength > kMaxBytes) {
        qCWarning(lcLibrary) << "JSON answer refused:" << nLength << "bytes";
        return false;
    }
    KestoJson::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // The parser throws when values nest deeper than this.
    builder["stackLimit"] = kMaxDepth;
    std::string errors;
    // Stays false when parse throws, so a thrown error and a plain parse failure end in the same
    // branch below, which also clears a partly filled value.
    bool ok = false;
    try {
        const std::unique_ptr<KestoJson::CharReader> reader(builder.newCharReader());
        ok = reader->parse(pData, pData + nLength, pValue, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
    } catch (...) {
        errors = "unknown parser failure";
    }
    if (!ok) {
        qCWarning(lcLibrary) << "JSON answer refused:" << errors.c_str();
        *pValue = KestoJson::Value();
    }
    return ok;
}

bool CJsonAnswer::read(const QByteArray& text, KestoJson::Value* pValue)
{
    return read(text.constData(), text.size(), pValue);
}

// The order of the tests matters: isUInt64 is reached only by whole numbers above the signed
// range, so 2^63 gives the maximum. 2.7 is neither and goes through the double to 2.
qint64 CJsonAnswer::toInt64(const KestoJson::Value& value)
{
    try {
        if (value.isInt64())
            return static_cast<qint64>(value.asInt64());
        if (value.isUInt64())
            return std::numeric_limits<qint64>::max();
        if (value.isNumeric())
            return CSaturated::fromDouble(value.asDouble());
    } catch (...) {
    }
    return 0;
}

bool CJsonAnswer::readsAsNumber(const KestoJson::Value& value)
{
    return value.isNull() || value.isNumeric() || value.isBool();
}
