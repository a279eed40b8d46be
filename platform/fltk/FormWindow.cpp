// A form on FLTK and X11: the FLTK window with the menu bar, the client surface below it,
// the desktop's scale it is drawn at, what window managers read of our windows (names,
// hints, frame), and the input that arrives while a menu is closing.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/filename.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include "platform/Screen.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"

namespace {

// In the desktop's logical pixels, as is FLTK's text size. FLTK 1.3 scales nothing itself, so
// the form gives the bar, its titles and its menus' items as many device pixels as its scale.
constexpr int kMenuBarHeight = 25;

// The FLTK window behind a form: hands its events to the form's handlers.
class FormWindow : public Fl_Window {
public:
  FormWindow(TForm& form, int width, int height) : Fl_Window(width, height), form_(form) {
    color(FL_WHITE);
    end();
    callback(OnClose, &form);
  }

  int handle(int event) override {
    if (event == FL_KEYBOARD && Typed()) return 1;
    return Fl_Window::handle(event);
  }

  void resize(int x, int y, int width, int height) override {
    const bool sized = width != w() || height != h();
    Fl_Window::resize(x, y, width, height);
    if (sized) {
      form_.Platform().PlaceSurface();
      form_.Resized();
    }
  }

  void show() override {
    if (shown()) {
      Fl_Window::show();
    } else {
      ServerGrab grab(PlatformDisplay());
      Fl_Window::show();
      RenameShownWindow(*this);
      MarkPositionChosenByProgram(*this);
    }
    form_.Platform().Surface().SetHost(fl_xid(this));
  }

  void draw() override {
    Fl_Window::draw();
    // Without a surface of its own the client area is part of this window.
    if (!form_.Platform().Surface().HasConfig()) form_.Paint();
  }

private:
  TForm& form_;

  // Hands every typed character to the form as its 8-bit code. Alt combinations are
  // left to the menu bar's mnemonics.
  bool Typed() {
    if (Fl::event_state() & (FL_ALT | FL_META)) return false;
    const char* text = Fl::event_text();
    const int length = Fl::event_length();
    if (length <= 0) return false;
    for (const char *p = text, *end = text + length; p < end;) {
      int used = 0;
      const unsigned code = fl_utf8decode(p, end, &used);
      p += std::max(used, 1);
      if (code <= 0xFF) form_.CharTyped(static_cast<char>(code));
    }
    return true;
  }

  // FLTK calls this for the window's close button and for Esc; Esc is a typed character.
  static void OnClose(Fl_Widget*, void* form) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<TForm*>(form)->CloseRequested();
  }
};

int SurfaceEvents(void* event, void* data) {
  auto* form = static_cast<TForm*>(data);
  const auto* xevent = static_cast<const XEvent*>(event);
  const Window surface = form->Platform().Surface().XWindow();
  if (surface == 0 || xevent->type != Expose || xevent->xexpose.window != surface) return 0;
  if (xevent->xexpose.count == 0) form->Paint();  // one paint for a burst of exposed pieces
  return 1;
}

void MenuItemChosen(Fl_Widget*, void* item) { static_cast<TMenuItem*>(item)->Click(); }

// FLTK's menus draw a separator below the item before it, and read "/" as a path.
void AppendItems(std::vector<Fl_Menu_Item>& items, const std::vector<std::unique_ptr<TMenuItem>>& children) {
  for (const auto& child : children) {
    if (child->IsSeparator()) {
      if (!items.empty()) items.back().flags |= FL_MENU_DIVIDER;
      continue;
    }
    Fl_Menu_Item item{};
    item.text = child->Caption.c_str();
    if (!child->Items().empty()) {
      item.flags = FL_SUBMENU;
      items.push_back(item);
      AppendItems(items, child->Items());
      items.push_back(Fl_Menu_Item{});
    } else {
      item.callback_ = MenuItemChosen;
      item.user_data_ = child.get();
      items.push_back(item);
    }
  }
}

// --- What window managers read -------------------------------------------------

// The frame a window manager puts around a top-level window; all zero without one.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

FrameExtents ReadFrameExtents(Display* display, Window window) {
  FrameExtents extents;
  if (!display || !window) return extents;
  const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
  if (property == None) return extents;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) == Success &&
      data && format == 32 && count == 4) {
    const long* values = reinterpret_cast<const long*>(data);
    extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3])};
  }
  if (data) XFree(data);
  return extents;
}

FrameExtents Frame(Fl_Window& window) {
  return ReadFrameExtents(PlatformDisplay(), window.shown() ? fl_xid(&window) : 0);
}

