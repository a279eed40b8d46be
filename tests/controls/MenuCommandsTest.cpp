// The four commands of the main window's menu, chosen as the menu bar chooses them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include "platform/Application.h"
#include "tests/controls/KeyPressEventSpy.h"
#include "tests/app/ProgramFixture.h"
#include "tests/controls/PresentedFrames.h"
#include "tests/controls/ViewAnglesComparison.h"

namespace {

// Three different non-zero angles, so an axis left unreset or mixed up with another shows in the
// comparison.
constexpr TViewAngles kTurned{15, 25, 35};
constexpr TViewAngles kAtRest{0, 0, 0};

// What one reset left behind: the final angles, and the angles at each frame presented while it
// ran.
struct Outcome {
  TViewAngles angles;
  std::vector<TViewAngles> frames;
};

// MainWindow() has to come first: on first use it presents a frame of its own, which
// ForgetPresentedFrames() then drops from the count. No events are handled between the reset and
// the return, so a repaint counts if it was presented before `reset` came back. The result holds a
// copy of the frame list, so the next call can clear the list without emptying this one.
Outcome ResetFrom(const TViewAngles& before, void (*reset)(TForm1&)) {
  TForm1& form = MainWindow();
  ViewAngles = before;
  ForgetPresentedFrames();
  reset(form);
  return {ViewAngles, PresentedFrames()};
}

void ChoosePositionInitial(TForm1& form) { form.PosioInicial1->Click(); }

// Calls the event directly with the form as its sender, so neither keyboard focus nor the X
// server's key handling plays a part.
void TypeEsc(TForm1& form) {
  char key = 27;
  form.OnKeyPress(&form, key);
}

class PositionInitialCommand : public testing::TestWithParam<TViewAngles> {};

// From (15, 25, 35) both routes must end at (0, 0, 0) with one frame showing (0, 0, 0). Starting
// from (0, 0, 0) nothing changes, yet one frame is still due: the repaint must not depend on the
// angles having moved.
TEST_P(PositionInitialCommand, LeavesTheStateOfEscAndRepaintsOnceAtTheInitialView) {
  const Outcome byMenu = ResetFrom(GetParam(), ChoosePositionInitial);
  const Outcome byKey = ResetFrom(GetParam(), TypeEsc);

  EXPECT_EQ(byMenu.angles, kAtRest);
  EXPECT_EQ(byMenu.angles, byKey.angles);
  EXPECT_EQ(InitialViewAngles, kAtRest);
  // Stops the test here when no frame came, before frames[0] is read.
  ASSERT_EQ(byMenu.frames.size(), 1u);
  EXPECT_EQ(byMenu.frames[0], kAtRest);
  EXPECT_EQ(byMenu.frames, byKey.frames);
}

INSTANTIATE_TEST_SUITE_P(From, PositionInitialCommand, testing::Values(kTurned, kAtRest),
                         [](const testing::TestParamInfo<TViewAngles>& row) {
                           // Any value other than kAtRest is called TurnedView, so a second turned
                           // view needs a name of its own: gtest refuses duplicate names within a
                           // suite.
                           return std::string(row.param == kAtRest ? "InitialView" : "TurnedView");
                         });

TEST(PositionInitialCommandRoute, RaisesTheWindowsKeyPressEventWithEsc) {
  TForm1& form = MainWindow();
  KeyPressEventSpy spy(form);
  ViewAngles = kTurned;

  form.PosioInicial1->Click();

  ASSERT_EQ(spy.seen.size(), 1u);
  EXPECT_EQ(spy.seen[0].first, &form);
  EXPECT_EQ(spy.seen[0].second, 27);
  // Recording the event must not keep the reset from happening.
  EXPECT_EQ(ViewAngles, kAtRest);
}

TEST(ExitCommand, AsksTheApplicationToTerminateAndLeavesTheViewAlone) {
  TForm1& form = MainWindow();
  ViewAngles = kTurned;
  ForgetPresentedFrames();

  form.Sair1->Click();

  // The command is judged by the flag it sets, since the process has to go on running this test
  // after Click() returns.
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ViewAngles, kTurned);
  EXPECT_TRUE(PresentedFrames().empty());
}

// What the information box looked like while it was open, noted from inside its loop.
struct SeenBox {
  // Stays false when no box was found; the other fields then hold just their defaults.
  bool seen = false;
  bool modal = false;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<std::string> buttons;
  bool okIsDefault = false;
  bool okHasFocus = false;
};

// Runs as an FLTK timeout inside the box's own event loop, because the command does not return
// while the box is open. Until a modal window is shown it re-arms itself every 0.02 seconds; once
// it has noted the box it hides it and does not re-arm.
void NoteAndCloseBox(void* data) {
  auto* seen = static_cast<SeenBox*>(data);
  Fl_Window* box = Fl::modal();
  if (!box || !box->shown()) {
    Fl::repeat_timeout(0.02, NoteAndCloseBox, data);
    return;
  }
  seen->seen = true;
  seen->modal = box->modal();
  seen->title = box->label() ? box->label() : "";
  seen->x = box->x();
  seen->y = box->y();
  seen->width = box->w();
  seen->height = box->h();
  // Looks at direct children. The two OK flags are overwritten for each button and so describe the
  // last one, which is enough because the test demands exactly one.
  for (int i = 0; i < box->children(); ++i) {
    if (auto* button = dynamic_cast<Fl_Button*>(box->child(i))) {
      seen->buttons.emplace_back(button->label() ? button->label() : "");
      seen->okIsDefault = dynamic_cast<Fl_Return_Button*>(button) != nullptr;
      seen->okHasFocus = Fl::focus() == button;
    }
  }
  box->hide();
}

struct InfoCommand {
  const char* name;
  // A pointer to member lets the table below name a menu item before the form exists.
  TMenuItem* TForm1::*item;
};

void PrintTo(const InfoCommand& c, std::ostream* out) { *out << c.name; }

class InformationCommand : public testing::TestWithParam<InfoCommand> {};

TEST_P(InformationCommand, ShowsAModalBoxTitledLikeTheApplicationWithOneOkButton) {
  TForm1& form = MainWindow();
  ViewAngles = kTurned;
  SeenBox seen;
  // Must be armed before the click, which blocks until this callback closes the box.
  Fl::add_timeout(0.02, NoteAndCloseBox, &seen);

  (form.*GetParam().item)->Click();  // returns once the box is closed
  // If no box opened, the callback is still pending with a pointer to the local `seen`; left
  // armed, it could write there after the test has ended.
  Fl::remove_timeout(NoteAndCloseBox, &seen);

  ASSERT_TRUE(seen.seen) << "no box was open while the command ran";
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.title, "veirosa");
  // Centred with integer division: a box 301 wide on a screen 1024 wide belongs at x = 361.
  EXPECT_EQ(seen.x, (Fl::w() - seen.width) / 2);
  EXPECT_EQ(seen.y, (Fl::h() - seen.height) / 2);
  EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(seen.okIsDefault) << "Enter must press OK";
  EXPECT_TRUE(seen.okHasFocus);
  EXPECT_EQ(Fl::modal(), nullptr) << "the box must be gone when the command returns";
  EXPECT_EQ(ViewAngles, kTurned);
}

INSTANTIATE_TEST_SUITE_P(Help, InformationCommand,
                         testing::Values(InfoCommand{"KeyManual", &TForm1::Manualdousurio1},
                                         InfoCommand{"GroupMembers", &TForm1::Sobre2}),
                         [](const testing::TestParamInfo<InfoCommand>& row) { return std::string(row.param.name); });

}  // namespace
