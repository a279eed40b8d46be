#include "bench/paint/LogoVertices.h"

#include <GL/gl.h>

void ReplayLogoVertices() {
  const float(*vertex)[3] = kLogoVertices;
  for (std::size_t face = 0; face < kLogoFaceCount; ++face) {
    glBegin(GL_POLYGON);
    for (unsigned k = 0; k < kLogoFaceSizes[face]; ++k) glVertex3fv(*vertex++);
    glEnd();
  }
}

void ReplayLogoTrianglesBatched() {
  const float(*first)[3] = kLogoVertices;
  glBegin(GL_TRIANGLES);
  for (std::size_t face = 0; face < kLogoFaceCount; ++face) {
    for (unsigned k = 1; k + 1 < kLogoFaceSizes[face]; ++k) {
      glVertex3fv(first[0]);
      glVertex3fv(first[k]);
      glVertex3fv(first[k + 1]);
    }
    first += kLogoFaceSizes[face];
  }
  glEnd();
}
