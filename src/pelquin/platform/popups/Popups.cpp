#include "Popups_p.h"

#include "pelquin/platform/DisplayServer_p.h"
#include "pelquin/platform/Wine_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelquin {

bool WindowOpacityShows()
{
    // Qt's module for a Wayland compositor takes the opacity and the compositor may ignore it;
    // a module without a display server cannot show it and warns at every call. Wine (8 and 10,
    // on X) draws nothing of a translucent pop-up once its opacity is set.
    switch (CurrentDisplayServer()) {
    case DisplayServer::X11:
    case DisplayServer::MacOS:
        return true;
    case DisplayServer::Windows:
        return !RunningUnderWine();
    case DisplayServer::Wayland:
    case DisplayServer::Other:
        return false;
    }
    return false;
}

bool ShownPopupsMove()
{
    return CurrentDisplayServer() != DisplayServer::Wayland;
}

bool PopupsHideOnceDrawn()
{
    return CurrentDisplayServer() == DisplayServer::Wayland;
}

QRect PopupArea(const QWidget *owner, QPoint pointer)
{
    if (owner && CurrentDisplayServer() == DisplayServer::Wayland)
        return owner->window()->geometry();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

} // namespace pelquin
