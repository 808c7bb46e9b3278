// The entry choices of the windows that bring marks in from outside: block, weight, category.
#include "exchange/entry_choices.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace QZ07_98 {

namespace {

} // namespace

// The trimmed text goes through AcceptUnitText, which may change it. The box is only given that
// text when it is accepted.
bool AcceptEntryBlock(vb::ComboBox *box)
{
    QString text = vb::Trim(box->Text());
    if (!AcceptUnitText(text)) {
        RefocusLater(box);
        return false;
    }
    box->SetText(text);
    return true;
}

bool AcceptEntryWeight(vb::TextBox *box, vb::Label *label)
{
    QString text = vb::Trim(box->Text());
    bool accepted = true;
    // ReplyCode is cleared first so that a value left by an earlier check cannot refuse this
    // weight; ValidateChars sets it when a character is refused. An empty box skips the character
    // check, reads as 0 and is accepted.
    ReplyCode = 0;
    if (!text.isEmpty())
        ValidateChars(text, QStringLiteral("0123456789"), 1);
    if (ReplyCode != 0) {
        accepted = false;
    } else {
        box->SetText(text);
        const double value = vb::Val(text);
        // Only digits can reach this point, so the value is never negative; "1000" is the smallest
        // text refused here.
        if (value < 0 || value > 999) {
            ReplyCode = 999;
            vb::MsgBox(QStringLiteral("Weight may have values ranging from 0 to 999"),
                       vb::vbCritical | vb::vbOKCancel, QStringLiteral("WEIGHT ERROR"));
            accepted = false;
        }
    }
    if (!accepted)
        RefocusLater(box);
    // The colours are taken from the box's current text, so a refused weight is coloured as it was
    // typed.
    ShowEntryWeightColours(box, label);
    return accepted;
}

void ShowEntryWeightColours(vb::TextBox *box, vb::Label *label)
{
    const QString text = box->Text();
    // The text is compared exactly, so "00" passes the weight check but shows the ordinary black
    // on white.
    const bool zero = text == QStringLiteral("0");
    const QString tip = zero ? QStringLiteral(" Wt. = 0  -  This entry will NOT 'count'. ") : QString();
    vb::SetForeColor(box, zero ? vb::vbRed : vb::vbBlack);
    vb::SetBackColor(box, zero ? vb::vbYellow : text.isEmpty() ? EmptyBoxColour : vb::vbWhite);
    vb::SetForeColor(label, zero ? vb::vbRed : vb::vbBlack);
    vb::SetFontBold(label, zero);
    box->setToolTip(tip);
    label->setToolTip(tip);
}

void ShowCategoryWeightWarning(vb::ComboBox *list, vb::Label *label)
{
    // ListIndex is 0-based while CategoryWeights is read 1-based. No selection (-1) gives k = 0,
    // which counts as not listed.
    const int k = list->ListIndex() + 1;
    // A category beyond the mark set's list has no weight of its own.
    const bool listed = k >= 1 && k <= std::min<int>(CategoryCount, MaxCategories);
    // Only weighting method 1 weighs by category; under any other method no warning is shown.
    const bool zero = WeightingMethod == 1 && listed && CategoryWeights[k] == 0;
    // The row of WeightingNames is chosen by CategoryWord: 1 picks row 1, any other value picks
    // row 0. Column 2 of that row starts the tip.
    const QString tip = zero ? QStringLiteral(" ") + WeightingNames[CategoryWord == 1 ? 1 : 0][2] +
                                   QStringLiteral(". Wt = 0  -  ALL [") + list->Text() +
                                   QStringLiteral("] entries will NOT 'count'. ")
                             : QString();
    vb::SetForeColor(list, zero ? vb::vbRed : vb::vbBlack);
    vb::SetForeColor(label, zero ? vb::vbRed : vb::vbBlack);
    vb::SetFontBold(label, zero);
    list->setToolTip(tip);
    label->setToolTip(tip);
}

