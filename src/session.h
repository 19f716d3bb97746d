// SPDX-License-Identifier: GPL-3.0-or-later
// The program's place in the desktop session: a display to open its windows on, a screen
// deep enough for its colours, and the desktop entry its windows belong to. What is
// missing is said in one German line on standard error.
#pragma once

#include <memory>

namespace session {

/// The desktop entry's id (installed as com.example.Kurvato.desktop).
inline constexpr const char* kDesktopFileName = "com.example.Kurvato";

/// True when the environment names a display (X11 or Wayland) or a Qt platform;
/// otherwise says that a graphical session is needed.
bool hasDisplay();

/// Where the session offers X11 as well (XWayland in a Wayland session), the program
/// runs there, unless QT_QPA_PLATFORM names a platform: the window manager then frames
/// its windows as they ask (no maximise button on a fixed window) and the program
/// places them in the centre, which Wayland lets no program do.
void preferX11();

/// While it lives, the application object's start-up may fail to reach the display:
/// then the program ends with a German line and exit status 1 instead of Qt's abort.
/// Qt's messages during the start-up are held back until it has succeeded.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    /// The start-up has reached the display, but the program ends all the same (it has
    /// said why): Qt's messages held back are of no use then.
    void dropHeldMessages();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
};

/// True when there is a primary screen and it shows at least 16 bits per pixel (the
/// style's painting fails on fewer); otherwise says what is missing.
bool screenIsUsable();

/// From now on, a connection to the display that breaks while the program runs ends it
/// with a German line and exit status 1, in place of Qt's English warning.
void sayWhenTheConnectionBreaks();

/// Ties the program's windows to its desktop entry (the window class on X11, the
/// application id on Wayland), so that a dock shows the launcher's icon and can pin it.
void belongToLauncher();

}  // namespace session
