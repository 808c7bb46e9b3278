#pragma once
// The setup window: a frame of ten pages, one button for each, and Save, Cancel and Help for the
// whole window. The frame loads every page from the settings, switches pages without checking
// them, and on Save stores every page into the settings and writes the configuration files and
// the mark file. Each page lives in a file of its own (frmSetUp_<page>.cpp) with the routines
// that the frame calls while it loads and saves.
//
// Pages 4 and 6 are empty placeholders: their buttons are off and nothing opens them.
//
// Openers set SetupPage (the page to show) and ScreenCode 18, and show the window modally.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QString>
#include <QStringList>

namespace vb {
class MSGrid;
class SimpleCombo;
}

namespace QZ07_98 {

class frmSetUp : public vb::Form {
    Q_OBJECT
public:
    frmSetUp();

    static constexpr int LastPage = 9;
    // True for the pages the window shows (pages 4 and 6 are empty placeholders).
    static bool PageInUse(int page);

    // ---- the frame
    vb::ControlArray<vb::Panel3D> p3dSetup{QStringLiteral("p3dSetup")};
    vb::ControlArray<vb::CommandButton> cmdSetup{QStringLiteral("cmdSetup")};
    vb::CommandButton *cmdPrefSave;
    vb::CommandButton *cmdPrefCancel;
    vb::CommandButton *cmdSetupHelp;
    vb::Image *imgSave;
    // The window's common dialog: fonts, the word processor and the scheme files.
    vb::CommonDialog *CMDialog1;

    // ---- the calculation and remarks page
    vb::Frame *fraCalcMark;
    vb::ControlArray<vb::OptionButton> optCalcMark{QStringLiteral("optCalcMark")}; // 2 never shown
    vb::Label *lblCalcNote;
    vb::Label *lblModeNote;
    vb::Frame *fraEvalMode;
    vb::ControlArray<vb::OptionButton> optEvalMode{QStringLiteral("optEvalMode")};
    vb::ControlArray<vb::Label> lblEvalNote{QStringLiteral("lblEvalNote")};
    vb::CheckBox *chkAutoWeight;
    vb::Label *lblAutoWeightNote;
    vb::CheckBox *chkCalcRoff;
    vb::Label *lblRoffStat;
    vb::Frame *fraZero;
    vb::ComboBox *cboZero;
    vb::Label *lblZeroNote;
    vb::Frame *fraRemarks;
    vb::SimpleCombo *cboRemarks;
    vb::Label *lblRemarksNote;
    vb::CheckBox *chkAllowLongRemarks;
    vb::CommandButton *cmdRmkDelete;
    vb::Frame *fraLType;
    vb::Label *lblLType;
    vb::ControlArray<vb::OptionButton> optLType{QStringLiteral("optLType")};
    vb::CheckBox *chkEnterNext;

    // ---- the 'Bump' marks frame
    vb::Frame *fraBump;
    vb::CheckBox *chkBumpUp;
    vb::TextBox *txtBumpUpLow;
    vb::TextBox *txtBumpUpHigh;
    vb::Label *lblBumpUpERR;
    vb::CheckBox *chkBumpDown;
    vb::TextBox *txtBumpDownLow;
    vb::TextBox *txtBumpDownHigh;
    vb::Label *lblBumpDownERR;
    vb::Label *lblBumpWhat;
    vb::ControlArray<vb::OptionButton> optBumpWhat{QStringLiteral("optBumpWhat")};
    vb::CheckBox *chkBumpUp9;

    // ---- the dates page
    vb::Frame *fraDFormat;
    vb::ControlArray<vb::OptionButton> optDFormat{QStringLiteral("optDFormat")}; // 1 to 6
    vb::Label *lblDFormatNote;
    vb::CheckBox *chkYFrmt;
    vb::Frame *fraAgeOrder;
    vb::ControlArray<vb::OptionButton> optAgeOrder{QStringLiteral("optAgeOrder")};
    vb::Label *lblAgeOrderNote;
    vb::Frame *fraBDAlert;
    vb::CheckBox *chkBDAlert;
    vb::CheckBox *chkBDToday;
    vb::CheckBox *chkBDLeft;

    // ---- the letter styles page
    vb::ControlArray<vb::OptionButton> optLSItem{QStringLiteral("optLSItem")}; // 1 to 14
    vb::ControlArray<vb::Label> lblLSGroup{QStringLiteral("lblLSGroup")};
    vb::Frame *fraLStyleSet;
    vb::ControlArray<vb::OptionButton> optLStyleSet{QStringLiteral("optLStyleSet")};
    vb::Label *lblLStyleNote;
    vb::Label *lblApplyNote;
    vb::CommandButton *cmdApplyStyle;
    vb::TextBox *txtDfltSchool;
    vb::TextBox *txtDfltTeacher;
    vb::SimpleCombo *cboTBStat;
    vb::CommandButton *cmdTBStatDelete;
    vb::Label *lblTBStatNote;

