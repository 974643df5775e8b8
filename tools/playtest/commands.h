// The playtest's commands. Each reads the whole of its line before it touches the game.
#pragma once

#include "desktop/snapshot.h"
#include "driver/driver.h"
#include "fields.h"

namespace furrow {

// The whole text as a number. Throws std::runtime_error when it is none.
std::int64_t wholeNumber(const std::string& text, std::int64_t lowest, std::int64_t highest);

class Commands {
public:
    explicit Commands(const DriverOptions& options) : driver_(options) {}

    // {"ok":true, ...} or {"ok":false,"error":"..."}
    Json answer(const std::string& line);

private:
    class Words;

    Json report(const std::string& command, Words& words);
    void act(const std::string& command, Words& words);
    void answerDialog(Words& words);
    void enter(Words& words);
    void talk(Words& words);
    void shoot(const std::string& file);

    Driver driver_;
    std::optional<Snapshot> snapshot_;
};

}  // namespace furrow
