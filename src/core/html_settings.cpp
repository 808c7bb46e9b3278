#include "core/html_settings.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/validation.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFileInfo>

#include <algorithm>

namespace QZ07_98 {

int16_t HtmlShowAttendance = 0;
int16_t HtmlShowMissing = 0;
int16_t HtmlShowWeight = 0;
int16_t HtmlShowClassAverage = 0;
int16_t HtmlEntriesShown = 0;
int16_t HtmlShowMark = 0;
int32_t HtmlBackColor = 16777215;
QString HtmlMessage;
int16_t HtmlClassListStatus[301] = {};
int16_t HtmlSettingsLoaded = 0;
int16_t HtmlSettingsChanged = 0;
QString HtmlFileName;
QString HtmlClassPagePath;
QString EdlineClassId;
QString EdlineFolder;
QString EdlineReportTitle;
int16_t EdlineSaveOption = 0;
int16_t EdlineSettingsLoaded = 0;

namespace {

constexpr int32_t White = 16777215;

QString HtmlSettingsFileName(const QString &setPart)
{
    return QStringLiteral("HTML_") + ClassCode + u'_' + vb::CleanNamePart(setPart) + QStringLiteral(".CFG");
}

QString HtmlSettingsPath(const QString &setPart)
{
    return vb::JoinPath(ClassFolderPath, HtmlSettingsFileName(setPart));
}

// The combined reports' file is written as "ALL!" and read as "All!": one file whatever the
// case, and an existing file is rewritten under the name it already has.
QString GradeServicePath(const QString &setPart)
{
    QString part = vb::CleanNamePart(setPart);
    if (part.compare(QStringLiteral("ALL!"), Qt::CaseInsensitive) == 0)
        part = QStringLiteral("ALL!");
    const QString path =
        vb::JoinPath(ClassFolderPath, QStringLiteral("edl") + part + ClassCode + QStringLiteral(".CFG"));
    return vb::ResolveExistingPath(path);
}

void SetHtmlDefaults()
{
    HtmlBackColor = White;
    HtmlShowAttendance = 1;
    HtmlShowMissing = 1;
    HtmlShowClassAverage = 1;
    HtmlShowWeight = 1;
    HtmlShowMark = 1;
    HtmlEntriesShown = 1;
    std::fill(std::begin(HtmlClassListStatus), std::end(HtmlClassListStatus), int16_t(0));
    for (int s = 1; s <= std::min<int>(StudentCount, MaxStudents); ++s)
        HtmlClassListStatus[s] = 1;
    HtmlMessage.clear();
}

} // namespace

QString HtmlSettingsShownPath(const QString &setPart)
{
    return vb::ShownPath(HtmlSettingsPath(setPart));
}

void LoadHtmlReportSettings(const QString &setPart)
{
    std::fill(std::begin(HtmlClassListStatus), std::end(HtmlClassListStatus), int16_t(0));
    const QString path = HtmlSettingsPath(setPart);
    try {
        vb::TextReader in = vb::TextReader::throughAnyLineEnds(path);
        in.skipItems(7);
        for (int16_t *v : {&HtmlShowAttendance, &HtmlShowMissing, &HtmlShowWeight,
                           &HtmlShowClassAverage, &HtmlEntriesShown, &HtmlShowMark})
            *v = in.readInt16();
        in.skipItems(2);
        in.skipItems(2);
        HtmlBackColor = in.readLong();
        in.skipItems(2);
        HtmlMessage = in.readItem();
        in.skipItems(2);
        const int16_t count = in.readInt16();
        if (count > MaxStudents)
            vb::Raise(vb::errSubscriptOutOfRange);
        for (int s = 1; s <= count; ++s)
            HtmlClassListStatus[s] = in.readInt16();
        // Students added after the file was written are listed.
        for (int s = std::max<int>(count + 1, 1); s <= MaxStudents; ++s)
            HtmlClassListStatus[s] = 1;
        ReleaseSideFile(path);
    } catch (const vb::VbError &) {
        // The defaults stand in for a file that could not be read; such a file is replaced
        // only after the user's Yes.
        SetHtmlDefaults();
        GuardSideFile(path);
    }
    HtmlSettingsLoaded = 1;
    HtmlSettingsChanged = 0;
}

bool SaveHtmlReportSettings(const QString &setPart)
{
    // The file lists every student: a class that was not read whole, or a file that could not be
    // read, is not replaced unasked.
    if (!ConfirmSideFileOverwrite(HtmlSettingsPath(setPart)))
        return false;
    try {
        vb::TextWriter out(HtmlSettingsPath(setPart));
        out.writeLine(FileTitleLine);
        out.writeLine(u'[' + VersionText + u']');
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[This HTML CFG file belongs to...") + UpdatedStamp);
        out.writeLine(QStringLiteral("Folder: ") + ClassFolderName + QStringLiteral("    Class File: ") +
                      ClassFileName + QStringLiteral("    Mark Set Code: ") + setPart);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Misc. Settings]"));
        for (int16_t v : {HtmlShowAttendance, HtmlShowMissing, HtmlShowWeight, HtmlShowClassAverage,
                          HtmlEntriesShown, HtmlShowMark, int16_t(0), int16_t(0)})
            out.writeNumberLine(v);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Background color]"));
        out.writeNumberLine(HtmlBackColor);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Message]"));
        out.writeItems({HtmlMessage});
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Class List Status]"));
        const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
        out.writeNumberLine(count);
        for (int s = 1; s <= count; ++s)
            out.writeNumberLine(HtmlClassListStatus[s]);
        out.commit();
        ReleaseSideFile(HtmlSettingsPath(setPart));
        HtmlSettingsChanged = 0;
    } catch (const vb::VbError &) {
        // No message; the options stay marked as changed.
    }
    return true;
}

