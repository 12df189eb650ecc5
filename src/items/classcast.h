#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

// dynamic_cast for the editor's loops over thousands of items. A cast that fails, or one across
// to a second base, walks the class hierarchy every time; its answer depends only on the
// object's class, so it is found once a class and kept as an offset (per thread: the compile
// thread reads the items too). From must be a polymorphic class.
template <typename To, typename From>
To *classCast(From *object)
{
    if (!object)
        return nullptr;
    struct Known
    {
        const std::type_info *type;
        std::ptrdiff_t offset;   // PTRDIFF_MIN: not a To
    };
    thread_local std::vector<Known> known;
    const std::type_info *type = &typeid(*object);
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    Byte *at = reinterpret_cast<Byte *>(object);
    for (const Known &k : known) {
        if (k.type == type)
            return k.offset == PTRDIFF_MIN ? nullptr : reinterpret_cast<To *>(at + k.offset);
    }
    To *cast = dynamic_cast<To *>(object);
    known.push_back({type, cast ? reinterpret_cast<Byte *>(cast) - at : PTRDIFF_MIN});
    return cast;
}
