// 4 x 4 matrices as OpenGL keeps them: single precision, column by column.
#pragma once

struct Matrix4 {
  float m[16];  // m[column * 4 + row]
};

struct Vector4 {
  float x, y, z, w;
};

Matrix4 IdentityMatrix();
Matrix4 operator*(const Matrix4& a, const Matrix4& b);
Vector4 operator*(const Matrix4& a, const Vector4& v);

// The matrices glRotatef, glTranslatef and glOrtho multiply with.
Matrix4 RotationMatrix(float angleDegrees, float x, float y, float z);
Matrix4 TranslationMatrix(float x, float y, float z);
Matrix4 OrthoMatrix(float left, float right, float bottom, float top, float zNear, float zFar);

// The upper 3 x 3 of `a` applied to a direction, and the inverse transpose of that 3 x 3
// (what normals are carried by), row by row; all zero when the 3 x 3 is singular.
void TransformDirection(const Matrix4& a, const float in[3], float out[3]);
void NormalMatrix(const Matrix4& a, float out[9]);
