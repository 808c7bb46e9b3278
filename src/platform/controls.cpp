/*
 * Wraps Qt widgets so they act like form controls driven by integer colour codes, key codes, twip
 * coordinates and numeric error codes. The colour, font, tag and index helpers keep their values
 * in palettes, fonts or dynamic widget properties, so a getter can return exactly what its setter
 * stored. ControlEvents is an event filter created once per widget by On(). It turns raw mouse,
 * key and focus events into MouseDown/Click/KeyPress-style signals and can swallow or retype keys.
 * The concrete controls forward their Qt signals as Click/Change through RunHandler, and most use
 * an m_filling flag so that fills done in code stay silent. Timer, image, picture-box and
 * bevelled-panel classes follow, the picture box drawing into an off-screen canvas that is painted
 * over its picture.
 */
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/spelling.h"
#include "platform/vberror.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace vb {

// --- Colours and fonts -------------------------------------------------------------------

QColor ToQColor(int color)
{
    // The colour is packed as 0x00BBGGRR, so 0x123456 gives red 0x56, green 0x34 and blue 0x12. A
    // negative value yields a default QColor, which leaves the choice of colour to the style.
    if (color < 0)
        return QColor(); // system colours: the style's own
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Packs the channels back through RGB and drops alpha, the reverse of ToQColor for non-negative
// values.
int FromQColor(const QColor &color) { return RGB(color.red(), color.green(), color.blue()); }

// Looks up one of 16 fixed palette colours. Out-of-range indexes are clamped, so -3 gives black
// and 20 gives white.
int QBColor(int index)
{
    static const int colors[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255)};
    return colors[std::clamp(index, 0, 15)];
}

// The raw value is kept as a property so that ForeColorOf returns it unchanged, negative system
// codes included, instead of a value read back from the palette. All three text roles are set so
// labels, edits and buttons all pick up the colour.
void SetForeColor(QWidget *w, int color)
{
    w->setProperty("vbForeColor", color);
    QPalette p = w->palette();
    const QColor c = ToQColor(color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
    w->update();
}

// Widgets never given a colour report their palette's window-text colour.
int ForeColorOf(const QWidget *w)
{
    const QVariant v = w->property("vbForeColor");
    return v.isValid() ? v.toInt() : FromQColor(w->palette().color(QPalette::WindowText));
}

// Auto-fill is switched on because without it many widgets would not paint the Window role, and
// the new colour would not show.
void SetBackColor(QWidget *w, int color)
{
    w->setProperty("vbBackColor", color);
    QPalette p = w->palette();
    const QColor c = ToQColor(color);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->update();
}

int BackColorOf(const QWidget *w)
{
    const QVariant v = w->property("vbBackColor");
    return v.isValid() ? v.toInt() : FromQColor(w->palette().color(QPalette::Window));
}

void SetFontBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}
bool FontBoldOf(const QWidget *w) { return w->font().bold(); }
void SetFontItalic(QWidget *w, bool italic)
{
    QFont f = w->font();
    f.setItalic(italic);
    w->setFont(f);
}
void SetFontName(QWidget *w, const QString &name)
{
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
}
QString FontNameOf(const QWidget *w) { return w->font().family(); }
// A size of zero or less leaves the point size as it is but still reapplies the font.
void SetFontSize(QWidget *w, double points)
{
    QFont f = w->font();
    if (points > 0)
        f.setPointSizeF(points);
    w->setFont(f);
}
double FontSizeOf(const QWidget *w) { return w->font().pointSizeF(); }

void SetTag(QWidget *w, const QString &tag) { w->setProperty("vbTag", tag); }
QString TagOf(const QWidget *w) { return w->property("vbTag").toString(); }

// Focus cannot go to a disabled or hidden widget, so that case goes to Raise with error 5 before
// the focus request.
void SetFocus(QWidget *w)
{
    if (!w->isEnabled() || !w->isVisible())
        Raise(5, QStringLiteral("Invalid procedure call or argument"));
    w->setFocus(Qt::OtherFocusReason);
}

// Returns -1 for a control that carries no vbIndex property, meaning it is not part of an indexed
// set.
int IndexOf(const QWidget *control)
{
    const QVariant v = control->property("vbIndex");
    return v.isValid() ? v.toInt() : -1;
}

// --- Events ---------------------------------------------------------------------------------

