#pragma once
// The adjust results panel of the evaluation windows: the students of the mark set with their
// overall results, which the teacher overrules one by one as a mark, a grade or a mode level;
// "Apply" writes the working values over the calculated results in memory (nothing is saved),
// "Restore" recalculates. The hosting window hides its other pop-ups, recalculates and redraws.
#include "platform/controls.h"

#include <QString>
#include <functional>

namespace QZ07_98 {

class AdjustResultsPanel : public vb::Panel3D {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QString()> numberFormat; // the window's format of shown results
        std::function<void()> hideOtherPopups; // before the panel opens
        std::function<void()> recalculate;     // "Restore"
        std::function<void()> redraw;          // after "Apply" and "Restore"
        // The results the panel starts from and writes; unset, the loaded mark set's overall
        // results (StudentResults, StudentModeLevels). `result` also tells in mode 2 whether a
        // student has a result at all; `apply` writes AdjustedValues over the results.
        std::function<float(int student)> result;
        std::function<int16_t(int student)> modeLevel;
        std::function<void()> apply;
        QString nameSeparator = QStringLiteral(", "); // between last and first name once picked
        QString noResultWord = QStringLiteral("No Mark"); // in the message refusing a mode
    };
    // `panelName` is the window's name of the panel, `noMarkItem` the first item of the grades.
    AdjustResultsPanel(QWidget *parent, const QString &panelName, const QString &noMarkItem, Hooks hooks);

    vb::ListBox *lstOverride;
    vb::Label *lblOVR_Who;
    vb::TextBox *txtNewMark;
    vb::ComboBox *cboOVRMode;
    vb::CommandButton *cmdOVR_Apply;
    vb::CommandButton *cmdOVR_Cancel;
    vb::CommandButton *cmdOVR_Restore;
    vb::Label *Label32;
    vb::Label *lblOVRWarn;

    // Prepares the panel for AdjustMode with every student's current result and shows it.
    void OverRideSetup();
    // Fills the list from AdjustedValues.
    void OverRideClassList();

    void lstOverride_MouseUp();
    void txtNewMark_LostFocus();
    void cboOVRMode_Click();
    void cmdOVR_Apply_Click();
    void cmdOVR_Restore_Click();

private:
    QString TrimmedFormat() const;
    float ResultOf(int student) const;
    // The row of list position p.
    QString RowText(int position) const;
    void ReplaceChosenRow();
    QString m_noMarkItem;
    Hooks m_hooks;
};

} // namespace QZ07_98
