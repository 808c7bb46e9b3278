// The setup window's analysis / reporting page: the general and the modal level schemes with
// their checks, the preferred report format, modes as percents and the options of the level
// buttons in mark entry. The page edits its boxes only: the level tables change when the window
// saves with both schemes free of problems. Scheme files are read and written in
// frmSetUp_schemes.cpp.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/level_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// These are the box backgrounds. The first three are for inactive rows beyond the level count,
// empty active boxes and filled active boxes. The last three are the problem colours
// CheckLevelScheme paints: missing entry, duplicated symbol and values out of order.
constexpr int InactiveColour = vb::RGB(192, 255, 255);
constexpr int EmptyColour = vb::RGB(255, 255, 128);
constexpr int FilledColour = vb::RGB(255, 255, 255);
constexpr int MissingColour = vb::RGB(255, 0, 0);
constexpr int DuplicateColour = vb::RGB(255, 128, 0);
constexpr int OrderColour = vb::RGB(255, 128, 255);

// Rows of a scheme frame, from row 0 (the lowest level) down.
constexpr int RowsTop = 1110, RowStep = 270, RowHeight = 255;
// Each row is a symbol box followed by a value box ending at 2520; the side column of heading,
// level count and buttons starts at SideLeft, just right of them.
constexpr int SymbolLeft = 1650, SymbolWidth = 450, ValueLeft = 2130, ValueWidth = 390;
constexpr int SideLeft = 2610;
constexpr int SchemeWidth = 4380;

// The colour is only refreshed when a box changes, so the problem colours of a check stay until
// the box is edited.
void ColourByText(vb::TextBox *box) { vb::SetBackColor(box, box->Text().isEmpty() ? EmptyColour : FilledColour); }

// Callers pass the row plus one, so messages number rows from 1: row 0 is position 1.
QString PositionText(int position) { return QString::number(position); }

// Trims the box's text back into it and checks it: digits only for a value, a text line without
// commas for a symbol or the heading. False when refused (the focus is back in the box) or when
// the box is out of sight: it was checked as the focus left it, not again as its page goes.
bool AcceptTrimmed(vb::TextBox *box, bool digits)
{
    if (!box->isVisible())
        return false;
    const QString trimmed = vb::Trim(box->Text());
    if (trimmed != box->Text())
        box->SetText(trimmed);
    QString text = trimmed;
    // Both checkers report through the global ReplyCode, which is read right after.
    if (digits)
        ValidateChars(text, DigitChars, 1);
    else
        ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return false;
    }
    return true;
}

} // namespace

