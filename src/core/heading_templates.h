#pragma once
// The heading templates of a template file: up to 1000 stored entry headings (title, category,
// term, weight, sections with their out-of and bonus flags) that the heading editor offers for a
// new entry. The templates subsystem writes the file; LoadHeadingTemplates reads it.
#include "core/class_tables.h"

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
    int16_t SectionCount = 0; // 1..12
    QString SectionDescription[MaxSections + 1];
    int16_t SectionOutOf[MaxSections + 1] = {};
    int16_t SectionBonus[MaxSections + 1] = {}; // 1 bonus section, 0 regular
};

// Slots 1..1000; slot 0 unused. An empty slot has empty texts and zero numbers.
extern TemplateSlot TemplateSlots[MaxTemplates + 1];

// Reads the template file at path into TemplateSlots. TemplatesLoaded := 1 when every slot of the
// file's count was read, 0 when the read failed (silently; the slots read so far stay).
void LoadHeadingTemplates(const QString &path);

} // namespace QZ07_98
