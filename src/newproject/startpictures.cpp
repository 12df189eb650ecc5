#include "newproject/startpictures.h"

#include "core/apppaths.h"

#include <QFileDialog>
#include <QStringList>

namespace StartPictures {

QString defaultPictureFor(const QString &modelName)
{
    // The first rule a token of which the name holds wins: "050H" is a 7-inch class panel.
    struct Rule
    {
        QStringList tokens;
        const char *file;
    };
    static const Rule rules[] = {
        {{QStringLiteral("035"), QStringLiteral("3.5")}, "VantrelStudiostart_320X240.jpg"},
        {{QStringLiteral("050H")}, "VantrelStudiostart_800X480.jpg"},
        {{QStringLiteral("043"), QStringLiteral("050"), QStringLiteral("4.3")}, "VantrelStudiostart_480X272.jpg"},
        {{QStringLiteral("070"), QStringLiteral("7.0"), QStringLiteral("Q7102")}, "VantrelStudiostart_800X480.jpg"},
    };
    for (const Rule &rule : rules) {
        for (const QString &token : rule.tokens) {
            if (modelName.contains(token))
                return QLatin1String(rule.file);
        }
    }
    return QString();
}

namespace {
FileChooser g_chooser;
}

void setFileChooser(FileChooser chooser) { g_chooser = std::move(chooser); }

QString choosePicture(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (g_chooser)
        return g_chooser(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString externFolder() { return AppPaths::inProgramFolder(QStringLiteral("extern")) + QLatin1Char('/'); }

} // namespace StartPictures
