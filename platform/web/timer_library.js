// The page's timers and posted work (see dom.h): a timer's next tick, and
// work run once the page has been painted.

mergeInto(LibraryManager.library, {
  zw_set_timeout: function(timer, generation, delay) {
    setTimeout(function() { _zw_timer_fired(timer, generation); }, delay);
  },

  // After the next paint: the frame's callbacks come before it, a task
  // queued from them after it.
  zw_post: function() {
    requestAnimationFrame(function() {
      setTimeout(function() { _zw_run_posted(); }, 0);
    });
  },
});
