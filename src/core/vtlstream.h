#pragma once
#include <QDataStream>
#include <QFont>

// Every stream of the project file, the scene blocks and the clipboard is pinned to
// version 12 (Qt 4.6), so files open in earlier releases of the studio and theirs here.
constexpr QDataStream::Version kVtlStreamVersion = QDataStream::Qt_4_6;

inline void pinStreamVersion(QDataStream &stream)
{
    stream.setVersion(kVtlStreamVersion);
}

// A font as a Qt 4.6 stream holds it. Qt 6's unset stretch is 0 ("any"), which a Qt 4.6
// reader takes as a real stretch; Qt 4.6 wrote its default, 100, for it.
//
// While a whole project is written (StoredFonts in scope) its texts bring the same few fonts
// thousands of times: the stored form of the last one is kept, as setting the stretch copies
// the font's data each time. A font equal to it (its own copy of the same settings, as each
// text made in the editor holds) writes the same fields, so it is taken too.
class StoredFonts
{
public:
    StoredFonts() : previous(active) { active = this; }
    ~StoredFonts() { active = previous; }
    StoredFonts(const StoredFonts &) = delete;
    StoredFonts &operator=(const StoredFonts &) = delete;

    static inline thread_local StoredFonts *active = nullptr;
    QFont seen;
    QFont stored;
    bool any = false;

private:
    StoredFonts *const previous;
};

inline QFont storedFont(const QFont &font)
{
    StoredFonts *const kept = StoredFonts::active;
    // Equal fonts stream the same (the comparison covers every field a Qt 4.6 stream holds);
    // the same set attributes keep the stored form the font's own.
    if (kept && kept->any && font.resolveMask() == kept->seen.resolveMask() && font == kept->seen)
        return kept->stored;
    QFont stored = font;
    if (stored.stretch() == QFont::AnyStretch)
        stored.setStretch(QFont::Unstretched);
    if (kept) {
        kept->seen = font;
        kept->stored = stored;
        kept->any = true;
    }
    return stored;
}

// A font as read: both forms of an unset stretch, Qt 4.6's 100 and Qt 6's 0, come back unset,
// as the font was before it was written.
inline QFont loadedFont(const QFont &font)
{
    QFont loaded = font;
    if (loaded.stretch() == QFont::Unstretched)
        loaded.setStretch(QFont::AnyStretch);
    return loaded;
}
