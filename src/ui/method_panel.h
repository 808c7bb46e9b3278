#pragma once
// The calculation-method pop-up of the evaluation windows: the four overall methods of the
// loaded mark set, whether bumping is on, and "Apply", which stores the chosen method in the
// mark set's file. The hosting window recalculates and redraws itself after "Apply".
#include "platform/controls.h"

#include <QString>
#include <functional>

namespace QZ07_98 {

class CalcMethodPanel : public vb::Panel3D {
    Q_OBJECT
public:
    // `bumpLabelName` is the window's name of the bumping label.
    CalcMethodPanel(QWidget *parent, const QString &bumpLabelName);

    vb::ComboBox *cboCalcMarkPop;
    vb::Label *lblBump;
    vb::CommandButton *cmdCalcMethPopApply;
    vb::CommandButton *cmdCalcMethPopCancel;
    vb::Image *imgDS_MKF;

    // Run by "Apply" once the method is stored and saved: the window's own recalculation. The
    // argument tells whether the new method is a blended one.
    std::function<void(bool blended)> afterApply;

    // Fills the list and the bumping label and shows the panel; a mark set on the Mode method
    // cannot be changed here ("Calculation Method error!") and the panel stays hidden.
    void Open();

    // The list of methods: list index of a method code, and back.
    static int ListIndexOfMethod(int method);
    static int MethodOfListIndex(int index);
    // The tool tip of the bumping label from the bumping settings.
    static QString BumpRules();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Places the controls for the panel's size (the windows give it different heights).
    void Layout();
    void cmdCalcMethPopApply_Click();
    vb::Label *m_intro;
    vb::Label *m_vary;
};

} // namespace QZ07_98
