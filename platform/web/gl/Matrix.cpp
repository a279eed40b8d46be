/*
 * Builds the transforms behind the GL matrix calls and applies matrices to points, directions and
 * normals. Vectors are columns on the right, so in a * b the right-hand matrix acts first. The
 * functions reach elements by row and column through At, and the builders start from the identity
 * and overwrite the entries that differ.
 */
#include "platform/web/gl/Matrix.h"

#include <cmath>

#include "math/Pi.h"

namespace {

// Row 0, column 3, the x translation, is m[12].
float& At(Matrix4& a, int row, int column) { return a.m[column * 4 + row]; }
float At(const Matrix4& a, int row, int column) { return a.m[column * 4 + row]; }
}  // namespace

Matrix4 IdentityMatrix() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 product{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      At(product, row, column) = At(a, row, 0) * At(b, 0, column) + At(a, row, 1) * At(b, 1, column) +
                                 At(a, row, 2) * At(b, 2, column) + At(a, row, 3) * At(b, 3, column);
  return product;
}

Vector4 operator*(const Matrix4& a, const Vector4& v) {
  float out[4];
  for (int row = 0; row < 4; ++row)
    out[row] = At(a, row, 0) * v.x + At(a, row, 1) * v.y + At(a, row, 2) * v.z + At(a, row, 3) * v.w;
  return {out[0], out[1], out[2], out[3]};
}

Matrix4 RotationMatrix(float angleDegrees, float x, float y, float z) {
  Matrix4 r = IdentityMatrix();
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) return r;  // no axis: no rotation, as the usual drivers do
  x /= length;
  y /= length;
  z /= length;
  const auto s = static_cast<float>(std::sin(angleDegrees * kPi / 180.0));
  const auto c = static_cast<float>(std::cos(angleDegrees * kPi / 180.0));
  // The entries below hold for a unit axis, hence the divisions above. 90 degrees about z gives s
  // = 1, c = 0, k = 1: column 0 becomes (0, 1, 0), so +x turns to +y.
  const float k = 1 - c;
  At(r, 0, 0) = x * x * k + c;
  At(r, 0, 1) = x * y * k - z * s;
  At(r, 0, 2) = x * z * k + y * s;
  At(r, 1, 0) = y * x * k + z * s;
  At(r, 1, 1) = y * y * k + c;
  At(r, 1, 2) = y * z * k - x * s;
  At(r, 2, 0) = x * z * k - y * s;
  At(r, 2, 1) = y * z * k + x * s;
  At(r, 2, 2) = z * z * k + c;
  return r;
}

Matrix4 TranslationMatrix(float x, float y, float z) {
  Matrix4 t = IdentityMatrix();
  At(t, 0, 3) = x;
  At(t, 1, 3) = y;
  At(t, 2, 3) = z;
  return t;
}

// Maps each range onto -1 to 1, with z = -zNear going to -1. For left 0 and right 200 the scale is
// 0.01 and the shift -1, so x = 50 lands on -0.5. Opposite bounds must differ, as their
// differences are divisors.
Matrix4 OrthoMatrix(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4 o = IdentityMatrix();
  At(o, 0, 0) = 2 / (right - left);
  At(o, 1, 1) = 2 / (top - bottom);
  At(o, 2, 2) = -2 / (zFar - zNear);
  At(o, 0, 3) = -(right + left) / (right - left);
  At(o, 1, 3) = -(top + bottom) / (top - bottom);
  At(o, 2, 3) = -(zFar + zNear) / (zFar - zNear);
  return o;
}

// Column 3 is left out, so translation does not affect a direction. `in` and `out` must not
// overlap, since later rows still read `in`.
void TransformDirection(const Matrix4& a, const float in[3], float out[3]) {
  for (int row = 0; row < 3; ++row) out[row] = At(a, row, 0) * in[0] + At(a, row, 1) * in[1] + At(a, row, 2) * in[2];
}

void NormalMatrix(const Matrix4& a, float out[9]) {
  // The inverse by cofactors; its transpose is the cofactor matrix over the determinant.
  const float c00 = At(a, 1, 1) * At(a, 2, 2) - At(a, 1, 2) * At(a, 2, 1);
  const float c01 = At(a, 1, 2) * At(a, 2, 0) - At(a, 1, 0) * At(a, 2, 2);
  const float c02 = At(a, 1, 0) * At(a, 2, 1) - At(a, 1, 1) * At(a, 2, 0);
  const float c10 = At(a, 0, 2) * At(a, 2, 1) - At(a, 0, 1) * At(a, 2, 2);
  const float c11 = At(a, 0, 0) * At(a, 2, 2) - At(a, 0, 2) * At(a, 2, 0);
  const float c12 = At(a, 0, 1) * At(a, 2, 0) - At(a, 0, 0) * At(a, 2, 1);
  const float c20 = At(a, 0, 1) * At(a, 1, 2) - At(a, 0, 2) * At(a, 1, 1);
  const float c21 = At(a, 0, 2) * At(a, 1, 0) - At(a, 0, 0) * At(a, 1, 2);
  const float c22 = At(a, 0, 0) * At(a, 1, 1) - At(a, 0, 1) * At(a, 1, 0);
  // Expanded along the first row. Scaling x by 2 gives determinant 2 and diagonal cofactors 1, 2,
  // 2, so the result's diagonal is 0.5, 1, 1.
  const float determinant = At(a, 0, 0) * c00 + At(a, 0, 1) * c01 + At(a, 0, 2) * c02;
  const float cofactors[9] = {c00, c01, c02, c10, c11, c12, c20, c21, c22};
  for (int i = 0; i < 9; ++i) out[i] = determinant == 0 ? 0 : cofactors[i] / determinant;
}
