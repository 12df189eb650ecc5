/*
 * Runs the system property dialog against a project and checks what OK, Cancel and a refused OK
 * leave behind. A fixture writes a small model catalogue, loads it and puts the project on the
 * 480*272 model with matching parameters. Tests prepare scenes and settings before they build the
 * dialog, which fills its fields from the project. Accepting another model or direction rescales
 * the scenes, and the results are measured against worked factors. The scenes learn the model
 * through a host that is detached again before it is destroyed.
 */
#include "settingsdialogs/settingsfixture.h"
#include "common/testmain.h"

#include "core/modelcatalogue.h"
#include "dialogs/settings/relayout.h"
#include "dialogs/settings/settingsdialogs.h"
#include "dialogs/settings/systempropertydialog.h"
#include "editor/scenehost.h"
#include "items/qrectitem.h"
#include "ui_systempropertydialog.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QtTest>

namespace {

// The third entry separates its size with an x instead of a star, so parsePixels() refuses it;
// unusableModelRefused() selects that one. The second entry has a USB element, which
// relayout43To70() sees again as the text USB device.
const char kModels[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<VTLModel>
  <Model name="VTL043"><Inch>4.3</Inch><Pixels>480*272</Pixels><Colors>65536</Colors></Model>
  <Model name="VTL070"><Inch>7.0</Inch><Pixels>800*480</Pixels><Colors>65536</Colors><USB>true</USB></Model>
  <Model name="VTL070X"><Inch>7.0</Inch><Pixels>800x480</Pixels><Colors>65536</Colors></Model>
</VTLModel>
)";

// The keyboards take their size from the project's model, which the scene asks its host.
struct ModelHost : SceneHost
{
    Project *project = nullptr;
    QString modelName() const override { return project->projectInfo->sModelName; }
    QList<QGraphicsItem *> fitted;
    void fitItemPictures(QGraphicsItem *item) override { fitted << item; }
};

// The host is a member here and the project belongs to the base class, so the host is destroyed
// first. That is why the destructor detaches it from the project.
struct ModelFixture : SettingsFixture
{
    ModelHost host;
    ModelFixture()
    {
        QFile file(env.path("models.xml"));
        file.open(QIODevice::WriteOnly);
        file.write(kModels);
        file.close();
        // The catalogue is shared by the whole process, so it is reset before loading to keep
        // models from earlier tests out of this one.
        ModelCatalogue::instance().resetForTest();
        ModelCatalogue::instance().loadSeriesFile("models.xml");
        host.project = &project;
        project.setSceneHost(&host);
        // The model name lives in both the parameters and the project info, and the two are kept
        // equal; the host answers from the project info.
        params().sModelName = project.projectInfo->sModelName = "VTL043";
        params().nOrientation = 1;
        params().nScreenWidth = 480;
        params().nScreenHeight = 272;
        project.projectInfo->sOrientationText = "水平";
    }
    ~ModelFixture()
    {
        project.setSceneHost(nullptr);
        ModelCatalogue::instance().resetForTest();
    }
};

// The item's own rectangle starts at 0,0 and its position carries the top left corner, so r is
// where it lies in the scene. The scene owns the item.
QRectItem *addRect(VtlDrawScene *scene, const QRectF &r)
{
    auto *item = new QRectItem(QRectF(0, 0, r.width(), r.height()), nullptr);
    scene->addItem(item);
    item->setPos(r.topLeft());
    return item;
}

// Each of the four values may differ by less than 0.6, which leaves room for rounded expectations
// such as 47.65 for 27 * 480 / 272 = 47.647.
bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 0.6 && qAbs(a.y() - b.y()) < 0.6 && qAbs(a.width() - b.width()) < 0.6
           && qAbs(a.height() - b.height()) < 0.6;
}

} // namespace

class TestSystemProperty : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { TestEnv::resetSeams(); }
    void fieldsByName();
    void editsAndCancel();
    void screensOffered();
    void relayout43To70();
    void directionOnly();
    void unusableModelRefused();
    void passwordBeyondTheCompileRefused();
    void parsePixels_data();
    void parsePixels();
};

