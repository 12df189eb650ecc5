/*
 * Holds a switch's operation, its monitor and the text and picture tables of its states, and shows
 * one state at a time on child parts that ButtonParts builds and finds. nOperationType tells which
 * operation struct counts, and the state count and the address lists follow it. Texts are indexed
 * by state, then language; pictures by state. nCurrentState links the drawing steps:
 * changeStatePicture sets it and puts up the picture and text style, and changeLanguage then fills
 * in the words for that state.
 */
#include "controls/switch/switchitem.h"

#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include <QGraphicsScene>
#include <QObject>

#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {
const QString kGrayPicture = QStringLiteral(":/btn/images/gray.vvg");
}

SwitchItem::SwitchItem() : QVisableItem(nullptr) { ButtonParts::initResources(); }

void SwitchItem::createDefaultPicture() { ButtonParts::createDefaultLook(this, kGrayPicture, QStringLiteral("OFF")); }

// Each of these setters picks the active operation and fills its struct alone; the structs of the
// other kinds keep their old values but no longer count.
void SwitchItem::setBitOperation(const BitOperation &op)
{
    nOperationType = 0;
    bitOp = op;
}

void SwitchItem::setWordOperation(const WordOperation &op)
{
    nOperationType = 1;
    wordOp = op;
}

void SwitchItem::setScreenOperation(const ScreenOperation &op)
{
    nOperationType = 2;
    screenOp = op;
}

void SwitchItem::setFunctionOperation(const FunctionOperation &op)
{
    nOperationType = 3;
    functionOp = op;
}

void SwitchItem::setIndicatorMode() { nOperationType = 4; }

void SwitchItem::setMultiStateOperation(const MultiStateOperation &op)
{
    nOperationType = 5;
    multiOp = op;
    // The monitor gets the same count because setStateText passes the monitor's count, not that of
    // the multi-state operation, as its number of states.
    monitor.nStateCount = op.nStateCount;
}

// Takes all five operations but stores only the one that type selects. Type 4, the indicator, has
// no struct, so there only the type changes.
void SwitchItem::setOperation(int type, const BitOperation &bit, const WordOperation &word,
                              const ScreenOperation &screen, const FunctionOperation &function,
                              const MultiStateOperation &multi)
{
    nOperationType = type;
    switch (type) {
    case 0: setBitOperation(bit); break;
    case 1: setWordOperation(word); break;
    case 2: setScreenOperation(screen); break;
    case 3: setFunctionOperation(function); break;
    case 5: setMultiStateOperation(multi); break;
    default: break;
    }
}

void SwitchItem::setMonitorParams(const MonitorParams &params) { monitor = params; }

// Replaces the tables without redrawing; the parts show the new look at the next state or language
// change.
void SwitchItem::setStateAppearance(bool b3D, const QVector<QVector<StateText>> &stateTexts,
                                    const QVector<StatePicture> &statePictures)
{
    b3DEffect = b3D;
    texts = stateTexts;
    pictures = statePictures;
}

ControlPictureFacts SwitchItem::pictureFacts() const
{
    ControlPictureFacts f;
    f.switchOperation = nOperationType;
    f.monitorMode = monitor.nMode;
    f.monitorStateCount = monitor.nStateCount;
    // The operation's own count goes out as set, while stateCount below is limited: a multi-state
    // count of 300 is reported here as 300 and there as 256.
    f.multiStateCount = multiOp.nStateCount;
    f.stateCount = stateCount();
    // One flicker value per stored picture, so this list can be longer or shorter than stateCount.
    for (const StatePicture &p : pictures)
        f.stateFlicker.append(p.nFlicker);
    return f;
}

int SwitchItem::stateCount() const
{
    // Type 5 with a count of 300 gives 256, type 0 with a monitor count of 2 gives 2, and a
    // negative count gives 0, so loops over the states stay within these limits.
    return qBound(0, nOperationType == 5 ? multiOp.nStateCount : monitor.nStateCount, int(kMaxStates));
}

// Only lengthens the lists of states already in texts: it adds no states and trims no languages.
void SwitchItem::ensureLanguageEntries(int count, int languageCount)
{
    // Called at every render of the switch; the model is looked up only when an entry is missing.
    StateText entry;
    bool made = false;
    for (int state = 0; state < count && state < texts.size(); ++state) {
        while (texts[state].size() < languageCount) {
            // The default entry is built at most once per call, and the same one fills each gap.
            if (!made) {
                entry = ButtonParts::defaultStateText(this);
                made = true;
            }
            texts[state].append(entry);
        }
    }
}

