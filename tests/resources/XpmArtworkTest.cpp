// The artwork decoder the icon tools share: the program's artwork as it is, and artwork
// outside the plain form refused with the reason.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "resources/XpmArtwork.h"
#include "resources/veirosa.xpm"

namespace {

TEST(XpmArtwork, DecodesTheProgramsArtwork) {
  XpmArtwork artwork;
  std::string problem;
  // std::size needs the artwork as a true array; a pointer to its lines would not compile. The
  // assertion is fatal because the checks below index into the decoded colours.
  ASSERT_TRUE(DecodeXpm(veirosa_xpm, std::size(veirosa_xpm), artwork, problem)) << problem;
  EXPECT_EQ(artwork.width, 32);
  EXPECT_EQ(artwork.height, 32);
  ASSERT_EQ(artwork.colours.size(), 5u);
  EXPECT_TRUE(artwork.colours[0].transparent);
  const XpmColour& dark = artwork.colours[1];
  EXPECT_FALSE(dark.transparent);
  EXPECT_EQ(dark.red, 0x40);
  EXPECT_EQ(dark.green, 0x40);
  EXPECT_EQ(dark.blue, 0x40);
  // Corners of the first row and a pixel of the hub: "            ####    ..." and 'w'.
  EXPECT_TRUE(artwork.At(0, 0).transparent);
  // At takes the column first. Row 0 starts with twelve blanks, columns 0 to 11, so column 12
  // holds the first '#'.
  EXPECT_EQ(artwork.At(12, 0).red, 0x40);
  EXPECT_EQ(artwork.At(13, 11).red, 0xFF);
}

// The header reads 2 wide, 1 high, 2 colours, 1 character per pixel. 'a' is defined first and gets
// index 0, 'b' gets 1, so the row "ba" decodes to {1, 0}. The hex digits mix upper and lower case
// on purpose.
TEST(XpmArtwork, ColoursKeepTheirCaseAndOrder) {
  const char* const xpm[] = {"2 1 2 1", "a c #0aFf10", "b c None", "ba"};
  XpmArtwork artwork;
  std::string problem;
  ASSERT_TRUE(DecodeXpm(xpm, std::size(xpm), artwork, problem)) << problem;
  EXPECT_EQ(artwork.pixels, (std::vector<unsigned char>{1, 0}));
  EXPECT_EQ(artwork.colours[0].red, 0x0A);
  EXPECT_EQ(artwork.colours[0].green, 0xFF);
  EXPECT_EQ(artwork.colours[0].blue, 0x10);
}

struct BadArtwork {
  const char* what;
  // A vector, so that a row can have any number of lines, including none.
  std::vector<const char*> lines;
  const char* problem;
};

class XpmArtworkRefuses : public testing::TestWithParam<BadArtwork> {};

TEST_P(XpmArtworkRefuses, SayingWhy) {
  const BadArtwork& bad = GetParam();
  XpmArtwork artwork;
  // A mark that no accepted artwork could leave as its width; if it survives the call, the decoder
  // did not write the width before refusing.
  artwork.width = -1;
  std::string problem;
  // For the row without lines the size is 0 and data() may be null, so the decoder has to look at
  // the count before it reads a line.
  EXPECT_FALSE(DecodeXpm(bad.lines.data(), bad.lines.size(), artwork, problem));
  // The whole text is compared, so rewording a message in the decoder means changing its rows
  // below.
  EXPECT_EQ(problem, bad.problem);
  EXPECT_EQ(artwork.width, -1) << "a refused artwork must leave the result alone";
}

// Each row should break one rule and keep those checked earlier. MissingRow announces 1 header, 1
// colour and 2 pixel rows, 4 lines, but has 3; KeyDefinedTwice has all 4 of its lines, so the
// count passes and the repeated key is what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Malformed, XpmArtworkRefuses,
    testing::Values(
        BadArtwork{"NoLines", {}, "the header is not \"WIDTH HEIGHT COLOURS 1\""},
        BadArtwork{"HeaderWithHotSpot", {"1 1 1 1 0 0", "a c None", "a"},
                   "the header is not \"WIDTH HEIGHT COLOURS 1\""},
        BadArtwork{"TwoCharactersPerPixel", {"1 1 1 2", "aa c None", "aa"},
                   "only one character per pixel and at most 256 colours are supported"},
        BadArtwork{"MissingRow", {"1 2 1 1", "a c None", "a"}, "the header announces 4 lines, the artwork has 3"},
        BadArtwork{"NamedColour", {"1 1 1 1", "a c red", "a"},
                   "the colour \"a c red\" is neither \"#RRGGBB\" nor \"None\""},
        BadArtwork{"ShortHexColour", {"1 1 1 1", "a c #FFF", "a"},
                   "the colour \"a c #FFF\" is neither \"#RRGGBB\" nor \"None\""},
        BadArtwork{"NotHex", {"1 1 1 1", "a c #GG0000", "a"},
                   "the colour \"a c #GG0000\" is neither \"#RRGGBB\" nor \"None\""},
        BadArtwork{"MonochromeKey", {"1 1 1 1", "a m #000000", "a"},
                   "the colour \"a m #000000\" is neither \"#RRGGBB\" nor \"None\""},
        BadArtwork{"EmptyColourLine", {"1 1 1 1", "", "a"},
                   "the colour \"\" is neither \"#RRGGBB\" nor \"None\""},
        BadArtwork{"KeyDefinedTwice", {"1 1 2 1", "a c None", "a c #000000", "a"},
                   "the colour \"a c #000000\" defines its character a second time"},
        BadArtwork{"ShortRow", {"2 1 1 1", "a c None", "a"}, "row 1 is not 2 pixels wide"},
        BadArtwork{"UndefinedKey", {"1 1 1 1", "a c None", "b"},
                   "row 1 uses the character 'b', which names no colour"}),
    [](const testing::TestParamInfo<BadArtwork>& row) { return std::string(row.param.what); });

}  // namespace
