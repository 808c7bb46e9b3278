// The platform layer's start-up state, from one place.
#include "platform/platform_state.h"

#include "platform/forms.h"
#include "platform/mail.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/spelling.h"

namespace vb {

// Calls each part's own reset or setter with its starting value; ResetPrinters also drops any
// pending PDF documents and the idle hook waiting for them.
void ResetPlatformState()
{
    ResetClock();
    ResetRandomSequence();
    SetSilentBeep(false);
    ResetBeepCount();
    SetScreenSizeSource(nullptr);
    SetScreenMousePointer(vbDefault);
    SetProgramEndHandler(nullptr);
    ResetPrinters();
    SetMailTrustedCertificates(QString());
    SetSpellingFolder(QString());
}

} // namespace vb
