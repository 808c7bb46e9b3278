#include "app/startup.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/shared_values.h"

#include <QApplication>

namespace QZ07_98 {

void ShowMainWindow() { vb::FormOf<frmMain>().Show(); }

frmPlaceholder::frmPlaceholder() : vb::Form(QStringLiteral("frmPlaceholder")) { SetSizeTwips(12000, 9000); }

void frmPlaceholder::Form_Load() { SetCaption(ProductName); }

void frmPlaceholder::Form_Activate() { vb::Unload<frmAbout>(); }

} // namespace QZ07_98
