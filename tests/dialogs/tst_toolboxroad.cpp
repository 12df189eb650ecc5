// Every control family's dialog along the user's road in the main window, in Chinese and in
// English: the toolbox button opens the family's dialog, OK and a click on the screen place the
// control; a double click where it is drawn opens the same dialog again on it. Each step is
// checked on its own from a saved project: placing marks the project modified and gives one
// undo step; a Cancel changes neither the control, the undo stack nor the saved flag; an OK
// with an edit marks the project and gives one undo step; the dialog opened once more shows the
// edit. In English the dialogs show no Chinese in their title and tabs.
#include "common/dialogwalk.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "dosingwindow.h"

#include "controls/gifwriter.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/reciperecords.h"
#include "core/vtlfiledialog.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

namespace {

struct Family
{
    const char *button;
    int kind;
    // Clicked in the new control's dialog before OK: the picture it needs.
    QStringList choices;
};

const Family families[] = {
    {"btn_switch", 10, {}},          {"btn_dataDisplay", 12, {}},       {"btn_messageDisplay", 35, {}},
    {"btn_metre", 11, {}},           {"btn_trend", 113, {}},            {"btn_XYtrend", 40, {}},
    {"btn_dataGroup", 14, {}},       {"btn_HisTrend", 47, {}},          {"btn_hisdataDisplay", 32, {}},
    {"btn_alarmDisplay", 18, {}},    {"btn_hisalarmDisplay", 20, {}},   {"btn_alarmbar", 19, {}},
    {"btn_picture", 15, {"m_SelectPicpushBtn"}}, {"btn_gif", 34, {"m_pathbtn"}}, {"btn_moveTrack", 50, {}},
    {"btn_droplist", 39, {}},        {"btn_MF", 38, {}},                {"btn_text", 28, {}},
    {"btn_flow", 21, {}},            {"btn_table", 36, {}},             {"btn_scale", 31, {}},
};

// Widgets an edit leaves alone: the kind choices, the macro ticks that OK refuses without a
// compiled macro, and the state and language the texts are edited in (the editor's choice).
const QStringList kLeave{"check_macro_down", "group_macro", "radio_bit", "radio_word", "radio_scene",
                         "radio_function", "radio_Mstate", "radio_indicator", "m_CommonButton_2", "m_MeterButton_2",
                         "m_DonutBtn", "m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn", "lanCombox",
                         "spin_StatusIndex", "m_SingleradioBtn", "m_MutilradioBtn"};

// Where the controls are clicked: beside the middle, off the middle column line of the table
// controls, which a press grabs for a drag.
const QPointF kOffLine(5, 5);

QStringList chineseIn(QDialog &d)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList texts{d.windowTitle()};
    for (QTabWidget *tabs : d.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts.filter(han);
}

// The dialog's own OK: a button named so, else its button box's.
void pressOk(QDialog &d)
{
    for (const char *name : {"accept", "m_okBtn", "okButton"})
        if (auto *ok = d.findChild<QPushButton *>(QLatin1String(name)); ok && d.result() != QDialog::Accepted)
            ok->click();
    if (d.result() != QDialog::Accepted)
        DialogWalk::press(d, true);
}

} // namespace

class TestToolboxRoad : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        TestEnv::resetSeams();
        HelpRequest::setHandler({});
        QCoreApplication::removeTranslator(&english);
    }
    void everyFamilyFromItsButton_data();
    void everyFamilyFromItsButton();

private:
    QTranslator english;
};

