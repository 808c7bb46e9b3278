// The weighting editor's checks: the problem check behind "Check for Problems" and the warning
// about an entry or a category that carries a very large share.
#include "weighting/frmWTA.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Each problem list spells out at most this many cases; any further ones are only counted, and
// shown() then appends "  and more...".
constexpr int ListedLines = 5;

// A list of the problem check: every case is counted, the first five are kept as lines.
struct ProblemList {
    // Counts every add, including those past the fifth. one() uses it to choose singular or plural
    // wording, and cmdCheck_Click uses it to decide whether a list's message box appears at all.
    int count = 0;
    QString lines;
    void add(const QString &line)
    {
        ++count;
        // On the seventh add, count becomes 7 while lines still holds only the first five cases.
        if (count <= ListedLines)
            lines += line;
    }
    bool one() const { return count == 1; }
    // The lines, followed by "  and more..." when more cases were found: after a line feed
    // (breakFirst) or before one.
    QString shown(bool breakFirst) const
    {
        // Each stored line already ends in LF. With breakFirst the marker follows one more LF;
        // without it, the marker comes first and the LF follows.
        if (count <= ListedLines)
            return lines;
        const QString more = QStringLiteral("  and more...");
        return lines + (breakFirst ? LF + more : more + LF);
    }
};

} // namespace