// Gives the text part the look of the current state but empties its words; changeLanguage is what
// writes them.
void SwitchItem::applyTextStyle(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    // The count and the tables are set separately and can disagree, so the state must fit both
    // before texts is read.
    if (!text || language < 0 || nCurrentState < 0 || nCurrentState >= stateCount() || nCurrentState >= texts.size()
        || language >= texts.at(nCurrentState).size())
        return;
    const StateText &e = texts.at(nCurrentState).at(language);
    text->setText(QString());
    ButtonParts::applyTextLook(text, e);
    // Each state keeps its own alignment: the picture of a state is drawn from its entry alone.
    text->setAlignment(e.alignmentCode());
}

// Needs nCurrentState to be set already, as it picks the entry of that state. nCurrentLanguage is
// not changed here.
void SwitchItem::changeLanguage(int language)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(mTextItem);
    if (!text || language < 0 || nCurrentState < 0 || nCurrentState >= stateCount() || nCurrentState >= texts.size()
        || language >= texts.at(nCurrentState).size())
        return;
    // The entry's nStyle holds the alignment above its lowest four bits: 17 is bold with alignment
    // index 1, which alignmentCode turns into 4.
    const StateText &e = texts.at(nCurrentState).at(language);
    text->setText(e.sText);
    ButtonParts::applyTextLook(text, e);
    // Each state keeps its own alignment: the picture of a state is drawn from its entry alone.
    text->setAlignment(e.alignmentCode());
}

void SwitchItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
{
    QRectF old;
    // Without a box of the present picture there is no size or place for the new one, so the
    // switch stays as it is.
    if (!ButtonParts::pictureBox(this, &old))
        return;
    const QRectF own = sceneBoundingRect();
    bool standIn = false;
    // Gets both sizes, that of the whole switch and that of the old picture, which is why they are
    // measured while the old part is still in place.
    QGraphicsItem *picture = ButtonParts::picturePart(this, path, pictureType, own.size(), old.size(), false, &standIn);
    if (picture) {
        picture->setPos(old.topLeft());
        if (standIn) {
            // The switch takes the stand-in into the state's record.
            setPicturePath(ButtonParts::kStandInPicture);
            if (nCurrentState >= 0 && nCurrentState < pictures.size()) {
                pictures[nCurrentState].sPath = ButtonParts::kStandInPicture;
                pictures[nCurrentState].nKind = 1;
            }
        }
    } else {
        // With no picture part the switch gets a plain colour over its whole area, placed at its
        // own corner rather than that of the old picture.
        picture = ButtonParts::colourPicture(own.size(), alpha, color, true);
        picture->setPos(own.topLeft());
    }
    picture->setData(VtlItemData::Name, QStringLiteral("1000"));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);

    // Comes last, since the box read above belongs to the part that is replaced here.
    ControlParts::replacePicturePart(this, picture);
}

void SwitchItem::changeStatePicture(int state, int language)
{
    // All checks come before the state is stored, so a refused call leaves nCurrentState and the
    // parts as they were.
    if (state >= stateCount() || !mPictureItem || language < 0 || state < 0 || state >= pictures.size()
        || state >= texts.size() || language >= texts.at(state).size())
        return;
    nCurrentState = state;
    ButtonParts::showPicture(this, pictures.at(state));
    applyTextStyle(language);
}

void SwitchItem::changeState(int state, int language) { ButtonParts::showState(this, state, language); }

// With the monitor off this reports 0, whichever state is drawn.
int SwitchItem::currentState() const { return monitor.nMode != 0 ? nCurrentState : 0; }

// The order matters for a multi-state switch: monitor address first, write address second, as
// setMultiCopyAddresses expects them. Screen and function switches have no address to give.
QList<PlcAddress> SwitchItem::multiCopyAddresses() const
{
    switch (nOperationType) {
    case 0: return {bitOp.addrWrite};
    case 1: return {wordOp.addrWrite};
    case 4: return {monitor.addrMonitor};
    case 5: return {multiOp.addrMonitor, multiOp.addrWrite};
    default: return {};
    }
}

void SwitchItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty())
        return;
    const PlcAddress &first = addresses.first();
    switch (nOperationType) {
    case 0:
        bitOp.addrWrite = first;
        // The monitor follows the write address only if it is tied to the operation and watches
        // the same kind: mode 1 for a bit switch, mode 2 for a word switch. Otherwise its address
        // stays.
        if (monitor.bSameAsOperation && monitor.nMode == 1)
            monitor.addrMonitor = first;
        break;
    case 1:
        wordOp.addrWrite = first;
        if (monitor.bSameAsOperation && monitor.nMode == 2)
            monitor.addrMonitor = first;
        break;
    case 4: monitor.addrMonitor = first; break;
    case 5:
        multiOp.addrMonitor = first;
        // With a shared address the first one serves both and a second is ignored. With separate
        // addresses, a list of one changes only the monitor.
        if (multiOp.bSameAddress)
            multiOp.addrWrite = first;
        else if (addresses.size() > 1)
            multiOp.addrWrite = addresses.at(1);
        break;
    default: break;
    }
}

