#pragma once
// The small integers and texts through which the windows tell one another what to show and what
// to do next, the main window's start-up values, and the caption tables that the main window
// fills once for the other windows.
#include <QList>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Navigation between the main window and the windows it opens.
extern int16_t NextAction;         // what the main window does at its next activation; 0 refresh
extern int16_t ScreenCode;         // the window the main window opened last; 0 none
extern int16_t MainLoadedMarker;   // 123 once the main window has loaded
extern int16_t ClassEditMode;      // class list editor: 0 add, 1 edit, 2 description, 3 undelete, ...
extern int16_t MarkSetEditMode;    // mark-set editor: 1 new, 2 heading and categories, ...
extern int16_t SetupPage;          // page of the setup window
extern int16_t CommentScreenMode;  // 1, 3 transfer mode; 5, 6 normal mode
extern int16_t NewEntryMode;       // 1 the entry windows create entries, 0 they update
extern int16_t OpenMarksAfterHeading; // 1: the heading editor sent an existing entry on to mark entry
extern int16_t LearningSkillsPage; // 0 summary, 3 setup
extern int16_t AttendanceOpenMode; // 99 opens the attendance window on its setup page
extern int16_t AttendancePrintRequest; // 2249 opens the attendance window once on its print view
extern int16_t AboutPanel;         // About box frame: 0 products, 1 newsletter
extern int16_t NewClassInProgress; // 1 while the new-class wizard runs
extern int16_t InsideClassFolder;  // 1 when the open-class dialog's folder is itself a class folder

// Students and views chosen in one window for the next.
extern int16_t CurrentStudentPosition; // 1-based class list position the student view opens at
extern int16_t CurrentStudent;         // 1-based class list position the comment screens open at
extern int16_t CurrentStudentPos;      // 1-based position of the selected line of the class list
extern int16_t SelectedStudent;        // student record the class list editor opens at
extern int16_t SelectedStudentRow;     // its 0-based row in the main window's class list
extern QString SelectedTerm;           // term filter of the evaluation windows; "[ALL]" none
extern QString SelectedCategory;       // category filter; "[ALL]" none
extern int16_t ActiveEvaluationView;   // view of the evaluation windows; 0 Entries
extern int16_t EditStudent;            // student record edited by the update and notes windows
extern int16_t FormReady;              // 0 while a window loads or activates: its list, filter and
                                       // combo handlers ignore clicks made by filling them
extern int16_t ResultsAdjusted;        // 1 while results adjusted by hand are shown; the next
                                       // recalculation of an evaluation window restores them
extern int16_t PageFirstStudent;       // list positions of the first and last student row of
extern int16_t PageLastStudent;        // the page being printed
extern QList<int32_t> PrintColumns;    // y positions (twips) of the text lines of the block being
                                       // printed; a printout's page set-up sizes it 0..20
extern int16_t IdentifyBy;             // the printed entry report names students by 0 real name,
                                       // 1 code name, 2 student number

// Values the main window sets when it loads.
extern QString HandheldName;       // the handheld companion's name in captions
extern QString HelpFilePath;       // the manual's contents page (the program's help)
extern QString LastRunDate;        // today as "yyyy mm dd"
extern int16_t CurrentBarCodeMode; // the attendance window's copy of BarCodeMode
extern int16_t CheckMaxMarks;      // 1: the mark-entry windows start with "Check Max." on

// Caption tables filled once by the main window.
extern QString DistributionLabels[9];  // 1 to 8, the mark-distribution bands
extern QString WeightingNamesLocal[3]; // 0 to 2 by weighting method

} // namespace QZ07_98
