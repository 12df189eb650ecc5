// AlarmPara.dat (the panel's alarm blocks, first language) and AlarmMuti.dat (the texts
// of every language).
#include "core/addresscontext.h"
#include "core/gbtext.h"
#include "core/sysfilescompiler.h"
#include "core/systemsettings.h"

#include <QDebug>

namespace {

// The languages of an alarm block as the panel takes them; a stored count beyond the panel's
// languages would only add empty texts for languages that do not exist.
int panelLanguages(qint32 stored)
{
    // A negative count becomes 0, and with 0 languages the record loops below do not run.
    return qBound(0, stored, SettingsLimits::kPanelLanguages);
}

// panelLanguages clamps by one constant while the text file is laid out by the other, so the build
// stops when they differ.
static_assert(SettingsLimits::kPanelLanguages == ALARMMUTI_MAX_LANGUAGES, "the panel's languages");

// A text at its entry of AlarmMuti.dat, the file grown to hold it.
void putText(QByteArray &texts, long entry, const QByteArray &text)
{
    const qsizetype at = qsizetype(entry) * ALARMMUTI_TEXT_SIZE;
    // Entries may come in any order: writing entry 4 to a file that holds two grows it to five,
    // and entries 2 and 3 read as empty until they are written.
    if (texts.size() < at + ALARMMUTI_TEXT_SIZE)
        texts.append(QByteArray(at + ALARMMUTI_TEXT_SIZE - texts.size(), '\0'));
    // Cut and padded to exactly one entry, the new bytes replace as many old ones; any other
    // length would shift the entries behind.
    texts.replace(at, ALARMMUTI_TEXT_SIZE, text.left(ALARMMUTI_TEXT_SIZE).leftJustified(ALARMMUTI_TEXT_SIZE, '\0'));
}

} // namespace

