#include "dialogs/screens/screendialogs.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "core/colorbutton.h"
#include "core/vtlfiledialog.h"
#include "core/helprequest.h"
#include "dialogs/screens/scriptfun.h"
#include "project/project.h"
#include "ui_qcopyscreendlg.h"
#include "ui_qcopywindowdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const QColor kDefaultColor(197, 222, 255);

template <class W>
W *makeNamed(QWidget *parent, const char *name, const QRect &geometry = QRect())
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    if (geometry.isValid())
        w->setGeometry(geometry);
    return w;
}

void sceneBox(QWidget *parent, const QString &text, const QString &title = QString())
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

} // namespace

// --- shared ---

SceneDialogBase::SceneDialogBase(Project &project, SceneDialogHost &host, QWidget *parent)
    : QDialog(parent), project(project), host(host)
{
}

VtlDrawScene *SceneDialogBase::currentScene() const { return host.currentScene(); }

bool SceneDialogBase::nameExists(const QString &name) const
{
    const QStringList texts = host.sceneEntryTexts();
    for (const QString &t : texts) {
        if (t.section(QLatin1Char(':'), 1, 1) == name)
            return true;
    }
    return false;
}

int SceneDialogBase::freeNumber() const
{
    QSet<int> used;
    const QStringList texts = host.sceneEntryTexts();
    for (const QString &t : texts)
        used.insert(t.section(QLatin1Char(':'), 0, 0).toInt() % 1000);
    for (int n = 0; n < 1000; ++n) {
        if (!used.contains(n))
            return n;
    }
    return 0;
}

