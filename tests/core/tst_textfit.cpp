// Texts longer than the form was drawn for get the room they need before the form shows:
// free room beside them, else the columns to their right move over and the form grows.
#include "core/textfit.h"
#include "common/testmain.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kLong = QStringLiteral("A label much longer than its box:");

// No two visible widgets of the same parent overlap.
QString overlapIn(QWidget *parent)
{
    const QList<QWidget *> kids = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < kids.size(); ++i) {
        for (int j = i + 1; j < kids.size(); ++j) {
            if (kids.at(i)->geometry().intersects(kids.at(j)->geometry()))
                return kids.at(i)->objectName() + QStringLiteral(" / ") + kids.at(j)->objectName();
        }
    }
    return {};
}

// Two rows of a label and a field at fixed places, the second label short, a button under them.
struct Rows
{
    QLabel *label;
    QLabel *shortLabel;
    QLineEdit *field;
    QLineEdit *otherField;
    QPushButton *button;
    explicit Rows(QWidget *parent)
    {
        label = new QLabel(kLong, parent);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(10, 10, 60, 21);
        field = new QLineEdit(parent);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(75, 10, 100, 21);
        shortLabel = new QLabel(QStringLiteral("Ab"), parent);
        shortLabel->setObjectName(QStringLiteral("shortLabel"));
        shortLabel->setGeometry(10, 40, 60, 21);
        otherField = new QLineEdit(parent);
        otherField->setObjectName(QStringLiteral("otherField"));
        otherField->setGeometry(75, 40, 100, 21);
        button = new QPushButton(QStringLiteral("OK"), parent);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 70, 50, 23);
    }
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    // A field beside the label: its column moves over, the other rows' fields with it, and
    // the fixed-size dialog grows by what the column lacks. What fits keeps its place.
    void columnMovesAndFormGrows()
    {
        QDialog dialog;
        Rows rows(&dialog);
        dialog.setFixedSize(185, 100);
        TextFit::fitTexts(&dialog);
        QVERIFY(rows.label->width() >= TextFit::neededWidth(rows.label));
        const int shift = rows.field->x() - 75;
        QVERIFY(shift > 0);
        QCOMPARE(rows.otherField->x(), rows.field->x());
        QCOMPARE(rows.field->width(), 100);
        QCOMPARE(rows.shortLabel->geometry(), QRect(10, 40, 60, 21));
        QCOMPARE(rows.button->geometry(), QRect(10, 70, 50, 23));
        // The room the field had to spare counts; the dialog grows by the rest.
        QVERIFY(dialog.width() > 185 && dialog.width() <= 185 + shift);
        QVERIFY(rows.field->geometry().right() < dialog.width() - 1);
        QCOMPARE(dialog.minimumWidth(), dialog.maximumWidth());
        QVERIFY2(overlapIn(&dialog).isEmpty(), qPrintable(overlapIn(&dialog)));
    }

    // Free room to the right is taken first: nothing else moves.
    void freeRoomFirst()
    {
        QDialog dialog;
        auto *label = new QLabel(kLong, &dialog);
        label->setGeometry(10, 10, 60, 21);
        auto *below = new QLineEdit(&dialog);
        below->setGeometry(10, 40, 100, 21);
        dialog.setFixedSize(400, 80);
        TextFit::fitTexts(&dialog);
        QVERIFY(label->width() >= TextFit::neededWidth(label));
        QCOMPARE(below->geometry(), QRect(10, 40, 100, 21));
        QCOMPARE(dialog.width(), 400);
    }

    // Inside a group on a tab page of a dialog laid out by a layout: the group, the tab widget
    // and the dialog grow together; a push button and a check box are fitted as a label is.
    void nestedContainersGrow()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget;
        layout->addWidget(tabs);
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("Page"));
        auto *group = new QGroupBox(QStringLiteral("G"), page);
        group->setGeometry(5, 5, 190, 130);
        Rows rows(group);
        rows.button->setText(QStringLiteral("A button with a long text"));
        auto *check = new QCheckBox(QStringLiteral("A check box with a long text"), group);
        check->setGeometry(10, 100, 60, 21);
        dialog.resize(230, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TextFit::fitTexts(&dialog);
        QCoreApplication::processEvents();
        for (QWidget *w : std::initializer_list<QWidget *>{rows.label, rows.button, check})
            QVERIFY2(w->width() >= TextFit::neededWidth(w), qPrintable(w->objectName()));
        QVERIFY(rows.field->geometry().right() < group->contentsRect().right());
        QVERIFY(group->geometry().right() <= page->width());
        QVERIFY2(overlapIn(group).isEmpty(), qPrintable(overlapIn(group)));
    }

    // Fitted before the dialog shows, as every dialog is: a tab, the one shown first as well
    // as those never shown yet, makes room in the fixed-size dialog for its long label, so that
    // no field runs past its page once the dialog is shown.
    void pagesNotShownYetGrowToo()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tabs = new QTabWidget;
        layout->addWidget(tabs);
        QList<QWidget *> pages;
        QList<QLineEdit *> fields;
        for (int i = 0; i < 2; ++i) {
            auto *page = new QWidget;
            tabs->addTab(page, QStringLiteral("Page %1").arg(i));
            Rows rows(page);
            // Only the first page, the one shown first, needs the room.
            if (i == 1)
                rows.label->setText(QStringLiteral("Short:"));
            pages << page;
            fields << rows.field;
        }
        dialog.setFixedSize(220, 160);
        TextFit::fitTexts(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int i = 0; i < 2; ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QVERIFY2(fields.at(i)->geometry().right() < pages.at(i)->width(),
                     qPrintable(QStringLiteral("page %1: field to %2 in %3").arg(i).arg(fields.at(i)->geometry().right())
                                    .arg(pages.at(i)->width())));
        }
    }
};

VTL_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
