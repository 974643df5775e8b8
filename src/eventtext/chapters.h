// The chapters of the event text, one to a file.
#pragma once

#include "eventtext/event_text.h"

namespace furrow {

// Declares the functions that fill the shared PageBook, which eventText calls while building it. A
// new chapter needs a declaration here and a place in that list, and branch numbers that no other
// chapter has written.
void addSystemPages(PageBook& book);
void addOpeningPages(PageBook& book);
void addVillagePages(PageBook& book);
void addDebtPages(PageBook& book);
void addFestivalPages(PageBook& book);
void addLennaPages(PageBook& book);
void addVanessaPages(PageBook& book);
void addKaitlynPages(PageBook& book);
void addIsabellaPages(PageBook& book);
void addRachelPages(PageBook& book);
void addJacobPages(PageBook& book);
void addMalcolmPages(PageBook& book);
void addKylePages(PageBook& book);
void addDanielPages(PageBook& book);
void addRickPages(PageBook& book);

}  // namespace furrow