QString SceneDialogBase::numberText(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QColor SceneDialogBase::buttonColor(const QPushButton *button)
{
    // The style sheet is the button's only store of its colour.
    const QColor c = ColorText::swatchColor(button->styleSheet());
    return c.isValid() ? c : button->palette().color(QPalette::Window);
}

void SceneDialogBase::setCurrentBKColor(const QColor &colour)
{
    backButton->setStyleSheet(ColorText::swatchSheet(colour));
}

void SceneDialogBase::setCurrentFrontColor(const QColor &colour)
{
    frontButton->setStyleSheet(ColorText::swatchSheet(colour));
}

void SceneDialogBase::refillStyles()
{
    styleCombo->clear();
    ColorText::fillPatternCombo(styleCombo);
    // The first pattern is "transparent", which no background uses.
    if (styleCombo->count() > 0)
        styleCombo->removeItem(0);
}

void SceneDialogBase::showColorSet(bool colour)
{
    for (QWidget *widget : std::as_const(colorWidgets))
        widget->setVisible(colour);
    pictureEdit->setVisible(!colour);
    pictureButton->setVisible(!colour);
}

void SceneDialogBase::chooseColor(QPushButton *button)
{
    ColorButton chooser;
    chooser.setColor(buttonColor(button));
    chooser.showColorDialog();
    if (chooser.isColorChosen())
        button->setStyleSheet(ColorText::swatchSheet(chooser.color()));
}

void SceneDialogBase::showPicture(const QString &path)
{
    previewScene.clear();
    const QPixmap pixmap(path);
    if (!pixmap.isNull())
        previewScene.addPixmap(pixmap.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void SceneDialogBase::choosePicture()
{
    previewScene.clear();
    const QString file = VtlDialogs::openFileName(this, tr("打开文件"), project.lastPicturePath,
                                                  QStringLiteral("Images (*.png *.jpeg *.jpg *.bmp)"));
    if (QPixmap(file).isNull())
        return;
    pictureEdit->setText(file);
    project.lastPicturePath = file;
    showPicture(file);
}

bool SceneDialogBase::numberTaken(int number) const
{
    QList<int> used;
    for (VtlDrawScene *scene : std::as_const(project.sceneList)) {
        if (scene->nSceneKind != 2)
            used << scene->sceneNumber.toInt();
    }
    if (!newMode) {
        if (VtlDrawScene *own = currentScene())
            used.removeOne(own->sceneNumber.toInt() % 1000);
    }
    return used.contains(number);
}

bool SceneDialogBase::checkName(const QString &name, const QString &ownName)
{
    if (name.isEmpty()) {
        sceneBox(this, tr("画面名字不可以位空，请输入一个名字"));
        nameEdit->setFocus();
        return false;
    }
    if (!newMode && name == ownName)
        return true;
    const bool taken = host.isSceneNameTaken(name);
    nameEdit->setFocus();
    return !taken;
}

void SceneDialogBase::writeFields(VtlDrawScene *scene) const
{
    scene->sceneName = nameEdit->text();
    scene->sceneNumber = numberText(numberSpin->value());
    scene->backColor = buttonColor(backButton);
    scene->frontColor = buttonColor(frontButton);
    scene->fillPattern = styleCombo->currentIndex();
    scene->picturePath = pictureEdit->text();
    scene->pictureDirty = true;
    if (colorRadio->isChecked())
        scene->backgroundMode = 0;
    else if (pictureRadio->isChecked())
        scene->backgroundMode = 1;
    scene->macroTriggers = pendingMacros;
}

void SceneDialogBase::readFields(const VtlDrawScene *scene)
{
    nameEdit->setText(scene->sceneName);
    numberSpin->setValue(scene->sceneNumber.toInt() % 1000);
    if (scene->backgroundMode == 0)
        colorRadio->setChecked(true);
    else if (scene->backgroundMode == 1)
        pictureRadio->setChecked(true);
    setCurrentBKColor(scene->backColor);
    setCurrentFrontColor(scene->frontColor);
    styleCombo->setCurrentIndex(scene->fillPattern);
    pictureEdit->setText(scene->picturePath);
}

void SceneDialogBase::acceptWhenNameIsFree()
{
    VtlDrawScene *own = currentScene();
    if (checkName(nameEdit->text(), own ? own->sceneName : QString()))
        accept();
}

void SceneDialogBase::setTextOf(const char *name, const QString &text)
{
    if (auto *w = findChild<QWidget *>(QLatin1String(name)))
        w->setProperty(qobject_cast<QGroupBox *>(w) ? "title" : "text", text);
}

void SceneDialogBase::buildBackground(QWidget *box)
{
    colorRadio = makeNamed<QRadioButton>(box, "newscreen_silence_radiobutton");
    colorRadio->setFocusPolicy(Qt::NoFocus);
    pictureRadio = makeNamed<QRadioButton>(box, "newscreen_picture_radiobutton");
    styleCombo = makeNamed<QComboBox>(box, "newscreen_style_combobox");
    styleCombo->setFocusPolicy(Qt::NoFocus);
    pictureEdit = makeNamed<QLineEdit>(box, "newscreen_picture_lineedit");
    pictureEdit->setReadOnly(true);
    pictureEdit->setAcceptDrops(true);
    pictureEdit->setDragEnabled(false);
    pictureButton = makeNamed<QPushButton>(box, "newscreen_picture_pushButton");
    pictureButton->setFlat(true);
    pictureButton->setIcon(QIcon(QStringLiteral(":/standardtool/images/standardtool/open.ico")));
    frontButton = makeNamed<QPushButton>(box, "newscreen_pushButton_frontcolor");
    frontButton->setFocusPolicy(Qt::NoFocus);
    frontButton->setAutoDefault(false);
    connect(colorRadio, &QRadioButton::clicked, this, [this] {
        previewScene.clear();
        showColorSet(true);
        if (auto *screen = qobject_cast<QTreeCtrlNewScreenDlg *>(this))
            screen->DrawStaticTexts();
    });
    connect(pictureRadio, &QRadioButton::clicked, this, [this] {
        project.lastPicturePath = pictureEdit->text();
        showPicture(pictureEdit->text());
        showColorSet(false);
    });
    connect(pictureButton, &QPushButton::clicked, this, &SceneDialogBase::choosePicture);
}

void SceneDialogBase::buildMacroTable(QWidget *parent, const QRect &geometry)
{
    macroTable = makeNamed<QTableWidget>(parent, "tableWidget", geometry);
    macroTable->setColumnCount(5);
    macroTable->setFrameShape(QFrame::WinPanel);
    macroTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SceneDialogBase::connectMacroButtons()
{
    connect(findChild<QPushButton *>(QStringLiteral("pushButton_new")), &QPushButton::clicked, this,
            &SceneDialogBase::addMacroCall);
    connect(findChild<QPushButton *>(QStringLiteral("pushButton_ch")), &QPushButton::clicked, this,
            &SceneDialogBase::changeMacroCall);
    connect(findChild<QPushButton *>(QStringLiteral("pushButton_del")), &QPushButton::clicked, this,
            &SceneDialogBase::deleteMacroCall);
    connect(macroTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            changeMacroCall();
    });
}

static QStringList macroCells(const MacroTrigger &call)
{
    const QString type = call.nMode == 1 ? (englishUi ? SceneDialogBase::tr("word addr") : SceneDialogBase::tr("字地址"))
                                         : (englishUi ? SceneDialogBase::tr("bit addr") : SceneDialogBase::tr("位地址"));
    return {call.sMacroName, QString::number(call.nRate * 100), QString::number(call.nRunCount), type,
            call.bExtraFlag ? call.triggerAddr.sShowAddr : QString()};
}

void SceneDialogBase::appendMacroRow(int index)
{
    if (index < 0 || index >= pendingMacros.size())
        return;
    const int row = macroTable->rowCount();
    macroTable->insertRow(row);
    macroTable->setRowHeight(row, 20);
    const QStringList cells = macroCells(pendingMacros.at(index));
    for (int c = 0; c < cells.size(); ++c)
        macroTable->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

void SceneDialogBase::updateMacroRow(int row)
{
    if (row < 0 || row >= pendingMacros.size())
        return;
    const QStringList cells = macroCells(pendingMacros.at(row));
    for (int c = 0; c < cells.size(); ++c) {
        if (QTableWidgetItem *cell = macroTable->item(row, c))
            cell->setText(cells.at(c));
    }
}

void SceneDialogBase::fillMacroTable()
{
    macroTable->setRowCount(0);
    for (int i = 0; i < pendingMacros.size(); ++i)
        appendMacroRow(i);
}

void SceneDialogBase::addMacroCall()
{
    MacroTrigger call;
    scriptFun dialog(project, &host, &call, this);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return;
    pendingMacros.append(call);
    appendMacroRow(pendingMacros.size() - 1);
}

void SceneDialogBase::changeMacroCall()
{
    const int row = macroTable->currentRow();
    if (row < 0 || row >= pendingMacros.size())
        return;
    scriptFun dialog(project, &host, &pendingMacros[row], this);
    if (VtlDialogs::execDialog(dialog) == QDialog::Accepted)
        updateMacroRow(row);
}

void SceneDialogBase::deleteMacroCall()
{
    const int row = macroTable->currentRow();
    if (row < 0)
        return;
    macroTable->removeRow(row);
    if (row < pendingMacros.size())
        pendingMacros.removeAt(row);
    if (row > 0) {
        macroTable->setCurrentCell(row - 1, 0);
        if (QTableWidgetItem *cell = macroTable->item(row - 1, 0))
            cell->setSelected(true);
    }
}

QString SceneDialogBase::prefixed(const QString &prefix) const
{
    int k = int(host.sceneEntryTexts().size()) + 1;
    QString name = prefix + QString::number(k);
    while (k > 1 && nameExists(name))
        name = prefix + QString::number(--k);
    return name;
}

static void installNameValidator(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^:]{0,50}")), edit));
}

void SceneDialogBase::finishSetUp(QPushButton *cancel, QPushButton *help, int helpTopic, const QSize &size)
{
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this, helpTopic] { HelpRequest::show(parentWidget(), helpTopic); });
    connectMacroButtons();
    QMetaObject::connectSlotsByName(this);
    resize(size);
    setFixedSize(size);
    refillStyles();
    installNameValidator(nameEdit);
}

// --- screen dialog ---

QTreeCtrlNewScreenDlg::QTreeCtrlNewScreenDlg(Project &project, SceneDialogHost &host, QWidget *parent)
    : SceneDialogBase(project, host, parent)
{
    setObjectName(QStringLiteral("QTreeCtrlNewScreenDlg"));
    auto *lw = makeNamed<QWidget>(this, "layoutWidget", QRect(30, 10, 231, 23));
    auto *g2 = new QGridLayout(lw);
    g2->setObjectName(QStringLiteral("gridLayout_2"));
    g2->setContentsMargins(0, 0, 0, 0);
    g2->addWidget(makeNamed<QLabel>(lw, "label"), 0, 0);
    nameEdit = makeNamed<QLineEdit>(lw, "newscreen_name_lineedit");
    g2->addWidget(nameEdit, 0, 1);
    auto *lw1 = makeNamed<QWidget>(this, "layoutWidget1", QRect(340, 10, 231, 23));
    auto *g3 = new QGridLayout(lw1);
    g3->setObjectName(QStringLiteral("gridLayout_3"));
    g3->setContentsMargins(0, 0, 0, 0);
    g3->addWidget(makeNamed<QLabel>(lw1, "label_2"), 0, 0);
    numberSpin = makeNamed<QSpinBox>(lw1, "spinBox");
    numberSpin->setRange(0, 999);
    g3->addWidget(numberSpin, 0, 1);

    auto *box = makeNamed<QGroupBox>(this, "groupBox", QRect(10, 50, 581, 161));
    buildBackground(box);
    // The radio buttons and labels are as wide as their English needs.
    colorRadio->setGeometry(20, 24, 69, 16);
    pictureRadio->setGeometry(16, 118, 69, 21);
    auto *labelBk = makeNamed<QLabel>(box, "label_bk", QRect(90, 20, 73, 23));
    backButton = makeNamed<QPushButton>(box, "newscreen_pushButton_bk", QRect(169, 20, 181, 23));
    backButton->setFocusPolicy(Qt::NoFocus);
    backButton->setAutoDefault(false);
    auto *labelFront = makeNamed<QLabel>(box, "label_frontcolor", QRect(91, 50, 73, 23));
    frontButton->setGeometry(170, 50, 181, 23);
    auto *labelStyle = makeNamed<QLabel>(box, "label_style", QRect(90, 80, 73, 21));
    styleCombo->setGeometry(169, 81, 181, 20);
    pictureEdit->setGeometry(86, 118, 271, 21);
    pictureButton->setGeometry(370, 120, 21, 16);
    previewView = makeNamed<QGraphicsView>(box, "graphicsView", QRect(410, 10, 151, 131));
    previewView->setScene(&previewScene);
    colorWidgets = {labelBk, labelFront, labelStyle, backButton, frontButton, styleCombo};

    buildMacroTable(this, QRect(10, 220, 581, 251));
    makeNamed<QPushButton>(this, "pushButton_new", QRect(10, 510, 75, 31));
    makeNamed<QPushButton>(this, "pushButton_del", QRect(90, 510, 75, 31));
    makeNamed<QPushButton>(this, "pushButton_ch", QRect(170, 510, 75, 31));
    auto *sure = makeNamed<QPushButton>(this, "pushButton_sure", QRect(340, 510, 81, 31));
    sure->setDefault(true);
    sure->setFocusPolicy(Qt::ClickFocus);
    auto *cancel = makeNamed<QPushButton>(this, "pushButton_cancel", QRect(430, 510, 81, 31));
    auto *help = makeNamed<QPushButton>(this, "pushButton_help", QRect(520, 510, 71, 31));
    connect(backButton, &QPushButton::clicked, this, [this] { chooseColor(backButton); DrawStaticTexts(); });
    connect(frontButton, &QPushButton::clicked, this, [this] { chooseColor(frontButton); DrawStaticTexts(); });
    connect(styleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { DrawStaticTexts(); });

    retranslateUi();
    finishSetUp(cancel, help, 143, QSize(611, 561));
    sure->setFocus();
}

void QTreeCtrlNewScreenDlg::retranslateUi()
{
    setWindowTitle(tr("新建画面"));
    setTextOf("label", tr("名称："));
    setTextOf("label_2", tr("编号："));
    setTextOf("groupBox", tr("背景"));
    setTextOf("newscreen_silence_radiobutton", tr("默认"));
    setTextOf("newscreen_picture_radiobutton", tr("位图"));
    setTextOf("label_bk", tr("背景色："));
    setTextOf("label_frontcolor", tr("前景色："));
    setTextOf("label_style", tr("样  式："));
    setTextOf("pushButton_new", tr("新增"));
    setTextOf("pushButton_del", tr("删除"));
    setTextOf("pushButton_ch", tr("修改"));
    setTextOf("pushButton_sure", tr("确定"));
    setTextOf("pushButton_cancel", tr("取消"));
    setTextOf("pushButton_help", tr("帮助"));
    macroTable->setHorizontalHeaderLabels(
        {tr("脚本函数"), tr("执行频率"), tr("执行次数"), tr("受控类型"), tr("受控地址")});
}

void QTreeCtrlNewScreenDlg::DrawStaticTexts()
{
    previewScene.clear();
    auto *rect = new QRectItem(QRectF(0, 0, 110, 110), nullptr);
    rect->setLineType(0);
    rect->setPattern(styleCombo->currentIndex() + 1);
    rect->setZValue(1.0);
    rect->setName(QStringLiteral("mFramRect"));
    rect->setFrontColor(buttonColor(frontButton));
    rect->setBackColor(buttonColor(backButton));
    rect->setFlag(QGraphicsItem::ItemIsSelectable, false);
    previewScene.addItem(rect);
}

void QTreeCtrlNewScreenDlg::InitScreenDlg()
{
    newMode = true;
    previewScene.clear();
    pictureEdit->clear();
    refillStyles();
    nameEdit->setText(prefixed(englishUi ? QStringLiteral("Screen") : QStringLiteral("画面")));
    numberSpin->setValue(freeNumber());
    colorRadio->setChecked(true);
    const QString sheet = QStringLiteral("background: rgb(197, 222, 255);");
    backButton->setStyleSheet(sheet);
    frontButton->setStyleSheet(sheet);
    styleCombo->setCurrentIndex(0);
    pictureEdit->setEnabled(false);
    showColorSet(true);
    pendingMacros.clear();
    fillMacroTable();
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::InitScreenPropertyDlg()
{
    setWindowTitle(englishUi ? tr("Screen property") : tr("画面属性"));
    newMode = false;
    refillStyles();
    VtlDrawScene *s = currentScene();
    if (!s)
        return;
    readFields(s);
    if (colorRadio->isChecked())
        colorRadio->click();
    else
        pictureRadio->click();
    pendingMacros = s->macroTriggers;
    fillMacroTable();
}

void QTreeCtrlNewScreenDlg::on_pushButton_sure_clicked()
{
    if (nameEdit->text().isEmpty()) {
        sceneBox(this, tr("画面名字不可以位空，请输入一个名字"));
        nameEdit->setFocus();
        return;
    }
    if (pictureRadio->isChecked() && pictureEdit->text().isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), tr("请选择一张图片！"), QMessageBox::NoButton, this);
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        VtlDialogs::execBox(box);
        return;
    }
    if (numberTaken(numberSpin->value())) {
        sceneBox(this, tr("画面和窗口编号不能重复"), tr("提示"));
        numberSpin->setFocus();
        return;
    }
    acceptWhenNameIsFree();
}

