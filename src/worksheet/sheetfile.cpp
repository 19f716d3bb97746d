// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/sheetfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "graphexport/graphfile.h"
#include "plot/exacttext.h"
#include "plot/sheettexts.h"
#include "toolkit/text.h"
#include "worksheet/worksheettexts.h"

namespace worksheet {

namespace {

const QString kFormatName = QStringLiteral("kurvato-arbeitsblatt");

struct Kind {
    const char* name;
    int values;
};

constexpr std::array<Kind, 6> kKinds = {{{"polynom", 6},
                                         {"sinus", 2},
                                         {"cosinus", 2},
                                         {"wurzel", 1},
                                         {"sinus-cosinus", 4},
                                         {"polynom7", 8}}};
constexpr std::array<const char*, 4> kLines = {"durchgezogen", "gestrichelt", "gepunktet",
                                               "strichpunktiert"};

QString number(long double v) {
    return QString::fromStdString(plot::exactText(v));
}

// The parameters as numbers, in the order the command takes them.
struct Values {
    std::vector<long double> list;
    void operator()(const plot::Polynomial5& p) {
        for (const std::int32_t c : p.c) list.push_back(c);
    }
    void operator()(const plot::Polynomial7& p) {
        for (const plot::Ext& c : p.c) list.push_back(c.value());
    }
    void operator()(const plot::Sine& f) { list = {f.a.value(), f.b.value()}; }
    void operator()(const plot::Cosine& f) { list = {f.a.value(), f.b.value()}; }
    void operator()(const plot::Root& f) { list = {f.a.value()}; }
    void operator()(const plot::SineCosine& f) {
        list = {f.a1.value(), f.b1.value(), f.a2.value(), f.b2.value()};
    }
};

QJsonValue optionalNumber(const std::optional<long double>& v) {
    return v ? QJsonValue(number(*v)) : QJsonValue(QJsonValue::Null);
}

/// A reason for refusing the file, thrown inside the reader and caught once.
struct Refusal {
    QString reason;
};

[[noreturn]] void refuse(std::string_view text, const QString& place) {
    throw Refusal{toolkit::fromUtf8(text).arg(place)};
}

long double readNumber(const QJsonValue& value, const QString& place) {
    if (!value.isString()) refuse(texts::kBadEntry, place);
    const std::optional<long double> v = plot::readExact(value.toString().toStdString());
    if (!v) refuse(texts::kBadNumber, place);
    return *v;
}

std::optional<long double> readOptional(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isNull()) return std::nullopt;
    return readNumber(value, QString::fromLatin1(key));
}

plot::CurveFunction functionOf(int kind, const std::vector<long double>& v, const QString& place) {
    auto ext = [&](std::size_t i) { return plot::Ext::fromRaw(v[i]); };
    switch (kind) {
        case 0: {
            plot::Polynomial5 p;
            for (std::size_t i = 0; i < p.c.size(); ++i) {
                if (v[i] != std::trunc(v[i]) || v[i] < std::numeric_limits<std::int32_t>::min() ||
                    v[i] > std::numeric_limits<std::int32_t>::max())
                    refuse(texts::kOutOfRange, toolkit::fromUtf8(texts::kValuePlace)
                                                   .arg(place)
                                                   .arg(static_cast<int>(i) + 1));
                p.c[i] = static_cast<std::int32_t>(v[i]);
            }
            return p;
        }
        case 1:
            return plot::Sine{ext(0), ext(1)};
        case 2:
            return plot::Cosine{ext(0), ext(1)};
        case 3:
            return plot::Root{ext(0)};
        case 4:
            return plot::SineCosine{ext(0), ext(1), ext(2), ext(3)};
        default: {
            plot::Polynomial7 p;
            for (std::size_t i = 0; i < p.c.size(); ++i) p.c[i] = ext(i);
            return p;
        }
    }
}

plot::SheetCurve readCurve(const QJsonValue& entry, int index, const plot::Sheet& sheet) {
    const QString place = toolkit::fromUtf8(texts::kCurvePlace).arg(index);
    if (!entry.isObject()) refuse(texts::kBadEntry, place);
    const QJsonObject curve = entry.toObject();
    const QString kindName = curve.value(QLatin1String("art")).toString();
    int kind = -1;
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        if (kindName == QLatin1String(kKinds[k].name)) kind = static_cast<int>(k);
    }
    if (kind < 0) refuse(texts::kBadEntry, place + QStringLiteral(", art"));
    const QJsonValue valuesEntry = curve.value(QLatin1String("werte"));
    const QJsonArray values = valuesEntry.toArray();
    if (!valuesEntry.isArray() || values.size() != kKinds[static_cast<std::size_t>(kind)].values)
        refuse(texts::kBadEntry, place + QStringLiteral(", werte"));
    std::vector<long double> numbers;
    for (qsizetype i = 0; i < values.size(); ++i)
        numbers.push_back(
            readNumber(values[i], toolkit::fromUtf8(texts::kValuePlace).arg(index).arg(i + 1)));

