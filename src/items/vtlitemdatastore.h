#pragma once
#include <QGraphicsItem>
#include <QStringList>
#include <QVariant>

namespace VtlItemData {

// A stream reader that has just made an item says so while it fills it (NewItemRead): such
// an item holds nothing under the keys its reader sets, so a value that reads as none is
// left out without asking the table first, a lookup an open would make thousands of times.
inline thread_local const QGraphicsItem *itemBeingRead = nullptr;

class NewItemRead
{
public:
    explicit NewItemRead(const QGraphicsItem *item) : previous(itemBeingRead) { itemBeingRead = item; }
    ~NewItemRead() { itemBeingRead = previous; }
    NewItemRead(const NewItemRead &) = delete;
    NewItemRead &operator=(const NewItemRead &) = delete;

private:
    const QGraphicsItem *previous;
};

// Every item's data lives in one table of the whole program, which a project's thousands of
// controls would fill with defaults: a value that reads as none (0, a null text, an empty
// list) is left out for an item that holds nothing under the key. The readers of
// items/vtlitemdata.h return the same either way.
inline void set(QGraphicsItem *item, int key, const QVariant &value)
{
    bool none = false;
    switch (value.typeId()) {
    case QMetaType::UnknownType: none = true; break;
    case QMetaType::Int: none = value.toInt() == 0; break;
    case QMetaType::QString: none = value.toString().isNull(); break;
    case QMetaType::QStringList: none = value.toStringList().isEmpty(); break;
    default: break;
    }
    if (none && (item == itemBeingRead || !item->data(key).isValid()))
        return;
    item->setData(key, value);
}

} // namespace VtlItemData
