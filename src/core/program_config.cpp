#include "core/program_config.h"

#include "core/data_module.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/save_errors.h"
#include "core/validation.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <QThread>

namespace QZ07_98 {

const QString ProgramConfigFileName = QStringLiteral("VORQ9PRG.CFG");
QString ProgramConfigFile;
int16_t ProgramConfigChanged = 0;
int16_t FirstRunState = 0;
int16_t DefaultPathLocked = 0;
QString DefaultDataPath;
int16_t StartMonthSetting = 9;
int16_t SampleInstallPending = 0;
int16_t BarCodeMode = 0;
QString BarCodeFont;
QString BarCodeFieldDescriptions[3];
int16_t BarCodeFieldKeys[3] = {};
QString WordProcessorPath;
QString AdminFolder;
QString LastImportPath;
int16_t ImportFieldMapTop = 0;
QString ImportFieldMap[25];
int16_t ShowPrinterDialog = 0;
int16_t ThickLineWidth = 5;
int16_t CourseRuleStart = 0;
int16_t CourseRuleLength = 0;
int16_t SectionRuleStart = 0;
int16_t SectionRuleLength = 0;
int16_t GradeRuleStart = 0;
int16_t GradeRuleLength = 0;
int16_t GradeRuleByTable = 0;
int16_t CourseCodeSource = 0;
QString GradeSymbolTable[32];
QString PhotoFolder;
QString PhotoExtension;
QString SmtpHost;
QString HtmlSchoolId;
QString HtmlFileSep1 = QStringLiteral("_");
QString HtmlFileSep2 = QStringLiteral("_");
int16_t HtmlFileNameOrder = 0;
int16_t HtmlUseIndividualCodes = 0;
QString HtmlReportFolder;
int16_t HandheldKind = 0;

namespace {

constexpr int ProgramSectionCount = 12;
constexpr int BarCodeFieldTop = 2;
constexpr int ImportFieldMapLast = 24;
constexpr int GradeSymbolPairs = 16;

// The paths as the file holds them. A path whose letters the file cannot hold (a folder under a home
// folder with a letter beyond the code page) is written as the file held it before, never with its
// letters changed to "?": the next start then finds that folder again the way it did this time.
struct StoredPaths {
    QString defaultData, wordProcessor, admin, lastImport, photo, htmlReport;
} Stored;

void KeepStoredPaths(const QString &defaultData)
{
    Stored = {HeldPathOr(defaultData, {}),    HeldPathOr(WordProcessorPath, {}),
              HeldPathOr(AdminFolder, {}),    HeldPathOr(LastImportPath, {}),
              HeldPathOr(PhotoFolder, {}),    HeldPathOr(HtmlReportFolder, {})};
}

QString Written(const QString &path, QString &stored)
{
    stored = HeldPathOr(path, stored);
    return stored;
}

QString ProgramConfigPath() { return vb::JoinPath(vb::ProgramFolder(), ProgramConfigFileName); }

// Reads optional section k, whose separator and heading were passed.
void ReadProgramSection(vb::TextReader &in, int k)
{
    switch (k) {
    case 1: {
        SampleInstallPending = in.readInt16();
        BarCodeMode = in.readInt16();
        BarCodeFont = in.readItem();
        const int top = in.readInt16();
        if (top > BarCodeFieldTop)
            vb::Raise(vb::errSubscriptOutOfRange);
        for (int i = 0; i <= top; ++i) {
            // Written bare: a field without a description starts its line with the comma.
            BarCodeFieldDescriptions[i] = in.readItem();
            BarCodeFieldKeys[i] = in.readInt16();
        }
        break;
    }
    case 2:
        WordProcessorPath = in.readItem();
        break;
    case 3:
        AdminFolder = in.readItem();
        break;
    case 4: {
        LastImportPath = in.readItem();
        const int16_t top = in.readInt16();
        // The top is checked before it is kept, so a later save never writes past the map.
        if (top > ImportFieldMapLast)
            vb::Raise(vb::errSubscriptOutOfRange);
        ImportFieldMapTop = top;
        for (int i = 0; i <= top; ++i)
            ImportFieldMap[i] = in.readItem();
        break;
    }
    case 5:
        DateFormat = in.readInt16();
        break;
    case 6:
        ShowPrinterDialog = in.readInt16();
        break;
    case 7:
        in.readItem();
        break;
    case 8:
        ThickLineWidth = in.readInt16();
        break;
    case 9:
        for (int16_t *rule : {&CourseRuleStart, &CourseRuleLength, &SectionRuleStart,
                              &SectionRuleLength, &GradeRuleStart, &GradeRuleLength,
                              &GradeRuleByTable, &CourseCodeSource})
            *rule = in.readInt16();
        for (int i = 0; i < GradeSymbolPairs; ++i) {
            GradeSymbolTable[i] = in.readItem();
            GradeSymbolTable[i + GradeSymbolPairs] = in.readItem();
        }
        break;
    case 10:
        PhotoFolder = in.readItem();
        PhotoExtension = in.readItem();
        break;
    case 11:
        SmtpHost = in.readItem();
        break;
    case 12:
        HtmlSchoolId = in.readItem();
        HtmlFileSep1 = in.readItem();
        HtmlFileSep2 = in.readItem();
        HtmlFileNameOrder = in.readInt16();
        in.readItem(); // HtmlUseIndividualCodes comes from the user configuration
        HtmlReportFolder = in.readItem();
        break;
    }
}

// Reads the file's bytes into the settings item by item, an empty or blank item as 0 or an empty
// text; raises at the first fault, with what was read before it kept. `storedDefault` takes the
// default path as the file holds it. True when the reading took the whole file: nothing is left
// after the sections the file announces, or it announces more than this build knows.
bool ReadProgramConfig(const QByteArray &bytes, QString &storedDefault)
{
    vb::TextReader in = vb::TextReader::fromBytes(bytes);
    in.skipItems(2);
    // Written bare, and a line shorter than two characters is an unlocked path.
    const QString lock = in.readItem();
    DefaultPathLocked = (lock.size() >= 2 && vb::UCase(vb::Right(lock, 2)) == u"ON") ? 1 : 0;
    in.skipItems(1);
    DefaultDataPath = in.readItem();
    storedDefault = DefaultDataPath;
    if (vb::Trim(DefaultDataPath).isEmpty())
        DefaultDataPath = vb::ProgramFolder();
    in.skipItems(2);
    StartMonthSetting = in.readInt16();
    if (StartMonthSetting < 8 || StartMonthSetting > 9)
        StartMonthSetting = 9;
    in.skipItems(1);
    const int sections = in.readInt16();
    for (int k = 1; k <= ProgramSectionCount && sections >= k; ++k) {
        in.skipItems(2);
        ReadProgramSection(in, k);
    }
    return sections > ProgramSectionCount || in.nothingLeft();
}

// The file's bytes. A read that fails where the program folder is there is tried once more a
// moment later: another copy saving its settings renames its new file over the name, which on an
// NTFS or network drive leaves the name empty, or the file not yet openable, for a moment.
QByteArray ReadProgramConfigFile()
{
    try {
        return vb::ReadWholeFile(vb::ResolveExistingPath(ProgramConfigFile));
    } catch (const vb::FileNotRead &) {
        if (!QFileInfo(vb::ProgramFolder()).isDir())
            throw;
    }
    QThread::msleep(vb::NameSettlesMs);
    vb::BeforeLookingAgain(1);
    return vb::ReadWholeFile(vb::ResolveExistingPath(ProgramConfigFile));
}

void WriteProgramSections(vb::TextWriter &out)
{
    using vb::Item;
    out.writeLine(QStringLiteral("[Bar Code Attendance]"));
    out.writeNumberLine(SampleInstallPending);
    out.writeNumberLine(BarCodeMode);
    out.writeItems({BarCodeFont});
    out.writeNumberLine(BarCodeFieldTop);
    for (int i = 0; i <= BarCodeFieldTop; ++i)
        out.writeLine(BarCodeFieldDescriptions[i] + u',' + QString::number(BarCodeFieldKeys[i]));
    out.writeBlankItemLine();

    out.writeLine(QStringLiteral("[Path to Word Processor]"));
    out.writeItems({Written(WordProcessorPath, Stored.wordProcessor)});
    out.writeBlankItemLine();

    out.writeLine(QStringLiteral("[Path to Admin]"));
    out.writeItems({Written(AdminFolder, Stored.admin)});
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[Import Students]")});
    out.writeItems({Written(LastImportPath, Stored.lastImport)});
    out.writeItems({ImportFieldMapTop});
    for (int i = 0; i <= ImportFieldMapTop && i <= ImportFieldMapLast; ++i)
        out.writeItems({ImportFieldMap[i]});
    out.writeBlankItemLine();

    out.writeLine(QStringLiteral("[Date Format]"));
    out.writeNumberLine(DateFormat);
    out.writeBlankItemLine();

    out.writeLine(QStringLiteral("[Printer Dialog Box]"));
    out.writeNumberLine(ShowPrinterDialog);
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[Path to Net - NA - 2002 10 05]")});
    out.writeBlankItemLine();
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[Width of Thick Lines]")});
    out.writeItems({ThickLineWidth});
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[Course Code Rules]")});
    out.writeItems({CourseRuleStart, CourseRuleLength, SectionRuleStart, SectionRuleLength,
                    GradeRuleStart, GradeRuleLength, GradeRuleByTable, CourseCodeSource});
    for (int i = 0; i < GradeSymbolPairs; ++i)
        out.writeItems({GradeSymbolTable[i], GradeSymbolTable[i + GradeSymbolPairs]});
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[Path to Student Photos]")});
    out.writeItems({Written(PhotoFolder, Stored.photo), PhotoExtension});
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[SMTP Host Name]")});
    out.writeItems({SmtpHost});
    out.writeBlankItemLine();

    out.writeItems({QStringLiteral("[HTML Student/Combined Reports]")});
    out.writeItems({HtmlSchoolId, HtmlFileSep1, HtmlFileSep2, HtmlFileNameOrder,
                    HtmlUseIndividualCodes});
    out.writeItems({Written(HtmlReportFolder, Stored.htmlReport)});
}

} // namespace

void LoadProgramConfig()
{
    FirstRunState = 0;
    ProgramConfigChanged = 0;
    PhotoFolder.clear();
    ProgramConfigFile = ProgramConfigPath();
    QString storedDefault;
    try {
        const QByteArray bytes = vb::WithCrLfLineEnds(ReadProgramConfigFile());
        std::vector<data_module::Kept> before = data_module::KeepProgramSettings();
        before.push_back(data_module::Keep(DateFormat));
        const auto readsWhole = [&](const QByteArray &b) {
            data_module::PutBack(before);
            try {
                return ReadProgramConfig(b, storedDefault);
            } catch (const vb::VbError &) {
                return false;
            }
        };
        // A file whose every line end was doubled reads whole only without its empty lines: as it
        // stands, each item is read one place late, ending early or leaving items unread. That
        // second reading is taken only when it reads to the file's very end; otherwise the file
        // is read as it stands, up to its fault or to the end of the sections it announces.
        const auto withoutEmptyLinesReadsWhole = [&] {
            const QByteArray withoutEmpty = vb::WithoutEmptyLines(bytes);
            return withoutEmpty != bytes && readsWhole(withoutEmpty);
        };
        if (readsWhole(bytes) || withoutEmptyLinesReadsWhole()) {
            ReleaseSideFile(ProgramConfigFile);
        } else {
            data_module::PutBack(before);
            ReadProgramConfig(bytes, storedDefault);
            // Read without a fault but with items left unread: no first run, and a save asks
            // before it replaces what was not read.
            GuardSideFile(ProgramConfigFile);
        }
    } catch (const vb::VbError &) {
        // A missing or short file is the first run; what was read before the fault stays. A
        // file that is there but could not be read through is not replaced unasked.
        FirstRunState = 1;
        GuardSideFile(ProgramConfigFile);
    }
    KeepStoredPaths(storedDefault);
}

void SaveProgramConfig()
{
    ProgramConfigFile = ProgramConfigPath();
    if (!ConfirmSideFileOverwrite(ProgramConfigFile))
        return;
    try {
        vb::TextWriter out(ProgramConfigFile, vb::TextWriter::Replace, vb::TextWriter::Windows1252,
                           vb::TextWriter::OwnerOnly);
        // No title line known: an empty text, so that the file never holds an empty line.
        if (vb::Trim(FileTitleLine).isEmpty())
            out.writeBlankItemLine();
        else
            out.writeLine(FileTitleLine);
        out.writeBlankItemLine();
        // The lock is set only by editing the file by hand; a save by the program unlocks it.
        out.writeLine(QStringLiteral("Program Config Lock=OFF"));
        out.writeLine(QStringLiteral("[Default Path (may be blank)]"));
        out.writeItems({Written(DefaultDataPath, Stored.defaultData)});
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[School Year Start Month]"));
        out.writeNumberLine(StartMonthSetting);
        out.writeBlankItemLine();
        out.writeNumberLine(ProgramSectionCount);
        out.writeBlankItemLine();
        WriteProgramSections(out);
        out.commit();
        ReleaseSideFile(ProgramConfigFile);
        ProgramConfigChanged = 0;
    } catch (const vb::VbError &e) {
        // The old file stays whole and the change is still pending, so a later save retries.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + ProgramConfigFileName,
                      ProgramConfigFile, SaveLeft::FileUnchanged,
                      ProgramConfigFileName + QStringLiteral(" SAVE ERROR: ") + e.description());
    }
}

} // namespace QZ07_98
