// One frame's logo as plain data: every face's vertices in model coordinates, in the
// order the model draws them, captured once at build time. Replaying it sends OpenGL the
// same polygons as DrawLogoModel with none of the work of making them, which makes it
// the bound a frame is measured against.
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::size_t kLogoFaceCount;
extern const std::uint8_t kLogoFaceSizes[];  // vertices of each face, in draw order
extern const std::size_t kLogoVertexCount;
extern const float kLogoVertices[][3];       // the faces' vertices one after another

// Sends every face as one GL_POLYGON in immediate mode, vertex by vertex.
void ReplayLogoVertices();

// The same faces cut into triangles (fans, as OpenGL cuts a convex polygon) and sent as
// one batch: what the picture would cost if faces did not each need a draw of their own.
void ReplayLogoTrianglesBatched();
