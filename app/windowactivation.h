#pragma once

class QWindow;

// Qt asks the window manager to activate a window only once the window is
// mapped, and a window on another workspace is not: it would stay there. This
// asks the manager (EWMH, as an application) to move the window to the
// workspace in view and to activate it. Nothing happens outside X11.
namespace WindowActivation {

void bringToCurrentWorkspace(QWindow *window);

}