    // The letter-style item in view (1 to 14) and the working style (0 to 2) of each item.
    int StyleItem = 1;
    int16_t ItemStyles[15] = {};

    // ---- the password page
    vb::Label *lblPWInstr;
    vb::Label *lblCurrPW;
    vb::TextBox *txtCurrPW;
    vb::Label *lblNewPW1;
    vb::TextBox *txtNewPW1;
    vb::Label *lblNewPW2;
    vb::TextBox *txtNewPW2;
    vb::CheckBox *chkPWShow;
    vb::CommandButton *cmdNewPW;

    // ---- the e-mail page
    vb::Label *lblEmailHelp1;
    vb::Label *lblSMTP;
    vb::TextBox *txtSMTP;
    vb::Label *lblEmailHelp2;
    vb::Label *lblMyEmailAddr;
    vb::TextBox *txtMyEmailAddr;
    vb::Label *lblEmailFormats;
    vb::Frame *fraESMTP;
    vb::Label *lblESMTPType;
    vb::ControlArray<vb::OptionButton> optESMTP{QStringLiteral("optESMTP")};
    vb::Label *lblESMTPAccount;
    vb::TextBox *txtESMTPAccount;
    vb::Label *lblESMTP_PW;
    vb::TextBox *txtESMTP_Password;

    // ---- the analysis / reporting page
    static constexpr int LevelRows = 19; // rows 0 to 18 of each scheme frame
    vb::Frame *fraReportFormat;
    vb::ControlArray<vb::OptionButton> optReportFormat{QStringLiteral("optReportFormat")};
    vb::Label *lblReportNote;
    vb::Label *lblReportNote2;
    vb::Label *lblReportNote3;
    vb::CheckBox *chkModeAsPC;
    vb::CheckBox *chkABCButtons;
    vb::CheckBox *chkABCButton100;
    vb::CheckBox *chkMRange;
    vb::Frame *fraABC;
    vb::Label *lblABCNote;
    vb::ControlArray<vb::TextBox> txtABCChr{QStringLiteral("txtABCChr")};
    vb::ControlArray<vb::TextBox> txtABCVal{QStringLiteral("txtABCVal")};
    vb::Label *lblABCLow;
    vb::Label *lblABCHeading;
    vb::TextBox *txtABCHeading;
    vb::Label *lblABCLevels;
    vb::ComboBox *cboABCLevels;
    vb::CommandButton *cmdABCCheck;
    vb::CommandButton *cmdClearGeneral;
    vb::Frame *fraMode;
    vb::Label *lblModeNote2;
    vb::ControlArray<vb::TextBox> txtModeChr{QStringLiteral("txtModeChr")};
    vb::ControlArray<vb::TextBox> txtModeVal{QStringLiteral("txtModeVal")};
    vb::Label *lblModeLow;
    vb::Label *lblModeLevels;
    vb::ComboBox *cboModeLevels;
    vb::CommandButton *cmdModeCheck;
    vb::CommandButton *cmdClearMode;
    // 0 the general frame, 1 the modal frame.
    vb::ControlArray<vb::CommandButton> cmdSaveScheme{QStringLiteral("cmdSaveScheme")};
    vb::ControlArray<vb::CommandButton> cmdLoadScheme{QStringLiteral("cmdLoadScheme")};

    // ---- the comments page
    vb::Label *lblRCSetup;
    vb::Label *lblRCNote;
    vb::Label *lblFitGrid;
    vb::ControlArray<vb::Label> lblFitHeading{QStringLiteral("lblFitHeading")}; // the five columns
    vb::MSGrid *grdFit;
    vb::TextBox *txtFitDesc;
    vb::TextBox *txtFitWidth;
    vb::Label *lblFitMM;
    vb::TextBox *txtFitLines;
    vb::TextBox *txtFitFS;
    vb::Label *lblFitPts;
    vb::TextBox *txtFitChar;
    vb::Label *lblFitHelp;
    vb::Label *lblFitFontTitle;
    vb::Label *lblFitFont;
    vb::CommandButton *cmdFitFont;
    vb::Label *lblCommentFontTitle;
    vb::Label *lblCommentFont;
    vb::CommandButton *cmdCommentFont;
    vb::CheckBox *chkRedScare;
    vb::Label *lblWPTitle;
    vb::Label *lblWPro_Path;
    vb::CommandButton *cmdWP_Path;
    vb::CommandButton *cmdWProClear;
    vb::Label *lblWPNote;

    // Working copies of the fit presets (1 to 15), the preset in edit (-1: none), the fonts and
    // the word processor's path.
    QString FitNames[16];
    int16_t FitWidths[16] = {};
    int16_t FitLines[16] = {};
    int16_t FitFontSizes[16] = {};
    int16_t FitMaxChars[16] = {};
    int SelectedFitRow = -1;
    QString WorkingCommentFont;
    QString WorkingFitFont;
    QString WorkingWPPath;

