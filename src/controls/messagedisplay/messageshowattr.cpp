/*
 * Shows one of several states of a message, each state holding a text record per language with its
 * own font, colours and pattern. changeState and changeLanguage pick a record by the current state
 * and language, and showRecordOn writes it into the named parts of the drawing. nStateCount and
 * the length of states are separate values that may differ, so lookups by state test the list as
 * well. Projects of version 111 or older go through convertLegacyTexts, which gives every language
 * a record. The text table and address list are rebuilt on each call.
 */
#include "controls/messagedisplay/messageshowattr.h"

#include <QDebug>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/colortext.h"
#include "core/gbtext.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "items/itempropertyeditor.h"
#include "items/vtlitemdata.h"

QMessageShowAttr::QMessageShowAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QString QMessageShowAttr::typeName() const
{
    return englishUi ? QObject::tr("Message display") : QObject::tr("消息显示器");
}

QStringList QMessageShowAttr::stateNames() const
{
    QStringList names;
    // Follows nStateCount rather than the list, so a state without a record still gets a name; a
    // negative count gives no names.
    for (int i = 0; i < nStateCount; ++i)
        names << QObject::tr("状态") + QString::number(i);
    return names;
}

int QMessageShowAttr::stateNameCount() const { return qMax(0, int(nStateCount)); }

void QMessageShowAttr::showRecord(const MessageTextRecord &r, bool withText) { showRecordOn(this, r, withText); }

// The look comes wholly from the text record, including frame and face colours; those of the state
// record are not read here. Any target with parts of these names can be drawn on, not just this
// item.
void QMessageShowAttr::showRecordOn(QGraphicsItem *target, const MessageTextRecord &r, bool withText)
{
    ItemPropertyEditor editor(target);
    // Without text the string is blanked, but font and colours are still set.
    editor.setProperty(QStringLiteral("mText.Text"), withText ? r.sText : QString());
    editor.setProperty(QStringLiteral("mText.Font"), r.sFontName);
    editor.setProperty(QStringLiteral("mText.FontSize"), int(r.nFontSize));
    editor.setProperty(QStringLiteral("mText.FontColor"), ColorText::colorToString(r.fontColor));
    editor.setProperty(QStringLiteral("mBackRect.Pattern"), int(r.nPattern));
    // The frame is either off or solid on: pattern 5 gives the face 5 and the frame 1, pattern 0
    // gives both 0.
    editor.setProperty(QStringLiteral("mFramRect.Pattern"), r.nPattern != 0 ? 1 : 0);
    editor.setProperty(QStringLiteral("mFramRect.BackColor"), ColorText::colorToString(r.frameColor));
    editor.setProperty(QStringLiteral("mBackRect.FrontColor"), ColorText::colorToString(r.foreColor));
    editor.setProperty(QStringLiteral("mBackRect.BackColor"), ColorText::colorToString(r.backColor));
}

// States or languages without a record (a damaged or foreign file) show nothing rather
// than reading past the lists.
void QMessageShowAttr::changeState(int state, int language)
{
    if (state < 0 || state >= nStateCount || state >= states.size())
        return;
    // Both values are stored before the language is checked, so a state with no record for that
    // language becomes current while the drawing stays as it was.
    nCurrentState = state;
    nCurrentLanguage = qint16(language);
    const QVector<MessageTextRecord> &texts = states.at(state).texts;
    if (language >= 0 && language < texts.size())
        showRecord(texts.at(language), true);
}

// Draws the look without its text and leaves the current state and language unchanged.
void QMessageShowAttr::changeStatePicture(int state, int language)
{
    if (state < 0 || state >= nStateCount || nCurrentState < 0 || nCurrentState >= states.size())
        return;
    const QVector<MessageTextRecord> &texts = states.at(nCurrentState).texts;
    if (language >= 0 && language < texts.size())
        showRecord(texts.at(language), false);
}

void QMessageShowAttr::changeLanguage(int language)
{
    if (nCurrentState < 0 || nCurrentState >= states.size())
        return;
    const QVector<MessageTextRecord> &texts = states.at(nCurrentState).texts;
    // Unlike changeState, this moves the current language only when the current state has a record
    // for it.
    if (language < 0 || language >= texts.size())
        return;
    nCurrentLanguage = qint16(language);
    showRecord(texts.at(language), true);
}

void QMessageShowAttr::ensureLanguageEntries(int flag, int count)
{
    Q_UNUSED(flag)
    // A project always has one language; a count of 0 would leave no text to compile.
    count = qMax(1, count);
    // A copy, not a reference: the lists are resized and appended to below. Without any record to
    // copy, new entries start from the defaults.
    MessageTextRecord model;
    if (!states.isEmpty() && !states.first().texts.isEmpty())
        model = states.first().texts.first();
    for (int i = 0; i < states.size(); ++i) {
        MessageStateRecord &s = states[i];
        const int t = s.texts.size();
        if (t == count)
            break;
        if (t > count) {
            s.texts.resize(count);
            continue;
        }
        // These set the state's own colours; the appended records keep those of the model.
        s.frameColor = QColor(224, 224, 224);
        s.foreColor = QColor(255, 255, 255);
        s.backColor = QColor(255, 255, 255);
        s.nPattern = 1;
        for (int k = t; k < count; ++k) {
            MessageTextRecord r = model;
            // New records carry the state's index as value and text: state 2 growing from one
            // language to three gets two records, both with value 2 and text "2".
            r.nStateValue = qint16(i);
            r.sText = QString::number(i);
            s.texts.append(r);
        }
    }
}

