// The form's actions, tool box buttons and status-bar fields of the screen editor and the
// macros, connected to their commands.
#include "mainwindow/mainwindow.h"

#include "core/helprequest.h"
#include "controllers/editor/editoractions.h"
#include "items/qarcitem.h"
#include "controllers/macro/macroactions.h"
#include "mainwindow/helptopic.h"
#include "project/projectcontext.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Run this after installEditorActions(true) and once for each EditorActions. Qt adds a connection
// at each call, so a second run would make one click start the drawing command twice, and with no
// receiver yet the connects would fail with just a warning.
void MainWindow::wireDrawingActions()
{
    // An arc's angle drag changes the project.
    QArcItem::markModified = [] {
        // The open project is looked up when an arc is dragged, not when the hook is set, so the
        // hook stays right after another project is opened. With no project open the drag marks
        // nothing.
        if (Project *open = ProjectContext::Scope::project())
            open->setModified();
    };
    // Whatever marks the open project modified makes it savable.
    connect(project, &Project::modified, this, [this] { ui->action_save->setEnabled(!project->noProject); });

    // Qt drops these connections when their receiver is deleted, which installEditorActions(false)
    // does. An EditorActions built later therefore needs the wiring again.
    EditorActions *e = editorActions;
    connect(ui->action_rect, &QAction::triggered, e, &EditorActions::OnDrawRect);
    connect(ui->action_line, &QAction::triggered, e, &EditorActions::OnDrawLine);
    connect(ui->action_ellipse, &QAction::triggered, e, &EditorActions::OnDrawEllipse);
    connect(ui->action_polygon, &QAction::triggered, e, &EditorActions::OnDrawPolygon);
    connect(ui->action_foldline, &QAction::triggered, e, &EditorActions::OnDrawFoldLine);
    connect(ui->action_freeline, &QAction::triggered, e, &EditorActions::OnDrawFreeLine);
    connect(ui->action_blight_circle, &QAction::triggered, e, &EditorActions::onDrawBlightCircle);
    connect(ui->action_text, &QAction::triggered, e, &EditorActions::onDrawText);
    connect(ui->action_RoundedRect, &QAction::triggered, e, &EditorActions::OnCreateRoundedRect);
    connect(ui->action_ArcItem, &QAction::triggered, e, &EditorActions::OnCreateArc);
    // The tool box buttons repeat the ten drawing actions above, in the same order and on the same
    // slots. They call the commands directly and not through the actions, so disabling action_rect
    // leaves btn_rect working; enableProjectActions hides the tool box as a whole instead. A new
    // drawing tool needs a line in both blocks.
    connect(ui->btn_rect, &QPushButton::clicked, e, &EditorActions::OnDrawRect);
    connect(ui->btn_line, &QPushButton::clicked, e, &EditorActions::OnDrawLine);
    connect(ui->btn_elipse, &QPushButton::clicked, e, &EditorActions::OnDrawEllipse);
    connect(ui->btn_polygon, &QPushButton::clicked, e, &EditorActions::OnDrawPolygon);
    connect(ui->btn_foldline, &QPushButton::clicked, e, &EditorActions::OnDrawFoldLine);
    connect(ui->btn_freeline, &QPushButton::clicked, e, &EditorActions::OnDrawFreeLine);
    // btn_linecycle is the partner of action_blight_circle, although the two names do not match.
    connect(ui->btn_linecycle, &QPushButton::clicked, e, &EditorActions::onDrawBlightCircle);
    connect(ui->btn_text, &QPushButton::clicked, e, &EditorActions::onDrawText);
    connect(ui->btn_roundrect, &QPushButton::clicked, e, &EditorActions::OnCreateRoundedRect);
    connect(ui->btn_arc, &QPushButton::clicked, e, &EditorActions::OnCreateArc);
}

