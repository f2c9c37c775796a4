/*
 * Turns the numeric main and sub type of a device log record, together with its free text, into
 * three display texts. The tables hold the source texts and their order carries the meaning: the
 * main type picks a table, the sub type is the row in it, and the row's form says how the remark
 * is put together. Configuration saves and alarms do not fit that pattern and are built in
 * branches of their own. A sub type without a row ends in one shared fallback that passes the
 * device's text on.
 */
#include "log/cdevicelogtext.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP macros below. The macros only mark the
// literals for the translation tools; the lookup happens later under this name, and a differing
// one would find no translation and show the source text.
const char* const kLogContext = "CLogInfoDevice";

// Translates at the moment of the call. The tables keep source texts, so a record converted after
// a change of language gets the new language.
QString tr(const char* text)
{
    return QCoreApplication::translate(kLogContext, text);
}

QString bracketed(const QString& strText)
{
    return QLatin1Char('[') + strText + QLatin1Char(']');
}

// How the remark of a sub type is made: [S]C, S alone, [S]D with a special detail, [Record]S.
enum RemarkForm { WithContent, SubTypeOnly, RecordForm };

// One row of a sub-type table. The position of the row is the sub type's number, so inserting or
// moving a row renames every sub type after it.
struct SubType {
    const char* text;
    RemarkForm form;
};

// Main types count from 1 and this array from 0: main type 4 reads entry 3, "AlarmEvent".
const char* const kMainTypes[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SystemManager"),  QT_TRANSLATE_NOOP("CLogInfoDevice", "ConfigOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageManager"), QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmEvent"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecordOperation"), QT_TRANSLATE_NOOP("CLogInfoDevice", "UserManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "FileAccess"),
};

// Sub types of main type 1. convert() handles rows 1 and 4 by number before their form is looked
// at, because one particular content of each is replaced by a translated detail. If the rows move,
// those two numbers must move with them.
const SubType kSystem[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), SubTypeOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Update"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat Server"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State"), WithContent},
};

// Sub types of main type 3. Row 2 is the only one whose remark leaves out the record's content.
const SubType kStorage[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Driver"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Over"), SubTypeOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error"), WithContent},
};

// Sub types of main type 5. The record's content does not reach the remark here: sub type 0 gives
// "[Record]Manual Record" whatever the device sent.
const SubType kRecord[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"), RecordForm},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Timing Record"), RecordForm},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"), RecordForm},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknow"), RecordForm},
};

// Sub types of main type 6. Row 0 with the content "admin" becomes "[Login]admin", while row 1
// becomes plain "Logout".
const SubType kUser[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Login"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout"), SubTypeOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Restore"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add User"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify User"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete User"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Password"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add Group"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete Group"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Group"), WithContent},
};

// Sub types of main type 7, numbered 0 to 2; from 3 on there is no row and the content alone is
// the remark.
const SubType kFile[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search"), WithContent},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access"), WithContent},
};

// Alarm kinds; the flag tells whether the remark ends with " Channel".
struct AlarmKind {
    const char* text;
    // The word is added after the content, so kind 3 in phase 0 with the content "2" reads "[Event
    // Start]Motion Detect2 Channel".
    bool bChannel;
};
// Must keep exactly 15 rows, because convert() splits an alarm's sub type by 15 into phase and
// kind. A sixteenth row could not be reached, as the remainder ends at 14; another number of rows
// needs another divisor there.
const AlarmKind kAlarmKinds[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Net"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Manual"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Net Abort"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Not Exist"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Analyze"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Human Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Face Detection"), true},
};

// Indexed by the alarm sub type divided by 15: 0 to 14 is a start, 15 to 29 a stop, 30 to 44 a
// latch.
const char* const kAlarmPhases[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch"),
};

