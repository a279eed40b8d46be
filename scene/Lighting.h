// The light and the front material under which every frame is drawn.
#pragma once

#include <GL/gl.h>

constexpr double SpotExponent = 0;
// For OpenGL 180 means no cone: light spreads in all directions.
constexpr double SpotCutoff = 180;
// OpenGL attenuates only positional lights, so these three factors change nothing while
// LightPosition has w 0.
constexpr double ConstantAttenuation = 1;
constexpr double LinearAttenuation = 0;
constexpr double QuadraticAttenuation = 10;
constexpr double Shininess = 5;

extern const GLfloat LightPosition[4];
extern const GLfloat LightAmbient[4];
extern const GLfloat LightDiffuse[4];
extern const GLfloat LightSpecular[4];
extern const GLfloat SpotDirection[3];
extern const GLfloat MaterialAmbient[4];
extern const GLfloat MaterialDiffuse[4];
extern const GLfloat MaterialSpecular[4];
extern const GLfloat MaterialEmission[4];
