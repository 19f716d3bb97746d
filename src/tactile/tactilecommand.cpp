// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/tactilecommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "graphexport/graphcommands.h"
#include "tactile/tactilepdf.h"
#include "tactile/tactiletexts.h"
#include "toolkit/text.h"

namespace tactile {

namespace {

namespace tt = plot::tactile;
using toolkit::fromUtf8;

graphexport::SaveRequest tactileSaveRequest() {
    return graphexport::SaveRequest{fromUtf8(texts::kSaveTitle),
                                    {{fromUtf8(texts::kPdfFilter), QStringLiteral("pdf")},
                                     {fromUtf8(texts::kSvgFilter), QStringLiteral("svg")}},
                                    fromUtf8(texts::kDefaultFileName),
                                    fromUtf8(texts::kNotSaved),
                                    QStandardPaths::DocumentsLocation};
}

// Before any file is asked for there is no file to name: the reason alone.
void tellRefused(QWidget& parent, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    fromUtf8(texts::kNotSaved) + QStringLiteral("\n\n") + reason, QMessageBox::Ok,
                    &parent);
    box.exec();
}

void tellShortened(QWidget& parent, const std::vector<std::string>& shortened) {
    QStringList names;
    for (const std::string& name : shortened)
        names.append(fromUtf8(name).left(80) + QStringLiteral(" …"));
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    fromUtf8(texts::kShortened).arg(names.join(u'\n')), QMessageBox::Ok, &parent);
    box.exec();
}

bool visible(const std::vector<tt::Curve>& curves, const tt::Bounds& bounds) {
    for (const tt::Curve& curve : curves)
        for (const auto& piece : curve.pieces)
            for (const tt::GraphPoint& p : piece)
                if (p.x >= bounds.xmin && p.x <= bounds.xmax && p.y >= bounds.ymin &&
                    p.y <= bounds.ymax)
                    return true;
    return false;
}

graphexport::Contents fileOf(const tt::Document& document, TactileFormat format) {
    if (format == TactileFormat::Svg) return QByteArray::fromStdString(tt::svgOf(document));
    const std::optional<QByteArray> pdf = pdfOf(document);
    if (!pdf) return fromUtf8(texts::kPdfFailed);
    return *pdf;
}

}  // namespace

TactileFormat formatOf(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? TactileFormat::Svg
                                                                      : TactileFormat::Pdf;
}

TactileSaver::TactileSaver()
    : saver_(tactileSaveRequest()), opener_([] { return Louis::open(); }) {}

std::optional<QString> TactileSaver::braille() {
    if (louis_) return std::nullopt;
    std::variant<Louis, std::string> opened = opener_();
    if (auto* failure = std::get_if<std::string>(&opened)) return fromUtf8(*failure);
    louis_.emplace(std::get<Louis>(std::move(opened)));
    return std::nullopt;
}

bool TactileSaver::save(QWidget& parent, const std::vector<tt::Curve>& curves,
                        const plot::Window& bounds) {
    return save(parent, curves, tt::boundsOf(bounds), {texts::kNoCurve, texts::kNothingVisible});
}

bool TactileSaver::save(QWidget& parent, const std::vector<tt::Curve>& curves,
                        const tt::Bounds& bounds, const Refusals& refusals) {
    if (curves.empty()) {
        tellRefused(parent, fromUtf8(refusals.noCurve));
        return false;
    }
    if (!visible(curves, bounds)) {
        tellRefused(parent, fromUtf8(refusals.nothingVisible));
        return false;
    }
    if (const std::optional<QString> missing = braille()) {
        tellRefused(parent, *missing);
        return false;
    }
    const Louis& louis = *louis_;
    std::vector<std::string> shortened;
    const bool saved = saver_.save(parent, [&](const QString& path) -> graphexport::Contents {
        const std::optional<tt::Document> document =
            tt::layOut(curves, bounds, texts::kTitle,
                       [&louis](std::string_view t) { return louis.translate(t); });
        if (!document) return fromUtf8(texts::kNotTranslated);
        shortened = document->shortened;
        return fileOf(*document, formatOf(path));
    });
    if (saved && !shortened.empty()) tellShortened(parent, shortened);
    return saved;
}

plot::Window windowOf(const plot::TPlotState& state) {
    return {state.xmin, state.xmax, state.ymin, state.ymax};
}

tt::Curve tactileCurve(const plot::DrawnCurve& curve) {
    return {plot::curveText(curve.function, ","), tt::Texture::Solid,
            tt::sampledPieces(curve.function, windowOf(curve.state))};
}

TactileCommand::TactileCommand(QWidget& window, graphexport::GraphCommands& commands,
                               ShownCurve shownCurve)
    : QObject(&window), window_(window), shownCurve_(std::move(shownCurve)) {
    setObjectName(QStringLiteral("TactileCommand"));
    QAction& action =
        commands.addCommand("TastbildSpeichern", fromUtf8(texts::kCommand), QKeySequence());
    // Beside the other ways out of the program, after printing: before the
    // menu's first separator.
    QMenu& menu = commands.contextMenu();
    const QList<QAction*> entries = menu.actions();
    const auto separator = std::find_if(entries.begin(), entries.end(),
                                        [](const QAction* entry) { return entry->isSeparator(); });
    if (separator != entries.end()) {
        menu.removeAction(&action);
        menu.insertAction(*separator, &action);
    }
    connect(&action, &QAction::triggered, this, &TactileCommand::save);
}

void TactileCommand::save() {
    const plot::DrawnCurve* curve = shownCurve_();
    std::vector<tt::Curve> curves;
    if (curve) curves.push_back(tactileCurve(*curve));
    saver_.save(window_, curves, curve ? windowOf(curve->state) : plot::Window{});
}

TactileCommand& attachTactileCommand(QWidget& window, graphexport::GraphCommands& commands,
                                     TactileCommand::ShownCurve shownCurve) {
    return *new TactileCommand(window, commands, std::move(shownCurve));
}

}  // namespace tactile
