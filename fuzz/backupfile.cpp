// Any bytes as a device backup file.
#include "fuzzsupport.h"

#include "devicemanager/cdevicebackupfile.h"

// The parser gets the input straight from memory, with no scratch file, and its result is ignored:
// a refused input is a normal outcome.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    KestoFuzz::init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<CDeviceBackupFile::Entry> entries;
    QString error;
    CDeviceBackupFile::parse(QByteArray(reinterpret_cast<const char*>(data), int(size)), &entries, &error);
    return 0;
}