int VbKeyCode(int qtKey)
{
    // Qt's letter and digit key codes equal their capital ASCII codes, so these pass through
    // unchanged. Function keys are rebased, so Key_F3 gives vbKeyF1 + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // same codes as the capital letters
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    // Any other key keeps only its low 16 bits, so 0x01000024 becomes 0x24, and an unknown key (0)
    // stays 0.
    default: return qtKey & 0xFFFF;
    }
}

namespace {

// Folds Qt modifier flags into the Shift/Ctrl/Alt bit mask passed with key and mouse signals.
int ShiftOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= vbShiftMask;
    if (m & Qt::ControlModifier)
        s |= vbCtrlMask;
    if (m & Qt::AltModifier)
        s |= vbAltMask;
    return s;
}

// Maps the single button that changed. Buttons other than left, right and middle report 0.
int ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Unlike ButtonOf, this combines every button held during a move into one mask.
int ButtonsOf(Qt::MouseButtons b)
{
    int out = 0;
    if (b & Qt::LeftButton)
        out |= vbLeftButton;
    if (b & Qt::RightButton)
        out |= vbRightButton;
    if (b & Qt::MiddleButton)
        out |= vbMiddleButton;
    return out;
}

// The character code of a typed key (Windows-1252), 0 for keys that type nothing.
int AsciiOf(const QKeyEvent *k)
{
    // Enter, Backspace and Escape get fixed control codes whatever text the platform attaches. Tab
    // reports 0, so it never raises KeyPress.
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
    }
    const QString text = k->text();
    if (text.isEmpty())
        return 0;
    const ushort u = text[0].unicode();
    // Control characters already match their single-byte codes and skip encoding. A character
    // Windows-1252 cannot encode gives an empty result and so 0.
    if (u < 32)
        return u;
    const QByteArray b = EncodeCp1252(text.left(1));
    return b.isEmpty() ? 0 : static_cast<unsigned char>(b[0]);
}

} // namespace

// The filter is a child of the control, so it is destroyed with it. The object name lets On() find
// it again. Scroll areas also filter their viewport, because mouse events arrive there and not at
// the frame.
ControlEvents::ControlEvents(QWidget *control) : QObject(control), m_control(control)
{
    setObjectName(QStringLiteral("vbEvents"));
    control->installEventFilter(this);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        area->viewport()->installEventFilter(this);
}

// Every event is filtered inside RunHandler. The result is captured in a local variable so the
// lambda can report whether Qt should stop the event.
bool ControlEvents::eventFilter(QObject *watched, QEvent *e)
{
    bool handled = false;
    RunHandler([&] { handled = filterEvent(watched, e); });
    return handled;
}

