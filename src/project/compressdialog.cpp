/*
 * Runs the two jobs of the dialog: packing the open project into an archive and unpacking an
 * archive into a project file. The browse buttons just fill the edit fields, and the checks wait
 * for a start button, so typed and chosen paths pass the same tests. A start handler reads its
 * fields, lets preparePath ask its questions, connects the archiver's progress signals for the one
 * blocking call, disconnects them and reports a failed result. The archiver is borrowed, and a
 * null one ends a job before any packing or unpacking.
 */
#include "project/compressdialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>

#include "core/apppaths.h"
#include "core/lastfolder.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "project/projectarchive.h"
#include "ui_compressdialog.h"

namespace {

// Typed paths may use either separator; the studio shows "/" on this system.
int lastSeparator(const QString &path)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger value is the later
    // separator, and -1 comes back when the path has neither. For "C:\a/b.vtr" the indexes are 2
    // and 4, and the result is 4.
    return qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

// Takes no ownership of the archiver; the destructor deletes just the form.
Compress::Compress(ProjectArchiver *archiver, QWidget *parent)
    : QDialog(parent), ui(new Ui_Compress), archiver(archiver)
{
    ui->setupUi(this);
    setWindowTitle(tr("压缩/解压"));
    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(100);
}

Compress::~Compress() { delete ui; }

void Compress::setPackingDisabled(bool disabled) { ui->groupBox->setDisabled(disabled); }

bool Compress::isAcceptedFileName(const QString &path, const QString &suffix)
{
    // Without a separator the index is -1 and mid(0) keeps the whole text. "D:/out/a1.vtr" is
    // tested as "a1.vtr" and passes; ".vtr" fails on its first character and "a1.VTR" on its case.
    const QString name = path.mid(lastSeparator(path) + 1);
    // "*" + suffix as a wildcard, case-sensitive: any text before the suffix.
    return !name.isEmpty() && name.at(0).isLetterOrNumber() && name.endsWith(suffix, Qt::CaseSensitive);
}

void Compress::SetProgress(int value)
{
    // -1 means one step forward, while other values are absolute. QProgressBar ignores a value
    // outside its range, so a step taken at 100 changes nothing.
    ui->progressBar->setValue(value == -1 ? ui->progressBar->value() + 1 : value);
}

// Answers through the reference, so the signal must reach it by a direct call: the emitter reads
// the value as soon as emit returns.
void Compress::SignalGetvalue(int &value) { value = ui->progressBar->value(); }

// Returns an empty string when the user cancels, and the callers then leave their field as it was.
// The remembered folder changes just for a real choice.
QString Compress::choosePath(bool save, const QString &caption, const QString &filter)
{
    // The rows ask before they overwrite (preparePath): the file dialog must not ask first.
    const QString path = save ? VtlDialogs::saveFileName(this, caption, LastFolder::get(), filter, {false, true})
                              : VtlDialogs::openFileName(this, caption, LastFolder::get(), filter);
    if (!path.isEmpty())
        LastFolder::set(LastFolder::folderOf(path));
    return QDir::toNativeSeparators(path);
}

void Compress::on_FilePathBTN_clicked()
{
    const QString path = choosePath(true, tr("选择要存储的位置"),
                                    QStringLiteral("Compressed Files (*") + QStringLiteral(".vtr") + QStringLiteral(" )"));
    if (!path.isEmpty())
        ui->EditFileName->setText(path);
}

void Compress::on_FileNameBTN_2_clicked()
{
    const QString path = choosePath(false, tr("选择要解压的文件"),
                                    QStringLiteral("Compressed File (*") + QStringLiteral(".vtr") + QStringLiteral(" )"));
    if (!path.isEmpty())
        ui->EditFilePath_2->setText(path);
}

void Compress::on_FilePathBTN_2_clicked()
{
    const QString path = choosePath(true, tr("选择要存储的位置"), tr("Smart Device Files (*.sm)"));
    if (!path.isEmpty())
        ui->EditFileName_2->setText(path);
}

// A "是"/"取消" question; closing the box counts as 取消.
bool Compress::askYes(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(tr("是"));
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    box.setEscapeButton(QMessageBox::Cancel);
    return VtlDialogs::execBox(box) == QMessageBox::Yes;
}

// The name, folder and overwrite checks of both rows; false when the user stops.
bool Compress::preparePath(const QString &path, const QString &suffix, const QString &hint)
{
    // The name is checked first, so a refused name never leads to a new folder or an overwrite
    // question.
    if (!isAcceptedFileName(path, suffix)) {
        VtlDialogs::ask(this, QMessageBox::Information, tr("文件名不正确"),
                        tr("请保存为“") + hint + tr("”格式"), QMessageBox::Ok);
        return false;
    }
    const int cut = lastSeparator(path);
    // A cut of -1 (bare name) or 0 (file directly under the root) leaves no folder to check.
    // "D:/new/a.vtr" has its cut at 6 and gives "D:/new".
    const QString folder = cut <= 0 ? QString() : path.left(cut);
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        if (!askYes(tr("路径不存在"), tr("是否创建该路径")))
            return false;
        QDir().mkpath(folder);
    }
    // A yes is just permission: the old file is not touched here, and replacing it is left to the
    // job that follows.
    if (QFileInfo::exists(path) && !askYes(tr("文件已存在"), tr("是否覆盖该文件")))
        return false;
    return true;
}

