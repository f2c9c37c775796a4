#pragma once

#include <QString>
#include <QToolButton>

// The tool button of a record list operation cell. It carries the device, channel and file name of
// its record, so that a pressed button finds its row by content, and the skin path of its icon.
class CPlaybackListButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CPlaybackListButton(QWidget* parent = nullptr);

    void setRecordInfo(long lDeviceID, int nChannel, QString strFileName);
    long getDeviceID() const { return m_lDeviceID; }
    int getChannel() const { return m_nChannel; }
    QString getFileName() const { return m_strFileName; }

    // Shows the skin picture at the path below the skin folder ("/icons/download.png").
    void setIconPath(const QString& strPath);
    QString iconPath() const { return m_strIconPath; }

private:
    long m_lDeviceID = -1;
    int m_nChannel = -1;
    QString m_strFileName = QStringLiteral("");
    QString m_strIconPath;
};
