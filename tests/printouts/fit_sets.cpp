/*
 * Builds the sets of texts that the printout checks run with, and checks what each set holds.
 * Fixed gives the everyday texts; AtLimits, Wide, Words and ExtremeSets push every box to its
 * limit, and Draw fills generated sets from the characters BoxCharacters collects. ParseSets reads
 * sets from a file as key=value lines, and AllSets joins all of these, adding a landscape copy of
 * every built-in set. Problems re-runs each text through the same checks its box applies, and
 * AddedStudentTexts names the extra students of a class from the set's Letters and seed.
 */
#include "fit_sets.h"

#include "core/validation.h"
#include "platform/cp1252.h"

#include <QFile>
#include <random>

namespace fit_sets {

namespace {

// Every character a one-line box of the class accepts: the printable characters the class files
// (Windows-1252) hold, less those the shared line check refuses (quotation marks, commas).
const QString &BoxCharacters()
{
    // Built on the first call only, through a function-local static, then shared by every Draw.
    static const QString pool = [] {
        QString out;
        for (int b = 0x20; b <= 0xFF; ++b) {
            const QString c = vb::DecodeCp1252(QByteArray(1, char(b)));
            // Skips bytes that do not decode to exactly one printable character, such as control
            // codes and bytes the code page leaves undefined.
            if (c.size() != 1 || c[0].category() == QChar::Other_Control || c[0] == QChar::ReplacementCharacter)
                continue;
            QString probe = c;
            // The line check may change its text in place; a character is kept only if the check
            // leaves its one-character text unchanged.
            QZ07_98::ValidateTextLine(probe, 0, 0, QString(), 1);
            if (probe == c)
                out += c;
        }
        return out;
    }();
    return pool;
}

// Ordinary words, as a teacher types them.
const QString Passage = QStringLiteral(
    "Saint Bartholomew Collegiate Academy of the Northern Valley District Grade Mathematics Science "
    "History Geography Literature Advanced Functions Calculus Vectors Period Unit Review Assignment "
    "Laboratory Project Presentation Portfolio Quiz Final Examination Alexandra Montgomery Fitzgerald "
    "Genevieve Whitford Okonkwo Nakamura Santiago Rodriguez Hernandez Thompson Williamson ");

// A text of `length` characters that begins and ends with a letter.
QString Closed(QString text, QChar filler)
{
    // Turns a blank at either end into the filler, because boxes strip those blanks and the text
    // would then come back shorter than asked.
    if (!text.isEmpty() && text.front() == u' ')
        text.front() = filler;
    if (!text.isEmpty() && text.back() == u' ')
        text.back() = filler;
    return text;
}

// Repeats the passage until it covers offset + length, then cuts out the window, so different
// offsets give different texts of the same length.
QString Words(int length, int offset)
{
    QString text;
    while (text.size() < offset + length)
        text += Passage;
    // For example, Words(5, 0) cuts "Saint"; any window that starts or ends on a blank gets an 'e'
    // there instead.
    return Closed(text.mid(offset, length), u'e');
}

// The widest letters, in words of seven with blanks between them or in one run.
QString Wide(int length, bool blanks)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += blanks && i % 8 == 7 ? u' ' : (i % 2 == 0 ? u'W' : u'M');
    return Closed(text, u'W');
}

// A seeded std::mt19937, so the same seed always gives the same texts, and therefore the same
// sets, on every run.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_rng(seed) {}
    // Returns 0 to n-1; n must be positive.
    int below(int n) { return int(m_rng() % std::uint32_t(n)); }
    // A length from 1 to the limit, the limit itself one time in four.
    int length(int limit) { return below(4) == 0 ? limit : 1 + below(limit); }
    // Any blank character is redrawn when blanks is off, and also at the first and last position,
    // so the text never begins or ends with one; a one-character text can therefore hold no blank.
    QString text(int length, bool blanks)
    {
        const QString &pool = BoxCharacters();
        QString out;
        while (out.size() < length) {
            const QChar c = pool[below(int(pool.size()))];
            const bool edge = out.isEmpty() || out.size() == length - 1;
            if (c.isSpace() && (!blanks || edge))
                continue;
            out += c;
        }
        return out;
    }
    // Blanks are allowed in two draws out of three.
    QString text(int limit) { return text(length(limit), below(3) != 0); }

private:
    std::mt19937 m_rng;
};

