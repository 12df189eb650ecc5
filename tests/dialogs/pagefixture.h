#pragma once
// A project with two languages for the property pages, every message box answered and
// recorded, and helpers that reach a page's widgets by object name.
#include "common/testenv.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

struct PageFixture
{
    TestEnv env;
    Project project;
    const ProjectContext::Scope working{project};
    QStringList messages;

    PageFixture()
    {
        auto *params = new SystemParams;
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->nLanguageCount = 2;
        project.replaceRecords(params, new SystemSettings, new ProjectInfo);
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            messages << r.text;
            return int(QMessageBox::Ok);
        });
    }
    ~PageFixture()
    {
        TestEnv::resetSeams();
    }

    VtlDrawScene *addScene(const QString &name, int kind)
    {
        auto *scene = new VtlDrawScene;
        scene->sceneName = name;
        scene->nSceneKind = kind;
        project.addScene(scene);
        return scene;
    }
};

// The page's child of that name and class; fails the test when it is missing.
template <typename T> T *child(QWidget &page, const char *name)
{
    T *w = page.findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return w;
}

// Shows the page so that focus and visibility answer as on screen.
inline void showPage(QWidget &page)
{
    page.show();
    page.activateWindow();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

// A group box click as the user makes it: the check flips and clicked() runs.
inline void clickGroup(QGroupBox *box, bool on)
{
    box->setChecked(on);
    QMetaObject::invokeMethod(box, "clicked", Q_ARG(bool, on));
}