void TestSystemProperty::fieldsByName()
{
    ModelFixture f;
    SystemPropertyDialog d(f.project);
    QCOMPARE(missingWidgets(d, {"comboBox", "nDisplayMode", "sFirstScene", "nScreensaver", "nFlickFqc", "bAlarmVoice",
                                "bTouchVoice", "bScreensaver", "sScreensaver", "bUploadPWD", "sUploadPWD", "sUser1PWD",
                                "sUser8PWD", "nDefautUser", "bHighLevelPWD", "fHighLevelPWD", "bNeedUpLoad", "bOperate",
                                "sHighLevelPWD"}),
             QStringList());
    Ui::SystemPropertyDialog *ui = d.form();
    QCOMPARE(ui->comboBox->currentText(), QString("VTL043"));
    QCOMPARE(ui->sUser3PWD->echoMode(), QLineEdit::Password);
    QCOMPARE(ui->sUploadPWD->echoMode(), QLineEdit::Password);
    QCOMPARE(ui->sUser3PWD->maxLength(), 21);
    // Both fields start disabled because their check boxes are off in new settings;
    // editsAndCancel() ticks the boxes and sees them enabled.
    QVERIFY(!ui->fHighLevelPWD->isEnabled() && !ui->sUploadPWD->isEnabled());
}

void TestSystemProperty::editsAndCancel()
{
    ModelFixture f;
    SystemSettings &s = f.settings();
    s.nFlickFqc = 99;            // out of range: comes back clamped
    // The copy holds the unclamped 99, so the comparison after Cancel also catches a clamped value
    // written back too early.
    const SystemSettings before = s;
    {
        SystemPropertyDialog d(f.project);
        d.form()->nScreensaver->setValue(30);
        d.form()->bAlarmVoice->setChecked(true);
        d.reject();
    }
    QVERIFY(s == before);
    SystemPropertyDialog d(f.project);
    Ui::SystemPropertyDialog *ui = d.form();
    struct { QWidget *w; QVariant v; } edits[] = {
        {ui->nScreensaver, 30}, {ui->nDefautUser, 8}, {ui->bAlarmVoice, true}, {ui->bTouchVoice, false},
        {ui->bHighLevelPWD, true}, {ui->bOperate, true}, {ui->sHighLevelPWD, "123"}, {ui->sUser2PWD, "4711"},
        {ui->bUploadPWD, true}, {ui->sUploadPWD, "up load"}};
    // The widget's class decides how the value is applied. A widget of another class would be
    // passed over silently, so a new kind of row needs its own branch.
    for (const auto &e : edits) {
        if (auto *spin = qobject_cast<QSpinBox *>(e.w))
            spin->setValue(e.v.toInt());
        else if (auto *box = qobject_cast<QCheckBox *>(e.w))
            box->setChecked(e.v.toBool());
        else if (auto *edit = qobject_cast<QLineEdit *>(e.w))
            edit->setText(e.v.toString());
    }
    QVERIFY(ui->fHighLevelPWD->isEnabled() && ui->sUploadPWD->isEnabled());
    d.accept();
    QCOMPARE(s.nScreensaver, 30);
    QCOMPARE(s.nFlickFqc, 50);
    QCOMPARE(s.nDefautUser, 8);
    QVERIFY(s.bAlarmVoice && !s.bTouchVoice && s.bHighLevelPWD && s.bOperate && s.bUploadPWD);
    QCOMPARE(s.sHighLevelPWD, QString("123"));
    QCOMPARE(s.vUserPWD.at(1), QString("4711"));
    QCOMPARE(s.sUploadPWD, QString("up load"));
    QCOMPARE(f.params().nOrientation, 1);
    QCOMPARE(f.project.projectInfo->sOrientationText, QString("水平"));
    // Digits only in the level passwords.
    int pos = 0;
    QString text = "12a";
    QCOMPARE(ui->sUser1PWD->validator()->validate(text, pos), QValidator::Invalid);
}

