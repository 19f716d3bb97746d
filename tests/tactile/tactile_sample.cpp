// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the README's tactile page: x^2 - 4 and 2*sin(x) in the window
// -5 … 5, saved as a list of curves is saved, into the PDF file named first.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <vector>

#include "plot/functions.h"
#include "tactile/tactilecommand.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    namespace tt = plot::tactile;
    const plot::Window window{-5, 5, -5, 5};
    const std::vector<tt::Curve> curves{
        {"x^2 - 4", tt::Texture::Solid,
         tt::sampledPieces(plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, window)},
        {"2*sin(x)", tt::Texture::Dashed,
         tt::sampledPieces(plot::Sine{plot::Ext(2), plot::Ext(1)}, window)}};
    tactile::TactileSaver saver;
    const QString path = QString::fromLocal8Bit(argv[1]);
    saver.setFileChoice([&path](QWidget&, const QString&) { return std::optional<QString>(path); });
    QWidget parent;
    return saver.save(parent, curves, window) ? 0 : 1;
}
