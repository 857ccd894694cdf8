#pragma once

namespace components {

// The display server the program's windows are on, as Qt's platform plugin tells it. Only the
// platform folder asks: the rest of the kit asks the questions this folder answers.
enum class DisplayServer { X11, Wayland, Other };

DisplayServer CurrentDisplayServer();

} // namespace components
