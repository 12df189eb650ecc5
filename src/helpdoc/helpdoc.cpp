/*
 * Turns a topic number into the command line that opens one page of the compiled help file.
 * VantrelStudio_HelpDoc looks the number up in a fixed table and joins the page path to a fixed
 * prefix; it only builds the text and starts nothing.
 */
#include "helpdoc/helpdoc.h"

namespace {

// Pairs a topic number with its page. The page points at a string literal, so entries own nothing
// and need no cleanup.
struct Topic
{
    int code;
    const char *page;
};

// Page paths inside the compiled help file, exactly as the help file names them. A blank
// inside a name is written %20, so the command splits into the viewer and one argument.
const Topic kTopics[] = {
    {10, "Switch/Switch.htm"},
    {11, "Graph/Graph.htm"},
    {12, "NumberInputDisplay/NumberInputDisplay/NumberIndex.htm"},
    {14, "DataZu.html"},
    {15, "pictureShow/PictureShowIndex.htm"},
    {16, "NumberInputDisplay/ASCIIinputDisplay/ASCIIIndex.htm"},
    {17, "pictureShow/PictureShowIndex.htm"},
    {18, "ALarm/AlarmShow/AlarmShowIndex.htm"},
    {19, "ALarm/DynamicAlarm/DynamicAlarmIndex.htm"},
    {20, "ALarm/HistoryAlarmDataShow/HistoryAlarmDataShowIndex.htm"},
    {21, "FlowBlock/FlowBlock.htm"},
    {22, "Animation/AnimationIndex.htm"},
    {23, "KeyBoard/KeyBoard%20.htm"},
    {24, "dynrect/dynrectIndex.htm"},
    {25, "dyncircle/dyncircleIndex.htm"},
    {27, "dropBox/DropBoxIndex.htm"},
    {28, "StaticText/StaticText.htm"},
    {29, "Recipect/RecipectIndex.htm"},
    {30, "Recipe%20Display/RecipeDisplay.htm"},
    {31, "Calibrtion/Calibrtion.htm"},
    {32, "hisdatashow/hisdatashowIndex.htm"},
    {33, "Slider/Slider.htm"},
    {34, "GIFShow/GIFShowIndex.htm"},
    {35, "messageshow/messageshowIndex.htm"},
    {36, "Table/Table.htm"},
    {37, "Messageboard/messageboardIndex.htm"},
    {38, "multifunction/multifunctionIndex.htm"},
    {39, "DropDownList/DropDownList_Index.htm"},
    {40, "trend/xytrend/xytrendInd.htm"},
    {41, "scheduler/scheduler-top.htm"},
    {47, "trend/xytrendhis/xytrendInd.htm"},
    {48, "newscreenorwindow/startscreen.html"},
    {49, "newscreenorwindow/wiit.htm"},
    {50, "ZYydgj.html"},
    {51, "wheelView/wheelView/wheelViewInd.htm"},
    {113, "trend/trendIndex.htm"},
    {122, "Connection/Connection.htm"},
    {123, "SystemSetUp/mainframeManager/modelType.htm"},
    {124, "SystemSetUp/mainframeManager/showSetUp.htm"},
    {125, "SystemSetUp/mainframeManager/controlSetUp.htm"},
    {126, "SystemSetUp/mainframeProject/clock.htm"},
    {127, "SystemSetUp/mainframeManager/dataControl.htm"},
    {129, "ALarm/AlarmLogin/BitArmlogin.html"},
    {130, "ALarm/AlarmLogin/ConArmlogin.html"},
    {131, "Recipe/Recipe.htm"},
    {132, "Data-Transfer/Data-Transfer.htm"},
    {135, "Data/Data.htm"},
    {137, "SystemSetUp/mainframeProject/languageSet.htm"},
    {138, "Macro/Macro-vantrelstudio/example.htm"},
    {143, "SceneAndWindow/SceneIndex.htm"},
    {144, "SceneAndWindow/WindowIndex.htm"},
    {145, "SystemSetUp/mainframeProject/wifi.html"},
    {300, "Connection/Connection-deal.htm"},
    {301, "SystemSetUp/mainframeManager/showSetUp.htm"},
    {302, "SystemSetUp/mainframeProject/productPur.htm"},
    {303, "SystemSetUp/mainframeManager/modelType.htm"},
    {304, "SystemSetUp/mainframeManager/dataControl.htm"},
    {306, "SystemSetUp/mainframeProject/downSet.htm"},
    {307, "SystemSetUp/mainframeProject/PowerDown.htm"},
    {308, "ALarm/AlarmLogin/AlarmLoginBase.htm"},
    {65551, "BaseItem/rect.htm"},
    {65552, "BaseItem/elli.htm"},
    {65553, "BaseItem/line.htm"},
    {65554, "BaseItem/poly.htm"},
    {65555, "BaseItem/flodline.htm"},
    {65556, "BaseItem/freeline.htm"},
    {65557, "BaseItem/curline.htm"},
    {65558, "StaticText/StaticText.htm"},
    {65562, "BaseItem/roundrect.htm"},
    {65563, "BaseItem/sector.htm"},
};

// The prefix ends in a slash, so the page paths in the table must not begin with one. Topic 10
// gives "hh.exe mk:@MSITStore:VantrelStudio.chm::/Switch/Switch.htm".
const char kBase[] = "hh.exe mk:@MSITStore:VantrelStudio.chm::/";
// Opened for a number that is not in the table, so the caller gets a usable command for an unknown
// topic too. Topic 13, for example, has no entry and ends here.
const char kDefaultPage[] = "Interface/Interface.htm";

} // namespace

QString VantrelStudio_HelpDoc(int topic, int language)
{
    // Both interface languages open the same help file.
    Q_UNUSED(language)
    const char *page = kDefaultPage;
    // The search runs front to back and stops at the first match, so the table need not be sorted,
    // but a second entry with the same code would not be reached. Several codes may share a page,
    // as 15 and 17 do.
    for (const Topic &t : kTopics) {
        if (t.code == topic) {
            page = t.page;
            break;
        }
    }
    // Both parts are read as Latin-1, so a character outside it can't be written directly in a
    // page path.
    return QLatin1String(kBase) + QLatin1String(page);
}
