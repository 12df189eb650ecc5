/*
 * Lets the user pick a picture from two shipped galleries and a custom one, and add to or delete
 * from the custom one. The constructor fills the tree, handleLibraryChanged() turns a tree choice
 * into a folder, showFolder() loads that folder's layout into mScene, and accept() keeps the
 * selected picture's path for choosePicture(). sCurrentLibPath holds the folder loaded last and
 * prevents a reload. sCustomEntryPath (chosen) and shownCustomEntry (displayed) must agree before
 * anything can be deleted. While bLayoutRefreshed is false, the next custom display rewrites
 * layout.xml.
 */
#include "gallery/imagelibrarydialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "core/globals.h"
#include "core/lastfolder.h"
#include "core/vtldialogs.h"
#include "core/langpick.h"
#include "core/vtlfiledialog.h"
#include "gallery/gallerylayout.h"

namespace {


// Matched by position with the category folders in name order: entry 2, "Calibration background",
// labels the third folder. Adding or renaming a folder can shift the labels after it.
const QStringList &externNames()
{
    static const QStringList names = {
        "Meter", "Other", "Calibration background", "Light circular button", "Industrial pipeline",
        "Shift knob", "Exhaust fan", "Blender", "Num buttons", "Electric machine", "Computers & Peripherals",
        "Air-condition", "Tank", "Caution light", "Valve"};
    return names;
}

// Positional like externNames(). Folders beyond the end of this list keep their folder name as
// label.
const QStringList &externAddNames()
{
    static const QStringList names = {
        "General manufacturing equipment", "Instrument marks", "Sensor", "Conveyor", "Conveyor sundry",
        "cooling handle", "Refrigeration & Air condition controller", "Fabricating machinery", "Heat treatment",
        "Chemical", "Chemical equipment", "Vessel", "Fundamental figure", "Common keys", "Construction", "Breaker",
        "Shape", "Finished device", "Button", "Control equipment", "Pushbutton", "Operation interface",
        "New draught fan", "Rotary switch", "Heating installation", "Material container",
        "Water & Sewage treatment", "Oil tank", "Pump", "Flowmeter", "Electric machine supplement",
        "electrical equipment", "Wire & cable", "Air-condition", "Air-condition 2", "Symbol", "Simple conveyer",
        "Arrow", "Paper manufacture", "Nature", "Flexible pipe", "Ventilating duct", "Mining", "Boiler",
        "Food production"};
    return names;
}

// Tree entries carry their absolute path under this role, because the label may be a translated
// name that does not exist on disk.
constexpr int kPathRole = Qt::UserRole;
// Each picture in the scene carries its absolute file path under this key; accept() reads it back.
constexpr int kPictureKey = 32;

QString choose(bool folder, QWidget *parent, const QString &caption, const QString &start, const QString &filter)
{
    return folder ? VtlDialogs::existingFolder(parent, caption, start)
                  : VtlDialogs::openFileName(parent, caption, start, filter);
}

constexpr LangPick text;

// Pictures are looked for where the user chose one last, else where the last file of the
// dialogs that share a folder was chosen (an opened project's among them).
QString importFolder()
{
    return LastFolder::firstExisting({LastFolder::get(LastFolder::Kind::Picture), LastFolder::get()});
}

} // namespace


