// The main window: its menu components, its event handlers and its OpenGL state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/ViewAngles.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/RenderingContext.h"

class TForm1 : public TForm {
public:
  TForm1();

  // Components, created from the window's description.
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Arquivo1 = nullptr;
  TMenuItem* Sobre1 = nullptr;  // the Ajuda menu
  TMenuItem* Manualdousurio1 = nullptr;
  TMenuItem* Sobre2 = nullptr;  // Ajuda > Compoenentes do Grupo, the group's members
  TMenuItem* PosioInicial1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Sair1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void PosioInicial1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);
  void Manualdousurio1Click(TObject* Sender);
  void Sobre2Click(TObject* Sender);
  void FormContextRestored(TObject* Sender);
  void FormDestroy(TObject* Sender);

  TRenderContext RenderContext = nullptr;
  uint32_t GLErrorCode = 0;
  TDeviceContext DeviceContext = nullptr;
  bool GLReady = false;

private:
  std::unique_ptr<TMainMenu> menu_;

  // The last context step, at creation and again when a lost context is given back.
  void MakeContextCurrent();
};

extern TForm1* Form1;

// How far the logo is turned now, and the view Esc goes back to; both set when the window
// is created.
extern TViewAngles ViewAngles;
extern TViewAngles InitialViewAngles;

// What the main window asks of its framebuffer: RGBA colour of 24 bits, a 32-bit depth
// buffer, double buffering, drawing into the window with OpenGL; nothing else.
FramebufferRequest LogoFramebufferRequest();

// A failed context step: its text directly followed by the window system's error code
// in decimal, as an unsigned number ("wglCreateContext failed2000").
std::string ContextFailureText(const std::string& step, uint32_t code);
[[noreturn]] void FailContextStep(const std::string& step);
