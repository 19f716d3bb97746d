// SPDX-License-Identifier: GPL-3.0-or-later
// The .kurvato file: every number back to the same bits, and every bad file
// refused with a German reason that says what is wrong.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cfloat>
#include <cstring>
#include <limits>

#include "plot/sheet.h"
#include "toolkit/text.h"
#include "worksheet/sheetfile.h"

namespace {

plot::Ext raw(long double v) {
    return plot::Ext::fromRaw(v);
}

bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

plot::Sheet awkwardSheet() {
    plot::Sheet sheet;
    sheet.window = {-1.0L / 3.0L, std::nextafter(2.0L, 3.0L), -LDBL_MIN * 1e6L, 1e15L};
    sheet.windowSet = true;
    sheet.xTick = 0.1L;
    sheet.unitCm = std::nextafter(1.0L, 0.0L);
    sheet.grid = true;
    sheet.title = "Übung „Parabeln“ – 1/3 & mehr";
    sheet.paper = plot::Paper::A4Landscape;
    sheet.table = plot::SheetTable{{-1.0L / 3, 0, std::nextafter(2.0L, 3.0L)}, 3, true};
    plot::Polynomial7 seven;
    for (std::size_t i = 0; i < seven.c.size(); ++i)
        seven.c[i] = raw(std::nextafter(static_cast<long double>(i) / 7.0L, 10.0L));
    seven.c[7] = raw(std::numeric_limits<long double>::denorm_min());
    const plot::CurveFunction functions[] = {
        plot::Polynomial5{{2147483647, -2147483647 - 1, 0, 1, 0, -4}},
        plot::Sine{raw(0.1L), raw(-LDBL_MAX)},
        plot::Cosine{raw(1e-4000L), raw(3)},
        plot::Root{raw(2.0L / 3.0L)},
        plot::SineCosine{raw(1), raw(-0.0L), raw(LDBL_MAX), raw(0.3L)},
        seven,
    };
    const char* names[] = {"f", "g'", "h2", "Kurve", "p", "q"};
    for (std::size_t i = 0; i < std::size(functions); ++i)
        sheet.curves.push_back({functions[i], names[i], plot::defaultStyle(i)});
    return sheet;
}

std::vector<long double> numbersOf(const plot::CurveFunction& f) {
    return std::visit(
        [](const auto& g) -> std::vector<long double> {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, plot::Polynomial5>)
                return {g.c.begin(), g.c.end()};
            else if constexpr (std::is_same_v<T, plot::Polynomial7>) {
                std::vector<long double> v;
                for (const plot::Ext& c : g.c) v.push_back(c.value());
                return v;
            } else if constexpr (std::is_same_v<T, plot::Sine> || std::is_same_v<T, plot::Cosine>)
                return {g.a.value(), g.b.value()};
            else if constexpr (std::is_same_v<T, plot::Root>)
                return {g.a.value()};
            else
                return {g.a1.value(), g.b1.value(), g.a2.value(), g.b2.value()};
        },
        f);
}

TEST(SheetFile, ASheetComesBackBitForBit) {
    const plot::Sheet sheet = awkwardSheet();
    const QByteArray json = worksheet::sheetJson(sheet);
    auto back = worksheet::parseSheet(json);
    ASSERT_TRUE(std::holds_alternative<plot::Sheet>(back)) << std::get<QString>(back).toStdString();
    const plot::Sheet& read = std::get<plot::Sheet>(back);
    const plot::SheetWindow& a = sheet.window;
    const plot::SheetWindow& b = read.window;
    for (const auto& [x, y] :
         {std::pair{a.xmin, b.xmin}, std::pair{a.xmax, b.xmax}, std::pair{a.ymin, b.ymin},
          std::pair{a.ymax, b.ymax}, std::pair{*sheet.xTick, *read.xTick},
          std::pair{*sheet.unitCm, *read.unitCm}})
        EXPECT_TRUE(sameBits(x, y));
    EXPECT_FALSE(read.yTick);
    EXPECT_EQ(read.title, sheet.title);
    EXPECT_EQ(read.grid, sheet.grid);
    EXPECT_EQ(read.paper, sheet.paper);
    ASSERT_TRUE(read.table);
    EXPECT_EQ(read.table->decimals, 3);
    EXPECT_TRUE(read.table->blank);
    ASSERT_EQ(read.table->xs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(sameBits(read.table->xs[i], sheet.table->xs[i]));
    ASSERT_EQ(read.curves.size(), sheet.curves.size());
    for (std::size_t i = 0; i < sheet.curves.size(); ++i) {
        EXPECT_EQ(read.curves[i].name, sheet.curves[i].name);
        EXPECT_EQ(read.curves[i].style, sheet.curves[i].style);
        EXPECT_EQ(read.curves[i].function.index(), sheet.curves[i].function.index());
        const auto x = numbersOf(sheet.curves[i].function);
        const auto y = numbersOf(read.curves[i].function);
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t k = 0; k < x.size(); ++k)
            EXPECT_TRUE(sameBits(x[k], y[k])) << i << " " << k;
    }
    // Written again, the same text.
    EXPECT_EQ(worksheet::sheetJson(read), json);
}

