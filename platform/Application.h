// The application object: its title, the forms it creates, the event loop, and the
// error box that shows an exception which left an event handler.
#pragma once

#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Object.h"

class TApplication : public TObject {
public:
  explicit TApplication(const std::string& executablePath);
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void Initialize() {}

  // Creates a form of class T. `reference` points at the form before its construction
  // starts, so handlers run during construction find it; the create event follows.
  // The first form created becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    void* memory = ::operator new(sizeof(T));
    std::memset(memory, 0, sizeof(T));  // what handlers may see of it before construction: zeros
    reference = static_cast<T*>(memory);
    T* form = nullptr;
    try {
      form = new (memory) T();
    } catch (...) {
      ::operator delete(memory);
      reference = nullptr;
      throw;
    }
    Adopt(std::unique_ptr<TForm>(form));
  }

  // Shows the main form and handles events until Terminate(); then destroys the forms.
  // False when there was no main window to show: the system refused to make it.
  bool Run();
  // Ends the event loop once the current event has been handled.
  void Terminate();
  bool Terminated() const { return terminated_; }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // The main form while it is shown, which the program's boxes belong to; null before it
  // is first shown (a failure at start-up) and once it is hidden.
  TForm* ShownMainForm() const;

  // Runs an event handler; an exception that leaves it is shown in the error box and
  // the program goes on.
  template <class Handler>
  void Dispatch(Handler&& handler) noexcept {
    try {
      handler();
    } catch (const std::exception& error) {
      ShowException(error.what());
    } catch (...) {
      ShowException("");
    }
  }

  void ShowException(const std::string& message);

private:
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool terminated_ = false;

  void Adopt(std::unique_ptr<TForm> form);
  void DestroyForms();
};

extern TApplication* Application;