// --- window dialog ---

QNewWindowDlg::QNewWindowDlg(Project &project, SceneDialogHost &host, QWidget *parent)
    : SceneDialogBase(project, host, parent)
{
    setObjectName(QStringLiteral("QNewWindowDlg"));
    makeNamed<QLabel>(this, "label", QRect(10, 10, 41, 21));
    nameEdit = makeNamed<QLineEdit>(this, "lineEdit_name", QRect(60, 10, 131, 20));
    makeNamed<QLabel>(this, "label_4", QRect(230, 10, 41, 21));
    numberSpin = makeNamed<QSpinBox>(this, "spinBox", QRect(280, 10, 111, 22));
    numberSpin->setRange(0, 999);
    numberSpin->setValue(1);

    auto *box = makeNamed<QGroupBox>(this, "groupBox_2", QRect(10, 40, 591, 101));
    buildBackground(box);
    // The radio buttons and labels are as wide as their English needs.
    colorRadio->setGeometry(20, 20, 69, 21);
    colorRadio->setChecked(true);
    pictureRadio->setGeometry(20, 70, 69, 21);
    auto *lw = makeNamed<QWidget>(box, "layoutWidget", QRect(90, 20, 491, 30));
    auto *grid = new QGridLayout(lw);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *label8 = makeNamed<QLabel>(lw, "label_8");
    backButton = makeNamed<QPushButton>(lw, "BK_Color");
    backButton->setFocusPolicy(Qt::NoFocus);
    backButton->setAutoDefault(false);
    auto *labelFront = makeNamed<QLabel>(lw, "label_frontcolor");
    auto *labelStyle = makeNamed<QLabel>(lw, "label_style");
    labelStyle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frontButton->setParent(lw);
    styleCombo->setParent(lw);
    grid->addWidget(label8, 0, 0);
    grid->addWidget(backButton, 0, 1);
    grid->addWidget(labelFront, 0, 2);
    grid->addWidget(frontButton, 0, 3);
    grid->addWidget(labelStyle, 0, 4);
    grid->addWidget(styleCombo, 0, 5);
    pictureEdit->setGeometry(90, 70, 291, 21);
    pictureButton->setGeometry(400, 70, 21, 20);
    colorWidgets = {label8, labelFront, labelStyle, backButton, frontButton, styleCombo};

    auto *sizeBox = makeNamed<QGroupBox>(this, "groupBox_size", QRect(10, 150, 431, 61));
    makeNamed<QLabel>(sizeBox, "label_2", QRect(20, 30, 91, 21));
    widthSpin = makeNamed<QSpinBox>(sizeBox, "spinBox_w", QRect(115, 30, 101, 22));
    widthSpin->setRange(100, 800);
    widthSpin->setValue(240);
    makeNamed<QLabel>(sizeBox, "label_3", QRect(226, 30, 96, 21));
    heightSpin = makeNamed<QSpinBox>(sizeBox, "spinBox_h", QRect(324, 30, 101, 22));
    heightSpin->setRange(100, 800);
    heightSpin->setValue(180);
    previewView = makeNamed<QGraphicsView>(this, "graphicsView", QRect(450, 160, 151, 151));
    previewView->setScene(&previewScene);

    auto *posBox = makeNamed<QGroupBox>(this, "groupBox_pos", QRect(10, 220, 431, 91));
    centerRadio = makeNamed<QRadioButton>(posBox, "radioButton_center", QRect(20, 30, 155, 21));
    centerRadio->setFocusPolicy(Qt::NoFocus);
    centerRadio->setChecked(true);
    posRadio = makeNamed<QRadioButton>(posBox, "radioButton_pos", QRect(180, 30, 118, 16));
    posRadio->setFocusPolicy(Qt::NoFocus);
    closeCheck = makeNamed<QCheckBox>(posBox, "radioButton_close", QRect(305, 30, 110, 16));
    makeNamed<QLabel>(posBox, "label_x", QRect(20, 62, 71, 21));
    xSpin = makeNamed<QSpinBox>(posBox, "spinBox_x", QRect(100, 60, 91, 22));
    xSpin->setRange(0, 1000);
    makeNamed<QLabel>(posBox, "label_y", QRect(230, 60, 71, 21));
    ySpin = makeNamed<QSpinBox>(posBox, "spinBox_y", QRect(310, 60, 91, 22));
    ySpin->setRange(0, 1000);
    connect(centerRadio, &QRadioButton::clicked, this, [this] { showPositionSet(false); });
    connect(posRadio, &QRadioButton::clicked, this, [this] { showPositionSet(true); });

    buildMacroTable(this, QRect(10, 330, 591, 211));
    makeNamed<QPushButton>(this, "pushButton_new", QRect(10, 560, 61, 31));
    makeNamed<QPushButton>(this, "pushButton_del", QRect(110, 560, 71, 31));
    makeNamed<QPushButton>(this, "pushButton_ch", QRect(210, 560, 71, 31));
    makeNamed<QPushButton>(this, "pushButton_ok", QRect(380, 560, 61, 31))->setDefault(true);
    auto *cancel = makeNamed<QPushButton>(this, "pushButton_cancel", QRect(460, 560, 61, 31));
    auto *help = makeNamed<QPushButton>(this, "helpbtn", QRect(540, 560, 61, 31));
    connect(backButton, &QPushButton::clicked, this, [this] { chooseColor(backButton); });
    connect(frontButton, &QPushButton::clicked, this, [this] { chooseColor(frontButton); });

    retranslateUi();
    finishSetUp(cancel, help, 144, QSize(631, 620));
}

