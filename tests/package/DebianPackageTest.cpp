// What the Debian package says about itself and what it installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "tests/package/PackageFiles.h"

namespace {

// Accented letters are written as UTF-8 bytes, so the comparison does not depend on the encoding
// the compiler assumes for the source.
const std::string kDescription = "Logotipo da Veirosa com ilumina\xC3\xA7\xC3\xA3o";
// The literal is split before "fica" because a hex escape takes in every hex digit that follows,
// and f is one.
const std::string kCaption = "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1" "fica";

TEST(DebianPackage, ControlFieldsNameTheProgramAndItsVersion) {
  const auto fields = ControlFields(PackagePath());
  // Stops here with the path, instead of reporting each field as missing.
  ASSERT_FALSE(fields.empty()) << "no package at " << PackagePath();
  // The architecture comes from the build, so the same test serves packages for different
  // machines.
  const std::pair<const char*, std::string> expected[] = {
      {"Package", "veirosa"},  {"Version", "1.2.0.0"},      {"Section", "graphics"},
      {"Priority", "optional"}, {"Architecture", VEIROSA_DEB_ARCH}, {"Description", kDescription},
  };
  for (const auto& [field, value] : expected) {
    // Fatal, so that at() below cannot throw for a field that is absent.
    ASSERT_TRUE(fields.count(field)) << field;
    EXPECT_EQ(fields.at(field), value) << field;
  }
  ASSERT_TRUE(fields.count("Maintainer"));
  EXPECT_NE(fields.at("Maintainer").find('@'), std::string::npos) << fields.at("Maintainer");
}

TEST(DebianPackage, DependsOnEveryRuntimeLibraryTheProgramLoads) {
  const auto fields = ControlFields(PackagePath());
  ASSERT_TRUE(fields.count("Depends")) << "no package at " << PackagePath();
  // Names are compared whole below, so a package whose name merely begins like a wanted one does
  // not count.
  const std::vector<std::string> names = DependedOnNames(fields.at("Depends"));
  // FLTK, the GL dispatch libraries (libOpenGL and libGLX), GLU, Xlib and the C and C++ run
  // time, each under any of the names Debian has given its package (Debian 13 renamed
  // libraries for 64-bit time with a "t64" suffix).
  const std::vector<std::vector<std::string>> libraries = {
      {"libfltk1.3", "libfltk1.3t64"}, {"libopengl0"}, {"libglx0"},   {"libglu1-mesa"},
      {"libx11-6"},                    {"libc6"},      {"libstdc++6"}, {"libgcc-s1"},
  };
  for (const auto& packageNames : libraries) {
    // One of the alternative names is enough; the first stands for the library in the message.
    const bool depended = std::any_of(packageNames.begin(), packageNames.end(), [&](const std::string& name) {
      return std::find(names.begin(), names.end(), name) != names.end();
    });
    EXPECT_TRUE(depended) << packageNames.front() << " missing from Depends: " << fields.at("Depends");
  }
}

TEST(DebianPackage, InstallsTheProgramItsDesktopFilesIconsAndDocumentsAndNothingElse) {
  const CommandResult listing = RunCommand("dpkg-deb -c " + Quoted(PackagePath()));
  ASSERT_EQ(listing.status, 0) << "no package at " << PackagePath();

  std::map<std::string, std::string> files;  // path -> permissions and owner
  std::istringstream lines(listing.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string mode, owner, path;
    fields >> mode >> owner;
    // Each word overwrites the one before, so the last on the line remains: the path, after size,
    // date and time. This holds for paths without blanks.
    for (std::string word; fields >> word;) path = word;
    // A leading '-' marks an ordinary file. Directories begin with 'd' and are checked separately
    // below.
    if (!mode.empty() && mode[0] == '-') files[path] = mode + " " + owner;
  }
  const std::string kFile = "-rw-r--r-- root/root";
  const std::map<std::string, std::string> expected = {
      {"./usr/bin/veirosa", "-rwxr-xr-x root/root"},
      {"./usr/share/applications/io.github.veirosa.logo.desktop", kFile},
      {"./usr/share/metainfo/io.github.veirosa.logo.metainfo.xml", kFile},
      {"./usr/share/icons/hicolor/16x16/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/24x24/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/32x32/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/48x48/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/64x64/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/128x128/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/256x256/apps/veirosa.png", kFile},
      {"./usr/share/icons/hicolor/scalable/apps/veirosa.svg", kFile},
      {"./usr/share/pixmaps/veirosa.xpm", kFile},
      {"./usr/share/man/man1/veirosa.1.gz", kFile},
      {"./usr/share/doc/veirosa/copyright", kFile},
      {"./usr/share/doc/veirosa/changelog.gz", kFile},
  };
  // Comparing whole maps catches a missing file, an extra one and a wrong mode or owner at once.
  EXPECT_EQ(files, expected);
  // Every directory is 755, whatever the umask of the one who packed it.
  std::istringstream again(listing.output);
  for (std::string line; std::getline(again, line);) {
    if (!line.empty() && line[0] == 'd') {
      // 20 characters are the 10 of the mode, a blank and the 9 of "root/root". A shorter line
      // compares unequal and fails.
      EXPECT_EQ(line.compare(0, 20, "drwxr-xr-x root/root"), 0) << line;
    }
  }
}

// The files of the unpacked package.
TEST(InstalledFiles, DesktopEntryStartsTheProgramUnderItsCaptionAndIcon) {
  const std::string path = UnpackedPackage().File("usr/share/applications/io.github.veirosa.logo.desktop");
  std::map<std::string, std::string> keys;
  std::istringstream lines(ReadFileText(path));
  // Empty until the first header, so keys above it are ignored.
  std::string group;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '[') group = line;
    const size_t equals = line.find('=');
    // Only the main group counts, so a key of the same name in another group cannot overwrite it.
    // The split is at the first '=', and any later one stays in the value.
    if (group == "[Desktop Entry]" && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  const std::pair<const char*, std::string> expected[] = {
      {"Type", "Application"},  {"Name", kCaption},      {"Comment", kDescription},
      {"Exec", "veirosa"},      {"Icon", "veirosa"},     {"Terminal", "false"},
      {"StartupWMClass", "Veirosa"}, {"Categories", "Graphics;3DGraphics;"}, {"X-AppVersion", "1.2.0.0"},
  };
  for (const auto& [key, value] : expected) {
    ASSERT_TRUE(keys.count(key)) << key;
    EXPECT_EQ(keys.at(key), value) << key;
  }

  // Menus list it under one main category and find it by its generic name and keywords.
  for (const char* key : {"GenericName", "Keywords"}) EXPECT_FALSE(keys[key].empty()) << key;

  // Placed last, so that a missing tool skips only the validation; the checks above have already
  // run and their failures still count.
  if (!HaveProgram("desktop-file-validate"))
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
  // Not a word: errors, warnings and hints alike.
  const CommandResult validation = RunCommand("desktop-file-validate " + Quoted(path) + " 2>&1");
  EXPECT_EQ(validation.status, 0) << validation.output;
  // Checked besides the status, because the tool can print hints and still end with 0.
  EXPECT_EQ(validation.output, "");
}

// The copyright file in Debian's machine-readable form: the licence's terms are those of
// the sources' LICENSE, written as continuation lines (" " in front, " ." for an empty line).
TEST(InstalledFiles, CopyrightFileCarriesTheLicenceOfTheSources) {
  const std::string copyright = ReadFileText(UnpackedPackage().File("usr/share/doc/veirosa/copyright"));
  const std::string licence = ReadFileText(std::string(VEIROSA_SOURCE_DIR) + "/LICENSE");
  // rfind with position 0 tests for a prefix: it can match only at the very start.
  ASSERT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u)
      << copyright;

