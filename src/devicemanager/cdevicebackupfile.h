#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class CXmlFile;

// Reads the device backup file that the core writes (root element DeviceManager, one Device element
// per device, passwords enciphered with the password cipher). The whole file is checked before
// anything is handed out: one bad element makes the file refused as a whole.
class CDeviceBackupFile
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceBackupFile)

public:
    // One device of the file, texts as the local 8-bit bytes of the file, password deciphered.
    struct Entry {
        QString strGroupName;
        QString strName;
        QString strIP;
        QString strSN;
        int nPort = 0;
        QString strUserName;
        int nGroupID = 0;
        QString strPassword;
        int nLoginType = 0;
        int nVendor = 0;
        int nDevType = 0;
        int nChanNum = 0;
    };

    // The devices of the file at strPath in file order. False, with a translated reason in
    // pError and pEntries untouched, when the file cannot be read or is not a well-formed backup.
    static bool read(const QString& strPath, QList<Entry>* pEntries, QString* pError);
    // The same on the file's bytes.
    static bool parse(const QByteArray& content, QList<Entry>* pEntries, QString* pError);

    // Files beyond this size are not read (a device takes some 300 bytes).
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

private:
    static bool readDocument(const CXmlFile& xml, QList<Entry>* pEntries, QString* pError);
};