// Rebuilds each state with one record per language, all with the text of its first record. A
// further run would again copy that first text over the other languages, so it must come before
// any translation is entered. Colours and pattern move from the state into each record, because
// showRecordOn reads them there.
void QMessageShowAttr::convertLegacyTexts()
{
    if (ControlContext::of(this).loadedVersion() > 111)
        return;
    const int languages = qMax(1, ControlContext::of(this).languageCount());
    const bool sevenInch = PanelModel::isSevenInch(ControlContext::of(this).modelSizeText());
    QVector<MessageStateRecord> converted;
    for (int i = 0; i < nStateCount && i < states.size(); ++i) {
        const MessageStateRecord &old = states.at(i);
        MessageStateRecord s;
        s.frameColor = old.frameColor;
        s.foreColor = old.foreColor;
        s.backColor = old.backColor;
        s.nPattern = old.nPattern;
        s.nSpare = 0;
        // A state without texts still gets its records, filled from the defaults.
        const MessageTextRecord first = old.texts.isEmpty() ? MessageTextRecord() : old.texts.first();
        for (int l = 0; l < languages; ++l) {
            MessageTextRecord r;
            r.nStateValue = first.nStateValue;
            r.sText = first.sText;
            r.fontColor = first.fontColor;
            r.sFontName = QObject::tr("宋体");
            r.nFontIndex = 0;
            // The old font name and size are not kept; the size depends on the panel alone.
            r.nFontSize = sevenInch ? 24 : 16;
            r.frameColor = old.frameColor;
            r.foreColor = old.foreColor;
            r.backColor = old.backColor;
            r.nPattern = old.nPattern;
            s.texts.append(r);
        }
        converted.append(s);
    }
    states = converted;
    // The count is cut to what was converted: a count of 5 with only 3 stored states becomes 3.
    nStateCount = qint16(states.size());
}

ItemTextList QMessageShowAttr::textList()
{
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    // The first state decides how many languages the table has.
    const int languages = states.isEmpty() ? 0 : states.first().texts.size();
    // Languages are the outer loop: with two languages and three states, row 4 counted from 0 is
    // language 1, state 1.
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < nStateCount && s < states.size(); ++s) {
            m_textCache.languageIndexes.append(l);
            m_textCache.stateIndexes.append(s);
            m_textCache.stateLabels.append(QObject::tr("状态:") + QString::number(s));
            // A missing record gives an empty text instead of a skipped row, which keeps the four
            // lists the same length.
            m_textCache.texts.append(l < states.at(s).texts.size() ? states.at(s).texts.at(l).sText : QString());
        }
    }
    return m_textCache;
}

// The language must exist in the first state, as in textList, and in the state addressed, since
// the lists may differ in length. The drawing is not refreshed.
void QMessageShowAttr::setStateText(int state, int language, const QString &text)
{
    if (states.isEmpty() || language < 0 || language >= states.first().texts.size())
        return;
    if (state < 0 || state >= nStateCount || state >= states.size() || language >= states.at(state).texts.size())
        return;
    states[state].texts[language].sText = text;
}

QVector<AddressRef> QMessageShowAttr::addressList()
{
    const QVector<AddressRef> base = QVisableItem::addressList();
    m_addressCache.clear();
    AddressRef monitor;
    // Points into this item, so the list must not be used after the item is gone. A write through
    // it changes the monitor address directly.
    monitor.pAddress = &monitorAddress;
    monitor.sLabel = englishUi ? QObject::tr("Msg-display--monitor addr") : QObject::tr("消息显示器--监视地址");
    monitor.nFlag = 1;
    m_addressCache.append(monitor);
    // ref is a copy, so the new label does not alter the base list.
    for (AddressRef ref : base) {
        ref.sLabel = englishUi ? QObject::tr("Msg display--limits addr") : QObject::tr("消息显示器--权限地址");
        m_addressCache.append(ref);
    }
    return m_addressCache;
}

QList<PlcAddress> QMessageShowAttr::multiCopyAddresses() const { return {monitorAddress}; }

void QMessageShowAttr::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    // Only the first address counts; an empty list leaves the old one in place.
    if (!addresses.isEmpty())
        monitorAddress = addresses.first();
}

ControlPictureFacts QMessageShowAttr::pictureFacts() const
{
    ControlPictureFacts facts;
    facts.stateCount = nStateCount;
    facts.showPermission = m_security.bShowEnabled;
    return facts;
}

QGraphicsItem *QMessageShowAttr::Clone()
{
    qDebug() << "QMessageShowAttr::Clone()";
    auto *copy = new QMessageShowAttr();
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->setSecurityInfo(m_security);
    copy->nCurrentState = nCurrentState;
    copy->sSpare = sSpare;
    copy->b32Bit = b32Bit;
    copy->monitorAddress = monitorAddress;
    copy->nStateCount = nStateCount;
    copy->nMoveDirection = nMoveDirection;
    copy->nMoveSpeed = nMoveSpeed;
    // The vector is shared until one side changes it, so later edits to the copy do not reach the
    // original.
    copy->states = states;
    // In projects of version 111 or older the copy starts at language 0, whatever the original
    // shows.
    copy->nCurrentLanguage = projectVersionInForce() > 111 ? nCurrentLanguage : qint16(0);
    copy->itemId = itemId;
    return copy;
}

QByteArray QMessageShowAttr::panelText(const QString &text, int width)
{
    return ControlParts::wholeCharField(text, width);
}
