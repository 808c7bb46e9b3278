// Printouts saved as PDF files and saves under a file-size limit: a file is written whole or not
// at all, the failure reaches its error box, and no link is written through.
#include "file_size_limit.h"
#include "fixture.h"

#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFile>

using namespace vb;

namespace {

class PdfSave : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetPrintoutFolderProvider([this] { return dataFolder(); });
        SetCurrentPrinter(PrinterCount() - 1);
    }
    void TearDown() override
    {
        SetPrintoutFolderProvider({});
        TessolinTest::TearDown();
    }
    QString printouts() const { return QDir(dataFolder()).filePath(QStringLiteral("Printouts")); }
    static void printOnePage()
    {
        PrintCommand command(QStringLiteral("Print &List"));
        for (int line = 1; line <= 40; ++line)
            Printer().Print(QStringLiteral("Student %1 of the class list").arg(line));
        Printer().EndDoc();
    }
    // Every entry of a folder, hidden ones too.
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(PdfSave, UnderAFileSizeLimitTheSaveFailsWithItsErrorAndLeavesNothingBehind)
{
    QDir().mkpath(printouts());
    answerBoxes({vbOK});
    {
        FileSizeLimit limit(2048);
        printOnePage();
    }
    EXPECT_TRUE(PdfFilesWritten().isEmpty());
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("PDF PRINTOUT ERROR")});
    EXPECT_TRUE(shownBoxTexts().first().endsWith(ErrorDescription(errDiskFull))) << shownBoxTexts().first().toStdString();
    EXPECT_EQ(entries(printouts()), QStringList());

    // A data file keeps its old contents and no half-written copy is left beside it.
    const QString file = dataPath(QStringLiteral("CL7A.Y06"));
    writeBytes(file, "old class file\r\n");
    try {
        FileSizeLimit limit(64);
        TextWriter out(file);
        for (int i = 0; i < 20; ++i)
            out.writeLine(QStringLiteral("a line longer than the limit allows"));
        out.commit();
        ADD_FAILURE() << "the save went through a 64-byte limit";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errDiskFull);
    }
    EXPECT_EQ(readBytes(file), QByteArray("old class file\r\n"));
    EXPECT_EQ(entries(dataFolder()), (QStringList{QStringLiteral("CL7A.Y06"), QStringLiteral("Printouts")}));

    // Without the limit the same printout is saved whole.
    answerBoxes({vbOK});
    printOnePage();
    ASSERT_EQ(PdfFilesWritten().size(), 1);
    const QByteArray pdf = readBytes(PdfFilesWritten().first());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(PdfSave, ALinkAtThePrintoutsNameIsNotWrittenThrough)
{
    QDir().mkpath(printouts());
    const QString target = dataPath(QStringLiteral("elsewhere.pdf"));
    const QString name = QDir(printouts()).filePath(QStringLiteral("Print List 2006-10-16 09.30.00.pdf"));
    ASSERT_TRUE(QFile::link(target, name)); // dangling: the target does not exist
    answerBoxes({vbOK});
    printOnePage();
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(PdfFilesWritten().size(), 1);
    const QFileInfo saved(PdfFilesWritten().first());
    EXPECT_EQ(saved.fileName(), QStringLiteral("Print List 2006-10-16 09.30.00 (2).pdf"));
    EXPECT_FALSE(saved.isSymLink());
    EXPECT_TRUE(readBytes(saved.filePath()).startsWith("%PDF"));
    EXPECT_EQ(shownBoxTitles(), QStringList{QStringLiteral("PRINTOUT SAVED")});
}