ImageLibraryDialog::ImageLibraryDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageLibraryDialog"));
    resize(868, 663);
    setWindowTitle(text("图库", "Library"));
    auto *panes = new QWidget(this);
    panes->setObjectName(QStringLiteral("widget"));
    panes->setGeometry(0, 0, 868, 571);
    libraryBrowser = new QTreeWidget(panes);
    libraryBrowser->setObjectName(QStringLiteral("libraryBrowser"));
    libraryBrowser->setGeometry(0, 0, 250, 561);
    libraryBrowser->setColumnCount(1);
    libraryBrowser->setHeaderHidden(true);
    libraryBrowser->setMinimumWidth(150);
    libraryBrowser->setMaximumWidth(250);
    libraryBrowser->setFrameShape(QFrame::Box);
    imageBrowser = new QGraphicsView(panes);
    imageBrowser->setObjectName(QStringLiteral("imageBrowser"));
    imageBrowser->setGeometry(256, 0, 601, 561);
    imageBrowser->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    imageBrowser->setFrameShape(QFrame::Box);
    imageBrowser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 570, 751, 21);
    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(10, 612, 201, 31);
    addmenu = new QPushButton(this);
    addmenu->setObjectName(QStringLiteral("addmenu"));
    addmenu->setGeometry(250, 610, 221, 31);
    changecolor = new QPushButton(this);
    changecolor->setObjectName(QStringLiteral("changecolor"));
    changecolor->setGeometry(530, 610, 121, 31);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(700, 612, 156, 31);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ImageLibraryDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ImageLibraryDialog::reject);
    // Connects the on_<object name>_<signal> slots, so the three buttons have no connect() of
    // their own. It must run after the buttons exist and are named; renaming a button or its slot
    // breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);

    loadExternLibrary();
    loadExternAddLibrary();
    loadCustomLibrary();
    label->setText(text("注意:添加图库太小太大的不建议添加到自定义图库，点击图片右键可以删掉图片",
                        "Attention:Add gallery  is not to add to the custom gallery which is too small too much,"
                        "Double-click can delete pictures"));
    pushButton->setText(text("添加自定义图库文件", "Add custom library files"));
    addmenu->setText(text("添加自定义图库目录", "Add custom gallery directory"));
    changecolor->setText(text("修改图库底色", "Change gallery colour"));

    imageBrowser->setScene(&mScene);
    imageBrowser->setInteractive(true);
    // Connected after the three galleries are loaded, so filling the tree cannot start a display.
    connect(libraryBrowser, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { handleLibraryChanged(current); });
}

ImageLibraryDialog::~ImageLibraryDialog()
{
    // mScene is a member and is destroyed before the child view, and emptying it can emit
    // selectionChanged. Both ties are cut here so that neither the view nor the handler meets a
    // half-destroyed object.
    imageBrowser->setScene(nullptr);
    mScene.disconnect(this);
}

// Adds one child per subfolder of folder; a negative limit means no limit. With the English UI,
// folder i takes english[i] as its label, otherwise its own name. A missing folder simply yields
// no children.
void ImageLibraryDialog::fillCategories(QTreeWidgetItem *root, const QString &folder, int limit,
                                        const QStringList &english)
{
    // Sorted by name, so a category's English name does not depend on the file system.
    const QFileInfoList dirs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (int i = 0; i < dirs.size() && (limit < 0 || i < limit); ++i) {
        auto *child = new QTreeWidgetItem(root);
        child->setText(0, englishUi && i < english.size() ? english.at(i) : dirs.at(i).fileName());
        child->setData(0, kPathRole, dirs.at(i).absoluteFilePath());
    }
}

void ImageLibraryDialog::loadExternLibrary()
{
    mExternRoot = new QTreeWidgetItem(libraryBrowser, {text("外部图库", "External gallery")});
    // The limit equals the number of names in externNames(), so each folder listed here has an
    // English label.
    fillCategories(mExternRoot, GalleryLayout::rootPath(GalleryLayout::kExtern), 15, externNames());
}

void ImageLibraryDialog::loadExternAddLibrary()
{
    mExternAddRoot = new QTreeWidgetItem(libraryBrowser, {text("扩展图库", "Extension gallery")});
    fillCategories(mExternAddRoot, GalleryLayout::rootPath(GalleryLayout::kExternAdd), -1, externAddNames());
}

// Custom entries may be folders or single picture files and keep their own names in either
// language. layout.xml is skipped because it is generated for display and is no entry.
void ImageLibraryDialog::loadCustomLibrary()
{
    mCustomRoot = new QTreeWidgetItem(libraryBrowser, {text("自定义图库", "Custom gallery")});
    const QFileInfoList entries = QDir(GalleryLayout::rootPath(GalleryLayout::kCustom))
                                      .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == GalleryLayout::kLayoutFile)
            continue;
        auto *child = new QTreeWidgetItem(mCustomRoot, {entry.fileName()});
        child->setData(0, kPathRole, entry.absoluteFilePath());
    }
}

