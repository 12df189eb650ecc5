/*
 * Maps kind codes to factory functions in one table shared by the whole program, with a mutex
 * around each access to it.
 */
#include "items/itemkinds.h"

#include <QHash>
#include <QMutex>

#include "items/qitemgroup.h"

namespace {

QItemGroup *makePlainGroup() { return new QItemGroup(); }

// Filled on first use rather than by static constructors, which a static library may drop.
struct Registry
{
    Registry()
    {
        factories.insert(100, &makePlainGroup);
        factories.insert(QItemGroup::Type, &makePlainGroup);
    }
    QMutex mutex;
    QHash<int, ItemKinds::Factory> factories;
};

Registry &registry()
{
    static Registry r;
    return r;
}

ItemKinds::Factory lookup(int code)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.factories.value(code, nullptr);
}

}

QItemGroup *ItemKinds::create(int code)
{
    const Factory f = lookup(code);
    // The lock was released when lookup returned, so a factory may itself use this registry
    // without a deadlock.
    return f ? f() : nullptr;
}

bool ItemKinds::isKnown(int code) { return lookup(code) != nullptr; }

void ItemKinds::add(int code, Factory factory)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.factories.insert(code, factory);
}