// Builds three problem lists in one pass over the categories and one over the entries, and
// computes the rounded total of the targets. For methods below 2 it then runs the large-share
// warning. If nothing was found it shows a single "No problems found." box. Otherwise it shows up
// to four separate boxes in a fixed order: total, zero target, zero weight, empty category.
void frmWTA::cmdCheck_Click()
{
    const QString word = Word(0);
    const QString lowerWord = vb::LCase(word);
    const QString lowerWords = vb::LCase(Word(1));
    ProblemList empty, zeroTarget, zeroWeight;

    // The targets are added exactly and the total rounded once, so that 33.3 + 33.3 + 33.4 is 100.
    double exactTotal = 0;
    // Categories are indexed from 1 to CategoryCount, and slot 0 is never read. value() yields 0
    // for an index the table does not hold, so such a category counts as having no entries and no
    // weight.
    for (int c = 1; c <= CategoryCount; ++c) {
        exactTotal += double(CategoryWeights[c]);
        // An empty category has a target above zero but no entries. A zero-target category has a
        // target of exactly 0 while its entries still weigh something.
        if (CategoryWeights[c] > 0 && CatEntryCount.value(c) == 0)
            empty.add(QStringLiteral("   -> ") + CategoryNames[c] + LF);
        if (CategoryWeights[c] == 0 && CatWeightSum.value(c) > 0)
            zeroTarget.add(QStringLiteral("   -> ") + CategoryNames[c] + LF);
    }
    // vb::CLng rounds the exact sum to a whole number. Methods 0 and 2 then force T to 100, so the
    // total message can only appear under any other method.
    int32_t T = vb::CLng(exactTotal);
    if (WeightingMethod == 0 || WeightingMethod == 2)
        T = 100;

    // Only entries of weight 0 are examined. Category names are matched case-insensitively, and an
    // entry whose category name matches no category is never reported.
    for (int e = 1; e <= EntryCount; ++e) {
        if (EntryWeights[e] != 0)
            continue;
        const QString name = vb::UCase(EntryCategories[e]);
        for (int c = 1; c <= CategoryCount; ++c) {
            if (vb::UCase(CategoryNames[c]) != name)
                continue;
            if (CategoryWeights[c] > 0)
                zeroWeight.add(QStringLiteral("   -> Entry: ") + QString::number(e) + QStringLiteral(". ") +
                               EntryTitles[e] + QStringLiteral(" in [") + EntryCategories[e] + u']' + LF);
            // The loop stops at the first category with a matching name, even when its target is
            // 0. A later category with the same name is therefore never looked at.
            break;
        }
    }

    // With mode 0, CheckLargeEntryShares sets ReplyCode to 1 only when it shows its warning. That
    // 1 counts as a problem found below and suppresses "No problems found.".
    ReplyCode = 0;
    if (WeightingMethod < 2) {
        int16_t warning = 0;
        CheckLargeEntryShares(warning);
    }
    // All five conditions must hold, so even a lone large-share warning prevents the all-clear
    // box.
    if (T == 100 && empty.count == 0 && zeroTarget.count == 0 && zeroWeight.count == 0 && ReplyCode == 0) {
        vb::MsgBox(QStringLiteral("No problems found."), vb::vbInformation,
                   vb::UCase(word) + QStringLiteral("/ENTRY WEIGHT CHECK"));
        return;
    }

    // A total of 0 gets its own text, saying the Entry Weight method is used instead; any other
    // total says only that it is not 100.
    if (T != 100) {
        const QString text =
            T != 0 ? QStringLiteral("The TOTAL of the TARGETs is ") + QStringLiteral("not equal to 100.") + LF + LF +
                         QStringLiteral("While this may appear to be a problem because the 'Actual%' and 'Target' "
                                        "values do not match, it will NOT affect accuracy. ") +
                         LF + LF +
                         QStringLiteral("Calculations use the values shown in the 'Actual%' column. These do add to "
                                        "100.")
                   : QStringLiteral("The TOTAL of the TARGETs is ") + QStringLiteral("equal to zero. ") + LF + LF +
                         QStringLiteral("The program will use the Entry Weight method for calculations.");
        vb::MsgBox(text, vb::vbExclamation, QStringLiteral("TARGETS DO NOT TOTAL 100"));
    }
    // Clamping keeps the index inside 0..2, the range of names in WeightingNamesLocal.
    const int16_t method = std::clamp<int16_t>(WeightingMethod, 0, 2);
    if (zeroTarget.count > 0) {
        const bool one = zeroTarget.one();
        const QString list = zeroTarget.shown(true);
        QString text = QStringLiteral("In the following ") + (one ? lowerWord : lowerWords) +
                       QStringLiteral(", the 'Target' is Zero (0). However, ") +
                       (one ? QStringLiteral("it contains") : QStringLiteral("they contain")) +
                       QStringLiteral(" one or more entries with weights greater than zero.") + LF + LF + list + LF +
                       QStringLiteral("In the current CALCULATION MODE (") + WeightingNamesLocal[method] +
                       QStringLiteral("), ") +
                       (one ? QStringLiteral("this ") + lowerWord + QStringLiteral(" and its entries ")
                            : QStringLiteral("these ") + lowerWords + QStringLiteral(" and their entries "));
        // Under method 0 a zero-target category still takes part in calculations, so the advice is
        // to zero its entries or switch to the category weight mode. Under any other method the
        // category is left out.
        if (WeightingMethod != 0)
            text += QStringLiteral("will NOT be included in calculations.");
        else
            text += QStringLiteral("WILL be included in calculations and ") +
                    QStringLiteral("the 'Actual%' will be greater than zero. ") + LF + LF +
                    QStringLiteral("To completely remove a ") + lowerWord +
                    QStringLiteral(", change the weight of each of its entries to zero (0) ") +
                    QStringLiteral("or use the '") + word + QStringLiteral(" Weight' calculation mode.");
        vb::MsgBox(text, vb::vbExclamation, QStringLiteral("TARGET is ZERO with NON-ZERO ENTRIES"));
    }
    if (zeroWeight.count > 0) {
        // shown(false) puts "  and more..." before its line feed, so the blank line before the
        // closing advice sentence is kept.
        const QString list = zeroWeight.shown(false);
        const QString text =
            (zeroWeight.one()
                 ? QStringLiteral("The following entry has a weight of Zero (0) but is in a ") + lowerWord +
                       QStringLiteral(" where the Target is greater than Zero. This entry ")
                 : QStringLiteral("The following entries have weights of Zero (0) but are in ") + lowerWords +
                       QStringLiteral(" where the Target is greater than Zero. These entries ")) +
            QStringLiteral(" will not be included in any calculations.") + LF + LF + list + LF +
            QStringLiteral("To restore an entry, make its weight greater than zero.");
        vb::MsgBox(text, vb::vbExclamation, QStringLiteral("ZERO WEIGHT ENTRIES"));
    }
    if (empty.count > 0) {
        const QString list = empty.shown(false);
        const QString text =
            (empty.one() ? QStringLiteral("The following ") + lowerWord +
                               QStringLiteral(" has been assigned a 'Target' but does not have any entries.")
                         : QStringLiteral("The following ") + lowerWords +
                               QStringLiteral(" have been assigned a 'Target' but do not have any entries.")) +
            LF + LF + list + LF + QStringLiteral("The 'Actual%' will not agree with the 'Target' in other ") +
            lowerWords + u'.';
        vb::MsgBox(text, vb::vbExclamation, QStringLiteral("EMPTY ") + vb::UCase(word));
    }
}

