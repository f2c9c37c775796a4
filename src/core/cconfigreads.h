#pragma once

// What the bridge remembers of a configuration record buffer (what its reads showed, the saves made
// from it; CConfigSecrets) ends with the buffer. An owner holds one of these beside each buffer it
// reads into or saves from: it forgets its buffer when it goes, or when it is pointed at another
// buffer, so that a buffer made later at the same address is never judged by an earlier one's reads.
class CConfigReads
{
public:
    explicit CConfigReads(const void* pRecord = nullptr) : m_pRecord(pRecord) {}
    ~CConfigReads();
    CConfigReads(const CConfigReads&) = delete;
    CConfigReads& operator=(const CConfigReads&) = delete;

    // Forgets the buffer held so far (freed, or about to be) and holds pRecord from now on.
    void reset(const void* pRecord = nullptr);

private:
    const void* m_pRecord;
};
