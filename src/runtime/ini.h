// The text of an INI file. Texts are written in double quotes and numbers bare; reading takes either.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace furrow {

class Ini {
public:
    explicit Ini(std::string content = {});
    ~Ini();

    std::optional<std::string> text(const std::string& section, const std::string& key) const;
    // Nothing unless the whole value is a finite number.
    std::optional<double> number(const std::string& section, const std::string& key) const;

    void setText(const std::string& section, const std::string& key, const std::string& value);
    void setNumber(const std::string& section, const std::string& key, double value);

    std::string content() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace furrow
