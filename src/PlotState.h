// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one plot state: set up by the main window's `init`, read by
// every drawing command and by the readout, its helper-point count set by the
// options dialog.
#pragma once

#include "plot/plotstate.h"

extern plot::TPlotState PlotState;
