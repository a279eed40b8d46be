/*
 * Turns the program's own model, light and view constants into a script of JSON data, and puts it
 * beside a filled-in copy of the page template in a new temporary folder. The constructor does all
 * the work in order: folder, page, data, then the server, which therefore starts only once both
 * files are written. Any step that fails throws, so a constructed object has a running server. The
 * destructor undoes this in reverse.
 */
#include "bench/web/MinimalLogoPage.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/Logo.h"
#include "bench/paint/LogoVertices.h"
#include "controls/ViewAngles.h"
#include "scene/Lighting.h"
#include "scene/ProjectionBounds.h"
#include "scene/SceneSetup.h"

namespace {

nlohmann::json Colour(const GLfloat (&c)[4]) { return {c[0], c[1], c[2], c[3]}; }

// The faces as the program's GL layer cuts them: fans from each face's first vertex.
nlohmann::json Triangles() {
  nlohmann::json out = nlohmann::json::array();
  const float(*first)[3] = kLogoVertices;
  for (std::size_t face = 0; face < kLogoFaceCount; ++face) {
    // A face of n corners gives n - 2 triangles: four corners give (0, 1, 2) and (0, 2, 3). Fewer
    // than three give none.
    for (unsigned k = 1; k + 1 < kLogoFaceSizes[face]; ++k)
      for (const float* v : {first[0], first[k], first[k + 1]}) out.insert(out.end(), {v[0], v[1], v[2]});
    // The vertices lie face after face without separators, so the next face starts where this
    // one's corners end.
    first += kLogoFaceSizes[face];
  }
  return out;
}

// Light 0 is far away (w 0): its direction in eye coordinates is its position through
// the volume SetupScene put on the model-view matrix when it was given.
nlohmann::json LightDirection() {
  double d[3];
  for (int i = 0; i < 3; ++i) {
    const double low = kSetupVolume[2 * i], high = kSetupVolume[2 * i + 1];
    // Only the volume's scale counts, as w 0 cancels its shift. An axis from -2 to 2 halves the
    // component; z also changes sign, because an orthographic volume looks along negative z.
    d[i] = LightPosition[i] * (i == 2 ? -2 : 2) / (high - low);
  }
  const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  return {d[0] / length, d[1] / length, d[2] / length};
}

nlohmann::json LogoFrame(const std::array<int, 4>& viewport) {
  // The data holds one direction and no position or cone, so it can't describe a near light or a
  // spot; in OpenGL a cutoff of 180 means no cone.
  if (LightPosition[3] != 0 || SpotCutoff != 180)
    throw std::runtime_error("the minimal page lights with a far light only");
  const ProjectionBounds b = ProjectionBoundsFor(viewport[2], viewport[3]);
  constexpr float kGlDefaultSceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
  return {
      {"vertices", Triangles()},
      {"viewport", viewport},
      {"volume", {b.left, b.right, b.bottom, b.top, kProjectionNear, kProjectionFar}},
      {"angles", {InitialViewAngles.X, InitialViewAngles.Y, InitialViewAngles.Z}},
      {"step", kViewAngleStep},
      {"light",
       {{"direction", LightDirection()},
        {"shininess", Shininess},
        {"sceneAmbient", Colour(kGlDefaultSceneAmbient)},
        {"ambient", Colour(LightAmbient)},
        {"diffuse", Colour(LightDiffuse)},
        {"specular", Colour(LightSpecular)},
        {"emission", Colour(MaterialEmission)},
        {"materialAmbient", Colour(MaterialAmbient)},
        {"materialDiffuse", Colour(MaterialDiffuse)},
        {"materialSpecular", Colour(MaterialSpecular)}}},
  };
}

}  // namespace

MinimalLogoPage::MinimalLogoPage(const std::array<int, 4>& viewport, const PanelMarkup& panel) {
  std::string pattern = (std::filesystem::temp_directory_path() / "veirosa-minimal-page-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the string must be writable and holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the minimal page");
  folder_ = pattern;
  std::ifstream in(std::filesystem::path(VEIROSA_WEB_BENCH_DIR) / "MinimalPage.html", std::ios::binary);
  std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"@STYLE@", panel.style}, {"@PANEL@", panel.desk}}) {
    const size_t at = html.find(key);
    // A template that could not be read is empty text, and ends here too.
    if (at == std::string::npos) throw std::runtime_error("MinimalPage.html has no " + key);
    html.replace(at, key.size(), value);
  }
  std::ofstream(folder_ / "MinimalPage.html", std::ios::binary) << html;
  std::ofstream data(folder_ / "logo-frame.js");
  data << "const logo = " << LogoFrame(viewport).dump() << ";\n";
  // The flush brings out buffered write errors, and a file that never opened, before anything is
  // served.
  if (!data.flush()) throw std::runtime_error("cannot write the minimal page's data in " + folder_.string());
  server_ = std::make_unique<SiteServer>(folder_.string());
}

MinimalLogoPage::~MinimalLogoPage() {
  // Stops the server before its folder goes; the error code keeps a failed removal from throwing
  // out of the destructor.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
