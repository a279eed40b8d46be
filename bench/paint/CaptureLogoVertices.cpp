// Build-time tool: records the calls DrawLogoModel makes (through the GL recording
// stand-in, which is why this is a program of its own and not part of the benchmark)
// and writes them out as the source of the arrays declared in LogoVertices.h. The
// solids' translations are folded into the vertices, so the replay needs no matrix
// changes.
#include <cstdio>
#include <string>
#include <vector>

#include "model/LogoModel.h"
#include "tests/support/GlRecorder.h"

namespace {

struct Translation {
  double x = 0, y = 0, z = 0;
};

bool Fail(const std::string& why) {
  std::fprintf(stderr, "veirosa_capture_logo_vertices: %s\n", why.c_str());
  return false;
}

bool Capture(std::vector<unsigned>& faceSizes, std::vector<gl_recorder::Vertex>& vertices) {
  gl_recorder::Clear();
  DrawLogoModel();
  Translation offset;
  bool open = false;
  for (const gl_recorder::Call& call : gl_recorder::Calls()) {
    if (call.name == "glTranslatef" || call.name == "glTranslated") {
      offset.x += call.args.at(0);
      offset.y += call.args.at(1);
      offset.z += call.args.at(2);
    } else if (call.name == "glBegin") {
      if (open || call.args.at(0) != GL_POLYGON) return Fail("unexpected glBegin");
      open = true;
      faceSizes.push_back(0);
    } else if (call.name == "glVertex3f") {
      if (!open) return Fail("vertex outside glBegin/glEnd");
      vertices.push_back({static_cast<float>(call.args.at(0) + offset.x),
                          static_cast<float>(call.args.at(1) + offset.y),
                          static_cast<float>(call.args.at(2) + offset.z)});
      ++faceSizes.back();
    } else if (call.name == "glEnd") {
      if (!open) return Fail("glEnd without glBegin");
      open = false;
    } else {
      return Fail("the model made a call the replay does not know: " + call.name);
    }
  }
  for (unsigned size : faceSizes)
    if (size == 0 || size > 255) return Fail("a face size does not fit the table");
  return !open || Fail("a face was left open");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  std::vector<unsigned> faceSizes;
  std::vector<gl_recorder::Vertex> vertices;
  if (!Capture(faceSizes, vertices)) return 1;

  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return Fail(std::string("cannot write ") + argv[1]), 1;
  std::fprintf(out, "// Written by veirosa_capture_logo_vertices from DrawLogoModel; do not edit.\n");
  std::fprintf(out, "#include \"bench/paint/LogoVertices.h\"\n\n");
  std::fprintf(out, "const std::size_t kLogoFaceCount = %zu;\n", faceSizes.size());
  std::fprintf(out, "const std::uint8_t kLogoFaceSizes[] = {");
  for (std::size_t i = 0; i < faceSizes.size(); ++i)
    std::fprintf(out, "%s%u,", i % 32 == 0 ? "\n    " : " ", faceSizes[i]);
  std::fprintf(out, "\n};\n\nconst std::size_t kLogoVertexCount = %zu;\n", vertices.size());
  std::fprintf(out, "const float kLogoVertices[][3] = {\n");
  // Hexadecimal literals give every float back exactly.
  for (const gl_recorder::Vertex& v : vertices)
    std::fprintf(out, "    {%af, %af, %af},\n", static_cast<double>(v.x), static_cast<double>(v.y),
                 static_cast<double>(v.z));
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
