// SPDX-License-Identifier: MIT
// The run-time operations the program is written against: integer panel
// handles, controls named by id, rings, trees, text boxes, popups and the
// event loop, over Qt Widgets.  Callers never see a QWidget; the panel
// definitions come from Qt Designer files loaded at run time.
//
// Results follow one rule: 0 (or a count/handle) on success, a negative
// code when the panel, control, item index or value does not exist.  A
// failed call changes nothing and is reported on the log (so callers need
// not look at the code); a result the caller has to look at (a handle, an
// answer) is [[nodiscard]].
#pragma once

#include <functional>
#include <string>

namespace shell::runtime {

// Events delivered to callbacks.
constexpr int EVENT_COMMIT = 1;
constexpr int EVENT_IDLE = 10;
constexpr int EVENT_TIMER_TICK = 15;
constexpr int EVENT_ACTIVE_TAB_CHANGE = 26;

// The callback form of every control, page and the main callback.
using CtrlCallback = int (*)(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// Error results.
constexpr int UIE_BAD_PANEL = -4;
constexpr int UIE_BAD_CONTROL = -5;
constexpr int UIE_BAD_INDEX = -6;
constexpr int UIE_BAD_VALUE = -7;
constexpr int UIE_FILE = -8;     // resource file missing or unreadable
constexpr int UIE_NO_PANEL = -9; // the file holds no such panel

// Colours are 0xRRGGBB; transparent is a value of its own.  Black as a text
// or label colour is the desktop's normal text colour (light on a dark
// theme), drawn dimmed on a dimmed control.
constexpr int VAL_BLACK = 0x000000;
constexpr int VAL_WHITE = 0xFFFFFF;
constexpr int VAL_RED = 0xFF0000;
constexpr int VAL_BLUE = 0x0000FF;
constexpr int VAL_DK_RED = 0x800000;
constexpr int VAL_TRANSPARENT = 0x1000000;

constexpr int VAL_DEFAULT_CURSOR = 0;
constexpr int VAL_HOUR_GLASS_CURSOR = 1;

enum Attribute {
    ATTR_DIMMED, // controls, tab pages: 1 = greyed out, no input
    ATTR_VISIBLE,
    ATTR_TOP,
    ATTR_LEFT,
    ATTR_WIDTH,
    ATTR_HEIGHT,
    ATTR_TEXT_COLOR,
    ATTR_TEXT_BGCOLOR,
    // tree items
    ATTR_LABEL_COLOR,
    ATTR_LABEL_BGCOLOR,
    ATTR_SELECTED, // the tree's selected mark (one marked item per tree)
    // numerics: 1 while the value the program last put in lay beyond the
    // control's limits (it shows the nearest limit); the user's edit clears it
    ATTR_VALUE_CLIPPED,
    // timers
    ATTR_ENABLED, // 1 = ticking
    // panels made by code
    ATTR_BACKCOLOR,
    ATTR_TITLEBAR_VISIBLE,
    ATTR_SIZABLE,
    ATTR_MOVABLE,
    // 1 = a child panel spans its parent as the parent is resized, with its
    // left margin on the right too (for good: 0 afterwards is refused)
    ATTR_SPANS_PARENT,
    // labels: 1 = screen readers speak each new text (the status line)
    ATTR_ANNOUNCED,
    // dialogs shown by InstallPopup: the button Enter or Escape presses
    ATTR_ENTER_CONTROL,
    ATTR_ESCAPE_CONTROL,
};

// Control styles that code can make.
enum ControlStyle { CTRL_TEXT_MSG };

// The application's own font, the one every label uses by default.
constexpr const char *VAL_APP_META_FONT = "NIAppMetaFont";

// ---- panels -------------------------------------------------------------
// Loads the panel `panelId` (MAIN_PANEL, PASSWORD_PANEL ...) from the Qt
// Designer file `fileName`, searched beside the executable and in the
// installed data folder.  Every load gives a fresh copy.  Negative when the
// file or the panel is missing.  parent 0: a top-level panel.
[[nodiscard]] int LoadPanel(int parent, const char *fileName, int panelId);
int DisplayPanel(int panel);
int DiscardPanel(int panel);
// Shows a loaded top-level panel as a modal dialog; returns at once.
int InstallPopup(int panel);
int GetPanelAttribute(int panel, Attribute attr, int *value);
int SetPanelAttribute(int panel, Attribute attr, int value);

// Calls `fn` with the full path when the user drops one local file whose
// name ends in `extension` (any case) on the panel; the drag is refused for
// anything else, and the file is always copied, never moved.  `fn` runs as a
// callback, after the drop has completed.
int SetFileDropCallback(int panel, const std::string &extension, std::function<void(const std::string &path)> fn);

// A child panel inside `parent`, at a place and size in pixels.  Child
// panels have no title bar and cannot be sized or moved by the user.
[[nodiscard]] int NewPanel(int parent, const std::string &title, int top, int left, int height, int width);
// A control made by code on `panel`; `name` is its automation name (object
// name and accessible description).  Returns its control id.
[[nodiscard]] int NewCtrl(int panel, ControlStyle style, const std::string &name, const std::string &label, int top,
                          int left);
// The pixel size `text` takes in `font` (height or width may be null).
int GetTextDisplaySize(const std::string &text, const std::string &font, int *height, int *width);
int SetCtrlFont(int panel, int control, const std::string &font);

// ---- tab pages: each page is a panel with its own handle ----------------
int GetPanelHandleFromTabPage(int panel, int tabControl, int index, int *pageHandle);
int GetActiveTabPage(int panel, int tabControl, int *index);
int SetActiveTabPage(int panel, int tabControl, int index);
int SetTabPageAttribute(int panel, int tabControl, int index, Attribute attr, int value);
int GetTabPageAttribute(int panel, int tabControl, int index, Attribute attr, int *value);

// ---- control values -----------------------------------------------------
// Values travel in the control's own type: numerics as float/double/int,
// rings as their items' integer values, check boxes as 0/1, text as text.
int GetCtrlVal(int panel, int control, int *value);
int GetCtrlVal(int panel, int control, unsigned char *value);
int GetCtrlVal(int panel, int control, float *value);
int GetCtrlVal(int panel, int control, double *value);
int GetCtrlVal(int panel, int control, std::string *value);
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, const std::string &value);
int SetCtrlVal(int panel, int control, const char *value);

// Rings: the chosen item.  Trees: the active item (flat index).
int GetCtrlIndex(int panel, int control, int *index);
int SetCtrlIndex(int panel, int control, int index);

int SetCtrlAttribute(int panel, int control, Attribute attr, int value);
int GetCtrlAttribute(int panel, int control, Attribute attr, int *value);

// ---- list items of rings and trees --------------------------------------
// index -1 appends.  Trees take new items at top level.
int InsertListItem(int panel, int control, int index, const std::string &label, int value);
// count -1 deletes from index to the end.
int DeleteListItem(int panel, int control, int index, int count);
int GetNumListItems(int panel, int control, int *count);
int GetLabelFromIndex(int panel, int control, int index, std::string *label);
int GetValueFromIndex(int panel, int control, int index, int *value);
// Calls `fn` with the ring's panel and id and `callbackData` just before the
// user opens the ring's list (to refresh it).
using ListOpenCallback = void (*)(int panel, int control, void *callbackData);
int SetListOpenCallback(int panel, int control, ListOpenCallback fn, void *callbackData);

// ---- tree items: flat indexes in display order --------------------------
int GetTreeItemTag(int panel, int control, int index, std::string *tag);
int GetTreeItemFromTag(int panel, int control, const std::string &tag, int *index);
int GetTreeItemParent(int panel, int control, int index, int *parent); // -1 at top level
int GetTreeItemAttribute(int panel, int control, int index, Attribute attr, int *value);
int SetTreeItemAttribute(int panel, int control, int index, Attribute attr, int value);
int SetActiveTreeItem(int panel, int control, int index);

// ---- text boxes ---------------------------------------------------------
int ResetTextBox(int panel, int control, const std::string &text);
int InsertTextBoxLine(int panel, int control, int index, const std::string &text); // -1: at the end
int GetNumTextBoxLines(int panel, int control, int *count);
int GetTextBoxLine(int panel, int control, int index, std::string *text);

// ---- popups -------------------------------------------------------------
// Both modal.  ConfirmPopup gives 1 for yes, 0 for no.
int MessagePopup(const std::string &title, const std::string &message);
[[nodiscard]] int ConfirmPopup(const std::string &title, const std::string &message);

// The file dialog: 0 nothing chosen, 1 an existing file, 2 a new file name.
constexpr int VAL_NO_FILE_SELECTED = 0;
constexpr int VAL_EXISTING_FILE_SELECTED = 1;
constexpr int VAL_NEW_FILE_SELECTED = 2;
// Offers files ending in `extension` (".qsf"), starting in `directory` (the
// current folder when empty); a save dialog (`forSaving`) also takes a new
// name, to which the extension is added when it lacks it, and asks before
// it replaces an existing file.  The full path goes to *path.
[[nodiscard]] int FileSelectPopup(const std::string &extension, const std::string &title, bool forSaving,
                                  std::string *path, const std::string &directory = {});

// The one seam every popup goes through.  A responder installed here gets
// each popup instead of the screen and gives its answer (tests use it); for
// a file dialog it also puts the chosen path into *call.path.
struct PopupCall {
    enum Kind { Message, Confirm, FileSelect } kind;
    std::string title;
    std::string message; // for a file dialog: the extension offered
    std::string *path = nullptr;
    bool forSaving = false;
    std::string directory; // a file dialog's starting folder
};
using PopupResponder = std::function<int(const PopupCall &)>;
void SetPopupResponder(PopupResponder responder);
// Popups are centred over this panel (the main window) while it is shown.
void SetPopupOwner(int panel);

// ---- event loop ---------------------------------------------------------
int RunUserInterface();
int QuitUserInterface(int code);
int ProcessSystemEvents();
// Paints now what is waiting to be painted, and nothing else: no input,
// no timers.  A text just set is on the screen when this returns.
int ProcessDrawEvents();
// mode 0 stops user input to all controls of the panel (control -1) or to
// one control, mode 1 gives it back; values and dimming are left alone.
// Locks nest: an operation that locks a panel already locked by its caller
// does not free it for the caller when it ends.
int SetInputMode(int panel, int control, int mode);
// 0 when user input to the panel (control -1) or the control is switched
// off, by a lock on it or on its panel; else 1.
int GetInputMode(int panel, int control, int *mode);
int SetMouseCursor(int cursor);
// The program's main callback; with idle events on it gets EVENT_IDLE at
// most every SetIdleEventRate milliseconds, and only while no callback is
// running (so the banner stands still during an exchange).
int InstallMainCallback(CtrlCallback callback, void *callbackData, int idleEvents);
int SetIdleEventRate(int milliseconds);
// Runs `fn` once the event loop runs and no callback is running, as a
// callback would run.
void PostDeferredCall(std::function<void()> fn);

// ---- utility ------------------------------------------------------------
// Returns after `seconds`.  Meanwhile the window keeps painting and
// answering the window system, user input is dropped (never delivered
// later) and no callback starts (see WaitLoop.h).
void Delay(double seconds);
void CVI_Beep();

// ---- what the program registers at start-up -----------------------------
// The layer knows no program names.  Before loading a panel the program
// registers the object name of each of its control ids, the function of
// each callback name its panel files use, and how to find those files.
// Registering again replaces the earlier list.
struct ControlName {
    int id;           // 1 to FIRST_DYNAMIC_CONTROL - 1
    const char *name; // the widget's object name in the panel files
};
void RegisterControls(const ControlName *controls, int count);

struct CallbackName {
    const char *name; // as a widget's "callback" property gives it
    CtrlCallback function;
};
// Every callback is given `callbackData` (the program's state) when it runs.
void RegisterCallbacks(const CallbackName *callbacks, int count, void *callbackData = nullptr);

// The full path of a panel file, or empty when it is nowhere to be found.
// Without a finder, the name is taken as a path.
using FileFinder = std::string (*)(const char *fileName);
void SetFileFinder(FileFinder finder);

// What a screen reader says of a control, keyed by its control name: `name`
// for one with no text or label of its own (nullptr: its own text or its
// label's), and `description`.  Both are translation sources of `context`.
// With QUILLSPAN_AUTOMATION_IDS=1 in the environment the description is the
// control name instead, for tools that drive the window by name.  Panels
// loaded later get the words.
struct ControlWords {
    const char *control;
    const char *name;
    const char *description;
};
void RegisterControlWords(const char *context, const ControlWords *words, int count);

// Each text an announcing label (ATTR_ANNOUNCED) is given goes to screen
// readers, and to this watcher too (tests see what a screen reader would).
using AnnouncementWatcher = std::function<void(const std::string &text)>;
void SetAnnouncementWatcher(AnnouncementWatcher watcher);

// A key sequence ("Ctrl+O", "F5") anywhere in the control's window shows the
// page the control is on, then does what a click on it does; for a tab page
// it shows the page.  Held back during an operation as a click is.
int SetCtrlShortcut(int panel, int control, const std::string &keys);

// Control ids made at run time by code (NewCtrl) start here.
constexpr int FIRST_DYNAMIC_CONTROL = 1000;

// The function registered for a callback name; nullptr if unknown.
CtrlCallback LookupCallback(const std::string &name);
// What RegisterCallbacks was given for the callbacks.
void *CallbackData();

// The panel or page a control lives on, for tests and tools that address
// the window by automation id; 0 if the control is not on a loaded panel.
int PanelOfControl(int control);

} // namespace shell::runtime
