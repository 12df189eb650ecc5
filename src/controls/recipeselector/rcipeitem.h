#pragma once
#include "format/itemkinds.h"
#include <QColor>
#include <QString>

#include "controls/qvisableitem.h"

// The recipe selector's settings; all but the macro are carried for the file only.
struct RcipeParams
{
    qint16 value1 = 0;
    qint16 value2 = 0;
    QString captionText;
    qint16 value3 = 0;
    QColor color1;
    QColor color2;
    qint16 value4 = 0;
    bool useMacro = false;
    QString macroName;
    QString extraText;
    qint16 value5 = 0;
};

// The recipe selector (kind 29): loaded, kept, copied and checked for its macro; no dialog
// makes one and the panel sees it in the screen's background picture.
class QRcipeItem : public QVisableItem
{
public:
    explicit QRcipeItem(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_RECIPE_SELECTOR; }
    QGraphicsItem *Clone() override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Hands back the macro name; 1 without a macro or when it compiled, 0 when it did not
    // compile, -1 when the project has no macro of that name (the first of a name decides).
    int checkMacro(const ControlContext &project, QString &macroName) override;
    QString typeName() const override;

    RcipeParams params;
};