bool ControlEvents::filterEvent(QObject *watched, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    // Events from a scroll area's viewport are converted into the control's own coordinates, so
    // every signal reports positions relative to the control.
    auto toControl = [&](const QPointF &p) { return w == m_control ? p : QPointF(w->mapTo(m_control, p.toPoint())); };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPointF p = toControl(m->position());
        // Only a left press arms a Click. A right or middle press clears the flag, so a left press
        // followed by a right press never clicks.
        m_pressed = m->button() == Qt::LeftButton;
        emit MouseDown(ButtonOf(m->button()), ShiftOf(m->modifiers()), float(p.x() * TwipsPerPixel),
                       float(p.y() * TwipsPerPixel));
        break;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPointF p = toControl(m->position());
        emit MouseMove(ButtonsOf(m->buttons()), ShiftOf(m->modifiers()), float(p.x() * TwipsPerPixel),
                       float(p.y() * TwipsPerPixel));
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPointF p = toControl(m->position());
        emit MouseUp(ButtonOf(m->button()), ShiftOf(m->modifiers()), float(p.x() * TwipsPerPixel),
                     float(p.y() * TwipsPerPixel));
        // A Click needs a left press and a left release on this control with the pointer still
        // inside it. Dragging off before releasing cancels the click.
        const bool click = m_pressed && m->button() == Qt::LeftButton && m_control->rect().contains(p.toPoint());
        m_pressed = false;
        if (click)
            emit Click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    case QEvent::KeyPress: {
        // The replacement key event sent below arrives here again. This guard lets it through to
        // the widget without firing KeyDown and KeyPress twice.
        if (m_retyping)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        int code = VbKeyCode(k->key());
        emit KeyDown(code, ShiftOf(k->modifiers()));
        // Keys with no code are swallowed once KeyDown has been reported.
        if (code == 0)
            return true;
        const int ascii = AsciiOf(k);
        // Keys that type nothing, and Ctrl or Alt chords, skip KeyPress and reach the widget
        // unchanged.
        if (ascii == 0 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        int changed = ascii;
        // changed is read back after the signal, so a handler that takes it by reference can set
        // it to 0 to cancel the key or to another code to replace it.
        emit KeyPress(changed);
        if (changed == 0)
            return true;
        // When enterToTab is set, Enter is turned into a Tab keystroke so focus moves to the next
        // field, and the original key is consumed.
        if (changed == 13 && enterToTab) {
            SendKeys(QStringLiteral("{TAB}"));
            return true;
        }
        if (changed != ascii) {
            // The handler typed another character in place of the key.
            const QString text = DecodeCp1252(QByteArray(1, char(changed)));
            // The new event carries key 0, only the Shift state and the replacement text. It is
            // sent synchronously to the same widget, and the original keystroke is eaten.
            QKeyEvent again(QEvent::KeyPress, 0, k->modifiers() & Qt::ShiftModifier, text);
            m_retyping = true;
            QApplication::sendEvent(watched, &again);
            m_retyping = false;
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(e);
        int code = VbKeyCode(k->key());
        emit KeyUp(code, ShiftOf(k->modifiers()));
        // Key-ups for keys without a code are swallowed, matching KeyPress.
        return code == 0;
    }
    case QEvent::FocusIn: {
        // Focus events from the viewport are ignored so a scroll area reports focus changes once.
        if (watched != m_control)
            break;
        auto *f = static_cast<QFocusEvent *>(e);
        // Changes caused by switching windows or opening a popup are not reported, so activating
        // another window or showing a menu fires neither GotFocus nor LostFocus.
        if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason)
            emit GotFocus();
        break;
    }
    case QEvent::FocusOut: {
        if (watched != m_control)
            break;
        auto *f = static_cast<QFocusEvent *>(e);
        if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason)
            emit LostFocus();
        break;
    }
    default:
        break;
    }
    return false;
}

ControlEvents *On(QWidget *control)
{
    // Looks only at direct children, so each control gets one filter, and repeated calls return
    // the same object and share its signals and flags.
    if (auto *ev = control->findChild<ControlEvents *>(QStringLiteral("vbEvents"), Qt::FindDirectChildrenOnly))
        return ev;
    return new ControlEvents(control);
}

void EnterMovesToNextField(QWidget *field) { On(field)->enterToTab = true; }

// Doubles each ampersand so data text shows literally instead of as a mnemonic: "R&D" becomes
// "R&&D".
QString DataCaption(const QString &data)
{
    QString caption = data;
    return caption.replace(u'&', QStringLiteral("&&"));
}

// --- Basic controls ----------------------------------------------------------------------

namespace {
void Name(QObject *o, const QString &name) { o->setObjectName(name); }
} // namespace

Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(caption, parent)
{
    Name(this, name);
    // Plain text format shows markup characters in a caption as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetAlignment(int alignment)
{
    // 1 aligns right, 2 centres, and any other value aligns left. Text always stays at the top.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

CommandButton::CommandButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    Name(this, name);
    // autoDefault is turned off, so a button does not become the dialog default just by having
    // focus. Enter is handled in keyPressEvent instead.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunHandler([this] { emit Click(); }); });
}

void CommandButton::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only a bare Enter clicks. The keypad flag is masked out so the keypad Enter key also counts,
    // while Shift or Ctrl+Enter go to the base class.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::SetPicture(const QPixmap &picture)
{
    QIcon icon(picture);
    // A drawn shape on a clear ground (the arrows) shows disabled as the classic grey shape with a
    // white edge, not a darker copy that reads as enabled.
    if (picture.hasAlphaChannel()) {
        QImage shape = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // SourceIn keeps the picture's alpha but replaces every colour, giving a flat silhouette
        // of the shape in one colour.
        const auto tinted = [&shape](const QColor &colour) {
            QImage out = shape;
            QPainter p(&out);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(out.rect(), colour);
            return out;
        };
        QPixmap disabled(picture.size());
        disabled.fill(Qt::transparent);
        QPainter p(&disabled);
        // The white silhouette is drawn one pixel down and right, then the grey one over it, which
        // leaves a white edge along the lower right.
        p.drawImage(1, 1, tinted(Qt::white));
        p.drawImage(0, 0, tinted(QColor(128, 128, 128)));
        p.end();
        icon.addPixmap(disabled, QIcon::Disabled);
    }
    setIcon(icon);
    // A null picture clears the icon but keeps the previous icon size.
    if (!picture.isNull())
        setIconSize(picture.size());
}

void CommandButton::SetValue(bool value)
{
    // Setting true runs the Click handlers. Setting false does nothing.
    if (value)
        emit Click();
}

TextBox::TextBox(QWidget *parent, const QString &name, const QString &text) : QLineEdit(text, parent)
{
    Name(this, name);
    // The length is capped at 32767 characters. Change is emitted for every text change, including
    // text set from code.
    setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this] { RunHandler([this] { emit Change(); }); });
}

