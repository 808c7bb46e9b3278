// Writing symbol comments out for one student, and turning a student's comment into symbols.
#include "comments/personalise.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

QString PersonaliseText;
int16_t HerReviewPending = 0;

namespace {

bool IsMale(int16_t student) { return vb::UCase(StudentGenders[student]) == QStringLiteral("M"); }

// A word put at the start of the text or after a sentence end and one or two blanks gets a
// capital; the text is looked at as it stands after the replacements made so far.
bool StartsSentence(const QString &text, qsizetype at)
{
    if (at == 0)
        return true;
    if (at < 3)
        return false;
    static const QString twoBefore[] = {QStringLiteral(". "), QStringLiteral("! "), QStringLiteral("? ")};
    static const QString threeBefore[] = {QStringLiteral(".  "), QStringLiteral("!  "), QStringLiteral("?  ")};
    for (const QString &end : twoBefore)
        if (text.mid(at - 2, 2) == end)
            return true;
    for (const QString &end : threeBefore)
        if (text.mid(at - 3, 3) == end)
            return true;
    return false;
}

// Replaces each occurrence of pattern (whose first character is the symbol) by word in place of
// the symbol.
void ReplaceSymbol(QString &text, const QString &pattern, const QString &word)
{
    qsizetype at = 0;
    while ((at = text.indexOf(pattern, at)) >= 0) {
        QString replacement = word;
        if (StartsSentence(text, at))
            replacement[0] = replacement.at(0).toUpper();
        text.replace(at, 1, replacement);
        at += replacement.size();
    }
}

// The first name, upper-cased, followed in the upper-cased text by one of the endings.
bool NameUsed(const QString &upperText, const QString &name, std::initializer_list<const char *> endings)
{
    if (name.isEmpty())
        return false; // an empty name would match every blank
    const QString upperName = vb::UCase(name);
    for (const char *ending : endings)
        if (upperText.contains(upperName + QLatin1String(ending)))
            return true;
    return false;
}

} // namespace

void PersonaliseComment(int16_t student)
{
    if (student < 0 || student > MaxStudents)
        return;
    const QString name = StudentFirstNames[student];
    // Each "$" once, so that a name holding "$" brings no new symbol to replace.
    QString text;
    for (QChar c : std::as_const(PersonaliseText)) {
        if (c == u'$')
            text += name;
        else
            text += c;
    }
    // The possessive of a name ending in "s": «James's» becomes «James'».
    if (name.endsWith(u's')) {
        qsizetype at = 0;
        while ((at = text.indexOf(QStringLiteral("s's"), at)) >= 0)
            text.remove(at + 2, 1);
    }
    const bool male = IsMale(student);
    ReplaceSymbol(text, QStringLiteral("@ "), male ? QStringLiteral("he") : QStringLiteral("she"));
    ReplaceSymbol(text, QStringLiteral("#"), male ? QStringLiteral("his") : QStringLiteral("her"));
    ReplaceSymbol(text, QStringLiteral("*"), male ? QStringLiteral("him") : QStringLiteral("her"));
    ReplaceSymbol(text, QStringLiteral("~"), male ? QStringLiteral("son") : QStringLiteral("daughter"));
    PersonaliseText = text;
}

void ReplaceWordWithSymbol(const QString &word, const QString &symbol)
{
    if (word.isEmpty() || !WorkText.contains(word, Qt::CaseInsensitive))
        return;
    bool replaced = false;
    if (WorkText.startsWith(word + u' ', Qt::CaseInsensitive)) {
        WorkText.replace(0, word.size(), symbol);
        replaced = true;
    }
    for (QChar ending : {u' ', u'.', u',', u'?', u'!'}) {
        const QString pattern = u' ' + word + ending;
        qsizetype at = 0;
        while ((at = WorkText.indexOf(pattern, at, Qt::CaseInsensitive)) >= 0) {
            WorkText.replace(at + 1, word.size(), symbol);
            replaced = true;
            // The ending stays and may be the blank before the next occurrence.
            at += 1 + symbol.size();
        }
    }
    if (replaced && word.compare(QStringLiteral("her"), Qt::CaseInsensitive) == 0)
        HerReviewPending = 1;
}

void ConvertToBankSymbols(int16_t mode, bool nameBeforeComma)
{
    if (mode == 1 && (WorkText.contains(u'\r') || WorkText.contains(u'\n'))) {
        vb::MsgBox(QStringLiteral("This comment seems to have more than one paragraph.\n\n"
                                  "A STUDENT comment may have several paragraphs but a BANK comment, while it may "
                                  "have several sentences, must be a single paragraph.\n\n"
                                  "Try adding this comment one paragraph at a time."),
                   vb::vbCritical, QStringLiteral("PARAGRAPH ERROR"));
        ReplyCode = 1;
        return;
    }
    ValidateTextLine(WorkText, 1, mode == 0 ? 1 : 0, QString(), 0);
    HerReviewPending = 0;
    if (ReplyCode != 0)
        return;

    const QString upper = vb::UCase(WorkText);
    int16_t found = -1;
    if (CurrentStudent >= 1 && CurrentStudent <= MaxStudents) {
        const int16_t shown = StudentOrder[CurrentStudent];
        if (shown >= 0 && shown <= MaxStudents &&
            (nameBeforeComma ? NameUsed(upper, StudentFirstNames[shown], {" ", "'S ", "' ", ", "})
                             : NameUsed(upper, StudentFirstNames[shown], {" ", "'S ", "' "})))
            found = shown;
    }
    for (int p = 1; found < 0 && p <= SetStudentCount && p <= MaxStudents; ++p) {
        const int16_t s = StudentOrder[p];
        if (s < 0 || s > MaxStudents)
            continue;
        const bool named = nameBeforeComma
                               ? NameUsed(upper, StudentFirstNames[s], {" ", "'S ", "' ", ", ", ".", "?", "!"})
                               : NameUsed(upper, StudentFirstNames[s], {" ", "'S ", "' ", ".", "?", "!"});
        if (named)
            found = s;
    }
    if (found >= 0) {
        const QString name = StudentFirstNames[found];
        if (name.endsWith(u's'))
            ReplaceWordWithSymbol(name + u'\'', QStringLiteral("$'s"));
        ReplaceWordWithSymbol(name + QStringLiteral("'s"), QStringLiteral("$'s"));
        if (nameBeforeComma)
            ReplaceWordWithSymbol(name + u',', QStringLiteral("$,"));
        ReplaceWordWithSymbol(name, QStringLiteral("$"));
    }
    // "herself" before "her", and "she" before "he".
    static const char *const words[][2] = {{"herself", "*self"}, {"him", "*"},     {"his", "#"},
                                           {"her", "#"},         {"she", "@"},     {"he", "@"},
                                           {"daughter", "~"},    {"son", "~"}};
    for (const auto &w : words)
        ReplaceWordWithSymbol(QString::fromLatin1(w[0]), QString::fromLatin1(w[1]));
    ReplyCode = 0;
}

QString SpecialCharactersText()
{
    return QStringLiteral("The symbols below are used to 'personalize' comments by replacing each as indicated when a "
                          "student is selected.\n\n"
                          "  $ - First name of the student.\n"
                          "  @ - 'he' or 'she'\n"
                          "  # - 'his' or 'her'\n"
                          "  * - 'him' or 'her'\n"
                          "  ~ - 'son' or 'daughter'");
}

void ShowSpecialCharacters()
{
    vb::MsgBox(SpecialCharactersText(), vb::vbInformation, QStringLiteral("SPECIAL CHARACTERS"));
}

} // namespace QZ07_98
