// The full stop that the error box adds to a message.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Application.h"

namespace {

// Each row pairs a message with the exact text ErrorBoxText must return for it, and the
// parameterised test runs once per row; a row with two equal strings states that nothing is added.
struct FullStopCase {
  const char* message;
  const char* shown;
};

// GoogleTest finds this operator when it describes a parameter, so a failure shows the quoted
// message instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const FullStopCase& c) { return out << '"' << c.message << '"'; }

class ErrorBoxFullStop : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxFullStop, IsAddedOnlyAfterACharacterThatSortsAfterTheDot) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The rows close in on the dot, 0x2E, from both sides: "-" (0x2D) and the dot itself gain nothing,
// "/" (0x2F) does. Spaces and line ends sort lower too, and an empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    LastCharacters, ErrorBoxFullStop,
    testing::Values(FullStopCase{"ChoosePixelFormat failed2", "ChoosePixelFormat failed2."},
                    FullStopCase{"code 0", "code 0."},
                    FullStopCase{"Erro no Paint\rinvalid enumerant", "Erro no Paint\rinvalid enumerant."},
                    FullStopCase{"a/", "a/."},  // "/" is the character right after "."
                    FullStopCase{"already.", "already."},
                    FullStopCase{"list,", "list,"},
                    FullStopCase{"trailing ", "trailing "},
                    FullStopCase{"Erro no Paint\r", "Erro no Paint\r"},
                    FullStopCase{"a\n", "a\n"},
                    FullStopCase{"dash-", "dash-"},
                    FullStopCase{"Sair!", "Sair!"},
                    FullStopCase{"", ""},
                    FullStopCase{".", "."},
                    FullStopCase{"Posi\xC3\xA7\xC3\xA3o", "Posi\xC3\xA7\xC3\xA3o."}));  // ends in a letter

}  // namespace
