/*
 * Walks the tree of menu items depth first, building a nested popup for each branch and listing
 * the choosable items in the order their ids are given.
 */
#include "platform/win32/MenuBar.h"

#include "platform/win32/TextConversion.h"

namespace {

void AppendItems(HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items,
                 std::vector<TMenuItem*>& commands) {
  for (const auto& item : items) {
    const std::wstring caption = Utf16FromUtf8(item->Caption);
    if (item->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->Items().empty()) {
      HMENU submenu = CreatePopupMenu();
      AppendItems(submenu, item->Items(), commands);
      AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      // Pushed before the append, so the new size is this item's id: starting from an empty list
      // the first gets 1, and numbering runs on through submenus.
      commands.push_back(item.get());
      AppendMenuW(menu, MF_STRING, commands.size(), caption.c_str());
    }
  }
}

}  // namespace

HMENU CreateMenuBar(const TMainMenu& menu, std::vector<TMenuItem*>& commands) {
  HMENU bar = CreateMenu();
  AppendItems(bar, menu.Items(), commands);
  return bar;
}
