// Memory on pages of its own, mapped from the system when made and unmapped when destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavusim {

// A block of memory for a play window's pictures, which the producer thread makes and frees. glibc
// keeps a large block freed on such a thread in that thread's arena and may never give it back; a
// block mapped this way is back with the system as soon as it is destroyed, whichever thread
// destroys it. It starts on a page boundary and holds zeros when made.
class MappedBuffer
{
public:
    // Maps size bytes (a block of 0 bytes still has an address of its own); null when the system
    // refuses, or while tests have every mapping refused.
    static std::unique_ptr<MappedBuffer> map(std::size_t size);
    // While on, every map() is refused, as by a system that has no mappings or memory left.
    static void setRefused(bool bRefused);

    ~MappedBuffer();
    MappedBuffer(const MappedBuffer&) = delete;
    MappedBuffer& operator=(const MappedBuffer&) = delete;

    std::uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    MappedBuffer(std::uint8_t* data, std::size_t size);

    std::size_t m_size;
    std::uint8_t* m_data;
};

} // namespace tavusim
