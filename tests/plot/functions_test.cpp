// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/functions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "plot/trig.h"

namespace plot {
namespace {

// Sample i of the default window -10..10: i * 0.2 - 10, as the sampler forms it.
long double defaultSample(int i) {
    // The step 0.2 is formed first and then multiplied. Another order could change the last bit,
    // and the tests below compare exactly. Sample 61 is about 2.2.
    return static_cast<long double>(i) * (20.0L / 100.0L) + -10.0L;
}

// The program's grouping written out literally, on the raw extended type.
long double literal5(const std::array<std::int32_t, 6>& k, long double x) {
    // Coefficients run from x^5 down to the constant; 32-bit integers convert to long double
    // without loss.
    const long double c5 = k[0], c4 = k[1], c3 = k[2], c2 = k[3], c1 = k[4], c0 = k[5];
    const long double t5 = ((((c5 * x) * x) * x) * x) * x;
    const long double t4 = (((c4 * x) * x) * x) * x;
    const long double t3 = ((c3 * x) * x) * x;
    const long double t2 = (c2 * x) * x;
    const long double t1 = c1 * x;
    // The terms are added from the highest power down, with the constant last. Rounding happens at
    // each step, so this order is part of the expected result.
    return ((((t5 + t4) + t3) + t2) + t1) + c0;
}

// The same chain for degree 7, with real coefficients: each power by repeated multiplication from
// the left, then the sum from the top down.
long double literal7(const std::array<long double, 8>& c, long double x) {
    const long double t7 = ((((((c[0] * x) * x) * x) * x) * x) * x) * x;
    const long double t6 = (((((c[1] * x) * x) * x) * x) * x) * x;
    const long double t5 = ((((c[2] * x) * x) * x) * x) * x;
    const long double t4 = (((c[3] * x) * x) * x) * x;
    const long double t3 = ((c[4] * x) * x) * x;
    const long double t2 = (c[5] * x) * x;
    const long double t1 = c[6] * x;
    return ((((((t7 + t6) + t5) + t4) + t3) + t2) + t1) + c[7];
}

// The groupings the program does not use; each differs from ours somewhere.
template <std::size_t N>
long double horner(const std::array<long double, N>& c, long double x) {
    // Folds from the highest coefficient: for three of them, (c[0] * x + c[1]) * x + c[2]. It
    // needs fewer multiplications than the literal chain and so rounds differently.
    long double y = c[0];
    for (std::size_t i = 1; i < N; ++i) y = y * x + c[i];
    return y;
}

// Entry i is multiplied by x to the power N - 1 - i, taken from the library instead of by repeated
// multiplication.
template <std::size_t N>
long double withPowers(const std::array<long double, N>& c, long double x) {
    long double y = 0.0L;
    for (std::size_t i = 0; i < N; ++i) y += c[i] * std::pow(x, static_cast<int>(N - 1 - i));
    return y;
}

template <std::size_t N>
long double constantFirst(const std::array<long double, N>& c, long double x) {
    long double y = c[N - 1];
    // The index is lowered before the body runs, so i goes from N - 2 down to 0 and the unsigned
    // value is never used after wrapping.
    for (std::size_t i = N - 1; i-- > 0;) {
        long double t = c[i];
        // Multiplies N - 1 - i times, so with six coefficients c[0] gets five factors of x. The
        // terms equal those of the literal chain; only the order of the sum differs.
        for (std::size_t d = i; d < N - 1; ++d) t = t * x;
        y = y + t;
    }
    return y;
}

// Counts how often each other grouping gives a different result. If one of them agreed in every
// case, the exact comparison would not prove which grouping is in use.
struct OtherGroupings {
    int horner = 0, powers = 0, constantFirst = 0;

