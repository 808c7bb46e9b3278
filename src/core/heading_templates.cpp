#include "core/heading_templates.h"

#include "core/markset_tables.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

TemplateSlot TemplateSlots[MaxTemplates + 1];

void LoadHeadingTemplates(const QString &path)
{
    for (TemplateSlot &slot : TemplateSlots)
        slot = TemplateSlot();
    try {
        vb::TextReader in(vb::NormalPath(path));
        int count = in.readInt16();
        if (count > MaxTemplates)
            count = MaxTemplates;
        for (int i = 1; i <= count; ++i) {
            TemplateSlot &slot = TemplateSlots[i];
            slot.Code = in.readItem();
            slot.Title = in.readItem();
            slot.Category = in.readItem();
            slot.Term = in.readItem();
            slot.Weight = in.readInt16();
            slot.SectionCount = in.readInt16();
            for (int k = 1; k <= MaxSections; ++k) {
                slot.SectionDescription[k] = in.readItem();
                slot.SectionOutOf[k] = in.readInt16();
                slot.SectionBonus[k] = in.readInt16();
            }
        }
        TemplatesLoaded = 1;
    } catch (const vb::VbError &) {
        // A missing, unreadable or short file: no message; what was read stays.
        TemplatesLoaded = 0;
    }
}

} // namespace QZ07_98
