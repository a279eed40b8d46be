// The resources the Windows program carries: its icon (the same picture as on Linux),
// its version information and its manifest.
#include "resources/IconPalette.h"
#include "tests/windows/IconResources.h"
#include "tests/windows/PeResources.h"
#include "tests/windows/VersionBlock.h"
#include "tests/windows/WindowsBuildTest.h"

namespace {

// A Windows language identifier: primary language 0x16 plus sublanguage 1 shifted left by 10,
// 0x0400. The listing's decimal text for it is 1046, which Number turns into the same value.
constexpr int kPortugueseBrazil = 0x0416;

using WindowsResources = WindowsBuildTest;

// Checks the icon in two steps: the group's directory entry must describe the single image, then
// the decoded image must equal the artwork pixel by pixel.
TEST_P(WindowsResources, OneIconNamedMainiconHoldsTheArtworkIn16ColoursWithItsMask) {
  const std::vector<PeResource> resources = ListResources(Build().Program());
  const std::vector<PeResource> groups = ResourcesOfType(resources, ResourceType::kGroupIcon);
  const std::vector<PeResource> icons = ResourcesOfType(resources, ResourceType::kIcon);
  // The counts are asserted, not just expected, because the code below indexes element 0 of both
  // lists.
  ASSERT_EQ(groups.size(), 1u) << "icon groups in " << Build().Program();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(groups[0].name, "MAINICON");
  EXPECT_EQ(groups[0].language, kPortugueseBrazil);
  EXPECT_EQ(icons[0].language, kPortugueseBrazil);

  std::vector<GroupIconEntry> entries;
  std::string problem;
  ASSERT_TRUE(DecodeGroupIcon(RawResource(Build().Program(), groups[0]), entries, problem)) << problem;
  ASSERT_EQ(entries.size(), 1u);
  const std::vector<unsigned char> imageBytes = RawResource(Build().Program(), icons[0]);
  // A group entry points to its image by number, and the listing gives that number as the image
  // resource's name, so the two are compared as text.
  EXPECT_EQ(std::to_string(entries[0].id), icons[0].name);
  // The directory repeats the image's size in bytes; a mismatch would mean that the entry
  // describes other data.
  EXPECT_EQ(entries[0].bytes, imageBytes.size());
  EXPECT_EQ(entries[0].width, 32);
  EXPECT_EQ(entries[0].height, 32);
  // The colour count and the bit depth have to agree: 4 bits a pixel give 2^4 = 16 colours.
  EXPECT_EQ(entries[0].colourCount, 16);
  EXPECT_EQ(entries[0].planes, 1);
  EXPECT_EQ(entries[0].bitCount, 4);

  IconImage image;
  ASSERT_TRUE(DecodeIconImage(imageBytes, image, problem)) << problem;
  ASSERT_EQ(image.bitCount, 4);
  EXPECT_EQ(image.paletteSize, 16);
  // The vector artwork in 16 colours, whose legibility at 16 x 16 the artwork's own tests check.
  const IndexedIcon artwork = IndexedIconOf(EmblemIconDrawing(), kIndexedIconSize);
  // Fatal on a mismatch, since the loops below use the artwork's bounds to read both pictures.
  ASSERT_EQ(image.width, artwork.width);
  ASSERT_EQ(image.height, artwork.height);
  int differing = 0;
  for (int row = 0; row < artwork.height; ++row)
    for (int column = 0; column < artwork.width; ++column) {
      // The artwork stores palette indices while the decoded icon stores colours, so the index is
      // looked up before comparing. The index itself is still needed to tell a clear pixel from an
      // opaque one of the same colour.
      const unsigned char index = artwork.At(column, row);
      const IconColour& expected = artwork.palette[index];
      const IconPixel& pixel = image.At(column, row);
      // Transparent: masked and black, so that the background shows unchanged.
      const bool same = pixel.masked == (index == kClearIndex) && pixel.red == expected.r &&
                        pixel.green == expected.g && pixel.blue == expected.b;
      // The count rises only for a pixel that differs, because && skips the increment otherwise.
      // The first five are reported by position; the rest are only counted, so that a wholly wrong
      // picture does not flood the log.
      if (!same && ++differing <= 5)
        ADD_FAILURE() << "pixel (" << column << ", " << row << ") differs from the artwork in 16 colours";
    }
  // Gives the full number of differing pixels, beyond the five listed.
  EXPECT_EQ(differing, 0);
}

// Reads the same icon with icotool instead of this project's decoders, so an error shared by
// resource and decoder would still show. The whole output is compared, so a second image or a
// warning from icotool fails the test too.
TEST_P(WindowsResources, IcoutilsReadsTheIconAs32By32With16Colours) {
  const std::string icotool = Tool(VEIROSA_ICOTOOL, "icoutils"), wrestool = Tool(VEIROSA_WRESTOOL, "icoutils");
  const CommandResult listing = RunCommand(wrestool + " -x --type=" + std::to_string(ResourceType::kGroupIcon) + " " +
                                           Quoted(Build().Program()) + " | " + icotool + " -l - 2>&1");
  EXPECT_EQ(listing.output, "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16\n");
}

// Decodes the one version resource and compares its three parts: the fixed numbers, the string
// table and the translation.
TEST_P(WindowsResources, VersionInformationInPortugueseWithTheTenStandardStrings) {
  const std::vector<PeResource> versions =
      ResourcesOfType(ListResources(Build().Program()), ResourceType::kVersion);
  ASSERT_EQ(versions.size(), 1u) << "version resources in " << Build().Program();
  EXPECT_EQ(versions[0].name, "1");
  EXPECT_EQ(versions[0].language, kPortugueseBrazil);

  VersionBlock block;
  std::string problem;
  ASSERT_TRUE(DecodeVersionBlock(RawResource(Build().Program(), versions[0]), block, problem)) << problem;
  // Versions are split over two 32-bit values with two 16-bit numbers in each, the more
  // significant first: 0x00010002 is 1.2 and 0x00000000 is 0.0.
  const std::pair<FixedField, std::uint32_t> fixed[] = {
      {kSignature, 0xFEEF04BD}, {kStructVersion, 0x00010000},
      {kFileVersionMs, 0x00010002}, {kFileVersionLs, 0x00000000},  // 1.2.0.0
      {kProductVersionMs, 0x00010002}, {kProductVersionLs, 0x00000000},
      {kFileFlagsMask, 0x3F}, {kFileFlags, 0}, {kFileOs, 4 /* VOS__WINDOWS32 */}, {kFileType, 1 /* VFT_APP */},
      {kFileSubtype, 0}, {kFileDateMs, 0}, {kFileDateLs, 0},
  };
  // Indexing by field stays in range because a successful decode leaves exactly kFixedFields
  // values in block.fixed.
  for (const auto& [field, value] : fixed) EXPECT_EQ(block.fixed[field], value) << "fixed field " << field;

  // The table's name is language and code page in hexadecimal: 0416, then 04E4, which is 1252. The
  // translation checked below has to name the same pair.
  EXPECT_EQ(block.stringTables, std::vector<std::string>{"041604E4"});
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"CompanyName", ""},
      {"FileDescription", "Logotipo da Veirosa com ilumina\xC3\xA7\xC3\xA3o"},
      {"FileVersion", "1.2.0.0"},
      {"InternalName", ""},
      {"LegalCopyright", ""},
      {"LegalTrademarks", ""},
      {"OriginalFilename", ""},
      {"ProductName", ""},
      {"ProductVersion", "1.0.0.0"},
      {"Comments", ""},
  };
  // Comparing the vectors whole checks the order and the number of entries as well as each key and
  // value; the decoder delivers UTF-8, hence the escaped bytes above.
  EXPECT_EQ(block.strings, strings);
  EXPECT_EQ(block.translation, (std::vector<std::uint16_t>{0x0416, 1252}));
}

// Looks for the required fragments one by one, so the manifest's indentation and the order of its
// elements are free, while the text inside each fragment must match exactly.
TEST_P(WindowsResources, ManifestAsksForCommonControls6NoElevationAndPerMonitorDpi) {
  const std::vector<PeResource> manifests =
      ResourcesOfType(ListResources(Build().Program()), ResourceType::kManifest);
  ASSERT_EQ(manifests.size(), 1u) << "manifests in " << Build().Program();
  EXPECT_EQ(manifests[0].name, "1");  // read by the loader when the process starts
  const std::vector<unsigned char> bytes = RawResource(Build().Program(), manifests[0]);
  const std::string manifest(bytes.begin(), bytes.end());
  for (const char* part : {
           "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>",
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
           "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
           "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
           "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
           "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
           "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
           ">true/pm</dpiAware>",
           ">PerMonitorV2, PerMonitor</dpiAwareness>",
           "</assembly>",
       })
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(WindowsResources);

}  // namespace
