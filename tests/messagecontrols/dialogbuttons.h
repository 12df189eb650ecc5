#pragma once
// A control's dialog run by the editor's registered builder, answered as a user answers it:
// the button that shows "确定" (OK) or "取消" (Cancel) in the dialog's language is clicked, not
// the slot behind it. No such button, or more than one, is the test's failure.
#include "editor/itemdialogs.h"
#include "core/vtldialogs.h"

#include "core/globals.h"
#include "items/qitemgroup.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGraphicsItem>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace DialogButtons {

// The visible buttons of a dialog whose text (without its shortcut mark) is one of texts.
inline QList<QAbstractButton *> labelled(QDialog &dialog, const QStringList &texts)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        if (texts.contains(b->text().remove(QLatin1Char('&'))) && b->isVisibleTo(&dialog))
            out << b;
    return out;
}

struct Outcome
{
    std::unique_ptr<QGraphicsItem> made;
    int buttons = 0;   // the buttons found with the text
    int result = -1;   // the dialog's result after the click
};

// Runs the builder of a kind for a new control, answered by a click on OK or Cancel.
inline Outcome run(int kind, Project &project, bool ok)
{
    Outcome out;
    VtlDialogs::setDialogAnswerer([&out, ok](QDialog &dialog) {
        dialog.show();
        const QList<QAbstractButton *> found = labelled(
            dialog, ok ? QStringList{QStringLiteral("确定"), QStringLiteral("OK"), QStringLiteral("Ok")}
                       : QStringList{QStringLiteral("取消"), QStringLiteral("Cancel")});
        out.buttons = int(found.size());
        if (found.size() == 1)
            found.first()->click();
        out.result = dialog.result();
        dialog.hide();
        return dialog.result();
    });
    if (const ItemDialogs::Builder builder = ItemDialogs::controlDialog(kind))
        out.made.reset(builder(nullptr, project, nullptr));
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    return out;
}

// The rows of a table: each kind in each language, answered OK and Cancel.
inline void addRows(const QList<std::pair<const char *, int>> &kinds)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("ok");
    for (const auto &[name, kind] : kinds)
        for (bool english : {false, true})
            for (bool ok : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(QLatin1String(name), english ? "English" : "Chinese", ok ? "OK" : "Cancel")))
                    << kind << english << ok;
}

// A row of the table, the kind's builder registered by the caller: OK gives a control of
// the kind, Cancel none, each through the one button of its text.
inline void check(Project &project)
{
    QFETCH(int, kind);
    QFETCH(bool, english);
    QFETCH(bool, ok);
    const bool was = englishUi;
    englishUi = english;
    const Outcome out = run(kind, project, ok);
    englishUi = was;
    ItemDialogs::clear();
    QCOMPARE(out.buttons, 1);
    QCOMPARE(out.result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    auto *control = dynamic_cast<QItemGroup *>(out.made.get());
    QCOMPARE(control != nullptr, ok);
    if (ok)
        QCOMPARE(control->kind(), kind);
}

} // namespace DialogButtons
