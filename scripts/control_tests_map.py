#!/usr/bin/env python3
"""Writes docs/control-tests.md: for each control kind, the test functions that name it.

A test function counts for a kind when its body (or its _data rows) names the kind's code, its
item class or its dialog, or calls a helper of its own file that does. The folder or file name
sorts it: tests/contract/ studio to panel; tst_sim_* and tests/simulator/ the panel; tests/compiler/,
tests/golden/ and files named *compile* the compile; folders *dialogs* and files named *dlg* or
*dialog* the dialog; the rest the item. Run from the repository: scripts/control_tests_map.py
"""
import re, os, glob, sys
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
K = [
 ("Switch (bit, word, screen, function, lamp, multi-state)", ["KIND_SWITCH"], ["SwitchItem"], ["SwitchDlg","fillSwitchDialog","createbitbtndlg"]),
 ("Bar chart, meter and ring", ["KIND_CHART"], ["ChartItem","DonutRingItem"], ["QChartDlg","DonutDlg","createchart"]),
 ("Number, ASCII and date-time display and input", ["KIND_NUMBER","KIND_ASCII","KIND_DATETIME","KIND_DATA_DISPLAY_OLD"], ["DataDisplayItem"], ["QValueDlg","QValueBaseDlg","fillNumberDialog","createvalue"]),
 ("Data group", ["KIND_DATA_GROUP"], ["QTrendDataGroupAttr"], ["QDataGroup","DataGroupGenDlg","QDataGroupChartXYDlg","createDataGroupdlg"]),
 ("Picture display", ["KIND_PICTURE"], ["ImageItem"], ["QImageShowDlg","createimage"]),
 ("Alarm display", ["KIND_ALARM"], ["AlarmItem"], ["AlarmListDlg","QAlarmControlGenDlg","createalarmcontroldlg"]),
 ("Alarm bar", ["KIND_ALARM_BAR"], ["AlarmBar"], ["AlarmbarDlg","QDynAlarmBarGenDlg","createdynalarmbar"]),
 ("History alarm display", ["KIND_ALARM_HISTORY"], ["HisAlarmItem"], ["createhisalarm"]),
 ("Flow block", ["KIND_FLOW_BLOCK"], ["FlowBlockItem"], ["qFlowBlock","QFlowBlockGenDlg","createflowblock"]),
 ("Animation", ["KIND_ANIMATION"], ["AnimationItem"], []),
 ("Keyboard", ["KIND_KEYBOARD"], ["KeyBoardItem"], []),
 ("Static text", ["KIND_STATIC_TEXT"], ["StaticTextItem"], ["StaticTextDlg","StaticTexts"]),
 ("Recipe selector", ["KIND_RECIPE_SELECTOR"], ["QRcipeItem"], []),
 ("Scale marks", ["KIND_SCALE_MARKS"], ["CalibrationItem"], ["ScalesDlg","qScale"]),
 ("History data display", ["KIND_HISTORY_DATA","KIND_HISTORY_DATA_OLD"], ["QHistoryDataShowAttr"], ["QHistoryDataShow","QHisRecordDisplayGenDlg","QHisRecordDisplaydataDlg","createhisrecord"]),
 ("Static picture (GIF display)", ["KIND_STATIC_PICTURE"], ["QStaticPictureItem"], ["QStaticPictureDlg","createstaticpicturedlg"]),
 ("Message display", ["KIND_MESSAGE"], ["QMessageShowAttr"], ["qMessageShow","qMessageShowOne","fillMessageDialog","createmsgdisplay"]),
 ("Multi-function button", ["KIND_MULTIFUNCTION"], ["MfBtnItem"], ["MFBtnDlg","createMFbtndlg"]),
 ("Drop-down list", ["KIND_DROPDOWN"], ["DropDownListItem"], ["DropDownListDlg","createDropListdlg"]),
 ("Moving track", ["KIND_MOVING_TRACK"], ["moveTrackItem"], ["moveTrackDlg","moveTrackGeneral","createMoveTrack"]),
 ("Table", ["KIND_TABLE"], ["QTableItem"], ["TableDlg"]),
 ("Message board", ["KIND_MESSAGE_BOARD"], ["qMessageBoradAttr"], []),
 ("Scheduler", ["KIND_SCHEDULER"], ["SchedulerItem"], []),
 ("Spin button", ["KIND_SPIN_BUTTON","KIND_SPIN_BUTTON_OLD"], ["rollGraphicItem"], []),
 ("X-Y trend", ["KIND_XY_CURVE"], ["XYtrend"], ["XYTrendDlg","XYTrendGenDlg","QXYTrendChartXYDlg","createXYtrend"]),
 ("History trend", ["KIND_HISTORY_TREND"], ["QHistrendAttr"], ["QHisTrendDisplayDlg","QHisTrendDisplayGenDlg","QHisTrendDisplayXYDlg","createHisTrenddlg"]),
 ("Trend chart", ["KIND_TREND"], ["QTrendAttr"], ["QTrend","TrendDialog","TrendAxisPage","TrendChannelPage","createtrendchartdlg"]),
]
HEAD = """# Which tests prove each control

For each control kind: its codes, item class and dialog, then the test functions that name one of
them (directly or through a helper of their own file), by what they prove. File paths are below
`tests/`; a test function is run as `build/tests/<test> <function>` (see `contract-tests.md` for
the studio-to-panel rows and their fixture). The lists are written by `scripts/control_tests_map.py`
from the sources: run it again after adding or renaming tests. A kind's name in a test is not a
proof that the test checks it; the lists say where to look, and where nothing is listed, nothing
looks.

"""
CATS=["item","dialog","compile","panel","contract"]
def cat(path):
    base=os.path.basename(path)
    if path.startswith("tests/contract/"): return "contract"
    if base.startswith("tst_sim_") or path.startswith("tests/simulator/"): return "panel"
    if path.startswith(("tests/compiler/","tests/golden/")) or "compile" in base: return "compile"
    if "dialogs" in path.split("/")[1] or "dlg" in base or "dialog" in base: return "dialog"
    return "item"
