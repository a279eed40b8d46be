// Which program a window belongs to, when two run on one display and one of them runs the
// real program in a process that is no child of the one started (as Wine does for a 32-bit
// Windows program): each finds its own main window and never the other's.
#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/TestScreens.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"

namespace {

// A shell that starts the program in a background subshell, which leaves it orphaned, and
// stays: the program's process has another parent and another id than the one started.
LaunchCommand OrphanedProgram() {
  return LaunchCommand{"/bin/sh", {"-c", "(\"$0\" &); exec sleep 120", VeirosaExecutable()}, {}, {}, {}};
}

TEST(WindowOwner, IsTheProgramStartedEvenThroughAnOrphanedProcessAndNeverAnotherProgram) {
  XvfbServer server(ServerWithScreen(1024, 768));
  TestDisplayClient client(server.Display());
  ProgramUnderTest orphaning(server.Display(), OrphanedProgram());
  const std::optional<Window> orphans = client.WaitForWindow(orphaning, kCaption);
  ASSERT_TRUE(orphans) << "no main window of the orphaned program";

  ProgramUnderTest direct(server.Display());
  const std::optional<Window> own = client.WaitForWindow(
      [&](Window window) { return window != *orphans && client.WindowName(window) == kCaption && client.IsShown(window); });
  ASSERT_TRUE(own) << "no main window of the program started directly; stderr: " << direct.Stderr();

  EXPECT_TRUE(client.IsWindowOf(*orphans, orphaning));
  EXPECT_FALSE(client.IsWindowOf(*orphans, direct));
  EXPECT_TRUE(client.IsWindowOf(*own, direct));
  EXPECT_FALSE(client.IsWindowOf(*own, orphaning));
  EXPECT_EQ(client.WaitForWindow(direct, kCaption), own);

  // Ending the shell does not end its orphan: its window is closed as a user would.
  client.RequestClose(*orphans);
  EXPECT_TRUE(WaitUntil([&] { return !client.Exists(*orphans); }));
}

}  // namespace
