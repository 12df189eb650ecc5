#pragma once
#include <QVector>

// What the compile's picture pass asks of a control beyond the group's virtual operations:
// how many pictures of which states it needs. A control with pictures of several states,
// languages or variants derives from ControlPictureSource as well as from its control base;
// the compile finds it by dynamic_cast and takes the defaults below for any other control.
struct ControlPictureFacts
{
    // Switch (kind 10): operation 0 bit, 1 word, 2 screen, 3 function, 4 lamp, 5 multi-state.
    int switchOperation = 0;
    int monitorMode = 0;            // 1 two-state bit monitor
    int monitorStateCount = 0;
    int multiStateCount = 0;
    int stateCount = 1;             // states whose texts the languages pad
    QVector<int> stateFlicker;      // per state picture: non-zero flickers
    // Chart (kind 11): 0 bar or pie, 2 meter, 3 donut.
    int chartType = 0;
    int donutLineWidth = 0;
    bool donutFullCircle = false;
    // Picture display (kind 15).
    bool multiPicture = false;
    int pictureStateCount = 0;
    // GIF display (kind 34).
    int gifFrameCount = 0;
    // Access settings: the show permission is enabled (static text, kind 28).
    bool showPermission = false;
};

class ControlPictureSource
{
public:
    virtual ~ControlPictureSource() = default;
    virtual ControlPictureFacts pictureFacts() const = 0;
    // Pads the per-language entries to languageCount; the compile passes flag 1 (for a
    // switch the flag is its number of states).
    virtual void ensureLanguageEntries(int flag, int languageCount) { Q_UNUSED(flag) Q_UNUSED(languageCount) }
};
