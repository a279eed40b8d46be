// The browser takes the WebGL context away (WEBGL_lose_context stands for a GPU reset): the
// program goes on counting the keys, and draws their view as soon as the context is given
// back; a context lost again as it comes back is the context step's error box.
#include <gtest/gtest.h>

#include <string>

#include "controls/MessageTexts.h"
#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

constexpr long kSame = 60;

class LostContext : public WebProgram {
protected:
  void SetUp() override {
    WebProgram::SetUp();
    if (HasFatalFailure()) return;
    // The context is lost at once; the browser tells the page a moment later, and only then
    // can it be given back.
    page->Evaluate("window.contextLoss = document.getElementById('client').getContext('webgl')"
                   ".getExtension('WEBGL_lose_context'); window.lossesTold = 0;"
                   " document.getElementById('client').addEventListener('webglcontextlost', () => ++lossesTold); true");
    ASSERT_EQ(page->Evaluate("!!window.contextLoss"), true) << "no WEBGL_lose_context";
  }

  // Waits until the page has been told of its `count`th loss.
  void WaitUntilLost(int count) {
    ASSERT_TRUE(page->WaitFor("lossesTold >= " + std::to_string(count) +
                              " && document.getElementById('client').getContext('webgl').isContextLost()"))
        << "loss " << count << " not told";
  }

  void LoseTheContext(int count) {
    page->Evaluate("contextLoss.loseContext(); true");
    WaitUntilLost(count);
  }

  void RestoreTheContext() {
    page->Evaluate("contextLoss.restoreContext(); true");
    ASSERT_TRUE(page->WaitFor("!document.getElementById('client').getContext('webgl').isContextLost()"))
        << "not given back";
  }
};

TEST_F(LostContext, ComesBackWithTheViewTheKeysGaveMeanwhile) {
  LoseTheContext(1);
  page->Type("xxxyy");
  RestoreTheContext();
  const Picture back = SettledLogo();
  ASSERT_TRUE(ShowsTheLogo(back)) << "nothing drawn on the context given back";
  EXPECT_EQ(page->Evaluate("!!document.querySelector('dialog.message-box')"), false)
      << "a box for a context the browser gave back";

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(back, linux.TypeAndCapture("xxxyy")));

  // Lost and given back once more, then the keys and Esc as before.
  LoseTheContext(2);
  RestoreTheContext();
  page->Press("Escape");
  EXPECT_LE(ClearlyDifferingPixels(SettledLogo(), atRest), kSame) << "Esc after a second loss";
}

TEST_F(LostContext, LostAgainAsItComesBackIsTheContextStepsErrorBoxWithItsCode) {
  LoseTheContext(1);
  // Taken away again before the page can make anything on it.
  page->Evaluate("window.addEventListener('webglcontextrestored', () => contextLoss.loseContext(),"
                 " {capture: true, once: true}); contextLoss.restoreContext(); true");
  const Box error = WaitForBox();
  ASSERT_EQ(error.title, kBoxTitle) << "no error box";
  ASSERT_EQ(error.lines.size(), 1u);
  EXPECT_EQ(error.lines[0], "wglMakeCurrent failed9.");  // 9: the WebGL context was lost
  EXPECT_TRUE(error.errorIcon);
  page->Press("Enter");
  ASSERT_TRUE(WaitUntilNoBox());

  // The program goes on: its menu works, and a context given back later is drawn on.
  page->Type("zz");
  WaitUntilLost(2);
  RestoreTheContext();
  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(SettledLogo(), linux.TypeAndCapture("zz")));
  ChooseFromMenu("a", "s");
  EXPECT_TRUE(page->WaitFor("!document.getElementById('ended').hidden")) << "Sair did not end the program";
}

}  // namespace
