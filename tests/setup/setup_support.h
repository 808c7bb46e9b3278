#pragma once
// What the setup and backup tests share: the main window's fixture with class 8C open, the
// built-in settings, an in-memory secret store, and the setup window opened at a page.
#include "../app/main_window_fixture.h"
#include "../core/config_support.h"

#include "core/settings_defaults.h"
#include "core/stored_passwords.h"
#include "core/window_codes.h"
#include "platform/simple_combo.h"
#include "setup/frmSetUp.h"

#include <QLineEdit>

class SetupFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        QZ07_98::SetDefaultSettings();
        QZ07_98::SetSecretStore(std::make_unique<MemorySecretStore>(&secrets));
    }
    void TearDown() override
    {
        QZ07_98::SetSecretStore(nullptr);
        MainWindowFixture::TearDown();
    }

    void openClass() { openFixtureClass(QDir::cleanPath(fixturePath(QStringLiteral("../../app/fixtures/QZ8C06")))); }

    // The setup window, opened as the main window's menu opens it, on its own (not modal).
    static QZ07_98::frmSetUp &openSetup(int16_t page)
    {
        QZ07_98::SetupPage = page;
        QZ07_98::ScreenCode = 18;
        return ui::Open<QZ07_98::frmSetUp>();
    }

    // Types into a box and leaves it with the Tab key, as the teacher does; a box that refuses its
    // text keeps the focus.
    static void typeAndLeave(vb::TextBox *box, const QString &text)
    {
        ui::Enter(box);
        box->selectAll();
        if (text.isEmpty())
            box->clear();
        else
            ui::Type(box, text);
        ui::Key(box, Qt::Key_Tab);
    }

    // Types over the edit line of a list with an edit line and leaves it with the Tab key; a list
    // that refuses the text keeps the focus.
    static void typeOver(vb::SimpleCombo *list, const QString &text)
    {
        ui::Enter(list);
        list->EditLine()->selectAll();
        if (text.isEmpty())
            ui::Key(list, Qt::Key_Backspace);
        else
            ui::Type(list, text);
        ui::Key(list, Qt::Key_Tab);
    }
    static QStringList Items(const vb::SimpleCombo *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }

    QHash<QString, QString> secrets;
};