void TextBox::SetText(const QString &text)
{
    CallWindowSystem([&] { setText(text); });
}
// With no selection the caret position is the start.
int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::SetSelStart(int start)
{
    // The selection is cleared first, so setting the start always leaves a selection length of 0.
    deselect();
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}
int TextBox::SelLength() const { return int(selectedText().size()); }
void TextBox::SetSelLength(int length)
{
    const int start = SelStart();
    // The length is clamped to what is left after the start: with "hello", start 2 and length 10,
    // the selection is 3 characters long.
    setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}
void TextBox::SetSelText(const QString &text) { insert(text); }

SpellText::SpellText(QWidget *parent, const QString &name, const QString &text) : QPlainTextEdit(text, parent)
{
    Name(this, name);
    m_spelling = new SpellHighlighter(document());
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Re-marking by the spelling highlighter fires textChanged without any text edit, so
        // Change is held back while it runs.
        if (!m_spelling->Remarking())
            RunHandler([this] { emit Change(); });
    });
}

void SpellText::SetSpellDictionaryPath(const QString &path)
{
    m_dictionary = path;
    m_spelling->SetCustomPath(path);
}

QMenu *SpellText::ContextMenuAt(int position)
{
    QMenu *menu = createStandardContextMenu();
    if (isReadOnly() || !SpellingAvailable())
        return menu;
    const QTextBlock block = document()->findBlock(position);
    const int inBlock = position - block.position();
    for (const WordSpan &w : WordsOf(block.text())) {
        // The word touching the position counts, including the spot just past its last letter. For
        // a block at 100 and a word at offset 4 with length 5, position 109 gives 9 = 4 + 5, which
        // matches.
        if (inBlock < w.start || inBlock > w.start + w.length)
            continue;
        const QString word = block.text().mid(w.start, w.length);
        // A known word ends the search and leaves the standard menu unchanged. So does a position
        // outside every word, once the loop runs out.
        if (IsWordKnown(word, m_dictionary))
            break;
        const int start = block.position() + w.start;
        const int length = w.length;
        // New entries go above the first standard action, or at the end when the menu is empty, so
        // suggestions sit at the top in the order they were found.
        QAction *first = menu->actions().value(0);
        auto add = [&](const QString &caption) {
            auto *a = new QAction(caption, menu);
            menu->insertAction(first, a);
            return a;
        };
        for (const QString &suggestion : SpellingSuggestions(word, 5)) {
            // Each suggestion replaces the word range captured when the menu was built.
            connect(add(suggestion), &QAction::triggered, this, [this, start, length, suggestion] {
                QTextCursor c(document());
                c.setPosition(start);
                c.setPosition(start + length, QTextCursor::KeepAnchor);
                c.insertText(suggestion);
            });
        }
        QAction *learn = add(QStringLiteral("Add to Dictionary"));
        // Without a custom dictionary path the word cannot be learned, so the entry is shown
        // disabled.
        learn->setEnabled(!m_dictionary.isEmpty());
        connect(learn, &QAction::triggered, this,
                Guarded([this, word] { AddToCustomDictionary(m_dictionary, word); }));
        menu->insertSeparator(first);
        break;
    }
    return menu;
}

void SpellText::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = ContextMenuAt(cursorForPosition(e->pos()).position());
    // The menu pops up without blocking and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void SpellText::SetText(const QString &text)
{
    QString t = text;
    // CRLF pairs become single newlines before loading.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    CallWindowSystem([&] { setPlainText(t); });
}

