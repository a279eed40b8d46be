// A window's WM_NAME and WM_ICON_NAME as the backend writes them, read back as ICCCM
// window managers read them, in the "C" locale the program runs in and in a UTF-8 one.
#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/fltk/FormNative.h"
#include "tests/support/WindowManagerView.h"
#include "tests/support/XvfbServer.h"

namespace {

// Runs each title under each locale, 7 x 2 = 14 tests. The fixture switches the process locale
// before the test body opens its own connection and window, so writing and reading back both
// happen under that locale. Both names are then compared by encoding and by exact bytes.
struct TitleCase {
  const char* name;
  std::string text;
  const char* type;  // the encoding a window manager finds
};

// The caption's literal is split before "fica" because a hex escape takes in every hex digit that
// follows, so \xA1 would swallow the f. One character outside Latin-1 moves the whole text to
// COMPOUND_TEXT, as in "LatinAndGreek", whose é alone would fit STRING.
const TitleCase kTitles[] = {
    {"Caption", "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1" "fica", "STRING"},
    {"Ascii", "veirosa", "STRING"},
    {"Empty", "", "STRING"},
    {"EuroSignIsNoLatin1", "\xE2\x82\xAC 5", "COMPOUND_TEXT"},
    {"Cyrillic", "\xD0\x92\xD0\xB5\xD0\xB9\xD1\x80\xD0\xBE\xD1\x81\xD0\xB0", "COMPOUND_TEXT"},
    {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", "COMPOUND_TEXT"},
    {"LatinAndGreek", "Caf\xC3\xA9 \xCE\xB1\xCE\xB2", "COMPOUND_TEXT"},
};

struct LocaleCase {
  const char* name;
  const char* locale;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.locale; }

const LocaleCase kLocales[] = {{"C", "C"}, {"Utf8", "C.UTF-8"}};

class TestWindow {
public:
  TestWindow() {
    display_ = XOpenDisplay(SharedXvfb().Display().c_str());
    // A throwing constructor skips the destructor, so XCloseDisplay never gets a null display.
    if (!display_) throw std::runtime_error("cannot open the test display");
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
  }
  // Closing the connection also destroys the window.
  ~TestWindow() { XCloseDisplay(display_); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  Display* display() const { return display_; }
  Window window() const { return window_; }

private:
  Display* display_ = nullptr;
  Window window_ = None;
};

class IcccmNames : public testing::TestWithParam<std::tuple<TitleCase, LocaleCase>> {
protected:
  void SetUp() override {
    // On failure setlocale leaves the locale unchanged; the skip keeps the body from running under
    // the wrong one.
    if (!std::setlocale(LC_ALL, std::get<1>(GetParam()).locale)) GTEST_SKIP() << "no such locale here";
  }
  // The locale is process-wide and would otherwise carry over into later tests.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(IcccmNames, DecodeToTheExactTextInTheirEncoding) {
  const TitleCase& title = std::get<0>(GetParam());
  // The ASCII suffix keeps the expected encoding but makes the two names differ, so mixing them up
  // fails, even for the empty title.
  const std::string iconText = title.text + " *";
  TestWindow test;
  SetIcccmNames(test.display(), test.window(), title.text, iconText);

  const DecodedName name = ReadWmName(test.display(), test.window());
  EXPECT_EQ(name.type, title.type);
  EXPECT_EQ(name.text, title.text);
  const DecodedName icon = ReadWmIconName(test.display(), test.window());
  EXPECT_EQ(icon.type, title.type);
  EXPECT_EQ(icon.text, iconText);
}

INSTANTIATE_TEST_SUITE_P(Titles, IcccmNames, testing::Combine(testing::ValuesIn(kTitles), testing::ValuesIn(kLocales)),
                         [](const testing::TestParamInfo<std::tuple<TitleCase, LocaleCase>>& row) {
                           // Gives names such as "Caption_Utf8"; the locale string itself won't
                           // do, as "C.UTF-8" has characters googletest doesn't allow in test
                           // names.
                           return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

}  // namespace
