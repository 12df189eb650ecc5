// The text list: rows of every control's texts, editing in place, and the CSV file.
#include "controls/dropdown/dropdownlistitem.h"
#include "common/testmain.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "core/lastfolder.h"
#include "core/globals.h"
#include "mainwindow/mainwindow.h"
#include "core/systemparams.h"
#include "items/qitemgroup.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "common/filesizelimit.h"
#include "core/csvcodec.h"
#include "dialogs/language/multilanguagesettings.h"
#include "dialogs/textviewer/textviewer.h"
#include "ui_mainwindow.h"
#include "ui_textviewer.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"

#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTextCodec>
#include <QtTest>

namespace {

// Controls of the fixture: each group item carries its texts here, by language and state.
struct FakeControl
{
    // Needed because QHash::value() and operator[] build a FakeControl with no arguments for an
    // item that is not in the hash.
    FakeControl() = default;
    FakeControl(int id, const QString &name, int states, const QVector<QStringList> &texts)
        : id(id), name(name), states(states), texts(texts)
    {
    }
    int id = 0;
    QString name;
    // Upper limit of entries listed per language; a language with fewer texts lists fewer.
    int states = 1;
    QVector<QStringList> texts;   // [language][state]
    // Languages passed to changeLanguage(), in call order, so a test can check both how often and
    // in which language a control was redrawn.
    QList<int> redrawnIn;
};

// Replaces the window's own access to controls: TextViewer reads and writes texts through this
// interface, so empty group items can act as controls while their texts live in the hash. An item
// missing from the hash answers with id 0, an empty name and no texts.
class FakeAccess : public TextControlAccess
{
public:
    // The keys are used for lookup only and are not owned. The scene deletes the items, and init()
    // empties the hash before the next test.
    QHash<QGraphicsItem *, FakeControl> controls;

    int itemId(QGraphicsItem *c) const override { return controls.value(c).id; }
    QString typeName(QGraphicsItem *c) const override { return controls.value(c).name; }
    // Fills three parallel lists, one position per text. Four states with texts 0 to 3 in the
    // first language and two in the second give languages 0,0,0,0,1,1 and states 0,1,2,3,0,1.
    ControlTexts textList(QGraphicsItem *c) const override
    {
        ControlTexts list;
        // value() returns a copy; binding it to a const reference keeps that copy alive until the
        // function ends.
        const FakeControl &f = controls.value(c);
        for (int l = 0; l < f.texts.size(); ++l) {
            // A language may hold fewer entries than states: the list ends early.
            for (int s = 0; s < qMin(f.states, int(f.texts.at(l).size())); ++s) {
                list.languageIndex << l;
                list.stateIndex << s;
                list.texts << f.texts.at(l).at(s);
            }
        }
        return list;
    }
    // The interface declares the setters const while the fixture stores the texts in itself, hence
    // the const_cast. The access object is a non-const member of the test, so writing through the
    // cast is defined.
    void setTextEntry(QGraphicsItem *c, int language, int state, const QString &text) const override
    {
        // operator[] inserts a default control for an unknown item; its empty text list then makes
        // the language check below drop the write.
        FakeControl &f = const_cast<FakeAccess *>(this)->controls[c];
        if (language < f.texts.size() && state < f.states)
            f.texts[language][state] = text;
    }
    void changeLanguage(QGraphicsItem *c, int language) const override
    {
        const_cast<FakeAccess *>(this)->controls[c].redrawnIn << language;
    }
};

// Decodes through CsvCodec because an export may be in the local code page or in UTF-8. A file
// that cannot be opened reads as an empty string.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? CsvCodec::decode(f.readAll()) : QString();
}

// Takes raw bytes and opens without text mode, so line ends reach the file as the test wrote them.
// A short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// A test fills a project, registers controls through addControl(), opens a TextViewer on it and
// compares the table, the fixture's texts or the CSV file. Qt Test runs init() and cleanup()
// around every test function and data row, which resets the shared members.
class TestTextViewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void csvReadsOlderFiles();
    void csvKeepsEveryCharacter();
    void rowsAndTable();
    void noTexts();
    void projectWithoutSystemParameters();
    void editWritesBackAndMarksModified();
    void editsOfRealControlsStay();
    void exportFormat();
    void exportImportRoundTrip();
    void importByPosition();
    void importMissingFile();
    void buttonsUseFileDialogs();

