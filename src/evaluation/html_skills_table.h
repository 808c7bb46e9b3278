#pragma once
// The learning-skills table that the web pages of one student's report share.
namespace vb {
class TextWriter;
}

namespace QZ07_98 {

// Writes the title of the learning skills in capitals with the name of the group in use, then a
// table of that group's skills with the student's level of each; every text escaped.
void WriteSkillsTable(vb::TextWriter &page, int student);

} // namespace QZ07_98
