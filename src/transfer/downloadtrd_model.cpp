// The decisions a download takes from the project's model name alone.
#include "transfer/downloadtrd.h"

#include "core/panelmodel.h"

#include <initializer_list>

namespace {

bool modelNameHasAny(const QString &name, std::initializer_list<const char *> tokens)
{
    for (const char *token : tokens) {
        if (name.contains(QLatin1String(token)))
            return true;
    }
    return false;
}

struct ModelRow
{
    std::initializer_list<const char *> tokens;
    std::initializer_list<int> codes;
};

} // namespace

bool downloadTrd::checkModelCode(int panelCode, const QString &mismatchText, bool report)
{
    // The first row whose token the name holds decides; a name no row covers is not compared.
    static const ModelRow newRows[] = {
        {{"RMX035", "035"}, {10, 12, 14}},
        {{"RMX024", "024"}, {18}},
        {{"RMX028", "028"}, {19}},
        {{"RMX032", "032"}, {10}},
        {{"RMX043", "043"}, {11}},
        {{"RMX070", "7.0"}, {15}},
        {{"RMX050H", "5.0H"}, {17}},
        {{"RMX050", "5.0"}, {16}},
    };
    static const ModelRow oldRows[] = {
        {{"VTL035", "035"}, {100, 104, 105}},
        {{"VTL043", "043"}, {110}},
        {{"VTL070", "070", "7.0"}, {115}},
    };
    const QString &name = proj.modelName;
    const ModelRow *begin = newPlatform() ? std::begin(newRows) : std::begin(oldRows);
    const ModelRow *end = newPlatform() ? std::end(newRows) : std::end(oldRows);
    for (const ModelRow *row = begin; row != end; ++row) {
        if (!modelNameHasAny(name, row->tokens))
            continue;
        for (int code : row->codes) {
            if (code == panelCode)
                return false;
        }
        if (report) {
            emit downloadErrInfo(name, panelCode);
            emit information(mismatchText + QString::number(panelCode));
        }
        return true;
    }
    return false;
}

QStringList downloadTrd::driverFileList() const
{
    return DownloadPlan::driverFiles(proj, Usb);
}

int downloadTrd::maxScreensForModel() const
{
    return PanelModel::limits(proj.modelName, proj.hasDataLogs).screens;
}
