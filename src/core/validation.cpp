#include "core/validation.h"

#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

using namespace vb;

namespace QZ07_98 {

const QString UpperCaseLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊÎÔÖÙ");
const QString LowerCaseLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzàâçèéêîôöù");
const QString DigitChars = QStringLiteral("0123456789");
const QString SymbolChars = QStringLiteral("!@#$%&*()[]{}:;_-+=?|\\/<>~' .");
const QString PasswordChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%&_~");
const QString CodeNameConsonants = QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ");

namespace {

const QString TwoBreaks = QStringLiteral("\n\n");
const QString InputErrorTitle = QStringLiteral("INPUT ERROR");

// "An error has been found in: " with the refused character of position p (0-based) marked.
// A character of two UTF-16 units is marked and named whole.
QString MarkedText(const QString &text, qsizetype p)
{
    const QString c = vb::CharacterAt(text, p);
    return QStringLiteral("An error has been found in: ") + text.left(p) + QStringLiteral(" [") + c +
           QStringLiteral("] ") + text.mid(p + c.size());
}

QString NotValidSentence(const QString &c)
{
    return QStringLiteral(" [") + c + QStringLiteral("] is not a valid character for this line.");
}

// DEL and the C1 controls: they show and print as nothing, HTML pages leave them out, most of them
// are saved as "?" and the rest may come back as part of another letter, so no box takes them.
bool IsInvisibleControl(char16_t code) { return code >= 0x7F && code <= 0x9F; }

QString CodePointText(const QString &c)
{
    return QStringLiteral("U+") + QString::number(c.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
}

// The sentence that names a refused character the boxes cannot show as it is, after
// NotValidSentence: an invisible control character, or one the data files cannot hold; "" for
// any other.
QString UnheldCharacterSentence(const QString &c)
{
    if (!c.isEmpty() && IsInvisibleControl(c.at(0).unicode()))
        return QStringLiteral(" It is an invisible control character (") + CodePointText(c) +
               QStringLiteral("), which shows and prints as nothing: type the letter or sign you meant instead.");
    if (vb::FirstNotInCp1252(c) < 0)
        return QString();
    return QStringLiteral(" The program's files cannot hold this character (") + CodePointText(c) +
           QStringLiteral("), which would show as \"?\" once the class is opened again: type a letter they "
                          "hold instead, such as the letter without its accent.");
}

// What cleaning puts for a unit the files cannot hold: its nearest letter when that is one
// character, else the replacement, so that the text keeps its length (a caller may compare the
// cleaned text with the typed one position by position).
QChar CleanedUnit(QChar c, QChar replacement)
{
    if (c.isSurrogate())
        return replacement;
    bool complete = false;
    const QString nearest = vb::NearestCp1252Text(QString(c), complete);
    return complete && nearest.size() == 1 ? nearest.at(0) : replacement;
}

// `typed`: the text comes from a box, which refuses the invisible controls too; a text read from a
// file keeps those the files hold.
bool RefusedByLineRules(const QString &text, qsizetype p, int16_t commas, int16_t lineBreaks,
                        const QString &refused, bool typed)
{
    const QChar c = text.at(p);
    const char16_t code = c.unicode();
    if (code < 10 || code == 11 || code == 12 || (code >= 14 && code <= 31) || code == 34 ||
        (typed && IsInvisibleControl(code)))
        return true;
    if ((code == 13 || code == 10) && lineBreaks == 0)
        return true;
    if (code == u',' && commas == 0)
        return true;
    // A character the files cannot hold would be saved as "?" and come back so.
    if (code >= 0x80 && vb::FirstNotInCp1252(vb::CharacterAt(text, p)) >= 0)
        return true;
    return refused.contains(c);
}

} // namespace

void ValidateChars(QString &text, const QString &allowed, int16_t mode)
{
    ReplyCode = 0;
    if (text.isEmpty())
        return;
    qsizetype p = 0;
    for (; p < text.size(); ++p) {
        if (!allowed.contains(text.at(p))) {
            ReplyCode = static_cast<int16_t>(qMin<qsizetype>(p + 1, 32767));
            break;
        }
    }
    if (ReplyCode <= 0)
        return;
    const QString c = vb::CharacterAt(text, p);
    const QString tail = UnheldCharacterSentence(c) + TwoBreaks + QStringLiteral("Valid characters are: ") + allowed +
                         TwoBreaks + QStringLiteral("Please ReEnter!");
    if (mode == 1) {
        MessageText = MarkedText(text, p);
        MsgBox(MessageText + TwoBreaks + NotValidSentence(c) + tail, vbCritical, InputErrorTitle);
    } else if (mode == 2) {
        MsgBox(QStringLiteral("Sorry, [") + c + QStringLiteral("] is not a valid character for this line.") +
                   tail,
               vbCritical, InputErrorTitle);
    }
}

namespace {

// Cleaning mode: every refused character of the text is replaced where it stands, and the trimmed
// text left in WorkText.
void CleanLine(QString &text, int16_t commas, int16_t lineBreaks, const QString &refused, bool typed)
{
    const QChar replacement = refused.isEmpty() ? QChar(u' ') : QChar(u'~');
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (!RefusedByLineRules(text, p, commas, lineBreaks, refused, typed))
            continue;
        const QChar c = text.at(p);
        text[p] = vb::InCp1252(c.unicode()) ? replacement : CleanedUnit(c, replacement);
    }
    WorkText = Trim(text);
    ReplyCode = 0;
}

} // namespace

void ValidateTextLine(QString &text, int16_t commas, int16_t lineBreaks, const QString &refused,
                      int16_t clean)
{
    ReplyCode = 0;
    if (text.isEmpty())
        return;
    if (clean == 1) {
        CleanLine(text, commas, lineBreaks, refused, true);
        return;
    }
    qsizetype first = -1;
    for (qsizetype p = 0; p < text.size() && first < 0; ++p)
        if (RefusedByLineRules(text, p, commas, lineBreaks, refused, true))
            first = p;
    if (first < 0)
        return;
    ReplyCode = static_cast<int16_t>(qMin<qsizetype>(first + 1, 32767));
    const QString c = vb::CharacterAt(text, first);
    MessageText = MarkedText(text, first) + TwoBreaks + NotValidSentence(c) + UnheldCharacterSentence(c) + TwoBreaks +
                  QStringLiteral("Non-printable characters");
    if (commas != 1)
        MessageText += QStringLiteral(", commas");
    MessageText += QStringLiteral(" and quotation marks are not allowed on most lines.");
    if (!refused.isEmpty())
        MessageText += QStringLiteral(" As well, the following characters are not allowed: ") + refused;
    MsgBox(MessageText + TwoBreaks + QStringLiteral("Please Re-enter!"), vbCritical, InputErrorTitle);
}

QString CleanReadText(const QString &text, int16_t commas, int16_t lineBreaks)
{
    ReplyCode = 0;
    if (text.isEmpty())
        return QString();
    QString line = text;
    CleanLine(line, commas, lineBreaks, QString(), false);
    return WorkText;
}

namespace {

// The start of the box of a name or path with character p the files cannot hold: the character,
// its code point and the whole text.
QString UnheldNameStart(const QString &text, qsizetype p, const QString &what)
{
    const QString c = vb::CharacterAt(text, p);
    return QStringLiteral("The program's files cannot hold the character [") + c + QStringLiteral("] (") +
           CodePointText(c) + QStringLiteral(") of the ") + what + QStringLiteral(" [") + text + QStringLiteral("]");
}

} // namespace

bool FileNameHeld(const QString &name, const QString &title)
{
    const qsizetype p = vb::FirstNotInCp1252(name);
    if (p < 0)
        return true;
    MsgBox(UnheldNameStart(name, p, QStringLiteral("file name")) +
               QStringLiteral(": the name would show as \"?\" once the class is opened again.") + TwoBreaks +
               QStringLiteral("Please rename the file, or choose another name without it."),
           vbCritical, title);
    return false;
}

bool PathHeld(const QString &path, const QString &title, bool forSession)
{
    const qsizetype p = vb::FirstNotInCp1252(path);
    if (p < 0)
        return true;
    MsgBox(UnheldNameStart(path, p, QStringLiteral("path")) +
               QStringLiteral(": the settings would keep it with \"?\" in place of it and lose the folder at the next start.") +
               TwoBreaks +
               (forSession ? QStringLiteral("It is used until you close Tessolin, but it is not kept for the next "
                                            "start: choose one whose path has no such character to keep it.")
                           : QStringLiteral("Please choose another one, or rename the folder without it.")),
           vbCritical, title);
    return false;
}

QString HeldPathOr(const QString &path, const QString &stored)
{
    return vb::FirstNotInCp1252(path) < 0 ? path : stored;
}

void ProperCaseName(const QString &text, int16_t style, int16_t mcRule)
{
    QString result = text;
    if (!result.isEmpty() && style == 1) {
        result = LCase(result);
        result[0] = vb::UpperChar(result.at(0));
        static const QString triggers = QStringLiteral(". -_(/'");
        // Positions 2 .. length - 1 (1-based): the character after a trigger becomes upper case.
        for (qsizetype i = 1; i + 1 < result.size(); ++i) {
            if (triggers.contains(result.at(i)) && result.mid(i, 2) != QStringLiteral("'s"))
                result[i + 1] = vb::UpperChar(result.at(i + 1));
        }
        if (mcRule == 1) {
            if (result.startsWith(QStringLiteral("Mc")) && result.size() > 3)
                result[2] = vb::UpperChar(result.at(2));
            if (result.startsWith(QStringLiteral("Mac")) && result.size() > 4)
                result[3] = vb::UpperChar(result.at(3));
        }
    } else if (style == 2) {
        result = UCase(result);
    }
    WorkText = result;
}

void DoNothing() {}

bool AcceptUnitText(QString &text)
{
    const QString heading = vb::UCase(BlockHeading);
    if (vb::UCase(text) == QStringLiteral("[ALL]")) {
        vb::MsgBox(QStringLiteral("Sorry! ") + text + QStringLiteral(" is reserved."), vb::vbCritical,
                   QStringLiteral("RESERVED ") + heading);
        return false;
    }
    if (text.isEmpty() || text.size() > 6) {
        vb::MsgBox(QStringLiteral("A '") + BlockHeading + QStringLiteral("' may be from 1 to 6 characters in length.") +
                       QStringLiteral("\n\n") + QStringLiteral("Please Re-Enter"),
                   vb::vbCritical, heading + QStringLiteral(" ERROR"));
        return false;
    }
    ProperCaseName(text, EntryLetterStyles[3], 0);
    text = WorkText;
    ValidateTextLine(text, 0, 0, QString(), 0);
    return ReplyCode == 0;
}

QString OneLineText(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

} // namespace QZ07_98
