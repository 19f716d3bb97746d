// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/savedialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "graphexport/exporttexts.h"
#include "plot/surface.h"

namespace graphexport {

namespace {

QComboBox* addSizeChoice(QFileDialog& dialog, int factor) {
    auto* sizes = new QComboBox(&dialog);
    sizes->setObjectName(QStringLiteral("sizes"));
    for (int f = 1; f <= kLargestFactor; ++f)
        sizes->addItem(QString::fromUtf8(texts::kSizeChoice).arg(f).arg(plot::Surface::kSize * f),
                       f);
    sizes->setCurrentIndex(sizes->findData(factor));
    auto* label = new QLabel(QString::fromUtf8(texts::kSizeLabel), &dialog);
    label->setBuddy(sizes);
    // Qt's own dialog lays its rows out in a grid: the size becomes its last row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(sizes, row, 1);
    }
    return sizes;
}

}  // namespace

std::optional<SaveChoice> askWhereToSave(QWidget& parent, const SaveChoice& suggestion) {
    QFileDialog dialog(&parent, QString::fromUtf8(texts::kSaveTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(texts::kPngFilter));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QFileInfo(suggestion.path).absolutePath());
    dialog.selectFile(suggestion.path);
    const QComboBox* sizes = addSizeChoice(dialog, suggestion.factor);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return SaveChoice{files.first(), sizes->currentData().toInt()};
}

}  // namespace graphexport
