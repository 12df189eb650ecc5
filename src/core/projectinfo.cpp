/*
 * Compares project descriptions and streams them in a fixed order that the writer and the reader
 * must share. Comparison covers more than the stream: sExtraText, sPortField, sPortChoice1,
 * sPortChoice2 and sPortName are compared but not written, so a record read into a fresh object
 * can differ from its source.
 */
#include "core/projectinfo.h"

#include "core/blockreader.h"

#include <QDataStream>

bool ProjectInfo::operator==(const ProjectInfo &o) const
{
    return sProjectFolder == o.sProjectFolder && sProjectName == o.sProjectName
        && sModelName == o.sModelName && sExtraText == o.sExtraText
        && sOrientationText == o.sOrientationText && sInfoText1 == o.sInfoText1
        && sLinkNumberText == o.sLinkNumberText && sLinkName == o.sLinkName
        && sInfoText2 == o.sInfoText2 && sInfoText3 == o.sInfoText3 && sPlcMaker == o.sPlcMaker
        && sPlcType == o.sPlcType && sPortField == o.sPortField && sPortChoice1 == o.sPortChoice1
        && sPortChoice2 == o.sPortChoice2 && sPortName == o.sPortName
        && sFirstScreenName == o.sFirstScreenName && cScreenColor1 == o.cScreenColor1
        && cScreenColor2 == o.cScreenColor2 && nInfoValue1 == o.nInfoValue1
        && sInfoText4 == o.sInfoText4 && bInfoFlag1 == o.bInfoFlag1 && bInfoFlag2 == o.bInfoFlag2
        && nInfoValue2 == o.nInfoValue2;
}

QDataStream &operator<<(QDataStream &s, const ProjectInfo &i)
{
    s << i.sProjectFolder << i.sProjectName << i.sModelName << i.sOrientationText << i.sInfoText1
      << i.sLinkNumberText << i.sLinkName << i.sInfoText2 << i.sInfoText3 << i.sPlcMaker << i.sPlcType
      << i.sFirstScreenName << i.cScreenColor1 << i.cScreenColor2 << i.nInfoValue1 << i.sInfoText4
      << i.bInfoFlag1 << i.bInfoFlag2 << i.nInfoValue2;
    return s;
}

QDataStream &operator>>(QDataStream &s, ProjectInfo &info)
{
    BlockReader in(s);
    // Starts from the caller's record so that the five members the stream does not carry keep
    // their values.
    ProjectInfo i = info;
    in >> i.sProjectFolder >> i.sProjectName >> i.sModelName >> i.sOrientationText >> i.sInfoText1
        >> i.sLinkNumberText >> i.sLinkName >> i.sInfoText2 >> i.sInfoText3 >> i.sPlcMaker >> i.sPlcType
        >> i.sFirstScreenName >> i.cScreenColor1 >> i.cScreenColor2 >> i.nInfoValue1 >> i.sInfoText4
        >> i.bInfoFlag1 >> i.bInfoFlag2 >> i.nInfoValue2;
    // The record is replaced only after every field was read; when the stream breaks off halfway,
    // info stays entirely as it was.
    if (in.ok())
        info = i;
    return s;
}