// Gallery roots have no parent and are ignored, so clicking one leaves the displayed pictures
// alone. The current item may also be null.
void ImageLibraryDialog::handleLibraryChanged(QTreeWidgetItem *current)
{
    if (!current || !current->parent())
        return;
    const QString path = current->data(0, kPathRole).toString();
    if (current->parent() == mExternRoot || current->parent() == mExternAddRoot) {
        // choosePicture() calls this directly, without changing the tree's current item, so the
        // highlight has to be set here.
        current->setSelected(true);
        showLibrary(path);
    } else if (current->parent() == mCustomRoot) {
        // Set before the display starts, because showCustomLibrary() may open the delete menu,
        // which compares this path with shownCustomEntry.
        sCustomEntryPath = path;
        current->setSelected(true);
        showCustomLibrary(path);
    }
}

// The disconnect comes first: clearing a scene with a selected item can emit selectionChanged, and
// the handler would then use mLastSelected while its item is being deleted. The scene stays
// disconnected until showFolder() connects it again.
void ImageLibraryDialog::clearPictures()
{
    mScene.disconnect(this);
    mLastSelected = nullptr;
    mScene.clear();
}

// Replaces the scene's content with the pictures of folder's layout. folder is recorded as current
// even when its layout is invalid; in that case the result is false and the view is left without a
// scene.
bool ImageLibraryDialog::showFolder(const QString &folder)
{
    const GalleryLayout::Layout layout = GalleryLayout::read(folder);
    sCurrentLibPath = folder;
    imageBrowser->setScene(nullptr);
    clearPictures();
    if (!layout.valid) {
        qDebug() << text("无效的layout文件：", "Invalid layout file:") << folder + QLatin1Char('/') + GalleryLayout::kLayoutFile;
        return false;
    }
    mScene.setSceneRect(0, 0, layout.size.width(), layout.size.height());
    for (const GalleryLayout::Item &item : layout.items) {
        auto *picture = new QGraphicsSvgItem(item.path);
        picture->setPos(item.pos);
        picture->setFlags(QGraphicsItem::ItemIsSelectable);
        picture->setData(kPictureKey, QFileInfo(item.path).absoluteFilePath());
        mScene.addItem(picture);
        // The first picture of the layout becomes the selection, so confirming at once returns a
        // picture.
        if (!mLastSelected)
            mLastSelected = picture;
    }
    if (mLastSelected)
        mLastSelected->setSelected(true);
    imageBrowser->setScene(&mScene);
    // The layout starts at the top left: show that corner, not the middle of the page.
    imageBrowser->ensureVisible(QRectF(0, 0, 1, 1), 0, 0);
    // Connected last, so the initial selection above does not reach the handler. clearPictures()
    // dropped the previous connection, which keeps it to one per load.
    connect(&mScene, &QGraphicsScene::selectionChanged, this, &ImageLibraryDialog::handleImageSelectionChanged);
    return true;
}

void ImageLibraryDialog::showLibrary(const QString &path)
{
    if (path == sCurrentLibPath)
        return;
    // With no custom entry shown, deletableEntry() returns nothing, even though sCustomEntryPath
    // still holds the last custom choice.
    shownCustomEntry.clear();
    showFolder(path);
}

