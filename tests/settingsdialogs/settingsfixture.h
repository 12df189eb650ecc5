#pragma once
// An open project without a main window, for the settings dialogs: its records, scenes by
// name and kind, and every message box answered and recorded.
#include "common/testenv.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

struct SettingsFixture
{
    TestEnv env;
    Project project;
    QList<VtlDialogs::BoxRequest> boxes;
    int boxAnswer = QMessageBox::Ok;

    SettingsFixture()
    {
        project.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
        project.noProject = false;
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r;
            return boxAnswer;
        });
        // A dialog opened from a dialog (the address keypad) is cancelled unless a test says.
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    }
    ~SettingsFixture() { TestEnv::resetSeams(); }

    SystemSettings &settings() { return *project.systemSettings; }
    SystemParams &params() { return *project.systemParams; }

    VtlDrawScene *addScene(const QString &name, int kind = 0, double w = 800, double h = 480)
    {
        auto *scene = new VtlDrawScene;
        scene->sceneName = name;
        scene->nSceneKind = kind;
        scene->setScreenRect(QRectF(0, 0, w, h));
        project.addScene(scene);
        return scene;
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &b : boxes)
            texts << b.text;
        return texts;
    }
};

// Types into a line edit as the user would: textEdited fires, with the whole new text.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// Every name is a child widget of the dialog.
inline QStringList missingWidgets(const QObject &dialog, const QStringList &names)
{
    QStringList missing;
    for (const QString &name : names)
        if (!dialog.findChild<QWidget *>(name))
            missing << name;
    return missing;
}