// Sets three hooks that the items and dialogs use, then connects the actions and buttons that
// create controls. The order of the connects has no effect, but editorActions and project must
// exist before the call, since both are used here directly.
void MainWindow::wireControlActions()
{
    EditorActions::installItemDialogs();
    // The item dialogs' Help buttons open their pages through the help library.
    HelpRequest::setHandler(showHelpTopic);
    // The combo is read when the service is called, so the hook may be set before
    // createToolbarCombos has run: until then the language is 0. An existing but empty combo gives
    // Qt's -1. The lambda holds this window, so the service must not be called after the window is
    // gone.
    project->services.shownLanguage = [this]() { return languageCombo ? languageCombo->currentIndex() : 0; };
    EditorActions *e = editorActions;
    connect(ui->action_bitbutton, &QAction::triggered, e, &EditorActions::createbitbtndlg);
    connect(ui->action_MFbtn, &QAction::triggered, e, &EditorActions::createMFbtndlg);
    // Despite its name this action opens the static picture dialog, as btn_gif does below.
    connect(ui->action_GIFoutput, &QAction::triggered, e, &EditorActions::createstaticpicturedlg);
    connect(ui->action_trendchart, &QAction::triggered, e, &EditorActions::createtrendchartdlg);
    connect(ui->action_arlamcontrol, &QAction::triggered, e, &EditorActions::createalarmcontroldlg);
    connect(ui->action_dynamicarlarm, &QAction::triggered, e, &EditorActions::createdynalarmbar);
    connect(ui->action_histotyarlarm, &QAction::triggered, e, &EditorActions::createhisalarm);
    connect(ui->action_chart, &QAction::triggered, e, &EditorActions::createchart);
    // graphicsitem, dataplay and pictruedisplay are second actions for the chart, value and image
    // commands. With the tool box button each of these three commands has three triggers, so a
    // slot that is renamed or replaced must be changed in three places.
    connect(ui->graphicsitem, &QAction::triggered, e, &EditorActions::createchart);
    connect(ui->action_value, &QAction::triggered, e, &EditorActions::createvalue);
    connect(ui->dataplay, &QAction::triggered, e, &EditorActions::createvalue);
    connect(ui->action_image, &QAction::triggered, e, &EditorActions::createimage);
    connect(ui->pictruedisplay, &QAction::triggered, e, &EditorActions::createimage);
    connect(ui->action_historyrecord, &QAction::triggered, e, &EditorActions::createhisrecord);
    connect(ui->action_messagedisplay, &QAction::triggered, e, &EditorActions::createmsgdisplay);
    connect(ui->action_flow_block, &QAction::triggered, e, &EditorActions::createflowblock);
    connect(ui->action_X_Y, &QAction::triggered, e, &EditorActions::createXYtrend);
    // The menu side of the history trend calls createHisTrenddlg directly, while btn_HisTrend goes
    // through a slot of its own.
    connect(ui->action_DatagroupDisplay, &QAction::triggered, e, &EditorActions::createHisTrenddlg);
    connect(ui->action_dataGroup, &QAction::triggered, e, &EditorActions::createDataGroupdlg);
    connect(ui->action_droplist, &QAction::triggered, e, &EditorActions::createDropListdlg);
    connect(ui->action_moveTrack, &QAction::triggered, e, &EditorActions::createMoveTrack);
    connect(ui->action_table, &QAction::triggered, e, &EditorActions::OnCreateTable);
    // action_mark and btn_scale are one command: both create scales.
    connect(ui->action_mark, &QAction::triggered, e, &EditorActions::OnCreateScales);
    // From here the tool box buttons take up the commands of the actions above. As with the
    // drawing buttons, their enabled state does not follow that of the actions.
    connect(ui->btn_switch, &QPushButton::clicked, e, &EditorActions::createbitbtndlg);
    connect(ui->btn_MF, &QPushButton::clicked, e, &EditorActions::createMFbtndlg);
    connect(ui->btn_gif, &QPushButton::clicked, e, &EditorActions::createstaticpicturedlg);
    connect(ui->btn_trend, &QPushButton::clicked, e, &EditorActions::createtrendchartdlg);
    connect(ui->btn_alarmDisplay, &QPushButton::clicked, e, &EditorActions::createalarmcontroldlg);
    connect(ui->btn_alarmbar, &QPushButton::clicked, e, &EditorActions::createdynalarmbar);
    connect(ui->btn_hisalarmDisplay, &QPushButton::clicked, e, &EditorActions::createhisalarm);
    connect(ui->btn_metre, &QPushButton::clicked, e, &EditorActions::createchart);
    connect(ui->btn_dataDisplay, &QPushButton::clicked, e, &EditorActions::createvalue);
    connect(ui->btn_picture, &QPushButton::clicked, e, &EditorActions::createimage);
    connect(ui->btn_hisdataDisplay, &QPushButton::clicked, e, &EditorActions::createhisrecord);
    connect(ui->btn_messageDisplay, &QPushButton::clicked, e, &EditorActions::createmsgdisplay);
    connect(ui->btn_flow, &QPushButton::clicked, e, &EditorActions::createflowblock);
    connect(ui->btn_XYtrend, &QPushButton::clicked, e, &EditorActions::createXYtrend);
    // The other buttons in this block share a slot with an action above; this one has its own, so
    // a change to createHisTrenddlg or to its connection has to be checked against this path too.
    connect(ui->btn_HisTrend, &QPushButton::clicked, e, &EditorActions::on_btn_HisTrend_clicked);
    connect(ui->btn_dataGroup, &QPushButton::clicked, e, &EditorActions::createDataGroupdlg);
    connect(ui->btn_droplist, &QPushButton::clicked, e, &EditorActions::createDropListdlg);
    connect(ui->btn_moveTrack, &QPushButton::clicked, e, &EditorActions::createMoveTrack);
    connect(ui->btn_table, &QPushButton::clicked, e, &EditorActions::OnCreateTable);
    connect(ui->btn_scale, &QPushButton::clicked, e, &EditorActions::OnCreateScales);
}