// Shows a custom folder, or a single file through a layout that contains just that file. A folder
// keeps its existing layout.xml unless bLayoutRefreshed is false.
void ImageLibraryDialog::showCustomLibrary(const QString &path)
{
    if (path == sCurrentLibPath)
        return;
    const QFileInfo entry(path);
    QString folder;
    if (entry.isDir()) {
        folder = path;
    } else if (entry.isFile()) {
        folder = GalleryLayout::rootPath(GalleryLayout::kCustom);
        // All single files share the one layout.xml in the custom gallery's root. After "a.vvg"
        // was shown it lists only that picture, so choosing "b.vvg" must force a rewrite.
        bLayoutRefreshed = false;
    } else {
        // Gone since the dialog opened: nothing to read.
        sCurrentLibPath = path;
        shownCustomEntry.clear();
        imageBrowser->setScene(nullptr);
        clearPictures();
        imageBrowser->setScene(&mScene);
        return;
    }
    const QString layoutPath = folder + QLatin1Char('/') + GalleryLayout::kLayoutFile;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QFile layoutFile(layoutPath);
    if (!bLayoutRefreshed) {
        // The old layout is removed first, so if the write fails, the existence check below finds
        // no file and tries once more.
        QFile::remove(layoutPath);
        GalleryLayout::writeLayout(layoutFile, files, path);
        bLayoutRefreshed = true;
    }
    if (!QFileInfo::exists(layoutPath))
        GalleryLayout::writeLayout(layoutFile, files, path);
    // Must be set before showDeleteMenu(), which refuses unless the displayed entry is the chosen
    // one.
    shownCustomEntry = path;
    if (!showFolder(folder))
        return;
    // The tree changes its current item while the mouse button is still down, so a right click on
    // an entry both shows it and opens the menu here.
    showDeleteMenu();
}

// Keeps one picture selected: when the selection becomes empty, the last picture is selected
// again. That call re-enters this handler with a non-empty selection and ends in the second
// branch. A right click that empties the selection gets the delete menu from here.
void ImageLibraryDialog::handleImageSelectionChanged()
{
    const QList<QGraphicsItem *> selected = mScene.selectedItems();
    if (selected.isEmpty() && mLastSelected) {
        mLastSelected->setSelected(true);
        showDeleteMenu();
    } else if (!selected.isEmpty()) {
        mLastSelected = dynamic_cast<QGraphicsSvgItem *>(selected.first());
    }
}

// Takes no event; it looks at the buttons held right now, so callers may call it after any display
// or selection change. The right button must be the only one down.
void ImageLibraryDialog::showDeleteMenu()
{
    // Only a custom entry can be deleted: the menu is withheld over the shipped galleries.
    if (QApplication::mouseButtons() != Qt::RightButton || deletableEntry().isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("ImageLibraryDialog", "删除"), this,
                   &ImageLibraryDialog::handleDelFileLibrary);
    menu.exec(QCursor::pos());
}

// Returns the path that may be deleted, or an empty string. It rejects layout.xml, symbolic links
// and anything not directly in the custom gallery: "Mycustom/pumps" passes, "Mycustom/pumps/a.vvg"
// does not, as its parent is "pumps". canonicalFilePath() is empty for a missing path, so a
// missing gallery is refused too.
QString ImageLibraryDialog::deletableEntry() const
{
    if (sCustomEntryPath.isEmpty() || sCustomEntryPath != shownCustomEntry)
        return QString();
    const QFileInfo entry(sCustomEntryPath);
    const QString custom = QFileInfo(GalleryLayout::rootPath(GalleryLayout::kCustom)).canonicalFilePath();
    const QString name = entry.fileName();
    if (custom.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name == GalleryLayout::kLayoutFile || entry.isSymLink())
        return QString();
    // A direct child of the custom gallery, whatever the path's spelling.
    if (QFileInfo(entry.absolutePath()).canonicalFilePath() != custom)
        return QString();
    return custom + QLatin1Char('/') + name;
}

