#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "items/addressref.h"
#include "items/graphicsitemgroupnorext.h"
#include "items/itemtextlist.h"
#include "core/plcaddress.h"

class ControlContext;
class QDataStream;
struct SecurityInfo;

// The item group: composite figures made with the group command, and through the control
// base the picture of every panel control, a group of named parts. Each operation has one
// name here, which controls override (docs/item-group.md lists them).
class QItemGroup : public GraphicsItemGroupNorExt
{
public:
    enum { Type = QGraphicsItem::UserType + 23 };

    explicit QItemGroup(QGraphicsItem *parent = nullptr);
    ~QItemGroup() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    virtual int kind() const;
    double aspectRatio() const override;
    QGraphicsItem *Clone() override;
    // Appends the control's record for the project it compiles for; a plain group has none.
    virtual void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex);
    virtual void save(QDataStream &stream);
    // Reads a group stream into a group just made. On a damaged stream it leaves the group
    // without children and the stream's status not Ok; the caller then drops the whole block.
    virtual void load(QDataStream &stream);
    // What a group stream keeps after its children: the group's kind, name and ID.
    static void readTail(QDataStream &stream, qint32 *groupKind, QString *name, qint32 *id);
    virtual void setText(const QString &text);
    virtual void setPixelSize(int pixels);
    virtual void setFontFamily(const QString &family);
    virtual void setAlignment(int code);
    virtual void changePicture(const QString &path, int pictureType, int alpha, const QColor &color);
    virtual void setSecurityInfo(const SecurityInfo &info);
    // Whether the item is shown only on a condition of its access settings; a plain group has none.
    virtual bool showPermissionEnabled() const { return false; }
    virtual QGraphicsItem *textItem() const;
    virtual QGraphicsItem *pictureItem() const;
    virtual QList<PlcAddress> multiCopyAddresses() const;
    virtual void setMultiCopyAddresses(const QList<PlcAddress> &addresses);
    virtual void setBold(bool on);
    virtual void setItalic(bool on);
    virtual void setUnderline(bool on);
    virtual void setTextColor(const QColor &color);
    virtual void changeLanguage(int language);
    virtual void setLanguageCount(int count);
    virtual void changeState(int state, int language);
    virtual void changeStatePicture(int state, int language);
    virtual int currentState() const;
    virtual int currentLanguage() const;
    // The macro the control starts, looked up in the project's macros: 1 when it starts none
    // or a built one, 0 when its macro is not built, -1 when the project has no such macro.
    virtual int checkMacro(const ControlContext &project, QString &macroName);
    virtual QString typeName() const;
    virtual QStringList stateNames() const;
    // stateNames().size() without making the names: a selection asks it of every control.
    virtual int stateNameCount() const;
    virtual QStringList extraStrings() const;
    virtual void idleHook();
    virtual QVector<AddressRef> addressList();
    virtual ItemTextList textList();
    // Writes one row of textList back (row's index and kind); rows it does not have are ignored.
    virtual void replaceText(int index, int kind, const QString &text);
    virtual void setStateText(int state, int language, const QString &text);
    virtual void setPicturePath(const QString &path);
    virtual QString picturePath() const;

    QGraphicsItem *mFrameItem = nullptr;
    QGraphicsItem *mPictureItem = nullptr;
    QGraphicsItem *mTextItem = nullptr;
    QString sPicturePath;

private:
    class QSimpleTextItem *textPart() const;
};
