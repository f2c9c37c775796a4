// Any bytes as a user's saved preview file.
#include "fuzzsupport.h"

#include "shell/cpreviewfile.h"

// Passes each input through a real file, because the reader takes a path.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    KestoFuzz::init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = CPreviewFile::filePath(KestoFuzz::folder());
    // After a failed write, the read could meet an earlier input's bytes.
    if (!KestoFuzz::writeFile(path, data, size))
        return 0;
    QList<CPreviewFile::Page> pages;
    CPreviewFile::read(path, &pages);
    return 0;
}
