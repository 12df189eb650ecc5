/*
 * Adapts item groups to the interface the text list works with. Each call first narrows the
 * graphics item to a group; for anything else reads give 0, empty texts or the base class's type
 * name, and writes do nothing.
 */
#include "mainwindow/controladapters.h"

#include "items/qitemgroup.h"
#include "dialogs/textviewer/textviewer.h"

namespace {

// The text list reaches a control's texts through the group's own text operations.
class GroupTexts : public TextControlAccess
{
public:
    // Null in gives null out. The type number is compared first, and the cast then confirms the
    // class.
    static QItemGroup *group(QGraphicsItem *item)
    {
        return item && item->type() == QItemGroup::Type ? dynamic_cast<QItemGroup *>(item) : nullptr;
    }
    int itemId(QGraphicsItem *control) const override
    {
        QItemGroup *g = group(control);
        return g ? g->itemId : 0;
    }
    ControlTexts textList(QGraphicsItem *control) const override
    {
        ControlTexts texts;
        if (QItemGroup *g = group(control)) {
            const ItemTextList list = g->textList();
            texts.name = list.sName;
            texts.languageIndex = list.languageIndexes;
            texts.stateIndex = list.stateIndexes;
            texts.texts = list.texts;
        }
        return texts;
    }
    QString typeName(QGraphicsItem *control) const override
    {
        QItemGroup *g = group(control);
        return g ? g->typeName() : TextControlAccess::typeName(control);
    }
    void setTextEntry(QGraphicsItem *control, int language, int state, const QString &text) const override
    {
        // The order turns round here: the interface passes language before state, setStateText
        // takes state first.
        if (QItemGroup *g = group(control))
            g->setStateText(state, language, text);
    }
    void changeLanguage(QGraphicsItem *control, int language) const override
    {
        if (QItemGroup *g = group(control))
            g->changeLanguage(language);
    }
};

} // namespace

const TextControlAccess &ControlAdapters::groupTexts()
{
    // One object without state of its own, made at the first call and kept until the program ends,
    // so callers may hold the reference.
    static const GroupTexts texts;
    return texts;
}
