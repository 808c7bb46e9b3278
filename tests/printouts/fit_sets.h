#pragma once
// The sets of texts the printouts are checked with. Every row of the table runs once with each
// set: the fixed set (texts a teacher types every day), the extreme sets (every box at its
// limit in the widest letters, with and without blanks, the category in eight W and in eight of
// the widest letters the boxes take, ordinary words at the limit, every text one character long,
// the class's school, heading and teacher at 120 and at 1000 characters),
// sets drawn by a seeded generator from every character the boxes accept, and the sets of the
// file named by TESSOLIN_FIT_TEXTS. Each set also chooses the paper (Letter or A4), how far
// inside the paper the printer's printable area stops, how many students the class holds and
// whether the page is printed upright or on its side: the fixed, extreme and generated sets run
// once in portrait and once in landscape.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fit_sets {

// How the students added to the class (beyond the fixture's own) are named.
enum class Letters { Words, Wide, WideNoBlanks, Drawn };

struct FitSet {
    std::string name; // names the test: letters and digits
    QString heading;
    QString school;
    QString teacher;
    // The first two students of the fixture's list are renamed to these.
    QString shortLast;
    QString shortFirst;
    QString longLast;
    QString longFirst;
    // The name of the class's first mark set, the title of its first entry and the name of its
    // first category other than BONUS.
    QString markset;
    QString entryTitle;
    QString category;
    QString paper = QStringLiteral("Letter"); // "Letter" or "A4"
    int margin = 0;                           // twips from the paper's edges to the printable area
    QString orientation = QStringLiteral("portrait"); // "portrait" or "landscape"
    int students = 0;                         // students of the class; at or below the fixture's count it keeps its own
    Letters letters = Letters::Words;
    std::uint32_t seed = 0;                   // the generator's seed (the added students' names too)
    QString origin;                           // where the set comes from, for the test's output
    QStringList errors;                       // what was wrong in its file
};

inline void PrintTo(const FitSet &s, std::ostream *os) { *os << s.name; }

// The paper's size in twips, portrait.
double PaperWidth(const FitSet &s);
double PaperHeight(const FitSet &s);
bool Landscape(const FitSet &s);
// The same set printed on its side: "Landscape" ends its name.
FitSet Turned(const FitSet &s);

// Every set the table runs: fixed, extreme, generated (10 seeds, from TESSOLIN_FIT_SEED on
// when it is set), each in portrait and then in landscape, and those of TESSOLIN_FIT_TEXTS.
std::vector<FitSet> AllSets();
// The generated set of a seed.
FitSet Generated(std::uint32_t seed);
// The sets of a file's text (`origin` names it in the errors): blank lines part the sets, each
// line is "key=value"; a key left out keeps the fixed set's value.
std::vector<FitSet> ParseSets(const QString &text, const QString &origin);

// What a set holds that its boxes would refuse (each text through the check of its box, the
// paper, the margin, the count), with the errors found while reading it.
QStringList Problems(const FitSet &s);

// The texts of the students added to a class of the set: names of every length up to 30 + 30,
// home forms up to 15 and numbers up to 20 characters, each as its box accepts it. `k` counts
// the added students from 1.
struct AddedStudent {
    QString last, first, homeForm, number;
};
AddedStudent AddedStudentTexts(const FitSet &s, int k);

// The letters that print widest in the printers' font of all a one-line box takes; the extreme
// set without blanks names its category in them.
inline QString WidestLetters() { return QStringLiteral("ŒÆ"); }

// The limits of the boxes.
inline constexpr int NameLimit = 30;
inline constexpr int HomeFormLimit = 15;
inline constexpr int NumberLimit = 20;
inline constexpr int MarkSetNameLimit = 20;
inline constexpr int EntryTitleLimit = 25;
inline constexpr int CategoryLimit = 8;
inline constexpr int MaxClassStudents = 200;

} // namespace fit_sets
