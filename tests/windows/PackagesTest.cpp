// The Windows packages' files: the ZIP's contents, the installer's architecture, icon and
// version information (InstallerTest runs the installers).
#include <filesystem>
#include <algorithm>
#include <sstream>

#include <stdlib.h>

#include "tests/windows/PeHeaders.h"
#include "tests/windows/Installation.h"
#include "tests/windows/PeResources.h"
#include "tests/windows/VersionBlock.h"
#include "tests/windows/WindowsBuildTest.h"
#include "tests/windows/WizardEmblem.h"

namespace {

// The version resource identifies the program file even when packing has stripped it.
std::vector<unsigned char> VersionResource(const std::string& program) {
  const std::vector<PeResource> versions = ResourcesOfType(ListResources(program), ResourceType::kVersion);
  // A program without a version resource gives an empty vector, and two of those compare equal; a
  // caller comparing programs has to check for emptiness too.
  return versions.empty() ? std::vector<unsigned char>{} : RawResource(program, versions[0]);
}

// A 24-bit BMP file's pixels; an empty image when it is not one.
RgbImage ReadBmp(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadFileBytes(path);
  // Reads a little-endian number of `size` bytes, highest byte first: 36 04 gives 0x04, then
  // 0x0436, which is 1078. It does not check the range, so it may be called only for offsets known
  // to lie within the file.
  const auto number = [&](std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
  };
  // The length comes first, as the later conditions read up to byte 33 of the 54 header bytes.
  // Offset 28 holds the bits per pixel and 30 the compression, where 0 means plain rows.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || number(28, 2) != 24 || number(30, 4) != 0) return {};
  const auto width = static_cast<int>(number(18, 4)), height = static_cast<int>(number(22, 4));
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
  const std::size_t start = number(10, 4), row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // A negative height, which BMP uses for rows stored top first, is refused, so the loop below can
  // rely on bottom-first order. The size test covers whole rows with their padding, which keeps
  // each pixel read within the file.
  if (width <= 0 || height <= 0 || start + row * static_cast<std::size_t>(height) > bytes.size()) return {};
  RgbImage image{width, height, {}};
  // Counting y down from the last stored row puts the top row first in the image, and the swapped
  // indices turn blue, green, red into red, green, blue.
  for (int y = height - 1; y >= 0; --y)  // stored bottom row first, blue first
    for (int x = 0; x < width; ++x) {
      const unsigned char* pixel = &bytes[start + row * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x)];
      image.rgb.insert(image.rgb.end(), {pixel[2], pixel[1], pixel[0]});
    }
  return image;
}

using WindowsPackages = WindowsBuildTest;

