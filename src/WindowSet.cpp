// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSet.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "graphexplore/graphexplorer.h"
#include "graphexport/graphcommands.h"
#include "toolkit/form.h"
#include "valuetable/valuetablewindow.h"

#include <initializer_list>

namespace {

template <class Window>
void destroy(Window*& window) {
    delete window;
    window = nullptr;
}

const plot::DrawnCurve* shownCurve() {
    return MainProgram->shownCurve();
}

}  // namespace

void createWindows() {
    MainProgram = new TMainProgram;
    AboutBox = new TAboutBox;
    Hilfe = new THilfe;
    anderefunktionen = new Tanderefunktionen;
    anderefunktionen2 = new Tanderefunktionen2;
    anderepolynome = new Tanderepolynome;
    optionen = new Toptionen;
    // The compositor or window manager keeps each of them above the main window and
    // knows them as the program's own (a modal one then cannot go behind its owner).
    for (toolkit::DialogForm* secondary : std::initializer_list<toolkit::DialogForm*>{
             AboutBox, Hilfe, anderefunktionen, anderefunktionen2, anderepolynome, optionen}) {
        secondary->setOwner(*MainProgram);
    }
    graphexport::GraphCommands& commands = graphexport::attachGraphCommands(
        *MainProgram, *MainProgram->ksystem, shownCurve, PlotState);
    graphexplore::attachGraphExplorer(
        {*MainProgram, *MainProgram->ksystem, *MainProgram->Laposition, shownCurve}, commands);
    valuetable::attachValueTable(*MainProgram, commands, *MainProgram->ksystem, shownCurve);
}

void destroyWindows() {
    destroy(optionen);
    destroy(anderepolynome);
    destroy(anderefunktionen2);
    destroy(anderefunktionen);
    destroy(Hilfe);
    destroy(AboutBox);
    destroy(MainProgram);
}
