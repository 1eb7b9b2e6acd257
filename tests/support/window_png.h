/* A window's picture written as a PNG file (when the tests are built with
** libpng, HV_HAVE_PNG): the screenshots of the GUI tests. */
#ifndef HV_TESTS_SUPPORT_WINDOW_PNG_H
#define HV_TESTS_SUPPORT_WINDOW_PNG_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#ifdef HV_HAVE_PNG
#include <png.h>
#endif

namespace hvtest {

/* Writes width x height of the drawable (a window or a pixmap) from its
** top-left corner to path; false when it cannot. */
inline bool WriteDrawablePng(Display *dpy, Drawable d, int width, int height, const std::string &path)
{
#ifndef HV_HAVE_PNG
  (void)dpy, (void)d, (void)width, (void)height;
  fprintf(stderr, "no picture %s: built without libpng\n", path.c_str());
  return false;
#else
  XImage *image = XGetImage(dpy, d, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  if (image->red_mask == 0) {   // a pixmap's image: the default visual's colours
    const Visual *v = DefaultVisual(dpy, DefaultScreen(dpy));
    image->red_mask = v->red_mask;
    image->green_mask = v->green_mask;
    image->blue_mask = v->blue_mask;
  }
  FILE *f = fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (f == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    if (png != nullptr) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (f != nullptr) fclose(f);
    XDestroyImage(image);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      unsigned long p = XGetPixel(image, x, y);
      row[x * 3] = static_cast<png_byte>((p & image->red_mask) >> 16);
      row[x * 3 + 1] = static_cast<png_byte>((p & image->green_mask) >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p & image->blue_mask);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  fclose(f);
  XDestroyImage(image);
  return true;
#endif
}

/* Writes the window's contents to path; false when it cannot. */
inline bool WriteWindowPng(Display *dpy, Window w, const std::string &path)
{
  XWindowAttributes at;
  if (!XGetWindowAttributes(dpy, w, &at)) return false;
  return WriteDrawablePng(dpy, w, at.width, at.height, path);
}

/* A picture of the whole screen, HV_SCREENSHOT_DIR/<name>.png, when that
** variable is set. */
inline void ShotOfScreen(Display *dpy, const char *name)
{
  const char *dir = getenv("HV_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return;
  XSync(dpy, False);
  WriteWindowPng(dpy, DefaultRootWindow(dpy), std::string(dir) + "/" + name + ".png");
}

}  // namespace hvtest

#endif
