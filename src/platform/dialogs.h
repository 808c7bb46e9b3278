#pragma once
// The common dialogs: open and save file, font, colour, printer and help, with the properties
// the windows set. Real dialogs come from Qt; in tests a script answers them from a queue and
// records each dialog shown. A cancelled dialog with CancelError set raises error 32755.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace vb {

enum CommonDialogFlags : int {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNNoChangeDir = 0x8,
    cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000,
    cdlOFNCreatePrompt = 0x2000,
    cdlCFScreenFonts = 0x1,
    cdlCFPrinterFonts = 0x2,
    cdlCFBoth = 0x3,
    cdlCFEffects = 0x100,
    cdlCCRGBInit = 0x1,
    cdlCCFullOpen = 0x2,
};

enum HelpCommandKind : int {
    cdlHelpContext = 0x1,
    cdlHelpQuit = 0x2,
    cdlHelpContents = 0x3,
    cdlHelpHelpOnHelp = 0x4,
    cdlHelpPartialKey = 0x105,
};

enum class DialogKind { Open, Save, Font, Color, Printer, Help };

class CommonDialog : public QObject {
    Q_OBJECT
public:
    CommonDialog(QObject *parent, const QString &name);

    QString DialogTitle;
    // The chosen file, with "/" separators. Set before showing, it is the name offered.
    QString FileName;
    // "Description|pattern|Description|pattern;pattern"
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    bool CancelError = false;

    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;

    int Color = 0;

    QString PrinterName;
    int Orientation = 1; // 1 portrait, 2 landscape
    int Copies = 1;

    QString HelpFile;
    int HelpCommand = 0;
    QString HelpKey;
    int HelpContext = 0;

    // The file name without its folder.
    QString FileTitle() const;

    void ShowOpen();
    void ShowSave();
    void ShowFont();
    void ShowColor();
    void ShowPrinter();
    void ShowHelp();

private:
    void ShowFileDialog(bool save);
    bool Finish(bool accepted);
    QWidget *ParentWindow() const;
};

// Filter text of the platform ("Text (*.txt)|*.txt|All Files (*.*)|*.*") as Qt's name filters.
QStringList QtNameFilters(const QString &filter);
// The name with the default extension added when it has none.
QString WithDefaultExt(const QString &fileName, const QString &defaultExt);

// One dialog as it was shown (tests).
struct ShownDialog {
    DialogKind kind = DialogKind::Open;
    QString name;   // the dialog control's name
    QString title;
    QString fileName; // offered
    QString filter;
    QString defaultExt;
    QString initDir;
    int flags = 0;
    bool cancelError = false;
    QString helpFile;
    int helpCommand = 0;
    QString helpKey;
    bool cancelled = false;
};

// An answer for the next dialog: cancelled, or the values the user chose.
struct DialogAnswer {
    bool cancel = false;
    QString fileName;
    int filterIndex = 0; // 0: keep
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    int color = -1;
    QString printerName;
    int orientation = 0;
    int copies = 0;

    static DialogAnswer Cancel();
    static DialogAnswer File(const QString &path);
    static DialogAnswer Font(const QString &name, double size, bool bold = false);
    static DialogAnswer Colour(int color);
    static DialogAnswer Ok(); // printer and help dialogs: accepted as offered
};

namespace DialogScript {
// While a script is active no real dialog opens: each takes the next queued answer; a dialog
// with none is reported to the handler and cancelled.
void Begin(std::function<void(const ShownDialog &)> onUnexpected);
void End();
bool Active();
void Answer(const DialogAnswer &answer);
int PendingAnswers();
const QList<ShownDialog> &Shown();
} // namespace DialogScript

} // namespace vb
