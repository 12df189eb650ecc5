/*
 * Keeps one entry of text and look per language in m_params and shows one entry at a time on two
 * child parts, a text in front of a background rectangle. changeLanguage is the one path from the
 * entries to the parts: the state calls end in it, and it finds the parts by name. Methods that
 * add, drop or rewrite entries change only the data, so the parts show such a change after the
 * next changeLanguage. A static text has no states of its own, so the state calls read their state
 * argument as a language index.
 */
#include "controls/statictext/statictextitem.h"

#include <QDebug>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/colortext.h"
#include "core/fastpaths.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "items/itempropertyeditor.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// An entry's colour name as the colour text the parts take; unreadable names give black.
QString colorTextOf(const QString &name)
{
    // QColor reads names such as "#ff0000"; a colour text such as "255+0+0" is not a name it knows
    // and ends as black.
    const QColor color(name);
    return ColorText::colorToString(color.isValid() ? color : QColor(0, 0, 0));
}

// The colour colorTextOf names, as a colour: opaque, as the property editor sets colours.
QColor colorOf(const QString &name)
{
    // Rebuilding the colour from its three channels drops any alpha in the name: "#80ff0000"
    // becomes opaque 255, 0, 0. Transparency comes from the entry's nAlpha instead.
    const QColor color(name);
    return color.isValid() ? QColor(color.red(), color.green(), color.blue()) : QColor(0, 0, 0);
}

QString songTi() { return QObject::tr("宋体"); }

} // namespace

StaticTextItem::StaticTextItem() : QVisableItem(nullptr) {}

void StaticTextItem::createDefaultPicture()
{
    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), QString());
    // changeLanguage looks the part up by this exact name, and by "mFramRect" for the background;
    // a part with another name would no longer follow the language.
    text->setName(QStringLiteral("mText"));
    // Both parts cover the same rectangle, so the higher z value is what keeps the text in front
    // of the background.
    text->setZValue(2);
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    auto *back = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    back->setName(QStringLiteral("mFramRect"));
    back->setZValue(1);
    back->setLineType(0);
    back->setFlag(QGraphicsItem::ItemIsSelectable, false);
    addToGroup(text);
    addToGroup(back);
}

QString StaticTextItem::typeName() const { return englishUi ? QObject::tr("Static text") : QObject::tr("静态文本"); }

// The quick way of changeLanguage. The text must exist, the background may be null. The setters
// run in the order of the property paths in changeLanguage, so a field added to one list has to go
// into the other at the same place.
void StaticTextItem::applyEntry(const StaticTextProperty &e, QSimpleTextItem *text, QRectItem *frame)
{
    text->setFitSize(e.bFitSize);
    text->setText(e.sText);
    text->setPixelSize(e.nFontSize);
    text->setTextColor(colorOf(e.sFontColor));
    if (frame)
        frame->setPattern(e.nPattern);
    text->setBold(e.bBold);
    text->setItalic(e.bItalic);
    text->setUnderline(e.bUnderline);
    text->setAlignment(e.nAlignment);
    if (frame) {
        frame->setFrontColor(colorOf(e.sFrontColor));
        frame->setBackColor(colorOf(e.sBackColor));
    }
    text->setFontFamily(e.sFontFamily);
    // For project versions up to 111 spacing and alpha are not set here, so the text part keeps
    // the values it already has.
    if (projectVersionInForce() > 111) {
        text->setLetterSpacing(e.nLetterSpacing);
        text->setAlpha(e.nAlpha);
    }
}

void StaticTextItem::changeLanguage(int language)
{
    // A language without an entry changes nothing: neither the parts nor the language that
    // currentLanguage reports.
    if (language < 0 || language >= m_params.entries.size())
        return;
    // Recorded before the parts are looked up, so currentLanguage gives the new index even when a
    // part is missing.
    m_params.nCurrentLanguage = language;
    const StaticTextProperty &e = m_params.entries.at(language);
    ItemPropertyEditor editor(this);
    if (FastPaths::on()) {
        // The same properties in the same order as the paths below, by the parts' own setters,
        // on the parts each found once. Parts of other kinds take the paths.
        QGraphicsItem *text = editor.part(QStringLiteral("mText"));
        QGraphicsItem *frame = editor.part(QStringLiteral("mFramRect"));
        auto *typedText = text && text->type() == QSimpleTextItem::Type ? dynamic_cast<QSimpleTextItem *>(text) : nullptr;
        auto *typedFrame = frame && frame->type() == QRectItem::Type ? dynamic_cast<QRectItem *>(frame) : nullptr;
        // A missing background still allows the quick way, since applyEntry skips it. A missing
        // text, or a part of another class, falls through to the property paths.
        if (typedText && (typedFrame || !frame)) {
            applyEntry(e, typedText, typedFrame);
            return;
        }
    }
    editor.setProperty(QStringLiteral("mText.bFitSize"), e.bFitSize);
    editor.setProperty(QStringLiteral("mText.Text"), e.sText);
    editor.setProperty(QStringLiteral("mText.FontSize"), e.nFontSize);
    editor.setProperty(QStringLiteral("mText.FontColor"), colorTextOf(e.sFontColor));
    editor.setProperty(QStringLiteral("mFramRect.Pattern"), e.nPattern);
    editor.setProperty(QStringLiteral("mText.FontBold"), e.bBold);
    editor.setProperty(QStringLiteral("mText.FontItalic"), e.bItalic);
    editor.setProperty(QStringLiteral("mText.UnderLine"), e.bUnderline);
    editor.setProperty(QStringLiteral("mText.Alignment"), e.nAlignment);
    editor.setProperty(QStringLiteral("mFramRect.FrontColor"), colorTextOf(e.sFrontColor));
    editor.setProperty(QStringLiteral("mFramRect.BackColor"), colorTextOf(e.sBackColor));
    editor.setProperty(QStringLiteral("mText.Font"), e.sFontFamily);
    if (projectVersionInForce() > 111) {
        editor.setProperty(QStringLiteral("mText.WordInterval"), e.nLetterSpacing);
        editor.setProperty(QStringLiteral("mText.Alpha"), e.nAlpha);
    }
}