// Unpacked, a folder with the build's program, the project's licence and a Portuguese readme.
TEST_P(WindowsPackages, ZipHoldsAFolderWithTheProgramItsLicenceAndReadme) {
  const std::string top = "veirosa-" VEIROSA_VERSION "-" + Build().name;
  const CommandResult listing = RunCommand(Quoted(VEIROSA_CMAKE) + " -E tar tf " + Quoted(Build().Zip()));
  ASSERT_EQ(listing.status, 0) << listing.output;
  std::vector<std::string> files;
  std::istringstream lines(listing.output);
  // Entries ending in a slash are folders and are left out; the files are sorted because their
  // order in the archive does not matter. The comparison is with the whole list, so an extra file
  // fails as much as a missing one.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.back() != '/') files.push_back(line);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{top + "/LEIA-ME.txt", top + "/LICENSE.txt", top + "/veirosa.exe"}));

  std::string folder = (std::filesystem::temp_directory_path() / "veirosa-zip-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so `folder` holds the real name
  // afterwards.
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const CommandResult unpacked =
      RunCommand("cd " + Quoted(folder) + " && " + Quoted(VEIROSA_CMAKE) + " -E tar xf " + Quoted(Build().Zip()));
  // An expectation rather than an assertion, so that a failed unpacking still reaches the removal
  // of the folder. For the same reason the three files are read into memory first and judged only
  // after the folder is gone.
  EXPECT_EQ(unpacked.status, 0);
  const std::vector<unsigned char> packed = VersionResource(folder + "/" + top + "/veirosa.exe");
  const std::vector<unsigned char> licence = ReadFileBytes(folder + "/" + top + "/LICENSE.txt");
  const std::vector<unsigned char> readme = ReadFileBytes(folder + "/" + top + "/LEIA-ME.txt");
  std::filesystem::remove_all(folder);
  // Needed beside the comparison below, which two programs without a version resource would pass.
  EXPECT_FALSE(packed.empty());
  EXPECT_EQ(packed, VersionResource(Build().Program())) << "the ZIP holds another program than the build's";
  const std::vector<unsigned char> project = ReadFileBytes(VEIROSA_SOURCE_DIR "/LICENSE");
  EXPECT_EQ(std::string(licence.begin(), licence.end()), AsWindowsText(std::string(project.begin(), project.end())));
  // rfind from position 0 can match only at the very start, so this is a starts-with test. The
  // expected text carries the byte order mark, which the readme must therefore begin with.
  EXPECT_EQ(std::string(readme.begin(), readme.end()).rfind(AsWindowsText("Veirosa " VEIROSA_VERSION " para Windows ("), 0), 0u)
      << "LEIA-ME.txt does not start with the program's name and version";
}

TEST_P(WindowsPackages, InstallerIsAProgramOfTheSameArchitecture) {
  // The dump is searched for the optional header's Magic, the field that tells a 32-bit PE file
  // from a 64-bit one.
  const CommandResult dump = PrivateHeaders(Build(), Build().Installer());
  ASSERT_EQ(dump.status, 0) << dump.output;
  EXPECT_EQ(HeaderField(dump.output, "Magic"), Build().peMagic)
      << "a 64-bit program needs a 64-bit installer, for Program Files and the registry's 64-bit view";
}

// The installer is recognisably the program's: its icon, name and version.
TEST_P(WindowsPackages, InstallerShowsTheProgramsIconAndCarriesItsVersion) {
  // Collects the raw bytes of each icon image and sorts them, so that two programs compare equal
  // whatever order or ids their resources have. Duplicates are kept and so must match in number
  // too.
  const auto icons = [](const std::string& program) {
    std::vector<std::vector<unsigned char>> images;
    for (const PeResource& icon : ResourcesOfType(ListResources(program), ResourceType::kIcon))
      images.push_back(RawResource(program, icon));
    std::sort(images.begin(), images.end());
    return images;
  };
  const std::vector<std::vector<unsigned char>> programIcons = icons(Build().Program());
  // Without this, a program and an installer that both lack icons would count as matching.
  ASSERT_FALSE(programIcons.empty());
  EXPECT_EQ(icons(Build().Installer()), programIcons) << "the installer's icon is not the program's";

  const std::vector<PeResource> versions = ResourcesOfType(ListResources(Build().Installer()), ResourceType::kVersion);
  // Exactly one, so that the block decoded below is the only version information the file has.
  ASSERT_EQ(versions.size(), 1u);
  VersionBlock block;
  std::string problem;
  ASSERT_TRUE(DecodeVersionBlock(RawResource(Build().Installer(), versions[0]), block, problem)) << problem;
  const std::string name = InstallationOf(Build()).displayName;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ProductName", name},
      {"ProductVersion", VEIROSA_VERSION},
      {"FileVersion", VEIROSA_VERSION},
      {"CompanyName", "Veirosa"},
      {"FileDescription", "Instalação do " + name + " " VEIROSA_VERSION},
      {"LegalCopyright", "Licença MIT"},
  };
  // Looks for name and value as a pair, in any position; further strings in the block are allowed.
  for (const auto& entry : expected)
    EXPECT_NE(std::find(block.strings.begin(), block.strings.end(), entry), block.strings.end())
        << entry.first << " is not \"" << entry.second << "\"";
  // 1.2.0.0 as the two numbers of the fixed part.
  unsigned major = 0, minor = 0, patch = 0, tweak = 0;
  // All four parts must be read, or the numbers below would be compared with zeros left from the
  // initialisation.
  ASSERT_EQ(sscanf(VEIROSA_VERSION, "%u.%u.%u.%u", &major, &minor, &patch, &tweak), 4);
  EXPECT_EQ(block.fixed[kFileVersionMs], major << 16 | minor);
  EXPECT_EQ(block.fixed[kFileVersionLs], patch << 16 | tweak);
  EXPECT_EQ(block.fixed[kProductVersionMs], major << 16 | minor);
  EXPECT_EQ(block.fixed[kProductVersionLs], patch << 16 | tweak);
}

// The installer's pictures for its first and last pages, N.bmp for N % (InstallerTest sees
// them shown): each the emblem drawn from the artwork for its scale, its rows whole.
TEST_P(WindowsPackages, WizardPicturesAreTheEmblemDrawnForEachScale) {
  const std::filesystem::path folder = Build().Folder() + "/generated/windows/wizard";
  std::error_code error;
  int pictures = 0;
  // With the error code a missing folder does not throw: the loop has nothing to visit, and the
  // count of 0 fails below with the reason.
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    SCOPED_TRACE(file.path().filename().string());
    ++pictures;
    const RgbImage picture = ReadBmp(file.path().string());
    ASSERT_GT(picture.width, 0) << "not a 24-bit BMP";
    // The file's name is its scale in percent of 96 DPI: 150.bmp gives 96 * 150 / 100 = 144.
    // Multiplying before dividing matters in integers, as 150 / 100 alone would be 1.
    EXPECT_TRUE(WizardEmblem(96 * std::stoi(file.path().stem().string()) / 100).IsIn(picture));
  }
  EXPECT_GT(pictures, 0) << "no picture in " << folder << (error ? ": " + error.message() : "");
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(WindowsPackages);

}  // namespace