// Names of saved configurations and the text shown for each.
struct ConfigName {
    // Compared with the whole content, case included, so "Encode" does not catch
    // "EncodeStaticParam" and the rows may stand in any order.
    const char* name;
    const char* display;
};
const ConfigName kConfigNames[] = {
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Play Back")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Out")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Driver")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetIP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"NetCommon", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetCommon")},
    {"NetDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDNS")},
    {"MotionDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "MotionDetect")},
    {"Record", QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")},
    {"NetDHCP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDHCP")},
    {"General", QT_TRANSLATE_NOOP("CLogInfoDevice", "General")},
    {"Location", QT_TRANSLATE_NOOP("CLogInfoDevice", "Location")},
    {"EncodeStaticParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParam")},
    {"EncodeStaticParamV2", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParamV2")},
    {"Encode", QT_TRANSLATE_NOOP("CLogInfoDevice", "Encode")},
    {"NetDDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDDNS")},
    {"NetEmail", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetEmail")},
    {"NetNTP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetNTP")},
    {"NetPPPoE", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetPPPoE")},
    {"Wifi", QT_TRANSLATE_NOOP("CLogInfoDevice", "Wifi")},
    {"Nat", QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat")},
    {"RS485", QT_TRANSLATE_NOOP("CLogInfoDevice", "RS485")},
    {"Param", QT_TRANSLATE_NOOP("CLogInfoDevice", "Param")},
    {"StorageNotExist", QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageNotExist")},
    {"Snapshot", QT_TRANSLATE_NOOP("CLogInfoDevice", "Snapshot")},
    {"RemoteDeviceV3", QT_TRANSLATE_NOOP("CLogInfoDevice", "RemoteDeviceV3")},
    {"Analyze", QT_TRANSLATE_NOOP("CLogInfoDevice", "Analyze")},
    {"Net3G", QT_TRANSLATE_NOOP("CLogInfoDevice", "Net3G")},
    {"AlarmServer", QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmServer")},
    {"DecodeParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "DecodeParam")},
    {"Correspondent", QT_TRANSLATE_NOOP("CLogInfoDevice", "Correspondent")},
    {"NetAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAlarm")},
    {"PTZAlarmProtocol", QT_TRANSLATE_NOOP("CLogInfoDevice", "PTZAlarmProtocol")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "AccountManual")},
    {"ExUserMap", QT_TRANSLATE_NOOP("CLogInfoDevice", "ExUserMap")},
    {"Guide", QT_TRANSLATE_NOOP("CLogInfoDevice", "Guide")},
    {"TimeZone", QT_TRANSLATE_NOOP("CLogInfoDevice", "TimeZone")},
    {"VideoOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "VideoOut")},
    {"CarPlate", QT_TRANSLATE_NOOP("CLogInfoDevice", "CarPlate")},
    {"ParameterEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParameterEx")},
    {"NetAbort", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAbort")},
    {"ParamEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParamEx")},
    {"FtpAutoUpload", QT_TRANSLATE_NOOP("CLogInfoDevice", "FtpAutoUpload")},
    {"TranCommData", QT_TRANSLATE_NOOP("CLogInfoDevice", "TranCommData")},
};

// Takes the table by reference so that N is deduced from it and the bound follows when rows are
// added. The result points into a constant table and is not to be freed.
template <size_t N>
const SubType* lookup(const SubType (&table)[N], int nSubType)
{
    // The sign is tested first, so the cast to an unsigned type only sees numbers that it leaves
    // unchanged.
    return nSubType >= 0 && static_cast<size_t>(nSubType) < N ? &table[nSubType] : nullptr;
}

// [S]D where the whole content equals strSpecial, else [S]C.
QString detailOr(const QString& strSub, const QString& strContent, const char* szSpecial, const char* szDetail)
{
    // Under "Time Changed" the content "TimeChanged" gives "[Time Changed]Check Time", but
    // "TimeChanged 2" is not equal as a whole and stays as sent.
    return bracketed(strSub) + (strContent == QLatin1String(szSpecial) ? tr(szDetail) : strContent);
}

} // namespace

QString CDeviceLogText::typeText(int nMainType)
{
    if (nMainType < 1 || nMainType > int(std::size(kMainTypes)))
        return QString();
    return tr(kMainTypes[nMainType - 1]);
}

// There are three ways out: the special cases return as soon as their texts are complete, a found
// row goes on to the switch over its form, and a null row hands over the content alone.
CDeviceLogText CDeviceLogText::convert(int nMainType, int nSubType, const QString& strContent)
{
    CDeviceLogText out;
    out.strType = typeText(nMainType);
    // An empty type text stands for an unknown main type, so the sub type is not looked at and the
    // remark stays empty even when the record has content.
    if (out.strType.isEmpty())
        return out;

    // Stays null for a sub type outside its table and for the branches that break without a
    // lookup; the test after the switch relies on this.
    const SubType* row = nullptr;
    switch (nMainType) {
    case 1:
        row = lookup(kSystem, nSubType);
        if (row && nSubType == 1) {
            out.strSubType = tr(row->text);
            out.strRemark = detailOr(out.strSubType, strContent, "TimeChanged", QT_TRANSLATE_NOOP("CLogInfoDevice", "Check Time"));
            return out;
        }
        // Sub type 4 with the content "ServerError" reads "[NTP]Server Error".
        if (row && nSubType == 4) {
            out.strSubType = tr(row->text);
            out.strRemark = detailOr(out.strSubType, strContent, "ServerError", QT_TRANSLATE_NOOP("CLogInfoDevice", "Server Error"));
            return out;
        }
        break;
    case 2:
        // Main type 2 knows the single sub type 0; another number leaves the switch with row still
        // null.
        if (nSubType == 0) {
            out.strSubType = tr(QT_TRANSLATE_NOOP("CLogInfoDevice", "Save Config"));
            out.strRemark = bracketed(out.strSubType);
            // A listed name is shown by its display text, so "VideoColor" gives "[Save
            // Config]Video Color". An unlisted name runs through the loop and is appended as the
            // device sent it.
            for (const ConfigName& name : kConfigNames)
                if (strContent == QLatin1String(name.name)) {
                    out.strRemark += tr(name.display);
                    return out;
                }
            out.strRemark += strContent;
            return out;
        }
        break;
    case 3:
        row = lookup(kStorage, nSubType);
        break;
    case 4: {
        // Sub type 18 splits into phase 1 and kind 3, the "Event Stop" of "Motion Detect".
        const int phase = nSubType / 15;
        const int kind = nSubType - 15 * phase;
        // Integer division rounds toward zero, so -1 gives phase 0 and kind -1; the lower bound
        // keeps that from reading before the table.
        if (kind < 0 || kind >= int(std::size(kAlarmKinds)))
            break;
        // The phase has its own bounds test because the division does not limit it: sub type 45
        // gives phase 3, one past the last entry.
        const QString strPhase = phase >= 0 && phase < int(std::size(kAlarmPhases)) ? tr(kAlarmPhases[phase]) : QString();
        out.strSubType = tr(kAlarmKinds[kind].text);
        out.strRemark = bracketed(strPhase) + out.strSubType + strContent;
        if (kAlarmKinds[kind].bChannel)
            out.strRemark += QLatin1Char(' ') + tr(QT_TRANSLATE_NOOP("CLogInfoDevice", "Channel"));
        return out;
    }
    case 5:
        row = lookup(kRecord, nSubType);
        break;
    case 6:
        row = lookup(kUser, nSubType);
        break;
    case 7:
        row = lookup(kFile, nSubType);
        break;
    default:
        break;
    }

    if (!row) {
        // A sub type this client does not know: the device's own text says what happened.
        out.strRemark = strContent;
        return out;
    }
    out.strSubType = tr(row->text);
    // There is no default branch: a new RemarkForm needs a case here, or its remark stays empty.
    switch (row->form) {
    case WithContent:
        out.strRemark = bracketed(out.strSubType) + strContent;
        break;
    case SubTypeOnly:
        out.strRemark = out.strSubType;
        break;
    case RecordForm:
        out.strRemark = bracketed(tr(QT_TRANSLATE_NOOP("CLogInfoDevice", "Record"))) + out.strSubType;
        break;
    }
    return out;
}
