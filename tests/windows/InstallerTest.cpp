// The installers under Wine: silently over older and equal versions and beside the other
// architecture, and through their windows as a user would, in a fresh prefix each; after
// every step the installation is whole or wholly gone. Without Wine's 32-bit loader the
// 32-bit installer's runs skip, naming the reason.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include <stdlib.h>

#include "tests/support/WineProgram.h"
#include "tests/support/XvfbServer.h"
#include "tests/windows/DrivenWizard.h"
#include "tests/windows/Installation.h"
#include "tests/windows/WizardEmblem.h"
#include "tests/windows/WindowsBuildTest.h"

namespace {

const char* const kOlderVersion = "1.1.0.0";
const char* const kProgramCaption = "KT 318 - Computação Gráfica";

// Texts of NSIS's English wizard, mnemonics aside: none may show in ours.
const char* const kEnglishTexts[] = {"Next >", "< Back", "Cancel", "I Agree", "Install", "Close", "Finish",
                                     "Uninstall", "Browse...", "Show details", "Completed", "Installation Complete"};

class WindowsInstaller : public WindowsBuildTest {
 protected:
  void SetUp() override {
    WindowsBuildTest::SetUp();
    if (IsSkipped()) return;
    const std::string cannotRun = WhyWineCannotRun(Build());
    if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  }
};

// A temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "veirosa-installer-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = path;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The build's files packed as another version, as an older release's installer was.
std::string InstallerOfVersion(const WindowsBuild& build, const std::string& version, const std::string& folder) {
  std::string installer = folder + "/veirosa-" + version + "-" + build.name + ".exe";
  const CommandResult made = RunCommand(
      Quoted(Tool(VEIROSA_MAKENSIS, "nsis")) + " -V2 -INPUTCHARSET UTF8 -DARCH=" + build.name + " -DVERSION=" + version +
      " -DFILES=" + Quoted(build.Folder() + "/installer/files") +
      " -DICON=" + Quoted(build.Folder() + "/generated/resources/veirosa.ico") +
      " -DPICTURES=" + Quoted(build.Folder() + "/generated/windows/wizard") + " -DOUTFILE=" + Quoted(installer) +
      " " + Quoted(VEIROSA_SOURCE_DIR "/packaging/windows/veirosa.nsi") + " 2>&1");
  if (made.status != 0) throw std::runtime_error("makensis failed:\n" + made.output);
  return installer;
}

// No file and no registry line of the program is left in the prefix.
void ExpectNothingLeft(const WinePrefix& prefix) {
  for (const std::string& path : prefix.FilesNamed("veirosa")) ADD_FAILURE() << path << " is left";
  std::istringstream lines(prefix.RegistryText());
  for (std::string line; std::getline(lines, line);)
    if (Lowered(line).find("veirosa") != std::string::npos) ADD_FAILURE() << "left in the registry: " << line;
}

void ExpectPortuguese(const std::vector<std::string>& texts) {
  for (std::string text : texts) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    for (const char* english : kEnglishTexts)
      if (text == english) ADD_FAILURE() << "English text shown: \"" << text << "\"";
  }
}

// The wizard ended without installing.
void ExpectCancelled(DrivenWizard& wizard) {
  const std::optional<int> status = wizard.WaitForExit();
  ASSERT_TRUE(status.has_value()) << "the wizard still runs";
  EXPECT_NE(*status, 0);
}

// Whether the wizard's page comes to show the emblem drawn for `dpi`: its texts are drawn
// before the window shows the page whole.
testing::AssertionResult ShowsTheEmblem(const DrivenWizard& wizard, int dpi) {
  const WizardEmblem emblem(dpi);
  testing::AssertionResult shown = testing::AssertionFailure();
  WaitUntil([&] { return shown = emblem.IsShownIn(wizard.Capture()); });
  return shown;
}

bool ProgramWindowShows(TestDisplayClient& client) {
  return client
      .WaitForWindow([&](Window window) { return client.IsShown(window) && client.WindowName(window) == kProgramCaption; },
                     std::chrono::seconds(90))
      .has_value();
}

TEST_P(WindowsInstaller, UpgradesInPlaceReinstallsAndUninstallsSilently) {
  TemporaryFolder folder;
  const std::string older = InstallerOfVersion(Build(), kOlderVersion, folder.Path());
  const WinePrefix prefix;
  const Installation installed = InstallationOf(Build());

  const std::vector<std::pair<std::string, std::string>> steps = {
      {older, kOlderVersion},                  // a first install of an older release
      {Build().Installer(), VEIROSA_VERSION},  // the upgrade, in place
      {Build().Installer(), VEIROSA_VERSION},  // the same version again
  };
  for (const auto& [installer, version] : steps) {
    SCOPED_TRACE("after installing " + std::filesystem::path(installer).filename().string());
    const CommandResult install = prefix.Run(installer, "/S");
    ASSERT_EQ(install.status, 0) << install.output;
    ExpectWholeInstallation(prefix, Build(), version);
  }

  const CommandResult uninstall = prefix.Run(installed.Uninstaller(), "/S");
  ASSERT_EQ(uninstall.status, 0) << uninstall.output;
  ExpectNoInstallation(prefix, Build());
  ExpectNothingLeft(prefix);
}

