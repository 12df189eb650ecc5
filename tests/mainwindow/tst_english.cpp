// The English interface shows no Chinese: the catalogue's translations, the main window with
// its menus, toolbox, tree and status bar, and the dialogs a new user meets first.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/plcaddress.h"
#include "core/projectinfo.h"
#include "core/sysfilesfixture.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/macrotrigger.h"
#include "core/plclink.h"
#include "core/reciperecords.h"
#include "core/textfit.h"
#include "core/startup.h"
#include "dialogs/multicopy/multicopydialog.h"
#include "dialogs/language/multilanguagesettings.h"
#include "dialogs/textviewer/textviewer.h"
#include "dialogs/settings/vtl_cloudpropertydlg.h"
#include "dialogs/language/vtl_mullanguagedlg.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "gallery/imagelibrarydialog.h"
#include "gallery/loadshape.h"
#include "macroeditor/addlib.h"
#include "macroeditor/finddialog.h"
#include "macroeditor/globalscriptdlg.h"
#include "macroeditor/varsettingwidget.h"
#include "mainwindow/aboutdlg.h"
#include "dialogs/screens/scriptfun.h"
#include "dialogs/screens/screendialogs.h"
#include "newproject/midifylogo.h"
#include "plc/dialogs/addressinputdialog.h"
#include "plc/dialogs/linkdialogs.h"
#include "transfer/downloaddlg.h"
#include "transfer/transferactions.h"
#include "transfer/uploaddlg.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "controllers/editor/editoractions.h"
#include "editor/itemdialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/qmystyle.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/toolboxcaption.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewprodlgex.h"
#include "newproject/wizardbanner.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "project/qfilepassworddlg.h"
#include "transfer/currentversiondlg.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QLibraryInfo>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtMath>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <QWizardPage>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

// One message of the English catalogues: its file, context, source, translation and the
// translation's type attribute ("unfinished", "vanished", ...; empty when finished).
struct CatalogueEntry
{
    QString file, context, source, translation, type;
};

// The messages of one catalogue file, in file order; false with the reason when it cannot be
// read whole.
bool readCatalogueFile(const QString &path, QVector<CatalogueEntry> *entries, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = path;
        return false;
    }
    QXmlStreamReader ts(&file);
    CatalogueEntry entry;
    entry.file = QFileInfo(path).fileName();
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("name")) {
            entry.context = ts.readElementText();
        } else if (ts.name() == QLatin1String("source")) {
            entry.source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            entry.type = ts.attributes().value(QLatin1String("type")).toString();
            entry.translation = ts.readElementText();
            entries->append(entry);
        }
    }
    if (ts.hasError()) {
        *why = entry.file + QStringLiteral(": ") + ts.errorString();
        return false;
    }
    return true;
}

// Every message of the catalogues (translations/en/*.ts, and translations/En.ts where it is
// still kept), in file order; false with the reason when a file cannot be read whole.
bool readCatalogues(QVector<CatalogueEntry> *entries, QString *why)
{
    QStringList catalogues;
    const QDir parts(TestEnv::sourceDir() + "/translations/en");
    for (const QString &name : parts.entryList({"*.ts"}, QDir::Files))
        catalogues << parts.filePath(name);
    if (QFile::exists(TestEnv::sourceDir() + "/translations/En.ts"))
        catalogues << TestEnv::sourceDir() + "/translations/En.ts";
    if (catalogues.isEmpty()) {
        *why = QStringLiteral("no catalogue");
        return false;
    }
    for (const QString &path : std::as_const(catalogues)) {
        if (!readCatalogueFile(path, entries, why))
            return false;
    }
    return true;
}

bool hasChinese(const QString &text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every fixed text the user can see in the widget and the children shown with it.
QStringList chineseTexts(QWidget *root)
{
    QStringList found;
    auto check = [&](const QString &where, const QString &text) {
        if (hasChinese(text))
            found << where + ": " + text;
    };
    check(root->objectName() + " title", root->windowTitle());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w))
            check(name, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(name, button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            check(name, box->title());
        if (auto *dock = qobject_cast<QDockWidget *>(w))
            check(name, dock->windowTitle());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(name + " tab", tabs->tabText(i));
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                check(name + " node", (*it)->text(0));
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            check(name, menu->title());
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        if (!action->isSeparator() && !action->associatedObjects().isEmpty())
            check(action->objectName(), action->text());
    }
    return found;
}

class Host : public NewProjectHost
{
public:
    SystemParams p;
    ProjectInfo i;
    QVector<PlcRegisterList> drivers;
    VtlDrawScene first, start;
    SystemParams *params() override { return &p; }
    ProjectInfo *info() override { return &i; }
    const QVector<PlcRegisterList> &serialDrivers() const override { return drivers; }
    QString localizedProtocolName(const QString &key) const override { return key; }
    void showProjectLanguage(const QString &) override {}
    void openNewProject() override {}
    VtlDrawScene *createFirstScreen(const QString &) override { return &first; }
    void finishScreens() override {}
    VtlDrawScene *createStartScreen(const QString &) override { return &start; }
    void cancelNewProject() override {}
};

// What the English interface still shows in Chinese or cut, per dialog and widget.
struct Findings
{
    QStringList chinese;
    QStringList clipped;
    QSet<QString> seen;
    void add(QStringList &list, const QString &entry)
    {
        if (!seen.contains(entry)) {
            seen.insert(entry);
            list << entry;
        }
    }
};

QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Texts that are the project's data or the user's, not the interface's.
bool exempt(const QString &text)
{
    static const QStringList data{QStringLiteral("中文"), QStringLiteral("英语")};
    return data.contains(text);
}

