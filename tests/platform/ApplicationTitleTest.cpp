// The title of the program's boxes, taken from the executable's path.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ApplicationTitle.h"

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c) { return out << '"' << c.path << '"'; }

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheFileNameCutAtItsFirstDotWithTheRestLowerCase) {
  EXPECT_EQ(ApplicationTitleFromPath(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    testing::Values(TitleCase{"DEMO.V2.EXE", "Demo"},
                    TitleCase{"/usr/local/bin/veirosa", "veirosa"},
                    TitleCase{"/opt/Logo.Dir/LOGOTIPO.EXE", "Logotipo"},  // a dot in a folder plays no part
                    TitleCase{"build/app/VeIrOsA", "Veirosa"},
                    TitleCase{"NODOT", "Nodot"},
                    TitleCase{"x", "x"},
                    TitleCase{"/folder/", ""},
                    TitleCase{".HIDDEN", ""},
                    TitleCase{"", ""},
                    TitleCase{"A1_B-C.bin", "A1_b-c"},
                    // Characters, not bytes: the first keeps its case, the others are lowered.
                    TitleCase{"\xC3\x89\x43RAN.EXE", "\xC3\x89\x63ran"},          // ÉCRAN -> Écran
                    TitleCase{"CAF\xC3\x89.EXE", "Caf\xC3\xA9"},                  // CAFÉ -> Café
                    TitleCase{"\xC3\xA7\xC3\x83O", "\xC3\xA7\xC3\xA3o"},          // çÃO -> ção
                    TitleCase{"AB\xFF\x43\x44", "Ab\xFF\x63\x64"}));              // a stray byte stays

}  // namespace
