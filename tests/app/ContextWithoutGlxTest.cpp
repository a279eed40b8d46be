// The main window created on an X server without GLX: the first context step fails, the
// failure is shown in the error box before the window is shown, and the window lives on
// without a context.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Logo.h"
#include "platform/Application.h"
#include "tests/app/ProgramFixture.h"

namespace {

XvfbServer::Options WithoutGlx() {
  XvfbServer::Options options;
  options.glx = false;
  return options;
}

struct SeenBox {
  std::string title;
  bool mainWindowVisible;
};
std::vector<SeenBox> seenBoxes;

// Plays the user who closes every modal box as soon as it appears.
void CloseModalBoxes(void*) {
  if (Fl_Window* box = Fl::modal()) {
    seenBoxes.push_back({box->label() ? box->label() : "", Form1 && Form1->Visible()});
    box->hide();
  }
  Fl::repeat_timeout(0.05, CloseModalBoxes);
}

TEST(ContextWithoutGlx, CreateShowsOneErrorBoxBeforeTheWindowAndLeavesNoContext) {
  TApplication application("/opt/Ferramentas.v1/VEIROSA.BIN");
  Fl::add_timeout(0.05, CloseModalBoxes);
  StartOnPrivateDisplay(application, WithoutGlx());
  Fl::remove_timeout(CloseModalBoxes);

  ASSERT_EQ(seenBoxes.size(), 1u);
  EXPECT_EQ(seenBoxes[0].title, "Veirosa");
  EXPECT_FALSE(seenBoxes[0].mainWindowVisible);

  ASSERT_NE(Form1, nullptr);
  EXPECT_FALSE(Form1->GLReady);
  EXPECT_EQ(Form1->RenderContext, nullptr);
  EXPECT_NE(Form1->DeviceContext, nullptr);
  EXPECT_EQ(Form1->ClientWidth(), 600);
  EXPECT_EQ(Form1->ClientHeight(), 480);

  // Without a context a paint draws nothing and reports nothing.
  Form1->Show();
  Form1->Repaint();
  EXPECT_EQ(Form1->GLErrorCode, 0u);
  EXPECT_EQ(seenBoxes.size(), 1u);
}

TEST(ContextWithoutGlx, FormCreateRaisesTheFirstStepsMessageWithCodeTwo) {
  TApplication application("veirosa");
  TForm1 form;
  Form1 = &form;
  try {
    form.FormCreate(&form);
    FAIL() << "FormCreate did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "ChoosePixelFormat failed2");
  }
  EXPECT_FALSE(form.GLReady);
  EXPECT_EQ(form.RenderContext, nullptr);
  EXPECT_EQ(form.DeviceContext, GetDeviceContext(form));
  Form1 = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new PrivateDisplay(WithoutGlx()));
  return RUN_ALL_TESTS();
}
