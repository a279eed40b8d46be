/*
 * Stores menu items in owning lists, returning a plain pointer for the caller to use, and sends
 * clicks through the application's Dispatch.
 */
#include "platform/Menu.h"

#include "platform/Application.h"

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
  items_.push_back(std::move(item));
  return items_.back().get();
}

void TMenuItem::Click() {
  if (OnClick) Application->Dispatch([this] { OnClick(this); });
}

TMenuItem* TMainMenu::Add(std::unique_ptr<TMenuItem> item) {
  items_.push_back(std::move(item));
  return items_.back().get();
}
