/*
 * Turns the lines of the sources into blocks, and the blocks into pictures and sprites. The
 * constructor first files the blocks of all sources, then reads the sprites, which has their
 * pictures painted through picture(). Painting may call picture() again for the parts of a
 * picture, and the results are kept in painted_ for later callers.
 */
#include "library.h"

#include <algorithm>

#include "painter.h"

namespace bake {

// Stores the colour as a word and does not look it up, so a wrong name is reported where the
// letter is used. A letter given again takes its new colour.
void extendKey(std::map<char, std::string>& key, const Line& line) {
    for (const std::string& word : line.from(1).words) {
        if (word.size() < 3 || word[1] != '=') line.fail("expected letter=colour, not " + word);
        key[word[0]] = word.substr(2);
    }
}

Library::Library(Palette palette, const std::vector<SourceFile>& sources) : palette_(std::move(palette)) {
    std::vector<Block> spriteBlocks;
    // Sprites wait until the sources are all declared, because reading one paints its frames, and
    // those may use pictures and ramps from a later file.
    for (const SourceFile& source : sources) declare(source, spriteBlocks);
    for (const Block& block : spriteBlocks) {
        if (sprite(block.head.word(1))) block.head.fail("declared twice");
        sprites_.push_back(readSprite(block));
    }
}

void Library::declare(const SourceFile& source, std::vector<Block>& spriteBlocks) {
    std::map<char, std::string> key;
    Block* open = nullptr;
    for (const Line& line : source.lines) {
        const std::string& command = line.command();
        if (command == "ramp") {
            // Takes effect at once: the colours a ramp is made of must be known by this line.
            palette_.addRamp(line);
        } else if (command == "key") {
            // A key line serves two ends: it changes the key that later blocks of this file copy,
            // and inside a picture it is also kept in the body, so that the painter switches
            // colours at the same point.
            extendKey(key, line);
            if (open && open->head.command() == "picture") open->body.push_back(line);
        } else if (command == "sprite") {
            open = &spriteBlocks.emplace_back(Block{line, {}, key, source.path});
        } else if (command == "picture" || command == "terrain") {
            auto& blocks = command == "picture" ? pictures_ : terrains_;
            const auto [place, fresh] = blocks.emplace(line.word(1), Block{line, {}, key, source.path});
            if (!fresh) line.fail("declared already at " + place->second.head.place);
            open = &place->second;
        } else if (open) {
            open->body.push_back(line);
        } else {
            line.fail("this belongs under a picture, a sprite or a terrain");
        }
    }
}

const Image& Library::picture(const std::string& name, const Line& user) {
    if (!pictures_.contains(name)) user.fail("no such picture: " + name);
    // The empty entry goes in before the painting starts. If the painting comes back to the same
    // name, it finds the entry still empty, which is how a circle is noticed. Nested calls may add
    // entries meanwhile, as a std::map leaves its other elements in place.
    const auto [place, fresh] = painted_.try_emplace(name);
    if (fresh) place->second = paint(pictures_.at(name), *this);
    if (!place->second) user.fail("the picture is made from itself");
    return *place->second;
}

const Sprite* Library::sprite(const std::string& name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? nullptr : &*found;
}

Sprite Library::readSprite(const Block& block) {
    Sprite sprite;
    sprite.name = block.head.word(1);
    sprite.file = block.file;
    for (std::size_t i = 2; i < block.head.words.size(); ++i)
        sprite.frames.push_back(picture(block.head.words[i], block.head));
    for (const Line& line : block.body) describe(sprite, line);
    // Comes after the body, since a "frames" line there also counts: a sprite that names no frames
    // takes the picture of its own name.
    if (sprite.frames.empty()) sprite.frames.push_back(picture(sprite.name, block.head));

    for (const Image& frame : sprite.frames)
        if (frame.width() != sprite.frames[0].width() || frame.height() != sprite.frames[0].height())
            block.head.fail("the frames differ in size");
    // Each season gives the frame where its loop starts. Seasons 0 4 8 12 with a loop of 4 need 16
    // frames; without a loop, 13 are enough.
    if (std::ranges::max(sprite.seasons) + std::max(sprite.loop, 1) > std::ssize(sprite.frames))
        block.head.fail("too few frames for its seasons or its loop");
    return sprite;
}

void Library::describe(Sprite& sprite, const Line& line) {
    const std::string& command = line.command();
    if (command == "frames") {
        for (const std::string& name : line.from(1).words) sprite.frames.push_back(picture(name, line));
    } else if (command == "origin") {
        sprite.originX = line.number(1);
        sprite.originY = line.number(2);

    } else if (command == "shown-at") {
        // Divides the scale set so far, which starts at gamePixels: a fraction of 2 brings 2 down
        // to 1.
        sprite.scaleX /= line.fraction(1);
        sprite.scaleY /= line.fraction(2);
    } else if (command == "slice") {
        sprite.slice = line.number(1);
    } else if (command == "seasons") {
        sprite.seasons = {line.number(1), line.number(2), line.number(3), line.number(4)};
    } else if (command == "solid") {
        // A bare "solid" means a box of 1 by 1 at the origin; further lines add boxes.
        sprite.solid.push_back(line.words.size() == 1 ? Box{0, 0, 1, 1} : line.box(1));
    } else if (command == "flat" || command == "overhead") {
        sprite.plane = command;
    } else if (command == "connects") {
        sprite.connects = true;
    } else if (command == "clears") {
        sprite.clears = true;
    } else if (command == "animate") {
        sprite.loop = line.number(1);
        sprite.pace = line.number(2);
    } else if (command == "lit") {
        sprite.lit = line.word(1);
    } else if (command == "glow") {
        sprite.glow = {line.number(1), line.number(2), line.number(3)};
    } else {
        line.fail("a sprite has no such property");
    }
}

}  // namespace bake
