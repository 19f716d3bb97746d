// Start-up: the application object and its title, the seven windows, the event loop.
#include "WindowSet.h"

#include "Unit1.h"
#include "plot/messages.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    application.setApplicationName(QString::fromUtf8(plot::messages::kApplicationTitle));
    createWindows();
    MainProgram->show();
    const int exitCode = application.exec();
    destroyWindows();
    return exitCode;
}
