// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/showncurve.h"

#include <array>
#include <cstddef>

#include "plot/functiontext.h"
#include "plot/messages.h"
#include "plot/numbertext.h"
#include "plot/surface.h"

namespace plot {

namespace {

struct Texts {
    std::string_view separator;

    std::string number(Ext v) const { return writeFloat(v.value(), separator); }
    std::string wave(const char* name, Ext a, Ext b) const {
        return number(a) + "*" + name + "(" + number(b) + "*x)";
    }

    std::string operator()(const Polynomial5& p) const { return functionText(p.c); }
    std::string operator()(const Sine& f) const { return wave("sin", f.a, f.b); }
    std::string operator()(const Cosine& f) const { return wave("cos", f.a, f.b); }
    std::string operator()(const Root& f) const {
        return std::string(messages::kRootOf) + number(f.a) + "*x";
    }
    std::string operator()(const SineCosine& f) const {
        return wave("sin", f.a1, f.b1) + " + " + wave("cos", f.a2, f.b2);
    }
    std::string operator()(const Polynomial7& p) const {
        std::string text;
        for (std::size_t i = 0; i < p.c.size(); ++i) {
            const std::size_t degree = p.c.size() - 1 - i;
            text += number(p.c[i]);
            if (degree > 1) text += "*x^" + std::to_string(degree) + " + ";
            if (degree == 1) text += "*x + ";
        }
        return text;
    }
};

}  // namespace

Ext valueAt(const CurveFunction& function, Ext x) {
    return std::visit([x](const auto& f) { return f(x); }, function);
}

std::string curveText(const CurveFunction& function, std::string_view separator) {
    return std::visit(Texts{separator}, function);
}

void ShownCurve::drawn(const CurveFunction& function, const TPlotState& state,
                       const Surface& surface) {
    curve_ = DrawnCurve{function, state};
    // Read after the drawing is finished; taken earlier, the curve's own segments would raise the
    // generation and current() would report no curve.
    generation_ = surface.generation();
}

void ShownCurve::overdrawn(std::uint64_t before, const Surface& surface) {
    // Moves on only a record that was current just before the helper points. Drawn at 40,
    // overdrawn by something else to 41, then helper points to 60: `before` is 41, so the record
    // stays at 40 and stale.
    if (curve_ && generation_ == before) generation_ = surface.generation();
}

const DrawnCurve* ShownCurve::current(const Surface& surface) const {
    if (!curve_ || generation_ != surface.generation()) return nullptr;
    // Points into this object, so the next drawn() changes what the caller sees through it.
    return &*curve_;
}

}  // namespace plot
