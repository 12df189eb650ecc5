/*
 * Drives the recipe and data collection dialogs through their real forms, without showing them to
 * a user. A test fills the widgets or imports a table, calls accept or reject, and compares the
 * record behind the dialog, the message boxes the fixture gathered and, for two tests, the bytes
 * of the compiled file. File choices are answered by a function set beforehand, which stays in
 * force until it is replaced. That answerer, the translator and the language flag are shared by
 * the whole process, so cleanup puts them back after each run.
 */
#include "settingsdialogs/settingsfixture.h"
#include "common/testmain.h"
#include "core/sysfilesfixture.h"
#include "common/filesizelimit.h"
#include "core/csvcodec.h"
#include "core/globals.h"
#include "core/vtlfiledialog.h"

#include "dialogs/buttonwalk.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"
#include "ui_recipepropertydialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

class TestRecordDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also when a check failed
    // and left the function early, so what a test switches on cannot leak into the next.
    void cleanup()
    {
        TestEnv::resetSeams();
        // Some answerers hold references to locals of the test that set them, so none may outlive
        // its test.
        VtlDialogs::setFileAnswerer({});
        // Removing a translator that was never installed does nothing but return false, so tests
        // in Chinese need no special case here.
        QCoreApplication::removeTranslator(&english);
        englishUi = false;
    }
    void recipeDefaults();
    void recipeSizeRules();
    void recipeEditsCompile();
    void recipeTabKeepsTypedValues();
    void recipeCsvRoundTrip_data();
    void recipeCsvRoundTrip();
    void recipeCsvBytes();
    // Qt Test pairs a _data slot with its test by name alone, so the slot between the two does no
    // harm.
    void recipeExportFollowsTheSize_data();
    void recipeFilesStartWhereTheUserWorks();
    void recipeExportFollowsTheSize();
    void recipeCsvImportErrors_data();
    void recipeCsvImportErrors();
    void recipeCsvCellAtFault_data();
    void recipeCsvCellAtFault();
    void recipeFailedExportKeepsFile();
    void recipeCsvTravelsBetweenLanguages_data();
    void recipeCsvTravelsBetweenLanguages();
    void recipeCsvRefusalsInEnglish();
    void recipeCsvSizes_data();
    void recipeCsvSettingLines_data();
    void recipeCsvSettingLines();
    void recipeCsvSizes();
    void csvCells_data();
    void csvCells();
    void dataLogDefaults();
    void dataLogEditsCompile();
    void dataLogChecks();

private:
    // A member, because the application keeps just a pointer to an installed translator: the
    // object has to live until it is removed again.
    QTranslator english;
    // The interface in English as the studio switches to it: the flag and the catalogue.
    void interfaceIn(bool inEnglish)
    {
        // Taken out first, so that two calls in a row never leave the same catalogue installed
        // twice. Without a catalogue the dialogs show their Chinese source texts.
        QCoreApplication::removeTranslator(&english);
        // The flag and the catalogue have to change together, since the files written and the
        // messages shown are both expected to follow the language.
        englishUi = inEnglish;
        if (inEnglish) {
            QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&english);
        }
    }
};

namespace {
void chooseFile(const QString &path)
{
    // The path is copied into the answerer, which gives it to save and open requests alike. One
    // call therefore serves an export and the import that follows it.
    VtlDialogs::setFileAnswerer([path](const VtlDialogs::FileRequest &) { return path; });
}

// What the recipe dialog shows: every setting, and each column's name and cells.
QStringList recipeShown(Ui::RecipePropertyDialog *ui)
{
    // A flat list, so that one comparison covers the whole form and a failure points at the first
    // entry that differs.
    QStringList s{ui->sRecipeName->text(), ui->sDescription->text(), QString::number(ui->nRecipeLen->value()),
                  QString::number(ui->nRecipeTotalNum->value()), ui->nDataType->currentText(),
                  QString::number(ui->bWRecipeToPlc->isChecked()), ui->sWRecipeAddr->text(),
                  QString::number(ui->bRRecipeFromPlc->isChecked()),
                  QString::number(ui->bRaddrSameWaddr->isChecked()), ui->sRRecipeAddr->text()};
    QTableWidget *t = ui->RecipeDataTable;
    for (int j = 0; j < t->columnCount(); ++j) {
        // Every column must have a header item and every cell an item, empty ones included: the
        // pointers are used unchecked, and a missing item would crash here.
        s << t->horizontalHeaderItem(j)->text();
        for (int row = 0; row < t->rowCount(); ++row)
            s << t->item(row, j)->text();
    }
    return s;
}
} // namespace

void TestRecordDialogs::recipeDefaults()
{
    SettingsFixture f;
    RecipeProperty r;
    RecipePropertyDialog d(f.project, &r, -1);
    // The result lists the names that were not found, so a renamed or removed widget is named in
    // the failure.
    QCOMPARE(missingWidgets(d, {"sRecipeName", "sDescription", "nRecipeLen", "nRecipeTotalNum", "nDataType",
                                "bWRecipeToPlc", "sWRecipeAddr", "bRRecipeFromPlc", "bRaddrSameWaddr", "sRRecipeAddr",
                                "sRecMemAddrRange", "sCurrRecAddrRange", "sRecipeRegNum", "RecipeDataTable",
                                "lanCombox", "sRowHeadName", "sRecipeData", "nSourceId", "nTargetId"}),
             QStringList());
    Ui::RecipePropertyDialog *ui = d.form();
    // Four values of one word for one recipe take 4 x 1 x 1 = 4 registers, RW1 to RW4.
    QCOMPARE(ui->sRecMemAddrRange->text(), QString("RW1 - RW4"));
    QCOMPARE(ui->sCurrRecAddrRange->text(), QString("RWI1 - RWI4"));
    // RWI0 holds the recipe number, which is why the current recipe's own range begins at RWI1.
    QCOMPARE(ui->sRecipeRegNum->text(), QString("RWI0"));
    QVERIFY(!ui->sWRecipeAddr->isEnabled() && ui->pushButton_addrBegin->isEnabled());
    // Ticked and disabled at once: the choice has no use while the recipe is not read from the
    // PLC, but its value must still be the default that gets stored.
    QVERIFY(ui->bRaddrSameWaddr->isChecked() && !ui->bRaddrSameWaddr->isEnabled());
    QCOMPARE(ui->RecipeDataTable->rowCount(), 4);
    QCOMPARE(ui->RecipeDataTable->columnCount(), 1);
    QCOMPARE(ui->RecipeDataTable->horizontalHeaderItem(0)->text(), QString("RECIPE1"));
    // Rows count from 0 and registers from 1, so row 3 carries RWI:4.
    QCOMPARE(ui->RecipeDataTable->verticalHeaderItem(3)->text(), QString("RWI:4"));
    QCOMPARE(ui->RecipeDataTable->item(2, 0)->text(), QString("0"));
    // After reject the record must still equal a default one: opening the dialog and filling its
    // table may not write anything back.
    d.reject();
    QVERIFY(r == RecipeProperty());
}

void TestRecordDialogs::recipeSizeRules()
{
    SettingsFixture f;
    RecipeProperty r;
    RecipePropertyDialog d(f.project, &r, -1);
    Ui::RecipePropertyDialog *ui = d.form();
    // The compiled block has 200 name records and a one-byte count.
    ui->nRecipeLen->setValue(1);
    // The memory of 102400 words would allow far more recipes of one value, so here the limit of
    // 200 decides.
    QCOMPARE(ui->nRecipeTotalNum->maximum(), 200);
    // A value past the maximum is clamped by the spin box to 200; it is not ignored.
    ui->nRecipeTotalNum->setValue(5000);
    QCOMPARE(ui->nRecipeTotalNum->value(), 200);
    // The two sizes limit each other, so the count goes down before the length goes up and is
    // raised again after it.
    ui->nRecipeTotalNum->setValue(1);
    ui->nRecipeLen->setValue(100);
    ui->nRecipeTotalNum->setValue(200);
    // 102400 words / 200 recipes = 512 values of one word.
    QCOMPARE(ui->nRecipeLen->maximum(), 512);
    // Float doubles the words for a value: 100 x 200 x 2 = 40000, still within the memory, so the
    // count of 200 must survive the change of type.
    ui->nDataType->setCurrentIndex(4);
    QCOMPARE(ui->nRecipeTotalNum->value(), 200);
    QCOMPARE(ui->sRecMemAddrRange->text(), QString("RW1 - RW40000"));
    // Two-word values stand on even registers from RWI2. The hundredth starts at 2 + 99 x 2 =
    // RWI200, so the range ends on the last value's first register, while the RW range above
    // counts all 40000 words.
    QCOMPARE(ui->sCurrRecAddrRange->text(), QString("RWI2 - RWI200"));
    ui->nRecipeTotalNum->setValue(1);
    ui->nRecipeLen->setValue(4);
    // With one recipe the memory would hold 51200 two-word values; the limit of 2048 values in a
    // recipe is reached first.
    QCOMPARE(ui->nRecipeLen->maximum(), 2048);
    // Float values: digits, optionally a point and exactly four decimals.
    int pos = 0;
    // validate takes its text by reference and may change it, so a variable is needed here, not a
    // literal.
    QString text = "12.5";
    QVERIFY(ui->sRecipeData->validator()->validate(text, pos) != QValidator::Acceptable);
    text = "12.5000";
    QCOMPARE(ui->sRecipeData->validator()->validate(text, pos), QValidator::Acceptable);
    // A minus sign is Invalid, so it cannot even be typed. The import is wider than this field: it
    // accepts negative floats and values with fewer decimals.
    text = "-1";
    QCOMPARE(ui->sRecipeData->validator()->validate(text, pos), QValidator::Invalid);
}

