// The rendering context is released exactly once, when the main window is destroyed at
// the end of the run, and a context step refused by the server leaves the state it should.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include <stdexcept>
#include <string>

#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/app/GlxCallLog.h"
#include "tests/app/ProgramFixture.h"

namespace {

// What the user does to end the run, once the window is shown.
struct Ending {
  const char* name;
  void (*request)(Window topLevel);
};

// Sends a 32-bit client message laid out as WM_PROTOCOLS expects, with the value first and a
// timestamp second. With an empty event mask the server delivers it to the client that created the
// window, here the program itself. The flush pushes the request out of Xlib's buffer at once.
void SendClientMessage(Window topLevel, const char* type, long data) {
  Display* display = PlatformDisplay();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = topLevel;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = data;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, topLevel, False, NoEventMask, &event);
  XFlush(display);
}

// The menu command "Sair", delivered as an event like a menu pick, not from a timer.
constexpr const char* kChooseSair = "VEIROSA_TEST_CHOOSE_SAIR";

// Runs for the X events FLTK passes to system handlers. Returning 0 leaves an event to FLTK's
// normal handling; 1 marks the test's own message as consumed.
int ChooseSairOnRequest(void* event, void*) {
  const auto* xevent = static_cast<const XEvent*>(event);
  if (xevent->type != ClientMessage ||
      xevent->xclient.message_type != XInternAtom(PlatformDisplay(), kChooseSair, False))
    return 0;
  Form1->Sair1Click(Form1->Sair1);
  return 1;
}

void ChooseSair(Window topLevel) { SendClientMessage(topLevel, kChooseSair, 0); }

void CloseTheWindow(Window topLevel) {
  // What a window manager sends when the user closes the window.
  SendClientMessage(topLevel, "WM_PROTOCOLS",
                    static_cast<long>(XInternAtom(PlatformDisplay(), "WM_DELETE_WINDOW", False)));
}

std::ostream& operator<<(std::ostream& out, const Ending& ending) { return out << ending.name; }

// The main window's state at the moment the context is released, filled in by
// RecordWindowAtRelease and checked after the run.
struct WindowAtRelease {
  Window topLevel = 0;
  bool existed = false;
  bool mapped = false;
};
WindowAtRelease atRelease;
// The callbacks below are plain functions, so the current test case reaches them through these
// globals.
const Ending* ending = nullptr;
bool gaveUp = false;

void RecordWindowAtRelease() {
  XErrorTrap trap;
  XWindowAttributes attributes{};
  atRelease.existed = XGetWindowAttributes(PlatformDisplay(), atRelease.topLevel, &attributes) != 0;
  // A window that is mapped but not viewable also counts as mapped; only an unmapped one counts as
  // hidden.
  atRelease.mapped = atRelease.existed && attributes.map_state != IsUnmapped;
  trap.Sync();
}

void EndTheRun(void*) {
  // The id is kept before the ending is requested, because the form's window may be gone by the
  // time the context is released.
  atRelease.topLevel = fl_xid(&Form1->Platform().Window());
  ending->request(atRelease.topLevel);
}

// Keeps a run that ignores its ending from hanging the test: it ends the run through the menu
// command and leaves a mark that fails the case.
void GiveUp(void*) {
  gaveUp = true;
  ChooseSair(fl_xid(&Form1->Platform().Window()));
}

class ContextRelease : public testing::TestWithParam<Ending> {};

// Starts the program, lets a timer inside Run request the ending, and compares the GLX log once
// the application object is gone. The log has to show the context made current once, released once
// and destroyed once, with the window still existing but unmapped at the release.
TEST_P(ContextRelease, HappensOnceAfterTheWindowIsHiddenAndBeforeItIsGone) {
  // Both endings run in one process, so the log, its hook and the recorded window state start
  // afresh for each.
  glxCalls = GlxCallLog{};
  atRelease = WindowAtRelease{};
  ending = &GetParam();
  GLXContext context = nullptr;
  {
    TApplication application("veirosa");
    StartOnPrivateDisplay(application);
    ASSERT_TRUE(Form1->GLReady);
    context = GlxContextOf(Form1->RenderContext);
    ASSERT_EQ(glxCalls.madeCurrent, std::vector<GLXContext>{context});

    glxCalls.onReleased = RecordWindowAtRelease;
    Fl::add_system_handler(ChooseSairOnRequest, nullptr);
    Fl::add_timeout(0.2, EndTheRun);
    Fl::add_timeout(20, GiveUp);
    application.Run();
    // GiveUp is normally still pending here, and would otherwise fire during the next case's run.
    Fl::remove_timeout(EndTheRun);
    Fl::remove_timeout(GiveUp);
    Fl::remove_system_handler(ChooseSairOnRequest);
    EXPECT_FALSE(gaveUp) << "the run did not end";
  }  // the application object goes too: nothing may be released twice

  EXPECT_EQ(glxCalls.madeCurrent, (std::vector<GLXContext>{context, nullptr}));
  EXPECT_EQ(glxCalls.destroyed, std::vector<GLXContext>{context});
  EXPECT_TRUE(atRelease.existed);
  EXPECT_FALSE(atRelease.mapped);
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Endings, ContextRelease,
                         testing::Values(Ending{"Sair", ChooseSair}, Ending{"CloseTheWindow", CloseTheWindow}),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// A context step to refuse and what must follow. The member pointer selects the flag in the call
// log, so one test body serves both steps.
struct Refusal {
  const char* name;
  bool GlxCallLog::*refuse;
  const char* message;
  bool contextCreated;
};

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) { return out << refusal.name; }

class RefusedStep : public testing::TestWithParam<Refusal> {};

// Calls the form's create and destroy handlers directly, without running the application. A
// refused creation leaves no context to delete; a refused make-current leaves one, which destroy
// has to delete.
TEST_P(RefusedStep, IsReportedWithItsCodeAndWhatWasCreatedIsDeletedAtDestroy) {
  TApplication application("veirosa");
  TForm1 form;
  Form1 = &form;
  // Also drops the release hook that an earlier test may have left in the log.
  glxCalls = GlxCallLog{};
  glxCalls.*GetParam().refuse = true;
  try {
    form.FormCreate(&form);
    ADD_FAILURE() << "FormCreate did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
  EXPECT_FALSE(form.GLReady);
  EXPECT_EQ(form.RenderContext != nullptr, GetParam().contextCreated);
  glxCalls.*GetParam().refuse = false;

  form.FormDestroy(&form);
  // The release is expected in both cases, even when no context was ever created.
  EXPECT_EQ(glxCalls.madeCurrent.back(), nullptr);
  if (GetParam().contextCreated) EXPECT_EQ(glxCalls.destroyed, std::vector<GLXContext>{GlxContextOf(form.RenderContext)});
  else EXPECT_TRUE(glxCalls.destroyed.empty());
  // The form is a local object, so the global pointer must not outlive it.
  Form1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedStep,
    testing::Values(Refusal{"Create", &GlxCallLog::refuseCreate, "wglCreateContext failed9", false},
                    Refusal{"MakeCurrent", &GlxCallLog::refuseMakeCurrent, "wglMakeCurrent failed9", true}),
    [](const testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // GoogleTest takes ownership of the environment and sets it up before the first test runs.
  testing::AddGlobalTestEnvironment(new PrivateDisplay);
  return RUN_ALL_TESTS();
}