// The class's school, heading and teacher take any length; the extreme and generated sets go to
// 120 characters.
constexpr int LongText = 120;

// Every other set starts as a copy of this one, so a key that a set leaves unset keeps these
// texts.
FitSet Fixed()
{
    FitSet s;
    s.name = "Fixed";
    s.heading = QStringLiteral("Grade 10 Advanced Functions Calculus and Vectors & Co - Periods 2A/3B");
    s.school = QStringLiteral("Saint Bartholomew Collegiate Academy");
    s.teacher = QStringLiteral("Mrs. Genevieve Alexandrakis-Whitford");
    s.shortLast = QStringLiteral("O'Brien-Smythe");
    s.shortFirst = QStringLiteral("Patrick");
    s.longLast = QStringLiteral("Vanderwesthuizen-Montgomeryson");
    s.longFirst = QStringLiteral("Maximiliana Josefina");
    s.markset = QStringLiteral("Advanced Mathematics");
    s.entryTitle = QStringLiteral("Unit 3 Test: Polynomials");
    s.category = QStringLiteral("Quizzes");
    s.origin = QStringLiteral("the fixed set");
    return s;
}

// Every text at its box's limit, made by `make` (length, offset).
template <typename Make>
FitSet AtLimits(const char *name, Make make)
{
    FitSet s = Fixed();
    s.name = name;
    s.origin = QStringLiteral("the extreme set ") + QString::fromLatin1(name);
    // Each text takes a different offset, so Words gives each box a different stretch of the
    // passage.
    s.school = make(LongText, 0);
    s.heading = make(LongText, 11);
    s.teacher = make(LongText, 23);
    s.shortLast = make(NameLimit, 37);
    s.shortFirst = make(NameLimit, 41);
    s.longLast = make(NameLimit, 53);
    s.longFirst = make(NameLimit, 67);
    s.markset = make(MarkSetNameLimit, 79);
    s.entryTitle = make(EntryTitleLimit, 83);
    s.category = make(CategoryLimit, 97);
    return s;
}

std::vector<FitSet> ExtremeSets()
{
    std::vector<FitSet> sets;
    // The categories in eight wide letters: the widest a teacher types on Letter, the widest the
    // box takes on A4.
    FitSet wide = AtLimits("WideMax", [](int n, int) { return Wide(n, true); });
    wide.letters = Letters::Wide;
    wide.students = MaxClassStudents;
    // Wide(8, true) would end in "WW" after Closed, so the category is set to eight plain W
    // instead.
    wide.category = QString(CategoryLimit, u'W');
    sets.push_back(wide);

    FitSet solid = AtLimits("WideNoBlanks", [](int n, int) { return Wide(n, false); });
    solid.letters = Letters::WideNoBlanks;
    solid.paper = QStringLiteral("A4");
    // The two letters are repeated CategoryLimit / 2 times, which fills the eight-character box
    // exactly.
    solid.category = WidestLetters().repeated(CategoryLimit / WidestLetters().size());
    sets.push_back(solid);

    FitSet words = AtLimits("WordsMax", Words);
    words.paper = QStringLiteral("A4");
    words.margin = 360;
    words.students = MaxClassStudents;
    sets.push_back(words);

    // Gives one of W, V or U by offset: offset 0 gives W, 11 gives U (11 % 3 = 2) and 37 gives V.
    FitSet one = AtLimits("OneChar", [](int, int offset) { return QString(QChar(u'W' - offset % 3)); });
    one.margin = 360;
    sets.push_back(one);

    FitSet thousand = Fixed();
    thousand.name = "Long1000";
    thousand.origin = QStringLiteral("the extreme set Long1000");
    // Only the school, heading and teacher grow to 1000 characters, because the other boxes have
    // limits of their own.
    thousand.school = Words(1000, 0);
    thousand.heading = Words(1000, 11);
    thousand.teacher = Words(1000, 23);
    thousand.paper = QStringLiteral("A4");
    sets.push_back(thousand);

    FitSet a4 = Fixed();
    a4.name = "FixedA4";
    a4.origin = QStringLiteral("the fixed set on A4 with a printable area 0.25 inch inside the paper");
    a4.paper = QStringLiteral("A4");
    a4.margin = 360;
    sets.push_back(a4);
    return sets;
}

