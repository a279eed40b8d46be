// The texts of the two information boxes, byte for byte.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "controls/MessageTexts.h"

namespace {

// Starts with one empty line, so n carriage returns give n + 1 lines: "a\r\rb" becomes "a", "",
// "b". A return at the end adds an empty last line.
std::vector<std::string> LinesAtCarriageReturns(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

TEST(KeyManualText, IsTheFiveLineManualOfTheThreeKeys) {
  const std::string text = KeyManualText();

  EXPECT_EQ(text,
            "Para Rotacionar o objeto, pressione as teclas:\r\r"
            "X: Rotaciona o objeto em torno do eixo X;\r"
            "Y: Rotaciona o objeto em torno do eixo Y;\r"
            "Z: Rotaciona o objeto em torno do eixo Z;");
  // In bytes: 46 for the heading, 2 returns, two key lines of 42 with their returns, and 41 for
  // the last line, which has none.
  EXPECT_EQ(text.size(), 173u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(LinesAtCarriageReturns(text).size(), 5u);
}

TEST(GroupMembersText, IsTheHeadingAnEmptyLineAndOneLinePerMember) {
  const std::string text = GroupMembersText();
  const std::vector<std::string> lines = LinesAtCarriageReturns(text);

  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Heading, empty line and two members. The loop reads lines[2 + i], so a longer kGroupMembers
  // needs a higher count here.
  ASSERT_EQ(lines.size(), 4u) << text;
  EXPECT_EQ(lines[0], "Componentes do grupo:");
  EXPECT_EQ(lines[1], "");
  // Six digits, then a name of at least two words with single spaces between them.
  const std::regex memberLine("[0-9]{6} - [^ ]+( [^ ]+)+");
  for (size_t i = 0; i < std::size(kGroupMembers); ++i) {
    const std::string& line = lines[2 + i];
    EXPECT_TRUE(std::regex_match(line, memberLine)) << line;
    EXPECT_EQ(line, std::string(kGroupMembers[i].registration) + " - " + kGroupMembers[i].name);
  }
}

}  // namespace
