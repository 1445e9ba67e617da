#include "core/numero.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds a decimal digit to a counter that saturates instead of overflowing:
// only the sign and rough size of an exponent matter once it is huge.
void AddDigit(long long& n, char c) {
    if (n < 1'000'000'000) n = n * 10 + (c - '0');
}

std::string Integer(long long n) {
    std::array<char, 24> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    (void)ec;
    return std::string(buf.data(), end);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

constexpr std::array<double, 16> Powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// What the cells hold nearly always: a short decimal without blanks, read in
// one pass (the solve reads 90 of them) without building texts. At most 15
// digits make an exact integer w below 2^53 and 10^f is exact, so w / 10^f is
// the correctly rounded value, the one the general reading gives too. False on
// anything else (blanks, more digits, an exponent), for the general reading.
bool ReadPlainDecimal(std::string_view text, double& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    std::uint64_t w = 0; // wraps beyond 19 digits, but then more than 15 refuse it
    const char* const first = p;
    while (p != end && IsDigit(*p))
        w = w * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const char* point = p;
    if (p != end && *p == '.') {
        point = p++;
        while (p != end && IsDigit(*p))
            w = w * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    const auto fractionDigits = p - point - (point != p);
    const auto digits = (point - first) + fractionDigits;
    if (p != end || digits > 15) return false;
    if (digits == 0) { // a lone sign or point reads as zero, never as -0
        value = 0;
        return true;
    }
    const double v = fractionDigits == 0 ? static_cast<double>(w)
                                         : static_cast<double>(w) /
                                               Powers[static_cast<std::size_t>(fractionDigits)];
    value = negative ? -v : v;
    return true;
}

} // namespace

double TestoInNumero(std::string_view text) {
    if (double value = 0; ReadPlainDecimal(text, value)) return value;

    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) s += c;

    // The longest leading decimal number: sign, digits, point, digits, exponent.
    std::size_t p = 0;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    std::string digits; // integer and fraction digits, without the point
    long long intDigits = 0;
    while (p < s.size() && IsDigit(s[p])) {
        digits += s[p++];
        ++intDigits;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && IsDigit(s[p]))
            digits += s[p++];
    }
    if (digits.empty()) return 0;

    long long exponent = 0;
    if (p < s.size() && (s[p] == 'E' || s[p] == 'e')) {
        std::size_t q = p + 1;
        bool expNegative = false;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) expNegative = s[q++] == '-';
        if (q < s.size() && IsDigit(s[q])) {
            while (q < s.size() && IsDigit(s[q]))
                AddDigit(exponent, s[q++]);
            if (expNegative) exponent = -exponent;
        }
    }

    // Drop leading zeros: they change neither the value nor its magnitude.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return negative ? -0.0 : 0.0;
    intDigits -= static_cast<long long>(first);
    digits.erase(0, first);

    // Rebuild a canonical "d...de±x" form that from_chars reads exactly,
    // with the exponent of the first significant digit kept small enough
    // to decide overflow against underflow by its sign.
    const long long magnitude = exponent + intDigits - 1; // decimal exponent of the first digit
    if (magnitude > 400)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (magnitude < -400) return negative ? -0.0 : 0.0;
    std::string canonical = digits.substr(0, 1) + "." + digits.substr(1) + "e" + Integer(magnitude);

    double value = 0;
    auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value,
                                     std::chars_format::scientific);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string NumeroInTesto(double x) {
    if (std::isnan(x)) return " ?";
    if (std::isinf(x)) return x > 0 ? " Overflow" : "-Overflow";

    std::string text = x < 0 ? "-" : " ";
    if (x == 0) return " 0"; // a negative zero too
    // Whole numbers below 1E15 (ranks, sizes, unknowns' numbers) have at most
    // 15 digits: they are written exactly, without the rounding below.
    if (const double a = std::fabs(x); a < 1e15) {
        if (const auto n = static_cast<long long>(a); static_cast<double>(n) == a)
            return text + Integer(n);
    }

    // Round to 15 significant digits: d.dddddddddddddde±x.
    std::array<char, 40> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                   std::chars_format::scientific, 14);
    (void)ec;
    const std::string sci(buf.data(), end);
    const std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    if (exponent < -4 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text.append(1, '.').append(digits, 1);
        text += exponent < 0 ? "E-" : "E+";
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) text += '0';
        text += Integer(a);
        return text;
    }
    if (exponent < 0) {
        text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            text += digits + std::string(intLen - digits.size(), '0');
        } else {
            text += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return text;
}