// SelStart is the start of the selection even when the anchor sits at its end.
int SpellText::SelStart() const { return textCursor().selectionStart(); }
void SpellText::SetSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(start, 0, int(toPlainText().size())));
    setTextCursor(c);
}
int SpellText::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}
void SpellText::SetSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    // The anchor moves to the selection start and the end is clamped between start and text
    // length, so a negative length gives an empty selection.
    c.setPosition(std::clamp(start + length, start, int(toPlainText().size())), QTextCursor::KeepAnchor);
    setTextCursor(c);
}
QString SpellText::SelText() const
{
    QString t = textCursor().selectedText();
    // QTextCursor reports line breaks as U+2029 paragraph separators. They are turned back into
    // newlines.
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    return t;
}
void SpellText::SetSelText(const QString &text) { textCursor().insertText(text); }

void SpellText::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The base class runs first, so the double-clicked word is already selected when DblClick
    // handlers run.
    QPlainTextEdit::mouseDoubleClickEvent(e);
    RunHandler([this] { emit DblClick(); });
}

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption) : QCheckBox(caption, parent)
{
    Name(this, name);
    // Click also fires when the state is changed from code, including through SetValue.
    connect(this, &QCheckBox::stateChanged, this, [this] { RunHandler([this] { emit Click(); }); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::SetValue(int value)
{
    // Tristate is switched on before a grey value is set and is never switched off here.
    if (value == vbGrayed)
        setTristate(true);
    CallWindowSystem([&] {
        setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    });
}

OptionButton::OptionButton(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(caption, parent)
{
    Name(this, name);
    // Only the button being turned on reports Click. The one switched off by exclusivity stays
    // silent.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunHandler([this] { emit Click(); });
    });
}

void OptionButton::SetValue(bool value)
{
    // Setting the current value does nothing and fires no event.
    if (value == isChecked())
        return;
    if (!value) {
        // An exclusive button cannot be cleared by itself.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    CallWindowSystem([this] { setChecked(true); });
}

Frame::Frame(QWidget *parent, const QString &name, const QString &caption) : QGroupBox(caption, parent)
{
    Name(this, name);
}

// --- Lists ------------------------------------------------------------------------------

ListBox::ListBox(QWidget *parent, const QString &name, int style) : QListWidget(parent), m_style(style)
{
    // Style 1 gives check-box items. m_filling silences Click and ItemCheck while items are added,
    // removed or cleared from code.
    Name(this, name);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_filling)
            RunHandler([this] { emit Click(); });
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { RunHandler([this] { emit DblClick(); }); });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // ItemCheck fires only for check-box lists and reports the row of the item whose check
        // state changed.
        if (!m_filling && m_style == 1)
            RunHandler([this, item] { emit ItemCheck(row(item)); });
    });
}

void ListBox::AddItem(const QString &text, int index)
{
    m_filling = true;
    auto *item = new QListWidgetItem(text);
    if (m_style == 1) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    int at = index;
    // Sorted lists ignore index and insert after all items that compare equal or lower without
    // case. With "apple" and "Banana", adding "banana" lands at 2.
    if (m_sorted) {
        at = 0;
        while (at < count() && QString::compare(this->item(at)->text(), text, Qt::CaseInsensitive) <= 0)
            ++at;
    } else if (at < 0 || at > count()) {
        at = count();
    }
    if (!m_sorted && index > count())
        Raise(5);
    insertItem(at, item);
    // m_newIndex records where the item was actually placed.
    m_newIndex = at;
    m_filling = false;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        Raise(5);
    // Removing the current row resets the current row to -1 quietly, without a Click.
    const bool wasCurrent = currentRow() == index;
    delete takeItem(index);
    if (wasCurrent) {
        m_filling = true;
        setCurrentRow(-1);
        m_filling = false;
    }
}

void ListBox::Clear()
{
    m_filling = true;
    clear();
    m_newIndex = -1;
    m_filling = false;
}

// Out-of-range reads give an empty string, and SetList ignores them.
QString ListBox::List(int index) const
{
    const QListWidgetItem *i = item(index);
    return i ? i->text() : QString();
}

void ListBox::SetList(int index, const QString &text)
{
    if (QListWidgetItem *i = item(index))
        i->setText(text);
}

void ListBox::SetListIndex(int index)
{
    // Valid indexes run from -1 to count - 1.
    if (index < -1 || index >= count())
        Raise(380, QStringLiteral("Invalid property value"));
    // Setting the row that is already current still fires Click.
    if (index == currentRow()) {
        emit Click();
        return;
    }
    // Clearing the choice is done quietly and then reported with exactly one Click.
    if (index == -1) {
        m_filling = true;
        setCurrentRow(-1);
        clearSelection();
        m_filling = false;
        emit Click();
        return;
    }
    // Any other row changes through currentRowChanged, whose connection fires the Click.
    CallWindowSystem([&] { setCurrentRow(index); });
}

