#pragma once
// Controls with the properties and events of the original platform, over Qt widgets.
//
// Every control is a Qt widget whose objectName is its name ("cmdBackUp"), so windows and tests
// find it by name. Events common to all controls (mouse down and up, keys, focus, drop) come from
// On(control); the events that belong to one kind (Click of a button, Change of a text box) are
// signals of the control itself. Positions and sizes are in twips (forms.h).
//
// Events fire as on the original platform: setting a check box's or option button's Value, or a
// list's ListIndex, from code fires Click like a user's click; setting a text box's Text fires
// Change.
#include "platform/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class QMenu;

namespace vb {

class SpellHighlighter;

// --- Colours and fonts -----------------------------------------------------------------------

// The platform's colour numbers: red + green × 256 + blue × 65536.
constexpr int RGB(int red, int green, int blue) { return red + green * 256 + blue * 65536; }
QColor ToQColor(int color);
int FromQColor(const QColor &color);
// The 16 basic colours (0 black .. 15 bright white).
int QBColor(int index);
constexpr int vbBlack = 0;
constexpr int vbRed = 255;
constexpr int vbGreen = 65280;
constexpr int vbYellow = 65535;
constexpr int vbBlue = 16711680;
constexpr int vbMagenta = 16711935;
constexpr int vbCyan = 16776960;
constexpr int vbWhite = 16777215;

void SetForeColor(QWidget *w, int color);
int ForeColorOf(const QWidget *w);
void SetBackColor(QWidget *w, int color);
int BackColorOf(const QWidget *w);
void SetFontBold(QWidget *w, bool bold);
bool FontBoldOf(const QWidget *w);
void SetFontItalic(QWidget *w, bool italic);
void SetFontName(QWidget *w, const QString &name);
QString FontNameOf(const QWidget *w);
void SetFontSize(QWidget *w, double points);
double FontSizeOf(const QWidget *w);

// A control's Tag (free text) and tool tip.
void SetTag(QWidget *w, const QString &tag);
QString TagOf(const QWidget *w);

// Gives the focus to a control (SetFocus).
void SetFocus(QWidget *w);

// --- Events common to all controls ------------------------------------------------------

// Mouse buttons and shift states of mouse and key events.
enum MouseButtonKind : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftKind : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Key codes of KeyDown and KeyUp (letters and digits are their capital character codes).
enum KeyCodeKind : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
};
int VbKeyCode(int qtKey);

class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QWidget *control);
    QWidget *control() const { return m_control; }

    // Enter in the control is swallowed and moves the focus on, after the KeyPress handlers.
    bool enterToTab = false;

signals:
    // X and Y in twips from the control's top left corner.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // A press and release of the left button over a control that has no Click of its own
    // (labels, panels, pictures, images).
    void Click();
    void DblClick();
    // KeyCode set to 0 swallows the key.
    void KeyDown(int &KeyCode, int Shift);
    void KeyUp(int &KeyCode, int Shift);
    // KeyAscii set to 0 swallows the character; set to another code types that character.
    void KeyPress(int &KeyAscii);
    void GotFocus();
    void LostFocus();
    // A dragged control (Source) dropped here at X, Y twips.
    void DragDrop(QWidget *Source, float X, float Y);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool filterEvent(QObject *watched, QEvent *e);
    QWidget *m_control;
    bool m_pressed = false;
    bool m_retyping = false;
};

// The events of a control (created on first use).
ControlEvents *On(QWidget *control);
// Enter in the field moves the focus to the next field (after its KeyPress handlers).
void EnterMovesToNextField(QWidget *field);

// Text from data (a name, a category, a file name) for a caption that reads "&" as the mark of
// its keyboard key (frames, buttons, option buttons, check boxes): each "&" shows as itself.
// Labels show their captions as plain text and need no such care.
QString DataCaption(const QString &data);

// --- Basic controls ----------------------------------------------------------------------

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // 0 left, 1 right, 2 centre.
    void SetAlignment(int alignment);
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    void SetPicture(const QPixmap &picture);
    // Value = True clicks the button from code.
    void SetValue(bool value);
signals:
    void Click();

