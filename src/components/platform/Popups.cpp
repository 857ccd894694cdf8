#include "Popups.h"

#include "DisplayServer_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace components {

bool WindowOpacityShows()
{
    return CurrentDisplayServer() != DisplayServer::Wayland;
}

bool ShownPopupsMove()
{
    return CurrentDisplayServer() != DisplayServer::Wayland;
}

QRect PopupArea(const QWidget *owner, QPoint pointer)
{
    if (owner && CurrentDisplayServer() == DisplayServer::Wayland)
        return owner->window()->geometry();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

} // namespace components
