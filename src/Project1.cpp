// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application object and its title, the seven windows,
// a worksheet named on the command line, the event loop.
#include "WindowSet.h"

#include "Unit1.h"
#include "commandline.h"
#include "plot/messages.h"
#include "qttranslations.h"
#include "session.h"
#include "toolkit/application.h"

#include <optional>

namespace {

int run(int argc, char** argv, const std::optional<QString>& sheet) {
    // Only the application object's start-up connects to the display.
    std::optional<session::DisplayConnection> connecting(std::in_place);
    toolkit::Application application(argc, argv);
    if (!session::screenIsUsable()) {
        connecting->dropHeldMessages();
        return 1;
    }
    connecting.reset();
    session::sayWhenTheConnectionBreaks();
    qttranslations::installGerman(application);
    application.setApplicationName(QString::fromUtf8(plot::messages::kApplicationTitle));
    session::belongToLauncher();
    createWindows();
    MainProgram->show();
    if (sheet) openWorksheet(*sheet);
    const int exitCode = application.exec();
    destroyWindows();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const commandline::Decision decision = commandline::read(argc, argv);
    if (decision.exitCode) return *decision.exitCode;
    if (!session::hasDisplay()) return 1;
    session::preferX11();
    if (decision.scale) commandline::applyScale(*decision.scale);
    return run(argc, argv, decision.sheet);
}
