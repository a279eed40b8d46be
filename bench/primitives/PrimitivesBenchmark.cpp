// Each solid's vertex generation against the bound of replaying the very same
// calls from a prebuilt array, measured in the same run into the same cheap
// sink. The counter ratio_vs_replay is generation time over replay time; the
// goal is to stay within 2. allocs_per_call must stay 0: no heap on the hot path.
// One iteration draws a batch of 64 solids; the *_ns counters are per solid.

#include "bench/primitives/CountingGl.h"
#include "bench/support/AllocationCounter.h"
#include "primitives/CurvedBands.h"
#include "primitives/Cylinder.h"
#include "primitives/FlatPrisms.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <array>
#include <time.h>
#include <vector>

namespace {

using counting_gl::CapturedCall;
using counting_gl::Op;

// A captured call sequence laid out for the fastest possible replay: the
// translations around the faces, and the faces as runs of stored vertices.
struct Replay {
  std::vector<CapturedCall> before;
  std::vector<CapturedCall> after;
  std::vector<GLenum> modes;
  std::vector<unsigned> sizes;
  std::vector<std::array<GLfloat, 3>> vertices;
};

Replay Prebuild(const std::vector<CapturedCall>& calls) {
  Replay replay;
  for (const CapturedCall& call : calls) {
    switch (call.op) {
      case Op::kBegin:
        replay.modes.push_back(call.mode);
        replay.sizes.push_back(0);
        break;
      case Op::kVertex:
        replay.vertices.push_back({static_cast<GLfloat>(call.x), static_cast<GLfloat>(call.y),
                                   static_cast<GLfloat>(call.z)});
        ++replay.sizes.back();
        break;
      case Op::kEnd: break;
      case Op::kTranslatef:
      case Op::kTranslated: (replay.modes.empty() ? replay.before : replay.after).push_back(call); break;
    }
  }
  return replay;
}

void Translate(const CapturedCall& call) {
  if (call.op == Op::kTranslated) {
    glTranslated(call.x, call.y, call.z);
  } else {
    glTranslatef(static_cast<GLfloat>(call.x), static_cast<GLfloat>(call.y), static_cast<GLfloat>(call.z));
  }
}

void Play(const Replay& replay) {
  for (const CapturedCall& call : replay.before) Translate(call);
  const std::array<GLfloat, 3>* vertex = replay.vertices.data();
  for (std::size_t face = 0; face < replay.sizes.size(); ++face) {
    glBegin(replay.modes[face]);
    for (unsigned k = 0; k < replay.sizes[face]; ++k, ++vertex) {
      glVertex3f((*vertex)[0], (*vertex)[1], (*vertex)[2]);
    }
    glEnd();
  }
  for (const CapturedCall& call : replay.after) Translate(call);
}

// The thread's own CPU time: the machine may be busy with other work, and time
// spent descheduled would land on whichever side happened to be running.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Draw>
void AgainstReplay(benchmark::State& state, Draw draw) {
  constexpr int kBatch = 64;

  std::vector<CapturedCall> captured;
  counting_gl::StartCapture(&captured);
  draw();
  counting_gl::StopCapture();
  const Replay replay = Prebuild(captured);

  const std::size_t callsBefore = counting_gl::CallCount();
  draw();
  const std::size_t generatedCalls = counting_gl::CallCount() - callsBefore;
  Play(replay);
  if (counting_gl::CallCount() - callsBefore != 2 * generatedCalls) {
    state.SkipWithError("the replay does not issue the same calls");
    return;
  }

  double generateSeconds = 0;
  double replaySeconds = 0;
  std::size_t allocated = 0;
  for (auto _ : state) {
    const std::size_t allocationsBefore = AllocationCount();
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < kBatch; ++i) draw();
    const double generated = ThreadCpuSeconds();
    allocated += AllocationCount() - allocationsBefore;
    for (int i = 0; i < kBatch; ++i) Play(replay);
    const double replayed = ThreadCpuSeconds();

    const double generate = generated - start;
    generateSeconds += generate;
    replaySeconds += replayed - generated;
    state.SetIterationTime(generate);
  }

  const double drawn = static_cast<double>(state.iterations()) * kBatch;
  state.counters["generate_ns"] = generateSeconds / drawn * 1e9;
  state.counters["replay_ns"] = replaySeconds / drawn * 1e9;
  state.counters["ratio_vs_replay"] = generateSeconds / replaySeconds;
  if (AllocationsCounted()) state.counters["allocs_per_call"] = static_cast<double>(allocated) / drawn;
  state.counters["vertices"] = static_cast<double>(replay.vertices.size());
}

// Parameters as the logo passes them.
BENCHMARK_CAPTURE(AgainstReplay, DrawTrianglePrism,
                  [] { DrawTrianglePrism(-68, -78, 0, 0, 5.1, 0, 2.55, -16, 20); })
    ->UseManualTime();
BENCHMARK_CAPTURE(AgainstReplay, DrawQuadPrism,
                  [] { DrawQuadPrism(-44, -78, 0, 0, 4.5, 0, 4.5, -16, 0, -16, 20); })
    ->UseManualTime();
BENCHMARK_CAPTURE(AgainstReplay, DrawArcBand,
                  [] { DrawArcBand(17.36, -78, -1.5, -8, 8, 90, 180, -1.5, -8, 4.2, 90, 180, 20); })
    ->UseManualTime();
BENCHMARK_CAPTURE(AgainstReplay, DrawHubBand,
                  [] { DrawHubBand(-179.711, -68.1, 16.545, 4.1589, 265.82, 4.6971, 12.7507, 24, 20); })
    ->UseManualTime();
BENCHMARK_CAPTURE(AgainstReplay, DrawCylinder, [] { DrawCylinder(7, 20, 31.67, 75.56, 0); })
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
