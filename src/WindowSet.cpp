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
#include "plot/coupling.h"
#include "plot/messages.h"
#include "tactile/tactilecommand.h"
#include "toolkit/accessiblecontrols.h"
#include "toolkit/form.h"
#include "toolkit/spinedit.h"
#include "toolkit/text.h"
#include "valuetable/valuetablewindow.h"
#include "worksheet/sheetwindow.h"

#include <initializer_list>

namespace {

// Builds the program's windows, wires the extra graph features to the main one and takes the
// windows down in reverse. The order carries the dependencies: the main window must exist before
// the others get it as owner, and the graph commands before the explorer and the value table that
// take them. Both directions work on the global window pointers, which are cleared after each
// delete, so a second teardown would find null and do nothing.
template <class Window>
void destroy(Window*& window) {
    delete window;
    window = nullptr;
}

const plot::DrawnCurve* shownCurve() {
    return MainProgram->shownCurve();
}

// What the screen reader is told beyond Qt's own: the spin edits' values, the
// degree-7 bars as the numbers their edits show, the main window's two messages.
void exposeToScreenReader() {
    for (toolkit::SpinEdit* spin : MainProgram->findChildren<toolkit::SpinEdit*>())
        toolkit::exposeSpinEdit(*spin);
    const Tanderepolynome& p = *anderepolynome;
    for (QScrollBar* bar : {p.ScrollBar1, p.ScrollBar2, p.ScrollBar3, p.ScrollBar4, p.ScrollBar5,
                            p.ScrollBar6, p.ScrollBar7, p.ScrollBar8})
        toolkit::exposeScaledBar(*bar, plot::kBarPerUnit);
    toolkit::announceMessages(*MainProgram->Lafunktion,
                              {toolkit::fromUtf8(plot::messages::kInvalidBounds),
                               toolkit::fromUtf8(plot::messages::kInvalidFunction)});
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
    tactile::attachTactileCommand(*MainProgram, commands, shownCurve);
    exposeToScreenReader();
    worksheet::attachWorksheet(*MainProgram, commands, shownCurve);
}

void openWorksheet(const QString& path) {
    worksheet::SheetWindow& window = *worksheet::worksheetOf(*MainProgram);
    window.open();
    window.openSheetFile(path);
}

void destroyWindows() {
    // The main window goes last, so each dialog is deleted while its owner still exists.
    destroy(optionen);
    destroy(anderepolynome);
    destroy(anderefunktionen2);
    destroy(anderefunktionen);
    destroy(Hilfe);
    destroy(AboutBox);
    destroy(MainProgram);
}
