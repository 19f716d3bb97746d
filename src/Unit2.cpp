#include "Unit2.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox()
    : toolkit::DialogForm(QStringLiteral("Info"), {339, 215}, toolkit::kDialogFrame) {}