int textWidth(const QFontMetrics &m, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, m.horizontalAdvance(line));
    return width;
}

// The width a rich text needs on one line, laid out as a label lays it out.
int richTextWidth(const QFont &font, const QString &html)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    return qCeil(document.idealWidth());
}

// A label or button whose text needs more room than it has. Wrapped labels may use their
// height; a picture or an empty text is not measured.
QString clipOf(QWidget *w)
{
    if (!w->isVisible() || w->width() <= 0)
        return {};
    const QFontMetrics m(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            if (!label->wordWrap() && richTextWidth(label->font(), text) > room.width() + 1)
                return QTextDocumentFragment::fromHtml(text).toPlainText();
            return {};
        }
        if (label->wordWrap()) {
            const QRect needed = m.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
            if (needed.height() > room.height() + 1 || needed.width() > room.width() + 1)
                return text;
            return {};
        }
        const int needed = textWidth(m, QString(text).remove(QLatin1Char('&')));
        if (needed > room.width() + 1)
            return text;
        // A sibling placed over the text hides part of it.
        QWidget *parent = label->parentWidget();
        if (parent && !(parent->layout() && parent->layout()->indexOf(label) >= 0)) {
            QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                              QSize(needed, m.height()), room);
            drawn.translate(label->pos());
            const QObjectList siblings = parent->children();
            for (int i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
                auto *other = qobject_cast<QWidget *>(siblings.at(i));
                if (other && other->isVisible() && !other->isWindow() && other->geometry().intersects(drawn))
                    return text + QStringLiteral(" (under ") + nameOf(other) + QStringLiteral(")");
            }
        }
        return {};
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *b = static_cast<QAbstractButton *>(w);
        if (!b->text().isEmpty() && b->sizeHint().width() > b->width() + 1)
            return b->text();
        return {};
    }
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            return {};
        const int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (textWidth(m, text) + iconRoom + 4 > b->contentsRect().width())
            return b->text();
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().isEmpty())
            return {};
        const int check = box->isCheckable() ? 20 : 0;
        if (textWidth(m, box->title()) + check + 8 > box->width())
            return box->title();
    }
    return {};
}

void scanTexts(QWidget *root, const QString &where, Findings &f)
{
    auto check = [&](QObject *o, const QString &kind, const QString &text) {
        if (hasChinese(text) && !exempt(text))
            f.add(f.chinese, QStringLiteral("%1 / %2 %3: %4").arg(where, nameOf(o), kind, text));
    };
    check(root, QStringLiteral("title"), root->windowTitle());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        check(w, QStringLiteral("tooltip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            check(w, QStringLiteral("label"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(w, QStringLiteral("button"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            check(w, QStringLiteral("group"), box->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(w, QStringLiteral("tab"), tabs->tabText(i));
                check(w, QStringLiteral("tab tooltip"), tabs->tabToolTip(i));
            }
        }
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                check(w, QStringLiteral("tab"), bar->tabText(i));
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    check(w, QStringLiteral("item"), combo->itemText(i));
            }
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (QAbstractItemModel *model = view->model()) {
                for (int c = 0; c < model->columnCount(); ++c)
                    check(w, QStringLiteral("header"), model->headerData(c, Qt::Horizontal).toString());
                if (!qobject_cast<QTableView *>(w) || qobject_cast<QTableWidget *>(w)) {
                    for (int r = 0; r < qMin(model->rowCount(), 200); ++r)
                        for (int c = 0; c < qMin(model->columnCount(), 1); ++c)
                            check(w, QStringLiteral("row"), model->index(r, c).data().toString());
                }
                if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
                    for (QTreeWidgetItemIterator it(tree); *it; ++it)
                        check(w, QStringLiteral("node"), (*it)->text(0));
                }
            }
        }
        const QString clip = clipOf(w);
        if (!clip.isEmpty() && (w == root || w->isVisible()))
            f.add(f.clipped, QStringLiteral("%1 / %2: \"%3\" in %4 px").arg(where, nameOf(w), clip).arg(w->width()));
    }
}

// With VTL_ENGLISH_SHOTS set to a folder, each page read is saved there as a picture.
void shoot(QWidget *w, const QString &name)
{
    static int count = 0;
    const QString folder = qEnvironmentVariable("VTL_ENGLISH_SHOTS");
    if (folder.isEmpty())
        return;
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    w->grab().save(QStringLiteral("%1/%2_%3.png").arg(folder).arg(++count, 3, 10, QLatin1Char('0')).arg(file));
}

// Every page of a dialog: each tab of each tab widget in turn.
void scanDialog(QWidget *dialog, const QString &where, Findings &f)
{
    dialog->show();
    QCoreApplication::processEvents();
    scanTexts(dialog, where, f);
    shoot(dialog, where);
    const QList<QTabWidget *> tabWidgets = dialog->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            scanTexts(dialog, where, f);
            if (i > 0)
                shoot(dialog, where + QStringLiteral(" ") + tabs->tabText(i));
        }
        tabs->setCurrentIndex(was);
    }
}

QAbstractButton *okButton(QWidget *dialog)
{
    for (auto *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            return ok;
    }
    for (auto *b : dialog->findChildren<QPushButton *>()) {
        const QString text = b->text().remove(QLatin1Char('&')).trimmed();
        if (b->isVisible() && b->isEnabled()
            && (text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("确定")))
            return b;
    }
    return nullptr;
}

// The main window in English with a project of one screen and one window, and every box
// and dialog it runs answered here: each dialog is read on every tab, its line edits are
// given bad values one by one and OK is pressed, and the boxes that raises are read.
struct EnglishStudio
{
    TestEnv env;
    std::unique_ptr<MainWindow> w;
    Findings found;
    QStringList open;  // the dialogs being read, outermost first
    int validating = 0;
    int boxShots = 0;
    QStringList menuEntries;  // of the last context menu, separators empty
    int chosenEntry = -1;     // the entry of the next context menu to trigger