void TestRecordDialogs::recipeEditsCompile()
{
    SettingsFixture f;
    // A recipe already in the project, there to make the name check find a duplicate.
    RecipeProperty other;
    other.sRecipeName = "Taken";
    f.settings().vRecipe = {other};
    RecipeProperty r;
    RecipePropertyDialog d(f.project, &r, -1);
    Ui::RecipePropertyDialog *ui = d.form();
    // The checks come one at a time: each refused accept adds one box and leaves the dialog open,
    // and the next lines mend just that fault.
    d.accept();
    QCOMPARE(f.boxTexts(), QStringList{"配方名称不能为空。"});
    ui->sRecipeName->setText("Taken");
    d.accept();
    QCOMPARE(f.boxTexts().last(), QString("配方‘Taken’已经存在。"));
    ui->sRecipeName->setText("Mix");
    ui->nRecipeLen->setValue(2);
    ui->nRecipeTotalNum->setValue(2);
    ui->bWRecipeToPlc->setChecked(true);
    // LB1 is a bit register where the write address needs a word, so the text is a valid address
    // of the wrong kind.
    ui->sWRecipeAddr->setText("LB1");
    d.accept();
    QCOMPARE(f.boxTexts().last(), QString("写入地址：寄存器类型与地址要求不匹配！"));
    // Three refused accepts must have left the record untouched, although the form already holds a
    // name and new sizes.
    QVERIFY(r == RecipeProperty());
    ui->sWRecipeAddr->setText("LW100");
    ui->tabWidget->setCurrentIndex(1);
    // Row 1, column 1 is the second value of the second recipe. The two edit fields below act on
    // the current cell, so it has to be chosen before anything is typed.
    ui->RecipeDataTable->setCurrentCell(1, 1);
    typeInto(ui->sRowHeadName, "第二");
    typeInto(ui->sRecipeData, "77");
    // Recipes are numbered from 0 here: recipe 1 is copied over recipe 0.
    ui->nSourceId->setValue(1);
    ui->nTargetId->setValue(0);
    ui->CopyButton->click();
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.sRecipeName, QString("Mix"));
    // The copy took the values and not the name, so the first column is still RECIPE1 while both
    // columns hold "0" and "77".
    QCOMPARE(r.sRowHeadName, (QStringList{"RECIPE1", "第二"}));
    QCOMPARE(r.sRecipeData, (QVector<QStringList>{{"0", "77"}, {"0", "77"}}));
    QCOMPARE(r.sWRecipeAddr.sShowAddr, QString("LW100"));
    QCOMPARE(r.sRecMemAddrRange, QString("RW1 - RW4"));
    // On OK the dialog also hands the stored record to the project, and both must be equal.
    QVERIFY(f.project.lastRecipe == r);

    // The stored record is compiled by itself, so the offsets below belong to a file with a single
    // recipe block.
    SysFilesFixture s;
    s.settings.vRecipe = {r};
    QVERIFY(s.compile());
    const QByteArray file = s.read("Recipe.dat");
    QCOMPARE(u8(file, 2), quint8(2));                       // recipes compiled
    QCOMPARE(i32(file, 32 + 8), 100);                       // write address LW100
    // Names take 20 bytes each from offset 104, so the second is at 124. Room is kept for 200 of
    // them, which puts the values at 104 + 200 x 20 = 4104.
    QCOMPARE(decodeGb2312(file.mid(124, 20)), QString("第二"));
    // Values are 16-bit words, one recipe after the other. With two values in a recipe, the second
    // value of the first is word 1 at +2, and that of the second is word 3 at +6.
    QCOMPARE(u16(file, 4104 + 2), quint16(77));
    QCOMPARE(u16(file, 4104 + 6), quint16(77));
}

void TestRecordDialogs::recipeTabKeepsTypedValues()
{
    SettingsFixture f;
    RecipeProperty r;
    r.sRecipeName = "R";
    r.sRowHeadName = {"Stored"};
    // One recipe of four values: the outer list is the recipe, the inner its values from top to
    // bottom.
    r.sRecipeData = {{"1", "2", "3", "4"}};
    RecipePropertyDialog d(f.project, &r, 0);
    Ui::RecipePropertyDialog *ui = d.form();
    ui->tabWidget->setCurrentIndex(1);
    QCOMPARE(ui->RecipeDataTable->horizontalHeaderItem(0)->text(), QString("Stored"));
    ui->RecipeDataTable->setCurrentCell(2, 0);
    // Choosing a cell loads it into the edit field, so row 2 shows the stored "3" before it is
    // typed over.
    QCOMPARE(ui->sRecipeData->text(), QString("3"));
    typeInto(ui->sRecipeData, "30");
    typeInto(ui->sRowHeadName, "Typed");
    // Leaving the tab and coming back fills the page again; a refill from the record would bring
    // "3" and "Stored" back.
    ui->tabWidget->setCurrentIndex(0);
    ui->tabWidget->setCurrentIndex(1);
    // The table is the working data: what was typed survives showing the tab again.
    QCOMPARE(ui->RecipeDataTable->item(2, 0)->text(), QString("30"));
    QCOMPARE(ui->RecipeDataTable->horizontalHeaderItem(0)->text(), QString("Typed"));
    d.reject();
    // The edits lived in the table alone, so reject drops them and the record still has its old
    // value.
    QCOMPARE(r.sRecipeData.at(0).at(2), QString("3"));
}

void TestRecordDialogs::recipeCsvRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("recipeNames");
    // Commas, quotes and colons all have a meaning in the file. A colon also ends a label, so the
    // ones inside a name or description must not be taken for that.
    QTest::newRow("separators") << "a,b:c\"d" << "多,行:描述" << QStringList{"x,y", "p:q"};
    // Korean, German and an emoji do not fit GBK: the file turns UTF-8, where GBK alone
    // would have written "?".
    QTest::newRow("beyond gbk") << "한국어" << "Straße 配方" << QStringList{"😀", "中文"};
}

void TestRecordDialogs::recipeCsvRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, recipeNames);
    SettingsFixture f;
    const QString path = f.env.path("recipe.csv");
    RecipeProperty r;
    r.sRecipeName = name;
    r.sDescription = description;
    r.nRecipeLen = 3;
    r.nRecipeTotalNum = 2;
    r.nDataType = 1;
    r.bRRecipeFromPlc = true;
    r.bRaddrSameWaddr = false;
    // The read address gets a value of its own while the same-as-write flag is off; with the flag
    // on, a lost address could go unnoticed.
    r.sRRecipeAddr.sShowAddr = "LW9";
    r.sRowHeadName = recipeNames;
    // The empty cell in the second recipe has to come back empty and not as "0".
    r.sRecipeData = {{"1", "2", "3"}, {"4", "", "6"}};
    RecipeProperty exported;
    {
        RecipePropertyDialog d(f.project, &r, 0);
        chooseFile(path);
        d.exportCsv();
        QVERIFY(f.boxes.isEmpty());
        // The comparison is made with what OK stored and not with the record as built above,
        // because the dialog may bring a field into its own form when it stores it.
        d.accept();
        exported = r;
    }
    RecipeProperty fresh;
    RecipePropertyDialog d(f.project, &fresh, -1);
    // The answerer from the first dialog is still set, so the import opens the file that was just
    // written.
    d.importCsv();
    QCOMPARE(f.boxTexts(), QStringList{"数据导入成功"});
    d.accept();
    QCOMPARE(fresh.sRecipeName, exported.sRecipeName);
    QCOMPARE(fresh.sDescription, exported.sDescription);
    QCOMPARE(fresh.nRecipeLen, 3);
    QCOMPARE(fresh.nRecipeTotalNum, 2);
    QCOMPARE(fresh.nDataType, 1);
    // The write flag was never set, so it must come back off: a reader that mixed up the two PLC
    // flags would fail here.
    QVERIFY(fresh.bRRecipeFromPlc && !fresh.bRaddrSameWaddr && !fresh.bWRecipeToPlc);
    QCOMPARE(fresh.sRRecipeAddr.sShowAddr, QString("LW9"));
    QCOMPARE(fresh.sRowHeadName, exported.sRowHeadName);
    QCOMPARE(fresh.sRecipeData, exported.sRecipeData);
}

