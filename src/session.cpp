// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QScreen>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "desktoptexts.h"

namespace session {
namespace {

constexpr int kFewestColourBits = 16;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void say(const QString& line) {
    std::fputs(text(desktoptexts::kLine).arg(line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty()
                                    ? qEnvironmentVariable("DISPLAY")
                                    : qEnvironmentVariable("WAYLAND_DISPLAY");
        const QString where =
            display.isEmpty() ? QString() : text(desktoptexts::kDisplayName).arg(display);
        say(text(desktoptexts::kNoConnection).arg(where));
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category), message});
}

QtMessageHandler handlerBeforeWatch = nullptr;

// Qt's platforms end the program when the connection breaks, after an English warning
// of their own: that warning is the one sign of it a program gets.
bool saysConnectionBroke(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void sayWhenBroken(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysConnectionBroke(message)) {
        // Wayland's event thread and the main thread may both find the connection
        // gone at once: the user hears of it once.
        static std::atomic_flag said;
        if (!said.test_and_set()) say(text(desktoptexts::kConnectionLost));
        std::_Exit(1);
    }
    handlerBeforeWatch(type, context, message);
}

}  // namespace

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    say(text(desktoptexts::kNoSession));
    return false;
}

void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

DisplayConnection::DisplayConnection() {
    previousHandler = qInstallMessageHandler(holdOrFail);
}

void DisplayConnection::dropHeldMessages() {
    heldMessages.clear();
}

DisplayConnection::~DisplayConnection() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

bool screenIsUsable() {
    // Without a screen (a frame buffer platform that found none), Qt goes on with a
    // guess, and the windows would be sized against nothing.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        say(text(desktoptexts::kNoScreen));
        return false;
    }
    if (screen->depth() >= kFewestColourBits) return true;
    say(text(desktoptexts::kShallowScreen).arg(screen->depth()).arg(kFewestColourBits));
    return false;
}

void sayWhenTheConnectionBreaks() {
    handlerBeforeWatch = qInstallMessageHandler(sayWhenBroken);
}

void belongToLauncher() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace session
