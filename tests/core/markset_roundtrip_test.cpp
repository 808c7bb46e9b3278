// A maximal mark set written and read back: 300 students, 1000 entries, 30 categories, entries
// of 1 and of 12 sections, remarks on many marks, Zero! and blank marks.
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/validation.h"
#include "markset_support.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QCryptographicHash>
#include <QMap>

using namespace QZ07_98;

namespace {

// Values with at most six significant digits, which a single keeps exactly through the file's
// seven-digit numbers.
float Decimal(int hundredths) { return QString::number(hundredths / 100.0, 'f', 2).toFloat(); }

// Flattens the header values, the categories and every entry into one byte string, so two states
// of the tables compare as two strings. Floats are printed with 9 significant digits, enough to
// tell any two singles apart.
QByteArray Snapshot()
{
    QStringList out;
    out << MarkSetCourseCode << SetRoom << SetDay << SetPeriod << QString::number(WeightingMethod)
        << QString::number(CalcMethod) << MarkSetTemplateFile << BlockHeading << DefaultCategory
        << QString::number(CategoryCount) << QString::number(EntryCount);
    for (int k = 1; k <= CategoryCount; ++k)
        out << CategoryNames[k] << QString::number(CategoryWeights[k], 'g', 9);
    for (int e = 1; e <= EntryCount; ++e) {
        out << EntryDates[e] << EntryCategories[e] << EntryTitles[e] << EntryTerms[e]
            << QString::number(EntrySectionCounts[e]) << QString::number(EntryWeights[e], 'g', 9)
            << QString::number(EntryOutOf[e], 'g', 9) << QString::number(EntryClassMeans[e], 'g', 9)
            << QString::number(EntryClassMeanPercents[e], 'g', 9);
        // The student loop starts at 0, so column 0 is included; 841 stores each entry's note
        // there.
        for (int s = 0; s <= StudentCount; ++s) {
            const int at = e * StudentStride + s;
            out << QString::number(RawMarks[at], 'g', 9) << QString::number(MarkPercents[at], 'g', 9)
                << EntryRemarks[at];
        }
    }
    return out.join(u'|').toUtf8();
}

// Flattens the section tables that are currently loaded: the count, then each section's title,
// out-of, bonus flag and every student's mark.
QByteArray SectionSnapshot()
{
    QStringList out{QString::number(SectionCount)};
    for (int k = 1; k <= SectionCount; ++k) {
        out << SectionTitles[k] << QString::number(SectionOutOf[k]) << QString::number(SectionBonusFlags[k]);
        for (int s = 1; s <= StudentCount; ++s)
            out << QString::number(SectionMarks[k * StudentStride + s], 'g', 9);
    }
    return out.join(u'|').toUtf8();
}

class MarkSetRoundTripTest : public MarkSetTest {};

TEST_F(MarkSetRoundTripTest, MaximalMarkSetReadsBackToTheSameTablesAndBytes)
{
    // All 300 students are made members of mark set 1's row.
    StudentCount = 300;
    for (int s = 1; s <= 300; ++s)
        StudentMembership[1 * StudentStride + s] = 1;
    MarkSetCourseCode = "MPM1D-01";
    SetRoom = "214";
    SetDay = "Day 2";
    SetPeriod = "3";
    WeightingMethod = 2;
    CalcMethod = 4;
    MarkSetTemplateFile = "Math units.tpl";
    BlockHeading = "Strand";
    // Categories are added from 30 down to 1. Names are padded to two digits and carry an accented
    // letter. Weights run from Decimal(125) = 1.25 to Decimal(3750) = 37.5.
    for (int k = 30; k >= 1; --k) {
        WorkText = QStringLiteral("Catégorie %1").arg(k, 2, 10, QChar(u'0'));
        AddCategory(Decimal(k * 125));
    }
    DefaultCategory = CategoryNames[3];

    EntryCount = 1000;
    QList<int> twelveSections;
    QMap<int, QByteArray> sectionTables;
    for (int e = 1; e <= 1000; ++e) {
        // Every 97th entry has 12 sections: entries 97, 194 and so on up to 970, which makes ten
        // entries.
        const bool twelve = e % 97 == 0;
        const float outOf = twelve ? 120 : float(10 + e % 41);
        // Every 13th entry gets a weight of 0. The others get e*7 mod 99900 hundredths.
        SetEntry(e, QStringLiteral("Entrée %1 » §").arg(e), CategoryNames[1 + e % 30], twelve ? 12 : 1,
                 e % 13 == 0 ? 0 : Decimal(e * 7 % 99900), outOf);
        EntryClassMeans[e] = Decimal(e * 3 % 4000);
        EntryClassMeanPercents[e] = Decimal(e * 17 % 10000);
        EntryRemarks[e * StudentStride] = QStringLiteral("Entry note %1").arg(e);
        for (int s = 1; s <= 300; ++s) {
            // About one mark in seven is left blank.
            if ((s + e) % 7 == 0)
                continue; // blank
            if ((s * e) % 11 == 0)
                SetMark(e, s, -1, Decimal(-10000 / int(outOf) * 100 / 100));
            else
                SetMark(e, s, Decimal((s * e) % int(outOf * 100)), Decimal((s * e * 3) % 12000));
            if ((s + 2 * e) % 5 == 0)
                EntryRemarks[e * StudentStride + s] = QStringLiteral("Remarque %1/%2 «ok»").arg(e).arg(s);
        }
        if (twelve)
            twelveSections << e;
    }
    // Section data of every twelve-section entry.
    for (int e : twelveSections) {
        // The same section tables are refilled for each twelve-section entry. Section 12 is out of
        // 5 and flagged as bonus, and about one mark in nine is -1.
        SectionCount = 12;
        for (int k = 1; k <= 12; ++k) {
            SectionTitles[k] = QStringLiteral("Part %1, question %2").arg(k).arg(e);
            SectionOutOf[k] = int16_t(k == 12 ? 5 : 10);
            SectionBonusFlags[k] = int16_t(k == 12 ? 1 : 0);
            for (int s = 1; s <= 300; ++s)
                SectionMarks[k * StudentStride + s] = (s + k) % 9 == 0 ? -1 : Decimal((s * k) % 1000);
        }
        // Each entry's sections are saved to their own file, then the tables are snapshotted in
        // the map under the entry number.
        SaveEntrySections(int16_t(e));
        sectionTables[e] = SectionSnapshot();
    }

    MarkSetChanged = 1;
    SaveMarkFile();
    ASSERT_EQ(ReplyCode, 0);
    ASSERT_TRUE(shownBoxTexts().isEmpty());
    const QByteArray tables = Snapshot();
    const QByteArray markBytes = readBytes(markFilePath());
    const QByteArray remarkBytes = readBytes(classPath("A17A.RMK"));

    // The tables are not cleared before reading back. The digest check therefore relies on the
    // load overwriting every value the snapshot covers.
    LoadMarkFile(int16_t(1));
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_EQ(EntryCount, 1000);
    EXPECT_EQ(CategoryCount, 30);
    // Compared by digest: the tables run to millions of characters.
    EXPECT_EQ(QCryptographicHash::hash(Snapshot(), QCryptographicHash::Sha256).toHex(),
              QCryptographicHash::hash(tables, QCryptographicHash::Sha256).toHex());

    MarkSetChanged = 1;
    SaveMarkFile();
    ASSERT_EQ(ReplyCode, 0);
    // EXPECT_TRUE on == keeps a failure from printing both files in full.
    EXPECT_TRUE(readBytes(markFilePath()) == markBytes);
    EXPECT_TRUE(readBytes(classPath("A17A.RMK")) == remarkBytes);

    for (int e : twelveSections) {
        // Each entry's section file is named after the mark file's base with the entry number as
        // its extension.
        const QByteArray sectionBytes = readBytes(classPath(QStringLiteral("A17A.%1").arg(e)));
        LoadEntrySections(int16_t(e));
        ASSERT_EQ(ReplyCode, 0);
        // The section file is read back, compared with its table snapshot, then saved again and
        // compared byte for byte.
        EXPECT_TRUE(SectionSnapshot() == sectionTables[e]) << e;
        SaveEntrySections(int16_t(e));
        EXPECT_TRUE(readBytes(classPath(QStringLiteral("A17A.%1").arg(e))) == sectionBytes) << e;
    }
}

} // namespace

