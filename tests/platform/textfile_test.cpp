#include "fixture.h"

#include "platform/cp1252.h"
#include "platform/foreign_text.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>
#include <QStringEncoder>
#include <clocale>
#include <cmath>
#include <cstring>
#include <vector>

using namespace vb;

namespace {

QStringList ReadAllItems(const QByteArray &bytes)
{
    TextReader r = TextReader::fromBytes(bytes);
    QStringList items;
    while (!r.atEnd())
        items << r.readItem();
    return items;
}

} // namespace

TEST(TextReaderItems, SplitsItemsAsTheFilesAreWritten)
{
    struct Case {
        const char *bytes;
        QStringList items;
    } cases[] = {
        {"\"a, b\",\"c\"\r\n", {"a, b", "c"}},
        {"  plain  ,  next \r\n", {"plain", "next"}},
        {"\"\"\r\n", {""}},
        {"a,,b\r\n", {"a", "", "b"}},
        {" 12 \r\n-3 \r\n", {"12", "-3"}},
        {"x\ny\n", {"x", "y"}},
        {"\"quoted at end\"", {"quoted at end"}},
        {"\"unterminated", {"unterminated"}},
        {"\"q\"  ,7\r\n", {"q", "7"}},
        {"[Class List]\r\n", {"[Class List]"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        // Every line end ends an item: CR LF, LF and CR, mixed in one file; LF CR is two of them.
        {"x\ry\r", {"x", "y"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\rb\n\r", {"a", "", "b", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadAllItems(QByteArray(c.bytes)), c.items) << c.bytes;
}

// An empty item reads as an empty text, never a null one, quoted or not.
TEST(TextReaderItems, EmptyItemsAreEmptyNotNull)
{
    for (const QString &item : ReadAllItems("\"\",,  ,\"\"\r\n")) {
        EXPECT_TRUE(item.isEmpty());
        EXPECT_FALSE(item.isNull());
    }
}

TEST(TextReaderItems, ReadsNumbersByValueWhateverTheLocale)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    TextReader r = TextReader::fromBytes(" 12 \r\n-3 \r\n12.5,-0.25,\"7\",,+4\r\n 1E+03 \r\n");
    EXPECT_EQ(r.readInt16(), 12);
    EXPECT_EQ(r.readInt16(), -3);
    EXPECT_FLOAT_EQ(r.readSingle(), 12.5f);
    EXPECT_DOUBLE_EQ(r.readNumber(), -0.25);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_EQ(r.readInt16(), 4);
    EXPECT_EQ(r.readLong(), 1000);
    EXPECT_TRUE(r.atEnd());
    std::setlocale(LC_ALL, "C");
}

// Numbers are read in place when they are plain; every form must give what Val gives for the
// item's text and leave the reader at the next item.
TEST(TextReaderItems, NumbersReadAsValOfTheirItem)
{
    const char *items[] = {" 12 ", "-3", "+4", "12.5", "-0.25", ".5", "5.", "0.1", "99.99999",
                           "1 2", "1.5.3", "12abc", "\"7\"", "", " ", "-", ".", "&H1F", "2E3",
                           "- 5", "123456789012345678901234567890.5", "0.001", "-0", "66.66667",
                           "9007199254740993", "900719925474099.35", "1234567890123456789.5",
                           "0.00000000000000000000000123", "000000000000000000000012.5"};
    QByteArray bytes;
    for (const char *item : items)
        bytes += QByteArray(item) + ",x\r\n";
    TextReader numbers = TextReader::fromBytes(bytes);
    TextReader texts = TextReader::fromBytes(bytes);
    for (const char *item : items) {
        const double expected = Val(texts.readItem());
        const double read = numbers.readNumber();
        EXPECT_EQ(read, expected) << item;
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << item;
        texts.readItem();
        EXPECT_EQ(numbers.readItem(), QStringLiteral("x")) << item;
    }
    EXPECT_TRUE(numbers.atEnd());
}

// Singles are read in one pass in their usual form; every form and every line end gives the single
// of Val of the item's text, and leaves the reader where reading the item would.
TEST(TextReaderItems, SinglesReadAsTheSingleOfValOfTheirItem)
{
    const char *forms[] = {"-0", "+5", ".5", "5.", " 45.5 ", "66.66666", "-1", "0.0001234567",
                           "123456789012345", "1234567890123456", "12345678901234.5", "1 2", "1,5",
                           "\"7\"", "", "7x", "\t12\t", "- 5", "-", ".", "1.5.3", "99999999.9",
                           "0.000000001", "2E3"};
    const char *ends[] = {"\r\n", "\n", "\r", ""};
    for (const char *form : forms) {
        for (const char *end : ends) {
            // Without a line end the number is the last item of the file.
            const QByteArray bytes = QByteArray(form) + end + (*end ? "next" : "");
            if (bytes.isEmpty())
                continue; // nothing to read
            TextReader fast = TextReader::fromBytes(bytes);
            TextReader general = TextReader::fromBytes(bytes);
            const float expected = static_cast<float>(Val(general.readItem()));
            const float read = fast.readSingle();
            EXPECT_EQ(read, expected) << form << "|" << end;
            EXPECT_EQ(std::signbit(read), std::signbit(expected)) << form << "|" << end;
            EXPECT_EQ(fast.position(), general.position()) << form << "|" << end;
        }
    }
}

// Plain numbers of up to 15 digits are converted where they stand, by a multiplication for the
// shorter ones: for every count of decimals, mantissas below and around that way's limit (2^27)
// and beyond give the single of Val of their text.
TEST(TextReaderItems, PlainSinglesOfEveryLengthReadAsTheirVal)
{
    std::vector<uint64_t> mantissas = {1, 5, 9, 10, 99, 12345, 16777215, 16777216, 16777217, 134217727,
                                       134217728, 134217729, 999999999, 999999999999999};
    uint64_t x = 88172645463325252u; // the same pseudo-random mantissas on every run
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        mantissas.push_back(x % (i % 3 == 0 ? 1000000 : (uint64_t(1) << 28)));
    }
    for (int decimals = 0; decimals <= 9; ++decimals) {
        QByteArray bytes;
        QStringList texts;
        for (const uint64_t m : mantissas) {
            QByteArray digits = QByteArray::number(qulonglong(m));
            if (digits.size() + std::max(0, decimals - int(digits.size())) > 15)
                continue;
            if (decimals > 0) {
                digits = QByteArray(std::max(0, decimals - int(digits.size())), '0') + digits;
                digits.insert(digits.size() - decimals, '.');
            }
            const QByteArray item = (m % 2 ? " -" : " ") + digits + " ";
            bytes += item + ",";
            texts << QString::fromLatin1(item);
        }
        TextReader r = TextReader::fromBytes(bytes);
        for (const QString &text : texts) {
            const float expected = static_cast<float>(Val(text));
            const float read = r.readSingle();
            ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << qPrintable(text);
        }
        EXPECT_TRUE(r.atEnd());
    }
}

// A plainly empty item is skipped where it stands; any other item is left to readItem, so the two
// together read what readItem alone reads.
TEST(TextReaderItems, EmptyItemsSkipAsReadItemReadsThem)
{
    struct Case {
        const char *bytes;
        bool skipped;
    } cases[] = {
        {"\"\"\r\nx", true},  {"\"\"\nx", true},  {"\"\"\rx", true},  {"\"\"", true},
        {",x", true},           {"\r\nx", true},      {"\"\",x", true},    {"\"\" x\r\ny", false},
        {" \"\"\r\nx", false},  {" ,x", false},        {"x,y", false},       {"\"\"\"\r\nx", false},
        {"\"a\"\r\nx", false},
    };
    for (const Case &c : cases) {
        TextReader skipping = TextReader::fromBytes(c.bytes);
        TextReader reading = TextReader::fromBytes(c.bytes);
        const QString expected = reading.readItem();
        const bool skipped = skipping.skipEmptyItem();
        EXPECT_EQ(skipped, c.skipped) << c.bytes;
        if (skipped)
            EXPECT_TRUE(expected.isEmpty()) << c.bytes;
        else
            EXPECT_EQ(skipping.readItem(), expected) << c.bytes;
        EXPECT_EQ(skipping.position(), reading.position()) << c.bytes;
    }
    TextReader atEnd = TextReader::fromBytes("");
    EXPECT_FALSE(atEnd.skipEmptyItem());
}

TEST(TextReaderItems, RaisesPastEndAndOnOverflow)
{
    TextReader r = TextReader::fromBytes(" 40000 \r\n 1E+39 \r\n-1E+39\r\n");
    try {
        r.readInt16();
        FAIL() << "no overflow";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
    // A single beyond its range is an overflow, never an infinity in a table.
    for (int i = 0; i < 2; ++i) {
        try {
            r.readSingle();
            FAIL() << "no single overflow";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), errOverflow);
        }
    }
    try {
        r.readItem();
        FAIL() << "read past the end";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errInputPastEnd);
    }
}

TEST(TextReaderItems, MixesItemsAndWholeLines)
{
    TextReader r = TextReader::fromBytes("\"a\",\"b\"\r\nmisc, with \"quotes\"\r\n 5 \n");
    EXPECT_EQ(r.readItem(), "a");
    EXPECT_EQ(r.readItem(), "b");
    EXPECT_EQ(r.readLine(), "misc, with \"quotes\"");
    EXPECT_EQ(r.readInt16(), 5);
    EXPECT_TRUE(r.atEnd());
}

// A reader that stops early can tell whether items were left unread; trailing line ends and
// blanks are no items.
TEST(TextReaderItems, TellsWhetherItemsAreLeft)
{
    TextReader r = TextReader::fromBytes("\"a\",1\r\n2\n \r\n\r");
    EXPECT_FALSE(r.nothingLeft());
    r.skipItems(2);
    EXPECT_FALSE(r.nothingLeft());
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_TRUE(r.nothingLeft());
    TextReader zeroed = TextReader::fromBytes(QByteArray("1\r\n\0", 4));
    zeroed.readInt16();
    EXPECT_FALSE(zeroed.nothingLeft());
}

class TextWriterTest : public TessolinTest {};

TEST_F(TextWriterTest, WritesTheThreeKindsOfLineByteForByte)
{
    const QString path = dataPath("out.txt");
    {
        TextWriter w(path);
        w.writeLine("[Class List]");
        w.writeNumberLine(12);
        w.writeNumberLine(-3);
        w.writeItems({Item("Smith"), Item(12), Item(12.5f), Item(0.5f), Item(""), Item(-3)});
        w.writeBlankItemLine();
        w.commit();
    }
    EXPECT_EQ(readBytes(path),
              QByteArray("[Class List]\r\n 12 \r\n-3 \r\n\"Smith\",12,12.5,0.5,\"\",-3\r\n\"\"\r\n"));
}

TEST_F(TextWriterTest, FilesOfOtherProgramsAreReadByTheirEncodingAndNulIsRefused)
{
    // A list as a spreadsheet saves it: in Windows-1252, in UTF-8 with or without its mark, and
    // as "Unicode text" (UTF-16 with its mark, either byte order). "Ł" lies beyond Windows-1252.
    const QString list = QString::fromUtf8("Müller,Zoë\r\nÑúñez,Łukasz\r\n");
    const auto encoded = [&list](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(list));
    };
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *lastLine; // "Ł" as the file holds it: "?" in Windows-1252, else its nearest letter
    };
    const Case cases[] = {
        {"Windows-1252", EncodeCp1252(list), "Ñúñez,?ukasz"},
        {"UTF-8", encoded(QStringConverter::Utf8, false), "Ñúñez,Lukasz"},
        {"UTF-8 with its mark", encoded(QStringConverter::Utf8, true), "Ñúñez,Lukasz"},
        {"UTF-16 little-endian", encoded(QStringConverter::Utf16LE, true), "Ñúñez,Lukasz"},
        {"UTF-16 big-endian", encoded(QStringConverter::Utf16BE, true), "Ñúñez,Lukasz"},
    };
    const QString path = dataPath("list.csv");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        TextReader in = ReadForeignTextFile(path);
        EXPECT_EQ(in.readItem(), QString::fromUtf8("Müller"));
        EXPECT_EQ(in.readItem(), QString::fromUtf8("Zoë"));
        EXPECT_EQ(in.readLine(), QString::fromUtf8(c.lastLine));
        EXPECT_TRUE(in.atEnd());
    }

    // A spreadsheet's own file, or UTF-16 without its mark, holds NUL characters: no text file does.
    for (const QByteArray &bytes : {QByteArray("PK\x03\x04\0\0", 6), encoded(QStringConverter::Utf16LE, false)}) {
        writeBytes(path, bytes);
        try {
            ReadForeignTextFile(path);
            ADD_FAILURE() << "no error for " << bytes.toHex().toStdString();
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), errNotTextFile);
        }
    }
}

