// The application object: its title, the forms it creates, the event loop, and the
// error box that shows an exception which left an event handler.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "platform/Object.h"

// A square picture of the program's icon: `size` x `size` pixels as RGBA bytes, top row
// first, colours not premultiplied.
struct TIconPicture {
  int size = 0;
  std::vector<unsigned char> rgba;
};
// Draws the icon at any size in pixels: the window system asks for the sizes it shows, as
// many device pixels as the desktop's scale makes them.
using TIconDrawing = std::function<TIconPicture(int size)>;

class TApplication : public TObject {
public:
  explicit TApplication(const std::string& executablePath);
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void Initialize() {}

  // The program's icon, given before its first form is created: its windows show it from
  // the first time they appear. Without one, the window system's own.
  void SetIcon(TIconDrawing icon) { icon_ = std::move(icon); }
  const TIconDrawing& Icon() const { return icon_; }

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
  void Dispatch(const std::function<void()>& handler) noexcept;

  void ShowException(const std::string& message);

private:
  std::string title_;
  TIconDrawing icon_;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool terminated_ = false;

  void Adopt(std::unique_ptr<TForm> form);
  void DestroyForms();
};

extern TApplication* Application;

// The text an error box shows for an exception's message: a full stop is appended
// when the message is not empty and its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);
