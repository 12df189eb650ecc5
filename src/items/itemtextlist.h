#pragma once
#include <QString>
#include <QVector>

// The texts of one control as the text list and text find and replace see them; entry i of
// the four vectors belongs together.
struct ItemTextList
{
    QString sName;
    QVector<int> languageIndexes;
    QVector<int> stateIndexes;
    QVector<QString> stateLabels;
    QVector<QString> texts;
};