void QNewWindowDlg::retranslateUi()
{
    setWindowTitle(tr("新建窗口"));
    setTextOf("label", tr("名称："));
    setTextOf("label_4", tr("编号："));
    setTextOf("groupBox_2", tr("背景"));
    setTextOf("newscreen_silence_radiobutton", tr("默认"));
    setTextOf("newscreen_picture_radiobutton", tr("位图"));
    setTextOf("label_8", tr("背景色："));
    setTextOf("label_frontcolor", tr("前景色："));
    setTextOf("label_style", tr("样式："));
    setTextOf("groupBox_size", tr("窗口显示大小"));
    setTextOf("label_2", tr("窗口宽度："));
    setTextOf("label_3", tr("窗口高度："));
    setTextOf("groupBox_pos", tr("窗口显示位置"));
    setTextOf("radioButton_center", tr("屏幕居中显示"));
    setTextOf("radioButton_pos", tr("指定坐标位置"));
    setTextOf("radioButton_close", tr("关闭按钮"));
    setTextOf("label_x", tr("坐标X位置："));
    setTextOf("label_y", tr("坐标Y位置："));
    setTextOf("pushButton_new", tr("新增"));
    setTextOf("pushButton_del", tr("删除"));
    setTextOf("pushButton_ch", tr("修改"));
    setTextOf("pushButton_ok", tr("确定"));
    setTextOf("pushButton_cancel", tr("取消"));
    setTextOf("helpbtn", tr("帮助"));
    macroTable->setHorizontalHeaderLabels(
        {tr("脚本函数"), tr("执行频率"), tr("执行次数"), tr("受控类型"), tr("受控地址")});
}