protected:
    // Enter on the focused button presses it, as the space bar does.
    void keyPressEvent(QKeyEvent *e) override;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget *parent, const QString &name, const QString &text = QString());
    QString Text() const { return text(); }
    void SetText(const QString &text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString &text);
    void SetLocked(bool locked) { setReadOnly(locked); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
    void SetPasswordChar(const QString &c) { setEchoMode(c.isEmpty() ? Normal : Password); }
signals:
    // The text changed, by typing or from code.
    void Change();
};

// A label or a button of that name and caption, placed at a position in twips: the common way
// windows build their static controls.
Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                int height);
CommandButton *NewButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                         int width, int height);

// A multi-line text box. It stands also for the spell-checking text box: spelling is checked by
// the word processor round trip of the comment screens, the box itself keeps the properties.
class SpellText : public QPlainTextEdit {
    Q_OBJECT
public:
    SpellText(QWidget *parent, const QString &name, const QString &text = QString());
    QString Text() const { return toPlainText(); }
    void SetText(const QString &text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString &text);
    void SetLocked(bool locked) { setReadOnly(locked); }
    // Words that neither the system's dictionary nor the custom one (one word a line, read when
    // set) knows are underlined in red.
    QString SpellDictionaryPath() const { return m_dictionary; }
    void SetSpellDictionaryPath(const QString &path);
    // The context menu for a place in the text: for an unknown word there, up to five
    // suggestions and "Add to Dictionary"; then the usual editing commands. The caller owns it.
    QMenu *ContextMenuAt(int position);
signals:
    void Change();
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    QString m_dictionary;
    SpellHighlighter *m_spelling = nullptr;
};
using MultiLineTextBox = SpellText;

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    int Value() const;
    // Fires Click when the value changes.
    void SetValue(int value);
signals:
    void Click();
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // True selects it (the others of its container clear) and fires Click.
    void SetValue(bool value);
signals:
    void Click();
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return title(); }
    void SetCaption(const QString &caption) { setTitle(caption); }
};

// List box. Style 1 gives a check box per row, whose state is Selected(i).
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget *parent, const QString &name, int style = 0);
    void AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void SetList(int index, const QString &text);
    int ListIndex() const { return currentRow(); }
    // Fires Click when the index changes (-1: nothing selected).
    void SetListIndex(int index);
    QString Text() const;
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    int NewIndex() const { return m_newIndex; }
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    // 0 none, 1 simple, 2 extended.
    void SetMultiSelect(int mode);
    int TopIndex() const;
    void SetTopIndex(int index);
    void SetSorted(bool sorted) { m_sorted = sorted; }
signals:
    void Click();
    void DblClick();
    void ItemCheck(int Item);

private:
    int m_style;
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_filling = false;
};

// Combo box. Style 0 lets the user type, style 2 offers the list only.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget *parent, const QString &name, int style = 0);
    void AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString &text);
    int ItemData(int index) const { return itemData(index).toInt(); }
    void SetItemData(int index, int value) { setItemData(index, value); }
    int NewIndex() const { return m_newIndex; }
    void SetSorted(bool sorted) { m_sorted = sorted; }
signals:
    // An item was chosen (by the user or from code).
    void Click();
    // The user typed in the edit part.
    void Change();

private:
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_filling = false;
};

// The timer: fires Timer every Interval milliseconds while Enabled and Interval > 0.
class TimerControl : public QObject {
    Q_OBJECT
public:
    TimerControl(QObject *parent, const QString &name, int interval = 0, bool enabled = true);
    int Interval() const { return m_interval; }
    void SetInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_timer.isActive(); }
    // Fires the event now (tests).
    void Fire() { emit Timer(); }
signals:
    void Timer();

private:
    void Update();
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

// --- Pictures ------------------------------------------------------------------------------

// Loads a picture file (JPEG, BMP, PNG, GIF, ICO); an empty path gives no picture. A missing file
// raises 53, a file that is no picture raises 481.
QPixmap LoadPicture(const QString &path = QString());

