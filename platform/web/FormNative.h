// What a form is on the web: the page's panel, with its menu bar and the drawing area
// (a canvas) that WebGL draws on. A page holds one panel, the main form's.
#pragma once

#include <vector>

#include "platform/ClientSize.h"
#include "platform/Form.h"
#include "platform/RenderingContext.h"
#include "platform/web/gl/GlContext.h"

// The program's opaque device and rendering contexts as what they are on the web. The
// drawing area's side: the configuration set on it (1, WebGL's one, or 0 before).
struct DeviceContextHandle {
  int config = 0;
};

struct RenderContextHandle {
  GlContext gl;
};

class TForm::Native {
public:
  explicit Native(TForm& form);
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  TForm& Form() { return form_; }
  DeviceContextHandle& Surface() { return surface_; }

  void SetMenuBar(const TMainMenu& menu);
  // The item a menu command number stands for, or null.
  TMenuItem* Command(int id) const;

  void SetOuterSize(int width, int height);
  void SetClientSize(int width, int height);
  // Takes the client size the page reports; true when it differs from the last one.
  bool ClientSizeChanged(int width, int height) { return clientSize_.Changed(width, height); }

  bool visible = false;

private:
  TForm& form_;
  DeviceContextHandle surface_;
  std::vector<TMenuItem*> commands_;
  ClientSize clientSize_;
};