void QNewWindowDlg::showPositionSet(bool shown)
{
    centerRadio->setChecked(!shown);
    posRadio->setChecked(shown);
    for (const char *name : {"label_x", "label_y", "spinBox_x", "spinBox_y"})
        findChild<QWidget *>(QLatin1String(name))->setVisible(shown);
}

QSize QNewWindowDlg::panelSize() const
{
    const int width = project.systemParams ? project.systemParams->nScreenWidth : 800;
    const int height = project.systemParams ? project.systemParams->nScreenHeight : 600;
    // The screen size is stored already turned for a vertical project.
    return QSize(width, height);
}

void QNewWindowDlg::setSizeRanges()
{
    const QSize panel = panelSize();
    widthSpin->setRange(0, panel.width());
    heightSpin->setRange(0, panel.height());
}

void QNewWindowDlg::InitWindowDlg()
{
    newMode = true;
    previewScene.clear();
    setWindowTitle(englishUi ? tr("New Window") : tr("新建窗口"));
    refillStyles();
    nameEdit->setText(prefixed(englishUi ? QStringLiteral("Window") : QStringLiteral("窗口")));
    numberSpin->setValue(freeNumber());
    colorRadio->setChecked(true);
    setCurrentBKColor(kDefaultColor);
    setCurrentFrontColor(kDefaultColor);
    styleCombo->setCurrentIndex(0);
    pictureEdit->clear();
    showColorSet(true);
    closeCheck->setChecked(true);
    showPositionSet(false);
    setSizeRanges();
    widthSpin->setValue(240);
    heightSpin->setValue(180);
    pendingMacros.clear();
    fillMacroTable();
}

