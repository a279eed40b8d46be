// A form on FLTK and X11.
#include <algorithm>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>

#include "platform/MainWindowDesign.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/FrameExtents.h"
#include "platform/fltk/WindowHints.h"
#include "platform/fltk/WindowTitle.h"
#include "platform/fltk/XDisplay.h"

namespace {

// In the desktop's logical pixels, as is FLTK's text size. FLTK 1.3 scales nothing itself, so
// the form gives the bar, its titles and its menus' items as many device pixels as its scale.
constexpr int kMenuBarHeight = 25;

// The FLTK window behind a form: hands its events to the form's handlers.
class FormWindow : public Fl_Window {
public:
  explicit FormWindow(TForm& form) : Fl_Window(kMainWindowWidth, kMainWindowHeight), form_(form) {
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

FrameExtents Frame(Fl_Window& window) {
  return ReadFrameExtents(PlatformDisplay(), window.shown() ? fl_xid(&window) : 0);
}

}  // namespace

TForm::Native::Native(TForm& form) {
  Fl_Group::current(nullptr);
  window_ = std::make_unique<FormWindow>(form);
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

TForm::TForm() : native_(std::make_unique<Native>(*this)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  native_->Window().copy_label(caption.c_str());
  RenameShownWindow(native_->Window());
}

void TForm::SetBounds(int left, int top, int width, int height) {
  native_->Window().resize(left, top, width, height);
}

void TForm::SetMenu(TMainMenu* menu) { native_->BuildMenuBar(*menu, Scaled(kMenuBarHeight), Scaled(FL_NORMAL_SIZE)); }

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
