// Control-creating commands of the main window; they do nothing until the controls are built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QPushButton>

void MainWindow::createbitbtndlg() {}

void MainWindow::createMFbtndlg() {}

void MainWindow::createstaticpicturedlg() {}

void MainWindow::createtrendchartdlg() {}

void MainWindow::createalarmcontroldlg() {}

void MainWindow::createdynalarmbar() {}

void MainWindow::createhisalarm() {}

void MainWindow::createchart() {}

void MainWindow::createvalue() {}

void MainWindow::createimage() {}

void MainWindow::createhisrecord() {}

void MainWindow::createmsgdisplay() {}

void MainWindow::createflowblock() {}

void MainWindow::createXYtrend() {}

void MainWindow::createHisTrenddlg() {}

void MainWindow::createDataGroupdlg() {}

void MainWindow::createDropListdlg() {}

void MainWindow::createMoveTrack() {}

void MainWindow::OnCreateTable() {}

void MainWindow::OnCreateScales() {}

void MainWindow::wireControlActions()
{
    connect(ui->action_bitbutton, &QAction::triggered, this, &MainWindow::createbitbtndlg);
    connect(ui->action_MFbtn, &QAction::triggered, this, &MainWindow::createMFbtndlg);
    connect(ui->action_GIFoutput, &QAction::triggered, this, &MainWindow::createstaticpicturedlg);
    connect(ui->action_trendchart, &QAction::triggered, this, &MainWindow::createtrendchartdlg);
    connect(ui->action_arlamcontrol, &QAction::triggered, this, &MainWindow::createalarmcontroldlg);
    connect(ui->action_dynamicarlarm, &QAction::triggered, this, &MainWindow::createdynalarmbar);
    connect(ui->action_histotyarlarm, &QAction::triggered, this, &MainWindow::createhisalarm);
    connect(ui->action_chart, &QAction::triggered, this, &MainWindow::createchart);
    connect(ui->graphicsitem, &QAction::triggered, this, &MainWindow::createchart);
    connect(ui->action_value, &QAction::triggered, this, &MainWindow::createvalue);
    connect(ui->dataplay, &QAction::triggered, this, &MainWindow::createvalue);
    connect(ui->action_image, &QAction::triggered, this, &MainWindow::createimage);
    connect(ui->pictruedisplay, &QAction::triggered, this, &MainWindow::createimage);
    connect(ui->action_historyrecord, &QAction::triggered, this, &MainWindow::createhisrecord);
    connect(ui->action_messagedisplay, &QAction::triggered, this, &MainWindow::createmsgdisplay);
    connect(ui->action_flow_block, &QAction::triggered, this, &MainWindow::createflowblock);
    connect(ui->action_X_Y, &QAction::triggered, this, &MainWindow::createXYtrend);
    connect(ui->action_DatagroupDisplay, &QAction::triggered, this, &MainWindow::createHisTrenddlg);
    connect(ui->action_dataGroup, &QAction::triggered, this, &MainWindow::createDataGroupdlg);
    connect(ui->action_droplist, &QAction::triggered, this, &MainWindow::createDropListdlg);
    connect(ui->action_moveTrack, &QAction::triggered, this, &MainWindow::createMoveTrack);
    connect(ui->action_table, &QAction::triggered, this, &MainWindow::OnCreateTable);
    connect(ui->action_mark, &QAction::triggered, this, &MainWindow::OnCreateScales);
    connect(ui->btn_switch, &QPushButton::clicked, this, &MainWindow::createbitbtndlg);
    connect(ui->btn_MF, &QPushButton::clicked, this, &MainWindow::createMFbtndlg);
    connect(ui->btn_gif, &QPushButton::clicked, this, &MainWindow::createstaticpicturedlg);
    connect(ui->btn_trend, &QPushButton::clicked, this, &MainWindow::createtrendchartdlg);
    connect(ui->btn_alarmDisplay, &QPushButton::clicked, this, &MainWindow::createalarmcontroldlg);
    connect(ui->btn_alarmbar, &QPushButton::clicked, this, &MainWindow::createdynalarmbar);
    connect(ui->btn_hisalarmDisplay, &QPushButton::clicked, this, &MainWindow::createhisalarm);
    connect(ui->btn_metre, &QPushButton::clicked, this, &MainWindow::createchart);
    connect(ui->btn_dataDisplay, &QPushButton::clicked, this, &MainWindow::createvalue);
    connect(ui->btn_picture, &QPushButton::clicked, this, &MainWindow::createimage);
    connect(ui->btn_hisdataDisplay, &QPushButton::clicked, this, &MainWindow::createhisrecord);
    connect(ui->btn_messageDisplay, &QPushButton::clicked, this, &MainWindow::createmsgdisplay);
    connect(ui->btn_flow, &QPushButton::clicked, this, &MainWindow::createflowblock);
    connect(ui->btn_XYtrend, &QPushButton::clicked, this, &MainWindow::createXYtrend);
    connect(ui->btn_dataGroup, &QPushButton::clicked, this, &MainWindow::createDataGroupdlg);
    connect(ui->btn_droplist, &QPushButton::clicked, this, &MainWindow::createDropListdlg);
    connect(ui->btn_moveTrack, &QPushButton::clicked, this, &MainWindow::createMoveTrack);
    connect(ui->btn_table, &QPushButton::clicked, this, &MainWindow::OnCreateTable);
    connect(ui->btn_scale, &QPushButton::clicked, this, &MainWindow::OnCreateScales);
}
