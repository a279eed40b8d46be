// The backend's windows as a window manager reads them, from a connection of its own: a
// caption changed on a shown form, and an error box raised while the main form is shown.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "platform/Application.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/WindowManagerView.h"

namespace {

// A window manager's connection to the private display.
class Observer {
public:
  Observer() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot open the test display");
  }
  ~Observer() { XCloseDisplay(display_); }
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  // After everything the program sent so far.
  Display* Sees() const {
    XSync(PlatformDisplay(), False);
    return display_;
  }

private:
  Display* display_;
};

class ShownMainForm : public testing::Test {
protected:
  void SetUp() override {
    application = std::make_unique<TApplication>("/opt/veirosa/bin/veirosa");
    application->CreateForm(form);
    form->SetCaption("Janela");
    form->Show();
  }
  void TearDown() override { application.reset(); }

  Window MainWindow() { return fl_xid(&form->Platform().Window()); }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  Observer observer;
};

TEST_F(ShownMainForm, ItsNewCaptionReachesWmNameInAnEncodingWindowManagersDecode) {
  const std::string caption = "Gr\xC3\xA1" "fica \xE2\x82\xAC";  // "Gráfica €": beyond Latin-1
  form->SetCaption(caption);
  const DecodedName name = ReadWmName(observer.Sees(), MainWindow());
  EXPECT_EQ(name.type, "COMPOUND_TEXT");
  EXPECT_EQ(name.text, caption);
  EXPECT_EQ(ReadWmIconName(observer.Sees(), MainWindow()).text, caption);
}

struct SeenBox {
  bool seen = false;
  DecodedName name;
  std::optional<Window> transientFor;
  std::vector<std::string> types;
};

void NoteAndCloseBox(void* data) {
  Fl_Window* box = Fl::modal();
  if (!box || !box->shown()) {
    Fl::repeat_timeout(0.02, NoteAndCloseBox, data);
    return;
  }
  auto* note = static_cast<std::pair<SeenBox*, Observer*>*>(data);
  Display* display = note->second->Sees();
  note->first->seen = true;
  note->first->name = ReadWmName(display, fl_xid(box));
  note->first->transientFor = ReadTransientFor(display, fl_xid(box));
  note->first->types = ReadWindowTypes(display, fl_xid(box));
  box->hide();
}

// FLTK makes a modal window transient for whichever of its windows was shown last: a menu
// that is open while a paint fails, say.
struct OtherWindowCase {
  const char* name;
  bool otherShownLast;
};

void PrintTo(const OtherWindowCase& c, std::ostream* out) { *out << c.name; }

class ErrorBoxOverShownMainForm : public ShownMainForm, public testing::WithParamInterface<OtherWindowCase> {};

TEST_P(ErrorBoxOverShownMainForm, IsADialogOfTheMainForm) {
  Fl_Window other(120, 80);
  other.end();
  other.set_override();
  if (GetParam().otherShownLast) other.show();

  SeenBox seen;
  std::pair<SeenBox*, Observer*> note{&seen, &observer};
  Fl::add_timeout(0.02, NoteAndCloseBox, &note);
  application->ShowException("falha");  // returns once the box is closed
  Fl::remove_timeout(NoteAndCloseBox, &note);

  ASSERT_TRUE(seen.seen) << "no box";
  EXPECT_EQ(seen.name.type, "STRING");
  EXPECT_EQ(seen.name.text, "veirosa");
  EXPECT_EQ(seen.transientFor, MainWindow());
  EXPECT_EQ(seen.types, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
}

INSTANTIATE_TEST_SUITE_P(Windows, ErrorBoxOverShownMainForm,
                         testing::Values(OtherWindowCase{"MainFormAlone", false},
                                         OtherWindowCase{"OtherWindowShownLast", true}),
                         [](const testing::TestParamInfo<OtherWindowCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new PrivateDisplay);
  return RUN_ALL_TESTS();
}
