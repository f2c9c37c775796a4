#include "mappedbuffer.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace tavusim {
namespace {
// At least one byte is mapped, so that every block has an address of its own.
std::size_t lengthToMap(std::size_t size)
{
    return std::max<std::size_t>(size, 1);
}
} // namespace

MappedBuffer::MappedBuffer(std::size_t size)
    : m_size(size)
{
    void* data = mmap(nullptr, lengthToMap(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<std::uint8_t*>(data);
}

MappedBuffer::~MappedBuffer()
{
    munmap(m_data, lengthToMap(m_size));
}

} // namespace tavusim
