#pragma once
// The Voidel and Zero! pop-up of the evaluation windows: for one student the selected entries
// without a mark, or with a Zero! mark, and a way to the single-mark update window on one of
// them. The panel lists from the last calculation of the mark set; the hosting window decides
// the student, the caption and when the panel opens.
#include "platform/controls.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace QZ07_98 {

class VoidelZeroPanel : public vb::Panel3D {
    Q_OBJECT
public:
    // `optionName` is the window's name of the two list choices; `chooseOnPress` makes them
    // react on the mouse's press rather than its release.
    VoidelZeroPanel(QWidget *parent, const QString &optionName, bool chooseOnPress = false);

    vb::ListBox *lstNMZ;
    vb::ControlArray<vb::OptionButton> optNMZShow;
    vb::CommandButton *cmdNMZUpdate;
    vb::CommandButton *cmdNMZClose;

    // The entry listed on each row, rows 1..SelectedEntryCount (row 0 unused), and the rows filled.
    QList<int16_t> NmzEntries;
    int16_t NmzEntryCount = 0;

    // Run by the choice of a list kind (0 Voidel, 1 Zero!) on either option button.
    std::function<void(int16_t kind)> kindChosen;
    // Run after the option checks, before the rows are listed (the class window sets its caption).
    std::function<void()> beforeRows;

    // Lists the entries of `kind` (0 Voidel, 1 Zero!) of `student`, switching to the other kind
    // when the student has none of this one, shows the panel and returns the kind listed.
    // `enableBoth` enables both option buttons before the checks.
    int16_t Fill(int16_t kind, int16_t student, bool enableBoth);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Places the controls for the panel's size (the windows give it different heights).
    void Layout();
    QWidget *m_optionHolder;
    void lstNMZ_MouseDown();
    void cmdNMZUpdate_Click();
};

} // namespace QZ07_98
