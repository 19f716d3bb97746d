// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace session {
namespace {

constexpr int kFewestColourBits = 16;

void say(const QString& line) {
    std::fputs(QStringLiteral("kurvato: %1\n").arg(line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()
                                    ? qEnvironmentVariable("DISPLAY")
                                    : qEnvironmentVariable("WAYLAND_DISPLAY");
        const QString where =
            display.isEmpty() ? QString() : QStringLiteral(" (Anzeige „%1“)").arg(display);
        say(QStringLiteral("Keine Verbindung zur grafischen Sitzung%1. "
                           "Läuft sie, und darf Kurvato sie benutzen?")
                .arg(where));
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    say(
        QStringLiteral("Kurvato braucht eine grafische Sitzung (X11 oder Wayland), "
                       "aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
    return false;
}

DisplayConnection::DisplayConnection() {
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayConnection::~DisplayConnection() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

bool screenIsDeepEnough() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= kFewestColourBits) return true;
    say(QStringLiteral("Der Bildschirm zeigt nur %1 Bit Farbtiefe; Kurvato braucht "
                       "mindestens %2 Bit.")
            .arg(screen->depth())
            .arg(kFewestColourBits));
    return false;
}

void belongToLauncher() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace session
