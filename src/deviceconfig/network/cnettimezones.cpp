/*
 * Builds the translated list of time-zone labels that turns a stored zone index into text. The
 * labels sit in one fixed table, and each call translates them afresh in table order, so the
 * position of a label in the result equals the device's stored value. No state is kept between
 * calls.
 */
#include "deviceconfig/network/cnettimezones.h"

#include <QCoreApplication>

// Index 0 gives "GMT+00:00", index 9 "GMT+05:45", index 19 "GMT+13:00", index 20 "GMT-01:00" and
// index 32 "GMT-12:00". Inserting or reordering an entry would shift the meaning of values already
// stored.
QStringList CNetTimeZones::texts()
{
    // The macro only marks the texts for translation; the lookup happens in the loop below. With
    // the fixed size kCount, an extra entry fails to compile, while a dropped one leaves a null
    // pointer at the end.
    static const char* const kZones[kCount] = {
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+00:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+01:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+02:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+03:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+04:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:30"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+05:45"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+06:30"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+07:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+08:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+09:30"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+11:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+12:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT+13:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-01:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-02:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-03:30"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-04:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-05:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-06:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-07:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-08:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-09:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-10:00"), QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-11:00"),
        QT_TRANSLATE_NOOP("CNetNTPConfig", "GMT-12:00"),
    };
    QStringList out;
    for (const char* zone : kZones)
        out << QCoreApplication::translate("CNetNTPConfig", zone);
    return out;
}