// The format options and the four check boxes go at the top. Below them the two scheme frames sit
// side by side: the general one at left 120 and the modal one at 4560, each SchemeWidth wide and
// 6300 high.
void frmSetUp::BuildLevelsPage(vb::Panel3D *page)
{
    fraReportFormat = NewFrame(page, QStringLiteral("fraReportFormat"), QStringLiteral("Report Using"), 120, 420,
                               4380, 1440);
    QWidget *formats = NewOptionHolder(fraReportFormat, QStringLiteral("fraReportOptions"), 240, 270, 3900, 285);
    // The options are indexed 0 Percent, 1 ABC and 2 Mode. Option 1's caption is later replaced
    // from the column heading by LoadLevelOptions and txtABCHeading_LostFocus.
    AddOptions(optReportFormat, formats,
               {QStringLiteral("Percent"), QStringLiteral("ABC"), QStringLiteral("Mode")}, 1300, 285);
    lblReportNote = NoteLabel(fraReportFormat, QStringLiteral("lblReportNote"),
                              QStringLiteral("Select the preferred format for reporting results."), 240, 630, 3975,
                              255);
    lblReportNote2 = NewLabel(fraReportFormat, QStringLiteral("lblReportNote2"), QStringLiteral("Note:"), 240, 930,
                              480, 255);
    vb::SetFontBold(lblReportNote2, true);
    lblReportNote3 = NoteLabel(fraReportFormat, QStringLiteral("lblReportNote3"),
                               QStringLiteral("Mode is also a calculation method.  (See Help - F1)"), 240, 1140, 4020,
                               255);

    chkModeAsPC = NewCheck(page, QStringLiteral("chkModeAsPC"), QStringLiteral("Show Modes as Percents"), 4620, 480,
                           4320);
    chkABCButtons = NewCheck(page, QStringLiteral("chkABCButtons"),
                             QStringLiteral("Always show button panel for mark input."), 4620, 810, 4320);
    chkABCButton100 = NewCheck(page, QStringLiteral("chkABCButton100"),
                               QStringLiteral("Show button panel if 'Out Of' = 100."), 4620, 1140, 4320);
    chkMRange = NewCheck(page, QStringLiteral("chkMRange"), QStringLiteral("Use mid-range values when entering marks."),
                         4620, 1470, 4320);

    fraABC = NewFrame(page, QStringLiteral("fraABC"), QStringLiteral("General Analysis"), 120, 1920, SchemeWidth,
                      6300);
    lblABCNote = NoteLabel(fraABC, QStringLiteral("lblABCNote"),
                           QStringLiteral("These symbols with their 'lower limit' values (%) indicate levels or grades "
                                          "in all mark entry and analysis routines except Modal (see below)."),
                           120, 270, SchemeWidth - 240, 780);
    fraMode = NewFrame(page, QStringLiteral("fraMode"), QStringLiteral("Modal Analysis"), 4560, 1920, SchemeWidth,
                       6300);
    lblModeNote2 = NoteLabel(fraMode, QStringLiteral("lblModeNote2"),
                             QStringLiteral("These symbols with their 'lower limit' values (%) set the ranges for "
                                            "Modal Analysis and Blended Mode calculations. Please see the help file "
                                            "(Setup > Analysis / Reporting) for more information."),
                             120, 270, SchemeWidth - 240, 780);
    BuildSchemeFrame(0, fraABC);
    BuildSchemeFrame(1, fraMode);

    // The two button-panel boxes exclude each other through their mouse-up handlers.
    AfterMouseUp(chkABCButtons, this, [this] { chkABCButtons_MouseUp(); });
    AfterMouseUp(chkABCButton100, this, [this] { chkABCButton100_MouseUp(); });
}