void TestToolboxRoad::everyFamilyFromItsButton_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TestToolboxRoad::everyFamilyFromItsButton()
{
    QFETCH(bool, inEnglish);
    if (inEnglish) {
        QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&english);
    }
    DosingWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    if (inEnglish)
        f.w.ui->action_english->trigger();
    for (int c = 0; c < 2; ++c) {
        HisdatalogProperty collection;
        collection.sHisdatalogName = QStringLiteral("采集%1").arg(c + 1);
        collection.vData.resize(2 + c);
        f.settings.vHisdatalog.append(collection);
    }
    QTemporaryDir pictures;
    QImage still(8, 6, QImage::Format_RGB32);
    still.fill(Qt::darkCyan);
    QVERIFY(still.save(pictures.filePath("still.png")));
    GifWriter::writeGif(pictures.filePath("moving.gif"), 3, 12, 10);
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        return pictures.filePath(r.filter.contains("gif") ? "moving.gif" : "still.png");
    });
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    HelpRequest::setHandler([](QWidget *, int) {});

    std::function<int(QDialog &)> answer;
    QStringList opened;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        opened << QString::fromLatin1(d.metaObject()->className());
        return answer ? answer(d) : int(QDialog::Rejected);
    });

    VtlDrawScene *home = f.scene(QStringLiteral("加药"));
    QStringList faults;
    for (const Family &family : families) {
        const QString name = family.button;
        const auto fault = [&](const QString &what) { faults << name + ": " + what; };
        f.showScreen(home);
        f.p.setSaved(true);
        const int steps = f.p.undoStack->count();
        QStringList english;
        answer = [&](QDialog &d) {
            english += chineseIn(d);
            for (const QString &choice : family.choices)
                DialogWalk::choose(d, choice);
            pressOk(d);
            return d.result();
        };
        opened.clear();
        auto *button = f.w.findChild<QPushButton *>(name);
        if (!button) {
            fault("no toolbox button");
            continue;
        }
        const QList<QGraphicsItem *> before = home->items();
        button->click();
        QItemGroup *pending = f.w.editorActions->pendingControl();
        if (opened.size() != 1 || !pending) {
            fault(QString("the button opened [%1] and left %2").arg(opened.join(", ")).arg(pending ? "a control" : "none"));
            continue;
        }
        const QString dialogClass = opened.first();
        f.clickAt({40, 40});
        QGraphicsItem *placed = nullptr;
        for (QGraphicsItem *i : home->items())
            if (!i->parentItem() && !before.contains(i) && ItemStream::isStreamable(i))
                placed = i;
        auto *group = dynamic_cast<QItemGroup *>(placed);
        if (!group || group->kind() != family.kind) {
            fault(QString("no control of kind %1 placed").arg(family.kind));
            continue;
        }
        if (f.p.saved)
            fault("placing left the project saved");
        if (f.p.undoStack->count() != steps + 1)
            fault(QString("placing gave %1 undo steps").arg(f.p.undoStack->count() - steps));

        // Opened on the control and cancelled.
        // Selected first: a picture's first selection fits it to its box.
        f.clickAt(placed->sceneBoundingRect().center() + kOffLine);
        f.p.setSaved(true);
        const QByteArray stored = ItemBytes::written(placed);
        QMap<QString, QString> shown;
        answer = [&](QDialog &d) {
            english += chineseIn(d);
            shown = DialogWalk::shownValues(d);
            DialogWalk::setEveryWidget(d, kLeave, 1);
            return int(QDialog::Rejected);
        };
        opened.clear();
        f.doubleClick(home, placed, kOffLine);
        if (opened != QStringList{dialogClass})
            fault(QString("the double click opened [%1], not %2").arg(opened.join(", "), dialogClass));
        if (!f.p.saved)
            fault("a Cancel marked the project modified");
        if (f.p.undoStack->count() != steps + 1)
            fault("a Cancel gave an undo step");
        if (ItemBytes::written(placed) != stored)
            fault("a Cancel changed the control");

        // An edit, the first widget of the walk, kept by OK.
        QString edited;
        QString value;
        answer = [&](QDialog &d) {
            const QStringList set = DialogWalk::setEveryWidget(d, kLeave, 1);
            edited = set.value(0);
            value = DialogWalk::shownValues(d).value(edited);
            pressOk(d);
            return d.result();
        };
        f.doubleClick(home, placed, kOffLine);
        if (edited.isEmpty() || value == shown.value(edited))
            fault("the walk found nothing to edit");
        if (f.p.saved)
            fault("an OK with an edit left the project saved");
        if (f.p.undoStack->count() != steps + 2)
            fault(QString("an OK with an edit gave %1 undo steps").arg(f.p.undoStack->count() - steps - 1));
        QGraphicsItem *now = nullptr;
        for (QGraphicsItem *i : home->items())
            if (!i->parentItem() && !before.contains(i) && ItemStream::isStreamable(i))
                now = i;
        if (!now) {
            fault("the edited control is gone");
            continue;
        }
        QString reopened;
        answer = [&](QDialog &d) {
            reopened = DialogWalk::shownValues(d).value(edited);
            return int(QDialog::Rejected);
        };
        f.doubleClick(home, now, kOffLine);
        if (reopened != value)
            fault(QString("%1 set to %2, shows %3 when opened again").arg(edited, value, reopened));
        if (inEnglish && !english.isEmpty())
            fault("Chinese in English: " + english.join(", "));
        // The next family on a clear screen.
        for (QGraphicsItem *i : home->items())
            if (!i->parentItem() && !before.contains(i)) {
                home->removeItem(i);
                delete i;
            }
        f.p.undoStack->clear();
    }
    answer = nullptr;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

VTL_TEST_MAIN(TestToolboxRoad)
#include "tst_toolboxroad.moc"
