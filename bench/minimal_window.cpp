// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time, memory and the keystroke-to-screen latency: the
// least a Qt Widgets program with a menu can be, a main window whose menu bar
// holds one menu with one action, showing a 301 x 301 image that every key
// press repaints, white and black by turns.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class ImageView : public QWidget {
public:
    ImageView() : image_(301, 301, QImage::Format_RGB32) {
        setFixedSize(image_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        image_.fill(Qt::white);
    }

protected:
    void keyPressEvent(QKeyEvent*) override {
        black_ = !black_;
        image_.fill(black_ ? Qt::black : Qt::white);
        update();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
    bool black_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Program"));
    const QAction* quit = menu->addAction(QStringLiteral("&Quit"));
    QObject::connect(quit, &QAction::triggered, &application, &QApplication::quit);
    auto* view = new ImageView;
    window.setCentralWidget(view);
    view->setFocus();
    window.show();
    return application.exec();
}
