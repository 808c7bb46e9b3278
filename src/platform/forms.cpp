/*
 * Keeps the program's windows (Form) in one shared registry, one loaded window per form class,
 * along with the active window, the main window and the modal loops still ending. Show places a
 * window, shows it and calls MakeActive, which queues DeliverActivation on a zero timer so
 * Form_Activate runs on a later event-loop turn. A modal Show runs a nested QEventLoop until Hide,
 * unloading or destruction calls EndModalLoop. While such a loop is ending, activations of
 * modeless windows wait. Unloading asks Form_QueryUnload and Form_Unload, either of which may
 * cancel, then hides the window, forgets it and deletes it later; free functions also convert
 * twips to pixels, set mouse pointers and send simulated keys.
 */
#include "platform/forms.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace vb {

namespace {
// A function-local static, built on first use; an empty function means no source was set.
std::function<QSize()> &ScreenSizeSourceSlot()
{
    static std::function<QSize()> source;
    return source;
}
} // namespace

QSize ScreenSizeTwips()
{
    // A source set through SetScreenSizeSource takes the place of the real screen.
    if (ScreenSizeSourceSlot())
        return ScreenSizeSourceSlot()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 800 by 600 pixels stand for it; each pixel counts TwipsPerPixel
    // twips.
    const QSize px = screen ? screen->size() : QSize(800, 600);
    return QSize(px.width() * TwipsPerPixel, px.height() * TwipsPerPixel);
}

