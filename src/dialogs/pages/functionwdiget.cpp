/*
 * Turns the panel's function codes into list positions and back, and edits one function operation
 * held as a private copy. Choosing a function refills the sub-operation list, so loading selects
 * the function first and the sub-operation second. Saving writes both list positions back into the
 * copy, the function translated to its code.
 */
#include "dialogs/pages/functionwdiget.h"
#include "ui_functionwdiget.h"

#include "core/systemparams.h"
#include "dialogs/dialogkit.h"
#include "project/project.h"

namespace {
// The list skips code 6, which the panel no longer offers.
constexpr int kFunctionCount = 16;
// Must name the same codes as the cases of subOperations: a code missing here never gets its list
// filled, and one missing there gets an enabled but empty list.
bool hasSubOperations(int code) { return (code >= 10 && code <= 13) || code == 16; }
} // namespace

int FunctionWdiget::codeAt(int index)
{
    if (index < 0 || index >= kFunctionCount)
        return -1;
    // Positions from 6 on move up by one: 5 stays 5, 6 gives 7 and the last position, 15, gives
    // 16.
    return index < 6 ? index : index + 1;
}

int FunctionWdiget::indexOfCode(int code)
{
    if (code < 0 || code == 6 || code > 16)
        return -1;
    return code < 6 ? code : code - 1;
}

FunctionWdiget::FunctionWdiget(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::FunctionWdiget)
{
    ui->setupUi(this);
    ui->label_2->setEnabled(false);
    ui->combo_Type->setEnabled(false);
}

FunctionWdiget::~FunctionWdiget() { delete ui; }

// The position of a name is the value stored as nSubOperation, so reordering or inserting names
// changes what saved operations mean.
QStringList FunctionWdiget::subOperations(int code) const
{
    switch (code) {
    case 10:
        return {tr("清除全部历史数据"), tr("历史数据上移"), tr("历史数据下移"), tr("历史数据上翻页"), tr("历史数据下翻页"),
                tr("历史数据导出")};
    case 11:
        return {tr("当前配方写入PLC"), tr("从PLC读当前配方"), tr("前一个配方"), tr("后一个配方"), tr("当前配方保存"),
                tr("配方读取及保存"), tr("重载配方"), tr("当前配方删除"), tr("配方导出"), tr("配方导入"), tr("配方添加")};
    case 12:
        return {tr("确认报警"), tr("清除报警"), tr("报警声音开关"), tr("清除历史报警数据"), tr("报警控件报警上移"),
                tr("报警控件报警下移"), tr("报警控件报警上翻页"), tr("报警控件报警下翻页"), tr("历史报警控件报警上移"),
                tr("历史报警控件报警下移"), tr("历史报警控件报警上翻页"), tr("历史报警控件报警下翻页"),
                tr("历史报警导出")};
    case 13: {
        QStringList names;
        if (project.systemParams)
            for (const QString &name : std::as_const(project.systemParams->languageNames))
                names << name;
        return names;
    }
    case 16:
        return {tr("USB下载"), tr("U盘下载")};
    default:
        return {};
    }
}

void FunctionWdiget::on_combo_Funciton_currentIndexChanged(int index)
{
    // With nothing selected the index is -1, codeAt gives -1 and the sub-operation list is
    // disabled.
    const int code = codeAt(index);
    const bool sub = hasSubOperations(code);
    ui->label_2->setEnabled(sub);
    ui->combo_Type->setEnabled(sub);
    if (!sub)
        return; // the list keeps what it showed
    ui->combo_Type->clear();
    ui->combo_Type->addItems(subOperations(code));
    if (ui->combo_Type->count() > 0)
        ui->combo_Type->setCurrentIndex(0);
}

void FunctionWdiget::loadInfo(const FunctionOperation &operation)
{
    op = operation;
    // A changed selection runs the slot that refills combo_Type, which is why the sub-operation
    // can only be chosen afterwards.
    ui->combo_Funciton->setCurrentIndex(indexOfCode(operation.nFunction));
    DialogKit::selectIndex(ui->combo_Type, operation.nSubOperation);
}

bool FunctionWdiget::savePage()
{
    // A code this list does not know stays as it was loaded rather than becoming -1.
    const int code = codeAt(ui->combo_Funciton->currentIndex());
    if (code >= 0)
        op.nFunction = code;
    // An empty sub-operation list (a project without language names) stores the first
    // sub-operation, never -1, which the panel would take as an index.
    op.nSubOperation = qMax(0, ui->combo_Type->currentIndex());
    return true;
}