TEST_P(WindowsInstaller, LivesBesideTheOtherArchitecture) {
  const WindowsBuild& other = Build().name == "win64" ? Win32Build() : Win64Build();
  const std::string otherCannotRun = MissingFiles(other).empty() ? WhyWineCannotRun(other) : MissingFiles(other);
  if (!otherCannotRun.empty()) GTEST_SKIP() << "the other architecture's installer: " << otherCannotRun;
  const WinePrefix prefix;

  ASSERT_EQ(prefix.Run(other.Installer(), "/S").status, 0);
  ASSERT_EQ(prefix.Run(Build().Installer(), "/S").status, 0);
  {
    SCOPED_TRACE("both installed");
    ExpectWholeInstallation(prefix, other, VEIROSA_VERSION);
    ExpectWholeInstallation(prefix, Build(), VEIROSA_VERSION);
  }
  ASSERT_EQ(prefix.Run(InstallationOf(Build()).Uninstaller(), "/S").status, 0);
  {
    SCOPED_TRACE("this one uninstalled");
    ExpectNoInstallation(prefix, Build());
    ExpectWholeInstallation(prefix, other, VEIROSA_VERSION);
  }
  ASSERT_EQ(prefix.Run(InstallationOf(other).Uninstaller(), "/S").status, 0);
  ExpectNoInstallation(prefix, other);
  ExpectNothingLeft(prefix);
}

