#pragma once
#include <QString>

class PlcAddress;

// One entry of a control's address list: the address inside the control itself, so that find
// and replace change the control through it.
struct AddressRef
{
    PlcAddress *pAddress = nullptr;
    QString sLabel;
    qint16 nFlag = 0;
};