void SaveHtmlSettingsOnLeaving(const QString &setPart)
{
    // Keeping the file on the user's No is no failure.
    if (!SaveHtmlReportSettings(setPart) || HtmlSettingsChanged == 0)
        return;
    const QString shown = HtmlSettingsShownPath(setPart);
    ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + shown, HtmlSettingsPath(setPart),
                  SaveLeft::FileUnchanged, vb::UCase(QFileInfo(shown).fileName()) + QStringLiteral(" SAVE ERROR"));
}

namespace {
// The grade-service folder as its file last held it: a folder with a letter the file cannot hold
// is written as the file held it before, never with its letters changed to "?".
QString StoredEdlineFolder;
} // namespace

void LoadGradeServiceSettings(const QString &setPart)
{
    if (EdlineSettingsLoaded == 0) {
        try {
            vb::TextReader in = vb::TextReader::throughAnyLineEnds(GradeServicePath(setPart));
            EdlineClassId = in.readItem();
            EdlineFolder = in.readItem();
            StoredEdlineFolder = EdlineFolder;
            EdlineReportTitle = in.readItem();
            EdlineSaveOption = in.readInt16();
        } catch (const vb::VbError &) {
            EdlineClassId.clear();
            EdlineFolder.clear();
            StoredEdlineFolder.clear();
            EdlineReportTitle.clear();
            EdlineSaveOption = 0;
        }
    }
    EdlineSettingsLoaded = 1;
}

void SaveGradeServiceSettings(const QString &setPart)
{
    const QString path = GradeServicePath(setPart);
    try {
        vb::TextWriter out(path);
        StoredEdlineFolder = HeldPathOr(EdlineFolder, StoredEdlineFolder);
        out.writeItems({EdlineClassId, StoredEdlineFolder, EdlineReportTitle, EdlineSaveOption});
        out.commit();
        EdlineSettingsLoaded = 1;
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("Unexpected error (Code: ") + QString::number(e.number()) +
                          QStringLiteral(") while trying to save ") + path,
                      path, SaveLeft::FileUnchanged, QStringLiteral("EDLINE CFG SAVE ERROR"));
    }
}

void MakeHtmlFileName(const QString &schoolId, const QString &course, const QString &studentNumber,
                      QString separator1, QString separator2, int order)
{
    // Without a school ID the separator next to it is left out of this name only; the stored
    // separator settings keep their values.
    if (schoolId.isEmpty() && (order == 2 || order == 3))
        separator1.clear();
    if (schoolId.isEmpty() && order >= 4)
        separator2.clear();
    const QString &s = schoolId, &c = course, &n = studentNumber;
    const QString &p1 = separator1, &p2 = separator2;
    QString name;
    switch (order) {
    case 0: name = n + p1 + c; break;
    case 1: name = c + p1 + n; break;
    case 2: name = s + p1 + n + p2 + c; break;
    case 3: name = s + p1 + c + p2 + n; break;
    case 4: name = n + p1 + c + p2 + s; break;
    case 5: name = c + p1 + n + p2 + s; break;
    case 6: name = n + p1 + s + p2 + c; break;
    case 7: name = c + p1 + s + p2 + n; break;
    default: break;
    }
    HtmlFileName = name + QStringLiteral(".htm");
    QString safe = HtmlFileName;
    ValidateTextLine(safe, 0, 0, QStringLiteral("/\\:*?<>| "), 1);
    InputLine = WorkText;
}

} // namespace QZ07_98
