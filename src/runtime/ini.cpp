#include "runtime/ini.h"

// Debian's SimpleIni leaves its code to a library that needs ICU, unless asked for it here.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/text.h"

namespace furrow {

struct Ini::Parsed : CSimpleIniCaseA {};

Ini::Ini(std::string content) : parsed_(std::make_unique<Parsed>()) {
    // The parser would stop at a stray zero byte and lose everything after it.
    std::ranges::replace(content, '\0', '?');
    parsed_->SetSpaces(false);
    parsed_->LoadData(content);
}

Ini::~Ini() = default;

std::optional<std::string> Ini::text(const std::string& section, const std::string& key) const {
    const char* found = parsed_->GetValue(section.c_str(), key.c_str());
    if (!found) return std::nullopt;
    const std::string value = found;
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<double> Ini::number(const std::string& section, const std::string& key) const {
    const std::string digits = text(section, key).value_or("");
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Ini::setText(const std::string& section, const std::string& key, const std::string& value) {
    parsed_->SetValue(section.c_str(), key.c_str(), ('"' + value + '"').c_str());
}

void Ini::setNumber(const std::string& section, const std::string& key, double value) {
    parsed_->SetValue(section.c_str(), key.c_str(), numberText(value).c_str());
}

std::string Ini::content() const {
    std::string result;
    parsed_->Save(result);
    return result;
}

}  // namespace furrow