// The mark set's one-line boxes (entry titles, remarks) keep every text they take across a save
// and a new reading, the letters whose other case lies beyond the files' code page after the
// letter styles included; a character the file would not give back is refused.
TEST_F(MarkSetRoundTripTest, EveryTextTheEntryBoxesTakeComesBackAsTyped)
{
    QString held; // every printable character of the code page a one-line box takes, blanks aside
    // This collects code page bytes 0x21 to 0xFF. It leaves out the quote and the comma, which
    // delimit the file's fields, and any byte whose character falls between 0x7F and 0x9F.
    for (int b = 0x21; b < 0x100; ++b)
        if (b != '"' && b != ',' && (vb::Chr(b).at(0).unicode() < 0x7F || vb::Chr(b).at(0).unicode() > 0x9F))
            held += vb::Chr(b);
    QStringList typed;
    // The characters are split into texts of 25, each short enough for one entry title or remark.
    for (qsizetype p = 0; p < held.size(); p += 25)
        typed << held.mid(p, 25);
    for (int16_t style : {1, 2}) {
        // ProperCaseName leaves its result in WorkText. Both letter styles are taken so that their
        // case-changed letters are tested too.
        ProperCaseName(QString::fromUtf8("µg test-ÿ ƒ œuvre"), style, 0);
        typed << WorkText;
    }
    // The last two refused texts each end in a character from the 0x7F to 0x9F range that the loop
    // at 910 left out.
    const QStringList refused = {QString::fromUtf8("Łódź trip"), QString::fromUtf8("Ωmega"),
                                 QStringLiteral("Test") + QChar(0x8D), QStringLiteral("Test") + QChar(0x9C)};

    QStringList taken;
    for (const QString &text : typed + refused) {
        QString check = text;
        const bool refuse = refused.contains(text);
        if (refuse)
            answerBoxes({vb::vbOK});
        // ValidateTextLine works on a copy. A nonzero ReplyCode must match exactly the refused
        // texts, and each refusal shows one box, answered OK.
        ValidateTextLine(check, 0, 0, QString(), 0);
        EXPECT_EQ(ReplyCode != 0, refuse) << text.toStdString();
        if (!refuse)
            taken << text;
    }
    WorkText = QStringLiteral("Tests");
    AddCategory(1);
    EntryCount = int16_t(taken.size());
    for (int e = 1; e <= EntryCount; ++e) {
        // Each accepted text becomes one entry's title and, in reverse order, student 2's remark,
        // so every text crosses both the mark file and the remarks file.
        SetEntry(e, taken.at(e - 1), QStringLiteral("Tests"), 1, 1, 10);
        EntryRemarks[e * StudentStride + 2] = taken.at(taken.size() - e);
    }
    MarkSetChanged = 1;
    vb::BoxScript::ClearShown();
    SaveMarkFile();
    ASSERT_EQ(ReplyCode, 0);
    // Titles and remarks are emptied before the reload, so the checks at 951 and 952 can only pass
    // on values read from the files.
    for (int e = 1; e <= EntryCount; ++e)
        EntryTitles[e] = EntryRemarks[e * StudentStride + 2] = QString();
    LoadMarkFile(int16_t(1));
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    for (int e = 1; e <= EntryCount; ++e) {
        EXPECT_EQ(EntryTitles[e], taken.at(e - 1));
        EXPECT_EQ(EntryRemarks[e * StudentStride + 2], taken.at(taken.size() - e));
    }
}
