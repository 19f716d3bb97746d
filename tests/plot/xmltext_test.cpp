// SPDX-License-Identifier: GPL-3.0-or-later
// Text written into the SVG documents: the characters XML reads as markup
// become entities, every other byte stays.
#include <gtest/gtest.h>

#include <string>

#include "plot/xmltext.h"

namespace {

TEST(XmlText, MarkupCharactersBecomeEntitiesAndNothingElseChanges) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {"Quadratische Funktionen", "Quadratische Funktionen"},
        {"a & b", "a &amp; b"},
        {"x < 1 > y", "x &lt; 1 &gt; y"},
        {"\"Titel\"", "&quot;Titel&quot;"},
        {"&amp;", "&amp;amp;"},
        {"f(x) = x² − 4 für Übungen", "f(x) = x² − 4 für Übungen"},
        {"'einfach'", "'einfach'"},
    };
    for (const Case& c : cases) EXPECT_EQ(plot::xmlEscaped(c.text), c.written) << c.text;
}

}  // namespace