// Builds LevelRows rows of symbol and value boxes, plus a side column, for one scheme. Scheme 0 is
// the general scheme and any other value is the modal one. The controls are stored in the same
// members that Scheme later returns, so both frames share every later routine.
void frmSetUp::BuildSchemeFrame(int scheme, vb::Frame *frame)
{
    const bool general = scheme == 0;
    auto &symbols = general ? txtABCChr : txtModeChr;
    auto &values = general ? txtABCVal : txtModeVal;
    for (int i = 0; i < LevelRows; ++i) {
        // Each row is RowStep below the last: row 2 sits at 1110 + 2 * 270 = 1650.
        const int top = RowsTop + i * RowStep;
        vb::TextBox *symbol = symbols.Add(i, EntryBox(frame, QString(), SymbolLeft, top, SymbolWidth, RowHeight));
        LimitTyped(symbol, 3);
        vb::TextBox *value = values.Add(i, EntryBox(frame, QString(), ValueLeft, top, ValueWidth, RowHeight));
        LimitTyped(value, 2);
        value->setAlignment(Qt::AlignRight);
        // Row 0's lower limit is always 0: its box holds "0" out of sight.
        if (i == 0)
            value->hide();
        // Both Change hooks pass the box itself, so txtLevel_Change can recolour it without
        // knowing its row or scheme.
        connect(symbol, &vb::TextBox::Change, this, [this, symbol] { txtLevel_Change(symbol); });
        connect(value, &vb::TextBox::Change, this, [this, value] { txtLevel_Change(value); });
        // general and i are captured by value, so each box calls its own scheme's handler with its
        // own row.
        connect(vb::On(symbol), &vb::ControlEvents::LostFocus, this, [this, general, i] {
            if (general)
                txtABCChr_LostFocus(i);
            else
                txtModeChr_LostFocus(i);
        });
        connect(vb::On(value), &vb::ControlEvents::LostFocus, this, [this, general, i] {
            if (general)
                txtABCVal_LostFocus(i);
            else
                txtModeVal_LostFocus(i);
        });
    }
    // The label left of row 0 describes the range the lowest symbol covers. ShowLowestLabel
    // rewrites it from row 1's value, and ClearScheme gives it a fixed wording.
    vb::Label *lowest = NoteLabel(frame, general ? QStringLiteral("lblABCLow") : QStringLiteral("lblModeLow"),
                                  QString(), 60, RowsTop + 15, SymbolLeft - 90, RowHeight);
    lowest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lowest->setWordWrap(false);

    int top = RowsTop;
    if (general) {
        lblABCLow = lowest;
        lblABCHeading = NewLabel(frame, QStringLiteral("lblABCHeading"), QStringLiteral("Column Heading"), SideLeft,
                                 top, 1560, 255);
        txtABCHeading = EntryBox(frame, QStringLiteral("txtABCHeading"), SideLeft, top + 270, 900, 315);
        LimitTyped(txtABCHeading, 5);
        connect(vb::On(txtABCHeading), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtABCHeading_LostFocus);
        // Only the general frame has a heading box, so its level-count controls start 720 lower
        // than the modal frame's.
        top += 720;
    } else {
        lblModeLow = lowest;
    }
    vb::Label *levelsTitle = NewLabel(frame, general ? QStringLiteral("lblABCLevels") : QStringLiteral("lblModeLevels"),
                                      QStringLiteral("Active Levels"), SideLeft, top, 1440, 255);
    auto *levels = new vb::ComboBox(frame, general ? QStringLiteral("cboABCLevels") : QStringLiteral("cboModeLevels"), 2);
    vb::Move(levels, SideLeft, top + 270, 900, 315);
    top += 840;
    const int width = SchemeWidth - SideLeft - 90;
    // Each call places a button at the running top and moves top down 450. top is captured by
    // reference, so the order of the calls sets the order on screen.
    auto button = [&](const QString &name, const QString &caption) {
        vb::CommandButton *b = NewButton(frame, name, caption, SideLeft, top, width, 375);
        top += 450;
        return b;
    };
    vb::CommandButton *check = button(general ? QStringLiteral("cmdABCCheck") : QStringLiteral("cmdModeCheck"),
                                      QStringLiteral("Check for Problems"));
    vb::CommandButton *clear = button(general ? QStringLiteral("cmdClearGeneral") : QStringLiteral("cmdClearMode"),
                                      QStringLiteral("Clear Scheme"));
    // An extra 150 gap separates the scheme-file buttons from the check and clear buttons.
    top += 150;
    // The save and load buttons are kept in arrays indexed by scheme, so one handler serves both
    // frames with the scheme number.
    vb::CommandButton *save = cmdSaveScheme.Add(scheme, button(QString(), QStringLiteral("Save a Scheme")));
    vb::CommandButton *load = cmdLoadScheme.Add(scheme, button(QString(), QStringLiteral("Load a Scheme")));
    (general ? lblABCLevels : lblModeLevels) = levelsTitle;
    (general ? cboABCLevels : cboModeLevels) = levels;
    (general ? cmdABCCheck : cmdModeCheck) = check;
    (general ? cmdClearGeneral : cmdClearMode) = clear;
    connect(levels, &vb::ComboBox::Click, this,
            general ? &frmSetUp::cboABCLevels_Click : &frmSetUp::cboModeLevels_Click);
    connect(check, &vb::CommandButton::Click, this,
            general ? &frmSetUp::cmdABCCheck_Click : &frmSetUp::cmdModeCheck_Click);
    connect(clear, &vb::CommandButton::Click, this,
            general ? &frmSetUp::cmdClearGeneral_Click : &frmSetUp::cmdClearMode_Click);
    connect(save, &vb::CommandButton::Click, this, [this, scheme] { cmdSaveScheme_Click(scheme); });
    connect(load, &vb::CommandButton::Click, this, [this, scheme] { cmdLoadScheme_Click(scheme); });
}

