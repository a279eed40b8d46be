/*
 * Derives the title by plain string searches; only ASCII letters are lowered.
 */
#include "platform/ApplicationTitle.h"

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Without a dot, find gives npos and the whole name stays; ".demo" gives an empty title.
  name = name.substr(0, name.find('.'));
  for (size_t i = 1; i < name.size(); ++i) {
    const char c = name[i];
    if (c >= 'A' && c <= 'Z') name[i] = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}
