// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/schoolnotation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "plot/numbertext.h"

namespace plot {

namespace {

constexpr std::array<std::string_view, 10> kSuperscripts = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                            "\u2074", "\u2075", "\u2076", "\u2077",
                                                            "\u2078", "\u2079"};
constexpr std::string_view kDot = "\u00B7";
constexpr std::string_view kRoot = "\u221A";

/// One summand: its sign apart from the rest, so that the sum writes " − " between terms.
struct Term {
    bool negative = false;
    std::string body;
};

std::string power(int degree) {
    if (degree == 0) return "";
    if (degree == 1) return "x";
    return "x" + std::string(kSuperscripts[static_cast<std::size_t>(degree)]);
}

/// c·x^degree; nothing when c is 0. A coefficient of magnitude 1 before a power is left out.
std::optional<Term> polynomialTerm(long double c, int degree, std::string_view separator) {
    if (c == 0) return std::nullopt;
    const long double magnitude = std::fabs(c);
    std::string body = magnitude == 1 && degree > 0 ? "" : writeFloat(magnitude, separator);
    return Term{c < 0, body + power(degree)};
}

/// The argument of a wave, b·x: "x", "−x", "2x", "0,5x"; "0" for b = 0.
std::string waveArgument(long double b, std::string_view separator) {
    if (b == 0) return "0";
    return std::string(b < 0 ? kMinus : "") +
           (std::fabs(b) == 1 ? "" : writeFloat(std::fabs(b), separator)) + "x";
}

std::optional<Term> waveTerm(std::string_view name, long double a, long double b,
                             std::string_view separator) {
    if (a == 0) return std::nullopt;
    const long double magnitude = std::fabs(a);
    std::string body = magnitude == 1 ? "" : writeFloat(magnitude, separator) + std::string(kDot);
    body += std::string(name) + "(" + waveArgument(b, separator) + ")";
    return Term{a < 0, body};
}

std::string sum(const std::vector<std::optional<Term>>& terms) {
    std::string text;
    for (const std::optional<Term>& term : terms) {
        if (!term) continue;
        if (text.empty()) {
            text = (term->negative ? std::string(kMinus) : "") + term->body;
        } else {
            text += std::string(term->negative ? " " : " + ") +
                    (term->negative ? std::string(kMinus) + " " : "") + term->body;
        }
    }
    return text.empty() ? "0" : text;
}

template <std::size_t N, class Coefficient>
std::string polynomial(const std::array<Coefficient, N>& c, std::string_view separator,
                       long double (*value)(const Coefficient&)) {
    std::vector<std::optional<Term>> terms;
    for (std::size_t i = 0; i < N; ++i)
        terms.push_back(polynomialTerm(value(c[i]), static_cast<int>(N - 1 - i), separator));
    return sum(terms);
}

long double ofInteger(const std::int32_t& c) {
    return c;
}
long double ofExt(const Ext& c) {
    return c.value();
}

struct Notation {
    std::string_view separator;

    std::string operator()(const Polynomial5& p) const {
        return polynomial(p.c, separator, ofInteger);
    }
    std::string operator()(const Polynomial7& p) const { return polynomial(p.c, separator, ofExt); }
    std::string operator()(const Sine& f) const {
        return sum({waveTerm("sin", f.a.value(), f.b.value(), separator)});
    }
    std::string operator()(const Cosine& f) const {
        return sum({waveTerm("cos", f.a.value(), f.b.value(), separator)});
    }
    std::string operator()(const SineCosine& f) const {
        return sum({waveTerm("sin", f.a1.value(), f.b1.value(), separator),
                    waveTerm("cos", f.a2.value(), f.b2.value(), separator)});
    }
    std::string operator()(const Root& f) const {
        const long double a = f.a.value();
        if (a == 0) return std::string(kRoot) + "(0)";
        return std::string(kRoot) + "(" + waveArgument(a, separator) + ")";
    }
};

}  // namespace

std::string schoolTerm(const CurveFunction& function, std::string_view separator) {
    return std::visit(Notation{separator}, function);
}

std::string schoolNotation(std::string_view name, const CurveFunction& function,
                           std::string_view separator) {
    return std::string(name) + "(x) = " + schoolTerm(function, separator);
}

std::string sheetNumber(long double value, std::string_view separator) {
    if (value < 0) return std::string(kMinus) + writeFloat(-value, separator);
    return writeFloat(value, separator);
}

}  // namespace plot
