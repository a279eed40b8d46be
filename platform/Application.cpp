#include "platform/Application.h"

#include <filesystem>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "platform/ApplicationIcon.h"
#include "platform/ApplicationTitle.h"
#include "platform/ErrorBoxText.h"
#include "platform/MessageBox.h"

TApplication* Application = nullptr;

TApplication::TApplication(const std::string& executablePath)
    : title_(ApplicationTitleFromPath(executablePath)) {
  Application = this;
  // Desktops match windows to their desktop entry by the window class: name it after the
  // executable rather than the toolkit.
  const std::string name = std::filesystem::path(executablePath).filename().string();
  if (!name.empty()) Fl_Window::default_xclass(name.c_str());
}

TApplication::~TApplication() {
  DestroyForms();
  if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // Set with the main form, not earlier: decoding the icon's colours needs the display.
  if (forms_.empty()) UseApplicationIcon();
  forms_.push_back(std::move(form));
  forms_.back()->DoCreate();
}

void TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    while (!terminated_ && Fl::first_window()) Fl::wait();
  }
  DestroyForms();
}

void TApplication::DestroyForms() {
  // The destroy event runs after the window is hidden and before it is gone.
  while (!forms_.empty()) {
    std::unique_ptr<TForm> form = std::move(forms_.back());
    forms_.pop_back();
    form->Hide();
    form->DoDestroy();
  }
}

void TApplication::ShowException(const std::string& message) {
  Fl::pushed(nullptr);  // a pressed button or an open drag ends with the failure
  ShowMessageBox(title_, ErrorBoxText(message), MessageBoxIcon::Error);
}
