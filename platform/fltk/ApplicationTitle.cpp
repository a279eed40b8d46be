/*
 * Derives a title from a path: the part after the last slash, cut at its first dot, with the
 * characters after the first lowercased. "/opt/MyTool.v2" becomes "Mytool".
 */
#include "platform/ApplicationTitle.h"

#include <algorithm>

#include <FL/fl_utf8.h>

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Without a dot, find gives npos, so the minimum is the full size and the name stays whole.
  name.resize(std::min(name.find('.'), name.size()));

  // File names are UTF-8: lower whole characters, and keep bytes that are no UTF-8 as they are.
  std::string title;
  const char* end = name.data() + name.size();
  for (const char* p = name.data(); p < end;) {
    int length = 0;
    const unsigned code = fl_utf8decode(p, end, &length);
    length = std::max(length, 1);
    // A byte that is no UTF-8 also decodes with length 1, so length 1 counts as a character only
    // for ASCII.
    const bool character = length > 1 || static_cast<unsigned char>(*p) < 0x80;
    if (p == name.data() || !character) {
      title.append(p, static_cast<size_t>(length));
    } else {
      char lower[4];
      title.append(lower, static_cast<size_t>(fl_utf8encode(static_cast<unsigned>(fl_tolower(code)), lower)));
    }
    p += length;
  }
  return title;
}
