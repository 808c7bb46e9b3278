// The sets of texts the printouts check runs with: every set holds only what its boxes accept,
// the generator draws on every character they accept, the added students' names come in every
// length, sets of one's own are read key by key with their mistakes reported, and the rule of the
// printable area finds the texts a printer loses.
#include "fit_check.h"
#include "fit_sets.h"
#include "fixture.h"
#include "qstring_printer.h"

#include "platform/cp1252.h"
#include "platform/printer.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using fit_sets::FitSet;

class FitSetsTest : public TessolinTest {};

// A set whose texts are those of the added students, to put them through the boxes' checks.
FitSet WithStudent(FitSet s, const fit_sets::AddedStudent &a)
{
    s.shortLast = a.last;
    s.shortFirst = a.first;
    s.longLast = a.homeForm;
    s.longFirst = a.number;
    return s;
}

TEST_F(FitSetsTest, EverySetHoldsOnlyWhatItsBoxesAcceptAndTheGeneratorDrawsOnEveryCharacter)
{
    for (const FitSet &s : fit_sets::AllSets())
        EXPECT_EQ(fit_sets::Problems(s), QStringList()) << s.name;
    // Any seed, not only the ones the table runs.
    QSet<QChar> drawn;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const FitSet s = fit_sets::Generated(seed);
        ASSERT_EQ(fit_sets::Problems(s), QStringList()) << "seed " << seed;
        for (const QString &t : {s.heading, s.school, s.teacher, s.shortLast, s.shortFirst, s.longLast, s.longFirst,
                                 s.markset, s.entryTitle, s.category})
            for (QChar c : t)
                drawn.insert(c);
    }
    // Every printable character of the class files that a one-line box takes: only the
    // quotation mark and the comma are left out.
    for (int b = 0x20; b <= 0xFF; ++b) {
        const QString c = vb::DecodeCp1252(QByteArray(1, char(b)));
        if (c.size() != 1 || c[0].category() == QChar::Other_Control || c[0] == QChar::ReplacementCharacter)
            continue;
        EXPECT_EQ(drawn.contains(c[0]), c != QStringLiteral("\"") && c != QStringLiteral(","))
            << "character " << c.toStdString() << " (byte " << b << ")";
    }
}

// The category of the widest letters is made of the letters that print widest of all a box takes,
// in the printouts' font (Arial, the fit table's classes keep a new installation's), plain and bold.
TEST_F(FitSetsTest, TheWidestLettersPrintWidestOfEveryLetterTheBoxesTake)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 10;
    for (const bool bold : {false, true}) {
        p.FontBold = bold;
        double narrowest = 1e9;
        for (const QChar c : fit_sets::WidestLetters())
            narrowest = std::min(narrowest, p.TextWidth(QString(c)));
        for (int b = 0x20; b <= 0xFF; ++b) {
            const QString c = vb::DecodeCp1252(QByteArray(1, char(b)));
            if (c.size() == 1 && c[0].isLetter())
                EXPECT_LE(p.TextWidth(c), narrowest) << c.toStdString() << (bold ? " bold" : "");
        }
    }
    p.FontBold = false;
    bool inASet = false;
    for (const FitSet &s : fit_sets::AllSets())
        inASet = inASet || s.category == fit_sets::WidestLetters().repeated(fit_sets::CategoryLimit / 2);
    EXPECT_TRUE(inASet);
}

// The fixed, extreme and generated sets each run upright and on their side, the same texts under
// a name that says which.
TEST_F(FitSetsTest, EverySetRunsInPortraitAndInLandscape)
{
    std::vector<FitSet> sets = fit_sets::AllSets();
    // The sets of a file of one's own run as the file says.
    std::erase_if(sets, [](const FitSet &s) { return s.name.rfind("File", 0) == 0; });
    ASSERT_EQ(sets.size() % 2, 0u);
    const std::size_t half = sets.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        const FitSet &upright = sets[i], &turned = sets[half + i];
        EXPECT_EQ(upright.orientation, QStringLiteral("portrait")) << upright.name;
        EXPECT_EQ(turned.orientation, QStringLiteral("landscape")) << turned.name;
        EXPECT_EQ(turned.name, upright.name + "Landscape");
        EXPECT_EQ(turned.heading, upright.heading);
        EXPECT_EQ(turned.paper, upright.paper);
        EXPECT_EQ(turned.margin, upright.margin);
        EXPECT_EQ(turned.students, upright.students);
        EXPECT_EQ(turned.seed, upright.seed);
    }
    EXPECT_EQ(sets.front().name, "Fixed");
    EXPECT_EQ(sets[half].name, "FixedLandscape");
}

