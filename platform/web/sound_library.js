// The page's sound output for the audio trace (see dom.h), on the Web Audio
// API: the module's samples become an AudioBuffer, played through an
// AudioBufferSourceNode at the system's volume. The AudioContext is made at
// the first sound, which the user's key or click asked for, as browsers
// require; a browser without Web Audio gives no sound, and the trace speaks
// alone.

mergeInto(LibraryManager.library, {
  $ZWSound: {context: null, source: null},

  zw_play_sound__deps: ['$ZWSound', 'zw_stop_sound'],
  zw_play_sound: function(samples, frames, rate) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      if (!ZWSound.context) ZWSound.context = new Context();
      var context = ZWSound.context;
      if (context.state === 'suspended') context.resume();
      _zw_stop_sound();
      if (frames <= 0) return 1;
      var buffer = context.createBuffer(2, frames, rate);
      var left = buffer.getChannelData(0);
      var right = buffer.getChannelData(1);
      var data = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * 2);
      for (var i = 0; i < frames; ++i) {
        left[i] = data[2 * i];
        right[i] = data[2 * i + 1];
      }
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.onended = function() {
        if (ZWSound.source === source) ZWSound.source = null;
      };
      source.start();
      ZWSound.source = source;
      return 1;
    } catch (e) {
      return 0;  // no output the browser will open: the words alone
    }
  },

  zw_stop_sound__deps: ['$ZWSound'],
  zw_stop_sound: function() {
    var source = ZWSound.source;
    ZWSound.source = null;
    if (!source) return;
    try {
      source.stop();
    } catch (e) {
      // already stopped
    }
  },
});