SKIP={"init","cleanup","initTestCase","cleanupTestCase"}
def functions(text):
    """(name, body, is_test) spans, split at top-level definitions."""
    lines=text.split("\n")
    heads=[]
    for i,l in enumerate(lines):
        m=re.match(r"^void \w+::(\w+)\(\)\s*$",l) or re.match(r"^SIM_TEST\((\w+)\)",l)
        if m: heads.append((i,m.group(1),True)); continue
        m=re.match(r"^    void (\w+)\(\)\s*$",l)
        if m and i+1<len(lines) and lines[i+1].strip()=="{": heads.append((i,m.group(1),True)); continue
        m=re.match(r"^(?:static |inline )?[\w:<>*&, ]+?[ *&](\w+)\([^;]*$",l)
        if m and not l.startswith((" ","#","}","//")) and m.group(1) not in ("if","for","while"):
            heads.append((i,m.group(1),False))
    out=[]
    for n,(i,name,test) in enumerate(heads):
        end=heads[n+1][0] if n+1<len(heads) else len(lines)
        out.append((name,"\n".join(lines[i:end]),test))
    return out
files=sorted(glob.glob("tests/**/*.cpp",recursive=True)+glob.glob("tests/**/*.h",recursive=True))
texts={f:open(f,encoding="utf-8",errors="replace").read() for f in files}
def mentions(body,terms): return any(re.search(r"\b%s\b"%re.escape(t),body) for t in terms)
out=[]
for title,kinds,items,dialogs in K:
    terms=kinds+items+dialogs
    res={c:[] for c in CATS}
    for f in files:
        if not os.path.basename(f).startswith("tst_"): continue
        t=texts[f]
        if not mentions(t,terms): continue
        fns=functions(t)
        helpers={n for n,b,test in fns if not test and mentions(b,terms)}
        hits=[]
        for n,b,test in fns:
            if not test: continue
            name=n[:-5] if n.endswith("_data") else n
            if name in SKIP: continue
            if mentions(b,terms) or any(re.search(r"\b%s\("%re.escape(h),b) for h in helpers):
                if name not in hits: hits.append(name)
        if hits: res[cat(f)].append((f[len("tests/"):],hits))
    out.append((title,kinds,items,dialogs,res))
lab={"item":"item (stream, clone, picture, editor)","dialog":"dialog","compile":"compile (records, golden bytes)","panel":"simulator and panel","contract":"studio to panel"}
doc=open("docs/control-tests.md","w",encoding="utf-8")
w=doc.write
w(HEAD)
for title,kinds,items,dialogs,res in out:
    w("## %s\n\n"%title)
    w("%s; %s%s.\n\n"%(", ".join("`%s`"%k for k in kinds), ", ".join("`%s`"%i for i in items),
        ("; dialog "+", ".join("`%s`"%d for d in dialogs if not d.startswith(("create","fill")))) if any(not d.startswith(("create","fill")) for d in dialogs) else "; no dialog of its own"))
    for c in CATS:
        if not res[c]: w("- %s: none\n"%lab[c]); continue
        w("- %s:\n"%lab[c])
        for f,h in res[c]:
            w("  - `%s`: %s\n"%(f,", ".join("`%s`"%x for x in h)))
    w("\n")
