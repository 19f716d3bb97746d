// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "qttranslations.h"

namespace commandline {
namespace {

constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 4;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

Decision refused(const QString& reason) {
    print(stderr, QStringLiteral("kurvato: %1\n„kurvato --help“ zeigt die möglichen Optionen.\n")
                      .arg(reason));
    return {.exitCode = 2, .scale = std::nullopt};
}

std::optional<int> scaleFrom(const QString& text) {
    bool isNumber = false;
    const int scale = text.toInt(&isNumber);
    if (!isNumber || scale < kSmallestScale || scale > kLargestScale) return std::nullopt;
    return scale;
}

}  // namespace

Decision read(int argc, char** argv) {
    // The parser's own texts (the help's headings, its messages) come translated
    // through an application object; this one lives only while the arguments are read.
    QCoreApplication reader(argc, argv);
    qttranslations::installGerman(reader);
    QCoreApplication::setApplicationName(QStringLiteral("kurvato"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KURVATO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kurvato zeichnet Graphen von Schulfunktionen: ganzrationale Funktionen bis zum\n"
        "5. und 7. Grad, Sinus, Cosinus und Wurzel. Ohne Optionen öffnet es sein Fenster."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Zeigt das ganze Programm N-mal so groß, scharf, etwa für einen "
                       "Beamer (N = 1 bis 4)."),
        QStringLiteral("N"));
    parser.addOption(scale);

    if (!parser.parse(QCoreApplication::arguments())) return refused(parser.errorText());
    // --help-all (Qt's help with its own options) gets the same help: the program
    // accepts no option of Qt's.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return {.exitCode = 0, .scale = std::nullopt};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("kurvato %1\n").arg(QCoreApplication::applicationVersion()));
        return {.exitCode = 0, .scale = std::nullopt};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("Unerwartetes Argument „%1“: Kurvato öffnet keine Dateien.")
                           .arg(parser.positionalArguments().constFirst()));
    }
    if (!parser.isSet(scale)) return {};
    const QString scaleText = parser.value(scale);
    const std::optional<int> factor = scaleFrom(scaleText);
    if (!factor) {
        return refused(QStringLiteral("--scale braucht eine ganze Zahl von %1 bis %2, nicht „%3“.")
                           .arg(kSmallestScale)
                           .arg(kLargestScale)
                           .arg(scaleText));
    }
    return {.exitCode = std::nullopt, .scale = factor};
}

void applyScale(int scale) {
    // Qt's whole-program factor: a whole number scales every pixel of an image shown
    // unsmoothed to an exact square block, and every layout by the same factor.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace commandline