// The first ten keys are in the same order as the fields in TextOf and the limits in Problems; the
// last four are read separately by ParseSets.
const int SetKeyCount = 14;
const char *const SetKeys[SetKeyCount] = {"heading",  "school",      "teacher",  "short_last", "short_first",
                                          "long_last", "long_first", "markset",  "entry_title", "category",
                                          "paper",    "margin",      "students", "orientation"};

const QString Portrait = QStringLiteral("portrait");
const QString Landscaped = QStringLiteral("landscape");

// Maps a text key to its field in the set, or returns null for paper, margin, students,
// orientation and unknown keys.
QString *TextOf(FitSet &s, const QString &key)
{
    QString *const fields[] = {&s.heading,  &s.school,   &s.teacher, &s.shortLast,  &s.shortFirst,
                               &s.longLast, &s.longFirst, &s.markset, &s.entryTitle, &s.category};
    for (int i = 0; i < 10; ++i)
        if (key == QLatin1String(SetKeys[i]))
            return fields[i];
    return nullptr;
}

} // namespace

// Portrait sizes in twips (1440 to the inch) whatever the orientation: Letter is 8.5 by 11 inches,
// and A4 is 11906 by 16838.
double PaperWidth(const FitSet &s) { return s.paper == QLatin1String("A4") ? 11906 : 12240; }
double PaperHeight(const FitSet &s) { return s.paper == QLatin1String("A4") ? 16838 : 15840; }
bool Landscape(const FitSet &s) { return s.orientation == Landscaped; }

// Copies everything but the name, orientation and origin, so the texts, paper, margin, students
// and seed stay the same.
FitSet Turned(const FitSet &s)
{
    FitSet turned = s;
    turned.name += "Landscape";
    turned.orientation = Landscaped;
    turned.origin += QStringLiteral(", in landscape");
    return turned;
}

FitSet Generated(std::uint32_t seed)
{
    Draw d(seed);
    FitSet s = Fixed();
    s.name = "Seed" + std::to_string(seed);
    s.origin = QStringLiteral("the generated set of seed %1 (TESSOLIN_FIT_SEED=%1 runs it again)").arg(seed);
    s.seed = seed;
    s.letters = Letters::Drawn;
    s.school = d.text(LongText);
    s.heading = d.text(LongText);
    s.teacher = d.text(LongText);
    s.shortLast = d.text(NameLimit);
    s.shortFirst = d.text(NameLimit);
    s.longLast = d.text(NameLimit);
    s.longFirst = d.text(NameLimit);
    s.markset = d.text(MarkSetNameLimit);
    s.entryTitle = d.text(EntryTitleLimit);
    // Draws again while the category matches, in any case, a name that Problems rejects as
    // reserved.
    do
        s.category = d.text(CategoryLimit);
    while (s.category.toUpper() == QLatin1String("BONUS") || s.category.toUpper() == QLatin1String("[ALL]"));
    // Papers, printable areas and the full class spread across the seeds.
    s.paper = seed % 2 ? QStringLiteral("A4") : QStringLiteral("Letter");
    // For example, seed 3 gives A4 with a margin of 360, seed 4 gives Letter with no margin, and
    // seed 5 gives A4 with no margin and 200 students.
    s.margin = (seed / 2) % 2 ? 360 : 0;
    s.students = seed % 5 == 0 ? MaxClassStudents : 0;
    return s;
}

