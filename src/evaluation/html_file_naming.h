#pragma once
// What the windows that save student web pages share (the student evaluation window's HTML tab
// and the combined report's): the frame of the file-naming fields with their checks and live
// example, the question for the folder, the names of one batch's pages, the closing summary, and
// the students a batch stopped by an error did not reach.
#include "core/message_list.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QWidget;

namespace vb {
class CheckBox;
class ComboBox;
class CommonDialog;
class Frame;
class Label;
class TextBox;
class VbError;
}

namespace QZ07_98 {

enum class HtmlNamingField { Course, School, Separator1, Separator2 };

// Checks the field's trimmed text; when accepted, the course box takes the trimmed text, the
// other fields store it in their setting, ProgramConfigChanged is set and true is returned.
// Refused (a character ValidateTextLine refuses, a separator's "/\:*?<>| " or an empty course):
// the message is shown, the course box turns red, the field takes the focus back, false.
bool AcceptHtmlNamingField(vb::TextBox *box, HtmlNamingField field);

// The course box is white while it holds text, light yellow while empty.
void ColourHtmlCourseBox(vb::TextBox *box);

// The frame of the naming fields: "Use Individual Course Codes", "School ID:", "Course:",
// "Separator 1:", "Separator 2:", "Order:" and "Example:" with the name of a sample student,
// refreshed after every accepted edit and every click of the order list.
class HtmlNamingFrame : public QObject {
public:
    // Builds the frame (`fraHTML_FileCode`) at a position in twips of `parent` and wires its
    // fields; `sampleStudent` gives the record whose number the example shows.
    HtmlNamingFrame(QWidget *parent, const QString &caption, int left, int top,
                    std::function<int()> sampleStudent);

    vb::Frame *fraHTML_FileCode;
    vb::CheckBox *chkHTML_IndividualCodes;
    vb::TextBox *txtHTML_School;
    vb::TextBox *txtHTML_Course;
    vb::TextBox *txtHTML_File_Sep1;
    vb::TextBox *txtHTML_File_Sep2;
    vb::ComboBox *cboHTML_FileNameOrder;
    vb::Label *lblHTML_FileNameExample;

    void ShowExample();
    // A changed order is stored (ProgramConfigChanged); the example is refreshed on every click.
    void OrderClick();
    void IndividualCodesMouseUp();
    void CourseChange();
    // False when the field was refused (the focus then goes back to it).
    bool FieldLeft(vb::TextBox *box, HtmlNamingField field);

private:
    std::function<int()> m_sampleStudent;
};

// Gives a window's members of the same names the frame's controls.
template <class Window>
void TakeHtmlNamingControls(Window &w, const HtmlNamingFrame &f)
{
    w.fraHTML_FileCode = f.fraHTML_FileCode;
    w.chkHTML_IndividualCodes = f.chkHTML_IndividualCodes;
    w.txtHTML_School = f.txtHTML_School;
    w.txtHTML_Course = f.txtHTML_Course;
    w.txtHTML_File_Sep1 = f.txtHTML_File_Sep1;
    w.txtHTML_File_Sep2 = f.txtHTML_File_Sep2;
    w.cboHTML_FileNameOrder = f.cboHTML_FileNameOrder;
    w.lblHTML_FileNameExample = f.lblHTML_FileNameExample;
}

// The course box must hold a code before pages are saved: when it is empty, "MISSING COURSE
// CODE" is shown, the box turns red and the result is false.
bool HtmlCourseGiven(vb::TextBox *course);

// Asks for the folder of the pages: the message that the name in the dialog is only a sample, then
// the save dialog with the sample name of `student` (under `course`) in the last folder used. True
// when a folder was chosen: it is then HtmlReportFolder, ending in a separator, and
// ProgramConfigChanged is set. Cancel, or a name without a folder, gives false.
bool ChooseHtmlReportFolder(vb::CommonDialog *dialog, const QString &course, int student);

// The course code in a student's page name: with individual codes in use and a master code, the
// student's own code or else the master code; otherwise the course box's code.
QString HtmlCourseFor(bool individualCodes, const QString &master, const QString &own, const QString &box);

// The page names of one batch, built by MakeHtmlFileName from the naming settings. A name already
// given in the batch, in the case a file system may ignore, gets "~2", "~3", ... before ".htm",
// so that a second student never overwrites the first one's page.
class HtmlBatchNames {
public:
    QString Next(const QString &course, const QString &studentNumber);
    int Renamed() const { return m_renamed; }

private:
    QSet<QString> m_given;
    int m_renamed = 0;
};

// Writes one page per list position, in turn: `select` makes the student at the position the
// current one and gives his record; the page's course code is the course box's or, with
// individual codes in use, the one of row `codeRow` of CourseCodes (HtmlCourseFor); `write` writes
// the page under its name in the batch while `pageName` holds the name as built (the page's
// comment line). Then the summary. A failed write shows "HTML SAVE ERROR" instead, the pages
// written so far staying, and gives false: the box names the page that failed (unchanged, or not
// written), how many of the batch's reports were saved, and the students whose reports were not.
bool RunHtmlBatch(const QList<int> &positions, int codeRow, bool individualCodes, const QString &box, QString &pageName,
                  const std::function<int(int position)> &select, const std::function<void(const QString &name)> &write);

// The students at the list positions, one line each: five blanks and "Last, First", for a box
// that names the reports a stopped batch did not make.
MessageList StudentsAtPositions(const QList<int> &positions);

// The summary at the end of a batch: how many pages went into HtmlReportFolder (and how many
// names were made unique), with the offer to open the folder.
void ShowHtmlBatchSummary(int count, int renamed);


} // namespace QZ07_98