bool ConfirmZeroWeightEntry(const QString &title)
{
    const QString t = vb::Trim(title);
    return vb::MsgBox(QStringLiteral("You have entered a weight of Zero (0) for ") + t + QStringLiteral(".") + LF + LF +
                          t +
                          QStringLiteral(" will be imported but it will NOT be included in ANY calculations until it "
                                         "has a weight greater than 0. You may do this now by clicking on NO or later "
                                         "using ") +
                          ProductName + QStringLiteral("'s regular editing features.") + LF + LF +
                          QStringLiteral("Even though it has a weight of 0, do you want to import ") + t +
                          QStringLiteral(" now?"),
                      vb::vbYesNo | vb::vbCritical, QStringLiteral("ZERO WEIGHT")) == vb::vbYes;
}

bool MarkTextValue(const QString &text, double &value)
{
    // The value is set to 0 up front, so every false return leaves it at 0.
    value = 0;
    QString s = text;
    // Blanks are removed only for this shape check; Val is still given the original text.
    s.remove(u' ').remove(u'\t').remove(u'\r').remove(u'\n');
    const auto digit = [&s](qsizetype i) { return i < s.size() && s[i] >= u'0' && s[i] <= u'9'; };
    // At most one leading sign is skipped. After it must come a digit, or a point followed by a
    // digit. Example: "-.5" passes, while "." and "NM" fail.
    qsizetype i = s.startsWith(u'+') || s.startsWith(u'-') ? 1 : 0;
    // The ASCII test comes before isxdigit so that no character above 127 is handed to it; "&H"
    // must be followed by a hex digit.
    const bool hex = s.size() > 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h') &&
                     s[2].unicode() < 128 && std::isxdigit(s[2].unicode());
    if (!hex && !digit(i) && !(i < s.size() && s[i] == u'.' && digit(i + 1)))
        return false;
    try {
        // Val can raise for an "&H" number outside its range; that raise becomes a false return.
        value = vb::Val(text);
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

bool MarkWithinEntryRange(double mark, float outOf)
{
    // Values outside the float range are refused before the limit is compared.
    if (!std::isfinite(mark) || std::fabs(mark) > double(std::numeric_limits<float>::max()))
        return false;
    // Examples: an out-of of 50 allows up to 999, one of 1500 allows up to 1500, and a NaN out-of
    // falls back to 999.
    const double limit = std::isfinite(outOf) ? std::max(999.0, double(outOf)) : 999.0;
    return std::fabs(mark) <= limit;
}

void ReportMarksNotImported(const QString &lines)
{
    vb::MsgBox(QStringLiteral("These marks are not marks that this entry can hold and were not imported:") + LF +
                   LF + lines + LF +
                   QStringLiteral("A mark is a number up to 999 (or up to the Out Of when it is larger), NM or "
                                  "nothing for no mark, or 0 or the Zero! code for a mark of zero."),
               vb::vbCritical, QStringLiteral("MARKS NOT IMPORTED"));
}

void NoteMarkAboveOutOf(MarksAboveOutOf &marks, int student, double mark, float outOf, const QString &line)
{
    // Any earlier record for the student is dropped first. A later record at or below the out-of
    // therefore clears the student from the list, and no student is listed twice.
    marks.removeIf([student](const std::pair<int, QString> &m) { return m.first == student; });
    // An out-of of 0 or below never lists a mark.
    if (outOf > 0 && mark > outOf)
        marks.append({student, line});
}

QString MarksAboveOutOfText(const MarksAboveOutOf &marks, float outOf)
{
    if (marks.isEmpty())
        return QString();
    MessageList lines;
    for (const auto &m : marks)
        lines.add(m.second);
    // The out-of is written with NumberText, and the lines follow one per row after the heading.
    return LF + LF + QStringLiteral("These marks are above the Out Of (") + vb::NumberText(outOf) +
           QStringLiteral(") and were imported as they stand:") + LF + lines.joined(LF);
}

} // namespace QZ07_98