std::vector<FitSet> ParseSets(const QString &text, const QString &origin)
{
    std::vector<FitSet> sets;
    // Points at the set being filled. Nothing is added to the vector while it is open, so the
    // pointer stays valid until a blank line closes the set.
    FitSet *open = nullptr;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A byte-order mark is removed only from the start of the first line.
        if (n == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty()) {
            open = nullptr;
            continue;
        }
        // The first non-blank line after a blank line opens a new set, named by its position in
        // the file: File1, File2 and so on.
        if (!open) {
            sets.push_back(Fixed());
            open = &sets.back();
            open->name = "File" + std::to_string(sets.size());
            open->origin = QStringLiteral("set %1 of %2 (from line %3)").arg(sets.size()).arg(origin).arg(n + 1);
        }
        const QString where = QStringLiteral("line %1: ").arg(n + 1);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            // The line is recorded as an error on the set, and reading goes on, so every mistake
            // in a file is reported.
            open->errors << where + QStringLiteral("\"%1\" is not key=value").arg(line);
            continue;
        }
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1);
        bool number = false;
        // Text values are kept untrimmed, so a blank at either end is reported by Problems; the
        // other keys trim their values.
        if (QString *field = TextOf(*open, key)) {
            *field = value;
        } else if (key == QLatin1String("paper")) {
            open->paper = value.trimmed();
        } else if (key == QLatin1String("margin")) {
            // A value that is not a number leaves the margin at 0 and adds an error.
            open->margin = value.trimmed().toInt(&number);
            if (!number)
                open->errors << where + QStringLiteral("margin \"%1\" is not a whole number of twips").arg(value);
        } else if (key == QLatin1String("orientation")) {
            // Matches in any case, so " Landscape" is read as "landscape".
            const QString o = value.trimmed().toLower();
            if (o == Portrait || o == Landscaped)
                open->orientation = o;
            else
                open->errors << where + QStringLiteral("orientation \"%1\" is neither portrait nor landscape").arg(value);
        } else if (key == QLatin1String("students")) {
            open->students = value.trimmed().toInt(&number);
            if (!number)
                open->errors << where + QStringLiteral("students \"%1\" is not a count").arg(value);
        } else {
            QStringList keys;
            for (const char *k : SetKeys)
                keys << QString::fromLatin1(k);
            open->errors << where + QStringLiteral("unknown key \"%1\" (the keys: %2)").arg(key, keys.join(QStringLiteral(", ")));
        }
    }
    // A file with no key lines still gives one set, so its error is reported rather than lost.
    if (sets.empty()) {
        FitSet none = Fixed();
        none.name = "File1";
        none.origin = origin;
        none.errors << QStringLiteral("no set in the file");
        sets.push_back(none);
    }
    return sets;
}

std::vector<FitSet> AllSets()
{
    // Order: Fixed, then the six extreme sets, then ten generated ones, 17 upright sets in all;
    // then the 17 landscape copies in the same order.
    std::vector<FitSet> sets{Fixed()};
    for (const FitSet &s : ExtremeSets())
        sets.push_back(s);
    // The first seed: 1 unless TESSOLIN_FIT_SEED gives one; a value that is not a whole number
    // fails every generated set, naming it, rather than running seed 1 in its place.
    const QString seedText = qEnvironmentVariable("TESSOLIN_FIT_SEED");
    bool ok = true;
    // Without the variable the seeds run 1 to 10; toUInt refuses text such as "-3" or "12x".
    const std::uint32_t first = seedText.isEmpty() ? 1 : seedText.toUInt(&ok);
    for (std::uint32_t i = 0; i < 10; ++i) {
        FitSet g = Generated((ok ? first : 1) + i);
        if (!ok)
            g.errors << QStringLiteral("TESSOLIN_FIT_SEED \"%1\" is not a number: give the first seed as a whole number").arg(seedText);
        sets.push_back(g);
    }
    const std::size_t upright = sets.size();
    // Reserves room for the landscape copies, so the vector is not reallocated while it is
    // doubled.
    sets.reserve(2 * upright);
    for (std::size_t i = 0; i < upright; ++i)
        sets.push_back(Turned(sets[i]));
    const QString file = qEnvironmentVariable("TESSOLIN_FIT_TEXTS");
    // Sets from the file are added last, after the landscape copies, and are not turned; their
    // orientation is whatever the file gives.
    if (!file.isEmpty()) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            for (const FitSet &s : ParseSets(QString::fromUtf8(in.readAll()), file))
                sets.push_back(s);
        } else {
            // A file that cannot be opened becomes one set whose error names the file and why it
            // failed.
            FitSet unread = Fixed();
            unread.name = "File1";
            unread.origin = file;
            unread.errors << QStringLiteral("cannot read %1: %2").arg(file, in.errorString());
            sets.push_back(unread);
        }
    }
    return sets;
}

