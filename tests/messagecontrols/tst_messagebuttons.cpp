// The message, multi-function, drop-down and moving-track dialogs answered through their own
// OK and Cancel buttons, as the editor runs them for a new control, in both languages: OK
// gives a control of the kind, Cancel none.
#include "messagecontrols/dialogbuttons.h"
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "format/controlpara.h"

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
    DialogButtons::addRows({{"message display", KIND_MESSAGE},
                            {"multi-function button", KIND_MULTIFUNCTION},
                            {"drop-down list", KIND_DROPDOWN},
                            {"moving track", KIND_MOVING_TRACK}});
}

void TestMessageButtons::okAndCancelAreTheDialogsOwnButtons()
{
    PageFixture f;
    ItemDialogs::clear();
    qMessageShow::registerDialogs();
    MFBtnDlg::registerDialogs();
    DropDownListDlg::registerDialogs();
    moveTrackDlg::registerDialogs();
    DialogButtons::check(f.project);
}

VTL_TEST_MAIN(TestMessageButtons)
#include "tst_messagebuttons.moc"
