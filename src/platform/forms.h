#pragma once
// Windows with the life cycle of the original platform, on Qt widgets.
//
// A window class derives from vb::Form and is used through its one instance: FormOf<T>() loads
// the window on first use (constructs it and runs Form_Load), Show() shows it modeless or modal
// (a modal Show returns when the window hides), Hide() hides it and Unload() discards it, so that
// the next use loads a fresh window. Form_Activate runs each time the window becomes the active
// window again: when it is shown, when a modal window it opened returns, or when the user
// activates it. Sizes and positions are in twips (15 twips = 1 pixel).
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeindex>

class QEventLoop;

namespace vb {

constexpr int TwipsPerPixel = 15;

// The screen's size in twips, which windows that check or fill the screen start from. Tests
// replace the source; an empty source measures the primary screen.
QSize ScreenSizeTwips();
void SetScreenSizeSource(std::function<QSize()> source);
// Twips to pixels (rounded to the nearest pixel) and back.
int Px(double twips);
int Twips(int pixels);

enum ShowMode : int { vbModeless = 0, vbModal = 1 };

enum MousePointerKind : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbSizeAll = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbCustom = 99,
};

// How a window came to be unloaded (Form_QueryUnload's UnloadMode).
enum UnloadModeKind : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppTaskManager = 3 };

// Geometry of any control or window in twips. For a window, Width and Height are its outer size.
int LeftOf(const QWidget *w);
int TopOf(const QWidget *w);
int WidthOf(const QWidget *w);
int HeightOf(const QWidget *w);
void Move(QWidget *w, int left, int top);
void Move(QWidget *w, int left, int top, int width, int height);
void SetLeft(QWidget *w, int left);
void SetTop(QWidget *w, int top);
void SetWidth(QWidget *w, int width);
void SetHeight(QWidget *w, int height);

// Mouse pointer of a control or window (vbDefault, vbHourglass, vbCustom with its icon, ...).
// The value set is kept so that it can be read back.
void SetMousePointer(QWidget *w, int pointer);
int MousePointerOf(const QWidget *w);
// The picture shown for vbCustom.
void SetMouseIcon(QWidget *w, const QPixmap &icon);
// The pointer of the whole program (Screen.MousePointer): vbHourglass shows the hourglass
// everywhere until it is set back to vbDefault.
void SetScreenMousePointer(int pointer);
int ScreenMousePointer();

class CommandButton;
// The button that Esc presses in a window: a shown, enabled button captioned "Cancel" (its
// key letter aside). Of several shown at once (a pop-up panel over the window), the one that
// shares the innermost panel with the control that has the focus. Null when there is none.
CommandButton *CancelButtonOf(QWidget *window);

// Sends keystrokes to the window that has the focus. Understands "{TAB}", "+{TAB}", "{ENTER}",
// "~", "{ESC}", "{BACKSPACE}" and plain characters.
void SendKeys(const QString &keys);

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    // Shows the window. Modal: returns when the window hides or unloads.
    void Show(int modal = vbModeless);
    // Hides the window; it stays loaded. A modal Show of it returns.
    void Hide();
    // True while it is shown modally.
    bool IsModal() const { return m_modalLoop != nullptr; }
    bool IsUnloading() const { return m_unloading; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }

    // Outer size in twips; a fixed size cannot be changed by the user.
    void SetSizeTwips(int width, int height);
    void SetFixedSizeTwips(int width, int height);

    void SetMousePointer(int pointer) { vb::SetMousePointer(this, pointer); }
    int MousePointer() const { return MousePointerOf(this); }

    // The window that is active (the one last shown, returned to or activated by the user).
    static Form *ActiveForm();

    // The program's main window. Every other window is owned by it (the window system keeps it
    // above the main window) and opens centred on it the first time, unless the window placed
    // itself; each window opens wholly on the screen.
    static void SetMainForm(Form *form);
    static Form *MainForm();

signals:
    // For observers (tests, helpers); the window's own code uses the Form_ handlers.
    void Loaded();
    void Activated();
    void Hidden();
    void Unloading();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Cancel not 0 keeps the window loaded.
    virtual void Form_QueryUnload(int &Cancel, int UnloadMode)
    {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }

    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Esc that no control took presses the window's Cancel button (CancelButtonOf); a window
    // without one, whose way out is Back or Save, lets the key go.
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend void RunFormLoad(Form *f);
    friend bool Unload(Form *f);
    friend bool UnloadWithMode(Form *f, int mode);
    friend void MakeActive(Form *f);
    friend void UnloadAll();
    void DeliverActivation();
    void EndModalLoop();
    void PlaceForShowing();

    bool m_loaded = false;
    bool m_unloading = false;
    bool m_activationPending = false;
    bool m_shownBefore = false;
    QEventLoop *m_modalLoop = nullptr;
};

// --- The loaded windows -------------------------------------------------------------------

namespace detail {
Form *Registered(std::type_index type);
void Register(std::type_index type, Form *form);
} // namespace detail

// Runs the window's Form_Load (done once by FormOf).
void RunFormLoad(Form *f);

// The window's one instance, loaded on first use.
template <class T>
T &FormOf()
{
    if (Form *f = detail::Registered(std::type_index(typeid(T))))
        return *static_cast<T *>(f);
    T *f = new T();
    detail::Register(std::type_index(typeid(T)), f);
    RunFormLoad(f);
    return *f;
}

// The window's instance when it is loaded, else nullptr; never loads.
template <class T>
T *LoadedForm()
{
    return static_cast<T *>(detail::Registered(std::type_index(typeid(T))));
}

// Unloads a window (Form_QueryUnload and Form_Unload may cancel); nothing when not loaded.
// Returns true when the window is gone. The object is deleted once control is back in the event
// loop, so a handler of the window may unload it.
bool Unload(Form *f);
bool UnloadWithMode(Form *f, int mode);
template <class T>
bool Unload()
{
    T *f = LoadedForm<T>();
    return f ? Unload(f) : true;
}
// Unloads the loaded window of that name (its objectName); nothing when none is loaded.
bool UnloadByName(const QString &name);
// The loaded window of that name, or nullptr.
Form *FindForm(const QString &name);
// Every loaded window.
QList<Form *> LoadedForms();
// Unloads every window (end of the program, end of a test).
void UnloadAll();

// Ends the program: unloads every window and leaves the event loop.
void EndProgram(int exitCode = 0);
// What EndProgram does once the windows are gone; empty: leave the application's event loop with
// the code. Test programs record the end instead: once Qt is told to leave its loop, every modal
// loop started later returns at once.
void SetProgramEndHandler(std::function<void(int)> handler);

// A hook run when a window is shown modally, inside its modal loop (tests answer modal windows
// with it). Empty: modal windows wait for the user.
void SetModalHook(std::function<void(Form &)> hook);

} // namespace vb
