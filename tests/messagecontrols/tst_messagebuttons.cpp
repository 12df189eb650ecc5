// The message, multi-function, drop-down and moving-track dialogs answered through their own
// OK and Cancel buttons, as the editor runs them for a new control, in both languages: OK
// gives a control of the kind, Cancel none.
#include "messagecontrols/dialogbuttons.h"
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "core/globals.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "format/controlpara.h"
#include "items/qitemgroup.h"

#include <QtTest>

class TestMessageButtons : public QObject
{
    Q_OBJECT

private slots:
    void okAndCancelAreTheDialogsOwnButtons_data();
    void okAndCancelAreTheDialogsOwnButtons();
};

void TestMessageButtons::okAndCancelAreTheDialogsOwnButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("ok");
    const std::pair<const char *, int> kinds[] = {{"message display", KIND_MESSAGE},
                                                  {"multi-function button", KIND_MULTIFUNCTION},
                                                  {"drop-down list", KIND_DROPDOWN},
                                                  {"moving track", KIND_MOVING_TRACK}};
    for (const auto &[name, kind] : kinds)
        for (bool english : {false, true})
            for (bool ok : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(QLatin1String(name), english ? "English" : "Chinese", ok ? "OK" : "Cancel")))
                    << kind << english << ok;
}

void TestMessageButtons::okAndCancelAreTheDialogsOwnButtons()
{
    QFETCH(int, kind);
    QFETCH(bool, english);
    QFETCH(bool, ok);
    PageFixture f;
    ItemDialogs::clear();
    qMessageShow::registerDialogs();
    MFBtnDlg::registerDialogs();
    DropDownListDlg::registerDialogs();
    moveTrackDlg::registerDialogs();
    const bool was = englishUi;
    englishUi = english;
    const DialogButtons::Outcome out = DialogButtons::run(kind, f.project, ok);
    englishUi = was;
    ItemDialogs::clear();
    QCOMPARE(out.buttons, 1);
    QCOMPARE(out.result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    auto *control = dynamic_cast<QItemGroup *>(out.made.get());
    QCOMPARE(control != nullptr, ok);
    if (ok)
        QCOMPARE(control->kind(), kind);
}

VTL_TEST_MAIN(TestMessageButtons)
#include "tst_messagebuttons.moc"
