#include "DisplayServer_p.h"

#include <QGuiApplication>

namespace pelquin {

DisplayServer CurrentDisplayServer()
{
    const QString plugin = QGuiApplication::platformName();
    if (plugin == QLatin1String("xcb"))
        return DisplayServer::X11;
    // "wayland", and the plugin's variants for particular graphics stacks ("wayland-egl").
    if (plugin.startsWith(QLatin1String("wayland")))
        return DisplayServer::Wayland;
    if (plugin == QLatin1String("windows"))
        return DisplayServer::Windows;
    if (plugin == QLatin1String("cocoa"))
        return DisplayServer::MacOS;
    return DisplayServer::Other;
}

} // namespace pelquin
