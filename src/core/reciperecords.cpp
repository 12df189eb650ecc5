/*
 * Equality here is member by member over every field of a record, so a field added to a struct
 * must also be added to its operator, or a change in it goes unnoticed; the header's operator!= is
 * the negation and follows along.
 */
#include "core/reciperecords.h"

bool RecipeProperty::operator==(const RecipeProperty &o) const
{
    // The fields marked "not saved" count too: two sets that differ only in curLan are unequal.
    // Values are compared as texts, so "1" and "1.0" differ.
    return bValid == o.bValid && bWRecipeToPlc == o.bWRecipeToPlc && bRRecipeFromPlc == o.bRRecipeFromPlc
        && bRaddrSameWaddr == o.bRaddrSameWaddr && sRecipeName == o.sRecipeName
        && sDescription == o.sDescription && nRecipeLen == o.nRecipeLen
        && nRecipeTotalNum == o.nRecipeTotalNum && nDataType == o.nDataType
        && sWRecipeAddr == o.sWRecipeAddr && sRRecipeAddr == o.sRRecipeAddr
        && sRecMemAddrRange == o.sRecMemAddrRange && sCurrRecAddrRange == o.sCurrRecAddrRange
        && sRecipeRegNum == o.sRecipeRegNum && sRowHeadName == o.sRowHeadName
        && vRecipeDataSpare == o.vRecipeDataSpare && sRecipeData == o.sRecipeData
        && curLan == o.curLan && lanCount == o.lanCount;
}

bool HisdatalogData::operator==(const HisdatalogData &o) const
{
    return nDataType == o.nDataType && nDataShowType == o.nDataShowType && nDataLen == o.nDataLen
        && nDataPointLen == o.nDataPointLen && bZoom == o.bZoom && sAddrName == o.sAddrName
        && sZoomStr == o.sZoomStr && sOffsetStr == o.sOffsetStr;
}

bool HisdatalogProperty::operator==(const HisdatalogProperty &o) const
{
    // vData compares through HisdatalogData's operator, channel by channel in order: the same
    // channels in another sequence make the logs unequal.
    return bValid == o.bValid && bFullStop == o.bFullStop && bFullNotic == o.bFullNotic
        && bReserved1 == o.bReserved1 && sHisdatalogName == o.sHisdatalogName
        && nSampleLen == o.nSampleLen && nSampleSize == o.nSampleSize && nSampleType == o.nSampleType
        && nTimeInterval == o.nTimeInterval && nTriggerTime == o.nTriggerTime
        && nFullNoticPercent == o.nFullNoticPercent && sTriggerAddr == o.sTriggerAddr
        && sDataAddr == o.sDataAddr && sFullNoticAddr == o.sFullNoticAddr && vData == o.vData
        && nIsUpLoad == o.nIsUpLoad;
}

bool DataTransProperty::operator==(const DataTransProperty &o) const
{
    return nDataType == o.nDataType && nDataLen == o.nDataLen && nTriggerType == o.nTriggerType
        && nTimeInterval == o.nTimeInterval && sTriggerAddr == o.sTriggerAddr
        && sSrcAddr == o.sSrcAddr && sDestAddr == o.sDestAddr;
}

// Registration by name lets Qt find these types from a string at run time; repeating the call is
// harmless, since a registered type keeps its id.
void registerSettingsMetaTypes()
{
    qRegisterMetaType<HisdatalogData>("HisdatalogData");
    qRegisterMetaType<DataTransProperty>("DataTransProperty");
}
