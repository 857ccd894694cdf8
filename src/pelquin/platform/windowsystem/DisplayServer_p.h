#pragma once

namespace pelquin {

// The display server the program's windows are on, as Qt's platform plugin tells it. Only the
// platform folder asks: the rest of the kit asks the questions this folder answers.
// Windows and MacOS are Qt's native modules there; Other is any module without a display server
// of its own (offscreen, minimal, VNC).
enum class DisplayServer { X11, Wayland, Windows, MacOS, Other };

DisplayServer CurrentDisplayServer();

} // namespace pelquin
