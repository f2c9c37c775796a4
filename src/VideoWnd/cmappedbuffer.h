#pragma once

#include <cstddef>

// A block of memory on pages of its own, mapped from the system when made and unmapped when
// destroyed, whichever thread destroys it. glibc keeps a large block it has freed in the arena of
// the thread that allocated it and may never give it back (its trim does not shrink the top of
// another thread's arena, where such a block ends up); a block mapped this way is back with the
// system as soon as it is destroyed.
// The block starts on a page boundary and holds zeros when made. Each one made or destroyed costs a
// system call: it suits large buffers that are kept and reused, such as the frames' pictures.
class CMappedBuffer
{
public:
    // Maps nBytes through the seams' page mapping (a block of 0 bytes still has an address of its
    // own); throws std::bad_alloc when the system refuses.
    explicit CMappedBuffer(size_t nBytes);
    ~CMappedBuffer();
    CMappedBuffer(const CMappedBuffer&) = delete;
    CMappedBuffer& operator=(const CMappedBuffer&) = delete;

    unsigned char* data() const { return m_pData; }
    size_t size() const { return m_nBytes; }

private:
    size_t m_nBytes;
    unsigned char* m_pData;
};