TEST(NearestLetters, LettersBeyondTheCodePageBecomeTheirNearestLetter)
{
    struct Case {
        const char *in;
        const char *out; // nullptr: a character has no nearest letter
    };
    const Case cases[] = {
        {"Łukasz Wróbel, Łódź", "Lukasz Wróbel, Lódz"},
        {"Dvořák Čapek Šťastný", "Dvorák Capek Štastný"}, // Š is in the code page, ť is not
        {"İstanbul ılık Ağaoğlu", "Istanbul ilik Agaoglu"},
        {"Nguyễn Thị Hương Phạm", "Nguyen Thi Huong Pham"},
        {"Đorđe Ħaġar Ștefan Țepeș", "Dorde Hagar Stefan Tepes"},
        {"Crème brûlée, œuvre, Štěpán € ÿ ß", "Crème brûlée, œuvre, Štepán € ÿ ß"},
        {"Zoe\u0301 Jose\u0301", "Zoé José"}, // written apart: composed, then kept
        {"x\u0301\u0332", "x"},                // accents that compose with nothing go
        {"Ελένη", nullptr},
        {"Иван", nullptr},
        {"smile \U0001F600", nullptr},
    };
    for (const Case &c : cases) {
        const QString in = QString::fromUtf8(c.in);
        bool complete = false;
        const QString out = NearestCp1252Text(in, complete);
        EXPECT_EQ(complete, c.out != nullptr) << c.in;
        if (c.out) {
            EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
            EXPECT_LT(FirstNotInCp1252(out), 0) << c.in;
        }
    }
}