private:
    // A window with one screen holding the fixture's controls.
    void makeProject(MainWindow &w, int languages);
    QGraphicsItem *addControl(const FakeControl &control);

    FakeAccess access;
    // Owned by the test object, not by the project: makeProject() and cleanup() delete it, and the
    // tests take it out of sceneList before they end.
    VtlDrawScene *scene = nullptr;
    // Copied into each project by makeProject(), so changes to a project's parameters do not carry
    // over into the next test.
    SystemParams params;
};

// englishUi is global and noTexts() leaves it true, so the Chinese texts expected elsewhere depend
// on this reset.
void TestTextViewer::init()
{
    englishUi = false;
    Startup::registerMetaTypes();
    access.controls.clear();
}

// Runs after a failed check too. The answerers set by buttonsUseFileDialogs() hold references to
// its local variables, which no longer exist here.
void TestTextViewer::cleanup()
{
    VtlDialogs::setFileAnswerer({});
    VtlDialogs::setDialogAnswerer({});
    delete scene;
    // Without this the delete in makeProject() would free the same scene again in the next test.
    scene = nullptr;
}

// Has to run before addControl(), which puts its items into the scene created here. The list of
// names limits languages to 1 to 3; with 2, mid(0, 2) leaves 中文 and English.
void TestTextViewer::makeProject(MainWindow &w, int languages)
{
    delete scene;
    scene = new VtlDrawScene;
    w.project->sceneList = {scene};
    w.project->noProject = false;
    // Starts out saved, so a false seen later comes from what the test did.
    w.project->saved = true;
    // Must precede applyTo(): a project without parameters does not keep languages, as
    // projectWithoutSystemParameters() shows.
    w.project->systemParams = new SystemParams(params);
    MultiLanguageSettings{languages, 0, QStringList{"中文", "English", "Deutsch"}.mid(0, languages)}.applyTo(*w.project);
}

// The scene takes ownership of the item. The control is copied into the hash, so later changes and
// checks go through access.controls with the returned pointer.
QGraphicsItem *TestTextViewer::addControl(const FakeControl &control)
{
    auto *item = new QItemGroup;
    scene->addItem(item);
    access.controls.insert(item, control);
    return item;
}

void TestTextViewer::csvRoundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << QStringList{"1", "开关", "0", "开", "On"};
    QTest::newRow("comma") << QStringList{"1", "a,b", ",", ",,"};
    QTest::newRow("quotes") << QStringList{"\"", "say \"hi\"", "\"\""};
    // A line feed, CR LF or lone CR inside a field must come back as text and must not end the
    // record.
    QTest::newRow("line breaks") << QStringList{"two\nlines", "cr\r\nlf", "\r"};
    // The last field is empty, so the written record ends in a separator and still has to give
    // four fields.
    QTest::newRow("empty fields") << QStringList{"", "", "x", ""};
}

void TestTextViewer::csvRoundTrip()
{
    QFETCH(QStringList, fields);
    // A second record follows, so a field whose quotes were not closed properly would swallow it
    // and change the record count.
    const QString text = CsvCodec::formatRecord(fields) + "\n" + CsvCodec::formatRecord({"next"}) + "\n";
    const QList<QStringList> records = CsvCodec::parse(CsvCodec::decode(CsvCodec::encode(text)));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), fields);
    QCOMPARE(records.at(1), QStringList{"next"});
}

void TestTextViewer::csvReadsOlderFiles()
{
    // Files of earlier releases: unquoted fields, GBK bytes, a trailing separator, CR LF.
    QTextCodec *gbk = QTextCodec::codecForName("GB2312");
    const QByteArray bytes = gbk->fromUnicode(QStringLiteral("Id,名称,序号,中文\r\n3,静态文本,0,你好,\r\n\r\n4,x,0\n"));
    const QList<QStringList> records = CsvCodec::parse(CsvCodec::decode(bytes));
    // Heading, row 3, the blank line and row 4; the final line feed starts no fifth record.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1), (QStringList{"3", "静态文本", "0", "你好", ""}));
    // A blank line stays a record with one empty field. Since import goes by line position,
    // dropping it would shift the lines after it.
    QCOMPARE(records.at(2), QStringList{""});
    QCOMPARE(records.at(3), (QStringList{"4", "x", "0"}));
    // Texts the local code page holds are written in it, as before.
    QCOMPARE(CsvCodec::encode(QStringLiteral("你好,1")), gbk->fromUnicode(QStringLiteral("你好,1")));
}

