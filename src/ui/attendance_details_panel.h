#pragma once
// The attendance details pop-up of the evaluation windows and of the attendance window's seating
// view: the days on which one student was absent (or late), their sums by weekday, and, in the
// evaluation windows, a double click on a day to open the attendance window. The panel lists the
// records of the last attendance tally (CalcAttendanceStats); the window that hosts it takes the
// tally and decides when the panel shows.
#include "platform/controls.h"

#include <QString>
#include <functional>

namespace QZ07_98 {

class AttendanceDetailsPanel : public vb::Panel3D {
    Q_OBJECT
public:
    struct Options {
        QString hint;         // the static line under the list; with none, a double click does nothing
        bool fullDates;       // rows show the date with its year
        bool summaryLines;    // the panel carries the two total lines
        // The weekday sums stand as a column beside the list and the two options under it, at
        // the attendance window's fixed places; else the sums run under the list.
        bool sumsBeside = false;
        // A narrow column (the comment screen): the options side by side at the top with the
        // close button at their right, the list under them across the panel, the weekday sums
        // under the list, and two lines left free at the foot for the host's own total lines.
        bool narrow = false;
        // Rows name the weekday by its first letter, not by its first three.
        bool oneLetterDays = false;
    };
    AttendanceDetailsPanel(QWidget *parent, const Options &options);

    vb::ListBox *lstATTDetails;
    vb::ControlArray<vb::OptionButton> optATTDetails{QStringLiteral("optATTDetails")};
    vb::ControlArray<vb::Label> lblADay{QStringLiteral("lblADay")};
    vb::ControlArray<vb::Label> lblDName{QStringLiteral("lblDName")};
    vb::CommandButton *cmdATTDetailsClose;
    vb::Label *lblATTDetailsHint;
    vb::Label *lblATT_DetailAb = nullptr;
    vb::Label *lblATT_DetailLate = nullptr;

    // Run by a click on either option button: the host refills the panel its own way.
    std::function<void()> refill;

    // "Close": hides the panel.
    void cmdATTDetailsClose_Click();

    // Enables the two option buttons from the counts of the last tally; false (and the panel
    // hidden) when the student has neither absences nor lates.
    bool SetOptionsFromCounts();
    // Runs the tally (when given), then lists the records of the last tally of the kind chosen,
    // with the weekday sums, and sets the total lines of `student` (when the panel has them). An
    // error in the tally or the records is reported ("ATTENDANCE ERROR") and leaves what was
    // filled; false then.
    bool Fill(int16_t student, const std::function<void()> &tally = {});
    // The absence and late records of the last tally.
    static bool HasRecords();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Places the controls for the panel's size (the windows give it different heights).
    void Layout();
    void LayoutSumsBeside();
    void LayoutNarrow();
    void FillRows();
    void FillWeekdaySums();
    void FillSummaryLines(int16_t student);
    void lstATTDetails_DblClick();
    Options m_options;
    QWidget *m_optionHolder;
};

} // namespace QZ07_98
