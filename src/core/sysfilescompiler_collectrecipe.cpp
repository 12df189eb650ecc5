// Collect.dat (the first data collection) and Recipe.dat (the first recipe set).
#include "core/addresscontext.h"
#include "core/gbtext.h"
#include "core/sysfilescompiler.h"
#include "core/systemsettings.h"

#include <QDebug>

namespace {

int wordsPerValue(int dataType)
{
    return dataType == 1 || dataType == 3 || dataType == 4 ? 2 : 1;
}

// One recipe value as the panel stores it, by the set's data type. The unsigned types
// take their whole range; a negative text keeps its two's complement as before.
quint32 recipeValue(const QString &text, int dataType)
{
    bool ok = false;
    switch (dataType) {
    case 0: {
        const quint16 u = text.toUShort(&ok);
        if (ok)
            return u;
        const qint16 s = text.toShort(&ok);
        return ok ? quint16(s) : 0;
    }
    case 1: {
        const quint32 u = text.toUInt(&ok);
        if (ok)
            return u;
        const qint32 s = text.toInt(&ok);
        return ok ? quint32(s) : 0;
    }
    case 3: {
        const qint32 s = text.toInt(&ok);
        return ok ? quint32(s) : 0;
    }
    case 4: {
        const float f = text.toFloat(&ok);
        quint32 bits = 0;
        if (ok)
            std::memcpy(&bits, &f, 4);
        return bits;
    }
    default: {
        const qint16 s = text.toShort(&ok);
        return ok ? quint16(s) : 0;
    }
    }
}

} // namespace

bool SysFilesCompiler::compileCollect()
{
    using namespace CollectFile;
    if (settings.vHisdatalog.isEmpty())
        return true;
    HisdatalogProperty &log = settings.vHisdatalog.first();
    QByteArray file(kSize, '\0');
    const LeBuffer out(file);
    out.putU8(COLLECT_TRIGGER, quint32(log.nSampleType));
    out.putU8(COLLECT_FULL_STOP, log.bFullStop ? 1 : 0);
    out.putU8(COLLECT_FULL_NOTICE, log.bFullNotic ? 1 : 0);
    out.putU8(COLLECT_ENABLED, log.bValid ? 1 : 0);
    out.putI16(COLLECT_PERIOD, log.nTimeInterval);
    out.putI16(COLLECT_MINUTES, log.nTriggerTime);
    out.putI16(COLLECT_FILL_PERCENT, log.nFullNoticPercent);
    out.putI32(COLLECT_CAPACITY, log.nSampleSize);
    out.putAddr(COLLECT_TRIGGER_ADDR, compileAddr(log.sTriggerAddr, 2, 16));
    out.putAddr(COLLECT_SOURCE_ADDR, compileAddr(log.sDataAddr, 2, 16));
    out.putAddr(COLLECT_NOTICE_ADDR, compileAddr(log.sFullNoticAddr, 2, 16));

    // The channels that are both declared and defined; the count byte must not promise
    // records that were never filled.
    const int defined = int(qMin<qsizetype>(log.vData.size(), kChannelCapacity));
    const int channels = qBound(0, qMin(log.nSampleLen, defined), kChannelCapacity);
    out.putU8(COLLECT_CHANNEL_COUNT, quint32(channels));
    for (int i = 0; i < channels; ++i) {
        const HisdatalogData &data = log.vData.at(i);
        const LeBuffer record = out.sub(kChannels + kChannelSize * i, kChannelSize);
        record.putU8(COLLECT_CHANNEL_DATA_TYPE, quint32(data.nDataType));
        record.putU8(COLLECT_CHANNEL_LENGTH, quint32(data.nDataLen));
        record.putU8(COLLECT_CHANNEL_DECIMALS, quint32(data.nDataPointLen));
        record.putU8(COLLECT_CHANNEL_SCALED, data.bZoom ? 1 : 0);
        record.putF64(COLLECT_CHANNEL_GAIN, decimalOrZero(data.sZoomStr));
        record.putF64(COLLECT_CHANNEL_OFFSET, decimalOrZero(data.sOffsetStr));
        record.putBytes(COLLECT_CHANNEL_NAME, textField(data.sAddrName, COLLECT_CHANNEL_NAME_SIZE, tr("数据采集%1通道%2的名称").arg(log.sHisdatalogName).arg(i + 1)));
    }
    if (log.nSampleLen > kChannelCapacity && log.vData.size() >= kChannelCapacity)
        warn(tr("数据采集%1最多%2个通道：第%3至%4个通道未编译！")
                 .arg(log.sHisdatalogName).arg(kChannelCapacity).arg(kChannelCapacity + 1).arg(log.nSampleLen));
    else if (log.nSampleLen != log.vData.size())
        warn(tr("数据采集%1设定%2个通道，定义了%3个：按%4个编译！")
                 .arg(log.sHisdatalogName).arg(log.nSampleLen).arg(log.vData.size()).arg(channels));
    out.putI32(kUpload, log.nIsUpLoad ? 1 : 0);
    return writeFile(QStringLiteral("Collect.dat"), file);
}

