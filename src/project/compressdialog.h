#pragma once
#include <QDialog>

class ProjectArchiver;
class Ui_Compress;

// Packs the open project into a ".vtr" archive and unpacks an archive into a project file
// and its pictures, with progress; asks before it makes a folder or overwrites a file.
class Compress : public QDialog
{
    Q_OBJECT
public:
    // A pack from here keeps vector pictures as they are.
    explicit Compress(ProjectArchiver *archiver, QWidget *parent = nullptr);
    ~Compress() override;

    void setPackingDisabled(bool disabled);
    Ui_Compress *form() const { return ui; }

    // The checks of a typed name: "*.vtr" or "*.sm" exactly, first character a letter or digit.
    static bool isAcceptedFileName(const QString &path, const QString &suffix);

public slots:
    void SetProgress(int value);
    void SignalGetvalue(int &value);

private slots:
    void on_FilePathBTN_clicked();
    void on_StartCompress_clicked();
    void on_FileNameBTN_2_clicked();
    void on_FilePathBTN_2_clicked();
    void on_StartUncompress_clicked();
    void on_close_clicked();

private:
    QString choosePath(bool save, const QString &caption, const QString &filter);
    bool askYes(const QString &title, const QString &text);
    bool preparePath(const QString &path, const QString &suffix, const QString &hint);
    void showFailure(const QString &title, const QString &text);

    Ui_Compress *ui;
    ProjectArchiver *archiver;
};
