#include "platform/ApplicationTitle.h"

#include <algorithm>

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  name.resize(std::min(name.find('.'), name.size()));
  // Only ASCII letters are lowered: the name is the program's own, never a user's file.
  for (size_t i = 1; i < name.size(); ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  return name;
}
