// The page's own window: the panel that stands for the program's main window (its caption,
// menu bar and drawing area), fitted to the browser's window and resized by its frame, the
// menus, the boxes, and the input it turns into the program's events (js/contract.js, where
// the program's calls arrive).
mergeInto(LibraryManager.library, {
  $VeirosaWindow__deps: ['$VeirosaContract', '$VeirosaGl'],
  $VeirosaWindow__postset: 'VeirosaWindow.startEarly();',
  $VeirosaWindow: {
    attached: false,
    shown: false,
    clientSize: [0, 0],   // the drawing area's, in CSS pixels, when the canvas last followed it
    devicePixels: null,   // the browser's count of them then: {client: [w, h], size: [w, h]}
    openMenu: -1,
    tops: [],   // per menu of the bar: {item, menu, entries: [{element, command, mnemonic}], mnemonic}

    $: function(id) { return document.getElementById(id); },

    // As the script loads: the canvas takes the size the panel gives its drawing area, and
    // the context is made on it ahead of the program (js/webgl.js). A drawing buffer resized
    // later would wait for the GPU process, which is still busy with the context.
    startEarly: function() {
      if (VeirosaWindow.$('form') && VeirosaWindow.$('area') && VeirosaWindow.$('client')) VeirosaWindow.syncCanvas();
      VeirosaGl.makeEarly();
    },

    boxOpen: function() { return document.querySelector('dialog.message-box[open]') != null; },

    // The scale at which the whole panel fits the browser's window, at most 1, with the
    // touch keys beside it or, where that leaves the panel larger, below it. The panel keeps
    // its size in CSS pixels: the program's window does not change, only how large it shows.
    // #fit takes the scaled size, so that the page lays it out and centres it as it is seen.
    fitPanel: function() {
      var desk = VeirosaWindow.$('desk'), fit = VeirosaWindow.$('fit'), form = VeirosaWindow.$('form');
      var keys = VeirosaWindow.$('touch-keys'), root = document.documentElement;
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
      var canvas = VeirosaWindow.$('client'), form = VeirosaWindow.$('form');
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
      var area = VeirosaWindow.$('area'), canvas = VeirosaWindow.$('client');
      var pinch = window.visualViewport ? window.visualViewport.scale : 1;
      var scale = VeirosaWindow.fitPanel(), shown = Math.min(1, scale * Math.max(1, pinch));
      var width = area.clientWidth, height = area.clientHeight, ratio = (window.devicePixelRatio || 1) * shown;
      var counted = VeirosaWindow.devicePixels, size = [Math.round(width * ratio), Math.round(height * ratio)];
      if (!counted || counted.client[0] != width || counted.client[1] != height ||
          Math.abs(counted.size[0] - size[0]) > 1 || Math.abs(counted.size[1] - size[1]) > 1)
        counted = {size: size};
      var renewed = canvas.width != counted.size[0] || canvas.height != counted.size[1];
      if (canvas.width != counted.size[0]) canvas.width = counted.size[0];
      if (canvas.height != counted.size[1]) canvas.height = counted.size[1];
      VeirosaWindow.alignCanvas(counted.size, ratio, scale);
      VeirosaGl.rescale(width ? counted.size[0] / width : ratio, height ? counted.size[1] / height : ratio);
      var resized = VeirosaWindow.clientSize[0] != width || VeirosaWindow.clientSize[1] != height;
      VeirosaWindow.clientSize = [width, height];
      return [width, height, renewed && !resized];
    },

    // The drawing area changed its size or its density: the program hears of a new size at
    // once, and of a blank drawing buffer at the same size, so that it draws again.
    areaChanged: function() {
      var size = VeirosaWindow.syncCanvas();
      VeirosaContract.push(VeirosaContract.events.Resize, size[0], size[1]);
      if (size[2]) VeirosaContract.push(VeirosaContract.events.Redraw);
    },

    // A change of ratio alone, which the resize observer does not see where the browser
    // counts no device pixels, or not as such.
    watchRatio: function() {
      matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function() {
        VeirosaWindow.areaChanged();
        VeirosaWindow.watchRatio();
      }, {once: true});
    },

    // Which of the frame's right and bottom edges the pointer is on, [x, y] with 1 for an
    // edge it moves, or null off them. The corner reaches along both edges, as on a desktop.
    frameEdges: function(event) {
      var form = VeirosaWindow.$('form');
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
      var edges = VeirosaWindow.frameEdges(event);
      VeirosaWindow.$('form').style.cursor =
        !edges ? '' : edges[0] && edges[1] ? 'nwse-resize' : edges[0] ? 'ew-resize' : 'ns-resize';
    },

    // Dragging the frame sizes the panel by as much as the pointer moves, in whole CSS
    // pixels; the resize observer tells the program.
    frameGrab: function(event) {
      var edges = event.button == 0 && VeirosaWindow.shown ? VeirosaWindow.frameEdges(event) : null;
      if (!edges) return;
      event.preventDefault();
      VeirosaWindow.closeMenus(false);
      var form = VeirosaWindow.$('form'), rect = form.getBoundingClientRect();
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
        VeirosaWindow.focusClient();
      };
      form.setPointerCapture(event.pointerId);
      form.addEventListener('pointermove', drag);
      form.addEventListener('pointerup', drop);
      form.addEventListener('pointercancel', drop);
    },

    focusClient: function() {
      if (VeirosaWindow.shown && !VeirosaWindow.boxOpen()) VeirosaWindow.$('client').focus();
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
      VeirosaWindow.tops.forEach(function(top) {
        top.menu.hidden = true;
        top.item.setAttribute('aria-expanded', 'false');
      });
      VeirosaWindow.openMenu = -1;
      if (focusClient) VeirosaWindow.focusClient();
    },

    showMenu: function(index, focusFirst) {
      var tops = VeirosaWindow.tops;
      if (!tops.length) return;
      index = (index + tops.length) % tops.length;
      VeirosaWindow.closeMenus(false);
      var top = tops[index];
      // On the page rather than in the panel, so that a small panel does not cut it off.
      var bar = VeirosaWindow.$('menubar').getBoundingClientRect();
      var at = top.item.getBoundingClientRect();
      top.menu.style.left = (at.left + window.scrollX) + 'px';
      top.menu.style.top = (bar.bottom + window.scrollY) + 'px';
      top.menu.hidden = false;
      top.item.setAttribute('aria-expanded', 'true');
      VeirosaWindow.openMenu = index;
      var first = top.entries.filter(function(entry) { return entry.command; })[0];
      (focusFirst && first ? first.element : top.item).focus();
    },

    choose: function(entry) {
      VeirosaWindow.closeMenus(true);
      if (entry.command) VeirosaContract.push(VeirosaContract.events.Command, entry.command);
    },

    // Arrows, Return, Esc and mnemonic letters in an open menu, as a desktop menu takes them.
    menuKey: function(event) {
      var index = VeirosaWindow.openMenu;
      if (index < 0) return false;
      var top = VeirosaWindow.tops[index];
      var items = top.entries.filter(function(entry) { return entry.command; });
      var at = items.findIndex(function(entry) { return entry.element == document.activeElement; });
      switch (event.key) {
        case 'Escape': VeirosaWindow.closeMenus(true); return true;
        case 'ArrowLeft': VeirosaWindow.showMenu(index - 1, true); return true;
        case 'ArrowRight': VeirosaWindow.showMenu(index + 1, true); return true;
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
          if (at >= 0) VeirosaWindow.choose(items[at]);
          return true;
        case 'Tab': return true;
      }
      var letter = event.key.length == 1 ? event.key.toLowerCase() : '';
      var matching = items.filter(function(entry) { return letter && entry.mnemonic == letter; });
      if (matching.length) VeirosaWindow.choose(matching[0]);
      return true;  // a menu takes every key while it is open
    },

    // Alt with the mnemonic of a menu of the bar opens that menu.
    barKey: function(event) {
      if (!event.altKey || event.ctrlKey || event.metaKey) return false;
      var letter = event.code && event.code.indexOf('Key') == 0 ? event.code.slice(3).toLowerCase()
                                                                : event.key.toLowerCase();
      var index = VeirosaWindow.tops.findIndex(function(top) { return top.mnemonic == letter; });
      if (index < 0) return false;
      VeirosaWindow.showMenu(index, true);
      return true;
    },

    keyDown: function(event) {
      if (VeirosaWindow.boxOpen() || !VeirosaWindow.shown) return;
      if (VeirosaWindow.menuKey(event) || VeirosaWindow.barKey(event)) {
        event.preventDefault();
        event.stopPropagation();
        return;
      }
      if (event.target == VeirosaWindow.$('client') && event.key == 'Escape') {
        event.preventDefault();
        VeirosaContract.push(VeirosaContract.events.Key, 27);
      }
    },

    // Characters typed in the drawing area, as the desktop's window gets them.
    keyPress: function(event) {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      var key = event.key == 'Enter' ? '\r' : event.key;
      if (key.length != 1 || key.charCodeAt(0) > 255) return;
      event.preventDefault();
      VeirosaContract.push(VeirosaContract.events.Key, key.charCodeAt(0));
    },

    attach: function() {
      if (VeirosaWindow.attached) return;
      VeirosaWindow.attached = true;
      var canvas = VeirosaWindow.$('client');
      document.addEventListener('keydown', VeirosaWindow.keyDown, true);
      canvas.addEventListener('keypress', VeirosaWindow.keyPress);
      canvas.addEventListener('mousedown', function() { VeirosaWindow.closeMenus(true); });
      document.addEventListener('mousedown', function(event) {
        if (!VeirosaWindow.$('menubar').contains(event.target) &&
            !VeirosaWindow.tops.some(function(top) { return top.menu.contains(event.target); }))
          VeirosaWindow.closeMenus(false);
      });
      var form = VeirosaWindow.$('form'), area = VeirosaWindow.$('area');
      form.addEventListener('pointermove', VeirosaWindow.frameHover);
      form.addEventListener('pointerdown', VeirosaWindow.frameGrab);
      // The panel's size, and the drawing area's in device pixels, which a change of ratio
      // (zoom, another screen) changes alone.
      var observer = new ResizeObserver(function(entries) {
        entries.forEach(function(entry) {
          var box = entry.target == canvas && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
          if (box) VeirosaWindow.devicePixels = {client: [area.clientWidth, area.clientHeight], size: [box.inlineSize, box.blockSize]};
        });
        VeirosaWindow.areaChanged();
      });
      observer.observe(form);
      try {
        observer.observe(canvas, {box: 'device-pixel-content-box'});
      } catch (e) {
        // A browser that counts no device pixels: the ratio and the form's size are enough.
      }
      VeirosaWindow.watchRatio();
      // A zoom also resizes the browser's viewport in CSS pixels; so does turning a phone,
      // which fits the panel anew. A pinch zoom changes the visual viewport alone.
      window.addEventListener('resize', VeirosaWindow.areaChanged);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', VeirosaWindow.areaChanged);
      // The browser gave back the context it took away: the program makes it current again
      // and draws.
      canvas.addEventListener('webglcontextrestored', function() { VeirosaContract.push(VeirosaContract.events.ContextRestored); });
      // Closing the tab is the window's close button.
      window.addEventListener('pagehide', function() { VeirosaContract.push(VeirosaContract.events.Close); });
      var restart = VeirosaWindow.$('restart');
      if (restart) restart.addEventListener('click', function() { location.reload(); });
    },

    // The program's keys as buttons, named by their captions (data-key), each typing its key.
    setKeyButtons: function(rows) {
      var keys = VeirosaWindow.$('touch-keys');
      keys.textContent = '';
      rows.split('\n').forEach(function(row) {
        var fields = row.split('\t');
        if (fields.length < 2) return;
        var key = +fields[0], caption = fields.slice(1).join('\t');
        var button = document.createElement('button');
        button.type = 'button';
        button.setAttribute('data-key', caption);
        button.textContent = caption;
        button.addEventListener('click', function() { VeirosaContract.push(VeirosaContract.events.Key, key); });
        keys.appendChild(button);
      });
      VeirosaWindow.syncCanvas();
    },

    // The program's caption, also the page's title.
    setCaption: function(text) {
      document.title = text;
      VeirosaWindow.$('caption-text').textContent = text;
    },

    // The menu bar from the program's rows (js/contract.js).
    setMenu: function(rows) {
      var bar = VeirosaWindow.$('menubar');
      VeirosaWindow.tops.forEach(function(top) { top.menu.remove(); });
      bar.textContent = '';
      VeirosaWindow.tops = [];
      rows.split('\n').forEach(function(row) {
        var fields = row.split('\t');
        if (fields.length < 3) return;
        var level = +fields[0], command = +fields[1], caption = fields.slice(2).join('\t');
        var element = document.createElement('div');
        if (level == 0) {
          var index = VeirosaWindow.tops.length;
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
          var top = {item: element, menu: menu, entries: [], mnemonic: VeirosaWindow.label(element, caption)};
          element.addEventListener('mousedown', function(event) {
            event.preventDefault();
            if (VeirosaWindow.openMenu == index) VeirosaWindow.closeMenus(true); else VeirosaWindow.showMenu(index, false);
          });
          element.addEventListener('mouseenter', function() {
            if (VeirosaWindow.openMenu >= 0 && VeirosaWindow.openMenu != index) VeirosaWindow.showMenu(index, false);
          });
          bar.appendChild(element);
          document.body.appendChild(menu);
          VeirosaWindow.tops.push(top);
          return;
        }
        var owner = VeirosaWindow.tops[VeirosaWindow.tops.length - 1];
        if (!owner) return;
        var entry = {element: element, command: command, mnemonic: ''};
        if (caption == '-') {
          element.className = 'menu-separator';
          element.setAttribute('role', 'separator');
        } else {
          element.className = 'menu-item';
          element.setAttribute('role', 'menuitem');
          element.tabIndex = -1;
          entry.mnemonic = VeirosaWindow.label(element, caption);
          // Deeper menus are not drawn as such: their items join this one.
          if (!command) element.setAttribute('aria-disabled', 'true');
          element.addEventListener('click', function() { VeirosaWindow.choose(entry); });
          element.addEventListener('mouseenter', function() { element.focus(); });
        }
        owner.entries.push(entry);
        owner.menu.appendChild(element);
      });
    },

    setOuterSize: function(width, height) {
      var form = VeirosaWindow.$('form');
      form.style.width = width + 'px';
      form.style.height = height + 'px';
      VeirosaWindow.syncCanvas();
    },

    setClientSize: function(width, height) {
      var form = VeirosaWindow.$('form'), area = VeirosaWindow.$('area');
      VeirosaWindow.setOuterSize(width + form.offsetWidth - area.clientWidth,
                                  height + form.offsetHeight - area.clientHeight);
    },

    show: function(visible) {
      VeirosaWindow.shown = !!visible;
      VeirosaWindow.$('form').style.visibility = visible ? 'visible' : 'hidden';
      VeirosaWindow.$('touch-keys').style.visibility = visible ? 'visible' : 'hidden';
      if (visible) VeirosaWindow.focusClient(); else VeirosaWindow.closeMenus(false);
    },

    // A box, as the page's modal dialog; the program hears when it closes.
    showBox: function(title, text, error) {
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
      var heading = part(box, 'div', 'message-title', title);
      heading.id = 'message-title';
      var body = part(box, 'div', 'message-body');
      if (error) {
        var icon = part(body, 'div', 'message-icon error');
        icon.setAttribute('role', 'img');
        icon.setAttribute('aria-label', 'Erro');
      }
      var message = part(body, 'div', 'message-text');
      // Each carriage return (or line feed) starts a line.
      text.split(/\r\n|\r|\n/).forEach(function(line, index) {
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
        VeirosaWindow.focusClient();
        VeirosaContract.push(VeirosaContract.events.BoxClosed);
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
      VeirosaWindow.closeMenus(false);
      document.body.appendChild(box);
      box.showModal();
      ok.focus();
    },

    // The program has ended: the panel gives way to a notice with a way to start again.
    ended: function() {
      VeirosaWindow.closeMenus(false);
      VeirosaWindow.$('form').hidden = true;
      VeirosaWindow.$('touch-keys').hidden = true;
      var ended = VeirosaWindow.$('ended');
      ended.hidden = false;
      VeirosaWindow.$('restart').focus();
    },
  },
});