void QNewWindowDlg::InitWindowPropertyDlg()
{
    newMode = false;
    previewScene.clear();
    setWindowTitle(englishUi ? tr("Window property") : tr("窗口属性"));
    refillStyles();
    VtlDrawScene *s = currentScene();
    if (!s)
        return;
    readFields(s);
    showColorSet(colorRadio->isChecked());
    closeCheck->setChecked(s->closeButton);
    showPositionSet(!s->centered);
    if (!s->centered) {
        xSpin->setValue(s->windowPos.x());
        ySpin->setValue(s->windowPos.y());
    }
    setSizeRanges();
    widthSpin->setValue(int(s->screenRect.width()));
    heightSpin->setValue(int(s->screenRect.height()));
    pendingMacros = s->macroTriggers;
    fillMacroTable();
}

void QNewWindowDlg::on_pushButton_ok_clicked()
{
    if (pictureRadio->isChecked() && pictureEdit->text().isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), tr("请选择一张图片！"), QMessageBox::NoButton, this);
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        VtlDialogs::execBox(box);
        return;
    }
    if (posRadio->isChecked()) {
        const QSize panel = panelSize();
        if (panel.width() - widthSpin->value() < xSpin->value()) {
            sceneBox(this, tr("X输入超过范围"));
            xSpin->setFocus();
            return;
        }
        if (panel.height() - heightSpin->value() < ySpin->value()) {
            sceneBox(this, tr("Y输入超过范围"));
            ySpin->setFocus();
            return;
        }
    }
    if (numberTaken(numberSpin->value())) {
        sceneBox(this, tr("画面和窗口编号不能重复"), tr("提示"));
        numberSpin->setFocus();
        return;
    }
    acceptWhenNameIsFree();
}