    plot::SheetCurve result{functionOf(kind, numbers, QString::number(index)), {}, {}};
    const QJsonValue name = curve.value(QLatin1String("name"));
    if (!name.isString()) refuse(texts::kBadEntry, place + QStringLiteral(", name"));
    result.name = name.toString().toStdString();
    if (const auto problem = plot::nameProblem(sheet, sheet.curves.size(), result.name))
        throw Refusal{toolkit::fromUtf8(texts::kBadSetting)
                          .arg(place + QStringLiteral(", name"), toolkit::fromUtf8(*problem))};
    const QString line = curve.value(QLatin1String("linie")).toString();
    int lineIndex = -1;
    for (std::size_t l = 0; l < kLines.size(); ++l) {
        if (line == QLatin1String(kLines[l])) lineIndex = static_cast<int>(l);
    }
    if (lineIndex < 0) refuse(texts::kBadEntry, place + QStringLiteral(", linie"));
    result.style.line = static_cast<plot::LineStyle>(lineIndex);
    const long double width =
        readNumber(curve.value(QLatin1String("breite")), place + QStringLiteral(", breite"));
    if (width < plot::kThinnestLineMm || width > plot::kThickestLineMm)
        refuse(texts::kOutOfRange, place + QStringLiteral(", breite"));
    result.style.widthMm = static_cast<double>(width);
    return result;
}

plot::Sheet readSheet(const QJsonObject& root) {
    plot::Sheet sheet;
    const QJsonValue window = root.value(QLatin1String("fenster"));
    if (!window.isObject()) refuse(texts::kBadEntry, QStringLiteral("fenster"));
    const QJsonObject w = window.toObject();
    sheet.window = {readNumber(w.value(QLatin1String("xmin")), QStringLiteral("xmin")),
                    readNumber(w.value(QLatin1String("xmax")), QStringLiteral("xmax")),
                    readNumber(w.value(QLatin1String("ymin")), QStringLiteral("ymin")),
                    readNumber(w.value(QLatin1String("ymax")), QStringLiteral("ymax"))};
    if (const auto problem = plot::windowProblem(sheet.window))
        throw Refusal{toolkit::fromUtf8(texts::kBadSetting)
                          .arg(QStringLiteral("fenster"), toolkit::fromUtf8(*problem))};
    sheet.windowSet = true;
    sheet.xTick = readOptional(root, "teilung-x");
    sheet.yTick = readOptional(root, "teilung-y");
    for (const auto& [tick, key] :
         {std::pair{sheet.xTick, "teilung-x"}, std::pair{sheet.yTick, "teilung-y"}}) {
        if (tick && !(*tick > 0)) refuse(texts::kOutOfRange, QString::fromLatin1(key));
    }
    sheet.unitCm = readOptional(root, "einheit-cm");
    if (sheet.unitCm && !(*sheet.unitCm > 0 && *sheet.unitCm <= 100))
        refuse(texts::kOutOfRange, QStringLiteral("einheit-cm"));
    const QJsonValue grid = root.value(QLatin1String("gitter"));
    if (!grid.isBool()) refuse(texts::kBadEntry, QStringLiteral("gitter"));
    sheet.grid = grid.toBool();
    const QJsonValue title = root.value(QLatin1String("titel"));
    if (!title.isString()) refuse(texts::kBadEntry, QStringLiteral("titel"));
    sheet.title = title.toString().toStdString();
    const QString paper = root.value(QLatin1String("papier")).toString();
    if (paper == QLatin1String("A4-hoch"))
        sheet.paper = plot::Paper::A4Portrait;
    else if (paper == QLatin1String("A4-quer"))
        sheet.paper = plot::Paper::A4Landscape;
    else
        refuse(texts::kBadEntry, QStringLiteral("papier"));
    const QJsonValue table = root.value(QLatin1String("tabelle"));
    if (table.isObject()) {
        const QJsonObject t = table.toObject();
        const QJsonValue xs = t.value(QLatin1String("x"));
        if (!xs.isArray() || xs.toArray().isEmpty())
            refuse(texts::kBadEntry, QStringLiteral("tabelle, x"));
        if (xs.toArray().size() > static_cast<qsizetype>(plot::kMaxTableColumns))
            refuse(texts::kOutOfRange, QStringLiteral("tabelle, x"));
        plot::SheetTable read;
        for (const QJsonValue& x : xs.toArray())
            read.xs.push_back(readNumber(x, QStringLiteral("tabelle, x")));
        const QJsonValue decimals = t.value(QLatin1String("stellen"));
        if (!decimals.isDouble() || decimals.toDouble() != std::trunc(decimals.toDouble()) ||
            decimals.toDouble() < 0 || decimals.toDouble() > plot::kMaxTableDecimals)
            refuse(texts::kOutOfRange, QStringLiteral("tabelle, stellen"));
        read.decimals = static_cast<int>(decimals.toDouble());
        const QJsonValue blank = t.value(QLatin1String("leer"));
        if (!blank.isBool()) refuse(texts::kBadEntry, QStringLiteral("tabelle, leer"));
        read.blank = blank.toBool();
        sheet.table = std::move(read);
    } else if (!table.isNull() && !table.isUndefined()) {
        refuse(texts::kBadEntry, QStringLiteral("tabelle"));
    }
    const QJsonValue curves = root.value(QLatin1String("kurven"));
    if (!curves.isArray()) refuse(texts::kBadEntry, QStringLiteral("kurven"));
    const QJsonArray list = curves.toArray();
    if (list.size() > static_cast<qsizetype>(plot::kMaxSheetCurves))
        throw Refusal{toolkit::fromUtf8(texts::kTooManyCurves)};
    for (qsizetype i = 0; i < list.size(); ++i)
        sheet.curves.push_back(readCurve(list[i], static_cast<int>(i) + 1, sheet));
    return sheet;
}

}  // namespace

