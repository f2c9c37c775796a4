/*
 * Each block is one private anonymous mapping, made in map() and owned by the returned object
 * until its destructor unmaps it.
 */
#include "mappedbuffer.h"

#include <algorithm>
#include <atomic>
#include <new>

#include <sys/mman.h>

namespace tavusim {
namespace {
// At least one byte is mapped, so that every block has an address of its own.
std::size_t lengthToMap(std::size_t size)
{
    return std::max<std::size_t>(size, 1);
}

std::atomic<bool> g_mappingRefused{false};
} // namespace

std::unique_ptr<MappedBuffer> MappedBuffer::map(std::size_t size)
{
    if (g_mappingRefused.load())
        return nullptr;
    void* data = mmap(nullptr, lengthToMap(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return nullptr;
    // A throwing new would leave here with the pages still mapped; a null result lets them be
    // unmapped first.
    auto* buffer = new (std::nothrow) MappedBuffer(static_cast<std::uint8_t*>(data), size);
    if (!buffer)
        munmap(data, lengthToMap(size));
    return std::unique_ptr<MappedBuffer>(buffer);
}

void MappedBuffer::setRefused(bool bRefused)
{
    g_mappingRefused.store(bRefused);
}

MappedBuffer::MappedBuffer(std::uint8_t* data, std::size_t size)
    : m_size(size)
    , m_data(data)
{
}

MappedBuffer::~MappedBuffer()
{
    // The length is worked out again as in map(): size 0 gives 1, since munmap rejects 0.
    munmap(m_data, lengthToMap(m_size));
}

} // namespace tavusim