void SetScreenSizeSource(std::function<QSize()> source) { ScreenSizeSourceSlot() = std::move(source); }
namespace {

// Shared state for every window. Entries in byType whose QPointer has gone null are only dropped
// later, by Forget or Registered.
struct FormRegistry {
    std::unordered_map<std::type_index, QPointer<Form>> byType;
    // QPointer, so a deleted window reads as null rather than dangling.
    QPointer<Form> active;
    QPointer<Form> main;
    // Windows whose modal loop was told to end and has not returned yet.
    std::unordered_set<const Form *> endingModalLoops;
    std::function<void(Form &)> modalHook;
    std::function<void(int)> endHandler;
    // The pointer set for the whole screen; vbDefault when no override cursor was pushed from
    // here.
    int screenPointer = vbDefault;
};

FormRegistry &Registry()
{
    static FormRegistry r;
    return r;
}

// Deletes an unloaded window once control is back in the event loop. Its controls raise no more
// events: Qt deletes them after the window's own members are gone, and a box that loses the focus
// then must not run a handler of the window.
void Discard(Form *f)
{
    for (ControlEvents *events : f->findChildren<ControlEvents *>())
        events->blockSignals(true);
    f->deleteLater();
}

void Forget(Form *f)
{
    auto &map = Registry().byType;
    for (auto it = map.begin(); it != map.end();) {
        // The same pass also drops entries whose window is already deleted.
        if (it->second.isNull() || it->second.data() == f)
            it = map.erase(it);
        else
            ++it;
    }
}

const char *kPointerProperty = "vbMousePointer";
const char *kIconProperty = "vbMouseIcon";

// Maps the pointer constants to Qt cursors. vbCustom uses the pixmap SetMouseIcon stored on the
// widget, or a pointing hand when there is none; any unknown number gives the arrow.
QCursor CursorFor(int pointer, const QWidget *w)
{
    switch (pointer) {
    case vbCrosshair: return QCursor(Qt::CrossCursor);
    case vbIbeam: return QCursor(Qt::IBeamCursor);
    case vbSizeAll: return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS: return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE: return QCursor(Qt::SizeHorCursor);
    case vbUpArrow: return QCursor(Qt::UpArrowCursor);
    case vbHourglass: return QCursor(Qt::WaitCursor);
    case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass: return QCursor(Qt::BusyCursor);
    case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case vbCustom: {
        const QPixmap icon = w ? w->property(kIconProperty).value<QPixmap>() : QPixmap();
        if (!icon.isNull())
            return QCursor(icon);
        return QCursor(Qt::PointingHandCursor);
    }
    default: return QCursor(Qt::ArrowCursor);
    }
}

// sendEvent delivers both events synchronously, so the target's handlers have run when this
// returns. Key 0 with text carries a plain character.
void SendKey(QWidget *target, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Brings a window to the front where the window system can (the offscreen one cannot).
void BringToFront(QWidget *w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}

} // namespace

// Rounds to the nearest pixel (std::lround), so Twips(Px(t)) can differ from t by up to half a
// pixel's twips.
int Px(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
int Twips(int pixels) { return pixels * TwipsPerPixel; }

// A window's position is that of its frame, title bar included; a child's is its position in its
// parent.
int LeftOf(const QWidget *w) { return Twips(w->isWindow() ? w->frameGeometry().x() : w->x()); }
int TopOf(const QWidget *w) { return Twips(w->isWindow() ? w->frameGeometry().y() : w->y()); }
int WidthOf(const QWidget *w)
{
    if (w->isWindow()) {
        // The frame's thickness is frameGeometry's width minus the client width. It is added back,
        // so a window's width includes its frame.
        const int frame = w->frameGeometry().width() - w->geometry().width();
        return Twips(w->width() + frame);
    }
    return Twips(w->width());
}
int HeightOf(const QWidget *w)
{
    if (w->isWindow()) {
        const int frame = w->frameGeometry().height() - w->geometry().height();
        return Twips(w->height() + frame);
    }
    return Twips(w->height());
}

void Move(QWidget *w, int left, int top) { w->move(Px(left), Px(top)); }
void Move(QWidget *w, int left, int top, int width, int height)
{
    // A negative width or height is clamped to 0.
    w->setGeometry(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}
void SetLeft(QWidget *w, int left) { w->move(Px(left), w->y()); }
void SetTop(QWidget *w, int top) { w->move(w->x(), Px(top)); }
void SetWidth(QWidget *w, int width) { w->resize(std::max(0, Px(width)), w->height()); }
void SetHeight(QWidget *w, int height) { w->resize(w->width(), std::max(0, Px(height))); }

void SetMousePointer(QWidget *w, int pointer)
{
    // Stored as a property so MousePointerOf and SetMouseIcon can read it back. vbDefault unsets
    // the widget's own cursor, so its parent's cursor shows.
    w->setProperty(kPointerProperty, pointer);
    if (pointer == vbDefault)
        w->unsetCursor();
    else
        w->setCursor(CursorFor(pointer, w));
}

int MousePointerOf(const QWidget *w)
{
    const QVariant v = w->property(kPointerProperty);
    return v.isValid() ? v.toInt() : int(vbDefault);
}

void SetMouseIcon(QWidget *w, const QPixmap &icon)
{
    w->setProperty(kIconProperty, QVariant::fromValue(icon));
    // A new icon shows at once only when the pointer is already vbCustom; otherwise it waits for
    // SetMousePointer(vbCustom).
    if (MousePointerOf(w) == vbCustom)
        w->setCursor(CursorFor(vbCustom, w));
}

void SetScreenMousePointer(int pointer)
{
    FormRegistry &r = Registry();
    // Override cursors need a QApplication; without one the value is only remembered.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        r.screenPointer = pointer;
        return;
    }
    // Qt stacks override cursors, so the one pushed here before is popped before a new one is
    // pushed.
    if (r.screenPointer != vbDefault)
        QApplication::restoreOverrideCursor();
    r.screenPointer = pointer;
    if (pointer != vbDefault)
        QApplication::setOverrideCursor(CursorFor(pointer, nullptr));
}

int ScreenMousePointer() { return Registry().screenPointer; }

// Picks its target from the focus widget, then the active window, then the active Form. Braced
// names are upper-cased; an unclosed brace drops the rest; unknown names are ignored. For example,
// "ab{TAB}~" sends a, b, Tab (followed by the new focus) and Enter, and "{A}" sends "a".
void SendKeys(const QString &keys)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target) {
        if (Form *f = Form::ActiveForm())
            target = f;
    }
    if (!target)
        return;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QString token;
        if (keys[i] == QLatin1Char('{')) {
            const qsizetype end = keys.indexOf(QLatin1Char('}'), i + 1);
            if (end < 0)
                break;
            token = keys.mid(i + 1, end - i - 1).toUpper();
            i = end;
        } else if (keys[i] == QLatin1Char('+') && keys.mid(i + 1, 5).toUpper() == QLatin1String("{TAB}")) {
            SendKey(target, Qt::Key_Backtab, Qt::ShiftModifier, QString());
            // Tab keys can move the focus, so later keys follow it.
            target = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            i += 5;
            continue;
        } else if (keys[i] == QLatin1Char('~')) {
            token = QStringLiteral("ENTER");
        } else {
            SendKey(target, 0, Qt::NoModifier, QString(keys[i]));
            continue;
        }
        if (token == QLatin1String("TAB")) {
            SendKey(target, Qt::Key_Tab, Qt::NoModifier, QString());
            if (QApplication::focusWidget())
                target = QApplication::focusWidget();
        } else if (token == QLatin1String("ENTER")) {
            SendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        } else if (token == QLatin1String("ESC")) {
            SendKey(target, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        } else if (token == QLatin1String("BACKSPACE") || token == QLatin1String("BS")) {
            SendKey(target, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        } else if (token.size() == 1) {
            SendKey(target, 0, Qt::NoModifier, token.toLower());
        }
    }
}

// --- Form ---------------------------------------------------------------------------------

Form::Form(const QString &name, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    // Closing is turned into an unload in closeEvent, and deletion goes through Discard, never
    // through Qt's close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // F1 opens the manual at the place of the control that has the focus, else of the window.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelpFor(focusWidget() ? focusWidget() : this); });
}

Form::~Form()
{
    // Ending a running loop lets Show's exec return; Show then finds its guard null and touches no
    // member.
    Forget(this);
    Registry().endingModalLoops.erase(this);
    if (m_modalLoop)
        m_modalLoop->quit();
}

Form *Form::ActiveForm() { return Registry().active.data(); }

void Form::SetMainForm(Form *form) { Registry().main = form; }
Form *Form::MainForm() { return Registry().main.data(); }

void Form::PlaceForShowing()
{
    // Its owner is the main window, unless the window is the main window itself or the main window
    // is being unloaded.
    Form *owner = MainForm();
    if (owner == this || (owner && owner->m_unloading))
        owner = nullptr;
    if (owner) {
        // Owned by the main window: the window system keeps an owned window above its owner only
        // when it is a dialog window, and both need their native windows for that.
        if (windowType() == Qt::Window)
            setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        (void)winId();
        (void)owner->winId();
        if (windowHandle() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
    }
    // The screen of a visible owner wins, then the window's own screen, then the primary screen.
    QScreen *screen = owner && owner->isVisible() ? owner->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (!m_shownBefore) {
        m_shownBefore = true;
        // A window that placed itself (moved before it was shown) stays where it put itself.
        if (!testAttribute(Qt::WA_Moved)) {
            // Centred over the owner's frame, else over the screen's available area.
            const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
            move(over.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // Wholly on the screen: the frame's top left corner inside it, and as much of the rest as fits.
    // Before its first showing a window's frame is not known yet: the main window's frame stands
    // for it, so that the title bar the window system adds does not push a window placed at the
    // screen's foot (the transfer screen) over the edge.
    QRect frame = frameGeometry();
    // A frame equal to the geometry means the window system has not reported its margins yet.
    if (frame == geometry() && owner && owner->windowHandle()) {
        const QMargins m = owner->windowHandle()->frameMargins();
        frame = QRect(pos(), size().grownBy(m));
    }
    // Clamps into the area. In an area 1920 pixels wide, a frame 400 wide at left 1700 gives
    // min(1700, 1520) = 1520. A frame wider than the area sits at the area's left edge.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

// Repeated calls for the window already active do nothing. Delivery comes on a later event-loop
// turn, through RunHandler, and the guard skips a window deleted meanwhile.
void MakeActive(Form *f)
{
    FormRegistry &r = Registry();
    if (r.active.data() == f)
        return;
    r.active = f;
    if (!f)
        return;
    // The flag lets DeliverActivation drop deliveries that a later call or a hiding made stale.
    f->m_activationPending = true;
    QPointer<Form> guard(f);
    QTimer::singleShot(0, f, [guard] {
        if (guard)
            RunHandler([guard] { guard->DeliverActivation(); });
    });
}

void Form::DeliverActivation()
{
    if (!m_activationPending)
        return;
    // A modal window that handed over by hiding itself (Next, Back) is still inside its loop until
    // the loop returns. A window shown modelessly then waits, so that its activation cannot show
    // that window modally again before its loop has ended; the loop's end delivers it.
    if (!m_modalLoop && !Registry().endingModalLoops.empty())
        return;
    m_activationPending = false;
    // The flag is cleared first, so a window that was unloaded, hidden or replaced as active never
    // gets this activation later.
    if (m_unloading || !isVisible() || Registry().active.data() != this)
        return;
    Form_Activate();
    emit Activated();
}

void Form::Show(int modal)
{
    if (m_unloading)
        return;
    if (modal == vbModal) {
        if (isVisible() || m_modalLoop)
            Raise(400, QStringLiteral("Form already displayed; can't show modally"));
        // Taken before MakeActive replaces it, so the opener can be reactivated when the loop
        // ends.
        QPointer<Form> opener = Registry().active;
        QPointer<Form> self(this);
        // Modality is set before show() so that it applies from the first showing.
        setWindowModality(Qt::ApplicationModal);
        PlaceForShowing();
        show();
        BringToFront(this);
        MakeActive(this);
        QEventLoop loop;
        m_modalLoop = &loop;
        // The hook is copied and runs once, on the loop's first turn, and only if the window is
        // still visible.
        if (Registry().modalHook) {
            auto hook = Registry().modalHook;
            QTimer::singleShot(0, this, [self, hook] {
                if (self && self->isVisible())
                    hook(*self);
            });
        }
        {
            ModalLoopScope ownEvents;
            loop.exec();
        }
        // The window was deleted while its loop ran; no member may be touched.
        if (!self)
            return;
        m_modalLoop = nullptr;
        // Erased before the queued delivery below, which DeliverActivation would otherwise hold
        // back again.
        Registry().endingModalLoops.erase(this);
        setWindowModality(Qt::NonModal);
        // The window that opened this one becomes active again, unless another was shown.
        FormRegistry &r = Registry();
        // Only when no other window became active during the loop.
        if ((r.active.isNull() || r.active.data() == this) && opener && !opener->m_unloading &&
            opener->isVisible()) {
            r.active = nullptr;
            MakeActive(opener);
        }
        // An activation that waited for this loop to end.
        if (Form *next = r.active.data(); next && next->m_activationPending) {
            QPointer<Form> guard(next);
            QTimer::singleShot(0, next, [guard] {
                if (guard)
                    guard->DeliverActivation();
            });
        }
        return;
    }
    // A modeless window already visible and active is only raised; it gets no second activation.
    if (isVisible() && Registry().active.data() == this) {
        BringToFront(this);
        return;
    }
    // Only a hidden window is placed, so showing a visible one does not move it.
    if (!isVisible())
        PlaceForShowing();
    show();
    BringToFront(this);
    MakeActive(this);
}

void Form::EndModalLoop()
{
    if (!m_modalLoop)
        return;
    // Stays in the set until Show's exec returns and erases it; meanwhile, modeless activations
    // wait.
    Registry().endingModalLoops.insert(this);
    m_modalLoop->quit();
}

void Form::Hide()
{
    const bool wasVisible = isVisible();
    hide();
    if (Registry().active.data() == this)
        Registry().active = nullptr;
    EndModalLoop();
    // Hidden is emitted only when the window was visible before.
    if (wasVisible)
        emit Hidden();
}

void Form::SetSizeTwips(int width, int height)
{
    // Clears earlier limits (a SetFixedSizeTwips size, say) so the resize takes effect; each side
    // is at least 1 pixel.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(std::max(1, Px(width)), std::max(1, Px(height)));
}

void Form::SetFixedSizeTwips(int width, int height)
{
    setFixedSize(std::max(1, Px(width)), std::max(1, Px(height)));
}

bool Form::event(QEvent *e)
{
    // Only a loaded window not being unloaded records its activation.
    if (e->type() == QEvent::WindowActivate && m_loaded && !m_unloading) {
        // The user (or the window system) made this window active.
        if (Registry().active.data() != this)
            MakeActive(this);
    }
    return QWidget::event(e);
}

void Form::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Form_Resize runs only after Form_Load, so resizes during construction raise no event.
    if (m_loaded && !m_unloading)
        RunHandler([this] { Form_Resize(); });
}

// Finds the enabled, visible button captioned "Cancel" ("&Cancel" counts) nearest the focus. The
// depth counts the widgets from the nearest common ancestor of the button and the focus up to the
// top. With the focus in group G of window W, a button in G scores 2 and one directly on W scores
// 1. Ties and the no-focus case keep the first button found.
CommandButton *CancelButtonOf(QWidget *window)
{
    if (!window)
        return nullptr;
    // How many ancestors a button shares with the focus: the deeper, the nearer.
    QWidget *focus = window->focusWidget();
    auto shared = [focus](const QWidget *button) {
        int depth = 0;
        for (const QWidget *p = button->parentWidget(); p; p = p->parentWidget()) {
            if (focus && p->isAncestorOf(focus)) {
                for (const QWidget *q = p; q; q = q->parentWidget())
                    ++depth;
                break;
            }
        }
        return depth;
    };
    CommandButton *best = nullptr;
    int bestDepth = -1;
    for (CommandButton *b : window->findChildren<CommandButton *>()) {
        QString caption = b->Caption();
        caption.remove(u'&');
        if (caption.trimmed().compare(QLatin1String("Cancel"), Qt::CaseInsensitive) != 0)
            continue;
        if (!b->isVisibleTo(window) || !b->isEnabledTo(window) || b->window() != window)
            continue;
        const int depth = shared(b);
        if (depth > bestDepth) {
            best = b;
            bestDepth = depth;
        }
    }
    return best;
}

void Form::keyPressEvent(QKeyEvent *e)
{
    // Escape alone, or from the keypad, clicks the nearest Cancel button; otherwise the key goes
    // on to QWidget.
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (CommandButton *cancel = CancelButtonOf(this)) {
            e->accept();
            cancel->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void Form::closeEvent(QCloseEvent *e)
{
    // Closing through the window frame unloads the window, as the platform did.
    e->ignore();
    // If the unload handlers cancel, the window stays open.
    if (!m_unloading)
        RunHandler([this] { UnloadWithMode(this, vbFormControlMenu); });
}

// --- Loading and unloading --------------------------------------------------------------

namespace detail {

// A stale entry, or one for a window being unloaded, is erased so that a new instance can take its
// place.
Form *Registered(std::type_index type)
{
    auto &map = Registry().byType;
    auto it = map.find(type);
    if (it == map.end())
        return nullptr;
    if (it->second.isNull() || it->second->IsUnloading()) {
        map.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void Register(std::type_index type, Form *form) { Registry().byType[type] = form; }

} // namespace detail

void RunFormLoad(Form *f)
{
    // Form_Load and Loaded run once per window.
    if (f->m_loaded)
        return;
    f->m_loaded = true;
    f->Form_Load();
    emit f->Loaded();
}

// Null, or already unloading, counts as unloaded. Returns false when Form_QueryUnload or
// Form_Unload sets cancel, and nothing has changed then. m_unloading is set before anything else,
// so calls made from Unloading's listeners return at once.
bool UnloadWithMode(Form *f, int mode)
{
    if (!f || f->m_unloading)
        return true;
    int cancel = 0;
    f->Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    f->Form_Unload(cancel);
    if (cancel)
        return false;
    f->m_unloading = true;
    emit f->Unloading();
    Forget(f);
    f->hide();
    if (Registry().active.data() == f)
        Registry().active = nullptr;
    f->EndModalLoop();
    Discard(f);
    return true;
}

bool Unload(Form *f) { return UnloadWithMode(f, vbFormCode); }

// Returns the first match in the unordered map's order, which is unspecified when two windows
// share a name.
Form *FindForm(const QString &name)
{
    for (auto &[type, form] : Registry().byType) {
        if (form && !form->IsUnloading() && form->objectName() == name)
            return form.data();
    }
    return nullptr;
}

bool UnloadByName(const QString &name)
{
    Form *f = FindForm(name);
    // No window of that name counts as unloaded.
    return f ? Unload(f) : true;
}

QList<Form *> LoadedForms()
{
    QList<Form *> out;
    for (auto &[type, form] : Registry().byType) {
        if (form && !form->IsUnloading())
            out << form.data();
    }
    return out;
}

void UnloadAll()
{
    // LoadedForms returns a copy, so unloading, which erases map entries, does not disturb the
    // loop.
    for (Form *f : LoadedForms()) {
        if (!UnloadWithMode(f, vbAppTaskManager)) {
            // A window that refuses is discarded all the same: the program is ending.
            f->m_unloading = true;
            Forget(f);
            f->hide();
            f->EndModalLoop();
            Discard(f);
        }
    }
    Registry().active = nullptr;
}

// Runs no QueryUnload or Unload handler. A handler set through SetProgramEndHandler takes the
// place of QCoreApplication::exit.
void EndProgram(int exitCode)
{
    const QList<Form *> forms = LoadedForms();
    for (Form *f : forms) {
        f->hide();
        Forget(f);
        Discard(f);
    }
    Registry().active = nullptr;
    if (Registry().endHandler)
        Registry().endHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void SetProgramEndHandler(std::function<void(int)> handler) { Registry().endHandler = std::move(handler); }

void SetModalHook(std::function<void(Form &)> hook) { Registry().modalHook = std::move(hook); }

} // namespace vb