QByteArray sheetJson(const plot::Sheet& sheet) {
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormatName);
    root.insert(QStringLiteral("version"), kFileVersion);
    root.insert(QStringLiteral("titel"), toolkit::fromUtf8(sheet.title));
    const plot::SheetWindow& w = sheet.window;
    root.insert(QStringLiteral("fenster"), QJsonObject{{QStringLiteral("xmin"), number(w.xmin)},
                                                       {QStringLiteral("xmax"), number(w.xmax)},
                                                       {QStringLiteral("ymin"), number(w.ymin)},
                                                       {QStringLiteral("ymax"), number(w.ymax)}});
    root.insert(QStringLiteral("teilung-x"), optionalNumber(sheet.xTick));
    root.insert(QStringLiteral("teilung-y"), optionalNumber(sheet.yTick));
    root.insert(QStringLiteral("gitter"), sheet.grid);
    root.insert(QStringLiteral("papier"), sheet.paper == plot::Paper::A4Portrait
                                              ? QStringLiteral("A4-hoch")
                                              : QStringLiteral("A4-quer"));
    root.insert(QStringLiteral("einheit-cm"), optionalNumber(sheet.unitCm));
    QJsonArray curves;
    for (const plot::SheetCurve& curve : sheet.curves) {
        Values values;
        std::visit(values, curve.function);
        QJsonArray numbers;
        for (const long double v : values.list) numbers.append(number(v));
        curves.append(QJsonObject{
            {QStringLiteral("name"), toolkit::fromUtf8(curve.name)},
            {QStringLiteral("art"), QString::fromLatin1(kKinds[curve.function.index()].name)},
            {QStringLiteral("werte"), numbers},
            {QStringLiteral("linie"),
             QString::fromLatin1(kLines[static_cast<std::size_t>(curve.style.line)])},
            {QStringLiteral("breite"), number(curve.style.widthMm)},
        });
    }
    root.insert(QStringLiteral("kurven"), curves);
    if (sheet.table) {
        QJsonArray xs;
        for (const long double x : sheet.table->xs) xs.append(number(x));
        root.insert(QStringLiteral("tabelle"),
                    QJsonObject{{QStringLiteral("x"), xs},
                                {QStringLiteral("stellen"), sheet.table->decimals},
                                {QStringLiteral("leer"), sheet.table->blank}});
    } else {
        root.insert(QStringLiteral("tabelle"), QJsonValue(QJsonValue::Null));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<plot::Sheet, QString> parseSheet(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return toolkit::fromUtf8(texts::kDamaged).arg(error.offset);
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != kFormatName)
        return toolkit::fromUtf8(texts::kNotASheet);
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()) ||
        version.toDouble() < 1)
        return toolkit::fromUtf8(texts::kBadEntry).arg(QStringLiteral("version"));
    if (version.toDouble() > kFileVersion)
        return toolkit::fromUtf8(texts::kNewer).arg(version.toDouble()).arg(kFileVersion);
    try {
        return readSheet(root);
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
}

std::variant<plot::Sheet, QString> readSheetFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return toolkit::fromUtf8(texts::kMissing);
    // A pipe or a device would block the reading or never end.
    if (!info.isFile()) return toolkit::fromUtf8(texts::kNotPlainFile);
    if (info.size() > kLargestFile) {
        const QString megabytes =
            QString::number(static_cast<double>(info.size()) / (1024.0 * 1024.0), 'f', 1)
                .replace(u'.', toolkit::fromUtf8(toolkit::decimalSeparator()));
        return toolkit::fromUtf8(texts::kTooLarge).arg(megabytes).arg(kLargestFile / (1024 * 1024));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return graphexport::causeOf(errno);
    // Read no more than the limit even if the file grew since it was looked at.
    const QByteArray contents = file.read(kLargestFile + 1);
    if (contents.size() > kLargestFile)
        return toolkit::fromUtf8(texts::kTooLarge)
            .arg(QStringLiteral("über 1"))
            .arg(kLargestFile / (1024 * 1024));
    return parseSheet(contents);
}

}  // namespace worksheet
