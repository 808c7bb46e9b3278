/*
 * Shows the common dialogs (open, save, font, colour, printer, help) and writes the user's choice
 * back into the public fields of CommonDialog. Each Show method first asks the process-wide dialog
 * script: while a script is active, no real dialog opens and the next queued answer is used
 * instead, and every dialog is recorded in Shown(). Without a script, a real Qt dialog runs only
 * when a QApplication exists; otherwise the dialog ends as if cancelled. Every path ends in
 * Finish, which raises errCancel on cancel when CancelError is set. Tests call
 * DialogScript::Begin, queue answers with Answer, and then call End.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <deque>

namespace vb {
namespace {

// A single instance per process: while active, answers are used front first, and shown lists every
// dialog in the order it was asked for, answered or not.
struct ScriptState {
    bool active = false;
    std::function<void(const ShownDialog &)> onUnexpected;
    std::deque<DialogAnswer> answers;
    QList<ShownDialog> shown;
};

ScriptState &Script()
{
    static ScriptState s;
    return s;
}

// A plain QCoreApplication, as in console runs and tests, cannot show widgets, so only a
// QApplication counts.
bool HaveWindowSystem() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

// A relative FileName is joined to InitDir, an absolute one is used as it stands, and an empty
// FileName starts at InitDir alone.
QString StartPath(const CommonDialog &d)
{
    const QString name = NormalPath(d.FileName);
    if (name.isEmpty())
        return NormalPath(d.InitDir);
    if (QFileInfo(name).isAbsolute() || d.InitDir.isEmpty())
        return name;
    return JoinPath(d.InitDir, name);
}

} // namespace

// The filter alternates description and patterns; a last part left without a partner is ignored.
// For example "Text (*.txt)|*.txt;*.log" gives "Text (*.txt *.log)".
QStringList QtNameFilters(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description's own "(*.txt)" gives way to the patterns in Qt's form.
        QString description = parts[i].trimmed();
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // The check open > 0 keeps a description that is only "(...)", which would otherwise
        // become empty.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        out << description + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return out;
}

// An extension is added only when the name has none: "report" with "txt" or ".txt" gives
// "report.txt", while "report.csv" stays as it is.
QString WithDefaultExt(const QString &fileName, const QString &defaultExt)
{
    if (fileName.isEmpty() || defaultExt.isEmpty())
        return fileName;
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return fileName + QLatin1Char('.') + ext;
}

DialogAnswer DialogAnswer::Cancel()
{
    DialogAnswer a;
    a.cancel = true;
    return a;
}

DialogAnswer DialogAnswer::File(const QString &path)
{
    DialogAnswer a;
    a.fileName = path;
    return a;
}

DialogAnswer DialogAnswer::Font(const QString &name, double size, bool bold)
{
    DialogAnswer a;
    a.fontName = name;
    a.fontSize = size;
    a.fontBold = bold;
    return a;
}

DialogAnswer DialogAnswer::Colour(int color)
{
    DialogAnswer a;
    a.color = color;
    return a;
}

DialogAnswer DialogAnswer::Ok() { return DialogAnswer(); }

CommonDialog::CommonDialog(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }

QString CommonDialog::FileTitle() const { return QFileInfo(NormalPath(FileName)).fileName(); }

// Returns the top-level window of the nearest widget ancestor, or null when there is none, which
// makes the dialog a top-level window.
QWidget *CommonDialog::ParentWindow() const
{
    for (QObject *p = parent(); p; p = p->parent()) {
        if (auto *w = qobject_cast<QWidget *>(p))
            return w->window();
    }
    return nullptr;
}

// Callers ignore the result; with CancelError set, a cancel reaches them as errCancel instead.
bool CommonDialog::Finish(bool accepted)
{
    if (!accepted && CancelError)
        Raise(errCancel, QStringLiteral("Cancel was selected."));
    return accepted;
}

namespace {

// Runs a dialog through the script when one is active. Returns false when no script is active.
bool Scripted(CommonDialog &d, DialogKind kind, DialogAnswer *answer)
{
    ScriptState &s = Script();
    if (!s.active)
        return false;
    ShownDialog shown;
    shown.kind = kind;
    shown.name = d.objectName();
    shown.title = d.DialogTitle;
    shown.fileName = d.FileName;
    shown.filter = d.Filter;
    shown.defaultExt = d.DefaultExt;
    shown.initDir = d.InitDir;
    shown.flags = d.Flags;
    shown.cancelError = d.CancelError;
    shown.helpFile = d.HelpFile;
    shown.helpCommand = d.HelpCommand;
    shown.helpKey = d.HelpKey;
    // When the script has no answer left, the dialog counts as cancelled and onUnexpected is told
    // about it, so the code under test follows its cancel path.
    if (s.answers.empty()) {
        shown.cancelled = true;
        s.shown << shown;
        if (s.onUnexpected)
            s.onUnexpected(shown);
        *answer = DialogAnswer::Cancel();
        return true;
    }
    *answer = s.answers.front();
    s.answers.pop_front();
    shown.cancelled = answer->cancel;
    s.shown << shown;
    return true;
}

} // namespace

void CommonDialog::ShowOpen() { ShowFileDialog(false); }
void CommonDialog::ShowSave() { ShowFileDialog(true); }

void CommonDialog::ShowFileDialog(bool save)
{
    DialogAnswer a;
    if (Scripted(*this, save ? DialogKind::Save : DialogKind::Open, &a)) {
        if (!a.cancel) {
            if (!save && (Flags & cdlOFNFileMustExist) && !QFileInfo::exists(a.fileName))
                a.cancel = true; // the real dialog would not let such a name through
            else
                FileName = WithDefaultExt(NormalPath(a.fileName), DefaultExt);
            // A scripted filterIndex of 0 or less leaves FilterIndex as it was.
            if (a.filterIndex > 0)
                FilterIndex = a.filterIndex;
        }
        Finish(!a.cancel);
        return;
    }
    if (!HaveWindowSystem()) {
        Finish(false);
        return;
    }
    const QString fallbackTitle = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    QFileDialog dlg(ParentWindow(), DialogTitle.isEmpty() ? fallbackTitle : DialogTitle);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile is used only for Open with cdlOFNFileMustExist; Save always accepts a new name.
    dlg.setFileMode(!save && (Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (save && !(Flags & cdlOFNOverwritePrompt))
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = QtNameFilters(Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex starts at 1; an index of 0 or one past the end selects the first filter.
        dlg.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
    }
    if (save && !DefaultExt.isEmpty())
        dlg.setDefaultSuffix(DefaultExt);
    const QString start = StartPath(*this);
    if (QFileInfo(start).isDir())
        dlg.setDirectory(start);
    else if (!start.isEmpty())
        dlg.selectFile(start);
    ModalLoopScope ownEvents;
    const bool ok = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    if (ok) {
        FileName = WithDefaultExt(dlg.selectedFiles().first(), DefaultExt);
        // A filter that is not in the list gives indexOf -1, which stores FilterIndex as 0.
        FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    }
    Finish(ok);
}

void CommonDialog::ShowFont()
{
    DialogAnswer a;
    if (Scripted(*this, DialogKind::Font, &a)) {
        if (!a.cancel) {
            FontName = a.fontName;
            FontSize = a.fontSize;
            FontBold = a.fontBold;
            FontItalic = a.fontItalic;
        }
        Finish(!a.cancel);
        return;
    }
    if (!HaveWindowSystem()) {
        Finish(false);
        return;
    }
    // An empty FontName starts from the application font's family, and a FontSize of 0 or less
    // keeps that font's default size.
    QFont initial(FontName.isEmpty() ? QApplication::font().family() : FontName);
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, ParentWindow(), DialogTitle);
    if (ok) {
        FontName = chosen.family();
        FontSize = chosen.pointSizeF();
        FontBold = chosen.bold();
        FontItalic = chosen.italic();
    }
    Finish(ok);
}

void CommonDialog::ShowColor()
{
    DialogAnswer a;
    if (Scripted(*this, DialogKind::Color, &a)) {
        // A negative colour in the answer leaves Color unchanged but still counts as OK.
        if (!a.cancel && a.color >= 0)
            Color = a.color;
        Finish(!a.cancel);
        return;
    }
    if (!HaveWindowSystem()) {
        Finish(false);
        return;
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(Color), ParentWindow(), DialogTitle);
    if (chosen.isValid())
        Color = FromQColor(chosen);
    // QColorDialog returns an invalid colour on cancel, so validity is the accepted flag.
    Finish(chosen.isValid());
}

void CommonDialog::ShowPrinter()
{
    DialogAnswer a;
    if (Scripted(*this, DialogKind::Printer, &a)) {
        if (!a.cancel) {
            if (!a.printerName.isEmpty())
                PrinterName = a.printerName;
            // Zero or empty fields in the answer leave the matching property unchanged.
            // Orientation is 1 for portrait and 2 for landscape.
            if (a.orientation > 0)
                Orientation = a.orientation;
            if (a.copies > 0)
                Copies = a.copies;
        }
        Finish(!a.cancel);
        return;
    }
    if (!HaveWindowSystem()) {
        Finish(false);
        return;
    }
    QPrinter printer;
    if (!PrinterName.isEmpty())
        printer.setPrinterName(PrinterName);
    printer.setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A Copies value below 1 is shown as 1 copy.
    printer.setCopyCount(std::max(1, Copies));
    QPrintDialog dlg(&printer, ParentWindow());
    if (!DialogTitle.isEmpty())
        dlg.setWindowTitle(DialogTitle);
    ModalLoopScope ownEvents;
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) {
        PrinterName = printer.printerName();
        Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        Copies = printer.copyCount();
    }
    Finish(ok);
}

void CommonDialog::ShowHelp()
{
    DialogAnswer a;
    // A scripted help request is only recorded; no file is opened, even when one exists.
    if (Scripted(*this, DialogKind::Help, &a))
        return; // a help viewer has no answer and cannot be cancelled
    // cdlHelpQuit or a missing HelpFile shows nothing, and a path that does not resolve to an
    // existing file is skipped without raising an error.
    if (HelpCommand == cdlHelpQuit || HelpFile.isEmpty())
        return;
    // The help file is a document of its own; the desktop shows it.
    const QString path = ResolveExistingPath(NormalPath(HelpFile));
    if (FileExists(path))
        OpenWithDesktop(path);
}

namespace DialogScript {

// Starting a script discards all earlier answers and records, so each test begins empty.
void Begin(std::function<void(const ShownDialog &)> onUnexpected)
{
    ScriptState &s = Script();
    s = ScriptState();
    s.active = true;
    s.onUnexpected = std::move(onUnexpected);
}

void End() { Script() = ScriptState(); }
bool Active() { return Script().active; }
void Answer(const DialogAnswer &answer) { Script().answers.push_back(answer); }
int PendingAnswers() { return int(Script().answers.size()); }
// The returned list belongs to the script state; Begin and End clear it.
const QList<ShownDialog> &Shown() { return Script().shown; }

} // namespace DialogScript
} // namespace vb
