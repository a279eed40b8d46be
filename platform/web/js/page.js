// The page's side of the program: the panel that stands for the main window, its menu
// bar, the boxes, and the queue of what the user did, which the C++ side takes one
// event at a time (platform/web/PageEvents.h; the build writes its kinds as
// $VeirosaPageEvents).
mergeInto(LibraryManager.library, {
  $VeirosaPage__deps: ['$VeirosaPageEvents', '$VeirosaGl'],
  $VeirosaPage__postset: 'VeirosaPage.startEarly();',
  $VeirosaPage: {
    queue: [],
    wake: null,
    attached: false,
    keptAlive: false,
    shown: false,
    clientSize: [0, 0],   // the drawing area's, in CSS pixels, when the canvas last followed it
    devicePixels: null,   // the browser's count of them then: {client: [w, h], size: [w, h]}
    openMenu: -1,
    tops: [],   // per menu of the bar: {item, menu, entries: [{element, command, mnemonic}], mnemonic}

    $: function(id) { return document.getElementById(id); },

    // Queues an event; when the C++ side waits, it handles it now, before this returns.
    push: function(kind, first, second) {
      VeirosaPage.queue.push([kind, first | 0, second | 0]);
      var wake = VeirosaPage.wake;
      if (wake) {
        VeirosaPage.wake = null;
        wake();
      }
    },

    // As the script loads: the canvas takes the size the panel gives its drawing area, and
    // the context is made on it ahead of the program (js/webgl.js). A drawing buffer resized
    // later would wait for the GPU process, which is still busy with the context.
    startEarly: function() {
      if (VeirosaPage.$('form') && VeirosaPage.$('area') && VeirosaPage.$('client')) VeirosaPage.syncCanvas();
      VeirosaGl.makeEarly();
    },

    boxOpen: function() { return document.querySelector('dialog.message-box[open]') != null; },

    // The scale at which the whole panel fits the browser's window, at most 1, with the
    // touch keys beside it or, where that leaves the panel larger, below it. The panel keeps
    // its size in CSS pixels: the program's window does not change, only how large it shows.
    // #fit takes the scaled size, so that the page lays it out and centres it as it is seen.
    fitPanel: function() {
      var desk = VeirosaPage.$('desk'), fit = VeirosaPage.$('fit'), form = VeirosaPage.$('form');
      var keys = VeirosaPage.$('touch-keys'), root = document.documentElement;
      var width = form.offsetWidth, height = form.offsetHeight;
      var scaleWith = function(keysBelow) {
        desk.classList.toggle('keys-below', keysBelow);
        var gap = parseFloat(getComputedStyle(desk).gap) || 0;
        // Less a pixel on each side, for the move that aligns the drawing area (alignCanvas).
        var roomX = root.clientWidth - 2 - (keysBelow || !keys.offsetWidth ? 0 : keys.offsetWidth + gap);
        var roomY = root.clientHeight - 2 - (!keysBelow || !keys.offsetHeight ? 0 : keys.offsetHeight + gap);
        return Math.min(1, width ? roomX / width : 1, height ? roomY / height : 1);
      };
      var beside = scaleWith(false), below = scaleWith(true);
      desk.classList.toggle('keys-below', below > beside);
      // Rounded down, so that rounding never pushes the keys off the panel's side; a panel
      // that no sensible scale fits scrolls.
      var scale = Math.max(0.1, Math.floor(Math.max(beside, below) * 1000) / 1000);
      root.classList.toggle('fitted', scale < 1);
      root.style.setProperty('--fit', String(scale));
      fit.style.width = scale < 1 ? width * scale + 'px' : '';
      fit.style.height = scale < 1 ? height * scale + 'px' : '';
      form.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
      return scale;
    },

    // A scaled drawing area is shown exactly as large as its buffer, a buffer pixel per
    // device pixel (the area's white fills the fraction of one that may be left), starting on
    // a device pixel (the panel moves by less than one), and without smoothing (page.css):
    // the browser would otherwise blend its edges, and each edge of the picture, into their
    // neighbours.
    alignCanvas: function(buffer, ratio, scale) {
      var canvas = VeirosaPage.$('client'), form = VeirosaPage.$('form');
      canvas.style.width = scale < 1 ? buffer[0] / ratio + 'px' : '';
      canvas.style.height = scale < 1 ? buffer[1] / ratio + 'px' : '';
      if (scale >= 1) return;
      var at = canvas.getBoundingClientRect(), device = window.devicePixelRatio || 1;
      var shift = function(css) { return (Math.ceil(css * device) - css * device) / device; };
      form.style.transform = 'translate(' + shift(at.left) + 'px, ' + shift(at.top) + 'px) scale(' + scale + ')';
    },

    // The canvas's drawing buffer has a pixel per device pixel of the drawing area as it is
    // shown: its CSS size times the ratio and the panel's scale, or the browser's own count
    // (devicePixelContentBoxSize), which can differ by the pixel its snapping adds or takes.
    // A count further off is not taken: Chromium's emulation of a screen's density leaves it
    // in CSS pixels, and it may leave out the panel's scale.
    // A pinch zoom makes the fitted panel finer, up to its own size's density, no further.
    // Returns the client size in CSS pixels, which is all the program sees, and whether the
    // buffer was made anew (blank) at an unchanged client size.
    syncCanvas: function() {
      var area = VeirosaPage.$('area'), canvas = VeirosaPage.$('client');
      var pinch = window.visualViewport ? window.visualViewport.scale : 1;
      var scale = VeirosaPage.fitPanel(), shown = Math.min(1, scale * Math.max(1, pinch));
      var width = area.clientWidth, height = area.clientHeight, ratio = (window.devicePixelRatio || 1) * shown;
      var counted = VeirosaPage.devicePixels, size = [Math.round(width * ratio), Math.round(height * ratio)];
      if (!counted || counted.client[0] != width || counted.client[1] != height ||
          Math.abs(counted.size[0] - size[0]) > 1 || Math.abs(counted.size[1] - size[1]) > 1)
        counted = {size: size};
      var renewed = canvas.width != counted.size[0] || canvas.height != counted.size[1];
      if (canvas.width != counted.size[0]) canvas.width = counted.size[0];
      if (canvas.height != counted.size[1]) canvas.height = counted.size[1];
      VeirosaPage.alignCanvas(counted.size, ratio, scale);
      VeirosaGl.rescale(width ? counted.size[0] / width : ratio, height ? counted.size[1] / height : ratio);
      var resized = VeirosaPage.clientSize[0] != width || VeirosaPage.clientSize[1] != height;
      VeirosaPage.clientSize = [width, height];
      return [width, height, renewed && !resized];
    },

    // The drawing area changed its size or its density: the program hears of a new size at
    // once, and of a blank drawing buffer at the same size, so that it draws again.
    areaChanged: function() {
      var size = VeirosaPage.syncCanvas();
      VeirosaPage.push(VeirosaPageEvents.Resize, size[0], size[1]);
      if (size[2]) VeirosaPage.push(VeirosaPageEvents.Redraw);
    },

    // A change of ratio alone, which the resize observer does not see where the browser
    // counts no device pixels, or not as such.
    watchRatio: function() {
      matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function() {
        VeirosaPage.areaChanged();
        VeirosaPage.watchRatio();
      }, {once: true});
    },

    // Which of the frame's right and bottom edges the pointer is on, [x, y] with 1 for an
    // edge it moves, or null off them. The corner reaches along both edges, as on a desktop.
    frameEdges: function(event) {
      var form = VeirosaPage.$('form');
      if (event.target != form) return null;  // the caption, the menu bar or the drawing area
      var rect = form.getBoundingClientRect(), style = getComputedStyle(form);
      var width = form.offsetWidth, height = form.offsetHeight;
      var x = (event.clientX - rect.left) * width / (rect.width || 1);
      var y = (event.clientY - rect.top) * height / (rect.height || 1);
      var right = x >= width - parseFloat(style.borderRightWidth);
      var bottom = y >= height - parseFloat(style.borderBottomWidth);
      if (!right && !bottom) return null;
      var corner = 16;
      return [right || x >= width - corner ? 1 : 0, bottom || y >= height - corner ? 1 : 0];
    },

    frameHover: function(event) {
      var edges = VeirosaPage.frameEdges(event);
      VeirosaPage.$('form').style.cursor =
        !edges ? '' : edges[0] && edges[1] ? 'nwse-resize' : edges[0] ? 'ew-resize' : 'ns-resize';
    },

    // Dragging the frame sizes the panel by as much as the pointer moves, in whole CSS
    // pixels; the resize observer tells the program.
    frameGrab: function(event) {
      var edges = event.button == 0 && VeirosaPage.shown ? VeirosaPage.frameEdges(event) : null;
      if (!edges) return;
      event.preventDefault();
      VeirosaPage.closeMenus(false);
      var form = VeirosaPage.$('form'), rect = form.getBoundingClientRect();
      var start = {x: event.clientX, y: event.clientY, width: form.offsetWidth, height: form.offsetHeight};
      var scale = [rect.width / start.width || 1, rect.height / start.height || 1];
      var drag = function(move) {
        if (edges[0]) form.style.width = Math.round(start.width + (move.clientX - start.x) / scale[0]) + 'px';
        if (edges[1]) form.style.height = Math.round(start.height + (move.clientY - start.y) / scale[1]) + 'px';
      };
      var drop = function() {
        form.removeEventListener('pointermove', drag);
        form.removeEventListener('pointerup', drop);
        form.removeEventListener('pointercancel', drop);
        VeirosaPage.focusClient();
      };
      form.setPointerCapture(event.pointerId);
      form.addEventListener('pointermove', drag);
      form.addEventListener('pointerup', drop);
      form.addEventListener('pointercancel', drop);
    },

    focusClient: function() {
      if (VeirosaPage.shown && !VeirosaPage.boxOpen()) VeirosaPage.$('client').focus();
    },

    // "&Sair" as "Sair" with its "S" underlined; the mnemonic letter in lower case.
    label: function(element, caption) {
      var at = caption.indexOf('&');
      if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption.replace('&', '');
        return '';
      }
      element.appendChild(document.createTextNode(caption.slice(0, at)));
      var u = document.createElement('u');
      u.textContent = caption[at + 1];
      element.appendChild(u);
      element.appendChild(document.createTextNode(caption.slice(at + 2)));
      return caption[at + 1].toLowerCase();
    },

    closeMenus: function(focusClient) {
      VeirosaPage.tops.forEach(function(top) {
        top.menu.hidden = true;
        top.item.setAttribute('aria-expanded', 'false');
      });
      VeirosaPage.openMenu = -1;
      if (focusClient) VeirosaPage.focusClient();
    },

    showMenu: function(index, focusFirst) {
      var tops = VeirosaPage.tops;
      if (!tops.length) return;
      index = (index + tops.length) % tops.length;
      VeirosaPage.closeMenus(false);
      var top = tops[index];
      // On the page rather than in the panel, so that a small panel does not cut it off.
      var bar = VeirosaPage.$('menubar').getBoundingClientRect();
      var at = top.item.getBoundingClientRect();
      top.menu.style.left = (at.left + window.scrollX) + 'px';
      top.menu.style.top = (bar.bottom + window.scrollY) + 'px';
      top.menu.hidden = false;
      top.item.setAttribute('aria-expanded', 'true');
      VeirosaPage.openMenu = index;
      var first = top.entries.filter(function(entry) { return entry.command; })[0];
      (focusFirst && first ? first.element : top.item).focus();
    },

    choose: function(entry) {
      VeirosaPage.closeMenus(true);
      if (entry.command) VeirosaPage.push(VeirosaPageEvents.Command, entry.command);
    },

    // Arrows, Return, Esc and mnemonic letters in an open menu, as a desktop menu takes them.
    menuKey: function(event) {
      var index = VeirosaPage.openMenu;
      if (index < 0) return false;
      var top = VeirosaPage.tops[index];
      var items = top.entries.filter(function(entry) { return entry.command; });
      var at = items.findIndex(function(entry) { return entry.element == document.activeElement; });
      switch (event.key) {
        case 'Escape': VeirosaPage.closeMenus(true); return true;
        case 'ArrowLeft': VeirosaPage.showMenu(index - 1, true); return true;
        case 'ArrowRight': VeirosaPage.showMenu(index + 1, true); return true;
        case 'ArrowDown':
        case 'ArrowUp':
          if (items.length) {
            var step = event.key == 'ArrowDown' ? 1 : -1;
            var next = at < 0 ? (step > 0 ? 0 : items.length - 1) : (at + step + items.length) % items.length;
            items[next].element.focus();
          }
          return true;
        case 'Enter':
        case ' ':
          if (at >= 0) VeirosaPage.choose(items[at]);
          return true;
        case 'Tab': return true;
      }
      var letter = event.key.length == 1 ? event.key.toLowerCase() : '';
      var matching = items.filter(function(entry) { return letter && entry.mnemonic == letter; });
      if (matching.length) VeirosaPage.choose(matching[0]);
      return true;  // a menu takes every key while it is open
    },

    // Alt with the mnemonic of a menu of the bar opens that menu.
    barKey: function(event) {
      if (!event.altKey || event.ctrlKey || event.metaKey) return false;
      var letter = event.code && event.code.indexOf('Key') == 0 ? event.code.slice(3).toLowerCase()
                                                                : event.key.toLowerCase();
      var index = VeirosaPage.tops.findIndex(function(top) { return top.mnemonic == letter; });
      if (index < 0) return false;
      VeirosaPage.showMenu(index, true);
      return true;
    },

    keyDown: function(event) {
      if (VeirosaPage.boxOpen() || !VeirosaPage.shown) return;
      if (VeirosaPage.menuKey(event) || VeirosaPage.barKey(event)) {
        event.preventDefault();
        event.stopPropagation();
        return;
      }
      if (event.target == VeirosaPage.$('client') && event.key == 'Escape') {
        event.preventDefault();
        VeirosaPage.push(VeirosaPageEvents.Key, 27);
      }
    },

    // Characters typed in the drawing area, as the desktop's window gets them.
    keyPress: function(event) {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      var key = event.key == 'Enter' ? '\r' : event.key;
      if (key.length != 1 || key.charCodeAt(0) > 255) return;
      event.preventDefault();
      VeirosaPage.push(VeirosaPageEvents.Key, key.charCodeAt(0));
    },

    attach: function() {
      if (VeirosaPage.attached) return;
      VeirosaPage.attached = true;
      var canvas = VeirosaPage.$('client');
      document.addEventListener('keydown', VeirosaPage.keyDown, true);
      canvas.addEventListener('keypress', VeirosaPage.keyPress);
      canvas.addEventListener('mousedown', function() { VeirosaPage.closeMenus(true); });
      document.addEventListener('mousedown', function(event) {
        if (!VeirosaPage.$('menubar').contains(event.target) &&
            !VeirosaPage.tops.some(function(top) { return top.menu.contains(event.target); }))
          VeirosaPage.closeMenus(false);
      });
      document.querySelectorAll('#touch-keys button[data-key]').forEach(function(button) {
        button.addEventListener('click', function() {
          var key = button.getAttribute('data-key');
          VeirosaPage.push(VeirosaPageEvents.Key, key == 'Esc' ? 27 : key.charCodeAt(0));
        });
      });
      var form = VeirosaPage.$('form'), area = VeirosaPage.$('area');
      form.addEventListener('pointermove', VeirosaPage.frameHover);
      form.addEventListener('pointerdown', VeirosaPage.frameGrab);
      // The panel's size, and the drawing area's in device pixels, which a change of ratio
      // (zoom, another screen) changes alone.
      var observer = new ResizeObserver(function(entries) {
        entries.forEach(function(entry) {
          var box = entry.target == canvas && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
          if (box) VeirosaPage.devicePixels = {client: [area.clientWidth, area.clientHeight], size: [box.inlineSize, box.blockSize]};
        });
        VeirosaPage.areaChanged();
      });
      observer.observe(form);
      try {
        observer.observe(canvas, {box: 'device-pixel-content-box'});
      } catch (e) {
        // A browser that counts no device pixels: the ratio and the form's size are enough.
      }
      VeirosaPage.watchRatio();
      // A zoom also resizes the browser's viewport in CSS pixels; so does turning a phone,
      // which fits the panel anew. A pinch zoom changes the visual viewport alone.
      window.addEventListener('resize', VeirosaPage.areaChanged);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', VeirosaPage.areaChanged);
      // The browser gave back the context it took away: the program makes it current again
      // and draws.
      canvas.addEventListener('webglcontextrestored', function() { VeirosaPage.push(VeirosaPageEvents.ContextRestored); });
      // Closing the tab is the window's close button.
      window.addEventListener('pagehide', function() { VeirosaPage.push(VeirosaPageEvents.Close); });
      var restart = VeirosaPage.$('restart');
      if (restart) restart.addEventListener('click', function() { location.reload(); });
    },
  },

  veirosa_page_attach__deps: ['$VeirosaPage'],
  veirosa_page_attach: function() { VeirosaPage.attach(); },

  veirosa_page_set_caption__deps: ['$VeirosaPage'],
  veirosa_page_set_caption: function(caption) {
    var text = UTF8ToString(caption);
    document.title = text;
    VeirosaPage.$('caption-text').textContent = text;
  },

  veirosa_page_set_menu__deps: ['$VeirosaPage'],
  veirosa_page_set_menu: function(rows) {
    var bar = VeirosaPage.$('menubar');
    VeirosaPage.tops.forEach(function(top) { top.menu.remove(); });
    bar.textContent = '';
    VeirosaPage.tops = [];
    UTF8ToString(rows).split('\n').forEach(function(row) {
      var fields = row.split('\t');
      if (fields.length < 3) return;
      var level = +fields[0], command = +fields[1], caption = fields.slice(2).join('\t');
      var element = document.createElement('div');
      if (level == 0) {
        var index = VeirosaPage.tops.length;
        element.className = 'menu-title';
        element.setAttribute('role', 'menuitem');
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
        element.tabIndex = -1;
        var menu = document.createElement('div');
        menu.className = 'menu';
        menu.id = 'menu-' + index;
        menu.setAttribute('role', 'menu');
        menu.hidden = true;
        element.setAttribute('aria-controls', menu.id);
        var top = {item: element, menu: menu, entries: [], mnemonic: VeirosaPage.label(element, caption)};
        element.addEventListener('mousedown', function(event) {
          event.preventDefault();
          if (VeirosaPage.openMenu == index) VeirosaPage.closeMenus(true); else VeirosaPage.showMenu(index, false);
        });
        element.addEventListener('mouseenter', function() {
          if (VeirosaPage.openMenu >= 0 && VeirosaPage.openMenu != index) VeirosaPage.showMenu(index, false);
        });
        bar.appendChild(element);
        document.body.appendChild(menu);
        VeirosaPage.tops.push(top);
        return;
      }
      var owner = VeirosaPage.tops[VeirosaPage.tops.length - 1];
      if (!owner) return;
      var entry = {element: element, command: command, mnemonic: ''};
      if (caption == '-') {
        element.className = 'menu-separator';
        element.setAttribute('role', 'separator');
      } else {
        element.className = 'menu-item';
        element.setAttribute('role', 'menuitem');
        element.tabIndex = -1;
        entry.mnemonic = VeirosaPage.label(element, caption);
        // Deeper menus are not drawn as such: their items join this one.
        if (!command) element.setAttribute('aria-disabled', 'true');
        element.addEventListener('click', function() { VeirosaPage.choose(entry); });
        element.addEventListener('mouseenter', function() { element.focus(); });
      }
      owner.entries.push(entry);
      owner.menu.appendChild(element);
    });
  },

  veirosa_page_set_outer_size__deps: ['$VeirosaPage'],
  veirosa_page_set_outer_size: function(width, height) {
    var form = VeirosaPage.$('form');
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    VeirosaPage.syncCanvas();
  },

  veirosa_page_set_client_size__deps: ['$VeirosaPage', 'veirosa_page_set_outer_size'],
  veirosa_page_set_client_size: function(width, height) {
    var form = VeirosaPage.$('form'), area = VeirosaPage.$('area');
    _veirosa_page_set_outer_size(width + form.offsetWidth - area.clientWidth,
                                 height + form.offsetHeight - area.clientHeight);
  },

  veirosa_page_outer_width__deps: ['$VeirosaPage'],
  veirosa_page_outer_width: function() { return VeirosaPage.$('form').offsetWidth; },
  veirosa_page_outer_height__deps: ['$VeirosaPage'],
  veirosa_page_outer_height: function() { return VeirosaPage.$('form').offsetHeight; },
  veirosa_page_client_width__deps: ['$VeirosaPage'],
  veirosa_page_client_width: function() { return VeirosaPage.$('area').clientWidth; },
  veirosa_page_client_height__deps: ['$VeirosaPage'],
  veirosa_page_client_height: function() { return VeirosaPage.$('area').clientHeight; },
  veirosa_page_viewport_width: function() { return document.documentElement.clientWidth; },
  veirosa_page_viewport_height: function() { return document.documentElement.clientHeight; },

  veirosa_page_show__deps: ['$VeirosaPage'],
  veirosa_page_show: function(visible) {
    VeirosaPage.shown = !!visible;
    VeirosaPage.$('form').style.visibility = visible ? 'visible' : 'hidden';
    VeirosaPage.$('touch-keys').style.visibility = visible ? 'visible' : 'hidden';
    if (visible) VeirosaPage.focusClient(); else VeirosaPage.closeMenus(false);
  },

  veirosa_page_close_menus__deps: ['$VeirosaPage'],
  veirosa_page_close_menus: function() { VeirosaPage.closeMenus(false); },

  veirosa_page_show_box__deps: ['$VeirosaPage'],
  veirosa_page_show_box: function(title, text, error) {
    var part = function(parent, tag, className, content) {
      var element = document.createElement(tag);
      element.className = className;
      if (content != null) element.textContent = content;
      parent.appendChild(element);
      return element;
    };
    var box = document.createElement('dialog');
    box.className = 'message-box';
    box.setAttribute('aria-labelledby', 'message-title');
    var heading = part(box, 'div', 'message-title', UTF8ToString(title));
    heading.id = 'message-title';
    var body = part(box, 'div', 'message-body');
    if (error) {
      var icon = part(body, 'div', 'message-icon error');
      icon.setAttribute('role', 'img');
      icon.setAttribute('aria-label', 'Erro');
    }
    var message = part(body, 'div', 'message-text');
    // Each carriage return (or line feed) starts a line.
    UTF8ToString(text).split(/\r\n|\r|\n/).forEach(function(line, index) {
      if (index) message.appendChild(document.createElement('br'));
      message.appendChild(document.createTextNode(line));
    });
    var ok = part(part(box, 'div', 'message-buttons'), 'button', 'message-ok', 'OK');
    ok.type = 'button';
    // The box's own loop ends before this returns: the dialog's 'close' event comes a task
    // later, and input queued in between (the page takes it again once the box is no
    // longer open) would reach that loop, which does not handle it, and be lost.
    var closed = false;
    var close = function() {
      if (closed) return;
      closed = true;
      if (box.open) box.close();
      box.remove();
      VeirosaPage.focusClient();
      VeirosaPage.push(VeirosaPageEvents.BoxClosed);
    };
    ok.addEventListener('click', close);
    box.addEventListener('cancel', function(event) { event.preventDefault(); close(); });
    box.addEventListener('keydown', function(event) {
      if (event.key == 'Enter' || event.key == 'Escape') {
        event.preventDefault();
        close();
      }
    });
    // The browser may close it by itself (an Esc it does not let the page refuse).
    box.addEventListener('close', close);
    VeirosaPage.closeMenus(false);
    document.body.appendChild(box);
    box.showModal();
    ok.focus();
  },

  veirosa_page_wait_event__deps: ['$VeirosaPage', '$runtimeKeepalivePush'],
  veirosa_page_wait_event: function(numbers) {
    // Each wait returns from main() to the browser (Asyncify unwinds it). Unless something
    // keeps the runtime alive, it takes that return for the program's end and ignores every
    // later wake-up: emscripten 3.1.6 kept it alive in any build that never exits, newer ones
    // (with -sINCOMING_MODULE_JS_API=[]) do not. The program lives on until main() really ends.
    if (!VeirosaPage.keptAlive) {
      VeirosaPage.keptAlive = true;
      runtimeKeepalivePush();
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var take = function() {
        var event = VeirosaPage.queue.shift();
        HEAP32[numbers >> 2] = event[1];
        HEAP32[(numbers >> 2) + 1] = event[2];
        wakeUp(event[0]);
      };
      if (VeirosaPage.queue.length) take(); else VeirosaPage.wake = take;
    });
  },

  veirosa_page_ended__deps: ['$VeirosaPage'],
  veirosa_page_ended: function() {
    VeirosaPage.closeMenus(false);
    VeirosaPage.$('form').hidden = true;
    VeirosaPage.$('touch-keys').hidden = true;
    var ended = VeirosaPage.$('ended');
    ended.hidden = false;
    VeirosaPage.$('restart').focus();
  },
});