// A user's way through the wizard: the licence read and the wizard cancelled, a full
// install that starts the program, the same installer again refused and then cancelled
// (the installation stays whole), accepted, and the uninstaller.
TEST_P(WindowsInstaller, GuidesAUserInPortugueseAndKeepsTheInstallationWhole) {
  XvfbServer screen;
  const WinePrefix prefix(screen.Display());
  const Installation installed = InstallationOf(Build());
  const std::string name = installed.displayName;
  const std::string welcome = "Bem-vindo à instalação do " + name + " " VEIROSA_VERSION;
  // Our sentence under the licence; NSIS ends it with its own "click Next" in its words.
  const std::string licenceSentence = "O " + name + " é distribuído sob a licença MIT acima. ";
  const std::string caption = "Instalação do " + name + " " VEIROSA_VERSION;

  {
    SCOPED_TRACE("the licence read, then cancelled");
    DrivenWizard wizard(prefix, screen.Display(), Build().Installer(), caption);
    ASSERT_TRUE(wizard.WaitForText(welcome));
    wizard.Press(XK_Return);
    ASSERT_TRUE(wizard.WaitForTextStartingWith(licenceSentence));
    const std::vector<unsigned char> licenceFile = ReadFileBytes(VEIROSA_SOURCE_DIR "/LICENSE");
    std::istringstream licence(std::string(licenceFile.begin(), licenceFile.end()));
    const std::vector<std::string> paragraphs = wizard.Paragraphs();
    for (std::string line; std::getline(licence, line);) {
      if (line.empty()) continue;
      EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), line), paragraphs.end())
          << "the licence page lacks \"" << line << "\"";
    }
    wizard.Press(XK_Escape);
    ASSERT_TRUE(wizard.WaitForMessageBox());  // NSIS's question whether to leave
    wizard.Press(XK_Return);  // yes, leave
    ExpectCancelled(wizard);
    ExpectPortuguese(wizard.Texts());
    ExpectNoInstallation(prefix, Build());
  }
  {
    SCOPED_TRACE("a full install, with a desktop shortcut, that starts the program");
    DrivenWizard wizard(prefix, screen.Display(), Build().Installer(), caption);
    ASSERT_TRUE(wizard.WaitForText(welcome));
    wizard.Press(XK_Return);
    ASSERT_TRUE(wizard.WaitForTextStartingWith(licenceSentence));
    wizard.Press(XK_Return);
    ASSERT_TRUE(wizard.WaitForText("Escolha o Local da Instalação"));
    wizard.Press(XK_Return);
    ASSERT_TRUE(wizard.WaitForText("Completando a instalação do " + name));
    EXPECT_TRUE(wizard.WaitForText("&Executar o " + name));
    EXPECT_TRUE(wizard.WaitForText("Criar um atalho na área de &trabalho"));
    EXPECT_TRUE(ShowsTheEmblem(wizard, 96));  // a new prefix's DPI
    wizard.Press(XK_t, {XK_Alt_L});  // tick the desktop shortcut; starting the program is ticked
    wizard.Press(XK_Return);
    EXPECT_EQ(wizard.WaitForExit(), std::optional<int>(0));
    EXPECT_TRUE(ProgramWindowShows(wizard.Display())) << "the program did not start";
    ExpectPortuguese(wizard.Texts());
  }
  ExpectWholeInstallation(prefix, Build(), VEIROSA_VERSION, true);

  const std::string question = "O " + name + " " VEIROSA_VERSION " já está instalado em " + installed.folder +
                               ".\r\n\r\nDeseja instalá-lo de novo?";
  {
    SCOPED_TRACE("the same version again, refused at the question");
    DrivenWizard wizard(prefix, screen.Display(), Build().Installer(), caption);
    ASSERT_TRUE(wizard.WaitForText(question));
    wizard.Press(XK_Return);  // the default answer: no
    ExpectCancelled(wizard);
  }
  ExpectWholeInstallation(prefix, Build(), VEIROSA_VERSION, true);
  {
    SCOPED_TRACE("the same version again, accepted, then cancelled in the wizard");
    DrivenWizard wizard(prefix, screen.Display(), Build().Installer(), caption);
    ASSERT_TRUE(wizard.WaitForText(question));
    wizard.Press(XK_Tab);  // from the default answer, no, to yes
    wizard.Press(XK_space);
    ASSERT_TRUE(wizard.WaitForText(welcome));
    wizard.Press(XK_Escape);
    ASSERT_TRUE(wizard.WaitForMessageBox());
    wizard.Press(XK_Return);
    ExpectCancelled(wizard);
  }
  ExpectWholeInstallation(prefix, Build(), VEIROSA_VERSION, true);
  {
    SCOPED_TRACE("the same version again, silently, and started from its Start-menu shortcut");
    ASSERT_EQ(prefix.Run(Build().Installer(), "/S").status, 0);
    ExpectWholeInstallation(prefix, Build(), VEIROSA_VERSION, true);
    LaunchCommand start{Wine64(), {"start", installed.StartMenuShortcut()}, prefix.Variables(), {}, {}};
    start.environment.push_back("WINEDEBUG=-all");
    WaitForDesktopFirst(start, prefix);
    TestDisplayClient client(screen.Display());
    ProgramUnderTest shortcut(screen.Display(), start);
    EXPECT_TRUE(ProgramWindowShows(client)) << "the program did not start from " << installed.StartMenuShortcut();
    prefix.EndServer();
  }
  {
    SCOPED_TRACE("the uninstaller");
    DrivenWizard wizard(prefix, screen.Display(), prefix.LinuxPath(installed.Uninstaller()),
                        "Desinstalação do " + name);
    ASSERT_TRUE(wizard.WaitForText("Remover o " + name + " do seu computador."));
    wizard.Press(XK_Return);
    ASSERT_TRUE(wizard.WaitForText("Desinstalação Completa"));
    wizard.Press(XK_Return);
    ExpectPortuguese(wizard.Texts());
  }
  ExpectNoInstallation(prefix, Build());
  ExpectNothingLeft(prefix);
}

// The first page's picture at two desktop scales, LogPixels set in a fresh prefix before the
// installer starts: the emblem drawn from the icon's artwork for that scale, pixel for pixel.
// The 32-bit installer at 200 % only, which keeps the 32-bit test machine's time down.
TEST_P(WindowsInstaller, ShowsTheEmblemDrawnForTheDesktopsScale) {
  struct Scale {
    int dpi;
    bool for32Bit;
  };
  const std::string name = InstallationOf(Build()).displayName;
  XvfbServer screen;
  for (const Scale& scale : {Scale{96, false}, Scale{192, true}}) {
    if (Build().name == "win32" && !scale.for32Bit) continue;
    SCOPED_TRACE(std::to_string(scale.dpi) + " DPI");
    const WinePrefix prefix(screen.Display());
    prefix.SetLogPixels(scale.dpi);
    DrivenWizard wizard(prefix, screen.Display(), Build().Installer(), "Instalação do " + name + " " VEIROSA_VERSION);
    ASSERT_TRUE(wizard.WaitForText("Bem-vindo à instalação do " + name + " " VEIROSA_VERSION));
    EXPECT_TRUE(ShowsTheEmblem(wizard, scale.dpi));
  }
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(WindowsInstaller);

}  // namespace