TEST_F(TextWriterTest, ForeignFilesListTheLinesTheirLettersChanged)
{
    // Line 3 has a letter without a nearest one: the reader gets an empty line in its place, so
    // that the lines after it keep their numbers.
    const QString path = dataPath("list.csv");
    writeBytes(path,
               QString::fromUtf8("Last,First\r\nWójcik,Łucja\r\nΠαππάς,Νίκος\r\nNowak,Jan\r\nDvořák,Ivo").toUtf8());
    ForeignLetters letters;
    TextReader in = ReadForeignTextFile(path, &letters);
    EXPECT_EQ(in.readLine(), QStringLiteral("Last,First"));
    EXPECT_EQ(in.readLine(), QString::fromUtf8("Wójcik,Lucja"));
    EXPECT_EQ(in.readLine(), QString());
    EXPECT_EQ(in.readLine(), QStringLiteral("Nowak,Jan"));
    EXPECT_EQ(in.readLine(), QString::fromUtf8("Dvorák,Ivo"));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(letters.changed.size(), 2);
    EXPECT_EQ(letters.changed[0].number, 2);
    EXPECT_EQ(letters.changed[0].fileText, QString::fromUtf8("Wójcik,Łucja"));
    EXPECT_EQ(letters.changed[1].number, 5);
    ASSERT_EQ(letters.skipped.size(), 1);
    EXPECT_EQ(letters.skipped[0].number, 3);
    EXPECT_TRUE(letters.isSkipped(3));
    EXPECT_FALSE(letters.isSkipped(4));
}