// Bundles one scheme's symbol boxes, value boxes, level-count list and lowest label. The rest of
// the page then handles both schemes with the same code; any scheme other than 0 gives the modal
// set.
frmSetUp::SchemeFrame frmSetUp::Scheme(int scheme)
{
    if (scheme == 0)
        return {&txtABCChr, &txtABCVal, cboABCLevels, lblABCLow};
    return {&txtModeChr, &txtModeVal, cboModeLevels, lblModeLow};
}

void frmSetUp::ShowLevelSchemes()
{
    // The level tables must hold at least LevelRows entries, since FillScheme reads rows 0 to
    // LevelRows - 1 of each.
    FillScheme(0, ReportLevelCodes, ReportLevelCutOffs, ReportLevelCount);
    txtABCHeading->SetText(ReportLevelCaption);
    FillScheme(1, ModeLevelCodes, ModeLevelCutOffs, ModeLevelCount);
    chkMRange->SetValue(EnterMidrangeValues == 1 ? vb::vbChecked : vb::vbUnchecked);
}

// Fills every row from the tables, including rows beyond count, and then sets the level list. Row
// 0's cut-off is never read: its box always gets "0".
void frmSetUp::FillScheme(int scheme, const QString *codes, const int16_t *cutOffs, int count)
{
    const SchemeFrame s = Scheme(scheme);
    s.levels->Clear();
    (*s.symbols)(0)->SetText(codes[0]);
    (*s.values)(0)->SetText(QStringLiteral("0"));
    for (int i = 1; i < LevelRows; ++i) {
        // The item for list index k reads k + 2, the number of rows ApplyActiveLevels leaves
        // active for that index. For example, index 0 reads "2".
        s.levels->AddItem(QString::number(i + 1));
        (*s.symbols)(i)->SetText(codes[i]);
        (*s.values)(i)->SetText(vb::NumberText(int(cutOffs[i])));
    }
    // The page shows 2 to 19 levels: a longer table shows its first 19, a single level shows
    // with an empty second row for the check to report.
    s.levels->SetListIndex(std::clamp(count, 1, LevelRows - 1) - 1);
    // The lowest label is refreshed from the row 1 value just loaded.
    ShowLowestLabel(scheme);
}

// For list index k, rows 0 to k + 1 stay enabled and coloured by content. Later rows are emptied,
// disabled and shown inactive. With index 3, rows 0 to 4 stay active and rows 5 onward are
// cleared, so their text is lost.
void frmSetUp::ApplyActiveLevels(int scheme)
{
    const SchemeFrame s = Scheme(scheme);
    const int k = s.levels->ListIndex();
    for (int i = 0; i < LevelRows; ++i) {
        for (vb::TextBox *box : {(*s.symbols)(i), (*s.values)(i)}) {
            if (i > k + 1) {
                // The colour is set after the text is emptied, so the inactive colour is the one
                // that stays.
                box->SetText(QString());
                vb::SetBackColor(box, InactiveColour);
                box->setEnabled(false);
            } else {
                box->setEnabled(true);
                ColourByText(box);
            }
        }
    }
}

void frmSetUp::cboABCLevels_Click() { ApplyActiveLevels(0); }

void frmSetUp::cboModeLevels_Click() { ApplyActiveLevels(1); }

