/*
 * Defines the shared window codes declared in the header with their starting values: zero for each
 * code and student position, "[ALL]" for the term and category filters so that no filter is chosen
 * at start, and 1 for CheckMaxMarks.
 */
#include "core/window_codes.h"

namespace QZ07_98 {

int16_t NextAction = 0;
int16_t ScreenCode = 0;
int16_t MainLoadedMarker = 0;
int16_t ClassEditMode = 0;
int16_t MarkSetEditMode = 0;
int16_t SetupPage = 0;
int16_t CommentScreenMode = 0;
int16_t NewEntryMode = 0;
int16_t OpenMarksAfterHeading = 0;
int16_t LearningSkillsPage = 0;
int16_t AttendanceOpenMode = 0;
int16_t AttendancePrintRequest = 0;
int16_t AboutPanel = 0;
int16_t NewClassInProgress = 0;
int16_t InsideClassFolder = 0;

int16_t CurrentStudentPosition = 0;
int16_t CurrentStudent = 0;
int16_t CurrentStudentPos = 0;
int16_t SelectedStudent = 0;
int16_t SelectedStudentRow = 0;
QString SelectedTerm = QStringLiteral("[ALL]");
QString SelectedCategory = QStringLiteral("[ALL]");
int16_t ActiveEvaluationView = 0;
int16_t EditStudent = 0;
int16_t FormReady = 0;
int16_t ResultsAdjusted = 0;
int16_t PageFirstStudent = 0;
int16_t PageLastStudent = 0;
QList<int32_t> PrintColumns;
int16_t IdentifyBy = 0;

QString HandheldName;
QString HelpFilePath;
QString LastRunDate;
int16_t CurrentBarCodeMode = 0;
int16_t CheckMaxMarks = 1;

// Both caption tables start as empty texts until the main window fills them.
QString DistributionLabels[9];
QString WeightingNamesLocal[3];

} // namespace QZ07_98
