/*
 * Keeps one program-wide path, which callers can change through the returned reference.
 */
#include "core/picturefolder.h"

namespace PictureFolder {
namespace {
QString g_last = QStringLiteral("/home");
}

QString &last() { return g_last; }

void reset() { g_last = QStringLiteral("/home"); }
} // namespace PictureFolder
