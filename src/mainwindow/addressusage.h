#pragma once
#include "items/addressref.h"

#include <QVector>

class QGraphicsItem;

// The address uses of one owner in the project-wide index: a control (item set) or the
// project settings (item null, screen 0). The records point into the project, so an index is
// good only until the next edit: every reader empties and rebuilds it first.
struct AddressUseRecord
{
    QGraphicsItem *pItem = nullptr;
    int nSceneIndex = 0;
    QVector<AddressRef> uses;
};
