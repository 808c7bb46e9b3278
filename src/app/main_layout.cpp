/*
 * Works out where the main window's five fixed-size panels sit for a given outer window size and
 * moves them there. CalcPanelPlace does the arithmetic and CalcPosition applies it, giving the
 * class panel and the more-classes chooser one top and the three mark-set panels a lower one.
 * FillCaptionTables fills the shared caption tables; the band, month and weekday tables leave
 * entry 0 empty so their entries count from 1.
 */
#include "app/main_layout.h"

#include "core/dates.h"
#include "core/window_codes.h"
#include "platform/forms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace QZ07_98 {

MainPanelPlace CalcPanelPlace(int windowWidth, int windowHeight)
{
    const int h = windowHeight;
    const int w = windowWidth;
    MainPanelPlace place;
    // The gap grows by 15 with every full 120 twips of height above 9000.
    int gap = 90;
    // Example: h = 9600 gives 600 / 120 = 5 steps, 5 × 15 + 90 = 165; the cap of 405 is reached at
    // 21 steps, from h = 11520 on.
    if (h >= 9000)
        gap = std::abs(9000 - h) / 120 * 15 + 90;
    place.gap = std::clamp(gap, 90, 405);
    // The two blocks centred vertically, less the title and menu bars, on the 15-twip grid.
    const double top = std::floor(((double(h) - (place.gap + 2 * MainPanelHeight)) / 2 - 555) / 15) * 15;
    place.top = std::max(60, int(top));
    // Half a twip rounds to the even neighbour.
    const int left = int(std::nearbyint(double(w - MainPanelWidth) / 2));
    place.left = std::max(0, left);
    // Example: gap 165 and top 300 put the mark-set panels at 165 + 300 + 3855 = 4320.
    place.markSetTop = place.gap + place.top + MainPanelHeight;
    return place;
}

void CalcPosition(QWidget *window, QWidget *p3dClass, QWidget *p3dSubject, QWidget *p3dMkSets,
                  QWidget *pnlXMSets, QWidget *p3dMoreClasses)
{
    const MainPanelPlace place = CalcPanelPlace(vb::WidthOf(window), vb::HeightOf(window));
    vb::Move(p3dClass, place.left, place.top);
    vb::Move(p3dSubject, place.left, place.markSetTop);
    vb::Move(p3dMkSets, place.left, place.markSetTop);
    vb::Move(pnlXMSets, place.left, place.markSetTop);
    vb::Move(p3dMoreClasses, place.left, place.top);
}

void FillCaptionTables()
{
    static const char *const bands[] = {"0 to 39.9:",  "40 to 49.9:", "50 to 59.9:", "60 to 69.9:",
                                        "70 to 79.9:", "80 to 89.9:", "90 to 99.9:", "100 & Over:"};
    static const char *const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    static const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char *const weightings[] = {"Entry Weight", "Category Weight", "Equal Weight"};
    DistributionLabels[0].clear();
    for (int i = 1; i <= 8; ++i)
        DistributionLabels[i] = QString::fromLatin1(bands[i - 1]);
    MonthNames[0].clear();
    for (int i = 1; i <= 12; ++i)
        MonthNames[i] = QString::fromLatin1(months[i - 1]);
    WeekdayNames[0].clear();
    for (int i = 1; i <= 7; ++i)
        WeekdayNames[i] = QString::fromLatin1(days[i - 1]);
    for (int i = 0; i <= 2; ++i)
        WeightingNamesLocal[i] = QString::fromLatin1(weightings[i]);
}

} // namespace QZ07_98
