#pragma once
// The question asked wherever the teacher cancels the new-class wizard.

namespace QZ07_98 {

enum class NewClassCancel { KeepGoing, DropClass, QuitProgram };

// On the first run there is no class to go back to, so the teacher is asked whether to quit the
// program (and, before it ends, about settings that a save could not write, as Exit asks); otherwise whether to drop the class made so far. With askToDrop false (nothing of the
// class entered yet) the class is dropped without asking.
NewClassCancel AskCancelNewClass(bool askToDrop = true);

} // namespace QZ07_98
