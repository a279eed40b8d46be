/*
 * Owns the forms and carries them from creation through the event loop to destruction. The first
 * form adopted stays at the front of the list as the main form, and both Run and the destructor
 * empty that list.
 */
#include "platform/Application.h"

#include "platform/ApplicationBackend.h"
#include "platform/ApplicationTitle.h"
#include "platform/ErrorBoxText.h"
#include "platform/MessageBox.h"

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

void TApplication::ShowException(const std::string& message) {
  CancelPointerModes();
  ShowMessageBox(title_, ErrorBoxText(message), MessageBoxIcon::Error);
}
