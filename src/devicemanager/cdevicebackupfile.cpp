/*
 * Turns a device backup file or its bytes into a list of entries with deciphered passwords. Both
 * public calls load the XML under the same size limit and pass it to readDocument, which checks
 * the root, each element and each attribute in turn. Entries gather in a local list that reaches
 * the caller only after the last device has passed, so a failure at any point leaves the caller's
 * list alone.
 */
#include "devicemanager/cdevicebackupfile.h"

#include "core/ckestocipher.h"
#include "core/cxmlfile.h"

#include <openssl/crypto.h>

namespace {

// A required text attribute; false when it is missing.
bool textAttribute(const tinyxml2::XMLElement* element, const char* name, QString* out)
{
    // Only a missing attribute fails; one that is present but empty gives an empty string and
    // passes.
    const char* value = element->Attribute(name);
    if (!value)
        return false;
    *out = QString::fromLocal8Bit(value);
    return true;
}

// A required decimal attribute within [low, high]; false when it is missing or not such a number.
bool intAttribute(const tinyxml2::XMLElement* element, const char* name, qint64 low, qint64 high, int* out)
{
    const char* value = element->Attribute(name);
    if (!value)
        return false;
    bool ok = false;
    // Parsed as 64 bits so that the range is checked before narrowing to int: a port of "70000" is
    // read as 70000 and refused against 65535, not wrapped. Empty or non-numeric text clears ok.
    const qint64 number = QByteArray(value).trimmed().toLongLong(&ok);
    if (!ok || number < low || number > high)
        return false;
    *out = int(number);
    return true;
}

} // namespace

bool CDeviceBackupFile::read(const QString& strPath, QList<Entry>* pEntries, QString* pError)
{
    CXmlFile xml(kMaxFileBytes);
    if (!xml.load(strPath)) {
        if (pError)
            *pError = xml.errorString();
        return false;
    }
    return readDocument(xml, pEntries, pError);
}

bool CDeviceBackupFile::parse(const QByteArray& content, QList<Entry>* pEntries, QString* pError)
{
    CXmlFile xml(kMaxFileBytes);
    if (!xml.parse(content)) {
        if (pError)
            *pError = xml.errorString();
        return false;
    }
    return readDocument(xml, pEntries, pError);
}

bool CDeviceBackupFile::readDocument(const CXmlFile& xml, QList<Entry>* pEntries, QString* pError)
{
    // Every refusal goes through this helper, which always gives false and tolerates a null
    // pError.
    auto fail = [pError](const QString& strReason) {
        if (pError)
            *pError = strReason;
        return false;
    };

    const tinyxml2::XMLElement* root = xml.rootElement();
    if (!root || qstrcmp(root->Name(), "DeviceManager") != 0)
        return fail(tr("The file is not a device backup file."));

    // A root without children leaves this list empty and the read still succeeds.
    QList<Entry> entries;
    int index = 0;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement(), ++index) {
        if (qstrcmp(element->Name(), "Device") != 0)
            return fail(tr("Unknown element \"%1\" in the device backup file.")
                            .arg(QString::fromLocal8Bit(element->Name())));
        Entry entry;
        QString strCipher;
        // The chain stops at the first bad attribute, so later fields may be unset; the entry is
        // then dropped with the whole file. The message counts from 1, so index 0 is named device
        // 1.
        const bool complete = textAttribute(element, "GroupName", &entry.strGroupName)
                              && textAttribute(element, "Name", &entry.strName)
                              && textAttribute(element, "IP", &entry.strIP)
                              && textAttribute(element, "SN", &entry.strSN)
                              && intAttribute(element, "Port", 0, 65535, &entry.nPort)
                              && textAttribute(element, "UserName", &entry.strUserName)
                              && intAttribute(element, "GroupID", INT_MIN, INT_MAX, &entry.nGroupID)
                              && textAttribute(element, "Password", &strCipher)
                              && intAttribute(element, "LoginType", INT_MIN, INT_MAX, &entry.nLoginType)
                              && intAttribute(element, "Vendor", INT_MIN, INT_MAX, &entry.nVendor)
                              && intAttribute(element, "DevcType", INT_MIN, INT_MAX, &entry.nDevType)
                              && intAttribute(element, "ChanNum", 0, INT_MAX, &entry.nChanNum);
        if (!complete)
            return fail(tr("Device %1 of the backup file lacks a value or holds an invalid one.").arg(index + 1));

        char szPassword[96] = {};
        const QByteArray cipher = strCipher.toLatin1();
        if (cipher.isEmpty() || !DecryptStringEX(cipher.constData(), szPassword, int(sizeof szPassword))) {
            // The buffer is wiped on the failure path as well, since a failed decryption may
            // already have written part of it.
            OPENSSL_cleanse(szPassword, sizeof szPassword);
            return fail(tr("The password of device %1 in the backup file cannot be read.").arg(index + 1));
        }
        entry.strPassword = QString::fromLocal8Bit(szPassword);
        OPENSSL_cleanse(szPassword, sizeof szPassword);
        entries << entry;
    }

    // A null pEntries is allowed and makes the call a mere check of the file.
    if (pEntries)
        *pEntries = entries;
    return true;
}
