#include "app/Logo.h"
#include "scene/ViewportProjection.h"

void TForm1::FormResize(TObject*) {
  // The outer size, read once: viewport and volume must agree even if the window
  // manager's frame changes meanwhile.
  SetViewportProjection(Width(), Height());
  Form1->Repaint();
}
