/*
 * Gives windows their handle numbers and finds the window or its serial from a number, using one
 * table for the whole process behind one mutex. Add takes the next free number and a fresh serial.
 * Remove frees the number but leaves the serial counter and the host object alone.
 */
#include "platform/ui/HandleTable.h"

#include <mutex>
#include <unordered_map>

namespace {

// Numbers below this stay free: SetWindowPos gives 0 and 1 their own meaning.
constexpr std::uintptr_t kFirstHandle = 0x10;
constexpr std::uintptr_t kLastHandle = 0xFFFF;

struct Entry {
    WindowHost* host;
    std::uint64_t serial;
};

struct Table {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Entry> entries;
    std::uintptr_t next = kFirstHandle;
    std::uint64_t nextSerial = 1;
};

Table& TheTable()
{
    static Table table;
    return table;
}

}  // namespace

namespace HandleTable {

HWND Add(WindowHost* host, std::uint64_t* serial)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    // This test must come before the search below, which would never end with every number taken.
    // There is room for 0xFFFF - 0x10 + 1 = 65520 windows.
    if (table.entries.size() >= kLastHandle - kFirstHandle + 1)
        return nullptr;
    // Numbers are handed out in turn, so a freed number comes back only after
    // all others have been used.
    while (table.entries.count(table.next))
        table.next = table.next == kLastHandle ? kFirstHandle : table.next + 1;
    const std::uintptr_t number = table.next;
    table.next = number == kLastHandle ? kFirstHandle : number + 1;
    const std::uint64_t newSerial = table.nextSerial++;
    table.entries[number] = {host, newSerial};
    if (serial)
        *serial = newSerial;
    return HandleFromNumber(number);
}

void Remove(HWND hwnd)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.entries.erase(HandleNumber(hwnd));
}

// The lock covers the lookup, not the later use of the pointer, so the caller must keep to the
// thread that owns the windows. SerialOf returns a plain value and has no such limit.
WindowHost* Find(HWND hwnd)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.entries.find(HandleNumber(hwnd));
    return found == table.entries.end() ? nullptr : found->second.host;
}

std::optional<std::uint64_t> SerialOf(HWND hwnd)
{
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.entries.find(HandleNumber(hwnd));
    if (found == table.entries.end())
        return std::nullopt;
    return found->second.serial;
}

}  // namespace HandleTable