void TestTextViewer::csvKeepsEveryCharacter()
{
    // Korean and German do not fit the local code page: the file turns UTF-8, nothing lost.
    const QString text = QStringLiteral("한국어,Straße,中文\n");
    // decode() receives bytes alone, so it has to tell UTF-8 from the code page by their content.
    QCOMPARE(CsvCodec::decode(CsvCodec::encode(text)), text);
}

void TestTextViewer::rowsAndTable()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 3);
    FakeControl text{7, "静态文本", 1, {{"甲"}, {"A"}, {"a"}}};
    // Uneven on purpose: four states in the first language, two in the second and none in the
    // third.
    FakeControl lamp{9, "开关", 4, {{"0", "1", "2", "3"}, {"zero", "one"}}};
    addControl(text)->setZValue(2);   // topmost first
    addControl(lamp)->setZValue(1);
    // A control nested in a group and a plain shape give no rows.
    auto *outer = new QItemGroup;
    scene->addItem(outer);
    auto *nested = new QItemGroup(outer);
    // Registered with a text, so its absence from the table shows that nested items are skipped,
    // not that it had nothing to list.
    access.controls.insert(nested, FakeControl{11, "nested", 1, {{"n"}}});
    scene->addRect(0, 0, 5, 5);

    TextViewer viewer(*w.project, &w, &access);
    QCOMPARE(viewer.windowTitle(), QString("文本一览表"));
    QCOMPARE(viewer.size(), QSize(725, 465));
    QTableWidget *t = viewer.ui->tableWidget;
    // Three fixed columns (ID, name, serial number) and one per language, so language l is in
    // column 3 + l.
    QCOMPARE(t->columnCount(), 6);
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QString("名称"));
    QCOMPARE(t->horizontalHeaderItem(5)->text(), QString("Deutsch"));
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(t->item(0, 0)->text(), QString("7"));
    QCOMPARE(t->rowSpan(0, 0), 1);
    QCOMPARE(t->item(0, 5)->text(), QString("a"));
    // The four states of the lamp, its ID cell merged across them (also as the last control).
    QCOMPARE(t->rowSpan(1, 0), 4);
    // Row 0 is the text control and rows 1 to 4 are the lamp, so row 4 shows state 3.
    QCOMPARE(t->item(4, 2)->text(), QString("3"));
    QCOMPARE(t->item(2, 4)->text(), QString("one"));
    QVERIFY(!t->item(3, 4));   // fewer texts than languages: the cell is not set
    QVERIFY(!(t->item(1, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(t->item(1, 3)->flags() & Qt::ItemIsEditable);
    QCOMPARE(t->item(1, 3)->toolTip(), QString("双击修改文本"));
    QCOMPARE(t->editTriggers(), QAbstractItemView::DoubleClicked);
    QVERIFY(!t->verticalHeader()->isVisible());
    // Building the list writes nothing back.
    QVERIFY(w.project->saved);
    // Taken out before the window goes, since the scene belongs to the fixture and cleanup()
    // deletes it.
    w.project->sceneList.clear();
}

void TestTextViewer::noTexts()
{
    TestEnv env;
    englishUi = true;
    MainWindow w;
    makeProject(w, 2);
    addControl(FakeControl{1, "chart", 1, {}});
    TextViewer viewer(*w.project, &w, &access);
    QCOMPARE(viewer.windowTitle(), QString("List text"));
    QCOMPARE(viewer.ui->tableWidget->rowCount(), 0);
    QCOMPARE(viewer.ui->tableWidget->columnCount(), 5);
    QCOMPARE(viewer.ui->tableWidget->horizontalHeaderItem(2)->text(), QString("Serial number"));
    QVERIFY(viewer.exportTo(env.path("t.csv")));
    // With no rows the export still succeeds and writes the heading line. The fixed headings
    // follow the interface language; the language names stay as entered.
    QCOMPARE(readText(env.path("t.csv")), QString("Id,Name,Serial number,中文,English\n"));
    w.project->sceneList.clear();
}

// A project with no system parameters lists its texts in the one language it then has, and
// an edit reaches the control and marks that project modified: no window is needed.
void TestTextViewer::projectWithoutSystemParameters()
{
    TestEnv env;
    Project project;
    // Set up by hand because makeProject() needs a window and would give the project parameters.
    delete scene;
    scene = new VtlDrawScene;
    project.sceneList = {scene};
    project.saved = true;
    QGraphicsItem *lamp = addControl(FakeControl{3, "开关", 2, {{"关", "开"}}});
    TextViewer viewer(project, nullptr, &access);
    QTableWidget *t = viewer.ui->tableWidget;
    QCOMPARE(t->columnCount(), 4);
    QCOMPARE(t->horizontalHeaderItem(3)->text(), QString("中文"));
    QCOMPARE(t->item(1, 3)->text(), QString("开"));
    // Changing the item makes QTableWidget emit itemChanged, as a finished edit in the cell does.
    t->item(1, 3)->setText("ON");
    QCOMPARE(access.controls[lamp].texts[0][1], QString("ON"));
    // With no window there is no language combo to follow, and the redraw uses language 0.
    QCOMPARE(access.controls[lamp].redrawnIn, QList<int>{0});
    QVERIFY(!project.saved);
    // Accepting languages into such a project keeps nothing and breaks nothing.
    MultiLanguageSettings{2, 1, {"中文", "English"}}.applyTo(project);
    QCOMPARE(MultiLanguageSettings::of(project).nLanguageCount, 1);
    project.sceneList.clear();
}

void TestTextViewer::editWritesBackAndMarksModified()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 2);
    w.languageCombo->addItems({"中文", "English"});
    w.languageCombo->setCurrentIndex(1);
    QGraphicsItem *lamp = addControl(FakeControl{9, "开关", 2, {{"关", "开"}, {"off", "on"}}});
    TextViewer viewer(*w.project, &w, &access);
    // Row 1 is state 1 and column 4 is the second language, so the edit has to land in
    // texts[1][1].
    viewer.ui->tableWidget->item(1, 4)->setText("ON");
    QCOMPARE(access.controls[lamp].texts[1][1], QString("ON"));
    QCOMPARE(access.controls[lamp].redrawnIn, QList<int>{1});
    QVERIFY(!w.project->saved);
    QVERIFY(w.ui->action_save->isEnabled());
    w.project->sceneList.clear();
}

