// Notes every call of a window's key-press event, then hands it on to the bound handler;
// puts the event back as it was however the test ends.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Form.h"

class KeyPressEventSpy {
public:
  explicit KeyPressEventSpy(TForm& form) : form_(form), original_(form.OnKeyPress) {
    form.OnKeyPress = [this](TObject* sender, char& key) {
      seen.emplace_back(sender, key);
      if (original_) original_(sender, key);
    };
  }
  ~KeyPressEventSpy() { form_.OnKeyPress = original_; }
  KeyPressEventSpy(const KeyPressEventSpy&) = delete;
  KeyPressEventSpy& operator=(const KeyPressEventSpy&) = delete;

  std::vector<std::pair<TObject*, char>> seen;

  std::string Keys() const {
    std::string keys;
    for (const auto& call : seen) keys += call.second;
    return keys;
  }

private:
  TForm& form_;
  TKeyPressEvent original_;
};
