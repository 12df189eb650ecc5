#include "mainwindow/controladapters.h"

#include "controls/controlcontext.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/textviewer.h"

#include <typeinfo>

namespace {

class OpenProjectControls : public ControlContext
{
public:
    QStringList macroNames() const override
    {
        QStringList names;
        if (pwnd) {
            for (const MacroRecord &macro : qAsConst(pwnd->macros))
                names << macro.sName;
        }
        return names;
    }
    bool macroCompiled(int index) const override
    {
        return pwnd && index >= 0 && index < pwnd->macros.size() && pwnd->macros.at(index).bCompiled;
    }
    // The tables the compile's picture pass fills for the screen being compiled.
    quint32 pictureOffset(int i) const override
    {
        return pwnd && i >= 0 && i < SHEET_CONTROL_LIMIT ? pwnd->compileState.controlPictureOffsets[i] : 0;
    }
    quint32 pictureSize(int i) const override
    {
        return pwnd && i >= 0 && i < SHEET_CONTROL_LIMIT ? pwnd->compileState.controlPictureSizes[i] : 0;
    }
    int languageCount() const override
    {
        return pwnd && pwnd->systemParams ? pwnd->systemParams->nLanguageCount : 1;
    }
    QString modelSizeText() const override
    {
        return pwnd && pwnd->systemParams ? pwnd->systemParams->sSizeText : QString();
    }
    int loadedVersion() const override { return pwnd ? pwnd->loadedVersion : ControlContext::loadedVersion(); }
    int sceneIndexByName(const QString &name) const override { return SystemSettings::sceneIndexByName(name); }
    CompileState *compileState() const override { return pwnd ? &pwnd->compileState : nullptr; }
    QStringList dataCollectionChannels() const override
    {
        QStringList names;
        if (pwnd && pwnd->systemSettings && !pwnd->systemSettings->vHisdatalog.isEmpty()) {
            for (const HisdatalogData &channel : pwnd->systemSettings->vHisdatalog.first().vData)
                names << channel.sAddrName;
        }
        return names;
    }
    QGraphicsItem *copyOfSceneItem(int sceneIndex, const QString &name) const override
    {
        if (!pwnd || sceneIndex < 0 || sceneIndex >= pwnd->sceneList.size() || !pwnd->sceneList.at(sceneIndex))
            return nullptr;
        for (QGraphicsItem *item : pwnd->sceneList.at(sceneIndex)->items()) {
            if (!item->parentItem() && VtlItemData::name(item) == name) {
                QGraphicsItem *copy = nullptr;
                ItemTools::cloneItem(copy, item);
                return copy;
            }
        }
        return nullptr;
    }
};

// The text list reaches a control's texts through the group's own text operations.
class GroupTexts : public TextControlAccess
{
public:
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
        if (QItemGroup *g = group(control))
            g->setStateText(state, language, text);
    }
    void changeLanguage(QGraphicsItem *control, int language) const override
    {
        if (QItemGroup *g = group(control))
            g->changeLanguage(language);
    }
};

OpenProjectControls g_controls;
GroupTexts g_texts;

} // namespace

// A context or access installed before the window (a test's) stays in force.
void ControlAdapters::install()
{
    if (typeid(ControlContext::current()) == typeid(ControlContext))
        ControlContext::install(&g_controls);
    if (typeid(TextControlAccess::current()) == typeid(TextControlAccess))
        TextControlAccess::install(&g_texts);
}

void ControlAdapters::uninstall()
{
    if (&ControlContext::current() == &g_controls)
        ControlContext::install(nullptr);
    if (&TextControlAccess::current() == &g_texts)
        TextControlAccess::install(nullptr);
}
