#pragma once
// The heading editor opened on class 8C, afresh at every opening as the main window's refresh
// loads it: for a new entry or for an existing one.
#include "entry_windows_fixture.h"

#include "core/entry_sections.h"
#include "marksets/frmHeading.h"

class HeadingWindowTest : public EntryWindowsTest {
protected:
    QZ07_98::frmHeading &openNew()
    {
        closeWindow();
        QZ07_98::NewEntryMode = 1;
        return ui::Open<QZ07_98::frmHeading>();
    }
    QZ07_98::frmHeading &openExisting(int16_t entry)
    {
        closeWindow();
        QZ07_98::NewEntryMode = 0;
        QZ07_98::CurrentEntry = entry;
        QZ07_98::LoadEntrySections(entry);
        return ui::Open<QZ07_98::frmHeading>();
    }
    static void closeWindow()
    {
        vb::Unload<QZ07_98::frmHeading>();
        ui::Settle();
    }
};
