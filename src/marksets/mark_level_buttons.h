#pragma once
// The level-button panel of the mark-entry windows: 18 buttons, one per report level above the
// lowest, three to a row with level 1 at the bottom right, each entering its level's value scaled
// to the out-of. Only levels 1 to 18 get a button; a longer level table can still be typed as
// codes (mark_input.h).
#include "platform/controls.h"

#include <QString>

namespace QZ07_98 {

constexpr int LevelButtonCount = 18;

// Where a window puts its buttons.
struct LevelButtonPlaces {
    int lefts[3]; // left, middle and right column, twips
    int width;    // button size, twips
    int height;
    QString unusedCaption; // caption of a button without a level; "Not Used - " adds the index
    bool numberUnused;     // the index follows the unused caption
    int minimumPlaces;     // the places never fall below this (a multiple of three)
};
// The data-entry and update windows' places.
LevelButtonPlaces EntryWindowButtonPlaces();

// The report levels that have a button: ReportLevelCount, at most 18.
int LevelsWithButtons();
// Lays out buttons 1..18 of a panel: all plain, disabled and captioned as unused; the places
// n..1 (the levels rounded up to a multiple of three) shown row by row from top 120 twips, 360
// twips apart; the buttons above the levels hidden. Returns the top of the first free line
// below the rows (120 + 360 × n / 3).
int LayOutLevelButtons(const vb::ControlArray<vb::CommandButton> &buttons, const LevelButtonPlaces &places);
// Captions buttons 1..LevelsWithButtons() with the level code, the separator and the level's
// value in brackets ("B+  (77.0)"), bold and enabled.
void CaptionLevelButtons(const vb::ControlArray<vb::CommandButton> &buttons, int16_t midRange, float outOf,
                         const QString &separator);

} // namespace QZ07_98