// With no current row, List(-1) gives an empty string.
QString ListBox::Text() const { return List(currentRow()); }

int ListBox::ItemData(int index) const
{
    const QListWidgetItem *i = item(index);
    // Each item keeps its integer data in Qt::UserRole, and missing items read as 0.
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

void ListBox::SetItemData(int index, int value)
{
    if (QListWidgetItem *i = item(index))
        i->setData(Qt::UserRole, value);
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem *i = item(index);
    if (!i)
        return false;
    // For check-box lists, selected means checked, not highlighted.
    return m_style == 1 ? i->checkState() == Qt::Checked : i->isSelected();
}

void ListBox::SetSelected(int index, bool selected)
{
    QListWidgetItem *i = item(index);
    if (!i)
        Raise(381, QStringLiteral("Invalid property array index"));
    CallWindowSystem([&] {
        if (m_style == 1)
            i->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
        else
            i->setSelected(selected);
    });
}

int ListBox::SelCount() const
{
    int n = 0;
    for (int r = 0; r < count(); ++r)
        n += Selected(r) ? 1 : 0;
    return n;
}

void ListBox::SetMultiSelect(int mode)
{
    // 1 gives toggling multi-select, 2 extended shift/ctrl selection, and anything else single
    // selection.
    setSelectionMode(mode == 1 ? MultiSelection : mode == 2 ? ExtendedSelection : SingleSelection);
}

int ListBox::TopIndex() const
{
    // Reads the item just inside the top-left of the viewport. An empty or scrolled-blank list
    // reports 0.
    const QListWidgetItem *i = itemAt(2, 2);
    return i ? row(i) : 0;
}

void ListBox::SetTopIndex(int index)
{
    if (QListWidgetItem *i = item(index))
        scrollToItem(i, PositionAtTop);
}

Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                int height)
{
    auto *l = new Label(parent, name, caption);
    Move(l, left, top, width, height);
    return l;
}

CommandButton *NewButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                         int width, int height)
{
    auto *b = new CommandButton(parent, name, caption);
    Move(b, left, top, width, height);
    return b;
}

ComboBox::ComboBox(QWidget *parent, const QString &name, int style) : QComboBox(parent)
{
    Name(this, name);
    // Only style 0 is editable. NoInsert keeps typed text from being added as an item when Enter
    // is pressed.
    setEditable(style == 0);
    setInsertPolicy(NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_filling)
            RunHandler([this] { emit Click(); });
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        // Change fires only while the user is editing with focus, so edit text changed from code
        // is not reported here. SetText emits Change itself.
        if (!m_filling && lineEdit() && lineEdit()->hasFocus())
            RunHandler([this] { emit Change(); });
    });
}

void ComboBox::AddItem(const QString &text, int index)
{
    m_filling = true;
    // Inserting an item can change the edit text, so the user's text is saved and put back
    // afterwards.
    const QString keep = isEditable() ? currentText() : QString();
    int at = index;
    if (m_sorted) {
        at = 0;
        while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) <= 0)
            ++at;
    } else if (at < 0 || at > count()) {
        at = count();
    }
    const int before = currentIndex();
    insertItem(at, text);
    // Adding never chooses an item, as on the original platform.
    if (before < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
    if (isEditable())
        setEditText(keep);
    m_newIndex = at;
    m_filling = false;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        Raise(5);
    m_filling = true;
    removeItem(index);
    m_filling = false;
}

void ComboBox::Clear()
{
    m_filling = true;
    clear();
    if (isEditable())
        setEditText(QString());
    m_newIndex = -1;
    m_filling = false;
}

void ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        Raise(380, QStringLiteral("Invalid property value"));
    // Choosing the current item again fires Click, but re-choosing -1 fires nothing.
    if (index == currentIndex()) {
        if (index >= 0)
            emit Click();
        return;
    }
    CallWindowSystem([&] { setCurrentIndex(index); });
    // On an editable combo, choosing -1 also clears the typed text, without firing Change.
    if (index == -1 && isEditable()) {
        m_filling = true;
        setEditText(QString());
        m_filling = false;
    }
}

