/*
 * Moves the calling thread and the X server's threads onto planned cores at a raised priority, and
 * undoes this when the object goes. The constructor plans the cores and fixes LP_NUM_THREADS, then
 * Place records each thread's settings before changing them; the destructor replays those records.
 * Thread 0 means the caller, so the object must be destroyed on the thread that made it. Programs
 * must be started during its lifetime to inherit the environment and priority.
 */
#include "bench/support/BenchPlacement.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include <sys/resource.h>
#include <sys/socket.h>

namespace {

constexpr int kRaisedNice = -10;
constexpr auto kIdleSample = std::chrono::milliseconds(250);

// Busy time of each core so far, in clock ticks (/proc/stat: all but idle and iowait).
std::map<int, long long> BusyTicks() {
  std::map<int, long long> busy;
  std::ifstream stat("/proc/stat");
  std::string line;
  while (std::getline(stat, line)) {
    // The digit test passes over the "cpu " line, which sums all cores, and keeps "cpu0", "cpu1"
    // and so on.
    if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
    std::istringstream fields(line.substr(3));
    int core = 0;
    long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    fields >> core >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    busy[core] = user + nice + system + irq + softirq + steal;
  }
  return busy;
}

// The cores this process may use, the least busy over a moment first.
std::vector<int> IdlestAllowedCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  std::vector<int> cores;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return cores;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  // The kernel's counts run from boot, so only the difference between two samples shows present
  // load: 1000 then 1020 ticks count as 20, behind a core that gained 3.
  const std::map<int, long long> before = BusyTicks();
  std::this_thread::sleep_for(kIdleSample);
  const std::map<int, long long> after = BusyTicks();
  const auto busy = [&](int core) {
    const auto was = before.find(core), is = after.find(core);
    return was == before.end() || is == after.end() ? 0 : is->second - was->second;
  };
  // Stable, so equally busy cores keep their ascending order. A core absent from either sample
  // counts as 0 and sorts among the idlest.
  std::stable_sort(cores.begin(), cores.end(), [&](int a, int b) { return busy(a) < busy(b); });
  return cores;
}

// The process at the other end of a local connection (the X server's, over its Unix
// socket); 0 where it cannot be told (a connection over the network).
pid_t PeerOf(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return 0;
  return peer.pid;
}

std::vector<pid_t> ThreadsOf(pid_t process) {
  std::vector<pid_t> threads;
  std::error_code error;
  // With an error code passed, a task directory that can't be opened gives an empty list instead
  // of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error))
    threads.push_back(static_cast<pid_t>(std::atol(entry.path().filename().c_str())));
  return threads;
}

}  // namespace

BenchPlacement::BenchPlacement(int serverConnection, const std::vector<int>& cores, bool place) {
  if (!place) return;
  placed_ = true;
  plan_ = PlanCores(cores.empty() ? IdlestAllowedCores() : cores);
  // The programs read it when they make their context; both get the same.
  setRasterThreads_ = std::getenv("LP_NUM_THREADS") == nullptr;
  // Set only when the caller had no value, and remembered so that the destructor removes only what
  // was set here.
  if (setRasterThreads_) setenv("LP_NUM_THREADS", std::to_string(plan_.rasterThreads).c_str(), 1);
  // Read back from the environment so that a caller's own value is reported as well; by now the
  // variable exists in either case.
  rasterThreads_ = std::atoi(std::getenv("LP_NUM_THREADS"));

  driver_ = Place(0, plan_.driver);
  if (const pid_t server = PeerOf(serverConnection))
    for (pid_t thread : ThreadsOf(server)) server_.push_back(Place(thread, plan_.server));
}

BenchPlacement::~BenchPlacement() {
  if (!placed_) return;
  for (const Saved& saved : server_) {  // a thread that has gone meanwhile fails quietly
    sched_setaffinity(saved.thread, sizeof saved.cores, &saved.cores);
    sched_setscheduler(saved.thread, saved.policy, &saved.parameter);
    setpriority(PRIO_PROCESS, static_cast<id_t>(saved.thread), saved.nice);
  }
  sched_setaffinity(0, sizeof driver_.cores, &driver_.cores);
  sched_setscheduler(0, driver_.policy, &driver_.parameter);
  setpriority(PRIO_PROCESS, 0, driver_.nice);
  if (setRasterThreads_) unsetenv("LP_NUM_THREADS");
}

// Everything is saved before the first change, since the destructor has no other record of what
// the thread had.
BenchPlacement::Saved BenchPlacement::Place(pid_t thread, const std::vector<int>& cores) {
  Saved saved;
  saved.thread = thread;
  sched_getaffinity(thread, sizeof saved.cores, &saved.cores);
  saved.policy = sched_getscheduler(thread);
  sched_getparam(thread, &saved.parameter);
  saved.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));

  // An empty list means nothing is pinned: the thread keeps its cores and scheduling policy and
  // only its nice level changes.
  if (!cores.empty()) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : cores) CPU_SET(core, &set);
    sched_setaffinity(thread, sizeof set, &set);
    sched_param lowest{};
    lowest.sched_priority = sched_get_priority_min(SCHED_RR);
    const bool realtime = sched_setscheduler(thread, SCHED_RR, &lowest) == 0;
    // Realtime() speaks for the driver alone; the outcome for a server thread isn't recorded.
    if (thread == 0) realtime_ = realtime;
    // Nice levels don't affect round-robin threads, so the work ends here. If the policy was
    // refused, the new cores stay and the nice level below is the fallback.
    if (realtime) return saved;
  }
  setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kRaisedNice);  // fails quietly where not allowed
  return saved;
}
