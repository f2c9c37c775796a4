#include "VideoWnd/cmappedbuffer.h"
#include "core/cseams.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace {
// What is mapped for a block: at least one byte, so that every block has an address of its own.
size_t mappedLength(size_t nBytes)
{
    return std::max<size_t>(nBytes, 1);
}
} // namespace

CMappedBuffer::CMappedBuffer(size_t nBytes)
    : m_nBytes(nBytes)
{
    const std::function<void*(size_t)>& mapPages = CSeams::get().mapPages;
    void* pData = mapPages ? mapPages(mappedLength(nBytes)) : nullptr;
    if (!pData)
        throw std::bad_alloc();
    m_pData = static_cast<unsigned char*>(pData);
}

CMappedBuffer::~CMappedBuffer()
{
    munmap(m_pData, mappedLength(m_nBytes));
}