void ComboBox::SetText(const QString &text)
{
    if (isEditable()) {
        m_filling = true;
        // MatchFixedString matches without regard to case. An editable combo selects a matching
        // item if there is one, always shows the given text, and fires Change once.
        const int at = findText(text, Qt::MatchFixedString);
        if (at >= 0)
            setCurrentIndex(at);
        setEditText(text);
        m_filling = false;
        emit Change();
        return;
    }
    const int at = findText(text, Qt::MatchFixedString);
    // A read-only combo accepts only the text of an existing item and then selects it like
    // SetListIndex.
    if (at < 0)
        Raise(383, QStringLiteral("'Text' property is read-only"));
    SetListIndex(at);
}

// --- Timer --------------------------------------------------------------------------------

TimerControl::TimerControl(QObject *parent, const QString &name, int interval, bool enabled)
    : QObject(parent), m_interval(interval), m_enabled(enabled)
{
    // Update() is called at construction, so an enabled timer with a positive interval starts
    // running at once.
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, [this] { RunHandler([this] { emit Timer(); }); });
    Update();
}

void TimerControl::SetInterval(int ms)
{
    m_interval = ms;
    Update();
}

void TimerControl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Update();
}

void TimerControl::Update()
{
    // The timer is always stopped and restarted, so changing either setting restarts the
    // countdown. An interval of 0 or less, or disabled, leaves it stopped.
    m_timer.stop();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

// --- Pictures -----------------------------------------------------------------------------

QPixmap LoadPicture(const QString &path)
{
    // An empty path gives a null picture, which clears the picture of whatever control receives
    // it.
    if (path.isEmpty())
        return QPixmap();
    const QString resolved = ResolveExistingPath(NormalPath(path));
    if (!FileExists(resolved))
        Raise(errFileNotFound);
    QPixmap picture;
    // An existing file that Qt cannot decode reports error 481 instead of file-not-found.
    if (!picture.load(resolved))
        Raise(481, QStringLiteral("Invalid picture"));
    return picture;
}

Image::Image(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    Refresh();
}

void Image::SetStretch(bool stretch)
{
    m_stretch = stretch;
    Refresh();
}

void Image::SetBorderStyle(int style)
{
    // Both settings are reduced to 0 or 1, so any non-zero value means on.
    m_borderStyle = style == 0 ? 0 : 1;
    RefreshBorder();
}

void Image::SetAppearance(int appearance)
{
    m_appearance = appearance == 0 ? 0 : 1;
    RefreshBorder();
}

void Image::RefreshBorder()
{
    // No border gives no frame, flat appearance a one-pixel box, and 3-D appearance a sunken
    // panel.
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    // The frame changes contentsRect, so a stretched picture must be rescaled.
    Refresh();
}

void Image::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    // Only a stretched picture depends on the widget size.
    if (m_stretch)
        Refresh();
}

void Image::Refresh()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    // A stretched picture fills the inside of the border.
    const QSize inside = contentsRect().size();
    // Stretching ignores aspect ratio. A zero-size inside shows the picture unscaled.
    setPixmap(m_stretch && !inside.isEmpty() ? m_picture.scaled(inside, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                             : m_picture);
}

PictureBox::PictureBox(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
}

// The picture is the background layer. Line drawings go to m_canvas, which is painted over it.
void PictureBox::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::Cls()
{
    // Cls erases only the drawn canvas. The picture stays.
    if (!m_canvas.isNull())
        m_canvas.fill(Qt::transparent);
    update();
}

// A width or height of zero or less means the contents size in twips is used instead.
void PictureBox::SetScale(double width, double height)
{
    m_scaleWidth = width;
    m_scaleHeight = height;
}

double PictureBox::ScaleWidth() const { return m_scaleWidth > 0 ? m_scaleWidth : contentsRect().width() * TwipsPerPixel; }
double PictureBox::ScaleHeight() const
{
    return m_scaleHeight > 0 ? m_scaleHeight : contentsRect().height() * TwipsPerPixel;
}

