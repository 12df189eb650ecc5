/*
 * Holds the naming rule for macros and their variables, the reserved words, and the source text a
 * new macro starts with. The checks look only at the form of a name.
 */
#include "macro/macronames.h"

#include <QRegularExpression>

namespace MacroNames {

bool isValid(const QString &name)
{
    // One leading letter or underscore plus up to 20 more characters, 21 in all: "Macro_1" passes,
    // while "1Macro" and an empty name fail.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][0-9a-zA-Z_]{0,20}$"));
    return re.match(name).hasMatch();
}

QString patternText() { return QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{0,20}"); }

bool isValidVariableName(const QString &name) { return isValid(name); }

// isValid does not consult this list, so it accepts "int".
const QStringList &reservedWords()
{
    static const QStringList words{
        "null", "int", "short", "long", "float", "double", "byte", "char", "String", "const", "true", "false",
        "public", "static", "private", "protected", "default", "continue", "while", "goto", "return", "volatile",
        "void", "for", "class", "if", "else", "switch", "case", "break", "do", "catch", "throw", "throws", "try",
        "finall", "finally", "new", "this", "package", "SysInit", "import", "implements", "extends", "abstract",
        "super", "strictfp", "interface", "transient", "synchronized", "instanceof", "native"};
    return words;
}

QString newMacroTemplate()
{
    // Each doubled backslash is one in the text, giving include\macrolib.h.
    return QStringLiteral("/*********************Please don't delete******************************/\r\n"
                          "#include \"macro.h\"\r\n"
                          "#include \"include\\macrolib.h\"\r\n"
                          "#include \"include\\glib.h\"\r\n"
                          "\r\n"
                          "void Macro_Entry( )\r\n"
                          "{\r\n"
                          "// TO DO\r\n"
                          "}\r\n");
}

} // namespace MacroNames
