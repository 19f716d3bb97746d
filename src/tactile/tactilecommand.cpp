// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/tactilecommand.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "graphexport/graphcommands.h"
#include "graphexport/graphfile.h"
#include "tactile/tactilepdf.h"
#include "tactile/tactiletexts.h"
#include "toolkit/text.h"

namespace tactile {

namespace {

namespace tt = plot::tactile;

QString text(std::string_view utf8) {
    return toolkit::fromUtf8(utf8);
}

// The documents folder where there is one, the home folder otherwise.
QString firstFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void tellNotSaved(QWidget& parent, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    text(texts::kNotSaved) + QStringLiteral("\n\n") + reason, QMessageBox::Ok,
                    &parent);
    box.exec();
}

bool visible(const std::vector<tt::Curve>& curves, const plot::Window& bounds) {
    for (const tt::Curve& curve : curves)
        for (const auto& piece : curve.pieces)
            for (const tt::GraphPoint& p : piece)
                if (p.x >= bounds.xmin && p.x <= bounds.xmax && p.y >= bounds.ymin &&
                    p.y <= bounds.ymax)
                    return true;
    return false;
}

// The one place the tactile pages reach the file: the program's writer.
std::optional<QString> written(const tt::Document& document, const TactileChoice& choice) {
    if (choice.format == TactileFormat::Svg)
        return graphexport::writeFile(QByteArray::fromStdString(tt::svgOf(document)), choice.path);
    const std::optional<QByteArray> pdf = pdfOf(document);
    if (!pdf) return text(texts::kPdfFailed);
    return graphexport::writeFile(*pdf, choice.path);
}

}  // namespace

TactileSaver::TactileSaver()
    : fileChoice_(askWhereToSaveTactile),
      opener_([] { return Louis::open(); }),
      folder_(firstFolder()) {}

std::optional<QString> TactileSaver::braille() {
    if (louis_) return std::nullopt;
    std::variant<Louis, std::string> opened = opener_();
    if (auto* failure = std::get_if<std::string>(&opened)) return toolkit::fromUtf8(*failure);
    louis_.emplace(std::get<Louis>(std::move(opened)));
    return std::nullopt;
}

bool TactileSaver::save(QWidget& parent, const std::vector<tt::Curve>& curves,
                        const plot::Window& bounds) {
    if (curves.empty()) {
        tellNotSaved(parent, text(texts::kNoCurve));
        return false;
    }
    if (!visible(curves, bounds)) {
        tellNotSaved(parent, text(texts::kNothingVisible));
        return false;
    }
    if (const std::optional<QString> missing = braille()) {
        tellNotSaved(parent, *missing);
        return false;
    }
    const std::optional<TactileChoice> choice =
        fileChoice_(parent, QDir(folder_).filePath(text(texts::kDefaultFileName)));
    if (!choice) return false;
    folder_ = QFileInfo(choice->path).absolutePath();
    const Louis& louis = *louis_;
    const std::optional<tt::Document> document = tt::layOut(
        curves, bounds, texts::kTitle, [&louis](std::string_view t) { return louis.translate(t); });
    if (!document) {
        tellNotSaved(parent, text(texts::kNotTranslated));
        return false;
    }
    if (const std::optional<QString> failure = written(*document, *choice)) {
        graphexport::tellFailure(parent, text(texts::kNotSaved),
                                 graphexport::fileLine(choice->path), *failure);
        return false;
    }
    if (!document->shortened.empty()) {
        QStringList names;
        for (const std::string& name : document->shortened)
            names.append(toolkit::fromUtf8(name).left(80) + QStringLiteral(" …"));
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                        text(texts::kShortened).arg(names.join(u'\n')), QMessageBox::Ok, &parent);
        box.exec();
    }
    return true;
}

std::optional<TactileChoice> askWhereToSaveTactile(QWidget& parent, const QString& suggestion) {
    QFileDialog dialog(&parent, text(texts::kSaveTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pdf = text(texts::kPdfFilter);
    const QString svg = text(texts::kSvgFilter);
    dialog.setNameFilters({pdf, svg});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
            dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("pdf"));
        });
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const bool isSvg = files.first().endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return TactileChoice{files.first(), isSvg ? TactileFormat::Svg : TactileFormat::Pdf};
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
        commands.addCommand("TastbildSpeichern", text(texts::kCommand), QKeySequence());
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
