// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/savedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "graphexport/exporttexts.h"
#include "graphexport/vectortexts.h"
#include "plot/surface.h"

namespace graphexport {

namespace {

QComboBox* addSizeChoice(QFileDialog& dialog, int factor) {
    auto* sizes = new QComboBox(&dialog);
    sizes->setObjectName(QStringLiteral("sizes"));
    // Each entry carries its factor as data, so the choice is read back without parsing the
    // translated text or counting on the index.
    for (int f = 1; f <= kLargestFactor; ++f)
        sizes->addItem(QString::fromUtf8(texts::kSizeChoice).arg(f).arg(plot::Surface::kSize * f),
                       f);
    // The factor must lie in 1 … kLargestFactor: findData gives -1 for any other, which clears the
    // selection.
    sizes->setCurrentIndex(sizes->findData(factor));
    auto* label = new QLabel(QString::fromUtf8(texts::kSizeLabel), &dialog);
    label->setBuddy(sizes);
    // Qt's own dialog lays its rows out in a grid: the size becomes its last row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Read once, before the label is added: the label makes the grid a row longer, and a
        // second reading would put the box one row below it.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(sizes, row, 1);
    }
    return sizes;
}

// Called after addSizeChoice, so that the row it appends comes below the sizes.
QCheckBox* addBoundsChoice(QFileDialog& dialog, bool bounds) {
    auto* box = new QCheckBox(QString::fromUtf8(texts::kBoundsOption), &dialog);
    box->setObjectName(QStringLiteral("bounds"));
    box->setChecked(bounds);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 1);
    return box;
}

// Without the dot, the form in which QFileInfo::suffix returns it; followFileType puts the dot in
// front itself.
QString suffixOf(GraphFormat format) {
    return format == GraphFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png");
}

QString filterOf(GraphFormat format) {
    return QString::fromUtf8(format == GraphFormat::Svg ? texts::kSvgFilter : texts::kPngFilter);
}

// The filter's text is its only key, so it must come from filterOf; whatever is not the SVG filter
// counts as PNG.
GraphFormat formatOfFilter(const QString& filter) {
    return filter == filterOf(GraphFormat::Svg) ? GraphFormat::Svg : GraphFormat::Png;
}

// A vector drawing has no pixel size; the size choice stays for PNG. A name
// that still carries the other type's suffix follows the type chosen.
void followFileType(QFileDialog& dialog, QComboBox& sizes, const QString& filter) {
    const GraphFormat format = formatOfFilter(filter);
    const GraphFormat other = format == GraphFormat::Svg ? GraphFormat::Png : GraphFormat::Svg;
    dialog.setDefaultSuffix(suffixOf(format));
    sizes.setEnabled(format == GraphFormat::Png);
    // This is the object name inside Qt's own dialog, not part of its interface; where no such
    // edit is found, the name stays as typed.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return;
    const QString otherSuffix = u'.' + suffixOf(other);
    // With PNG chosen, "graph.SVG" loses four characters and becomes "graph.png", while
    // "graph.txt" stays.
    if (name->text().endsWith(otherSuffix, Qt::CaseInsensitive)) {
        name->setText(name->text().chopped(otherSuffix.size()) + u'.' + suffixOf(format));
    }
}

GraphFormat formatOf(const QString& path, const QString& filter) {
    // Lower case lets "graph.SVG" match; only the part after the last dot counts.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == suffixOf(GraphFormat::Svg)) return GraphFormat::Svg;
    if (suffix == suffixOf(GraphFormat::Png)) return GraphFormat::Png;
    return formatOfFilter(filter);
}

}  // namespace

SaveRequest graphSaveRequest() {
    return SaveRequest{QString::fromUtf8(texts::kSaveTitle),
                       {{filterOf(GraphFormat::Png), suffixOf(GraphFormat::Png)},
                        {filterOf(GraphFormat::Svg), suffixOf(GraphFormat::Svg)}},
                       QString::fromUtf8(texts::kDefaultFileName),
                       QString::fromUtf8(texts::kNotSaved),
                       QStandardPaths::PicturesLocation};
}

std::optional<SaveChoice> askWhereToSave(QWidget& parent, const SaveChoice& suggestion) {
    QFileDialog dialog(&parent);
    prepareSaveDialog(dialog, graphSaveRequest(), suggestion.path);
    dialog.selectNameFilter(filterOf(suggestion.format));
    dialog.setDefaultSuffix(suffixOf(suggestion.format));
    QComboBox* sizes = addSizeChoice(dialog, suggestion.factor);
    sizes->setEnabled(suggestion.format == GraphFormat::Png);
    const QCheckBox* bounds = addBoundsChoice(dialog, suggestion.bounds);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { followFileType(dialog, *sizes, filter); });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return SaveChoice{files.first(), sizes->currentData().toInt(),
                      formatOf(files.first(), dialog.selectedNameFilter()), bounds->isChecked()};
}

}  // namespace graphexport
