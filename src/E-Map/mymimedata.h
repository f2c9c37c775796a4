#pragma once

#include <QMimeData>
#include <QStringList>

// What a channel dragged from the map page's channel tree carries: its channel key under "id". It
// also answers for "mydata", which carries nothing.
class MyMimeData : public QMimeData
{
    Q_OBJECT

public:
    MyMimeData();

    bool hasFormat(const QString& strFormat) const override;

private:
    QStringList m_formats;
};
