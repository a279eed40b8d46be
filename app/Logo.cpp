// The main window, TForm1, in the order of its life: created from its description, then
// painted, resized, typed at, its menu's commands, its context given back, destroyed.
//
// Its geometry, in the desktop's logical pixels (each Scaled to device pixels, so a scaled
// desktop shows the same picture, only finer):
// - the design bounds (kMainWindowLeft, kMainWindowTop, kMainWindowWidth, kMainWindowHeight,
//   from app/MainWindow.cmake) are the whole window's, frame and menu bar included; the
//   backend creates its window at that outer size and the description places it there;
// - FormCreate then sizes the client area below the menu bar to 600 x 480, height first,
//   and the window grows around it by its frame and bar;
// - the first time it is shown, the window is centred on the screen at that size.
// FormCreate sizes the client area before the window has an OpenGL context, so the resize
// events that sizing raises reach no context; the scene it sets up afterwards puts the
// creation-time volume on the model-view matrix with no projection of the window's size.
// The first picture is drawn under that volume (darker, and stretched 1.25 times in width,
// a square volume on a 600 x 480 viewport) until the first resize sets the viewport and
// the projection for the window's outer size.
#include "app/Logo.h"

#include <functional>
#include <stdexcept>

#include <GL/gl.h>
#include <GL/glu.h>

#include "controls/KeyPress.h"
#include "controls/MessageTexts.h"
#include "model/LogoModel.h"
#include "platform/Application.h"
#include "app/MainWindowDesign.h"
#include "platform/PlatformError.h"
#include "platform/MessageBox.h"
#include "scene/SceneSetup.h"
#include "scene/ViewportProjection.h"

TForm1* Form1 = nullptr;
TViewAngles ViewAngles = {0, 0, 0};
TViewAngles InitialViewAngles = {0, 0, 0};

namespace {

using namespace std::placeholders;

// The menu bar as the window's description lists it.
struct MenuRow {
  TMenuItem* TForm1::*component;
  const char* caption;
  TMenuItem* TForm1::*parent;  // null for a menu of the bar
  void (TForm1::*onClick)(TObject*);
};

const MenuRow kMenu[] = {
    {&TForm1::Arquivo1, "&Arquivo", nullptr, nullptr},
    {&TForm1::PosioInicial1, "&Posição Inicial", &TForm1::Arquivo1, &TForm1::PosioInicial1Click},
    {&TForm1::N1, "-", &TForm1::Arquivo1, nullptr},
    {&TForm1::Sair1, "&Sair", &TForm1::Arquivo1, &TForm1::Sair1Click},
    {&TForm1::Sobre1, "A&juda", nullptr, nullptr},
    {&TForm1::Manualdousurio1, "&Manual do usuário", &TForm1::Sobre1, &TForm1::Manualdousurio1Click},
    {&TForm1::Sobre2, "&Compoenentes do Grupo", &TForm1::Sobre1, &TForm1::Sobre2Click},
};

}  // namespace

FramebufferRequest LogoFramebufferRequest() {
  FramebufferRequest request{};
  request.drawToWindow = true;
  request.supportOpenGL = true;
  request.doubleBuffer = true;
  request.rgba = true;
  request.colorBits = 24;
  request.depthBits = 32;
  return request;
}

std::string ContextFailureText(const std::string& step, uint32_t code) { return step + std::to_string(code); }

void FailContextStep(const std::string& step) {
  // Read the code first: nothing may run between the failing call and this.
  const uint32_t code = GetLastPlatformError();
  throw std::runtime_error(ContextFailureText(step, code));
}

// --- Create ------------------------------------------------------------------

// The window's description: its bounds, caption and menu, and its events bound to the
// handlers below.
TForm1::TForm1() : TForm(kMainWindowWidth, kMainWindowHeight) {
  SetBounds(Scaled(kMainWindowLeft), Scaled(kMainWindowTop), Scaled(kMainWindowWidth), Scaled(kMainWindowHeight));
  SetCaption(kMainWindowCaption);
  // The keys, for a phone's page.
  SetKeyButtons({{"X", 'X'}, {"Y", 'Y'}, {"Z", 'Z'}, {"Esc", 27}});

  menu_ = std::make_unique<TMainMenu>();
  MainMenu1 = menu_.get();
  for (const MenuRow& row : kMenu) {
    auto item = std::make_unique<TMenuItem>(row.caption);
    if (row.onClick) item->OnClick = std::bind(row.onClick, this, _1);
    this->*row.component = row.parent ? (this->*row.parent)->Add(std::move(item)) : MainMenu1->Add(std::move(item));
  }
  SetMenu(MainMenu1);

  OnCreate = std::bind(&TForm1::FormCreate, this, _1);
  OnDestroy = std::bind(&TForm1::FormDestroy, this, _1);
  OnKeyPress = std::bind(&TForm1::FormKeyPress, this, _1, _2);
  OnPaint = std::bind(&TForm1::FormPaint, this, _1);
  OnResize = std::bind(&TForm1::FormResize, this, _1);
  OnContextRestored = std::bind(&TForm1::FormContextRestored, this, _1);
}

void TForm1::FormCreate(TObject*) {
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

// --- Paint -------------------------------------------------------------------

void TForm1::FormPaint(TObject*) {
  if (!GLReady) return;

  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glPushMatrix();
  glRotatef(static_cast<GLfloat>(ViewAngles.X), 1, 0, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Y), 0, 1, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Z), 0, 0, 1);
  DrawLogoModel();
  SwapDeviceBuffers(DeviceContext);
  glPopMatrix();

  GLErrorCode = glGetError();
  if (GLErrorCode != GL_NO_ERROR) {
    const GLubyte* text = gluErrorString(GLErrorCode);
    throw std::runtime_error(std::string("Erro no Paint") + '\r' +
                             (text ? reinterpret_cast<const char*>(text) : ""));
  }
}

// --- Resize ------------------------------------------------------------------

void TForm1::FormResize(TObject*) {
  // The outer size, read once: viewport and volume must agree even if the window
  // manager's frame changes meanwhile.
  SetViewportProjection(Width(), Height());
  Form1->Repaint();
}

// --- Key press ---------------------------------------------------------------

void TForm1::FormKeyPress(TObject*, char& Key) {
  // Every key that means something draws its frame at once, Esc at rest too.
  const ViewKey key = ViewKeyFor(Key);
  if (key == ViewKey::None) return;
  ViewAngles = AnglesAfterKey(key, ViewAngles, InitialViewAngles);
  Form1->Repaint();
}

// --- Menu commands -----------------------------------------------------------

void TForm1::PosioInicial1Click(TObject*) {
  // The same way as the Esc key: through the window's key-press event.
  char key = 27;
  if (Form1->OnKeyPress) Form1->OnKeyPress(Form1, key);
}

void TForm1::Sair1Click(TObject*) { Application->Terminate(); }

void TForm1::Manualdousurio1Click(TObject*) { ShowMessage(KeyManualText()); }

void TForm1::Sobre2Click(TObject*) { ShowMessage(GroupMembersText()); }

// --- Context restored --------------------------------------------------------

// The scene set up on the context is the program's own and outlives the loss; only the
// window system's side is made again, then the current view drawn.
void TForm1::FormContextRestored(TObject*) {
  if (!GLReady) return;
  MakeContextCurrent();
  Repaint();
}

// --- Destroy -----------------------------------------------------------------

void TForm1::FormDestroy(TObject*) {
  MakeRenderContextCurrent(DeviceContext, nullptr);
  DeleteRenderContext(RenderContext);
}
