#pragma once
#include "core/defaultaddr.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// One recipe set: nRecipeTotalNum recipes of nRecipeLen values each, one row of value
// texts per recipe in sRecipeData and one name per recipe in sRowHeadName.
struct RecipeProperty
{
    // The panel's recipe memory in 16-bit words: no recipe set holds more values.
    static constexpr qint32 kRecipeMemWords = 102400;
    // The compiled recipe block has this many name records and keeps the count in a byte.
    static constexpr int kMaxRecipes = 200;
    // The memory words one value of a data type takes (32-bit types and float take two).
    static int wordsPerItem(int dataType) { return dataType == 1 || dataType == 3 || dataType == 4 ? 2 : 1; }

    bool bValid = true;
    bool bWRecipeToPlc = false;
    bool bRRecipeFromPlc = false;
    bool bRaddrSameWaddr = true;
    QString sRecipeName;
    QString sDescription;
    qint32 nRecipeLen = 4;
    qint32 nRecipeTotalNum = 1;
    qint32 nDataType = 0;
    PlcAddress sWRecipeAddr = internalWordAddr();
    PlcAddress sRRecipeAddr = internalWordAddr();
    QString sRecMemAddrRange;
    QString sCurrRecAddrRange;
    QString sRecipeRegNum = QStringLiteral("RWI0");
    QStringList sRowHeadName;
    QVector<QStringList> vRecipeDataSpare;   // not saved
    QVector<QStringList> sRecipeData;
    qint32 curLan = 0;                       // not saved
    qint32 lanCount = 1;                     // not saved

    bool operator==(const RecipeProperty &o) const;
    bool operator!=(const RecipeProperty &o) const { return !(*this == o); }
};

// One channel (word) of a data log sample.
struct HisdatalogData
{
    qint32 nDataType = 0;
    qint32 nDataShowType = 0;
    qint32 nDataLen = 4;
    qint32 nDataPointLen = 0;
    bool bZoom = false;
    QString sAddrName;
    QString sZoomStr;
    QString sOffsetStr;

    bool operator==(const HisdatalogData &o) const;
    bool operator!=(const HisdatalogData &o) const { return !(*this == o); }
};

// One data log (data collection).
struct HisdatalogProperty
{
    // The channel records of the compiled collection.
    static constexpr qint32 kMaxChannels = 32;

    bool bValid = false;
    bool bFullStop = false;
    bool bFullNotic = false;
    bool bReserved1 = false;
    QString sHisdatalogName;
    qint32 nSampleLen = 1;
    qint32 nSampleSize = 1;
    qint32 nSampleType = 0;         // 0 timed, 1 triggered, 2 on the hour
    qint32 nTimeInterval = 1;
    qint32 nTriggerTime = 1;
    qint32 nFullNoticPercent = 90;
    PlcAddress sTriggerAddr = internalBitAddr();
    PlcAddress sDataAddr = internalWordAddr();
    PlcAddress sFullNoticAddr = internalBitAddr();
    QVector<HisdatalogData> vData;
    bool nIsUpLoad = false;

    bool operator==(const HisdatalogProperty &o) const;
    bool operator!=(const HisdatalogProperty &o) const { return !(*this == o); }
};

// One data-transfer entry: copy from a source to a target address.
struct DataTransProperty
{
    qint32 nDataType = 0;           // 0 bit, 1 word, 2 double word
    qint32 nDataLen = 1;
    qint32 nTriggerType = 0;        // 0 timed, 1 triggered
    qint32 nTimeInterval = 1;
    PlcAddress sTriggerAddr = internalBitAddr();
    PlcAddress sSrcAddr = internalBitAddr();
    PlcAddress sDestAddr = internalBitAddr();

    bool operator==(const DataTransProperty &o) const;
    bool operator!=(const DataTransProperty &o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(HisdatalogData)
Q_DECLARE_METATYPE(DataTransProperty)

// Registers the records that travel in dialog items as variants under their names.
void registerSettingsMetaTypes();