    EnglishStudio()
    {
        env.copyFromProgramDir("model.dat");
        englishUi = true;
        w = std::make_unique<MainWindow>();
        Project &p = *w->project;
        // The project owns its records and deletes them with itself.
        auto *params = new SystemParams;
        params->sModelName = ModelCatalogue::instance().models().firstKey();
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->nLanguageCount = 2;
        // Two links as a new project has them, the first with a device: the tree shows
        // their nodes and the link and device dialogs open from them.
        params->linkSettings.append(LinkSetting());
        params->sComPortsText = QStringLiteral("COM1 COM2");
        for (int n = 0; n < 2; ++n) {
            PlcLink link;
            link.nLinkNo = n;
            link.nPort = n;
            link.sLinkName = n == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2");
            params->plcLinks.append(link);
        }
        PlcProtocol device;
        device.sDeviceName = QStringLiteral("PLC1");
        device.sMaker = QStringLiteral("MODBUS");
        device.sProtocol = QStringLiteral("MODBUS RTU");
        device.nStation = 1;
        params->plcLinks[0].protocols.append(device);
        p.replaceRecords(params, new SystemSettings, new ProjectInfo);
        p.noProject = false;
        for (int kind : {0, 1}) {
            w->screenActions->createSceneAndView(0, 800, 480);
            VtlDrawScene *scene = p.sceneList.last();
            scene->nSceneKind = kind;
            scene->sceneNumber = kind == 0 ? QStringLiteral("000") : QStringLiteral("001");
            scene->sceneName = kind == 0 ? QStringLiteral("Main") : QStringLiteral("Popup");
        }
        w->treeActions->openPro_reTreeCtl();
        w->screenActions->refreshScreenTabs();
        w->enableProjectActions();
        w->show();

        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            const QString where = (open.isEmpty() ? QStringLiteral("MainWindow") : open.last()) + QStringLiteral(" / message box");
            for (const QString &text : QStringList{r.title, r.text} + r.buttonTexts) {
                if (hasChinese(text))
                    found.add(found.chinese, QStringLiteral("%1: %2").arg(where, text));
            }
            if (!qEnvironmentVariable("VTL_ENGLISH_SHOTS").isEmpty() && boxShots < 12) {
                ++boxShots;
                QMessageBox box(r.icon, r.title, r.text);
                for (const QString &text : r.buttonTexts)
                    box.addButton(text, QMessageBox::AcceptRole);
                box.show();
                shoot(&box, where);
            }
            if (r.buttons & QMessageBox::No)
                return int(QMessageBox::No);
            if (r.buttons & QMessageBox::Cancel)
                return int(QMessageBox::Cancel);
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &r) {
            if (hasChinese(r.caption))
                found.add(found.chinese, QStringLiteral("%1 / file dialog: %2").arg(open.isEmpty() ? QStringLiteral("MainWindow") : open.last(), r.caption));
            return QString();
        });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) { return read(d); });
        SceneHost::setMenuRunner([this](QMenu &menu) {
            scanMenu(&menu, QStringLiteral("context menu"));
            menuEntries.clear();
            for (QAction *a : menu.actions())
                menuEntries << (a->isSeparator() ? QString() : a->text());
            if (chosenEntry >= 0 && chosenEntry < menu.actions().size())
                menu.actions().at(chosenEntry)->trigger();
        });
    }
    ~EnglishStudio()
    {
        VtlDialogs::setDialogAnswerer({});
        SceneHost::setMenuRunner({});
        Project &p = *w->project;
        p.undoStack->clear();
        w.reset();
        TestEnv::resetSeams();
    }

    void scanMenu(QMenu *menu, const QString &where)
    {
        const QString name = where + QStringLiteral(" ") + nameOf(menu);
        if (hasChinese(menu->title()))
            found.add(found.chinese, QStringLiteral("%1 title: %2").arg(name, menu->title()));
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            for (const QString &text : {a->text(), a->toolTip(), a->statusTip(), a->iconText()}) {
                if (hasChinese(text))
                    found.add(found.chinese, QStringLiteral("%1 / %2: %3").arg(name, nameOf(a), text));
            }
            if (a->menu())
                scanMenu(a->menu(), where);
        }
    }

    int read(QDialog &d)
    {
        const QString where = QStringLiteral("%1(%2)").arg(QString::fromLatin1(d.metaObject()->className()), d.objectName());
        if (open.size() > 2)
            return QDialog::Rejected;
        open << where;
        if (qEnvironmentVariableIsSet("VTL_ENGLISH_LIST"))
            qInfo().noquote() << "read" << open.join(QStringLiteral(" > "));
        scanDialog(&d, where, found);
        if (open.size() == 1 && !validating) {
            ++validating;
            openSubDialogs(d);
            validate(d);
            --validating;
        }
        d.hide();
        open.removeLast();
        return QDialog::Rejected;
    }

    // The small dialogs behind the "..." buttons (addresses, pictures, texts).
    void openSubDialogs(QDialog &d)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>()) {
            const QString text = b->text().trimmed();
            if (b->isVisible() && b->isEnabled() && (text == QLatin1String("...") || text == QStringLiteral("…")))
                b->click();
        }
    }

    // Each free line edit in turn empty, a bad address and a number out of range, then OK.
    void validate(QDialog &d)
    {
        QList<QLineEdit *> edits;
        for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()
                && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()) && !qobject_cast<QComboBox *>(e->parentWidget()))
                edits << e;
        }
        for (QLineEdit *e : std::as_const(edits)) {
            const QString was = e->text();
            for (const QString &bad : {QString(), QStringLiteral("QQ#7"), QStringLiteral("99999999999")}) {
                if (!d.isVisible())
                    d.show();
                e->setText(bad);
                if (QAbstractButton *ok = okButton(&d))
                    ok->click();
            }
            if (!d.isVisible())
                d.show();
            e->setText(was);
        }
    }
};

