// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <string_view>

#include "plot/infotexts.h"
#include "toolkit/text.h"

TAboutBox* AboutBox = nullptr;

namespace {

QPalette whiteOnBlack(QPalette palette) {
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

QLabel* infoLabel(QWidget* parent, QPoint position, std::string_view text) {
    auto* label = new QLabel(parent);
    QFont font = toolkit::programFont();
    font.setBold(true);
    label->setFont(font);
    label->setPalette(whiteOnBlack(label->palette()));
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    label->setText(toolkit::fromUtf8(text));
    label->setAccessibleName(label->text());
    label->move(position);
    label->adjustSize();
    return label;
}

// The bitmap is larger than its control and is shown at its own size from the top-left
// corner, so its right and bottom edges are cut off.
QLabel* picture(QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setGeometry(10, 10, 143, 127);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    image->setPixmap(QPixmap(QStringLiteral(":/kurvato/about.bmp")));
    image->setAccessibleName(QStringLiteral("Programmbild"));
    return image;
}

}  // namespace

TAboutBox::TAboutBox()
    : toolkit::DialogForm(toolkit::fromUtf8(plot::info::kAboutCaption), {339, 215},
                          toolkit::kDialogFrame),
      Image1(picture(this)),
      Label1(infoLabel(this, {180, 10}, plot::info::kProductLine)),
      Label2(infoLabel(this, {10, 160}, plot::info::kCreditLine)),
      Label3(infoLabel(this, {180, 25}, {})),
      Label4(infoLabel(this, {10, 190}, plot::info::kContactLine)),
      Label5(infoLabel(this, {180, 40}, plot::info::kToolsLine)) {
    setPalette(whiteOnBlack(palette()));
    setAutoFillBackground(true);
    // The third label carries no line in this version of the window; hidden, it meets
    // neither the eye nor a screen reader.
    Label3->hide();
}

// With no button of its own the window closes only through its title bar: Escape, which a
// dialog takes for Cancel, does nothing here.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    toolkit::DialogForm::keyPressEvent(event);
}