TEST_F(TextWriterTest, RoundTripsWindows1252Characters)
{
    const QString text = QString::fromUtf8("»«§¶½± ÀÉÎÕÜ ç € “quotes” – —");
    const QString path = dataPath("cp.txt");
    {
        TextWriter w(path);
        w.writeLine(text);
        w.commit();
    }
    const QByteArray bytes = readBytes(path);
    EXPECT_EQ(bytes.size(), text.size() + 2) << "one byte per character";
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xBB);
    EXPECT_EQ(static_cast<unsigned char>(bytes.indexOf('\x80') >= 0), 1) << "euro sign is 0x80";
    TextReader r(path);
    EXPECT_EQ(r.readLine(), text);

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all) << "every byte survives a round trip";
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("漢")), QByteArray("?"));
}

TEST_F(TextWriterTest, FailedWriteLeavesTheOldFileUntouched)
{
    const QString path = dataPath("keep.txt");
    writeBytes(path, "old contents\r\n");
    {
        TextWriter w(path);
        w.writeLine("half of a new file");
        // Dropped before commit: as when a save fails half way.
    }
    EXPECT_EQ(readBytes(path), QByteArray("old contents\r\n"));

    // A folder that cannot be written raises and leaves the file.
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    bool raised = false;
    try {
        TextWriter w(path);
        w.writeLine("new");
        w.commit();
    } catch (const VbError &) {
        raised = true;
    }
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (getuid() != 0) // root writes anyway
        EXPECT_TRUE(raised);
    if (raised)
        EXPECT_EQ(readBytes(path), QByteArray("old contents\r\n"));
}