// Asks deletableEntry() again instead of relying on the menu's earlier check, since the entry can
// change on disk while the menu is open. A folder entry loses all its pictures, not just the
// selected one.
void ImageLibraryDialog::handleDelFileLibrary()
{
    const QString path = deletableEntry();
    if (path.isEmpty())
        return;
    const QFileInfo entry(path);
    QTreeWidgetItem *current = libraryBrowser->currentItem();
    // The tree's next current entry is not shown on its own: the picture area stays empty.
    auto removeTreeItem = [&] {
        if (current && current->parent() == mCustomRoot
            && QFileInfo(current->data(0, kPathRole).toString()).canonicalFilePath() == entry.canonicalFilePath()) {
            const QSignalBlocker blocker(libraryBrowser);
            delete current;
            libraryBrowser->setCurrentItem(nullptr);
        }
    };
    if (entry.isDir()) {
        clearPictures();
        QDir folder(path);
        // Takes the files directly inside the folder, hidden ones and layout.xml included, and
        // does not descend into subfolders. rmdir() below removes a folder only when it is empty.
        const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &f : files)
            QFile::remove(f.absoluteFilePath());
        removeTreeItem();
        QDir().rmdir(path);
        // The custom gallery goes too when it is left empty, and nothing above it.
        QDir().rmdir(GalleryLayout::rootPath(GalleryLayout::kCustom));
        bLayoutRefreshed = false;
    } else if (entry.isFile()) {
        // When the file cannot be removed, the tree, the pictures and the stored paths stay as
        // they were.
        if (!QFile::remove(path))
            return;
        clearPictures();
        removeTreeItem();
        bLayoutRefreshed = false;
    } else {
        return;
    }
    // Empty paths make deletableEntry() refuse a second deletion, and an empty sCurrentLibPath
    // keeps the next choice from being skipped as already shown.
    shownCustomEntry.clear();
    sCustomEntryPath.clear();
    sCurrentLibPath.clear();
}

// A single file (mode 0) gets its own tree entry, named after the written file: importing
// "pump.png" adds "pump.vvg". In mode 1 no entry is added, because on_addmenu_clicked() adds one
// for the whole folder.
bool ImageLibraryDialog::importPicture(const QString &source, const QString &target, int mode)
{
    QString output;
    if (!GalleryLayout::importPicture(source, target, mode, &output))
        return false;
    if (mode == 0) {
        auto *child = new QTreeWidgetItem(mCustomRoot, {QFileInfo(output).fileName()});
        child->setData(0, kPathRole, QFileInfo(output).absoluteFilePath());
    }
    return true;
}

void ImageLibraryDialog::on_addmenu_clicked()
{
    const QString chosen = choose(true, this, text("选择添加自定义图库目录", "Add custom gallery directory"),
                                  importFolder(), QString());
    if (chosen.isEmpty())
        return;
    const QString source = QDir::fromNativeSeparators(chosen);
    // The next pick starts beside the folder taken, where its siblings are.
    LastFolder::set(LastFolder::folderOf(QDir::cleanPath(source)));
    LastFolder::chose(LastFolder::Kind::Picture, LastFolder::get());
    nImportMode = 1;
    const QString custom = GalleryLayout::rootPath(GalleryLayout::kCustom);
    // Created on demand: deleting the last custom entry also removes the gallery folder.
    QDir().mkpath(custom);
    // cleanPath() drops a trailing slash, so "C:/pics/" gives "pics". A drive root has no name to
    // use for the new category, and the import ends.
    const QString name = QFileInfo(QDir::cleanPath(source)).fileName();
    if (name.isEmpty())
        return;
    const QString library = custom + QLatin1Char('/') + name;
    QDir().mkpath(library);
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // Results are ignored: a file that cannot be read as a picture is left out and the rest still
    // go in. No layout.xml is written here; showCustomLibrary() creates it when the entry is first
    // displayed.
    for (const QFileInfo &f : files)
        importPicture(f.absoluteFilePath(), library + QLatin1Char('/') + f.fileName(), 1);
    auto *child = new QTreeWidgetItem(mCustomRoot, {name});
    child->setData(0, kPathRole, QFileInfo(library).absoluteFilePath());
}

