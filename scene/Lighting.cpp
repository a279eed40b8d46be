/*
 * Defines the arrays that scene/Lighting.h declares; without that include, these consts would stay
 * private to this unit.
 */
#include "scene/Lighting.h"

// OpenGL reads a light position with w 0 as a direction.
const GLfloat LightPosition[4] = {0.0f, 0.0f, -10.0f, 0.0f};
const GLfloat LightAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
const GLfloat LightDiffuse[4] = {0.2f, 0.2f, 0.2f, 1.0f};
const GLfloat LightSpecular[4] = {0.8f, 0.8f, 0.8f, 1.0f};
const GLfloat SpotDirection[3] = {0.0f, 0.0f, -1.0f};
const GLfloat MaterialAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
const GLfloat MaterialDiffuse[4] = {0.2f, 0.2f, 0.2f, 1.0f};
const GLfloat MaterialSpecular[4] = {0.8f, 0.8f, 0.8f, 1.0f};
const GLfloat MaterialEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
