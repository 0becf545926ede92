/*
 * Decides, before Qt starts, which display the program connects to and how much to scale it, and
 * writes both into the environment variables Qt reads. PrepareDisplay picks the platform in a
 * fixed order: an explicit QT_QPA_PLATFORM, then an X server that answers the probe, then a
 * Wayland socket that accepts a connection. RequireX and RequireWayland print one complaint and
 * fail when the display they check is absent. The X probe's facts, when there are any, go to
 * ChooseScale together with a numeric QT_SCALE_FACTOR, and the integer it returns then replaces
 * QT_SCALE_FACTOR.
 */
#include "DisplaySetup.h"

#include <QDir>
#include <QLibraryInfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DisplayScale.h"
#include "Form.h"
#include "XServerProbe.h"

namespace {

// An unset variable and one set to the empty string both count as absent, so callers test only for
// null.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

void Complain(const std::string& problem) { std::fprintf(stderr, "pzdesign: %s\n", problem.c_str()); }

// True when a Wayland compositor accepts a connection on WAYLAND_DISPLAY's socket (a name
// in XDG_RUNTIME_DIR, or an absolute path).
bool WaylandAnswers(const char* name) {
  std::string path = name;
  // A relative name lives under XDG_RUNTIME_DIR; with that unset there is no path to try.
  if (path.front() != '/') {
    const char* runtime = Env("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  // The path and its terminating zero must fit in sun_path, since the memcpy below copies size()+1
  // bytes; a path exactly sun_path's size is refused.
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A successful connect is the whole test, and the socket is closed at once either way.
  const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answered;
}

bool QtHasWaylandPlugin() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

std::optional<double> RequestedScale() {
  const char* text = Env("QT_SCALE_FACTOR");
  if (!text) return std::nullopt;
  char* end = nullptr;
  const double factor = std::strtod(text, &end);
  // Refuses text with no number at its start and any factor that is zero, negative or NaN (!(NaN >
  // 0) is true); trailing text is ignored, so "2x" gives 2.
  if (end == text || !(factor > 0.0)) return std::nullopt;
  return factor;
}

// The X server's facts, or a complaint and nothing when DISPLAY is unset or does not answer.
std::optional<XServerFacts> RequireX() {
  const char* display = Env("DISPLAY");
  if (!display) {
    Complain("no X display to show the window on (DISPLAY is not set)");
    return std::nullopt;
  }
  std::optional<XServerFacts> facts = ProbeXServer(display);
  if (!facts) Complain(std::string("cannot connect to the X display ") + display);
  return facts;
}

bool RequireWayland() {
  const char* wayland = Env("WAYLAND_DISPLAY");
  if (!wayland || !WaylandAnswers(wayland)) {
    Complain(std::string("cannot connect to the Wayland display ") + (wayland ? wayland : "(WAYLAND_DISPLAY is not set)"));
    return false;
  }
  if (!QtHasWaylandPlugin()) {
    Complain("Qt's Wayland plugin (package qt6-wayland) is missing and there is no X display");
    return false;
  }
  return true;
}

}  // namespace

bool PrepareDisplay(int clientWidth, int clientHeight) {
  std::optional<XServerFacts> x;
  const char* platform = Env("QT_QPA_PLATFORM");
  if (platform) {
    // Chosen by the user or a test: check only that its display is there.
    const std::string name = std::string(platform).substr(0, std::strcspn(platform, ":"));
    // name is the text before any ':' options, so "xcb:foo" still checks X; any platform that is
    // neither xcb nor starts with wayland, such as offscreen, is taken unchecked and leaves x
    // empty.
    if (name == "xcb") {
      if (!(x = RequireX())) return false;
    } else if (name.rfind("wayland", 0) == 0) {
      if (!RequireWayland()) return false;
    }
  } else if (const char* display = Env("DISPLAY"); display && (x = ProbeXServer(display))) {
    // X is chosen whenever DISPLAY answers, even with WAYLAND_DISPLAY also set; x keeps the
    // probe's facts for the scale below.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else if (Env("WAYLAND_DISPLAY")) {
    if (!RequireWayland()) return false;
    setenv("QT_QPA_PLATFORM", "wayland", 1);
  } else {
    // display is the variable declared in the X branch's condition. If it is set, the X server did
    // not answer and WAYLAND_DISPLAY is unset; if it is unset, neither variable is set.
    Complain(display ? std::string("cannot connect to the X display ") + display
                     : std::string("no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    return false;
  }

  ScaleInputs inputs;
  inputs.requested = RequestedScale();
  if (x) {
    inputs.xftDpi = x->xftDpi;
    inputs.availableWidth = x->availableWidth;
    inputs.availableHeight = x->availableHeight;
    // Frame sizes are passed only when the X server reports a window manager; otherwise they keep
    // ScaleInputs' defaults.
    if (x->windowManager) {
      inputs.frameWidth = TForm::FrameWidth;
      inputs.frameHeight = TForm::FrameHeight;
    }
  }
  const int scale = ChooseScale(inputs, clientWidth, clientHeight);
  // The chosen integer overwrites any user value, which has already been read into
  // inputs.requested above.
  setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
  // With Qt's own high-DPI scaling off, the factor above is the only scaling applied.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  // Qt would size the style's indicators after Xft.dpi: the scale factor does all scaling.
  setenv("QT_FONT_DPI", "96", 1);
  return true;
}
