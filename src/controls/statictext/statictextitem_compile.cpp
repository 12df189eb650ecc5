// The static text's record: the common header and the number of languages, whose pictures
// the panel chooses from.
#include "controls/statictext/statictextitem.h"

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/lebuffer.h"
#include "format/showpara.h"

QByteArray StaticTextItem::compileRecord(const ControlContext &project, int controlIndex)
{
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    r.putI16(CTL_TEXT_LANGUAGES, project.languageCount());
    return record;
}

void StaticTextItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
