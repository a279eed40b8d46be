// The page's WebGL: the drawing area's one context, and the few calls the C++ side's
// fixed-function layer makes (declared in platform/web/gl/WebGlCalls.h). Vertices arrive
// transformed and lit. The failures' codes are platform/web/ErrorCodes.h's, which the
// program hands over as it attaches the page (js/contract.js).
mergeInto(LibraryManager.library, {
  $VeirosaGl__deps: ['$VeirosaContract'],
  $VeirosaGl: {
    gl: null,
    buffer: null,
    // The browser took the context away: what was made on it is gone until made again.
    stale: false,
    // What the program set, kept to set again on a context the browser gives back. The
    // viewport is in CSS pixels, as the program counts its window's size; the drawing
    // buffer has `scale` of its pixels per CSS pixel (the page sets it, js/window.js).
    viewport: [0, 0, 0, 0],
    scale: [1, 1],
    depthTest: false,
    depthFunction: 0x0201,  // GL_LESS
    vertexShader:
      'attribute vec4 position; attribute vec4 colour; varying vec4 shade;' +
      'void main() { gl_Position = position; shade = colour; }',
    fragmentShader:
      'precision mediump float; varying vec4 shade; void main() { gl_FragColor = shade; }',

    applyViewport: function() {
      var gl = VeirosaGl.gl, v = VeirosaGl.viewport, s = VeirosaGl.scale;
      if (gl) gl.viewport(Math.round(v[0] * s[0]), Math.round(v[1] * s[1]), Math.round(v[2] * s[0]), Math.round(v[3] * s[1]));
    },

    // A drawing buffer of another density: the viewport keeps its place in CSS pixels.
    rescale: function(x, y) {
      if (VeirosaGl.scale[0] == x && VeirosaGl.scale[1] == y) return;
      VeirosaGl.scale = [x, y];
      VeirosaGl.applyViewport();
    },

    // Starts making on `gl` the one program every triangle is drawn with: its shaders
    // compiled and linked, the results not yet asked for.
    compile: function(gl) {
      var program = gl.createProgram();
      [[gl.VERTEX_SHADER, VeirosaGl.vertexShader], [gl.FRAGMENT_SHADER, VeirosaGl.fragmentShader]]
        .forEach(function(part) {
          var shader = gl.createShader(part[0]);
          gl.shaderSource(shader, part[1]);
          gl.compileShader(shader);
          gl.attachShader(program, shader);
        });
      gl.bindAttribLocation(program, 0, 'position');
      gl.bindAttribLocation(program, 1, 'colour');
      gl.linkProgram(program);
      return program;
    },

    // Draws with the linked program from now on, and sets again what the program set; 0 or
    // the failure's code. Asking for the link's status waits until the GPU process is done.
    use: function(program) {
      var gl = VeirosaGl.gl;
      if (!gl.getProgramParameter(program, gl.LINK_STATUS))
        return gl.isContextLost() ? VeirosaContract.codes.ContextLost : VeirosaContract.codes.NoDrawingProgram;
      gl.useProgram(program);
      VeirosaGl.buffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, VeirosaGl.buffer);
      gl.enableVertexAttribArray(0);
      gl.enableVertexAttribArray(1);
      gl.vertexAttribPointer(0, 4, gl.FLOAT, false, 32, 0);
      gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 32, 16);
      if (VeirosaGl.depthTest) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
      gl.depthFunc(VeirosaGl.depthFunction);
      VeirosaGl.applyViewport();
      return 0;
    },

    // Makes the program every triangle is drawn with, or takes the one made ahead on this
    // context; 0 or the failure's code.
    build: function() {
      var gl = VeirosaGl.gl, early = VeirosaGl.early;
      if (!gl || gl.isContextLost()) return VeirosaContract.codes.ContextLost;
      VeirosaGl.early = null;  // a context given back needs its own
      return VeirosaGl.use(early && early.gl == gl && early.program ? early.program : VeirosaGl.compile(gl));
    },

    // The context and the program that draws are made while the module still loads and
    // compiles, each in a task of its own, and the program starts in a task of its own once
    // they are there and the module is ready (a run dependency of the module): the GPU
    // process takes its time over both, and no task of the start waits for it long. The
    // context is the one the program then asks for (an opaque surface with depth); the
    // program's own steps find it made, or make it, and fail, as before.
    early: null,  // {gl, program} made ahead; program null until linked
    // The page calls it with the canvas at its drawing buffer's size (js/window.js).
    makeEarly: function() {
      var canvas = document.getElementById('client');
      if (!canvas || typeof WebGLRenderingContext == 'undefined') return;
      // The glue's run dependencies hold the program's start back (emscripten 3.1's glue has
      // them; one without them starts the program at once, which then makes both itself).
      if (typeof addRunDependency != 'function' || typeof runDependencies == 'undefined') return;
      addRunDependency('veirosa-context');
      var ready = function() {
        if (ABORT) return;  // the module failed to load: the glue has said so, stop asking
        if (runDependencies > 1) return VeirosaGl.soon(ready);  // the module is not yet there
        removeRunDependency('veirosa-context');
      };
      VeirosaGl.soon(function() {
        var gl = null;
        try {
          gl = canvas.getContext('webgl', VeirosaGl.attributes(true));
        } catch (e) {
          gl = null;
        }
        if (!gl || gl.isContextLost()) return ready();
        VeirosaGl.early = {gl: gl, program: null};
        VeirosaGl.soon(function() { VeirosaGl.linkEarly(gl, ready); });
      });
    },

    // Where the browser compiles shaders in parallel (KHR_parallel_shader_compile), the page
    // asks whether the link is done, which does not wait, until it is, and only then for its
    // status; elsewhere it asks at once, in a task of its own.
    linkEarly: function(gl, ready) {
      var program = VeirosaGl.compile(gl);
      var parallel = gl.getExtension('KHR_parallel_shader_compile');
      var check = function() {
        if (gl.isContextLost()) return ready();
        if (parallel && !gl.getProgramParameter(program, parallel.COMPLETION_STATUS_KHR)) return VeirosaGl.soon(check);
        if (gl.getProgramParameter(program, gl.LINK_STATUS)) VeirosaGl.early.program = program;
        VeirosaGl.soon(ready);
      };
      VeirosaGl.soon(check);
    },

    // Calls `callback` in a task of its own, after what the browser has waiting.
    soon: function(callback) { setTimeout(callback, 0); },

    // An opaque surface without smoothing of edges, as a desktop window's framebuffer.
    attributes: function(depth) {
      return {
        alpha: false, depth: depth, stencil: false, antialias: false,
        premultipliedAlpha: true, preserveDrawingBuffer: false,
      };
    },

    // Asks the browser for the context the request describes; 0 or the failure's code.
    choose: function(depth) {
      var canvas = document.getElementById('client');
      if (!canvas) return VeirosaContract.codes.NoDeviceContext;
      if (typeof WebGLRenderingContext == 'undefined') return VeirosaContract.codes.NoWebGl;
      var gl = null;
      try {
        gl = canvas.getContext('webgl', VeirosaGl.attributes(depth != 0));
      } catch (e) {
        gl = null;
      }
      if (!gl) return VeirosaContract.codes.WebGlRefused;
      if (gl.isContextLost()) return VeirosaContract.codes.ContextLost;
      // The context made ahead is the canvas's for good: one without the depth asked for is
      // refused rather than drawn on as if it had it.
      if (!gl.getContextAttributes().depth != !depth) return VeirosaContract.codes.WebGlRefused;
      if (!VeirosaGl.gl) {
        // The browser gives a lost context back only to pages that ask for it.
        canvas.addEventListener('webglcontextlost', function(event) {
          event.preventDefault();
          VeirosaGl.stale = true;
        });
      }
      VeirosaGl.gl = gl;
      // A new context's viewport is its drawing buffer, as a desktop context's is its window.
      VeirosaGl.viewport = [0, 0, canvas.width / VeirosaGl.scale[0], canvas.height / VeirosaGl.scale[1]];
      return 0;
    },
  },

  veirosa_webgl_choose__deps: ['$VeirosaGl'],
  veirosa_webgl_choose: function(depth) { return VeirosaGl.choose(depth); },

  veirosa_webgl_prepare__deps: ['$VeirosaGl'],
  veirosa_webgl_prepare: function() { return VeirosaGl.build(); },

  // 0 when the context can be drawn on, having made again what was made on it if the
  // browser took it away and gave it back; else the failure's code.
  veirosa_webgl_ready__deps: ['$VeirosaGl'],
  veirosa_webgl_ready: function() {
    var gl = VeirosaGl.gl;
    if (!gl || gl.isContextLost()) return VeirosaContract.codes.ContextLost;
    if (!VeirosaGl.stale) return 0;
    var code = VeirosaGl.build();
    if (code == 0) VeirosaGl.stale = false;
    return code;
  },

  // Gives the context back to the browser.
  veirosa_webgl_release__deps: ['$VeirosaGl'],
  veirosa_webgl_release: function() {
    var gl = VeirosaGl.gl;
    VeirosaGl.gl = null;
    if (!gl) return;
    var extension = gl.getExtension('WEBGL_lose_context');
    if (extension) extension.loseContext();
  },

  veirosa_webgl_draw_triangles__deps: ['$VeirosaGl'],
  veirosa_webgl_draw_triangles: function(vertices, count) {
    var gl = VeirosaGl.gl;
    if (!gl) return;
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 8), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
  },

  veirosa_webgl_clear__deps: ['$VeirosaGl'],
  veirosa_webgl_clear: function(colour, depth, red, green, blue, alpha) {
    var gl = VeirosaGl.gl;
    if (!gl) return;
    gl.clearColor(red, green, blue, alpha);
    gl.clear((colour ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
  },

  veirosa_webgl_viewport__deps: ['$VeirosaGl'],
  veirosa_webgl_viewport: function(x, y, width, height) {
    VeirosaGl.viewport = [x, y, width, height];
    VeirosaGl.applyViewport();
  },

  // `fn` 0 keeps the comparison; WebGL numbers its functions as OpenGL does.
  veirosa_webgl_depth_test__deps: ['$VeirosaGl'],
  veirosa_webgl_depth_test: function(enabled, fn) {
    VeirosaGl.depthTest = !!enabled;
    if (fn) VeirosaGl.depthFunction = fn;
    var gl = VeirosaGl.gl;
    if (!gl) return;
    if (enabled) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
    if (fn) gl.depthFunc(fn);
  },
});
