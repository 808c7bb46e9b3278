// Saves that fail half way, as on a full disk: each box keeps its title, names its file and says
// that the file is as it was, since the replacing writer never put the half-written one in place.
#include "file_size_limit.h"
#include "markset_support.h"
#include "side_files_fixture.h"

#include "core/attendance_file.h"
#include "core/class_lock.h"
#include "core/comment_bank.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/entry_sections.h"
#include "core/heading_templates.h"
#include "core/html_settings.h"
#include "core/loaned_skills.h"
#include "core/mark_file.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <functional>

using namespace QZ07_98;

namespace {

// What the box of a save that left `path` as it was says last.
QString Unchanged(const QString &path, bool changesInWindow)
{
    // Only the file name is kept, after normalising the path, so the text matches however the save
    // spells the folder. For example, a path ending in 7A.R1 gives "7A.R1 is unchanged: this save
    // wrote nothing to it."
    QString text = QFileInfo(vb::NormalPath(path)).fileName() + " is unchanged: this save wrote nothing to it.";
    // The second sentence is added only for saves whose window stays open with the edits, which is
    // the comment-set case in the table below.
    if (changesInWindow)
        text += " Your changes are still in this window: save them again once the cause is put right.";
    return text;
}

} // namespace

// Fills in enough class state for every save in the table to have something to write: a heading,
// one entry, two sections, a loaned-list title, one comment set with a comment, a template name
// and a September-to-August year.
class SaveErrorsTest : public MarkSetTest {
protected:
    void SetUp() override
    {
        MarkSetTest::SetUp();
        ClassHeading = "Grade 7 Math";
        EntryCount = 1;
        SetEntry(1, "Unit test", "Tests", 2, 10, 20);
        CurrentEntry = 1;
        SectionCount = 2;
        TemporaryWeightsPending = 0;
        // Its result is ignored. It is called only for what it leaves behind for the loaned-items
        // case, whose path reads LoanedFileName.
        LoanedItemsFileName();
        LoanedListTitles[0] = "Atlas";
        CommentSetCount = 1;
        CommentSetTitles[1] = "Term 1";
        StudentComments[1] = "Works hard.";
        MarkSetTemplateFile = "Tests.tpl";
        UseSeptemberToAugustYear();
    }
    void TearDown() override
    {
        // Releases the class lock before the base teardown, so a lock taken during the saves does
        // not outlive the test.
        ReleaseClassLock();
        MarkSetTest::TearDown();
    }
};

