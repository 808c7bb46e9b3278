#pragma once
// The main window's layout rule and the caption tables it fills for the other windows.
#include <QWidget>

namespace QZ07_98 {

// Where the main window's panels go for a window of W × H twips (outer size).
struct MainPanelPlace {
    int gap = 90;         // between the class block and the mark-set block
    int top = 60;         // top of the class panel and the more-classes chooser
    int left = 0;         // left of every panel
    int markSetTop = 0;   // top of the mark-set panel and the two choosers over it
};
MainPanelPlace CalcPanelPlace(int windowWidth, int windowHeight);

// Size of every main panel.
inline constexpr int MainPanelWidth = 11655;
inline constexpr int MainPanelHeight = 3855;

// CalcPosition of the main window: reads the window's outer width and height and moves the five
// panels; their sizes are never changed.
void CalcPosition(QWidget *window, QWidget *p3dClass, QWidget *p3dSubject, QWidget *p3dMkSets,
                  QWidget *pnlXMSets, QWidget *p3dMoreClasses);

// The shared text tables of SpeakEnglish_Main: DistributionLabels, MonthNames, WeekdayNames and
// WeightingNamesLocal. (The menu captions are set by the main window itself.)
void FillCaptionTables();

} // namespace QZ07_98
