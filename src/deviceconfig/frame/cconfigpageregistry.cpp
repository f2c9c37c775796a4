/*
 * Holds the registered page entries in registration order; the function-local static is built on
 * first use, so registrations from other sources' static initialisers find it ready.
 */
#include "deviceconfig/frame/cconfigpageregistry.h"

std::vector<CConfigPageRegistry::Entry>& CConfigPageRegistry::list()
{
    static std::vector<Entry> entries;
    return entries;
}

bool CConfigPageRegistry::add(std::initializer_list<int> ids, Factory create)
{
    list().push_back(Entry{std::vector<int>(ids), std::move(create)});
    return true;
}

const std::vector<CConfigPageRegistry::Entry>& CConfigPageRegistry::entries()
{
    return list();
}
