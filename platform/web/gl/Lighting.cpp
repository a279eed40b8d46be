/*
 * Works out one vertex's colour in eye space. LitVertexColor starts with the terms that need no
 * light, has AddLight add light 0's share, and clamps last, so the sum may pass 1 on the way. The
 * normal is used at the length it is given, so bringing it to unit length is up to the caller.
 */
#include "platform/web/gl/Lighting.h"

#include <algorithm>
#include <cmath>

#include "math/Pi.h"

namespace {

float Dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Normalize(float v[3]) {
  const float length = std::sqrt(Dot(v, v));
  // A zero vector stays zero; dividing would give NaN.
  if (length == 0) return;
  for (int i = 0; i < 3; ++i) v[i] /= length;
}

// The attenuation and spot factors times the light's three terms, added to `color`.
void AddLight(const LightSource& light, const MaterialFace& material, const float normal[3],
              const Vector4& eye, float color[3]) {
  float toLight[3];
  float factor = 1;
  // With w 0 the position is a direction towards the light, the same for any vertex and without
  // attenuation.
  if (light.position[3] == 0) {
    for (int i = 0; i < 3; ++i) toLight[i] = light.position[i];
    Normalize(toLight);
  } else {
    const float eyePoint[3] = {eye.x / eye.w, eye.y / eye.w, eye.z / eye.w};
    for (int i = 0; i < 3; ++i) toLight[i] = light.position[i] / light.position[3] - eyePoint[i];
    // Measured before Normalize loses the length. Attenuation 1, 0, 0.25 at distance 2 gives 1 / 2
    // = 0.5.
    const float distance = std::sqrt(Dot(toLight, toLight));
    Normalize(toLight);
    factor = 1 / (light.attenuation[0] + light.attenuation[1] * distance + light.attenuation[2] * distance * distance);
  }
  if (light.spotCutoff != 180) {
    float direction[3] = {light.spotDirection[0], light.spotDirection[1], light.spotDirection[2]};
    Normalize(direction);
    const float fromLight[3] = {-toLight[0], -toLight[1], -toLight[2]};
    const float cosine = Dot(fromLight, direction);
    // A cutoff of 60 degrees gives 0.5: cosine 0.4 lies outside the cone and gets 0, cosine 0.8
    // with exponent 2 gets 0.64.
    const auto cutoff = static_cast<float>(std::cos(light.spotCutoff * kPi / 180.0));
    factor *= cosine < cutoff ? 0.0f : std::pow(std::max(cosine, 0.0f), light.spotExponent);
  }
  if (factor == 0) return;

  const float diffuse = std::max(Dot(normal, toLight), 0.0f);
  float specular = 0;
  // A surface turned away gets no highlight, but keeps the light's ambient term.
  if (diffuse > 0) {
    float half[3] = {toLight[0], toLight[1], toLight[2] + 1};  // the viewer at infinity on +z
    Normalize(half);
    const float nDotH = Dot(normal, half);
    if (nDotH > 0) specular = std::pow(nDotH, material.shininess);
  }
  for (int i = 0; i < 3; ++i)
    color[i] += factor * (light.ambient[i] * material.ambient[i] + diffuse * light.diffuse[i] * material.diffuse[i] +
                          specular * light.specular[i] * material.specular[i]);
}

}  // namespace

void LitVertexColor(const LightingState& lighting, const float eyeNormal[3], const Vector4& eyePosition,
                    float color[4]) {
  const MaterialFace& material = lighting.front;
  for (int i = 0; i < 3; ++i) color[i] = material.emission[i] + lighting.sceneAmbient[i] * material.ambient[i];
  if (lighting.light0.enabled) AddLight(lighting.light0, material, eyeNormal, eyePosition, color);
  for (int i = 0; i < 3; ++i) color[i] = std::clamp(color[i], 0.0f, 1.0f);
  color[3] = std::clamp(material.diffuse[3], 0.0f, 1.0f);
}
