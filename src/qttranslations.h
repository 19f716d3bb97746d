// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German (an edit's context menu, the buttons of Qt's dialogs, the
// command line's help), whatever the user's locale: the whole program speaks German.
#pragma once

class QCoreApplication;

namespace qttranslations {

/// Installs Qt's German translation, from the Qt installed on the system, into
/// `application` (which owns it from then on). False when the translation is not
/// installed: Qt's texts then stay English.
bool installGerman(QCoreApplication& application);

}  // namespace qttranslations