void TestRecordDialogs::recipeCsvBytes()
{
    SettingsFixture f;
    const QString path = f.env.path("new.csv");
    RecipeProperty r;
    RecipePropertyDialog d(f.project, &r, -1);
    QString proposed;
    // This parameter hides the recipe of the same name; inside the function r is the file request.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        if (r.kind == VtlDialogs::FileRequest::Kind::Save)
            proposed = r.folder;
        return path;
    });
    d.exportCsv();
    // The recipe has no name yet, so the proposal falls back to recipe.csv. A named recipe
    // proposes its own name.
    QVERIFY(proposed.endsWith("/recipe.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // GBK text with CR LF ends: "名称:" is C3FB B3C6 3A.
    QVERIFY(bytes.startsWith(QByteArray::fromHex("c3fbb3c63a0d0a")));
    // Splitting at LF leaves the CR on each line, so the comparisons below check the line ends as
    // well.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 16);                              // 10 settings, header, 4 values, end
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QCOMPARE(lines.at(4), gbk->fromUnicode(QStringLiteral("数据类型:16位正整数\r")));
    QCOMPARE(lines.at(5), gbk->fromUnicode(QStringLiteral("是否写配方到PLC:0\r")));
    // The names line ends with a comma: cells are terminated, not just separated.
    QCOMPARE(lines.at(10), QByteArray("RECIPE1,\r"));
    QCOMPARE(lines.at(14), QByteArray("0,\r"));
}

namespace {
// A number typed into a spin box, key by key, as the user types it.
void typeNumber(QSpinBox *spin, int value)
{
    // The old number is selected so that the digits replace it; otherwise they would be added to
    // it.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    // Return makes the spin box take the typed text as its value, as leaving the field would.
    // setValue would skip the keyboard's path through the box.
    QTest::keyClick(spin, Qt::Key_Return);
}
} // namespace

// The rows change one size, or both in opposite or equal directions, because a table that grows
// one way and shrinks the other has to keep and drop cells at once.
void TestRecordDialogs::recipeExportFollowsTheSize_data()
{
    QTest::addColumn<int>("lenBefore");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("count");
    QTest::newRow("longer") << 4 << 2 << 6 << 2;
    QTest::newRow("shorter") << 6 << 3 << 3 << 3;
    QTest::newRow("more recipes") << 3 << 2 << 3 << 4;
    QTest::newRow("fewer recipes") << 3 << 4 << 3 << 2;
    QTest::newRow("longer, fewer recipes") << 3 << 3 << 5 << 1;
    QTest::newRow("shorter, more recipes") << 5 << 1 << 2 << 3;
    QTest::newRow("down to one of each") << 4 << 3 << 1 << 1;
}

// The size typed on the first tab, the data tab never shown: Export writes the table at that
// size (kept cells, new ones "0" under "RECIPE<n>"), which is also what OK stores, and the
// file imported into a new recipe gives back every name and value.
void TestRecordDialogs::recipeExportFollowsTheSize()
{
    QFETCH(int, lenBefore);
    QFETCH(int, countBefore);
    QFETCH(int, len);
    QFETCH(int, count);
    // The value tells its place: row 2 of recipe 1 is 101 + 20 + 1 = 122. With fewer than ten
    // recipes no two cells share a value, so a moved or swapped cell shows.
    const auto value = [](int row, int recipe) { return QString::number(101 + 10 * row + recipe); };
    SettingsFixture f;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("加药配方");
    r.nRecipeLen = lenBefore;
    r.nRecipeTotalNum = countBefore;
    for (int j = 0; j < countBefore; ++j) {
        r.sRowHeadName << QStringLiteral("配方%1").arg(QChar('A' + j));
        QStringList values;
        for (int i = 0; i < lenBefore; ++i)
            values << value(i, j);
        r.sRecipeData << values;
    }
    // The recipe lies in the project's list, because the dialog below edits that very entry.
    f.settings().vRecipe = {r};
    QStringList names;
    QVector<QStringList> columns;
    for (int j = 0; j < count; ++j) {
        // A recipe inside the old count keeps its name; later ones are called RECIPE with their
        // number from 1. Going from 2 to 4 recipes adds RECIPE3 and RECIPE4.
        names << (j < countBefore ? r.sRowHeadName.at(j) : QStringLiteral("RECIPE%1").arg(j + 1));
        QStringList values;
        // A cell is kept just when both its row and its recipe lay inside the old size. From 5 x 1
        // to 2 x 3, the two upper cells of the first recipe stay and the other four are "0".
        for (int i = 0; i < len; ++i)
            values << (i < lenBefore && j < countBefore ? value(i, j) : QStringLiteral("0"));
        columns << values;
    }

    const QString path = f.env.path("dosing.csv");
    chooseFile(path);
    // Index 0 tells the dialog which entry it edits, so the recipe's own name does not count as
    // taken when OK is clicked.
    RecipePropertyDialog d(f.project, &f.settings().vRecipe[0], 0);
    Ui::RecipePropertyDialog *ui = d.form();
    typeNumber(ui->nRecipeLen, len);
    typeNumber(ui->nRecipeTotalNum, count);
    QCOMPARE(ui->nRecipeLen->value(), len);
    QCOMPARE(ui->nRecipeTotalNum->value(), count);
    // The data tab has still not come up, so the export cannot rely on a table that is filled when
    // its tab is shown.
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    ui->ExportButton->click();
    QVERIFY(f.boxes.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = CsvCodec::decode(file.readAll()).split(QStringLiteral("\r\n"));
    file.close();
    QCOMPARE(lines.at(2), QStringLiteral("配方长度:%1").arg(len));
    QCOMPARE(lines.at(3), QStringLiteral("配方总数:%1").arg(count));
    QCOMPARE(lines.at(10), names.join(',') + ',');
    // Ten settings and the names line make 11, then the value lines; the last entry is the empty
    // text after the closing CR LF.
    QCOMPARE(lines.size(), 11 + len + 1);
    for (int i = 0; i < len; ++i) {
        QStringList row;
        for (int j = 0; j < count; ++j)
            row << columns.at(j).at(i);
        QCOMPARE(lines.at(11 + i), row.join(',') + ',');
    }
    // OK comes after the export in the same dialog, so writing the file must not disturb what is
    // stored.
    ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.settings().vRecipe.at(0).sRowHeadName, names);
    QCOMPARE(f.settings().vRecipe.at(0).sRecipeData, columns);

    RecipeProperty fresh;
    RecipePropertyDialog again(f.project, &fresh, -1);
    Ui::RecipePropertyDialog *ui2 = again.form();
    ui2->sRecipeName->setText(QStringLiteral("另一个"));
    ui2->ImportButton->click();
    QCOMPARE(f.boxTexts(), QStringList{"数据导入成功"});
    QCOMPARE(ui2->RecipeDataTable->columnCount(), count);
    for (int j = 0; j < count; ++j)
        QCOMPARE(ui2->RecipeDataTable->horizontalHeaderItem(j)->text(), names.at(j));
    // The import has put the file's recipe name in this field. That name is already in the
    // project's list, so OK would refuse it; the other name is set once more.
    ui2->sRecipeName->setText(QStringLiteral("另一个"));
    ui2->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QCOMPARE(fresh.nRecipeLen, len);
    QCOMPARE(fresh.nRecipeTotalNum, count);
    QCOMPARE(fresh.sRowHeadName, names);
    QCOMPARE(fresh.sRecipeData, columns);
}

// Export and Import, from their buttons, start beside the open project until a table was
// written or read, then where that one lay, in this dialog and the next, while it exists.
void TestRecordDialogs::recipeFilesStartWhereTheUserWorks()
{
    SettingsFixture f;
    const QString project = f.env.path("加药撬");
    const QString tables = f.env.path("tables");
    // The folders really exist, because a start folder that is gone is passed over.
    QVERIFY(QDir().mkpath(project) && QDir().mkpath(tables));
    // The project folder is kept with backslashes and one at the end, while the requests are
    // expected with forward slashes and none at the end, so the dialog has to convert it.
    f.project.projectInfo->sProjectFolder = QString(project).replace('/', '\\') + '\\';
    f.project.projectInfo->sProjectName = "dosing";
    QList<VtlDialogs::FileRequest> asked;
    QString answer;
    // The comma operator logs the request first and then returns the answer. Both variables are
    // held by reference, so assigning answer below changes what the next click gets.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) { return asked << r, answer; });
    RecipeProperty r;
    r.sRecipeName = "加药配方";
    {
        RecipePropertyDialog d(f.project, &r, -1);
        // The answer is still empty, which stands for a cancelled choice. Neither click may move
        // the start folder away from the project.
        d.form()->ExportButton->click();
        d.form()->ImportButton->click();
        answer = tables + "/加药配方.csv";
        d.form()->ExportButton->click();
        // The import is cancelled again, but by now the export has written a table, so the request
        // must start in that table's folder.
        answer.clear();
        d.form()->ImportButton->click();
    }
    // A new dialog on the same recipe: the folder is remembered outside the dialog object.
    RecipePropertyDialog d(f.project, &r, -1);
    d.form()->ExportButton->click();
    // With the remembered folder deleted, the last request has to fall back to the project's
    // folder.
    QVERIFY(QDir(tables).removeRecursively());
    d.form()->ImportButton->click();
    QStringList starts;
    for (const VtlDialogs::FileRequest &a : std::as_const(asked))
        starts << QString(a.kind == VtlDialogs::FileRequest::Kind::Save ? "save " : "open ") + a.folder;
    // A save request carries a full path with the proposed file name, an open request just the
    // folder.
    QCOMPARE(starts, (QStringList{"save " + project + "/加药配方.csv", "open " + project,
                                  "save " + project + "/加药配方.csv", "open " + tables,
                                  "save " + tables + "/加药配方.csv", "open " + project}));
}

void TestRecordDialogs::recipeCsvImportErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("message");
    const QByteArray settings = "名称:R\n描述:\n配方长度:2\n配方总数:1\n数据类型:16位正整数\n是否写配方到PLC:1\n"
                                "写入地址:LW3\n是否从PLC中读配方:0\n是否与写地址相同:1\n读取地址:LW3\n";
    const QString ok = "数据导入成功";
    QTest::newRow("complete") << settings + "N,\n5,\n6,\n" << "gbk" << ok;
    QTest::newRow("utf-8 of a linux editor") << settings + "N,\n5,\n6,\n" << "utf8" << ok;
    QTest::newRow("utf-8 with its mark") << settings + "N,\n5,\n6,\n" << "bom" << ok;
    QTest::newRow("too few data lines") << settings + "N,\n5,\n" << "gbk"
                                        << QString("第13行：文件损坏，数据导入失败！");
    // The label's 3 characters and 18 digits make 21, one over the limit of 20. The rest of the
    // file is absent, yet the name is reported, since the first fault ends the reading.
    QTest::newRow("name too long") << QByteArray("名称:123456789012345678\n") << "gbk"
                                   << QString("第1行：配方名称输入过长！");
    QTest::newRow("plain table") << QByteArray("a,b\n1,2\n") << "utf8"
                                 << QString("第1行：名称有误，数据导入失败！");
    QByteArray badType = settings;
    badType.replace("16位正整数", "16-Bit Unsigned Int");
    QTest::newRow("type of the other language") << badType + "N,\n5,\n6,\n" << "gbk" << ok;
    // The second change works on the text left by the first, so it has to look for the English
    // name and not the Chinese one.
    badType.replace("16-Bit Unsigned Int", "16 bit");
    QTest::newRow("type of no language") << badType << "gbk" << QString("第5行：数据类别有误，数据导入失败！");
    QByteArray noWriteLabel = settings;
    noWriteLabel.replace("写入地址:LW3", "LW3");
    QTest::newRow("write address without its label")
        << noWriteLabel << "gbk" << QString("第7行：文件损坏，数据导入失败！");
    QByteArray lots = settings;
    lots.replace("配方长度:2", "配方长度:lots");
    QTest::newRow("count not a number") << lots << "gbk"
                                        << QString("第3行：配方总数有误，数据导入失败！");
    QByteArray flag = settings;
    flag.replace("是否与写地址相同:1", "是否与写地址相同:yes");
    QTest::newRow("flag neither 0 nor 1") << flag << "gbk" << QString("第9行：文件损坏，数据导入失败！");
    QByteArray readFlag = settings;
    readFlag.replace("是否从PLC中读配方:0", "是否从PLC中读配方:2");
    QTest::newRow("read flag neither 0 nor 1") << readFlag << "gbk" << QString("第8行：文件损坏，数据导入失败！");
    // Cells against the data type, with the file's line and the recipe's column.
    QByteArray two = settings;
    two.replace("配方总数:1", "配方总数:2");
    // The common end of the cell messages. The signed and float rows use it as well, whatever its
    // name says.
    const QString u16 = "数据类别有误，数据导入失败！";
    QTest::newRow("letters") << two + "N,M,\n5,6,\n7,abc,\n" << "gbk" << "第13行第2列：" + u16;
    QTest::newRow("negative unsigned") << two + "N,M,\n-5,6,\n7,8,\n" << "gbk" << "第12行第1列：" + u16;
    QTest::newRow("beyond 16 bits") << two + "N,M,\n5,99999999,\n7,8,\n" << "gbk" << "第12行第2列：" + u16;
    QTest::newRow("upper bound") << two + "N,M,\n5,65535,\n7,0,\n" << "gbk" << ok;
    QTest::newRow("fraction for integers") << two + "N,M,\n5,6,\n1.5,8,\n" << "gbk" << "第13行第1列：" + u16;
    QByteArray signed32 = two;
    signed32.replace("16位正整数", "32位整数");
    QTest::newRow("signed 32 bits") << signed32 + "N,M,\n-2147483648,6,\n7,2147483647,\n" << "gbk" << ok;
    QTest::newRow("beyond signed 32 bits") << signed32 + "N,M,\n-2147483649,6,\n7,8,\n" << "gbk"
                                           << "第12行第1列：" + u16;
    QByteArray floats = two;
    floats.replace("16位正整数", "32位浮点数");
    // Values such as 1.5 and -6 are taken from a file although the edit field would not accept
    // them as typed.
    QTest::newRow("float") << floats + "N,M,\n1.5,-6,\n7,8.25,\n" << "gbk" << ok;
    QTest::newRow("float letters") << floats + "N,M,\n1.5,6,\n7,x,\n" << "gbk"
                                   << "第13行第2列：" + u16;
}