  const std::string holderLine = "Copyright (c) ";
  const size_t holder = licence.find(holderLine);
  ASSERT_NE(holder, std::string::npos) << licence;
  const size_t holderEnd = licence.find('\n', holder);
  const std::string holderText = licence.substr(holder + holderLine.size(), holderEnd - holder - holderLine.size());
  // The leading line break ties the field to the start of a line, and the trailing one rules out
  // further text after the holder.
  EXPECT_NE(copyright.find("\nCopyright: " + holderText + "\n"), std::string::npos) << copyright;

  // The empty line in front selects the paragraph that begins with the licence, not a License
  // field inside another paragraph.
  const std::string paragraph = "\n\nLicense: Expat\n";
  const size_t terms = copyright.find(paragraph);
  ASSERT_NE(terms, std::string::npos) << copyright;
  std::string unfolded;
  std::istringstream lines(copyright.substr(terms + paragraph.size()));
  // The terms end at the first truly empty line or at the end of the file; empty lines within them
  // are written " ." and so do not stop the loop.
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    ASSERT_EQ(line[0], ' ') << line;
    // " ." becomes an empty line and " text" becomes "text". Each gets its line break back, so the
    // LICENSE file must end with one too.
    unfolded += (line == " ." ? "" : line.substr(1)) + "\n";
  }
  // Skips two characters, the line break after the holder and the empty line below it, to reach
  // the first line of the terms.
  EXPECT_EQ(unfolded, licence.substr(holderEnd + 2));
}