// --- copy-name dialogs ---

// Empty, holding a colon (the tree entry splits number and name there) or in use: refused.
static bool acceptCopyName(QDialog *dialog, SceneDialogHost &host, QLineEdit *edit, const QString &emptyText)
{
    const QString name = edit->text();
    if (name.isEmpty()) {
        sceneBox(dialog, emptyText);
        edit->setFocus();
        return false;
    }
    if (name.contains(QLatin1Char(':'))) {
        sceneBox(dialog, englishUi ? QObject::tr("A name can not contain \":\"") : QObject::tr("名字中不可以有\":\""));
        edit->setFocus();
        return false;
    }
    const bool taken = host.isSceneNameTaken(name);
    edit->setFocus();
    return !taken;
}

static void paintBackground(QDialog *dialog)
{
    QPalette palette = dialog->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(224, 237, 254));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

QCopyScreenDlg::QCopyScreenDlg(SceneDialogHost &host, QWidget *parent)
    : QDialog(parent), ui(new Ui_QCopyScreenDlg), host(host)
{
    ui->setupUi(this);
    paintBackground(this);
    // Not resizable; as wide as the label's text and the field need in either language.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QCopyScreenDlg::~QCopyScreenDlg() { delete ui; }

void QCopyScreenDlg::on_pushButton_ok_clicked()
{
    if (acceptCopyName(this, host, ui->lineEdit,
                       englishUi ? tr("Screen name can not empty,please input a name") : tr("画面名字不可以为空，请输入一个名字")))
        accept();
}

QCopyWindowDlg::QCopyWindowDlg(SceneDialogHost &host, QWidget *parent)
    : QDialog(parent), ui(new Ui_QCopyWindowDlg), host(host)
{
    ui->setupUi(this);
    paintBackground(this);
}

QCopyWindowDlg::~QCopyWindowDlg() { delete ui; }

void QCopyWindowDlg::on_pushButton_ok_clicked()
{
    if (acceptCopyName(this, host, ui->lineEdit, tr("画面名字不可以为空，请输入一个名字")))
        accept();
}