void ImageLibraryDialog::on_pushButton_clicked()
{
    const QString chosen = choose(false, this, text("选择添加自定义图库文件", "Add custom library files"),
                                  importFolder(), QStringLiteral("Custom File (") + QStringLiteral("*.*") + QStringLiteral(" )"));
    if (chosen.isEmpty())
        return;
    LastFolder::chose(LastFolder::Kind::Picture, chosen);
    const QString source = QDir::fromNativeSeparators(chosen);
    LastFolder::set(LastFolder::folderOf(source));
    nImportMode = 0;
    const QString custom = GalleryLayout::rootPath(GalleryLayout::kCustom);
    QDir().mkpath(custom);
    importPicture(source, custom + QLatin1Char('/') + QFileInfo(source).fileName(), 0);
    // Makes the next custom display write a new layout.xml.
    bLayoutRefreshed = false;
}

void ImageLibraryDialog::on_changecolor_clicked()
{
    QColorDialog dialog(Qt::white, this);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    // Changes only the view's background, not the pictures, and lasts as long as this dialog; a
    // new one starts white again. name() yields the "#rrggbb" form that the style sheet expects.
    imageBrowser->setStyleSheet(QStringLiteral("background:%1").arg(dialog.selectedColor().name()));
}

void ImageLibraryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // choosePicture() loads the first pictures while the dialog is still hidden, so the scroll to
    // the top left corner is repeated once it is shown.
    imageBrowser->ensureVisible(QRectF(0, 0, 1, 1), 0, 0);
}

// Accepting with nothing selected leaves sSelectedPath empty, which choosePicture() passes on as
// no choice.
void ImageLibraryDialog::accept()
{
    const QList<QGraphicsItem *> selected = mScene.selectedItems();
    sSelectedPath = selected.isEmpty() ? QString() : selected.first()->data(kPictureKey).toString();
    QDialog::accept();
}

// Guesses the category from the picture's file name: the first child whose label occurs in it
// wins, so "Tank3.svg" finds "Tank". The result is 0 both for a match on the first child and for
// no match, and also for a root without children, so the caller checks the child count.
int ImageLibraryDialog::findCategoryIndex(QTreeWidgetItem *root, const QString &picturePath) const
{
    const QString fileName = QDir::fromNativeSeparators(picturePath).section(QLatin1Char('/'), -1, -1);
    for (int i = 0; i < root->childCount(); ++i) {
        QString name = root->child(i)->text(0);
        // The category with this label is looked up by a different word in the file names.
        if (name == QStringLiteral("新风机"))
            name = QStringLiteral("空调");
        if (!name.isEmpty() && fileName.contains(name))
            return i;
    }
    return 0;
}

// Opens on the gallery and category that lastPicturePath points to, else on the first category of
// the external gallery. lastPicturePath changes only when a picture was confirmed; cancelling
// returns an empty string and leaves it alone.
QString ImageLibraryDialog::choosePicture(QWidget *parent, QString &lastPicturePath)
{
    // Gone when the call ends, whatever the answer: only the chosen path outlives it.
    auto dialog = std::make_unique<ImageLibraryDialog>(parent);
    dialog->libraryBrowser->expandAll();
    const QString &current = lastPicturePath;
    QTreeWidgetItem *root = dialog->mExternRoot;
    bool search = true;
    // "ExternAdd" contains "Extern", so the shorter name counts only when the longer one is
    // absent. A path with "/ExternAdd/" fails this test and reaches the third one.
    if (current.contains(QLatin1String("Extern")) && !current.contains(QLatin1String("ExternAdd")))
        root = dialog->mExternRoot;
    else if (current.contains(QLatin1String("Mycustom")))
        root = dialog->mCustomRoot;
    else if (current.contains(QLatin1String("ExternAdd")))
        root = dialog->mExternAddRoot;
    else
        search = false;
    if (root->childCount() > 0)
        dialog->handleLibraryChanged(root->child(search ? dialog->findCategoryIndex(root, current) : 0));
    QString result;
    if (VtlDialogs::execDialog(*dialog) == QDialog::Accepted) {
        result = dialog->sSelectedPath;
        if (!result.isEmpty())
            lastPicturePath = result;
    }
    return result;
}
