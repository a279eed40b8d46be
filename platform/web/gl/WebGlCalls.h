// What the context steps and the GL layer ask of the page's WebGL (platform/web/js/webgl.js).
#pragma once

extern "C" {
// Asks the browser for the drawing area's context; 0 or the failure's code
// (platform/web/ErrorCodes.h).
int veirosa_webgl_choose(int depth);
// Builds the program every triangle is drawn with; 0 or the failure's code.
int veirosa_webgl_prepare();
// 0 when the context can be drawn on, having made again what was made on it if the browser
// took it away and gave it back; else the failure's code.
int veirosa_webgl_ready();
// Gives the context back to the browser.
void veirosa_webgl_release();

// Draws `vertices` vertices, each clip x, y, z, w and colour r, g, b, a, as triangles.
void veirosa_webgl_draw_triangles(const float* vertices, int vertices_count);
void veirosa_webgl_clear(int color, int depth, float red, float green, float blue, float alpha);
void veirosa_webgl_viewport(int x, int y, int width, int height);
void veirosa_webgl_depth_test(int enabled, int function);
}