void TestTextViewer::editsOfRealControlsStay()
{
    // The window's own access to the controls, not the fixture's.
    TestEnv env;
    MainWindow w;
    makeProject(w, 2);
    auto *dropDown = new DropDownListItem;
    dropDown->stateCount = 2;
    dropDown->states = {DropDownState{0, "0", {"低"}}, DropDownState{1, "1", {"高"}}};
    scene->addItem(dropDown);
    // A button without an indicator: a state count of 0, one text per language.
    auto *button = new MfBtnItem;
    StateText zh, en;
    zh.sText = "启动";
    en.sText = "Run";
    // Indexed by state first and language second, the reverse of FakeControl::texts.
    button->stateTexts = {{zh, en}};
    scene->addItem(button);
    // Finds a cell by type name and serial number, so it relies on one control per type. Gives
    // nullptr when no row matches or the language cell is not set.
    auto cellOf = [](TextViewer &v, const QString &name, int state, int language) -> QTableWidgetItem * {
        QTableWidget *t = v.ui->tableWidget;
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->item(r, 1)->text() == name && t->item(r, 2)->text() == QString::number(state))
                return t->item(r, 3 + language);
        }
        return nullptr;
    };
    {
        // The block closes this viewer first, so the checks below read what stayed in the controls
        // themselves.
        TextViewer viewer(*w.project, &w, w.controlTexts);
        QTableWidgetItem *high = cellOf(viewer, dropDown->typeName(), 1, 0);
        QTableWidgetItem *run = cellOf(viewer, button->typeName(), 0, 1);
        QVERIFY(high && run);
        QCOMPARE(high->text(), QString("高"));
        high->setText("很高");
        run->setText("Go");
    }
    QCOMPARE(dropDown->states.at(1).texts.value(0), QString("很高"));
    QCOMPARE(button->stateTexts.at(0).at(1).sText, QString("Go"));
    QVERIFY(!w.project->saved);
    // Opened again, the list shows the edits.
    TextViewer again(*w.project, &w, w.controlTexts);
    QCOMPARE(cellOf(again, dropDown->typeName(), 1, 0)->text(), QString("很高"));
    QCOMPARE(cellOf(again, button->typeName(), 0, 1)->text(), QString("Go"));
    w.project->sceneList.clear();
}