    template <std::size_t N>
    void count(const std::array<long double, N>& c, long double x, long double ours) {
        // A comparison adds 0 or 1. The plot:: is needed because the counter of the same name
        // hides the function inside this struct.
        horner += plot::horner(c, x) != ours;
        powers += withPowers(c, x) != ours;
        constantFirst += plot::constantFirst(c, x) != ours;
    }
    void expectEachDiffered() const {
        EXPECT_GT(horner, 0) << "no case tells Horner's scheme apart";
        EXPECT_GT(powers, 0) << "no case tells the power function apart";
        EXPECT_GT(constantFirst, 0) << "no case tells summing from the constant apart";
    }
};

TEST(Polynomial5, EvaluatesTheLiteralChainNotHornerNorPowers) {
    struct Case {
        std::array<std::int32_t, 6> c;
        int sample;
    };
    const Case cases[] = {
        {{100, -71, -53, -82, -21, -63}, 61}, {{-6, 82, -81, -41, 81, -43}, 13},
        {{-46, -29, 80, 51, -14, 77}, 86},    {{-98, 33, 0, 24, -86, -77}, 83},
        {{-100, 55, 24, -70, -35, 16}, 84},   {{-99, 78, 42, -29, -6, 82}, 23},
        {{11, 94, 69, -45, -76, -54}, 52},    {{43, -93, 12, 31, -98, -74}, 27},
    };
    OtherGroupings others;
    for (const Case& c : cases) {
        const long double x = defaultSample(c.sample);
        // Compared bit for bit with the literal chain, since a tolerance would hide the very
        // differences this test is about.
        const long double ours = Polynomial5{c.c}(Ext::fromRaw(x)).value();
        EXPECT_EQ(ours, literal5(c.c, x)) << "sample " << c.sample;
        // The other groupings take real coefficients, so the integers are copied over first.
        std::array<long double, 6> asReal;
        for (std::size_t i = 0; i < 6; ++i) asReal[i] = c.c[i];
        others.count(asReal, x, ours);
    }
    // Checked once after the loop: a single case may agree with another grouping, but not all of
    // them together.
    others.expectEachDiffered();
}

TEST(Polynomial5, IntegerPointsAreExact) {
    // x^5 - 2x^4 + 7: at 2 the first two terms cancel, 32 - 32, and leave 7.
    const Polynomial5 p{{1, -2, 0, 0, 0, 7}};
    EXPECT_EQ(p(Ext(2)), Ext(7));
    EXPECT_EQ(p(Ext(-10)), Ext(-100000 - 20000 + 7));
    EXPECT_EQ(Polynomial5{}(Ext(123)), Ext(0));
    // 1e25 is 5^25 * 2^25, and 5^25 fits into the 64-bit significand, so even this value is exact.
    EXPECT_EQ((Polynomial5{{1, 0, 0, 0, 0, 0}}(Ext(-100000))), Ext::fromRaw(-1e25L));
}

TEST(Polynomial7, EvaluatesTheLiteralChainNotHornerNorPowers) {
    struct Case {
        // Given in tenths, so -63 stands for -6.3. Most such values have no exact binary form,
        // unlike the integers of the degree 5 test.
        std::array<int, 8> tenths;
        int sample;
    };
    const Case cases[] = {
        {{-63, 397, -482, -375, -460, -293, -252, -449}, 91},
        {{-59, 195, -471, -355, -43, -47, 149, -285}, 65},
        {{-146, 176, -7, 91, 414, -476, 266, 59}, 46},
        {{-225, -343, -45, 45, 258, 281, 318, -194}, 37},
        {{-278, 393, -112, 219, 437, -480, 476, -358}, 79},
        {{63, -31, 248, -231, 110, -208, -297, -42}, 57},
    };
    OtherGroupings others;
    for (const Case& c : cases) {
        std::array<long double, 8> coefficients;
        Polynomial7 p;
        for (std::size_t i = 0; i < 8; ++i) {
            coefficients[i] = static_cast<long double>(c.tenths[i]) / 10.0L;
            p.c[i] = Ext::fromRaw(coefficients[i]);
        }
        const long double x = defaultSample(c.sample);
        const long double ours = p(Ext::fromRaw(x)).value();
        EXPECT_EQ(ours, literal7(coefficients, x)) << "sample " << c.sample;
        others.count(coefficients, x, ours);
    }
    others.expectEachDiffered();
}

TEST(Polynomial7, OverflowOfATermFails) {
    Polynomial7 p;
    // Six factors of 100000 bring the term to 1e4930, still in range; the seventh makes it 1e4935
    // and fails. The other coefficients stay 0.
    p.c[0] = Ext::fromRaw(1e4900L);
    try {
        p(Ext(100000));
        ADD_FAILURE() << "1e4900 * 1e35 is beyond the extended range";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
}

TEST(SineAndCosine, AreTheAmplitudeTimesTheFunctionOfTheProduct) {
    struct Case {
        long double a, b, x;
    };
    const Case cases[] = {
        {1.0L, 1.0L, -9.8L}, {2.5L, 0.7L, 3.3L}, {-4.0L, -1.5L, 0.2L},
        {1.0L, 0.0L, 7.0L},  {0.0L, 1.0L, 1.0L}, {3.0L, 1e-30L, 5.0L},
    };
    for (const Case& c : cases) {
        const Ext a = Ext::fromRaw(c.a), b = Ext::fromRaw(c.b), x = Ext::fromRaw(c.x);
        // The product b * x is formed first, then the function is taken and scaled. The extra
        // parentheses keep the macro from splitting its argument at the comma inside the braces.
        EXPECT_EQ((Sine{a, b}(x).value()), c.a * trig::sine(c.b * c.x)) << c.x;
        EXPECT_EQ((Cosine{a, b}(x).value()), c.a * trig::cosine(c.b * c.x)) << c.x;
    }
}

TEST(SineAndCosine, ArgumentsOfMagnitudeTwoToThe63GiveZero) {
    // The nearest number below the limit, 2^63 - 0.5.
    const long double below = std::nextafter(0x1p63L, 0.0L);
    struct Case {
        const char* name;
        long double b, x;
        long double sine, cosine;
    };
    // The rule looks at the product, not at b: 1e20 * 0.2 = 2e19 is beyond 2^63 = 9.22e18 and
    // gives 0 for both functions, but at x = 0 the product is 0 and the cosine is an ordinary 1.
    const Case cases[] = {
        {"b = 1E20 at x = 0.2", 1e20L, 0.2L, 0.0L, 0.0L},
        {"b = 1E20 at x = -9.8", 1e20L, -9.8L, 0.0L, 0.0L},
        {"b = 1E20 at x = 0", 1e20L, 0.0L, 0.0L, 1.0L},
        {"exactly 2^63", 1.0L, 0x1p63L, 0.0L, 0.0L},
        {"exactly -2^63", 1.0L, -0x1p63L, 0.0L, 0.0L},
        {"just below 2^63", 1.0L, below, trig::sine(below), trig::cosine(below)},
        {"just above -2^63", -1.0L, below, trig::sine(-below), trig::cosine(-below)},
    };
    for (const Case& c : cases) {
        const Ext a(1), b = Ext::fromRaw(c.b), x = Ext::fromRaw(c.x);
        EXPECT_EQ((Sine{a, b}(x).value()), c.sine) << c.name;
        EXPECT_EQ((Cosine{a, b}(x).value()), c.cosine) << c.name;
    }
    EXPECT_NE(std::sin(0x1p63L), 0.0L) << "the rule is ours, not the library's";
}

TEST(SineAndCosine, AnOverflowingProductFails) {
    // Times 10000 this is 1e4934, out of range. The multiplication fails before the rule for large
    // arguments could turn the result into 0.
    const Ext huge = Ext::fromRaw(1e4930L);
    EXPECT_THROW((Sine{Ext(1), huge}(Ext(10000))), ArithmeticError);
    EXPECT_THROW((Cosine{Ext(1), huge}(Ext(-10000))), ArithmeticError);
}

TEST(Root, TakesTheRootOfTheProductOnlyRightOfZero) {
    struct Case {
        const char* name;
        long double a, x;
        long double y;
        bool negativeZero;
    };
    // Left of zero the result is a plain 0 whatever the sign of a. At zero the sign comes from the
    // product: -1 * +0 and 1 * -0 are both -0, whose root is -0, while -1 * -0 is +0.
    const Case cases[] = {
        {"a = 1, x = 4", 1.0L, 4.0L, 2.0L, false},
        {"a = 2, x = 8", 2.0L, 8.0L, 4.0L, false},
        {"left of zero gives 0, not the root", 1.0L, -4.0L, 0.0L, false},
        {"left of zero with a < 0 still gives 0", -1.0L, -4.0L, 0.0L, false},
        {"a = 1 at +0", 1.0L, 0.0L, 0.0L, false},
        {"a = -1 at +0: root of -0", -1.0L, 0.0L, 0.0L, true},
        {"a = 1 at -0: -0 counts as right of zero", 1.0L, -0.0L, 0.0L, true},
        {"a = -1 at -0", -1.0L, -0.0L, 0.0L, false},
        {"a = 0 right of zero", 0.0L, 5.0L, 0.0L, false},
    };
    for (const Case& c : cases) {
        const Ext y = Root{Ext::fromRaw(c.a)}(Ext::fromRaw(c.x));
        EXPECT_EQ(y.value(), c.y) << c.name;
        // The comparison above cannot tell -0 from 0.
        EXPECT_EQ(std::signbit(y.value()), c.negativeZero) << c.name;
    }
}

TEST(Root, ANegativeProductIsAnInvalidOperation) {
    // Even 1e-4000 must fail: the product is tiny but still negative and does not underflow to 0.
    for (long double x : {0.2L, 1e-4000L, 10.0L}) {
        try {
            Root{Ext(-1)}(Ext::fromRaw(x));
            ADD_FAILURE() << "root of " << -x;
        } catch (const ArithmeticError& e) {
            EXPECT_EQ(e.kind(), FailureKind::InvalidOperation);
        }
    }
}

TEST(SineCosine, WithOneAmplitudeZeroIsExactlyTheOtherFunction) {
    struct Parameters {
        long double a, b;
    };
    // The last pair takes nearly all samples past 2^63, so the rule for large arguments is covered
    // in the sum as well.
    const Parameters parameters[] = {{1.0L, 1.0L}, {2.5L, -0.3L}, {-7.0L, 3.1L}, {1.0L, 1e20L}};
    for (const Parameters& p : parameters) {
        const Ext a = Ext::fromRaw(p.a), b = Ext::fromRaw(p.b);
        // The parameters are the sine's amplitude and factor, then the cosine's. An amplitude of 0
        // makes its term 0, which leaves the other term unchanged.
        const SineCosine sineOnly{a, b, Ext(0), Ext(1)};
        const SineCosine cosineOnly{Ext(0), Ext(1), a, b};
        for (int i = 0; i <= 100; ++i) {
            const Ext x = Ext::fromRaw(defaultSample(i));
            EXPECT_EQ(sineOnly(x), (Sine{a, b}(x)))
                << "A = " << p.a << ", b = " << p.b << ", i = " << i;
            EXPECT_EQ(cosineOnly(x), (Cosine{a, b}(x)))
                << "A = " << p.a << ", b = " << p.b << ", i = " << i;
        }
    }
}

TEST(SineCosine, IsTheSineTermPlusTheCosineTerm) {
    const SineCosine f{Ext(1), Ext(1), Ext(1), Ext(1)};
    for (int i = 0; i <= 100; ++i) {
        const long double x = defaultSample(i);
        EXPECT_EQ(f(Ext::fromRaw(x)).value(), trig::sine(x) + trig::cosine(x)) << i;
    }
    // With both factors 0 the arguments are 0 for any x: 3 * 0 + 2 * 1 = 2.
    const SineCosine constant{Ext(3), Ext(0), Ext(2), Ext(0)};
    EXPECT_EQ(constant(Ext::fromRaw(-9.8L)), Ext(2));
}

}  // namespace
}  // namespace plot