// Image control: shows a picture, at its own size or stretched to the control.
class Image : public QLabel {
    Q_OBJECT
public:
    Image(QWidget *parent, const QString &name);
    QPixmap Picture() const { return m_picture; }
    void SetPicture(const QPixmap &picture);
    void SetStretch(bool stretch);
    // 0 no border, 1 a single line.
    void SetBorderStyle(int style);
    int BorderStyle() const { return m_borderStyle; }
    // 0 flat, 1 sunken (3-D); the look of the border.
    void SetAppearance(int appearance);
    int Appearance() const { return m_appearance; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Refresh();
    void RefreshBorder();
    QPixmap m_picture;
    bool m_stretch = false;
    int m_borderStyle = 0;
    int m_appearance = 1;
};

enum LineBoxKind : int { LineOnly = 0, LineBox = 1, LineBoxFilled = 2 };

// Picture box: a picture and a drawing surface that keeps what is drawn (AutoRedraw). Drawing
// coordinates are in the box's scale: twips unless SetScale gives its width and height in units.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(QWidget *parent, const QString &name);
    QPixmap Picture() const { return m_picture; }
    void SetPicture(const QPixmap &picture);
    // Erases what was drawn (the picture stays).
    void Cls();
    // The scale: ScaleWidth × ScaleHeight units across the inside of the box.
    void SetScale(double width, double height);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // A line, a box (B) or a filled box (BF) in the given colour (-1: ForeColor).
    void Line(double x1, double y1, double x2, double y2, int color = -1, int box = LineOnly);
    // The progress bar: a filled bar from the left edge, fraction (0..1) of the width, the whole
    // height, in the fill colour.
    void DrawProgress(double fraction, int color = -1);
    // What is shown (picture and drawing), for tests and printing.
    QImage Snapshot() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QPointF ToPixels(double x, double y) const;
    QPixmap m_picture;
    QImage m_canvas;
    double m_scaleWidth = 0; // 0: twips
    double m_scaleHeight = 0;
};

// --- 3-D controls --------------------------------------------------------------------------

// Panel with a caption and a bevel; other controls sit on it.
class Panel3D : public QFrame {
    Q_OBJECT
public:
    Panel3D(QWidget *parent, const QString &name, const QString &caption = QString());
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    // 0-2 left (top, middle, bottom), 3-5 right, 6-8 centre; the default 7 is centred in the
    // middle.
    void SetAlignment(int alignment);
    // 0 none, 1 inset, 2 raised.
    void SetBevelOuter(int bevel);
    void SetBevelInner(int bevel);
    void SetBevelWidth(int pixels);
    int BevelOuter() const { return m_bevelOuter; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_caption;
    int m_alignment = 7;
    int m_bevelOuter = 2;
    int m_bevelInner = 0;
    int m_bevelWidth = 1;
};

class Frame3D : public Frame {
    Q_OBJECT
public:
    using Frame::Frame;
};

class Check3D : public CheckBox {
    Q_OBJECT
public:
    using CheckBox::CheckBox;
};

class Option3D : public OptionButton {
    Q_OBJECT
public:
    using OptionButton::OptionButton;
};

class Command3D : public CommandButton {
    Q_OBJECT
public:
    using CommandButton::CommandButton;
};

// --- Control arrays ---------------------------------------------------------------------

// Controls that share one name and are told apart by Index (optEVMode(0), optEVMode(1), ...).
// Each element's objectName is name + "(" + index + ")"; its index is the property "vbIndex".
int IndexOf(const QWidget *control);

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name = QString()) : m_name(std::move(name)) {}
    // Adds element index (created by the caller with any name; it is renamed).
    T *Add(int index, T *control)
    {
        control->setObjectName(m_name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
        control->setProperty("vbIndex", index);
        m_items.insert(index, control);
        return control;
    }
    T *operator()(int index) const { return m_items.value(index, nullptr); }
    T *operator[](int index) const { return m_items.value(index, nullptr); }
    bool Exists(int index) const { return m_items.contains(index); }
    int LBound() const { return m_items.isEmpty() ? 0 : m_items.firstKey(); }
    int UBound() const { return m_items.isEmpty() ? -1 : m_items.lastKey(); }
    int Count() const { return int(m_items.size()); }
    QList<int> Indexes() const { return m_items.keys(); }
    const QString &Name() const { return m_name; }
    // Calls f(index, control) for each element in index order.
    template <class F>
    void ForEach(F f) const
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            f(it.key(), it.value());
    }

private:
    QString m_name;
    QMap<int, T *> m_items;
};

} // namespace vb