void frmSetUp::ShowLowestLabel(int scheme)
{
    const SchemeFrame s = Scheme(scheme);
    // Row 1's value minus one is the top of the lowest range: with 50 in row 1 the label reads
    // "For 0 to 49.9% use:".
    s.lowest->SetCaption(QStringLiteral("For 0 to ") + vb::NumberText(vb::Val((*s.values)(1)->Text()) - 1) +
                         QStringLiteral(".9% use:"));
}

void frmSetUp::txtLevel_Change(vb::TextBox *box)
{
    // Rows beyond the active count keep their colour while the count empties them.
    if (box->isEnabled())
        ColourByText(box);
}

void frmSetUp::txtSymbol_LostFocus(vb::TextBox *box) { AcceptTrimmed(box, false); }

void frmSetUp::txtValue_LostFocus(int scheme, int index)
{
    // Only row 1 bounds the lowest range, so only an accepted row 1 value refreshes the lowest
    // label.
    if (AcceptTrimmed((*Scheme(scheme).values)(index), true) && index == 1)
        ShowLowestLabel(scheme);
}

void frmSetUp::txtABCChr_LostFocus(int index) { txtSymbol_LostFocus(txtABCChr(index)); }

void frmSetUp::txtModeChr_LostFocus(int index) { txtSymbol_LostFocus(txtModeChr(index)); }

void frmSetUp::txtABCVal_LostFocus(int index) { txtValue_LostFocus(0, index); }

void frmSetUp::txtModeVal_LostFocus(int index) { txtValue_LostFocus(1, index); }

void frmSetUp::txtABCHeading_LostFocus()
{
    // A refused or hidden heading leaves both captions as they were.
    if (!AcceptTrimmed(txtABCHeading, false))
        return;
    const QString heading = txtABCHeading->Text();
    // The heading names option 1 of the report formats, and with " Equivalents" added it titles
    // the general frame.
    optReportFormat(1)->SetCaption(vb::DataCaption(heading));
    fraABC->SetCaption(vb::DataCaption(heading + QStringLiteral(" Equivalents")));
}

// Appends findings to MessageText without clearing it, so CheckLevelsForSave can gather both
// schemes into one text; callers clear it first. It examines the active rows 0 to k + 1 in three
// passes: missing entries, then duplicated symbols, then values that do not rise.
void frmSetUp::CheckLevelScheme(int scheme)
{
    const SchemeFrame s = Scheme(scheme);
    const int k = s.levels->ListIndex();
    auto symbol = [&](int i) { return (*s.symbols)(i)->Text(); };
    auto value = [&](int i) { return (*s.values)(i)->Text(); };

    for (int i = 0; i <= k + 1; ++i) {
        vb::TextBox *sym = (*s.symbols)(i), *val = (*s.values)(i);
        // Active rows are first reset to the filled colour, so marks from an earlier check go once
        // their problem is fixed.
        vb::SetBackColor(sym, FilledColour);
        vb::SetBackColor(val, FilledColour);
        if (sym->Text().isEmpty() || val->Text().isEmpty()) {
            MessageText += QStringLiteral("  -> Position ") + PositionText(i + 1) +
                           QStringLiteral(" does not have a symbol and/or a value.\n");
            if (sym->Text().isEmpty())
                vb::SetBackColor(sym, MissingColour);
            if (val->Text().isEmpty())
                vb::SetBackColor(val, MissingColour);
        }
    }

    // A blank line separates the passes, but only once some text exists, which may include
    // findings for the other scheme.
    if (!MessageText.isEmpty())
        MessageText += u'\n';
    for (int i = 0; i <= k; ++i) {
        for (int j = i + 1; j <= k + 1; ++j) {
            // Symbols are compared without case, so "a" and "A" count as duplicates. Empty symbols
            // are skipped here, since the first pass has already reported them.
            if (symbol(i).isEmpty() || QString::compare(symbol(i), symbol(j), Qt::CaseInsensitive) != 0)
                continue;
            MessageText += QStringLiteral("  -> Duplicated symbol:  [") + symbol(i) + QStringLiteral("] at positions ") +
                           PositionText(i + 1) + QStringLiteral(" and ") + PositionText(j + 1) + u'\n';
            vb::SetBackColor((*s.symbols)(i), DuplicateColour);
            vb::SetBackColor((*s.symbols)(j), DuplicateColour);
        }
    }

    if (!MessageText.isEmpty())
        MessageText += u'\n';
    for (int i = 0; i <= k; ++i) {
        // Each row's value must be greater than the one below it; a row with no symbol is not
        // compared. Row 0 holds 0, so a 0 in row 1 gives "The value at position 2 (0) is LESS than
        // or EQUAL to the value at position 1 (0)".
        if (symbol(i + 1).isEmpty() || vb::Val(value(i)) < vb::Val(value(i + 1)))
            continue;
        MessageText += QStringLiteral("  -> The value at position ") + PositionText(i + 2) + QStringLiteral(" (") +
                       value(i + 1) + QStringLiteral(") is LESS than or EQUAL to the value at position ") +
                       PositionText(i + 1) + QStringLiteral(" (") + value(i) + QStringLiteral(")\n");
        vb::SetBackColor((*s.values)(i), OrderColour);
        vb::SetBackColor((*s.values)(i + 1), OrderColour);
    }
}

