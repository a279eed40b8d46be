#include "app/Logo.h"
#include "controls/MessageTexts.h"
#include "platform/Application.h"
#include "platform/ShowMessage.h"

void TForm1::PosioInicial1Click(TObject*) {
  // The same way as the Esc key: through the window's key-press event.
  char key = 27;
  if (Form1->OnKeyPress) Form1->OnKeyPress(Form1, key);
}

void TForm1::Sair1Click(TObject*) { Application->Terminate(); }

void TForm1::Manualdousurio1Click(TObject*) { ShowMessage(KeyManualText()); }

void TForm1::Sobre2Click(TObject*) { ShowMessage(GroupMembersText()); }
