// A form on the web: the page's panel.
#include <algorithm>
#include <string>

#include "platform/Screen.h"
#include "platform/web/ErrorCodes.h"
#include "platform/web/FormNative.h"
#include "platform/web/PageContract.h"

namespace {

// The menu as rows for the page, depth first.
void AppendRows(const std::vector<std::unique_ptr<TMenuItem>>& items, int level, std::vector<TMenuItem*>& commands,
                std::string& rows) {
  for (const auto& item : items) {
    int command = 0;
    if (!item->IsSeparator() && item->Items().empty()) {
      commands.push_back(item.get());
      command = static_cast<int>(commands.size());
    }
    rows += std::to_string(level) + '\t' + std::to_string(command) + '\t' + item->Caption + '\n';
    AppendRows(item->Items(), level + 1, commands, rows);
  }
}

}  // namespace

TForm::Native::Native(TForm& form) : form_(form) {
  using namespace PlatformError;
  veirosa_page_attach(PageEvent::Key, PageEvent::Command, PageEvent::Resize, PageEvent::BoxClosed, PageEvent::Close,
                      PageEvent::Redraw, PageEvent::ContextRestored, NoDeviceContext, NoWebGl, WebGlRefused,
                      ContextLost, NoDrawingProgram);
}

TForm::Native::~Native() { veirosa_page_ended(); }

void TForm::Native::SetMenuBar(const TMainMenu& menu) {
  std::string rows;
  commands_.clear();
  AppendRows(menu.Items(), 0, commands_, rows);
  veirosa_page_set_menu(rows.c_str());
}

TMenuItem* TForm::Native::Command(int id) const {
  return id >= 1 && id <= static_cast<int>(commands_.size()) ? commands_[static_cast<size_t>(id - 1)] : nullptr;
}

void TForm::Native::SetOuterSize(int width, int height) {
  veirosa_page_set_outer_size(std::max(width, 0), std::max(height, 0));
  if (ClientSizeChanged(veirosa_page_client_width(), veirosa_page_client_height())) form_.Resized();
}

void TForm::Native::SetClientSize(int width, int height) {
  // One resize event for the size reached.
  veirosa_page_set_client_size(std::max(width, 0), std::max(height, 0));
  if (ClientSizeChanged(veirosa_page_client_width(), veirosa_page_client_height())) form_.Resized();
}

// The page's HTML and CSS make the panel at its design size.
TForm::TForm(int, int) : native_(std::make_unique<Native>(*this)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) { veirosa_page_set_caption(caption.c_str()); }

// The page keeps the panel centred; only the size counts.
void TForm::SetBounds(int, int, int width, int height) { native_->SetOuterSize(width, height); }

void TForm::SetMenu(TMainMenu* menu) { native_->SetMenuBar(*menu); }

// One row per button, "KEY\tCAPTION\n", the key as its character's code.
void TForm::SetKeyButtons(const std::vector<KeyButton>& buttons) {
  std::string rows;
  for (const KeyButton& button : buttons)
    rows += std::to_string(static_cast<unsigned char>(button.key)) + '\t' + button.caption + '\n';
  veirosa_page_set_key_buttons(rows.c_str());
}

void TForm::SetClientHeight(int height) { native_->SetClientSize(ClientWidth(), height); }

void TForm::SetClientWidth(int width) { native_->SetClientSize(width, ClientHeight()); }

int TForm::ClientWidth() const { return veirosa_page_client_width(); }

int TForm::ClientHeight() const { return veirosa_page_client_height(); }

int TForm::Width() const { return veirosa_page_outer_width(); }

int TForm::Height() const { return veirosa_page_outer_height(); }

// The drawing area is white beneath the canvas; the paint draws over it at once.
void TForm::Repaint() {
  if (native_->visible) Paint();
}

// The browser's viewport, where the panel is centred.
ScreenRect PrimaryScreen() { return {0, 0, veirosa_page_viewport_width(), veirosa_page_viewport_height()}; }

void TForm::MoveTo(int, int) {}

void TForm::ShowWindowNow(bool) {
  native_->visible = true;
  veirosa_page_show(1);
  Paint();
}

void TForm::Hide() {
  native_->visible = false;
  veirosa_page_show(0);
}

bool TForm::Visible() const { return native_->visible; }

// The page's sizes are CSS pixels; the GL layer gives the drawing area its device pixels.
double TForm::Scale() const { return 1; }