// Checks one scheme and reports it in its own box. The problem colours stay on the rows to show
// where the problems are.
void frmSetUp::CheckScheme(int scheme)
{
    MessageText.clear();
    CheckLevelScheme(scheme);
    vb::MsgBox(MessageText.isEmpty() ? QStringLiteral("No problems found.")
                                     : QStringLiteral("The following problems were found: ") +
                                           QStringLiteral("\n\n") + MessageText,
               vb::vbInformation, QStringLiteral("LEVELS CHECK"));
}

void frmSetUp::cmdABCCheck_Click() { CheckScheme(0); }

void frmSetUp::cmdModeCheck_Click() { CheckScheme(1); }

// Empties every row and recolours the rows for the current level count. Row 0's hidden "0" is then
// restored, and the lowest label gets a fixed wording because no row 1 value is left.
void frmSetUp::ClearScheme(int scheme)
{
    const SchemeFrame s = Scheme(scheme);
    for (int i = 0; i < LevelRows; ++i) {
        (*s.symbols)(i)->SetText(QString());
        (*s.values)(i)->SetText(QString());
    }
    ApplyActiveLevels(scheme);
    s.lowest->SetCaption(QStringLiteral("For the lowest symbol use:"));
    (*s.values)(0)->SetText(QStringLiteral("0"));
}

void frmSetUp::cmdClearGeneral_Click() { ClearScheme(0); }

void frmSetUp::cmdClearMode_Click() { ClearScheme(1); }

// Checking "always show" unchecks the "Out Of = 100" box, and chkABCButton100_MouseUp does the
// reverse, so after a click at most one of the two stays checked.
void frmSetUp::chkABCButtons_MouseUp()
{
    if (chkABCButtons->Value() == vb::vbChecked)
        chkABCButton100->SetValue(vb::vbUnchecked);
}

void frmSetUp::chkABCButton100_MouseUp()
{
    if (chkABCButton100->Value() == vb::vbChecked)
        chkABCButtons->SetValue(vb::vbUnchecked);
}