// The state is the language here: changeStatePicture(2, 0) shows entry 2, and the second argument
// has no effect.
void StaticTextItem::changeStatePicture(int state, int language)
{
    Q_UNUSED(language)
    changeLanguage(state);
}

void StaticTextItem::changeState(int state, int language)
{
    // The entry of state goes on first and that of language last, so changeState(0, 2) ends on
    // entry 2. If language has no entry, the one of state stays.
    changeStatePicture(state, language);
    // The same entry again leaves the parts as they are: each setter sets, and a fill made
    // again from the same colours is the same fill. An open refreshes every text this way.
    if (language != state || !FastPaths::on())
        changeLanguage(language);
}

// Changes only the entries. Going from 2 to 4 languages appends entries 2 and 3 and leaves the
// first two as they were.
void StaticTextItem::setLanguageCount(int count)
{
    qDebug() << "changeItemLanguageAttr";
    QVector<StaticTextProperty> &entries = m_params.entries;
    const int m = int(entries.size());
    if (count > m) {
        for (int i = m; i < count; ++i) {
            // The background of a new language is opaque with no fill and no extra spacing.
            StaticTextProperty e;
            e.nAlpha = 255;
            // The template carries over the text and its font, size, colour, style and alignment,
            // but not the background colours, pattern, spacing or alpha. An empty list has no
            // entry 0 to copy, so its first new entry takes the fixed defaults and later ones copy
            // that.
            if (m_params.bEntryTemplate && !entries.isEmpty()) {
                // This reference points into the vector that append may reallocate, so it must not
                // be used after the append below.
                const StaticTextProperty &first = entries.at(0);
                e.sText = first.sText;
                e.nFontSize = first.nFontSize;
                e.nSizeIndex = first.nSizeIndex;
                e.sFontFamily = first.sFontFamily;
                e.nFontIndex = first.nFontIndex;
                e.nAlignment = first.nAlignment;
                e.sFontColor = first.sFontColor;
                e.bFitSize = first.bFitSize;
                e.bBold = first.bBold;
                e.bItalic = first.bItalic;
                e.bUnderline = first.bUnderline;
            } else {
                e.sText = QStringLiteral("TEXT");
                e.nFontSize = 16;
                e.nSizeIndex = 11;
                e.sFontFamily = songTi();
                e.nFontIndex = 51;
                e.nAlignment = 0;
                e.sFontColor = QColor(0, 0, 0).name();
            }
            entries.append(e);
        }
    } else if (count < m) {
        // Shrinking drops the highest languages; a negative count is taken as 0, because resize
        // must not get a negative size.
        entries.resize(qMax(0, count));
    }
}

void StaticTextItem::ensureLanguageEntries(int count)
{
    QVector<StaticTextProperty> &entries = m_params.entries;
    // An equal count also comes here and adds nothing, as the loop ends at once.
    if (count >= entries.size()) {
        const bool sevenInch = PanelModel::isSevenInch(ControlContext::of(this).modelSizeText());
        while (entries.size() < count) {
            StaticTextProperty e;
            e.nFontSize = 16;
            e.nSizeIndex = 10;
            e.sFontFamily = songTi();
            // The only default that depends on the panel model: 30 on a seven-inch panel, 16 on
            // the others.
            e.nFontIndex = sevenInch ? 30 : 16;
            e.sFontColor = QColor(255, 255, 255).name();
            e.nAlpha = 255;
            e.sBackColor = QColor(255, 255, 255).name();
            e.sFrontColor = QColor(255, 0, 0).name();
            entries.append(e);
        }
    } else {
        // With 3 entries and a count of 1, entry 0 stays and entries 1 and 2 are lost with their
        // texts.
        entries.resize(qMax(0, count));
    }
}

ItemTextList StaticTextItem::textList()
{
    // Built anew on each call, one row per language in entry order. The four lists grow together,
    // so position i in each belongs to language i.
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    for (int i = 0; i < m_params.entries.size(); ++i) {
        m_textCache.languageIndexes.append(i);
        m_textCache.stateIndexes.append(0);
        m_textCache.stateLabels.append(QObject::tr("文本内容:"));
        m_textCache.texts.append(m_params.entries.at(i).sText);
    }
    return m_textCache;
}

// An index without an entry is ignored. The text part is not touched.
void StaticTextItem::replaceText(int index, int kind, const QString &text)
{
    Q_UNUSED(kind)
    if (index >= 0 && index < m_params.entries.size())
        m_params.entries[index].sText = text;
}

ControlPictureFacts StaticTextItem::pictureFacts() const
{
    // Only the permission flag is filled in; the other facts keep their defaults.
    ControlPictureFacts facts;
    facts.showPermission = m_security.bShowEnabled;
    return facts;
}

QGraphicsItem *StaticTextItem::Clone()
{
    // A control without parts still copies: every caller expects a control back.
    auto *copy = new StaticTextItem();
    // Copies the child parts as they look now; the entries behind them follow separately in
    // m_params, so the copy can still change its language.
    ControlParts::cloneParts(this, copy);
    copy->m_params = m_params;
    copy->setSecurityInfo(m_security);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    // The copy carries the same id as its source, so a caller that needs a distinct id has to set
    // one afterwards.
    copy->itemId = itemId;
    return copy;
}