TEST(SheetFile, TheFileIsReadableText) {
    plot::Sheet sheet;
    sheet.window = {-5, 5, -5, 5};
    sheet.curves.push_back({plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, "f", plot::defaultStyle(0)});
    const QString json = QString::fromUtf8(worksheet::sheetJson(sheet));
    EXPECT_TRUE(json.contains(QStringLiteral("\"format\": \"kurvato-arbeitsblatt\"")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"version\": 1")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"xmin\": \"-5\"")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"art\": \"polynom\"")));
}

// A valid file with `key` of the root (or of the first curve) replaced.
QByteArray changed(const char* from, const char* to) {
    plot::Sheet sheet;
    sheet.window = {-5, 5, -5, 5};
    sheet.curves.push_back({plot::Polynomial5{{0, 0, 0, 1, 0, -4}}, "f", plot::defaultStyle(0)});
    sheet.curves.push_back({plot::Sine{2, 1}, "g", plot::defaultStyle(1)});
    QByteArray json = worksheet::sheetJson(sheet);
    const qsizetype at = json.indexOf(from);
    EXPECT_GE(at, 0) << from;
    return json.replace(at, static_cast<qsizetype>(std::strlen(from)), to);
}

TEST(SheetFile, EveryBadFileIsRefusedWithItsReason) {
    const QByteArray digits5000 = "\"" + QByteArray(5000, '7') + "\"";
    QByteArray nineCurves = changed("\"kurven\": [", "\"kurven\": [");
    {
        plot::Sheet sheet;
        sheet.window = {-5, 5, -5, 5};
        for (int i = 0; i < 8; ++i)
            sheet.curves.push_back({plot::Root{1}, std::string(1, static_cast<char>('a' + i)), {}});
        nineCurves = worksheet::sheetJson(sheet);
        const qsizetype at = nineCurves.indexOf("\"kurven\": [") + 11;
        nineCurves.insert(at,
                          "{\"name\": \"z\", \"art\": \"wurzel\", \"werte\": [\"1\"], \"linie\": "
                          "\"gepunktet\", \"breite\": \"0.5\"},");
    }
    struct Case {
        const char* name;
        QByteArray contents;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "Die Datei ist beschädigt: ab Zeichen 0 ist sie kein gültiges JSON."},
        {"not JSON", "Hallo", "Die Datei ist beschädigt: ab Zeichen 1 ist sie kein gültiges JSON."},
        {"cut off", changed("\"kurven\"", "").left(60), "Die Datei ist beschädigt"},
        {"another JSON", "{\"name\": \"x\"}", "Die Datei ist kein Kurvato-Arbeitsblatt."},
        {"an array", "[1, 2]", "Die Datei ist kein Kurvato-Arbeitsblatt."},
        {"newer", changed("\"version\": 1", "\"version\": 2"),
         "Die Datei stammt aus einer neueren Version von Kurvato (Format 2); diese Version liest "
         "Format 1. Bitte Kurvato aktualisieren."},
        {"version as text", changed("\"version\": 1", "\"version\": \"1\""),
         "In der Datei fehlt „version“ oder hat die falsche Art."},
        {"NaN", changed("\"xmin\": \"-5\"", "\"xmin\": \"nan\""),
         "In der Datei ist „xmin“ keine gültige Zahl."},
        {"NaN as JSON", changed("\"xmin\": \"-5\"", "\"xmin\": NaN"), "Die Datei ist beschädigt"},
        {"infinite", changed("\"xmax\": \"5\"", "\"xmax\": \"1e5000\""),
         "In der Datei ist „xmax“ keine gültige Zahl."},
        {"5000 digits", changed("\"ymin\": \"-5\"", ("\"ymin\": " + digits5000).constData()),
         "In der Datei ist „ymin“ keine gültige Zahl."},
        {"number not text", changed("\"ymax\": \"5\"", "\"ymax\": 5"),
         "In der Datei fehlt „ymax“ oder hat die falsche Art."},
        {"bounds reversed", changed("\"xmin\": \"-5\"", "\"xmin\": \"7\""),
         "In der Datei ist „fenster“ ungültig: Die untere Grenze jeder Achse muss kleiner sein als "
         "die obere."},
        {"bounds too far", changed("\"xmin\": \"-5\"", "\"xmin\": \"-1e300\""),
         "In der Datei ist „fenster“ ungültig: Die Grenzen dürfen höchstens 10¹⁵ vom Nullpunkt "
         "entfernt sein."},
        {"coefficient beyond 32 bits",
         changed("\"werte\": [\n                \"0\"", "\"werte\": [\n                \"3e9\""),
         "In der Datei liegt „Kurve 1, Wert 1“ außerhalb des erlaubten Bereichs."},
        {"coefficient not whole",
         changed("\"werte\": [\n                \"0\"", "\"werte\": [\n                \"0.5\""),
         "In der Datei liegt „Kurve 1, Wert 1“ außerhalb des erlaubten Bereichs."},
        {"too few values", changed("\"werte\": [\n                \"0\",", "\"werte\": ["),
         "In der Datei fehlt „Kurve 1, werte“ oder hat die falsche Art."},
        {"unknown kind", changed("\"art\": \"sinus\"", "\"art\": \"tangens\""),
         "In der Datei fehlt „Kurve 2, art“ oder hat die falsche Art."},
        {"same name twice", changed("\"name\": \"g\"", "\"name\": \"f\""),
         "In der Datei ist „Kurve 2, name“ ungültig: Eine andere Kurve des Blatts hat schon diesen "
         "Namen."},
        {"line too wide", changed("\"breite\": \"0.5\"", "\"breite\": \"50\""),
         "In der Datei liegt „Kurve 1, breite“ außerhalb des erlaubten Bereichs."},
        {"unknown paper", changed("\"papier\": \"A4-hoch\"", "\"papier\": \"A3\""),
         "In der Datei fehlt „papier“ oder hat die falsche Art."},
        {"negative tick", changed("\"teilung-x\": null", "\"teilung-x\": \"-1\""),
         "In der Datei liegt „teilung-x“ außerhalb des erlaubten Bereichs."},
        {"nine curves", nineCurves, "Die Datei enthält mehr als 8 Kurven."},
        {"table without x",
         changed("\"tabelle\": null", "\"tabelle\": {\"stellen\": 2, \"leer\": false}"),
         "In der Datei fehlt „tabelle, x“ oder hat die falsche Art."},
        {"table with 9 places",
         changed("\"tabelle\": null",
                 "\"tabelle\": {\"x\": [\"1\"], \"stellen\": 9, \"leer\": false}"),
         "In der Datei liegt „tabelle, stellen“ außerhalb des erlaubten Bereichs."},
        {"table as text", changed("\"tabelle\": null", "\"tabelle\": \"ja\""),
         "In der Datei fehlt „tabelle“ oder hat die falsche Art."},
    };
    for (const Case& c : cases) {
        const auto result = worksheet::parseSheet(c.contents);
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.name;
        EXPECT_TRUE(std::get<QString>(result).startsWith(QString::fromUtf8(c.reason)))
            << c.name << ": " << std::get<QString>(result).toStdString();
    }
}

TEST(SheetFile, FilesThatAreNoSheetToReadAreRefusedUnread) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString huge = folder.filePath(QStringLiteral("gross.kurvato"));
    // 100 MB without a byte on the disk: the reader must not read it to know.
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100 * 1024 * 1024));
    }
    const QString fifo = folder.filePath(QStringLiteral("rohr.kurvato"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {huge, "Die Datei ist mit 100%10 MB zu groß für ein Arbeitsblatt (höchstens 1 MB)."},
        {fifo, "Das ist keine gewöhnliche Datei."},
        {folder.path(), "Das ist keine gewöhnliche Datei."},
        {folder.filePath(QStringLiteral("fehlt.kurvato")), "Die Datei gibt es nicht."},
    };
    for (const Case& c : cases) {
        const auto result = worksheet::readSheetFile(c.path);
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.path.toStdString();
        const QString expected = QString::fromUtf8(c.reason).replace(
            QStringLiteral("%1"), toolkit::fromUtf8(toolkit::decimalSeparator()));
        EXPECT_EQ(std::get<QString>(result), expected);
    }
}

}  // namespace