// Zeroes rows 0 to LevelRowTop of both tables, then refills rows 0 to LevelRows - 1 from the
// boxes, so table rows the boxes do not cover stay empty. Row 0's cut-off stays 0 because only
// rows 1 onward are read back.
void frmSetUp::StoreLevelSchemes()
{
    for (int row = 0; row <= LevelRowTop; ++row) {
        ReportLevelCodes[row].clear();
        ReportLevelCutOffs[row] = 0;
        ModeLevelCodes[row].clear();
        ModeLevelCutOffs[row] = 0;
    }
    auto store = [this](int scheme, QString *codes, int16_t *cutOffs, int16_t &count) {
        const SchemeFrame s = Scheme(scheme);
        // The saved count is the list index plus one: with "6" chosen the index is 4, so the count
        // is 5.
        count = int16_t(s.levels->ListIndex() + 1);
        codes[0] = (*s.symbols)(0)->Text();
        for (int i = 1; i < LevelRows; ++i) {
            codes[i] = (*s.symbols)(i)->Text();
            // Val then Int turns the box text into a whole number before narrowing it to int16_t.
            cutOffs[i] = int16_t(vb::Int(vb::Val((*s.values)(i)->Text())));
        }
    };
    store(0, ReportLevelCodes, ReportLevelCutOffs, ReportLevelCount);
    ReportLevelCaption = txtABCHeading->Text();
    EnterMidrangeValues = chkMRange->Value() == vb::vbChecked ? 1 : 0;
    store(1, ModeLevelCodes, ModeLevelCutOffs, ModeLevelCount);
}

void frmSetUp::LoadLevelOptions()
{
    chkABCButtons->SetValue(UseEntryButtons == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkABCButton100->SetValue(UseButtonsFor100 == 1 ? vb::vbChecked : vb::vbUnchecked);
    // A stored format outside 0 to 2 selects Percent.
    SelectOption(optReportFormat, ReportFormat >= 0 && ReportFormat <= 2 ? ReportFormat : 0);
    optReportFormat(1)->SetCaption(vb::DataCaption(ReportLevelCaption));
    fraABC->SetCaption(vb::DataCaption(ReportLevelCaption + QStringLiteral(" Equivalents")));
}

// Checks both schemes into one MessageText. With no problems it stores both schemes and returns
// true so that the save goes on. Otherwise the teacher chooses between two outcomes. One is going
// back to setup page 7 to fix the problems, where false stops the save. The other is keeping the
// old level tables while the other changes are saved, which returns true.
bool frmSetUp::CheckLevelsForSave()
{
    const QString title = QStringLiteral("LEVELS (GRADES) PROBLEMS");
    MessageText.clear();
    CheckLevelScheme(0);
    CheckLevelScheme(1);
    if (MessageText.isEmpty()) {
        // The level tables only change here, after both schemes have passed.
        StoreLevelSchemes();
        return true;
    }
    const int answer = vb::MsgBox(QStringLiteral("Problems have been found in 'LEVELS (GRADES)'.") +
                                      QStringLiteral("\n\n") +
                                      QStringLiteral("Do you want to correct these problems?"),
                                  vb::vbYesNo | vb::vbCritical, title);
    if (answer == vb::vbYes) {
        vb::MsgBox(QStringLiteral("Click on either 'Check for Problems' button for a detailed report."),
                   vb::vbInformation, title);
        // The page number is set before ShowSetupPage, which shows it.
        SetupPage = 7;
        ShowSetupPage();
        return false;
    }
    vb::MsgBox(QStringLiteral("LEVELS (GRADES) will not be updated but all other changes will be saved."),
               vb::vbInformation, QStringLiteral("LEVELS CHANGES NOT SAVED"));
    return true;
}

void frmSetUp::StoreLevelOptions()
{
    UseEntryButtons = chkABCButtons->Value() == vb::vbChecked ? 1 : 0;
    UseButtonsFor100 = chkABCButton100->Value() == vb::vbChecked ? 1 : 0;
    ShowModeAsPercentDefault = chkModeAsPC->Value() == vb::vbChecked ? 1 : 0;
    // The current mode-as-percent setting is reset to the new default as well.
    ShowModeAsPercent = ShowModeAsPercentDefault;
    const int format = SelectedOption(optReportFormat);
    // A negative result saves 0, Percent.
    ReportFormat = int16_t(format >= 0 ? format : 0);
}

} // namespace QZ07_98