// _MOTIF_WM_HINTS, as Motif's MwmUtil.h lays it out: flags, functions, decorations, input
// mode, status. The functions and decorations are listed without their "all" bit, so they
// are the only ones: FLTK lists what to take away from "all", which some window managers
// (openbox among them) read as all.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFunctionMove = 1L << 2;
constexpr long kMwmFunctionClose = 1L << 5;
constexpr long kMwmDecorationBorder = 1L << 1;
constexpr long kMwmDecorationTitle = 1L << 3;
constexpr long kMwmDecorationMenu = 1L << 4;

// Xutf8TextListToTextProperty reads UTF-8 whatever the locale; a positive result counts
// characters it could not convert.
bool Encode(Display* display, const std::string& text, XICCEncodingStyle style, XTextProperty& property) {
  char* list[] = {const_cast<char*>(text.c_str())};
  property = XTextProperty{};
  const int result = Xutf8TextListToTextProperty(display, list, 1, style, &property);
  if (result == Success) return true;
  if (result > 0 && property.value) XFree(property.value);
  property = XTextProperty{};
  return false;
}

template <class Setter>
void SetText(Display* display, Window window, const std::string& text, Setter set) {
  XTextProperty property;
  if (!Encode(display, text, XStdICCTextStyle, property) && !Encode(display, text, XUTF8StringStyle, property))
    return;
  set(display, window, &property);
  XFree(property.value);
}

// --- Input while a menu closes ---------------------------------------------------

std::vector<XEvent> heldBack;

// A grab without a shown modal window: the menu is done and hidden, the grab not yet gone.
bool MenuClosing() { return Fl::grab() && !Fl::modal(); }

void QueueHeldBack(void*) {
  if (Fl::grab()) {
    Fl::repeat_timeout(0.01, QueueHeldBack);
    return;
  }
  // Each goes to the front of the queue: the last one first keeps their order.
  for (auto event = heldBack.rbegin(); event != heldBack.rend(); ++event) XPutBackEvent(fl_display, &*event);
  heldBack.clear();
}

int Dispatch(int event, Fl_Window* window) {
  const bool wouldBeLost = event == FL_CLOSE || event == FL_KEYBOARD || event == FL_KEYUP;
  if (wouldBeLost && fl_xevent && MenuClosing()) {
    if (heldBack.empty()) Fl::add_timeout(0, QueueHeldBack);
    heldBack.push_back(*fl_xevent);
    // A key press that FLTK took from the queue to replace a key release of the same time
    // (its way of telling auto-repeat) arrives here as that release: keep the press.
    if (event == FL_KEYBOARD) heldBack.back().type = KeyPress;
    return 1;
  }
  return Fl::handle_(event, window);
}

}  // namespace

double DesktopScale(Display* display) {
  const char* resources = display ? XResourceManagerString(display) : nullptr;
  if (!resources) return 1;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (!database) return 1;
  double dpi = 0;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
    // The C locale's number, whatever the program's locale is.
    const char* text = value.addr;
    if (std::from_chars(text, text + std::strlen(text), dpi).ec != std::errc()) dpi = 0;
  }
  XrmDestroyDatabase(database);
  return dpi > 96 ? dpi / 96 : 1;
}

double ProgramScale() {
  static double scale = 0;
  if (scale == 0 && fl_display) scale = DesktopScale(fl_display);
  return scale == 0 ? 1 : scale;
}

int ProgramScaled(int logical) { return static_cast<int>(std::lround(logical * ProgramScale())); }

void MarkPositionChosenByProgram(Fl_Window& window) {
  if (!window.shown() || window.parent()) return;
  const Window xid = fl_xid(&window);
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long supplied = 0;
  if (!XGetWMNormalHints(fl_display, xid, hints, &supplied)) hints->flags = 0;
  hints->flags = (hints->flags & ~USPosition) | PPosition;
  hints->x = window.x();
  hints->y = window.y();
  XSetWMNormalHints(fl_display, xid, hints);
  XFree(hints);
}

void MarkAsDialog(Fl_Window& box, Window owner) {
  if (!box.shown() || box.parent()) return;
  Display* display = fl_display;
  const Window xid = fl_xid(&box);

  // FLTK makes a modal window transient for whichever of its windows was shown last, or
  // for none.
  if (owner != None) XSetTransientForHint(display, xid, owner);
  else XDeleteProperty(display, xid, XA_WM_TRANSIENT_FOR);

  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, xid, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);

  const long motif[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFunctionMove | kMwmFunctionClose,
                         kMwmDecorationBorder | kMwmDecorationTitle | kMwmDecorationMenu, 0, 0};
  const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, xid, motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif), 5);
}

