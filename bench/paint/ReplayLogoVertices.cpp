#include "bench/paint/LogoVertices.h"

#include <GL/gl.h>

namespace {

// The call the model itself makes: not every OpenGL the program runs on has the vector
// forms.
inline void Vertex(const float (&v)[3]) { glVertex3f(v[0], v[1], v[2]); }

}  // namespace

void ReplayLogoVertices() {
  const float(*vertex)[3] = kLogoVertices;
  for (std::size_t face = 0; face < kLogoFaceCount; ++face) {
    glBegin(GL_POLYGON);
    for (unsigned k = 0; k < kLogoFaceSizes[face]; ++k, ++vertex) Vertex(*vertex);
    glEnd();
  }
}

void ReplayLogoTrianglesBatched() {
  const float(*first)[3] = kLogoVertices;
  glBegin(GL_TRIANGLES);
  for (std::size_t face = 0; face < kLogoFaceCount; ++face) {
    for (unsigned k = 1; k + 1 < kLogoFaceSizes[face]; ++k) {
      Vertex(first[0]);
      Vertex(first[k]);
      Vertex(first[k + 1]);
    }
    first += kLogoFaceSizes[face];
  }
  glEnd();
}
