// SPDX-License-Identifier: GPL-3.0-or-later
// A window placed beside its owner: on the side with more room, level with the owner's
// top, narrowed to the room down to its narrowest, and never off the screen's area.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include "toolkit/form.h"

namespace {

TEST(BesideOwner, TakesTheSideWithMoreRoomAndStaysOnTheArea) {
    struct Case {
        const char* name;
        QRect area;
        QRect owner;
        QSize outer;
        QRect placed;
    };
    constexpr int kNarrowest = 200;
    const QRect wide(0, 0, 1280, 1024);
    const Case cases[] = {
        {"more room right", wide, {300, 100, 524, 480}, {322, 442}, {824, 100, 322, 442}},
        {"more room left", wide, {700, 100, 524, 480}, {322, 442}, {378, 100, 322, 442}},
        {"the same room: right",
         {0, 0, 1024, 768},
         {250, 144, 524, 480},
         {322, 442},
         {774, 144, 250, 442}},
        {"no side has the narrowest: over the owner's right edge",
         {0, 0, 800, 600},
         {138, 60, 524, 480},
         {322, 442},
         {600, 60, 200, 442}},
        {"owner low on the screen: as low as the area lets",
         wide,
         {0, 700, 524, 480},
         {322, 442},
         {524, 582, 322, 442}},
        {"taller than the area", wide, {300, 100, 524, 480}, {322, 2000}, {824, 0, 322, 1024}},
        {"a second screen to the right",
         {1280, 0, 1920, 1080},
         {1300, 0, 524, 480},
         {322, 442},
         {1824, 0, 322, 442}},
        {"owner partly off the area's left",
         wide,
         {-100, 50, 524, 480},
         {322, 442},
         {424, 50, 322, 442}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = toolkit::besideOwner(c.area, c.owner, c.outer, kNarrowest);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.area.contains(placed));
    }
}

}  // namespace