void SetIcccmNames(Display* display, Window window, const std::string& name, const std::string& iconName) {
  if (!display || !window) return;
  SetText(display, window, name, XSetWMName);
  SetText(display, window, iconName, XSetWMIconName);
}

void RenameShownWindow(Fl_Window& window) {
  if (!window.shown() || window.parent()) return;
  const char* name = window.label() ? window.label() : "";
  // FLTK's own choice for the icon name.
  const char* iconName = window.iconlabel() ? window.iconlabel() : fl_filename_name(name);
  SetIcccmNames(fl_display, fl_xid(&window), name, iconName ? iconName : "");
}

void KeepEventsPastClosingMenus() { Fl::event_dispatch(Dispatch); }

TForm::Native::Native(TForm& form, int width, int height) {
  Fl_Group::current(nullptr);
  window_ = std::make_unique<FormWindow>(form, width, height);
  Fl::add_system_handler(SurfaceEvents, &form);
}

TForm::Native::~Native() {
  Fl::remove_system_handler(SurfaceEvents);
  surface_.Destroy();
  window_.reset();
}

void TForm::Native::BuildMenuBar(const TMainMenu& menu, int height, Fl_Fontsize textSize) {
  // The items live as long as the menu bar, which copies them.
  std::vector<Fl_Menu_Item> items;
  AppendItems(items, menu.Items());
  items.push_back(Fl_Menu_Item{});

  menuHeight_ = height;
  window_->begin();
  auto* bar = new Fl_Menu_Bar(0, 0, window_->w(), height);
  bar->box(FL_FLAT_BOX);
  // The menus it opens measure and draw their items in the bar's text size.
  bar->textsize(textSize);
  bar->copy(items.data());
  auto* client = new Fl_Box(0, height, window_->w(), std::max(window_->h() - height, 1));
  window_->resizable(client);
  window_->end();
  PlaceSurface();
}

void TForm::Native::PlaceSurface() {
  surface_.SetGeometry(0, menuHeight_, window_->w(), std::max(window_->h() - menuHeight_, 1));
}

TForm::TForm(int width, int height) : native_(std::make_unique<Native>(*this, width, height)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  native_->Window().copy_label(caption.c_str());
  RenameShownWindow(native_->Window());
}

void TForm::SetBounds(int left, int top, int width, int height) {
  native_->Window().resize(left, top, width, height);
}

void TForm::SetMenu(TMainMenu* menu) { native_->BuildMenuBar(*menu, Scaled(kMenuBarHeight), Scaled(FL_NORMAL_SIZE)); }

void TForm::SetKeyButtons(const std::vector<KeyButton>&) {}

void TForm::SetClientHeight(int height) {
  Fl_Window& window = native_->Window();
  window.size(window.w(), height + native_->MenuHeight());
}

void TForm::SetClientWidth(int width) {
  Fl_Window& window = native_->Window();
  window.size(width, window.h());
}

int TForm::ClientWidth() const { return native_->Window().w(); }

int TForm::ClientHeight() const { return native_->Window().h() - native_->MenuHeight(); }

int TForm::Width() const {
  const FrameExtents frame = Frame(native_->Window());
  return native_->Window().w() + frame.left + frame.right;
}

int TForm::Height() const {
  const FrameExtents frame = Frame(native_->Window());
  return native_->Window().h() + frame.top + frame.bottom;
}

void TForm::Repaint() {
  if (native_->Surface().HasConfig()) {
    native_->Surface().Erase();
    Paint();
  } else if (native_->Window().shown()) {
    native_->Window().redraw();
    Fl::flush();
  }
}

void TForm::MoveTo(int left, int top) { native_->Window().position(left, top); }

void TForm::ShowWindowNow(bool) { native_->Window().show(); }

void TForm::Hide() {
  Fl_Window& window = native_->Window();
  if (!window.shown()) return;
  // Unmapped, not destroyed: the destroy event still finds the window.
  XUnmapWindow(PlatformDisplay(), fl_xid(&window));
  XSync(PlatformDisplay(), False);
}

bool TForm::Visible() const { return native_->Window().shown() && native_->Window().visible(); }

// Read once per run (see ProgramScale).
double TForm::Scale() const { return ProgramScale(); }

ScreenRect PrimaryScreen() {
  ScreenRect screen{};
  Fl::screen_xywh(screen.x, screen.y, screen.width, screen.height, 0);
  return screen;
}
