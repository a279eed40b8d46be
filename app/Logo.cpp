#include "app/Logo.h"

#include "app/ContextFailure.h"
#include "app/LogoFramebuffer.h"
#include "app/LogoDescription.h"
#include "scene/SceneSetup.h"

TForm1* Form1 = nullptr;
TViewAngles ViewAngles = {0, 0, 0};
TViewAngles InitialViewAngles = {0, 0, 0};

TForm1::TForm1() { LoadLogoDescription(*this); }

void TForm1::FormCreate(TObject*) {
  // 600 x 480 of the desktop's logical pixels: at a scale of 2 the same picture, only finer.
  SetClientHeight(Scaled(480));
  SetClientWidth(Scaled(600));

  const FramebufferRequest request = LogoFramebufferRequest();

  DeviceContext = GetDeviceContext(*this);
  const int config = ChooseFramebufferConfig(DeviceContext, request);
  if (config == 0) FailContextStep("ChoosePixelFormat failed");
  if (!SetFramebufferConfig(DeviceContext, config, request)) FailContextStep("SetPixelFormat failed");
  RenderContext = CreateRenderContext(DeviceContext);
  if (!RenderContext) FailContextStep("wglCreateContext failed");
  MakeContextCurrent();
  GLReady = true;

  InitialViewAngles = {0, 0, 0};
  ViewAngles = InitialViewAngles;
  SetupScene();
}

void TForm1::MakeContextCurrent() {
  if (!MakeRenderContextCurrent(DeviceContext, RenderContext)) FailContextStep("wglMakeCurrent failed");
}

// The scene set up on the context is the program's own and outlives the loss; only the
// window system's side is made again, then the current view drawn.
void TForm1::FormContextRestored(TObject*) {
  if (!GLReady) return;
  MakeContextCurrent();
  Repaint();
}

void TForm1::FormDestroy(TObject*) {
  MakeRenderContextCurrent(DeviceContext, nullptr);
  DeleteRenderContext(RenderContext);
}
