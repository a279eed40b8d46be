// The application object, and the events of its forms and menus: each runs through the
// application, so that an exception leaving a handler ends in the error box.
#include "platform/Application.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/ApplicationBackend.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

TApplication* Application = nullptr;

TApplication::TApplication(const std::string& executablePath)
    : title_(ApplicationTitleFromPath(executablePath)) {
  Application = this;
  NameApplicationWindows(executablePath);
}

TApplication::~TApplication() {
  DestroyForms();
  if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // The list is still empty only for the first form, so this must come before the push.
  if (forms_.empty()) PrepareMainForm();
  forms_.push_back(std::move(form));
  // The form is already in the list here, so its create handler can find it through MainForm().
  forms_.back()->DoCreate();
}

bool TApplication::Run() {
  bool ran = false;
  if (TForm* main = MainForm()) {
    main->Show();
    ran = RunEventLoop(*this);
  }
  DestroyForms();
  return ran;
}

TForm* TApplication::ShownMainForm() const {
  TForm* main = MainForm();
  return main && main->Visible() ? main : nullptr;
}

void TApplication::Terminate() {
  terminated_ = true;
  WakeEventLoop();
}

void TApplication::DestroyForms() {
  // The destroy event runs after the window is hidden and before it is gone.
  while (!forms_.empty()) {
    // Forms go in reverse order of creation, the main form last. Each leaves the list before its
    // handler runs, so MainForm() is null during the main form's own destroy event.
    std::unique_ptr<TForm> form = std::move(forms_.back());
    forms_.pop_back();
    form->Hide();
    form->DoDestroy();
  }
}

void TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("");
  }
}

void TApplication::ShowException(const std::string& message) {
  CancelPointerModes();
  ShowMessageBox(title_, ErrorBoxText(message), MessageBoxIcon::Error);
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void ShowMessage(const std::string& text) {
  ShowMessageBox(Application ? Application->Title() : std::string(), text, MessageBoxIcon::Plain);
}

// --- Forms ------------------------------------------------------------------

void TForm::Show() {
  const bool first = !shownOnce_;
  if (first) {
    shownOnce_ = true;
    const ScreenRect screen = PrimaryScreen();
    MoveTo(CentredLeft(screen, Width()), CentredTop(screen, Height()));
  }
  ShowWindowNow(first);
}

int TForm::Scaled(int logical) const { return static_cast<int>(std::lround(logical * Scale())); }

void TForm::DoCreate() {
  if (OnCreate) Application->Dispatch([this] { OnCreate(this); });
}

void TForm::DoDestroy() {
  if (OnDestroy) Application->Dispatch([this] { OnDestroy(this); });
}

void TForm::Paint() {
  if (OnPaint) Application->Dispatch([this] { OnPaint(this); });
}

void TForm::CharTyped(char key) {
  if (OnKeyPress) Application->Dispatch([this, key]() mutable { OnKeyPress(this, key); });
}

void TForm::Resized() {
  if (OnResize) Application->Dispatch([this] { OnResize(this); });
}

void TForm::ContextRestored() {
  if (OnContextRestored) Application->Dispatch([this] { OnContextRestored(this); });
}

void TForm::CloseRequested() {
  if (Application->MainForm() == this) Application->Terminate();
}

int CentredLeft(const ScreenRect& screen, int width) { return screen.x + std::max((screen.width - width) / 2, 0); }

int CentredTop(const ScreenRect& screen, int height) { return screen.y + std::max((screen.height - height) / 2, 0); }

// --- Menus ------------------------------------------------------------------

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
  items_.push_back(std::move(item));
  return items_.back().get();
}

void TMenuItem::Click() {
  if (OnClick) Application->Dispatch([this] { OnClick(this); });
}

TMenuItem* TMainMenu::Add(std::unique_ptr<TMenuItem> item) {
  items_.push_back(std::move(item));
  return items_.back().get();
}
