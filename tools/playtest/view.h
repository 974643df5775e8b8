// What is in the room now, and its ground, as JSON.
#pragma once

#include "driver/driver.h"
#include "fields.h"

namespace furrow {

Json viewOf(Driver& driver);
Json mapOf(const World& world);

}  // namespace furrow
