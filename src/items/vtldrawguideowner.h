#pragma once

class QGraphicsItem;

// Whoever owns edit guides learns here when the scene deletes one of them first (a scene
// deletes its items in its own order), so it never deletes a guide twice.
class VtlDrawGuideOwner
{
public:
    virtual void guideDestroyed(QGraphicsItem *guide) = 0;

protected:
    ~VtlDrawGuideOwner() = default;
};