TEST(InstalledFiles, ProgramCarriesItsVersionResource) {
  const std::string dump = UnpackedPackage().File("version.txt");
  // The output goes to /dev/null because objcopy, given no output file, would rewrite the program
  // it reads.
  const CommandResult objcopy = RunCommand("objcopy --dump-section veirosa_version=" + Quoted(dump) + " " +
                                           Quoted(UnpackedPackage().File("usr/bin/veirosa")) + " /dev/null 2>&1");
  ASSERT_EQ(objcopy.status, 0) << objcopy.output;

  std::vector<std::string> entries;
  std::istringstream lines(ReadFileText(dump));
  for (std::string line; std::getline(lines, line);) entries.push_back(line);
  // The fixed part's product version is 1.2.0.0, the string table's 1.0.0.0: both as
  // released. Keys without a value are still listed.
  const std::vector<std::string> expected = {
      "FileVersion 1, 2, 0, 0",
      "ProductVersion 1, 2, 0, 0",
      "FileFlagsMask 0x3F",
      "FileFlags 0",
      "FileOS 4",
      "FileType 1",
      "FileSubtype 0",
      "StringFileInfo 041604E4",
      "CompanyName=",
      "FileDescription=" + kDescription,
      "FileVersion=1.2.0.0",
      "InternalName=",
      "LegalCopyright=",
      "LegalTrademarks=",
      "OriginalFilename=",
      "ProductName=",
      "ProductVersion=1.0.0.0",
      "Comments=",
      "Translation 0x0416, 1252",
  };
  // Fatal, because back() needs an element.
  ASSERT_FALSE(entries.empty());
  // The zero follows the last line break, so getline returns it as an entry of its own. It is
  // built by count, since the literal "\0" would convert to an empty string.
  if (entries.back() == std::string(1, '\0')) entries.pop_back();  // the text's terminating zero
  // The order counts as well as the content. The block name 041604E4 agrees with the last entry:
  // 0x0416, and 0x04E4 = 1252.
  EXPECT_EQ(entries, expected);
}

// The pixmap older menus read: 32 x 32 in at most 16 colours with "None" for clear, the
// Windows icon's picture.
TEST(InstalledFiles, PixmapIs32By32InAtMost16ColoursWithAClearBackground) {
  std::vector<std::string> strings;  // the XPM's quoted strings, header first
  const std::string text = ReadFileText(UnpackedPackage().File("usr/share/pixmaps/veirosa.xpm"));
  // Strings are taken as pairs of quotes, with no allowance for escaped ones.
  for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
    const std::size_t close = text.find('"', open + 1);
    ASSERT_NE(close, std::string::npos);
    strings.push_back(text.substr(open + 1, close - open - 1));
    // The next search starts after the closing quote, which would otherwise be taken for an
    // opening one.
    open = close;
  }
  ASSERT_FALSE(strings.empty());
  int width = 0, height = 0, colours = 0, charsPerPixel = 0;
  // The header string gives width, height, number of colours and characters per pixel, in that
  // order.
  ASSERT_EQ(std::sscanf(strings[0].c_str(), "%d %d %d %d", &width, &height, &colours, &charsPerPixel), 4);
  EXPECT_EQ(width, 32);
  EXPECT_LE(colours, 16);
  // Fatal, because the colour map below is keyed by a single character.
  ASSERT_EQ(charsPerPixel, 1);
  // One header, one string per colour and one per row: 16 colours and 32 rows make 49. The
  // indexing below relies on this.
  ASSERT_EQ(strings.size(), static_cast<std::size_t>(1 + colours + height));

  std::map<char, std::string> colourOf;
  for (int i = 1; i <= colours; ++i) {
    const std::string& line = strings[static_cast<std::size_t>(i)];  // "K c COLOUR"
    ASSERT_EQ(line.compare(1, 3, " c "), 0) << line;
    // In "K c #FFFFFF" the key is at 0, " c " takes 1 to 3 and the colour starts at 4.
    colourOf[line[0]] = line.substr(4);
  }
  // Counted by colour name rather than key, so two keys for one colour add up.
  std::map<std::string, int> used;
  for (int row = 0; row < height; ++row) {
    const std::string& pixels = strings[static_cast<std::size_t>(1 + colours + row)];
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width)) << "row " << row;
    for (const char key : pixels) {
      // Must come before the lookup, since operator[] would quietly add an unknown key with an
      // empty colour.
      ASSERT_TRUE(colourOf.count(key)) << "row " << row << " uses '" << key << "', which names no colour";
      ++used[colourOf[key]];
    }
  }
  EXPECT_EQ(colourOf[strings[static_cast<std::size_t>(1 + colours)][0]], "None") << "the top left corner is clear";
  // For 32 by 32 pixels, more than 128 and fewer than 768 must be clear.
  EXPECT_GT(used["None"], width * height / 8);  // the corners show what lies behind
  EXPECT_LT(used["None"], width * height * 3 / 4);  // and there is an emblem to see
  // The name is matched as text, so white must be spelt exactly this way, in capitals.
  EXPECT_GT(used["#FFFFFF"], 0) << "the hub is white";
}

}  // namespace