// The style and font start-up gives the studio (QMyStyleXP, the interface font) for the
// length of a test; the default look, the style, font and language come back at its end.
struct StudioLook
{
    const QString style = QApplication::style()->name();
    const QFont font = QApplication::font();
    const bool english = englishUi;
    void apply()
    {
        QApplication::setStyle(new QMyStyleXP);
        Startup::applyInterfaceFont();
    }
    ~StudioLook()
    {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setFont(font);
        englishUi = english;
    }
};

} // namespace

class TestEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(env.copyFromProgramDir("model.dat")); }

    // No translation of the catalogue is Chinese.
    void catalogueIsEnglish()
    {
        QStringList files;
        if (QFile::exists(TestEnv::sourceDir() + "/translations/En.ts"))
            files << TestEnv::sourceDir() + "/translations/En.ts";
        const QDir parts(TestEnv::sourceDir() + "/translations/en");
        for (const QString &name : parts.entryList({"*.ts"}, QDir::Files))
            files << parts.filePath(name);
        QStringList found;
        const QRegularExpression message("<source>(.*?)</source>\\s*<translation[^>]*>(.*?)</translation>",
                                         QRegularExpression::DotMatchesEverythingOption);
        for (const QString &path : std::as_const(files)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = message.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (hasChinese(m.captured(2)))
                    found << QFileInfo(path).fileName() + ": " + m.captured(1) + " -> " + m.captured(2);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Every entry of the catalogues is released with a translation that says what its source
    // says: an unfinished, vanished or empty one is dropped from the released file (the text
    // falls back to Chinese), and one that loses or gains a placeholder loses a value or
    // shows "%1" on screen.
    void catalogueTranslationsAreWhole()
    {
        const QRegularExpression placeholder(QStringLiteral("%L?(\\d+)"));
        auto placeholders = [&placeholder](const QString &text) {
            QStringList found;
            for (auto m = placeholder.globalMatch(text); m.hasNext();)
                found << m.next().captured(1);
            found.sort();
            found.removeDuplicates();
            return found;
        };
        QVector<CatalogueEntry> entries;
        QString why;
        QVERIFY2(readCatalogues(&entries, &why), qPrintable(why));
        QStringList found;
        for (const CatalogueEntry &e : std::as_const(entries)) {
            const QString where = QStringLiteral("%1: %2 / %3").arg(e.file, e.context, e.source);
            if (!e.type.isEmpty())
                found << where + QStringLiteral(" is ") + e.type;
            else if (e.translation.trimmed().isEmpty() && !e.source.trimmed().isEmpty())
                found << where + QStringLiteral(" has no translation");
            else if (placeholders(e.source) != placeholders(e.translation))
                found << where + QStringLiteral(" -> ") + e.translation + QStringLiteral(": placeholders differ");
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The main window and the first dialogs, switched to English.
    void windowAndDialogsInEnglish()
    {
        MainWindow w;
        w.ui->action_english->trigger();
        QVERIFY(englishUi);
        QStringList found = chineseTexts(&w);

        Host host;
        qNewProDlgEx wizard(&host, &w);
        found << chineseTexts(&wizard);
        QFilePassWordDlg password(QStringLiteral("x"), &w);
        found << chineseTexts(&password);
        CurrentVersionDlg version(w.transferActions->transferHooks(), &w);
        found << chineseTexts(&version);
        found << chineseTexts(w.screenActions->copyScreenDialog);
        found << chineseTexts(w.screenActions->copyWindowDialog);
        // The toolbox captions read whole in both languages.
        for (bool english : {true, false}) {
            if (!english)
                w.ui->action_chinese->trigger();
            const QList<QLabel *> captions = w.ui->m_toolwidgetCtl->findChildren<QLabel *>();
            for (QLabel *caption : captions) {
                QVERIFY2(captionFits(caption->font(), caption->text(), caption->width(), caption->height()),
                         qPrintable(caption->text()));
                // Each caption paints its cell: a neighbour's cell may not cover it.
                for (QLabel *other : captions) {
                    QVERIFY2(other == caption || !other->geometry().intersects(caption->geometry()),
                             qPrintable(caption->text() + QStringLiteral(" / ") + other->text()));
                }
                // The cell is centred under the caption's own button, the one just above it,
                // not under a button of another row however near that one's centre lies.
                const QRect cell = caption->geometry();
                const QAbstractButton *own = nullptr;
                for (const QAbstractButton *b :
                     caption->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
                    const QRect r = b->geometry();
                    if (r.bottom() <= cell.top() + 4 && cell.top() - r.bottom() <= 30 && r.left() <= cell.center().x()
                        && cell.center().x() <= r.right())
                        own = b;
                }
                QVERIFY2(own, qPrintable(caption->text()));
                QCOMPARE(cell.left(), qMax(0, own->geometry().center().x() - 29));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Every form the studio has, in English: no Chinese in what it shows or in the boxes its
    // checks raise, and no text cut by its widget. Each offender is named by dialog and widget.
    void everyDialogInEnglish()
    {
        EnglishStudio s;
        MainWindow &w = *s.w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        scanTexts(&w, QStringLiteral("MainWindow"), s.found);
        for (QMenu *menu : w.menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            s.scanMenu(menu, QStringLiteral("menu bar"));
        for (QAction *a : w.findChildren<QAction *>()) {
            for (const QString &text : {a->statusTip(), a->iconText(), a->toolTip()}) {
                if (!a->associatedObjects().isEmpty() && hasChinese(text))
                    s.found.add(s.found.chinese, QStringLiteral("MainWindow / %1 tip: %2").arg(nameOf(a), text));
            }
        }

        // Each control's dialog from the toolbox; the history controls once without a data
        // collection (their box) and once with one (their dialogs).
        for (QPushButton *b : w.ui->m_toolwidgetCtl->findChildren<QPushButton *>()) {
            if (b->isVisible())
                b->click();
            w.editorActions->setPendingControl(nullptr);
        }
        {
            HisdatalogProperty log;
            log.sHisdatalogName = QStringLiteral("Log1");
            w.project->systemSettings->vHisdatalog.append(log);
            w.treeActions->openPro_reTreeCtl();
            for (QPushButton *b : {w.ui->btn_HisTrend, w.ui->btn_hisdataDisplay}) {
                b->click();
                w.editorActions->setPendingControl(nullptr);
            }
        }
        // The shape dialogs, as a double click opens them.
        {
            QRectItem rect(QRectF(0, 0, 40, 30), nullptr);
            ItemDialogs::shapeEditor(ItemDialogs::FillShape)(&rect, *w.project, &w);
            QPainterPath path(QPointF(0, 0));
            path.lineTo(40, 30);
            QLineItem line(path, nullptr);
            ItemDialogs::shapeEditor(ItemDialogs::LineShape)(&line, *w.project, &w);
            delete ItemDialogs::shapeDialog(ItemDialogs::RoundedRectShape)(nullptr, *w.project, &w);
            delete ItemDialogs::shapeDialog(ItemDialogs::ArcShape)(nullptr, *w.project, &w);
        }

        // Each node of the tree: its menu and its editor.
        // A command may rebuild the tree: the node is found again by its place each time.
        auto nodeAt = [&](int k) -> QTreeWidgetItem * {
            w.projectTree->expandAll();
            int i = 0;
            for (QTreeWidgetItemIterator it(w.projectTree); *it; ++it) {
                if (i++ == k)
                    return *it;
            }
            return nullptr;
        };
        for (int k = 0; QTreeWidgetItem *node = nodeAt(k); ++k) {
            if (node->isHidden())
                continue;
            w.projectTree->expandAll();
            w.projectTree->scrollToItem(node);
            const QPoint at = w.projectTree->visualItemRect(node).center();
            QTest::mouseClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
            s.chosenEntry = -1;
            s.menuEntries.clear();
            QTest::mouseClick(w.projectTree->viewport(), Qt::RightButton, {}, at);
            // Each entry of its menu but those that delete.
            const QStringList entries = s.menuEntries;
            for (int i = 0; i < entries.size(); ++i) {
                const QString entry = entries.at(i);
                if (entry.isEmpty() || entry.contains(QLatin1String("Del"), Qt::CaseInsensitive)
                    || entry.contains(QStringLiteral("删除")))
                    continue;
                s.chosenEntry = i;
                node = nodeAt(k);
                if (!node)
                    break;
                w.projectTree->scrollToItem(node);
                QTest::mouseClick(w.projectTree->viewport(), Qt::RightButton, {}, w.projectTree->visualItemRect(node).center());
                s.chosenEntry = -1;
            }
        }

        // The multiple copy of a selected shape.
        {
            auto *rect = new QRectItem(QRectF(10, 10, 40, 30), nullptr);
            rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
            w.project->sceneList.first()->addItem(rect);
            rect->setSelected(true);
            w.ui->action_copym->trigger();
            // Two selected shapes name their type in the status bar.
            auto *other = new QRectItem(QRectF(100, 10, 40, 30), nullptr);
            other->setFlag(QGraphicsItem::ItemIsSelectable, true);
            w.project->sceneList.first()->addItem(other);
            other->setSelected(true);
            QCoreApplication::processEvents();
            scanTexts(w.statusBar(), QStringLiteral("MainWindow status bar"), s.found);
        }
        // Each command of the menus that opens a dialog.
        static const QStringList kept{
            "action_new_pro", "action_open_pro", "action_save", "action_save_as", "action_quit", "action_close",
            "action_compile", "action_offline_simulation", "action_online_simulation", "action_compile_download",
            "action_H", "action_chinese", "action_english", "action_usbdriver", "action_autoDownload",
            "action_36", "action_37", "action_38", "action_39", "action_40", "action_41", "action_42", "action_tool",
            "action_project_manager", "action_information_output", "action_94", "action_Vantrel"};
        for (QMenu *menu : w.menuBar()->findChildren<QMenu *>()) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator() || a->menu() || a->objectName().isEmpty() || kept.contains(a->objectName()))
                    continue;
                if (a->isEnabled())
                    a->trigger();
                w.editorActions->setPendingControl(nullptr);
            }
        }
        // The new project wizard, each of its pages, and the first dialogs.
        {
            Host host;
            qNewProDlgEx wizard(&host, &w);
            TextFit::fitTexts(&wizard);
            scanDialog(&wizard, QStringLiteral("qNewProDlgEx"), s.found);
            // The band down the left of each page is the one drawn in the interface's language.
            auto banner = [&wizard] {
                for (QLabel *label : wizard.findChildren<QLabel *>()) {
                    if (label->isVisible() && label->x() < 20 && label->height() >= WizardBanner::kHeight / 2)
                        return label->pixmap().toImage();
                }
                return QImage();
            };
            const QImage first = banner();
            QVERIFY(!first.isNull());
            // Next refuses a project without a name.
            auto *name = wizard.findChild<QLineEdit *>(QStringLiteral("newprojectwizard_name"));
            QVERIFY(name);
            name->setText(QStringLiteral("Demo"));
            QWidget *shown = nullptr;
            for (int page = 2; page <= 3; ++page) {
                auto *next = wizard.findChild<QPushButton *>(QStringLiteral("pushButton_Next"));
                QVERIFY(next);
                QWidget *was = name->isVisible() ? name : shown;
                next->click();
                // Each press shows the next page: a page that stays means the walk stopped.
                shown = nullptr;
                for (QWizardPage *p : wizard.findChildren<QWizardPage *>()) {
                    if (p->isVisible())
                        shown = p;
                }
                QVERIFY(shown && shown != was && !shown->isAncestorOf(was));
                scanDialog(&wizard, QStringLiteral("qNewProDlgEx page %1").arg(page), s.found);
                if (banner() != first)
                    s.found.add(s.found.chinese, QStringLiteral("qNewProDlgEx page %1 / banner: not the drawn band").arg(page));
            }
            QFilePassWordDlg password(QStringLiteral("x"), &w);
            VtlDialogs::execDialog(password);
        }
        // The dialogs that open from places the walk does not press: after a compile, from
        // a dialog's own buttons, from the macro editor.
        {
            DownLoadDlg download(w.transferActions->transferHooks(), &w);
            VtlDialogs::execDialog(download);
            PasswordDlg uploadPassword(&w);
            VtlDialogs::execDialog(uploadPassword);
            AboutDlg about(&w);
            VtlDialogs::execDialog(about);
            FindDialog find(&w);
            VtlDialogs::execDialog(find);
            PlcAddress address;
            AddressInputDialog keypad(&address, QString(), 0, &w);
            VtlDialogs::execDialog(keypad);
            NewPLCCtrl control(0, &w);
            VtlDialogs::execDialog(control);
            ProtocolDlg protocol(w.project->systemParams->plcLinks.first().protocols.first(), 0, 0, &w);
            VtlDialogs::execDialog(protocol);
            DataTransProperty transfer;
            DataTransPropertyDialog transferDialog(*w.project, &transfer, &w);
            VtlDialogs::execDialog(transferDialog);
            GlobalScript global;
            newGlobalScriptDlg globalDialog(*w.project, &global, &w);
            VtlDialogs::execDialog(globalDialog);
            InitScript init;
            newInitScriptDlg initDialog(*w.project, &init, &w);
            VtlDialogs::execDialog(initDialog);
            varSettingWidget variable(*w.project, &w, false);
            VtlDialogs::execDialog(variable);
            ImageLibraryDialog pictures(&w);
            VtlDialogs::execDialog(pictures);
            LoadShape shapes(&w);
            VtlDialogs::execDialog(shapes);
            AddLib macroLibrary(w.project->macros, &w);
            VtlDialogs::execDialog(macroLibrary);
            MacroTrigger call;
            scriptFun script(*w.project, w.screenActions, &call, &w);
            VtlDialogs::execDialog(script);
            for (QDialog *kept : std::initializer_list<QDialog *>{w.screenActions->copyScreenDialog,
                                                                  w.screenActions->copyWindowDialog,
                                                                  w.screenActions->startScreenDialog,
                                                                  w.screenActions->screenDialog,
                                                                  w.screenActions->windowDialog}) {
                if (kept)
                    VtlDialogs::execDialog(*kept);
            }
        }

        // One line each: a long report would be cut by the test's message.
        for (const QString &entry : std::as_const(s.found.chinese))
            qWarning().noquote() << "Chinese:" << entry;
        for (const QString &entry : std::as_const(s.found.clipped))
            qWarning().noquote() << "Clipped:" << entry;
        QVERIFY2(s.found.chinese.isEmpty() && s.found.clipped.isEmpty(),
                 qPrintable(QStringLiteral("%1 Chinese, %2 clipped").arg(s.found.chinese.size()).arg(s.found.clipped.size())));
    }

    // Each text of the catalogues is one the code still asks for: its source text stands in a
    // file whose class, form or translate call names its context (or in a sibling of that file).
    void catalogueTextsExistInCode()
    {
        struct CodeFile { QString text; QSet<QString> literals; };
        QHash<QString, CodeFile> files;  // by path without the extension
        const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"(?:\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\")*"));
        const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        auto unescape = [](QString s) {
            QString out;
            for (int i = 0; i < s.size(); ++i) {
                if (s.at(i) == QLatin1Char('\\') && i + 1 < s.size()) {
                    const QChar c = s.at(++i);
                    out += c == QLatin1Char('n') ? QChar('\n') : c == QLatin1Char('t') ? QChar('\t') : c;
                } else {
                    out += s.at(i);
                }
            }
            return out;
        };
        QDirIterator it(TestEnv::sourceDir() + "/src", {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            CodeFile &entry = files[path.section(QLatin1Char('.'), 0, -2)];
            entry.text += text;
            if (path.endsWith(QLatin1String(".ui"))) {
                QXmlStreamReader ui(text);
                while (!ui.atEnd()) {
                    if (ui.readNext() == QXmlStreamReader::StartElement && ui.name() == QLatin1String("string"))
                        entry.literals.insert(ui.readElementText());
                }
            } else {
                for (auto m = literal.globalMatch(text); m.hasNext();) {
                    QString joined;
                    const QString whole = m.next().captured(0);
                    for (auto p = piece.globalMatch(whole); p.hasNext();)
                        joined += unescape(p.next().captured(1));
                    entry.literals.insert(joined);
                }
            }
        }
        // A class declares its context in its header: a file also names what its own headers name.
        const QRegularExpression include(QStringLiteral("#include \"([^\"]+)\\.h\""));
        QHash<QString, QString> headers;
        for (auto f = files.cbegin(); f != files.cend(); ++f) {
            for (auto m = include.globalMatch(f->text); m.hasNext();) {
                const QString stem = TestEnv::sourceDir() + "/src/" + m.next().captured(1);
                if (files.contains(stem))
                    headers[f.key()] += files.value(stem).text;
            }
        }
        for (auto h = headers.cbegin(); h != headers.cend(); ++h)
            files[h.key()].text += h.value();
        QVector<CatalogueEntry> entries;
        QString why;
        QVERIFY2(readCatalogues(&entries, &why), qPrintable(why));
        QStringList missing;
        for (const CatalogueEntry &e : std::as_const(entries)) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(e.context)));
            bool found = false;
            for (auto f = files.cbegin(); f != files.cend() && !found; ++f)
                found = f->literals.contains(e.source) && f->text.contains(word);
            if (!found)
                missing << QStringLiteral("%1: %2 / %3").arg(e.file, e.context, e.source);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // A text the code asks for in one context whose English the catalogues hold only under
    // another: the lookup is by context and text, so the English interface shows the source.
    // lupdate says which context each call of the code asks in (a moved function keeps its
    // old class's file names, which a search of the files would take for its context).
    void catalogueContextsAreTheCodes()
    {
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate));
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString asked = out.filePath(QStringLiteral("code.ts"));
        QProcess run;
        run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-recursive"), TestEnv::sourceDir() + QStringLiteral("/src"),
                            QStringLiteral("-ts"), asked});
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardError().constData());
        QVector<CatalogueEntry> code, catalogue;
        QString why;
        QVERIFY2(readCatalogueFile(asked, &code, &why), qPrintable(why));
        QVERIFY2(readCatalogues(&catalogue, &why), qPrintable(why));
        QVERIFY(code.size() > 1000);
        QSet<QPair<QString, QString>> held;
        QHash<QString, QStringList> contextsOf;
        for (const CatalogueEntry &e : std::as_const(catalogue)) {
            held.insert({e.context, e.source});
            contextsOf[e.source] << e.context;
        }
        QStringList stale;
        for (const CatalogueEntry &e : std::as_const(code)) {
            if (!hasChinese(e.source) || held.contains({e.context, e.source}) || !contextsOf.contains(e.source))
                continue;
            stale << QStringLiteral("%1 / %2: English only under %3")
                         .arg(e.context, e.source, contextsOf.value(e.source).join(QStringLiteral(", ")));
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join('\n')));
    }

    // Every dialog the frame and its tree open directly (theirs and the screen, text list,
    // language and multiple copy dialogs) reads whole as its form lays it out, in both
    // languages, in the default look and in the studio's own font and style (start-up's): no
    // text cut, no Chinese in English. Run-time fitting (execDialog) is left out, so that a
    // form that only reads whole once fitted, or a way in that skips the fitting, is named.
    void folderDialogsReadWholeAsBuilt()
    {
        StudioLook look;
        QStringList found;
        for (const bool studioLook : {false, true}) {
            if (studioLook)
                look.apply();
            for (const bool english : {true, false}) {
                englishUi = english;
                MainWindow w;
                MacroTrigger call;
                MulLanguageBlock languages;
                int cloud = 0;
                std::vector<std::unique_ptr<QDialog>> made;
                made.emplace_back(new AboutDlg(&w));
                made.emplace_back(new QMultiCopy(*w.project, nullptr, &w));
                made.emplace_back(new scriptFun(*w.project, w.screenActions, &call, &w));
                made.emplace_back(new TextViewer(*w.project, &w));
                made.emplace_back(new Vtl_CloudPropertyDlg(&w, &cloud));
                made.emplace_back(new Vtl_MulLanguageDlg(*w.project, &w, &languages));
                QList<QDialog *> dialogs{w.screenActions->copyScreenDialog, w.screenActions->copyWindowDialog,
                                         w.screenActions->screenDialog, w.screenActions->windowDialog};
                for (const auto &d : made)
                    dialogs << d.get();
                for (QDialog *d : std::as_const(dialogs)) {
                    Findings f;
                    const QString where = QStringLiteral("%1, %2 look, %3")
                                              .arg(QString::fromLatin1(d->metaObject()->className()),
                                                   studioLook ? QStringLiteral("studio") : QStringLiteral("default"),
                                                   english ? QStringLiteral("English") : QStringLiteral("Chinese"));
                    d->show();
                    QCoreApplication::processEvents();
                    scanTexts(d, where, f);
                    d->hide();
                    found << f.clipped;
                    if (english)
                        found << f.chinese;
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The status bar of a window 1100 wide (narrower than a maximized window on the narrowest
    // usual screen, with its size grip), in the studio's own font and style, in both
    // languages, with each control of a project of every kind selected in turn: every label
    // and field is whole, inside the bar and clear of its size grip, its numbers shown whole up
    // to four digits.
    void statusBarReadsWholeInBothLanguages()
    {
        StudioLook look;
        auto answerAgain = qScopeGuard([] { VtlDialogs::setBoxAnswerer({}); });
        QVERIFY(env.copyFromProgramDir(QStringLiteral("Link/serial")));
        const QString project = env.path(QStringLiteral("everykind.sm"));
        QFile::remove(project);
        QVERIFY(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/everykind.sm"), project));
        VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::No); });
        look.apply();
        QStringList found;
        for (const bool english : {true, false}) {
            englishUi = english;
            MainWindow w;
            w.resize(1100, 900);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.projectActions->createopenprodlg(project);
            QVERIFY(!w.project->noProject);
            QStatusBar *bar = w.statusBar();
            const QString language = english ? QStringLiteral("English") : QStringLiteral("Chinese");
            int looked = 0;
            for (VtlDrawScene *scene : std::as_const(w.project->sceneList)) {
                w.screenActions->setCurrentScene(scene);
                w.editView->setScene(scene);
                for (QGraphicsItem *item : scene->topLevelItems()) {
                    if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
                        continue;
                    scene->clearSelection();
                    item->setSelected(true);
                    QCoreApplication::processEvents();
                    ++looked;
                    for (QLineEdit *field : {w.itemXEdit, w.itemYEdit, w.itemWidthEdit, w.itemHeightEdit})
                        field->setText(QStringLiteral("1024.0"));
                    const QString where = QStringLiteral("%1, %2 selected").arg(language, w.itemNameLabel->text());
                    Findings f;
                    scanTexts(bar, where, f);
                    found << f.clipped;
                    if (english)
                        found << f.chinese;
                    const QSizeGrip *grip = bar->findChild<QSizeGrip *>();
                    for (QWidget *field : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                        if (!field->isVisible() || field == grip)
                            continue;
                        const QString name = where + QStringLiteral(" / ") + nameOf(field);
                        if (!bar->rect().contains(field->geometry()))
                            found << name + QStringLiteral(" reaches out of the bar");
                        if (grip && grip->isVisible() && grip->geometry().intersects(field->geometry()))
                            found << name + QStringLiteral(" lies under the size grip");
                        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
                            // The frame and Qt's two-pixel margin on each side of the text.
                            const int room = edit->contentsRect().width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
                            if (edit->fontMetrics().horizontalAdvance(edit->text()) > room)
                                found << QStringLiteral("%1: \"%2\" cut").arg(name, edit->text());
                        }
                    }
                }
            }
            QVERIFY(looked > 20);
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The menus of the menu bar wear the same slate frame as the context menus.
    void menuBarMenusHaveSlateFrame()
    {
        // Setting a style deletes the one before: its name is kept, not the style.
        const QString was = QApplication::style()->name();
        QApplication::setStyle(new QMyStyleXP);
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QMenu context;
            context.addAction(QStringLiteral("x"));
            const QList<QMenu *> menus{w.menuBar()->actions().first()->menu(), &context};
            for (QMenu *menu : menus) {
                QVERIFY(menu);
                menu->popup(QPoint(50, 50));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                const QImage image = menu->grab().toImage();
                menu->hide();
                QCOMPARE(image.pixelColor(0, image.height() / 2), menuFrameColour());
                QCOMPARE(image.pixelColor(image.width() / 2, 0), menuFrameColour());
            }
        }
        QApplication::setStyle(QStyleFactory::create(was));
    }

    // The rows of the system files' compile read in English: links it cannot compile, a
    // device whose maker it does not know, devices and macros past their capacity (their
    // names listed), an address whose device is gone. An empty link is no fault: no row.
    void compileRowsInEnglish()
    {
        SysFilesFixture f;
        MainWindow w;
        w.ui->action_english->trigger();
        PlcLink empty;
        empty.sLinkName = QStringLiteral("COM2");
        empty.nPort = 1;
        PlcLink odd;
        odd.sLinkName = QStringLiteral("COM1");
        odd.nBaudRate = 1234;
        odd.protocols << SysFilesFixture::device(QStringLiteral("Dev"), QStringLiteral("Nobody"), QStringLiteral("X"), 1);
        for (int i = 1; i <= SysPara::kStationCapacity + 1; ++i)
            odd.protocols << SysFilesFixture::device(QStringLiteral("D%1").arg(i), QStringLiteral("Nobody"), QStringLiteral("X"), i + 1);
        PlcLink third;
        third.sLinkName = QStringLiteral("NET");
        f.params.plcLinks = {odd, empty, third};
        for (int i = 1; i <= SysPara::kGlobalMacroCapacity + 2; ++i) {
            GlobalScript macro;
            macro.sMacroName = QStringLiteral("M%1").arg(i);
            f.params.globalMacros << macro;
            f.macroNames << macro.sMacroName;
        }
        PlcAddress gone = SysFilesFixture::plcWord(QStringLiteral("Gone"), 5);
        f.addresses.links = f.params.plcLinks;
        compiled_addr out{};
        gone.compile(out, AddrUseInfo{}, f.addresses);
        f.compile();
        for (const QString &row : f.addresses.messages)
            f.rows.append({row, MSG_WARNING});
        QStringList texts;
        for (const auto &row : std::as_const(f.rows))
            texts << row.first;
        const QStringList expected{
            QStringLiteral("Link COM1: baud rate 1234 is not supported!"),
            QStringLiteral("Link COM1: the maker Nobody of device Dev is not supported!"),
            QStringLiteral("Link COM1 takes at most 64 devices; not compiled: D64, D65"),
            QStringLiteral("The settings of link NET were not compiled: two links at most!"),
            QStringLiteral("At most 64 global macros; not compiled: M65, M66"),
            QStringLiteral("This project uses global macros......."),
            QStringLiteral("The device Gone of address [Gone]D5 does not exist; compiled with station 0!"),
        };
        for (const QString &row : expected)
            QVERIFY2(texts.contains(row), qPrintable(texts.join('\n')));
        QStringList chinese;
        for (const QString &row : std::as_const(texts)) {
            if (hasChinese(row))
                chinese << row;
        }
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join('\n')));
        QCOMPARE(texts.size(), expected.size());
    }

private:
    TestEnv env;
};

VTL_TEST_MAIN(TestEnglish)
#include "tst_english.moc"
