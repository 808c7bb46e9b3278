#include "core/heading_templates.h"

#include "core/markset_setup_block.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

TemplateSlot TemplateSlots[MaxTemplates + 1];

namespace {

constexpr int MaxTemplateWeight = 999;

// A number of the file that must lie within low..high; any other value fails the read.
int16_t ReadBounded(vb::TextReader &in, int low, int high)
{
    const int16_t value = in.readInt16();
    if (value < low || value > high)
        vb::Raise(vb::errSubscriptOutOfRange);
    return value;
}

} // namespace

void ClearTemplateSlots()
{
    for (TemplateSlot &slot : TemplateSlots)
        slot = TemplateSlot();
}

void LoadHeadingTemplates(const QString &path)
{
    ClearTemplateSlots();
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
            slot.Weight = ReadBounded(in, 0, MaxTemplateWeight);
            slot.SectionCount = ReadBounded(in, 0, MaxSections);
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

void SaveTemplateFile(const QString &path)
{
    try {
        vb::TextWriter out(vb::NormalPath(path));
        out.writeItems({vb::Item(MaxTemplates)});
        for (int i = 1; i <= MaxTemplates; ++i) {
            const TemplateSlot &slot = TemplateSlots[i];
            out.writeItems({vb::Item(slot.Code)});
            out.writeItems({vb::Item(slot.Title)});
            out.writeItems({vb::Item(slot.Category)});
            out.writeItems({vb::Item(slot.Term)});
            out.writeItems({vb::Item(slot.Weight)});
            out.writeItems({vb::Item(slot.SectionCount)});
            for (int k = 1; k <= MaxSections; ++k)
                out.writeItems({vb::Item(slot.SectionDescription[k]), vb::Item(slot.SectionOutOf[k]),
                                vb::Item(slot.SectionBonus[k])});
        }
        out.writeBlankItemLine();
        WriteMarkSetSetupBlock(out);
        out.commit();
        TemplatesLoaded = 1;
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(vb::MsgBox(QStringLiteral("Unexpected Error while trying to save TEMPLATE file [") +
                                           MarkSetTemplateFile + QStringLiteral("] ") + QStringLiteral("\n\n") +
                                           QStringLiteral("There may be a Floppy or Hard Disk problem."),
                                       vb::vbCritical, QStringLiteral("TEMPLATE SAVE ERROR: ") + e.description()));
        TemplatesLoaded = 0;
    }
}

QString TemplateFilePath(const QString &name)
{
    if (!vb::IsSafeNamePart(name))
        return QString();
    return vb::ResolveExistingPath(vb::JoinPath(DataRoot, name));
}

QString DefaultTemplateFileName() { return DescriptionFileName() + QStringLiteral(".MTP"); }

} // namespace QZ07_98
