#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The functions the panel's macro library offers to macro code.
namespace MacroLibrary {

struct LibraryFunction
{
    QString name;
    QString prototype;   // what a double click inserts
    QString example;     // what "insert example" inserts
    QString help;        // the item's tool tip
};

const QVector<LibraryFunction> &systemFunctions();   // 28, ADDSUM first
const QVector<LibraryFunction> &drawFunctions();     // 8, PutPixel first
const QStringList &colourNames();                     // the 16 colours the drawing calls take

} // namespace MacroLibrary
