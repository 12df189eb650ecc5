#pragma once
#include <QString>
#include <QStringList>

// The rules a macro's name obeys. The name becomes a file name under script/ and an argument
// of make, so every path that uses one checks it here first.
namespace MacroNames {

// "^[A-Za-z_][0-9a-zA-Z_]{0,20}$"
bool isValid(const QString &name);
QString patternText();           // the pattern without anchors, for line-edit validators
const QStringList &reservedWords();
// The code every new macro starts with (nine lines, CR LF after each).
QString newMacroTemplate();
// A C identifier of at most 21 characters, as the variable dialog's names are.
bool isValidVariableName(const QString &name);

} // namespace MacroNames
