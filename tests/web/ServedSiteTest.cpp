// The served site is an app: its worker keeps its files, the browser finds it installable,
// the page opens and runs with its server gone, and a newer build served replaces the kept
// files. Each test serves a copy of the built site of its own, to stop or change.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "tests/e2e/ProgramWindows.h"
#include "tests/web/SiteServer.h"
#include "tests/web/WebProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr long kSame = 60;
constexpr char kWorker[] = "sw.js";
constexpr char kControlled[] = "navigator.serviceWorker.controller";
constexpr char kCacheNames[] = "caches.keys()";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class ServedSite : public WebProgram {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("veirosa-site-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::copy(SiteFolder(), folder, fs::copy_options::recursive);
    server = std::make_unique<SiteServer>(folder.string());
    address = server->Address();
    WebProgram::SetUp();
    if (HasFatalFailure()) return;
    // Registered once the page has loaded; it controls the page once it has kept the files.
    ASSERT_TRUE(page->WaitFor(kControlled)) << "no worker took the page";
  }

  void TearDown() override {
    WebProgram::TearDown();
    server.reset();
    fs::remove_all(folder);
  }

  std::string ServedAt() const override { return address; }

  fs::path folder;
  std::unique_ptr<SiteServer> server;
  std::string address;
};

TEST_F(ServedSite, KeepsEveryFileThePageLoadedAndIsInstallable) {
  EXPECT_EQ(page->Evaluate("navigator.serviceWorker.controller.scriptURL"), address + kWorker);
  EXPECT_EQ(page->Evaluate(kCacheNames).size(), 1u) << page->Evaluate(kCacheNames);
  int loaded = 0;
  for (const std::string& url : page->RequestedUrls()) {
    if (url.rfind(address, 0) != 0 || url == address + kWorker) continue;
    ++loaded;
    EXPECT_EQ(page->Evaluate("caches.match(" + nlohmann::json(url).dump() + ").then(r => !!r)"), true)
        << url << " is not kept";
  }
  EXPECT_GE(loaded, 3) << "the page, its script and its module";

  const auto installable = page->Browser().Call("Page.getInstallabilityErrors");
  EXPECT_EQ(installable.value("installabilityErrors", nlohmann::json::array()), nlohmann::json::array());
  const auto manifest = page->Evaluate("fetch('manifest.webmanifest').then(r => r.json())");
  EXPECT_EQ(manifest.value("name", ""), kCaption);
  EXPECT_EQ(manifest.value("lang", ""), "pt");
  EXPECT_EQ(manifest.value("display", ""), "standalone");
}

TEST_F(ServedSite, OpensAndTakesKeysWithItsServerGone) {
  server.reset();
  OpenTheProgram();
  ASSERT_FALSE(HasFatalFailure()) << "the page did not open without its server";
  EXPECT_LE(ClearlyDifferingPixels(atRest, SettledLogo()), kSame);

  page->Type("yyx");
  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(ClientArea(), linux.TypeAndCapture("yyx")));
}

// Served as a production server would: what the page loaded from the network came
// compressed where it is text or the module, and every answer says to ask again before using
// a kept copy (no-cache) and carries what to ask with (ETag, Last-Modified).
TEST_F(ServedSite, AnswersCompressedWithValidatorsAndNoCache) {
  const auto header = [](const nlohmann::json& headers, const std::string& name) {
    for (const auto& [key, value] : headers.items()) {
      std::string lower = key;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == name) return value.get<std::string>();
    }
    return std::string();
  };
  std::set<std::string> compressed;
  int answers = 0;
  for (const auto& event : page->Browser().Events()) {
    if (event.value("method", "") != "Network.responseReceived") continue;
    const auto& response = event["params"]["response"];
    const std::string url = response.value("url", "");
    if (url.rfind(address, 0) != 0 || response.value("fromServiceWorker", false)) continue;
    SCOPED_TRACE(url);
    ++answers;
    const auto& headers = response["headers"];
    EXPECT_EQ(header(headers, "cache-control"), "no-cache");
    EXPECT_FALSE(header(headers, "etag").empty() && header(headers, "last-modified").empty()) << "no validator";
    const std::string file = url.substr(address.size());
    const bool picture = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    if (!picture) {
      EXPECT_EQ(header(headers, "content-encoding"), "gzip");
    }
    if (header(headers, "content-encoding") == "gzip") compressed.insert(file);
  }
  EXPECT_GE(answers, 3) << "the page, its script and its module";
  for (const std::string& file : {kSitePage, std::string("veirosa.js"), std::string("veirosa.wasm")})
    EXPECT_EQ(compressed.count(file), 1u) << file << " did not come compressed";
}

// A build changes the page, and its worker carries a new cache name: the next visit finds
// the new worker, which keeps the new files and drops the old; the visit after shows them.
TEST_F(ServedSite, TakesANewerBuildWhenOneIsServed) {
  const auto names = page->Evaluate(kCacheNames);
  ASSERT_EQ(names.size(), 1u);
  const std::string old = names[0].get<std::string>();
  const std::string worker = Contents(folder / kWorker);
  ASSERT_NE(worker.find('"' + old + '"'), std::string::npos) << "the worker does not name its cache";
  const std::string mark = "<!-- a newer build -->";
  const std::string html = Contents(folder / kSitePage);
  Write(folder / kSitePage, html.substr(0, html.rfind("</body>")) + mark + "\n</body>\n</html>\n");
  Write(folder / kWorker, std::string(worker).replace(worker.find('"' + old + '"'), old.size() + 2, "\"" + old + "-2\""));

  page->Open(Url());
  ASSERT_TRUE(page->WaitFor("caches.keys().then(k => k.length === 1 && k[0] === " + nlohmann::json(old + "-2").dump() + ")"))
      << "still kept: " << page->Evaluate(kCacheNames);
  OpenTheProgram();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(page->Evaluate("document.documentElement.outerHTML.includes(" + nlohmann::json(mark).dump() + ")"), true)
      << "the page is still the older build's";
  EXPECT_EQ(page->Evaluate(std::string(kControlled) + ".scriptURL"), address + kWorker);
}

// A site whose module cannot be loaded (a failed or half-finished upload): once the glue has
// given up on it, the page stops waiting for it rather than asking again every few
// milliseconds for as long as it stays open.
TEST(ServedSiteWithoutItsModule, StopsAskingForItOnceItsLoadHasFailed) {
  const fs::path folder = fs::temp_directory_path() / ("veirosa-site-nomodule-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::copy(SiteFolder(), folder, fs::copy_options::recursive);
  fs::remove(folder / "veirosa.wasm");
  SiteServer server(folder.string());
  WebPage page;
  page.Browser().Call("Page.addScriptToEvaluateOnNewDocument",
                      {{"source", "window.timersSet = 0; const setTimer = window.setTimeout;"
                                  "window.setTimeout = function() { ++window.timersSet;"
                                  " return setTimer.apply(this, arguments); };"}});
  page.Open(server.Address() + kSitePage);
  ASSERT_TRUE(page.WaitFor("typeof ABORT != 'undefined' && ABORT")) << "the glue never gave up on the missing module";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long before = page.Evaluate("window.timersSet").get<long>();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Waiting on, it would set about 250 timers a second.
  EXPECT_LE(page.Evaluate("window.timersSet").get<long>() - before, 5);
  fs::remove_all(folder);
}

}  // namespace