int SwitchItem::checkMacro(const ControlContext &project, QString &macroName)
{
    // The name is handed out whatever the result is, even when bUseMacro is false.
    macroName = sMacroName;
    return ButtonParts::macroState(project, bUseMacro, sMacroName, &sSpareMacro);
}

QString SwitchItem::typeName() const { return englishUi ? QObject::tr("switch") : QObject::tr("开关"); }

QStringList SwitchItem::stateNames() const
{
    // Numbering starts at 0 with no space before the number, so 3 states give "State0", "State1"
    // and "State2" in the English interface.
    QStringList names;
    const QString word = englishUi ? QObject::tr("State") : QObject::tr("状态");
    for (int i = 0; i < stateCount(); ++i)
        names << word + QString::number(i);
    return names;
}

int SwitchItem::stateNameCount() const { return stateCount(); }

QStringList SwitchItem::extraStrings() const { return ButtonParts::fontFamilies(texts); }

// The rows point at the switch's own members, so a change made through a row changes the switch,
// and the rows must not outlive it. Building the list can also alter the switch, as the
// multi-state case shows.
QVector<AddressRef> SwitchItem::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    constexpr LangPick label("QObject");
    switch (nOperationType) {
    case 0: list.append({&bitOp.addrWrite, label("开关--位地址", "button--bit-addr"), 0}); break;
    case 1: list.append({&wordOp.addrWrite, label("开关--字地址", "button--word-addr"), 1}); break;
    case 5:
        // A multi-state switch has its own monitor address. Turning the general monitor off keeps
        // the checks after this switch statement from adding a further row.
        monitor.nMode = 0;
        list.append({&multiOp.addrMonitor, label("多态开关--数据监视地址", "MS_SWITCH--Data monitor addr"), 0});
        // Brings the write address into line before it is listed; both rows still appear, now with
        // the same address.
        if (multiOp.bSameAddress)
            multiOp.addrWrite = multiOp.addrMonitor;
        list.append({&multiOp.addrWrite, label("多态开关--数据写入地址", "MS_SWITCH--Data write addr"), 1});
        break;
    default: break;
    }
    // In bit mode the address decides the row: a bit address gets the bit label, while a bit taken
    // out of a word gets the word label, like a word monitor.
    if (monitor.nMode == 1 && monitor.addrMonitor.bWordAddr == 0)
        list.append({&monitor.addrMonitor, label("开关--位监视地址", "button--Address of a monitor"), 0});
    else if (monitor.nMode == 1 || monitor.nMode == 2)
        list.append({&monitor.addrMonitor, label("开关--字监视地址", "button--Word monitoring address"), 1});
    m_addressCache = list;
    return m_addressCache;
}

ItemTextList SwitchItem::textList()
{
    const int states = int(texts.size());
    const int languages = ControlContext::of(this).languageCount();
    // Fills missing languages first, so each stored state has an entry for each project language
    // before the rows are made.
    ensureLanguageEntries(states, languages);
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    ButtonParts::appendStateRows(m_textCache, texts, languages,
                                 englishUi ? QObject::tr("State:") : QObject::tr("状态:"));
    return m_textCache;
}

void SwitchItem::setStateText(int state, int language, const QString &text)
{
    ButtonParts::setStateText(texts, state, language, text, monitor.nStateCount);
}

QGraphicsItem *SwitchItem::Clone()
{
    auto *copy = new SwitchItem();
    // Parts come first and findStateParts later: the copy's part pointers can be set only once it
    // has parts to find.
    ButtonParts::cloneStateParts(this, copy, false);
    ButtonParts::copyIdentity(*this, copy);
    copy->setOperation(nOperationType, bitOp, wordOp, screenOp, functionOp, multiOp);
    // Has to follow setOperation, which for a multi-state switch overwrites the monitor's state
    // count; this puts the source's own value back.
    copy->setMonitorParams(monitor);
    copy->setStateAppearance(b3DEffect, texts, pictures);
    copy->bUseMacro = bUseMacro;
    copy->bSpareA = bSpareA;
    copy->sMacroName = sMacroName;
    copy->sMacroEntry = sMacroEntry;
    copy->bSpareB = bSpareB;
    copy->sSpareMacro = sSpareMacro;
    ButtonParts::findStateParts(copy);
    copy->nCurrentState = nCurrentState;
    const int version = projectVersionInForce();
    // Follows the versions that know these fields: up to 111 the copy keeps language 0 and a count
    // of 1, at 112 it takes the language fields, and above 112 the upload flag too.
    if (version > 111) {
        copy->nCurrentLanguage = nCurrentLanguage;
        copy->nLanguageCount = nLanguageCount;
    }
    if (version > 112)
        copy->bCloudUpload = bCloudUpload;
    return copy;
}