bool SysFilesCompiler::compileRecipe()
{
    using namespace RecipeFile;
    if (settings.vRecipe.isEmpty())
        return true;
    RecipeProperty &recipe = settings.vRecipe.first();
    QByteArray file(kSize, '\0');
    const LeBuffer out(file);
    out.putU8(RECIPE_ENABLED, recipe.bValid ? 1 : 0);
    out.putU8(RECIPE_DATA_TYPE, quint32(recipe.nDataType));
    out.putU8(RECIPE_DOWNLOAD, recipe.bWRecipeToPlc ? 1 : 0);
    out.putU8(RECIPE_UPLOAD, recipe.bRRecipeFromPlc ? 1 : 0);
    out.putU8(RECIPE_SOURCE_IS_TARGET, recipe.bRaddrSameWaddr ? 1 : 0);
    out.putI16(RECIPE_VALUES, recipe.nRecipeLen);
    out.putBytes(RECIPE_SET_NAME, textField(recipe.sRecipeName, kNameSize, tr("配方名称")));
    out.putAddr(RECIPE_TARGET_ADDR, compileAddr(recipe.sWRecipeAddr, 5, 12));
    out.putAddr(RECIPE_SOURCE_ADDR, compileAddr(recipe.sRRecipeAddr, 5, 12));

    const int words = wordsPerValue(recipe.nDataType);
    const int names = int(recipe.sRowHeadName.size());
    // The panel finds recipe n at n times the length: a row of another length would shift
    // every recipe after it onto its neighbour's values.
    for (int i = 0; i < names && i < kNameCapacity; ++i) {
        const qsizetype values = i < recipe.sRecipeData.size() ? recipe.sRecipeData.at(i).size() : 0;
        if (values != recipe.nRecipeLen) {
            error(tr("配方%1的第%2个配方有%3个数值，与配方长度%4不符，编译停止！")
                      .arg(recipe.sRecipeName).arg(i + 1).arg(values).arg(recipe.nRecipeLen));
            return false;
        }
    }

    // Recipes are packed one after another; a recipe that no longer fits the name table
    // or the data area is left out whole, with every one after it.
    const LeBuffer data = out.sub(kData, 2 * kDataWords);
    int position = 0;
    int compiled = 0;
    for (; compiled < names && compiled < kNameCapacity; ++compiled) {
        const QStringList row = compiled < recipe.sRecipeData.size() ? recipe.sRecipeData.at(compiled) : QStringList();
        if (position + qint64(row.size()) * words > kDataWords)
            break;
        out.putBytes(kNames + kNameSize * compiled,
                     textField(recipe.sRowHeadName.at(compiled), kNameSize, tr("配方%1第%2个配方的名称").arg(recipe.sRecipeName).arg(compiled + 1)));
        for (const QString &text : row) {
            const quint32 value = recipeValue(text, recipe.nDataType);
            data.putI16(2 * position, qint32(value & 0xFFFF));
            if (words == 2)
                data.putI16(2 * position + 2, qint32(value >> 16));
            position += words;
        }
    }
    if (compiled < names)
        warn(tr("配方%1的第%2至%3个配方超出配方存储区，未编译！").arg(recipe.sRecipeName).arg(compiled + 1).arg(names));
    // The count is of the recipes compiled: a larger stored total would send the panel to
    // names and values that are not there.
    if (recipe.nRecipeTotalNum != names)
        warn(tr("配方%1设定%2个配方，定义了%3个：按%4个编译！")
                 .arg(recipe.sRecipeName).arg(recipe.nRecipeTotalNum).arg(names).arg(compiled));
    out.putU8(RECIPE_COUNT, quint32(compiled));
    qDebug() << "recipe file fize" << kSize;
    return writeFile(QStringLiteral("Recipe.dat"), file);
}