void TestSystemProperty::screensOffered()
{
    ModelFixture f;
    f.addScene("Main");
    f.addScene("Popup", 1);
    f.addScene("Saver");
    f.addScene("Saver");
    // No scene has this name, so the box falls back to index 0 and OK stores Main in place of
    // Gone.
    f.settings().sFirstScene = "Gone";
    f.settings().sScreensaver = "Saver";
    SystemPropertyDialog d(f.project);
    Ui::SystemPropertyDialog *ui = d.form();
    // Popup is of kind 1 and left out, which leaves Main, Saver, Saver at indexes 0, 1 and 2.
    QCOMPARE(ui->sFirstScene->count(), 3);          // screens only
    QCOMPARE(ui->sFirstScene->currentIndex(), 0);
    QCOMPARE(ui->sScreensaver->currentIndex(), 2);  // the later of two equal names
    d.accept();
    QCOMPARE(f.settings().sFirstScene, QString("Main"));
}

void TestSystemProperty::relayout43To70()
{
    ModelFixture f;
    VtlDrawScene *screen = f.addScene("Main", 0, 480, 272);
    QRectItem *rect = addRect(screen, QRectF(240, 136, 48, 27));
    // Already beyond the 480 wide screen: scaled alone, its right edge would go from 800 to 800 *
    // 800 / 480 = 1333.3.
    QRectItem *edge = addRect(screen, QRectF(700, 100, 100, 50));
    edge->setFlag(QGraphicsItem::ItemIsMovable, false);
    VtlDrawScene *window = f.addScene("Win", 1, 240, 136);
    QRectItem *inWindow = addRect(window, QRectF(24, 13.6, 96, 54.4));
    VtlDrawScene *keyboard = f.addScene("Keys", 2, 260, 180);
    QRectItem *key = addRect(keyboard, QRectF(26, 18, 52, 36));
    QLineEdit resolution;
    f.project.services.showResolution = [&resolution](const QString &text) { resolution.setText(text); };

    SystemPropertyDialog d(f.project);
    d.form()->comboBox->setCurrentText("VTL070");
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.params().sModelName, QString("VTL070"));
    QCOMPARE(f.project.projectInfo->sModelName, QString("VTL070"));
    QCOMPARE(f.params().nScreenWidth, 800);
    QCOMPARE(f.params().nScreenHeight, 480);
    QCOMPARE(f.params().sResolutionText, QString("800*480"));
    QCOMPARE(f.params().sUsbText, QString("USB device"));
    QCOMPARE(resolution.text(), QString("800*480"));
    // 480*272 to 800*480: x by 800/480, y by 480/272.
    QVERIFY2(near(rect->sceneBoundingRect(), QRectF(400, 240, 80, 47.65)), qPrintable(QString("%1 %2 %3 %4").arg(rect->sceneBoundingRect().x()).arg(rect->sceneBoundingRect().y()).arg(rect->sceneBoundingRect().width()).arg(rect->sceneBoundingRect().height())));
    QCOMPARE(screen->sceneRect(), QRectF(0, 0, 800, 480));
    // Pushed back so that its right edge lies at 1174; still locked.
    QVERIFY(qAbs(edge->sceneBoundingRect().right() - 1174) < 0.6);
    QVERIFY(!(edge->flags() & QGraphicsItem::ItemIsMovable));
    // A window keeps its proportion to the screen.
    QCOMPARE(window->sceneRect(), QRectF(0, 0, 400, 240));
    QVERIFY(near(inWindow->sceneBoundingRect(), QRectF(40, 24, 160, 96)));
    // A keyboard takes the 7" keyboard size, scaled by it alone.
    QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, 320, 230));
    // The factors are 320/260 across and 230/180 down: 26 becomes 32, 18 becomes 23, 52 becomes 64
    // and 36 becomes 46.
    QVERIFY(near(key->sceneBoundingRect(), QRectF(32, 23, 64, 46)));
    // The moved items of screens and windows have their pictures fitted by their scene's host.
    for (QGraphicsItem *item : QList<QGraphicsItem *>{rect, edge, inWindow})
        QVERIFY(f.host.fitted.contains(item));
}