void TestRecordDialogs::recipeCsvImportErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, encoding);
    QFETCH(QString, message);
    SettingsFixture f;
    const QString path = f.env.path("in.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString unicode = QString::fromUtf8(text);
    // The same text in three encodings: GBK, UTF-8 behind its byte order mark, and plain UTF-8.
    // The dialog gets no hint of which one it is and must tell from the bytes.
    file.write(encoding == "gbk"    ? QTextCodec::codecForName("GBK")->fromUnicode(unicode)
               : encoding == "bom" ? QByteArray("\xEF\xBB\xBF") + unicode.toUtf8()
                                   : unicode.toUtf8());
    file.close();
    RecipeProperty r;
    // The record differs from the files in its name, length and type, so a partly applied import
    // would show in the comparison.
    r.sRecipeName = "Kept";
    r.sDescription = "old";
    r.nRecipeLen = 3;
    r.nDataType = 2;
    r.sRowHeadName = {"Old"};
    r.sRecipeData = {{"1", "2", "3"}};
    RecipePropertyDialog d(f.project, &r, 0);
    Ui::RecipePropertyDialog *ui = d.form();
    const auto snapshot = [ui] { return recipeShown(ui); };
    // Taken before the import, so that a refusal can be held against the whole form, table
    // included.
    const QStringList before = snapshot();
    chooseFile(path);
    d.importCsv();
    QCOMPARE(f.boxTexts(), QStringList{message});
    if (message == "数据导入成功") {
        QCOMPARE(ui->sRecipeName->text(), QString("R"));
        QCOMPARE(ui->sWRecipeAddr->text(), QString("LW3"));
        QCOMPARE(ui->RecipeDataTable->rowCount(), 2);
        QCOMPARE(ui->RecipeDataTable->horizontalHeaderItem(0)->text(), QString("N"));
        const QStringList cells =
            CsvCodec::splitFields(CsvCodec::splitRecords(unicode).at(12), CsvCodec::Fields::Terminated);
        for (int j = 0; j < ui->RecipeDataTable->columnCount(); ++j)
            QCOMPARE(ui->RecipeDataTable->item(1, j)->text(), cells.at(j));
    } else {
        // A refusal changes nothing, and OK stores the recipe as it was.
        QCOMPARE(snapshot(), before);
        // The form could look unchanged while the dialog already held the file's data; accepting
        // shows what would really be stored.
        d.accept();
        QCOMPARE(r.sRecipeName, QString("Kept"));
        QCOMPARE(r.nRecipeLen, 3);
        QCOMPARE(r.nDataType, 2);
        QCOMPARE(r.sRecipeData, (QVector<QStringList>{{"1", "2", "3"}}));
    }
}