TEST_F(TextWriterTest, MissingFilesAndFoldersRaiseTheirErrors)
{
    try {
        TextReader r(dataPath("none.txt"));
        FAIL();
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errFileNotFound);
    }
    try {
        TextWriter w(dataPath("no/such/folder.txt"));
        FAIL();
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errPathNotFound);
    }
}

TEST_F(TextWriterTest, AppendKeepsWhatWasThere)
{
    const QString path = dataPath("log.txt");
    writeBytes(path, "first\r\n");
    TextWriter w(path, TextWriter::Append);
    w.writeLine("second");
    w.commit();
    EXPECT_EQ(readBytes(path), QByteArray("first\r\nsecond\r\n"));
}

TEST(NumberTextTest, GeneralNumberOfASingle)
{
    struct Case {
        float value;
        const char *text;
    } cases[] = {{12.5f, "12.5"}, {100.f, "100"}, {0.5f, "0.5"}, {0.f, "0"}, {-3.f, "-3"},
                 {0.1f, "0.1"}, {33.33333f, "33.33333"}, {1234567.f, "1234567"},
                 {72.45f, "72.45"}, {1e7f, "1E+07"}, {0.001f, "0.001"}};
    for (const auto &c : cases)
        EXPECT_EQ(NumberText(c.value), QString(c.text)) << c.value;
    EXPECT_EQ(PrintNumberText(12), " 12 ");
    EXPECT_EQ(PrintNumberText(-3), "-3 ");
}

TEST_F(TextWriterTest, PagesInUtf8AndCopiesReplaceOnlyWhole)
{
    const QString page = dataPath("page.html");
    {
        TextWriter w(page, TextWriter::Replace, TextWriter::Utf8);
        w.writeLine(QString::fromUtf8("<p>") + HtmlEscape(QString::fromUtf8("Zoë & \"Ann\" <b>'x'</b> 漢")) + "</p>");
        w.commit();
    }
    EXPECT_EQ(readBytes(page),
              QString::fromUtf8("<p>Zoë &amp; &quot;Ann&quot; &lt;b&gt;&#39;x&#39;&lt;/b&gt; 漢</p>\r\n").toUtf8());

    // FileCopy: a whole copy replaces the destination; its errors are the platform's.
    const QString copy = dataPath("copy.html");
    writeBytes(copy, "old");
    FileCopy(page, copy);
    EXPECT_EQ(readBytes(copy), readBytes(page));
    struct Case {
        QString from, to;
        int error;
    } cases[] = {
        {dataPath("none.html"), copy, errFileNotFound},
        {page, dataPath("no/such/copy.html"), errPathNotFound},
        {page, dataFolder(), errPathFileAccess},
        {page, page, errPathFileAccess},
    };
    for (const auto &c : cases) {
        try {
            FileCopy(c.from, c.to);
            ADD_FAILURE() << "no error copying to " << c.to.toStdString();
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.error) << c.to.toStdString();
        }
    }
    EXPECT_EQ(readBytes(copy), readBytes(page));
}