    // ---- the printer options page
    vb::Frame *fraThickLine;
    vb::ControlArray<vb::OptionButton> optThickLine{QStringLiteral("optThickLine")};
    vb::Label *lblThickLine;
    vb::Frame *fraHCFont;
    vb::Label *lblHCFontName;
    vb::CommandButton *cmdHCFont;
    vb::Label *lblHCFSample;
    vb::Label *lblArialTitle;
    vb::Label *lblHCFArial;
    vb::Label *lblHCFInstr1;
    vb::Label *lblHCFInstr2;
    vb::Frame *fraHCSetup;
    vb::CheckBox *chkHCDialog;
    vb::Label *lblHCDialog;
    vb::CommandButton *cmdHCSelect;
    vb::Label *lblHCSelect1;
    vb::Label *lblHCSelect2;
    vb::Label *lblHCSelect3;

    // The sample sentences (1 to 5) and the working printer font.
    QString FontSamples[6];
    QString WorkingPrinterFont;

    // ---- the frame's routines
    // Shows page SetupPage, its button in bold.
    void ShowSetupPage();
    void cmdSetup_Click(int index);
    void cmdSetupHelp_Click();
    void cmdPrefSave_Click();
    void cmdPrefCancel_Click();

    // ---- the calculation and remarks page
    // Shows the chosen method and weighting in bold red and locks the weightings that a
    // blended method does not allow.
    void ShowMethodChoice();
    void optCalcMark_MouseUp(int index);
    void optEvalMode_MouseUp(int index);
    void chkCalcRoff_Click();
    // Fills the remark list from the settings.
    void ShowRemarkPresets();
    void cboRemarks_LostFocus();
    void cboRemarks_KeyDown(int &KeyCode, int Shift);
    void cboRemarks_KeyPress(int &KeyAscii);
    void cmdRmkDelete_Click();
    void chkAllowLongRemarks_MouseUp();
    // Copies the remark list and "Allow Long Remarks" into the settings.
    void StoreRemarkPresets();

    // ---- the 'Bump' marks frame
    // Brings the four range boxes into line with each other and with the check boxes, captions
    // the check boxes, enables the boxes and refreshes the error markers.
    void BumpSetup();
    // Mode 0 checks the bump-up range, 1 the bump-down range, 2 both with a message; ReplyCode
    // is 1 when mode 2 found errors, else 0.
    void BumpCheck(int mode);
    void chkBumpUp_MouseUp();
    void chkBumpDown_MouseUp();
    void txtBump_LostFocus(vb::TextBox *box);

    // ---- the dates page
    void LoadDatePage();
    void StoreDatePage();
    void chkYFrmt_MouseUp();
    void optDFormat_MouseUp(int index);

    // ---- the letter styles page
    void LoadLetterStyles();
    void StoreLetterStyles();
    void optLSItem_Click(int index);
    void optLStyleSet_Click(int index);
    void cmdApplyStyle_Click();
    void txtDfltSchool_LostFocus();
    void txtDfltTeacher_LostFocus();
    void cboTBStat_LostFocus();
    void cmdTBStatDelete_Click();

    // ---- the password page
    void ShowNewPasswordBoxes();
    void txtCurrPW_LostFocus();
    void txtNewPW_LostFocus(vb::TextBox *box);
    void chkPWShow_Click();
    void cmdNewPW_Click();

    // ---- the e-mail page
    // Fills the authentication choice, the account and password boxes and the help text.
    void Email_Setup();
    void txtSMTP_LostFocus();
    void txtMyEmailAddr_LostFocus();
    void txtESMTPAccount_LostFocus();
    void txtESMTP_Password_LostFocus();
    void lblESMTP_PW_DblClick();

    // ---- the analysis / reporting page
    // Fills both scheme frames from the level tables.
    void ShowLevelSchemes();
    void cboABCLevels_Click();
    void cboModeLevels_Click();
    void txtLevel_Change(vb::TextBox *box);
    void txtABCChr_LostFocus(int index);
    void txtModeChr_LostFocus(int index);
    void txtABCVal_LostFocus(int index);
    void txtModeVal_LostFocus(int index);
    void txtABCHeading_LostFocus();
    // Appends the problems of scheme 0 (general) or 1 (modal) to MessageText and colours the
    // faulty boxes.
    void CheckLevelScheme(int scheme);
    void cmdABCCheck_Click();
    void cmdModeCheck_Click();
    void cmdClearGeneral_Click();
    void cmdClearMode_Click();
    void chkABCButtons_MouseUp();
    void chkABCButton100_MouseUp();
    // Copies both frames into the level tables.
    void StoreLevelSchemes();
    void cmdSaveScheme_Click(int index);
    void cmdLoadScheme_Click(int index);

