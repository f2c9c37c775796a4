// One change of what a device keeps, made whole or not at all: its steps write the state database
// inside one transaction, and what the device then does (in memory, towards the client) runs only
// once that transaction was committed. A save, an action or a restart gathers every write it makes
// into one change, so that a store another connection holds answers a failure and changes nothing,
// neither in the store nor in what the device shows.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <vector>

namespace tavusim {

class StoreChange
{
public:
    // A write of the change: runs inside the transaction with the store's lock held; false makes
    // the whole change fail.
    StoreChange& keep(std::function<bool(sqlite3*)> step);
    // What follows from the change once kept: runs after the commit, in the order added, with the
    // store's lock released.
    StoreChange& then(std::function<void()> act);
    // Whether the change holds anything to keep.
    bool empty() const { return m_steps.empty(); }

    // Runs the steps in one transaction (a savepoint inside a transaction already open) and, once it
    // is committed, the acts. False when a step failed or the store could not be written: nothing was
    // kept then and no act ran.
    bool commit();

private:
    std::vector<std::function<bool(sqlite3*)>> m_steps;
    std::vector<std::function<void()>> m_acts;
};

} // namespace tavusim
