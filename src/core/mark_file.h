#pragma once
// The mark file of one mark set: its header, categories and every entry with its marks. It is
// read whole into the mark-set tables and rewritten whole from them.
#include <QString>
#include <cstdint>
#include <functional>

namespace QZ07_98 {

// What the mark-file loader shows while it reads. The open-class dialog and the main window set
// these hooks; the core calls each one only when it is set.
struct MarkFileWindowHooks {
    // Once the location line is accepted: the dialog's count caption ("Mark Sets: " + count), its
    // loading caption ("Loading: " + description) and the main window's mark-set caption (the
    // description); the dialog shows its loading image, loading caption and progress picture.
    std::function<void(const QString &countCaption, const QString &loadingCaption,
                       const QString &description)>
        showLoading;
    // Before entry `entry` of `entryCount` is read: a filled bar from the left edge as wide as
    // the picture's width * entry / entryCount on the dialog's and the main window's progress
    // pictures.
    std::function<void(int entry, int entryCount)> drawProgress;
    // At the end of a load: the dialog hides its count and loading captions, image and picture.
    std::function<void()> hideLoading;
};
extern MarkFileWindowHooks MarkFileWindows;

// The handheld summaries that a save writes when the settings ask for it. The handheld
// exchange sets these; while unset nothing is written.
struct HandheldSummaryHooks {
    std::function<void()> writePalmSummary;     // HandheldKind 1
    std::function<void()> writePocketPcSummary; // HandheldKind 2
};
extern HandheldSummaryHooks HandheldSummaries;

// Loads the mark file of CurrentMarkSet into the mark-set tables, then the set's side files
// (entry remarks; attendance when loadAttendance is above 0; seating plan; timetable and
// lockers). ReplyCode := 0 loaded (also a partial load the user accepted), 99 not loaded.
void LoadMarkFile(const int16_t &loadAttendance);
// Loads only what a calculation reads: the mark file of CurrentMarkSet, with its messages and the
// guard of a damaged file, but not its entry remarks and side files, which the next full load
// reads (and reports). Used while the results of every mark set are gathered; the set on view is
// loaded whole again afterwards.
void LoadMarkFileForCalculation();
// Writes the loaded mark set when it has unsaved changes, then its entry remarks and, when the
// settings ask, the handheld summary. ReplyCode := 0 written, 6 nothing to write, 7 the user
// kept the changes temporary, 1 the save failed.
void SaveMarkFile();
// Saves the loaded mark set's unsaved changes before another set replaces it: true when there
// were none or they were saved, false when they could not be (the set stays as it is).
bool SaveLoadedMarkSetChanges();
// Asks whether changes made after a temporary weights save are to be saved; ReplyCode := 6 Yes
// or 7 No.
void WarnDiscardedWeights();

} // namespace QZ07_98
