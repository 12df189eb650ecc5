#pragma once
#include "core/globals.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class Project;
class QIODevice;
class QWidget;
class QGraphicsItem;
class VtlDrawScene;

// The project file "*.sm": written whole into memory and then through the one safe write,
// read block by block into fresh records that replace the project's content only when every
// block was read. Works on any Project, with or without a window; a save's boxes go to the
// GUI thread, over the parent given, while a read hands its failure back to the caller.
class ProjectFile
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    static constexpr int kMaxMacros = 100;

    // What a read ended with. The failure's box (title, text, icon) is finished here, in the
    // interface's language, for the caller to show; a refused password has none, the user
    // having said no already.
    struct ReadResult
    {
        enum class Failure { None, CannotOpen, Damaged, NewerVersion, UnknownModel, BadSceneCount, PasswordRefused };
        Failure failure = Failure::None;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;

        operator bool() const { return failure == Failure::None; }
        bool hasBox() const { return !text.isEmpty(); }
    };

    // Answers a protected file's password question; false when the user does not give it.
    using PasswordCheck = std::function<bool(const QString &password)>;
    // Called with each screen of the list as soon as it is read, while its items are fresh in
    // memory (a walk over them later meets each one cold). The screen is not the project's
    // yet, and goes with the rest when a later block fails. numbered: the screen's items that
    // hold an ID once the whole file is read (an ID may be given only then); no other item of
    // the screen holds one.
    using ScreenRead = std::function<void(VtlDrawScene *screen, const QList<QGraphicsItem *> &numbered)>;

    // The bytes of the project file as write() stores them; an older version writes what that
    // version's readers expect (the studio itself always saves the current one).
    static QByteArray bytes(Project &project, int flag, int version = kProjectVersion);
    // The same bytes written to device; false when the stream failed.
    static bool writeTo(QIODevice &device, Project &project, int flag, int version = kProjectVersion);
    // Writes the whole project; a non-zero flag also marks it saved. False, with the old file
    // untouched and a box shown, when the file could not be written completely.
    static bool write(Project &project, const QString &fileName, int flag, QWidget *parent = nullptr);
    // Reads a project file into fresh records and adopts them only when the whole file was
    // read: the old content goes, reset() is said and each scene is added through the project.
    // Without a password check the password dialog asks over parent; nothing else is shown.
    static ReadResult read(Project &project, const QString &fileName, QWidget *parent = nullptr,
                     const PasswordCheck &passwordAccepted = {}, const ScreenRead &screenRead = {});
};
