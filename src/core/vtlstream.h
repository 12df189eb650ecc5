#pragma once
#include <QDataStream>
#include <QFont>

#include <cstring>

#include "core/fieldrun.h"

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

// While a whole project is read (LoadedFonts in scope) its texts bring the same few fonts
// thousands of times, and Qt's reader of a font costs more than the rest of a text: the stored
// bytes of the last font read are kept with the font they gave. The same bytes on a stream of
// the same settings give the same font, so it is taken without reading them again.
class LoadedFonts
{
public:
    LoadedFonts() : previous(active) { active = this; }
    ~LoadedFonts() { active = previous; }
    LoadedFonts(const LoadedFonts &) = delete;
    LoadedFonts &operator=(const LoadedFonts &) = delete;

    static inline thread_local LoadedFonts *active = nullptr;
    QByteArray bytes;
    QFont font;
    int version = -1;
    QDataStream::ByteOrder order = QDataStream::BigEndian;
    QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision;

private:
    LoadedFonts *const previous;
};

// A stored font, as loadedFont gives it.
inline QFont readLoadedFont(QDataStream &in)
{
    LoadedFonts *const kept = LoadedFonts::active;
    const FieldRun::detail::InPlace at = kept && in.status() == QDataStream::Ok ? FieldRun::detail::inPlace(in)
                                                                                 : FieldRun::detail::InPlace{};
    const qsizetype size = kept ? kept->bytes.size() : 0;
    if (at.reader && size > 0 && FastPaths::on() && kept->version == in.version() && kept->order == in.byteOrder()
        && kept->precision == in.floatingPointPrecision() && at.m.end - at.m.at >= size
        && std::memcmp(at.m.at, kept->bytes.constData(), size_t(size)) == 0) {
        at.reader->seek(at.from + size);
        return kept->font;
    }
    QFont font;
    in >> font;
    const QFont loaded = loadedFont(font);
    if (at.reader && in.status() == QDataStream::Ok) {
        kept->bytes = QByteArray(at.m.at, qsizetype(at.reader->pos() - at.from));
        kept->font = loaded;
        kept->version = in.version();
        kept->order = in.byteOrder();
        kept->precision = in.floatingPointPrecision();
    }
    return loaded;
}
