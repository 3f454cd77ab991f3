#pragma once
// What the browser build's C++ library (libc++ 13, with clang 14) lacks of C++20, filled in so
// the engine's code stays plain C++20. The web build force-includes this header into every C++
// file; no other build sees it. Each part steps aside once the library has it.
#include <version>

// Coroutines: libc++ 13 has them only under std::experimental, and no <coroutine> header.
#if !__has_include(<coroutine>)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

// std::bit_cast arrived in libc++ 14; the compiler's builtin does the work.
#include <bit>
#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// Floating-point std::to_chars (the shortest text that reads back as the same value) arrived in
// libc++ 14. This one finds the fewest significant digits that read back exactly, then writes
// them in fixed or scientific form, whichever is shorter (fixed on a tie), as the standard's
// plain overload does.
#include <charconv>
#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
namespace std {
namespace pairhop_shim {

template <class F>
to_chars_result ShortestToChars(char* first, char* last, F value) {
    char text[400];  // a double in fixed form runs to some 330 characters
    int length = 0;
    if (std::isnan(value)) {
        length = std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        length = std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
    } else if (value == 0) {
        length = std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-0" : "0");
    } else {
        constexpr int kMaxDigits = sizeof(F) == sizeof(float) ? 9 : 17;
        char sci[48];
        for (int digits = 1; digits <= kMaxDigits; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            F back = sizeof(F) == sizeof(float) ? static_cast<F>(std::strtof(sci, nullptr))
                                                : static_cast<F>(std::strtod(sci, nullptr));
            if (back == value) break;
        }
        // sci is "[-]d[.ddd]e[+-]xx": split it into sign, digits and exponent.
        const char* p = sci;
        bool negative = *p == '-';
        if (negative) ++p;
        char mantissa[24];
        int n = 0;
        for (; *p != 'e'; ++p)
            if (*p != '.') mantissa[n++] = *p;
        while (n > 1 && mantissa[n - 1] == '0')
            --n;
        mantissa[n] = '\0';
        int exponent = std::atoi(p + 1);

        char fixed[400];
        int f = 0;
        if (negative) fixed[f++] = '-';
        if (exponent < 0) {
            fixed[f++] = '0';
            fixed[f++] = '.';
            for (int i = -1; i > exponent; --i)
                fixed[f++] = '0';
            for (int i = 0; i < n; ++i)
                fixed[f++] = mantissa[i];
        } else {
            for (int i = 0; i <= exponent || i < n; ++i) {
                if (i == exponent + 1) fixed[f++] = '.';
                fixed[f++] = i < n ? mantissa[i] : '0';
            }
        }
        fixed[f] = '\0';
        // A whole number as long as its digits: the exact value has as many characters and is
        // closest, which the standard prefers among equally short texts.
        if (exponent >= n - 1)
            f = std::snprintf(fixed, sizeof fixed, "%.0f", static_cast<double>(value));

        char scientific[48];
        int s = 0;
        if (negative) scientific[s++] = '-';
        scientific[s++] = mantissa[0];
        if (n > 1) {
            scientific[s++] = '.';
            for (int i = 1; i < n; ++i)
                scientific[s++] = mantissa[i];
        }
        s += std::snprintf(scientific + s, sizeof scientific - static_cast<size_t>(s), "e%c%02d",
                           exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        const bool useFixed = f <= s;
        length = useFixed ? f : s;
        std::memcpy(text, useFixed ? fixed : scientific, static_cast<size_t>(length));
    }
    if (last - first < length) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

}  // namespace pairhop_shim

inline to_chars_result to_chars(char* first, char* last, float value) {
    return pairhop_shim::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return pairhop_shim::ShortestToChars(first, last, value);
}
}  // namespace std
#endif
