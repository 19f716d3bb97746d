// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <string_view>

#include "plot/messages.h"
#include "toolkit/text.h"

TAboutBox* AboutBox = nullptr;

namespace {

QPalette whiteOnBlack(QPalette palette) {
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

QLabel* infoLabel(QWidget* parent, const char* name, QPoint position, std::string_view text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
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
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(10, 10, 143, 127);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    image->setPixmap(QPixmap(QStringLiteral(":/kurvato/about.bmp")));
    image->setAccessibleName(QStringLiteral("Programmbild"));
    return image;
}

}  // namespace

TAboutBox::TAboutBox()
    : toolkit::DialogForm("AboutBox", toolkit::fromUtf8(plot::messages::kAboutCaption), {339, 215},
                          toolkit::kDialogFrame),
      Image1(picture(this)),
      Label1(infoLabel(this, "Label1", {180, 10}, plot::messages::kProductLine)),
      Label2(infoLabel(this, "Label2", {10, 160}, plot::messages::kCreditLine)),
      Label3(infoLabel(this, "Label3", {180, 25}, {})),
      Label4(infoLabel(this, "Label4", {10, 190}, plot::messages::kContactLine)),
      Label5(infoLabel(this, "Label5", {180, 40}, plot::messages::kToolsLine)) {
    setPalette(whiteOnBlack(palette()));
    setAutoFillBackground(true);
    // The third label carries no line in this version of the window; hidden, it meets
    // neither the eye nor a screen reader.
    Label3->hide();
}
