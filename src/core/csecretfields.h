#pragma once

#include "TavuClient.h"

#include <QByteArray>

#include <initializer_list>
#include <vector>

// The secret fields of the fixed-size configuration records that carry one, each with what says
// whom the secret is for. Two families:
// - secrets of other devices and of the device's accounts: the sources of the digital channels (63,
//   and carried along in the channel titles, 42), the device's own accounts (54 and 62) and the
//   security questions that reset their passwords (75: the answers and the reserved contact); like
//   every device password they belong to who may manage devices;
// - passwords of the device's own services: registration with a server (3), e-mail (5, tested as 6),
//   FTP (7, tested as 347), DDNS (8, registered as 10), PPPoE (11), ARSP registration (17), mobile
//   data (18), Wi-Fi (21), domain server (28), platform access (31), SIP platform (32) and VPN (33);
//   they belong to who may configure the device.
// Records that are saved under another command than they are read with (the e-mail record and its
// test, the account list read as 54 or 62) name the command that reads them as the device keeps
// them.
class CSecretFields
{
public:
    struct Kind {
        tagTavu_UserRight right; // the right that may read the secrets
        int size;                // the record's size
        int readCommand;         // the command that reads the record as the device keeps it
    };

    // One password field and the entry it belongs to.
    struct Field {
        char* password = nullptr;
        int width = 0;
        // The device, service or account the entry names, so that its password goes to nobody
        // else; empty when the entry names none (a free entry).
        QByteArray identity;
        // Where the entry stands, its login name, and a digest of everything else of it: they
        // tell apart entries that name the same device.
        QByteArray place;
        QByteArray user;
        uint rest = 0;
        // An empty secret the record itself says was emptied on purpose: it goes as it is, nothing
        // is put back into it.
        bool cleared = false;
    };

    // The kind of configuration nCommand's record, or null when it carries none of these secrets
    // (a named JSON configuration is not one of these records).
    static const Kind* kindOf(int nCommand);
    // The secret fields of pRecord, a whole record of the kind of nCommand.
    static std::vector<Field> fields(int nCommand, char* pRecord);

    // An identity made of texts and numbers; empty when every text is empty.
    static QByteArray identity(std::initializer_list<QByteArray> texts, std::initializer_list<qint64> numbers);
    // The identity of an account of a device: a login's password belongs to that account alone.
    // Empty when the device is.
    static QByteArray account(const QByteArray& device, const QByteArray& user);
};
