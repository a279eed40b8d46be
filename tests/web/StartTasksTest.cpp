// The first visit gives the browser back control during the start: instantiating the module,
// creating the context with the program that draws, and drawing the first frame run in
// separate tasks of the page's main thread, and no task of the start holds it long. Read
// from the browser's own trace of the visit. The bound is generous: it catches a start that
// runs as one task again, not a slow machine (the 50 ms target is the benchmark's).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/web/WebProgram.h"

namespace {

constexpr double kLongestTaskMs = 250;

// Marks in the browser's trace (console.timeStamp) where the page's start does its parts;
// the page itself has none.
const char kStartMarks[] = R"js(
(() => {
  const mark = (name) => console.timeStamp(name);
  for (const entry of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[entry];
    WebAssembly[entry] = function (...args) {
      return original.apply(this, args).then((result) => { mark('instantiated'); return result; });
    };
  }
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && !context.__marked && /webgl/.test(args[0])) {
      context.__marked = true;
      mark('context');
      const link = context.linkProgram, draw = context.drawArrays;
      context.linkProgram = function (...how) { mark('link'); return link.apply(this, how); };
      context.drawArrays = function (...how) {
        if (!window.__drawn) mark('first-draw');
        window.__drawn = true;
        return draw.apply(this, how);
      };
    }
    return context;
  };
})();
)js";

struct Task {
  double start, end;  // microseconds
};

TEST(StartTasks, InstantiateContextAndFirstFrameAreSeparateShortTasks) {
  ASSERT_TRUE(std::filesystem::exists(SiteFolder() + "/" + kSitePage)) << "no site: build it with scripts/build-web";
  WebPage page;
  // A browser's first WebGL context also starts its GPU process's renderer, which the page
  // does not decide: started here on a blank page, before the visit is traced.
  page.Open("about:blank");
  page.Evaluate("!!document.createElement('canvas').getContext('webgl')");
  HeadlessChromium& browser = page.Browser();
  browser.Call("Page.addScriptToEvaluateOnNewDocument", {{"source", kStartMarks}});
  browser.Call("Tracing.start", {{"categories", "toplevel,devtools.timeline,disabled-by-default-devtools.timeline"},
                                 {"transferMode", "ReportEvents"}});
  page.Open(SiteAddress() + kSitePage);
  ASSERT_TRUE(page.WaitFor("window.__drawn === true", std::chrono::seconds(60))) << "no first frame";
  page.Evaluate("new Promise((done) => setTimeout(done, 500))");
  const size_t before = browser.Events().size();
  browser.Call("Tracing.end");
  std::vector<nlohmann::json> events;
  for (size_t seen = before, complete = 0; !complete;) {
    for (; seen < browser.Events().size() && !complete; ++seen) {
      const auto& event = browser.Events()[seen];
      if (event.value("method", "") == "Tracing.tracingComplete") complete = 1;
      if (event.value("method", "") == "Tracing.dataCollected")
        for (const auto& entry : event["params"]["value"]) events.push_back(entry);
    }
    if (!complete) {
      ASSERT_TRUE(browser.AwaitEvent(std::chrono::seconds(60))) << "the trace did not end";
    }
  }

  // The marks name the page's main thread; its tasks are the outermost events run there.
  std::map<std::string, double> marks;
  long pid = 0, tid = 0;
  for (const auto& e : events)
    if (e.value("name", "") == "TimeStamp" && e.contains("args") && e["args"].contains("data")) {
      const std::string name = e["args"]["data"].value("message", "");
      if (!marks.count(name)) marks[name] = e.value("ts", 0.0);
      pid = e.value("pid", 0L);
      tid = e.value("tid", 0L);
    }
  for (const char* name : {"instantiated", "context", "link", "first-draw"})
    ASSERT_TRUE(marks.count(name)) << "the trace shows no " << name;
  std::vector<Task> tasks;
  for (const auto& e : events)
    if (e.value("pid", 0L) == pid && e.value("tid", 0L) == tid && e.value("ph", "") == "X" &&
        (e.value("name", "") == "ThreadControllerImpl::RunTask" || e.value("name", "") == "RunTask"))
      tasks.push_back({e.value("ts", 0.0), e.value("ts", 0.0) + e.value("dur", 0.0)});
  std::sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.start < b.start; });
  std::vector<Task> outermost;
  for (const Task& task : tasks) {
    if (outermost.empty() || task.start >= outermost.back().end)
      outermost.push_back(task);
    else
      outermost.back().end = std::max(outermost.back().end, task.end);
  }
  const auto taskOf = [&](const std::string& name) {
    const double at = marks[name];
    for (size_t i = 0; i < outermost.size(); ++i)
      if (outermost[i].start <= at && at <= outermost[i].end) return static_cast<long>(i);
    return -1L;
  };
  std::map<std::string, long> in;
  for (const char* name : {"instantiated", "context", "link", "first-draw"}) {
    in[name] = taskOf(name);
    ASSERT_GE(in[name], 0) << name << " ran outside every task of the trace";
  }
  EXPECT_NE(in["instantiated"], in["context"]);
  EXPECT_NE(in["instantiated"], in["link"]);
  EXPECT_NE(in["context"], in["first-draw"]);
  EXPECT_NE(in["link"], in["first-draw"]);
  EXPECT_NE(in["instantiated"], in["first-draw"]);

  const double end = marks["first-draw"];
  for (const Task& task : outermost) {
    if (task.start <= end) {
      EXPECT_LE((task.end - task.start) / 1000, kLongestTaskMs) << "a task of the start is long";
    }
  }
  EXPECT_EQ(page.ConsoleErrors(), std::vector<std::string>());
}

}  // namespace
