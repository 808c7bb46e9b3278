#pragma once
// The heading templates of a template file: up to 1000 stored entry headings (title, category,
// term, weight, sections with their out-of and bonus flags) that the heading editor offers for a
// new entry. The file lives in the data folder so that every class of the teacher shares it; after
// its slots it carries the setup block of the mark set that wrote it last.
#include "core/table_limits.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

constexpr int MaxTemplates = 1000;

struct TemplateSlot {
    QString Code;     // short code of the mark set the template was stored from
    QString Title;
    QString Category;
    QString Term;
    int16_t Weight = 0;
    int16_t SectionCount = 0; // 1 to 12
    QString SectionDescription[MaxSections + 1];
    int16_t SectionOutOf[MaxSections + 1] = {};
    int16_t SectionBonus[MaxSections + 1] = {}; // 1 bonus section, 0 regular
};

// Slots 1..1000; slot 0 unused. An empty slot has empty texts and zero numbers.
extern TemplateSlot TemplateSlots[MaxTemplates + 1];

// Reads the template file at path into TemplateSlots. TemplatesLoaded := 1 when every slot of the
// file's count was read, 0 when the read failed (silently; the slots read so far stay). A slot
// whose section count lies outside 0..12 or whose weight lies outside 0..999 fails the read, and
// so do a count that is not written as a whole number and a configuration file's name.
void LoadHeadingTemplates(const QString &path);

// True when the file at path is a template file: it reads by the rules of LoadHeadingTemplates.
// The slots in memory are not touched.
bool IsTemplateFile(const QString &path);

// Before a template file is written into the data folder at target in place of another file:
// true when there is no file there, when it holds the same bytes as source (when given), or when
// the user answers Yes to the replace question.
bool ConfirmTemplateReplace(const QString &target, const QString &source = QString());

// Writes all 1000 slots and the loaded mark set's setup block to path, replacing the file;
// TemplatesLoaded := 1. A write error is reported in a box naming MarkSetTemplateFile;
// ReplyCode := its answer and TemplatesLoaded := 0.
void SaveTemplateFile(const QString &path);

// Empties every slot.
void ClearTemplateSlots();

// The template file of that name in the data folder, spelled as the file on disk when one of that
// name exists in any letter case. Empty when the name is empty, not a plain file name (it holds
// a folder, a drive or "..") or a configuration file's: such a name counts as no template file.
QString TemplateFilePath(const QString &name);

// The name proposed for a new template file: the mark set's description with every character
// that may not stand in a file name or on a text line replaced by "~", and ".MTP" appended.
QString DefaultTemplateFileName();

} // namespace QZ07_98
