// The static text's stream: the control base block, the fields of the language last edited,
// then the entries of every language. Version 112 added the per-language background and
// spacing; older files keep them once for the whole control and are spread on load.
#include "controls/statictext/statictextitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/colortext.h"

namespace {

// Four bools and five ints at least, and four empty texts of 4 bytes each.
constexpr int kMinEntrySize = 5 * 1 + 5 * 4 + 4 * 4;

} // namespace

// The order and width of the fields are the format, and load reads them back in the same order.
// Any change here needs the same change there, under the same version condition.
void StaticTextItem::save(QDataStream &out)
{
    const bool perLanguage = projectVersionInForce() > 111;
    QVisableItem::save(out);
    const StaticTextParams &p = m_params;
    // The casts fix the width in the stream: nAlpha takes 4 bytes, nPattern 2. In the entries
    // below both take 4.
    out << p.bFitSize << p.bEntryTemplate << qint16(p.nAlignChoice) << qint16(p.nStyle) << qint32(p.nAlpha) << p.sText
        << qint16(p.nLetterSpacing) << qint16(p.nFontSize) << p.sFontColor << p.sFontFamily << qint16(p.nPattern)
        << p.sFrontColor << p.sBackColor << qint16(p.nReserved7) << p.bBold << p.bItalic << p.bUnderline
        << qint32(p.nReserved26) << qint16(p.nFontIndex) << qint16(p.nSizeIndex) << qint16(p.nReserved22)
        << qint16(p.nReserved19) << qint16(p.nReserved20) << qint16(p.nReserved21) << qint32(p.nReserved25);
    out << qint32(p.entries.size());
    for (const StaticTextProperty &e : p.entries) {
        out << e.bFitSize << e.bBold << qint32(e.nFontIndex) << e.sFontFamily << qint32(e.nSizeIndex)
            << qint32(e.nFontSize) << e.bItalic << e.sFontColor << qint32(e.nAlignment) << e.bUnderline << e.sText
            << e.sReserved;
        // Up to version 111 the entries' own background, alpha and spacing are not written; only
        // the single set in the control's fields above is.
        if (perLanguage)
            out << e.sBackColor << e.sFrontColor << qint32(e.nAlpha) << qint32(e.nPattern) << qint32(e.nLetterSpacing);
    }
    if (perLanguage)
        out << qint32(p.nCurrentLanguage) << qint32(p.nLanguageCount);
}

void StaticTextItem::load(QDataStream &in)
{
    const bool perLanguage = projectVersionInForce() > 111;
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Reading goes into a copy, so a stream that fails midway leaves m_params as it was, though
    // the base block has been loaded by then. Starting from m_params also keeps the values of the
    // fields that are not streamed.
    StaticTextParams p = m_params;
    in >> p.bFitSize >> p.bEntryTemplate >> p.nAlignChoice >> p.nStyle >> p.nAlpha >> p.sText >> p.nLetterSpacing
        >> p.nFontSize >> p.sFontColor >> p.sFontFamily >> p.nPattern >> p.sFrontColor >> p.sBackColor >> p.nReserved7
        >> p.bBold >> p.bItalic >> p.bUnderline >> p.nReserved26 >> p.nFontIndex >> p.nSizeIndex >> p.nReserved22
        >> p.nReserved19 >> p.nReserved20 >> p.nReserved21 >> p.nReserved25;
    qint32 count = 0;
    // The count comes from the file, so it is checked against the smallest entry size before the
    // loop relies on it.
    if (in.status() != QDataStream::Ok || !ControlParts::readCount(in, &count, kMinEntrySize))
        return;
    QVector<StaticTextProperty> entries;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StaticTextProperty e;
        in >> e.bFitSize >> e.bBold >> e.nFontIndex >> e.sFontFamily >> e.nSizeIndex >> e.nFontSize >> e.bItalic
            >> e.sFontColor >> e.nAlignment >> e.bUnderline >> e.sText >> e.sReserved;
        if (perLanguage)
            in >> e.sBackColor >> e.sFrontColor >> e.nAlpha >> e.nPattern >> e.nLetterSpacing;
        entries.append(e);
    }
    if (perLanguage)
        in >> p.nCurrentLanguage >> p.nLanguageCount;
    // Catches a failure inside the loop or the two fields after it; the entries read so far are
    // then dropped rather than kept in part.
    if (in.status() != QDataStream::Ok)
        return;
    p.entries = entries;

    if (ControlContext::of(this).loadedVersion() <= 111) {
        // The control's fields hold colour texts, the entries hold colour names, so the form
        // changes on the way: "255+0+0" becomes "#ff0000". It is the same for all entries and is
        // worked out once, before the loop.
        const QString back = ColorText::stringToColor(p.sBackColor).name();
        const QString front = ColorText::stringToColor(p.sFrontColor).name();
        for (StaticTextProperty &e : p.entries) {
            e.sBackColor = back;
            e.sFrontColor = front;
            e.nAlpha = p.nAlpha;
            e.nPattern = p.nPattern;
            e.nLetterSpacing = p.nLetterSpacing;
            // Replaced by the family that new entries get, so old and new languages name the same
            // font.
            if (e.sFontFamily == QLatin1String("Droid Sans Fallback"))
                e.sFontFamily = QObject::tr("宋体");
        }
        // Older streams carry no language fields, so without this reset the values copied from
        // m_params would stay, and the index might lie beyond the loaded entries.
        p.nCurrentLanguage = 0;
        p.nLanguageCount = 1;
    }
    m_params = p;
}