// Recounts the categories, then looks for two kinds of oversized share: an entry that dominates
// its category, and a regular category that dominates the overall mark. Bonus categories can have
// an entry reported but never a category share. With mode 1 the warning becomes a Yes/No question
// whose answer goes to MsgAnswer. Any other mode shows a plain warning and sets ReplyCode to 1. On
// every early return, ReplyCode stays 0 and MsgAnswer stays vbNo.
void frmWTA::CheckLargeEntryShares(int16_t &mode)
{
    // Called before CatEntryCount and CatWeightSum are read below.
    CountCategoryEntries();
    ReplyCode = 0;
    MsgAnswer = vb::vbNo;
    // When all entry weights together are not above zero, nothing is checked and no warning
    // appears.
    if (!(AllEntryWeight > 0))
        return;
    const QString lowerWord = vb::LCase(Word(0));
    // The shares of the regular categories make up the overall mark; BONUS adds beyond it, so it
    // is neither counted here nor reported as a large share below.
    int j = 0;
    // j, the number of regular categories that have entries, picks the category threshold below.
    // With j equal to 1, no category can be reported.
    for (int c = 1; c <= CategoryCount; ++c)
        if (CatEntryCount[c] > 0 && !IsBonus(c))
            ++j;

    // Both tables are indexed by category. An entry number of 0 means that category has no large
    // entry.
    QList<int> largeEntry(MaxCategories + 1, 0);
    QList<float> largeShare(MaxCategories + 1, 0.0f);
    for (int e = 1; e <= EntryCount; ++e) {
        const int c = EntryCat[e];
        // Categories with a single entry are skipped because that entry is always the whole
        // category. Categories with no positive weight sum are skipped to avoid dividing by zero.
        if (c < 1 || !(CatWeightSum[c] > 0) || CatEntryCount[c] < 2)
            continue;
        // For example, weights 85, 10 and 5 sum to 100, so the first entry's u is 85. With three
        // entries, 85 exceeds 79.9 and the entry is flagged. Split 85/15 across two entries, it
        // stays under 89.9 and is not flagged.
        const float u = EntryWeights[e] * 100 / CatWeightSum[c];
        if ((CatEntryCount[c] >= 3 && u > 79.9f) || (CatEntryCount[c] == 2 && u > 89.9f)) {
            // A later qualifying entry in the same category replaces the earlier one, so each
            // category lists at most one entry.
            largeEntry[c] = e;
            largeShare[c] = u;
        }
    }

    QString entryText, categoryText;
    int entriesReported = 0;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (largeEntry[c] > 0) {
            const int e = largeEntry[c];
            entryText += QStringLiteral("  --> Entry: ") + QString::number(e) + QStringLiteral(" - ") + EntryTitles[e] +
                         QStringLiteral(" (") + vb::Format(largeShare[c], QStringLiteral("##0.0")) +
                         QStringLiteral("% of ") + CategoryNames[c] + u')' + LF;
            ++entriesReported;
        }
        if (IsBonus(c))
            continue;
        // For example, with three or more regular categories a share of 80.0 exceeds 79.9 and is
        // reported. With exactly two, the share must exceed 89.9.
        const float s = CategoryShare(c);
        // categoryText is overwritten, so only the last qualifying category in index order appears
        // in the message.
        if ((j >= 3 && s > 79.9f) || (j == 2 && s > 89.9f))
            categoryText = QStringLiteral("The ") + lowerWord + QStringLiteral(", ") + CategoryNames[c] +
                           QStringLiteral(", represents ") + vb::Format(s, QStringLiteral("##0.0")) +
                           QStringLiteral("% of the overall mark!");
    }
    if (entryText.isEmpty() && categoryText.isEmpty())
        return;

    QString message;
    if (entriesReported > 0)
        message = (entriesReported == 1
                       ? QStringLiteral("The following entry represents a very large percentage of its ") + lowerWord
                       : QStringLiteral("The following entries represent a very large percentage of their ") +
                             vb::LCase(Word(1))) +
                  u'.' + LF + LF + entryText + LF;
    if (!categoryText.isEmpty())
        message += categoryText + LF + LF;
    // cmdCheck_Click passes 0 and so always gets the plain warning, never the question.
    if (mode == 1) {
        MsgAnswer = int16_t(vb::MsgBox(message + QStringLiteral("Do you want to edit these values?"),
                                       vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton1,
                                       QStringLiteral("WEIGHT CHECK")));
    } else {
        // ReplyCode 1 tells the caller that a warning was shown.
        ReplyCode = 1;
        vb::MsgBox(message + QStringLiteral("Please check to be certain that this is what you intend."),
                   vb::vbExclamation, QStringLiteral("WEIGHT CHECK"));
    }
}

} // namespace QZ07_98
