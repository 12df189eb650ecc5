#pragma once
#include <QColor>
#include <QString>

class QDataStream;

// The answers of the new-project dialog, kept for the life of the project (block 11 of
// the project file). The fields marked "not saved" live only in memory.
class ProjectInfo
{
public:
    QString sProjectFolder;
    QString sProjectName;
    QString sModelName;
    QString sExtraText;         // not saved
    QString sOrientationText;
    QString sInfoText1;
    QString sLinkNumberText;
    QString sLinkName;
    QString sInfoText2;
    QString sInfoText3;
    QString sPlcMaker;
    QString sPlcType;
    QString sPortField;         // not saved
    QString sPortChoice1;       // not saved
    QString sPortChoice2;       // not saved
    QString sPortName;          // not saved
    QString sFirstScreenName;
    QColor cScreenColor1;
    QColor cScreenColor2;
    qint32 nInfoValue1 = 0;
    QString sInfoText4;
    bool bInfoFlag1 = false;
    bool bInfoFlag2 = false;
    qint32 nInfoValue2 = 0;

    bool operator==(const ProjectInfo &o) const;
    bool operator!=(const ProjectInfo &o) const { return !(*this == o); }
};

// Block 11: no count and no version gate. Reading leaves the unsaved fields as they were;
// a truncated block leaves the record untouched and the stream in its ReadPastEnd state.
QDataStream &operator<<(QDataStream &stream, const ProjectInfo &info);
QDataStream &operator>>(QDataStream &stream, ProjectInfo &info);
