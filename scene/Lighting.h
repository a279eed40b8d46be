// The light and the front material under which every frame is drawn.
#pragma once

#include <GL/gl.h>

extern double SpotExponent;
extern double SpotCutoff;
extern double ConstantAttenuation;
extern double LinearAttenuation;
extern double QuadraticAttenuation;
extern double Shininess;

extern const GLfloat LightPosition[4];
extern const GLfloat LightAmbient[4];
extern const GLfloat LightDiffuse[4];
extern const GLfloat LightSpecular[4];
extern const GLfloat SpotDirection[3];
extern const GLfloat MaterialAmbient[4];
extern const GLfloat MaterialDiffuse[4];
extern const GLfloat MaterialSpecular[4];
extern const GLfloat MaterialEmission[4];
