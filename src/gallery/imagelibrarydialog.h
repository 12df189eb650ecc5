#pragma once
#include <QDialog>
#include <QGraphicsScene>


class QDialogButtonBox;
class QFile;
class QFileInfo;
class QGraphicsSvgItem;
class QGraphicsView;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The picture gallery: the shipped and custom galleries in a tree, the pictures of one
// category laid out by its layout file, imports into the custom gallery and deletion of
// custom entries. Callers use choosePicture only.
class ImageLibraryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageLibraryDialog(QWidget *parent = nullptr);
    ~ImageLibraryDialog() override;

    // Opens the gallery on the category lastPicturePath came from; returns the picture chosen
    // with OK (and keeps it in lastPicturePath), or empty.
    static QString choosePicture(QWidget *parent, QString &lastPicturePath);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    // The child of root whose name occurs in the picture's file name, else the first.
    int findCategoryIndex(QTreeWidgetItem *root, const QString &picturePath) const;
    void showLibrary(const QString &path);
    void showCustomLibrary(const QString &path);
    QString selectedPath() const { return sSelectedPath; }
    QString currentLibPath() const { return sCurrentLibPath; }
    QGraphicsScene &pictureScene() { return mScene; }

    QTreeWidget *libraryBrowser = nullptr;
    QGraphicsView *imageBrowser = nullptr;
    QLabel *label = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *addmenu = nullptr;
    QPushButton *changecolor = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QTreeWidgetItem *mExternRoot = nullptr;
    QTreeWidgetItem *mExternAddRoot = nullptr;
    QTreeWidgetItem *mCustomRoot = nullptr;

public slots:
    void handleDelFileLibrary();

protected slots:
    void handleLibraryChanged(QTreeWidgetItem *current);
    void handleImageSelectionChanged();

private slots:
    void on_addmenu_clicked();
    void on_pushButton_clicked();
    void on_changecolor_clicked();

private:
    void loadExternLibrary();
    void loadExternAddLibrary();
    void loadCustomLibrary();
    void fillCategories(QTreeWidgetItem *root, const QString &folder, int limit, const QStringList &english);
    bool showFolder(const QString &folder);
    void showDeleteMenu();
    void clearPictures();
    bool importPicture(const QString &source, const QString &target, int mode);
    // The custom entry now shown, when it is a direct child of the custom gallery.
    QString deletableEntry() const;

    QGraphicsScene mScene;
    QString sSelectedPath;
    QString sCurrentLibPath;
    QGraphicsSvgItem *mLastSelected = nullptr;
    bool bLayoutRefreshed = false;
    int nImportMode = 0;
    QString sCustomEntryPath;
    QString shownCustomEntry;   // the custom entry whose pictures are shown, else empty
};
