// The level-button panel shared by the mark-entry windows: layout and captions.
#include "marksets/mark_level_buttons.h"

#include "core/level_tables.h"
#include "core/shared_values.h"

#include <algorithm>

namespace QZ07_98 {

LevelButtonPlaces EntryWindowButtonPlaces()
{
    return {{120, 1380, 2640}, 1215, 345, QStringLiteral("Not Used - "), true, 0};
}

int LevelsWithButtons() { return std::clamp<int>(ReportLevelCount, 0, LevelButtonCount); }

int LayOutLevelButtons(const vb::ControlArray<vb::CommandButton> &buttons, const LevelButtonPlaces &places)
{
    const int levels = LevelsWithButtons();
    int n = levels > 0 ? ((levels - 1) / 3 + 1) * 3 : 0;
    n = std::max(n, places.minimumPlaces);
    for (int i = 1; i <= LevelButtonCount; ++i) {
        vb::CommandButton *b = buttons(i);
        if (!b)
            continue;
        vb::SetFontBold(b, false);
        b->setEnabled(false);
        b->SetCaption(places.numberUnused ? places.unusedCaption + QString::number(i) : places.unusedCaption);
        if (i > n) {
            b->hide();
            continue;
        }
        // An index divisible by 3 stands in the left column, remainder 2 in the middle, 1 on the
        // right; the top row holds n, n - 1 and n - 2.
        const int column = i % 3 == 0 ? 0 : (i % 3 == 2 ? 1 : 2);
        const int row = (n - i) / 3;
        vb::Move(b, places.lefts[column], 120 + 360 * row, places.width, places.height);
        b->setVisible(i <= levels);
    }
    return 120 + 360 * n / 3;
}

void CaptionLevelButtons(const vb::ControlArray<vb::CommandButton> &buttons, int16_t midRange, float outOf,
                         const QString &separator)
{
    for (int i = 1; i <= LevelsWithButtons(); ++i) {
        vb::CommandButton *b = buttons(i);
        if (!b)
            continue;
        LevelValueText(i, midRange, outOf);
        b->SetCaption(ReportLevelCodes[i] + separator + QStringLiteral("(") + WorkText + QStringLiteral(")"));
        vb::SetFontBold(b, true);
        b->setEnabled(true);
    }
}

} // namespace QZ07_98
