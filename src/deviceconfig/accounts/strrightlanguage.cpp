/*
 * Turns the right names a device uses into texts for the operator. One array of literals feeds
 * both lists of the table: build() walks it twice, once through the translator and once as plain
 * text, so an entry has the same position in each list. displayText() depends on that pairing: it
 * finds the name in one list and reads the text at the same index in the other. A name added to
 * the array therefore reaches both lists without further code.
 */
#include "deviceconfig/accounts/strrightlanguage.h"

#include <QCoreApplication>

namespace {

// The right names as devices spell them, in the table's order.
const char* const kRightNames[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Account"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmIO"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AutoMaintain"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ChannelTitle"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CommConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CtrlPanel"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DefaultConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DelLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "EncodeConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "GeneralConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyLanguage"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyVideoMode"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_02"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_03"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_04"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_05"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_06"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_07"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_08"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_09"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_10"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_11"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_12"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_13"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_14"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_15"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_16"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_17"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_18"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_19"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_20"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_21"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_22"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_23"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_24"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_25"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_26"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_27"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_28"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_29"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_30"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_31"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_32"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "NetConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "OutputConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZControl"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PtzConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "QueryLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TourConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Record"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "RecordConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_02"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_03"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_04"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_05"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_06"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_07"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_08"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_09"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_10"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_11"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_12"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_13"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_14"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_15"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_17"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_18"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_19"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_20"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_16"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_21"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_22"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_23"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_24"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_25"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_26"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_27"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_28"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_29"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_30"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_31"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_32"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ShutDown"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "StorageManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysInfo"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysUpgrade"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Talk_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "VideoConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "IPCCamera"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DigitalManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ColorConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TVadjustConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmOutConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ImExport"),
};

} // namespace

// Returns a filled table by value, so the caller's lists are its own. The texts are fixed at the
// moment of the call, in whatever translation is installed then; after a change of interface
// language an existing table keeps its old texts, and a new one has to be built to get the others.
STR_RIGHT_LANGUAGE STR_RIGHT_LANGUAGE::build()
{
    STR_RIGHT_LANGUAGE table;
    // QT_TRANSLATE_NOOP marks a literal for the translation tools and leaves it as it is, so the
    // lookup happens here. The context string has to equal the one in the marks, or no entry is
    // found. Without a matching translation translate() hands back the source text, so the list
    // still gets one entry per name.
    for (const char* name : kRightNames)
        table.strRightLanguageList << QCoreApplication::translate("CUserManagerConfig", name);
    // Same array and same order as the loop above, which is what pairs the lists. The order
    // follows no channel number: Replay_17 stands at index 69 and Replay_16 at 73, after
    // Replay_20, so a position has to be looked up and cannot be calculated.
    for (const char* name : kRightNames)
        table.strRightNameList << QString::fromLatin1(name);
    return table;
}

// With a built table "Monitor_01" is found at 14 and gives the text at 14, while "monitor_01"
// differs in case, gives -1 and comes back unchanged. On a default-constructed table, whose lists
// are empty, a name comes back as it went in.
QString STR_RIGHT_LANGUAGE::displayText(const QString& name) const
{
    const int index = getNumByRightLanguage(name);
    // Both bounds are tested before at(), which needs a valid index. The lower one catches the -1
    // of a failed search; the upper one matters because the lists are public and separate, so a
    // table filled by hand may hold fewer texts than names.
    return index >= 0 && index < strRightLanguageList.size() ? strRightLanguageList.at(index) : name;
}
