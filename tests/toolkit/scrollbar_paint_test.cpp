// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's scroll bar looks exactly like Qt's own, and painting it starts
// no thread: Qt's raster engine would hand the blending of Fusion's long
// translucent lines to its thread pool at every step of the bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

#include "toolkit/scrollbar.h"

namespace {

// The threads of this process beside the main one, and how often they were
// switched to so far: a woken thread is switched to at least once.
struct OtherThreads {
    int count = 0;
    long long switches = 0;
    friend bool operator==(const OtherThreads&, const OtherThreads&) = default;
};

OtherThreads otherThreads() {
    OtherThreads others;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self) continue;
        ++others.count;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:"))
                others.switches += line.split(':').last().trimmed().toLongLong();
        }
    }
    return others;
}

// From this length on, Qt blends a bar's long translucent lines in its pool.
constexpr int kPooledLength = 96;

QImage picture(QScrollBar& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bar.render(&image);
    return image;
}

TEST(ScrollBarPaint, LooksLikeQtsOwnAndWakesNoThread) {
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        int value;
    };
    // Bars Qt paints on its own thread, the polynomial dialog's bars (121 x 13)
    // at both ends and in between, and bars long enough for several strips.
    const Case cases[] = {
        {Qt::Horizontal, {90, 13}, -500}, {Qt::Horizontal, {95, 13}, 40},
        {Qt::Vertical, {13, 90}, 200},    {Qt::Horizontal, {121, 13}, -500},
        {Qt::Horizontal, {121, 13}, 0},   {Qt::Horizontal, {121, 13}, 3},
        {Qt::Horizontal, {121, 13}, 500}, {Qt::Horizontal, {400, 17}, 250},
        {Qt::Vertical, {17, 300}, -100},
    };
    const auto setUp = [](QScrollBar& bar, const Case& c) {
        bar.resize(c.size);
        bar.setRange(-500, 500);
        bar.setPageStep(10);
        bar.setValue(c.value);
    };
    std::vector<QImage> ours;
    const OtherThreads before = otherThreads();
    for (const Case& c : cases) {
        toolkit::ScrollBar bar(c.orientation);
        setUp(bar, c);
        ours.push_back(picture(bar));
    }
    const OtherThreads after = otherThreads();
    EXPECT_EQ(after.count, before.count) << "painting the toolkit's bars started threads";
    EXPECT_EQ(after.switches, before.switches) << "painting the toolkit's bars woke threads";

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << " x " << c.size.height() << " at " << c.value);
        QScrollBar qts(c.orientation);
        setUp(qts, c);
        const QImage expected = picture(qts);
        if (std::max(c.size.width(), c.size.height()) < kPooledLength) {
            EXPECT_EQ(ours[i], expected);
        } else {
            // Where Qt blends in its pool, a pixel that two translucent lines
            // cover together keeps only one of them (seen at one to three pixels
            // of each bar, always lighter than drawing both); ours keeps both.
            int differing = 0;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    const QRgb a = ours[i].pixel(x, y);
                    const QRgb b = expected.pixel(x, y);
                    if (a == b) continue;
                    ++differing;
                    EXPECT_LT(qGray(a), qGray(b)) << "at (" << x << ", " << y << ")";
                }
            }
            EXPECT_LE(differing, 4);
        }
        EXPECT_NE(expected.pixel(0, 0), expected.pixel(c.size.width() / 2, c.size.height() / 2))
            << "the bar drew nothing";
    }
}

// The check above can see a thread start and wake: Qt's own bar does both.
TEST(ScrollBarPaint, QtsOwnBarIsSeenToUseThePool) {
    QScrollBar qts(Qt::Horizontal);
    qts.resize(121, 13);
    qts.setRange(-500, 500);
    const OtherThreads before = otherThreads();
    picture(qts);
    qts.setValue(7);
    picture(qts);
    EXPECT_NE(otherThreads(), before);
}

}  // namespace
