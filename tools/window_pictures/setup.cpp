// The setup window's pages and the backup window on the app tests' class QZ8C06.
#include "pictures.h"

#include "setup/setup_support.h"

#include "core/program_config.h"
#include "core/user_config.h"
#include "ui/window_table.h"

using namespace QZ07_98;

namespace {

using SetupPictures = SetupFixture;

TEST_F(SetupPictures, PagesAndBackup)
{
    openClass();
    // The mail globals are set before openSetup(8), and the mail page is page 9.
    SmtpHost = QStringLiteral("smtp.example.com");
    ReturnEmailAddress = QStringLiteral("Pat Teacher <pat@example.com>");
    EsmtpAuthType = 2;
    EsmtpAccount = QStringLiteral("pteacher");
    frmSetUp &f = openSetup(8);
    pictures::Save(&f, QStringLiteral("setup_password"));
    ui::Click(f.cmdSetup(9));
    pictures::Save(&f, QStringLiteral("setup_email"));
    // Pages 8 and 9 were saved above. Pages 4 and 6 are not pictured.
    for (const auto &[page, name] : {std::pair{0, "calculation"}, std::pair{1, "dates"}, std::pair{2, "styles"},
                                      std::pair{3, "comments"}, std::pair{5, "printer"}, std::pair{7, "analysis"}}) {
        ui::Click(f.cmdSetup(page));
        pictures::Save(&f, QStringLiteral("setup_%1").arg(QLatin1String(name)));
    }
    // Setup is cancelled before the backup globals and ScreenCode 22 are set for frmBackUp.
    ui::Click(f.cmdPrefCancel);
    LastBackupDate = QStringLiteral("2006 10 02");
    BackupFolder = dataFolder();
    ScreenCode = 22;
    vb::Form *backup = LoadWindowNamed(QStringLiteral("frmBackUp"));
    // The scene stops here if no window by that name was loaded, before Show could be called on
    // null.
    ASSERT_NE(backup, nullptr);
    backup->Show();
    // Settle runs between Show and the save.
    ui::Settle();
    pictures::Save(backup, QStringLiteral("backup"));
}

} // namespace
