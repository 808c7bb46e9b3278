/*
 * Keeps a table of up to MaxTemplates heading templates in TemplateSlots and moves it to and from
 * a template file. The file holds a count of slots, then for each slot its code, title, category,
 * term, weight and section count, followed by MaxSections triples of description, out-of and
 * bonus. Saving always writes all MaxTemplates slots and then the mark set's setup block, which
 * the reader stops before. Loading fills the shared table and sets TemplatesLoaded, while the file
 * test runs the same read into a scratch table so the shared one stays untouched.
 */
#include "core/class_tables.h"
#include "core/heading_templates.h"

#include "core/markset_setup_block.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "core/shared_values.h"
#include "core/save_errors.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace QZ07_98 {

// Slots run from 1 to MaxTemplates; the reader never fills index 0.
TemplateSlot TemplateSlots[MaxTemplates + 1];

namespace {

constexpr int MaxTemplateWeight = 999;

// A number of the file that must lie within low..high; any other value fails the read.
int16_t ReadBounded(vb::TextReader &in, int low, int high)
{
    // Both bounds are inclusive: with high 999 a weight of 1000 raises, and that fails the whole
    // read.
    const int16_t value = in.readInt16();
    if (value < low || value > high)
        vb::Raise(vb::errSubscriptOutOfRange);
    return value;
}

bool IsConfigurationFileName(const QString &name)
{
    // The comparison ignores letter case, so either configuration name is refused in any case.
    return name.compare(UserConfigFileName, Qt::CaseInsensitive) == 0 ||
           name.compare(ProgramConfigFileName, Qt::CaseInsensitive) == 0;
}

// Reads the file's slots into into[1..1000]; raises on a file that cannot be read to the end of
// its counted slots. The count must be written as a whole number: a text that would merely read
// as 0 (a title line of another kind of file) is a value of the wrong kind. The configuration
// files are never template files.
void ReadTemplateSlots(const QString &path, TemplateSlot *into)
{
    // Only the file-name part of the normalized path is compared, so a configuration file is
    // refused whatever folder it is in.
    if (IsConfigurationFileName(QFileInfo(vb::NormalPath(path)).fileName()))
        vb::Raise(vb::errTypeMismatch);
    vb::TextReader in(vb::NormalPath(path));
    const QString countText = in.readItem();
    // The count must be 1 to 6 digits with no sign, space or point: "12" passes, while "", "-3"
    // and "1.5" raise. Six digits keep toInt in range, and any count above MaxTemplates is cut
    // down to it.
    if (countText.isEmpty() || countText.size() > 6 ||
        !std::all_of(countText.begin(), countText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        vb::Raise(vb::errTypeMismatch);
    int count = countText.toInt();
    if (count > MaxTemplates)
        count = MaxTemplates;
    // Reading stops after the counted slots, so the slots past the count keep whatever the caller
    // left in them. Every slot reads all MaxSections triples whatever its own section count, and
    // its out-of and bonus values are not range-checked.
    for (int i = 1; i <= count; ++i) {
        TemplateSlot &slot = into[i];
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
}

} // namespace

void ClearTemplateSlots()
{
    for (TemplateSlot &slot : TemplateSlots)
        slot = TemplateSlot();
}

void LoadHeadingTemplates(const QString &path)
{
    // The table is cleared first, so a short or failing file leaves the slots it read followed by
    // empty slots, never slots from an earlier file.
    ClearTemplateSlots();
    try {
        ReadTemplateSlots(path, TemplateSlots);
        TemplatesLoaded = 1;
    } catch (const vb::VbError &) {
        // A missing, unreadable or short file: no message; what was read stays.
        TemplatesLoaded = 0;
    }
}

// Any read error gives false, a configuration file name included, and the scratch table means
// TemplateSlots is never changed by the test.
bool IsTemplateFile(const QString &path)
{
    try {
        std::vector<TemplateSlot> scratch(MaxTemplates + 1);
        ReadTemplateSlots(path, scratch.data());
        return true;
    } catch (const vb::VbError &) {
        return false;
    }
}

bool ConfirmTemplateReplace(const QString &target, const QString &source)
{
    const QFileInfo there(vb::NormalPath(target));
    // Nothing at the target, or a folder there, needs no question.
    if (!there.exists() || there.isDir())
        return true;
    if (!source.isEmpty()) {
        try {
            // When the source and the target have identical contents, the replacement changes
            // nothing, so no question is asked.
            if (vb::ReadWholeFile(vb::NormalPath(source)) == vb::ReadWholeFile(there.filePath()))
                return true;
        } catch (const vb::VbError &) {
            // Either file unreadable: the question decides, and the write reports what fails.
        }
    }
    // No is the default button, so pressing Enter keeps the existing file.
    return vb::MsgBox(vb::ShownPath(target) + QStringLiteral(" already exists.\n") +
                          QStringLiteral("Do you want to replace it?"),
                      vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                      QStringLiteral("REPLACE FILE?")) == vb::vbYes;
}

void SaveTemplateFile(const QString &path)
{
    try {
        vb::TextWriter out(vb::NormalPath(path));
        // The count written is always MaxTemplates, so reading the file back fills every slot.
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
        // TemplatesLoaded is set only once commit has succeeded. Any error clears it and puts the
        // error box's answer in ReplyCode.
        TemplatesLoaded = 1;
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to save TEMPLATE file [") +
                                              MarkSetTemplateFile + QStringLiteral("] ") + QStringLiteral("\n\n") +
                                              QStringLiteral("There may be a Floppy or Hard Disk problem."),
                                          path, SaveLeft::FileUnchanged,
                                          QStringLiteral("TEMPLATE SAVE ERROR: ") + e.description()));
        TemplatesLoaded = 0;
    }
}

QString TemplateFilePath(const QString &name)
{
    // An empty result means the name failed IsSafeNamePart or is a configuration file name.
    // Otherwise the name is joined to DataRoot and passed through ResolveExistingPath.
    if (!vb::IsSafeNamePart(name) || IsConfigurationFileName(name))
        return QString();
    return vb::ResolveExistingPath(vb::JoinPath(DataRoot, name));
}

QString DefaultTemplateFileName() { return DescriptionFileName() + QStringLiteral(".MTP"); }

} // namespace QZ07_98
