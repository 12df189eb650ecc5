#pragma once
#include "format/controlpara.h"
#include <QString>

#include "controls/qvisableitem.h"

// The scale's settings as its dialog fills them. Colours are colour texts ("r+g+b").
struct ScaleParams
{
    qint32 reservedInt1 = 0;
    QString lineColor;
    QString textColor;
    qint16 position = 0;            // 1 left, 2 right (vertical); 3 top, 4 bottom (horizontal)
    qint16 textDirection = 0;
    QString textDirectionText;
    qint16 mainMarkCount = 0;
    qint16 subDivisions = 0;
    bool showValues = false;
    QString maxText;
    QString minText;
    qint16 decimalPlaces = 0;
    qint16 fontSizeIndex = 0;
    QString fontSizeText;
    qint32 reservedInt2 = 0;
    qint32 reservedInt3 = 0;
    qint32 reservedInt4 = 0;
    qint32 reservedInt5 = 0;
    qint32 reservedInt6 = 0;        // not in the stream
    qint32 reservedInt7 = 0;        // not in the stream
};

// The scale marks (kind 31): a main line "MainLine", marks "SubLine<n>" and value texts that
// its dialog drew; kept, copied, saved and drawn into the screen's background picture.
class CalibrationItem : public QVisableItem
{
public:
    explicit CalibrationItem(QGraphicsItem *parent = nullptr);

    void setScaleParams(const ScaleParams &params) { m_params = params; }
    const ScaleParams &scaleParams() const { return m_params; }

    int kind() const override { return KIND_SCALE_MARKS; }
    QGraphicsItem *Clone() override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

private:
    ScaleParams m_params;
};
