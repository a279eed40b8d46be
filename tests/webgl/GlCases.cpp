/*
 * Keeps two tables of named OpenGL call sequences, built from a few helpers for light, volume,
 * clearing and a square. Each sequence counts on a fresh current context: what it does not set has
 * OpenGL's default, and matrices multiply onto the identity. The order of calls within a sequence
 * is part of the case, because lights and vertices pass through the matrix in force when they are
 * given. Errors are left pending and the picture unread, for the caller to collect.
 */
#include "tests/webgl/GlCases.h"

#include <GL/gl.h>

namespace {

// The program's light and material, given as its scene set-up gives them.
void ProgramLighting() {
  // With w 0 this is a direction, turned by the model-view matrix current at glLightfv. Under the
  // volume's z scale of -2/300, z -10 becomes about +0.07, so the light comes from the viewer's
  // side.
  const GLfloat position[4] = {0, 0, -10, 0};
  const GLfloat grey[4] = {0.2f, 0.2f, 0.2f, 1};
  const GLfloat bright[4] = {0.8f, 0.8f, 0.8f, 1};
  const GLfloat none[4] = {0, 0, 0, 1};
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glMaterialfv(GL_FRONT, GL_AMBIENT, grey);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, grey);
  glMaterialfv(GL_FRONT, GL_SPECULAR, bright);
  glMaterialf(GL_FRONT, GL_SHININESS, 5);
  glMaterialfv(GL_FRONT, GL_EMISSION, none);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_AMBIENT, grey);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, grey);
  glLightfv(GL_LIGHT0, GL_SPECULAR, bright);
  // Attenuation counts for positional lights only, so with w 0 above it leaves the colour as it
  // is.
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 10);
}

void Clear() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A square over the whole window at depth z, as a polygon, no normal given.
void Square(float z) {
  // Takes the normal in force, which is (0, 0, 1) unless the case has set another.
  glBegin(GL_POLYGON);
  glVertex3f(-80, -80, z);
  glVertex3f(80, -80, z);
  glVertex3f(80, 80, z);
  glVertex3f(-80, 80, z);
  glEnd();
}

// The program's volume on the projection matrix, as from its first resize on.
void Volume() {
  // glOrtho multiplies onto the current matrix, so a second call in one context would shrink the
  // scene again. Going back to GL_MODELVIEW keeps the callers' later rotations off the projection.
  glMatrixMode(GL_PROJECTION);
  glOrtho(-100, 100, -100, 100, -150, 150);
  glMatrixMode(GL_MODELVIEW);
}

// The first volume lies on the model-view matrix just to place the light; glLoadIdentity then
// removes it for the square, while the light keeps its direction. At rest, two ambient terms and
// the diffuse one give 0.04 each and the specular one 0.64: 0.76, or level 194. Turned by 100
// degrees the normal points away (cosine -0.17) and 0.08 is left, level 20.
void LitSquareTurned(float x, float y) {
  glOrtho(-100, 100, -100, 100, -150, 150);
  ProgramLighting();
  glLoadIdentity();
  Volume();
  Clear();
  glRotatef(x, 1, 0, 0);
  glRotatef(y, 0, 1, 0);
  Square(0);
}

