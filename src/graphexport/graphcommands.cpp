// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/graphcommands.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeySequence>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>
#include <QToolBar>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "graphexport/boundframe.h"
#include "graphexport/exporttexts.h"
#include "graphexport/graphfile.h"
#include "graphexport/graphprint.h"
#include "graphexport/pagecaption.h"
#include "graphexport/vectortexts.h"
#include "plot/drawingrecord.h"
#include "plot/functiontext.h"
#include "plot/vectorpicture.h"
#include "toolkit/form.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"

namespace graphexport {

namespace {

QString fileNameFor(GraphFormat format) {
    const QString name = QString::fromUtf8(texts::kDefaultFileName);
    if (format == GraphFormat::Png) return name;
    return QFileInfo(name).completeBaseName() + QStringLiteral(".svg");
}

QImage pngPicture(const QImage& shown, const plot::DrawingRecord& record,
                  const SaveChoice& choice) {
    const QImage picture = enlarged(shown, choice.factor);
    if (!choice.bounds || !record.window()) return picture;
    return framedWithBounds(picture, *record.window(), choice.factor);
}

Contents svgFile(const plot::DrawingRecord& record, const SaveChoice& choice) {
    const std::optional<std::string> svg = plot::svgPicture(record, choice.bounds);
    if (!svg) return QString::fromUtf8(texts::kTooManyShapes);
    return QByteArray::fromStdString(*svg);
}

Contents pngFile(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return QString::fromUtf8(texts::kPictureFailed);
    return png;
}

SaveRequest pdfSaveRequest() {
    return SaveRequest{QString::fromUtf8(texts::kSavePdfTitle),
                       {{QString::fromUtf8(texts::kPdfFilter), QStringLiteral("pdf")}},
                       QString::fromUtf8(texts::kPdfFileName),
                       QString::fromUtf8(texts::kPdfNotSaved),
                       QStandardPaths::DocumentsLocation};
}

// A page names the main polynomial, as the main window's function line shows
// it; the function dialogs show no such line.
std::string printedFunction(const plot::DrawnCurve* shown) {
    const auto* polynomial = shown ? std::get_if<plot::Polynomial5>(&shown->function) : nullptr;
    return polynomial ? plot::functionText(polynomial->c) : std::string();
}

}  // namespace

GraphCommands::GraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                             plot::CurveSource shownCurve, const plot::TPlotState& state)
    : QObject(&window),
      window_(window),
      drawing_(drawing),
      shownCurve_(std::move(shownCurve)),
      state_(state),
      menu_(new QMenu(&drawing)),
      fileChoice_(askWhereToSave),
      saver_(graphSaveRequest()),
      pdfSaver_(pdfSaveRequest()) {
    setObjectName(QStringLiteral("GraphCommands"));
    // The graph's dialog asks its size and type beside the file; the suggested
    // name follows the type of the last save.
    saver_.setFileChoice([this](QWidget& parent, const QString& suggestion) {
        const QString name =
            QDir(QFileInfo(suggestion).absolutePath()).filePath(fileNameFor(last_.format));
        const std::optional<SaveChoice> choice =
            fileChoice_(parent, SaveChoice{name, last_.factor, last_.format, last_.bounds});
        if (!choice) return std::optional<QString>();
        last_ = *choice;
        return std::optional<QString>(choice->path);
    });
    menu_->setObjectName(QStringLiteral("GrafikMenue"));
    menu_->setAccessibleName(QString::fromUtf8(texts::kMenuName));
    // A popup is a window of its own and does not inherit the program's font.
    menu_->setFont(toolkit::programFont());
    command("GrafikKopieren", texts::kCopy, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            &GraphCommands::copy);
    command("GrafikSpeichern", texts::kSave, QKeySequence(Qt::CTRL | Qt::Key_S),
            &GraphCommands::save);
    command("GrafikDrucken", texts::kPrint, QKeySequence(Qt::CTRL | Qt::Key_P),
            &GraphCommands::print);
    drawing.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&drawing, &QWidget::customContextMenuRequested, this, &GraphCommands::showMenu);
}

// Application-wide like the menu's keys, so that they act from the modeless
// function dialogs as well, whose drawing this is; Qt and the application object
// hold them back while a modal window is open.
void GraphCommands::command(const char* name, std::string_view caption, const QKeySequence& key,
                            void (GraphCommands::*run)()) {
    // The action is triggered by its menu entry and by its key alike, so one connection serves
    // both.
    connect(&addCommand(name, QString::fromUtf8(caption), key), &QAction::triggered, this, run);
}

QAction& GraphCommands::addCommand(const char* name, const QString& caption,
                                   const QKeySequence& key) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The window carries the action as well as the menu, so that the key works while the menu is
    // closed.
    window_.addAction(action);
    menu_->addAction(action);
    return *action;
}

void GraphCommands::showMenu(const QPoint& at) {
    // The point arrives in the drawing's own coordinates, but popup expects those of the screen.
    // It returns at once, and the chosen action runs later through its signal.
    menu_->popup(drawing_.mapToGlobal(at));
}

void GraphCommands::copy() {
    QGuiApplication::clipboard()->setImage(drawing_.image());
}

void GraphCommands::save() {
    const QImage shown = drawing_.image();
    const plot::DrawingRecord record = drawing_.surface().record();
    saver_.save(window_, [&](const QString&) {
        return last_.format == GraphFormat::Svg ? svgFile(record, last_)
                                                : pngFile(pngPicture(shown, record, last_));
    });
}

void GraphCommands::print() {
    const std::optional<plot::Window> window = drawing_.surface().record().window();
    GraphSheet sheet{drawing_.image(), caption(), printBounds_ ? window : std::nullopt};
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(QString::fromUtf8(texts::kDefaultFileName)).baseName());
    QPrintPreviewDialog preview(&printer, &window_);
    if (auto* tools = preview.findChild<QToolBar*>()) {
        // First in the tool bar, so that printing stays its last button.
        auto* bounds = new QAction(QString::fromUtf8(texts::kBoundsOption).remove(u'&'), tools);
        QAction* before = tools->actions().value(0);
        tools->insertAction(before, bounds);
        tools->insertSeparator(before);
        bounds->setObjectName(QStringLiteral("Achsengrenzen"));
        bounds->setCheckable(true);
        bounds->setChecked(printBounds_);
        connect(bounds, &QAction::toggled, &preview, [&, window](bool on) {
            printBounds_ = on;
            sheet.bounds = on ? window : std::nullopt;
            if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->updatePreview();
        });
    }
    const QString notPrinted = QString::fromUtf8(texts::kNotPrinted);
    takeOverPrinting(preview, printer, notPrinted, [&] {
        if (pdfSaver_.save(preview, [&](const QString&) {
                return pdfPage(
                    printer, [&](QPagedPaintDevice& device) { return paintSheet(device, sheet); });
            }))
            preview.accept();
    });
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        if (const std::optional<QString> failure = printSheet(*target, sheet))
            tellPrintFailure(preview, *target, notPrinted, *failure);
    });
    preview.exec();
}

QStringList GraphCommands::caption() const {
    QStringList lines;
    for (const std::string& line : pageCaption(state_, printedFunction(shownCurve_())))
        lines.append(toolkit::fromUtf8(line));
    return lines;
}

GraphCommands& attachGraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                                   plot::CurveSource shownCurve, const plot::TPlotState& state) {
    return *new GraphCommands(window, drawing, std::move(shownCurve), state);
}

}  // namespace graphexport