// Both files are built in memory and written at the end, even with no alarms at all, so those of
// an earlier compile are replaced. A block whose count is 0 or less stays zero throughout, its
// enabled byte included.
bool SysFilesCompiler::compileAlarms()
{
    using namespace AlarmPara;
    QByteArray file(kSize, '\0');
    QByteArray texts;
    bool entriesMissing = false;
    int bitsWritten = 0;  // the bit alarms whose texts open AlarmMuti.dat

    BitAlarmProperty &bit = settings.bitAlarm;
    const int bitLanguages = panelLanguages(bit.nLanCount);
    if (bit.nReadLen < 0)
        warn(tr("位报警数量%1无效，位报警未编译！").arg(bit.nReadLen));
    if (bit.nReadLen > 0 && bitLanguages != bit.nLanCount)
        warn(tr("位报警的语言数%1超出面板的%2种语言，按%3种编译！")
                 .arg(bit.nLanCount).arg(SettingsLimits::kPanelLanguages).arg(bitLanguages));
    if (bit.nReadLen > 0) {
        const LeBuffer block = LeBuffer(file).sub(kBitBlock, kCondBlock);
        const int count = qMin(bit.nReadLen, kBitCapacity);
        block.putU8(ALARMPARA_BIT_ENABLED, 1);
        block.putU8(ALARMPARA_BIT_SCAN_TIME, quint32(bit.nScanTime));
        block.putU8(ALARMPARA_BIT_MODE, quint32(bit.BitAlarmType));
        block.putI16(ALARMPARA_BIT_COUNT, count);
        block.putAddr(ALARMPARA_HEADER_ADDR, compileAddr(bit.sReadAddr, 3, 9));
        block.putI32(kBitUpload, bit.nIsUpLoad ? 1 : 0);
        for (int i = 0; i < count && bitLanguages > 0; ++i) {
            for (int k = 0; k < bitLanguages; ++k) {
                // vAlarm is laid out by the stored language count, AlarmMuti.dat by the clamped
                // one. With 3 stored languages, the second alarm (i = 1) in its third language (k
                // = 2) is index 5. Stepping by a smaller clamped count would take the first
                // alarm's extra languages for the second alarm.
                const qsizetype index = qsizetype(i) * bit.nLanCount + k;
                const long textEntry = alarmmuti_bit_entry(i, k, bitLanguages);
                if (index >= bit.vAlarm.size()) {
                    // A missing alarm keeps its place with an empty text, and if its first
                    // language is missing its record stays zero, so unused. The flag gathers all
                    // such gaps into one warning.
                    entriesMissing = true;
                    putText(texts, textEntry, QByteArray());
                    continue;
                }
                const BitAlarmEntry &entry = bit.vAlarm.at(index);
                const QByteArray text = textField(entry.sMessage, kTextSize, tr("位报警%1的信息").arg(i + 1));
                if (k == 0) {
                    const LeBuffer record = block.sub(kBitRecords + kBitRecordSize * i, kBitRecordSize);
                    // The screen lists can be shorter than the alarms; unusedScreenText then
                    // serves as the name, which gives -1 unless a scene is called that.
                    const QString jump = i < bit.vJumpScreen.size() ? bit.vJumpScreen.at(i) : unusedScreenText();
                    const QString back = i < bit.vBackScreen.size() ? bit.vBackScreen.at(i) : unusedScreenText();
                    record.putU8(ALARMPARA_BIT_RECORD_USED, entry.bUse ? 1 : 0);
                    record.putI16(ALARMPARA_BIT_RECORD_JUMP, sceneIndexByName(jump));
                    record.putI16(ALARMPARA_BIT_RECORD_BACK, sceneIndexByName(back));
                    record.putBytes(ALARMPARA_BIT_RECORD_TEXT, text);
                    const QByteArray raw = GbText::encode(entry.sMessage);
                    qDebug() << "alarmdata.sMessage" << entry.sMessage << raw << raw.size();
                }
                putText(texts, textEntry, text);
            }
        }
        // This is the number compiled, not the number stored, and it stays 0 when the block is
        // skipped. The condition texts are placed by it below, so it must match what was written
        // here.
        bitsWritten = count;
        if (bit.nReadLen > count)
            warn(tr("位报警最多%1条：第%2至%3条未编译！").arg(count).arg(count + 1).arg(bit.nReadLen));
    }

    CondAlarmProperty &cond = settings.condAlarm;
    const int condLanguages = panelLanguages(cond.nLanCount);
    if (cond.nReadLen < 0)
        warn(tr("条件报警数量%1无效，条件报警未编译！").arg(cond.nReadLen));
    if (cond.nReadLen > 0 && condLanguages != cond.nLanCount)
        warn(tr("条件报警的语言数%1超出面板的%2种语言，按%3种编译！")
                 .arg(cond.nLanCount).arg(SettingsLimits::kPanelLanguages).arg(condLanguages));
    if (cond.nReadLen > 0) {
        const LeBuffer block = LeBuffer(file).sub(kCondBlock, kSize - kCondBlock);
        const int count = qMin(cond.nReadLen, kCondCapacity);
        block.putU8(ALARMPARA_COND_ENABLED, 1);
        block.putU8(ALARMPARA_COND_COUNT, quint32(count));
        block.putU8(ALARMPARA_COND_SCAN_TIME, quint32(cond.nScanTime));
        block.putAddr(ALARMPARA_HEADER_ADDR, compileAddr(cond.sReadAddr, 3, 9));
        block.putI32(kCondUpload, cond.nIsUpLoad ? 1 : 0);
        for (int i = 0; i < count && condLanguages > 0; ++i) {
            for (int k = 0; k < condLanguages; ++k) {
                // As with the bit alarms, the step is the stored language count, not the clamped
                // one.
                const qsizetype index = qsizetype(i) * cond.nLanCount + k;
                if (index >= cond.vAlarm.size()) {
                    entriesMissing = true;
                    // One condition entry carries a text for each level, so a missing one has to
                    // fill kLevelCount positions where a bit alarm fills one.
                    for (int l = 0; l < CondAlarmEntry::kLevelCount; ++l)
                        putText(texts, alarmmuti_cond_entry(bitsWritten, bitLanguages, i, k, l, condLanguages), QByteArray());
                    continue;
                }
                const CondAlarmEntry &entry = cond.vAlarm.at(index);
                for (int l = 0; l < CondAlarmEntry::kLevelCount; ++l) {
                    const CondAlarmLevel &level = entry.levels[l];
                    const QByteArray text =
                        textField(level.sMessage, kTextSize, tr("条件报警%1第%2级的信息").arg(i + 1).arg(l + 1));
                    if (k == 0) {
                        // Only the first language reaches AlarmPara.dat; from the entries of the
                        // other languages nothing but the message is used.
                        const LeBuffer out = block.sub(kCondRecords + kCondRecordSize * i + ALARMPARA_COND_LEVELS + kCondLevelSize * l,
                                                       kCondLevelSize);
                        out.putU8(ALARMPARA_COND_LEVEL_USED, level.bUse ? 1 : 0);
                        out.putU8(ALARMPARA_COND_DATA_TYPE, quint32(level.nLevelCode));
                        out.putF64(ALARMPARA_COND_LEVEL_LIMIT, decimalOrZero(level.sLimit));
                        out.putBytes(ALARMPARA_COND_LEVEL_TEXT, text);
                    }
                    putText(texts, alarmmuti_cond_entry(bitsWritten, bitLanguages, i, k, l, condLanguages), text);
                }
            }
        }
        if (cond.nReadLen > count)
            warn(tr("条件报警最多%1条：第%2至%3条未编译！").arg(count).arg(count + 1).arg(cond.nReadLen));
    }

    if (entriesMissing)
        warn(tr("报警信息不全：缺少的报警按空信息编译！"));
    qDebug() << "alarm file fize" << texts.size() + kSize;
    // AlarmPara.dat is not touched when the texts fail to write. If only the second write fails,
    // the new texts remain beside the earlier AlarmPara.dat.
    return writeFile(QStringLiteral("AlarmMuti.dat"), texts) && writeFile(QStringLiteral("AlarmPara.dat"), file);
}