// A file of three recipes of three values, of each data type, with the values on the type's
// bounds in every line and every column, or one cell at fault in the first, a middle or the
// last line (a value one past a bound, letters, a blank line): the refusal names the line and
// the column and the dialog keeps what it showed; a sound file shows every cell as written.
void TestRecordDialogs::recipeCsvCellAtFault_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    struct Type
    {
        const char *name, *spelling, *low, *high, *belowLow, *aboveHigh;
    };
    // For the float row the outer values are no bounds of the type: -3.5e38 is already past a
    // 32-bit float's range of about 3.4e38 and still accepted. What is refused there is inf and
    // nan.
    const Type types[] = {
        {"16-bit unsigned", "16位正整数", "0", "65535", "-1", "65536"},
        {"32-bit unsigned", "32位正整数", "0", "4294967295", "-1", "4294967296"},
        {"16-bit signed", "16位整数", "-32768", "32767", "-32769", "32768"},
        {"32-bit signed", "32位整数", "-2147483648", "2147483647", "-2147483649", "2147483648"},
        {"float", "32位浮点数", "-3.5e38", "3.25e38", "inf", "nan"},
    };
    const QString typeError = "数据类别有误，数据导入失败！";
    for (const Type &t : types) {
        const QString low = t.low, high = t.high;
        // Line 12 is the first value of every recipe, 13 the second, 14 the last.
        const QStringList sound{low + "," + high + ",7,", high + ",8," + low + ",", "9," + low + "," + high + ","};
        QTest::newRow(qPrintable(QString("%1, both bounds everywhere").arg(t.name)))
            << QString(t.spelling) << sound << "数据导入成功";
        QStringList first = sound;
        first[0] = QString(t.belowLow) + "," + high + ",7,";
        QTest::newRow(qPrintable(QString("%1, past the low bound in the first line").arg(t.name)))
            << QString(t.spelling) << first << "第12行第1列：" + typeError;
        QStringList middle = sound;
        middle[1] = high + ",8," + t.aboveHigh + ",";
        QTest::newRow(qPrintable(QString("%1, past the high bound in a middle line").arg(t.name)))
            << QString(t.spelling) << middle << "第13行第3列：" + typeError;
        QStringList last = sound;
        // An x in front of a valid number, in the second cell of the last line: reading the digits
        // and ignoring the rest would let it through.
        last[2] = "9,x" + low + "," + high + ",";
        QTest::newRow(qPrintable(QString("%1, letters in the last line").arg(t.name)))
            << QString(t.spelling) << last << "第14行第2列：" + typeError;
    }
    QTest::newRow("a blank middle line") << "16位整数" << QStringList{"1,2,3,", "", "7,8,9,"}
                                         << "第13行：文件损坏，数据导入失败！";
    QTest::newRow("the last line missing") << "16位整数" << QStringList{"1,2,3,", "4,5,6,"}
                                           << "第14行：文件损坏，数据导入失败！";
}

