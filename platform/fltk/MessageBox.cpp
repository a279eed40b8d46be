#include "platform/MessageBox.h"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"

namespace {

// In the desktop's logical pixels, scaled as the main window is. A box may show before that
// window exists (an error at start-up), so it asks the display's scale, not a form's.
constexpr int kMargin = 12;
constexpr int kIconSize = 36;
constexpr int kIconStroke = 4;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 26;
constexpr int kMinimumTextWidth = 60;
constexpr Fl_Font kFont = FL_HELVETICA;
constexpr Fl_Fontsize kFontSize = 14;

// Draws the text as it stands: no "@" symbols, long lines wrapped.
class MessageText : public Fl_Widget {
public:
  MessageText(int x, int y, int w, int h, std::string text)
      : Fl_Widget(x, y, w, h), text_(std::move(text)) {}

  void draw() override {
    fl_font(kFont, ProgramScaled(kFontSize));
    fl_color(FL_FOREGROUND_COLOR);
    fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_TOP_LEFT | FL_ALIGN_WRAP | FL_ALIGN_INSIDE, nullptr, 0);
  }

private:
  std::string text_;
};

class ErrorIcon : public Fl_Widget {
public:
  ErrorIcon(int x, int y) : Fl_Widget(x, y, ProgramScaled(kIconSize), ProgramScaled(kIconSize)) {}

  void draw() override {
    fl_color(FL_RED);
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID, ProgramScaled(kIconStroke));
    const int inset = w() / 3;
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    fl_line_style(0);
  }
};

// The program breaks lines with a carriage return alone; FLTK draws line feeds.
std::string DisplayText(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

void CloseBox(Fl_Widget* widget, void*) { widget->window() ? widget->window()->hide() : widget->hide(); }

// The window a box belongs to: the main window while it is shown. An error at start-up
// comes before it, and its box then belongs to no window.
Window OwnerWindow() {
  TForm* owner = Application ? Application->ShownMainForm() : nullptr;
  return owner ? fl_xid(&owner->Platform().Window()) : None;
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon) {
  const std::string shown = DisplayText(text);
  const int margin = ProgramScaled(kMargin), iconSize = ProgramScaled(kIconSize);
  const int buttonWidth = ProgramScaled(kButtonWidth), buttonHeight = ProgramScaled(kButtonHeight);
  fl_font(kFont, ProgramScaled(kFontSize));
  const ScreenRect screen = PrimaryScreen();
  int textWidth = std::max(screen.width / 2, 1);  // wrap longer lines at half the screen's width
  int textHeight = 0;
  fl_measure(shown.c_str(), textWidth, textHeight, 0);
  if (shown.empty()) textHeight = fl_height();

  const int iconWidth = icon == MessageBoxIcon::Plain ? 0 : iconSize + margin;
  const int width =
      std::max(margin + iconWidth + textWidth + margin, buttonWidth + 2 * margin + ProgramScaled(kMinimumTextWidth));
  const int height =
      margin + std::max(textHeight, icon == MessageBoxIcon::Plain ? 0 : iconSize) + margin + buttonHeight + margin;

  Fl_Window box(width, height);
  box.copy_label(title.c_str());
  box.set_modal();
  box.callback(CloseBox);
  if (icon == MessageBoxIcon::Error) new ErrorIcon(margin, margin);
  new MessageText(margin + iconWidth, margin, textWidth, textHeight, shown);
  auto* ok = new Fl_Return_Button(width - margin - buttonWidth, height - margin - buttonHeight, buttonWidth,
                                  buttonHeight, "OK");
  ok->labelsize(ProgramScaled(ok->labelsize()));
  ok->callback(CloseBox);
  box.end();
  box.position(CentredLeft(screen, width), CentredTop(screen, height));
  {
    ServerGrab grab(fl_display);
    box.show();
    RenameShownWindow(box);
    MarkAsDialog(box, OwnerWindow());
  }
  // The button takes the keyboard, so Enter presses it and Esc closes the box.
  ok->take_focus();
  while (box.shown()) Fl::wait();
}
