#include "core/cconfigreads.h"

#include "core/cconfigsecrets.h"

CConfigReads::~CConfigReads()
{
    CConfigSecrets::forget(m_pRecord);
}

void CConfigReads::reset(const void* pRecord)
{
    // Also when pRecord is at the same address: a new buffer there has read nothing yet.
    CConfigSecrets::forget(m_pRecord);
    m_pRecord = pRecord;
}
