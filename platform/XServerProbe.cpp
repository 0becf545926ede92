/*
 * Opens a short-lived xcb connection to read facts about an X server before Qt connects to it: the
 * screen's size, the Xft.dpi value from the root window's RESOURCE_MANAGER text, the _NET_WORKAREA
 * size and whether _NET_SUPPORTING_WM_CHECK is set. Atom and RootProperty are helpers for
 * ProbeXServer, and every return after xcb_connect disconnects first.
 */
#include "XServerProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Interns with only_if_exists set, so an unknown name yields XCB_ATOM_NONE instead of creating an
// atom, and RootProperty then answers empty for it.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The root window's property as raw bytes (up to a megabyte), empty when it has none.
std::string RootProperty(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
                         xcb_atom_t type) {
  if (property == XCB_ATOM_NONE) return {};
  // The length is counted in 32-bit units, so 1 << 18 of them is one megabyte.
  constexpr uint32_t MaxLongs = 1 << 18;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, property, type, 0, MaxLongs), nullptr);
  std::string bytes;
  // A reply typed XCB_ATOM_NONE means the root window has no such property.
  if (reply && reply->type != XCB_ATOM_NONE)
    bytes.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 static_cast<size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return bytes;
}

}  // namespace

std::optional<double> XftDpiFromResources(const char* resources) {
  static const char Name[] = "Xft.dpi:";
  // Only a line starting exactly with "Xft.dpi:" counts, and the first such line decides; strtod
  // skips the tabs or spaces after the colon, so "Xft.dpi:\t96" gives 96.
  for (const char* line = resources; line && *line;) {
    if (std::strncmp(line, Name, sizeof Name - 1) == 0) {
      char* end = nullptr;
      const double dpi = std::strtod(line + sizeof Name - 1, &end);
      if (end != line + sizeof Name - 1 && dpi > 0.0) return dpi;
      return std::nullopt;
    }
    line = std::strchr(line, '\n');
    if (line) ++line;
  }
  return std::nullopt;
}

std::optional<XServerFacts> ProbeXServer(const char* display) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(display, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return std::nullopt;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // xcb_connect sets screenNumber from the display name; the iterator is advanced to that screen.
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) {
    xcb_disconnect(connection);
    return std::nullopt;
  }
  const xcb_screen_t& screen = *screens.data;

  XServerFacts facts;
  facts.availableWidth = screen.width_in_pixels;
  facts.availableHeight = screen.height_in_pixels;
  const std::string resources =
      RootProperty(connection, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
  facts.xftDpi = XftDpiFromResources(resources.c_str());
  // The work area of the first desktop: x, y, width, height.
  const std::string workArea =
      RootProperty(connection, screen.root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
  // The CARDINAL words come in the server connection's byte order; only the first desktop's width
  // and height are used, and a zero in either keeps the screen size.
  if (workArea.size() >= 4 * sizeof(uint32_t)) {
    uint32_t area[4];
    std::memcpy(area, workArea.data(), sizeof area);
    if (area[2] > 0 && area[3] > 0) {
      facts.availableWidth = static_cast<int>(area[2]);
      facts.availableHeight = static_cast<int>(area[3]);
    }
  }
  // Only the property's presence is tested, not the window it names.
  facts.windowManager = !RootProperty(connection, screen.root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                      XCB_ATOM_WINDOW)
                             .empty();
  xcb_disconnect(connection);
  return facts;
}
