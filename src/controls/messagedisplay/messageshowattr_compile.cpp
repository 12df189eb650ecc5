// The message display's record and its block of texts: for each language, each state's
// colour and text, in the entries of format/messagefile.h.
#include "controls/messagedisplay/messageshowattr.h"

#include <QDebug>
#include <QObject>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/apppaths.h"
#include "core/colortext.h"
#include "core/compiledaddr.h"
#include "core/filewrite.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/messagedisplay.h"
#include "format/messagefile.h"

QByteArray QMessageShowAttr::compileRecord(const ControlContext &project, int controlIndex, int displayNumber, QByteArray *textBlock, QString *error)
{
    const int languages = states.isEmpty()
        ? 0 : qMin(qMax(1, project.languageCount()), int(states.first().texts.size()));
    const int stateCount = int(states.size());
    // The block's size is 16-bit and the display's number one byte: past either the panel
    // would read another display's texts.
    if (languages * stateCount > MSG_BLOCK_ENTRY_LIMIT) {
        *error = englishUi ? QObject::tr("%1 states in %2 languages exceed the %3 texts of a message display")
                                 .arg(stateCount).arg(languages).arg(int(MSG_BLOCK_ENTRY_LIMIT))
                           : QObject::tr("消息显示器的%1个状态、%2种语言超过最多%3条文字")
                                 .arg(stateCount).arg(languages).arg(int(MSG_BLOCK_ENTRY_LIMIT));
        return {};
    }
    if (displayNumber < 0 || displayNumber >= SIMMSG_DISPLAY_LIMIT) {
        *error = englishUi ? QObject::tr("More than %1 message displays").arg(int(SIMMSG_DISPLAY_LIMIT))
                           : QObject::tr("消息显示器超过%1个").arg(int(SIMMSG_DISPLAY_LIMIT));
        return {};
    }
    QGraphicsItem *text = ControlParts::childNamed(this, QStringLiteral("mText"));
    if (!text) {
        *error = englishUi ? QObject::tr("The message display has no text part") : QObject::tr("消息显示器缺少文字部件");
        return {};
    }

    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    r.putU8(CTL_MSG_32BIT, b32Bit ? 1 : 0);
    r.putU8(CTL_MSG_NUMBER, quint32(displayNumber));
    r.putI16(CTL_MSG_STATE_COUNT, nStateCount);
    r.putI16(CTL_MSG_MOVE_DIRECTION, nMoveDirection);
    r.putI16(CTL_MSG_MOVE_SPEED, nMoveSpeed);
    const QRectF t = text->sceneBoundingRect();
    r.putI32(CTL_MSG_TEXT_X, qint32(ControlParts::low16(t.x())));
    r.putI32(CTL_MSG_TEXT_Y, qint32(ControlParts::low16(t.y())));
    r.putI32(CTL_MSG_TEXT_W, qint32(ControlParts::low16(t.width())));
    r.putI32(CTL_MSG_TEXT_H, qint32(ControlParts::low16(t.height())));
    monitorAddress.nLength = b32Bit ? 2 : 1;
    const AddrUseInfo use = controlAddrUse();
    compiled_addr monitor;
    monitorAddress.compile(monitor, use, project.addresses());
    // The address compile leaves the word count to its user, and the panel reads one word
    // unless it says two: a 32-bit display read only its low word.
    if (b32Bit)
        monitor[CADDR_WORDS] = 2;
    r.putAddr(CTL_MSG_MONITOR_ADDR, monitor);
    const bool anyText = !states.isEmpty() && !states.first().texts.isEmpty();
    r.putI32(CTL_MSG_FONT_SIZE, anyText ? states.first().texts.first().nFontSize : 0);

    QByteArray block(MSG_ENTRY_SIZE * languages * stateCount, '\0');
    const LeBuffer b(block);
    int at = 0;
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < stateCount; ++s, at += MSG_ENTRY_SIZE) {
            const QVector<MessageTextRecord> &texts = states.at(s).texts;
            if (l >= texts.size())
                continue;
            b.putI32(at + MSG_ENTRY_COLOR, qint32(ColorText::panelColor(texts.at(l).fontColor)));
            b.putBytes(at + MSG_ENTRY_TEXT, panelText(texts.at(l).sText, MSG_ENTRY_TEXT_SIZE));
        }
    }
    *textBlock = block;
    return record;
}

void QMessageShowAttr::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    CompileState *state = project.compileState();
    const int number = state ? state->messageCount : 0;
    QByteArray block;
    QString error;
    const QByteArray record = compileRecord(project, controlIndex, number, &block, &error);
    if (record.isEmpty()) {
        // The compile's row names the reason; only without a compile is the record merely lost.
        if (state)
            state->errors << error;
        else if (compileCounter)
            ++*compileCounter;
        return;
    }
    // A compile writes the blocks at its end, all at once.
    if (!state && !writeBytesToFile(block.constData(), int(block.size()),
                                    AppPaths::inProgramFolder(QStringLiteral("compile/Message.dat")), false)) {
        if (compileCounter)
            ++*compileCounter;
        return;
    }
    if (state) {
        state->messageBlocks += block;
        state->messageHeader[SIMMSG_BLOCK_SIZES + 2 * number] = char(block.size() & 0xff);
        state->messageHeader[SIMMSG_BLOCK_SIZES + 2 * number + 1] = char((block.size() >> 8) & 0xff);
        ++state->messageCount;
    }
    ControlParts::appendCompiled(record, compileCounter);
}