const std::vector<GlCase> kCases = {
    {"lit_at_rest", [] { LitSquareTurned(0, 0); }},
    {"lit_turned_x15_y30", [] { LitSquareTurned(15, 30); }},
    {"lit_turned_x40_y70", [] { LitSquareTurned(40, 70); }},
    {"lit_turned_beyond_a_quarter", [] { LitSquareTurned(0, 100); }},
    // The volume on the model-view matrix, as before the program's first resize: the
    // default normal turns away from the light and only the ambient terms remain.
    {"lit_through_the_creation_volume",
     [] {
       // This z scale is negative, so the normal (0, 0, 1) becomes (0, 0, -150) while the light
       // points to +z.
       glOrtho(-100, 100, -100, 100, -150, 150);
       ProgramLighting();
       Clear();
       Square(0);
     }},
    {"positional_spot_light_with_attenuation",
     [] {
       const GLfloat position[4] = {10, 20, 50, 1};
       const GLfloat direction[3] = {-0.2f, -0.4f, -1};
       glEnable(GL_LIGHTING);
       glEnable(GL_LIGHT0);
       glLightfv(GL_LIGHT0, GL_POSITION, position);
       glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, direction);
       // Light is worked out at the corners and interpolated to the centre. The limit's cosine is
       // 0.5: the corner (-80, -80), at about 0.69, lies inside the cone, and (80, 80), at about
       // 0.10, outside.
       glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 60);
       glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 2);
       glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.01f);
       Volume();
       Clear();
       Square(0);
     }},
    {"normalized_scaled_normal",
     [] {
       glEnable(GL_LIGHTING);
       glEnable(GL_LIGHT0);
       glEnable(GL_NORMALIZE);
       // A volume that scales x, y and z differently, with z towards the viewer.
       glOrtho(-200, 200, -50, 50, 150, -150);
       // Through the inverse scales 200, 50 and 150 this becomes (60, 10, 150), which GL_NORMALIZE
       // brings back to length 1, about (0.37, 0.06, 0.93).
       glNormal3f(0.3f, 0.2f, 1);
       Square(0);
     }},
    {"flat_polygon_takes_its_first_vertex",
     [] {
       glEnable(GL_LIGHTING);
       glEnable(GL_LIGHT0);
       glShadeModel(GL_FLAT);
       Volume();
       Clear();
       glBegin(GL_POLYGON);
       // Only the first vertex has this normal. Its z of 0.8 gives 0.64 diffuse plus 0.04 ambient,
       // level 173; the later vertices' normal would give 214.
       glNormal3f(0, 0.6f, 0.8f);
       glVertex3f(-90, -90, 0);
       glNormal3f(0, 0, 1);
       glVertex3f(90, -90, 0);
       glVertex3f(90, 90, 0);
       glVertex3f(-90, 90, 0);
       glEnd();
     }},
    {"depth_test_keeps_the_nearer",
     [] {
       glOrtho(-100, 100, -100, 100, -150, 150);
       ProgramLighting();
       glLoadIdentity();
       Volume();
       Clear();
       glDepthFunc(GL_LESS);
       Square(10);
       // On the turning axis the second square lies at z -20, depth about 0.57, behind the first
       // one's 0.47, so GL_LESS rejects it at the centre.
       glRotatef(60, 0, 1, 0);
       Square(-10);
     }},
    {"unlit_triangle_strip_in_the_current_colour",
     [] {
       glOrtho(-100, 100, -100, 100, -150, 150);
       // The clear colour is still the default black, against which the strip's default white
       // shows.
       glClear(GL_COLOR_BUFFER_BIT);
       glBegin(GL_TRIANGLE_STRIP);
       glVertex3f(-90, -90, 0);
       glVertex3f(90, -90, 0);
       glVertex3f(-90, 90, 0);
       glVertex3f(90, 90, 0);
       glEnd();
     }},
    {"unknown_capability", [] { glEnable(0x1234); }},
    {"invalid_primitive_mode", [] { glBegin(0x20); }},
    {"matrix_call_inside_begin_end",
     [] {
       glBegin(GL_POLYGON);
       // An invalid operation here; the glEnd after it is needed because glGetError is not allowed
       // inside the pair either.
       glLoadIdentity();
       glEnd();
     }},
    {"end_without_begin", [] { glEnd(); }},
    {"pop_of_the_last_matrix", [] { glPopMatrix(); }},
    {"modelview_stack_overflow",
     [] {
       // OpenGL asks for a model-view stack of at least 32 matrices, and 40 pushes go beyond that.
       for (int i = 0; i < 40; ++i) glPushMatrix();
     }},
    {"spot_cutoff_out_of_range", [] { glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 100); }},
    {"scalar_forms_of_colours",
     [] {
       glEnable(GL_LIGHTING);
       glEnable(GL_LIGHT0);
       glLightf(GL_LIGHT0, GL_DIFFUSE, 0.5f);
       glMaterialf(GL_FRONT, GL_AMBIENT, 1);
       Volume();
       Clear();
       Square(0);
     }},
    {"empty_ortho_volume", [] { glOrtho(1, 1, -1, 1, -1, 1); }},
    {"negative_viewport", [] { glViewport(0, 0, -1, 10); }},
    {"first_error_is_kept",
     [] {
       // The stack underflow comes first and must be the error reported, not the invalid enumerant
       // after it.
       glPopMatrix();
       glEnable(0x1234);
     }},
};

// Each case clears to white before its refused call, so the colour that has to survive is already
// there.
const std::vector<GlCase> kRefusedCases = {
    {"refused_triangles",
     [] {
       Volume();
       Clear();
       glBegin(GL_TRIANGLES);
       glVertex3f(-90, -90, 0);
       glVertex3f(90, -90, 0);
       glVertex3f(0, 90, 0);
       glEnd();
     }},
    {"refused_second_light",
     [] {
       Clear();
       glEnable(GL_LIGHT1);
     }},
    {"refused_texture_matrix",
     [] {
       Clear();
       glMatrixMode(GL_TEXTURE);
     }},
    {"refused_ambient_and_diffuse",
     [] {
       const GLfloat grey[4] = {0.5f, 0.5f, 0.5f, 1};
       Clear();
       glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, grey);
     }},
};

}  // namespace

const std::vector<GlCase>& GlCases() { return kCases; }
const std::vector<GlCase>& RefusedCases() { return kRefusedCases; }
