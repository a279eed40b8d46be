/*
 * Gives the form its bounds, caption, menu and event handlers; the TForm1 constructor calls it.
 * The menu is built from a table whose rows name the form's fields and methods by member pointers,
 * so one loop creates the items, hangs them in place and stores them in the form.
 */
#include "app/LogoDescription.h"

#include "app/Logo.h"
#include "platform/MainWindowDesign.h"

namespace {

using namespace std::placeholders;

struct MenuRow {
  TMenuItem* TForm1::*component;
  const char* caption;
  TMenuItem* TForm1::*parent;  // null for a menu of the bar
  void (TForm1::*onClick)(TObject*);
};

// A parent's row must stand before its children's: the loop reads the parent's field, which is
// null until that row has been handled.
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

void LoadLogoDescription(TForm1& form) {
  // Designed in the desktop's logical pixels; a scaled desktop gets as many more device pixels.
  form.SetBounds(form.Scaled(kMainWindowLeft), form.Scaled(kMainWindowTop), form.Scaled(kMainWindowWidth),
                 form.Scaled(kMainWindowHeight));
  form.SetCaption(kMainWindowCaption);

  // menu_ owns the menu, while MainMenu1 is a plain pointer to the same object.
  form.menu_ = std::make_unique<TMainMenu>();
  form.MainMenu1 = form.menu_.get();
  for (const MenuRow& row : kMenu) {
    auto item = std::make_unique<TMenuItem>(row.caption);
    // The handler keeps the form's address, so the form must not move or go while its events can
    // fire.
    if (row.onClick) item->OnClick = std::bind(row.onClick, &form, _1);
    form.*row.component = row.parent ? (form.*row.parent)->Add(std::move(item)) : form.MainMenu1->Add(std::move(item));
  }
  form.SetMenu(form.MainMenu1);

  form.OnCreate = std::bind(&TForm1::FormCreate, &form, _1);
  form.OnDestroy = std::bind(&TForm1::FormDestroy, &form, _1);
  form.OnKeyPress = std::bind(&TForm1::FormKeyPress, &form, _1, _2);
  form.OnPaint = std::bind(&TForm1::FormPaint, &form, _1);
  form.OnResize = std::bind(&TForm1::FormResize, &form, _1);
  form.OnContextRestored = std::bind(&TForm1::FormContextRestored, &form, _1);
}