void TestRecordDialogs::recipeCsvCellAtFault()
{
    QFETCH(QString, type);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    SettingsFixture f;
    const QString path = f.env.path("cells.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString text = "名称:Dosing\n描述:three\n配方长度:3\n配方总数:3\n数据类型:" + type
                         + "\n是否写配方到PLC:1\n写入地址:LW30\n是否从PLC中读配方:0\n是否与写地址相同:1\n"
                           "读取地址:LW30\nA,B,C,\n"
                         + lines.join("\n") + "\n";
    file.write(QTextCodec::codecForName("GBK")->fromUnicode(text));
    file.close();
    // Another size, type and set of names than the file has, so both an import that did nothing
    // and one that went halfway are noticed.
    RecipeProperty r;
    r.sRecipeName = "Kept";
    r.nRecipeLen = 2;
    r.nRecipeTotalNum = 2;
    r.nDataType = 1;
    r.sRowHeadName = {"P", "Q"};
    r.sRecipeData = {{"11", "12"}, {"21", "22"}};
    RecipePropertyDialog d(f.project, &r, 0);
    Ui::RecipePropertyDialog *ui = d.form();
    const QStringList before = recipeShown(ui);
    chooseFile(path);
    // A mouse click, unlike click(), needs the button to be on show, so it is brought up first.
    ButtonWalk::bringUp(ui->ImportButton, d);
    QTest::mouseClick(ui->ImportButton, Qt::LeftButton);
    QCOMPARE(f.boxTexts(), QStringList{message});
    if (message != "数据导入成功") {
        QCOMPARE(recipeShown(ui), before);
        return;
    }
    // The file's spelling of the type is looked up in the list, so the entry chosen must be the
    // one with that very text.
    QCOMPARE(ui->nDataType->currentIndex(), ui->nDataType->findText(type));
    QTableWidget *t = ui->RecipeDataTable;
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(t->item(row, column)->text(), lines.at(row).split(',').at(column));
    QCOMPARE(t->horizontalHeaderItem(2)->text(), QString("C"));
}

// The sizes a file may declare, for each data type, on the bounds the recipe memory sets
// (102400 words, 200 recipes, 2048 values of two words) and one past them, imported over a
// dialog whose own sizes would clamp the file's on the way in.
void TestRecordDialogs::recipeCsvSizes_data()
{
    QTest::addColumn<int>("startLen");
    QTest::addColumn<int>("startCount");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refusal");    // empty: taken
    // A size past its bound is the recipe count line's refusal, on the line that declares it.
    const QString tail = QStringLiteral("配方总数有误，数据导入失败！");
    // Long recipes over many short ones and the other way round.
    QTest::newRow("long over many") << 1 << 200 << 0 << 1000 << 10 << 0 << QString();
    // The dialog starts with 1000 values, which leaves room for 102400 / 1000 = 102 recipes.
    // Setting the file's 200 recipes before its length would clamp them.
    QTest::newRow("many over long") << 1000 << 10 << 0 << 1 << 200 << 2 << QString();
    // Starting from 200 float recipes, the length could be at most 102400 / 200 / 2 = 256. The
    // file's 600 fit just when its type and count are in force: 600 x 100 x 1 = 60000 words.
    QTest::newRow("16 bits over float") << 4 << 200 << 4 << 600 << 100 << 0 << QString();
    // Both sizes nearly fill the memory: 5000 x 20 words before, 2000 x 25 x 2 = 100000 after. The
    // old length of 5000 is past the float limit of 2048, so the ranges shift while the type
    // changes.
    QTest::newRow("float over 16 bits") << 5000 << 20 << 0 << 2000 << 25 << 4 << QString();
    // One word a value: 102400 words in all.
    QTest::newRow("16 bits, 512 x 200") << 1 << 1 << 0 << 512 << 200 << 0 << QString();
    QTest::newRow("16 bits, 513 x 200") << 1 << 1 << 0 << 513 << 200 << 0 << "第4行：" + tail;
    QTest::newRow("signed 16 bits, 102400 x 1") << 1 << 1 << 2 << 102400 << 1 << 2 << QString();
    QTest::newRow("signed 16 bits, 102401") << 1 << 1 << 2 << 102401 << 1 << 2
                                             << "第3行：" + tail;
    QTest::newRow("201 recipes") << 1 << 1 << 0 << 1 << 201 << 0 << "第4行：" + tail;
    // Two words a value.
    QTest::newRow("32 bits, 256 x 200") << 1 << 1 << 1 << 256 << 200 << 1 << QString();
    // 257 x 200 x 2 = 102800 words, against exactly 102400 for 256 values.
    QTest::newRow("32 bits, 257 x 200") << 1 << 1 << 1 << 257 << 200 << 1 << "第4行：" + tail;
    QTest::newRow("signed 32 bits, 2048 x 25") << 1 << 1 << 0 << 2048 << 25 << 3 << QString();
    QTest::newRow("signed 32 bits, 2048 x 26") << 1 << 1 << 0 << 2048 << 26 << 3 << "第4行：" + tail;
    QTest::newRow("float, 2049") << 1 << 1 << 0 << 2049 << 1 << 4 << "第3行：" + tail;
    QTest::newRow("no values") << 1 << 1 << 0 << 0 << 1 << 0 << "第3行：" + tail;
}

void TestRecordDialogs::recipeCsvSizes()
{
    QFETCH(int, startLen);
    QFETCH(int, startCount);
    QFETCH(int, startType);
    QFETCH(int, len);
    QFETCH(int, count);
    QFETCH(int, type);
    QFETCH(QString, refusal);
    // In the order of nDataType, so the type's number picks its spelling.
    static const char *const types[] = {"16位正整数", "32位正整数", "16位整数", "32位整数", "32位浮点数"};
    // Values that differ in every cell, within every type.
    const auto cell = [&](int row, int recipe) {
        // The remainder keeps values below 30000, inside signed 16 bits. Row 2 of recipe 1 gives
        // 14 + 3 = 17, written as -17 for the signed types and 17.5 for float.
        const int v = (row * 7 + recipe * 3) % 30000;
        return type == 4 ? QStringLiteral("%1.5").arg(v) : QString::number(type == 2 || type == 3 ? -v : v);
    };
    QByteArray text = QStringLiteral("名称:R\n描述:\n配方长度:%1\n配方总数:%2\n数据类型:%3\n是否写配方到PLC:0\n"
                                     "写入地址:LW3\n是否从PLC中读配方:0\n是否与写地址相同:1\n读取地址:LW3\n")
                          .arg(len)
                          .arg(count)
                          .arg(QString::fromUtf8(types[type]))
                          .toUtf8();
    if (refusal.isEmpty()) {
        QStringList names;
        for (int j = 0; j < count; ++j)
            names << QStringLiteral("N%1").arg(j);
        text += names.join(',').toUtf8() + '\n';
        for (int i = 0; i < len; ++i) {
            QStringList row;
            for (int j = 0; j < count; ++j)
                row << cell(i, j);
            text += row.join(',').toUtf8() + '\n';
        }
    }
    SettingsFixture f;
    const QString path = f.env.path("sizes.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    RecipeProperty r;
    r.sRecipeName = "Start";
    r.nDataType = startType;
    r.nRecipeLen = startLen;
    r.nRecipeTotalNum = startCount;
    RecipePropertyDialog d(f.project, &r, 0);
    Ui::RecipePropertyDialog *ui = d.form();
    // Checked before the import, because a starting size that had been clamped would no longer put
    // the limits in the file's way.
    QCOMPARE(ui->nRecipeLen->value(), startLen);
    QCOMPARE(ui->nRecipeTotalNum->value(), startCount);
    chooseFile(path);
    d.importCsv();
    QCOMPARE(f.boxTexts(), QStringList{refusal.isEmpty() ? QString("数据导入成功") : refusal});
    // OK must work in both cases; after a refusal it stores the starting recipe with its old sizes
    // and type.
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    if (!refusal.isEmpty()) {
        QCOMPARE(r.sRecipeName, QString("Start"));
        QCOMPARE(r.nRecipeLen, startLen);
        QCOMPARE(r.nRecipeTotalNum, startCount);
        QCOMPARE(r.nDataType, startType);
        return;
    }
    QCOMPARE(r.nDataType, type);
    QCOMPARE(r.nRecipeLen, len);
    QCOMPARE(r.nRecipeTotalNum, count);
    QCOMPARE(r.sRecipeData.size(), count);
    // The first, middle and last recipe, and the same places within each, are compared. With a
    // single recipe or value all three are index 0.
    for (int j : {0, count / 2, count - 1}) {
        QCOMPARE(r.sRowHeadName.at(j), QStringLiteral("N%1").arg(j));
        QCOMPARE(r.sRecipeData.at(j).size(), len);
        for (int i : {0, len / 2, len - 1})
            QCOMPARE(r.sRecipeData.at(j).at(i), cell(i, j));
    }
}

// A file the dialog wrote in the interface's language, one line of it then changed: each
// setting line without its label, the name and description lines on their length bound and
// one past, and a cell the type refuses; the message names the line in that language.
void TestRecordDialogs::recipeCsvSettingLines_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("line");        // 1-based line of the file
    QTest::addColumn<QString>("text");    // what the line becomes; "<value>" drops the label
    QTest::addColumn<QString>("cause");   // empty: taken
    for (bool english : {false, true}) {
        const char *lang = english ? "en" : "zh";
        for (int line = 1; line <= 10; ++line)
            QTest::addRow("line %d without its label, %s", line, lang)
                << english << line << "<value>" << (line == 8 ? QString() : QString("label"));
        QTest::addRow("name line of 20, %s", lang) << english << 1 << "<name:20>" << QString();
        QTest::addRow("name line of 21, %s", lang) << english << 1 << "<name:21>" << QString("name");
        QTest::addRow("description line of 45, %s", lang) << english << 2 << "<description:45>" << QString();
        QTest::addRow("description line of 46, %s", lang) << english << 2 << "<description:46>" << QString("description");
        QTest::addRow("letters in a cell, %s", lang) << english << 14 << "7,abc," << QString("cell");
    }
}

void TestRecordDialogs::recipeCsvSettingLines()
{
    QFETCH(bool, english);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    // A local translator, since the fetched flag hides the member called english in this function.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // Language and flag are set before any dialog exists, because the file has to be written and
    // refused in the same language.
    englishUi = english;
    SettingsFixture f;
    const QString path = f.env.path("lines.csv");
    RecipeProperty written;
    written.sRecipeName = "R";
    // Two recipes, so that the replacement "7,abc," has a column for each of its cells.
    written.nRecipeTotalNum = 2;
    {
        RecipePropertyDialog d(f.project, &written, 0);
        chooseFile(path);
        d.exportCsv();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = CsvCodec::splitRecords(CsvCodec::decode(file.readAll()));
    file.close();
    QVERIFY(lines.size() >= 15);
    // A reference into the list: changing it changes the line that is written back.
    QString &changed = lines[line - 1];
    // The label with its colon, as the dialog wrote it in this language. Lines without a colon,
    // such as a value line, give an empty label, because -1 + 1 is 0.
    const QString label = changed.left(changed.indexOf(QLatin1Char(':')) + 1);
    if (text == "<value>") {
        changed = changed.mid(label.size());
    } else if (text.startsWith("<name:") || text.startsWith("<description:")) {
        // "<name:20>" gives "20>" behind the colon and, with the last character cut, 20.
        const int length = text.mid(text.indexOf(':') + 1).chopped(1).toInt();
        // The wanted length covers the label, so the filler depends on the language: for 20 it is
        // 17 characters after "名称:" and 15 after "Name:".
        changed = label + QString(length - label.size(), QLatin1Char('x'));
    } else {
        changed = text;
    }
    // Truncated, because the changed text can be shorter than the old one and would leave its end
    // behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written as UTF-8 although the export wrote GBK; the import accepts either.
    file.write(lines.join("\r\n").toUtf8());
    file.close();

    RecipeProperty r;
    r.sRecipeName = "Kept";
    RecipePropertyDialog d(f.project, &r, 0);
    f.boxes.clear();
    d.importCsv();
    // The box's text is already fixed by now, so the language can go back before the comparisons,
    // which leave the function when they fail.
    englishUi = false;
    QCoreApplication::removeTranslator(&translator);
    // A line without its label: the message of what that line holds (line 8, read from the
    // PLC, may be left out); the settings past the data type read as a damaged file.
    static const char *const labelZh[] = {"名称有误，数据导入失败！", "描述有误，数据导入失败！",
                                          "配方总数有误，数据导入失败！", "配方总数有误，数据导入失败！",
                                          "数据类别有误，数据导入失败！"};
    static const char *const labelEn[] = {"Name error, data import failed!", "Description error, data import failed!",
                                          "Formula is wrong, the total data import failed!",
                                          "Formula is wrong, the total data import failed!",
                                          "Data classification is wrong, data import failed!"};
    QString why;
    if (cause == "label")
        why = line <= 5 ? QString::fromUtf8(english ? labelEn[line - 1] : labelZh[line - 1])
                        : (english ? QString("File is damaged, data import failed!") : QString("文件损坏，数据导入失败！"));
    else if (cause == "name")
        why = english ? QString("Recipe name input is too long!") : QString("配方名称输入过长！");
    else if (cause == "description")
        why = english ? QString("Description is too long, data import failed!") : QString("描述过长，数据导入失败！");
    QString expected = cause.isEmpty() ? (english ? QString("Data import is successful") : QString("数据导入成功"))
                       : english       ? QString("Line %1: %2").arg(line).arg(why)
                                       : QString("第%1行：%2").arg(line).arg(why);
    // Set apart from the others, because this message also names a column and so has another form.
    if (cause == "cell")
        expected = english ? QString("Line 14, column 2: Data classification is wrong, data import failed!")
                           : QString("第14行第2列：数据类别有误，数据导入失败！");
    QCOMPARE(f.boxTexts(), QStringList{expected});
}

void TestRecordDialogs::recipeFailedExportKeepsFile()
{
    SettingsFixture f;
    const QString path = f.env.path("kept.csv");
    const QByteArray earlier(100, 'e');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    RecipeProperty r;
    // 4000 value lines of at least four bytes make about 16 KB, well past the limit of 1024 bytes
    // set below, so the write must fail partway.
    r.nRecipeLen = 4000;
    RecipePropertyDialog d(f.project, &r, -1);
    chooseFile(path);
    {
        // The limit holds as long as this object lives. The block ends it before the file is read
        // back.
        const FileSizeLimit full(1024);
        d.exportCsv();
    }
    QCOMPARE(f.boxes.size(), 1);
    // Just the start of the message is compared, so the rest may give a reason that differs
    // between systems.
    QVERIFY(f.boxes.first().text.startsWith("配方导出失败"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The earlier file is whole, so a failed export has neither emptied it nor written over its
    // beginning.
    QCOMPARE(file.readAll(), earlier);
}

void TestRecordDialogs::recipeCsvTravelsBetweenLanguages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fromEnglish");
    QTest::addColumn<bool>("intoEnglish");
    QTest::addColumn<bool>("handWritten");
    // Five types and four pairs of languages give 20 rows; the pairs of one language with itself
    // are there for comparison.
    for (int type = 0; type < 5; ++type) {
        for (bool fromEnglish : {false, true}) {
            for (bool intoEnglish : {false, true}) {
                const QString name = QStringLiteral("type %1, %2 to %3").arg(type).arg(fromEnglish ? "en" : "zh", intoEnglish ? "en" : "zh");
                QTest::newRow(qPrintable(name)) << type << fromEnglish << intoEnglish << false;
            }
        }
    }
    // Typed in a Linux editor: UTF-8, LF line ends, no trailing commas, labels of either language.
    for (bool fromEnglish : {false, true})
        for (bool intoEnglish : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("editor, %1 labels into %2").arg(fromEnglish ? "en" : "zh", intoEnglish ? "en" : "zh")))
                << 4 << fromEnglish << intoEnglish << true;
}

// A recipe file exported in one interface language imports in the other, whatever its data
// type, and so does one written by hand in an editor.
void TestRecordDialogs::recipeCsvTravelsBetweenLanguages()
{
    QFETCH(int, type);
    QFETCH(bool, fromEnglish);
    QFETCH(bool, intoEnglish);
    QFETCH(bool, handWritten);
    SettingsFixture f;
    const QString path = f.env.path("travel.csv");
    chooseFile(path);
    // A value that suits the type and would expose a wrong one: the minus sign fails for unsigned
    // types, the decimals for integers.
    const QString value = type == 4 ? QStringLiteral("12.5000") : type == 2 || type == 3 ? QStringLiteral("-7") : QStringLiteral("9");
    // Switched before the dialog is built, since a form takes its texts when it is set up.
    interfaceIn(fromEnglish);
    if (handWritten) {
        const QString text = fromEnglish
            ? QStringLiteral("Name:Mix\nDescription:By hand\nRecipeLength:2\nRecipe count:1\nData type:32-Bit Float\n"
                             "Whether to write the recipe into PLC:1\nWrite address:LW20\n"
                             "Whether to read the recipe from PLC:0\nIs the same as the write address:1\n"
                             "Read address:LW20\nA\n12.5000\n3\n")
            : QStringLiteral("名称:Mix\n描述:By hand\n配方长度:2\n配方总数:1\n数据类型:32位浮点数\n是否写配方到PLC:1\n"
                             "写入地址:LW20\n是否从PLC中读配方:0\n是否与写地址相同:1\n读取地址:LW20\nA\n12.5000\n3\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    } else {
        RecipeProperty r;
        r.sRecipeName = "Mix";
        r.sDescription = "By hand";
        r.nRecipeLen = 2;
        r.nDataType = type;
        r.bWRecipeToPlc = true;
        r.sWRecipeAddr.sShowAddr = "LW20";
        r.sRowHeadName = {"A"};
        // The second value is a plain "3" for float as well; it must come back as it is and not as
        // "3.0000".
        r.sRecipeData = {{value, "3"}};
        RecipePropertyDialog d(f.project, &r, 0);
        d.exportCsv();
        QVERIFY(f.boxes.isEmpty());
    }
    // The exporting dialog is gone by now, so no form sees the language change under it.
    interfaceIn(intoEnglish);
    RecipeProperty fresh;
    RecipePropertyDialog d(f.project, &fresh, -1);
    d.importCsv();
    QCOMPARE(f.boxTexts(), QStringList{intoEnglish ? "Data import is successful" : "数据导入成功"});
    d.accept();
    // The type is compared by number. Its text differs between the two languages, so this shows
    // that the name was translated and not merely copied.
    QCOMPARE(fresh.nDataType, type);
    QCOMPARE(fresh.sRecipeName, QString("Mix"));
    QCOMPARE(fresh.sDescription, QString("By hand"));
    QCOMPARE(fresh.nRecipeLen, 2);
    QVERIFY(fresh.bWRecipeToPlc);
    QCOMPARE(fresh.sWRecipeAddr.sShowAddr, QString("LW20"));
    QCOMPARE(fresh.sRowHeadName, QStringList{"A"});
    QCOMPARE(fresh.sRecipeData, (QVector<QStringList>{{handWritten ? QStringLiteral("12.5000") : value, "3"}}));
}

// The English interface refuses with the English of the same messages, the line before them.
void TestRecordDialogs::recipeCsvRefusalsInEnglish()
{
    SettingsFixture f;
    interfaceIn(true);
    const QString path = f.env.path("en.csv");
    chooseFile(path);
    const QString settings = QStringLiteral("Name:R\nDescription:\nRecipeLength:1\nRecipe count:1\nData type:%1\n"
                                            "Whether to write the recipe into PLC:0\nWrite address:LW0\n"
                                            "Whether to read the recipe from PLC:0\nIs the same as the write address:1\n"
                                            "Read address:LW0\nN,\n%2,\n");
    // Among the cases, 40000 is past the signed 16-bit limit of 32767. The name full of colons
    // makes 5 + 21 = 26 characters and must be refused for its length, not for its colons. The
    // last one has a Chinese type name in an English file.
    const QList<QPair<QString, QString>> cases{
        {settings.arg("16 bit", "1"), "Line 5: Data classification is wrong, data import failed!"},
        {settings.arg("16-Bit Signed Int", "40000"), "Line 12, column 1: Data classification is wrong, data import failed!"},
        {settings.arg("16-Bit Signed Int", "1").replace("Recipe count:1", "Recipe count:x"),
         "Line 4: Formula is wrong, the total data import failed!"},
        {QStringLiteral("Name:a:b:c:d:e:f:g:h:i:j:k\n"), "Line 1: Recipe name input is too long!"},
        {settings.arg("16位整数", "-5"), "Data import is successful"},
    };
    for (const auto &c : cases) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.first.toUtf8());
        file.close();
        RecipeProperty r;
        // A new dialog for each case, so the import that succeeds cannot influence another one.
        RecipePropertyDialog d(f.project, &r, -1);
        f.boxes.clear();
        d.importCsv();
        QCOMPARE(f.boxTexts(), QStringList{c.second});
    }
}

void TestRecordDialogs::csvCells_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    // With terminated fields the last comma closes the cell "b" and does not open a third, empty
    // one.
    QTest::newRow("trailing comma") << "a,b," << QStringList{"a", "b"};
    QTest::newRow("quoted comma") << "\"a,b\",c," << QStringList{"a,b", "c"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\"," << QStringList{"say \"hi\""};
    // Empty cells at the start count, so x stays in the third column.
    QTest::newRow("empty cells") << ",,x," << QStringList{"", "", "x"};
}

void TestRecordDialogs::csvCells()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QCOMPARE(CsvCodec::splitFields(line, CsvCodec::Fields::Terminated), cells);
    // The way back: the cells are quoted, joined and split again. The quoted text need not equal
    // the line above, but the cells must.
    QStringList quoted;
    for (const QString &c : cells)
        quoted << CsvCodec::quoteField(c);
    QCOMPARE(CsvCodec::splitFields(quoted.join(',') + ',', CsvCodec::Fields::Terminated), cells);
}

