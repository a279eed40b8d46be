/*
 * Records a browser trace around a series of key presses and reduces its EventTiming entries to
 * percentiles. The presses go one at a time; the trace is then ended and the browser's event list
 * read until the completion message appears. Entries are grouped by interaction id, and each group
 * gives one duration and one handler time.
 */
#include "bench/web/KeyToPaint.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Percentile.h"

KeyToPaintFigures MeasureKeyToPaint(WebPage& page, int presses) {
  HeadlessChromium& browser = page.Browser();
  browser.Call("Tracing.start", {{"categories", "devtools.timeline"}, {"transferMode", "ReportEvents"}});
  for (int i = 0; i < presses; ++i) {
    page.Press("x");
    // The second callback runs in the frame after the first, so the press has had a frame to show
    // in before the next one is sent.
    page.Evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
  }
  // The browser times an event once the frame after it is presented: the last press's
  // entry comes a little after its paint.
  page.Evaluate("new Promise((done) => setTimeout(done, 500))");
  const std::size_t before = browser.Events().size();
  browser.Call("Tracing.end");
  bool complete = false;
  std::size_t seen = before;
  while (!complete) {
    // `seen` carries over between waits, and the stored events are scanned before waiting, so a
    // completion that has already arrived is not waited for.
    for (; seen < browser.Events().size(); ++seen)
      if (browser.Events()[seen].value("method", "") == "Tracing.tracingComplete") complete = true;
    if (!complete && !browser.AwaitEvent(std::chrono::seconds(60)))
      throw std::runtime_error("the browser's trace did not end");
  }

  // An interaction (a key's down and up) lasts as long as its longest event.
  struct Longest {
    double duration = 0, handlers = 0;
  };
  std::map<long, Longest> interactions;
  for (std::size_t i = before; i < browser.Events().size(); ++i) {
    const nlohmann::json& event = browser.Events()[i];
    if (event.value("method", "") != "Tracing.dataCollected") continue;
    for (const nlohmann::json& entry : event["params"]["value"]) {
      if (entry.value("name", "") != "EventTiming" || !entry.contains("args") || !entry["args"].contains("data"))
        continue;
      const nlohmann::json& data = entry["args"]["data"];
      const long id = data.value("interactionId", 0L);
      if (id == 0 || !data.contains("duration")) continue;
      Longest& longest = interactions[id];
      const double duration = data["duration"].get<double>();
      // If key down took 24 ms and key up 16 under one id, 24 stays, along with the handler time
      // of that same event.
      if (duration < longest.duration) continue;
      longest.duration = duration;
      if (data.contains("processingEnd") && data.contains("timeStamp"))
        longest.handlers = data["processingEnd"].get<double>() - data["timeStamp"].get<double>();
    }
  }
  if (interactions.size() < static_cast<std::size_t>(presses))
    throw std::runtime_error("the browser's trace showed " + std::to_string(interactions.size()) +
                             " key interactions for " + std::to_string(presses) + " presses");
  std::vector<double> durations, handlers;
  for (const auto& [id, longest] : interactions) {
    durations.push_back(longest.duration);
    handlers.push_back(longest.handlers);
  }
  // With 500 interactions the ranks are 250, 490 and 500. Durations and handler times are ranked
  // separately, so their p98 values may come from different presses.
  return {static_cast<int>(durations.size()), Percentile(durations, 0.5), Percentile(durations, 0.98),
          Percentile(durations, 1.0), Percentile(handlers, 0.5), Percentile(handlers, 0.98)};
}
