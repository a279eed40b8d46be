// The built site's files name no other origin, and the page's policy lets nothing else in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/web/WebProgram.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// XML namespaces are names, never fetched.
bool IsNamespace(const std::string& url) { return url.rfind("http://www.w3.org/", 0) == 0; }

TEST(SiteFiles, NameNoOtherOrigin) {
  ASSERT_TRUE(std::filesystem::exists(SiteFolder() + "/" + kSitePage)) << "no site: build it with scripts/build-web";
  ASSERT_TRUE(std::filesystem::exists(SiteFolder() + "/" + kSingleFilePage));
  const std::regex address(R"((?:https?|wss?|ftp):\/\/[^\s"'`<>)\\]*)", std::regex::icase);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SiteFolder())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string text = Contents(entry.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), address); match != std::sregex_iterator(); ++match)
      EXPECT_TRUE(IsNamespace(match->str())) << entry.path().filename() << " names " << match->str();
  }
  EXPECT_GE(files, 2);
}

// Both pages carry a Content-Security-Policy whose sources are the page itself and data it
// holds: no host, no scheme of another origin, no wildcard.
TEST(SiteFiles, ThePagesPolicyAllowsOnlyThePageItself) {
  const std::regex policy(R"re(<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)")re", std::regex::icase);
  for (const std::string& name : {kSitePage, kSingleFilePage}) {
    SCOPED_TRACE(name);
    const std::string html = Contents(SiteFolder() + "/" + name);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(html, found, policy)) << "no Content-Security-Policy";
    const std::string rules = found[1].str();
    EXPECT_NE(rules.find("default-src"), std::string::npos) << rules;
    std::istringstream words(rules);
    for (std::string word; words >> word;) {
      if (!word.empty() && word.back() == ';') word.pop_back();
      EXPECT_TRUE(word.find('*') == std::string::npos && word.find("http") == std::string::npos &&
                  word.find("//") == std::string::npos)
          << "the policy lets in " << word;
    }
  }
}

// Both pages tell a search engine what they are, in the page's language.
TEST(SiteFiles, ThePagesDescribeThemselvesInPortuguese) {
  const std::regex description(R"re(<meta\s+name="description"\s+content="([^"]+)")re", std::regex::icase);
  for (const std::string& name : {kSitePage, kSingleFilePage}) {
    SCOPED_TRACE(name);
    const std::string html = Contents(SiteFolder() + "/" + name);
    EXPECT_NE(html.find("<html lang=\"pt\">"), std::string::npos);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(html, found, description)) << "no meta description";
    EXPECT_GE(found[1].length(), 40) << found[1];
    EXPECT_LE(found[1].length(), 160) << found[1];
  }
}

}  // namespace