QStringList Problems(const FitSet &s)
{
    // Starts from the errors found while the set was read, so a set read with mistakes always has
    // problems.
    QStringList out = s.errors;
    // A limit of 0 means the school, heading and teacher are not checked for length.
    const int limits[10] = {0, 0, 0, NameLimit, NameLimit, NameLimit, NameLimit, MarkSetNameLimit, EntryTitleLimit,
                            CategoryLimit};
    // TextOf needs a set it can change, so this works on a copy.
    FitSet copy = s;
    for (int i = 0; i < 10; ++i) {
        const QString key = QString::fromLatin1(SetKeys[i]);
        const QString text = *TextOf(copy, key);
        if (text.isEmpty()) {
            out << key + QStringLiteral(" is empty");
            continue;
        }
        if (limits[i] > 0 && text.size() > limits[i])
            out << key + QStringLiteral(" has %1 characters; its box takes %2").arg(text.size()).arg(limits[i]);
        // A character that Windows-1252 cannot encode does not come back the same after encoding
        // and decoding.
        if (vb::DecodeCp1252(vb::EncodeCp1252(text)) != text)
            out << key + QStringLiteral(" holds a character the class files cannot hold");
        for (const QChar c : text)
            if (c.category() == QChar::Other_Control) {
                out << key + QStringLiteral(" holds the control character U+%1").arg(int(c.unicode()), 4, 16, QChar(u'0'));
                break;
            }
        QString checked = text;
        QZ07_98::ValidateTextLine(checked, 0, 0, QString(), 1);
        // Reports the first position where the line check changed the text.
        if (checked != text)
            for (qsizetype p = 0; p < text.size(); ++p)
                if (checked[p] != text[p]) {
                    out << key + QStringLiteral(" holds \"%1\", which its box refuses").arg(text[p]);
                    break;
                }
        if (text.front().isSpace() || text.back().isSpace())
            out << key + QStringLiteral(" begins or ends with a blank, which its box takes off");
    }
    if (s.category.toUpper() == QLatin1String("BONUS") || s.category.toUpper() == QLatin1String("[ALL]"))
        out << QStringLiteral("category \"%1\" is a reserved category name").arg(s.category);
    if (s.paper != QLatin1String("Letter") && s.paper != QLatin1String("A4"))
        out << QStringLiteral("paper \"%1\" is neither Letter nor A4").arg(s.paper);
    if (s.orientation != Portrait && s.orientation != Landscaped)
        out << QStringLiteral("orientation \"%1\" is neither portrait nor landscape").arg(s.orientation);
    if (s.margin < 0 || s.margin > 1440)
        out << QStringLiteral("margin %1 is not between 0 and 1440 twips").arg(s.margin);
    if (s.students < 0 || s.students > MaxClassStudents)
        out << QStringLiteral("students %1 is more than the class list takes (%2)").arg(s.students).arg(MaxClassStudents);
    return out;
}

AddedStudent AddedStudentTexts(const FitSet &s, int k)
{
    // For example, k = 30 gives last and first names of 30 characters each, and k = 31 gives 1 and
    // 2. The shift by (k - 1) / 30 spreads the first-name lengths across each round of thirty.
    const int lastLength = (k - 1) % NameLimit + 1;
    const int firstLength = ((k - 1) / NameLimit + k - 1) % NameLimit + 1;
    // Odd k gives the full 15 characters; even k gives 1 + k % 15, so k = 2 gives 3.
    const int formLength = k % 2 ? HomeFormLimit : 1 + k % HomeFormLimit;
    const int numberLength = k % 3 == 0 ? NumberLimit : 1 + k % NumberLimit;
    AddedStudent a;
    switch (s.letters) {
    case Letters::Words:
        a = {Words(lastLength, 7 * k), Words(firstLength, 13 * k), Words(formLength, 3 * k), Words(numberLength, 5 * k)};
        break;
    case Letters::Wide:
    case Letters::WideNoBlanks: {
        const bool blanks = s.letters == Letters::Wide;
        a = {Wide(lastLength, blanks), Wide(firstLength, blanks), Wide(formLength, blanks), Wide(numberLength, blanks)};
        break;
    }
    case Letters::Drawn: {
        // Each student of a seed gets a generator of its own, so a student's names do not depend
        // on which students were made before it.
        Draw d(s.seed * 1000003u + std::uint32_t(k));
        a.last = d.text(lastLength, d.below(3) != 0);
        a.first = d.text(firstLength, d.below(3) != 0);
        a.homeForm = d.text(formLength, d.below(3) != 0);
        a.number = d.text(numberLength, false);
        break;
    }
    }
    // Numbers tell the students apart: the last digits count them where the box has room.
    const QString count = QString::number(k);
    // For example, k = 12 turns a number "abc" into "a12"; a number shorter than the count is left
    // as it is.
    if (a.number.size() >= count.size())
        a.number = a.number.left(a.number.size() - count.size()) + count;
    return a;
}

} // namespace fit_sets