TEST_F(FitSetsTest, AddedStudentsTakeNamesOfEveryLengthThatTheirBoxesAccept)
{
    for (const FitSet &base : {fit_sets::AllSets()[1], fit_sets::AllSets()[2], fit_sets::AllSets()[3], fit_sets::Generated(5)}) {
        SCOPED_TRACE(base.name);
        QSet<int> lasts, firsts;
        bool longest = false, widestForm = false, widestNumber = false;
        QSet<QString> numbers;
        const int added = fit_sets::MaxClassStudents - 7;
        for (int k = 1; k <= added; ++k) {
            const fit_sets::AddedStudent a = fit_sets::AddedStudentTexts(base, k);
            ASSERT_EQ(fit_sets::Problems(WithStudent(base, a)), QStringList()) << "student " << k;
            EXPECT_LE(a.homeForm.size(), fit_sets::HomeFormLimit);
            EXPECT_LE(a.number.size(), fit_sets::NumberLimit);
            lasts.insert(int(a.last.size()));
            firsts.insert(int(a.first.size()));
            longest = longest || (a.last.size() == 30 && a.first.size() == 30);
            widestForm = widestForm || a.homeForm.size() == fit_sets::HomeFormLimit;
            widestNumber = widestNumber || a.number.size() == fit_sets::NumberLimit;
            if (a.number.size() >= 4)
                EXPECT_FALSE(numbers.contains(a.number)) << a.number.toStdString();
            numbers.insert(a.number);
        }
        EXPECT_EQ(lasts.size(), 30);
        EXPECT_EQ(firsts.size(), 30);
        EXPECT_TRUE(longest && widestForm && widestNumber);
    }
}

TEST_F(FitSetsTest, ASetsFileIsReadKeyByKeyAndItsMistakesAreReported)
{
    // Two sets; what a set leaves out keeps the fixed set's value.
    const std::vector<FitSet> sets = fit_sets::ParseSets(
        QString(QChar(0xFEFF)) + QStringLiteral("heading=Grade 9 Français\r\nschool=Elm School\r\n\r\n  \npaper=A4\nmargin=360\nstudents=200\n"
                                                   "orientation= Landscape\n"),
        QStringLiteral("mine.txt"));
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "File1");
    EXPECT_EQ(sets[0].heading, QStringLiteral("Grade 9 Français"));
    EXPECT_EQ(sets[0].school, QStringLiteral("Elm School"));
    EXPECT_EQ(sets[0].teacher, sets[1].teacher);
    EXPECT_EQ(sets[1].name, "File2");
    EXPECT_EQ(sets[1].paper, QStringLiteral("A4"));
    EXPECT_EQ(sets[1].margin, 360);
    EXPECT_EQ(sets[1].students, 200);
    EXPECT_EQ(sets[0].orientation, QStringLiteral("portrait"));
    EXPECT_EQ(sets[1].orientation, QStringLiteral("landscape"));
    EXPECT_EQ(fit_sets::Problems(sets[0]), QStringList());
    EXPECT_EQ(fit_sets::Problems(sets[1]), QStringList());
    EXPECT_TRUE(sets[1].origin.contains(QStringLiteral("mine.txt")));

    // Each mistake makes the set's problem, named.
    const struct {
        const char *line;
        const char *problem;
    } mistakes[] = {
        {"colour=red", "unknown key \"colour\""},
        {"just a heading", "is not key=value"},
        {"heading=Grade 9, Period 2", "heading holds \",\", which its box refuses"},
        {"school=Ecole \"Nord\"", "school holds \"\"\", which its box refuses"},
        {"teacher=Mrs. \xC5\x81ukasiewicz", "teacher holds a character the class files cannot hold"},
        {"markset=Advanced Mathematics I", "markset has 22 characters; its box takes 20"},
        {"entry_title=Unit Test Number Twelve Pa", "entry_title has 26 characters; its box takes 25"},
        {"category=Homeworks", "category has 9 characters; its box takes 8"},
        {"long_last=Vanderwesthuizen-Montgomerysons", "long_last has 31 characters"},
        {"category=bonus", "reserved category name"},
        {"short_first=", "short_first is empty"},
        {"short_last= Smith", "short_last begins or ends with a blank"},
        {"paper=Legal", "paper \"Legal\" is neither Letter nor A4"},
        {"margin=wide", "margin \"wide\" is not a whole number"},
        {"students=201", "students 201 is more than the class list takes"},
        {"orientation=sideways", "line 1: orientation \"sideways\" is neither portrait nor landscape"},
    };
    for (const auto &m : mistakes) {
        const std::vector<FitSet> one = fit_sets::ParseSets(QString::fromUtf8(m.line), QStringLiteral("mine.txt"));
        ASSERT_EQ(one.size(), 1u) << m.line;
        const QStringList problems = fit_sets::Problems(one[0]);
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&m](const QString &p) { return p.contains(QString::fromUtf8(m.problem)); }))
            << m.line << " gave: " << problems.join(QStringLiteral(" / ")).toStdString();
    }
}