// With the model unchanged, the direction alone swaps width and height. Items are scaled into the
// new shape, not turned: x by 480/800 and y by 800/480, so 600,100 goes to 360,166.67 and a size
// of 100 by 60 becomes 60 by 100.
void TestSystemProperty::directionOnly()
{
    ModelFixture f;
    f.params().sModelName = f.project.projectInfo->sModelName = "VTL070";
    f.params().nScreenWidth = 800;
    f.params().nScreenHeight = 480;
    VtlDrawScene *screen = f.addScene("Main", 0, 800, 480);
    QRectItem *rect = addRect(screen, QRectF(600, 100, 100, 60));
    SystemPropertyDialog d(f.project);
    d.form()->nDisplayMode->setCurrentIndex(1);
    d.accept();
    QCOMPARE(f.params().nOrientation, 2);
    QCOMPARE(f.project.projectInfo->sOrientationText, QString("垂直"));
    QCOMPARE(screen->sceneRect(), QRectF(0, 0, 480, 800));
    QVERIFY(near(rect->sceneBoundingRect(), QRectF(360, 166.67, 60, 100)));
}

void TestSystemProperty::unusableModelRefused()
{
    ModelFixture f;
    VtlDrawScene *screen = f.addScene("Main", 0, 480, 272);
    QRectItem *rect = addRect(screen, QRectF(10, 10, 20, 20));
    const SystemParams before = f.params();
    SystemPropertyDialog d(f.project);
    d.form()->comboBox->setCurrentText("VTL070X");
    d.accept();
    QVERIFY(d.result() != QDialog::Accepted);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.boxes.first().text.contains("800x480"));
    QVERIFY(f.params() == before);
    // Compared exactly, because a refusal must come before any item is touched; scaling there and
    // back could leave rounding.
    QCOMPARE(rect->sceneBoundingRect(), QRectF(10, 10, 20, 20));
}

// A password the compile could not take as a 32-bit number is refused by the dialog's OK,
// with the reason; the largest one the compile takes is kept.
void TestSystemProperty::passwordBeyondTheCompileRefused()
{
    ModelFixture f;
    f.addScene("Main", 0, 480, 272);
    for (const char *field : {"sUser3PWD", "sHighLevelPWD"}) {
        // 2147483648 is one past the largest signed 32-bit number, and the 21 digits fill the
        // field's maximum length. The value that fits comes last, since it stays in the settings
        // that the next dialog opens with.
        for (const QString &typed : {QStringLiteral("2147483648"), QStringLiteral("123456789012345678901"),
                                     QStringLiteral("2147483647")}) {
            f.boxes.clear();
            SystemPropertyDialog d(f.project);
            d.show();
            auto *edit = d.findChild<QLineEdit *>(field);
            QVERIFY(edit);
            // The level password is disabled until its box is ticked. A refused round stores
            // nothing, so the next dialog starts with the box off again.
            if (!edit->isEnabled())
                d.findChild<QCheckBox *>("bHighLevelPWD")->click();
            QVERIFY(edit->isEnabled());
            edit->clear();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, typed);
            // Typed keys pass the validator and the length limit, unlike setText(), so this proves
            // that the field lets the number in and that the refusal comes from OK.
            QCOMPARE(edit->text(), typed);
            d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            const bool fits = typed == QStringLiteral("2147483647");
            QCOMPARE(d.result() == QDialog::Accepted, fits);
            QCOMPARE(f.boxes.size(), fits ? 0 : 1);
            const QString stored = QString(field) == "sHighLevelPWD" ? f.project.systemSettings->sHighLevelPWD
                                                                      : f.project.systemSettings->vUserPWD.value(2);
            QCOMPARE(stored == typed, fits);
            if (!fits)
                QVERIFY(f.boxes.first().text.contains("2147483647"));
        }
    }
}

void TestSystemProperty::parsePixels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "800*480" << true;
    QTest::newRow("no star") << "800x480" << false;
    QTest::newRow("zero part") << "800*0" << false;
    QTest::newRow("empty part") << "*480" << false;
}

void TestSystemProperty::parsePixels()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    int w = 0, h = 0;
    QCOMPARE(SettingsRelayout::parsePixels(text, &w, &h), ok);
    if (ok)
        QVERIFY(w == 800 && h == 480);
}

VTL_TEST_MAIN(TestSystemProperty)
#include "tst_systemproperty.moc"
