// The data display dialog as the editor runs it: a number input built from its pages
// compiles to the record the runtime reads (offsets written as numbers), editing it gives one
// undo step whose undo and redo restore the stream exactly, Cancel and a refused OK change
// nothing, and a bad address stays silent while typing.
#include "common/testenv.h"
#include "editor/editorfixture.h"

#include "controls/controlcontext.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "editor/itemdialogs.h"
#include "items/itemstream.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtEndian>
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

int i16(const QByteArray &b, int o) { return qint16(qFromLittleEndian<quint16>(b.constData() + o)); }
double f64(const QByteArray &b, int o)
{
    double v;
    memcpy(&v, b.constData() + o, 8);
    return v;
}

} // namespace

class TestDataDialogs : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    std::function<void(QValueDlg &)> fill;
    bool pressOk = true;
    QStringList boxes;
    int dialogResult = -1;

    QGraphicsItem *placed() const
    {
        for (QGraphicsItem *i : f->scene->items(Qt::AscendingOrder))
            if (!i->parentItem() && i->isVisible() && ItemStream::isStreamable(i))
                return i;
        return nullptr;
    }
    QGraphicsItem *create()
    {
        f->actions.createvalue();
        QItemGroup *pending = f->actions.pendingControl();
        if (!pending)
            return nullptr;
        QGraphicsItem *copy = pending->Clone();
        f->actions.setPendingControl(nullptr);
        f->scene->addItem(copy);
        copy->setPos(100, 100);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return copy;
    }
    static void numberInput(QValueDlg &d)
    {
        QValueBaseDlg *b = d.basePage();
        b->modeCombo->setCurrentIndex(0);
        b->monitorEdit->setText("LW100");
        b->allowInputCheck->setChecked(true);
        b->inputMinEdit->setText("0");
        b->inputMaxEdit->setText("100");
        d.formatPage()->digitsSpin->setValue(5);
        d.formatPage()->decimalsSpin->setValue(2);
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        auto *params = new SystemParams;
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->sSizeText = QStringLiteral("4.3");
        f->project.replaceRecords(params, nullptr, nullptr);
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        boxes.clear();
        fill = nullptr;
        pressOk = true;
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            auto *v = qobject_cast<QValueDlg *>(&d);
            if (v && fill)
                fill(*v);
            if (!pressOk)
                return int(QDialog::Rejected);
            if (auto *b = d.findChild<QPushButton *>(QLatin1String("m_okBtn")))
                b->click();
            dialogResult = d.result();
            return d.result();
        });
    }
    void cleanup()
    {
        delete f;
        TestEnv::resetSeams();
        ItemDialogs::clear();
        delete env;
    }

    void numberInputCompiles();
    void editUndoRedoAndCancel();
    void badAddressSilentUntilOk();
    void pageSignalsFire();
};

void TestDataDialogs::numberInputCompiles()
{
    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->kind(), 12);
    QCOMPARE(d->numeric.sMonitorAddr, QStringLiteral("LW100"));
    LocalControlContext context;
    ControlContext::install(&context);
    const QByteArray r = d->compileRecord(0);
    ControlContext::install(nullptr);
    QCOMPARE(r.size(), 640);
    QCOMPARE(int(quint8(r.at(165))), 1);    // input allowed
    QCOMPARE(int(quint8(r.at(168))), 1);    // written to the monitored word
    QCOMPARE(i16(r, 184), 5);               // digits
    QCOMPARE(i16(r, 186), 2);               // decimals
    QCOMPARE(i16(r, 188), 0);               // 16-bit signed
    QCOMPARE(f64(r, 244), 100.0);           // input maximum
    QCOMPARE(f64(r, 252), 0.0);             // input minimum
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::editUndoRedoAndCancel()
{
    fill = numberInput;
    QGraphicsItem *item = create();
    QVERIFY(item);
    const QByteArray before = bytesOf(item);
    const QRectF where = item->sceneBoundingRect();

    pressOk = false;
    f->actions.SlotItemDBClick(item);
    QCOMPARE(placed(), item);
    QCOMPARE(bytesOf(item), before);
    pressOk = true;

    const int steps = f->project.undoStack->count();
    fill = [](QValueDlg &d) { d.formatPage()->decimalsSpin->setValue(1); };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(int(edited->numeric.nDecimals), 1);
    QCOMPARE(edited->sceneBoundingRect(), where);
    const QByteArray after = bytesOf(edited);
    f->project.undoStack->undo();
    QCOMPARE(bytesOf(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(bytesOf(placed()), after);
}

void TestDataDialogs::badAddressSilentUntilOk()
{
    fill = [](QValueDlg &d) {
        for (const char *t : {"L", "LW", "LWx", "QQ12"})
            d.basePage()->monitorEdit->setText(QLatin1String(t));
    };
    f->actions.createvalue();
    QVERIFY(!f->actions.pendingControl());
    // Only the OK press speaks, once, naming the field.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("监视地址")));
    QCOMPARE(f->project.undoStack->count(), 0);
}

void TestDataDialogs::pageSignalsFire()
{
    QValueDlg d(nullptr, f->project);
    QSignalSpy modes(d.basePage(), &QValueBaseDlg::onTabWightSwitch);
    QSignalSpy draws(d.formatPage(), &QValueShowDlg::onDrawSence);
    d.basePage()->modeCombo->setCurrentIndex(1);
    d.formatPage()->fontSizeCombo->setCurrentIndex(2);
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.first().first().toInt(), 1);
    QCOMPARE(draws.size(), 1);
    QCOMPARE(d.previewItem()->kind(), 12);    // the mode is taken on OK only
    d.basePage()->modeCombo->setCurrentIndex(0);
    d.formatPage()->decimalsSpin->setValue(2);
    QCOMPARE(d.previewItem()->textItem() ? true : false, true);
}

QTEST_MAIN(TestDataDialogs)
#include "tst_datadialogs.moc"
