// The page's side of the contract with the program (platform/web/PageContract.h): the calls
// the program makes, handed on to the page's window (js/window.js), and the queue of the
// page's events, which the program takes one at a time. The numbers of the event kinds and
// of the context steps' failures are the program's: it hands them over as it attaches.
mergeInto(LibraryManager.library, {
  $VeirosaContract: {
    events: {},  // the event kinds, by name
    codes: {},   // the context steps' failure codes, by name (js/webgl.js)
    queue: [],
    wake: null,
    keptAlive: false,

    // Queues an event; when the program waits, it handles it now, before this returns.
    push: function(kind, first, second) {
      VeirosaContract.queue.push([kind, first | 0, second | 0]);
      var wake = VeirosaContract.wake;
      if (wake) {
        VeirosaContract.wake = null;
        wake();
      }
    },
  },

  veirosa_page_attach__deps: ['$VeirosaContract', '$VeirosaWindow'],
  veirosa_page_attach: function(key, command, resize, boxClosed, close, redraw, contextRestored,
                                noDeviceContext, noWebGl, webGlRefused, contextLost, noDrawingProgram) {
    VeirosaContract.events = {
      Key: key, Command: command, Resize: resize, BoxClosed: boxClosed, Close: close, Redraw: redraw,
      ContextRestored: contextRestored,
    };
    VeirosaContract.codes = {
      NoDeviceContext: noDeviceContext, NoWebGl: noWebGl, WebGlRefused: webGlRefused, ContextLost: contextLost,
      NoDrawingProgram: noDrawingProgram,
    };
    VeirosaWindow.attach();
  },

  veirosa_page_set_caption__deps: ['$VeirosaWindow'],
  veirosa_page_set_caption: function(caption) { VeirosaWindow.setCaption(UTF8ToString(caption)); },
  veirosa_page_set_menu__deps: ['$VeirosaWindow'],
  veirosa_page_set_menu: function(rows) { VeirosaWindow.setMenu(UTF8ToString(rows)); },
  veirosa_page_set_key_buttons__deps: ['$VeirosaWindow'],
  veirosa_page_set_key_buttons: function(rows) { VeirosaWindow.setKeyButtons(UTF8ToString(rows)); },
  veirosa_page_set_outer_size__deps: ['$VeirosaWindow'],
  veirosa_page_set_outer_size: function(width, height) { VeirosaWindow.setOuterSize(width, height); },
  veirosa_page_set_client_size__deps: ['$VeirosaWindow'],
  veirosa_page_set_client_size: function(width, height) { VeirosaWindow.setClientSize(width, height); },
  veirosa_page_outer_width__deps: ['$VeirosaWindow'],
  veirosa_page_outer_width: function() { return VeirosaWindow.$('form').offsetWidth; },
  veirosa_page_outer_height__deps: ['$VeirosaWindow'],
  veirosa_page_outer_height: function() { return VeirosaWindow.$('form').offsetHeight; },
  veirosa_page_client_width__deps: ['$VeirosaWindow'],
  veirosa_page_client_width: function() { return VeirosaWindow.$('area').clientWidth; },
  veirosa_page_client_height__deps: ['$VeirosaWindow'],
  veirosa_page_client_height: function() { return VeirosaWindow.$('area').clientHeight; },
  veirosa_page_viewport_width: function() { return document.documentElement.clientWidth; },
  veirosa_page_viewport_height: function() { return document.documentElement.clientHeight; },
  veirosa_page_show__deps: ['$VeirosaWindow'],
  veirosa_page_show: function(visible) { VeirosaWindow.show(visible); },
  veirosa_page_close_menus__deps: ['$VeirosaWindow'],
  veirosa_page_close_menus: function() { VeirosaWindow.closeMenus(false); },
  veirosa_page_show_box__deps: ['$VeirosaWindow'],
  veirosa_page_show_box: function(title, text, error) {
    VeirosaWindow.showBox(UTF8ToString(title), UTF8ToString(text), error);
  },
  veirosa_page_ended__deps: ['$VeirosaWindow'],
  veirosa_page_ended: function() { VeirosaWindow.ended(); },

  veirosa_page_wait_event__deps: ['$VeirosaContract', '$runtimeKeepalivePush'],
  veirosa_page_wait_event: function(numbers) {
    // Each wait returns from main() to the browser (Asyncify unwinds it). Unless something
    // keeps the runtime alive, it takes that return for the program's end and ignores every
    // later wake-up: emscripten 3.1.6 kept it alive in any build that never exits, newer ones
    // (with -sINCOMING_MODULE_JS_API=[]) do not. The program lives on until main() really ends.
    if (!VeirosaContract.keptAlive) {
      VeirosaContract.keptAlive = true;
      runtimeKeepalivePush();
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var take = function() {
        var event = VeirosaContract.queue.shift();
        HEAP32[numbers >> 2] = event[1];
        HEAP32[(numbers >> 2) + 1] = event[2];
        wakeUp(event[0]);
      };
      if (VeirosaContract.queue.length) take(); else VeirosaContract.wake = take;
    });
  },
});