QPointF PictureBox::ToPixels(double x, double y) const
{
    const QRect r = contentsRect();
    const double sw = ScaleWidth(), sh = ScaleHeight();
    // Converts scale units to pixels: with a 200-pixel-wide inside and ScaleWidth 100, x = 50 maps
    // to 100 pixels. Without a custom scale the units are twips.
    return QPointF(sw > 0 ? x * r.width() / sw : 0, sh > 0 ? y * r.height() / sh : 0);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int color, int box)
{
    const QSize inside = contentsRect().size();
    if (inside.isEmpty())
        return;
    // The canvas is created on first use and rebuilt when the inside size changes. Earlier drawing
    // is copied to the top-left, so shrinking crops it.
    if (m_canvas.size() != inside) {
        QImage fresh(inside, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent);
        if (!m_canvas.isNull()) {
            QPainter copy(&fresh);
            copy.drawImage(0, 0, m_canvas);
        }
        m_canvas = fresh;
    }
    // A negative colour means the control's foreground colour.
    const QColor c = ToQColor(color >= 0 ? color : ForeColorOf(this));
    QPainter p(&m_canvas);
    const QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
    if (box == LineOnly) {
        p.setPen(c);
        p.drawLine(a, b);
    } else {
        const QRectF rect = QRectF(a, b).normalized();
        if (box == LineBoxFilled)
            p.fillRect(rect, c);
        else {
            p.setPen(c);
            // The outline is pulled in by one pixel on the right and bottom, so it stays within
            // the box corners.
            p.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    update();
}

void PictureBox::DrawProgress(double fraction, int color)
{
    // Fills a box from the left edge to the clamped fraction of the width: 0.25 of a 4000-unit
    // width fills to x = 1000.
    Line(0, 0, ScaleWidth() * std::clamp(fraction, 0.0, 1.0), ScaleHeight(), color, LineBoxFilled);
}

// grab renders the whole widget, frame included, with picture and drawings as currently painted.
QImage PictureBox::Snapshot() const { return const_cast<PictureBox *>(this)->grab().toImage(); }

void PictureBox::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect r = contentsRect();
    // The picture and then the canvas are drawn unscaled at the inside's top-left corner, so
    // drawings cover the picture.
    if (!m_picture.isNull())
        p.drawPixmap(r.topLeft(), m_picture);
    if (!m_canvas.isNull())
        p.drawImage(r.topLeft(), m_canvas);
}

void PictureBox::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    update();
}

// --- 3-D panel --------------------------------------------------------------------------

Panel3D::Panel3D(QWidget *parent, const QString &name, const QString &caption)
    : QFrame(parent), m_caption(caption)
{
    Name(this, name);
    setAutoFillBackground(true);
}

void Panel3D::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void Panel3D::SetAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::SetBevelOuter(int bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel3D::SetBevelInner(int bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel3D::SetBevelWidth(int pixels)
{
    // Negative widths are treated as 0, which draws no bevel rings.
    m_bevelWidth = std::max(0, pixels);
    update();
}

void Panel3D::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // The rectangle is shrunk by one pixel on the right and bottom so the outer lines fall inside
    // the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    auto bevel = [&](int kind) {
        // Kind 0 draws nothing. Kind 2 is raised, with light at top-left and dark at bottom-right.
        // Any other kind is inset.
        if (kind == 0)
            return;
        for (int i = 0; i < m_bevelWidth; ++i) {
            const QColor tl = kind == 2 ? light : dark;
            const QColor br = kind == 2 ? dark : light;
            p.setPen(tl);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(br);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            // Each ring moves one pixel inward, so a width of 3 draws three nested outlines.
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(m_bevelOuter);
    if (m_bevelInner != 0) {
        // A one-pixel gap separates the outer bevel from the inner bevel.
        r.adjust(1, 1, -1, -1);
        bevel(m_bevelInner);
    }
    if (m_caption.isEmpty())
        return;
    Qt::Alignment h = Qt::AlignHCenter;
    Qt::Alignment v = Qt::AlignVCenter;
    // The alignment code packs horizontal position as value / 3 and vertical as value % 3. For
    // example, 4 gives right and centred, and 7 gives centred both ways.
    switch (m_alignment / 3) {
    case 0: h = Qt::AlignLeft; break;
    case 1: h = Qt::AlignRight; break;
    default: h = Qt::AlignHCenter; break;
    }
    switch (m_alignment % 3) {
    case 0: v = Qt::AlignTop; break;
    case 2: v = Qt::AlignBottom; break;
    default: v = Qt::AlignVCenter; break;
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    // The caption wraps inside whatever remains after the bevels, with a margin of 2 pixels on the
    // sides and 1 at the top and bottom.
    p.drawText(r.adjusted(2, 1, -2, -1), int(h | v | Qt::TextWordWrap), m_caption);
}

} // namespace vb
