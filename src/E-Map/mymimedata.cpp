/*
 * Answers yes for two fixed format names, even when no data was set.
 */
#include "E-Map/mymimedata.h"

MyMimeData::MyMimeData() : m_formats{QStringLiteral("mydata"), QStringLiteral("id")} {}

bool MyMimeData::hasFormat(const QString& strFormat) const
{
    return m_formats.contains(strFormat) || QMimeData::hasFormat(strFormat);
}
