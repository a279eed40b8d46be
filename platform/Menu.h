// A form's menu bar as a tree of items. A caption's "&" marks the item's mnemonic;
// the caption "-" makes the item a separator line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class TMenuItem : public TObject {
public:
  explicit TMenuItem(std::string caption) : Caption(std::move(caption)) {}

  std::string Caption;
  TNotifyEvent OnClick;

  TMenuItem* Add(std::unique_ptr<TMenuItem> item);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  bool IsSeparator() const { return Caption == "-"; }

  // Raises the click event, as choosing the item does.
  void Click();

private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TObject {
public:
  TMenuItem* Add(std::unique_ptr<TMenuItem> item);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
};
