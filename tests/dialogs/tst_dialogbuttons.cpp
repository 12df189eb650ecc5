// The colour and address buttons of the trend, data group, history, message display, moving
// track and alarm display dialogs, each dialog run as the editor runs it (the dialog of the
// control's kind, answered through the dialog seam), as opened and with every option ticked: a
// chooser left changes nothing; each colour and address chosen, one unlike every other, shows on
// its swatch or in its field alone; OK keeps each, so the dialog opened again on the control shows
// it; a keypad opened on a typed address starts from it; and each choice alone changes the
// control's stream or its picture.
#include "buttonwalk.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "controls/controlfixture.h"
#include "pagefixture.h"

#include "core/helprequest.h"
#include "core/reciperecords.h"
#include "core/vtlfiledialog.h"
#include "controllers/editor/editoractions.h"
#include "editor/itemdialogs.h"
#include "format/controlpara.h"
#include "items/itemstream.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct KindCase
{
    const char *name;
    int kind;
    // Lists set to an entry first, by name and index, as a user picks a source.
    QList<QPair<const char *, int>> choices;
};

const KindCase kindCases[] = {
    {"trend chart", KIND_TREND, {}},
    {"X-Y trend", KIND_XY_CURVE, {}},
    {"data group", KIND_DATA_GROUP, {}},
    // The sample count and the Y axis maximum read from addresses.
    {"data group, counts from addresses", KIND_DATA_GROUP, {{"comboBox_Sample", 1}, {"m_LimitSourcecbBox", 1}}},
    {"history trend", KIND_HISTORY_TREND, {}},
    {"history data", KIND_HISTORY_DATA, {}},
    {"message display", KIND_MESSAGE, {}},
    {"moving track", KIND_MOVING_TRACK, {}},
    {"moving track, range from addresses", KIND_MOVING_TRACK, {{"range_Combox", 1}}},
    {"alarm display", KIND_ALARM, {}},
    {"history alarm display", KIND_ALARM_HISTORY, {}},
};

QByteArray drawnAndStored(QGraphicsItem *item)
{
    QByteArray bytes = ItemBytes::written(item);
    const QImage picture = ControlFixture::render(item);
    bytes.append(reinterpret_cast<const char *>(picture.constBits()), int(picture.sizeInBytes()));
    return bytes;
}

// The project of the page fixture with two data collections of three channels each, for the
// history controls, and every dialog of the editor registered.
struct KindFixture : PageFixture
{
    std::function<void(QDialog &)> step;
    bool pressOk = false;
    int running = 0;

    KindFixture()
    {
        for (int c = 0; c < 2; ++c) {
            HisdatalogProperty collection;
            collection.sHisdatalogName = QStringLiteral("采集%1").arg(c + 1);
            for (int i = 0; i < 3; ++i) {
                HisdatalogData channel;
                channel.sAddrName = QStringLiteral("c%1ch%2").arg(c).arg(i);
                collection.vData.append(channel);
            }
            project.systemSettings->vHisdatalog.append(collection);
        }
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        HelpRequest::setHandler([](QWidget *, int) {});
        VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (running > 0)
                return ButtonWalk::answerNested(d);
            ++running;
            if (step)
                step(d);
            if (pressOk) {
                // The dialog's own OK: a button named so, else its button box's.
                for (const char *name : {"accept", "m_okBtn", "okButton"})
                    if (auto *ok = d.findChild<QPushButton *>(QLatin1String(name)); ok && d.result() != QDialog::Accepted)
                        ok->click();
                if (d.result() != QDialog::Accepted)
                    DialogWalk::press(d, true);
            }
            --running;
            return pressOk ? d.result() : int(QDialog::Rejected);
        });
    }
    ~KindFixture()
    {
        HelpRequest::setHandler({});
        ItemDialogs::clear();
    }

    // The kind's dialog on the item (null: a new control), with the step and then OK or Cancel.
    QGraphicsItem *run(int kind, QGraphicsItem *item, bool ok, const std::function<void(QDialog &)> &s)
    {
        step = s;
        pressOk = ok;
        QGraphicsItem *made = ItemDialogs::controlDialog(kind)(item, project, nullptr);
        step = nullptr;
        return made;
    }
};

} // namespace

class TestDialogButtons : public QObject
{
    Q_OBJECT
private slots:
    void choosersThroughTheirButtons_data();
    void choosersThroughTheirButtons();
};

void TestDialogButtons::choosersThroughTheirButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("everyOption");
    for (int i = 0; i < int(std::size(kindCases)); ++i) {
        QTest::newRow(kindCases[i].name) << i << false;
        QTest::newRow(qPrintable(QString("%1, every option on").arg(kindCases[i].name))) << i << true;
    }
}

void TestDialogButtons::choosersThroughTheirButtons()
{
    QFETCH(int, index);
    QFETCH(bool, everyOption);
    const KindCase &c = kindCases[index];
    const int kind = c.kind;
    KindFixture f;
    const auto prepare = [&c, everyOption](QDialog &d) {
        for (const auto &choice : c.choices) {
            auto *list = d.findChild<QComboBox *>(QLatin1String(choice.first));
            QVERIFY2(list, choice.first);
            list->setCurrentIndex(choice.second);
            emit list->activated(choice.second);
        }
        if (everyOption)
            ButtonWalk::switchOnEvery(d);
    };
    QVector<ButtonWalk::Click> clicks;
    QStringList faults;
    QVERIFY(!f.run(kind, nullptr, false, [&](QDialog &d) {
        prepare(d);
        clicks = ButtonWalk::clickEach(d, ButtonWalk::buttonNames(d), false, 0, false);
        faults = ButtonWalk::cancelFaults(clicks) + ButtonWalk::silentFaults(clicks);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    const QStringList buttons =
        ButtonWalk::opening(clicks, ButtonWalk::Opens::Colour) + ButtonWalk::opening(clicks, ButtonWalk::Opens::Keypad);
    QVERIFY(!buttons.isEmpty());

    std::unique_ptr<QGraphicsItem> made(f.run(kind, nullptr, true, [&](QDialog &d) {
        prepare(d);
        clicks = ButtonWalk::clickEach(d, buttons, true, 0, false);
        faults = ButtonWalk::answerFaults(clicks);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY2(made, qPrintable(f.messages.join("; ")));
    QVERIFY(!f.run(kind, made.get(), false, [&](QDialog &d) {
        faults = ButtonWalk::reopenFaults(d, clicks);
        faults += ButtonWalk::typedFaults(d, clicks, 40, false);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // Each choice alone, from a new control each time.
    const auto build = [&](const QStringList &names) {
        std::unique_ptr<QGraphicsItem> one(f.run(kind, nullptr, true, [&](QDialog &d) {
            prepare(d);
            ButtonWalk::clickEach(d, names, true, 0, false);
        }));
        return one ? drawnAndStored(one.get()) : QByteArray();
    };
    const QByteArray plain = build({});
    QVERIFY(!plain.isEmpty());
    QStringList unreached;
    for (const QString &button : buttons) {
        const QByteArray now = build({button});
        QVERIFY2(!now.isEmpty(), qPrintable(button + ": " + f.messages.join("; ")));
        if (now == plain)
            unreached << button;
    }
    QVERIFY2(unreached.isEmpty(), qPrintable("chosen but kept nowhere: " + unreached.join(", ")));
}

VTL_TEST_MAIN(TestDialogButtons)
#include "tst_dialogbuttons.moc"