TEST_F(SaveErrorsTest, AFailedSaveSaysItsFileIsUnchanged)
{
    struct Case {
        const char *name;
        std::function<void()> save;   // sets the flags that make the routine write, and saves
        std::function<QString()> path; // the file, once written
        const char *title;             // how the box's title begins
        // Passed to Unchanged. It decides whether the expected text also tells the user that the
        // edits are still in the window.
        bool changesInWindow;
    };
    // Each case pairs a save routine with the file it writes and with the start of the title its
    // error box must carry.
    const Case cases[] = {
        {"mark file", [] { MarkSetChanged = 1; SaveMarkFile(); },
         [] { return vb::JoinPath(ClassFolderPath, MarkFileName); }, "MARK FILE SAVE ERROR: ", false},
        {"entry sections", [] { SaveEntrySections(int16_t(1)); },
         [] { return vb::JoinPath(ClassFolderPath, SectionFilePrefix + "1"); }, "A17A. ERROR: ", false},
        {"entry remarks", [] { SaveEntryRemarks(); }, [] { return vb::JoinPath(ClassFolderPath, RemarksFileName); },
         "A17A. ERROR: ", false},
        {"cloned entry", [] { EntrySectionCounts[1] = 1; SaveCloneEntry(); },
         [] { return vb::JoinPath(ClassFolderPath, "clone2.dat"); }, "CLONE SAVE ERROR: ", false},
        {"class file", [] { SaveClassFile(); }, [] { return vb::JoinPath(ClassFolderPath, ClassFileName); },
         "CL7A.Y06 ERROR: ", false},
        {"course codes", [] { SaveCourseCodes(); }, [] { return vb::JoinPath(ClassFolderPath, CourseCodesFileName); },
         "", false},
        {"attendance", [] { AttendanceChanges = 1; SaveAttendance(); },
         [] { return vb::JoinPath(ClassFolderPath, AttendanceFileName); }, "ATTENDANCE SAVE ERROR: ", false},
        {"seating plan", [] { SaveSeatingPlan(); }, [] { return vb::JoinPath(ClassFolderPath, SeatingFileName); },
         "SEATING SAVE ERROR: ", false},
        {"timetables and lockers", [] { SaveTimetableLockers(); },
         [] { return vb::JoinPath(ClassFolderPath, TimetableFileName); }, "TIMETABLE SAVE ERROR: ", false},
        {"loaned items", [] { SaveLoanedItems(); }, [] { return vb::JoinPath(ClassFolderPath, LoanedFileName); },
         "LOANED ITEMS SAVE ERROR: ", false},
        {"learning skills", [] { SaveLearningSkills(); }, [] { return vb::JoinPath(ClassFolderPath, SkillsFileName); },
         "LEARNING SKILLS SAVE ERROR: ", false},
        // The windows that save a comment set or the notes stay open with them.
        {"comment set", [] { SaveStudentComments("7A.R1"); }, [] { return vb::JoinPath(ClassFolderPath, "7A.R1"); },
         "STUDENT COMMENTS SAVE ERROR: ", true},
        {"comment index", [] { SaveCommentIndex("7A"); }, [] { return vb::JoinPath(ClassFolderPath, "7A.IDX"); },
         "Error is: ", false},
        {"report page settings", [] { HtmlSettingsChanged = 1; SaveHtmlSettingsOnLeaving("A1"); },
         [] { return HtmlSettingsShownPath("A1"); }, "", false},
        {"grade-service settings", [] { SaveGradeServiceSettings("A1"); },
         [] { return vb::JoinPath(ClassFolderPath, "edlA17A.CFG"); }, "EDLINE CFG SAVE ERROR", false},
        {"program configuration", [] { SaveProgramConfig(); }, [] { return ProgramConfigFile; }, "", false},
        {"teacher's configuration", [] { SaveUserConfig(); }, [] { return vb::JoinPath(DataRoot, UserConfigFileName); },
         "VORQ9USR.CFG SAVE ERROR: ", false},
        {"template file", [] { SaveTemplateFile(vb::JoinPath(DataRoot, "Tests.tpl")); },
         [] { return vb::JoinPath(DataRoot, "Tests.tpl"); }, "TEMPLATE SAVE ERROR: ", false},
        {"comment bank", [] { SaveCommentBank(vb::JoinPath(DataRoot, "General.BNK")); },
         [] { return vb::JoinPath(DataRoot, "General.BNK"); }, "GENERAL COMMENT SAVE ERROR", false},
    };
    // Each case saves twice. The first save, without a limit, creates the file to protect. The
    // second save runs under the limit and must fail, show one box, and leave that file byte for
    // byte as it was.
    for (const Case &c : cases) {
        // Names the case in any failure message, since all cases share one test.
        SCOPED_TRACE(c.name);
        // Drops boxes from earlier cases, so the counts below see only this case.
        vb::BoxScript::ClearShown();
        // Written once, so that there is an old file to keep (the clone says it was saved).
        answerBoxes({vb::vbOK});
        c.save();
        // Scripted answers that the first save did not use are spent on empty boxes, so none of
        // them can answer a box from the failing save.
        while (vb::BoxScript::PendingAnswers() > 0)
            vb::MsgBox(QString());
        // Cleared again, so that only the failing save's box is counted and checked.
        vb::BoxScript::ClearShown();
        const QString path = c.path();
        // ASSERT returns from the whole test body, so a missing first file stops the remaining
        // cases as well, since there would be nothing to compare.
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        // Snapshot of the file before the failing save, compared byte for byte afterwards.
        const QByteArray before = readBytes(path);
        answerBoxes({vb::vbOK});
        {
            // Built inside its own block so that it is destroyed, and whatever it limits is
            // lifted, before the file is read back.
            FileSizeLimit full(8);
            c.save();
        }
        // The failing save must not have touched the file that was already there.
        EXPECT_EQ(readBytes(path), before);
        // Exactly one box per failing save: no second report and no silent failure.
        ASSERT_EQ(shownBoxTexts().size(), 1);
        const QString text = shownBoxTexts()[0];
        // The title only has to begin with the case's title text, so any text after it is allowed.
        EXPECT_TRUE(shownBoxTitles()[0].startsWith(QString::fromUtf8(c.title))) << shownBoxTitles()[0].toStdString();
        // The box text must end with a blank line followed by Unchanged's sentence, including the
        // window sentence where the case asks for it.
        EXPECT_TRUE(text.endsWith("\n\n" + Unchanged(path, c.changesInWindow))) << text.toStdString();
        // The box must not call the file unusable, because the file was left intact.
        EXPECT_FALSE(text.contains("UNUSABLE")) << text.toStdString();
    }
}
