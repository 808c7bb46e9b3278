/*
 * Asks whether to cancel creating a new class and tells the caller what to do. While FirstRunState
 * is above 0, cancelling means leaving the program, and the result is QuitProgram only if the user
 * answers Yes and SaveBeforeExit returns true. Otherwise the class is dropped straight away when
 * askToDrop is false, or after a Yes.
 */
#include "core/new_class_cancel.h"

#include "core/open_class_changes.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

NewClassCancel AskCancelNewClass(bool askToDrop)
{
    const QString blank = QStringLiteral("\n\n");
    // The second button is the default, so pressing Enter answers No.
    const int buttons = vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2;
    if (FirstRunState > 0) {
        const int answer = vb::MsgBox(QStringLiteral("If you CANCEL now, you will exit the program!") + blank +
                                          QStringLiteral("Are you sure you want to QUIT?"),
                                      buttons, QStringLiteral("QUIT ") + vb::UCase(ProductName));
        // SaveBeforeExit runs only after a Yes. When it returns false, work on the class goes on.
        return answer == vb::vbYes && SaveBeforeExit() ? NewClassCancel::QuitProgram : NewClassCancel::KeepGoing;
    }
    if (!askToDrop)
        return NewClassCancel::DropClass;
    const int answer = vb::MsgBox(
        QStringLiteral("If you CANCEL now, ALL the names and other information entered for this NEW class "
                       "WILL BE LOST!") +
            blank + QStringLiteral("Are you sure you want to CANCEL this new class?"),
        buttons, QStringLiteral("CANCEL NEW CLASS"));
    return answer == vb::vbYes ? NewClassCancel::DropClass : NewClassCancel::KeepGoing;
}

} // namespace QZ07_98
