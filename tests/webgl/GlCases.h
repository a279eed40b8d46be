// The same OpenGL 1.1 call sequences, run on real Mesa and on the web's fixed-function
// layer (platform/web/gl), which must agree on the picture and on the errors.
#pragma once

#include <vector>

// Every case draws into a kSize x kSize window with a fresh context.
constexpr int kCaseSize = 64;

struct GlCase {
  const char* name;
  void (*draw)();
};

const std::vector<GlCase>& GlCases();

// Valid OpenGL 1.1 that the layer does not implement (the program needs none of it): each
// must end in GL_INVALID_ENUM and leave the picture as cleared (white), not draw something else.
const std::vector<GlCase>& RefusedCases();

// What a case leaves: the first GL error and the centre pixel's colour.
struct GlCaseResult {
  unsigned error;
  int red, green, blue;
};
