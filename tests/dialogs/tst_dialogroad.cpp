// The switch, picture display, alarm display, alarm bar and history alarm display dialogs as
// the editor runs them: the tool's dialog gives the control that the click places; a double
// click edits it as one undo step whose undo and redo restore the stream exactly; Cancel
// changes neither the scene, the undo stack nor the modified flag.
#include "common/testenv.h"
#include "common/testmain.h"
#include "editor/editorfixture.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/switch/switchitem.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/itemdialogs.h"
#include "items/itemstream.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray bytesOf(QGraphicsItem *item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(ItemStream::recordCode(item));
    ItemStream::writeItem(out, item);
    return bytes;
}

} // namespace

class TestDialogRoad : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    std::function<void(QDialog &)> fill;
    bool pressOk = true;
    QStringList boxes;
    QTemporaryDir pictures;
    QString pictureFile;

    QGraphicsItem *placed() const
    {
        for (QGraphicsItem *i : f->scene->items(Qt::AscendingOrder))
            if (!i->parentItem() && i->isVisible() && ItemStream::isStreamable(i))
                return i;
        return nullptr;
    }
    QGraphicsItem *create(void (EditorActions::*command)())
    {
        (f->actions.*command)();
        QItemGroup *pending = f->actions.pendingControl();
        if (!pending)
            return nullptr;
        QGraphicsItem *copy = pending->Clone();
        f->actions.setPendingControl(nullptr);
        f->scene->addItem(copy);
        copy->setPos(100, 100);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return copy;
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        auto *params = new SystemParams;
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->nLanguageCount = 2;
        f->project.replaceRecords(params, nullptr, nullptr);
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        boxes.clear();
        fill = nullptr;
        pressOk = true;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        pictureFile = pictures.filePath(QStringLiteral("red.png"));
        image.save(pictureFile);
        HelpRequest::setHandler([](QWidget *, int) {});
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &) { return pictureFile; });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (fill)
                fill(d);
            if (!pressOk)
                return int(QDialog::Rejected);
            if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("m_okBtn")))
                ok->click();
            else if (auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
                box->button(QDialogButtonBox::Ok)->click();
            return d.result();
        });
    }
    void cleanup()
    {
        delete f;
        TestEnv::resetSeams();
        VtlDialogs::setFileAnswerer({});
        HelpRequest::setHandler({});
        ItemDialogs::clear();
        delete env;
    }

    void editUndoRedoAndCancel_data();
    void editUndoRedoAndCancel();
};

void TestDialogRoad::editUndoRedoAndCancel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quintptr>("slot");
    QTest::newRow("switch") << 10 << quintptr(0);
    QTest::newRow("picture display") << 15 << quintptr(1);
    QTest::newRow("alarm display") << 18 << quintptr(2);
    QTest::newRow("alarm bar") << 19 << quintptr(3);
    QTest::newRow("history alarm display") << 20 << quintptr(4);
}

void TestDialogRoad::editUndoRedoAndCancel()
{
    QFETCH(int, kind);
    QFETCH(quintptr, slot);
    using Command = void (EditorActions::*)();
    const Command commands[] = {&EditorActions::createbitbtndlg, &EditorActions::createimage,
                                &EditorActions::createalarmcontroldlg, &EditorActions::createdynalarmbar,
                                &EditorActions::createhisalarm};
    if (kind == 15) {
        fill = [](QDialog &d) {
            if (auto *b = d.findChild<QPushButton *>(QStringLiteral("m_SelectPicpushBtn")))
                b->click();
        };
    }
    QGraphicsItem *item = create(commands[slot]);
    QVERIFY(item);
    QCOMPARE(dynamic_cast<QItemGroup *>(item)->kind(), kind);
    QVERIFY(boxes.isEmpty());
    f->project.undoStack->clear();
    f->project.setSaved(true);

    // Cancel: nothing moves.
    const QByteArray before = bytesOf(item);
    pressOk = false;
    fill = [](QDialog &d) {
        for (auto *spin : d.findChildren<QSpinBox *>())
            spin->setValue(spin->maximum());
    };
    f->actions.SlotItemDBClick(item);
    pressOk = true;
    QCOMPARE(placed(), item);
    QCOMPARE(bytesOf(item), before);
    QCOMPARE(f->project.undoStack->count(), 0);
    QVERIFY(f->project.saved);

    // An edit that changes something every kind stores: the show permission by a bit.
    fill = [](QDialog &d) {
        for (const char *name : {"GroupV", "groupBox_ShowByBit"}) {
            auto *box = d.findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY(box);
            box->setChecked(true);
            QMetaObject::invokeMethod(box, "clicked", Q_ARG(bool, true));
        }
        d.findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("LB5"));
    };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), 1);
    QVERIFY(boxes.isEmpty());
    QGraphicsItem *edited = placed();
    QVERIFY(edited);
    QVERIFY(edited != item);
    QCOMPARE(dynamic_cast<QVisableItem *>(edited)->securityInfo().addrShow.sShowAddr, QStringLiteral("LB5"));
    QCOMPARE(edited->sceneBoundingRect().topLeft(), item->sceneBoundingRect().topLeft());
    const QByteArray after = bytesOf(edited);
    QVERIFY(after != before);
    f->project.undoStack->undo();
    QCOMPARE(bytesOf(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(bytesOf(placed()), after);
}

VTL_TEST_MAIN(TestDialogRoad)
#include "tst_dialogroad.moc"
