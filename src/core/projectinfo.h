#pragma once
#include <QString>

// The project information record (block 11 of the project file).
class ProjectInfo
{
public:
    QString sProjectFolder;
    QString sProjectName;
};