void TestTextViewer::exportFormat()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 2);
    addControl(FakeControl{3, "静态文本", 1, {{"你好"}, {"a, \"b\""}}});
    // The default z value is 0, so -1 places this control below the first one and its rows after
    // it.
    addControl(FakeControl{4, "开关", 2, {{"关", "开"}}})->setZValue(-1);
    TextViewer viewer(*w.project, &w, &access);
    QVERIFY(viewer.exportTo(env.path("t.csv")));
    // Each line ends with one line feed; a row short of languages ends with ",".
    QCOMPARE(readText(env.path("t.csv")), QString("Id,名称,序号,中文,English\n"
                                                  "3,静态文本,0,你好,\"a, \"\"b\"\"\"\n"
                                                  "4,开关,0,关,\n"
                                                  "4,开关,1,开,\n"));
    QString reason;
    QVERIFY(!viewer.exportTo(env.path("no/such/folder/t.csv"), &reason));
    QVERIFY(reason.contains("t.csv"));
    // A full disk leaves the earlier export whole.
    const QString before = readText(env.path("t.csv"));
    // 3000 characters cannot fit under the 1024 byte limit, so the write has to fail partway.
    addControl(FakeControl{5, "静态文本", 1, {{QString(3000, 'x')}}});
    TextViewer longer(*w.project, &w, &access);
    bool ok = true;
    {
        // Scoped to the export, so that reading the file back afterwards is not affected.
        FileSizeLimit limit(1024);
        ok = longer.exportTo(env.path("t.csv"));
    }
    QVERIFY(!ok);
    QCOMPARE(readText(env.path("t.csv")), before);
    w.project->sceneList.clear();
}

void TestTextViewer::exportImportRoundTrip()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 3);
    const QStringList edge{"a,b", "say \"hi\"", "two\nlines", "", " lead", "tail,", "한국어"};
    QGraphicsItem *a = addControl(FakeControl{1, "多状态", 3, {{edge[0], edge[1], edge[2]},
                                                              {edge[3], edge[4], edge[5]},
                                                              {edge[6], "plain", "普通"}}});
    QGraphicsItem *b = addControl(FakeControl{2, "静态文本", 1, {{"x"}, {"y"}, {"z"}}});
    b->setZValue(-1);
    // A copy taken before the texts are overwritten, to compare with after the import.
    const FakeControl before = access.controls[a];
    {
        TextViewer viewer(*w.project, &w, &access);
        QVERIFY(viewer.exportTo(env.path("texts.csv")));
    }
    // Change every text, then import the file: the exported texts come back.
    for (QStringList &language : access.controls[a].texts)
        for (QString &t : language)
            t = "changed";
    access.controls[b].texts[2][0] = "changed";
    // Set again just before the import, so the false checked below can come only from the steps
    // that follow.
    w.project->saved = true;
    TextViewer viewer(*w.project, &w, &access);
    QVERIFY(viewer.importFrom(env.path("texts.csv")));
    QCOMPARE(access.controls[a].texts, before.texts);
    QCOMPARE(access.controls[b].texts[2][0], QString("z"));
    QVERIFY(!w.project->saved);   // the import marks the project modified
    QCOMPARE(viewer.ui->tableWidget->item(0, 3)->text(), QString("a,b"));
    w.project->sceneList.clear();
}

