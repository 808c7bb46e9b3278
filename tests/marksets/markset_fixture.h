#pragma once
// The mark-set window on a copy of class 8C: six student records (five active); mark sets MAT
// (file code M1: Homework, Quizzes, Tests, eleven entries, room 204), SCI (S2) and HIS (H3, no
// mark file).
#include "main_window_fixture.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "marksets/frmMarkSet.h"

class MarkSetWindowFixture : public MainWindowFixture {
public:
    using MainWindowFixture::Lines;

    void openClass() { openFixtureClass(besideTestProgram(TESSOLIN_CLASS_FIXTURES_REL "/QZ8C06")); }
    QString markFile(const char *name) const { return classFile(QString::fromLatin1(name)); }
    QString classPath(const QString &name) const { return classFile(name); }

    // Opens the window as the main window's menus do, but without the main window: Back/Save
    // then only hides it.
    static QZ07_98::frmMarkSet &open(int16_t mode)
    {
        QZ07_98::MarkSetEditMode = mode;
        QZ07_98::ScreenCode = 0;
        return ui::Open<QZ07_98::frmMarkSet>();
    }
    // Replaces the text of a box as the user types it, then leaves the box.
    static void typeInto(QWidget *box, const QString &text)
    {
        if (auto *t = qobject_cast<vb::TextBox *>(box))
            t->SetText(QString());
        else if (auto *c = qobject_cast<vb::ComboBox *>(box))
            c->setEditText(QString());
        ui::Type(box, text);
        ui::Leave(box);
    }
    // Reads the class file back into the tables.
    static void reloadClass()
    {
        QZ07_98::ClearClass();
        QZ07_98::WorkText = QStringLiteral("8C");
        QZ07_98::SetClassFileNames();
        QZ07_98::LoadClassFile();
    }
};
