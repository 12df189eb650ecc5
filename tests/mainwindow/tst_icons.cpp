#include "common/testenv.h"
#include "common/testmain.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QTextStream>
#include <QToolBar>
#include <QAbstractButton>
#include <QTreeWidgetItemIterator>
#include <QtTest>

// Every picture the studio names at a resource path is there, shows something, and tells
// its action apart: two paths share a picture only where the icon table gives them one
// source on purpose.
class TstIcons : public QObject
{
    Q_OBJECT
private slots:
    void everyIconIsDrawnAndDistinct()
    {
        QFile table(TestEnv::sourceDir() + "/resources/mainwindow_icons.txt");
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&table);
        QHash<QByteArray, QString> sourceOfPicture;
        int count = 0;
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split('\t');
            const QString path = fields.value(0).trimmed();
            const QString source = fields.value(1).trimmed();
            if (!path.startsWith(":/"))
                continue;
            ++count;
            QVERIFY2(!source.isEmpty(), qPrintable(path));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QImage image = QIcon(path).pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(path));
            // Not blank: some pixel differs from the first one.
            const QRgb first = image.pixel(0, 0);
            bool inked = false;
            for (int y = 0; y < image.height() && !inked; ++y)
                for (int x = 0; x < image.width() && !inked; ++x)
                    inked = image.pixel(x, y) != first;
            QVERIFY2(inked, qPrintable(path));
            const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
            const auto seen = sourceOfPicture.constFind(bytes);
            if (seen != sourceOfPicture.constEnd())
                QVERIFY2(seen.value() == source, qPrintable(path + " looks like another icon"));
            sourceOfPicture.insert(bytes, source);
        }
        QVERIFY(count > 100);
    }

    // Every picture that a form or the code of a dialog names by its resource path is there
    // and shows something; a picture of the BMP kind keeps its transparency.
    void everyNamedPictureIsThere()
    {
        static const QRegularExpression named(QStringLiteral(":/[^\"<>()\\s]+\\.(?:png|bmp|ico|jpg|jpeg|gif|svg)"),
                                              QRegularExpression::CaseInsensitiveOption);
        QStringList missing;
        int seen = 0;
        QDirIterator it(TestEnv::sourceDir() + "/src", {"*.ui", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = named.globalMatch(text); m.hasNext();) {
                const QString path = m.next().captured();
                if (path.contains(QLatin1Char('%')))
                    continue; // a name made at run time
                ++seen;
                if (QIcon(path).pixmap(16, 16).isNull())
                    missing << QFileInfo(file).fileName() + ": " + path;
            }
        }
        QCOMPARE(missing, QStringList());
        QVERIFY(seen > 200);
        // The address buttons' pencil stands on the button, not on a black square.
        for (const QString &bmp : {QStringLiteral(":/addressintput/images/address.bmp"), QStringLiteral(":/btn/images/war.bmp"),
                                   QStringLiteral(":/file/dudevud小图标/res/help.bmp")}) {
            const QImage image(bmp);
            QVERIFY2(image.hasAlphaChannel(), qPrintable(bmp));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }

    // Each toolbar and the toolbox show their icons at one size: none stays smaller than its
    // bar or is scaled up from a small picture.
    void everyBarShowsItsIconsAtOneSize()
    {
        TestEnv env;
        MainWindow w;
        auto check = [](const QIcon &icon, const QSize &size, const QString &where) {
            if (icon.isNull() || (icon.availableSizes().contains(size) && icon.pixmap(size).size() == size))
                return true;
            qWarning("%s: no %dx%d picture", qPrintable(where), size.width(), size.height());
            return false;
        };
        int shown = 0;
        for (QToolBar *bar : w.findChildren<QToolBar *>()) {
            for (QAction *action : bar->actions()) {
                QVERIFY(check(action->icon(), bar->iconSize(), bar->objectName() + "/" + action->objectName()));
                shown += !action->icon().isNull();
            }
        }
        for (QAbstractButton *button : w.findChildren<QAbstractButton *>()) {
            if (button->parent() && button->parent()->objectName() == "groupBox_2") {
                QVERIFY(check(button->icon(), button->iconSize(), button->objectName()));
                ++shown;
            }
        }
        QVERIFY(shown > 60);
    }

    // On a screen of double density every icon has a picture of twice its size: an icon file
    // holds every size, another picture has its "@2x" twin, which QIcon then takes.
    void everyIconHasADoubleSize()
    {
        QFile table(TestEnv::sourceDir() + "/resources/mainwindow_icons.txt");
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&table);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split('\t');
            const QString path = fields.value(0).trimmed();
            if (!path.startsWith(":/") || fields.value(1).trimmed() == "splash")
                continue;
            const QSize size = QImage(path).size();
            QVERIFY2(!size.isEmpty(), qPrintable(path));
            if (path.endsWith(".ico")) {
                const QList<QSize> sizes = QIcon(path).availableSizes();
                for (int side : {16, 24, 32, 48, 64})
                    QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(path));
            } else {
                const int dot = path.lastIndexOf('.');
                const QString twin = path.left(dot) + "@2x" + path.mid(dot);
                QVERIFY2(QImage(twin).size() == size * 2, qPrintable(twin));
            }
        }
    }

    // Every node of the project tree shows a picture of its own kind.
    void everyTreeNodeHasAnIcon()
    {
        TestEnv env;
        MainWindow w;
        int nodes = 0;
        for (QTreeWidgetItemIterator it(w.projectTree); *it; ++it, ++nodes) {
            const QImage image = (*it)->icon(0).pixmap(16, 16).toImage();
            QVERIFY2(!image.isNull(), qPrintable((*it)->text(0)));
        }
        QVERIFY(nodes >= 17);
    }
};

VTL_TEST_MAIN(TstIcons)
#include "tst_icons.moc"