void TestTextViewer::importByPosition()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 2);
    QGraphicsItem *first = addControl(FakeControl{1, "静态文本", 1, {{"one"}, {"eins"}}});
    QGraphicsItem *second = addControl(FakeControl{2, "静态文本", 1, {{"two"}, {"zwei"}}});
    QGraphicsItem *third = addControl(FakeControl{3, "静态文本", 1, {{"three"}, {"drei"}}});
    first->setZValue(3);
    second->setZValue(2);
    third->setZValue(1);
    // Line 1 names another control, which does not matter; line 2 is too short; lines
    // past the last row are ignored.
    QVERIFY(writeBytes(env.path("in.csv"), QByteArray("whatever\n"
                                                      "99,other,5,,Text\n"
                                                      "2,x\n"
                                                      "3,x,0,drei!,three!\n"
                                                      "4,x,0,more,more\n")));
    TextViewer viewer(*w.project, &w, &access);
    QVERIFY(viewer.importFrom(env.path("in.csv")));
    QCOMPARE(access.controls[first].texts, (QVector<QStringList>{{""}, {"Text"}}));
    QCOMPARE(access.controls[second].texts, (QVector<QStringList>{{"two"}, {"zwei"}}));
    QCOMPARE(access.controls[third].texts, (QVector<QStringList>{{"drei!"}, {"three!"}}));
    w.project->sceneList.clear();
}

void TestTextViewer::importMissingFile()
{
    TestEnv env;
    MainWindow w;
    makeProject(w, 1);
    QGraphicsItem *c = addControl(FakeControl{1, "静态文本", 1, {{"one"}}});
    TextViewer viewer(*w.project, &w, &access);
    QVERIFY(!viewer.importFrom(env.path("missing.csv")));
    // The unchanged texts still go back to the control; nothing is marked modified.
    QCOMPARE(access.controls[c].texts[0][0], QString("one"));
    QCOMPARE(access.controls[c].redrawnIn.size(), 1);
    QVERIFY(w.project->saved);
    w.project->sceneList.clear();
}

void TestTextViewer::buttonsUseFileDialogs()
{
    TestEnv env;
    MainWindow w;
    // Set before the action is triggered, so that the viewer the window opens works on the
    // fixture's controls.
    w.controlTexts = &access;
    makeProject(w, 1);
    addControl(FakeControl{1, "静态文本", 1, {{"one"}}});
    // A new studio has no last folder: the dialogs start in the user's home folder.
    QVERIFY(LastFolder::get().isEmpty());
    LastFolder::set(env.path(""));
    QStringList asked;
    // Captured by reference: the steps below change it between clicks to play a cancelled and a
    // failing choice.
    QString answer = env.path("sub/out.csv");
    // The folder must exist, since an export into a missing folder fails, as exportFormat() shows.
    QDir().mkpath(env.path("sub"));
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        asked << QString("%1|%2|%3|%4")
                     .arg(r.kind == VtlDialogs::FileRequest::Kind::Save)
                     .arg(r.caption, r.folder, r.filter);
        return answer;
    });
    QStringList dialogs, boxes;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.title + "|" + r.text;
        return int(QMessageBox::Ok);
    });
    // Receives the viewer in place of a user and presses its buttons; the import reads the file
    // the export has just written.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        dialogs << d.windowTitle();
        auto *viewer = qobject_cast<TextViewer *>(&d);
        QTest::mouseClick(viewer->ui->btn_Export, Qt::LeftButton);
        QTest::mouseClick(viewer->ui->btn_Import, Qt::LeftButton);
        answer.clear();   // a cancelled dialog does nothing
        QTest::mouseClick(viewer->ui->btn_Export, Qt::LeftButton);
        answer = env.path("gone/out.csv");   // an export that fails says so
        QTest::mouseClick(viewer->ui->btn_Export, Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    // QAction::trigger() does nothing on a disabled action.
    w.ui->action_TextView->setEnabled(true);
    w.ui->action_TextView->trigger();
    QCOMPARE(dialogs, QStringList{"文本一览表"});
    // Export, import, the cancelled export and the failing export each asked once.
    QCOMPARE(asked.size(), 4);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith("提示|文本一览表导出失败：") && boxes.first().contains("out.csv"), qPrintable(boxes.first()));
    QCOMPARE(asked.at(0), "1|选择要存储的位置|" + env.path("") + "|CSV Files (*.csv)");
    // The import starts in sub/, the folder chosen for the export just before.
    QCOMPARE(asked.at(1), "0|选择文件|" + env.path("sub/") + "|CSV (*.csv )");
    QCOMPARE(LastFolder::get(), env.path("gone/"));   // the folder last chosen, even for a failed export
    QVERIFY(QFile::exists(env.path("sub/out.csv")));
    w.project->sceneList.clear();
}

VTL_TEST_MAIN(TestTextViewer)
#include "tst_textviewer.moc"