void TestRecordDialogs::dataLogDefaults()
{
    SettingsFixture f;
    HisdatalogProperty r;
    HisdatalogPropertyDialog d(f.project, &r, -1);
    QCOMPARE(missingWidgets(d, {"sHisdatalogName", "upload", "nSampleLen", "nSampleSize", "nSampleMemorySize",
                                "sReadAddr", "bFullStop", "bFullNotic", "sFullNoticAddr", "nFullNoticPercent",
                                "bTimeInterval", "bTriggerAddr", "bTriggerTime", "nTimeInterval", "sTriggerAddr",
                                "nTriggerTime", "HisdatalogDataTable", "sDataAddr", "sAddrName", "nDataType",
                                "nDataShowType", "nDataLen", "nDataPointLen", "bZoom", "sZoomStr", "sOffsetStr"}),
             QStringList());
    Ui::HisdatalogPropertyDialog *ui = d.form();
    // A sample takes 2 bytes a word and 20 more, so one sample of one word is 22 bytes.
    QCOMPARE(ui->nSampleMemorySize->text(), QString("22"));
    // The dialog itself is never shown, so isVisible would be false for everything; isVisibleTo
    // asks whether the frame would appear with it.
    QVERIFY(ui->bTimeInterval->isChecked() && ui->fTimeInterval->isVisibleTo(&d) && !ui->fTriggerTime->isVisibleTo(&d));
    QCOMPARE(ui->sReadAddr->text(), QString("LW0"));
    QCOMPARE(ui->nSampleLen->maximum(), 32);
    ui->nSampleLen->setValue(32);
    ui->nSampleSize->setValue(100);
    // 32 words give 32 x 2 + 20 = 84 bytes a sample, and 100 samples 8400.
    QCOMPARE(ui->nSampleMemorySize->text(), QString("8400"));
    QCOMPARE(ui->HisdatalogDataTable->rowCount(), 32);
    // Rows are named from LH0, so the last of 32 is LH31.
    QCOMPARE(ui->HisdatalogDataTable->verticalHeaderItem(31)->text(), QString("LH31"));
}

