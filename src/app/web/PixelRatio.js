// The canvas's pixels per CSS pixel: the device's, capped by --pixel-ratio (set by the game
// before its window opens). SDL sizes the canvas, and maps touches onto it, by this ratio.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Module.vaulterMaxPixelRatio > 0 ? Math.min(device, Module.vaulterMaxPixelRatio) : device;
  }
});
