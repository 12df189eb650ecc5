#pragma once

// The open's and the save's shortcuts that give what a longer way gives (the same items, fields and bytes)
// take that longer way while a FastPaths::Off is in scope on the thread, so a test can
// compare the two.
namespace FastPaths {

inline thread_local bool disabled = false;

inline bool on() { return !disabled; }

class Off
{
public:
    Off() : previous(disabled) { disabled = true; }
    ~Off() { disabled = previous; }
    Off(const Off &) = delete;
    Off &operator=(const Off &) = delete;

private:
    const bool previous;
};

} // namespace FastPaths