    // ---- the comments page
    void LoadCommentsPage();
    void SetupFitGrid();
    void FillFitGrid();
    void StoreCommentsPage();
    void grdFit_Click();
    void txtFitDesc_LostFocus();
    void txtFitWidth_LostFocus();
    void txtFitLines_LostFocus();
    void txtFitFS_LostFocus();
    void txtFitChar_LostFocus();
    void cmdFitFont_Click();
    void cmdCommentFont_Click();
    void cmdWP_Path_Click();
    void cmdWProClear_Click();

    // ---- the printer options page
    // Shows the sample in the working printer font; a font the printer cannot use turns to Arial.
    void ShowPrinterFontSample();
    void cmdHCFont_Click();
    void lblHCFArial_DblClick();
    void cmdHCSelect_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildCalcPage(vb::Panel3D *page);
    void BuildBumpFrame(vb::Panel3D *page);
    void BuildDatePage(vb::Panel3D *page);
    void BuildStylesPage(vb::Panel3D *page);
    void BuildPasswordPage(vb::Panel3D *page);
    void BuildEmailPage(vb::Panel3D *page);
    void BuildLevelsPage(vb::Panel3D *page);
    void BuildSchemeFrame(int scheme, vb::Frame *frame);
    void BuildCommentsPage(vb::Panel3D *page);
    void BuildPrinterPage(vb::Panel3D *page);
    // The analysis page's parts of the load and the save.
    void LoadLevelOptions();
    void StoreLevelOptions();
    // The level checks of the save: true when the save goes on (no problem, or the teacher
    // chose to save without the schemes).
    bool CheckLevelsForSave();
    // The rows of one scheme frame.
    struct SchemeFrame {
        vb::ControlArray<vb::TextBox> *symbols;
        vb::ControlArray<vb::TextBox> *values;
        vb::ComboBox *levels;
        vb::Label *lowest;
    };
    SchemeFrame Scheme(int scheme);
    // Empties, colours and enables the rows of a scheme for its selected number of levels.
    void ApplyActiveLevels(int scheme);
    // The row-0 label from row 1's value.
    void ShowLowestLabel(int scheme);
    void FillScheme(int scheme, const QString *codes, const int16_t *cutOffs, int count);
    void ClearScheme(int scheme);
    void CheckScheme(int scheme);
    void txtSymbol_LostFocus(vb::TextBox *box);
    void txtValue_LostFocus(int scheme, int index);
    // The comments page's parts of the load: the edit boxes and the word processor's path.
    void ResetFitEdit();
    void LoadWordProcessorPath();
    // Checks a number box of the preset in edit (an empty box counts 0) and puts an accepted
    // value into its working table; a refused one keeps the focus in the box.
    void CheckFitNumber(vb::TextBox *box, int low, int high, const QString &message, const QString &title,
                        int16_t *presets);
    // The scheme-file dialog (save or open) in the program folder; the chosen file, or empty
    // when the teacher cancels.
    QString AskSchemeFile(bool save, const QString &title);
    // The font dialog at the working font; true with the chosen name when the teacher confirms.
    bool ChooseFont(const QString &current, QString &chosen);
    // The printer page's parts of the load and the save.
    void LoadFontSamples();
    void LoadPrinterPage();
    // The password page as it opens: the current-password box when a password is set, else the
    // new-password boxes.
    void PreparePasswordPage();
    void LoadPasswordInstructions();
    void LoadEmailBoxes();
    void StoreEmailPage();
    // The calculation page's parts of the load and the save, in the frame's order.
    void LoadZeroChoice();
    void LoadNameSelection();
    void LoadWeightEqualsOutOf();
    void LoadMethodChoice();
    void LoadBumpFrame();
    void StoreCalcChoices();
    void StoreBumpSettings();
    void StoreZeroChoice();
    // The letter styles page's parts: the default names and the status labels.
    void LoadDefaultNames();
    void LoadStatusLabels();
    void StoreDefaultNames();
    void StoreStatusLabels();
    // The number a bump box holds (an empty box counts 0).
    static int BumpValue(const vb::TextBox *box);
    // The box's text trimmed back into it, then checked as a text line; false when refused (the
    // focus is back in the box).
    bool CheckEmailLine(vb::TextBox *box);
    // Hides the window and hands back to the main window when it opened the window.
    void CloseWindow();
    // Something on the pages differs from what the window was filled with.
    bool PagesChanged() const;

    int m_lastPage = LastPage;
    QStringList m_loadedStates; // what the pages' controls held once the window was filled
    bool m_checkingPassword = false;
    // The remark and the status label last accepted (the status list keeps its as its tag).
    QString m_lastRemark;
};

} // namespace QZ07_98