TEST_F(FitSetsTest, TheFileNamedByTheVariableAddsItsSetsAfterTheOthers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sets.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("heading=Grade 12 Chemistry\n\nschool=Lakeside\n");
    out.close();
    const QByteArray before = qgetenv("TESSOLIN_FIT_TEXTS");
    qputenv("TESSOLIN_FIT_TEXTS", path.toUtf8());
    const std::vector<FitSet> sets = fit_sets::AllSets();
    qputenv("TESSOLIN_FIT_TEXTS", dir.filePath(QStringLiteral("missing.txt")).toUtf8());
    const std::vector<FitSet> unread = fit_sets::AllSets();
    if (before.isEmpty())
        qunsetenv("TESSOLIN_FIT_TEXTS");
    else
        qputenv("TESSOLIN_FIT_TEXTS", before);
    ASSERT_GE(sets.size(), 2u);
    EXPECT_EQ(sets[sets.size() - 2].heading, QStringLiteral("Grade 12 Chemistry"));
    EXPECT_EQ(sets.back().name, "File2");
    EXPECT_EQ(sets.back().school, QStringLiteral("Lakeside"));
    EXPECT_EQ(unread.back().name, "File1");
    EXPECT_FALSE(fit_sets::Problems(unread.back()).isEmpty());
}

// The seed of the generated sets: a number moves them on; anything else fails every one of
// them, in both orientations, naming what was given, rather than running the first seeds.
TEST_F(FitSetsTest, TheSeedVariableTakesANumberAndRefusesAnythingElse)
{
    const QByteArray before = qgetenv("TESSOLIN_FIT_SEED");
    const auto generated = [](const char *value) {
        if (value)
            qputenv("TESSOLIN_FIT_SEED", value);
        else
            qunsetenv("TESSOLIN_FIT_SEED");
        std::vector<FitSet> out;
        for (const FitSet &s : fit_sets::AllSets())
            if (s.name.rfind("Seed", 0) == 0)
                out.push_back(s);
        return out;
    };
    const std::vector<FitSet> unset = generated(nullptr), seven = generated("7"), empty = generated("");
    const std::vector<FitSet> word = generated("abc"), negative = generated("-3"), trailing = generated("12x");
    if (before.isNull())
        qunsetenv("TESSOLIN_FIT_SEED");
    else
        qputenv("TESSOLIN_FIT_SEED", before);
    ASSERT_EQ(unset.size(), 20u);
    EXPECT_EQ(unset.front().name, "Seed1");
    EXPECT_EQ(fit_sets::Problems(unset.front()), QStringList());
    ASSERT_EQ(seven.size(), 20u);
    EXPECT_EQ(seven.front().name, "Seed7");
    EXPECT_EQ(seven[9].name, "Seed16");
    EXPECT_EQ(seven.back().name, "Seed16Landscape");
    EXPECT_EQ(fit_sets::Problems(seven.back()), QStringList());
    ASSERT_EQ(empty.size(), 20u);
    EXPECT_EQ(empty.front().name, "Seed1");
    for (const auto &[sets, value] : {std::pair{&word, "abc"}, std::pair{&negative, "-3"}, std::pair{&trailing, "12x"}}) {
        ASSERT_EQ(sets->size(), 20u) << value;
        for (const FitSet &s : *sets) {
            const QString problems = fit_sets::Problems(s).join(u'\n');
            EXPECT_TRUE(problems.contains(QStringLiteral("TESSOLIN_FIT_SEED \"%1\" is not a number").arg(QString::fromLatin1(value))))
                << s.name << ": " << problems.toStdString();
        }
    }
}

// A made-up page: texts at and inside a quarter inch from the paper's edge (one of them a lone
// soft hyphen, which prints nothing across), and a printer whose printable area stops inside
// the paper.
TEST_F(FitSetsTest, ThePrintableAreaRuleFindsTheTextsAPrinterLoses)
{
    const auto text = [](double x, double y, const char *t) {
        vb::PrintOp op;
        op.kind = vb::PrintOp::Text;
        op.x1 = x;
        op.y1 = y;
        op.text = QString::fromLatin1(t);
        op.fontName = QStringLiteral("Arial");
        op.fontSize = 10;
        return op;
    };
    vb::PrintedDoc doc;
    doc.width = 12240;
    doc.height = 15840;
    vb::PrintOp softHyphen = text(4176, 1458, "");
    softHyphen.text = QString(QChar(0x00AD));
    doc.pages = {{text(720, 720, "inside"), text(100, 5000, "left edge"), text(5000, 15500, "footer"),
                  text(11000, 5000, "runs off the right"), softHyphen}};
    const QStringList whole = fit_check::PrintableAreaFindings({doc});
    ASSERT_EQ(whole.size(), 3) << whole.join(u'\n').toStdString();
    EXPECT_TRUE(whole[0].contains(QStringLiteral("\"left edge\"")) && whole[0].contains(QStringLiteral("0.25 inch")));
    EXPECT_TRUE(whole[1].contains(QStringLiteral("\"footer\"")));
    EXPECT_TRUE(whole[2].contains(QStringLiteral("\"runs off the right\"")));
    // Mapped onto a printable area, what lies on the paper lies inside it; what runs off the
    // paper runs out of the area too.
    doc.printable = QRectF(360, 360, 11520, 15120);
    const QStringList mapped = fit_check::PrintableAreaFindings({doc});
    EXPECT_EQ(mapped.filter(QStringLiteral("outside the printable area")).size(), 1);
    EXPECT_TRUE(mapped.filter(QStringLiteral("outside the printable area"))[0].contains(QStringLiteral("runs off the right")));
}

} // namespace