void Compress::showFailure(const QString &title, const QString &text)
{
    VtlDialogs::ask(this, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void Compress::on_StartCompress_clicked()
{
    // The pictures of the last pack go before anything else, also for an empty path.
    const QString resource = AppPaths::inProgramFolder(ProjectArchive::kExportFolder);
    const QDir resourceDir(resource);
    if (resourceDir.exists()) {
        // Files directly in the folder are taken; subfolders and their contents stay, since the
        // filter does not list them.
        const QFileInfoList files = resourceDir.entryInfoList(QDir::Files);
        for (const QFileInfo &file : files)
            QFile::remove(file.absoluteFilePath());
    }
    const QString path = ui->EditFileName->text();
    if (path.isEmpty() || !preparePath(path, QStringLiteral(".vtr"), QStringLiteral(".vtr")) || !archiver)
        return;
    // These connections last for one pack. If they stayed, a second pack would connect again and a
    // -1 step would move the bar by two.
    connect(archiver, &ProjectArchiver::SignalGetvalue, this, &Compress::SignalGetvalue);
    connect(archiver, &ProjectArchiver::SignalCompressProgress, this, &Compress::SetProgress);
    const ProjectArchive::Result result = archiver->packProject(path);
    disconnect(archiver, nullptr, this, nullptr);
    if (!result.ok)
        showFailure(tr("压缩失败"), result.error);
}

void Compress::on_StartUncompress_clicked()
{
    // Despite the similar names, EditFilePath_2 holds the archive to read and EditFileName_2 the
    // project file to write.
    const QString archive = ui->EditFilePath_2->text();
    const QString project = ui->EditFileName_2->text();
    // The source is tested before the target, so a wrong archive path ends the job before any
    // folder is made for the project. isFile also refuses a folder.
    if (archive.isEmpty() || !QFileInfo(archive).isFile()) {
        VtlDialogs::ask(this, QMessageBox::Information, tr("文件不存在"), tr("请检查路径是否正确"), QMessageBox::Ok);
        return;
    }
    if (project.isEmpty() || !preparePath(project, QStringLiteral(".sm"), QStringLiteral("*.sm")) || !archiver)
        return;
    connect(archiver, &ProjectArchiver::SignalCompressProgress, this, &Compress::SetProgress);
    const ProjectArchive::Result result = archiver->unpackProject(archive, project);
    disconnect(archiver, nullptr, this, nullptr);
    // A failed unpack leaves the bar where it stopped: only a whole unpack shows 100.
    if (result.ok)
        ui->progressBar->setValue(100);
    else
        showFailure(tr("解压失败"), result.error);
}

void Compress::on_close_clicked() { close(); }
