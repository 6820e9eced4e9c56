// The wasm side of the device services: each function hands its call, with its strings
// decoded, to the page's device module (Module.device, web/js/device.js).
mergeInto(LibraryManager.library, {
  pelunix_js_vibrate: function (ms) { Module.device.vibrate(ms); },
  pelunix_js_vibrate_pattern: function (ptr, count, repeat) {
    var p = [];
    for (var i = 0; i < count; i++) p.push(HEAPF64[(ptr >> 3) + i]);
    Module.device.vibratePattern(p, repeat);
  },
  pelunix_js_gyroscope: function (on) { Module.device.gyroscope(!!on); },
  pelunix_js_cancel_notifications: function () { Module.device.cancelNotifications(); },
  pelunix_js_notify: function (title, text, delay, icon) {
    Module.device.notify(UTF8ToString(title), UTF8ToString(text), delay, UTF8ToString(icon));
  },
  pelunix_js_share: function (file, subject, text) {
    Module.device.share(UTF8ToString(file), UTF8ToString(subject), UTF8ToString(text));
  },
  pelunix_js_share_text: function (headline, subject, text) {
    Module.device.shareText(UTF8ToString(headline), UTF8ToString(subject), UTF8ToString(text));
  },
  pelunix_js_capture: function (file, x, y, width, height, framed) {
    const area = framed ? { x, y, width, height } : null;
    return Module.device.capture(UTF8ToString(file), width, height, area) ? 1 : 0;
  },
  pelunix_js_has_gyroscope: function () { return Module.device.hasGyroscope() ? 1 : 0; },
  pelunix_js_gyroscope_on: function () { return Module.device.gyroscopeOn() ? 1 : 0; },
  pelunix_js_reachability: function () { return Module.device.reachability(); },
  // The answer goes back by the post's number once it comes, never within this call.
  pelunix_js_post: function (id, url, type, body) {
    Module.device.post(UTF8ToString(url), UTF8ToString(type), UTF8ToString(body))
      .then(function (status) { Module['_pelunix_post_answer'](id, status); });
  },
  pelunix_js_open: function (url) { Module.device.openUrl(UTF8ToString(url)); },
  pelunix_js_toast: function (text, seconds, position) {
    Module.device.toast(UTF8ToString(text), seconds, UTF8ToString(position));
  },
  pelunix_js_keep_awake: function () { Module.device.keepAwake(); },
  pelunix_js_quit: function () { Module.device.quit(); },
  pelunix_js_frame_rate: function (fps) { Module.device.frameRate(fps); },
  pelunix_js_now: function (out) {
    var d = new Date();
    var f = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getDay()];
    for (var i = 0; i < 6; i++) HEAP32[(out >> 2) + i] = f[i];
  },
  pelunix_js_log: function (text) { Module.device.log(UTF8ToString(text)); },
  pelunix_js_share_link: function (subject, text, fragment) {
    Module.device.shareLink(UTF8ToString(subject), UTF8ToString(text), UTF8ToString(fragment));
  },
  pelunix_js_show_code: function (object, fragment) {
    Module.device.showCode(UTF8ToString(object), UTF8ToString(fragment));
  },
  pelunix_js_clear_fragment: function () { Module.device.clearFragment(); },
  pelunix_js_can_speak: function (language) { return Module.device.canSpeak(UTF8ToString(language)) ? 1 : 0; },
  pelunix_js_speak: function (text, language) {
    Module.device.speak(UTF8ToString(text), UTF8ToString(language));
  },
  pelunix_js_stop_speaking: function () { Module.device.stopSpeaking(); },
  pelunix_js_speaking: function () { return Module.device.speaking() ? 1 : 0; },
  // Stored text crosses with its length, so a NUL in it stays text.
  pelunix_js_store_set: function (key, keyLength, value, valueLength) {
    var utf8 = new TextDecoder();
    return Module.device.storeSet(utf8.decode(HEAPU8.subarray(key, key + keyLength)),
                                  utf8.decode(HEAPU8.subarray(value, value + valueLength))) ? 1 : 0;
  },
  pelunix_js_store_remove: function (key, keyLength) {
    Module.device.storeRemove(new TextDecoder().decode(HEAPU8.subarray(key, key + keyLength)));
  },
  pelunix_js_store_full: function () { Module.device.storeFull(); },
  // localStorage as it is now under a prefix and one key, item by item into the module; 0
  // when it cannot be read.
  pelunix_js_store_matching: function (prefix, prefixLength, key, keyLength) {
    var utf8 = new TextDecoder();
    var items = Module.device.storeMatching(utf8.decode(HEAPU8.subarray(prefix, prefix + prefixLength)),
                                            utf8.decode(HEAPU8.subarray(key, key + keyLength)));
    if (!items) return 0;
    var encoder = new TextEncoder();
    for (var i = 0; i < items.length; i++) {
      var k = encoder.encode(items[i][0]);
      var v = encoder.encode(items[i][1]);
      var at = Module['_pelunix_inbox'](k.length + v.length);
      HEAPU8.set(k, at);  // after the inbox call: the heap may have grown
      HEAPU8.set(v, at + k.length);
      Module['_pelunix_store_fresh'](k.length, v.length);
    }
    return 1;
  },
});