void TestRecordDialogs::dataLogEditsCompile()
{
    SettingsFixture f;
    HisdatalogProperty r;
    r.nSampleLen = 5;
    r.vData = QVector<HisdatalogData>(5);
    // A mark on the last word, to see whether its settings survive the length going down and up
    // again.
    r.vData[4].sAddrName = "gone";
    HisdatalogPropertyDialog d(f.project, &r, -1);
    Ui::HisdatalogPropertyDialog *ui = d.form();
    ui->sHisdatalogName->setText("Temps");
    // Three words drop the last two, and going back to five must bring blank ones. This happens
    // before the table's tab is shown.
    ui->nSampleLen->setValue(3);
    ui->nSampleLen->setValue(5);
    ui->tabWidget->setCurrentIndex(1);
    ui->HisdatalogDataTable->setCurrentCell(1, 0);
    typeInto(ui->sAddrName, "温度");
    ui->nDataType->setCurrentIndex(4);
    ui->nDataPointLen->setValue(2);
    // Clicked and not just set, and before the factor is typed, since scaling has to be on for the
    // factor to matter.
    ui->bZoom->click();
    typeInto(ui->sZoomStr, "1.5");
    ui->bTriggerTime->setChecked(true);
    ui->nTriggerTime->setValue(30);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.vData.size(), 5);
    QCOMPARE(r.vData.at(1).sAddrName, QString("温度"));
    QCOMPARE(r.vData.at(1).nDataType, 4);
    QCOMPARE(r.vData.at(1).nDataPointLen, 2);
    QVERIFY(r.vData.at(1).bZoom);
    QCOMPARE(r.vData.at(1).sZoomStr, QString("1.5"));
    QCOMPARE(r.vData.at(4).sAddrName, QString());          // dropped and raised again
    // 2 stands for sampling at a set time, the trigger chosen last, and turns up again in byte 3
    // of the compiled file.
    QCOMPARE(r.nSampleType, 2);
    QVERIFY(r.bValid);
    QVERIFY(f.project.lastHisdatalog == r);

    SysFilesFixture s;
    // The list holds this record alone, so the offsets below count from the start of the first
    // collection.
    s.settings.vHisdatalog = {r};
    QVERIFY(s.compile());
    const QByteArray c = s.read("Collect.dat");
    QCOMPARE(u8(c, 2), quint8(5));
    QCOMPARE(u8(c, 3), quint8(2));                          // clocked
    QCOMPARE(u16(c, 14), quint16(30));
    // Each word has a record of 40 bytes from offset 140, so word 1 starts at 180. The factor
    // stands at +4 and the name fills the last 20 bytes, from +20.
    QCOMPARE(c.mid(140 + 40, 4).toHex(), QByteArray("04040201"));     // type, digits, decimals, scaled
    QCOMPARE(f64(c, 180 + 4), 1.5);
    QCOMPARE(decodeGb2312(c.mid(180 + 20, 20)), QString("温度"));
}

void TestRecordDialogs::dataLogChecks()
{
    SettingsFixture f;
    HisdatalogProperty other;
    other.sHisdatalogName = "A";
    f.settings().vHisdatalog = {other};
    // A 7-inch model, whose sample memory is 512 KiB = 524288 bytes.
    f.params().sModelName = "VTL070";
    HisdatalogProperty r;
    HisdatalogPropertyDialog d(f.project, &r, -1);
    Ui::HisdatalogPropertyDialog *ui = d.form();
    ui->nSampleLen->setValue(32);
    // 6242 x 84 = 524328 bytes, 40 too many. The name is empty as well, so the message shows that
    // the size is checked first.
    ui->nSampleSize->setValue(6242);
    d.accept();
    QCOMPARE(f.boxTexts(), QStringList{"数据长度越界"});
    // 6241 x 84 = 524244 bytes fit, and the next check, the empty name, gets its turn.
    ui->nSampleSize->setValue(6241);
    d.accept();
    QCOMPARE(f.boxTexts().last(), QString("数据采集名称不能为空"));
    ui->sHisdatalogName->setText("A");
    d.accept();
    QCOMPARE(f.boxTexts().last(), QString("数据采集‘A’已经存在。"));
    ui->sHisdatalogName->setText("B");
    ui->bTriggerAddr->setChecked(true);
    // LW1 is a word where the trigger needs a bit, the opposite of the recipe's write address.
    ui->sTriggerAddr->setText("LW1");
    d.accept();
    QCOMPARE(f.boxTexts().last(), QString("触发位地址：寄存器类型与地址要求不匹配！"));
    // Four refusals later the record is still a default one: nothing is stored until every check
    // has passed.
    QVERIFY(r == HisdatalogProperty());
    ui->sTriggerAddr->setText("LB1");
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(r.nSampleSize, 6241);
    // The limit can be asked for without a dialog; 2097152 bytes are 2 MiB, the size for models
    // outside the 7-inch group.
    QCOMPARE(HisdatalogPropertyDialog::memoryLimit("VTL043"), 2097152);
}

VTL_TEST_MAIN(TestRecordDialogs)
#include "tst_recorddialogs.moc"
