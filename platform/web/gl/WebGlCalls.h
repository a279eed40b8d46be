// What the context asks of the page's WebGL (platform/web/js/webgl.js).
#pragma once

extern "C" {
// Draws `vertices` vertices, each clip x, y, z, w and colour r, g, b, a, as triangles.
void veirosa_webgl_draw_triangles(const float* vertices, int vertices_count);
void veirosa_webgl_clear(int color, int depth, float red, float green, float blue, float alpha);
void veirosa_webgl_viewport(int x, int y, int width, int height);
void veirosa_webgl_depth_test(int enabled, int function);
// The WebGL error of the page's context (0 for none), as OpenGL numbers it.
int veirosa_webgl_error();
}
