// Popup menus in the page (see dom.h): a control's request for its context
// menu, the menu's keys and pointer, where it opens, and the ways it closes.
// One menu is open at a time.

mergeInto(LibraryManager.library, {
  $ZWMenu__deps: ['$ZW'],
  $ZWMenu: {
    // The open popup menu, and where the focus was before it opened.
    menu: null,
    back: null,
    // Where the last context menu was asked, in the window's CSS pixels
    // and in the design pixels the components got, so that the menu opens
    // exactly at the pointer however large a design pixel is.
    point: null,
    // Closes the open menu. With restoreFocus the focus goes back where it
    // was; without, it stays where the user has just put it.
    close: function(restoreFocus) {
      var menu = ZWMenu.menu;
      if (!menu) return;
      var back = ZWMenu.back;
      // First, so the focus leaving the menu below does not close it again.
      ZWMenu.menu = null;
      ZWMenu.back = null;
      if (restoreFocus && menu.contains(document.activeElement)) {
        if (back && back !== document.body && back.isConnected) {
          back.focus({preventScroll: true});
        } else {
          document.activeElement.blur();
        }
      }
      menu.hidden = true;
    },
    // An element that goes: no longer the open menu.
    forget: function(element) {
      if (element !== ZWMenu.menu) return;
      ZWMenu.menu = null;
      ZWMenu.back = null;
    },
    shownItems: function(menu) {
      return Array.prototype.filter.call(menu.children, function(item) {
        return /^menuitem/.test(item.getAttribute('role')) && !item.hidden;
      });
    },
    choose: function(item) {
      if (item.getAttribute('aria-disabled') === 'true') return;
      ZWMenu.close(true);
      _zw_menu_item_chosen(item.zwHandle);
    },
    // What closes a menu from outside it, listened for once for every menu:
    // a press elsewhere (which then does what it does), a scroll, and the
    // page losing the focus or changing size.
    listened: false,
    listenForMenus: function() {
      if (ZWMenu.listened) return;
      ZWMenu.listened = true;
      // A mouse press too: WebKit sends no pointerup after a context menu,
      // so the next press there is no pointerdown but a chorded move.
      var pressed = function(e) {
        if (ZWMenu.menu && !ZWMenu.menu.contains(e.target)) ZWMenu.close(true);
      };
      document.addEventListener('pointerdown', pressed, true);
      document.addEventListener('mousedown', pressed, true);
      document.addEventListener('scroll', function() { ZWMenu.close(true); }, true);
      window.addEventListener('blur', function() { ZWMenu.close(true); });
      window.addEventListener('resize', function() { ZWMenu.close(true); });
    },
  },

  // The point crosses in the element's design pixels: the window is shown
  // at ZW.fit CSS pixels each (zoom_library.js).
  zw_listen_context_menu__deps: ['$ZW', '$ZWMenu'],
  zw_listen_context_menu: function(handle) {
    var element = ZW.elements[handle];
    // A right press on a control with a menu leaves the focus where it is,
    // as on the desktop, so the menu has it to give back.
    element.addEventListener('mousedown', function(e) {
      if (e.button === 2 && !e.defaultPrevented && _zw_has_menu(handle)) e.preventDefault();
    });
    element.addEventListener('contextmenu', function(e) {
      if (e.defaultPrevented) return;  // a control inside opened its own
      // The menu key opened it already (zw_listen_keys); some browsers ask
      // again.
      if (ZWMenu.menu && e.button !== 2) {
        e.preventDefault();
        return;
      }
      var rect = element.getBoundingClientRect();
      var width = Math.round(rect.width / ZW.fit);
      var height = Math.round(rect.height / ZW.fit);
      var x = (e.clientX - rect.left) / ZW.fit;
      var y = (e.clientY - rect.top) / ZW.fit;
      // The menu key has no pointer: its point may lie off the element.
      x = Math.floor(Math.min(Math.max(x, 0), Math.max(width - 1, 0)));
      y = Math.floor(Math.min(Math.max(y, 0), Math.max(height - 1, 0)));
      var form = element.closest('.zw-form');
      var box = form ? form.getBoundingClientRect() : rect;
      ZWMenu.point = {x: e.clientX - box.left, y: e.clientY - box.top,
                      designX: x + (rect.left - box.left) / ZW.fit,
                      designY: y + (rect.top - box.top) / ZW.fit};
      if (_zw_context_menu(handle, x, y)) e.preventDefault();
    });
  },

  // The menu keeps the keys while it is open: Alt with a letter chooses its
  // item rather than pressing a button of the window. The highlighted item
  // is the focused one, whether the keys or the pointer chose it.
  zw_listen_menu__deps: ['$ZW', '$ZWMenu'],
  zw_listen_menu: function(handle) {
    var menu = ZW.elements[handle];
    ZWMenu.listenForMenus();
    function itemOf(target) {
      var item = target.closest && target.closest('[role^="menuitem"]');
      return item && menu.contains(item) ? item : null;
    }
    menu.addEventListener('keydown', function(e) {
      if (ZWMenu.menu !== menu || e.isComposing) return;
      e.stopPropagation();
      var items = ZWMenu.shownItems(menu);
      var at = items.indexOf(document.activeElement);
      var to = -2;  // no move
      switch (e.key) {
        case 'Escape':
          ZWMenu.close(true);
          break;
        case 'ArrowDown':
          to = at + 1;
          break;
        case 'ArrowUp':
          to = at < 0 ? items.length - 1 : at - 1;
          break;
        case 'Tab':  // as the desktop's menus take it
          to = e.shiftKey ? (at < 0 ? items.length - 1 : at - 1) : at + 1;
          break;
        case 'Home':
          to = 0;
          break;
        case 'End':
          to = items.length - 1;
          break;
        case 'Enter':
        case ' ':
          if (at >= 0) ZWMenu.choose(items[at]);
          break;
        default: {
          if (e.ctrlKey || e.metaKey) return;
          var code = /^(?:Key|Digit)([A-Z0-9])$/.exec(e.code);
          var key = code ? code[1] : e.key.length === 1 ? e.key.toUpperCase() : '';
          var matching = items.filter(function(item) {
            return key && item.getAttribute('aria-keyshortcuts') === key;
          });
          if (matching.length === 0) return;
          // One item with the key is chosen; several take turns, unchosen.
          if (matching.length === 1) {
            ZWMenu.choose(matching[0]);
          } else {
            var next = matching.find(function(item) { return items.indexOf(item) > at; });
            (next || matching[0]).focus({preventScroll: true});
          }
        }
      }
      if (to !== -2 && items.length > 0) {
        items[(to + items.length) % items.length].focus({preventScroll: true});
      }
      e.preventDefault();
    });
    menu.addEventListener('mousemove', function(e) {
      var item = itemOf(e.target);
      if (item && document.activeElement !== item) item.focus({preventScroll: true});
    });
    menu.addEventListener('mouseleave', function() {
      if (ZWMenu.menu === menu && menu.contains(document.activeElement)) {
        menu.focus({preventScroll: true});
      }
    });
    // The focus stays on the highlighted item, and no text is selected.
    menu.addEventListener('mousedown', function(e) { e.preventDefault(); });
    menu.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    menu.addEventListener('click', function(e) {
      var item = itemOf(e.target);
      if (item && ZWMenu.menu === menu) ZWMenu.choose(item);
    });
    // A tap chooses the item it ends on, here, as zw_listen takes taps: the
    // browser's own click for it may come late or not at all.
    menu.addEventListener('touchstart', function(e) {
      var item = itemOf(e.target);
      if (item && e.touches.length === 1) item.focus({preventScroll: true});
    });
    menu.addEventListener('touchend', function(e) {
      if (ZWMenu.menu !== menu || e.changedTouches.length !== 1 || e.touches.length !== 0) return;
      if (e.cancelable) e.preventDefault();
      var touch = e.changedTouches[0];
      var item = itemOf(document.elementFromPoint(touch.clientX, touch.clientY) || menu);
      if (item) ZWMenu.choose(item);
    });
    menu.addEventListener('focusout', function(e) {
      if (ZWMenu.menu === menu && e.relatedTarget && !menu.contains(e.relatedTarget)) {
        ZWMenu.close(false);
      }
    });
  },

  // As a desktop menu: where there is no room right of or below the point,
  // it opens to the left or above; never outside its parent's box. The
  // point comes in design pixels; the pointer's own, where it asked.
  zw_popup_menu__deps: ['$ZW', '$ZWMenu'],
  zw_popup_menu: function(handle, x, y) {
    var menu = ZW.elements[handle];
    var point = ZWMenu.point;
    ZWMenu.point = null;
    if (point && Math.abs(point.designX - x) < 1 && Math.abs(point.designY - y) < 1) {
      x = point.x;
      y = point.y;
    } else {
      x *= ZW.fit;
      y *= ZW.fit;
    }
    // Opened again elsewhere: the focus still goes back where it first was.
    var back = ZWMenu.menu ? ZWMenu.back : document.activeElement;
    ZWMenu.close(false);
    menu.hidden = false;
    var box = menu.parentElement;
    var width = menu.offsetWidth;
    var height = menu.offsetHeight;
    if (x + width > box.clientWidth && x - width >= 0) x -= width;
    if (y + height > box.clientHeight && y - height >= 0) y -= height;
    x = Math.max(0, Math.min(x, box.clientWidth - width));
    y = Math.max(0, Math.min(y, box.clientHeight - height));
    menu.style.left = Math.round(x) + 'px';
    menu.style.top = Math.round(y) + 'px';
    ZWMenu.menu = menu;
    ZWMenu.back = back;
    var items = ZWMenu.shownItems(menu);
    (items.length > 0 ? items[0] : menu).focus({preventScroll: true});
  },
});