// Besides editorActions this needs screenActions and the four geometry fields, so createStatusBar
// has to run first. A field that is still null would make its connect fail with a warning, and
// typing into the field built later would then change nothing.
void MainWindow::wireEditingActions()
{
    EditorActions *e = editorActions;
    connect(ui->action_checkall, &QAction::triggered, e, &EditorActions::SlecetALL);
    connect(ui->action_reverse_selection, &QAction::triggered, e, &EditorActions::Reverse_selection);
    connect(ui->action_group, &QAction::triggered, e, &EditorActions::OnGroupItem);
    // enableProjectActions leaves this action disabled even with a project open. It is enabled
    // through the hosts, by enableUngroup or by setActionEnabled, when the selection allows it.
    connect(ui->action_split, &QAction::triggered, e, &EditorActions::OnDisGroupItem);
    connect(ui->action_delete, &QAction::triggered, e, &EditorActions::OnDeleteItem);
    connect(ui->action_copy, &QAction::triggered, e, &EditorActions::OnCopyItem);
    connect(ui->action_cut, &QAction::triggered, e, &EditorActions::OnCutItem);
    connect(ui->action_paste, &QAction::triggered, e, &EditorActions::OnPasteItem);
    connect(ui->action_lock, &QAction::triggered, e, &EditorActions::OnLockItem);
    connect(ui->action_delock, &QAction::triggered, e, &EditorActions::OnUnLockItem);
    // The size, alignment, spacing and order commands are connected a second time in
    // createAlignMenus, whose toolbar menus have action objects of their own. When one of these
    // slots is replaced, both places must change, or the form's action and the toolbar entry will
    // do different things.
    connect(ui->action_widthsame, &QAction::triggered, e, &EditorActions::onWidthSame);
    connect(ui->action_heightsame, &QAction::triggered, e, &EditorActions::onHeightSame);
    connect(ui->action_widthheightsame, &QAction::triggered, e, &EditorActions::onWidthHeightSame);
    connect(ui->action_left, &QAction::triggered, e, &EditorActions::OnSetLeft);
    connect(ui->action_right, &QAction::triggered, e, &EditorActions::OnSetRight);
    connect(ui->action_top, &QAction::triggered, e, &EditorActions::OnSetTop);
    connect(ui->action_under, &QAction::triggered, e, &EditorActions::OnSetButtom);
    connect(ui->action_hcenter, &QAction::triggered, e, &EditorActions::OnSetHCenter);
    connect(ui->action_vcenter, &QAction::triggered, e, &EditorActions::OnSetVCenter);
    connect(ui->action_horizontal, &QAction::triggered, e, &EditorActions::OnSetHSpacingAlign);
    connect(ui->action_vertcal, &QAction::triggered, e, &EditorActions::OnSetVSpacingAlign);
    connect(ui->action_h, &QAction::triggered, e, &EditorActions::OnSetHMirror);
    connect(ui->action_v, &QAction::triggered, e, &EditorActions::OnSetVMirror);
    // The on_..._triggered names look like slots that Qt connects by itself, but setupUi searches
    // for such slots on the window it sets up and not on EditorActions. For these four the
    // explicit lines are the connection.
    connect(ui->action_bringtop, &QAction::triggered, e, &EditorActions::on_action_bringtop_triggered);
    connect(ui->action_sengtoback, &QAction::triggered, e, &EditorActions::on_action_sengtoback_triggered);
    connect(ui->action_bringforward, &QAction::triggered, e, &EditorActions::on_action_bringforward_triggered);
    connect(ui->action_bringback, &QAction::triggered, e, &EditorActions::on_action_bringback_triggered);
    // The scene's context menu finds action_stateon and action_state0 by object name and shows
    // these same objects, so its State submenu works through the two connections made here.
    connect(ui->action_stateon, &QAction::triggered, e, &EditorActions::SetONState);
    connect(ui->action_state0, &QAction::triggered, e, &EditorActions::SetOFFState);
    // This is the one action here that goes to ScreenActions. runSceneMenu enables it just for a
    // selection of exactly one item.
    connect(ui->action_copym, &QAction::triggered, screenActions, &ScreenActions::MultiCopyDlg);
    connect(ui->action_openpropertiset, &QAction::triggered, e, &EditorActions::OnOpenPropertyDlg);

    // The item fields of the status bar move and size the selected item.
    connect(itemXEdit, &QLineEdit::editingFinished, e, &EditorActions::changeItem_x);
    // editingFinished comes on Enter or when the field loses the focus, and on Enter only if the
    // validator accepts the text: "12.5" passes, a lone "-" does not. The signal carries no text;
    // the host hands that out through geometryFieldText.
    connect(itemYEdit, &QLineEdit::editingFinished, e, &EditorActions::changeItem_y);
    connect(itemWidthEdit, &QLineEdit::editingFinished, e, &EditorActions::changeItem_w);
    connect(itemHeightEdit, &QLineEdit::editingFinished, e, &EditorActions::changeItem_h);
}

// macroActions is created and deleted together with editorActions in installEditorActions, so this
// wiring too must follow that call and be repeated for a new object.
void MainWindow::wireMacroActions()
{
    MacroActions *m = macroActions;
    connect(ui->action_script, &QAction::triggered, m, &MacroActions::slotOpenMacro);
    connect(ui->action_macro_find, &QAction::triggered, m, &MacroActions::on_action_macro_find_triggered);
    connect(ui->action_macro_admin, &QAction::triggered, m, &MacroActions::on_action_macro_admin_triggered);
    connect(ui->action_GlobalMacro, &QAction::triggered, m, &MacroActions::on_action_GlobalMacro_triggered);
    connect(ui->action_InitMacro, &QAction::triggered, m, &MacroActions::on_action_InitMacro_triggered);
}

// The forwards for callers that have not moved to the commands yet.

